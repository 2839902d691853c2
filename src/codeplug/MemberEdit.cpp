/*
 * Edits the member array of one record by reading it whole with ReadMembers, changing that copy
 * with the member and RecordOrder helpers, and writing it back with WriteMembers. Every call
 * bounds member values by TargetCount of the holder's target. The shown members are the prefix
 * that CountMembers measures against that bound.
 */
#include "codeplug/MemberEdit.h"

#include "codeplug/RecordOrder.h"

namespace varnholt {

std::vector<int> ShownMembers(const Codeplug& slot, const ReferenceHolder& holder, int record) {
  std::vector<uint16_t> m = ReadMembers(slot, holder, record);
  int n = CountMembers(m, TargetCount(slot, holder.target));
  return std::vector<int>(m.begin(), m.begin() + n);
}

int AddMembersTo(Codeplug& slot, const ReferenceHolder& holder, int record, std::span<const int> numbers) {
  std::vector<uint16_t> m = ReadMembers(slot, holder, record);
  // An empty read is treated as nothing to edit: 0 is returned and nothing is written.
  if (m.empty()) return 0;
  int added = AddMembers(m, numbers, TargetCount(slot, holder.target));
  // Written back only when something was added, so a call that adds nothing leaves the image
  // untouched.
  if (added) WriteMembers(slot, holder, record, m);
  return added;
}

int RemoveMembersFrom(Codeplug& slot, const ReferenceHolder& holder, int record, std::span<const int> positions) {
  std::vector<uint16_t> m = ReadMembers(slot, holder, record);
  if (m.empty()) return 0;
  int n = RemoveMembersAt(m, positions, TargetCount(slot, holder.target));
  // Written back even when no position matched; the count from RemoveMembersAt is returned as it
  // is.
  WriteMembers(slot, holder, record, m);
  return n;
}

MovePlan MoveSelectedMembersOf(Codeplug& slot, const ReferenceHolder& holder, int record, std::span<const int> selected,
                               int places) {
  std::vector<uint16_t> m = ReadMembers(slot, holder, record);
  int shown = CountMembers(m, TargetCount(slot, holder.target));
  // Only the shown prefix is planned, so plan.order has `shown` entries. ApplyOrder stops at
  // order.size(), which leaves the entries after the prefix where they were.
  MovePlan plan = PlanMoveSelected(shown, selected, places);
  if (plan.distance == 0) return plan;
  WriteMembers(slot, holder, record, ApplyOrder<uint16_t>(m, plan.order));
  return plan;
}

std::vector<int> AvailableTargets(const Codeplug& slot, const ReferenceHolder& holder, int record, int used_count) {
  int target = TargetCount(slot, holder.target);
  // Sized target + 1 so that a member value indexes it directly; index 0 stays unused.
  std::vector<bool> taken(static_cast<size_t>(target) + 1, false);
  for (int v : ShownMembers(slot, holder, record)) taken[v] = true;
  std::vector<int> out;
  // Bounded by both used_count and the target count, e.g. target 4, used_count 3, shown members
  // {2} gives {1, 3}.
  for (int r = 1; r <= used_count && r <= target; ++r)
    if (!taken[r]) out.push_back(r);
  return out;
}

}  // namespace varnholt
