// Record order operations shared by every block with a record list: finding a free record,
// shifting records for insert and delete, and moving a selection of records by a distance.
// Renumbering the references that follow is References.h's job; these only move bytes and
// say where each record went.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace varnholt {

// Index of the first record not in use (name first unit 0x0000 or 0xFFFF), -1 when all are.
int FirstFreeRecord(const uint8_t* block, int count, size_t record_size, size_t name_offset);

// Records index .. first_free-1 move one place towards the end; record first_free is
// overwritten and record index keeps its old bytes (the caller writes the new record).
void ShiftRecordsForInsert(uint8_t* block, size_t record_size, int index, int first_free);
// Records index+1 .. count-1 move one place towards the start; the last record keeps its old
// bytes (the caller rewrites it).
void ShiftRecordsForDelete(uint8_t* block, size_t record_size, int count, int index);

// Moving the selected items of a list by `distance` places, positive towards the top, as every
// record and member list does: the distance is limited so that the outermost selected item
// stays in the list; moving up the items are handled from the top, moving down from the bottom;
// each is lifted out and put `distance` places further, the items between shifting by one.
struct MovePlan {
  int distance = 0;           // after limiting; 0 = nothing moves
  std::vector<int> order;     // order[new index] = old index, item_count entries
  std::vector<int> selected;  // new indices of the selected items, ascending
};
// `selected` holds indices in [0, item_count), in any order, duplicates ignored.
MovePlan PlanMoveSelected(int item_count, std::span<const int> selected, int distance);

// Deletes the selected records (list indices, any order, duplicates ignored) from the last to the
// first, so that each deletion leaves the numbers of those still to go alone. `delete_number`
// deletes one record by its 1-based number and returns 0 when it did, -3 when the user declined,
// which ends the run and sets *declined. Returns how many were deleted.
int DeleteRecordsLastFirst(std::span<const int> selected, const std::function<int(int)>& delete_number,
                           bool* declined = nullptr);

// Rearranges the first order.size() records: record i afterwards is record order[i] before.
void PermuteRecords(uint8_t* block, size_t record_size, std::span<const int> order);
// The old-number -> new-number map (index 0 unused) of an order over the first order.size()
// records of a block of `count` records; records beyond keep their numbers.
std::vector<uint16_t> NumbersFromOrder(std::span<const int> order, int count);
// Applies an order to plain values (member arrays).
template <typename T>
std::vector<T> ApplyOrder(std::span<const T> values, std::span<const int> order) {
  std::vector<T> out(values.begin(), values.end());
  for (size_t i = 0; i < order.size() && i < out.size(); ++i) out[i] = values[order[i]];
  return out;
}

}  // namespace varnholt
