#include "editors/VfoPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "codeplug/ContactBlock.h"
#include "codeplug/EmergencySystemBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/RxGroupBlock.h"
#include "codeplug/VfoBlock.h"
#include "editors/ListPage.h"
#include "editors/PageHelpers.h"
#include "editors/ToggleSwitch.h"

namespace varnholt {

namespace cf = channel_fields;

namespace {

// A selector's items in one model: "None" (0), then the records in use by name with their
// number, carrying the number. Records not in use are skipped; the walk goes on past them.
template <typename NameFn>
void FillReferences(QComboBox* box, int count, NameFn name_of) {
  auto* model = new QStandardItemModel(box);
  auto item = [](const QString& text, int value) {
    auto* it = new QStandardItem(text);
    it->setData(value, Qt::UserRole);
    return it;
  };
  QList<QStandardItem*> items{item(QStringLiteral("None"), 0)};
  for (int i = 0; i < count; ++i) {
    std::optional<std::u16string> name = name_of(i);
    if (name) items.append(item(Q(*name), i + 1));
  }
  model->appendColumn(items);
  box->setModel(model);  // deletes the previous model, which the box owns
}

}  // namespace

VfoPage::VfoPage(PageContext& ctx, QWidget* parent) : EditorPage(ctx, parent) {
  setObjectName("VFOForm");
  editors_ = new QWidget;
  editors_->setObjectName("Editors");
  auto* outer_editors = new QVBoxLayout(editors_);

  // Title with the A/B switch
  auto* top = new QHBoxLayout;
  auto* title = new QLabel(tr("VFO "), editors_);
  QFont f = title->font();
  f.setBold(true);
  title->setFont(f);
  vfo_switch_ = new ToggleSwitch(editors_, QStringLiteral("B"), QStringLiteral("A"));
  vfo_switch_->setObjectName("VFOToggleSwitch");
  connect(vfo_switch_, &QAbstractButton::clicked, this, [this] { ShowVfo(false); });
  top->addWidget(title);
  top->addWidget(vfo_switch_);
  top->addStretch(1);
  outer_editors->addLayout(top);

  auto grid_box = [this](const QString& caption) {
    auto* g = new QGroupBox(caption, editors_);
    auto* grid = new QGridLayout(g);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return std::make_pair(g, grid);
  };
  struct Placer {
    QGridLayout* grid;
    int n = 0;
    void add(const QString& label, QWidget* w, QWidget* extra = nullptr) {
      int row = n / 2, col = (n % 2) * 2;
      auto* l = new QLabel(label);
      l->setBuddy(w);
      grid->addWidget(l, row, col, Qt::AlignRight);
      if (extra) {
        auto* h = new QHBoxLayout;
        h->addWidget(w, 1);
        h->addWidget(extra);
        grid->addLayout(h, row, col + 1);
      } else {
        grid->addWidget(w, row, col + 1, Qt::AlignLeft);
      }
      ++n;
    }
  };
  auto slider = [this](QWidget* parent, const char* name, const char* label_name, SliderKind kind, int max) {
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(name);
    s->setRange(0, max);
    s->setPageStep(1);
    s->setMinimumWidth(90);
    auto* l = new QLabel(QStringLiteral("---- "), parent);
    l->setObjectName(label_name);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("High  ")));
    sliders_.push_back({s, l, kind});
    size_t i = sliders_.size() - 1;
    connect(s, &QSlider::valueChanged, this, [this, i](int v) { OnSlider(sliders_[i], v); });
    return std::make_pair(s, l);
  };

  // General
  auto [general, ggrid] = grid_box(QString());
  Placer g{ggrid};
  g.add(tr(" Mode "), AddToggle(general, "ModeToggleSwitch", cf::kMode, ToggleKind::Mode, "Digital", "Analogue"));
  g.add(tr(" Analogue Bandwidth "),
        AddToggle(general, "BandwidthToggleSwitch", cf::kBandwidth, ToggleKind::Bandwidth, "25kHz", "12.5kHz"));
  auto [power, power_label] = slider(general, "TxPowerTrackBar", "TxPowerLabel", SliderKind::Power, 2);
  g.add(tr(" Tx Power "), power, power_label);
  auto [squelch, squelch_label] = slider(general, "SquelchLevelTrackBar", "SquelchLevelLabel", SliderKind::Squelch, 9);
  squelch_label->setText(QStringLiteral(" "));
  g.add(tr("Analogue Squelch "), squelch, squelch_label);
  auto [rx_rel, rx_rel_label] = slider(general, "RxRelFreqTrackBar", "RxRelFreqLabel", SliderKind::RxRel, 2);
  g.add(tr(" Rx Relative Frequency "), rx_rel, rx_rel_label);
  auto [tx_rel, tx_rel_label] = slider(general, "TxRelFreqTrackBar", "TxRelFreqLabel", SliderKind::TxRel, 2);
  g.add(tr(" Tx Relative Frequency "), tx_rel, tx_rel_label);

  auto* key_filter = new FrequencyKeyFilter(this);
  rx_freq_ = new QLineEdit(general);
  rx_freq_->setObjectName("RxFrequencyEdit");
  tx_freq_ = new QLineEdit(general);
  tx_freq_->setObjectName("TxFrequencyEdit");
  for (QLineEdit* e : {rx_freq_, tx_freq_}) {
    e->installEventFilter(key_filter);
    e->setMaxLength(12);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000.000000")) + 16);
  }
  // textEdited comes from typing only: showing a record never stores a frequency.
  connect(rx_freq_, &QLineEdit::textEdited, this, [this](const QString& t) { OnFrequencyEdited(false, t); });
  connect(tx_freq_, &QLineEdit::textEdited, this, [this](const QString& t) { OnFrequencyEdited(true, t); });
  connect(rx_freq_, &QLineEdit::returnPressed, this, [this] { OnFrequencyReturn(false); });
  connect(tx_freq_, &QLineEdit::returnPressed, this, [this] { OnFrequencyReturn(true); });
  auto freq_button = [this, general](const char* name, const QString& text, const QString& hint, int which) {
    auto* b = new QPushButton(text, general);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, which] { OnFrequencyButton(which); });
    return b;
  };
  auto* copy_rx =
      freq_button("CopyRxFreqToTxFreqBitBtn", QStringLiteral("\u2192"), tr("Copy Rx Frequency to Tx Frequency "), 0);
  auto* copy_tx =
      freq_button("CopyTxFreqToRxFreqBitBtn", QStringLiteral("\u2190"), tr("Copy Tx Frequency to Rx Frequency "), 1);
  auto* swap = freq_button("SwapRxTxFreqsBitBtn", QStringLiteral("\u21C4"), tr("Swap Rx and Tx Frequencies "), 2);
  g.add(tr("Rx Freq (MHz) "), rx_freq_, copy_rx);
  g.add(tr("Tx Freq (MHz) "), tx_freq_, copy_tx);
  offset_ = new QLabel(general);
  offset_->setObjectName("OffsetFrequencyLabel");
  offset_->setMinimumWidth(offset_->fontMetrics().horizontalAdvance(QStringLiteral("+000.00000 ")));
  g.add(tr("Offset Freq (MHz) "), offset_, swap);
  admit_ = AddCombo(general, "AdmitCriteriaComboBox", &cf::kAdmitCriteria, ComboKind::Admit);
  admit_->setToolTip(tr("Tx allow rule/condition"));
  g.add(tr("Admit Criteria "), admit_);
  g.add(tr("Frequency Step "),
        AddCombo(general, "FrequencyStepComboBox", &vfo_fields::kFrequencyStep, ComboKind::Value));
  QComboBox* timeout = AddCombo(general, "TxTimeoutComboBox", &cf::kTxTimeout, ComboKind::Value);
  timeout->setToolTip(tr("How long before the radio stops transmitting after you press and hold the PTT button "));
  g.add(tr("Tx Time Out "), timeout);
  QComboBox* rekey = AddCombo(general, "TxTimeoutRekeyDelayComboBox", &cf::kRekeyDelay, ComboKind::Value);
  rekey->setToolTip(
      tr("How long you have to wait after the above Tx time out occured before once again using the "
         "PTT button"));
  g.add(tr("Tx Time Out Rekey Delay "), rekey);
  auto hinted = [](ToggleSwitch* sw, const QString& hint) {
    sw->setToolTip(hint);
    return sw;
  };
  g.add(tr("Talk Around "),
        hinted(AddToggle(general, "AllowTalkAroundToggleSwitch", cf::kTalkAround, ToggleKind::Normal),
               tr("Radio switches to transmitting on your Rx freq if the repeater is out of range")));
  g.add(tr("Disable PTT "),
        hinted(AddToggle(general, "RxOnlyToggleSwitch", cf::kRxOnly, ToggleKind::Normal), tr("Disables the PTT ")));
  g.add(tr("VOX "),
        hinted(AddToggle(general, "VOXToggleSwitch", cf::kVox, ToggleKind::Normal), tr("Voice Operated Transmission")));
  g.add(tr("Lone Worker"), hinted(AddToggle(general, "LoneWorkerToggleSwitch", cf::kLoneWorker, ToggleKind::Normal),
                                  tr("Enables lone worker mode ")));
  g.add(tr("Auto Scan "), hinted(AddToggle(general, "AutoScanToggleSwitch", cf::kAutoScan, ToggleKind::Normal),
                                 tr("Automaticaly starts scanning when this channel is selected")));
  outer_editors->addWidget(general);

  // Digital
  auto [digital, dgrid] = grid_box(tr(" Digital "));
  Placer d{dgrid};
  d.add(tr("Compressed UDP Data Header "),
        AddToggle(digital, "CompressedUDPDataHeaderToggleSwitch", cf::kCompressedUdpHeader, ToggleKind::Inverted));
  d.add(tr("Emergency Alarm Ack "),
        AddToggle(digital, "EmergencyAlarmAckToggleSwitch", cf::kEmergencyAlarmAck, ToggleKind::Normal));
  d.add(tr("Private Call Confirmed "),
        AddToggle(digital, "PrivateCallConfirmedToggleSwitch", cf::kPrivateCallConfirmed, ToggleKind::Normal));
  d.add(tr("Data Call Confirmed "),
        AddToggle(digital, "DataCallConfirmedToggleSwitch", cf::kDataCallConfirmed, ToggleKind::Normal));
  d.add(tr("In Call Criteria "), AddCombo(digital, "InCallCriteriaComboBox", &cf::kInCallCriteria, ComboKind::Value));
  emergency_ = AddCombo(digital, "EmergencySystemComboBox", &cf::kEmergencySystem, ComboKind::Value);
  d.add(tr("Emergency System "), emergency_);
  d.add(tr("Voice Encryption "), AddCombo(digital, "VoiceEncryptionComboBox", nullptr, ComboKind::Privacy));
  d.add(tr("DCDM Switch "), AddCombo(digital, "DCDMSwitchComboBox", &cf::kDcdm, ComboKind::Dcdm));
  contact_ = AddCombo(digital, "ContactNameComboBox", &cf::kContact, ComboKind::Value);
  d.add(tr("Tx Contact Destination "), contact_);
  group_ = AddCombo(digital, "GroupListComboBox", &cf::kRxGroup, ComboKind::Value);
  d.add(tr("Rx Group List "), group_);
  d.add(tr("Colour Code "), AddCombo(digital, "ColourCodeComboBox", &cf::kColourCode, ComboKind::Value));
  d.add(tr("Time Slot "), AddToggle(digital, "TimeSlotToggleSwitch", cf::kTimeSlot, ToggleKind::Slot, "2", "1"));
  outer_editors->addWidget(digital);

  // Analogue
  auto [analogue, agrid] = grid_box(tr(" Analogue "));
  Placer a{agrid};
  a.add(tr("Rx CTCSS / CDCSS "), AddCombo(analogue, "CTCSS_DCS_DecodeComboBox", &cf::kRxTone, ComboKind::Tone));
  a.add(tr("Tx CTCSS / CDCSS "), AddCombo(analogue, "CTCSS_DCS_EncodeComboBox", &cf::kTxTone, ComboKind::Tone));
  tail_ = AddCombo(analogue, "QTReverseComboBox", &cf::kQtReverse2, ComboKind::Value);
  a.add(tr("CTCSS Tail Reversal "), tail_);
  a.add(tr("Non-QT/DQT Turn Off Freq "), AddCombo(analogue, "NonQTComboBox", &cf::kNonQt, ComboKind::Value));
  a.add(tr("Rx Signalling System "),
        AddCombo(analogue, "RxSignallingSystemComboBox", &cf::kRxSignalling, ComboKind::Value));
  a.add(tr("Tx Signalling System "),
        AddCombo(analogue, "TxSignallingSystemComboBox", &cf::kTxSignalling, ComboKind::Value));
  a.add(tr("Reverse Burst "),
        hinted(AddToggle(analogue, "ReverseBurstTurnOffCodeToggleSwitch", cf::kReverseBurst, ToggleKind::Normal),
               tr("Sends a short trailing 180deg out of phase CTCSS burst  to quickly close the receiving ends "
                  "squelch ")));
  a.add(tr("Display PTT ID"), AddToggle(analogue, "DisplayPTTIDToggleSwitch", cf::kDisplayPttId, ToggleKind::Inverted));
  static const FieldDef* kDecodes[8] = {&cf::kDecode1, &cf::kDecode2, &cf::kDecode3, &cf::kDecode4,
                                        &cf::kDecode5, &cf::kDecode6, &cf::kDecode7, &cf::kDecode8};
  for (int k = 0; k < 8; ++k) {
    QByteArray name = "Decode" + QByteArray::number(k + 1) + "ToggleSwitch";
    a.add(tr("Decode %1 ").arg(k + 1), AddToggle(analogue, name.constData(), *kDecodes[k], ToggleKind::Normal));
  }
  outer_editors->addWidget(analogue);
  outer_editors->addStretch(1);

  auto* scroll = new QScrollArea(this);
  scroll->setWidget(editors_);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroll);

  FillFixedLists();
  ClearControls();
  setEnabled(false);
}

ToggleSwitch* VfoPage::AddToggle(QWidget* parent, const char* name, const FieldDef& field, ToggleKind kind,
                                 const QString& on, const QString& off) {
  auto* sw = new ToggleSwitch(parent, on, off);
  sw->setObjectName(name);
  toggles_.push_back({sw, &field, kind});
  size_t i = toggles_.size() - 1;
  connect(sw, &QAbstractButton::clicked, this, [this, i](bool checked) { OnToggle(toggles_[i], checked); });
  return sw;
}

QComboBox* VfoPage::AddCombo(QWidget* parent, const char* name, const FieldDef* field, ComboKind kind) {
  auto* box = new FittingComboBox(parent);
  box->setObjectName(name);
  box->setMaxVisibleItems(30);
  box->setMinimumContentsLength(12);
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combos_.push_back({box, field, kind});
  size_t i = combos_.size() - 1;
  connect(box, &QComboBox::activated, this, [this, i](int index) { OnCombo(combos_[i], index); });
  return box;
}

void VfoPage::FillFixedLists() {
  auto box = [this](const char* name) -> QComboBox* {
    for (const ComboBinding& b : combos_)
      if (b.box->objectName() == QLatin1String(name)) return b.box;
    return nullptr;
  };
  for (uint32_t s = 0; s < kVfoStepCount; ++s) box("FrequencyStepComboBox")->addItem(Q(FrequencyStepText(s)), s);
  QComboBox* dcdm = box("DCDMSwitchComboBox");
  dcdm->addItem(QStringLiteral("Off "), 0);
  dcdm->addItem(QStringLiteral("Leader "), 1);
  dcdm->addItem(QStringLiteral("MS "), 2);
  QComboBox* timeout = box("TxTimeoutComboBox");
  timeout->addItem(QStringLiteral("Infinite "), 0);
  for (int n = 1; n <= 37; ++n) timeout->addItem(QString::number(n * 15) + QStringLiteral(" secs"), n);
  QComboBox* rekey = box("TxTimeoutRekeyDelayComboBox");
  rekey->addItem(QStringLiteral("None"), 0);
  for (int n = 1; n <= 255; ++n) rekey->addItem(QString::number(n) + QStringLiteral(" secs"), n);
  for (const char* name : {"CTCSS_DCS_DecodeComboBox", "CTCSS_DCS_EncodeComboBox"})
    for (const ToneEntry& e : ToneTable()) box(name)->addItem(Q(e.text), static_cast<int>(e.code));
  for (const char* name : {"RxSignallingSystemComboBox", "TxSignallingSystemComboBox"}) {
    box(name)->addItem(QStringLiteral("Off "), 0);
    for (int n = 1; n <= 4; ++n) box(name)->addItem(QStringLiteral("DTMF %1 ").arg(n), n);
  }
  tail_->addItem(QStringLiteral("180 deg "), 0);
  tail_->addItem(QStringLiteral("120 deg "), 1);
  QComboBox* non_qt = box("NonQTComboBox");
  non_qt->addItem(QStringLiteral("259.2 Hz "), 0);
  non_qt->addItem(QStringLiteral("55.2 Hz "), 1);
  non_qt->addItem(QStringLiteral("None "), 3);
  emergency_->addItem(QStringLiteral("None "), 0);
  for (int n = 0; n <= 15; ++n) box("ColourCodeComboBox")->addItem(QString::number(n) + QStringLiteral(" "), n);
  QComboBox* privacy = box("VoiceEncryptionComboBox");
  privacy->addItem(QStringLiteral("None "), 0);
  for (int k = 1; k <= 16; ++k) privacy->addItem(QStringLiteral("Basic %1 ").arg(k), 99 + k);
  for (int k = 1; k <= 8; ++k) privacy->addItem(QStringLiteral("Enhanced %1 ").arg(k), 199 + k);
  QComboBox* in_call = box("InCallCriteriaComboBox");
  in_call->addItem(QStringLiteral("Always "), 0);
  in_call->addItem(QStringLiteral("Follow Admit Criteria "), 1);
  in_call->addItem(QStringLiteral("Tx Interrupt "), 2);
}

// ---------------------------------------------------------------- reload and show

void VfoPage::ReloadVfoPage() {
  Codeplug* s = slot();
  if (s) {
    QSignalBlocker b1(tail_), b2(emergency_), b3(contact_), b4(group_);
    tail_->clear();
    tail_->addItem(QStringLiteral("180 deg "), 0);
    tail_->addItem(QStringLiteral("120 deg "), 1);
    if (s->model != kMD380 && s->model != kMD390 && s->model != kTP660) {
      tail_->addItem(QStringLiteral("240 deg "), 2);
      tail_->addItem(QStringLiteral("Silent "), 3);
    }
    const Codeplug& cs = *s;
    FillReferences(emergency_, s->emergency_systems ? kEmergencySystemCount : 0,
                   [&](int i) -> std::optional<std::u16string> {
                     const uint8_t* r = EmergencySystemRecord(cs, i);
                     if (!r || !IsRecordUsed(r)) return std::nullopt;
                     return ReadNameField(r, i + 1);
                   });
    FillReferences(contact_, ContactCapacity(cs), [&](int i) -> std::optional<std::u16string> {
      const uint8_t* r = ContactRecord(cs, i);
      if (!r || !IsRecordUsed(r + kContactNameOffset)) return std::nullopt;
      return ReadNameField(r + kContactNameOffset, i + 1);
    });
    FillReferences(group_, RxGroupCapacity(cs), [&](int i) -> std::optional<std::u16string> {
      const uint8_t* r = RxGroupRecord(cs, i);
      if (!r || !IsRecordUsed(r)) return std::nullopt;
      return ReadNameField(r, i + 1);
    });
  }
  QMetaObject::invokeMethod(
      this, [this] { ShowVfo(false); }, Qt::QueuedConnection);
}

void VfoPage::Reload() {
  ReloadVfoPage();
}

int VfoPage::shownRecord() const {
  return vfo_switch_->isChecked() ? 1 : 0;
}

uint8_t* VfoPage::Record() const {
  Codeplug* s = slot();
  return VfoPageEnabled(s) ? VfoRecord(*s, shownRecord()) : nullptr;
}

void VfoPage::ClearControls() {
  for (const ComboBinding& b : combos_) {
    QSignalBlocker block(b.box);
    b.box->setCurrentIndex(-1);
  }
  for (const ToggleBinding& b : toggles_) {
    QSignalBlocker block(b.sw);
    b.sw->setChecked(false);
  }
  for (const SliderBinding& b : sliders_) b.label->clear();
  for (QLineEdit* e : {rx_freq_, tx_freq_}) {
    QSignalBlocker block(e);
    e->clear();
  }
  offset_->clear();
}

void VfoPage::ShowVfo(bool repaint) {
  Codeplug* s = slot();
  const uint8_t* r = Record();
  setEnabled(r != nullptr);
  showing_ = true;
  if (!r) {
    ClearControls();
    showing_ = false;
    if (repaint) update();
    return;
  }
  for (const ToggleBinding& b : toggles_) {
    QSignalBlocker block(b.sw);
    uint32_t v = ReadField(r, *b.field);
    bool on = false;
    switch (b.kind) {
      case ToggleKind::Normal:
        on = v == 1;
        break;
      case ToggleKind::Inverted:
        on = v == 0;
        break;
      case ToggleKind::Mode:
      case ToggleKind::Slot:
      case ToggleKind::Bandwidth:
        on = v == 2;
        break;
    }
    b.sw->setChecked(on);
  }
  for (const ComboBinding& b : combos_) {
    if (b.kind == ComboKind::Admit) continue;
    QSignalBlocker block(b.box);
    int value = 0;
    switch (b.kind) {
      case ComboKind::Privacy:
        value = static_cast<int>(VfoPrivacySelectorValue(r));
        break;
      case ComboKind::Dcdm:
        value = static_cast<int>(DcdmSelectorValue(r));
        break;
      case ComboKind::Tone: {
        uint32_t t = ReadField(r, *b.field);
        value = static_cast<int>(t == 0 ? kNoTone : t);
        break;
      }
      default:
        value = static_cast<int>(ReadField(r, *b.field));
        break;
    }
    int index = b.box->findData(value, Qt::UserRole);
    if (b.box->currentIndex() != index) b.box->setCurrentIndex(index);
  }
  for (const SliderBinding& b : sliders_) {
    QSignalBlocker block(b.slider);
    static const char* kLmh[3] = {"Low", "Mid", "High"};
    switch (b.kind) {
      case SliderKind::Power: {
        std::optional<int> p = TxPowerPosition(r, s->model);
        b.slider->setValue(p.value_or(0));
        b.label->setText(p ? QString::fromLatin1(kLmh[*p]) : QStringLiteral("---- "));
        break;
      }
      case SliderKind::RxRel:
      case SliderKind::TxRel: {
        uint32_t v = ReadField(r, b.kind == SliderKind::RxRel ? cf::kRxRelFreq : cf::kTxRelFreq);
        if (v <= 2) {
          b.slider->setValue(static_cast<int>(v));
          b.label->setText(QString::fromLatin1(kLmh[v]));
        } else {
          b.label->setText(QStringLiteral("---- "));
        }
        break;
      }
      case SliderKind::Squelch: {
        uint32_t v = ReadField(r, cf::kSquelchLevel);
        b.slider->setValue(static_cast<int>(std::min<uint32_t>(v, 9)));
        b.label->setText(QString::number(v));
        break;
      }
    }
  }
  const char sign = ctx_.workspace.decimal_sign;
  for (bool transmit : {false, true}) {
    QLineEdit* e = transmit ? tx_freq_ : rx_freq_;
    QString text = Q(VfoFrequencyText(r, transmit, sign));
    if (e->text() != text) {
      QSignalBlocker block(e);
      e->setText(text);
    }
  }
  UpdateVfoOffsetLabel();
  RebuildVfoAdmitCriteria();
  showing_ = false;
  if (repaint) update();
}

void VfoPage::RebuildVfoAdmitCriteria() {
  const uint8_t* r = Record();
  QSignalBlocker block(admit_);
  std::vector<int> values = r ? VfoAdmitCriteriaValues(ReadField(r, cf::kMode)) : std::vector<int>{};
  if (values != admit_values_) {
    static const char* kTexts[4] = {"Always ", "Channel Free ", "Correct CTCSS / CDCSS ", "Colour Code "};
    admit_->clear();
    for (int v : values) admit_->addItem(QString::fromLatin1(kTexts[v]), v);
    admit_values_ = values;
  }
  admit_->setCurrentIndex(r ? admit_->findData(static_cast<int>(ReadField(r, cf::kAdmitCriteria))) : -1);
}

void VfoPage::UpdateVfoOffsetLabel() {
  offset_->setText(
      Q(FormatOffsetText(rx_freq_->text().toStdString(), tx_freq_->text().toStdString(), ctx_.workspace.decimal_sign)));
}

// ---------------------------------------------------------------- editing

void VfoPage::OnToggle(const ToggleBinding& b, bool on) {
  uint8_t* r = Record();
  if (showing_ || !r) return;
  uint32_t v = on ? 1 : 0;
  switch (b.kind) {
    case ToggleKind::Normal:
      break;
    case ToggleKind::Inverted:
      v = on ? 0 : 1;
      break;
    case ToggleKind::Mode:
    case ToggleKind::Slot:
      v = on ? 2 : 1;
      break;
    case ToggleKind::Bandwidth:
      v = on ? 2 : 0;
      break;
  }
  WriteField(r, *b.field, v);
  if (b.kind == ToggleKind::Mode) RebuildVfoAdmitCriteria();
}

void VfoPage::OnCombo(const ComboBinding& b, int index) {
  uint8_t* r = Record();
  if (showing_ || !r || index < 0) return;
  const uint32_t v = b.box->itemData(index, Qt::UserRole).toUInt();
  switch (b.kind) {
    case ComboKind::Tone:
      WriteField(r, *b.field, v == 0 ? kNoTone : v);
      break;
    case ComboKind::Privacy:
      WritePrivacySelectorValue(r, v);
      break;
    case ComboKind::Dcdm:
      WriteDcdmSelectorValue(r, v);
      break;
    case ComboKind::Admit:
    case ComboKind::Value:
      WriteField(r, *b.field, v);
      break;
  }
}

void VfoPage::OnSlider(const SliderBinding& b, int position) {
  Codeplug* s = slot();
  uint8_t* r = Record();
  if (showing_ || !r) return;
  static const char* kLmh[3] = {"Low", "Mid", "High"};
  switch (b.kind) {
    case SliderKind::Power:
      WriteTxPowerPosition(r, s->model, position);
      b.label->setText(QString::fromLatin1(kLmh[std::clamp(position, 0, 2)]));
      break;
    case SliderKind::RxRel:
    case SliderKind::TxRel:
      WriteField(r, b.kind == SliderKind::RxRel ? cf::kRxRelFreq : cf::kTxRelFreq, static_cast<uint32_t>(position));
      b.label->setText(QString::fromLatin1(kLmh[std::clamp(position, 0, 2)]));
      break;
    case SliderKind::Squelch:
      WriteField(r, cf::kSquelchLevel, static_cast<uint32_t>(position));
      b.label->setText(QString::number(position) + QStringLiteral(" "));
      break;
  }
}

void VfoPage::OnFrequencyEdited(bool transmit, const QString& text) {
  Codeplug* s = slot();
  if (showing_ || !Record()) return;
  SetVfoFrequencyText(*s, shownRecord(), transmit, text.toStdString());
  UpdateVfoOffsetLabel();
}

void VfoPage::OnFrequencyReturn(bool transmit) {
  const uint8_t* r = Record();
  if (!r) return;
  QLineEdit* e = transmit ? tx_freq_ : rx_freq_;
  QSignalBlocker block(e);
  e->setText(Q(FormatFrequency(r + (transmit ? cf::kTxFreq.offset : cf::kRxFreq.offset), ctx_.workspace.decimal_sign)));
  UpdateVfoOffsetLabel();
}

void VfoPage::OnFrequencyButton(int which) {
  Codeplug* s = slot();
  if (!Record()) return;
  const int index = shownRecord();
  QString rx = rx_freq_->text(), tx = tx_freq_->text();
  QSignalBlocker b1(rx_freq_), b2(tx_freq_);
  if (which == 0) {
    VfoCopyRxToTx(*s, index);
    tx_freq_->setText(rx);
  } else if (which == 1) {
    VfoCopyTxToRx(*s, index);
    rx_freq_->setText(tx);
  } else {
    VfoSwapRxTx(*s, index);
    rx_freq_->setText(tx);
    tx_freq_->setText(rx);
  }
  UpdateVfoOffsetLabel();
}

}  // namespace varnholt
