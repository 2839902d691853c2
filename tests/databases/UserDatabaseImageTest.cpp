/*
 * Tests the text image of the user list that goes to the radio's flash, and the job that writes
 * it. The image holds a decimal byte count on its own line, then one line per entry (ID, call
 * sign, an empty field, city, state, name, country), then two zero bytes. BuildUserDatabaseImage
 * cleans each field to ASCII, caps each line, keeps only what fits between kUserDatabaseStart and
 * the flash size, and can take a filter. WriteUserDatabaseJob first offers the full image to a
 * chooser, then writes the chosen subset, erasing only the covered sector and reading it back.
 */
#include <gtest/gtest.h>

#include <string>

#include "harness/RealSizeUserList.h"
#include "harness/TestSupport.h"
#include "radio/RadioTestSupport.h"
#include "radio/UserDatabaseImage.h"
#include "radio/UserDatabaseJob.h"

namespace varnholt {
namespace {

using test::UserEntry;

// Byte-for-byte copy, keeping the trailing zero bytes so that comparisons include them.
std::string AsText(const std::vector<uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// The line "1234567,AB1CD,,X,,Ann,Y\n" is 24 bytes, so the header reads "24". Together with the
// two zero bytes the image is 3 + 24 + 2 = 29 bytes, and the length is passed explicitly so the
// zeros count.
TEST(UserDatabaseImage, LinesHeaderAndEnd) {
  UserDatabaseImage image = BuildUserDatabaseImage({UserEntry(1234567, "AB1CD", "Ann", "X", "", "Y")}, 0x1000000);
  EXPECT_EQ(AsText(image.bytes), std::string("24\n1234567,AB1CD,,X,,Ann,Y\n\0\0", 29));
  EXPECT_EQ(image.written, 1u);

  // A comma or a line break inside a field would make a new field or line: it becomes a blank.
  image = BuildUserDatabaseImage({UserEntry(7, "A", "Doe, John", "St. Paul,MN", "x\ny", "USA")}, 0x1000000);
  // "Doe, John" becomes "Doe  John" and "x\ny" becomes "x y". The count 35 covers the one line
  // with its line feed.
  EXPECT_EQ(AsText(image.bytes), std::string("35\n7,A,,St. Paul MN,x y,Doe  John,USA\n\0\0", 40));
}

TEST(UserDatabaseImage, AsciiTextLfEndingsAndTheLineCap) {
  struct Case {
    const char* name;
    const char* expected;  // the text after the ID and call sign fields
  };
  const Case cases[] = {
      {"Jos\xC3\xA9", "Jose"},  // e with acute
      {"Stra\xC3\x9F"
       "e",
       "Strasse"},                                                        // sharp s
      {"S\xC3\xB8ren \xC3\x86r\xC3\xB8", "Soren AEro"},                   // o with stroke, AE
      {"\xC5\x81ukasz \xC5\xBB\xC3\xB3\xC5\x82\xC4\x87", "Lukasz Zolc"},  // Polish
      {"\xC8\x98tefan \xC8\x9B"
       "ar\xC4\x83",
       "Stefan tara"},                               // comma below, breve
      {"Nguy\xE1\xBB\x85n", "Nguyen"},               // Vietnamese e with circumflex and tilde
      {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "    "},  // Cyrillic: one blank per letter
      {"a\xE2\x82\xAC"
       "b",
       "a b"},                         // euro sign
      {"bad \xC3( \xFF", "bad  (  "},  // not UTF-8: a blank per byte
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // RadioDisplayText gives the same text that ends up in the name field of the line.
    EXPECT_EQ(RadioDisplayText(c.name), c.expected);
    UserDatabaseImage image = BuildUserDatabaseImage({UserEntry(2621001, "SP9ABC", c.name, "", "", "")}, 0x1000000);
    std::string line = "2621001,SP9ABC,,,," + std::string(c.expected) + ",\n";
    // The header is the byte count of the single line, line feed included.
    EXPECT_EQ(AsText(image.bytes), std::to_string(line.size()) + "\n" + line + std::string(2, '\0'));
  }
  // 31-byte fields make a 170-byte line: cut to 99 bytes from the end, the country last.
  UserDatabaseImage image = BuildUserDatabaseImage(
      {UserEntry(12345678, "C234567890123456789012345678901", "N234567890123456789012345678901",
             "T234567890123456789012345678901", "S234567890123456789012345678901", "K234567890123456789012345678901"),
       UserEntry(12345679, "CALL", "Name", "City", "State", "K234567890123456789012345678901")},
      0x1000000);
  const std::string text = AsText(image.bytes);
  const std::string first =
      "12345678,C234567890123456789012345678901,,T234567890123456789012,,,K234567890123456789012345678901\n";
  const std::string second = "12345679,CALL,,City,State,Name,K234567890123456789012345678901\n";
  // The cap counts the line feed. The first line keeps its ID, call sign and country whole,
  // empties the name and state, and cuts the city to 22 characters to reach it.
  ASSERT_EQ(first.size(), kUserDatabaseLineCap);
  EXPECT_EQ(text, std::to_string(first.size() + second.size()) + "\n" + first + second + std::string(2, '\0'));
  // Lines end in a line feed only.
  EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST(UserDatabaseImage, StaysInsideItsRegionAndSaysWhatFits) {
  std::vector<DmrIdEntry> entries;
  for (int32_t id = 1000000; id < 1000100; ++id)
    entries.push_back(UserEntry(id, "CALL", "Name", "City", "State", "Country"));
  const std::string line = "1000000,CALL,,City,State,Name,Country\n";  // 38 bytes each
  // A region of 5000 bytes keeps 5000 - 10 - 1024 - 2 for records: 101 lines would need 3838.
  for (uint64_t region : {uint64_t{5000}, uint64_t{1024 + 12 + 38 * 10}, uint64_t{1024 + 12 + 38 * 10 - 1}}) {
    // The region is the flash beyond kUserDatabaseStart; 1036 of it is kept back, and each record
    // takes 38. 5000 gives (5000 - 1036) / 38 = 104, capped at the 100 entries. 1416 gives exactly
    // 10, and 1415 gives 9.
    const uint64_t flash = kUserDatabaseStart + region;
    UserDatabaseImage image = BuildUserDatabaseImage(entries, flash);
    const size_t fit = std::min<size_t>(100, (region - 1036) / line.size());
    EXPECT_EQ(image.written, fit) << region;
    EXPECT_EQ(image.considered, 100u);
    // The image never grows past the region, even at the exact boundary.
    EXPECT_LE(image.bytes.size(), region);
    const std::string text = AsText(image.bytes);
    const size_t lf = text.find("\n");
    EXPECT_EQ(text.substr(0, lf), std::to_string(fit * line.size())) << region;
    EXPECT_EQ(text.size(), lf + 1 + fit * line.size() + 2);
    // The size is reported in whole KiB, so a 5000-byte region reads as 4.
    EXPECT_EQ(UserDatabaseFitText(image, flash),
              std::to_string(fit) + " of 100 entries fit in the radio's " + std::to_string(region / 1024) + " KiB");
  }
  // A 1 MiB flash leaves room for no entry at all.
  UserDatabaseImage none = BuildUserDatabaseImage(entries, 0x100000);
  EXPECT_EQ(none.written, 0u);
  // The third argument is a filter, so only ID 1001 (1000001) is written and the count drops to
  // 38.
  EXPECT_EQ(
      AsText(BuildUserDatabaseImage(entries, 0x1000000, [](const DmrIdEntry& e) { return e.id == 1000001; }).bytes),
      std::string("38\n1000001,CALL,,City,State,Name,Country\n\0\0", 43));
}

TEST(UserDatabaseJob, WritesTheImageAfterOfferingASubset) {
  DmrIdDatabase db;
  db.Assign({UserEntry(1001, "A1", "Ann", "X", "", "Spain"), UserEntry(1002, "B2", "Bo", "Y", "", "Chile"),
             UserEntry(1003, "C3", "Cy", "Z", "", "Spain")});
  test::RadioRig rig;
  int asked = 0;
  // The chooser sees the image of all entries once, and returns a filter that keeps the Spanish
  // entries.
  UserDatabaseChooser spain = [&](const UserDatabaseImage& all, const UserDatabaseTarget& target) {
    ++asked;
    EXPECT_EQ(UserDatabaseFitText(all, target), "3 of 3 entries fit in the radio's 15 MiB");
    return std::optional<std::function<bool(const DmrIdEntry&)>>(
        [](const DmrIdEntry& e) { return std::string(EntryText(e.country)) == "Spain"; });
  };
  ASSERT_EQ(WriteUserDatabaseJob(rig.session, rig.host, rig.prompter, rig.beeper, db, spain),
            RadioJobResult::Succeeded);
  EXPECT_EQ(asked, 1);
  const std::string expected("43\n1001,A1,,X,,Ann,Spain\n1003,C3,,Z,,Cy,Spain\n\0\0", 48);
  const auto& flash = rig.radio->flash();
  // The image sits at 0x100000 in the flash, and the byte after it is still 0xFF, as erased.
  EXPECT_EQ(std::string(flash.begin() + 0x100000, flash.begin() + 0x100000 + expected.size()), expected);
  EXPECT_EQ(flash[0x100000 + expected.size()], 0xFF);
  // Only the sector the image covers is erased; it is read back and compared.
  EXPECT_TRUE(rig.host.HasLine("erased 1 sector, 65536 bytes from 00100000 to 0010FFFF"));
  EXPECT_TRUE(rig.host.HasLine("read back and compared: the flash holds the image (1 sector)"));
  // The log reports the fit of the chosen subset, 2 of 2, not of the full list.
  EXPECT_TRUE(rig.host.HasLine("2 of 2 entries fit in the radio's 15 MiB"));
  EXPECT_TRUE(rig.prompter.shown.empty());

  // Stopping at the question erases nothing.
  test::RadioRig stopped;
  // An empty optional from the chooser means stop, and the job ends as not started.
  ASSERT_EQ(WriteUserDatabaseJob(stopped.session, stopped.host, stopped.prompter, stopped.beeper, db,
                                 [](const UserDatabaseImage&, const UserDatabaseTarget&) {
                                   return std::optional<std::function<bool(const DmrIdEntry&)>>();
                                 }),
            RadioJobResult::NotStarted);
  EXPECT_FALSE(stopped.Sent("DNLOAD 1 [03 00 00 10 00]"));

  // A rig with a 1 MiB flash makes the job fail with the prompt below.
  test::RadioRig small(SimulatedRadio::Mode::Normal, 0x100000);
  EXPECT_EQ(WriteUserDatabaseJob(small.session, small.host, small.prompter, small.beeper, db), RadioJobResult::Failed);
  EXPECT_EQ(small.prompter.Last(), "No SPI flash chip size .. we need it. ");

  // An empty database ends the job before the radio is opened.
  test::RadioRig empty;
  EXPECT_EQ(WriteUserDatabaseJob(empty.session, empty.host, empty.prompter, empty.beeper, DmrIdDatabase{}),
            RadioJobResult::NotStarted);
  EXPECT_EQ(empty.prompter.Last(), kNoDatabaseMessage);
  EXPECT_FALSE(empty.Sent("OPEN"));
}

}  // namespace
}  // namespace varnholt
