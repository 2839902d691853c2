// Scan lists: default record, channel references, members.
#include <gtest/gtest.h>

#include "codeplug/ListFixture.h"
#include "codeplug/MemberEdit.h"
#include "codeplug/ScanListBlock.h"

namespace varnholt {
namespace {

using test::ListFixture;

// Gives the first `count` scan-list records the names S1, S2 and so on, so the list at index i is
// named "S" followed by i + 1; index 1, for example, holds "S2".
void Lists(ListFixture& f, int count) {
  for (int i = 0; i < count; ++i) InitScanListRecord(f.s(), i, Utf8ToUtf16("S" + std::to_string(i + 1)));
}
// Scan-list records are 104 bytes apart from `scan_lists`, and the name is read from the start of
// each record, so index 2 is read at scan_lists + 208.
std::string ListName(ListFixture& f, int index) {
  return f.NameAt(f.s().scan_lists + 104 * static_cast<size_t>(index));
}

// Checks a freshly initialised record byte by byte. Both priorities and the transmit channel read
// 0xFFFF. The hold time stores 20, since 20 × 25 = 500. The sample time stores 8, since 8 × 250 =
// 2000.
TEST(ScanListRecord, DefaultRecord) {
  ListFixture f(kMD390);
  InitScanListRecord(f.s(), 0, u"New scan list");
  const uint8_t* rec = ScanListRecord(f.s(), 0);
  EXPECT_EQ(ReadField(rec, scan_list_fields::kPriority1), 0xFFFFu);  // "None"
  EXPECT_EQ(ReadField(rec, scan_list_fields::kPriority2), 0xFFFFu);
  EXPECT_EQ(ReadField(rec, scan_list_fields::kTxChannel), 0xFFFFu);  // "Last Active Channel"
  EXPECT_EQ(rec[38], 0xF1);
  EXPECT_EQ(ReadField(rec, scan_list_fields::kHoldTime) * 25, 500u);
  EXPECT_EQ(ReadField(rec, scan_list_fields::kSampleTime) * 250, 2000u);
  EXPECT_EQ(rec[41], 0xFF);
  // Bytes 42 to 103 are all zero, and ScanListMembers reads that as an empty member list.
  for (int i = 42; i < 104; ++i) EXPECT_EQ(rec[i], 0) << i;
  EXPECT_TRUE(ScanListMembers(f.s(), 0).empty());
}

TEST(ScanListDelete, UsedByThreeChannelsAsksOnce) {
  ListFixture f(kMD390);
  Lists(f, 4);
  f.Channels(5);
  f.Channel(2, 1);  // any mode counts
  // Byte 11 of a channel holds a one-based scan-list number, and 0 means none. Three channels name
  // list 2, one names list 3 and one names list 1.
  for (int n : {1, 2, 3}) f.SetChannelByte(n, 11, 2);
  f.SetChannelByte(4, 11, 3);
  f.SetChannelByte(5, 11, 1);
  test::ScriptedPrompter ask;
  ask.answers = {true};
  // After the single accepted question, references to list 2 become 0 and references to list 3
  // drop to 2. The reference to list 1 stays, and S3 moves up to index 1.
  ASSERT_EQ(DeleteScanList(f.s(), 2, &ask), 0);
  ASSERT_EQ(ask.Count("ask"), 1);
  EXPECT_EQ(ask.shown[0].text, "\"S2\" is used in .. \n\n3 channels \n\nDelete the scan list ? ");
  for (int n : {1, 2, 3}) EXPECT_EQ(f.ChannelByte(n, 11), 0);
  EXPECT_EQ(f.ChannelByte(4, 11), 2);
  EXPECT_EQ(f.ChannelByte(5, 11), 1);
  EXPECT_EQ(ListName(f, 1), "S3");
  EXPECT_EQ(CountScanLists(f.s()), 3);
}

// No answers are scripted, so the prompt declines: the call returns -1 and the image is unchanged.
// Number 0 is refused with -2. A null prompter asks nothing and deletes, and deleting the only
// list leaves a default record named "Scan List 1".
TEST(ScanListDelete, DecliningAndTheLastList) {
  ListFixture f(kMD390);
  Lists(f, 1);
  f.Channels(1);
  f.SetChannelByte(1, 11, 1);
  test::ScriptedPrompter ask;
  std::vector<uint8_t> before = f.s().image;
  EXPECT_EQ(DeleteScanList(f.s(), 1, &ask), -1);
  EXPECT_EQ(f.s().image, before);
  EXPECT_EQ(DeleteScanList(f.s(), 0, &ask), -2);
  ASSERT_EQ(DeleteScanList(f.s(), 1, nullptr), 0);
  EXPECT_EQ(ListName(f, 0), "Scan List 1");
  EXPECT_EQ(f.ChannelByte(1, 11), 0);
}

TEST(ScanListInsertAndMove, ChannelReferencesFollow) {
  ListFixture f(kMD2017);
  Lists(f, 3);
  f.Channels(3);
  for (int n = 1; n <= 3; ++n) f.SetChannelByte(n, 11, static_cast<uint8_t>(n));
  // Inserting at index 1 returns that index. Channel references to lists 2 and 3 become 3 and 4,
  // and the reference to list 1 stays.
  ASSERT_EQ(InsertScanList(f.s(), 1), 1);
  EXPECT_EQ(ListName(f, 1), "New scan list");
  EXPECT_EQ(f.ChannelByte(1, 11), 1);
  EXPECT_EQ(f.ChannelByte(2, 11), 3);
  EXPECT_EQ(f.ChannelByte(3, 11), 4);
  // This moves the list at index 3 to index 0. The channel that named list 4 now names 1, and the
  // channel that named 1 now names 2.
  EXPECT_EQ(MoveScanList(f.s(), 3, 3), 0);
  EXPECT_EQ(ListName(f, 0), "S3");
  EXPECT_EQ(f.ChannelByte(3, 11), 1);
  EXPECT_EQ(f.ChannelByte(1, 11), 2);
}

TEST(ScanListMembers, ThirtyOneAtMostAndTheirOwnFieldsStay) {
  ListFixture f(kMD390);
  f.Channels(40);
  Lists(f, 1);
  SetScanListField(f.s(), 0, scan_list_fields::kPriority1, 5);
  std::vector<int> all;
  for (int i = 1; i <= 40; ++i) all.push_back(i);
  // Forty channels are offered, but only the first 31 are stored. A later add into the full list
  // returns 0.
  EXPECT_EQ(AddMembersTo(f.s(), ScanListMemberHolder(), 0, all), 31);
  const int more[] = {32};
  EXPECT_EQ(AddMembersTo(f.s(), ScanListMemberHolder(), 0, more), 0);
  const int remove[] = {4};
  // The 4 here is a zero-based row, so channel 5 is removed and 30 members remain.
  EXPECT_EQ(RemoveMembersFrom(f.s(), ScanListMemberHolder(), 0, remove), 30);
  EXPECT_EQ(ScanListField(f.s(), 0, scan_list_fields::kPriority1), 5u);  // removing keeps the priority
  // Channel 5 is free again after the removal, and channels 32 to 40 were never added.
  EXPECT_EQ(ScanListAvailableChannels(f.s(), 0), (std::vector<int>{5, 32, 33, 34, 35, 36, 37, 38, 39, 40}));
}

}  // namespace
}  // namespace varnholt
