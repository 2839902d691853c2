// The codeplug document: lossless round trips on every real codeplug and every template, a
// small hand-written document, and the errors of broken documents.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>

#include "codeplug/ChannelBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/GeneralSettingsBlock.h"
#include "codeplug/RxGroupBlock.h"
#include "codeplug/SettingTable.h"
#include "codeplug/ZoneBlock.h"
#include "document/CodeplugDiff.h"
#include "document/CodeplugDocument.h"
#include "document/DocumentFields.h"
#include "harness/TestSupport.h"
#include "workspace/Workspace.h"

namespace varnholt {
namespace {

using test::LoadBlank;
using test::LoadReal;
using test::RealCodeplugNames;

// What Save writes for a slot's image.
std::vector<uint8_t> Resaved(const Codeplug& s) {
  std::vector<uint8_t> im = s.image;
  if (im.size() == kSmallImageSize) StoreSuffixCrc(im);
  return im;
}

size_t FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) return i;
  return a.size() == b.size() ? SIZE_MAX : std::min(a.size(), b.size());
}

// Export, write as text, read the text back and build: the bytes Save would write.
void ExpectRoundTrip(const Workspace& ws, const Codeplug& s, DocumentFormat format, const std::string& what) {
  DocumentNode doc = ExportCodeplugDocument(s, ws);
  std::string text = WriteDocument(doc, format, DocumentHeader(s));
  BuildResult r = BuildCodeplugDocumentText(text, ws);
  ASSERT_TRUE(r.ok) << what << ": " << (r.errors.empty() ? "" : r.errors[0].Text());
  EXPECT_TRUE(r.notes.empty()) << what << ": " << r.notes[0].Text();
  EXPECT_EQ(r.model, s.model) << what;
  std::vector<uint8_t> want = Resaved(s);
  size_t at = FirstDifference(r.image, want);
  EXPECT_EQ(at, SIZE_MAX) << what << ": first difference at image offset 0x" << std::hex << at;
}

TEST(CodeplugDocument, RealCodeplugsRoundTripByteForByte) {
  Workspace ws;
  for (const std::string& name : RealCodeplugNames()) {
    LoadReal(ws, name);
    ExpectRoundTrip(ws, ws.slot_list[0], DocumentFormat::Yaml, name + " (YAML)");
    ExpectRoundTrip(ws, ws.slot_list[0], DocumentFormat::Json, name + " (JSON)");
  }
}

TEST(CodeplugDocument, TemplatesRoundTripWithNothingButTheirBlocks) {
  Workspace ws;
  for (int model = kMD380; model <= kTP660; ++model) {
    Codeplug t = DocumentTemplate(ws, model);
    ExpectRoundTrip(ws, t, DocumentFormat::Yaml, ModelName(model));
    // The template's own document lists no field and no raw byte of the image (the bits the
    // records of a list share may be said, by block).
    DocumentNode doc = ExportCodeplugDocument(t, ws);
    const DocumentNode* raw = doc.Find("raw");
    ASSERT_NE(raw, nullptr);
    for (const DocumentEntry& e : raw->entries) EXPECT_NE(FindDocBlock(e.key), nullptr) << ModelName(model) << e.key;
    const DocumentNode* general = doc.Find("general");
    ASSERT_NE(general, nullptr);
    EXPECT_TRUE(general->entries.empty()) << ModelName(model);
  }
}

// Every stored value of every numeric field reads back as itself: the export writes records
// with the stored numbers while a build parses the text, so the two must agree everywhere.
TEST(CodeplugDocument, EveryValueOfEveryFieldReadsBackAsItself) {
  for (const DocBlock& b : DocumentBlocks()) {
    for (const DocPart& p : b.parts) {
      for (const DocField& f : p.fields) {
        if (!IsNumericKind(f.kind) || f.kind == DocKind::Reference) continue;
        const uint64_t max = FieldMax(f.field);
        const uint64_t step = max > 0xFFFF ? 0x01010101 : 1;  // 32-bit fields: a spread of values
        uint8_t rec[64] = {}, back[64] = {};
        for (uint64_t v = 0; v <= max; v += step) {
          std::memset(rec, 0, sizeof rec);
          if (f.field.offset + FieldByteSpan(f.field) > sizeof rec) break;
          WriteField(rec, f.field, static_cast<uint32_t>(v));
          ValueText t = FormatValue(f, rec, '.', 1);
          std::memset(back, 0, sizeof back);
          ASSERT_EQ(ParseValue(f, t.text, back, 1), "") << b.key << "." << f.key << " " << t.text;
          ASSERT_EQ(ReadField(back, f.field), v) << b.key << "." << f.key << " " << t.text;
        }
      }
    }
  }
}

// A small codeplug written by hand: contacts, a group list, three channels (two of one name)
// and a zone that names them.
constexpr const char* kSmallDocument = R"(# a club's repeater and a simplex channel
model: MD-UV390
general:
  radio_name: PA3XYZ
  radio_id: 2041234
  intro_line_1: " Hello "
contacts:
  - {name: TG 91, id: 91}
  - {name: TG 204, id: 204}
  - {name: Jan, id: 2041235, call_type: Private call}
group_lists:
  - name: Local
    contacts: [TG 91, TG 204]
channels:
  - name: Rpt 1
    mode: Digital
    rx_freq: 438.5
    tx_freq: 430,9
    colour_code: 1
    time_slot: 2
    contact: TG 204
    rx_group: Local
  - name: Rpt 1
    mode: Digital
    rx_freq: 438.50000
    tx_freq: 430.90000
    contact: tg 91
  - name: Simplex
    mode: Analogue
    rx_freq: 145.5
    tx_freq: 145.5
    tx_power: High
    rx_tone: 88.5
    tx_tone: D023N
zones:
  - name: Home
    channels: [Rpt 1, "Rpt 1#2", Simplex]
)";

TEST(CodeplugDocument, HandWrittenDocumentBuilds) {
  Workspace ws;
  BuildResult r = BuildCodeplugDocumentText(kSmallDocument, ws);
  ASSERT_TRUE(r.ok) << r.errors[0].Text();
  ASSERT_EQ(r.model, kMDUV390);
  // The image opens again as an MD-UV390 codeplug.
  test::FakeUi ui;
  ASSERT_EQ(OpenCodeplugImage(ws, 0, "built.rdt", r.image, true, ui.ui()), 0);
  const Codeplug& s = ws.slot_list[0];
  EXPECT_EQ(s.model, kMDUV390);
  EXPECT_EQ(SettingText(s, general_settings::kRadioName), "PA3XYZ");
  EXPECT_EQ(SettingText(s, general_settings::kRadioId), "2041234");
  EXPECT_EQ(ReadSettingUnits(s, general_settings::kIntroLine1), u" Hello ");  // blanks kept
  ASSERT_EQ(CountContacts(s), 3);
  EXPECT_EQ(ContactId(s, 2), 2041235u);
  EXPECT_EQ(ContactCallType(s, 2), static_cast<uint32_t>(kPrivateCall));
  EXPECT_EQ(RxGroupMembers(s, 0), (std::vector<int>{1, 2}));
  ASSERT_EQ(ChannelUsedCount(s), 3);
  namespace cf = channel_fields;
  const uint8_t* c0 = ChannelRecord(s, 0);
  EXPECT_EQ(ChannelFrequencyText(s, 0, false, '.'), "438.50000");
  EXPECT_EQ(ChannelFrequencyText(s, 0, true, '.'), "430.90000");
  EXPECT_EQ(ReadField(c0, cf::kMode), 2u);
  EXPECT_EQ(ReadField(c0, cf::kColourCode), 1u);
  EXPECT_EQ(ReadField(c0, cf::kTimeSlot), 2u);
  EXPECT_EQ(ReadField(c0, cf::kContact), 2u);
  EXPECT_EQ(ReadField(c0, cf::kRxGroup), 1u);
  EXPECT_EQ(ReadField(ChannelRecord(s, 1), cf::kContact), 1u);  // names match without regard to case
  const uint8_t* c2 = ChannelRecord(s, 2);
  EXPECT_EQ(ReadField(c2, cf::kTxPowerLevel), 3u);
  EXPECT_EQ(ToneText(static_cast<uint16_t>(ReadField(c2, cf::kRxTone))), "88.5 Hz");
  EXPECT_EQ(ToneText(static_cast<uint16_t>(ReadField(c2, cf::kTxTone))), "D 23");
  EXPECT_EQ(ZoneMembers(s, 0, ZoneBank::A), (std::vector<int>{1, 2, 3}));
  // Fields the document does not give keep the default record's values.
  EXPECT_EQ(ReadField(c0, cf::kTxTimeout), ReadField(DefaultChannelRecord(s, u"x").data(), cf::kTxTimeout));

  // Its export names the second "Rpt 1" as the CSV import would: "Rpt 1#2".
  std::string yaml = WriteDocument(ExportCodeplugDocument(s, ws), DocumentFormat::Yaml);
  EXPECT_NE(yaml.find("    channels:\n      - Rpt 1\n      - Rpt 1#2\n      - Simplex\n"), std::string::npos) << yaml;
  EXPECT_NE(yaml.find("  - {name: Jan, id: 2041235, call_type: Private call}"), std::string::npos) << yaml;
  EXPECT_NE(yaml.find("    rx_tone: 88.5\n    tx_tone: D023N\n"), std::string::npos) << yaml;
  EXPECT_NE(yaml.find("intro_line_1: \" Hello \""), std::string::npos) << yaml;
}

TEST(CodeplugDocument, BrokenDocumentsNameLineColumnAndRecord) {
  struct Case {
    const char* text;
    uint32_t line, column;
    const char* record;
    const char* message;
  };
  const Case cases[] = {
      {"model: MD380\nchannels:\n  - name: A\n    rx_frq: 438.5\n", 4, 5, "channel \"A\"", "unknown key \"rx_frq\""},
      {"model: MD380\nchannels:\n  - name: A\n    colour_code: 16\n", 4, 18, "channel \"A\"",
       "value out of range: colour_code takes 0 to 15"},
      {"model: MD380\ncontacts: [{name: TG 1, id: 1}]\nchannels:\n  - {name: A, contact: TG 9}\n", 4, 24,
       "channel \"A\"", "contact: no contact named \"TG 9\""},
      {"model: MD380\nchannels:\n  - name: A\n    rx_freq: 438.5.5\n", 4, 14, "channel \"A\"",
       "rx_freq takes a frequency"},
      {"model: MD380\nchannels:\n  - name: A\n    rx_tone: 88.55\n", 4, 14, "channel \"A\"", "rx_tone takes"},
      {"model: MD380\nchannels:\n  - name: A\n    mode: Digtal\n", 4, 11, "channel \"A\"",
       "mode takes \"Analogue\", \"Digital\""},
      {"model: MD380\nchannels:\n  - name: A\n    dcdm: MS\n", 4, 5, "channel \"A\"",
       "\"dcdm\" is not a field of the MD380"},
      {"model: MD380\nchannels:\n  - mode: Digital\n", 3, 5, "channel 1", "a channel needs a name"},
      {"model: MD380\nchannels:\n  - name: \"\"\n", 3, 11, "channel 1", "may not be empty"},
      {"model: MD380\nchannels:\n  - name: A23456789012345678\n", 3, 11, "channel \"A23456789012345678\"",
       "name holds at most 16 characters"},
      {"model: MD380\nzones:\n  - name: Z\n    bank_b: []\n", 4, 13, "zone \"Z\"", "bank_b not carried"},
      {"model: MD380\ngeneral:\n  radio_nam: X\n", 3, 3, "general", "unknown key \"radio_nam\""},
      {"model: MD380\ngeneral:\n  talk_permit_tone: Loud\n", 3, 21, "general",
       "talk_permit_tone: \"Loud\" is not accepted"},
      {"model: MD380\ngps:\n  17: {report_interval: Off}\n", 3, 3, "GPS", "no entry \"17\" (entries are 1 to 16)"},
      {"model: MD380\nchanels: []\n", 2, 1, "", "unknown key \"chanels\""},
      {"model: MD-380X\n", 1, 8, "", "unknown model \"MD-380X\""},
      {"channels: []\n", 0, 0, "", "the document names no model"},
      {"model: MD380\nchannels:\n  - name: A\n  - name: A\n    name: B\n", 5, 5, "", "duplicate key \"name\""},
      {"model: MD380\nchannels: [\n", 3, 1, "",
       "did not find expected node content"},  // a syntax error: the parser's own words
      {"model: MD380\nraw: {0x040235: \"ff\"}\n", 2, 7, "raw", "reaches outside"},
      {"version: 2\nmodel: MD380\n", 1, 10, "", "documents of version 1"},
      // Numbers beyond what the field holds, also where the page would clamp them.
      {"model: MD380\ngeneral:\n  radio_id: 16777216\n", 3, 13, "general",
       "value out of range: radio_id takes 0 to 16777215"},
      {"model: MD380\ngeneral:\n  radio_id: 12345678901234567890123\n", 3, 13, "general", "value out of range"},
      {"model: MD-UV390\ngeneral:\n  mic_level: 0x08\n", 3, 14, "general", "mic_level: \"0x08\" is not accepted"},
      {"model: MD380\nchannels:\n  - name: A\n    colour_code: 0x10\n", 4, 18, "channel \"A\"", "value out of range"},
      // Frequencies the model's bands do not hold.
      {"model: MD380\nchannels:\n  - name: A\n    rx_freq: 145.5\n", 4, 14, "channel \"A\"",
       "rx_freq 145.5 MHz is outside the bands of the MD380 (400.00000 to 480.00000 MHz)"},
      {"model: MD-UV390\nchannels:\n  - name: A\n    tx_freq: 300\n", 4, 14, "channel \"A\"",
       "tx_freq 300 MHz is outside the bands of the MD-UV390 (400.00000 to 480.00000 or 136.00000 to 174.00000 MHz)"},
      // What the radio cannot show.
      {"model: MD380\nchannels:\n  - name: \"A\\U0001F600\"\n", 3, 11, "channel \"A\U0001F600\"",
       "name holds U+1F600, which the radio cannot show"},
      {"model: MD380\ncontacts:\n  - {name: \"T\\aG\", id: 1}\n", 3, 12, "contact \"T\aG\"", "U+0007"},
      {"model: MD380\ngeneral:\n  radio_name: \"\\u0085x\"\n", 3, 15, "general", "radio_name: holds U+0085"},
      {"model: MD380\ntext_messages: [\"a\\uFFFFb\"]\n", 2, 17, "text message \"a\uFFFFb\"", "U+FFFF"},
      {"model: MD380\nchannels:\n  - name: \"\xc3\xa9\xff\"\n", 3, 13, "", "byte 0xff is not UTF-8"},
  };
  Workspace ws;
  for (const Case& c : cases) {
    BuildResult r = BuildCodeplugDocumentText(c.text, ws);
    ASSERT_FALSE(r.ok) << c.text;
    EXPECT_TRUE(r.image.empty());
    ASSERT_FALSE(r.errors.empty()) << c.text;
    const DocumentProblem& e = r.errors[0];
    EXPECT_EQ(e.line, c.line) << c.text << e.Text();
    if (c.column) EXPECT_EQ(e.column, c.column) << c.text << e.Text();
    EXPECT_EQ(e.record, c.record) << c.text << e.Text();
    EXPECT_NE(e.message.find(c.message), std::string::npos) << c.text << e.Text();
  }
  // More records than a block holds: the 51st text message.
  std::string messages = "model: MD380\ntext_messages:\n";
  for (int i = 1; i <= 51; ++i) messages += "  - Message " + std::to_string(i) + "\n";
  BuildResult r = BuildCodeplugDocumentText(messages, ws);
  ASSERT_FALSE(r.ok);
  EXPECT_EQ(r.errors[0].line, 53u);
  EXPECT_EQ(r.errors[0].record, "text message \"Message 51\"");
  EXPECT_NE(r.errors[0].message.find("more records than the block holds"), std::string::npos);
  // A zone of the MD-380 class holds 16 channels.
  std::string zone = "model: MD380\nchannels:\n";
  for (int i = 1; i <= 17; ++i) zone += "  - {name: C" + std::to_string(i) + "}\n";
  zone +=
      "zones:\n  - name: Z\n    channels: [C1, C2, C3, C4, C5, C6, C7, C8, C9, C10, C11, C12, C13, C14, C15, C16, "
      "C17]\n";
  r = BuildCodeplugDocumentText(zone, ws);
  ASSERT_FALSE(r.ok);
  EXPECT_EQ(r.errors[0].record, "zone \"Z\"");
  EXPECT_NE(r.errors[0].message.find("a zone holds at most 16 channels"), std::string::npos) << r.errors[0].Text();
  EXPECT_EQ(r.errors[0].Text("doc.yaml").rfind("doc.yaml:22:87: ", 0), 0u) << r.errors[0].Text("doc.yaml");
}

TEST(CodeplugDocument, PartialDocumentsReplaceOnlyTheirBlocks) {
  Workspace ws;
  LoadReal(ws, "yeyus_usa_codeplug.rdt");
  const Codeplug base = ws.slot_list[0];
  DocumentNode full = ExportCodeplugDocument(base, ws);
  // The channels in reverse order: the base's zones and scan lists still name the same channels.
  DocumentNode doc = DocumentNode::Map();
  DocumentNode channels = *full.Find("channels");
  std::reverse(channels.items.begin(), channels.items.end());
  doc.Add("channels", channels);
  BuildOptions options;
  options.onto = &base;
  BuildResult r = BuildCodeplugDocument(doc, ws, options);
  ASSERT_TRUE(r.ok) << r.errors[0].Text();
  Codeplug built;
  built.model = base.model;
  built.image = r.image;
  ComputeBlockMap(built);
  const int n = ChannelUsedCount(base);
  ASSERT_EQ(ChannelUsedCount(built), n);
  EXPECT_EQ(ChannelName(built, 0), ChannelName(base, n - 1));
  DocumentNode after = ExportCodeplugDocument(built, ws);
  for (const char* block : {"zones", "scan_lists", "contacts", "general", "gps"})
    EXPECT_EQ(*after.Find(block), *full.Find(block)) << block;
  // Bytes of blocks the document does not hold are the base's.
  EXPECT_TRUE(std::equal(base.image.begin() + static_cast<long>(base.contacts),
                         base.image.begin() + static_cast<long>(base.contacts) + 1000 * 36,
                         r.image.begin() + static_cast<long>(base.contacts)));
  // A channel that the zones name but the document drops is left out of them, with a note.
  channels.items.erase(channels.items.begin());  // the base's last channel
  doc.Find("channels")->items = channels.items;
  r = BuildCodeplugDocument(doc, ws, options);
  ASSERT_TRUE(r.ok);
  // Onto the model's template instead: only the channels are there.
  BuildResult blank =
      BuildCodeplugDocumentText("channels: [{name: A, rx_freq: 438.5}]\n", ws, {kMD380, nullptr, false});
  ASSERT_TRUE(blank.ok) << blank.errors[0].Text();
  Codeplug t = DocumentTemplate(ws, kMD380);
  EXPECT_TRUE(std::equal(t.image.begin() + static_cast<long>(t.contacts),
                         t.image.begin() + static_cast<long>(t.channels),
                         blank.image.begin() + static_cast<long>(t.contacts)));
  // Without the contacts block, references name the template's contacts.
  blank = BuildCodeplugDocumentText("channels: [{name: A, contact: Contact 1}]\n", ws, {kMD380, nullptr, false});
  EXPECT_TRUE(blank.ok);
  blank = BuildCodeplugDocumentText("channels: [{name: A, contact: TG 91}]\n", ws, {kMD380, nullptr, false});
  EXPECT_FALSE(blank.ok);
}

// A value no caption names is shown as the number the field stores, which a build takes back:
// it never reads as the default.
TEST(CodeplugDocument, ValuesNoCaptionNamesShowTheirStoredNumbers) {
  Workspace ws;
  test::LoadReal(ws, "yeyus_MD2017-G0NEF-UK.rdt");
  const Codeplug& s = ws.slot_list[0];
  DocumentNode doc = ExportCodeplugDocument(s, ws);
  const struct {
    const char* block;
    const char* key;
    const char* shown;
  } stored[] = {{"general", "radio_id_1", "0xffffffff"},
                {"general", "mic_level", "0x07"},
                {"general", "channels_hang_time", "0xff"},
                {"buttons", "top_button_short", "0x1e"},
                {"buttons", "p1_long", "0xff"},
                {"buttons", "p2_long", "0xff"}};
  for (const auto& x : stored) {
    const DocumentNode* v = doc.Find(x.block)->Find(x.key);
    ASSERT_NE(v, nullptr) << x.key;
    EXPECT_EQ(v->text, x.shown) << x.key;
  }
  // Changing the level shows the stored value it replaced.
  Codeplug changed = s;
  ASSERT_TRUE(ApplySettingText(changed, general_settings::kMicLevel, "5").ok);
  std::vector<Difference> d = DiffCodeplugs(s, changed, ws);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].Text(), "general: mic_level 0x07 -> 5");
  // The other class's channel fields, where records of this class hold other values than a
  // new record: a UV record's MD-380 tail reversal bit, an MD-380 record's UV squelch level.
  Codeplug small = DocumentTemplate(ws, kMD380), uv = DocumentTemplate(ws, kMDUV390);
  WriteField(ChannelRecord(uv, 0), channel_fields::kQtReverse, 0);
  WriteField(ChannelRecord(small, 0), channel_fields::kSquelchLevel, 3);
  const DocumentNode uv_channel = ExportCodeplugDocument(uv, ws).Find("channels")->items[0];
  const DocumentNode small_channel = ExportCodeplugDocument(small, ws).Find("channels")->items[0];
  ASSERT_NE(uv_channel.Find("md380_qt_reverse"), nullptr);
  EXPECT_EQ(uv_channel.Find("md380_qt_reverse")->text, "180 deg");
  ASSERT_NE(small_channel.Find("uv_squelch"), nullptr);
  EXPECT_EQ(small_channel.Find("uv_squelch")->text, "3");
  EXPECT_EQ(uv_channel.Find("raw"), nullptr);
  EXPECT_EQ(small_channel.Find("raw"), nullptr);
}

// Bits no field names that most records of a list share are said once for the list; a record
// still carries raw bytes when it really differs from the others.
TEST(CodeplugDocument, RawOnARecordMarksARecordThatIsDifferent) {
  Workspace ws;
  size_t records = 0, with_raw = 0;
  for (const std::string& name : RealCodeplugNames()) {
    LoadReal(ws, name);
    DocumentNode doc = ExportCodeplugDocument(ws.slot_list[0], ws);
    for (const DocumentNode& c : doc.Find("channels")->items) {
      ++records;
      with_raw += c.Find("raw") != nullptr;
    }
  }
  EXPECT_LT(with_raw * 10, records) << with_raw << " of " << records;
  // A channel written by hand into a document whose channels share bits gets those bits.
  LoadReal(ws, "yeyus_MD2017-G0NEF-UK.rdt");
  DocumentNode doc = ExportCodeplugDocument(ws.slot_list[0], ws);
  const DocumentNode* shared = doc.Find("raw")->Find("channels");
  ASSERT_NE(shared, nullptr);
  ASSERT_NE(shared->Find("0x0d"), nullptr);
  EXPECT_EQ(shared->Find("0x0d")->text, "80");
  DocumentNode added = doc.Find("channels")->items[0];
  added.Find("name")->text = "Hand made";
  doc.Find("channels")->items.push_back(added);
  BuildResult r = BuildCodeplugDocument(doc, ws);
  ASSERT_TRUE(r.ok);
  const size_t last = ws.slot_list[0].channels + static_cast<size_t>(ChannelUsedCount(ws.slot_list[0])) * 64;
  EXPECT_EQ(r.image[last + 13], ws.slot_list[0].image[ws.slot_list[0].channels + 13]);
}

// A change of one field, one member or one record's raw bytes is a change of one line, also
// where the record or the list grows past the width of a line.
TEST(CodeplugDocument, OneChangeIsOneChangedLine) {
  Workspace ws;
  std::string text = "model: MD-UV390\ncontacts:\n";
  for (int i = 1; i <= 8; ++i)
    text += "  - {name: Contact 0" + std::to_string(i) + ", id: " + std::to_string(i) + "}\n";
  text += "group_lists:\n  - {name: G, contacts: [Contact 01, Contact 02, Contact 03, Contact 04, Contact 05, ";
  text += "Contact 06, Contact 07]}\n";
  text += "channels:\n  - {name: Simplex, mode: Analogue, rx_freq: 145.5, tx_freq: 145.5, rx_tone: 88.5}\n";
  BuildResult built = BuildCodeplugDocumentText(text, ws);
  ASSERT_TRUE(built.ok) << built.errors[0].Text();
  Codeplug a;
  a.model = built.model;
  a.image = built.image;
  ComputeBlockMap(a);
  auto lines = [&](const Codeplug& s) {
    std::vector<std::string> out;
    std::string yaml = WriteDocument(ExportCodeplugDocument(s, ws), DocumentFormat::Yaml);
    for (size_t at = 0, end; at < yaml.size(); at = end + 1) {
      end = yaml.find('\n', at);
      out.push_back(yaml.substr(at, end - at));
    }
    std::sort(out.begin(), out.end());
    return out;
  };
  const std::vector<std::string> before = lines(a);
  const struct {
    const char* what;
    std::function<void(Codeplug&)> change;
  } changes[] = {
      {"a contact's call type", [](Codeplug& s) { WriteField(ContactRecord(s, 0), contact_fields::kCallType, 2); }},
      {"a channel's field", [](Codeplug& s) { WriteField(ChannelRecord(s, 0), channel_fields::kTalkAround, 1); }},
      {"a member", [](Codeplug& s) { WriteU16(RxGroupRecord(s, 0) + kRxGroupMembersOffset + 14, 8); }},
      {"a record's raw bytes", [](Codeplug& s) { ChannelRecord(s, 0)[30] ^= 0x40; }},
  };
  for (const auto& c : changes) {
    Codeplug b = a;
    c.change(b);
    const std::vector<std::string> after = lines(b);
    std::vector<std::string> gone, come;
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(gone));
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(come));
    EXPECT_LE(gone.size(), 1u) << c.what;
    EXPECT_EQ(come.size(), 1u) << c.what;
  }
}

// A reference names a record exactly; without regard to case only where that finds one record.
TEST(CodeplugDocument, ExactNamesWinOverCaseFolding) {
  Workspace ws;
  const std::string contacts = "model: MD380\ncontacts:\n  - {name: TG 91, id: 91}\n  - {name: tg 91, id: 92}\n";
  struct Case {
    const char* contact;
    uint32_t number;  // 0: refused
    const char* error;
  };
  const Case cases[] = {
      {"TG 91", 1, ""},
      {"tg 91", 2, ""},
      {"\"tg 91#2\"", 2, ""},  // as documents of earlier versions named the second
      {"Tg 91", 0, "contact: \"Tg 91\" names \"TG 91\", \"tg 91\" only without regard to case; write one exactly"},
  };
  for (const Case& c : cases) {
    BuildResult r = BuildCodeplugDocumentText(contacts + "channels:\n  - {name: A, contact: " + c.contact + "}\n", ws);
    if (!c.number) {
      ASSERT_FALSE(r.ok) << c.contact;
      EXPECT_EQ(r.errors[0].message, c.error);
      continue;
    }
    ASSERT_TRUE(r.ok) << c.contact << ": " << r.errors[0].Text();
    Codeplug s;
    s.model = r.model;
    s.image = r.image;
    ComputeBlockMap(s);
    EXPECT_EQ(ReadField(ChannelRecord(s, 0), channel_fields::kContact), c.number) << c.contact;
    // The export names each exactly.
    DocumentNode doc = ExportCodeplugDocument(s, ws);
    EXPECT_EQ(doc.Find("channels")->items[0].Find("contact")->text, c.number == 1 ? "TG 91" : "tg 91");
  }
}

// With the option a frequency outside the bands is kept, with a warning that says where.
TEST(CodeplugDocument, FrequenciesOutsideTheBandsAreKeptOnlyWhenAsked) {
  Workspace ws;
  BuildOptions options;
  options.outside_bands = true;
  BuildResult r = BuildCodeplugDocumentText("model: MD380\nchannels:\n  - {name: A, rx_freq: 145.5}\n", ws, options);
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.warnings.size(), 1u);
  EXPECT_EQ(r.warnings[0].Text("club.yaml"),
            "club.yaml:3:24: channel \"A\": rx_freq 145.5 MHz is outside the bands of the MD380 (400.00000 to "
            "480.00000 MHz); kept");
  // Such a stored frequency is exported as the stored number, which builds as it is.
  Codeplug s;
  s.model = r.model;
  s.image = r.image;
  ComputeBlockMap(s);
  DocumentNode doc = ExportCodeplugDocument(s, ws);
  EXPECT_EQ(doc.Find("channels")->items[0].Find("rx_freq")->text, "0x14550000");
  BuildResult back = BuildCodeplugDocument(doc, ws);
  ASSERT_TRUE(back.ok) << back.errors[0].Text();
  EXPECT_TRUE(back.warnings.empty());
  EXPECT_EQ(back.image, r.image);
}

// A document of 8-bit text is read as Windows-1252; UTF-8 with one broken byte is an error.
TEST(CodeplugDocument, EightBitTextIsWindows1252) {
  Workspace ws;
  BuildResult r = BuildCodeplugDocumentText("model: MD380\ncontacts: [{name: \"Caf\xe9\", id: 1}]\n", ws);
  ASSERT_TRUE(r.ok) << r.errors[0].Text();
  Codeplug s;
  s.model = r.model;
  s.image = r.image;
  ComputeBlockMap(s);
  EXPECT_EQ(ContactName(s, 0), u"Caf\u00e9");
}

// Any number of errors ends with how many more there were.
TEST(CodeplugDocument, ErrorsBeyondAHundredAreCounted) {
  Workspace ws;
  std::string text = "model: MD380\nchannels:\n";
  for (int i = 1; i <= 150; ++i) text += "  - {name: C" + std::to_string(i) + ", colour_code: 99}\n";
  BuildResult r = BuildCodeplugDocumentText(text, ws);
  ASSERT_FALSE(r.ok);
  EXPECT_EQ(r.errors.size(), 100u);
  EXPECT_EQ(r.errors_left_out, 50u);
  EXPECT_EQ(r.MoreErrorsText(), "... and 50 more");
}

// Reading takes one record more than a block holds, so that the build names it; past what any
// model holds it stops at once, whatever follows.
TEST(CodeplugDocument, ReadingStopsPastABlocksCapacity) {
  Workspace ws;
  std::string text = "model: MD380\ntext_messages:\n";
  for (int i = 0; i < 51; ++i) text += "  - x\n";
  BuildResult r = BuildCodeplugDocumentText(text, ws);
  ASSERT_FALSE(r.ok);
  EXPECT_EQ(r.errors[0].Text(),
            "53:5: text message \"x\": more records than the block holds: the MD380 holds 50 text messages");
  text += "  - x\n";
  for (int i = 0; i < 20000; ++i) text += "  - x\n";
  r = BuildCodeplugDocumentText(text, ws);
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_EQ(r.errors[0].Text(), "54:5: text_messages: more items than any codeplug holds");
  text = "model: MD-UV390\nzones:\n  - name: Z\n    channels: [";
  for (int i = 0; i < 20000; ++i) text += i ? ", C" : "C";
  r = BuildCodeplugDocumentText(text + "]\n", ws);
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_EQ(r.errors[0].Text(), "4:211: channels: more items than any codeplug holds");
}

TEST(CodeplugDocument, ModelMustAgreeWithTheOneGiven) {
  Workspace ws;
  BuildResult r = BuildCodeplugDocumentText("model: MD380\n", ws, {kMDUV390, nullptr, false});
  ASSERT_FALSE(r.ok);
  EXPECT_NE(r.errors[0].message.find("the document is for the MD380, not the MD-UV390"), std::string::npos);
  r = BuildCodeplugDocumentText("channels: [{name: A}]\n", ws, {kDM1701, nullptr, false});
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.model, kDM1701);
}
}  // namespace
}  // namespace varnholt
