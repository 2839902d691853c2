/*
 * Applies one move plan to every part of a record list and, when a target is given, renumbers the
 * references to that target from the same order.
 */
#include "codeplug/RecordMoves.h"

namespace varnholt {

MovePlan MoveRecordsInBlocks(Codeplug& slot, std::optional<RefTarget> target,
                             std::initializer_list<RecordBlockPart> parts, int item_count,
                             std::span<const int> selected, int places) {
  MovePlan plan = PlanMoveSelected(item_count, selected, places);
  if (plan.distance == 0) return plan;
  for (const RecordBlockPart& part : parts)
    if (part.start) PermuteRecords(part.start, part.record_size, plan.order);
  // The map covers TargetCount records, so records after item_count keep their numbers.
  if (target) RenumberReferences(slot, *target, NumbersFromOrder(plan.order, TargetCount(slot, *target)));
  return plan;
}

}  // namespace varnholt
