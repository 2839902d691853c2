#include "app/MainForm.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "app/ProgramRadioUnit.h"
#include "app/RadioModelUnit.h"
#include "app/SettingsUnit.h"
#include "app/TabStrip.h"
#include "app/VisualStyle.h"
#include "editors/BasicUnit.h"
#include "editors/ButtonsUnit.h"
#include "editors/ChannelsUnit.h"
#include "editors/DTMFUnit.h"
#include "editors/DigitalContactsUnit.h"
#include "editors/DmrIdBrowser.h"
#include "editors/EmergencySystemUnit.h"
#include "editors/GPSUnit.h"
#include "editors/GeneralUnit.h"
#include "editors/GroupsUnit.h"
#include "editors/MenusUnit.h"
#include "editors/RepeatersUnit.h"
#include "editors/ScanListsUnit.h"
#include "editors/TextMessageUnit.h"
#include "editors/VFOUnit.h"
#include "editors/VoiceEncryptionUnit.h"
#include "editors/ZonesUnit.h"

namespace varnholt {

namespace {
const char* const kTabCaptions[kPageCount] = {
    "Basic",         "General",        "Menus",      "Buttons",  "Digi Text Msg", "Digi Voice Encryption",
    "Digi Emergency Systems", "Digi Contacts", "Digi Repeaters", "Digi Rx Groups", "Zones", "Scan Lists",
    "Channels",      "DTMF",           "GPS",        "VFO"};

QString ToQ(const std::string& s) { return QString::fromStdString(s); }
std::string ToStd(const QString& s) { return s.toStdString(); }
}  // namespace

// ------------------------------------------------------------------ dialogs

QString QtMainDialogs::OpenFileName(QWidget* parent, const QString& directory) {
  return QFileDialog::getOpenFileName(parent, QObject::tr("Open codeplug"), directory,
                                      QObject::tr("Codeplug files (*.rdt);;All files (*)"));
}

QString QtMainDialogs::SaveFileName(QWidget* parent, const QString& start) {
  QFileDialog dialog(parent, QObject::tr("Save codeplug as"), start,
                     QObject::tr("Codeplug files (*.rdt);;Text export (*.ini);;All files (*)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("rdt");
  if (!start.isEmpty()) dialog.selectFile(start);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().first();
}

int QtMainDialogs::PickModel(QWidget* parent, const QPoint& position) {
  TRadioModelForm picker(parent);
  return picker.PickAt(position);
}

// ------------------------------------------------------------------ status display

void StatusProgress::ShowStatus(const std::string& text, int position, int maximum) {
  if (!bar_) return;
  bar_->setVisible(true);
  if (maximum > 0 && maximum != bar_->maximum()) bar_->setMaximum(maximum);
  if (position != bar_->value()) bar_->setValue(position);
  bar_->repaint();
  QString t = ToQ(text).trimmed();
  if (!t.isEmpty()) {
    text_->setText(" " + t + " ");
    text_->repaint();
  }
}

void StatusProgress::SetProgress(int position, int maximum) {
  if (!bar_) return;
  bool changed = false;
  if (maximum > 0 && maximum != bar_->maximum()) {
    bar_->setMaximum(maximum);
    changed = true;
  }
  if (position != bar_->value()) {
    bar_->setValue(position);
    changed = true;
  }
  if (changed) {
    bar_->setVisible(true);
    bar_->repaint();
  }
}

void StatusProgress::HideProgress() {
  if (!bar_) return;
  bar_->setValue(0);
  bar_->setVisible(false);
  text_->clear();
}

// ------------------------------------------------------------------ construction

TMainForm::TMainForm(CCommon& common, Prompter& prompter, Beeper& beeper, KeyboardState& keyboard, Clock& clock,
                     MainDialogs& dialogs, MainFormOptions options, QWidget* parent)
    : QMainWindow(parent),
      common_(common),
      progress_(std::make_unique<StatusProgress>()),
      ctx_{common, prompter, *progress_, beeper, keyboard, clock},
      dialogs_(dialogs),
      options_(std::move(options)) {
  setObjectName("MainForm");
  setMinimumSize(970, 545);
  common_.caption = ToStd(QApplication::applicationName().trimmed());
  if (common_.caption.empty()) common_.caption = "Varnholt";
  common_.ini_path = ToStd(options_.ini_path);

  BuildToolbar();
  BuildCentralArea();
  BuildStatusBar();
  BuildMenus();

  codeplugDir_ = options_.executable_dir;
  firmwareDir_ = options_.executable_dir;
  ReadSettings();

  settings_ = new TSettingsForm(common_, this);
  connect(settings_, &TSettingsForm::SettingsChanged, this, &TMainForm::SettingsChangedByWindow);
  connect(settings_, &TSettingsForm::BeepRequested, this, [this] { ctx_.beeper.Beep(); });
  radio_ = new TProgramRadioForm(ctx_, this);
  connect(radio_, &TProgramRadioForm::CodeplugRead, this, [this](int) { RefreshAllPages(); });

  UpdateCaption();
  UpdateEmptyState();
  QMetaObject::invokeMethod(this, &TMainForm::DeferredStartup, Qt::QueuedConnection);
}

TMainForm::~TMainForm() {
  // Pages go in reverse tab order before the rest of the window.
  for (int i = kPageCount - 1; i >= 0; --i) {
    delete pages_[i];
    pages_[i] = nullptr;
  }
}

void TMainForm::BuildToolbar() {
  auto* bar = addToolBar(tr("Commands"));
  bar->setObjectName("ToolBar");
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  bar->setContextMenuPolicy(Qt::PreventContextMenu);
  QStyle* st = style();

  auto addButton = [&](const char* name, const QString& caption, const QString& hint, QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(bar);
    b->setObjectName(name);
    b->setText(caption);
    b->setToolTip(hint);
    b->setStatusTip(hint);
    b->setIcon(st->standardIcon(icon));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->addWidget(b);
    return b;
  };

  auto* newButton = addButton("NewToolButton", tr("&New"), tr("Create a new codeplug"), QStyle::SP_FileIcon);
  newButton->setPopupMode(QToolButton::MenuButtonPopup);
  connect(newButton, &QToolButton::clicked, this, [this] { NewCommand(); });
  connect(addButton("OpenToolButton", tr("&Open"), tr("Open a codeplug file"), QStyle::SP_DialogOpenButton),
          &QToolButton::clicked, this, &TMainForm::OpenCommand);
  connect(addButton("ReloadToolButton", tr("&Reload"), tr("Reload the codeplug file"), QStyle::SP_BrowserReload),
          &QToolButton::clicked, this, &TMainForm::ReloadCommand);
  connect(addButton("SaveToolButton", tr("&Save"), tr("Save to codeplug file"), QStyle::SP_DialogSaveButton),
          &QToolButton::clicked, this, &TMainForm::SaveCommand);
  connect(addButton("SaveAsToolButton", tr("Save &As"), tr("Save to a different codeplug file"),
                    QStyle::SP_DriveFDIcon),
          &QToolButton::clicked, this, &TMainForm::SaveAsCommand);
  connect(addButton("CloseToolButton", tr("&Close"), tr("Close the codeplug"), QStyle::SP_DialogCloseButton),
          &QToolButton::clicked, this, &TMainForm::CloseCommand);
  bar->addSeparator();

  slotGroup_ = new QButtonGroup(this);
  slotGroup_->setExclusive(true);
  for (int i = 0; i < 4; ++i) {
    auto* b = new QToolButton(bar);
    b->setObjectName(QString("Codeplug%1ToolButton").arg(i + 1));
    b->setText(QString::number(i + 1));
    b->setCheckable(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumSize(40, 40);
    QFont f = b->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    b->setFont(f);
    slotGroup_->addButton(b, i);
    slotButtons_[i] = b;
    bar->addWidget(b);
  }
  slotButtons_[0]->setChecked(true);
  connect(slotGroup_, &QButtonGroup::idClicked, this, &TMainForm::SelectSlot);
  bar->addSeparator();

  connect(addButton("RadioToolButton", tr("Rad&io"), tr("Read/Write directly from/to the radio "),
                    QStyle::SP_DriveNetIcon),
          &QToolButton::clicked, this, &TMainForm::RadioCommand);
  bar->addSeparator();
  auto* settingsButton =
      addButton("SettingsToolButton", tr("Settings"), tr("Program settings "), QStyle::SP_FileDialogDetailedView);
  settingsButton->setPopupMode(QToolButton::MenuButtonPopup);
  connect(settingsButton, &QToolButton::clicked, this, &TMainForm::ShowSettingsWindow);
  bar->addSeparator();
  connect(addButton("ExitToolButton", tr("   E&xit   "), tr("Exit the program"), QStyle::SP_DialogCancelButton),
          &QToolButton::clicked, this, &QWidget::close);

  // Keyboard: the usual desktop shortcuts beside the captions' mnemonics.
  struct Key {
    QKeySequence seq;
    void (TMainForm::*fn)();
  };
  const Key keys[] = {{QKeySequence::Open, &TMainForm::OpenCommand},     {QKeySequence::Save, &TMainForm::SaveCommand},
                      {QKeySequence::SaveAs, &TMainForm::SaveAsCommand}, {QKeySequence(Qt::Key_F5), &TMainForm::ReloadCommand},
                      {QKeySequence::Close, &TMainForm::CloseCommand}};
  for (const Key& k : keys) {
    auto* sc = new QShortcut(k.seq, this);
    connect(sc, &QShortcut::activated, this, k.fn);
  }
  auto* newShortcut = new QShortcut(QKeySequence::New, this);
  connect(newShortcut, &QShortcut::activated, this, [this] { NewCommand(); });
  for (int i = 0; i < 4; ++i) {
    auto* sc = new QShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + i)), this);
    connect(sc, &QShortcut::activated, this, [this, i] { SelectSlot(i); });
  }
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  esc->setContext(Qt::WindowShortcut);
  connect(esc, &QShortcut::activated, this, &QWidget::close);
}

void TMainForm::BuildMenus() {
  newMenu_ = new QMenu(this);
  newMenu_->setObjectName("NewCodeplugPopupMenu");
  const char* const models[] = {"MD380", "MD390", "UV380", "UV390", "MD9600", "MD2017", "DM-1701"};
  for (int i = 0; i < 7; ++i) {
    QAction* a = newMenu_->addAction(models[i]);
    connect(a, &QAction::triggered, this, [this, i] { NewCommand(i + 1); });
  }
  newMenu_->addSeparator();
  newMenu_->addAction(tr("Cancel"));
  toolButton("NewToolButton")->setMenu(newMenu_);

  settingsMenu_ = new QMenu(this);
  settingsMenu_->setObjectName("SettingsPopupMenu");
  auto* group = new QActionGroup(this);
  fullStopAction_ = settingsMenu_->addAction(tr("Show decimal point as a Full Stop 0.00"));
  commaAction_ = settingsMenu_->addAction(tr("Show decimal point as a Comma 0,00"));
  for (QAction* a : {fullStopAction_, commaAction_}) {
    a->setCheckable(true);
    group->addAction(a);
  }
  connect(fullStopAction_, &QAction::triggered, this, [this] { SetDecimalSign('.'); });
  connect(commaAction_, &QAction::triggered, this, [this] { SetDecimalSign(','); });
  settingsMenu_->addSeparator();
  beepAction_ = settingsMenu_->addAction(tr("Warning beep"));
  beepAction_->setCheckable(true);
  connect(beepAction_, &QAction::triggered, this, &TMainForm::ToggleWarningBeep);
  settingsMenu_->addSeparator();
  connect(settingsMenu_->addAction(tr("Settings window")), &QAction::triggered, this, &TMainForm::ShowSettingsWindow);
  settingsMenu_->addSeparator();
  connect(settingsMenu_->addAction(tr("Cancel")), &QAction::triggered, this, &TMainForm::SaveSettings);
  connect(settingsMenu_, &QMenu::aboutToShow, this, [this] {
    beepAction_->setChecked(common_.warning_beep);
    (common_.decimal_sign == ',' ? commaAction_ : fullStopAction_)->setChecked(true);
  });
  toolButton("SettingsToolButton")->setMenu(settingsMenu_);
}

void TMainForm::BuildStatusBar() {
  progressBar_ = new QProgressBar(this);
  progressBar_->setObjectName("ProgressBar");
  progressBar_->setFixedWidth(200);
  progressBar_->setTextVisible(false);
  progressBar_->setVisible(false);
  statusText_ = new QLabel(this);
  statusText_->setObjectName("StatusText");
  // Panel 0 keeps its 200 pixels whether or not the bar shows.
  auto* panel0 = new QWidget(this);
  panel0->setFixedWidth(204);
  auto* l = new QHBoxLayout(panel0);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(progressBar_);
  l->addStretch(1);
  statusBar()->addWidget(panel0);
  statusBar()->addWidget(statusText_, 1);
  statusBar()->setSizeGripEnabled(true);
  progress_->Attach(progressBar_, statusText_);
}

void TMainForm::BuildCentralArea() {
  central_ = new QStackedWidget(this);
  emptyState_ = new QLabel(central_);
  emptyState_->setObjectName("EmptyState");
  emptyState_->setAlignment(Qt::AlignCenter);
  emptyState_->setWordWrap(true);
  emptyState_->setTextFormat(Qt::RichText);
  central_->addWidget(emptyState_);

  QStringList captions;
  for (const char* c : kTabCaptions) captions << tr(c);
  tabs_ = new TabStrip(captions, 8, central_);
  tabs_->setObjectName("PageControl");
  tabs_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(tabs_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { settingsMenu_->popup(tabs_->mapToGlobal(p)); });
  connect(tabs_, &TabStrip::currentChanged, this, &TMainForm::OnTabChanged);
  central_->addWidget(tabs_);
  setCentralWidget(central_);

  auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
  connect(next, &QShortcut::activated, this, [this] { tabs_->stepTab(+1); });
  auto* prev = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
  connect(prev, &QShortcut::activated, this, [this] { tabs_->stepTab(-1); });
}

QToolButton* TMainForm::toolButton(const QString& objectName) const {
  return findChild<QToolButton*>(objectName);
}

// ------------------------------------------------------------------ settings

void TMainForm::ReadSettings() {
  ProgramSettings defaults;
  defaults.window = {geometry().top(), geometry().left(), 1180, 760};
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect avail = screen->availableGeometry();
    defaults.window.width = std::min(1180, avail.width());
    defaults.window.height = std::min(760, avail.height());
    defaults.window.left = avail.left() + (avail.width() - defaults.window.width) / 2;
    defaults.window.top = avail.top() + (avail.height() - defaults.window.height) / 2;
  }
  defaults.codeplug_path = ToStd(options_.executable_dir);
  defaults.firmware_path = ToStd(options_.executable_dir);
  defaults.decimal_sign = common_.decimal_sign;
  defaults.warning_beep = common_.warning_beep;
  defaults.style = ToStd(ActiveVisualStyle());
  defaults.tab = 0;

  IniFile ini = IniFile::Load(common_.ini_path);
  ProgramSettings s = ReadProgramSettings(ini, defaults);
  loaded_settings_ = s;

  resize(std::max(s.window.width, 970), std::max(s.window.height, 545));
  move(s.window.left, s.window.top);
  common_.selected_slot = s.selected_slot;
  for (int i = 0; i < 4; ++i) common_.slot_list[i].file_name = s.slot_files[i];
  codeplugDir_ = ToQ(s.codeplug_path);
  firmwareDir_ = ToQ(s.firmware_path);
  common_.urls = s.urls;
  common_.decimal_sign = s.decimal_sign;
  common_.warning_beep = s.warning_beep;
  common_.user_position = s.user_position;
  if (!s.style.empty() && ToQ(s.style).compare(ActiveVisualStyle(), Qt::CaseInsensitive) != 0)
    ApplyVisualStyle(ToQ(s.style));
}

void TMainForm::SaveSettings() {
  ProgramSettings s = loaded_settings_;
  QRect g = geometry();
  s.window = {g.top(), g.left(), g.width(), g.height()};
  s.selected_slot = common_.selected_slot;
  for (int i = 0; i < 4; ++i) s.slot_files[i] = common_.slot_list[i].file_name;
  s.codeplug_path = ToStd(codeplugDir_);
  s.firmware_path = ToStd(radio_ ? radio_->FirmwareDirectory() : firmwareDir_);
  if (s.firmware_path.empty()) s.firmware_path = ToStd(firmwareDir_);
  s.urls = common_.urls;
  s.decimal_sign = common_.decimal_sign;
  s.warning_beep = common_.warning_beep;
  s.user_position = common_.user_position;
  s.style = ToStd(ActiveVisualStyle());
  if (startup_done_) s.tab = tabs_->currentIndex();
  if (auto* browser = findChild<DmrIdBrowser*>()) s.country = ToStd(browser->GetCountryFilter());
  if (common_.ini_path.empty()) return;
  QDir().mkpath(QFileInfo(ToQ(common_.ini_path)).absolutePath());
  WriteProgramSettings(s).Save(common_.ini_path);
}

void TMainForm::SettingsChangedByWindow() {
  UpdateCaption();
  RedisplayFrequencies();
  SaveSettings();
}

void TMainForm::RedisplayFrequencies() {
  for (EditorPage* p : pages_)
    if (p) p->RedisplayFrequencies();
}

// ------------------------------------------------------------------ start-up

void TMainForm::DeferredStartup() {
  UpdateCaption();
  repaint();
  for (int i = 0; i < 4; ++i)
    if (!common_.slot_list[i].file_name.empty())
      OpenCodeplugFile(common_, i, common_.slot_list[i].file_name, false, ctx_.fileUi());
  UpdateCaption();
  CreatePages();
  if (loaded_settings_.tab >= 0 && loaded_settings_.tab < kPageCount && loaded_settings_.tab != tabs_->currentIndex())
    tabs_->setCurrentIndex(loaded_settings_.tab);
  startup_done_ = true;
  slotButtons_[common_.selected_slot]->setChecked(true);
  SelectSlot(common_.selected_slot);
  emit StartupFinished();
}

void TMainForm::CreatePages() {
  EditorPage* created[kPageCount] = {
      new TBasicForm(ctx_),          new TGeneralForm(ctx_),       new TMenusForm(ctx_),
      new TButtonsForm(ctx_),        new TTextMessageForm(ctx_),   new TVoiceEncryptionForm(ctx_),
      new TEmergencySystemForm(ctx_), new TDigitalContactsForm(ctx_), new TRepeatersForm(ctx_),
      new TGroupsForm(ctx_),         new TZonesForm(ctx_),         new TScanListsForm(ctx_),
      new TChannelsForm(ctx_),       new TDTMFForm(ctx_),          new TGPSForm(ctx_),
      new TVFOForm(ctx_)};
  for (int i = 0; i < kPageCount; ++i) {
    pages_[i] = created[i];
    pages_[i]->setObjectName(QString("Page_%1").arg(i));
    tabs_->setPage(i, pages_[i]);
  }
  if (tabs_->currentIndex() < 0) tabs_->setCurrentIndex(kPageBasic);
  // The DMR ID list's country is selected once its database has loaded.
  if (auto* browser = findChild<DmrIdBrowser*>(); browser && loaded_settings_.country)
    browser->SetCountryFilter(ToQ(*loaded_settings_.country));
}

// ------------------------------------------------------------------ refresh

bool TMainForm::pagesVisible() const { return central_->currentWidget() == tabs_; }

void TMainForm::UpdateEmptyState() {
  const c_codeplug* s = common_.SelectedSlot();
  bool loaded = s && s->loaded();
  if (!loaded) {
    QString text = tr("<p style='font-size:14pt'>Slot %1 holds no codeplug.</p>"
                      "<p>Use <b>New</b> to start from a blank codeplug, <b>Open</b> to load an .rdt file, "
                      "or <b>Radio</b> to read one from an MD-380 or MD-390.</p>")
                       .arg(common_.selected_slot + 1);
    if (s && !s->file_name.empty())
      text += tr("<p>The file <i>%1</i> could not be opened. Use <b>Reload</b> to try again.</p>")
                  .arg(ToQ(s->file_name).toHtmlEscaped());
    emptyState_->setText(text);
  }
  central_->setCurrentWidget(loaded ? static_cast<QWidget*>(tabs_) : emptyState_);
}

void TMainForm::UpdateSlotHints() {
  for (int i = 0; i < 4; ++i) {
    QString path = ToQ(common_.slot_list[i].file_name);
    QString hint = path;
    if (common_.slot_list[i].image.empty())
      hint = path.isEmpty() ? tr("Slot %1: empty").arg(i + 1) : tr("%1 (not loaded)").arg(path);
    else if (path.isEmpty())
      hint = tr("Slot %1: new codeplug, not saved yet").arg(i + 1);
    slotButtons_[i]->setToolTip(hint);
  }
}

void TMainForm::RefreshAllPages() {
  const c_codeplug* s = common_.SelectedSlot();
  UpdateEmptyState();
  UpdateCaption();
  int model = s ? s->model : 0;
  toolButton("RadioToolButton")->setEnabled(model == kMD380 || model == kMD390);
  bool hasImage = s && !s->image.empty();
  for (const char* name : {"SaveToolButton", "SaveAsToolButton", "CloseToolButton"})
    toolButton(name)->setEnabled(hasImage);
  // Reload also serves a slot whose file could not be opened at start-up.
  toolButton("ReloadToolButton")->setEnabled(hasImage || (s && !s->file_name.empty()));
  UpdateSlotHints();
  if (model == kMD380 || model == kMD390 || model == kTP660)
    tabs_->setTabVisible(kPageVFO, false);
  else if (model != 0)
    tabs_->setTabVisible(kPageVFO, true);
  for (int i = 0; i < kPageCount; ++i)
    if (i != kPageRepeaters && pages_[i]) pages_[i]->Reload();
  OnTabChanged(tabs_->currentIndex());
}

void TMainForm::OnTabChanged(int index) {
  if (index < 0 || index >= kPageCount || !pages_[index]) return;
  setUpdatesEnabled(false);
  if (index != kPageRepeaters) pages_[index]->RefreshPage();
  setUpdatesEnabled(true);
}

void TMainForm::UpdateCaption() {
  char sign = common_.decimal_sign;
  QString caption = QString("%1 v%2%3%4%5%6 by Brenvik   compiled %7 %8  ")
                        .arg(ToQ(common_.caption))
                        .arg(VARNHOLT_VERSION_MAJOR)
                        .arg(QChar(sign))
                        .arg(VARNHOLT_VERSION_MINOR)
                        .arg(QChar(sign))
                        .arg(VARNHOLT_VERSION_PATCH)
                        .arg(__DATE__)
                        .arg(__TIME__);
  const c_codeplug* s = common_.SelectedSlot();
  if (s && !s->file_name.empty())
    caption += "   " + ToQ(s->file_name) + " ";
  else
    caption += " ";
  setWindowTitle(caption);
}

// ------------------------------------------------------------------ commands

bool TMainForm::ConfirmDiscard() {
  if (!common_.IsModified(common_.selected_slot)) return true;
  WarningBeep(common_, ctx_.beeper);
  return ctx_.prompter.AskYesNo(kDiscardQuestion, PromptIcon::Question);
}

void TMainForm::NewCommand() {
  if (!ConfirmDiscard()) return;
  QPoint pos = QCursor::pos();
  if (pos.isNull()) pos = geometry().topLeft() + QPoint(20, 20);
  int model = dialogs_.PickModel(this, pos);
  if (model == 0) return;
  if (NewCodeplug(common_, model, ctx_.fileUi()) == 0)
    AfterNewCodeplug();
  else
    RefreshAllPages();
}

void TMainForm::NewCommand(int model) {
  if (!ConfirmDiscard()) return;
  if (NewCodeplug(common_, model, ctx_.fileUi()) == 0)
    AfterNewCodeplug();
  else
    RefreshAllPages();
}

void TMainForm::AfterNewCodeplug() {
  tabs_->setTabVisible(kPageGPS, true);
  tabs_->setCurrentIndex(kPageBasic);
  RefreshAllPages();
}

void TMainForm::OpenCommand() {
  if (!ConfirmDiscard()) return;
  QString file = dialogs_.OpenFileName(this, codeplugDir_);
  if (file.isEmpty()) return;
  codeplugDir_ = QFileInfo(file).absolutePath();
  if (OpenCodeplugFile(common_, common_.selected_slot, ToStd(file), true, ctx_.fileUi()) == 0) {
    tabs_->setCurrentIndex(kPageBasic);
    RefreshAllPages();
    SaveSettings();
  }
}

void TMainForm::ReloadCommand() {
  c_codeplug* s = common_.SelectedSlot();
  if (!s || (s->image.empty() && s->file_name.empty())) return;
  if (!ConfirmDiscard()) return;
  if (s->file_name.empty()) return;
  std::string name = s->file_name;
  int rc = OpenCodeplugFile(common_, common_.selected_slot, name, true, ctx_.fileUi());
  if (rc == -2) ctx_.prompter.Error("Could not open the code plug file ..\n\n" + name + "\n\nThe file does not exist.");
  if (rc == 0) RefreshAllPages();
}

void TMainForm::SaveCommand() {
  c_codeplug* s = common_.SelectedSlot();
  if (!s || s->image.empty()) {
    ctx_.prompter.Error("No codeplug to save");
    return;
  }
  if (s->file_name.empty()) {
    ctx_.prompter.Error("No codeplug filename\r\n\nTry 'Save as'");
    return;
  }
  if (SaveCodeplug(common_, common_.selected_slot, s->file_name, ctx_.fileUi()) == 0) UpdateCaption();
}

void TMainForm::SaveAsCommand() {
  c_codeplug* s = common_.SelectedSlot();
  if (!s || s->image.empty()) {
    ctx_.prompter.Error("No codeplug to save");
    return;
  }
  QString start = s->file_name.empty() ? codeplugDir_ : ToQ(s->file_name);
  QString chosen = dialogs_.SaveFileName(this, start);
  if (chosen.isEmpty()) return;
  codeplugDir_ = QFileInfo(chosen).absolutePath();
  QString ext = QFileInfo(chosen).suffix().toLower();
  QString path = chosen;
  if (ext != "rdt" && ext != "ini") {
    path += ".rdt";
    ext = "rdt";
    // The dialog confirmed the name it was given, not this one.
    if (QFileInfo::exists(path) &&
        !ctx_.prompter.AskYesNo(ToStd(tr("%1 already exists.\n\nReplace it ?").arg(path)), PromptIcon::Warning))
      return;
  }
  if (ext == "rdt") {
    if (SaveCodeplug(common_, common_.selected_slot, ToStd(path), ctx_.fileUi()) == 0) {
      s->file_name = ToStd(path);
      UpdateCaption();
      UpdateSlotHints();
      SaveSettings();
    }
  } else {
    ctx_.prompter.Info("The text export of a codeplug is not available in this version.");
  }
}

void TMainForm::CloseCommand() {
  c_codeplug* s = common_.SelectedSlot();
  if (!s || s->image.empty()) return;
  if (!ConfirmDiscard()) return;
  if (common_.SetCodeplug(common_.selected_slot, 0, "", nullptr, 0) == 0) {
    SaveSettings();
    RefreshAllPages();
  }
}

void TMainForm::SelectSlot(int slot) {
  if (slot < 0 || slot > 3) return;
  slotButtons_[slot]->setChecked(true);
  common_.selected_slot = slot;
  RefreshAllPages();
}

void TMainForm::RadioCommand() {
  if (radio_->isVisible()) {
    radio_->close();
    return;
  }
  radio_->SetFirmwareDirectory(firmwareDir_);
  radio_->ShowForSlot(common_.selected_slot);
  firmwareDir_ = radio_->FirmwareDirectory();
}

void TMainForm::SetDecimalSign(char sign) {
  common_.decimal_sign = sign;
  UpdateCaption();
  RedisplayFrequencies();
  settings_->ShowSettings(this, false);
  SaveSettings();
}

void TMainForm::ToggleWarningBeep() {
  common_.warning_beep = !common_.warning_beep;
  if (common_.warning_beep) ctx_.beeper.Beep();
  settings_->ShowSettings(this, false);
  SaveSettings();
}

void TMainForm::ShowSettingsWindow() { settings_->ShowSettings(this, true); }

// ------------------------------------------------------------------ window

void TMainForm::closeEvent(QCloseEvent* event) {
  SaveSettings();
  if (radio_ && radio_->IsBusy()) {
    ctx_.prompter.Info("Currently busy reading/writing with the radio. ");
    event->ignore();
    return;
  }
  for (int i = 0; i < 4; ++i) {
    if (!common_.IsModified(i)) continue;
    WarningBeep(common_, ctx_.beeper);
    if (!ctx_.prompter.AskYesNo(ToStd(QString("Unsaved code plug %1. \n\nDiscard it ? ").arg(i + 1)),
                                PromptIcon::Question)) {
      event->ignore();
      return;
    }
  }
  settings_->hide();
  event->accept();
}

void TMainForm::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (correcting_position_ || !isVisible()) return;
  QScreen* screen = this->screen();
  if (!screen) return;
  // The title bar never goes above the screen or so low that it cannot be grabbed.
  int top = frameGeometry().top();
  int minTop = screen->virtualGeometry().top();
  int maxTop = screen->availableGeometry().bottom() - 80;
  int wanted = std::clamp(top, minTop, std::max(minTop, maxTop));
  if (wanted != top) {
    correcting_position_ = true;
    move(frameGeometry().left(), wanted);
    correcting_position_ = false;
  }
}

}  // namespace varnholt
