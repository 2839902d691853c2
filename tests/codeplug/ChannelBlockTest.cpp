// Channel records, defaults, insert / move / delete with every reference kept right.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "codeplug/ChannelBlock.h"
#include "codeplug/EmergencySystemBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/References.h"
#include "harness/TestSupport.h"

namespace varnholt {
namespace {

namespace cf = channel_fields;
using test::ScriptedPrompter;

// A blank codeplug with `used` channels named C1, C2 ...
struct Plug {
  Workspace workspace;
  Codeplug* s;
  // Records 0 to used-1 get the names C1, C2 ..., so record index i is channel number i + 1.
  // Channel numbers in reference lists are 1-based.
  explicit Plug(int model, int used = 0) {
    test::LoadBlank(workspace, model);
    s = workspace.Slot(0);
    for (int i = 0; i < used; ++i) InitChannelRecord(*s, i, Utf8ToUtf16("C" + std::to_string(i + 1)));
  }
  uint8_t* ch(int i) { return ChannelRecord(*s, i); }
  std::string name(int i) { return Utf16ToUtf8(ChannelName(*s, i)); }
  const ReferenceHolder& H(const char* n) { return *HolderByName(n); }
  // Returns the first n members; resize pads with zeros when the list is shorter.
  std::vector<uint16_t> members(const char* holder, int record, size_t n) {
    auto m = ReadMembers(*s, H(holder), record);
    m.resize(n);
    return m;
  }
  // Zone records lie 64 bytes apart and scan lists 104 bytes apart. Each gets a name before its
  // members are written.
  void zone(int z, std::vector<uint16_t> bank_a) {
    WriteNameField(s->image.data() + s->zones + 64 * z, u"Z");
    WriteMembers(*s, H("zone bank A"), z, bank_a);
  }
  void scan(int l, std::vector<uint16_t> m) {
    WriteNameField(s->image.data() + s->scan_lists + 104 * l, u"S");
    WriteMembers(*s, H("scan list members"), l, m);
  }
  uint16_t u16(size_t off) { return ReadU16(s->image.data() + off); }
  void set16(size_t off, uint16_t v) { WriteU16(s->image.data() + off, v); }
};

// Uppercase two-digit bytes joined by single spaces; for example, {0x00, 0x85} gives "00 85". The
// 4-byte buffer fits " XX" and its terminator.
std::string Hex(const uint8_t* p, size_t n) {
  std::string out;
  char b[4];
  for (size_t i = 0; i < n; ++i) {
    std::snprintf(b, sizeof b, i ? " %02X" : "%02X", p[i]);
    out += b;
  }
  return out;
}

// A field with a zero bit count is treated as a 32-byte span. used holds one bit per record bit,
// so a bit that is already set means two fields overlap.
TEST(ChannelTable, FieldsStayInsideTheRecordAndNeverOverlap) {
  uint8_t used[64] = {};
  for (const FieldDef& f : kChannelFields) {
    size_t bytes = f.bits ? FieldByteSpan(f) : 32;
    ASSERT_LE(f.offset + bytes, kChannelRecordSize) << f.name;
    if (!f.bits) continue;
    for (int b = f.bit; b < f.bit + f.bits; ++b) {
      uint8_t& byte = used[f.offset + b / 8];
      EXPECT_FALSE(byte & (1u << (b % 8))) << f.name << " overlaps at bit " << b;
      byte |= static_cast<uint8_t>(1u << (b % 8));
    }
  }
}

TEST(ChannelBlock, DefaultRecordOfEachClassAndBand) {
  struct Case {
    int model;
    uint8_t band_a;
    const char* bytes0_31;
  } cases[] = {
      {kMD390, 2, "61 14 00 E1 01 C3 00 00 04 00 00 00 00 80 00 FF 00 00 00 43 00 00 00 43 FF FF FF FF 00 00 FF FF"},
      {kMD390, 0, "61 14 00 E1 01 C3 00 00 04 00 00 00 00 80 00 FF 00 00 50 14 00 00 50 14 FF FF FF FF 00 00 FF FF"},
      {kMDUV390, 1, "61 14 00 E1 29 C0 00 00 04 00 00 00 00 80 00 01 00 00 00 35 00 00 00 35 FF FF FF FF 00 00 FE FF"},
      {kMD2017, 7, "61 14 00 E1 29 C0 00 00 04 00 00 00 00 80 00 01 00 00 00 45 00 00 00 45 FF FF FF FF 00 00 FE FF"},
  };
  for (const Case& c : cases) {
    Plug p(c.model);
    // Band A is set before the record is made, so the default frequency follows it.
    p.s->image[0x136] = c.band_a;
    // The name is trimmed and cut to 16 units: "  Twenty characters!!  " becomes "Twenty
    // character".
    InitChannelRecord(*p.s, 5, u"  Twenty characters!!  ");
    EXPECT_EQ(Hex(p.ch(5), 32), c.bytes0_31) << c.model;
    EXPECT_EQ(p.name(5), "Twenty character");
  }
  // The templates hold one channel and default records with empty names after it.
  Plug p(kMDUV390);
  EXPECT_EQ(ChannelUsedCount(*p.s), 1);
  EXPECT_EQ(p.name(0), "Channel 1");
  // Checks the name bytes of record index 2999, the last record of this template.
  EXPECT_EQ(Hex(p.ch(2999) + 32, 2), "00 00");
}

TEST(ChannelBlock, ModeZeroIsBothAnalogueAndDigital) {
  Plug p(kMD390, 4);
  // Writes modes 0 to 3 into channels 1 to 4: mode 0 counts as both analogue and digital, and mode
  // 3 as neither.
  for (int m = 0; m < 4; ++m) WriteField(p.ch(m), cf::kMode, m);
  EXPECT_TRUE(ChannelIsAnalogue(*p.s, 0) && ChannelIsDigital(*p.s, 0));
  EXPECT_TRUE(ChannelIsAnalogue(*p.s, 1) && !ChannelIsDigital(*p.s, 1));
  EXPECT_TRUE(!ChannelIsAnalogue(*p.s, 2) && ChannelIsDigital(*p.s, 2));
  EXPECT_TRUE(!ChannelIsAnalogue(*p.s, 3) && !ChannelIsDigital(*p.s, 3));
}

TEST(ChannelBlock, InsertRenumbersAndKeepsNone) {
  Plug p(kMD390, 3);
  // GPS reference 0 means none and must stay 0; reference 1 follows channel C1 to number 2.
  p.set16(p.s->gps_systems + 16 * 3, 0);
  p.set16(p.s->gps_systems + 16 * 4, 1);
  p.zone(0, {1, 2, 3});
  EXPECT_EQ(InsertChannel(*p.s, 0), 0);
  EXPECT_EQ(p.name(0), "New channel");
  EXPECT_EQ(p.name(1), "C1");
  EXPECT_EQ(p.u16(p.s->gps_systems + 16 * 3), 0);
  EXPECT_EQ(p.u16(p.s->gps_systems + 16 * 4), 2);
  // Zone members 1, 2 and 3 shift to 2, 3 and 4 because every channel moved down one record.
  EXPECT_EQ(p.members("zone bank A", 0, 4), (std::vector<uint16_t>{2, 3, 4, 0}));
  // There are 4 used channels at this point, so position 99 appends at index 4.
  EXPECT_EQ(InsertChannel(*p.s, 99), 4);  // beyond the list appends
  EXPECT_EQ(ChannelUsedCount(*p.s), 5);
}

TEST(ChannelBlock, InsertNeverOverwritesARecordAfterAGap) {
  // Channels 1-3 in use, record 4 free, records 5-6 in use (as a radio may leave them).
  Plug p(kMD390, 6);
  // Marking record 3's name with 0xFFFF frees it.
  WriteU16(p.ch(3) + kChannelNameOffset, 0xFFFF);
  p.zone(0, {2, 5, 6});
  // Inserting at index 1 shifts C2 and C3 into the free record, while C5 and C6 stay put. Only
  // members up to 3 are renumbered: {2, 5, 6} becomes {3, 5, 6}.
  EXPECT_EQ(InsertChannel(*p.s, 1), 1);
  EXPECT_EQ(p.name(0), "C1");
  EXPECT_EQ(p.name(1), "New channel");
  EXPECT_EQ(p.name(2), "C2");
  EXPECT_EQ(p.name(3), "C3");
  EXPECT_EQ(p.name(4), "C5");
  EXPECT_EQ(p.name(5), "C6");
  EXPECT_EQ(p.members("zone bank A", 0, 3), (std::vector<uint16_t>{3, 5, 6}));
}

TEST(ChannelBlock, FullBlockRefusesInsert) {
  // 1000 channels fill the MD390 block, so every position returns -2 and the image is untouched.
  Plug p(kMD390, 1000);
  std::vector<uint8_t> before = p.s->image;
  EXPECT_EQ(InsertChannel(*p.s, 0), -2);
  EXPECT_EQ(InsertChannel(*p.s, -1), -2);
  EXPECT_EQ(p.s->image, before);
}

TEST(ChannelBlock, DeleteAsksNamesEveryUseAndKeepsListsPacked) {
  Plug p(kMDUV390, 10);
  p.zone(0, {3, 7, 9});
  p.scan(0, {7, 8});
  // The second scan list has a name but no members, so only one scan list counts as a use.
  WriteNameField(p.s->image.data() + p.s->scan_lists + 104, u"Other");
  ScriptedPrompter no;
  std::vector<uint8_t> before = p.s->image;
  // The second argument is a 1-based channel number. Declining returns -3, leaves the image
  // unchanged and shows exactly one question.
  EXPECT_EQ(DeleteChannel(*p.s, 7, &no), -3);
  EXPECT_EQ(p.s->image, before);
  ASSERT_EQ(no.shown.size(), 1u);
  EXPECT_EQ(no.shown[0].text, "\"C7\" is used in .. \n\n1 zones \n1 scan lists \n\nDelete the channel ? ");

  ScriptedPrompter yes;
  yes.answers = {true};
  EXPECT_EQ(DeleteChannel(*p.s, 7, &yes), 0);
  // Channel 7 leaves each list, and the channels after it move up one number. The zone {3, 7, 9}
  // becomes {3, 8}, and the scan list {7, 8} becomes {7}, padded with zeros.
  EXPECT_EQ(p.members("zone bank A", 0, 4), (std::vector<uint16_t>{3, 8, 0, 0}));
  EXPECT_EQ(p.members("scan list members", 0, 3), (std::vector<uint16_t>{7, 0, 0}));
  EXPECT_EQ(p.name(6), "C8");
  EXPECT_EQ(ChannelUsedCount(*p.s), 9);

  // A channel used nowhere goes without a question.
  ScriptedPrompter silent;
  EXPECT_EQ(DeleteChannel(*p.s, 1, &silent), 0);
  EXPECT_TRUE(silent.shown.empty());
}

TEST(ChannelBlock, DeleteKeepsTheEmergencySystemAndClearsOnlyItsRevertChannel) {
  Plug p(kMD390, 8);
  // Channel 7 becomes digital and is the revert channel of emergency system 1; system 2 reverts to
  // channel 3.
  WriteField(p.ch(6), cf::kMode, 2);
  MakeEmergencySystem(*p.s, 1, u"Sys2");
  WriteField(EmergencySystemRecord(*p.s, 0), emergency_fields::kRevertChannel, 7);
  WriteField(EmergencySystemRecord(*p.s, 1), emergency_fields::kRevertChannel, 3);
  WriteField(p.ch(0), cf::kEmergencySystem, 1);
  // GPS entries follow whatever the channel's mode.
  WriteField(p.ch(4), cf::kMode, 1);
  p.set16(p.s->gps_systems + 16 * 5, 5);
  ScriptedPrompter yes;
  yes.answers = {true, true};
  // Two answers are queued, one for each deletion below.
  EXPECT_EQ(DeleteChannel(*p.s, 7, &yes), 0);
  // Deleting channel 7 keeps both systems and channel 1's reference to system 1; only system 1's
  // revert channel is cleared to 0.
  EXPECT_EQ(EmergencySystemUsedCount(*p.s), 2);
  EXPECT_EQ(ReadField(EmergencySystemRecord(*p.s, 0), emergency_fields::kRevertChannel), 0u);
  EXPECT_EQ(ReadField(EmergencySystemRecord(*p.s, 1), emergency_fields::kRevertChannel), 3u);
  EXPECT_EQ(ReadField(p.ch(0), cf::kEmergencySystem), 1u);
  // Channel 5 is analogue yet is still named as a use through its GPS entry. That entry's channel
  // reference becomes 0.
  EXPECT_EQ(DeleteChannel(*p.s, 5, &yes), 0);
  EXPECT_EQ(yes.shown.back().text, "\"C5\" is used in .. \n\n1 GPS settings \n\nDelete the channel ? ");
  EXPECT_EQ(Hex(p.s->image.data() + p.s->gps_systems + 16 * 5, 6), "00 00 00 FF 00 00");
}

TEST(ChannelBlock, DeletingEveryChannelLeavesChannel1) {
  Plug p(kMD390, 2);
  // With no prompter, these channels are deleted directly because no list uses them.
  EXPECT_EQ(DeleteChannel(*p.s, 1, nullptr), 0);
  EXPECT_EQ(DeleteChannel(*p.s, 1, nullptr), 0);
  // After every channel is deleted, the block still holds the default "Channel 1".
  EXPECT_EQ(ChannelUsedCount(*p.s), 1);
  EXPECT_EQ(p.name(0), "Channel 1");
  // Channel numbers run from 1 to 1000; 0 and 1001 return -1.
  EXPECT_EQ(DeleteChannel(*p.s, 0, nullptr), -1);
  EXPECT_EQ(DeleteChannel(*p.s, 1001, nullptr), -1);
}

TEST(ChannelBlock, DeclinedQuestionStopsTheRemainingDeletions) {
  Plug p(kMD390, 6);
  p.zone(0, {2});
  ScriptedPrompter no;
  bool declined = false;
  const int sel[] = {1, 3, 4};
  // The indices are 0-based, so the selection is channels 2, 4 and 5, handled from the highest.
  // The prompter has no answers queued, so the question for channel 2 is declined, which sets
  // declined and stops the loop.
  EXPECT_EQ(DeleteSelectedChannels(*p.s, sel, &no, &declined), 2);  // 5 and 4 go, 2 is used
  EXPECT_TRUE(declined);
  EXPECT_EQ(ChannelUsedCount(*p.s), 4);
  EXPECT_EQ(p.name(1), "C2");
}

TEST(ChannelBlock, MoveChannelRenumbersTheMembersBetween) {
  Plug p(kMD390, 8);
  p.zone(0, {2, 3, 4, 5, 6});
  // Moves index 4 two places toward the start. C3 and C4 shift down, so zone members 5, 3 and 4
  // become 3, 4 and 5.
  EXPECT_EQ(MoveChannel(*p.s, 4, 2), 2);
  EXPECT_EQ(p.name(2), "C5");
  EXPECT_EQ(p.name(3), "C3");
  EXPECT_EQ(p.members("zone bank A", 0, 5), (std::vector<uint16_t>{2, 4, 5, 3, 6}));
}

// Moving a selection at once gives the same image as moving its channels one by one.
TEST(ChannelBlock, MoveSelectedMatchesOneByOneMoves) {
  // A fixed seed makes every round repeatable.
  std::mt19937 rng(7);
  Plug a(kMDUV390, 60);
  a.zone(0, {1, 5, 9, 20, 33, 59, 60});
  a.scan(0, {2, 4, 6, 8, 60});
  a.set16(a.s->scan_lists + 32, 4);
  const std::vector<uint8_t> base = a.s->image;
  Plug b(kMDUV390, 0);
  for (int round = 0; round < 40; ++round) {
    a.s->image = base;
    b.s->image = base;
    std::vector<int> sel;
    for (int i = 0; i < 60; ++i)
      if (rng() % 5 == 0) sel.push_back(i);
    if (sel.empty()) sel.push_back(static_cast<int>(rng() % 60));
    // The distance runs from -20 to 20; positive values move toward the start.
    int d = static_cast<int>(rng() % 41) - 20;

    MovePlan plan = MoveSelectedChannels(*a.s, sel, d);
    // One by one, with the distance limited as the list does.
    int lim = d > 0 ? std::min(d, sel.front()) : -std::min(-d, 59 - sel.back());
    // Upward moves run in ascending order and downward moves in descending order, so each step
    // leaves the selected channels still to move where they were.
    if (lim > 0)
      for (int i : sel) MoveChannel(*b.s, i, lim);
    else if (lim < 0)
      for (auto it = sel.rbegin(); it != sel.rend(); ++it) MoveChannel(*b.s, *it, lim);
    EXPECT_EQ(plan.distance, lim);
    ASSERT_EQ(a.s->image, b.s->image) << "round " << round;
  }
}

TEST(ChannelBlock, FrequencyTextGoesIntoEverySelectedChannel) {
  Plug p(kMD390, 3);  // band A code 2: 400-480 MHz
  const int sel[] = {0, 2};
  // The false flag sets the receive frequency, and a comma is accepted as the decimal mark.
  // Channel 1, which is not selected, keeps its old bytes.
  EXPECT_EQ(SetChannelFrequencyText(*p.s, sel, false, "438,5"), 438500000u);
  EXPECT_EQ(Hex(p.ch(0) + 16, 4), "00 00 85 43");
  EXPECT_EQ(Hex(p.ch(2) + 16, 4), "00 00 85 43");
  EXPECT_EQ(Hex(p.ch(1) + 16, 4), "00 00 00 43");
  // 500 MHz is above band A, so it is clamped to 480 MHz. Text that is not a number returns zero.
  EXPECT_EQ(SetChannelFrequencyText(*p.s, sel, true, "500"), 480000000u);
  EXPECT_FALSE(SetChannelFrequencyText(*p.s, sel, true, "abc"));
  SwapRxTx(*p.s, sel);
  // After the swap, receive shows the 480 MHz and transmit the 438.5 MHz.
  EXPECT_EQ(ChannelFrequencyText(*p.s, 0, false, ','), "480,00000");
  EXPECT_EQ(ChannelFrequencyText(*p.s, 0, true, '.'), "438.50000");
  // The two selected channels share one receive value; adding channel 1 makes it mixed.
  CombinedValue c = CombineChannelField(*p.s, sel, cf::kRxFreq);
  EXPECT_TRUE(c.single());
  const int all[] = {0, 1, 2};
  EXPECT_TRUE(CombineChannelField(*p.s, all, cf::kRxFreq).mixed);
  // A field of all 0xFF shows as question marks, and an all-zero field shows as empty text.
  std::memset(p.ch(1) + 16, 0xFF, 4);
  EXPECT_EQ(ChannelFrequencyText(*p.s, 1, false, '.'), "???.?????");
  std::memset(p.ch(1) + 16, 0, 4);
  EXPECT_EQ(ChannelFrequencyText(*p.s, 1, false, '.'), "");
}

TEST(ChannelBlock, SelectorEncodingsKeepTheOtherBits) {
  uint8_t r[64];
  // The 0xFF fill shows whether the writers keep every bit outside their own field.
  std::memset(r, 0xFF, sizeof r);
  WritePrivacySelectorValue(r, 103);
  EXPECT_EQ(r[2], 0xD3);
  EXPECT_EQ(PrivacySelectorValue(r), 103u);
  WritePrivacySelectorValue(r, 207);
  EXPECT_EQ(PrivacySelectorValue(r), 207u);
  WritePrivacySelectorValue(r, 0);
  EXPECT_EQ(r[2], 0xC0);
  struct Dcdm {
    uint8_t before;
    uint32_t value;
    uint8_t after;
  } dcdm[] = {{0xE7, 1, 0xE7 & ~0x18}, {0xE7, 2, (0xE7 & ~0x18) | 0x10}, {0xF7 & ~0x08, 0, 0xFF}, {0xE7, 0, 0xEF}};
  // Each case writes a value, checks the whole byte against the expected one and reads the value
  // back.
  for (const Dcdm& c : dcdm) {
    r[31] = c.before;
    WriteDcdmSelectorValue(r, c.value);
    EXPECT_EQ(r[31], c.after) << int(c.before) << " " << c.value;
    EXPECT_EQ(DcdmSelectorValue(r), c.value);
  }
  r[30] = 0xFD;  // UV power 1: no position shows it
  EXPECT_FALSE(TxPowerPosition(r, kMDUV390).has_value());
  // Writing power position 1 sets byte 30 to 0xFE.
  WriteTxPowerPosition(r, kMDUV390, 1);
  EXPECT_EQ(r[30], 0xFE);
  r[0] = 0xFF;
  WriteSquelchPosition(r, kMD390, 1);  // "Hard " clears bit 5
  EXPECT_EQ(r[0], 0xDF);
  EXPECT_EQ(SquelchPosition(r, kMD390), 1);
}

}  // namespace
}  // namespace varnholt
