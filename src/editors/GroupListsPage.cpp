#include "editors/GroupListsPage.h"

#include "codeplug/ContactBlock.h"
#include "codeplug/RxGroupBlock.h"

namespace varnholt {

GroupListsPage::GroupListsPage(PageContext& ctx, QWidget* parent)
    : MemberListPage(
          ctx,
          Texts{tr("Groups"), true, tr("Contact Members"), tr("ID"), tr("Available Contacts "), {}, NameFilter::NoHigh},
          1, parent) {
  BuildPage();
}

int GroupListsPage::RecordCapacity(const Codeplug& s) const {
  return RxGroupCapacity(s);
}
int GroupListsPage::RecordCount(const Codeplug& s) const {
  return CountRxGroups(s);
}
const uint8_t* GroupListsPage::RecordNameField(const Codeplug& s, int index) const {
  return RxGroupRecord(s, index);
}
uint8_t* GroupListsPage::RecordNameField(Codeplug& s, int index) {
  return RxGroupRecord(s, index);
}
int GroupListsPage::InsertBlockRecord(Codeplug& s, int index) {
  return InsertGroupList(s, index);
}
int GroupListsPage::DeleteBlockRecord(Codeplug& s, int number, Prompter* ask) {
  return DeleteGroupList(s, number, ask);
}
MovePlan GroupListsPage::MoveBlockRecords(Codeplug& s, int items, std::span<const int> selected, int distance) {
  return MoveSelectedGroupLists(s, items, selected, distance);
}
const ReferenceHolder& GroupListsPage::BankHolder(int) const {
  return RxGroupMemberHolder();
}
int GroupListsPage::BankCapacity(const Codeplug& s, int) const {
  return RxGroupCapacity(s) ? kRxGroupMemberCapacity : 0;
}
std::vector<int> GroupListsPage::Available(const Codeplug& s, int record, int) const {
  return RxGroupAvailableContacts(s, record);
}
QString GroupListsPage::TargetName(const Codeplug& s, int number) const {
  return QString::fromStdU16String(ContactName(s, number - 1, true));
}
QString GroupListsPage::TargetId(const Codeplug& s, int number) const {
  return ContactRecord(s, number - 1) ? QString::number(ContactId(s, number - 1)) : QString();
}

}  // namespace varnholt
