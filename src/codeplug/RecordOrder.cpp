/*
 * Moves records byte by byte in blocks of fixed-size records lying back to back, record i at i *
 * record_size. PlanMoveSelected yields an order (new index to old index). PermuteRecords applies
 * that order to bytes, ApplyOrder applies it to values, and NumbersFromOrder turns it into the
 * old-to-new number map used for renumbering references.
 */
#include "codeplug/RecordOrder.h"

#include <algorithm>
#include <cstring>

#include "codeplug/Encodings.h"

namespace varnholt {

int FirstFreeRecord(const uint8_t* block, int count, size_t record_size, size_t name_offset) {
  if (!block) return -1;
  for (int i = 0; i < count; ++i)
    if (!IsRecordUsed(block + static_cast<size_t>(i) * record_size + name_offset)) return i;
  return -1;
}

void ShiftRecordsForInsert(uint8_t* block, size_t record_size, int index, int first_free) {
  // Does nothing when index is negative or no free record lies after it. With index 2 and
  // first_free 5, records 2..4 move to 3..5; memmove allows the overlap.
  if (index < 0 || first_free <= index) return;
  std::memmove(block + static_cast<size_t>(index + 1) * record_size, block + static_cast<size_t>(index) * record_size,
               static_cast<size_t>(first_free - index) * record_size);
}

void ShiftRecordsForDelete(uint8_t* block, size_t record_size, int count, int index) {
  // Deleting the last record (index count - 1) moves nothing.
  if (index < 0 || index >= count - 1) return;
  std::memmove(block + static_cast<size_t>(index) * record_size, block + static_cast<size_t>(index + 1) * record_size,
               static_cast<size_t>(count - 1 - index) * record_size);
}

MovePlan PlanMoveSelected(int item_count, std::span<const int> selected_in, int distance) {
  MovePlan plan;
  std::vector<int> sel;
  for (int i : selected_in)
    if (i >= 0 && i < item_count) sel.push_back(i);
  std::sort(sel.begin(), sel.end());
  sel.erase(std::unique(sel.begin(), sel.end()), sel.end());
  plan.order.resize(std::max(item_count, 0));
  for (int i = 0; i < item_count; ++i) plan.order[i] = i;
  plan.selected = sel;
  if (sel.empty() || distance == 0) return plan;
  // Limits the move to the room at the outer edge. With 5 items and selection {1, 3}, distance 2
  // becomes 1 and distance -3 becomes -1.
  int d = distance > 0 ? std::min(distance, sel.front()) : -std::min(-distance, item_count - 1 - sel.back());
  plan.distance = d;
  if (d == 0) return plan;
  // Earlier moves only touch places between an earlier item and its target, so every item
  // is still at its old index when its turn comes.
  if (d > 0) {
    // With order [0,1,2,3,4], selection {1,3} and d = 1: the first rotate gives [1,0,2,3,4], the
    // second [1,0,3,2,4], and the selection becomes {0,2}.
    for (int a : sel) std::rotate(plan.order.begin() + (a - d), plan.order.begin() + a, plan.order.begin() + a + 1);
  } else {
    for (auto it = sel.rbegin(); it != sel.rend(); ++it) {
      int a = *it;
      // Handled from the bottom, so each lower item's rotate ends before the higher items already
      // placed.
      std::rotate(plan.order.begin() + a, plan.order.begin() + a + 1, plan.order.begin() + (a - d) + 1);
    }
  }
  for (int& i : plan.selected) i -= d;
  return plan;
}

void PermuteRecords(uint8_t* block, size_t record_size, std::span<const int> order) {
  // Only the span that actually changes is copied.
  size_t first = 0, last = order.size();
  while (first < last && order[first] == static_cast<int>(first)) ++first;
  while (last > first && order[last - 1] == static_cast<int>(last - 1)) --last;
  if (first == last) return;
  // The sources are read from this copy, so a record is never read after it has been overwritten
  // in place.
  std::vector<uint8_t> copy(block + first * record_size, block + last * record_size);
  for (size_t i = first; i < last; ++i)
    std::memcpy(block + i * record_size, copy.data() + (static_cast<size_t>(order[i]) - first) * record_size,
                record_size);
}

std::vector<uint16_t> NumbersFromOrder(std::span<const int> order, int count) {
  // Starts as the identity for all count + 1 entries, index 0 included. E.g. order [1,0,2] with
  // count 5 sets map[2] = 1 and map[1] = 2; 3..5 keep their numbers.
  std::vector<uint16_t> map(static_cast<size_t>(std::max(count, 0)) + 1);
  for (int r = 0; r <= count; ++r) map[r] = static_cast<uint16_t>(r);
  for (size_t i = 0; i < order.size() && static_cast<int>(i) < count; ++i)
    map[static_cast<size_t>(order[i]) + 1] = static_cast<uint16_t>(i + 1);
  return map;
}

int DeleteRecordsLastFirst(std::span<const int> selected, const std::function<int(int)>& delete_number,
                           bool* declined) {
  std::vector<int> order(selected.begin(), selected.end());
  // Descending and without duplicates, so each number is deleted once and a deletion only
  // renumbers records that are already done.
  std::sort(order.begin(), order.end(), std::greater<int>());
  order.erase(std::unique(order.begin(), order.end()), order.end());
  if (declined) *declined = false;
  int deleted = 0;
  for (int i : order) {
    int rc = delete_number(i + 1);
    // -3 stops the run. Any other nonzero code counts as not deleted, but the run goes on.
    if (rc == -3) {
      if (declined) *declined = true;
      break;
    }
    if (rc == 0) ++deleted;
  }
  return deleted;
}

}  // namespace varnholt
