// Contact files in both formats: round trips on the real codeplugs, every call type, matching
// on re-import, the short-line stop, and hostile input.
#include <gtest/gtest.h>

#include <cstring>

#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/ListFixture.h"
#include "formats/ContactCsv.h"
#include "workspace/Workspace.h"

namespace varnholt {
namespace {

using test::ListFixture;

std::span<const uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

int Import(Codeplug& s, ContactFormat f, const std::string& text, ImportCounts& counts,
           test::ScriptedPrompter* ui = nullptr) {
  return ImportContactsFromBytes(s, f, Bytes(text), ui, counts, "c.csv");
}

// Exported from a real codeplug and imported into a copy whose contacts were emptied, both
// formats give back the same IDs, call types, rx tones and names (the flags' other bits are
// written as 1 1 0 0); imported again into the original, every contact is matched and nothing
// added, also where a file holds one ID several times.
TEST(ContactFileRoundTrip, RealCodeplugsInBothFormats) {
  for (const std::string& name : test::RealCodeplugNames()) {
    for (ContactFormat format : {ContactFormat::Text, ContactFormat::Csv}) {
      SCOPED_TRACE(name + (format == ContactFormat::Text ? " txt" : " csv"));
      Workspace workspace;
      test::LoadReal(workspace, name);
      Codeplug& s = workspace.slot_list[0];
      int n = 0;
      std::string text = ContactFileText(s, format, &n);
      ASSERT_EQ(n, CountContacts(s));

      Codeplug empty = s;
      for (int i = 0; i < ContactCapacity(empty); ++i) MakeContactRecord(ContactRecord(empty, i), u"");
      ImportCounts counts;
      ASSERT_EQ(Import(empty, format, text, counts), n);
      EXPECT_EQ(counts.appended, n);
      for (int i = 0; i < n; ++i) {
        const uint8_t* a = ContactRecord(s, i);
        const uint8_t* b = ContactRecord(empty, i);
        EXPECT_EQ(std::memcmp(a, b, 3), 0) << i;
        EXPECT_EQ(a[3] & 0x27, b[3] & 0x27) << i;
        EXPECT_EQ(b[3] & 0xD8, 0xC0) << i;
        // Names lose double quotes (and "|" in the text format) and trailing blanks.
        EXPECT_EQ(ContactName(empty, i, false), ContactName(s, i, false)) << i;
      }

      std::vector<uint8_t> before = s.image;
      ASSERT_EQ(Import(s, format, text, counts), n);
      EXPECT_EQ(counts.replaced, n);
      EXPECT_EQ(CountContacts(s), n);
    }
  }
}

TEST(ContactFileRoundTrip, EveryCallTypeReadsBack) {
  for (ContactFormat format : {ContactFormat::Text, ContactFormat::Csv}) {
    ListFixture f(kMDUV390);
    f.Contacts(8);
    for (int t = 0; t < 8; ++t) SetContactCallType(f.s(), t, t);
    std::string text = ContactFileText(f.s(), format);
    for (int t = 0; t < 8; ++t) SetContactCallType(f.s(), t, 1);
    ImportCounts counts;
    ASSERT_EQ(Import(f.s(), format, text, counts), 8);
    for (int t = 0; t < 8; ++t) EXPECT_EQ(ContactCallType(f.s(), t), static_cast<uint32_t>(t)) << t;
  }
  // The spellings of other programs.
  const std::pair<const char*, int> texts[] = {{"Group Call", 1},    {"private call", 2},   {"All Call", 3},
                                               {"Dispatch Call", 4}, {"Displatch call", 4}, {"PC Call", 5},
                                               {"Unknown", 6},       {"Unknown 7", 7},      {"whatever", 0}};
  for (auto [text, code] : texts) EXPECT_EQ(CallTypeFromText(text), code) << text;
}

TEST(ContactCsvImport, MatchesByIdAndNameAppendsTheRest) {
  ListFixture f(kMD390);
  f.Contacts(2);  // C1 id 1, C2 id 2
  ImportCounts counts;
  std::string text =
      "contacts\n"
      "\"1\",\"C1\",\"Private call\",\"Yes\",\"\",\"\"\n"  // updates C1
      "\"2\",\"Other\",\"Group call\",\"None\"\n"          // same ID, new name: appended
      "\"x\",\"Bad\",\"Group call\",\"No\"\n"              // no ID: skipped
      "99999999,Big,Group call,No\n"                       // beyond 24 bits: skipped
      "\"7\",\"\",\"All call\",\"no\"\n";                  // empty name: "-"
  ASSERT_EQ(Import(f.s(), ContactFormat::Csv, text, counts), 3);
  EXPECT_EQ(counts.replaced, 1);
  EXPECT_EQ(counts.appended, 2);
  EXPECT_EQ(counts.skipped, 2);
  EXPECT_EQ(ContactCallType(f.s(), 0), 2u);
  EXPECT_TRUE(ContactRxTone(f.s(), 0));
  EXPECT_EQ(f.ContactNameAt(2), "Other");
  EXPECT_FALSE(ContactRxTone(f.s(), 2));
  EXPECT_EQ(f.ContactNameAt(3), "-");
  // The same file again adds nothing.
  ASSERT_EQ(Import(f.s(), ContactFormat::Csv, text, counts), 3);
  EXPECT_EQ(counts.appended, 0);
  EXPECT_EQ(CountContacts(f.s()), 4);
}

// An empty last field is a field; a malformed line costs only itself and is named.
TEST(ContactCsvImport, EmptyLastFieldsCountAndABadLineSkipsOnlyItself) {
  ListFixture f(kMD390);
  test::ScriptedPrompter ui;
  ImportCounts counts;
  const int before = CountContacts(f.s());
  const std::string text =
      "\"5\",\"TG5X\",\"Group call\",\"\"\n"
      ",,,\n"
      "6,TG6,Group call,\n"
      "7,TG7\n"
      "8,TG8,Group call,No\n";
  EXPECT_EQ(Import(f.s(), ContactFormat::Csv, text, counts, &ui), 3);
  EXPECT_EQ(ui.Count("error"), 0);
  EXPECT_EQ(CountContacts(f.s()), before + 3);
  EXPECT_EQ(f.ContactNameAt(before + 2), "TG8");  // 0-based
  EXPECT_EQ(counts.skipped, 2);
  EXPECT_EQ(
      counts.skipped_lines,
      (std::vector<std::string>{
          "line 2: no DMR ID", "line 4: 2 fields where at least 4 belong (\"1\",\"TG1 WW\",\"Private Call\",\"No\")"}));
  EXPECT_EQ(ContactImportMessage(3, counts, "c.csv"),
            "Imported 3 contacts from .. (2 lines skipped)\n\nc.csv\n\nSkipped:\nline 2: no DMR ID\nline 4: 2 fields "
            "where at least 4 belong (\"1\",\"TG1 WW\",\"Private Call\",\"No\")");
  // A file of nothing but short lines still says what a line must hold.
  EXPECT_EQ(Import(f.s(), ContactFormat::Csv, "1,A\n\"5,B\n", counts, &ui), -4);
  EXPECT_EQ(ui.Count("error"), 1);
}

TEST(ContactTextImport, GroupsAreCheckedKeyByKey) {
  ListFixture f(kMD390);
  f.Contacts(1);
  ImportCounts counts;
  std::string text =
      "\n[contacts]\nCOUNT=3\n"
      "[Contact1]\n0=Renamed\n1=2\n2=1\n3=1\n"  // updates ID 1
      "[Contact2]\n0=Broken\n1=9\n2=5\n3=0\n"   // call type out of range
      "[Contact3]\n0=Cut short\n"               // the next group follows at once
      "[Contact4]\n0=Kept\n1=3\n2=16777215\n3=0\n";
  ASSERT_EQ(Import(f.s(), ContactFormat::Text, text, counts), 2);
  EXPECT_EQ(counts.skipped, 2);
  EXPECT_EQ(f.ContactNameAt(0), "Renamed");
  EXPECT_EQ(ContactCallType(f.s(), 0), 2u);
  EXPECT_EQ(f.ContactNameAt(1), "Kept");
  EXPECT_EQ(ContactId(f.s(), 1), 16777215u);
  EXPECT_EQ(Import(f.s(), ContactFormat::Text, "[CONTACTS]\ncount=0\n", counts), 0);
  EXPECT_EQ(Import(f.s(), ContactFormat::Text, "1,2,3,4\n", counts), 0);
}

TEST(ContactFiles, ExtensionsNamesAndHostileFiles) {
  ListFixture f(kMD390);
  f.Contacts(2);
  WriteNameField(ContactRecord(f.s(), 0) + kContactNameOffset, u"a\"b|c");
  EXPECT_NE(ContactFileText(f.s(), ContactFormat::Text).find("0=abc\n"), std::string::npos);
  EXPECT_NE(ContactFileText(f.s(), ContactFormat::Csv)
                .find("\"1\",\"ab|c\",\"Group call\",\"No\",\"\",\"\",\"\",\"\",\"\"\n"),
            std::string::npos);

  test::TempDir dir;
  test::ScriptedPrompter ui;
  EXPECT_EQ(ExportContacts(f.s(), dir.file("c.doc"), &ui), -3);
  EXPECT_EQ(ui.Last(), "Don't know what format you want them exporting to (only .txt or .csv)");
  EXPECT_EQ(ExportContacts(f.s(), ".csv", &ui), -2);
  EXPECT_EQ(ExportContacts(f.s(), dir.file("no/c.csv"), &ui), -4);
  EXPECT_EQ(ExportContacts(f.s(), dir.file("C.TXT"), &ui), 2);
  EXPECT_EQ(ImportContacts(f.s(), dir.file("missing.csv"), &ui), -3);
  EXPECT_EQ(ui.Last(), "Could not open " + dir.file("missing.csv"));

  const std::vector<uint8_t> before = f.s().image;
  std::string binary(1 << 20, '\0');
  uint32_t x = 7;
  for (char& c : binary) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
  ImportCounts counts;
  EXPECT_LE(Import(f.s(), ContactFormat::Text, binary, counts), 0);
  EXPECT_EQ(f.s().image, before);
}

// A list saved as UTF-16 (with its byte order mark, either order) reads as the same list; a
// UTF-16 file without the mark (every other byte NUL) and a signed ID import nothing.
TEST(ContactCsvImport, Utf16NulBytesAndSignedIds) {
  const std::string list = "\"9\",\"Hotspot\",\"Group call\",\"No\"\r\n\"262\",\"Dé\",\"Private call\",\"Yes\"\r\n";
  auto utf16 = [&](bool big_endian, bool bom) {
    std::u16string u = Utf8ToUtf16(list);
    std::string out = bom ? (big_endian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (char16_t c : u) {
      const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
      out += big_endian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return out;
  };
  for (bool big_endian : {false, true}) {
    ListFixture f(kMD390);
    const int at = CountContacts(f.s());
    ImportCounts counts;
    ASSERT_EQ(Import(f.s(), ContactFormat::Csv, utf16(big_endian, true), counts), 2) << big_endian;
    EXPECT_EQ(f.ContactNameAt(at), "Hotspot");
    EXPECT_EQ(ContactId(f.s(), at), 9u);
    EXPECT_EQ(ContactCallType(f.s(), at), 1u);
    EXPECT_EQ(f.ContactNameAt(at + 1), "Dé");
    EXPECT_EQ(ContactCallType(f.s(), at + 1), 2u);
  }
  ListFixture f(kMD390);
  const int before = CountContacts(f.s());
  ImportCounts counts;
  EXPECT_LE(Import(f.s(), ContactFormat::Csv, utf16(false, false), counts), 0);
  EXPECT_EQ(CountContacts(f.s()), before);
  EXPECT_EQ(Import(f.s(), ContactFormat::Csv, "\"-0\",\"Zero\",\"Group call\",\"No\"\n+5,Five,Group call,No\n", counts),
            0);
  EXPECT_EQ(counts.skipped, 2);
  EXPECT_EQ(Import(f.s(), ContactFormat::Text, "[CONTACTS]\ncount=1\n[Contact1]\n0=Zero\n1=1\n2=-0\n3=0\n", counts), 0);
  EXPECT_EQ(CountContacts(f.s()), before);
}

// A line far longer than any contact line is refused before anything is imported, without
// splitting it into fields.
TEST(ContactCsvImport, AHugeLineIsRefusedAtOnce) {
  ListFixture f(kMD390);
  test::ScriptedPrompter ui;
  ImportCounts counts;
  std::string text = "1,A,Group call,No\n";
  text += std::string(4 << 20, ',') + "\n";
  const std::vector<uint8_t> before = f.s().image;
  EXPECT_EQ(Import(f.s(), ContactFormat::Csv, text, counts, &ui), -9);
  EXPECT_EQ(f.s().image, before);
  EXPECT_EQ(ui.Last(), "Line 2 is longer than 8192 bytes: the file is not a contact list.");
}

}  // namespace
}  // namespace varnholt
