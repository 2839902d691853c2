/*
 * Reorders fixed-size records when several selected records move at once. PlanSelectedMove turns
 * the selection and distance into a permutation. PermuteRecords applies that permutation to raw
 * bytes. MoveSelectedBlockRecords applies it to every block part, then renumbers the references so
 * they keep naming the same records.
 */
#include "codeplug/RecordShift.h"

#include <algorithm>

namespace varnholt {

int PlanSelectedMove(std::vector<bool>& selected, int places, std::vector<int>& new_index) {
  const int n = static_cast<int>(selected.size());
  new_index.resize(n);
  for (int i = 0; i < n; ++i) new_index[i] = i;
  int first = -1, last = -1;
  for (int i = 0; i < n; ++i)
    if (selected[i]) {
      if (first < 0) first = i;
      last = i;
    }
  if (first < 0 || places == 0) return 0;
  // Clamped so no selected item passes either end: with n=5, selected {2,3} and places 1, step is
  // 1, new_index becomes [0,3,1,2,4] and the selection becomes {1,2}.
  int step = places > 0 ? std::min(places, first) : std::max(places, -(n - 1 - last));
  if (step == 0) return 0;
  // Selected items land step places towards the start; the others keep their order in the
  // places left over.
  std::vector<int> order(n, -1);
  for (int i = 0; i < n; ++i)
    if (selected[i]) order[i - step] = i;
  int next = 0;
  for (int i = 0; i < n; ++i) {
    if (selected[i]) continue;
    while (order[next] >= 0) ++next;
    order[next] = i;
  }
  std::vector<bool> moved(n, false);
  for (int pos = 0; pos < n; ++pos) {
    new_index[order[pos]] = pos;
    moved[pos] = selected[order[pos]];
  }
  selected = moved;
  return step;
}

int MoveSelectedBlockRecords(c_codeplug& slot, std::optional<RefTarget> target,
                             std::initializer_list<RecordBlockPart> parts, std::vector<bool>& selected, int places) {
  std::vector<int> new_index;
  int step = PlanSelectedMove(selected, places, new_index);
  if (step == 0) return 0;
  for (const RecordBlockPart& part : parts) PermuteRecords(part.start, part.record_size, new_index);
  if (target) {
    std::vector<uint16_t> map = IdentityNumbers(slot, *target);
    for (size_t i = 0; i < new_index.size() && i + 1 < map.size(); ++i)
      map[i + 1] = static_cast<uint16_t>(new_index[i] + 1);
    RenumberReferences(slot, *target, map);
  }
  return step;
}

void PermuteRecords(uint8_t* block, size_t record_size, const std::vector<int>& new_index) {
  if (!block || new_index.empty()) return;
  // The block is copied first because a record's new slot may still hold a record that has not
  // moved yet.
  std::vector<uint8_t> old(block, block + new_index.size() * record_size);
  for (size_t i = 0; i < new_index.size(); ++i)
    std::memcpy(block + static_cast<size_t>(new_index[i]) * record_size, old.data() + i * record_size, record_size);
}

}  // namespace varnholt
