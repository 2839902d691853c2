// The DTMF and GPS blocks: shown texts, selector items, the digit strings and the blank states.
#include <gtest/gtest.h>

#include <cstring>

#include "codeplug/ChannelBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/DtmfBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/GpsBlock.h"
#include "harness/TestSupport.h"

namespace varnholt {
namespace {

namespace ds = dtmf_system_fields;
namespace dd = dtmf_decode_fields;
namespace gf = gps_fields;

// Loads the model's blank template into slot 0. Channel writes a channel record with the given
// mode; the tests use mode 1 for analogue and 2 for digital, as their messages show.
struct Blank {
  Workspace workspace;
  explicit Blank(int model) { test::LoadBlank(workspace, model); }
  Codeplug& s() { return workspace.slot_list[0]; }
  void Channel(int i, uint32_t mode, const char* name) {
    InitChannelRecord(s(), i, Utf8ToUtf16(name));
    WriteField(ChannelRecord(s(), i), channel_fields::kMode, mode);
  }
};

TEST(Dtmf, ShownTexts) {
  struct Case {
    std::string got, want;
  };
  // DTMF times and the D key show 10 ms per step, so 10 gives 100 ms and 7 gives 70 ms. The next
  // sequence shows tenths, so 255 gives 25.5. Codes past a table fall back to Unknown or None.
  const Case cases[] = {
      {DtmfTimeText(5, 10), "Unknown"},
      {DtmfTimeText(10, 10), "100 ms"},
      {DtmfTimeText(2, 3), "Unknown"},
      {DtmfTimeText(0, 0), "0 ms"},
      {DKeyText(0), "D Key"},
      {DKeyText(7), "70 ms"},
      {NextSequenceText(1), "Unknown"},
      {NextSequenceText(2), "0.2"},
      {NextSequenceText(255), "25.5"},
      {AutoResetText(0), "Unknown"},
      {AutoResetText(10), "10 secs"},
      {PttIdText(3), "Pre & Post"},
      {GroupCodeText(6), "#"},
      {GroupCodeText(7), "Unknown"},
      {ResponseTypeText(4), "Un-Stun"},
      {ResponseTypeText(9), "Unknown 9"},
      {DecodeTypeText(1), "Sel Call"},
      {DecodeTypeText(2), "Unknown 2"},
      {AckText(0), "None"},
      {AckText(32), "Encode 32"},
      {AckText(33), "None"},
      {AckDelayText(0), "Off"},
      {AckDelayText(3), "150 ms"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
  // The items run from the minimum 3 (30 ms) up to 255, which makes 255 - 3 + 1 = 253 entries.
  EXPECT_EQ(DtmfTimeItems(3).front(), (std::pair<std::string, int>{"30 ms", 3}));
  EXPECT_EQ(DtmfTimeItems(3).size(), 253u);
  EXPECT_EQ(AckItems()[1].first, "Encode 1");
}

TEST(Dtmf, DigitStringsAndEncodeMessageOne) {
  Blank b(kMD390);
  uint8_t* sys = DtmfSystemRecord(b.s(), 1);
  WriteDigitString(sys, ds::kKeyUpEncode, "12ab#");
  EXPECT_EQ(ReadDigitString(sys, ds::kKeyUpEncode), "12AB#");
  // Byte 16 holds the length 5, and the digits pack two per byte with the first in the low nibble.
  // So 1 and 2 give 0x21, and A and B give 0xBA.
  EXPECT_EQ(sys[16], 5);
  EXPECT_EQ(sys[17], 0x21);
  EXPECT_EQ(sys[18], 0xBA);
  // A single space reads back as "#", while an empty text leaves the message empty.
  SetDtmfEncodeMessage(b.s(), 0, " ");
  SetDtmfEncodeMessage(b.s(), 1, "");
  EXPECT_EQ(ReadDigitString(DtmfEncodeRecord(b.s(), 0), {"message", 0}), "#");
  EXPECT_EQ(ReadDigitString(DtmfEncodeRecord(b.s(), 1), {"message", 0}), "");
  // The accepted keys are the digits, A-D in either case, * and #.
  for (char c : std::string("0123456789ABCDabcd*#")) EXPECT_TRUE(DtmfKeyAccepted(static_cast<unsigned char>(c)));
  for (char c : std::string("EeZ +-|")) EXPECT_FALSE(DtmfKeyAccepted(static_cast<unsigned char>(c))) << c;
}

TEST(Dtmf, FlagBitsAreWrittenByMaskingAndUnknownBitsKept) {
  Blank b(kMD390);
  uint8_t* sys = DtmfSystemRecord(b.s(), 0);
  // Going from 0x83 to 0x8B sets only 0x08, group code 6 adds only 0x60, and side tone 0 clears
  // only bit 0. Bits 7 and 1, which no write names, survive every step.
  sys[8] = 0x83;
  WriteField(sys, ds::kPttId, 2);
  EXPECT_EQ(sys[8], 0x8B);
  WriteField(sys, ds::kGroupCode, 6);
  EXPECT_EQ(sys[8], 0xEB);
  WriteField(sys, ds::kSideTone, 0);
  EXPECT_EQ(sys[8], 0xEA);
}

TEST(Dtmf, RevertChannelsOfferAnalogueOnlyButShowAnyChannel) {
  Blank b(kMDUV390);
  b.Channel(0, 2, "Digi");
  b.Channel(1, 1, "Ana");
  // The items list only analogue channels, with one-based numbers, so index 1 appears as 2. The
  // text for a stored number shows any channel, and 0 or 3001 shows Selected.
  ValueItems items = DtmfRevertChannelItems(b.s());
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1], (std::pair<std::string, int>{"Ana", 2}));
  EXPECT_EQ(DtmfRevertChannelText(b.s(), 1), "Digi");
  EXPECT_EQ(DtmfRevertChannelText(b.s(), 0), "Selected");
  EXPECT_EQ(DtmfRevertChannelText(b.s(), 3001), "Selected");
}

TEST(Dtmf, BlankTemplatesAndTheClearedDecodeEntry) {
  const uint8_t small[9] = {0x28, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x02, 0x0A, 0x03};
  const uint8_t uv[9] = {0x28, 0x0A, 0x0A, 0x0A, 0x0A, 0x00, 0x14, 0x0A, 0x03};
  // Each model's systems are compared with that model's own nine bytes. Decode entry 7 differs by
  // model: response type 3 on the UV model and 0 on the other.
  for (int model : {kMD390, kMDUV390}) {
    Blank b(model);
    const bool is_uv = model == kMDUV390;
    for (int i = 0; i < kDtmfSystemCount; ++i) {
      const uint8_t* sys = DtmfSystemRecord(b.s(), i);
      EXPECT_EQ(std::memcmp(sys, is_uv ? uv : small, 9), 0) << model << " system " << i;
      EXPECT_EQ(ReadDigitString(sys, ds::kKeyDownEncode), "");
    }
    // In the blank template, encode message 1 holds "1" and message 32 (index 31) is empty.
    EXPECT_EQ(ReadDigitString(DtmfEncodeRecord(b.s(), 0), {"message", 0}), "1");
    EXPECT_EQ(ReadDigitString(DtmfEncodeRecord(b.s(), 31), {"message", 0}), "");
    EXPECT_EQ(ReadField(DtmfDecodeRecord(b.s(), 7), dd::kResponseType), is_uv ? 3u : 0u);
  }
  Blank b(kMD390);
  // The entry is first filled with 0x12, so the comparison proves that the clear rewrote every
  // byte.
  std::memset(DtmfDecodeRecord(b.s(), 2), 0x12, kDtmfDecodeSize);
  ClearDtmfDecodeEntry(b.s(), 2);
  ClearDtmfDecodeEntry(b.s(), 8);  // outside: nothing
  const uint8_t cleared[24] = {0,    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                               0xFF, 0xFF, 0xFF, 0xFF, 0,    0,    0,    0,    0,    0,    0xFF, 0xFF};
  EXPECT_EQ(std::memcmp(DtmfDecodeRecord(b.s(), 2), cleared, 24), 0);
}

TEST(Dtmf, DeletingTheRevertChannelClearsOnlyThatReference) {
  Blank b(kMDUV390);
  b.Channel(0, 1, "A1");
  b.Channel(1, 1, "A2");
  b.Channel(2, 1, "A3");
  uint8_t* e = DtmfDecodeRecord(b.s(), 0);
  WriteDigitString(e, dd::kDtmfId, "12");
  WriteField(e, dd::kResponseType, 2);
  WriteField(e, dd::kAck, 5);
  WriteField(e, dd::kRevertChannel, 2);
  WriteField(DtmfDecodeRecord(b.s(), 1), dd::kRevertChannel, 3);
  std::vector<uint8_t> before(e, e + kDtmfDecodeSize);
  // Deleting channel 2 zeroes bytes 20-21, the entry's revert channel. It also lowers the other
  // entry's reference from 3 to 2.
  EXPECT_EQ(DeleteChannel(b.s(), 2, nullptr), 0);
  EXPECT_EQ(ReadField(e, dd::kRevertChannel), 0u);
  before[20] = before[21] = 0;
  EXPECT_EQ(std::vector<uint8_t>(e, e + kDtmfDecodeSize), before) << "ID, response and ack stay";
  EXPECT_EQ(ReadField(DtmfDecodeRecord(b.s(), 1), dd::kRevertChannel), 2u);
}

TEST(Gps, BlankEntriesShowTheDefaultTexts) {
  Blank b(kMD390);
  const uint8_t blank[16] = {0, 0, 0, 0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  // Every blank GPS entry matches the same 16 bytes and shows the default texts. GpsEntry returns
  // nullptr at index 16.
  for (int i = 0; i < kGpsEntryCount; ++i) {
    const uint8_t* e = GpsEntry(b.s(), i);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(std::memcmp(e, blank, 16), 0) << i;
    EXPECT_EQ(GpsRevertChannelText(b.s(), ReadField(e, gf::kRevertChannel)), "Current Channel");
    EXPECT_EQ(GpsIntervalText(ReadField(e, gf::kReportInterval)), "Off");
    EXPECT_EQ(GpsContactText(b.s(), ReadField(e, gf::kDestinationContact)), "None");
  }
  EXPECT_EQ(GpsEntry(b.s(), 16), nullptr);
}

TEST(Gps, NoneIsStoredAsZeroInTheFirstEntryAndAllOnesInTheOthers) {
  Blank b(kMD390);
  for (const FieldDef* f : {&gf::kRevertChannel, &gf::kReportInterval, &gf::kDestinationContact}) {
    // Writing 0 to the three fields stores zeros in entry 0 but 0xFF bytes in entry 1. Entry 1
    // still reads back as the default texts.
    SetGpsField(b.s(), 0, *f, 0);
    SetGpsField(b.s(), 1, *f, 0);
  }
  const uint8_t* g1 = GpsEntry(b.s(), 0);
  const uint8_t* g2 = GpsEntry(b.s(), 1);
  EXPECT_EQ(std::vector<uint8_t>(g1, g1 + 6), (std::vector<uint8_t>{0, 0, 0, 0xFF, 0, 0}));
  EXPECT_EQ(std::vector<uint8_t>(g2, g2 + 6), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(GpsRevertChannelText(b.s(), ReadField(g2, gf::kRevertChannel)), "Current Channel");
  EXPECT_EQ(GpsIntervalText(ReadField(g2, gf::kReportInterval)), "Off");
  EXPECT_EQ(GpsContactText(b.s(), ReadField(g2, gf::kDestinationContact)), "None");
  SetGpsField(b.s(), 1, gf::kReportInterval, 241);  // out of range: "none"
  EXPECT_EQ(g2[2], 0xFF);
  SetGpsField(b.s(), 1, gf::kReportInterval, 3);
  EXPECT_EQ(g2[2], 3);
  // Value 3 shows 90 secs and 240 shows 7200 secs, both at 30 seconds per step. 241 is past the
  // range and shows Off.
  EXPECT_EQ(GpsIntervalItems()[3], (std::pair<std::string, int>{"90 secs", 3}));
  EXPECT_EQ(GpsIntervalText(241), "Off");
  EXPECT_EQ(GpsIntervalText(240), "7200 secs");
}

TEST(Gps, ChannelsAndContactsShowOnlyWhenInUse) {
  Blank b(kMD390);
  b.Channel(0, 2, "D1");
  b.Channel(1, 1, "A2");
  b.Channel(2, 2, "D3");
  MakeContactRecord(ContactRecord(b.s(), 0), u"K1");
  // The analogue A2 is left out of the list, which has three items, the last being D3 with number
  // 3. Contact 1 is K1, and contact 2 was never written, so it shows None.
  GpsItems ch = GpsRevertChannelItems(b.s());
  ASSERT_EQ(ch.size(), 3u) << "no analogue channel is offered";
  EXPECT_EQ(ch[2], (std::pair<std::string, int>{"D3", 3}));
  EXPECT_EQ(GpsRevertChannelText(b.s(), 2), "A2") << "a stored analogue channel is still shown";
  EXPECT_EQ(GpsRevertChannelText(b.s(), 4), "Current Channel") << "channel 4 is not in use";
  EXPECT_EQ(GpsContactText(b.s(), 1), "K1");
  EXPECT_EQ(GpsContactText(b.s(), 2), "None");
  EXPECT_EQ(GpsContactItems(b.s()).size(), 2u);
}

TEST(Gps, PageIsHiddenForRadiosWithoutGps) {
  Blank b(kMD390);
  // The page shows for the blank template. Writing 0x00 or 0x33 at image offset 0x138 hides it,
  // and a null codeplug shows it.
  EXPECT_TRUE(GpsPageShown(&b.s()));
  for (uint8_t v : {0x00, 0x33}) {
    b.s().image[0x138] = v;
    EXPECT_FALSE(GpsPageShown(&b.s()));
  }
  EXPECT_TRUE(GpsPageShown(nullptr));
}

}  // namespace
}  // namespace varnholt
