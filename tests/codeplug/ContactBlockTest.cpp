// Contacts: records, insert/delete/move with every reference following, and bad input.
#include <gtest/gtest.h>

#include <cstring>

#include "codeplug/ContactBlock.h"
#include "codeplug/ListFixture.h"
#include "codeplug/RxGroupBlock.h"

namespace varnholt {
namespace {

using test::ListFixture;

// These are fixed image offsets used to place references by hand. The strides used below are 4
// bytes per one-touch entry, 2 per number key, 16 per GPS entry and 64 between VFO records.
constexpr size_t kOneTouch = 0x2339;
constexpr size_t kNumberKeys = 0x2351;
constexpr size_t kGps = 0x3EE65;
constexpr size_t kVfos = 0x2F125;

// Returns the offset of a one-based receive group list. Each record is 96 bytes, so group 2 starts
// at rx_groups + 96.
size_t Group(const Codeplug& s, int number) {
  return s.rx_groups + 96 * static_cast<size_t>(number - 1);
}

// Names the group and writes its 32 two-byte member slots from offset 32. The vector is padded
// with zeros, so slots past the given members are set to 0.
void SetGroupMembers(ListFixture& f, int group, std::vector<uint16_t> m) {
  f.SetName(Group(f.s(), group), "G" + std::to_string(group));
  m.resize(32, 0);
  for (int i = 0; i < 32; ++i) f.SetU16(Group(f.s(), group) + 32 + 2 * i, m[i]);
}
// Reads the first n member slots back, so tests can check that trailing slots stay 0.
std::vector<uint16_t> GroupEntries(ListFixture& f, int group, int n) {
  std::vector<uint16_t> m;
  for (int i = 0; i < n; ++i) m.push_back(f.U16(Group(f.s(), group) + 32 + 2 * i));
  return m;
}
// Writes one-touch entry k as two mode bytes followed by the contact number at bytes 2-3. The
// tests below show the number renumbered only for mode 0xD0; 0xE8 and 0xC1 entries keep theirs.
void SetOneTouch(ListFixture& f, int k, uint8_t b0, uint8_t b1, uint16_t contact) {
  *f.at(kOneTouch + 4 * k) = b0;
  *f.at(kOneTouch + 4 * k + 1) = b1;
  f.SetU16(kOneTouch + 4 * k + 2, contact);
}

// A named record gets ID 0 and flag byte 0xC1, with its name trimmed. A blank name gives the empty
// pattern instead: all 0xFF except flag byte 0xC0.
TEST(ContactRecord, FreshAndEmptyRecords) {
  uint8_t rec[36];
  MakeContactRecord(rec, u"  Local  ");
  EXPECT_EQ(ReadDmrId24(rec), 0u);
  EXPECT_EQ(rec[3], 0xC1);
  EXPECT_EQ(ReadNameField(rec + 4), u"Local");
  EXPECT_EQ(ReadU16(rec + 4 + 2 * 5), 0);  // units after the name are 0
  MakeContactRecord(rec, u"   ");
  const uint8_t empty[4] = {0xFF, 0xFF, 0xFF, 0xC0};
  EXPECT_EQ(std::memcmp(rec, empty, 4), 0);
  for (int i = 4; i < 36; ++i) EXPECT_EQ(rec[i], 0xFF) << i;
}

TEST(ContactRecord, CallTypeTextsIncludingUnknownCodes) {
  EXPECT_STREQ(CallTypeText(0), "-");
  EXPECT_STREQ(CallTypeText(1), "Group call");
  EXPECT_STREQ(CallTypeText(4), "Displatch call");
  EXPECT_STREQ(CallTypeText(6), "Unknown");
  EXPECT_STREQ(CallTypeText(7), "Unknown");
}

TEST(ContactEdit, CellEditsKeepTheOtherFlagBits) {
  ListFixture f(kMD390);
  f.Contacts(2);
  uint8_t* rec = ContactRecord(f.s(), 0);
  rec[3] = 0x1F;  // unknown call type 7, bits 3 and 4 set, bits 6-7 clear
  // Starting from 0x1F, the low three bits give call type 7, which steps to 1. Bits 3-4 (0x18) are
  // kept and bits 6-7 are set, so 0xC0 | 0x18 | 0x01 = 0xD9.
  StepContactCallType(f.s(), 0);
  EXPECT_EQ(rec[3], 0xD9);  // type 1, bits 3-4 kept, 6-7 set
  // Stepping cycles through 1, 2 and 3 and wraps back to 1. Two steps from type 1 reach 3 and a
  // third step returns to 1.
  StepContactCallType(f.s(), 0);
  StepContactCallType(f.s(), 0);
  EXPECT_EQ(ContactCallType(f.s(), 0), 3u);
  StepContactCallType(f.s(), 0);
  EXPECT_EQ(ContactCallType(f.s(), 0), 1u);
  SetContactRxTone(f.s(), 1, true);
  // 0xE1 is a fresh record's 0xC1 with bit 5 (0x20) added by the receive tone.
  EXPECT_EQ(ContactRecord(f.s(), 1)[3], 0xE1);

  // IDs are 24-bit. 16777215, which is 2^24 - 1, is the largest accepted, and 16777216 is refused.
  // Text with a non-digit is refused, and 0 is accepted.
  EXPECT_FALSE(SetContactIdText(f.s(), 0, "16777216"));
  EXPECT_FALSE(SetContactIdText(f.s(), 0, "12x"));
  EXPECT_TRUE(SetContactIdText(f.s(), 0, "0"));
  EXPECT_EQ(ContactId(f.s(), 0), 0u);
  EXPECT_TRUE(SetContactIdText(f.s(), 0, "16777215"));
  EXPECT_EQ(ContactId(f.s(), 0), 16777215u);

  // A blank name is refused and leaves C2 in place. A longer name is trimmed and then cut to 16
  // characters.
  EXPECT_FALSE(SetContactName(f.s(), 1, u"   "));
  EXPECT_EQ(f.ContactNameAt(1), "C2");
  EXPECT_TRUE(SetContactName(f.s(), 1, u"  A name longer than sixteen  "));
  EXPECT_EQ(f.ContactNameAt(1), "A name longer th");
}

// Deleting contact 5 of 10 must clear every reference to 5 and lower every reference above 5 by
// one. This applies to groups, channels, one-touch entries, number keys, GPS and VFO entries.
TEST(ContactDelete, EveryReferenceFollowsAndNoneNamesTheNextContact) {
  ListFixture f(kMDUV390);
  f.Contacts(10);
  f.Channels(4);
  f.Channel(4, 1);  // analogue
  SetGroupMembers(f, 1, {3, 5, 7});
  f.SetChannelContact(1, 7);
  f.SetChannelContact(2, 5);
  f.SetChannelContact(4, 5);      // analogue channel holding the deleted contact
  SetOneTouch(f, 0, 0xD0, 1, 5);  // digital call to 5: cleared
  SetOneTouch(f, 1, 0xD0, 1, 8);  // digital call to 8: becomes 7
  SetOneTouch(f, 2, 0xE8, 1, 8);  // analogue: bytes 2-3 are no contact and stay
  // Number key 3 names the deleted contact, and key 4 names contact 6, which becomes 5.
  f.SetU16(kNumberKeys + 2 * 3, 5);
  f.SetU16(kNumberKeys + 2 * 4, 6);
  // GPS entries hold a contact at bytes 4-5. Entry 2 names the deleted 5, and entry 3 names 9,
  // which becomes 8.
  f.SetU16(kGps + 16 * 2 + 4, 5);
  f.SetU16(kGps + 16 * 3 + 4, 9);
  f.SetU16(kVfos + 6, 5);
  f.SetU16(kVfos + 64 + 6, 9);

  // The prompter answers yes once. The question lists one count per kind of use and must be asked
  // exactly once.
  test::ScriptedPrompter ask;
  ask.answers = {true};
  ASSERT_EQ(DeleteContact(f.s(), 5, &ask), 0);
  ASSERT_EQ(ask.Count("ask"), 1);
  EXPECT_EQ(ask.shown[0].text,
            "\"C5\" is used in .. \n\n1 side buttons \n1 key pad contacts \n1 groups \n1 channels \n1 GPS "
            "settings \n\nDelete the contact ? ");

  // Group 1 held {3, 5, 7}. The 5 is removed, 7 becomes 6 and the list closes up to {3, 6, 0, 0}.
  EXPECT_EQ(GroupEntries(f, 1, 4), (std::vector<uint16_t>{3, 6, 0, 0}));
  EXPECT_EQ(f.ChannelContact(1), 6);
  EXPECT_EQ(f.ChannelContact(2), 0);
  EXPECT_EQ(f.ChannelContact(4), 0);  // not left naming contact 6, which now has number 5
  EXPECT_EQ(f.U16(kOneTouch), 0);
  EXPECT_EQ(f.U16(kOneTouch + 2), 0);
  EXPECT_EQ(f.U16(kOneTouch + 4 + 2), 7);
  EXPECT_EQ(f.U16(kOneTouch + 8 + 2), 8);
  EXPECT_EQ(f.U16(kNumberKeys + 2 * 3), 0);
  EXPECT_EQ(f.U16(kNumberKeys + 2 * 4), 5);
  EXPECT_EQ(*f.at(kGps + 16 * 2 + 3), 0xFF);  // reset entry 00 00 00 FF 00 00 FF..
  EXPECT_EQ(f.U16(kGps + 16 * 2 + 4), 0);
  EXPECT_EQ(f.U16(kGps + 16 * 3 + 4), 8);
  EXPECT_EQ(f.U16(kVfos + 6), 0);
  EXPECT_EQ(f.U16(kVfos + 64 + 6), 8);

  // Nine contacts remain, with the old sixth now at index 4. The freed last record of the table
  // carries the empty flag 0xC0.
  EXPECT_EQ(CountContacts(f.s()), 9);
  EXPECT_EQ(f.ContactNameAt(4), "C6");
  const uint8_t* last = ContactRecord(f.s(), ContactCapacity(f.s()) - 1);
  EXPECT_EQ(last[3], 0xC0);
}

TEST(ContactDelete, DecliningChangesNothingAndUnusedContactsAreNotAsked) {
  ListFixture f(kMD390);
  f.Contacts(3);
  f.Channels(1);
  f.SetChannelContact(1, 2);
  std::vector<uint8_t> before = f.s().image;
  test::ScriptedPrompter ask;
  ask.answers = {false};
  // Declining returns -3 and leaves the image byte-identical. Contact 3 is used nowhere, so it is
  // then deleted without a second question.
  EXPECT_EQ(DeleteContact(f.s(), 2, &ask), -3);
  EXPECT_EQ(f.s().image, before);
  EXPECT_EQ(DeleteContact(f.s(), 3, &ask), 0);  // used nowhere: no question
  EXPECT_EQ(ask.Count("ask"), 1);
}

// Deleting the only contact does not empty the table. Record 0 becomes Contact 1 with ID 0 and
// call type 1.
TEST(ContactDelete, TheOnlyContactLeavesContactOne) {
  ListFixture f(kMD390);
  f.Contacts(1);
  ASSERT_EQ(DeleteContact(f.s(), 1, nullptr), 0);
  EXPECT_EQ(CountContacts(f.s()), 1);
  EXPECT_EQ(f.ContactNameAt(0), "Contact 1");
  EXPECT_EQ(ContactId(f.s(), 0), 0u);
  EXPECT_EQ(ContactCallType(f.s(), 0), 1u);
}

// Contact number 0 gives -2. Numbers or indexes outside the table give -1, as does adding to or
// deleting from a default-constructed Codeplug. None of these calls changes the image.
TEST(ContactDelete, ArgumentsOutsideTheTable) {
  ListFixture f(kMD390);
  f.Contacts(2);
  std::vector<uint8_t> before = f.s().image;
  EXPECT_EQ(DeleteContact(f.s(), 0, nullptr), -2);
  EXPECT_EQ(DeleteContact(f.s(), 1001, nullptr), -1);
  EXPECT_EQ(MoveContact(f.s(), -1, 1), -1);
  EXPECT_EQ(MoveContact(f.s(), 1000, 1), -1);
  EXPECT_EQ(f.s().image, before);
  Codeplug empty;
  EXPECT_EQ(AddContact(empty, -1), -1);
  EXPECT_EQ(DeleteContact(empty, 1, nullptr), -1);
}

// Inserting at index 0 raises every contact reference by one: channel contacts 1 and 3 become 2
// and 4, group entries 1-3 become 2-4, and VFO 2 becomes 3. The one-touch entry with mode 0xC1
// keeps 1.
TEST(ContactInsert, ReferencesGrowAndAppendWritesAtTheFirstFreeRecord) {
  ListFixture f(kMDUV390);
  f.Contacts(3);
  f.Channels(2);
  f.SetChannelContact(1, 1);
  f.SetChannelContact(2, 3);
  SetGroupMembers(f, 2, {1, 2, 3});
  SetOneTouch(f, 0, 0xC1, 1, 1);  // mode none: not a contact
  f.SetU16(kVfos + 6, 2);
  ASSERT_EQ(AddContact(f.s(), 0), 0);
  EXPECT_EQ(f.ContactNameAt(0), "New contact");
  EXPECT_EQ(f.ContactNameAt(1), "C1");
  EXPECT_EQ(f.ChannelContact(1), 2);
  EXPECT_EQ(f.ChannelContact(2), 4);
  EXPECT_EQ(GroupEntries(f, 2, 4), (std::vector<uint16_t>{2, 3, 4, 0}));
  EXPECT_EQ(f.U16(kOneTouch + 2), 1);
  EXPECT_EQ(f.U16(kVfos + 6), 3);
  // With index -1, and with an index past the end, the contact goes to the first free record, 4
  // and then 5, so the count reaches 6.
  EXPECT_EQ(AddContact(f.s(), -1), 4);
  EXPECT_EQ(AddContact(f.s(), 100), 5);  // beyond the list: appends
  EXPECT_EQ(CountContacts(f.s()), 6);
}

// Record 4 is emptied, so inserting at index 1 shifts only records 1-3 into 2-4 and fills the gap.
// Channel contact 2 becomes 3 and contact 4 becomes 5, while contact 7 lies past the gap and stays
// 7.
TEST(ContactInsert, AGapStopsTheShiftSoNoContactInUseIsOverwritten) {
  ListFixture f(kMD390);
  f.Contacts(8);
  MakeContactRecord(ContactRecord(f.s(), 4), u"");  // a gap at record 4, as a radio can leave
  f.Channels(3);
  f.SetChannelContact(1, 2);
  f.SetChannelContact(2, 7);  // beyond the gap: its record does not move
  f.SetChannelContact(3, 4);
  ASSERT_EQ(AddContact(f.s(), 1), 1);
  EXPECT_EQ(f.ContactNameAt(1), "New contact");
  EXPECT_EQ(f.ContactNameAt(4), "C4");
  EXPECT_EQ(f.ContactNameAt(5), "C6");
  EXPECT_EQ(f.ContactNameAt(7), "C8");
  EXPECT_EQ(f.ChannelContact(1), 3);
  EXPECT_EQ(f.ChannelContact(2), 7);
  EXPECT_EQ(f.ChannelContact(3), 5);
}

// 1000 contacts fill this model's table, so both insert and append return -2 and leave the image
// unchanged.
TEST(ContactInsert, AFullTableRefuses) {
  ListFixture f(kMD390);
  f.Contacts(1000);
  std::vector<uint8_t> before = f.s().image;
  EXPECT_EQ(AddContact(f.s(), 0), -2);
  EXPECT_EQ(AddContact(f.s(), -1), -2);
  EXPECT_EQ(f.s().image, before);
}

// MoveContact(4, 2) moves C5 from index 4 to index 2 and returns 3, its new number. References to
// 5 become 3, and the numbers 3 and 4 in between rise to 4 and 5.
TEST(ContactMove, MovingUpByTwoRenumbersTheNumbersBetween) {
  ListFixture f(kTP660);
  f.Contacts(8);
  f.Channels(6);
  for (int n = 1; n <= 6; ++n) f.SetChannelContact(n, static_cast<uint16_t>(n));
  SetOneTouch(f, 0, 0xD0, 1, 5);
  SetOneTouch(f, 1, 0xE8, 1, 5);  // analogue: unchanged
  f.SetU16(kVfos + 6, 5);         // the TP660 has VFO records too
  EXPECT_EQ(MoveContact(f.s(), 4, 2), 3);
  EXPECT_EQ(f.ContactNameAt(2), "C5");
  EXPECT_EQ(f.ContactNameAt(3), "C3");
  EXPECT_EQ(f.ContactNameAt(4), "C4");
  std::vector<uint16_t> got;
  for (int n = 1; n <= 6; ++n) got.push_back(f.ChannelContact(n));
  EXPECT_EQ(got, (std::vector<uint16_t>{1, 2, 4, 5, 3, 6}));
  EXPECT_EQ(f.U16(kOneTouch + 2), 3);
  EXPECT_EQ(f.U16(kOneTouch + 4 + 2), 5);
  EXPECT_EQ(f.U16(kVfos + 6), 3);
}

TEST(ContactMove, SelectedBlocksAreLimitedAtBothEnds) {
  // Each case gives the selected indexes, the requested places (positive moves up), the distance
  // actually moved and the selection afterwards.
  struct Case {
    std::vector<int> selected;
    int places;
    int moved;
    std::vector<int> now_selected;
  };
  // In the second case the last selected index 5 of 10 can reach at most 9, so the request of -10
  // is limited to -4 and {3, 5} becomes {7, 9}.
  const Case cases[] = {
      {{3, 4}, 10, 3, {0, 1}},    // up by 10 from index 3 moves by 3
      {{3, 5}, -10, -4, {7, 9}},  // last selected 4 places above the end
      {{0, 2}, 1, 0, {0, 2}},     // item 0 selected: nothing moves up
      {{2, 4}, 1, 1, {1, 3}},     // spacing kept
  };
  for (const Case& c : cases) {
    ListFixture f(kMD390);
    f.Contacts(10);
    f.Channels(1);
    // Channel 1 names the first selected contact, so the last check proves that the reference
    // follows it to its new index.
    f.SetChannelContact(1, static_cast<uint16_t>(c.selected.front() + 1));
    MovePlan plan = MoveSelectedContacts(f.s(), 10, c.selected, c.places);
    EXPECT_EQ(plan.distance, c.moved);
    EXPECT_EQ(plan.selected, c.now_selected);
    EXPECT_EQ(f.ContactNameAt(c.now_selected.front()), "C" + std::to_string(c.selected.front() + 1));
    EXPECT_EQ(f.ChannelContact(1), c.now_selected.front() + 1);
  }
}

}  // namespace
}  // namespace varnholt
