// Editing the member array of one record (zone bank, scan list, receive group list) as the
// record pages do: add, remove, move within, through the holder that declares the array.
#pragma once

#include <span>
#include <vector>

#include "codeplug/Codeplug.h"
#include "codeplug/RecordOrder.h"
#include "codeplug/References.h"

namespace varnholt {

// Members as shown: up to the first entry that is 0 or beyond the target block.
std::vector<int> ShownMembers(const Codeplug& slot, const ReferenceHolder& holder, int record);
// Adds numbers in order (already present: skipped; no free entry: dropped). Returns how many.
int AddMembersTo(Codeplug& slot, const ReferenceHolder& holder, int record, std::span<const int> numbers);
// Clears the entries at the given positions and closes the array up. Returns the member count.
int RemoveMembersFrom(Codeplug& slot, const ReferenceHolder& holder, int record, std::span<const int> positions);
// Moves the selected shown members (positions) by `places` (positive: towards the start)
// within the shown members, keeping their spacing. The plan holds the new selection.
MovePlan MoveSelectedMembersOf(Codeplug& slot, const ReferenceHolder& holder, int record, std::span<const int> selected,
                               int places);
// Record numbers 1..used_count that are not among the shown members.
std::vector<int> AvailableTargets(const Codeplug& slot, const ReferenceHolder& holder, int record, int used_count);

}  // namespace varnholt
