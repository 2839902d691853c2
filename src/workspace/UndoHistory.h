// Undo and redo for one slot, kept as byte differences of the image.
//
// The history holds a shadow copy of the image as it stood after the last recorded step. After
// each user action the caller hands the current image to Commit(): the bytes that differ from
// the shadow become one step (the changed ranges with their old and new bytes), so any edit by
// any page or operation joins the history without code of its own. Typing into one field
// arrives as many commits with the same coalescing key; they merge into one step until a
// commit with another key (or Seal()) ends the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace varnholt {

// One changed range: the bytes at `offset` before and after the step.
struct ByteChange {
  uint32_t offset = 0;
  std::vector<uint8_t> before;
  std::vector<uint8_t> after;
};

struct UndoStep {
  std::string label;  // "delete 3 channels"; shown as "Undo delete 3 channels"
  std::vector<ByteChange> changes;
  uint64_t coalesce_key = 0;  // 0: never merges
  std::string origin;         // where the step was made (the GUI keeps its page here); may be empty
  size_t Bytes() const;
};

// The ranges in which two equally long byte runs differ. Differences closer together than
// `join_gap` bytes share one range (fewer, larger ranges cost less than many tiny ones).
std::vector<ByteChange> DiffBytes(const uint8_t* before, const uint8_t* after, size_t length, size_t join_gap = 8);

class UndoHistory {
 public:
  static constexpr size_t kDefaultStepLimit = 500;
  explicit UndoHistory(size_t step_limit = kDefaultStepLimit) : limit_(step_limit) {}

  // A fresh history whose shadow is `image` (Open, Reload, New, Close, a read from the radio).
  void Reset(const std::vector<uint8_t>& image);
  // Records the difference between `image` and the shadow as one step. A commit with the same
  // non-zero key as the newest step, with no undo in between and no Seal(), merges into it; a
  // merge that leaves no difference removes the step. Returns true when the history changed.
  // An image of another length than the shadow cannot be diffed: the history starts afresh.
  bool Commit(const std::vector<uint8_t>& image, const std::string& label, uint64_t coalesce_key = 0,
              const std::string& origin = {});
  // Takes bytes changed by the program rather than the user (the suffix CRC a save stores)
  // into the shadow without a step. The steps stay.
  void Absorb(const std::vector<uint8_t>& image) {
    if (image.size() == shadow_.size()) shadow_ = image;
  }
  // Ends a run of merging commits.
  void Seal() { open_key_ = 0; }

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  const std::string& UndoLabel() const;
  const std::string& RedoLabel() const;
  // The step an Undo() would apply next / the one a Redo() would (after an Undo() that is the
  // step just undone); null when there is none.
  const UndoStep* NextUndo() const { return undo_.empty() ? nullptr : &undo_.back(); }
  const UndoStep* NextRedo() const { return redo_.empty() ? nullptr : &redo_.back(); }
  size_t UndoCount() const { return undo_.size(); }
  size_t RedoCount() const { return redo_.size(); }

  // Apply the newest step backwards / the next step forwards to `image` (which must equal the
  // shadow; commit first). Return false when there is nothing to do or the image does not fit.
  bool Undo(std::vector<uint8_t>& image);
  bool Redo(std::vector<uint8_t>& image);

  const std::vector<uint8_t>& shadow() const { return shadow_; }
  // Bytes held by the steps (not the shadow).
  size_t MemoryUsed() const;

 private:
  void Trim();

  size_t limit_;
  std::vector<uint8_t> shadow_;
  std::deque<UndoStep> undo_;
  std::vector<UndoStep> redo_;
  uint64_t open_key_ = 0;
};

}  // namespace varnholt
