// Digital receive group lists: 96-byte records of a name and 32 contact numbers.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codeplug/Codeplug.h"
#include "codeplug/RecordOrder.h"
#include "codeplug/References.h"
#include "support/UserInterfaces.h"

namespace varnholt {

inline constexpr size_t kRxGroupRecordSize = 96;
inline constexpr size_t kRxGroupMembersOffset = 32;
inline constexpr int kRxGroupMemberCapacity = 32;

int RxGroupCapacity(const Codeplug& slot);
uint8_t* RxGroupRecord(Codeplug& slot, int index);
const uint8_t* RxGroupRecord(const Codeplug& slot, int index);
// Leading lists in use.
int CountRxGroups(const Codeplug& slot);

// All 96 bytes 0, then the name. With an empty name this is the empty record.
void InitGroupRecord(Codeplug& slot, int index, std::u16string_view name);

// The holder that declares the member array (for the member edits of MemberEdit.h).
const ReferenceHolder& RxGroupMemberHolder();

// Members as shown: contact numbers up to the first 0 or number beyond the contact table.
std::vector<int> RxGroupMembers(const Codeplug& slot, int index);
// Contacts offered for adding: group-call contacts in use (in table order) that are not members.
std::vector<int> RxGroupAvailableContacts(const Codeplug& slot, int index);

// Index of the new list, -1 without a codeplug, -2 when the block is full. index -1 (or beyond
// the first free list) appends; otherwise the lists up to the first free one move down and the
// channels' references follow.
int InsertGroupList(Codeplug& slot, int index);
std::string GroupListUsesQuestion(const Codeplug& slot, int number);
// 0 deleted, -1 declined or invalid, -2 number below 1. Every channel reference to the list
// becomes none, whatever the channel's mode; references above it decrease by one.
int DeleteGroupList(Codeplug& slot, int number, Prompter* ask);
// Moves list `from` by `distance` places (positive: towards the top). Returns the new index.
int MoveGroupList(Codeplug& slot, int from, int distance);

// Moves the selected lists of a list of item_count lists; the channels' references follow.
MovePlan MoveSelectedGroupLists(Codeplug& slot, int item_count, std::span<const int> selected, int places);

void FillRxGroupDefaults(Codeplug& t);

}  // namespace varnholt
