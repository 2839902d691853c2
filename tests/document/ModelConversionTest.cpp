// Moving codeplugs between the MD-380 class and the UV class: what goes is listed, one line
// each, and a round trip keeps every record.
#include <gtest/gtest.h>

#include <algorithm>

#include "codeplug/ChannelBlock.h"
#include "codeplug/ZoneBlock.h"
#include "document/CodeplugDocument.h"
#include "document/DocumentFields.h"
#include "document/ModelConversion.h"
#include "harness/TestSupport.h"
#include "workspace/Workspace.h"

namespace varnholt {
namespace {

Codeplug Opened(Workspace& ws, const std::vector<uint8_t>& image, int slot) {
  test::FakeUi ui;
  EXPECT_EQ(OpenCodeplugImage(ws, slot, "converted.rdt", image, true, ui.ui()), 0);
  return ws.slot_list[static_cast<size_t>(slot)];
}

bool Contains(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// MD-380 -> MD-UV380 -> MD-380 keeps every channel, contact, zone, scan list and group list:
// the same records in the same order, and a field that changed was reported as not carried.
TEST(ModelConversion, SmallClassRoundTripThroughTheUvClassKeepsEveryRecord) {
  Workspace ws;
  for (const char* name : {"yeyus_usa_codeplug.rdt", "yeyus_04_Oct_2017.rdt", "echicken_default1.rdt"}) {
    test::LoadReal(ws, name);
    const Codeplug original = ws.slot_list[0];
    ConversionResult there = ConvertCodeplug(original, kMDUV380, ws);
    ASSERT_TRUE(there.ok) << name;
    Codeplug uv = Opened(ws, there.image, 1);
    EXPECT_EQ(uv.model, kMDUV380);
    ConversionResult back = ConvertCodeplug(uv, original.model, ws);
    ASSERT_TRUE(back.ok) << name;
    Codeplug again = Opened(ws, back.image, 2);
    EXPECT_EQ(again.model, original.model);

    std::vector<std::string> losses = there.losses;
    losses.insert(losses.end(), back.losses.begin(), back.losses.end());
    DocumentNode a = ExportCodeplugDocument(original, ws);
    DocumentNode b = ExportCodeplugDocument(again, ws);
    for (const char* block : {"channels", "contacts", "zones", "scan_lists", "group_lists"}) {
      const DocumentNode& la = *a.Find(block);
      const DocumentNode& lb = *b.Find(block);
      ASSERT_EQ(la.items.size(), lb.items.size()) << name << " " << block;
      for (size_t i = 0; i < la.items.size(); ++i) {
        const DocumentNode& ra = la.items[i];
        const DocumentNode& rb = lb.items[i];
        ASSERT_EQ(*ra.Find("name"), *rb.Find("name")) << name << " " << block << " " << i;
        for (const DocumentEntry& e : ra.entries) {
          const DocumentNode* other = rb.Find(e.key);
          if (other && *other == e.value) continue;
          std::string record = std::string(FindDocBlock(block)->noun) + " \"" + ra.Find("name")->text + "\": " + e.key;
          EXPECT_TRUE(Contains(losses, record)) << name << ": " << record << " changed without a loss line";
        }
      }
    }
  }
}

TEST(ModelConversion, UvCodeplugToTheSmallClassListsWhatItCannotHold) {
  Workspace ws;
  test::LoadReal(ws, "yeyus_MD2017-G0NEF-UK.rdt");
  ConversionResult r = ConvertCodeplug(ws.slot_list[0], kMD380, ws);
  ASSERT_TRUE(r.ok);
  const std::vector<std::string>& l = r.losses;
  // Channels outside the bands, lists beyond a zone's size, fields and settings of the other
  // class, the VFO block, and the bytes of the other image layout.
  EXPECT_TRUE(Contains(l, "channel \"V CT WORLD\": not carried: 145.03750 MHz is outside the bands of the MD380"));
  EXPECT_TRUE(Contains(l, "zone \"LOCAL CHANNELS\": channels: the MD380 holds 16; not carried: \"WL TG1 WORLD W\""));
  EXPECT_TRUE(Contains(l, "zone \"GB7WL AMERSHAM\": bank_b not carried: the MD380 has no such list"));
  EXPECT_TRUE(Contains(
      l, "channel \"NS WORLD W TG1\": qt_reverse \"Silent\" not carried: the MD380 takes \"180 deg\", \"120 deg\""));
  EXPECT_TRUE(Contains(l, "general: time_zone \"utc\" not carried: the MD380 has no such setting"));
  EXPECT_TRUE(Contains(l, "VFO: the MD380 has no vfo block; not carried"));
  EXPECT_TRUE(Contains(l, "raw: bytes no field names are not carried"));
  // The bits the other class names are fields on both sides now: no line about raw bits.
  EXPECT_FALSE(Contains(l, "raw bits"));
  for (const std::string& line : l) EXPECT_NE(line.find("not carried"), std::string::npos) << line;
  Codeplug small = Opened(ws, r.image, 1);
  EXPECT_EQ(small.model, kMD380);
  // Every 70 cm channel made it, in order, and zones name what is left.
  EXPECT_EQ(ChannelUsedCount(small),
            1151 - static_cast<int>(std::count_if(l.begin(), l.end(), [](const std::string& s) {
              return s.find("MHz is outside the bands") != std::string::npos;
            })));
  EXPECT_LE(ZoneMembers(small, 0, ZoneBank::A).size(), 16u);
}

TEST(ModelConversion, CapacityOfTheTargetIsListedPerRecord) {
  Workspace ws;
  std::string doc = "model: MD-UV390\nchannels:\n";
  for (int i = 1; i <= 1002; ++i) doc += "  - {name: C" + std::to_string(i) + ", rx_freq: 438.5, tx_freq: 438.5}\n";
  BuildResult built = BuildCodeplugDocumentText(doc, ws);
  ASSERT_TRUE(built.ok);
  Codeplug uv;
  uv.model = kMDUV390;
  uv.image = built.image;
  ComputeBlockMap(uv);
  ConversionResult r = ConvertCodeplug(uv, kMD390, ws);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.losses, (std::vector<std::string>{"channel \"C1001\": not carried: the MD390 holds 1000 channels",
                                                "channel \"C1002\": not carried: the MD390 holds 1000 channels"}));
  // Within one class nothing of a template's own is lost.
  ConversionResult same = ConvertCodeplug(uv, kDM1701, ws);
  ASSERT_TRUE(same.ok);
  EXPECT_TRUE(same.losses.empty()) << same.losses[0];
}

// Within one class the image layout is the same: a round trip between two models with the same
// buttons gives back every block as it was. (Unnamed bytes that only matched one model's
// template become the other model's template bytes.)
TEST(ModelConversion, WithinTheUvClassARoundTripIsExact) {
  Workspace ws;
  test::LoadReal(ws, "yeyus_MD2017-G0NEF-UK.rdt");
  const Codeplug original = ws.slot_list[0];
  ConversionResult there = ConvertCodeplug(original, kDM1701, ws);
  ASSERT_TRUE(there.ok);
  EXPECT_TRUE(there.losses.empty()) << there.losses[0];
  Codeplug dm = Opened(ws, there.image, 1);
  ASSERT_EQ(dm.model, kDM1701);
  ConversionResult back = ConvertCodeplug(dm, kMD2017, ws);
  ASSERT_TRUE(back.ok);
  Codeplug again = Opened(ws, back.image, 2);
  DocumentNode a = ExportCodeplugDocument(original, ws), b = ExportCodeplugDocument(again, ws);
  for (const DocumentEntry& e : a.entries)
    if (e.key != "raw") EXPECT_EQ(e.value, *b.Find(e.key)) << e.key;
}

// Channels a conversion leaves out leave every list that held them, and the report says so by
// list, with the lists left empty.
TEST(ModelConversion, ListsTheMembersItDropsByListWithTheListsLeftEmpty) {
  Workspace ws;
  BuildResult built = BuildCodeplugDocumentText(R"(model: MD-UV390
channels:
  - {name: A, rx_freq: 145.5, tx_freq: 145.5}
  - {name: B, rx_freq: 438.5, tx_freq: 438.5}
  - {name: C, rx_freq: 145.6, tx_freq: 145.6}
zones:
  - {name: Z1, channels: [A, B, C]}
  - {name: Z2, channels: [A, C]}
scan_lists:
  - {name: S, channels: [A, B]}
)",
                                                ws);
  ASSERT_TRUE(built.ok) << built.errors[0].Text();
  Codeplug uv;
  uv.model = kMDUV390;
  uv.image = built.image;
  ComputeBlockMap(uv);
  ConversionResult r = ConvertCodeplug(uv, kMD380, ws);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.losses, (std::vector<std::string>{
                          "channel \"A\": not carried: 145.50000 MHz is outside the bands of the MD380",
                          "channel \"C\": not carried: 145.60000 MHz is outside the bands of the MD380",
                          "zone \"Z1\": channels \"A\", \"C\" not carried: the channels themselves are not carried",
                          "zone \"Z2\": channels \"A\", \"C\" not carried: the channels themselves are not carried",
                          "zone \"Z2\": left empty: its channels are not carried",
                          "scan list \"S\": channels \"A\" not carried: the channel itself is not carried"}));
  Codeplug small = Opened(ws, r.image, 1);
  EXPECT_EQ(ZoneMembers(small, 0, ZoneBank::A), std::vector<int>{1});
  EXPECT_TRUE(ZoneMembers(small, 1, ZoneBank::A).empty());
}

// Raw bits the target cannot take are one line for their block, however many records hold them.
TEST(ModelConversion, UnnamedBitsNotCarriedAreOneLinePerBlock) {
  Workspace ws;
  std::string doc = "model: MD-UV390\nzones:\n";
  for (int i = 1; i <= 40; ++i) doc += "  - {name: Z" + std::to_string(i) + ", raw: {0x100: \"01\", 0x110: \"80\"}}\n";
  doc += "raw:\n  zones: {0x104: \"02\"}\n";
  BuildOptions options;
  options.model = kMD380;
  options.convert = true;
  BuildResult r = BuildCodeplugDocumentText(doc, ws, options);
  ASSERT_TRUE(r.ok) << r.errors[0].Text();
  ASSERT_EQ(r.notes.size(), 1u) << r.notes[1].Text();
  EXPECT_EQ(r.notes[0].Text(),
            "zones: raw bits at 0x100, 0x104, 0x110 of 40 zones not carried: the MD380 gives them another meaning");
  // A real codeplug's channels: the bit of the other class's tail reversal is a field on both
  // sides, so nothing is said of raw bits at all.
  test::LoadReal(ws, "barc_BARC_ver1.6.0.rdt");
  ConversionResult real = ConvertCodeplug(ws.slot_list[0], kMD380, ws);
  ASSERT_TRUE(real.ok);
  EXPECT_FALSE(Contains(real.losses, "raw bits"));
}

}  // namespace
}  // namespace varnholt
