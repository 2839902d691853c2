// Moving fixed-size records inside a block: the byte work shared by insert, delete and move.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <vector>

#include "codeplug/Codeplug.h"
#include "codeplug/References.h"

namespace varnholt {

// Records first .. last-1 move one place towards the end; record `last` is overwritten.
inline void ShiftRecordsTowardsEnd(uint8_t* block, size_t record_size, int first, int last) {
  if (!block || first >= last) return;
  std::memmove(block + (first + 1) * record_size, block + first * record_size,
               static_cast<size_t>(last - first) * record_size);
}

// Records first+1 .. count-1 move one place towards the start; record `first` is overwritten
// and the last record keeps its old bytes (the caller clears it).
inline void ShiftRecordsTowardsStart(uint8_t* block, size_t record_size, int first, int count) {
  if (!block || first < 0 || first >= count - 1) return;
  std::memmove(block + first * record_size, block + (first + 1) * record_size,
               static_cast<size_t>(count - 1 - first) * record_size);
}

// Record `from` is lifted out and put at `to`; the records between shift by one towards `from`.
inline void MoveRecord(uint8_t* block, size_t record_size, int from, int to) {
  if (!block || from == to) return;
  std::vector<uint8_t> lifted(block + from * record_size, block + (from + 1) * record_size);
  if (to < from)
    ShiftRecordsTowardsEnd(block, record_size, to, from);
  else
    ShiftRecordsTowardsStart(block, record_size, from, to + 1);
  std::memcpy(block + to * record_size, lifted.data(), record_size);
}

// New index of every item after the selected items moved by `places` (positive: towards the
// start), keeping their spacing and limited at both ends. Items not selected fill the other
// places in their old order. Returns the distance moved (0 when nothing moves).
int PlanSelectedMove(std::vector<bool>& selected, int places, std::vector<int>& new_index);

// Rearranges the first new_index.size() records: old record i goes to new_index[i].
void PermuteRecords(uint8_t* block, size_t record_size, const std::vector<int>& new_index);

// One block whose records move together with those of another (a zone and its extension).
struct RecordBlockPart {
  uint8_t* start;
  size_t record_size;
};
// Moves the selected items of a list of selected.size() records by `places` (positive: towards
// the start) in every part, and renumbers the references to the block when it is a target.
// The selection follows the records. Returns the distance moved.
int MoveSelectedBlockRecords(c_codeplug& slot, std::optional<RefTarget> target,
                             std::initializer_list<RecordBlockPart> parts, std::vector<bool>& selected, int places);

}  // namespace varnholt
