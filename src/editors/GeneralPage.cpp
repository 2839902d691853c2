/*
 * Builds the General page from the kRows table: each row makes one control, connects it to write
 * into the current slot and adds it to one of four group boxes, laid out in two columns inside a
 * scroll area. The three password boxes are built apart: typing writes each at once and marks it
 * edited. For the power-on and radio boxes, CheckPassword runs the length check once per edit, on
 * focus loss or on Enter or Esc, which eventFilter consumes. Load reads every control back from
 * the slot, refills the passwords, shows the dual-band panel for the UV class and enables the
 * model-dependent controls.
 */
#include "editors/GeneralPage.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "codeplug/GeneralSettingsBlock.h"
#include "editors/EscapeRevert.h"
#include "editors/PageHelpers.h"
#include "editors/SettingControls.h"

namespace varnholt {

namespace {

namespace g = general_settings;

// One control of the page: the setting it edits, the object name that Load's findChild calls look
// up, and the index of its group box in the constructor's boxes array.
struct Row {
  const SettingDef& def;
  const char* name;  // the control's object name
  int box;           // 0 general, 1 timers and tones, 2 passwords, 3 UV panel
};

// Controls are added to each box in this order. No row uses box 2: the three password boxes are
// built apart by MakePasswordEdit and added after the loop.
const Row kRows[] = {
    {g::kRadioName, "RadioNameEdit", 0},
    {g::kRadioId, "RadioIDEdit", 0},
    {g::kIntroScreen, "IntroScreenTypeToggleSwitch", 0},
    {g::kIntroLine1, "IntroScreenTextLine1Edit", 0},
    {g::kIntroLine2, "IntroScreenTextLine2Edit", 0},
    {g::kLeds, "LEDsToggleSwitch", 0},
    {g::kMonitorType, "MonitorTypeToggleSwitch", 0},
    {g::kAllAlertTones, "MonitorTypeAllTonesToggleSwitch", 0},
    {g::kChannelFreeTone, "MonitorTypeChannelFreeIndicationToneToggleSwitch", 0},
    {g::kTalkPermitTone, "TalkPermitToneComboBox", 0},
    {g::kBatterySaverPreamble, "BatterySaverSavePreambleToggleSwitch", 0},
    {g::kBatterySaverRx, "BatterySaverSaveModeRxToggleSwitch", 0},
    {g::kTxPreamble, "TxPreambleDurationComboBox", 1},
    {g::kGroupCallHangTime, "GroupCallHangTimeComboBox", 1},
    {g::kPrivateCallHangTime, "PrivateCallHangTimeComboBox", 1},
    {g::kVoxSensitivity, "VOXSensitivityComboBox", 1},
    {g::kRxLowBatteryInterval, "RxLowBatteryIntervalComboBox", 1},
    {g::kCallAlertToneDuration, "CallAlertToneDurationComboBox", 1},
    {g::kLoneWorkerResponse, "LoneWorkerResponseTimeComboBox", 1},
    {g::kLoneWorkerReminder, "LoneWorkerReminderTimeComboBox", 1},
    {g::kScanDigitalHangTime, "ScanDigitalHangTimeComboBox", 1},
    {g::kScanAnalogueHangTime, "ScanAnalogueHangTimeComboBox", 1},
    {g::kBacklightTime, "BacklightTimeComboBox", 1},
    {g::kKeypadLockTime, "KeyPadLockTimeComboBox", 1},
    {g::kRadioId1, "RadioID1Edit", 3},
    {g::kRadioId2, "RadioID2Edit", 3},
    {g::kRadioId3, "RadioID3Edit", 3},
    {g::kTxMode, "TxModeComboBox", 3},
    {g::kVoiceAnnouncement, "CHVoiceAnnouncementComboBox", 3},
    {g::kTimeZone, "TimeZoneComboBox", 3},
    {g::kChannelsHangTime, "ChannelsHangTimeComboBox", 3},
    {g::kModeSelectA, "ModeSelectAToggleSwitch", 3},
    {g::kModeSelectB, "ModeSelectBToggleSwitch", 3},
    {g::kFcMode, "FCModeToggleSwitch", 3},
    {g::kGroupCallMatch, "GroupCallMatchToggleSwitch", 3},
    {g::kPrivateCallMatch, "PrivateCallMatchToggleSwitch", 3},
    {g::kPublicZone, "PublicZoneToggleSwitch", 3},
    {g::kEditRadioId, "EditRadioIDToggleSwitch", 3},
    {g::kMicLevel, "MicLevelTrackBar", 3},
};

QString Label(const SettingDef& d) {
  return Caption(d.label);
}

// Labels are right-aligned, and fields keep their size hint instead of stretching across the box.
QFormLayout* MakeForm(QGroupBox* box) {
  auto* form = new QFormLayout(box);
  form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  return form;
}

}  // namespace

GeneralPage::GeneralPage(PageContext& ctx, QWidget* parent) : EditorPage(ctx, parent) {
  auto* content = new QWidget;
  // Indexed as Row::box counts: 0 General, 1 Timers and Tones, 2 Passwords, 3 Dual Band.
  QGroupBox* boxes[4] = {new QGroupBox(tr("General "), content), new QGroupBox(tr("Timers and Tones "), content),
                         new QGroupBox(tr("Passwords "), content), new QGroupBox(tr("Dual Band "), content)};
  boxes[3]->setObjectName("Panel1");
  // Kept so that Reload and Load can show the panel only for a UV-class model.
  uvPanel_ = boxes[3];
  QFormLayout* forms[4];
  for (int i = 0; i < 4; ++i) forms[i] = MakeForm(boxes[i]);

  // Reads slot() at each call, so the controls write into whatever codeplug is current, or get
  // nullptr when there is none.
  SlotGetter getter = [this] { return slot(); };
  for (const Row& r : kRows) {
    QWidget* w = MakeSettingControl(r.def, r.name, boxes[r.box]);
    ConnectSettingControl(w, r.def, getter);
    forms[r.box]->addRow(Label(r.def), w);
    // def points into the static kRows table, so it outlives the page; Load walks this list in
    // table order.
    controls_.append({&r.def, w});
  }
  // Built apart from the table, each with its own digit validator, write handler and length check.
  powerOnPassword_ = MakePasswordEdit(g::kPowerOnPassword, "PowerOnPasswordEdit", boxes[2]);
  radioPassword_ = MakePasswordEdit(g::kRadioPassword, "RadioProgramPasswordEdit", boxes[2]);
  pcPassword_ = MakePasswordEdit(g::kPcPassword, "PCProgrammingPasswordEdit", boxes[2]);
  forms[2]->addRow(Label(g::kPowerOnPassword), powerOnPassword_);
  forms[2]->addRow(Label(g::kRadioPassword), radioPassword_);
  forms[2]->addRow(Label(g::kPcPassword), pcPassword_);

  auto* grid = new QHBoxLayout(content);
  auto* left = new QVBoxLayout;
  left->addWidget(boxes[0]);
  left->addWidget(boxes[2]);
  left->addStretch(1);
  // Two columns: the Dual Band panel goes under the timers, so that a small screen needs no
  // sideways scrolling.
  auto* right = new QVBoxLayout;
  right->addWidget(boxes[1]);
  right->addWidget(boxes[3]);
  right->addStretch(1);
  grid->addLayout(left);
  grid->addLayout(right);
  // The trailing stretch keeps both columns at the left instead of spreading them over a wide
  // window.
  grid->addStretch(1);

  auto* scroll = new QScrollArea(this);
  scroll->setWidget(content);
  // The content resizes with the viewport, and scroll bars appear only when the viewport is
  // smaller than the content's minimum size.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroll);
  // Stays hidden until Load sees a UV-class model.
  uvPanel_->hide();
}

QLineEdit* GeneralPage::MakePasswordEdit(const SettingDef& def, const char* name, QWidget* parent) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  // Up to eight digits; the pattern also accepts an empty text, so a box can be cleared.
  e->setMaxLength(8);
  e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), e));
  // This filter is installed before the EscapeRevert below. Qt calls the filter installed last
  // first, so EscapeRevert sees Esc before this page's eventFilter does.
  e->installEventFilter(this);
  const SettingKind kind = def.kind;
  connect(e, &QLineEdit::textEdited, this, [this, e, kind](const QString& text) {
    Codeplug* s = slot();
    if (!s) return;
    std::string t = text.toStdString();
    // Every kind other than the two named ones writes the PC password.
    if (kind == SettingKind::PowerOnPassword)
      SetPowerOnPasswordText(*s, t);
    else if (kind == SettingKind::RadioPassword)
      SetRadioPasswordText(*s, t);
    else
      SetPcPasswordText(*s, t);
    // Marks the box for CheckPassword; this is set after the write, so the typed text is already
    // stored when the check runs.
    passwordEdited_[e] = true;
  });
  // The PC password gets no length check, neither here nor in eventFilter.
  if (kind != SettingKind::PcPassword)
    connect(e, &QLineEdit::editingFinished, this, [this, e] { CheckPassword(e, false); });
  // Created after the textEdited connection above, because EscapeRevert's own textEdited handler
  // diffs the image only after this write. The box owns it as its QObject parent.
  new EscapeRevert(e, [this] { return slot(); });
  return e;
}

bool GeneralPage::eventFilter(QObject* watched, QEvent* event) {
  auto* e = qobject_cast<QLineEdit*>(watched);
  // Only the power-on and radio password boxes take this path. Esc arrives here only when
  // EscapeRevert had nothing to take back. Consuming Enter and Return means the QLineEdit never
  // gets them, so for these keys the check runs here and not through editingFinished.
  if (e && event->type() == QEvent::KeyPress && e != pcPassword_) {
    int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
      CheckPassword(e, true);
      return true;  // consumed
    }
  }
  return EditorPage::eventFilter(watched, event);
}

// A password box that still has the focus finishes its edit when the page goes; by then the
// page can no longer check it.
GeneralPage::~GeneralPage() {
  for (QLineEdit* e : {powerOnPassword_, radioPassword_, pcPassword_})
    if (e) e->disconnect(this);
}

void GeneralPage::CheckPassword(QLineEdit* edit, bool on_key) {
  // Once per edit: the box below moves the focus, and leaving again must not ask again.
  if (!passwordEdited_.value(edit, false)) return;
  passwordEdited_[edit] = false;
  Codeplug* s = slot();
  if (!s) return;
  // Only the power-on and radio boxes reach this point, so any box other than the power-on one is
  // the radio password.
  SettingKind kind = edit == powerOnPassword_ ? SettingKind::PowerOnPassword : SettingKind::RadioPassword;
  // An empty string means the length is accepted; on_key tells PasswordLengthError that a key
  // asked for the check, not leaving the box.
  std::string error = PasswordLengthError(kind, edit->text().toStdString(), on_key);
  if (error.empty()) return;
  ctx_.prompter.CaptionedError(tr("Error").toStdString(), error);
  // Deferred to the event loop, so the refocus comes after the current focus change is over. Qt
  // drops the call if the box is destroyed first.
  QTimer::singleShot(0, edit, [edit] { edit->setFocus(); });
}

void GeneralPage::Reload() {
  // Repaints are held back while every control is reloaded, then allowed again.
  setUpdatesEnabled(false);
  uvPanel_->hide();
  Load();
  setUpdatesEnabled(true);
}

void GeneralPage::Load() {
  Codeplug* s = slot();
  setEnabled(s != nullptr);
  // Flags left over from the previous codeplug would otherwise trigger a length check on the next
  // focus loss.
  passwordEdited_.clear();
  // Every control is loaded, even when s is null.
  for (auto& [def, w] : controls_) LoadSettingControl(w, *def, s);
  for (QLineEdit* e : {powerOnPassword_, radioPassword_, pcPassword_}) {
    // Signals are blocked while clearing, so no textChanged handler sees the empty text.
    // textEdited comes only from typing, so neither this clear nor the setText calls below write
    // back into the codeplug.
    QSignalBlocker block(e);
    e->clear();
  }
  // Without a codeplug, the password boxes stay empty and the page stays disabled.
  if (!s) {
    uvPanel_->hide();
    return;
  }
  powerOnPassword_->setText(QString::fromStdString(SettingText(*s, g::kPowerOnPassword)));
  radioPassword_->setText(QString::fromStdString(SettingText(*s, g::kRadioPassword)));
  pcPassword_->setText(QString::fromStdString(SettingText(*s, g::kPcPassword)));
  bool uv = IsUvClass(s->model);
  uvPanel_->setVisible(uv);
  // These object names must match kRows entries; findChild returns nullptr for a name it does not
  // find.
  findChild<QSlider*>("MicLevelTrackBar")->setEnabled(uv);
  // The two battery saver toggles can be changed only for models that BatterySaverEditable
  // accepts.
  bool saver = BatterySaverEditable(s->model);
  findChild<QWidget*>("BatterySaverSavePreambleToggleSwitch")->setEnabled(saver);
  findChild<QWidget*>("BatterySaverSaveModeRxToggleSwitch")->setEnabled(saver);
}

}  // namespace varnholt
