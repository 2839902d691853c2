#include "editors/ZonesPage.h"

#include <QHBoxLayout>

#include "codeplug/ChannelBlock.h"
#include "codeplug/ZoneBlock.h"

namespace varnholt {

ZonesPage::ZonesPage(PageContext& ctx, QWidget* parent)
    : MemberListPage(ctx,
                     Texts{tr("Zones"),
                           false,
                           tr("Channel Members"),
                           tr("Mode"),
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

void ZonesPage::CopyBankAToBankBClick() {
  Codeplug* s = slot();
  std::vector<int> sel = selectedRecords();
  if (!s || sel.size() != 1) return;
  if (CopyBankAToBankB(*s, sel[0])) {
    refresher()->post(false);
    refresher()->flush();
  }
}

void ZonesPage::SelectionShown(Codeplug* s, const std::vector<int>& selected) {
  bool bank_b = s && HasBankB(*s);
  copy_bank_->setVisible(bank_b);
  copy_bank_->setEnabled(bank_b && selected.size() == 1);
}

int ZonesPage::RecordCapacity(const Codeplug& s) const {
  return ZoneCapacity(s);
}
int ZonesPage::RecordCount(const Codeplug& s) const {
  return CountZones(s);
}
const uint8_t* ZonesPage::RecordNameField(const Codeplug& s, int index) const {
  return ZoneRecord(s, index);
}
uint8_t* ZonesPage::RecordNameField(Codeplug& s, int index) {
  return ZoneRecord(s, index);
}
int ZonesPage::InsertBlockRecord(Codeplug& s, int index) {
  return InsertZone(s, index);
}
int ZonesPage::DeleteBlockRecord(Codeplug& s, int number, Prompter*) {
  return DeleteZone(s, number);
}
MovePlan ZonesPage::MoveBlockRecords(Codeplug& s, int items, std::span<const int> selected, int distance) {
  return MoveSelectedZones(s, items, selected, distance);
}
int ZonesPage::BankCount(const Codeplug& s) const {
  return HasBankB(s) ? 2 : 1;
}
const ReferenceHolder& ZonesPage::BankHolder(int bank) const {
  return ZoneBankHolder(bank == 0 ? ZoneBank::A : ZoneBank::B);
}
int ZonesPage::BankCapacity(const Codeplug& s, int bank) const {
  return ZoneBankCapacity(s, bank == 0 ? ZoneBank::A : ZoneBank::B);
}
std::vector<int> ZonesPage::Available(const Codeplug& s, int record, int bank) const {
  return ZoneAvailableChannels(s, record, bank == 0 ? ZoneBank::A : ZoneBank::B);
}
QString ZonesPage::TargetName(const Codeplug& s, int number) const {
  return QString::fromStdU16String(ChannelName(s, number - 1, true));
}
QString ZonesPage::TargetId(const Codeplug& s, int number) const {
  const uint8_t* rec = ChannelRecord(s, number - 1);
  return rec ? ChannelModeName(ReadField(rec, channel_fields::kMode), QStringLiteral("???%1")) : QString();
}

}  // namespace varnholt
