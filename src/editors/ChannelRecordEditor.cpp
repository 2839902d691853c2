#include "editors/ChannelRecordEditor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "codeplug/ChannelBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/VfoBlock.h"
#include "editors/ListPage.h"
#include "editors/PageHelpers.h"
#include "editors/ToggleSwitch.h"

namespace varnholt {

namespace cf = channel_fields;

namespace {

// Collects a box's label/control pairs (labels right-aligned, an optional widget beside a
// control); PlaceFields puts them into rows.
struct GridPlacer {
  ChannelRecordEditor::FieldGrid* fields;
  void add(const QString& label, QWidget* w, QWidget* extra = nullptr) {
    QWidget* parent = fields->grid->parentWidget();
    auto* l = new QLabel(label, parent);
    l->setBuddy(w);
    QWidget* field = w;
    if (extra) {
      field = new QWidget(parent);
      auto* h = new QHBoxLayout(field);
      h->setContentsMargins(0, 0, 0, 0);
      h->addWidget(w, 1);
      h->addWidget(extra);
    }
    fields->pairs.emplace_back(l, field);
  }
};

template <typename W>
W* Hinted(W* w, const QString& hint) {
  w->setToolTip(hint);
  return w;
}

}  // namespace

ChannelRecordEditor::ChannelRecordEditor(Variant variant, QWidget* parent) : QWidget(parent), variant_(variant) {
  const bool vfo = variant == Variant::Vfo;
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto grid_box = [this](const QString& title) {
    auto* g = new QGroupBox(title, this);
    grids_.push_back(std::make_unique<FieldGrid>());
    grids_.back()->grid = new QGridLayout(g);
    return std::make_pair(g, grids_.back().get());
  };

  // General
  auto [general, ggrid] = grid_box(QString());
  GridPlacer g{ggrid};
  g.add(tr(" Mode "), AddToggle("ModeToggleSwitch", cf::kMode, ToggleKind::Mode, tr("Digital"), tr("Analogue")));
  g.add(tr(" Analogue Bandwidth "),
        AddToggle("BandwidthToggleSwitch", cf::kBandwidth, ToggleKind::Bandwidth, "25kHz", "12.5kHz"));
  auto [power, power_label] = AddSlider("TxPowerTrackBar", "TxPowerLabel", SliderKind::Power);
  g.add(tr(" Tx Power "), power, power_label);
  auto [squelch, squelch_label] = AddSlider("SquelchLevelTrackBar", "SquelchLevelLabel", SliderKind::Squelch);
  if (vfo) squelch_label->setText(QStringLiteral(" "));
  g.add(tr("Analogue Squelch "), squelch, squelch_label);
  auto [rx_rel, rx_rel_label] = AddSlider("RxRelFreqTrackBar", "RxRelFreqLabel", SliderKind::RxRel);
  g.add(tr(" Rx Relative Frequency "), rx_rel, rx_rel_label);
  auto [tx_rel, tx_rel_label] = AddSlider("TxRelFreqTrackBar", "TxRelFreqLabel", SliderKind::TxRel);
  g.add(tr(" Tx Relative Frequency "), tx_rel, tx_rel_label);
  for (QSlider* s : {rx_rel, tx_rel}) s->setRange(0, 2);

  auto* key_filter = new FrequencyKeyFilter(this);
  rx_freq_ = new QLineEdit(this);
  rx_freq_->setObjectName("RxFrequencyEdit");
  tx_freq_ = new QLineEdit(this);
  tx_freq_->setObjectName("TxFrequencyEdit");
  for (QLineEdit* e : {rx_freq_, tx_freq_}) {
    e->installEventFilter(key_filter);
    e->setMaxLength(12);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000.000000")) + 16);
    const bool transmit = e == tx_freq_;
    // textEdited comes from typing only: showing a record never stores a frequency.
    connect(e, &QLineEdit::textEdited, this, [this, transmit](const QString& t) {
      if (onFrequencyEdited) onFrequencyEdited(transmit, t);
    });
    // Enter, Tab and leaving the box all end with editingFinished.
    connect(e, &QLineEdit::editingFinished, this, [this, transmit] { CommitFrequency(transmit); });
  }
  auto freq_button = [this](const char* name, const QString& text, const QString& hint, int which) {
    QPushButton* b = MakeButton(this, name, text, hint);
    connect(b, &QPushButton::clicked, this, [this, which] {
      if (!onFrequencyButton) return;
      onFrequencyButton(which);
      for (bool transmit : {false, true}) {
        std::optional<QString> stored = storedFrequencyText ? storedFrequencyText(transmit) : std::nullopt;
        if (!stored) continue;
        QSignalBlocker block(frequency(transmit));
        frequency(transmit)->setText(*stored);
      }
      UpdateOffsetLabel(decimal_sign_);
    });
    return b;
  };
  auto* copy_rx =
      freq_button("CopyRxFreqToTxFreqBitBtn", QStringLiteral("\u2192"), tr("Copy Rx Frequency to Tx Frequency "), 0);
  auto* copy_tx =
      freq_button("CopyTxFreqToRxFreqBitBtn", QStringLiteral("\u2190"), tr("Copy Tx Frequency to Rx Frequency "), 1);
  auto* swap = freq_button("SwapRxTxFreqsBitBtn", QStringLiteral("\u21C4"), tr("Swap Rx and Tx Frequencies "), 2);
  g.add(tr("Rx Freq (MHz) "), rx_freq_, copy_rx);
  g.add(tr("Tx Freq (MHz) "), tx_freq_, copy_tx);
  offset_ = new QLabel(this);
  offset_->setObjectName("OffsetFrequencyLabel");
  offset_->setMinimumWidth(offset_->fontMetrics().horizontalAdvance(QStringLiteral("+000.00000 ")));
  g.add(tr("Offset Freq (MHz) "), offset_, swap);

  admit_ =
      Hinted(AddCombo("AdmitCriteriaComboBox", &cf::kAdmitCriteria, ComboKind::Admit), tr("Tx allow rule/condition"));
  g.add(tr("Admit Criteria "), admit_);
  if (vfo) {
    g.add(tr("Frequency Step "), AddCombo("FrequencyStepComboBox", &vfo_fields::kFrequencyStep, ComboKind::Value));
  } else {
    scan_list_ = AddCombo("ScanListComboBox", &cf::kScanList, ComboKind::Reference);
    g.add(tr("Scan List "), scan_list_);
  }
  g.add(tr("Tx Time Out "),
        Hinted(AddCombo("TxTimeoutComboBox", &cf::kTxTimeout, ComboKind::Value),
               tr("How long before the radio stops transmitting after you press and hold the PTT button ")));
  g.add(tr("Tx Time Out Rekey Delay "),
        Hinted(AddCombo("TxTimeoutRekeyDelayComboBox", &cf::kRekeyDelay, ComboKind::Value),
               tr("How long you have to wait after the above Tx time out occurred before once again using the "
                  "PTT button")));
  g.add(tr("Talk Around "),
        Hinted(AddToggle("AllowTalkAroundToggleSwitch", cf::kTalkAround, ToggleKind::Normal),
               tr("Radio switches to transmitting on your Rx freq if the repeater is out of range")));
  g.add(tr("Disable PTT "),
        Hinted(AddToggle("RxOnlyToggleSwitch", cf::kRxOnly, ToggleKind::Normal), tr("Disables the PTT ")));
  g.add(tr("VOX "),
        Hinted(AddToggle("VOXToggleSwitch", cf::kVox, ToggleKind::Normal), tr("Voice Operated Transmission")));
  g.add(tr("Lone Worker"), Hinted(AddToggle("LoneWorkerToggleSwitch", cf::kLoneWorker, ToggleKind::Normal),
                                  tr("Enables lone worker mode ")));
  g.add(tr("Auto Scan "), Hinted(AddToggle("AutoScanToggleSwitch", cf::kAutoScan, ToggleKind::Normal),
                                 tr("Automatically starts scanning when this channel is selected")));
  outer->addWidget(general);

  // Digital
  const ComboKind reference = vfo ? ComboKind::Value : ComboKind::Reference;
  auto [digital, dgrid] = grid_box(tr(" Digital "));
  GridPlacer d{dgrid};
  if (!vfo) {
    d.add(tr("Tx GPS Info "), AddToggle("TxGPSInfoToggleSwitch", cf::kTxGpsInfo, ToggleKind::Inverted));
    d.add(tr("Rx GPS Info "), AddToggle("RxGPSInfoToggleSwitch", cf::kRxGpsInfo, ToggleKind::Inverted));
  }
  d.add(tr("Compressed UDP Data Header "),
        AddToggle("CompressedUDPDataHeaderToggleSwitch", cf::kCompressedUdpHeader, ToggleKind::Inverted));
  d.add(tr("Emergency Alarm Ack "),
        AddToggle("EmergencyAlarmAckToggleSwitch", cf::kEmergencyAlarmAck, ToggleKind::Normal));
  d.add(tr("Private Call Confirmed "),
        AddToggle("PrivateCallConfirmedToggleSwitch", cf::kPrivateCallConfirmed, ToggleKind::Normal));
  d.add(tr("Data Call Confirmed "),
        AddToggle("DataCallConfirmedToggleSwitch", cf::kDataCallConfirmed, ToggleKind::Normal));
  in_call_ = AddCombo("InCallCriteriaComboBox", &cf::kInCallCriteria, vfo ? ComboKind::Value : ComboKind::InCall);
  d.add(tr("In Call Criteria "), in_call_);
  emergency_ = AddCombo("EmergencySystemComboBox", &cf::kEmergencySystem, reference);
  d.add(tr("Emergency System "), emergency_);
  d.add(tr("Voice Encryption "), AddCombo("VoiceEncryptionComboBox", nullptr, ComboKind::Privacy));
  dcdm_ = AddCombo("DCDMSwitchComboBox", &cf::kDcdm, ComboKind::Dcdm);
  d.add(tr("DCDM Switch "), dcdm_);
  if (!vfo) d.add(tr("GPS System "), AddCombo("GPSSystemComboBox", &cf::kGpsSystem, ComboKind::Value));
  contact_ = AddCombo("ContactNameComboBox", &cf::kContact, reference);
  d.add(tr("Tx Contact Destination "), contact_);
  group_ = AddCombo("GroupListComboBox", &cf::kRxGroup, reference);
  d.add(tr("Rx Group List "), group_);
  d.add(tr("Colour Code "), AddCombo("ColourCodeComboBox", &cf::kColourCode, ComboKind::Value));
  d.add(tr("Time Slot "), AddToggle("TimeSlotToggleSwitch", cf::kTimeSlot, ToggleKind::Slot, "2", "1"));
  outer->addWidget(digital);

  // Analogue
  auto [analogue, agrid] = grid_box(tr(" Analogue "));
  GridPlacer a{agrid};
  a.add(tr("Rx CTCSS / CDCSS "), AddCombo("CTCSS_DCS_DecodeComboBox", &cf::kRxTone, ComboKind::Tone));
  a.add(tr("Tx CTCSS / CDCSS "), AddCombo("CTCSS_DCS_EncodeComboBox", &cf::kTxTone, ComboKind::Tone));
  // Only UV-class radios have a VFO, and they keep the tail reversal in one place.
  tail_ = vfo ? AddCombo("QTReverseComboBox", &cf::kQtReverse2, ComboKind::Value)
              : AddCombo("QTReverseComboBox", nullptr, ComboKind::TailReversal);
  a.add(tr("CTCSS Tail Reversal "), tail_);
  non_qt_ = AddCombo("NonQTComboBox", &cf::kNonQt, ComboKind::Value);
  a.add(tr("Non-QT/DQT Turn Off Freq "), non_qt_);
  a.add(tr("Rx Signalling System "), AddCombo("RxSignallingSystemComboBox", &cf::kRxSignalling, ComboKind::Value));
  a.add(tr("Tx Signalling System "), AddCombo("TxSignallingSystemComboBox", &cf::kTxSignalling, ComboKind::Value));
  a.add(tr("Reverse Burst "),
        Hinted(AddToggle("ReverseBurstTurnOffCodeToggleSwitch", cf::kReverseBurst, ToggleKind::Normal),
               tr("Sends a short trailing 180deg out of phase CTCSS burst  to quickly close the receiving ends "
                  "squelch ")));
  a.add(tr("Display PTT ID"), AddToggle("DisplayPTTIDToggleSwitch", cf::kDisplayPttId, ToggleKind::Inverted));
  static const FieldDef* kDecodes[8] = {&cf::kDecode1, &cf::kDecode2, &cf::kDecode3, &cf::kDecode4,
                                        &cf::kDecode5, &cf::kDecode6, &cf::kDecode7, &cf::kDecode8};
  for (int k = 0; k < 8; ++k) {
    const QByteArray name = QStringLiteral("Decode%1ToggleSwitch").arg(k + 1).toLatin1();
    a.add(tr("Decode %1 ").arg(k + 1), AddToggle(name.constData(), *kDecodes[k], ToggleKind::Normal));
  }
  outer->addWidget(analogue);
  outer->addStretch(1);
  PlaceFields(2);

  FillFixedLists();
  if (vfo) ApplyModelClass(true);
}

void ChannelRecordEditor::PlaceFields(int columns) {
  if (columns == columns_) return;
  columns_ = columns;
  for (const std::unique_ptr<FieldGrid>& f : grids_) {
    for (const auto& [label, field] : f->pairs) {
      f->grid->removeWidget(label);
      f->grid->removeWidget(field);
    }
    for (size_t n = 0; n < f->pairs.size(); ++n) {
      const int row = static_cast<int>(n) / columns, col = (static_cast<int>(n) % columns) * 2;
      const auto& [label, field] = f->pairs[n];
      f->grid->addWidget(label, row, col, Qt::AlignRight);
      // A control with a widget beside it fills its cell; the others keep their own width.
      if (field->layout())
        f->grid->addWidget(field, row, col + 1);
      else
        f->grid->addWidget(field, row, col + 1, Qt::AlignLeft);
    }
    f->grid->setColumnStretch(1, 1);
    f->grid->setColumnStretch(3, columns > 1 ? 1 : 0);
  }
}

void ChannelRecordEditor::FollowWidthOf(QWidget* viewport) {
  viewport_ = viewport;
  viewport_->installEventFilter(this);
}

bool ChannelRecordEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == viewport_ && event->type() == QEvent::Resize) {
    if (two_column_width_ == 0) {
      const int shown = columns_;
      PlaceFields(2);
      two_column_width_ = sizeHint().width();
      PlaceFields(shown);
    }
    PlaceFields(viewport_->width() >= two_column_width_ ? 2 : 1);
  }
  return QWidget::eventFilter(watched, event);
}

ToggleSwitch* ChannelRecordEditor::AddToggle(const char* name, const FieldDef& field, ToggleKind kind,
                                             const QString& on, const QString& off) {
  auto* sw = new ToggleSwitch(this, on.isEmpty() ? tr("Yes") : on, off.isEmpty() ? tr("No") : off);
  sw->setObjectName(name);
  toggles_.push_back({sw, &field, kind});
  size_t i = toggles_.size() - 1;
  connect(sw, &QAbstractButton::clicked, this, [this, i](bool checked) {
    if (onToggle) onToggle(toggles_[i], checked);
  });
  return sw;
}

QComboBox* ChannelRecordEditor::AddCombo(const char* name, const FieldDef* field, ComboKind kind) {
  auto* box = new FittingComboBox(this);
  box->setObjectName(name);
  box->setMaxVisibleItems(30);
  box->setMinimumContentsLength(12);
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combos_.push_back({box, field, kind});
  size_t i = combos_.size() - 1;
  connect(box, &QComboBox::activated, this, [this, i](int index) {
    if (onCombo) onCombo(combos_[i], index);
  });
  return box;
}

std::pair<QSlider*, QLabel*> ChannelRecordEditor::AddSlider(const char* name, const char* label_name, SliderKind kind) {
  auto* s = new QSlider(Qt::Horizontal, this);
  s->setObjectName(name);
  s->setPageStep(1);
  s->setMinimumWidth(90);
  auto* l = new QLabel(this);
  l->setObjectName(label_name);
  // As wide as the longest text it shows, with a blank.
  int width = 0;
  for (const QString& text : {LevelText(0), LevelText(1), LevelText(2), SquelchText(false), SquelchText(true)})
    width = std::max(width, l->fontMetrics().horizontalAdvance(text + QStringLiteral(" ")));
  l->setMinimumWidth(width);
  if (variant_ == Variant::Vfo) l->setText(QStringLiteral("---- "));
  sliders_.push_back({s, l, kind});
  size_t i = sliders_.size() - 1;
  connect(s, &QSlider::valueChanged, this, [this, i](int v) {
    if (onSlider) onSlider(sliders_[i], v);
  });
  return {s, l};
}

QComboBox* ChannelRecordEditor::combo(const char* object_name) const {
  for (const ComboBinding& b : combos_)
    if (b.box->objectName() == QLatin1String(object_name)) return b.box;
  return nullptr;
}

void ChannelRecordEditor::FillFixedLists() {
  QComboBox* timeout = combo("TxTimeoutComboBox");
  timeout->addItem(tr("Infinite "), 0);
  for (int n = 1; n <= 37; ++n) timeout->addItem(tr("%1 secs").arg(n * 15), n);
  QComboBox* rekey = combo("TxTimeoutRekeyDelayComboBox");
  rekey->addItem(tr("None"), 0);
  for (int n = 1; n <= 255; ++n) rekey->addItem(tr("%1 secs").arg(n), n);
  for (const char* name : {"CTCSS_DCS_DecodeComboBox", "CTCSS_DCS_EncodeComboBox"})
    for (const ToneEntry& e : ToneTable()) combo(name)->addItem(Caption(e.text), static_cast<int>(e.code));
  for (const char* name : {"RxSignallingSystemComboBox", "TxSignallingSystemComboBox"}) {
    combo(name)->addItem(tr("Off "), 0);
    for (int n = 1; n <= 4; ++n) combo(name)->addItem(tr("DTMF %1 ").arg(n), n);
  }
  QComboBox* privacy = combo("VoiceEncryptionComboBox");
  privacy->addItem(tr("None "), 0);
  for (int k = 1; k <= 16; ++k) privacy->addItem(tr("Basic %1 ").arg(k), 99 + k);
  for (int k = 1; k <= 8; ++k) privacy->addItem(tr("Enhanced %1 ").arg(k), 199 + k);
  QComboBox* colour = combo("ColourCodeComboBox");
  for (int n = 0; n <= 15; ++n) colour->addItem(QString::number(n) + QStringLiteral(" "), n);
  if (variant_ == Variant::Vfo) {
    QComboBox* step = combo("FrequencyStepComboBox");
    for (uint32_t s = 0; s < kVfoStepCount; ++s) step->addItem(Caption(FrequencyStepText(s)), s);
    emergency_->addItem(tr("None "), 0);
  } else {
    QComboBox* gps = combo("GPSSystemComboBox");
    gps->addItem(tr("None "), 0);
    for (int n = 1; n <= 16; ++n) gps->addItem(QString::number(n) + QStringLiteral(" "), n);
  }
}

QString ChannelRecordEditor::LevelText(int level) {
  switch (level) {
    case 0:
      return tr("Low");
    case 1:
      return tr("Mid");
    default:
      return tr("High");
  }
}

QString ChannelRecordEditor::SquelchText(bool hard) {
  return hard ? tr("Hard ") : tr("Normal ");
}

void ChannelRecordEditor::FillTailReversal(QComboBox* box, bool uv) {
  box->clear();
  box->addItem(tr("%1 deg ").arg(180), 0);
  box->addItem(tr("%1 deg ").arg(120), 1);
  if (!uv) return;
  box->addItem(tr("%1 deg ").arg(240), 2);
  box->addItem(tr("Silent "), 3);
}

void ChannelRecordEditor::ApplyModelClass(bool uv) {
  QSignalBlocker b1(tail_), b2(in_call_), b3(dcdm_), b4(non_qt_);
  for (const SliderBinding& b : sliders_) {
    QSignalBlocker bs(b.slider);
    if (b.kind == SliderKind::Power) b.slider->setRange(0, uv ? 2 : 1);
    if (b.kind == SliderKind::Squelch) b.slider->setRange(0, uv ? 9 : 1);
  }
  FillTailReversal(tail_, uv);
  in_call_->clear();
  in_call_->addItem(tr("Always "), 0);
  in_call_->addItem(tr("Follow Admit Criteria "), 1);
  dcdm_->clear();
  non_qt_->clear();
  if (uv) {
    in_call_->addItem(tr("Tx Interrupt "), 2);
    dcdm_->addItem(tr("Off "), 0);
    dcdm_->addItem(tr("Leader "), 1);
    dcdm_->addItem(tr("MS "), 2);
    non_qt_->addItem(QStringLiteral("259.2 Hz "), 0);
    non_qt_->addItem(QStringLiteral("55.2 Hz "), 1);
    non_qt_->addItem(tr("None "), 3);
  }
  dcdm_->setEnabled(uv);
  non_qt_->setEnabled(uv);
}

void ChannelRecordEditor::ShowAdmitChoices(const std::vector<int>& values, std::optional<uint32_t> current) {
  QSignalBlocker block(admit_);
  if (values != admit_values_) {
    static const char* const kTexts[4] = {QT_TR_NOOP("Always "), QT_TR_NOOP("Channel Free "),
                                          QT_TR_NOOP("Correct CTCSS / CDCSS "), QT_TR_NOOP("Colour Code ")};
    admit_->clear();
    for (int v : values) admit_->addItem(tr(kTexts[v]), v);
    admit_values_ = values;
  }
  admit_->setCurrentIndex(current ? admit_->findData(static_cast<int>(*current)) : -1);
}

void ChannelRecordEditor::UpdateOffsetLabel(char decimal_sign) {
  decimal_sign_ = decimal_sign;
  offset_->setText(Q(FormatOffsetText(rx_freq_->text().toStdString(), tx_freq_->text().toStdString(), decimal_sign)));
}

void ChannelRecordEditor::Detach() {
  onToggle = nullptr;
  onCombo = nullptr;
  onSlider = nullptr;
  onFrequencyEdited = nullptr;
  storedFrequencyText = nullptr;
  onFrequencyButton = nullptr;
  for (QLineEdit* e : {rx_freq_, tx_freq_}) e->blockSignals(true);
}

void ChannelRecordEditor::CommitFrequency(bool transmit) {
  std::optional<QString> stored = storedFrequencyText ? storedFrequencyText(transmit) : std::nullopt;
  if (!stored) return;
  QLineEdit* e = frequency(transmit);
  const QString typed = e->text().trimmed();
  if (e->text() != *stored) {
    QSignalBlocker block(e);
    e->setText(*stored);
  }
  UpdateOffsetLabel(decimal_sign_);
  // Compared in the 10 Hz steps the codeplug stores: more digits than it holds are no clamp.
  std::optional<uint32_t> typed_hz = ParseFrequencyText(typed.toStdString(), kNoModel, nullptr);
  std::optional<uint32_t> stored_hz = ParseFrequencyText(stored->toStdString(), kNoModel, nullptr);
  if (typed_hz && stored_hz && *typed_hz / 10 != *stored_hz / 10)
    ShowStatusNote(this, tr("%1 MHz is outside the radio's bands: %2 MHz was stored instead").arg(typed, *stored));
}

void ChannelRecordEditor::Clear() {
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

uint32_t ChannelRecordEditor::ToggleValue(ToggleKind kind, bool on) {
  switch (kind) {
    case ToggleKind::Normal:
      return on ? 1 : 0;
    case ToggleKind::Inverted:
      return on ? 0 : 1;
    case ToggleKind::Mode:
    case ToggleKind::Slot:
      return on ? 2 : 1;
    case ToggleKind::Bandwidth:
      return on ? 2 : 0;
  }
  return 0;
}

bool ChannelRecordEditor::ToggleOn(ToggleKind kind, uint32_t value) {
  switch (kind) {
    case ToggleKind::Normal:
      return value == 1;
    case ToggleKind::Inverted:
      return value == 0;
    case ToggleKind::Mode:
    case ToggleKind::Slot:
    case ToggleKind::Bandwidth:
      return value == 2;
  }
  return false;
}

}  // namespace varnholt
