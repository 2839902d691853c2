// Repeaters turned into channel pairs, and the optional new zone.
#include <gtest/gtest.h>

#include "codeplug/ChannelBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/RxGroupBlock.h"
#include "codeplug/ZoneBlock.h"
#include "databases/RepeaterChannels.h"
#include "harness/TestSupport.h"

namespace varnholt {
namespace {

namespace cf = channel_fields;

// Each test starts from a blank codeplug with every channel name cleared and eight repeaters
// chosen for edge cases: 50 MHz, 1296 MHz and VHF frequencies, colour code 15, a 17-character call
// sign, and two call signs used at two sites each.
class RepeaterChannels : public ::testing::Test {
 protected:
  void SetUp() override {
    test::LoadBlank(workspace, kMD390);
    slot = workspace.Slot(0);
    slot->image[0x136] = 2;  // 400-480 MHz
    // Start from an empty channel table.
    for (int i = 0; i < slot->channel_count; ++i) WriteNameField(ChannelRecord(*slot, i) + kChannelNameOffset, u"");
    db.ImportRepeaterText(
        "1,Q9ZZ,City,St,Land,439.0,1,-7.6\n"
        "2,Q8ZZ,City,St,Land,438.5,15,-7.6\n"
        "3,LOWBAND,City,St,Land,50.5,1,-0.5\n"
        "4,TOOHIGH,City,St,Land,1296.5,1,-6\n"
        "5,VHF,City,St,Land,145.6,1,-0.6\n"
        "6,ABCDEFGHIJKLMNOPQ,City,St,Land,439.5,2,-7.6\n"
        "7,Q9ZZ,Town,St,Land,438.1,3,-7.6\n"
        "8,ABCDEFGHIJKLMNOPQ,Town,St,Land,438.9,1,-7.6\n");
    ASSERT_EQ(db.size(), 8u);
  }

  std::string Name(int index) { return Utf16ToUtf8(ChannelName(*slot, index)); }
  uint32_t Field(int index, const FieldDef& f) { return ReadField(ChannelRecord(*slot, index), f); }
  uint32_t Freq(int index, const FieldDef& f) { return *DecodeFrequency(ChannelRecord(*slot, index) + f.offset); }

  Workspace workspace;
  Codeplug* slot = nullptr;
  RepeaterDatabase db;
};

// Repeater 1 gives an S1 and an S2 channel on time slots 1 and 2, receiving on 439.0 MHz and
// transmitting on 439.0 - 7.6 = 431.4 MHz.
TEST_F(RepeaterChannels, OneRepeaterGivesTwoDigitalChannels) {
  std::vector<int32_t> ids = {1};
  AddRepeatersResult r = AddRepeatersToChannels(*slot, db, ids);
  EXPECT_EQ(r.channels_added, 2);
  ASSERT_EQ(ChannelUsedCount(*slot), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Name(i), i == 0 ? "Q9ZZ S1" : "Q9ZZ S2");
    EXPECT_EQ(Field(i, cf::kMode), 2u);
    EXPECT_EQ(Field(i, cf::kTimeSlot), static_cast<uint32_t>(i + 1));
    EXPECT_EQ(Field(i, cf::kColourCode), 1u);
    EXPECT_EQ(Freq(i, cf::kRxFreq), 439000000u);
    EXPECT_EQ(Freq(i, cf::kTxFreq), 431400000u);
  }
  EXPECT_EQ(AddRepeatersReport(r), "Added 2 new channels .. 2 slots per repeater");
}

TEST_F(RepeaterChannels, NamesKeepTheirSuffixAndColourCodeFifteenStays) {
  // Repeater 6 comes first, so it fills channels 0 and 1, and repeater 2 fills channels 2 and 3.
  std::vector<int32_t> ids = {6, 2};
  AddRepeatersToChannels(*slot, db, ids);
  // The 17-character call sign is cut to 13 characters so that the " S1" suffix is kept whole.
  EXPECT_EQ(Name(0), "ABCDEFGHIJKLM S1");
  EXPECT_EQ(Name(1), "ABCDEFGHIJKLM S2");
  EXPECT_EQ(Field(2, cf::kColourCode), 15u);
  EXPECT_EQ(Field(3, cf::kTimeSlot), 2u);
}

TEST_F(RepeaterChannels, FrequenciesTheRadioCannotHoldAreSkippedAndCounted) {
  std::vector<int32_t> ids = {3, 4, 5, 1, 77};
  AddRepeatersResult r = AddRepeatersToChannels(*slot, db, ids);
  // Unknown ID 77 is counted apart from the three out-of-band repeaters; only repeater 1 adds
  // channels.
  EXPECT_EQ(r.skipped_frequency, 3);  // 50 MHz, 1296 MHz, and VHF on a UHF radio
  EXPECT_EQ(r.skipped_unknown, 1);
  EXPECT_EQ(r.channels_added, 2);
  EXPECT_EQ(ChannelUsedCount(*slot), 2);
  std::string report = AddRepeatersReport(r);
  EXPECT_NE(report.find("Skipped 3 repeaters whose frequencies the radio cannot hold."), std::string::npos) << report;
  // With the bands erased only the encoding's limits apply: VHF is taken.
  slot->image[0x136] = 0xFF;
  std::vector<int32_t> vhf = {5};
  EXPECT_EQ(AddRepeatersToChannels(*slot, db, vhf).channels_added, 2);
}

// Repeaters sharing a call sign (one call, several sites) get distinct channel names, also
// against the channels already there; the suffix always fits.
TEST_F(RepeaterChannels, OneCallSignOnSeveralRepeatersGivesDistinctNames) {
  std::vector<int32_t> ids = {1, 7, 6, 8};
  AddRepeatersToChannels(*slot, db, ids);
  // Repeater 7 repeats Q9ZZ and gets "#2"; repeater 8 repeats the long call, which is cut further
  // to 10 characters so that " #2 S1" still fits.
  const char* expected[] = {"Q9ZZ S1",          "Q9ZZ S2",          "Q9ZZ #2 S1",       "Q9ZZ #2 S2",
                            "ABCDEFGHIJKLM S1", "ABCDEFGHIJKLM S2", "ABCDEFGHIJ #2 S1", "ABCDEFGHIJ #2 S2"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Name(i), expected[i]) << i;
  // Channel 2 is the first channel of repeater 7, at 438.1 MHz.
  EXPECT_EQ(Freq(2, cf::kRxFreq), 438100000u);
  // Added again later: the next free number.
  std::vector<int32_t> again = {7};
  AddRepeatersToChannels(*slot, db, again);
  // Q9ZZ and Q9ZZ #2 already exist, so the next site number is 3.
  EXPECT_EQ(Name(8), "Q9ZZ #3 S1");
  EXPECT_EQ(Name(9), "Q9ZZ #3 S2");
}

TEST_F(RepeaterChannels, NewChannelsTakeTheChosenContactAndGroupList) {
  MakeContactRecord(ContactRecord(*slot, 0), u"TG 91");
  MakeContactRecord(ContactRecord(*slot, 1), u"Local 9");
  InitGroupRecord(*slot, 0, u"Home");
  std::vector<int32_t> ids = {1, 2};
  NewChannelOptions o;
  // Contact and group list are 1-based record numbers: contact 2 is "Local 9", made in record
  // index 1.
  o.contact = 2;
  o.group_list = 1;
  AddRepeatersResult r = AddRepeatersToChannels(*slot, db, ids, o);
  ASSERT_EQ(r.channels_added, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Field(i, cf::kContact), 2u) << i;
    EXPECT_EQ(Field(i, cf::kRxGroup), 1u) << i;
  }
  // The default is none; numbers of records not in use are taken as none.
  AddRepeatersToChannels(*slot, db, std::vector<int32_t>{1});
  EXPECT_EQ(Field(4, cf::kContact), 0u);
  EXPECT_EQ(Field(4, cf::kRxGroup), 0u);
  // Only two contacts and one group list exist, so 3 and 2 point at unused records.
  o.contact = 3;
  o.group_list = 2;
  AddRepeatersToChannels(*slot, db, std::vector<int32_t>{2}, o);
  EXPECT_EQ(Field(6, cf::kContact), 0u);
  EXPECT_EQ(Field(6, cf::kRxGroup), 0u);
}

TEST_F(RepeaterChannels, SkippedRepeatersAreNamed) {
  std::vector<int32_t> ids = {3, 1, 5, 77};
  AddRepeatersResult r = AddRepeatersToChannels(*slot, db, ids);
  // Each skip names its repeater with Rx and Tx, here 50.5 MHz and 50.5 - 0.5 = 50.0 MHz, and
  // gives its reason.
  const std::string named =
      "Skipped: LOWBAND 50.50000 MHz / 50.00000 MHz (outside the radio's bands), "
      "VHF 145.60000 MHz / 145.00000 MHz (outside the radio's bands), ID 77 (not in the list)";
  EXPECT_EQ(SkippedRepeatersText(r), named);
  EXPECT_NE(AddRepeatersReport(r).find("\n" + named), std::string::npos) << AddRepeatersReport(r);
  // With a limit of 1 only the first skip is named, in the chosen decimal sign, and the other two
  // are counted.
  EXPECT_EQ(SkippedRepeatersText(r, ',', 1),
            "Skipped: LOWBAND 50,50000 MHz / 50,00000 MHz (outside the radio's "
            "bands) and 2 more");
  // A run with nothing skipped gives an empty text.
  EXPECT_EQ(SkippedRepeatersText(AddRepeatersToChannels(*slot, db, std::vector<int32_t>{2})), "");
}

TEST_F(RepeaterChannels, OnlyFreeRecordsAreWritten) {
  // A list with a gap: records 0-1 in use, 2 free, 3 in use, 4 onwards free.
  for (int i = 0; i < 4; ++i) InitChannelRecord(*slot, i, u"Kept");
  WriteNameField(ChannelRecord(*slot, 2) + kChannelNameOffset, u"");
  std::vector<uint8_t> kept(ChannelRecord(*slot, 3), ChannelRecord(*slot, 3) + kChannelRecordSize);
  std::vector<int32_t> ids = {1};
  AddRepeatersResult r = AddRepeatersToChannels(*slot, db, ids);
  // new_channels holds 1-based numbers: records 2 and 4 are the free ones, numbers 3 and 5.
  EXPECT_EQ(r.new_channels, (std::vector<int>{3, 5}));
  EXPECT_EQ(Name(2), "Q9ZZ S1");
  // Record 3 must be unchanged byte for byte, not just keep its name.
  EXPECT_EQ(std::vector<uint8_t>(ChannelRecord(*slot, 3), ChannelRecord(*slot, 3) + kChannelRecordSize), kept);
  EXPECT_EQ(Name(4), "Q9ZZ S2");
}

TEST_F(RepeaterChannels, FullTableStopsAfterTheLastFreeRecord) {
  // Only the last record stays free.
  for (int i = 0; i < slot->channel_count - 1; ++i) InitChannelRecord(*slot, i, u"Full");
  std::vector<int32_t> ids = {1, 2};
  AddRepeatersResult r = AddRepeatersToChannels(*slot, db, ids);
  EXPECT_TRUE(r.out_of_space);
  EXPECT_EQ(r.channels_added, 1);
  // S1 of repeater 1 takes the last record; its S2 and both channels of repeater 2 find no room.
  EXPECT_EQ(Name(slot->channel_count - 1), "Q9ZZ S1");
  EXPECT_EQ(AddRepeatersReport(r), "Added 1 new channels .. 2 slots per repeater");
}

TEST_F(RepeaterChannels, NewZoneHoldsTheNewChannels) {
  int zones_before = CountZones(*slot);
  std::vector<int32_t> ids = {1, 2};
  AddRepeatersResult r = AddRepeatersToChannels(*slot, db, ids, u"Repeaters");
  ASSERT_EQ(r.zone, zones_before + 1);
  // Zone members are 1-based channel numbers, and r.zone is a 1-based zone number, hence r.zone -
  // 1.
  EXPECT_EQ(ZoneMembers(*slot, r.zone - 1, ZoneBank::A), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(Utf16ToUtf8(ReadNameField(ZoneRecord(*slot, r.zone - 1))), "Repeaters");
  // More channels than bank A holds: the rest stay out of the zone and the report says so.
  std::vector<int32_t> many(12, 1);
  // Twelve copies of repeater 1 make 24 channels: bank A takes 16 and 8 are left out.
  AddRepeatersResult big = AddRepeatersToChannels(*slot, db, many, u"Big");
  EXPECT_EQ(big.zone_members, 16);
  EXPECT_EQ(big.zone_left_out, 8);
  EXPECT_NE(AddRepeatersReport(big).find("8 did not fit into the zone"), std::string::npos);
}

TEST_F(RepeaterChannels, NoZoneRoomAddsNothing) {
  // Inserts zones until the table refuses, leaving no zone room.
  while (InsertZone(*slot, -1) >= 0) {
  }
  std::vector<int32_t> ids = {1};
  AddRepeatersResult r = AddRepeatersToChannels(*slot, db, ids, u"More");
  // With no zone room the call fails with -3 before any channel is written.
  EXPECT_EQ(r.rc, -3);
  EXPECT_EQ(ChannelUsedCount(*slot), 0);
  // A zone asked for but no channel made leaves no empty zone behind.
  DeleteZone(*slot, CountZones(*slot));
  int zones = CountZones(*slot);
  std::vector<int32_t> none = {3};
  // Repeater 3 is out of band, so no channel is made and the zone stays 0.
  EXPECT_EQ(AddRepeatersToChannels(*slot, db, none, u"Empty").zone, 0);
  EXPECT_EQ(CountZones(*slot), zones);
}

TEST(RepeaterChannelsNoCodeplug, RefusesAnEmptySlot) {
  Codeplug empty;
  RepeaterDatabase db;
  std::vector<int32_t> ids = {1};
  // A codeplug with nothing loaded is refused with -1.
  EXPECT_EQ(AddRepeatersToChannels(empty, db, ids).rc, -1);
}

}  // namespace
}  // namespace varnholt
