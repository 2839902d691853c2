/*
 * Keeps the receive group lists of a loaded image: 96-byte records of a name and a member array of
 * contact numbers. RxGroupCapacity bounds every record access, so records that the declared count
 * names but the image cannot hold are never touched. Insert, delete and move change the records
 * and, through the References renumbering calls, the references that other records hold to a list.
 * Members are read through the holder named in the reference table, and delete asks first when
 * counted uses exist.
 */
#include "codeplug/RxGroupBlock.h"

#include <algorithm>
#include <cstring>

#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/MemberEdit.h"
#include "codeplug/RecordMoves.h"
#include "codeplug/References.h"
#include "support/Translate.h"

namespace varnholt {

// Returns 0 when no image is loaded, the block offset is 0 or lies past the image, or the count is
// not positive. Otherwise it is the smaller of the declared count and the records that fit: an
// image of 1000 bytes with the block at 520 and a count of 10 gives (1000 - 520) / 96 = 5.
int RxGroupCapacity(const Codeplug& slot) {
  if (!slot.loaded() || slot.rx_groups == 0 || slot.rx_group_count <= 0 || slot.rx_groups >= slot.image.size())
    return 0;
  size_t fit = (slot.image.size() - slot.rx_groups) / kRxGroupRecordSize;
  return static_cast<int>(std::min<size_t>(fit, static_cast<size_t>(slot.rx_group_count)));
}

uint8_t* RxGroupRecord(Codeplug& slot, int index) {
  if (index < 0 || index >= RxGroupCapacity(slot)) return nullptr;
  return slot.record(slot.rx_groups, index, kRxGroupRecordSize);
}

const uint8_t* RxGroupRecord(const Codeplug& slot, int index) {
  if (index < 0 || index >= RxGroupCapacity(slot)) return nullptr;
  return slot.record(slot.rx_groups, index, kRxGroupRecordSize);
}

int CountRxGroups(const Codeplug& slot) {
  int cap = RxGroupCapacity(slot);
  return cap ? CountUsedRecords(slot.image.data() + slot.rx_groups, cap, kRxGroupRecordSize, 0) : 0;
}

// Does nothing for an index outside the capacity. The zeroed record with an empty name is the
// state that delete and FillRxGroupDefaults write for unused lists.
void InitGroupRecord(Codeplug& slot, int index, std::u16string_view name) {
  uint8_t* rec = RxGroupRecord(slot, index);
  if (!rec) return;
  std::memset(rec, 0, kRxGroupRecordSize);
  WriteNameField(rec, name);
}

namespace {
uint8_t* GroupBlockStart(Codeplug& slot) {
  return RxGroupCapacity(slot) ? slot.image.data() + slot.rx_groups : nullptr;
}

}  // namespace

std::vector<int> RxGroupMembers(const Codeplug& slot, int index) {
  if (!RxGroupRecord(slot, index)) return {};
  return ShownMembers(slot, RxGroupMemberHolder(), index);
}

// AvailableTargets gives 1-based contact numbers, hence number - 1 for the call-type lookup; only
// group-call contacts are offered.
std::vector<int> RxGroupAvailableContacts(const Codeplug& slot, int index) {
  std::vector<int> out;
  if (!RxGroupRecord(slot, index)) return out;
  for (int number : AvailableTargets(slot, RxGroupMemberHolder(), index, CountContacts(slot)))
    if (ContactCallType(slot, number - 1) == kGroupCall) out.push_back(number);
  return out;
}

// The reference table must hold an entry of exactly this name, since the result is dereferenced.
const ReferenceHolder& RxGroupMemberHolder() {
  return *HolderByName("receive group list members");
}

MovePlan MoveSelectedGroupLists(Codeplug& slot, int item_count, std::span<const int> selected, int places) {
  return MoveRecordsInBlocks(slot, RefTarget::RxGroup, {{GroupBlockStart(slot), kRxGroupRecordSize}},
                             std::min(item_count, RxGroupCapacity(slot)), selected, places);
}

// Appends at the first free list unless index lies inside the used lists. Example with 4 used and
// index 1: references to numbers 2 .. 4 become 3 .. 5, records 1 .. 3 move to 2 .. 4, and the new
// list takes index 1.
int InsertGroupList(Codeplug& slot, int index) {
  int cap = RxGroupCapacity(slot);
  if (cap == 0) return -1;
  int free = CountRxGroups(slot);
  if (free >= cap) return -2;
  int at = free;
  if (index >= 0 && index < free) {
    RenumberOnInsert(slot, RefTarget::RxGroup, index + 1, free);
    ShiftRecordsForInsert(GroupBlockStart(slot), kRxGroupRecordSize, index, free);
    at = index;
  }
  InitGroupRecord(slot, at, u"New group");
  return at;
}

std::string GroupListUsesQuestion(const Codeplug& slot, int number) {
  std::vector<ReferenceUse> uses = CollectUses(slot, RefTarget::RxGroup, number);
  if (uses.empty()) return {};
  std::vector<UseCount> counts = CountUses(uses);
  const uint8_t* rec = RxGroupRecord(slot, number - 1);
  return FormatUsesQuestion(Utf16ToUtf8(ReadNameField(rec, number)), counts, VT("RxGroupBlock", "Delete the group ? "));
}

// number is 1-based. The question is asked only when there is a prompter and at least one counted
// use. After the renumber and shift, the freed last record and every unused record are blanked,
// and when no list is left, record 0 becomes "Group 1" so the block never ends empty.
int DeleteGroupList(Codeplug& slot, int number, Prompter* ask) {
  if (number < 1) return -2;
  int cap = RxGroupCapacity(slot);
  if (cap == 0 || number > cap) return -1;
  if (ask) {
    std::string question = GroupListUsesQuestion(slot, number);
    if (!question.empty() && !ask->AskYesNo(question, PromptIcon::Question)) return -1;
  }
  RenumberOnDelete(slot, RefTarget::RxGroup, number);
  ShiftRecordsForDelete(GroupBlockStart(slot), kRxGroupRecordSize, cap, number - 1);
  InitGroupRecord(slot, cap - 1, u"");
  bool any_used = false;
  for (int i = 0; i < cap; ++i) {
    if (IsRecordUsed(RxGroupRecord(slot, i)))
      any_used = true;
    else
      InitGroupRecord(slot, i, u"");
  }
  if (!any_used) InitGroupRecord(slot, 0, u"Group 1");
  return 0;
}

int MoveGroupList(Codeplug& slot, int from, int distance) {
  int cap = RxGroupCapacity(slot);
  if (from < 0 || from >= cap) return -1;
  const int one[] = {from};
  MovePlan plan =
      MoveRecordsInBlocks(slot, RefTarget::RxGroup, {{GroupBlockStart(slot), kRxGroupRecordSize}}, cap, one, distance);
  return plan.selected.empty() ? from : plan.selected.front();
}

void FillRxGroupDefaults(Codeplug& t) {
  int cap = RxGroupCapacity(t);
  for (int i = 0; i < cap; ++i) InitGroupRecord(t, i, u"");
}

}  // namespace varnholt
