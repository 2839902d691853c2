#include "editors/GroupsUnit.h"

#include "codeplug/ContactBlock.h"
#include "codeplug/RxGroupBlock.h"

namespace varnholt {

TGroupsForm::TGroupsForm(AppContext& ctx, QWidget* parent)
    : MemberListPage(ctx,
                     Texts{tr("Groups"),
                           QStringLiteral(". "),
                           tr("Contact Members"),
                           tr("Available Contacts "),
                           {},
                           NameFilter::NoHigh},
                     1, parent) {
  BuildPage();
}

int TGroupsForm::RecordCapacity(const c_codeplug& s) const {
  return RxGroupCapacity(s);
}
int TGroupsForm::RecordCount(const c_codeplug& s) const {
  return CountRxGroups(s);
}
const uint8_t* TGroupsForm::RecordNameField(const c_codeplug& s, int index) const {
  return RxGroupRecord(s, index);
}
uint8_t* TGroupsForm::RecordNameField(c_codeplug& s, int index) {
  return RxGroupRecord(s, index);
}
int TGroupsForm::InsertBlockRecord(c_codeplug& s, int index) {
  return InsertGroupList(s, index);
}
int TGroupsForm::DeleteBlockRecord(c_codeplug& s, int number, Prompter* ask) {
  return DeleteGroupList(s, number, ask);
}
MovePlan TGroupsForm::MoveBlockRecords(c_codeplug& s, int items, std::span<const int> selected, int distance) {
  return MoveSelectedGroupLists(s, items, selected, distance);
}
const ReferenceHolder& TGroupsForm::BankHolder(int) const {
  return RxGroupMemberHolder();
}
int TGroupsForm::BankCapacity(const c_codeplug& s, int) const {
  return RxGroupCapacity(s) ? kRxGroupMemberCapacity : 0;
}
std::vector<int> TGroupsForm::Available(const c_codeplug& s, int record, int) const {
  return RxGroupAvailableContacts(s, record);
}
QString TGroupsForm::TargetName(const c_codeplug& s, int number) const {
  return QString::fromStdU16String(ContactName(s, number - 1, true));
}
QString TGroupsForm::TargetId(const c_codeplug& s, int number) const {
  return ContactRecord(s, number - 1) ? QString::number(ContactId(s, number - 1)) : QString();
}

}  // namespace varnholt
