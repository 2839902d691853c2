// Receive group lists: channel references on insert/move/delete, members from group-call contacts.
#include <gtest/gtest.h>

#include "codeplug/ListFixture.h"
#include "codeplug/MemberEdit.h"
#include "codeplug/RxGroupBlock.h"

namespace varnholt {
namespace {

using test::ListFixture;

// Names lists G1 to Gn, so each record is in use and can be told apart after a move.
void Groups(ListFixture& f, int count) {
  for (int i = 0; i < count; ++i) InitGroupRecord(f.s(), i, Utf8ToUtf16("G" + std::to_string(i + 1)));
}
// Group list records are 96 bytes each, starting at the rx_groups block.
std::string GroupName(ListFixture& f, int index) {
  return f.NameAt(f.s().rx_groups + 96 * static_cast<size_t>(index));
}
// Writes the raw member array without any check, so tests can plant arrays the editor would never
// produce.
void SetEntries(ListFixture& f, int index, std::vector<uint16_t> m) {
  WriteMembers(f.s(), RxGroupMemberHolder(), index, m);
}

TEST(RxGroupRecord, DefaultRecordIsZerosAndAName) {
  ListFixture f(kMD390);
  InitGroupRecord(f.s(), 0, u"New group");
  const uint8_t* rec = RxGroupRecord(f.s(), 0);
  EXPECT_EQ(GroupName(f, 0), "New group");
  // Everything after the 9-unit name, up to the end of the 96-byte record, must be zero.
  for (int i = 18; i < 96; ++i) EXPECT_EQ(rec[i], 0) << i;
}

TEST(RxGroupDelete, ChannelsOfAnyModeLoseTheListAndLaterListsMoveDown) {
  ListFixture f(kMD390);
  Groups(f, 6);
  f.Channels(12);
  f.Channel(10, 1);  // analogue channel 10 refers to list 3 as well
  f.SetChannelByte(10, 12, 3);
  f.SetChannelByte(11, 12, 3);
  f.SetChannelByte(12, 12, 5);
  f.SetChannelByte(1, 12, 2);
  test::ScriptedPrompter ask;
  ask.answers = {true};
  // Only the analogue channel 11 is counted in the question, yet both channel 10 and channel 11
  // lose list 3. References to later lists drop by one (5 becomes 4), and the return value 0 means
  // the list was deleted.
  ASSERT_EQ(DeleteGroupList(f.s(), 3, &ask), 0);
  ASSERT_EQ(ask.Count("ask"), 1);
  EXPECT_EQ(ask.shown[0].text, "\"G3\" is used in .. \n\n1 channels \n\nDelete the group ? ");
  EXPECT_EQ(f.ChannelByte(11, 12), 0);
  EXPECT_EQ(f.ChannelByte(10, 12), 0);  // would otherwise name G4, now list 3
  EXPECT_EQ(f.ChannelByte(12, 12), 4);
  EXPECT_EQ(f.ChannelByte(1, 12), 2);
  EXPECT_EQ(GroupName(f, 2), "G4");
  EXPECT_EQ(CountRxGroups(f.s()), 5);
}

TEST(RxGroupDelete, DecliningKeepsEverythingAndTheLastListLeavesGroupOne) {
  ListFixture f(kMD390);
  Groups(f, 1);
  f.Channels(1);
  f.SetChannelByte(1, 12, 1);
  std::vector<uint8_t> before = f.s().image;
  test::ScriptedPrompter ask;
  // A prompter with no scripted answers declines, and the image is left unchanged. Index 0 gives
  // -2, and list 251 gives -1.
  EXPECT_EQ(DeleteGroupList(f.s(), 1, &ask), -1);
  EXPECT_EQ(f.s().image, before);
  EXPECT_EQ(DeleteGroupList(f.s(), 0, &ask), -2);
  EXPECT_EQ(DeleteGroupList(f.s(), 251, &ask), -1);
  // Without a prompter the list is deleted without a question. Deleting the only list leaves a
  // record named "Group 1", and the channel's reference is cleared.
  ASSERT_EQ(DeleteGroupList(f.s(), 1, nullptr), 0);
  EXPECT_EQ(GroupName(f, 0), "Group 1");
  EXPECT_EQ(f.ChannelByte(1, 12), 0);
}

TEST(RxGroupInsert, EveryChannelKeepsItsListAndGapsStopTheShift) {
  ListFixture f(kMDUV390);
  Groups(f, 5);
  InitGroupRecord(f.s(), 2, u"");  // gap at list 3
  f.Channels(3);
  f.SetChannelByte(1, 12, 1);
  f.SetChannelByte(2, 12, 2);
  f.SetChannelByte(3, 12, 4);  // beyond the gap
  *f.at(f.s().vfos + 12) = 2;
  // Inserting at index 0 shifts lists up until the gap at index 2: G1 moves to index 1 and G2
  // fills the gap, while G4 stays at index 3. Channel references 1 and 2 become 2 and 3, 4 stays,
  // and the VFO byte at +12 is renumbered as well.
  ASSERT_EQ(InsertGroupList(f.s(), 0), 0);
  EXPECT_EQ(GroupName(f, 0), "New group");
  EXPECT_EQ(GroupName(f, 2), "G2");
  EXPECT_EQ(GroupName(f, 3), "G4");
  EXPECT_EQ(f.ChannelByte(1, 12), 2);
  EXPECT_EQ(f.ChannelByte(2, 12), 3);
  EXPECT_EQ(f.ChannelByte(3, 12), 4);
  EXPECT_EQ(*f.at(f.s().vfos + 12), 3);
}

TEST(RxGroupMove, ChannelsFollowTheMovedList) {
  ListFixture f(kMD390);
  Groups(f, 5);
  f.Channels(5);
  for (int n = 1; n <= 5; ++n) f.SetChannelByte(n, 12, static_cast<uint8_t>(n));
  const int sel[] = {4};
  // List 5 moved by 2 lands at index 2, giving the order G1, G2, G5, G3, G4. References therefore
  // map 3 to 4, 4 to 5 and 5 to 3.
  MovePlan plan = MoveSelectedGroupLists(f.s(), 5, sel, 2);
  EXPECT_EQ(plan.selected, std::vector<int>{2});
  EXPECT_EQ(GroupName(f, 2), "G5");
  std::vector<int> got;
  for (int n = 1; n <= 5; ++n) got.push_back(f.ChannelByte(n, 12));
  EXPECT_EQ(got, (std::vector<int>{1, 2, 4, 5, 3}));
}

TEST(RxGroupMembers, OnlyGroupCallContactsAreOfferedButOthersStillShow) {
  ListFixture f(kMD390);
  f.Contacts(6);
  SetContactCallType(f.s(), 1, kPrivateCall);
  SetContactCallType(f.s(), 3, 5);  // unknown type
  Groups(f, 1);
  SetEntries(f, 0, {2, 3});  // a private-call member, as pasted from elsewhere
  // Contact indices here count from 0 while member numbers count from 1, so index 1 is contact 2.
  // The members show as stored, the private-call contact 2 included. The available list offers
  // only group-call contacts that are not already members, which leaves out 2, 3 and 4.
  EXPECT_EQ(RxGroupMembers(f.s(), 0), (std::vector<int>{2, 3}));
  EXPECT_EQ(RxGroupAvailableContacts(f.s(), 0), (std::vector<int>{1, 5, 6}));
}

TEST(RxGroupMembers, BadArraysShowWithoutBeingChanged) {
  ListFixture f(kMD390);
  f.Contacts(10);
  Groups(f, 3);
  SetEntries(f, 0, {4, 0, 7, 0, 9});
  SetEntries(f, 1, {2, 1001, 3});  // beyond the contact table
  SetEntries(f, 2, {8, 20});       // 20 is no contact in use
  std::vector<uint8_t> before = f.s().image;
  // A list's members end at its first zero, so {4,0,7,0,9} shows only 4. The set {2,1001,3} stops
  // at 1001. Contact 20 still shows although it is not in use.
  EXPECT_EQ(RxGroupMembers(f.s(), 0), std::vector<int>{4});
  EXPECT_EQ(RxGroupMembers(f.s(), 1), std::vector<int>{2});
  EXPECT_EQ(RxGroupMembers(f.s(), 2), (std::vector<int>{8, 20}));
  // Only member 4 is excluded, so nine of the ten contacts are offered.
  EXPECT_EQ(RxGroupAvailableContacts(f.s(), 0).size(), 9u);
  EXPECT_EQ(f.s().image, before);
  // The next removal compacts the array.
  const int none[] = {-1};
  // Position -1 removes nothing, but the write compacts the array to {4,7,9} and returns 3.
  EXPECT_EQ(RemoveMembersFrom(f.s(), RxGroupMemberHolder(), 0, none), 3);
  EXPECT_EQ(RxGroupMembers(f.s(), 0), (std::vector<int>{4, 7, 9}));
}

TEST(RxGroupMembers, AddingSkipsMembersAndStopsWhenFull) {
  ListFixture f(kMD390);
  f.Contacts(40);
  Groups(f, 1);
  const int first[] = {3, 3, 5};
  // The repeated 3 is added only once, so the call returns 2.
  EXPECT_EQ(AddMembersTo(f.s(), RxGroupMemberHolder(), 0, first), 2);
  std::vector<int> many;
  for (int i = 1; i <= 40; ++i) many.push_back(i);
  // 1 to 40 less the members 3 and 5 leaves 38 candidates. Only 30 are added before the list is
  // full at 32 members, and then 40 finds no room.
  EXPECT_EQ(AddMembersTo(f.s(), RxGroupMemberHolder(), 0, many), 30);
  EXPECT_EQ(RxGroupMembers(f.s(), 0).size(), 32u);
  const int more[] = {40};
  EXPECT_EQ(AddMembersTo(f.s(), RxGroupMemberHolder(), 0, more), 0);
}

}  // namespace
}  // namespace varnholt
