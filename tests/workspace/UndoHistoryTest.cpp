/*
 * Checks the byte-range diff and the undo history built on it. DiffBytes compares two equal-length
 * images and returns ranges with their offset, old bytes and new bytes. UndoHistory starts from
 * the image given to Reset. Each Commit stores the difference from the last image as a labelled
 * step, and Undo and Redo write a step's before or after bytes back into the image. A commit with
 * the same key as the last step folds into it until Seal is called.
 */
#include <gtest/gtest.h>

#include "codeplug/ChannelBlock.h"
#include "codeplug/ListFixture.h"
#include "workspace/UndoHistory.h"

namespace varnholt::test {
namespace {

TEST(DiffBytesTest, JoinsNearDifferencesAndSplitsFarOnes) {
  std::vector<uint8_t> a(1000, 0), b = a;
  b[10] = 1;
  b[14] = 1;   // 3 equal bytes between: one range 10..14
  b[600] = 2;  // far away: its own range, found across skipped equal chunks
  b[999] = 3;  // the last byte
  auto d = DiffBytes(a.data(), b.data(), a.size());
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0].offset, 10u);
  EXPECT_EQ(d[0].after, (std::vector<uint8_t>{1, 0, 0, 0, 1}));
  EXPECT_EQ(d[0].before, (std::vector<uint8_t>{0, 0, 0, 0, 0}));
  EXPECT_EQ(d[1].offset, 600u);
  EXPECT_EQ(d[2].offset, 999u);
  // Identical inputs give no range.
  EXPECT_TRUE(DiffBytes(a.data(), a.data(), a.size()).empty());
}

struct UndoFixture : ::testing::Test {
  ListFixture f{kMDUV390};
  UndoHistory h;
  // Marking the slot saved before Reset makes the starting image the saved state, so the modified
  // mark is measured against it.
  void SetUp() override {
    f.Channels(5);
    f.workspace.MarkSaved(0);
    h.Reset(f.s().image);
  }
  std::vector<uint8_t>& image() { return f.s().image; }
};

TEST_F(UndoFixture, UndoAndRedoRestoreBytesAndTheSavedStateClearsModified) {
  f.s().file_name = "/tmp/x.rdt";  // a saved file: only the bytes decide
  std::vector<uint8_t> saved = image();
  ASSERT_FALSE(f.Modified());
  ASSERT_EQ(DeleteChannel(f.s(), 2, nullptr), 0);
  EXPECT_TRUE(h.Commit(image(), "delete channel"));
  std::vector<uint8_t> deleted = image();
  f.SetName(f.ChannelAt(1) + kChannelNameOffset, "Renamed");
  EXPECT_TRUE(h.Commit(image(), "edit channel"));
  EXPECT_EQ(h.UndoLabel(), "edit channel");

  ASSERT_TRUE(h.Undo(image()));
  EXPECT_EQ(image(), deleted);
  EXPECT_EQ(h.RedoLabel(), "edit channel");
  ASSERT_TRUE(h.Undo(image()));
  EXPECT_EQ(image(), saved);
  EXPECT_FALSE(f.Modified()) << "undo back to the saved state clears the modified mark";
  // Once the base image is reached nothing is left to undo, and Undo returns false.
  EXPECT_FALSE(h.Undo(image()));

  ASSERT_TRUE(h.Redo(image()));
  EXPECT_EQ(image(), deleted);
  EXPECT_TRUE(f.Modified());
  // A new change after an undo drops what could be redone.
  f.SetName(f.ChannelAt(3) + kChannelNameOffset, "Other");
  h.Commit(image(), "edit channel");
  EXPECT_FALSE(h.CanRedo());
  EXPECT_EQ(h.UndoCount(), 2u);
}

TEST_F(UndoFixture, TypingIntoOneFieldIsOneStepUntilSomethingElseHappens) {
  std::vector<uint8_t> before = image();
  const std::string typed = "Repeater";
  for (size_t n = 1; n <= typed.size(); ++n) {
    f.SetName(f.ChannelAt(1) + kChannelNameOffset, typed.substr(0, n));
    // Every keystroke commits with key 42, so the whole word stays one step.
    h.Commit(image(), "edit channel", 42);
  }
  EXPECT_EQ(h.UndoCount(), 1u);
  // Another field (key) starts a new step, and so does the same field after Seal().
  f.SetName(f.ChannelAt(2) + kChannelNameOffset, "X");
  h.Commit(image(), "edit channel", 43);
  h.Seal();
  f.SetName(f.ChannelAt(2) + kChannelNameOffset, "XY");
  h.Commit(image(), "edit channel", 43);
  EXPECT_EQ(h.UndoCount(), 3u);
  h.Undo(image());
  h.Undo(image());
  h.Undo(image());
  EXPECT_EQ(image(), before);
}

TEST_F(UndoFixture, TypingBackToTheOldTextLeavesNoStep) {
  std::string old = f.NameAt(f.ChannelAt(1) + kChannelNameOffset);
  f.SetName(f.ChannelAt(1) + kChannelNameOffset, old + "Z");
  // The second commit with the same key folds back to the base bytes, so the step disappears.
  h.Commit(image(), "edit channel", 7);
  f.SetName(f.ChannelAt(1) + kChannelNameOffset, old);
  h.Commit(image(), "edit channel", 7);
  EXPECT_FALSE(h.CanUndo());
}

TEST_F(UndoFixture, KeepsTheNewestStepsUpToTheLimit) {
  UndoHistory small(200);
  small.Reset(image());
  for (int i = 0; i < 250; ++i) {
    f.SetChannelByte(1, 8, static_cast<uint8_t>(i));  // time-out: one byte a step
    small.Commit(image(), "step " + std::to_string(i));
  }
  EXPECT_EQ(small.UndoCount(), 200u);
  EXPECT_EQ(small.UndoLabel(), "step 249");
  while (small.Undo(image())) {
  }
  // Step i writes the value i. The oldest 50 steps (values 0 to 49) were dropped, so undoing the
  // remaining 200 stops at the value step 49 left behind.
  EXPECT_EQ(f.ChannelByte(1, 8), 49) << "the oldest 50 steps were dropped, the rest undone";
}

TEST_F(UndoFixture, AnImageOfAnotherSizeStartsAFreshHistory) {
  f.SetName(f.ChannelAt(1) + kChannelNameOffset, "A");
  h.Commit(image(), "edit");
  std::vector<uint8_t> other(kSmallImageSize, 0xFF);
  // Commit still returns true for an image of another size, but the history restarts on that
  // image. There is nothing to undo, and the old image is left as it is.
  EXPECT_TRUE(h.Commit(other, "replace"));
  EXPECT_FALSE(h.CanUndo());
  EXPECT_FALSE(h.Undo(image())) << "an image that does not fit the history is left alone";
}

}  // namespace
}  // namespace varnholt::test
