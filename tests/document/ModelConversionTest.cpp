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
}  // namespace
}  // namespace varnholt
