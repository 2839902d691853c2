// Records on the clipboard: the block layout, refusing blocks that are short or not ours, the
// free room, references beyond the target's records in use, and zones between the classes.
#include <gtest/gtest.h>

#include <cstring>

#include "codeplug/ChannelBlock.h"
#include "codeplug/ListFixture.h"
#include "codeplug/RxGroupBlock.h"
#include "codeplug/ScanListBlock.h"
#include "codeplug/ZoneBlock.h"
#include "formats/ClipboardPayload.h"

namespace varnholt {
namespace {

using test::ListFixture;
namespace cf = channel_fields;

TEST(ClipboardBlock, HeaderAndRecordsAsCopied) {
  ListFixture f(kMDUV390);
  f.Channels(3);
  // Row 7 lies past the three channels in use and is left out, so the block holds two records: a
  // 9-byte header (format number, record count, model byte) plus 2 × 64 bytes gives 137.
  std::vector<int> rows = {2, 0, 7};  // 7 is not in the list
  std::vector<uint8_t> b = CopyRecords(f.s(), RecordKind::Channel, rows);
  ASSERT_EQ(b.size(), 9u + 2 * 64);
  EXPECT_EQ(ReadU32(b.data()), ClipboardFormatNumber(RecordKind::Channel));
  EXPECT_EQ(ReadU32(b.data() + 4), 2u);
  EXPECT_EQ(b[8], kMDUV390);
  // The first record copied is row 2, not row 0, so records follow the order of the rows given.
  EXPECT_EQ(std::memcmp(b.data() + 9, ChannelRecord(f.s(), 2), 64), 0);
  // The format numbers are fixed and differ per kind.
  EXPECT_EQ(ClipboardFormatNumber(RecordKind::Channel), 3791490064u);  // two running copies agree
  EXPECT_NE(ClipboardFormatNumber(RecordKind::Zone), ClipboardFormatNumber(RecordKind::Channel));
  // The record size for zones depends on the model: 288 bytes on the MD-2017 class (and the
  // MD-UV390, as the zone test below shows) against 64 on the MD-380.
  EXPECT_EQ(ClipboardRecordSize(RecordKind::Zone, kMD2017), 288u);
  EXPECT_EQ(ClipboardRecordSize(RecordKind::Zone, kMD380), 64u);
}

TEST(ClipboardBlock, ShortOrForeignBlocksAreRefusedBeforeAnyRecordIsRead) {
  ListFixture src(kMD390);
  src.Channels(2);
  const std::vector<uint8_t> good = CopyRecords(src.s(), RecordKind::Channel, std::vector<int>{0, 1});
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases = {
      {"empty", {}},
      {"header only, short", std::vector<uint8_t>(good.begin(), good.begin() + 8)},
      {"count larger than the data", good},
      {"model 0", good},
      {"model 9", good},
      {"another kind's number", good},
      {"a byte missing", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"a byte too many", good},
  };
  // The cases hold copies of the good block and are spoiled here by index, so reordering the list
  // above would spoil the wrong case.
  WriteU32(cases[2].bytes.data() + 4, 0xFFFFFFFFu);
  cases[3].bytes[8] = 0;
  cases[4].bytes[8] = 9;
  WriteU32(cases[5].bytes.data(), ClipboardFormatNumber(RecordKind::Zone));
  // One extra byte makes the length disagree with 9 + count × 64 even though the header is intact.
  cases[7].bytes.push_back(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ListFixture f(kMD390);
    const std::vector<uint8_t> before = f.s().image;
    // Every defect gives -2 and leaves the image untouched, so nothing is written before the block
    // is fully checked.
    EXPECT_EQ(PasteRecords(f.s(), RecordKind::Channel, c.bytes), -2);
    EXPECT_EQ(f.s().image, before);
  }
  EXPECT_EQ(PasteErrorMessage(-2), "Error: incorrect clipboard format. ");
}

TEST(ClipboardPaste, FillsOnlyTheFreeRoom) {
  ListFixture src(kMD390);
  src.Channels(10);
  std::vector<int> all(10);
  for (int i = 0; i < 10; ++i) all[i] = i;
  const std::vector<uint8_t> b = CopyRecords(src.s(), RecordKind::Channel, all);
  ListFixture f(kMD390);
  // Three slots stay free, so only the first three of the ten copied records land; the last slot
  // gets "Ch3" because records are taken in block order and the rest dropped.
  f.Channels(f.s().channel_count - 3);
  int first = -1;
  EXPECT_EQ(PasteRecords(f.s(), RecordKind::Channel, b, &first), 3);
  EXPECT_EQ(first, f.s().channel_count - 3);
  EXPECT_EQ(ChannelName(f.s(), f.s().channel_count - 1), u"Ch3");
  EXPECT_EQ(PasteRecords(f.s(), RecordKind::Channel, b), -3);
  EXPECT_EQ(PasteErrorMessage(-3), "Error: no free space. ");
}

TEST(ClipboardPaste, ReferencesBeyondTheTargetBecomeNone) {
  ListFixture src(kMD390);
  src.Channels(40);
  src.Contacts(20);
  for (int i = 0; i < 5; ++i) InitScanListRecord(src.s(), i, u"S");
  uint8_t* ch = ChannelRecord(src.s(), 0);
  WriteField(ch, cf::kContact, 12);
  WriteField(ch, cf::kScanList, 5);
  WriteField(ch, cf::kRxGroup, 3);
  InitGroupRecord(src.s(), 0, u"G");
  WriteMembers(src.s(), RxGroupMemberHolder(), 0, std::vector<uint16_t>{3, 15, 4, 20});
  WriteMembers(src.s(), ScanListMemberHolder(), 0, std::vector<uint16_t>{1, 35, 2});
  WriteField(ScanListRecord(src.s(), 0), scan_list_fields::kPriority1, 30);
  WriteField(ScanListRecord(src.s(), 0), scan_list_fields::kTxChannel, 2);

  ListFixture f(kMD390);
  // The target has 10 channels, 5 contacts, one scan list and no receive group, so contact 12,
  // scan list 5 and receive group 3 all point beyond what it uses.
  f.Channels(10);
  f.Contacts(5);
  InitScanListRecord(f.s(), 0, u"T");
  const std::vector<int> first = {0};
  ASSERT_EQ(PasteRecords(f.s(), RecordKind::Channel, CopyRecords(src.s(), RecordKind::Channel, first)), 1);
  const uint8_t* pasted = ChannelRecord(f.s(), 10);
  EXPECT_EQ(ReadField(pasted, cf::kContact), 0u);
  EXPECT_EQ(ReadField(pasted, cf::kScanList), 0u);
  EXPECT_EQ(ReadField(pasted, cf::kRxGroup), 0u);

  ASSERT_EQ(PasteRecords(f.s(), RecordKind::RxGroup, CopyRecords(src.s(), RecordKind::RxGroup, first)), 1);
  // Contacts 15 and 20 exceed the target's five, so the list drops them and closes up to {3, 4}.
  EXPECT_EQ(RxGroupMembers(f.s(), 0), (std::vector<int>{3, 4}));

  ASSERT_EQ(PasteRecords(f.s(), RecordKind::ScanList, CopyRecords(src.s(), RecordKind::ScanList, first)), 1);
  // The pasted scan list lands after the one already there; after the channel paste the target has
  // 11 channels, so member 35 and priority channel 30 go while tx channel 2 stays.
  EXPECT_EQ(ScanListMembers(f.s(), 1), (std::vector<int>{1, 2}));
  EXPECT_EQ(ScanListField(f.s(), 1, scan_list_fields::kPriority1), kScanNone);
  EXPECT_EQ(ScanListField(f.s(), 1, scan_list_fields::kTxChannel), 2u);
}

TEST(ClipboardPaste, ZonesBetweenTheClassesAndOnlyPastedZonesAreClosedUp) {
  ListFixture uv(kMDUV390);
  uv.Channels(100);
  InitZoneRecord(uv.s(), 0, u"Wide");
  std::vector<uint16_t> a(64), b(64);
  for (int i = 0; i < 64; ++i) a[i] = static_cast<uint16_t>(i + 1);
  // The first 16 members are then 1, 2, 90, 4 … 16.
  a[2] = 90;  // beyond the small target's channels
  b[0] = 7;
  WriteMembers(uv.s(), ZoneBankHolder(ZoneBank::A), 0, a);
  WriteMembers(uv.s(), ZoneBankHolder(ZoneBank::B), 0, b);
  const std::vector<uint8_t> block = CopyRecords(uv.s(), RecordKind::Zone, std::vector<int>{0});
  ASSERT_EQ(block.size(), 9u + 288);

  ListFixture small(kMD390);
  small.Channels(50);
  InitZoneRecord(small.s(), 0, u"Old");
  WriteMembers(small.s(), ZoneBankHolder(ZoneBank::A), 0, std::vector<uint16_t>{1, 0, 2});  // left alone
  // A small-class zone keeps 16 slots, so the first 16 are taken, then 90 (past the 50 channels)
  // is dropped and the rest closed up, giving 15 members rather than 16. Bank B has no place in
  // this class.
  ASSERT_EQ(PasteRecords(small.s(), RecordKind::Zone, block), 1);
  EXPECT_EQ(small.NameAt(small.s().zones + 64), "Wide");
  std::vector<int> want;
  for (int i = 1; i <= 16; ++i)
    if (i != 3) want.push_back(i);
  EXPECT_EQ(ZoneMembers(small.s(), 1, ZoneBank::A), want);  // closed up, not cut at the bad one
  // The zone already there keeps its gap at slot 2; only the pasted zone is closed up.
  EXPECT_EQ(ReadMembers(small.s(), ZoneBankHolder(ZoneBank::A), 0),
            (std::vector<uint16_t>{1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  ListFixture other(kMD2017);
  other.Channels(100);
  int at = -1;
  // A wide-class target with 100 channels keeps all 64 bank A members and bank B's single member.
  ASSERT_EQ(PasteRecords(other.s(), RecordKind::Zone, block, &at), 1);
  EXPECT_EQ(ZoneMembers(other.s(), at, ZoneBank::A).size(), 64u);
  EXPECT_EQ(ZoneMembers(other.s(), at, ZoneBank::B), std::vector<int>{7});
  // A small-class zone clears the extension of the record it lands in.
  std::memset(ZoneExtensionRecord(other.s(), at + 1), 0x11, kZoneExtensionSize);
  const std::vector<uint8_t> narrow = CopyRecords(small.s(), RecordKind::Zone, std::vector<int>{1});
  ASSERT_EQ(PasteRecords(other.s(), RecordKind::Zone, narrow), 1);
  EXPECT_EQ(ZoneMembers(other.s(), at + 1, ZoneBank::A).size(), 15u);
  EXPECT_TRUE(ZoneMembers(other.s(), at + 1, ZoneBank::B).empty());
}

TEST(ClipboardPaste, ContactsTravelByteForByte) {
  ListFixture src(kMD390);
  src.Contacts(3);
  ListFixture f(kMDUV390);
  f.Contacts(1);
  const std::vector<uint8_t> block = CopyRecords(src.s(), RecordKind::Contact, std::vector<int>{1, 2});
  int first = -1;
  // The target holds one contact, so the two copied records start at index 1, and source row 2
  // lands at index 2 with all 36 bytes unchanged.
  ASSERT_EQ(PasteRecords(f.s(), RecordKind::Contact, block, &first), 2);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(std::memcmp(ContactRecord(f.s(), 2), ContactRecord(src.s(), 2), 36), 0);
}

}  // namespace
}  // namespace varnholt
