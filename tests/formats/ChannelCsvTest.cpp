// The channel CSV file: export then import on the real codeplugs, the import rules line by
// line, names that repeat, the header, hostile files, and CHIRP channel lists.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "codeplug/BasicInfo.h"
#include "codeplug/ChannelBlock.h"
#include "codeplug/EmergencySystemBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/ListFixture.h"
#include "codeplug/RxGroupBlock.h"
#include "codeplug/ScanListBlock.h"
#include "formats/ChannelCsv.h"
#include "support/CsvText.h"
#include "workspace/Workspace.h"

namespace varnholt {
namespace {

using test::ListFixture;
namespace cf = channel_fields;

std::span<const uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

int Import(Codeplug& s, const std::string& text, ImportCounts& counts, test::ScriptedPrompter* ui = nullptr) {
  return ImportChannelsFromBytes(s, Bytes(text), ui, counts);
}

// A data line: the 52 values of a default MD-380 channel with some columns replaced.
std::string Line(const std::string& name, std::vector<std::pair<int, std::string>> changes = {}) {
  std::vector<std::string> v = {"\"" + name + "\"", "1", "43850000", "43850000"};
  v.resize(kChannelCsvColumns, "0");
  v[31] = "4";
  v[43] = v[44] = "65535";
  for (auto& [column, value] : changes) v[column] = value;
  std::string line;
  for (size_t i = 0; i < v.size(); ++i) line += (i ? "," : "") + v[i];
  return line + "\n";
}

std::string Header() {
  return ChannelCsvHeader(true) + "\n";
}

// Each real codeplug exported and imported into itself: every channel is replaced in place,
// nothing is appended, and the image comes back byte for byte, also where a channel holds a
// reference to a record not in use or a frequency outside the band the basic block names (as the
// vendor's software writes UHF CB channels into a codeplug marked 136-174 MHz).
TEST(ChannelCsvRoundTrip, RealCodeplugsComeBackUnchanged) {
  for (const std::string& name : test::RealCodeplugNames()) {
    for (const bool vhf_marked : {false, true}) {
      SCOPED_TRACE(name + (vhf_marked ? ", band A set to 136-174 MHz" : ""));
      Workspace workspace;
      test::LoadReal(workspace, name);
      Codeplug& s = workspace.slot_list[0];
      if (vhf_marked) ASSERT_TRUE(StoreBand(s, 0, 0));
      const std::vector<uint8_t> expected = s.image;
      int exported = 0;
      std::string text = ChannelCsvText(s, &exported);
      ASSERT_EQ(exported, ChannelUsedCount(s));

      ImportCounts counts;
      ASSERT_EQ(Import(s, text, counts), exported);
      EXPECT_EQ(counts.replaced, exported);
      EXPECT_EQ(counts.appended, 0);
      EXPECT_EQ(counts.skipped, 0);
      EXPECT_EQ(counts.references_cleared, 0);
      EXPECT_TRUE(counts.changed.empty()) << counts.changed.front().Text();
      for (size_t o = 0; o < expected.size(); ++o)
        ASSERT_EQ(s.image[o], expected[o]) << "offset " << o << ", channel " << (o - s.channels) / 64 + 1;
    }
  }
}

// A value the import does move (a new frequency outside the band, a reference to a record not
// in use, a number outside its range) is named with what the file had and what was stored.
TEST(ChannelCsvImport, EveryValueStoredOtherwiseIsNamed) {
  ListFixture f(kMD380);
  ASSERT_TRUE(StoreBand(f.s(), 0, 0));  // 136-174 MHz
  f.Channel(1, 1, "Held");
  EncodeFrequency(476425000, ChannelRecord(f.s(), 0) + 16);
  ImportCounts counts;
  const std::string text = Header() + Line("Held", {{2, "47642500"}, {3, "47742500"}}) +
                           Line("New UHF", {{2, "47642500"}, {3, "14550000"}, {28, "7"}, {48, "300"}}) +
                           Line("Bad mode", {{1, "9"}});
  ASSERT_EQ(Import(f.s(), text, counts), 2);
  // The held receive frequency stays; the changed transmit one and the new channel's move.
  std::optional<uint32_t> held = DecodeFrequency(ChannelRecord(f.s(), 0) + 16);
  EXPECT_EQ(held, 476425000u);
  std::vector<std::string> changed;
  for (const ImportedValueChange& c : counts.changed) changed.push_back(c.Text());
  EXPECT_EQ(changed, (std::vector<std::string>{
                         "channel \"Held\": tx freq 477.42500 -> 174.00000",
                         "channel \"New UHF\": rx freq 476.42500 -> 174.00000",
                         "channel \"New UHF\": contact 7 -> 0",
                         "channel \"New UHF\": squelch level 300 -> 255",
                     }));
  EXPECT_EQ(counts.skipped_lines, (std::vector<std::string>{"line 4: mode 9 is outside 0 to 3"}));
  const std::string message = ChannelImportMessage(2, counts, "c.csv");
  EXPECT_NE(message.find("Stored otherwise than the file gave them:\nchannel \"Held\": tx freq"), std::string::npos)
      << message;
  EXPECT_NE(message.find("Skipped:\nline 4: mode 9 is outside 0 to 3"), std::string::npos) << message;
}

// Appended channels start from the default record; a replaced one keeps what no column names.
TEST(ChannelCsvImport, ReplacedChannelsKeepTheBitsNoColumnNames) {
  ListFixture f(kMDUV390);
  f.Channel(1, 1, "Keep");
  uint8_t* kept = ChannelRecord(f.s(), 0);
  kept[3] = 0x5A;  // bits 2, 4 and 5 have no column (the default record holds 0x20 there)
  kept[13] |= 0xE0;
  WriteField(kept, cf::kDcdm, 1);
  ImportCounts counts;
  ASSERT_EQ(Import(f.s(), Header() + Line("Keep", {{11, "5"}}) + Line("New"), counts), 2);
  EXPECT_EQ(counts.replaced, 1);
  EXPECT_EQ(counts.appended, 1);
  EXPECT_EQ(kept[3] & 0x34, 0x10);
  EXPECT_EQ(kept[13] & 0xE0, 0xE0);
  EXPECT_EQ(ReadField(kept, cf::kDcdm), 1u);
  EXPECT_EQ(ReadField(kept, cf::kColourCode), 5u);
  const uint8_t* added = ChannelRecord(f.s(), 1);
  const std::vector<uint8_t> blank = DefaultChannelRecord(f.s(), u"New");
  EXPECT_EQ(added[3] & 0x34, blank[3] & 0x34);
  EXPECT_EQ(added[13] & 0xE0, blank[13] & 0xE0);
  EXPECT_EQ(ReadField(added, cf::kDcdm), ReadField(blank.data(), cf::kDcdm));
}

// One line of a file, what the import makes of it.
struct LineCase {
  const char* what;
  std::string line;
  bool stored;
  const FieldDef* field;
  uint32_t value;
};

TEST(ChannelCsvImport, EachColumnRuleAsALineTable) {
  const LineCase cases[] = {
      {"mode 4 rejects the line", Line("A", {{1, "4"}}), false, nullptr, 0},
      {"colour code 16 rejects the line", Line("A", {{11, "16"}}), false, nullptr, 0},
      {"text in a number column", Line("A", {{20, "x"}}), false, nullptr, 0},
      {"empty name", Line(""), false, nullptr, 0},
      {"a 53rd field that is no number", Line("A").insert(Line("A").size() - 1, ",z"), false, nullptr, 0},
      {"tx time out 300 becomes 4 (60 s)", Line("A", {{31, "300"}}), true, &cf::kTxTimeout, 4},
      {"tx rel freq 0 is 0", Line("A", {{25, "0"}}), true, &cf::kTxRelFreq, 0},
      {"squelch level above 255", Line("A", {{48, "300"}}), true, &cf::kSquelchLevel, 255},
      {"squelch level below 0", Line("A", {{48, "-5"}}), true, &cf::kSquelchLevel, 0},
      {"contact beyond those in use", Line("A", {{28, "3"}}), true, &cf::kContact, 0},
      {"contact in use", Line("A", {{28, "2"}}), true, &cf::kContact, 2},
      {"tone code as a number", Line("A", {{43, "2181"}}), true, &cf::kRxTone, 2181},
      {"frequency below the band clamps", Line("A", {{2, "100"}}), true, &cf::kRxFreq, 0x40000000},
      {"width blanks inside quotes", Line("A", {{11, "\" 7\""}}), true, &cf::kColourCode, 7},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.what);
    ListFixture f(kMD390);  // band 400-480 MHz
    f.Contacts(2);
    ImportCounts counts;
    int n = Import(f.s(), Header() + c.line, counts);
    EXPECT_EQ(n, c.stored ? 1 : 0);
    EXPECT_EQ(counts.skipped, c.stored ? 0 : 1);
    if (c.stored && c.field) {
      const uint8_t* r = ChannelRecord(f.s(), 1);  // after the template's "Channel 1"
      EXPECT_EQ(ReadField(r, *c.field), c.value);
    }
  }
}

TEST(ChannelCsvImport, QuotesCommasBomAndCrlf) {
  ListFixture f(kMD390);
  std::string text = "\xEF\xBB\xBF" + Header() + Line("Alpha, Beta") + "\r\n\r\n" + Line("Gamma\"\"s");
  for (char& c : text)
    if (c == '\n') c = '\r';  // old Mac line ends, blank lines between
  ImportCounts counts;
  ASSERT_EQ(Import(f.s(), text, counts), 2);
  EXPECT_EQ(Utf16ToUtf8(ChannelName(f.s(), 1)), "Alpha, Beta");
  EXPECT_EQ(Utf16ToUtf8(ChannelName(f.s(), 2)), "Gammas");
  // An unterminated quote loses the line, and the count says so.
  ASSERT_EQ(Import(f.s(), Header() + "\"Open" + Line("x").substr(3), counts), 0);
  EXPECT_EQ(counts.skipped, 1);
}

TEST(ChannelCsvImport, NamesDecodeAsUtf8ElseWindows1252AndAreCutAt16Units) {
  ListFixture f(kMD390);
  ImportCounts counts;
  ASSERT_EQ(Import(f.s(),
                   Header() + Line("Gr\xC3\xBC\xC3\x9F"
                                   "e 0123456789abcdef"),
                   counts),
            1);
  EXPECT_EQ(ChannelName(f.s(), 1), u"Grüße 0123456789");
  ASSERT_EQ(Import(f.s(), Header() + Line("Caf\xE9 \x80"), counts), 1);  // not UTF-8
  EXPECT_EQ(ChannelName(f.s(), 2), u"Café €");
}

// Real lists mix both: each line is decided on its own.
TEST(ChannelCsvImport, EncodingIsDecidedLineByLine) {
  ListFixture f(kMD390);
  ImportCounts counts;
  ASSERT_EQ(Import(f.s(),
                   Header() +
                       Line("Gr\xC3\xBC\xC3\x9F"
                            "e") +
                       Line("Caf\xE9"),
                   counts),
            2);
  EXPECT_EQ(ChannelName(f.s(), 1), u"Grüße");
  EXPECT_EQ(ChannelName(f.s(), 2), u"Café");
}

// A line far longer than a channel line is refused before anything is stored or split.
TEST(ChannelCsvImport, AHugeLineIsRefusedBeforeAnythingIsStored) {
  ListFixture f(kMD390);
  const std::vector<uint8_t> before = f.s().image;
  test::ScriptedPrompter ui;
  ImportCounts counts;
  EXPECT_EQ(Import(f.s(), Header() + Line("A") + std::string(3 << 20, ',') + "\n", counts, &ui), -7);
  EXPECT_EQ(ui.Last(), "Line 3 is longer than 8192 bytes: the file is not a channel list.");
  EXPECT_EQ(f.s().image, before);
}

TEST(ChannelCsvImport, TheKthLineOfANameReplacesTheKthChannelOfThatName) {
  ListFixture f(kMD390);
  f.Channel(1, 1, "Rpt");
  f.Channel(2, 1, "Other");
  f.Channel(3, 1, "RPT");
  ImportCounts counts;
  std::string text = Header() + Line("rpt", {{11, "1"}}) + Line("Rpt", {{11, "2"}}) + Line("Rpt", {{11, "3"}});
  ASSERT_EQ(Import(f.s(), text, counts), 3);
  EXPECT_EQ(counts.replaced, 2);
  EXPECT_EQ(counts.appended, 1);
  EXPECT_EQ(ReadField(ChannelRecord(f.s(), 0), cf::kColourCode), 1u);
  EXPECT_EQ(ReadField(ChannelRecord(f.s(), 2), cf::kColourCode), 2u);
  EXPECT_EQ(ReadField(ChannelRecord(f.s(), 3), cf::kColourCode), 3u);
  EXPECT_EQ(ChannelName(f.s(), 1), u"Other");
}

TEST(ChannelCsvImport, AFullBlockDropsAndCountsTheRest) {
  ListFixture f(kMD390);
  for (int i = 1; i <= f.s().channel_count; ++i) f.Channel(i, 1, "C" + std::to_string(i));
  ImportCounts counts;
  ASSERT_EQ(Import(f.s(), Header() + Line("C5", {{11, "9"}}) + Line("New"), counts), 1);
  EXPECT_EQ(counts.skipped, 1);
  EXPECT_EQ(ChannelImportMessage(1, counts, "f.csv"),
            "Imported 1 channels from .. \n\nf.csv\n\n1 replaced, 0 appended, 1 lines skipped.\n\nSkipped:\nline 3: no "
            "free channel left");
  counts.references_cleared = 2;
  counts.skipped_lines.clear();
  EXPECT_EQ(ChannelImportMessage(1, counts, "f.csv"),
            "Imported 1 channels from .. \n\nf.csv\n\n1 replaced, 0 appended, 1 lines skipped.\n2 references were "
            "cleared: they named a contact, list or emergency system not in use in this codeplug.");
  EXPECT_EQ(ChannelImportMessage(0, counts, "f.csv"), "Failed to import channels from .. (1 lines skipped)\n\nf.csv");
}

TEST(ChannelCsvImport, HeaderProblemsStoreNothing) {
  ListFixture f(kMD390);
  const std::vector<uint8_t> before = f.s().image;
  test::ScriptedPrompter ui;
  ImportCounts counts;
  EXPECT_EQ(Import(f.s(), "\n\n" + Line("A") + Line("B"), counts, &ui), 0);
  EXPECT_EQ(ui.Last(), "Invalid header line on line 1.");
  // An unquoted header works as well.
  EXPECT_EQ(Import(f.s(), "junk before\n" + ChannelCsvHeader(false) + "\n" + Line("A"), counts), 1);
  f.s().image = before;

  // Garbage: 10 MB of bytes of every value, and a binary file with line breaks and commas.
  std::string garbage(10u << 20, '\0');
  uint32_t x = 12345;
  for (char& c : garbage) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
  EXPECT_EQ(Import(f.s(), garbage, counts, &ui), 0);
  EXPECT_EQ(Import(f.s(), garbage.substr(0, 4096) + Header() + Line("A").substr(0, 30), counts, &ui), 0);
  EXPECT_EQ(f.s().image, before);
}

TEST(ChannelCsvExport, LinesAsTheRadioVendorsWriteThem) {
  ListFixture f(kMD390);
  f.Channel(1, 1, "Say \"hi\"|x");
  uint8_t* r = ChannelRecord(f.s(), 0);
  WriteField(r, cf::kColourCode, 3);
  WriteField(r, cf::kContact, 12);
  int n = 0;
  std::string text = ChannelCsvText(f.s(), &n);
  ASSERT_EQ(n, 1);
  std::string line = text.substr(text.find('\n') + 1);
  EXPECT_EQ(line.substr(0, 44), "\"Say hix         \",\"1\",\"43000000\",\"43000000\"");
  EXPECT_NE(line.find(",\" 3\","), std::string::npos);     // colour code "%2d"
  EXPECT_NE(line.find(",\"   12\","), std::string::npos);  // contact "%5d"
  EXPECT_EQ(line.back(), '\n');
  // Written as UTF-8, padded by characters.
  f.Channel(2, 1,
            "Gr\xC3\xBC\xC3\x9F"
            "e");
  EXPECT_NE(ChannelCsvText(f.s()).find("\n\"Gr\xC3\xBC\xC3\x9F"
                                       "e           \","),
            std::string::npos);
}

TEST(ChannelCsvExport, AFailedExportReportsAndLeavesTheTargetAlone) {
  ListFixture f(kMD390);
  test::TempDir dir;
  test::ScriptedPrompter ui;
  EXPECT_EQ(ExportChannels(f.s(), dir.file("missing/out.csv"), &ui), -3);
  EXPECT_EQ(ui.Last(), "Could not create the file ..\n\n" + dir.file("missing/out.csv") +
                           "\n\nCould not create a file in " + dir.file("missing") + ": No such file or directory");
  std::filesystem::create_directory(dir.file("taken.csv"));
  EXPECT_LT(ExportChannels(f.s(), dir.file("taken.csv"), &ui), 0);
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("taken.csv")));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no temporary left
  EXPECT_EQ(ChannelExportMessage(-3, "x"), "Failed to export channels to .. \n\nx");
  EXPECT_EQ(ExportChannels(f.s(), dir.file("ok.csv"), &ui), 1);
}

// A channel list in CHIRP's CSV layout, written here by hand from CHIRP's documented columns.
TEST(ChirpCsv, RowsBecomeAnalogueChannelsOrAreCounted) {
  const std::string chirp =
      "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,"
      "CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n"
      "0,GB3XX,439.750000,-,9.000000,Tone,77.0,88.5,023,NN,023,Tone->Tone,NFM,12.50,,50W,\"rep, north\",,,,\r\n"
      "1,Simplex,433.500000,,0.000000,TSQL,88.5,94.8,023,NN,023,Tone->Tone,FM,12.50,,50W,,,,,\r\n"
      "2,DCS,438.000000,+,1.600000,DTCS,88.5,88.5,047,NR,047,Tone->Tone,FM,12.50,,50W,,,,,\r\n"
      "3,Cross,435.000000,split,436.250000,Cross,100.0,88.5,023,RN,754,Tone->DTCS,NFM,12.50,,50W,,,,,\r\n"
      "4,,145.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,12.50,,50W,,,,,\r\n"  // outside the band
      "5,Off,434.000000,off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,12.50,,50W,,,,,\r\n"
      "6,Digital,434.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,DMR,12.50,,50W,,,,,\r\n"
      "7,,434.125000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,,50W,,,,,\r\n";
  ListFixture f(kMD390);
  ImportCounts counts;
  ASSERT_EQ(Import(f.s(), chirp, counts), 5);
  EXPECT_TRUE(counts.chirp);
  EXPECT_EQ(counts.skipped, 3);
  struct Want {
    const char16_t* name;
    const char* rx;
    const char* tx;
    const char* rx_tone;
    const char* tx_tone;
    uint32_t bandwidth;
  };
  const Want want[] = {
      {u"GB3XX", "439.75000", "430.75000", "None", "77.0 Hz", 0},
      {u"Simplex", "433.50000", "433.50000", "94.8 Hz", "94.8 Hz", 2},
      {u"DCS", "438.00000", "439.60000", "D 47 inv", "D 47", 2},
      {u"Cross", "435.00000", "436.25000", "D 754", "100.0 Hz", 0},
      {u"434.12500", "434.12500", "434.12500", "None", "None", 0},
  };
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const uint8_t* r = ChannelRecord(f.s(), i + 1);
    EXPECT_EQ(ChannelName(f.s(), i + 1), want[i].name);
    EXPECT_EQ(ReadField(r, cf::kMode), 1u);
    EXPECT_EQ(FormatFrequency(r + 16, '.'), want[i].rx);
    EXPECT_EQ(FormatFrequency(r + 20, '.'), want[i].tx);
    EXPECT_EQ(ToneText(static_cast<uint16_t>(ReadField(r, cf::kRxTone))), want[i].rx_tone);
    EXPECT_EQ(ToneText(static_cast<uint16_t>(ReadField(r, cf::kTxTone))), want[i].tx_tone);
    EXPECT_EQ(ReadField(r, cf::kBandwidth), want[i].bandwidth);
  }
}

}  // namespace
}  // namespace varnholt
