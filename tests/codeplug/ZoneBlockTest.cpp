// Zones: both banks with the extension records, insert/delete/move, copying bank A to B.
#include <gtest/gtest.h>

#include "codeplug/ListFixture.h"
#include "codeplug/MemberEdit.h"
#include "codeplug/ZoneBlock.h"

namespace varnholt {
namespace {

using test::ListFixture;

void Zones(ListFixture& f, int count) {
  for (int i = 0; i < count; ++i) InitZoneRecord(f.s(), i, Utf8ToUtf16("Z" + std::to_string(i + 1)));
}
// Zone records are 64 bytes apart from `zones`, and the name is read at the start of each record.
std::string ZoneName(ListFixture& f, int index) {
  return f.NameAt(f.s().zones + 64 * static_cast<size_t>(index));
}
void SetBank(ListFixture& f, int index, ZoneBank bank, std::vector<uint16_t> m) {
  WriteMembers(f.s(), ZoneBankHolder(bank), index, m);
}

// The MD390 has 16 bank-A slots and no bank B. The MD2017 has 64 in each bank, and MemberCapacity
// through the bank holder agrees.
TEST(ZoneBanks, CapacitiesPerClass) {
  ListFixture small(kMD390);
  EXPECT_EQ(ZoneBankCapacity(small.s(), ZoneBank::A), 16);
  EXPECT_EQ(ZoneBankCapacity(small.s(), ZoneBank::B), 0);
  EXPECT_FALSE(HasBankB(small.s()));
  ListFixture uv(kMD2017);
  EXPECT_EQ(ZoneBankCapacity(uv.s(), ZoneBank::A), 64);
  EXPECT_EQ(ZoneBankCapacity(uv.s(), ZoneBank::B), 64);
  EXPECT_EQ(MemberCapacity(uv.s(), ZoneBankHolder(ZoneBank::A)), 64);
}

// Zone 3 holds 1 to 64 in bank A and 100 down to 37 in bank B. After the insert at index 2, both
// banks, including the members kept in the extension record, stay with Z3 at index 3.
TEST(ZoneInsert, TheExtensionTravelsWithItsZone) {
  ListFixture f(kMDUV390);
  f.Channels(100);
  Zones(f, 4);
  std::vector<uint16_t> a(64), b(64);
  for (int i = 0; i < 64; ++i) {
    a[i] = static_cast<uint16_t>(i + 1);
    b[i] = static_cast<uint16_t>(100 - i);
  }
  SetBank(f, 2, ZoneBank::A, a);
  SetBank(f, 2, ZoneBank::B, b);
  ASSERT_EQ(InsertZone(f.s(), 2), 2);
  EXPECT_EQ(ZoneName(f, 2), "New zone");
  EXPECT_TRUE(ZoneMembers(f.s(), 2, ZoneBank::A).empty());
  EXPECT_TRUE(ZoneMembers(f.s(), 2, ZoneBank::B).empty());
  EXPECT_EQ(ZoneName(f, 3), "Z3");
  EXPECT_EQ(ZoneMembers(f.s(), 3, ZoneBank::A).size(), 64u);
  EXPECT_EQ(ZoneMembers(f.s(), 3, ZoneBank::B).front(), 100);

  // Deletion takes a one-based number, so 3 is index 2. Afterwards Z3 is back with A ending at 64
  // and B ending at 100 − 63 = 37.
  ASSERT_EQ(DeleteZone(f.s(), 3), 0);  // the new zone goes again
  EXPECT_EQ(ZoneName(f, 2), "Z3");
  EXPECT_EQ(ZoneMembers(f.s(), 2, ZoneBank::A).back(), 64);
  EXPECT_EQ(ZoneMembers(f.s(), 2, ZoneBank::B).back(), 37);
}

TEST(ZoneInsert, NamedZonesAfterAnEmptyNameAreNeitherHiddenNorOverwritten) {
  ListFixture f(kMD390);
  Zones(f, 5);
  InitZoneRecord(f.s(), 2, u"");  // an empty-named zone among named ones
  std::vector<uint8_t> before = f.s().image;
  // Counting stops at the first empty name, so Z1, Z2, "", Z4, Z5 counts as 2.
  EXPECT_EQ(CountZones(f.s()), 2);
  EXPECT_EQ(f.s().image, before);  // showing changes nothing
  // The shift runs only up to the empty record, which Z2 overwrites. Z4 and Z5 stay at indexes 3
  // and 4.
  ASSERT_EQ(InsertZone(f.s(), 0), 0);
  EXPECT_EQ(ZoneName(f, 1), "Z1");
  EXPECT_EQ(ZoneName(f, 2), "Z2");
  EXPECT_EQ(ZoneName(f, 3), "Z4");
  EXPECT_EQ(ZoneName(f, 4), "Z5");
}

TEST(ZoneDelete, LastZoneBecomesZoneOneAndBadNumbersAreRefused) {
  ListFixture f(kMDUV390);
  Zones(f, 1);
  SetBank(f, 0, ZoneBank::B, {1, 2});
  // 0 is refused with -2 and 251 with -1. Deleting number 1, the only zone, leaves a default "Zone
  // 1" with bank B cleared.
  EXPECT_EQ(DeleteZone(f.s(), 0), -2);
  EXPECT_EQ(DeleteZone(f.s(), 251), -1);
  ASSERT_EQ(DeleteZone(f.s(), 1), 0);
  EXPECT_EQ(ZoneName(f, 0), "Zone 1");
  EXPECT_TRUE(ZoneMembers(f.s(), 0, ZoneBank::B).empty());
}

TEST(ZoneMove, ZoneAndExtensionMoveTogether) {
  ListFixture f(kMD9600);
  f.Channels(10);
  Zones(f, 4);
  SetBank(f, 3, ZoneBank::B, {7});
  const int sel[] = {3};
  // A positive distance moves toward index 0, so the zone at index 3 moves to index 0. Its new row
  // is returned in `plan.selected`.
  MovePlan plan = MoveSelectedZones(f.s(), 4, sel, 3);
  EXPECT_EQ(plan.selected, std::vector<int>{0});
  EXPECT_EQ(ZoneName(f, 0), "Z4");
  EXPECT_EQ(ZoneMembers(f.s(), 0, ZoneBank::B), std::vector<int>{7});
  // A distance of -1 moves the zone one row back, to index 1, and its bank B moves with it.
  EXPECT_EQ(MoveZone(f.s(), 0, -1), 1);
  EXPECT_EQ(ZoneName(f, 1), "Z4");
  EXPECT_EQ(ZoneMembers(f.s(), 1, ZoneBank::B), std::vector<int>{7});
}

TEST(ZoneMembers, AGapInBankAIsFilledInTheExtension) {
  ListFixture f(kMDUV390);
  f.Channels(80);
  Zones(f, 1);
  std::vector<uint16_t> a(64);
  for (int i = 0; i < 64; ++i) a[i] = static_cast<uint16_t>(i + 1);
  a[19] = 0;
  SetBank(f, 0, ZoneBank::A, a);
  // Members are read up to the first zero, so a zero at entry 19 hides the rest and leaves 19
  // visible.
  EXPECT_EQ(ZoneMembers(f.s(), 0, ZoneBank::A).size(), 19u);
  const int add[] = {70};
  // The new member fills the zero slot rather than being appended, which makes all 64 visible
  // again.
  ASSERT_EQ(AddMembersTo(f.s(), ZoneBankHolder(ZoneBank::A), 0, add), 1);
  // Entry 20 is the fourth entry of the extension record.
  EXPECT_EQ(f.U16(f.s().zone_extensions + 2 * 3), 70);
  EXPECT_EQ(ZoneMembers(f.s(), 0, ZoneBank::A).size(), 64u);
}

TEST(ZoneMembers, SmallClassBankAIsFullAtSixteen) {
  ListFixture f(kMD390);
  f.Channels(20);
  Zones(f, 1);
  std::vector<int> all;
  for (int i = 1; i <= 20; ++i) all.push_back(i);
  // Twenty channels are offered and only 16 fit in bank A. Channels 17 to 20 stay available, and
  // without a bank B the copy returns false.
  EXPECT_EQ(AddMembersTo(f.s(), ZoneBankHolder(ZoneBank::A), 0, all), 16);
  EXPECT_EQ(ZoneMembers(f.s(), 0, ZoneBank::A).size(), 16u);
  EXPECT_EQ(ZoneAvailableChannels(f.s(), 0, ZoneBank::A), (std::vector<int>{17, 18, 19, 20}));
  EXPECT_TRUE(ZoneMembers(f.s(), 0, ZoneBank::B).empty());
  EXPECT_FALSE(CopyBankAToBankB(f.s(), 0));
}

TEST(ZoneMembers, CopyBankAToBankBReplacesBankB) {
  ListFixture f(kMDUV390);
  f.Channels(20);
  Zones(f, 1);
  SetBank(f, 0, ZoneBank::A, {1, 2, 3, 4, 5});
  SetBank(f, 0, ZoneBank::B, {11, 12, 13, 14, 15, 16, 17, 18, 19});
  // Bank B had 9 members and ends with 5: the copied members fill slots 0 to 4, and slots 5 to 8
  // are zeroed.
  ASSERT_TRUE(CopyBankAToBankB(f.s(), 0));
  EXPECT_EQ(ZoneMembers(f.s(), 0, ZoneBank::B), (std::vector<int>{1, 2, 3, 4, 5}));
  std::vector<uint16_t> b = ReadMembers(f.s(), ZoneBankHolder(ZoneBank::B), 0);
  EXPECT_EQ(b[5], 0);
  EXPECT_EQ(b[8], 0);
}

TEST(ZoneMembers, MovingMembersWithinABank) {
  ListFixture f(kMDUV390);
  f.Channels(30);
  Zones(f, 1);
  std::vector<uint16_t> a;
  for (int i = 1; i <= 20; ++i) a.push_back(static_cast<uint16_t>(i));
  SetBank(f, 0, ZoneBank::A, a);
  const int sel[] = {15, 16};  // across the zone record / extension border
  // Rows 15 and 16 hold channels 16 and 17. A move of -10 is cut to -3, because 20 members leave
  // room only to reach rows 18 and 19. Channels 18 to 20 shift up into rows 15 to 17.
  MovePlan plan = MoveSelectedMembersOf(f.s(), ZoneBankHolder(ZoneBank::A), 0, sel, -10);
  EXPECT_EQ(plan.distance, -3);
  std::vector<int> m = ZoneMembers(f.s(), 0, ZoneBank::A);
  EXPECT_EQ(m[15], 18);
  EXPECT_EQ(m[17], 20);
  EXPECT_EQ(m[18], 16);
  EXPECT_EQ(m[19], 17);
}

}  // namespace
}  // namespace varnholt
