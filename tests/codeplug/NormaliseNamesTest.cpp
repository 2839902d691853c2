// Names are made canonical and packed lists closed up when a file is opened.
#include <gtest/gtest.h>

#include <functional>

#include "codeplug/ChannelBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/EmergencySystemBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/References.h"
#include "codeplug/RxGroupBlock.h"
#include "codeplug/ScanListBlock.h"
#include "codeplug/TextMessageBlock.h"
#include "codeplug/ZoneBlock.h"
#include "harness/TestSupport.h"
#include "workspace/CodeplugFile.h"

namespace varnholt {
namespace {

using test::FakeUi;

// Builds a file from a blank codeplug changed by `edit`, opens it into slot 0 and hands back
// the slot.
struct OpenedFile {
  test::TempDir dir;
  Workspace workspace;
  FakeUi ui;
  std::vector<uint8_t> written;
  NameTidying tidied;

  // The draft is built in slot 1, written to a temporary file and opened into slot 0. written
  // keeps the file's bytes, and the open must return 0.
  OpenedFile(int model, const std::function<void(Codeplug&)>& edit) {
    test::LoadBlank(workspace, model, 1);
    Codeplug& draft = workspace.slot_list[1];
    edit(draft);
    written = draft.image;
    std::string path = dir.file("t.rdt");
    test::WriteFileBytes(path, written);
    EXPECT_EQ(OpenCodeplugFile(workspace, 0, path, true, ui.ui(), &tidied), 0);
  }
  Codeplug& s() { return workspace.slot_list[0]; }
  bool modified() { return workspace.IsModified(0); }
};

// Copies the units exactly as given, without trimming, and fills the rest with 0xFFFF instead of
// the zeros WriteNameField uses.
void WriteRawName(uint8_t* field, std::u16string_view units) {
  for (int i = 0; i < 16; ++i) WriteU16(field + 2 * i, i < static_cast<int>(units.size()) ? units[i] : 0xFFFF);
}

TEST(NormaliseNames, AGapInTheTextMessagesIsClosedUp) {
  OpenedFile f(kMD390, [](Codeplug& s) {
    for (int n = 1; n <= 6; ++n) SetTextMessage(s, n, Utf8ToUtf16("Message " + std::to_string(n)));
    // Emptying message 3 leaves a gap between messages 2 and 4.
    SetTextMessage(s, 3, u"");
  });
  EXPECT_TRUE(f.modified());
  EXPECT_EQ(ReadTextMessage(f.s(), 2), u"Message 2");
  // Opening moves messages 4 to 6 up one place, so slots 6 to kTextMessageCount are empty. The
  // report counts the 3 records that moved.
  EXPECT_EQ(ReadTextMessage(f.s(), 3), u"Message 4") << "the messages behind the gap are kept";
  EXPECT_EQ(ReadTextMessage(f.s(), 5), u"Message 6");
  for (int n = 6; n <= kTextMessageCount; ++n) EXPECT_EQ(ReadTextMessage(f.s(), n), u"") << n;
  EXPECT_EQ(NameTidyingText(f.tidied), "names tidied: 3 records moved up over gaps");
}

TEST(NormaliseNames, BlanksAroundANameAreRemoved) {
  OpenedFile f(kMDUV390, [](Codeplug& s) {
    InitChannelRecord(s, 0, u"First");
    // "  Ab " followed by 0xFFFF padding, as other programs leave it.
    WriteRawName(ChannelRecord(s, 0) + kChannelNameOffset, u"  Ab ");
  });
  EXPECT_TRUE(f.modified());
  const uint8_t* name = ChannelRecord(f.s(), 0) + kChannelNameOffset;
  // "  Ab " loses 2 leading blanks and 1 trailing blank. Its 0xFFFF padding is rewritten as zeros,
  // which counts as one padded name.
  EXPECT_EQ(ReadNameField(name), u"Ab");
  for (int i = 2; i < 16; ++i) EXPECT_EQ(ReadU16(name + 2 * i), 0) << i;
  EXPECT_EQ(f.tidied.leading_blanks, 2);
  EXPECT_EQ(f.tidied.trailing_blanks, 1);
  EXPECT_EQ(f.tidied.padding, 1);
  EXPECT_EQ(NameTidyingText(f.tidied),
            "names tidied: 2 leading blanks removed, 1 trailing blank removed, 1 name padded with zeros");
}

TEST(NormaliseNames, ACanonicalPackedFileOpensUnmodified) {
  for (int model : {kMD390, kMDUV390, kDM1701}) {
    OpenedFile f(model, [](Codeplug& s) {
      InitChannelRecord(s, 0, u"Channel 1");
      MakeContactRecord(ContactRecord(s, 0), u"Contact 1");
      InitZoneRecord(s, 0, u"Zone 1");
    });
    // A file already in canonical form opens unchanged and gives an empty report.
    EXPECT_FALSE(f.modified()) << model;
    EXPECT_FALSE(f.tidied.any()) << model;
    EXPECT_EQ(NameTidyingText(f.tidied), "");
  }
}

TEST(NormaliseNames, ZonesAfterAnEmptyNamedZoneAreKept) {
  OpenedFile f(kMD390, [](Codeplug& s) {
    InitZoneRecord(s, 0, u"A");
    InitZoneRecord(s, 2, u"C");
    InitZoneRecord(s, 3, u" D ");
  });
  EXPECT_EQ(ReadNameField(ZoneRecord(f.s(), 2)), u"C");
  EXPECT_EQ(ReadNameField(ZoneRecord(f.s(), 3)), u"D");
  // The zones are not closed up: C and D stay at indices 2 and 3, and D is trimmed. CountZones
  // stops at the erased index 1 and returns 1.
  EXPECT_EQ(CountZones(f.s()), 1);
}

TEST(NormaliseNames, EachPackedListIsClosedUpWithItsReferencesRenumbered) {
  using namespace channel_fields;
  OpenedFile f(kMD390, [](Codeplug& s) {
    // In each of the five lists, records are made at indices 0 and 2, leaving index 1 as a gap.
    for (int i : {0, 2}) {
      MakeContactRecord(ContactRecord(s, i), Utf8ToUtf16("K" + std::to_string(i + 1)));
      InitGroupRecord(s, i, Utf8ToUtf16("G" + std::to_string(i + 1)));
      InitScanListRecord(s, i, Utf8ToUtf16("S" + std::to_string(i + 1)));
      InitChannelRecord(s, i, Utf8ToUtf16("C" + std::to_string(i + 1)));
      MakeEmergencySystem(s, i, Utf8ToUtf16("E" + std::to_string(i + 1)));
    }
    uint8_t* ch = ChannelRecord(s, 0);
    WriteField(ch, kMode, 2);
    WriteField(ch, kContact, 3);
    WriteField(ch, kRxGroup, 3);
    WriteField(ch, kScanList, 3);
    WriteField(ch, kEmergencySystem, 3);
    InitZoneRecord(s, 0, u"Z");
    const uint16_t members[] = {3, 1};
    // The zone holds channel numbers 3 and 1. Channel 3 moves into the gap, so its entry must
    // become 2.
    WriteMembers(s, *HolderByName("zone bank A"), 0, members);
  });
  EXPECT_TRUE(f.modified());
  Codeplug& s = f.s();
  EXPECT_EQ(CountContacts(s), 2);
  EXPECT_EQ(ContactName(s, 1), u"K3");
  EXPECT_EQ(ReadNameField(RxGroupRecord(s, 1)), u"G3");
  EXPECT_EQ(ReadNameField(ScanListRecord(s, 1)), u"S3");
  EXPECT_EQ(ReadNameField(ChannelRecord(s, 1) + kChannelNameOffset), u"C3");
  EXPECT_EQ(ReadNameField(EmergencySystemRecord(s, 1)), u"E3");
  for (auto* rec : {ContactRecord(s, 2) + kContactNameOffset, RxGroupRecord(s, 2), ScanListRecord(s, 2),
                    ChannelRecord(s, 2) + kChannelNameOffset, EmergencySystemRecord(s, 2)})
    EXPECT_FALSE(IsRecordUsed(rec));
  // Every reference follows the record it named.
  const uint8_t* ch = ChannelRecord(s, 0);
  // Each list closed up by one place, so each reference to number 3 now reads 2.
  EXPECT_EQ(ReadField(ch, kContact), 2u);
  EXPECT_EQ(ReadField(ch, kRxGroup), 2u);
  EXPECT_EQ(ReadField(ch, kScanList), 2u);
  EXPECT_EQ(ReadField(ch, kEmergencySystem), 2u);
  auto members = ReadMembers(s, *HolderByName("zone bank A"), 0);
  EXPECT_EQ(members[0], 2);
  EXPECT_EQ(members[1], 1);
}

TEST(NormaliseNames, ABlankNameDoesNotCutOffTheRecordsAfterIt) {
  OpenedFile f(kMD390, [](Codeplug& s) {
    for (int i = 0; i < 3; ++i) MakeContactRecord(ContactRecord(s, i), Utf8ToUtf16("K" + std::to_string(i + 1)));
    WriteRawName(ContactRecord(s, 1) + kContactNameOffset, u"    ");
  });
  // A name made only of blanks is still a used record. It reads as no_name-2 and does not end the
  // contact list.
  EXPECT_EQ(CountContacts(f.s()), 3);
  EXPECT_EQ(ContactName(f.s(), 1), u"no_name-2");
  EXPECT_EQ(ContactName(f.s(), 2), u"K3");
}

// Records in use anywhere in a block, with their names.
std::vector<std::u16string> NamedRecords(const Codeplug& s, size_t block, int count, size_t size, size_t name_off,
                                         int units = 16) {
  // Keeps the order of the used records but not their indices, so two blocks with the same named
  // records in the same order compare equal even if gaps were closed.
  std::vector<std::u16string> out;
  for (int i = 0; i < count; ++i) {
    const uint8_t* f = s.image.data() + block + static_cast<size_t>(i) * size + name_off;
    if (IsRecordUsed(f)) out.push_back(ReadNameField(f, 0, units));
  }
  return out;
}

TEST(NormaliseNames, RealCodeplugsKeepEveryNamedRecord) {
  for (const std::string& name : test::RealCodeplugNames()) {
    // The file's bytes, in the block map of its model.
    Codeplug raw;
    raw.image = test::ReadFileBytes(test::TestDataPath("codeplugs/" + name));
    // The raw bytes get the block map of the model named in their own model string, so the offsets
    // of both sides refer to the same blocks.
    raw.model = RecogniseModel(ReadModelString(raw.image.data(), raw.image.size()), false);
    ComputeBlockMap(raw);
    Workspace workspace;
    test::LoadReal(workspace, name);
    const Codeplug& s = workspace.slot_list[0];
    struct Block {
      size_t off;
      int count;
      size_t size, name_off;
      int units;
    } blocks[] = {{s.text_messages, 50, 288, 0, 144},       {s.emergency_systems + 16, 32, 40, 0, 16},
                  {s.contacts, s.contact_count, 36, 4, 16}, {s.rx_groups, s.rx_group_count, 96, 0, 16},
                  {s.zones, s.zone_count, 64, 0, 16},       {s.scan_lists, s.scan_list_count, 104, 0, 16},
                  {s.channels, s.channel_count, 64, 32, 16}};
    for (const Block& b : blocks) {
      // For each block, opening a real file must keep every named record with its name and order
      // unchanged. Only the positions of the records may change.
      EXPECT_EQ(NamedRecords(s, b.off, b.count, b.size, b.name_off, b.units),
                NamedRecords(raw, b.off, b.count, b.size, b.name_off, b.units))
          << name << " block at " << b.off;
    }
  }
}

}  // namespace
}  // namespace varnholt

namespace varnholt {
namespace {

TEST(NormaliseNames, AVfoScanListFollowsItsScanListAcrossAGap) {
  OpenedFile f(kMDUV390, [](Codeplug& s) {
    InitScanListRecord(s, 0, u"S1");
    InitScanListRecord(s, 2, u"S3");
    // Byte 11 of each 64-byte VFO record holds a scan list number. VFO A names S3 and VFO B names
    // S1.
    s.image[s.vfos + 11] = 3;
    s.image[s.vfos + 64 + 11] = 1;
  });
  // After S3 moves into the gap, VFO A's reference becomes 2. VFO B's reference to 1 is below the
  // gap and is kept.
  EXPECT_EQ(f.s().image[f.s().vfos + 11], 2);
  EXPECT_EQ(f.s().image[f.s().vfos + 64 + 11], 1);
}

}  // namespace
}  // namespace varnholt
