// Renumbering of references to channels and emergency systems across every holder block.
#include <gtest/gtest.h>

#include <cstring>

#include "codeplug/Encodings.h"
#include "codeplug/RecordOrder.h"
#include "codeplug/References.h"
#include "harness/TestSupport.h"

namespace varnholt {
namespace {

// A slot of a model with every holder block zeroed, so each test writes only what it checks.
struct RefFixture {
  // The fixture owns its codeplug directly and does not use a workspace, so no template bytes are
  // involved.
  Codeplug s;
  explicit RefFixture(int model) {
    s.model = model;
    // The whole image is zero, which here means "no reference", so only the values a test writes
    // take part in renumbering.
    s.image.assign(ImageSizeForModel(model), 0x00);
    ComputeBlockMap(s);
  }
  // Looks a holder up by its display name; an unknown name is reported as a test failure.
  const ReferenceHolder& H(const char* name) {
    const ReferenceHolder* h = HolderByName(name);
    EXPECT_NE(h, nullptr) << name;
    return *h;
  }
  void SetMembers(const char* holder, int record, std::vector<uint16_t> m) { WriteMembers(s, H(holder), record, m); }
  // Reads a record's member array and resizes it to n, so a comparison also covers the trailing
  // zeros after the last member.
  std::vector<uint16_t> Members(const char* holder, int record, size_t n) {
    auto m = ReadMembers(s, H(holder), record);
    m.resize(n);
    return m;
  }
  uint16_t U16(size_t off) { return ReadU16(s.image.data() + off); }
  void SetU16(size_t off, uint16_t v) { WriteU16(s.image.data() + off, v); }
  // Writes a record's name field. The tests name an emergency system to put it in use, and an
  // unnamed system, such as system 4 below, is left alone.
  void Name(size_t record_start, const char* name) { WriteNameField(s.image.data() + record_start, Utf8ToUtf16(name)); }
};

constexpr size_t kEmergency = 0x5C95;
// Systems are numbered from 1 after a 16-byte header, in 40-byte records: system 1 starts at
// 0x5CA5.
size_t SystemRecord(int n) {
  return kEmergency + 16 + 40 * (n - 1);
}
// Scan lists are 104-byte records numbered from 1.
size_t ScanList(int n) {
  return 0x18A85 + 104 * (n - 1);
}
// DTMF entries are 24 bytes each and GPS entries 16 bytes each, and both are indexed from 0.
size_t Dtmf(int e) {
  return 0x304E5 + 24 * e;
}
size_t Gps(int g) {
  return 0x3EE65 + 16 * g;
}

TEST(References, MoveShiftsTheNumbersBetween) {
  RefFixture f(kMD390);
  f.SetMembers("zone bank A", 0, {2, 3, 4, 5, 6});
  // Moving channel 5 to position 3 raises the references to 3 and 4 by one and turns 5 into 3:
  // {2,3,4,5,6} becomes {2,4,5,3,6}. Moving it back restores the list.
  RenumberOnMove(f.s, RefTarget::Channel, 5, 3);
  EXPECT_EQ(f.Members("zone bank A", 0, 6), (std::vector<uint16_t>{2, 4, 5, 3, 6, 0}));
  RenumberOnMove(f.s, RefTarget::Channel, 3, 5);
  EXPECT_EQ(f.Members("zone bank A", 0, 6), (std::vector<uint16_t>{2, 3, 4, 5, 6, 0}));
}

TEST(References, InsertKeepsNoneAndSpecialValues) {
  RefFixture f(kMDUV390);
  f.SetU16(Gps(3), 0);
  f.SetU16(Gps(4), 1);
  f.SetU16(ScanList(1) + 32, 0);       // "Selected"
  f.SetU16(ScanList(1) + 34, 0xFFFF);  // "None"
  f.SetU16(ScanList(1) + 36, 5);
  f.SetU16(Dtmf(2) + 20, 3000);  // the last channel: nothing after it to become
  // Inserting at channel 1 with record 2999 free shifts the references from 1 up to that free
  // record by one (GPS 1 becomes 2, scan member 5 becomes 6). Zero, 0xFFFF and 3000, which lies
  // past the free record, keep their values.
  RenumberOnInsert(f.s, RefTarget::Channel, 1, 2999);
  EXPECT_EQ(f.U16(Gps(3)), 0);
  EXPECT_EQ(f.U16(Gps(4)), 2);
  EXPECT_EQ(f.U16(ScanList(1) + 32), 0);
  EXPECT_EQ(f.U16(ScanList(1) + 34), 0xFFFF);
  EXPECT_EQ(f.U16(ScanList(1) + 36), 6);
  EXPECT_EQ(f.U16(Dtmf(2) + 20), 3000);
}

TEST(References, InsertBeforeAGapShiftsOnlyUpToTheGap) {
  RefFixture f(kMD390);
  f.SetMembers("scan list members", 0, {1, 4, 6, 9});
  RenumberOnInsert(f.s, RefTarget::Channel, 2, 5);  // records 1..4 move, record 5 was free
  // Only 4 is below the free record 5, so it becomes 5. 1 lies below the insert point, and 6 and 9
  // lie past the free record, so they keep their numbers.
  EXPECT_EQ(f.Members("scan list members", 0, 5), (std::vector<uint16_t>{1, 5, 6, 9, 0}));
}

TEST(References, DeleteRemovesAndRenumbersEverywhere) {
  RefFixture f(kMDUV390);
  // Zone 1 bank A holds 7 at the seam between the zone record and its extension.
  std::vector<uint16_t> bank_a(20);
  // The first 16 entries are 20 to 35, entry 16 is 7 and entries 17 to 19 are 57 to 59. The next
  // line replaces 35 with 7, so both sides of the seam hold 7.
  for (int i = 0; i < 20; ++i) bank_a[i] = static_cast<uint16_t>(i < 16 ? 20 + i : (i == 16 ? 7 : 40 + i));
  bank_a[15] = 7;
  f.SetMembers("zone bank A", 0, bank_a);
  f.SetMembers("zone bank B", 0, {7, 8});
  f.SetMembers("scan list members", 2, {1, 7, 9});
  f.SetU16(ScanList(3) + 32, 7);
  f.SetU16(ScanList(3) + 36, 8);
  f.Name(SystemRecord(1), "Sys");
  f.SetU16(SystemRecord(1) + 36, 7);
  f.Name(SystemRecord(2), "Low");
  f.SetU16(SystemRecord(2) + 36, 3);
  f.Name(SystemRecord(3), "Far");
  f.SetU16(SystemRecord(3) + 36, 0xFFFF);
  f.SetU16(Dtmf(1) + 20, 7);
  const uint8_t dtmf_entry[20] = {2,    0x21, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                  0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 2,    1,    5,    3};  // ID "12", Stun, ack 5
  std::memcpy(f.s.image.data() + Dtmf(1), dtmf_entry, sizeof dtmf_entry);
  f.SetU16(Gps(0), 9);
  f.SetU16(Gps(5), 7);

  // Uses are counted per holder record, not per reference. Zone 1 holds 7 in both banks and scan
  // list 3 holds it twice, yet each of them counts once.
  auto uses = CollectUses(f.s, RefTarget::Channel, 7);
  auto counts = CountUses(uses);
  EXPECT_EQ(FormatUsesQuestion("Chan 7", counts, "Delete the channel ? "),
            "\"Chan 7\" is used in .. \n\n1 emergency systems \n1 zones \n1 scan lists \n1 DTMF settings "
            "\n1 GPS settings \n\nDelete the channel ? ");

  // Deleting channel 7 removes each 7 and lowers every higher number by one. Bank A closes up
  // across the seam: 20 to 34 become 19 to 33, and 57 to 59 become 56 to 58 at entries 15 to 17,
  // followed by zeros.
  RenumberOnDelete(f.s, RefTarget::Channel, 7);
  auto a = f.Members("zone bank A", 0, 20);
  EXPECT_EQ(a[14], 33);
  EXPECT_EQ(a[15], 56);  // the extension's members closed up across the seam
  EXPECT_EQ(a[17], 58);
  EXPECT_EQ(a[18], 0);
  EXPECT_EQ(f.Members("zone bank B", 0, 3), (std::vector<uint16_t>{7, 0, 0}));  // 8 became 7
  EXPECT_EQ(f.Members("scan list members", 2, 3), (std::vector<uint16_t>{1, 8, 0}));
  // In the single-value slot at +32 a deleted reference becomes 0xFFFF, not 0, while 8 at +36
  // becomes 7.
  EXPECT_EQ(f.U16(ScanList(3) + 32), 0xFFFF);
  EXPECT_EQ(f.U16(ScanList(3) + 36), 7);
  // System 1's reference to 7 becomes 0. The value 3 lies below the deleted number and 0xFFFF is a
  // special value, so both stay.
  EXPECT_EQ(f.U16(SystemRecord(1) + 36), 0);
  EXPECT_EQ(f.U16(SystemRecord(2) + 36), 3);
  EXPECT_EQ(f.U16(SystemRecord(3) + 36), 0xFFFF);
  // A DTMF decode entry loses only its revert channel; its ID, response and ack stay.
  EXPECT_EQ(f.U16(Dtmf(1) + 20), 0);
  EXPECT_EQ(std::memcmp(f.s.image.data() + Dtmf(1), dtmf_entry, sizeof dtmf_entry), 0);
  // A GPS entry that referred to the deleted channel is reset whole to this blank pattern, while
  // GPS 0 only has 9 lowered to 8.
  const uint8_t gps_blank[16] = {0, 0, 0, 0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(std::memcmp(f.s.image.data() + Gps(5), gps_blank, 16), 0);
  EXPECT_EQ(f.U16(Gps(0)), 8);
}

TEST(References, OutOfRangeAndUnusedHoldersAreLeftAlone) {
  RefFixture f(kMD390);
  f.SetMembers("zone bank A", 0, {1001, 5});
  f.SetU16(SystemRecord(4) + 36, 5);  // system 4 not in use
  // 1001 lies outside the channel range and stays as it is, while 5 above the deleted 2 becomes 4.
  RenumberOnDelete(f.s, RefTarget::Channel, 2);
  EXPECT_EQ(f.Members("zone bank A", 0, 2), (std::vector<uint16_t>{1001, 4}));
  EXPECT_EQ(f.U16(SystemRecord(4) + 36), 5);
  // For MD390 bank A holds 16 members and bank B none.
  EXPECT_EQ(MemberCapacity(f.s, f.H("zone bank A")), 16);
  EXPECT_EQ(MemberCapacity(f.s, f.H("zone bank B")), 0);
}

TEST(References, DeletedEmergencySystemClearsEveryChannelWhateverItsMode) {
  RefFixture f(kMD390);
  // Each channel record is 64 bytes from the channel block. The tests write byte 0 as the mode and
  // byte 10 as the emergency system number.
  auto ch = [&](int i) { return f.s.image.data() + f.s.channels + 64 * i; };
  struct Case {
    uint8_t mode, before, after;
  } cases[] = {{2, 3, 0}, {1, 3, 0}, {2, 4, 3}, {1, 5, 4}, {2, 2, 2}, {2, 0, 0}, {2, 40, 40}};
  int i = 0;
  for (const Case& c : cases) {
    ch(i)[0] = c.mode;
    ch(i)[10] = c.before;
    ++i;
  }
  auto counts = CountUses(CollectUses(f.s, RefTarget::EmergencySystem, 3));
  ASSERT_EQ(counts.size(), 1u);
  EXPECT_EQ(counts[0].count, 1);  // only the digital channel counts as a use
  // Deleting system 3 sets 3 to 0 in both modes, and 4 and 5 become 3 and 4. The values 2, 0 and
  // 40 are left as they are.
  RenumberOnDelete(f.s, RefTarget::EmergencySystem, 3);
  i = 0;
  for (const Case& c : cases) EXPECT_EQ(ch(i++)[10], c.after) << i;
}

TEST(References, MemberArrayOperations) {
  std::vector<uint16_t> m{4, 0, 7, 0, 9};
  // Compacting drops zeros and anything above the limit, 0xFFFF included, keeps the order of the
  // rest and returns how many are left: {1200,3,0xFFFF,2} gives {3,2}.
  EXPECT_EQ(CompactMembers(m, 1000), 3);
  EXPECT_EQ(m, (std::vector<uint16_t>{4, 7, 9, 0, 0}));
  std::vector<uint16_t> junk{1200, 3, 0xFFFF, 2};
  EXPECT_EQ(CompactMembers(junk, 1000), 2);
  EXPECT_EQ(junk, (std::vector<uint16_t>{3, 2, 0, 0}));

  std::vector<uint16_t> one_free{1, 2, 3, 0};
  const int add[] = {8, 9, 10};
  // Adding stops when the array is full: one free slot takes 8, and the call returns 1.
  EXPECT_EQ(AddMembers(one_free, add, 1000), 1);
  EXPECT_EQ(one_free, (std::vector<uint16_t>{1, 2, 3, 8}));
  std::vector<uint16_t> dup{5, 0, 0};
  const int again[] = {5, 6};
  // A number already present is skipped, so only 6 is added.
  EXPECT_EQ(AddMembers(dup, again, 1000), 1);
  EXPECT_EQ(dup, (std::vector<uint16_t>{5, 6, 0}));

  std::vector<uint16_t> rm{1, 2, 3, 4};
  const int pos[] = {0, 2};
  // Positions 0 and 2 are removed, the rest close up to {2,4}, and the call returns the count
  // left.
  EXPECT_EQ(RemoveMembersAt(rm, pos, 1000), 2);
  EXPECT_EQ(rm, (std::vector<uint16_t>{2, 4, 0, 0}));
}

TEST(RecordOrder, MovePlans) {
  struct Case {
    int count;
    std::vector<int> selected;
    int distance;
    int limited;
    std::vector<int> order;
  } cases[] = {
      {5, {2}, 10, 2, {2, 0, 1, 3, 4}},          {5, {1, 2}, 1, 1, {1, 2, 0, 3, 4}},
      {5, {1, 3}, -10, -1, {0, 2, 1, 4, 3}},     {5, {4}, -1, 0, {0, 1, 2, 3, 4}},
      {7, {5, 6}, 10, 5, {5, 6, 0, 1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    // Positive distances move the selection toward the start, and the distance is clamped so that
    // no selected record leaves the range. Record 2 can move at most 2 places, and records {1,3}
    // moved by -10 can move only 1, because 3 is already next to the end. order[new] gives the old
    // index, and p.selected holds the new positions.
    MovePlan p = PlanMoveSelected(c.count, c.selected, c.distance);
    EXPECT_EQ(p.distance, c.limited);
    EXPECT_EQ(p.order, c.order);
    for (size_t i = 0; i < c.selected.size(); ++i) EXPECT_EQ(p.order[p.selected[i]], c.selected[i]);
  }
  // Turns an order into a map from old record number to new number, counted from 1, with slot 0
  // kept for "none". Old 1 is now at position 1 and becomes 2, old 2 becomes 3, old 3 becomes 1,
  // and old 4 stays 4.
  auto map = NumbersFromOrder(std::vector<int>{2, 0, 1}, 4);
  EXPECT_EQ(map, (std::vector<uint16_t>{0, 2, 3, 1, 4}));
}

}  // namespace
}  // namespace varnholt
