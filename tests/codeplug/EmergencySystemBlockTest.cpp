// Emergency systems: new records, add / insert / delete / move with the channels' references.
#include <gtest/gtest.h>

#include <cstring>

#include "codeplug/ChannelBlock.h"
#include "codeplug/EmergencySystemBlock.h"
#include "codeplug/Encodings.h"
#include "harness/TestSupport.h"

namespace varnholt {
namespace {

namespace ef = emergency_fields;

// Each test builds a fresh Plug, so the blank codeplug of the given model is loaded into the
// workspace and s points at its slot 0.
struct Plug {
  Workspace workspace;
  Codeplug* s;
  explicit Plug(int model = kMD390) {
    test::LoadBlank(workspace, model);
    s = workspace.Slot(0);
  }
  // Fills records 0 to n-1 with names E1 to En, so system number k (the 1-based value a channel
  // stores) is named Ek.
  void systems(int n) {
    for (int i = 0; i < n; ++i) MakeEmergencySystem(*s, i, Utf8ToUtf16("E" + std::to_string(i + 1)));
  }
  // Channel i with a mode and an emergency system reference.
  void channel(int i, uint32_t mode, uint32_t system) {
    // Writes the name C(i+1), then the mode and the raw emergency system number, so a test can
    // place references beyond the used systems.
    InitChannelRecord(*s, i, Utf8ToUtf16("C" + std::to_string(i + 1)));
    WriteField(ChannelRecord(*s, i), channel_fields::kMode, mode);
    WriteField(ChannelRecord(*s, i), channel_fields::kEmergencySystem, system);
  }
  uint32_t ref(int i) { return ReadField(ChannelRecord(*s, i), channel_fields::kEmergencySystem); }
  std::string name(int i) { return Utf16ToUtf8(EmergencySystemName(*s, i)); }
};

// A blank codeplug has one system named System1. A record made by MakeEmergencySystem differs from
// it only in byte 32 (0xCD against 0x4D), and the name "  X  " is stored with its blanks removed.
TEST(EmergencySystemBlock, NewRecordAndTemplate) {
  Plug p;
  ASSERT_EQ(EmergencySystemUsedCount(*p.s), 1);
  const uint8_t* t = EmergencySystemRecord(*p.s, 0);
  EXPECT_EQ(p.name(0), "System1");
  const uint8_t kTemplateTail[8] = {0x4D, 15, 5, 10, 0, 0, 0xFF, 0xFF};
  EXPECT_EQ(std::memcmp(t + 32, kTemplateTail, 8), 0);
  MakeEmergencySystem(*p.s, 4, u"  X  ");
  const uint8_t kNewTail[8] = {0xCD, 15, 5, 10, 0, 0, 0xFF, 0xFF};
  EXPECT_EQ(std::memcmp(EmergencySystemRecord(*p.s, 4) + 32, kNewTail, 8), 0);
  EXPECT_EQ(p.name(4), "X");
}

TEST(EmergencySystemBlock, AddStopsAt32) {
  Plug p;
  // The blank starts with one system, so each add returns the new index, 1 to 31, and the block is
  // then full at 32.
  for (int i = 1; i < 32; ++i) EXPECT_EQ(AddEmergencySystem(*p.s), i);
  EXPECT_EQ(EmergencySystemUsedCount(*p.s), 32);
  std::vector<uint8_t> before = p.s->image;
  // Once the block is full, add and insert both return -2 and leave every byte of the image as it
  // was.
  EXPECT_EQ(AddEmergencySystem(*p.s), -2);
  EXPECT_EQ(InsertEmergencySystem(*p.s, 0), -2);
  EXPECT_EQ(p.s->image, before);
}

TEST(EmergencySystemBlock, DeletingTheOnlySystemLeavesSystem1) {
  Plug p;
  // Deleting number 1 when it is the only system returns 0 but still leaves one record, named
  // System 1 and carrying 0xCD in byte 32. Number 33 is past the 32 records, so it returns -1.
  EXPECT_EQ(DeleteEmergencySystem(*p.s, 1, nullptr), 0);
  EXPECT_EQ(EmergencySystemUsedCount(*p.s), 1);
  EXPECT_EQ(p.name(0), "System 1");
  EXPECT_EQ(EmergencySystemRecord(*p.s, 0)[32], 0xCD);
  EXPECT_EQ(DeleteEmergencySystem(*p.s, 33, nullptr), -1);
}

TEST(EmergencySystemBlock, DeleteClearsEveryChannelOnItAndRenumbersTheRest) {
  Plug p;
  p.systems(6);
  p.channel(0, 2, 3);
  // Channel 1 has mode 1, channel 0 has mode 2, and both name system 3.
  p.channel(1, 1, 3);  // analogue: cleared too, or it would name the next system
  p.channel(2, 2, 4);
  p.channel(3, 1, 5);
  p.channel(4, 2, 2);
  p.channel(5, 2, 40);  // beyond the block: left alone
  // Header bytes 4-15 and record bytes 38-39 are carried unchanged.
  uint8_t* h = EmergencyHeader(*p.s);
  for (int i = 4; i < 16; ++i) h[i] = static_cast<uint8_t>(i);
  EmergencySystemRecord(*p.s, 3)[38] = 0x12;
  std::vector<uint8_t> header(h, h + 16);

  test::ScriptedPrompter no;
  // With no scripted answer the prompter declines, so the delete returns -1, shows one prompt, and
  // leaves channel 0 still on 3. The prompt counts 1 channel.
  EXPECT_EQ(DeleteEmergencySystem(*p.s, 3, &no), -1);
  ASSERT_EQ(no.shown.size(), 1u);
  EXPECT_EQ(no.shown[0].text, "\"E3\" is used in .. \n\n1 channels \n\nDelete the emergency system ? ");
  EXPECT_EQ(p.ref(0), 3u);

  test::ScriptedPrompter yes;
  yes.answers = {true};
  EXPECT_EQ(DeleteEmergencySystem(*p.s, 3, &yes), 0);
  // Trace for deleting number 3: the references 3 and 3 become 0, 4 becomes 3 and 5 becomes 4. The
  // value 2 lies below the deleted number and is kept. The value 40 lies past the block and is not
  // touched.
  const uint32_t expected[] = {0, 0, 3, 4, 2, 40};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(p.ref(i), expected[i]) << i;
  EXPECT_EQ(p.name(2), "E4");
  // Byte 38 of E4 moves with it from index 3 to index 2, and the header bytes 4 to 15 stay
  // unchanged.
  EXPECT_EQ(EmergencySystemRecord(*p.s, 2)[38], 0x12);
  EXPECT_EQ(std::vector<uint8_t>(h, h + 16), header);
  EXPECT_EQ(EmergencySystemUsedCount(*p.s), 5);
}

TEST(EmergencySystemBlock, DeclinedSystemIsKeptAndTheRestGoOn) {
  Plug p;
  p.systems(4);
  p.channel(0, 2, 2);
  test::ScriptedPrompter no;
  const int sel[] = {1, 2};
  // Indices 1 and 2 are selected. E2 is named by channel 0, so the declined prompt keeps it while
  // E3 is still deleted, and the call returns 1. E4 then moves up into index 2.
  EXPECT_EQ(DeleteSelectedEmergencySystems(*p.s, sel, &no), 1);
  EXPECT_EQ(p.name(1), "E2");
  EXPECT_EQ(p.name(2), "E4");
}

TEST(EmergencySystemBlock, MoveSwapsReferences) {
  Plug p;
  p.systems(3);
  p.channel(0, 2, 1);
  p.channel(1, 1, 2);
  p.channel(2, 2, 3);
  // After this call E1 and E2 have swapped places. The channel that named 1 now names 2, the one
  // that named 2 now names 1, and the reference to 3 is unchanged.
  EXPECT_EQ(MoveEmergencySystem(*p.s, 0, -1), 1);
  EXPECT_EQ(p.name(0), "E2");
  EXPECT_EQ(p.name(1), "E1");
  EXPECT_EQ(p.ref(0), 2u);
  EXPECT_EQ(p.ref(1), 1u);
  EXPECT_EQ(p.ref(2), 3u);
  const int sel[] = {2};
  // A distance of 10 is asked for, but E3 at index 2 can only move 2 places, to index 0. The list
  // becomes E3, E2, E1, so the reference 3 becomes 1 and the reference to E1 becomes 3.
  MovePlan plan = MoveSelectedEmergencySystems(*p.s, sel, 10);
  EXPECT_EQ(plan.distance, 2);
  EXPECT_EQ(p.name(0), "E3");
  EXPECT_EQ(p.ref(2), 1u);
  EXPECT_EQ(p.ref(0), 3u);
}

TEST(EmergencySystemBlock, InsertRenumbersUpToTheFirstFreeSystem) {
  Plug p;
  p.systems(3);
  p.channel(0, 2, 1);
  p.channel(1, 2, 3);
  // Inserting at index 0 adds a record named New system and shifts the other records down one
  // place. Each reference rises by one: 1 becomes 2 and 3 becomes 4.
  EXPECT_EQ(InsertEmergencySystem(*p.s, 0), 0);
  EXPECT_EQ(p.name(0), "New system");
  EXPECT_EQ(p.ref(0), 2u);
  EXPECT_EQ(p.ref(1), 4u);
}

}  // namespace
}  // namespace varnholt
