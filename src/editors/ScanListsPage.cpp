#include "editors/ScanListsPage.h"

#include <QFormLayout>
#include <QSignalBlocker>

#include "codeplug/ChannelBlock.h"
#include "codeplug/ScanListBlock.h"

namespace varnholt {

namespace {
// Selects the item carrying `value`, or nothing.
void ShowValue(QComboBox* box, int value) {
  QSignalBlocker block(box);
  int i = box->findData(value);
  if (box->currentIndex() != i) box->setCurrentIndex(i);
}
}  // namespace

ScanListsPage::ScanListsPage(PageContext& ctx, QWidget* parent)
    : MemberListPage(ctx,
                     Texts{tr("Scan Lists"),
                           false,
                           tr("Channel Members"),
                           tr("Mode"),
                           tr("Available Channels"),
                           {},
                           NameFilter::NoHighOrQuotes,
                           250,
                           31},
                     1, parent) {
  auto* extra = new QWidget(this);
  auto* form = new QFormLayout(extra);
  form->setContentsMargins(0, 0, 0, 0);
  priority1_ = new FittingComboBox(extra);
  priority2_ = new FittingComboBox(extra);
  tx_channel_ = new FittingComboBox(extra);
  hold_ = new FittingComboBox(extra);
  sample_ = new FittingComboBox(extra);
  for (QComboBox* box : {priority1_, priority2_, tx_channel_, hold_, sample_}) box->setMaxVisibleItems(30);
  for (int n = kHoldTimeMin; n <= kHoldTimeMax; ++n) hold_->addItem(QStringLiteral("%1 ms").arg(n * 25), n);
  for (int n = kSampleTimeMin; n <= kSampleTimeMax; ++n) sample_->addItem(QStringLiteral("%1 ms").arg(n * 250), n);
  hold_->setCurrentIndex(-1);
  sample_->setCurrentIndex(-1);
  form->addRow(tr("Priority Channel 1 "), priority1_);
  form->addRow(tr("Priority Channel 2 "), priority2_);
  form->addRow(tr("Tx Designated Channel "), tx_channel_);
  form->addRow(tr("Signalling Hold Time "), hold_);
  form->addRow(tr("Priority Sample Time "), sample_);
  // `activated` comes only from the user, so showing a list never writes.
  connect(priority1_, &QComboBox::activated, this,
          [this] { WriteChoice(priority1_, scan_list_fields::kPriority1, true); });
  connect(priority2_, &QComboBox::activated, this,
          [this] { WriteChoice(priority2_, scan_list_fields::kPriority2, true); });
  connect(tx_channel_, &QComboBox::activated, this,
          [this] { WriteChoice(tx_channel_, scan_list_fields::kTxChannel, false); });
  connect(hold_, &QComboBox::activated, this, [this] { WriteChoice(hold_, scan_list_fields::kHoldTime, false); });
  connect(sample_, &QComboBox::activated, this, [this] { WriteChoice(sample_, scan_list_fields::kSampleTime, false); });
  BuildPage(extra);
}

void ScanListsPage::RefreshPage() {
  RebuildTxChannelBox(slot());
  MemberListPage::RefreshPage();
}

void ScanListsPage::SlotReloaded(Codeplug* s) {
  RebuildTxChannelBox(s);
}

void ScanListsPage::RebuildTxChannelBox(Codeplug* s) {
  QSignalBlocker block(tx_channel_);
  QVariant shown = tx_channel_->currentData();
  tx_channel_->clear();
  if (!s) return;
  tx_channel_->addItem(tr("Selected"), static_cast<int>(kScanSelected));
  int n = ChannelUsedCount(*s);
  for (int i = 0; i < n; ++i) tx_channel_->addItem(QString::fromStdU16String(ChannelName(*s, i, false)), i + 1);
  tx_channel_->addItem(tr("Last Active Channel"), static_cast<int>(kScanNone));
  tx_channel_->setCurrentIndex(shown.isValid() ? tx_channel_->findData(shown) : -1);
}

void ScanListsPage::SelectionShown(Codeplug* s, const std::vector<int>& selected) {
  bool any = s && !selected.empty();
  bool one = s && selected.size() == 1;
  {
    QSignalBlocker b1(priority1_), b2(priority2_);
    priority1_->clear();
    priority2_->clear();
    if (one) {
      for (QComboBox* box : {priority1_, priority2_}) {
        box->addItem(tr("Selected"), static_cast<int>(kScanSelected));
        for (int m : ScanListMembers(*s, selected[0]))
          box->addItem(QString::fromStdU16String(ChannelName(*s, m - 1, true)), m);
        box->addItem(tr("None"), static_cast<int>(kScanNone));
      }
    }
  }
  priority1_->setEnabled(one);
  priority2_->setEnabled(one);
  for (QComboBox* box : {tx_channel_, hold_, sample_}) box->setEnabled(any);
  if (!one) return;  // several lists: the other selectors keep what they showed
  int index = selected[0];
  ShowValue(priority1_, static_cast<int>(ScanListField(*s, index, scan_list_fields::kPriority1)));
  ShowValue(priority2_, static_cast<int>(ScanListField(*s, index, scan_list_fields::kPriority2)));
  ShowValue(tx_channel_, static_cast<int>(ScanListField(*s, index, scan_list_fields::kTxChannel)));
  ShowValue(hold_, static_cast<int>(ScanListField(*s, index, scan_list_fields::kHoldTime)));
  ShowValue(sample_, static_cast<int>(ScanListField(*s, index, scan_list_fields::kSampleTime)));
}

void ScanListsPage::WriteChoice(QComboBox* box, const FieldDef& field, bool only_one) {
  Codeplug* s = slot();
  std::vector<int> sel = selectedRecords();
  QVariant v = box->currentData();
  if (!s || sel.empty() || !v.isValid() || (only_one && sel.size() != 1)) return;
  for (int index : sel) SetScanListField(*s, index, field, static_cast<uint32_t>(v.toInt()));
}

int ScanListsPage::RecordCapacity(const Codeplug& s) const {
  return ScanListCapacity(s);
}
int ScanListsPage::RecordCount(const Codeplug& s) const {
  return CountScanLists(s);
}
const uint8_t* ScanListsPage::RecordNameField(const Codeplug& s, int index) const {
  return ScanListRecord(s, index);
}
uint8_t* ScanListsPage::RecordNameField(Codeplug& s, int index) {
  return ScanListRecord(s, index);
}
int ScanListsPage::InsertBlockRecord(Codeplug& s, int index) {
  return InsertScanList(s, index);
}
int ScanListsPage::DeleteBlockRecord(Codeplug& s, int number, Prompter* ask) {
  return DeleteScanList(s, number, ask);
}
MovePlan ScanListsPage::MoveBlockRecords(Codeplug& s, int items, std::span<const int> selected, int distance) {
  return MoveSelectedScanLists(s, items, selected, distance);
}
const ReferenceHolder& ScanListsPage::BankHolder(int) const {
  return ScanListMemberHolder();
}
int ScanListsPage::BankCapacity(const Codeplug& s, int) const {
  return ScanListCapacity(s) ? kScanListMemberCapacity : 0;
}
std::vector<int> ScanListsPage::Available(const Codeplug& s, int record, int) const {
  return ScanListAvailableChannels(s, record);
}
QString ScanListsPage::TargetName(const Codeplug& s, int number) const {
  return QString::fromStdU16String(ChannelName(s, number - 1, true));
}
QString ScanListsPage::TargetId(const Codeplug& s, int number) const {
  const uint8_t* rec = ChannelRecord(s, number - 1);
  return rec ? ChannelModeName(ReadField(rec, channel_fields::kMode), tr("Unknown %1")) : QString();
}

}  // namespace varnholt
