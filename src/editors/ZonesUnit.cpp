#include "editors/ZonesUnit.h"

#include <QHBoxLayout>

#include "codeplug/ChannelBlock.h"
#include "codeplug/ZoneBlock.h"

namespace varnholt {

TZonesForm::TZonesForm(AppContext& ctx, QWidget* parent)
    : MemberListPage(ctx,
                     Texts{tr("Zones"),
                           QStringLiteral(" "),
                           tr("Channel Members"),
                           tr("Available Channels "),
                           {tr("Bank A"), tr("Bank B")},
                           NameFilter::NoHighOrQuotes,
                           250,
                           64},
                     2, parent) {
  auto* extra = new QWidget(this);
  auto* row = new QHBoxLayout(extra);
  row->setContentsMargins(0, 0, 0, 0);
  copy_bank_ = new QPushButton(tr("Copy bank A to bank B "), extra);
  copy_bank_->setToolTip(tr("Copy top bank to bottom bank"));
  copy_bank_->setAutoDefault(false);
  row->addWidget(copy_bank_);
  row->addStretch();
  connect(copy_bank_, &QPushButton::clicked, this, [this] { CopyBankAToBankBClick(); });
  BuildPage(extra);
}

void TZonesForm::CopyBankAToBankBClick() {
  c_codeplug* s = slot();
  std::vector<int> sel = selectedRecords();
  if (!s || sel.size() != 1) return;
  if (CopyBankAToBankB(*s, sel[0])) {
    refresher()->post(false);
    refresher()->flush();
  }
}

void TZonesForm::SelectionShown(c_codeplug* s, const std::vector<int>& selected) {
  bool bank_b = s && HasBankB(*s);
  copy_bank_->setVisible(bank_b);
  copy_bank_->setEnabled(bank_b && selected.size() == 1);
}

int TZonesForm::RecordCapacity(const c_codeplug& s) const {
  return ZoneCapacity(s);
}
int TZonesForm::RecordCount(const c_codeplug& s) const {
  return CountZones(s);
}
const uint8_t* TZonesForm::RecordNameField(const c_codeplug& s, int index) const {
  return ZoneRecord(s, index);
}
uint8_t* TZonesForm::RecordNameField(c_codeplug& s, int index) {
  return ZoneRecord(s, index);
}
int TZonesForm::InsertBlockRecord(c_codeplug& s, int index) {
  return InsertZone(s, index);
}
int TZonesForm::DeleteBlockRecord(c_codeplug& s, int number, Prompter*) {
  return DeleteZone(s, number);
}
MovePlan TZonesForm::MoveBlockRecords(c_codeplug& s, int items, std::span<const int> selected, int distance) {
  return MoveSelectedZones(s, items, selected, distance);
}
int TZonesForm::BankCount(const c_codeplug& s) const {
  return HasBankB(s) ? 2 : 1;
}
const ReferenceHolder& TZonesForm::BankHolder(int bank) const {
  return ZoneBankHolder(bank == 0 ? ZoneBank::A : ZoneBank::B);
}
int TZonesForm::BankCapacity(const c_codeplug& s, int bank) const {
  return ZoneBankCapacity(s, bank == 0 ? ZoneBank::A : ZoneBank::B);
}
std::vector<int> TZonesForm::Available(const c_codeplug& s, int record, int bank) const {
  return ZoneAvailableChannels(s, record, bank == 0 ? ZoneBank::A : ZoneBank::B);
}
QString TZonesForm::TargetName(const c_codeplug& s, int number) const {
  return QString::fromStdU16String(ChannelName(s, number - 1, true));
}
QString TZonesForm::TargetId(const c_codeplug& s, int number) const {
  const uint8_t* rec = ChannelRecord(s, number - 1);
  return rec ? ChannelModeText(ReadField(rec, channel_fields::kMode), QStringLiteral("???")) : QString();
}

}  // namespace varnholt
