/*
 * Shows the identity of the codeplug in the selected slot (model, bands, serial number, versions,
 * date, device ID) and lets the user change band A or B. Load refills every widget from
 * ReadBasicInfoTexts. A user's choice in a band list goes to OnBandChosen, which counts the
 * channels the new band pair would leave outside, asks, stores only on yes, and then reloads. The
 * model list is for display only.
 */
#include "editors/BasicPage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "codeplug/BasicInfo.h"
#include "editors/PageHelpers.h"
#include "workspace/CodeplugFile.h"

namespace varnholt {

// Keeps only the characters QChar::isPrint accepts, so "AB", a zero byte and "C" become "ABC".
QString PrintableText(const QString& text) {
  // The device ID bytes may hold zeros or control codes; a line edit would show them as boxes
  // or cut the text there.
  QString out;
  for (QChar c : text)
    if (c.isPrint()) out += c;
  return out;
}

namespace {
// Every identity field on this page is shown through one of these read-only edits, all with the
// same minimum width.
QLineEdit* ReadOnlyEdit(QWidget* parent, const char* name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setReadOnly(true);
  e->setMinimumWidth(220);
  return e;
}
}  // namespace

BasicPage::BasicPage(PageContext& ctx, QWidget* parent) : EditorPage(ctx, parent) {
  box_ = new QGroupBox(tr("Basic radio information "), this);
  auto* form = new QFormLayout(box_);
  form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);

  model_ = new QComboBox(box_);
  model_->setObjectName("ModelNameComboBox");
  for (const ModelCaption& m : BasicPageModels()) model_->addItem(m.caption, m.code);
  // Disabled because the model is only displayed. Load selects the item whose data equals the
  // slot's model code.
  model_->setEnabled(false);
  model_->setMinimumWidth(220);

  bandA_ = new QComboBox(box_);
  bandA_->setObjectName("FrequencyRangeAComboBox");
  bandB_ = new QComboBox(box_);
  bandB_->setObjectName("FrequencyRangeBComboBox");
  for (QComboBox* c : {bandA_, bandB_}) {
    // Band codes 0 to 3 are the item data, so findData and itemData translate between the stored
    // code and a row.
    for (int code = 0; code < 4; ++code) c->addItem(Caption(BandCaptions()[code]), code);
    c->setMinimumWidth(220);
    c->setToolTip(tr("The radio's frequency range as stored in the codeplug"));
  }
  // activated is emitted only for a user's choice, not for setCurrentIndex, so refilling in Load
  // never raises the question.
  connect(bandA_, &QComboBox::activated, this, [this](int index) { OnBandChosen(0, index); });
  connect(bandB_, &QComboBox::activated, this, [this](int index) { OnBandChosen(1, index); });

  serial_ = ReadOnlyEdit(box_, "SerialNumberEdit");
  lastProgrammed_ = ReadOnlyEdit(box_, "LastProgrammedEdit");
  hardware_ = ReadOnlyEdit(box_, "HardwareVersionEdit");
  mcu_ = ReadOnlyEdit(box_, "MCUVersionEdit");
  cps_ = ReadOnlyEdit(box_, "CPSVersionEdit");
  deviceId_ = ReadOnlyEdit(box_, "DeviceIDEdit");

  form->addRow(tr("Model "), model_);
  form->addRow(tr("Frequency range A "), bandA_);
  form->addRow(tr("Frequency range B "), bandB_);
  form->addRow(tr("Serial number "), serial_);
  form->addRow(tr("Last programmed "), lastProgrammed_);
  form->addRow(tr("CPS software version "), cps_);
  form->addRow(tr("Hardware version "), hardware_);
  form->addRow(tr("MCU version "), mcu_);
  form->addRow(tr("Device ID "), deviceId_);

  auto* outer = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  row->addWidget(box_);
  row->addStretch(1);
  outer->addLayout(row);
  outer->addStretch(1);
}

void BasicPage::OnBandChosen(int which, int index) {
  Codeplug* s = slot();
  QComboBox* box = which == 0 ? bandA_ : bandB_;
  // Nothing happens without a slot or without a chosen item.
  if (!s || index < 0) return;
  BasicInfoTexts stored = ReadBasicInfoTexts(*s);
  const int code = box->itemData(index).toInt();
  // Choosing the band that is already stored asks nothing.
  if (code == (which == 0 ? stored.band_a : stored.band_b)) return;
  // The other band keeps its stored code. For example, choosing code 2 for B while A is stored as
  // 1 counts channels against bands (1, 2).
  const int band_a = which == 0 ? code : stored.band_a, band_b = which == 1 ? code : stored.band_b;
  const int outside = CountChannelsOutsideBands(*s, band_a, band_b);
  QString question = tr("Change frequency range %1 to %2?\n\nChannels outside the new band will not move: ")
                         .arg(which == 0 ? "A" : "B", Caption(BandCaption(code)).trimmed());
  if (outside == 0)
    question += tr("none of them lies outside the radio's bands then.");
  else
    question += outside == 1 ? tr("1 channel will lie outside the radio's bands and keep its frequencies until you "
                                  "change them.")
                             : tr("%1 channels will lie outside the radio's bands and keep their frequencies until "
                                  "you change them.")
                                   .arg(outside);
  WarningBeep(ctx_.workspace, ctx_.beeper);
  // The band is stored only when the user answers yes.
  if (ctx_.prompter.AskYesNo(question.toStdString(), PromptIcon::Question)) StoreBand(*s, which, code);
  Load();  // the lists show what is stored, whatever the answer
}

void BasicPage::Reload() {
  Load();
}

void BasicPage::Load() {
  // Painting stays off during the refill and is switched back on at both exits.
  setUpdatesEnabled(false);
  // No signals are emitted while the lists are set from the stored values.
  QSignalBlocker b1(model_), b2(bandA_), b3(bandB_);
  for (QLineEdit* e : {serial_, lastProgrammed_, hardware_, mcu_, cps_, deviceId_}) e->clear();
  model_->setCurrentIndex(-1);

  Codeplug* s = slot();
  // Without a slot, the page is disabled and every field is left blank.
  setEnabled(s != nullptr);
  if (!s) {
    bandA_->setCurrentIndex(-1);
    bandB_->setCurrentIndex(-1);
    setUpdatesEnabled(true);
    return;
  }
  // A model code missing from the list gives -1, which shows an empty selection.
  model_->setCurrentIndex(model_->findData(s->model));

  BasicInfoTexts t = ReadBasicInfoTexts(*s);
  serial_->setText(QString::fromStdString(t.serial_number));
  lastProgrammed_->setText(QString::fromStdString(t.last_programmed));
  hardware_->setText(QString::fromStdString(t.hardware_version));
  mcu_->setText(QString::fromStdString(t.mcu_version));
  cps_->setText(QString::fromStdString(t.cps_version));
  deviceId_->setText(PrintableText(QString::fromStdString(t.device_id)));

  bandA_->setCurrentIndex(bandA_->findData(t.band_a));
  bandA_->setEnabled(true);
  // For these two models, band B is shown blank and cannot be chosen.
  if (s->model == kMD380 || s->model == kMD390) {
    bandB_->setCurrentIndex(-1);
    bandB_->setEnabled(false);
  } else {
    bandB_->setCurrentIndex(bandB_->findData(t.band_b));
    bandB_->setEnabled(true);
  }
  setUpdatesEnabled(true);
}

}  // namespace varnholt
