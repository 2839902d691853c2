// References held outside the list blocks: the VFO records (UV class and TP660) follow contacts,
// receive group lists and emergency systems like channels do; one-touch entries follow
// contacts only in digital mode and text messages only as text-message entries.
#include <gtest/gtest.h>

#include "codeplug/EmergencySystemBlock.h"
#include "codeplug/ListFixture.h"
#include "codeplug/References.h"
#include "codeplug/RxGroupBlock.h"

namespace varnholt {
namespace {

using test::ListFixture;

constexpr size_t kOneTouch = 0x2339;

TEST(HeldReferences, VfoRecordsFollowLikeChannels) {
  for (int model : {kMDUV390, kTP660}) {
    SCOPED_TRACE(model);
    ListFixture f(model);
    ASSERT_EQ(f.s().vfo_count, 2);
    uint8_t* a = f.at(f.s().vfos);
    uint8_t* b = a + 64;
    for (int i = 0; i < 4; ++i) MakeEmergencySystem(f.s(), i, Utf8ToUtf16("E" + std::to_string(i + 1)));
    for (int i = 0; i < 4; ++i) InitGroupRecord(f.s(), i, Utf8ToUtf16("G" + std::to_string(i + 1)));
    a[0] = (a[0] & ~3) | 1;  // analogue: still maintained
    a[10] = 2;
    b[10] = 3;
    a[12] = 2;
    b[12] = 4;
    ASSERT_EQ(DeleteEmergencySystem(f.s(), 2, nullptr), 0);
    EXPECT_EQ(a[10], 0);
    EXPECT_EQ(b[10], 2);
    ASSERT_EQ(InsertGroupList(f.s(), 0), 0);
    EXPECT_EQ(a[12], 3);
    EXPECT_EQ(b[12], 5);
    ASSERT_EQ(DeleteGroupList(f.s(), 3, nullptr), 0);
    EXPECT_EQ(a[12], 0);
    EXPECT_EQ(b[12], 4);
  }
}

TEST(HeldReferences, NoVfoRecordsOnTheMd380AndMd390) {
  ListFixture f(kMD390);
  EXPECT_EQ(f.s().vfo_count, 0);
  f.Contacts(3);
  f.SetU16(0x2F125 + 6, 2);  // bytes where other models keep VFO A
  ASSERT_EQ(DeleteContact(f.s(), 1, nullptr), 0);
  EXPECT_EQ(f.U16(0x2F125 + 6), 2);
}

TEST(HeldReferences, OneTouchEntriesByMode) {
  ListFixture f(kMD390);
  struct Entry {
    uint8_t b0, message;
    uint16_t contact;
  };
  // digital call, digital text message, analogue (DTMF), none
  const Entry entries[] = {{0xD0, 1, 4}, {0xD1, 3, 4}, {0xE8, 3, 4}, {0xC1, 3, 4}};
  for (int k = 0; k < 4; ++k) {
    *f.at(kOneTouch + 4 * k) = entries[k].b0;
    *f.at(kOneTouch + 4 * k + 1) = entries[k].message;
    f.SetU16(kOneTouch + 4 * k + 2, entries[k].contact);
  }
  RenumberOnInsert(f.s(), RefTarget::Contact, 1, 10);
  EXPECT_EQ(f.U16(kOneTouch + 2), 5);
  EXPECT_EQ(f.U16(kOneTouch + 4 + 2), 5);
  EXPECT_EQ(f.U16(kOneTouch + 8 + 2), 4);
  EXPECT_EQ(f.U16(kOneTouch + 12 + 2), 4);
  RenumberOnDelete(f.s(), RefTarget::TextMessage, 3);
  EXPECT_EQ(f.U16(kOneTouch + 4), 0);  // the text-message entry is cleared
  EXPECT_EQ(f.U16(kOneTouch + 6), 0);
  EXPECT_EQ(*f.at(kOneTouch + 8 + 1), 3);  // the analogue entry's byte 1 is a DTMF entry
  EXPECT_EQ(*f.at(kOneTouch + 1), 1);
}

}  // namespace
}  // namespace varnholt
