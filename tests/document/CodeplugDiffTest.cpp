// Differences between two codeplugs: none for the same one, one line for one changed field,
// and records added, removed and moved matched by name.
#include <gtest/gtest.h>

#include <algorithm>

#include "codeplug/ChannelBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/GeneralSettingsBlock.h"
#include "document/CodeplugDiff.h"
#include "document/CodeplugDocument.h"
#include "document/ModelConversion.h"
#include "harness/TestSupport.h"
#include "workspace/Workspace.h"

namespace varnholt {
namespace {

std::vector<std::string> Lines(const std::vector<Difference>& diffs) {
  std::vector<std::string> out;
  for (const Difference& d : diffs) out.push_back(d.Text());
  return out;
}

Codeplug Built(const Workspace& ws, const std::string& text) {
  BuildResult r = BuildCodeplugDocumentText(text, ws);
  EXPECT_TRUE(r.ok) << (r.errors.empty() ? "" : r.errors[0].Text());
  Codeplug s;
  s.model = r.model;
  s.image = r.image;
  ComputeBlockMap(s);
  return s;
}

TEST(CodeplugDiff, SameCodeplugHasNoDifferences) {
  Workspace ws;
  for (const std::string& name : test::RealCodeplugNames()) {
    test::LoadReal(ws, name);
    EXPECT_TRUE(DiffCodeplugs(ws.slot_list[0], ws.slot_list[0], ws).empty()) << name;
    // The documents themselves, record by record.
    DocumentNode doc = ExportCodeplugDocument(ws.slot_list[0], ws);
    EXPECT_TRUE(DiffDocuments(doc, doc, ws).empty()) << name;
  }
}

TEST(CodeplugDiff, OneChangedFieldIsOneLine) {
  Workspace ws;
  test::LoadReal(ws, "yeyus_usa_codeplug.rdt");
  const Codeplug a = ws.slot_list[0];
  Codeplug b = a;
  ASSERT_TRUE(SetChannelFrequencyText(b, std::vector<int>{3}, false, "438.525"));
  std::vector<std::string> lines = Lines(DiffCodeplugs(a, b, ws));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "channel \"North America\": rx_freq 437.00000 -> 438.52500");

  Codeplug c = a;
  ASSERT_TRUE(ApplySettingText(c, general_settings::kRadioName, "PA3XYZ").ok);
  std::vector<Difference> d = DiffCodeplugs(a, c, ws);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].Text(), "general: radio_name \"\" -> \"PA3XYZ\"");
  EXPECT_EQ(d[0].block, "general");
}

TEST(CodeplugDiff, RecordsAddedRemovedAndMoved) {
  Workspace ws;
  Codeplug a = Built(ws, R"(model: MD380
contacts:
  - {name: TG 1, id: 1}
  - {name: TG 2, id: 2}
  - {name: TG 3, id: 3}
  - {name: TG 4, id: 4}
channels:
  - {name: A, rx_freq: 438.5, tx_freq: 438.5}
  - {name: B, rx_freq: 438.6, tx_freq: 438.6}
  - {name: C, rx_freq: 438.7, tx_freq: 438.7}
zones:
  - {name: Home, channels: [A, B]}
)");
  Codeplug b = Built(ws, R"(model: MD380
contacts:
  - {name: TG 5, id: 5}
  - {name: TG 2, id: 2}
  - {name: TG 3, id: 3}
  - {name: TG 1, id: 1}
channels:
  - {name: A, rx_freq: 438.5, tx_freq: 438.5}
  - {name: B, rx_freq: 438.6, tx_freq: 438.6}
  - {name: C, rx_freq: 438.7, tx_freq: 438.7}
zones:
  - {name: Home, channels: [A, C]}
)");
  std::vector<Difference> diffs = DiffCodeplugs(a, b, ws);
  std::vector<std::string> lines = Lines(diffs);
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines,
            (std::vector<std::string>{"contact \"TG 1\" moved from 1 to 4", "contact \"TG 4\" removed",
                                      "contact \"TG 5\" added", "zone \"Home\": + \"C\"", "zone \"Home\": - \"B\""}));
  // Every difference knows where its record is, for the window to go there.
  for (const Difference& d : diffs) {
    if (d.kind == Difference::Kind::Added) EXPECT_EQ(d.index_b, 0);
    if (d.kind == Difference::Kind::Removed) EXPECT_EQ(d.index_a, 3);
    if (d.kind == Difference::Kind::Moved) EXPECT_EQ(d.index_b, 3);
  }
  // A record at the place of one that went away is the same record renamed.
  Codeplug renamed = Built(ws, R"(model: MD380
contacts:
  - {name: TG 1, id: 1}
  - {name: TG 2, id: 2}
  - {name: TG 3, id: 3}
  - {name: TG 9, id: 4}
channels:
  - {name: A, rx_freq: 438.5, tx_freq: 438.5}
  - {name: B, rx_freq: 438.6, tx_freq: 438.6}
  - {name: C, rx_freq: 438.7, tx_freq: 438.7}
zones:
  - {name: Home, channels: [A, B]}
)");
  EXPECT_EQ(Lines(DiffCodeplugs(a, renamed, ws)),
            std::vector<std::string>{"contact \"TG 4\": name \"TG 4\" -> \"TG 9\""});
  // Only the order of a zone's channels changed.
  Codeplug c = Built(ws, R"(model: MD380
contacts:
  - {name: TG 1, id: 1}
  - {name: TG 2, id: 2}
  - {name: TG 3, id: 3}
  - {name: TG 4, id: 4}
channels:
  - {name: A, rx_freq: 438.5, tx_freq: 438.5}
  - {name: B, rx_freq: 438.6, tx_freq: 438.6}
  - {name: C, rx_freq: 438.7, tx_freq: 438.7}
zones:
  - {name: Home, channels: [B, A]}
)");
  EXPECT_EQ(Lines(DiffCodeplugs(a, c, ws)),
            std::vector<std::string>{"zone \"Home\": channels order [\"A\", \"B\"] -> [\"B\", \"A\"]"});
}

TEST(CodeplugDiff, DifferentModelsCompareTheirCommonFields) {
  Workspace ws;
  Codeplug a = Built(ws, "model: MD380\nchannels: [{name: A, rx_freq: 438.5, tx_freq: 438.5, tx_power: High}]\n");
  Codeplug b = Built(ws, "model: MD-UV380\nchannels: [{name: A, rx_freq: 438.5, tx_freq: 438.5, tx_power: High}]\n");
  std::vector<std::string> lines = Lines(DiffCodeplugs(a, b, ws));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "model: MD380 -> MD-UV380");
  for (const std::string& l : lines) {
    EXPECT_EQ(l.find("tx_power"), std::string::npos) << l;
    EXPECT_EQ(l.find("VFO"), std::string::npos) << l;  // a block one model lacks is the model change
  }
}

// Between a codeplug and its conversion to another model of the class, the only difference is
// the model: both hold the same values, whatever the two templates hold.
TEST(CodeplugDiff, ConversionWithinAClassDiffersOnlyInTheModel) {
  Workspace ws;
  test::LoadReal(ws, "yeyus_MD2017-G0NEF-UK.rdt");
  const Codeplug original = ws.slot_list[0];
  ConversionResult r = ConvertCodeplug(original, kDM1701, ws);
  ASSERT_TRUE(r.ok);
  Codeplug dm;
  dm.model = kDM1701;
  dm.image = r.image;
  ComputeBlockMap(dm);
  EXPECT_EQ(Lines(DiffCodeplugs(original, dm, ws)), std::vector<std::string>{"model: MD2017 -> DM1701"});
}

// A channel added where an unused record held other bytes is one added channel; a renamed
// channel is one rename, not a zone losing one member and gaining another.
TEST(CodeplugDiff, AddedAndRenamedRecordsAreOneLineEach) {
  Workspace ws;
  test::LoadReal(ws, "yeyus_MD2017-G0NEF-UK.rdt");
  const Codeplug a = ws.slot_list[0];
  Codeplug added = a;
  const int n = ChannelUsedCount(a);
  ASSERT_NE(ChannelRecord(added, n)[0], 0x61);  // the unused record holds other bytes than a new one
  InitChannelRecord(added, n, u"New one");
  EXPECT_EQ(Lines(DiffCodeplugs(a, added, ws)), std::vector<std::string>{"channel \"New one\" added"});

  Codeplug renamed = a;
  WriteNameField(ChannelRecord(renamed, 0) + kChannelNameOffset, u"Renamed");
  EXPECT_EQ(Lines(DiffCodeplugs(a, renamed, ws)),
            std::vector<std::string>{"channel \"NS WORLD W TG1\": name \"NS WORLD W TG1\" -> \"Renamed\""});
  Codeplug contact = a;
  WriteNameField(ContactRecord(contact, 0) + kContactNameOffset, u"Renamed");
  EXPECT_EQ(Lines(DiffCodeplugs(a, contact, ws)),
            std::vector<std::string>{"contact \"LOCAL TG9\": name \"LOCAL TG9\" -> \"Renamed\""});
}

}  // namespace
}  // namespace varnholt
