#include "editors/VfoPage.h"

#include <QCoreApplication>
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
#include "editors/EscapeRevert.h"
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
  QList<QStandardItem*> items{item(QCoreApplication::translate("varnholt::VfoPage", "None"), 0)};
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
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);

  // Title with the A/B switch
  auto* top = new QHBoxLayout;
  auto* title = new QLabel(tr("VFO "), page);
  QFont f = title->font();
  f.setBold(true);
  title->setFont(f);
  vfo_switch_ = new ToggleSwitch(page, QStringLiteral("B"), QStringLiteral("A"));
  vfo_switch_->setObjectName("VFOToggleSwitch");
  connect(vfo_switch_, &QAbstractButton::clicked, this, [this] { ShowVfo(false); });
  top->addWidget(title);
  top->addWidget(vfo_switch_);
  top->addStretch(1);
  column->addLayout(top);

  editors_ = new ChannelRecordEditor(ChannelRecordEditor::Variant::Vfo, page);
  editors_->setObjectName("Editors");
  editors_->onToggle = [this](const Editor::ToggleBinding& b, bool on) { OnToggle(b, on); };
  editors_->onCombo = [this](const Editor::ComboBinding& b, int index) { OnCombo(b, index); };
  editors_->onSlider = [this](const Editor::SliderBinding& b, int position) { OnSlider(b, position); };
  editors_->onFrequencyEdited = [this](bool transmit, const QString& t) { OnFrequencyEdited(transmit, t); };
  editors_->storedFrequencyText = [this](bool transmit) -> std::optional<QString> {
    const uint8_t* r = Record();
    if (!r) return std::nullopt;
    return Q(VfoFrequencyText(r, transmit, ctx_.workspace.decimal_sign));
  };
  editors_->onFrequencyButton = [this](int which) { OnFrequencyButton(which); };
  for (QLineEdit* box : {editors_->rxFrequency(), editors_->txFrequency()})
    new EscapeRevert(box, [this] { return slot(); });
  column->addWidget(editors_, 1);

  auto* scroll = new QScrollArea(this);
  scroll->setWidget(page);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  editors_->FollowWidthOf(scroll->viewport());
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroll);

  editors_->Clear();
  setEnabled(false);
}

// ---------------------------------------------------------------- reload and show

VfoPage::~VfoPage() {
  if (editors_) editors_->Detach();
}

void VfoPage::ReloadVfoPage() {
  Codeplug* s = slot();
  if (s) {
    QComboBox *tail = editors_->tailReversal(), *emergency = editors_->emergency(), *contact = editors_->contact(),
              *group = editors_->groupList();
    QSignalBlocker b1(tail), b2(emergency), b3(contact), b4(group);
    Editor::FillTailReversal(tail, s->model != kMD380 && s->model != kMD390 && s->model != kTP660);
    const Codeplug& cs = *s;
    FillReferences(emergency, s->emergency_systems ? kEmergencySystemCount : 0,
                   [&](int i) -> std::optional<std::u16string> {
                     const uint8_t* r = EmergencySystemRecord(cs, i);
                     if (!r || !IsRecordUsed(r)) return std::nullopt;
                     return ReadNameField(r, i + 1);
                   });
    FillReferences(contact, ContactCapacity(cs), [&](int i) -> std::optional<std::u16string> {
      const uint8_t* r = ContactRecord(cs, i);
      if (!r || !IsRecordUsed(r + kContactNameOffset)) return std::nullopt;
      return ReadNameField(r + kContactNameOffset, i + 1);
    });
    FillReferences(group, RxGroupCapacity(cs), [&](int i) -> std::optional<std::u16string> {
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

void VfoPage::ShowVfo(bool repaint) {
  Codeplug* s = slot();
  const uint8_t* r = Record();
  setEnabled(r != nullptr);
  showing_ = true;
  if (!r) {
    editors_->Clear();
    showing_ = false;
    if (repaint) update();
    return;
  }
  for (const Editor::ToggleBinding& b : editors_->toggles()) {
    QSignalBlocker block(b.sw);
    b.sw->setChecked(Editor::ToggleOn(b.kind, ReadField(r, *b.field)));
  }
  for (const Editor::ComboBinding& b : editors_->combos()) {
    if (b.kind == Editor::ComboKind::Admit) continue;
    QSignalBlocker block(b.box);
    int value = 0;
    switch (b.kind) {
      case Editor::ComboKind::Privacy:
        value = static_cast<int>(VfoPrivacySelectorValue(r));
        break;
      case Editor::ComboKind::Dcdm:
        value = static_cast<int>(DcdmSelectorValue(r));
        break;
      case Editor::ComboKind::Tone: {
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
  for (const Editor::SliderBinding& b : editors_->sliders()) {
    QSignalBlocker block(b.slider);
    switch (b.kind) {
      case Editor::SliderKind::Power: {
        std::optional<int> p = TxPowerPosition(r, s->model);
        b.slider->setValue(p.value_or(0));
        b.label->setText(p ? Editor::LevelText(*p) : QStringLiteral("---- "));
        break;
      }
      case Editor::SliderKind::RxRel:
      case Editor::SliderKind::TxRel: {
        uint32_t v = ReadField(r, b.kind == Editor::SliderKind::RxRel ? cf::kRxRelFreq : cf::kTxRelFreq);
        if (v <= 2) {
          b.slider->setValue(static_cast<int>(v));
          b.label->setText(Editor::LevelText(static_cast<int>(v)));
        } else {
          b.label->setText(QStringLiteral("---- "));
        }
        break;
      }
      case Editor::SliderKind::Squelch: {
        uint32_t v = ReadField(r, cf::kSquelchLevel);
        b.slider->setValue(static_cast<int>(std::min<uint32_t>(v, 9)));
        b.label->setText(QString::number(v));
        break;
      }
    }
  }
  const char sign = ctx_.workspace.decimal_sign;
  for (bool transmit : {false, true}) {
    QLineEdit* e = editors_->frequency(transmit);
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
  editors_->ShowAdmitChoices(r ? VfoAdmitCriteriaValues(ReadField(r, cf::kMode)) : std::vector<int>{},
                             r ? std::optional<uint32_t>(ReadField(r, cf::kAdmitCriteria)) : std::nullopt);
}

void VfoPage::UpdateVfoOffsetLabel() {
  editors_->UpdateOffsetLabel(ctx_.workspace.decimal_sign);
}

// ---------------------------------------------------------------- editing

void VfoPage::OnToggle(const Editor::ToggleBinding& b, bool on) {
  uint8_t* r = Record();
  if (showing_ || !r) return;
  WriteField(r, *b.field, Editor::ToggleValue(b.kind, on));
  if (b.kind == Editor::ToggleKind::Mode) RebuildVfoAdmitCriteria();
}

void VfoPage::OnCombo(const Editor::ComboBinding& b, int index) {
  uint8_t* r = Record();
  if (showing_ || !r || index < 0) return;
  const uint32_t v = b.box->itemData(index, Qt::UserRole).toUInt();
  switch (b.kind) {
    case Editor::ComboKind::Tone:
      WriteField(r, *b.field, v == 0 ? kNoTone : v);
      break;
    case Editor::ComboKind::Privacy:
      WritePrivacySelectorValue(r, v);
      break;
    case Editor::ComboKind::Dcdm:
      WriteDcdmSelectorValue(r, v);
      break;
    default:  // a VFO's selectors all carry the stored value as item data
      WriteField(r, *b.field, v);
      break;
  }
}

void VfoPage::OnSlider(const Editor::SliderBinding& b, int position) {
  Codeplug* s = slot();
  uint8_t* r = Record();
  if (showing_ || !r) return;
  switch (b.kind) {
    case Editor::SliderKind::Power:
      WriteTxPowerPosition(r, s->model, position);
      b.label->setText(Editor::LevelText(std::clamp(position, 0, 2)));
      break;
    case Editor::SliderKind::RxRel:
    case Editor::SliderKind::TxRel:
      WriteField(r, b.kind == Editor::SliderKind::RxRel ? cf::kRxRelFreq : cf::kTxRelFreq,
                 static_cast<uint32_t>(position));
      b.label->setText(Editor::LevelText(std::clamp(position, 0, 2)));
      break;
    case Editor::SliderKind::Squelch:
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

void VfoPage::OnFrequencyButton(int which) {
  Codeplug* s = slot();
  if (!Record()) return;
  const int index = shownRecord();
  if (which == 0)
    VfoCopyRxToTx(*s, index);
  else if (which == 1)
    VfoCopyTxToRx(*s, index);
  else
    VfoSwapRxTx(*s, index);
}

}  // namespace varnholt
