// Text messages: a packed list of 50 whose numbers the one-touch buttons hold.
#include <gtest/gtest.h>

#include <cstring>

#include "codeplug/Encodings.h"
#include "codeplug/TextMessageBlock.h"
#include "harness/TestSupport.h"

namespace varnholt {
namespace {

// The one-touch table starts at kOneTouch and has 4-byte entries. Entry i begins at kOneTouch + 4
// × i, so entry 2 is at 0x2341.
constexpr size_t kOneTouch = 0x2339;

struct Messages {
  Workspace workspace;
  test::ScriptedPrompter prompter;
  // Loads a blank MD390 into slot 0 and sets messages 1 to `count`, which are one-based, to "M1",
  // "M2" and so on.
  explicit Messages(int count) {
    test::LoadBlank(workspace, kMD390);
    for (int n = 1; n <= count; ++n) SetTextMessage(s(), n, Utf8ToUtf16("M" + std::to_string(n)));
  }
  Codeplug& s() { return workspace.slot_list[0]; }
  uint8_t* entry(int i) { return s().image.data() + kOneTouch + 4 * i; }
  // Digital text-message access (0x11), digital call (0x10) or analogue (0x00) naming `number`.
  void OneTouch(int i, uint8_t kind, int number) {
    entry(i)[0] = kind;
    entry(i)[1] = static_cast<uint8_t>(number);
  }
  int Ref(int i) { return entry(i)[1]; }
  std::string Text(int n) { return Utf16ToUtf8(ReadTextMessage(s(), n)); }
};

// Inserting at index 2 puts a new message at number 3 and shifts M3 to M5 into numbers 4 to 6.
// Only entries of kind 0x11 that name number 3 or higher are renumbered: 3 becomes 4 and 2 stays.
// The call and analogue entries keep their byte 1.
TEST(TextMessages, InsertMovesLaterMessagesAndTheirReferences) {
  Messages m(5);
  m.OneTouch(0, 0x11, 3);
  m.OneTouch(1, 0x11, 2);
  m.OneTouch(2, 0x10, 3);  // a call: byte 1 is no message number
  m.OneTouch(3, 0x00, 3);  // analogue
  // Text made only of spaces is replaced by the default "New text message".
  EXPECT_EQ(AddTextMessage(m.s(), 2, u"  "), 2);
  EXPECT_EQ(m.Text(3), "New text message");
  EXPECT_EQ(m.Text(4), "M3");
  EXPECT_EQ(m.Text(6), "M5");
  EXPECT_EQ(m.Ref(0), 4);
  EXPECT_EQ(m.Ref(1), 2);
  EXPECT_EQ(m.Ref(2), 3);
  EXPECT_EQ(m.Ref(3), 3);
  // With six messages stored, a position of 40 gives index 6, and the count becomes 7.
  EXPECT_EQ(AddTextMessage(m.s(), 40, u"Tail"), 6) << "a position beyond the list appends";
  EXPECT_EQ(TextMessageUsedCount(m.s()), 7);
}

TEST(TextMessages, AFullTableRefusesAdd) {
  Messages m(kTextMessageCount);
  std::vector<uint8_t> before = m.s().image;
  // A full table is refused with -2 before anything is written.
  EXPECT_EQ(AddTextMessage(m.s(), 0, u"x"), -2);
  EXPECT_EQ(m.s().image, before);
}

TEST(TextMessages, DeleteAsksOnceClearsItsButtonsAndRenumbersTheRest) {
  Messages m(6);
  m.OneTouch(0, 0x11, 3);
  m.OneTouch(1, 0x11, 3);
  m.OneTouch(2, 0x11, 5);
  m.OneTouch(3, 0x11, 2);
  std::vector<uint8_t> before = m.s().image;
  // No answer is scripted, so the single question is declined and the call returns -3. The two
  // 0x11 entries naming message 3 are counted once in the prompt.
  EXPECT_EQ(DeleteTextMessage(m.s(), 3, &m.prompter), -3);
  ASSERT_EQ(m.prompter.Count("ask"), 1);
  EXPECT_EQ(m.prompter.Last(), "\"M3\" is used in .. \n\n2 one touch button accesses \n\nDelete the text message ? ");
  EXPECT_EQ(m.s().image, before) << "a declined deletion changes nothing";

  m.prompter.answers = {true};
  // Accepting deletes message 3 and moves M4 to M6 down, leaving number 6 empty. Both entries that
  // named 3 are zeroed in all 4 bytes. The entry naming 5 becomes 4, and the entry naming 2 stays.
  EXPECT_EQ(DeleteTextMessage(m.s(), 3, &m.prompter), 0);
  EXPECT_EQ(m.prompter.Count("ask"), 2);
  EXPECT_EQ(m.Text(3), "M4");
  EXPECT_EQ(m.Text(6), "");
  for (int i : {0, 1}) EXPECT_EQ(std::vector<uint8_t>(m.entry(i), m.entry(i) + 4), std::vector<uint8_t>(4, 0));
  EXPECT_EQ(m.Ref(2), 4);
  EXPECT_EQ(m.Ref(3), 2);
  // Number 0 returns -2 and number 51, one past the 50 messages, returns -1. Neither asks a
  // question.
  EXPECT_EQ(DeleteTextMessage(m.s(), 0, nullptr), -2);
  EXPECT_EQ(DeleteTextMessage(m.s(), 51, nullptr), -1);
}

TEST(TextMessages, DeletingTheOnlyMessageLeavesHelloAndADeclineStopsTheSelection) {
  Messages m(1);
  // No button names the message, so the prompter, which would decline, is never consulted. "Hello"
  // is left so the table keeps one message.
  EXPECT_EQ(DeleteTextMessage(m.s(), 1, &m.prompter), 0);
  EXPECT_EQ(m.Text(1), "Hello");
  EXPECT_EQ(TextMessageUsedCount(m.s()), 1);

  Messages n(4);
  n.OneTouch(0, 0x11, 2);
  bool declined = false;
  const int rows[] = {0, 1, 3};
  // The rows are zero-based, so they stand for messages 1, 2 and 4. Only M4 is gone afterwards, so
  // it was deleted first without a question. Message 2 is named by a button and its question is
  // declined. That stops the selection before row 0, and the call returns 1, the number deleted.
  EXPECT_EQ(DeleteSelectedTextMessages(n.s(), rows, &n.prompter, &declined), 1);
  EXPECT_TRUE(declined);
  EXPECT_EQ(n.Text(1), "M1") << "rows before the declined one are kept";
  EXPECT_EQ(n.Text(2), "M2");
  EXPECT_EQ(n.Text(3), "M3");
}

TEST(TextMessages, CommitWritesOnlyAChangedText) {
  Messages m(7);
  // A stored record padded with 0xFFFF after its text: leaving the editor alone keeps it.
  uint8_t* rec = TextMessageRecord(m.s(), 2);
  std::memset(rec, 0xFF, kTextMessageSize);
  WriteU16(rec, u'H');
  WriteU16(rec + 2, u'i');
  std::vector<uint8_t> before = m.s().image;
  // The stored "Hi" followed by 0xFFFF units compares equal to "Hi" and to " Hi  " with its outer
  // spaces dropped. Nothing is written, so the padding survives.
  EXPECT_FALSE(CommitTextMessage(m.s(), 2, u"Hi"));
  EXPECT_FALSE(CommitTextMessage(m.s(), 2, u" Hi  "));
  EXPECT_EQ(m.s().image, before);

  // Blank text for message 7 becomes the default "Message 7", and the call returns true because it
  // wrote.
  EXPECT_TRUE(CommitTextMessage(m.s(), 7, u"   "));
  EXPECT_EQ(m.Text(7), "Message 7");

  // UTF-16 as it is, at most 144 units.
  std::u16string cyrillic = u"Привет, мир ✓";
  EXPECT_TRUE(CommitTextMessage(m.s(), 1, cyrillic));
  EXPECT_EQ(ReadTextMessage(m.s(), 1), cyrillic);
  // 150 units are cut to the first 144.
  std::u16string longer(150, u'ж');
  EXPECT_TRUE(CommitTextMessage(m.s(), 1, longer));
  EXPECT_EQ(ReadTextMessage(m.s(), 1), std::u16string(144, u'ж'));
}

TEST(TextMessages, ErasedRecordsCountAsEmpty) {
  Messages m(3);
  // Erasing message 2 to 0xFF makes it read empty, and the count stops there. It gives 1 even
  // though message 3 is still set.
  std::memset(TextMessageRecord(m.s(), 2), 0xFF, kTextMessageSize);
  EXPECT_EQ(TextMessageUsedCount(m.s()), 1);
  EXPECT_EQ(ReadTextMessage(m.s(), 2), u"");
}

}  // namespace
}  // namespace varnholt
