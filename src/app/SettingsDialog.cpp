#include "app/SettingsDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/Language.h"
#include "app/VisualStyle.h"
#include "databases/RepeaterLocation.h"
#include "editors/ToggleSwitch.h"

namespace varnholt {

namespace {
const char* const kUrlLabels[kUrlCount] = {
    QT_TRANSLATE_NOOP("varnholt::SettingsDialog", "DMR ID database HTTP URL "),
    QT_TRANSLATE_NOOP("varnholt::SettingsDialog", "DMR ID database HTTPS URL "),
    QT_TRANSLATE_NOOP("varnholt::SettingsDialog", "DMR last heard database HTTPS URL "),
    QT_TRANSLATE_NOOP("varnholt::SettingsDialog", "DMR Repeater 1 database HTTP URL "),
    QT_TRANSLATE_NOOP("varnholt::SettingsDialog", "DMR Repeater 1 database HTTPS URL "),
    QT_TRANSLATE_NOOP("varnholt::SettingsDialog", "DMR Repeater 2 database HTTP URL "),
    QT_TRANSLATE_NOOP("varnholt::SettingsDialog", "DMR Repeater 2 database HTTPS URL ")};
const char* const kUrlEditNames[kUrlCount] = {"DMRIDDatabaseHTTPURLEdit",         "DMRIDDatabaseHTTPSURLEdit",
                                              "DMRLastHeardDatabaseHTTPSURLEdit", "DMRRepeater1DatabaseHTTPURLEdit",
                                              "DMRRepeater1DatabaseHTTPSURLEdit", "DMRRepeater2DatabaseHTTPURLEdit",
                                              "DMRRepeater2DatabaseHTTPSURLEdit"};
}  // namespace

SettingsDialog::SettingsDialog(Workspace& workspace, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), workspace_(workspace) {
  setWindowTitle(tr("Settings"));
  setObjectName("SettingsForm");
  setMinimumSize(680, 350);
  setSizeGripEnabled(true);

  auto* top = new QHBoxLayout;
  auto* styleBox = new QGroupBox(tr("GUI style "), this);
  auto* styleLayout = new QVBoxLayout(styleBox);
  styles_ = new QListWidget(styleBox);
  styles_->setObjectName("GUIStyleListBox");
  styles_->addItems(VisualStyleNames());
  styleLayout->addWidget(styles_);
  top->addWidget(styleBox, 1);

  auto* switches = new QGroupBox(this);
  auto* sw = new QGridLayout(switches);
  beep_ = new ToggleSwitch(switches, tr("On"), tr("Off"));
  beep_->setObjectName("WarningBeepToggleSwitch");
  decimal_ = new ToggleSwitch(switches, tr("Comma"), tr("Full stop"));
  decimal_->setObjectName("DPToggleSwitch");
  sw->addWidget(new QLabel(tr("Warning beep "), switches), 0, 0);
  sw->addWidget(beep_, 0, 1);
  sw->addWidget(new QLabel(tr("Display decimal point as "), switches), 1, 0);
  sw->addWidget(decimal_, 1, 1);
  position_ = new QLineEdit(switches);
  position_->setObjectName("UserPositionEdit");
  position_->setPlaceholderText(tr("52.52, 13.40 or JO62QM"));
  position_->setToolTip(
      tr("Your position, as latitude and longitude or a Maidenhead locator: the repeater list "
         "shows each repeater's distance from it"));
  auto* positionLabel = new QLabel(tr("Your position "), switches);
  positionLabel->setBuddy(position_);
  position_hint_ = new QLabel(switches);
  sw->addWidget(positionLabel, 2, 0);
  sw->addWidget(position_, 2, 1);
  sw->addWidget(position_hint_, 3, 1);
  connect(position_, &QLineEdit::textChanged, this, [this](const QString& text) {
    ShowPositionHint();
    if (refreshing_) return;
    workspace_.user_position = text.trimmed().toStdString();
  });
  connect(position_, &QLineEdit::editingFinished, this, [this] { emit SettingsChanged(); });
  language_ = new QComboBox(switches);
  language_->setObjectName("LanguageComboBox");
  // Each language by its own name, as a person looks for it; the codes are the catalogues'.
  language_->addItem(tr("As the desktop"), QString());
  for (const WindowLanguage& l : WindowLanguages()) language_->addItem(l.name, l.code);
  language_->setToolTip(tr("The language of the window; it changes the next time Varnholt starts"));
  auto* languageLabel = new QLabel(tr("Language "), switches);
  languageLabel->setBuddy(language_);
  sw->addWidget(languageLabel, 4, 0);
  sw->addWidget(language_, 4, 1);
  language_hint_ = new QLabel(switches);
  language_hint_->setObjectName("LanguageHint");
  language_hint_->setWordWrap(true);
  sw->addWidget(language_hint_, 5, 1);
  connect(language_, &QComboBox::currentIndexChanged, this, [this] {
    if (refreshing_) return;
    workspace_.language = language_->currentData().toString().toStdString();
    language_hint_->setText(workspace_.language == StartedLanguageSetting() ? QString()
                                                                            : tr("From the next start of Varnholt."));
    emit SettingsChanged();
  });
  sw->setRowStretch(6, 1);
  top->addWidget(switches, 1);

  auto* urls = new QGroupBox(tr("Download locations"), this);
  auto* grid = new QGridLayout(urls);
  for (int i = 0; i < kUrlCount; ++i) {
    auto* label = new QLabel(tr(kUrlLabels[i]), urls);
    edits_[i] = new QLineEdit(urls);
    edits_[i]->setObjectName(kUrlEditNames[i]);
    label->setBuddy(edits_[i]);
    defaults_[i] = new QPushButton(tr("Default"), urls);
    defaults_[i]->setToolTip(tr("Put the built-in location into this box"));
    grid->addWidget(label, i, 0);
    grid->addWidget(edits_[i], i, 1);
    grid->addWidget(defaults_[i], i, 2);
    connect(edits_[i], &QLineEdit::textChanged, this, [this, i](const QString& text) {
      if (refreshing_) return;
      workspace_.urls[i] = text.trimmed().toStdString();
    });
    connect(edits_[i], &QLineEdit::editingFinished, this, [this] { emit SettingsChanged(); });
    connect(defaults_[i], &QPushButton::clicked, this, [this, i] {
      QSignalBlocker block(edits_[i]);
      edits_[i]->setText(" " + QString::fromStdString(DefaultUrls()[i]));
      emit SettingsChanged();
    });
  }
  grid->setColumnStretch(1, 1);

  auto* closeButton = new QPushButton(tr("Close"), this);
  closeButton->setObjectName("CloseBitBtn");
  closeButton->setToolTip(tr("Close this window"));
  connect(closeButton, &QPushButton::clicked, this, &QDialog::close);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addWidget(urls);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(closeButton);
  layout->addLayout(bottom);

  connect(styles_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (!item) return;
    if (!ApplyVisualStyle(item->text())) Refresh();
    emit SettingsChanged();
  });
  connect(beep_, &ToggleSwitch::toggled, this, [this](bool on) {
    if (refreshing_) return;
    workspace_.warning_beep = on;
    if (on) emit BeepRequested();
    emit SettingsChanged();
  });
  connect(decimal_, &ToggleSwitch::toggled, this, [this](bool on) {
    if (refreshing_) return;
    workspace_.decimal_sign = on ? ',' : '.';
    emit SettingsChanged();
  });
}

// A box that still has the focus finishes its edit as the window goes; nothing listens by then.
SettingsDialog::~SettingsDialog() {
  for (QLineEdit* e : edits_)
    if (e) e->disconnect(this);
  if (position_) position_->disconnect(this);
}

void SettingsDialog::Refresh() {
  refreshing_ = true;
  QString active = ActiveVisualStyle();
  for (int i = 0; i < styles_->count(); ++i)
    if (styles_->item(i)->text().compare(active, Qt::CaseInsensitive) == 0) styles_->setCurrentRow(i);
  beep_->setChecked(workspace_.warning_beep);
  decimal_->setChecked(workspace_.decimal_sign != '.');
  for (int i = 0; i < kUrlCount; ++i) edits_[i]->setText(" " + QString::fromStdString(workspace_.urls[i]));
  position_->setText(QString::fromStdString(workspace_.user_position));
  const int language = language_->findData(QString::fromStdString(workspace_.language));
  language_->setCurrentIndex(language < 0 ? 0 : language);
  language_hint_->setText(workspace_.language == StartedLanguageSetting() ? QString()
                                                                          : tr("From the next start of Varnholt."));
  refreshing_ = false;
}

void SettingsDialog::ShowPositionHint() {
  QString text = position_->text().trimmed();
  if (text.isEmpty()) {
    position_hint_->setText(tr("not set: no distances"));
    return;
  }
  auto at = ParsePosition(text.toStdString(), workspace_.decimal_sign);
  if (!at) {
    position_hint_->setText(tr("not a position"));
    return;
  }
  position_hint_->setText(tr("%1, %2 (%3)")
                              .arg(at->latitude, 0, 'f', 4)
                              .arg(at->longitude, 0, 'f', 4)
                              .arg(QString::fromStdString(FormatMaidenhead(*at))));
}

void SettingsDialog::ShowSettings(QWidget* owner, bool show) {
  (void)owner;
  Refresh();
  if (show) {
    this->show();
    raise();
    activateWindow();
  }
}

void SettingsDialog::hideEvent(QHideEvent* event) {
  // Closing by button, Esc or the title bar all end here.
  emit SettingsChanged();
  QDialog::hideEvent(event);
}

}  // namespace varnholt
