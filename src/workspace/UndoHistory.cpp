/*
 * Keeps undo and redo for one image as byte-range differences against a shadow copy. DiffBytes
 * finds the changed ranges. Commit diffs the caller's image against the shadow and either appends
 * a new step or folds the difference into the newest step when the coalescing keys match; it then
 * brings the shadow up to the image. Undo and Redo copy a step's before or after bytes into both
 * the image and the shadow, then move the step to the other stack. The offsets only apply
 * correctly while the shadow equals the caller's image between calls.
 */
#include "workspace/UndoHistory.h"

#include <algorithm>
#include <cstring>

namespace varnholt {

// The estimate uses capacities rather than sizes, so spare vector and string capacity is counted.
// MemoryUsed sums this over both stacks.
size_t UndoStep::Bytes() const {
  size_t n = sizeof(UndoStep) + label.capacity() + origin.capacity();
  for (const ByteChange& c : changes) n += sizeof(ByteChange) + c.before.capacity() + c.after.capacity();
  return n;
}

// A new difference joins the open range when it lies at most join_gap bytes past the range's end;
// the equal bytes in between are carried along. With join_gap 8, differences at 10 and 15 give one
// range [10,16), since 15-11=4. Differences at 10 and 30 give two ranges, since 30-11=19.
std::vector<ByteChange> DiffBytes(const uint8_t* before, const uint8_t* after, size_t length, size_t join_gap) {
  std::vector<ByteChange> out;
  constexpr size_t kChunk = 256;
  size_t i = 0;
  size_t start = 0, end = 0;  // open range [start, end)
  bool open = false;
  auto close = [&] {
    ByteChange c;
    c.offset = static_cast<uint32_t>(start);
    c.before.assign(before + start, before + end);
    c.after.assign(after + start, after + end);
    out.push_back(std::move(c));
    open = false;
  };
  while (i < length) {
    // Equal chunks are skipped whole: most of an image is untouched by a step.
    size_t n = std::min(kChunk, length - i);
    if (std::memcmp(before + i, after + i, n) == 0) {
      i += n;
      continue;
    }
    for (size_t j = i; j < i + n; ++j) {
      if (before[j] == after[j]) continue;
      if (open && j - end <= join_gap) {
        end = j + 1;
      } else {
        if (open) close();
        start = j;
        end = j + 1;
        open = true;
      }
    }
    i += n;
  }
  // The last range is still open when the loop ends, so it is closed here.
  if (open) close();
  return out;
}

// Also clears the open key, so the first commit after a reset can never merge.
void UndoHistory::Reset(const std::vector<uint8_t>& image) {
  shadow_ = image;
  undo_.clear();
  redo_.clear();
  open_key_ = 0;
}

const std::string& UndoHistory::UndoLabel() const {
  // The function returns a reference, so an empty string that outlives the call is needed for the
  // no-step case.
  static const std::string kNone;
  return undo_.empty() ? kNone : undo_.back().label;
}

const std::string& UndoHistory::RedoLabel() const {
  static const std::string kNone;
  return redo_.empty() ? kNone : redo_.back().label;
}

bool UndoHistory::Commit(const std::vector<uint8_t>& image, const std::string& label, uint64_t coalesce_key,
                         const std::string& origin) {
  // An image of a different length cannot be diffed, so the history restarts. This still reports a
  // change even though no step is recorded.
  if (image.size() != shadow_.size()) {
    Reset(image);
    return true;
  }
  std::vector<ByteChange> diff = DiffBytes(shadow_.data(), image.data(), image.size());
  // A commit with no difference leaves the open key as it is, so a run of merging commits is not
  // broken by it.
  if (diff.empty()) return false;

  // Merging requires four things: a non-zero key, an unbroken run (no Seal, Undo or Redo since),
  // no pending redo, and a newest step with the same key.
  bool merge = coalesce_key != 0 && coalesce_key == open_key_ && redo_.empty() && !undo_.empty() &&
               undo_.back().coalesce_key == coalesce_key;
  if (merge) {
    UndoStep& top = undo_.back();
    // Union of the ranges of the step and of the new difference, in offset order.
    std::vector<std::pair<size_t, size_t>> ranges;
    for (const ByteChange& c : top.changes) ranges.emplace_back(c.offset, c.offset + c.before.size());
    for (const ByteChange& c : diff) ranges.emplace_back(c.offset, c.offset + c.after.size());
    // After sorting, ranges that overlap or touch are joined. For example, a step covering [10,14)
    // and a new difference at [12,20) become one run [10,20).
    std::sort(ranges.begin(), ranges.end());
    std::vector<std::pair<size_t, size_t>> merged;
    for (auto r : ranges) {
      if (!merged.empty() && r.first <= merged.back().second)
        merged.back().second = std::max(merged.back().second, r.second);
      else
        merged.push_back(r);
    }
    std::vector<ByteChange> changes;
    for (auto [a, b] : merged) {
      // The bytes before the whole run: the shadow, with the step's own old bytes put back.
      std::vector<uint8_t> old(shadow_.begin() + static_cast<ptrdiff_t>(a),
                               shadow_.begin() + static_cast<ptrdiff_t>(b));
      // Each of the step's ranges lies inside exactly one merged run, so this containment test
      // restores every old byte of the run.
      for (const ByteChange& c : top.changes)
        if (c.offset >= a && c.offset + c.before.size() <= b)
          std::copy(c.before.begin(), c.before.end(), old.begin() + static_cast<ptrdiff_t>(c.offset - a));
      // Diffing the pre-step bytes against the new image gives the step's net effect. Typing a
      // field back to its original value therefore leaves no change at all.
      std::vector<ByteChange> part = DiffBytes(old.data(), image.data() + a, b - a);
      for (ByteChange& c : part) {
        c.offset += static_cast<uint32_t>(a);
        changes.push_back(std::move(c));
      }
    }
    top.changes = std::move(changes);
    // A merge that cancels out removes the step, and the run ends.
    if (top.changes.empty()) {
      undo_.pop_back();
      open_key_ = 0;
    }
  } else {
    // A new step makes any redone future unreachable.
    redo_.clear();
    UndoStep step;
    step.label = label;
    step.changes = std::move(diff);
    step.coalesce_key = coalesce_key;
    step.origin = origin;
    undo_.push_back(std::move(step));
    open_key_ = coalesce_key;
    // This can drop the oldest steps; the redo stack is not limited.
    Trim();
  }
  // Only the changed bytes need copying into the shadow.
  const UndoStep* last = undo_.empty() ? nullptr : &undo_.back();
  // After a new step, its after bytes are the only places where the image differs from the shadow.
  // After a merge, or when no step remains, the whole image is copied instead.
  if (last && !merge) {
    for (const ByteChange& c : last->changes) std::copy(c.after.begin(), c.after.end(), shadow_.begin() + c.offset);
  } else {
    shadow_ = image;
  }
  return true;
}

bool UndoHistory::Undo(std::vector<uint8_t>& image) {
  if (undo_.empty() || image.size() != shadow_.size()) return false;
  UndoStep step = std::move(undo_.back());
  undo_.pop_back();
  for (const ByteChange& c : step.changes) {
    if (c.offset + c.before.size() > image.size()) return false;
    std::copy(c.before.begin(), c.before.end(), image.begin() + c.offset);
    // The shadow is updated alongside the image so that the next Commit diffs against the undone
    // state.
    std::copy(c.before.begin(), c.before.end(), shadow_.begin() + c.offset);
  }
  redo_.push_back(std::move(step));
  // A commit after an undo or redo must start a new step, not extend one recorded before it.
  open_key_ = 0;
  return true;
}

bool UndoHistory::Redo(std::vector<uint8_t>& image) {
  if (redo_.empty() || image.size() != shadow_.size()) return false;
  UndoStep step = std::move(redo_.back());
  redo_.pop_back();
  for (const ByteChange& c : step.changes) {
    if (c.offset + c.after.size() > image.size()) return false;
    std::copy(c.after.begin(), c.after.end(), image.begin() + c.offset);
    std::copy(c.after.begin(), c.after.end(), shadow_.begin() + c.offset);
  }
  undo_.push_back(std::move(step));
  open_key_ = 0;
  return true;
}

size_t UndoHistory::MemoryUsed() const {
  size_t n = 0;
  for (const UndoStep& s : undo_) n += s.Bytes();
  for (const UndoStep& s : redo_) n += s.Bytes();
  return n;
}

void UndoHistory::Trim() {
  while (undo_.size() > limit_) undo_.pop_front();
}

}  // namespace varnholt
