/*
 * Tests importing into DmrIdDatabase and saving and loading its cache. `ImportDatabaseText`
 * detects the list's format, cleans the text, skips bad rows and merges rows by ID into entries
 * kept sorted by ID. It reports a result code, the format found, and imported, skipped, repaired
 * and added counts. Last-heard imports update only the ages. The cache is a 33-byte header with
 * checksums followed by a raw or LZ4-packed block of entries. `CacheFile` rebuilds that layout by
 * hand so saved files can be compared byte for byte, and `Reseal` helps forge damaged headers that
 * still pass their own checksum.
 */
#include <gtest/gtest.h>
#include <lz4.h>

#include <cstring>
#include <filesystem>

#include "databases/DatabaseText.h"
#include "databases/DmrIdDatabase.h"
#include "harness/TestSupport.h"

namespace varnholt {
namespace {

using test::TempDir;

std::string ReadText(const std::string& relative) {
  auto bytes = test::ReadFileBytes(test::TestDataPath(relative));
  return std::string(bytes.begin(), bytes.end());
}

// Text fields are fixed arrays of `kDatabaseTextSize` bytes, read through `EntryText`.
std::string Text(const char (&f)[kDatabaseTextSize]) {
  return std::string(EntryText(f));
}

// `kImportDetect` lets the importer choose the format from the text itself.
ImportReport Import(DmrIdDatabase& db, std::string_view text, int mode = kImportDetect) {
  return db.ImportDatabaseText(mode, text);
}

TEST(DmrIdImport, RealSamplesImportEveryUser) {
  struct Case {
    const char* file;
    DatabaseFormat format;
    size_t entries;
  };
  for (const Case& c : {Case{"databases/sample_radioid_user_200.csv", DatabaseFormat::RadioIdUsers, 200},
                        Case{"databases/sample_md380tools_users_200.csv", DatabaseFormat::FirmwareUsers, 201}}) {
    DmrIdDatabase db;
    ImportReport r = Import(db, ReadText(c.file));
    EXPECT_EQ(r.result, 0) << c.file << r.message;
    EXPECT_EQ(r.format, c.format) << c.file;
    EXPECT_EQ(db.size(), c.entries) << c.file;
    EXPECT_EQ(r.skipped, 0) << c.file;
    // Whatever order the rows come in, the entries end up sorted by ID.
    EXPECT_TRUE(std::is_sorted(db.entries().begin(), db.entries().end(), [](auto& a, auto& b) { return a.id < b.id; }));
  }
  DmrIdDatabase db;
  Import(db, ReadText("databases/sample_radioid_user_200.csv"));
  const DmrIdEntry* e = db.Find(2600001);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(Text(e->callsign), "SQ7LRX");
  // The users CSV keeps first and last names in separate columns, which are joined with one space.
  EXPECT_EQ(Text(e->name), "Adam K");  // first and last name
  EXPECT_EQ(Text(e->city), "Lodz");
  EXPECT_EQ(Text(e->state), "Lodzkie");
  EXPECT_EQ(Text(e->country), "Poland");
  Import(db, ReadText("databases/sample_md380tools_users_200.csv"));
  e = db.Find(1137001);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(Text(e->name), "Thomas H Witherspoon");
  // The firmware layout has an extra column between the name and the city, so the city is taken
  // from the column after it.
  EXPECT_EQ(Text(e->city), "Swannanoa");  // not the nickname column
  EXPECT_EQ(Text(e->state), "North Carolina");
  EXPECT_EQ(Text(e->country), "United States");
}

TEST(DmrIdImport, RepeaterListsAndWebPagesAreRefusedUntouched) {
  DmrIdDatabase db;
  Import(db, "1234567,Q9ZZ,Alpha,X,Y,Country,DMR\n");
  ASSERT_EQ(db.size(), 1u);
  struct Case {
    std::string text;
    DatabaseFormat format;
    const char* says;
  };
  const Case cases[] = {
      {ReadText("databases/sample_rptrs_200.csv"), DatabaseFormat::Repeaters, "Repeater database"},
      {ReadText("databases/md380tools_repeaters.csv"), DatabaseFormat::Repeaters, "Repeater database"},
      {"num;dmrid;callsign;qrg;shift;cc\n1;262;DB0X;439.1;-7.6;1\n", DatabaseFormat::Repeaters, "Repeater database"},
      {R"({"rptrs":[{"id":1,"callsign":"DB0X"}]})", DatabaseFormat::Repeaters, "Repeater database"},
      {"<!DOCTYPE html>\n<html><body>1,2,3,4,5,6,7</body></html>", DatabaseFormat::WebPage, "web page"},
      {"a,b,c,d,e,f,g\n", DatabaseFormat::Unknown, "Unknown .csv file format"},
      {R"({"users":[{"radio_id":1234568,"callsign":"X)", DatabaseFormat::UsersJson, "damaged"},
      {R"({"count":3})", DatabaseFormat::Unknown, "no list of users"},
  };
  // Each refused import returns -1, names the format it recognised, and leaves the one existing
  // entry in place.
  for (const Case& c : cases) {
    ImportReport r = Import(db, c.text);
    EXPECT_EQ(r.result, -1) << c.text.substr(0, 40);
    EXPECT_EQ(r.format, c.format) << c.text.substr(0, 40);
    EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
    EXPECT_EQ(db.size(), 1u);
  }
  // Text of whitespace only returns -2, and mode 7 returns -9.
  EXPECT_EQ(Import(db, " \r\n").result, -2);
  EXPECT_EQ(Import(db, "x", 7).result, -9);
}

TEST(DmrIdImport, ClassicLinesAreCleanedAndFiltered) {
  DmrIdDatabase db;
  const char* text =
      "RADIO_ID,CALLSIGN,NAME,CITY,STATE,COUNTRY,REMARKS\n"
      "1234567,q9zz,ALPHA BRAVO,new york,ny,United States,\n"
      "1000001,Q9ZA,--alpha--bravo  o'charlie..,x,y,ALL,\n"  // country "all"
      "1000002,Q9ZB,a,x,y,1,\n"                              // numeric country
      "1000003,Q9ZC,a,x,y,U,\n"                              // one character
      "0,Q9ZD,a,x,y,Spain,\n"                                // ID 0
      "16777216,Q9ZE,a,x,y,Spain,\n"                         // beyond 24 bits
      "-5,Q9ZF,a,x,y,Spain,\n"
      "12ab,Q9ZG,a,x,y,Spain,\n"
      ",Q9ZH,a,x,y,Spain,\n"
      "16777215,Q9ZI,\"--alpha--bravo  o'charlie..\",x,y,Spain,\n"
      "1000004,Q9ZJ,a,b\n";  // too few fields
  // Of the eleven rows, only 1234567 and 16777215 are kept. Rows are skipped for an ID of 0, a
  // negative ID, an ID above 24 bits, a non-numeric ID or an empty ID, for a country of "ALL", a
  // digit or one character, and for too few fields.
  ImportReport r = Import(db, text);
  ASSERT_EQ(r.result, 0) << r.message;
  EXPECT_EQ(r.imported, 2);
  EXPECT_EQ(r.skipped, 9);
  EXPECT_EQ(ImportSummary(r), "Imported 2, skipped 9; added 2 new IDs");
  const DmrIdEntry* e = db.Find(1234567);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(Text(e->callsign), "Q9ZZ");
  // Words are put in title case whatever case they arrive in, and -1 in `last_heard_days` marks an
  // ID never heard.
  EXPECT_EQ(Text(e->name), "Alpha Bravo");
  EXPECT_EQ(Text(e->city), "New York");
  EXPECT_EQ(Text(e->state), "Ny");
  EXPECT_EQ(Text(e->country), "United States");
  EXPECT_EQ(e->last_heard_days, -1);
  // Quotes are dropped. Leading and trailing dashes and dots are stripped, runs of dashes and
  // spaces become one, and the letter after an apostrophe is capitalised.
  EXPECT_EQ(Text(db.Find(16777215)->name), "Alpha-Bravo O'Charlie");
}

TEST(DmrIdImport, StateProvinceLayout) {
  DmrIdDatabase db;
  // A "State/Prov" header selects the layout with an extra column after the name, so city, state
  // and country come from columns 5 to 7. The second row is skipped because its country is the
  // digit "1".
  ImportReport r = Import(db,
                          "Radio ID,Callsign,Name,City,State/Prov,Country,Remarks\n"
                          "1234567,Q9ZZ,Alpha Bravo,Nick,Springfield,Ohio,United States,\n"
                          "1234568,Q9ZY,Charlie,Nick,Town,State,1,\n");
  ASSERT_EQ(r.result, 0) << r.message;
  EXPECT_EQ(r.format, DatabaseFormat::RadioIdProv);
  EXPECT_EQ(r.skipped, 1);
  const DmrIdEntry* e = db.Find(1234567);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(Text(e->city), "Springfield");
  EXPECT_EQ(Text(e->state), "Ohio");
  EXPECT_EQ(Text(e->country), "United States");
}

TEST(DmrIdImport, RepeatedIdsAndRepeatedImports) {
  DmrIdDatabase db;
  ImportReport r = Import(db,
                          "1000002,Q9ZB,First,X,Y,Spain,DMR\n"
                          "1000001,Q9ZA,Alpha,X,Y,Spain,DMR\n"
                          "1000002,Q9ZB,Second,X,Y,Spain,DMR\n");
  // 1000002 appears twice but is added once, and its later line replaces the earlier one.
  EXPECT_EQ(r.added, 2);
  ASSERT_EQ(db.size(), 2u);
  EXPECT_EQ(Text(db.Find(1000002)->name), "Second");  // the last line wins
  r = Import(db, "1000001,Q9ZA,Alpha,X,Y,Spain,DMR\n1000002,Q9ZB,Third,X,Y,Spain,DMR\n");
  // IDs already present count as imported, not added. `changed` is set only when a stored field
  // differs, so the identical list below leaves it false.
  EXPECT_EQ(r.added, 0);
  EXPECT_TRUE(r.changed);
  EXPECT_EQ(db.size(), 2u);
  EXPECT_EQ(Text(db.Find(1000002)->name), "Third");
  // The same list again changes nothing, so there is nothing to save.
  r = Import(db, "1000001,Q9ZA,Alpha,X,Y,Spain,DMR\n1000002,Q9ZB,Third,X,Y,Spain,DMR\n");
  EXPECT_EQ(r.imported, 2);
  EXPECT_FALSE(r.changed);
}

TEST(DmrIdImport, UsersJsonTakesNumbersAndStrings) {
  DmrIdDatabase db;
  ImportReport r = Import(db, R"({"users":[
    {"fname":"Ann","surname":"Lee","radio_id":1234567,"callsign":"ab1cd","city":"X","state":null,"country":"Canada","remarks":"a,b"},
    {"radio_id":"2345678","callsign":"EF2GH","fname":"Bo","surname":"","city":"Y","state":"Z","country":"Sweden"},
    {"radio_id":99999999,"callsign":"TOOBIG","fname":"","surname":"","city":"","state":"","country":"Sweden"},
    {"radio_id":3456789,"callsign":"NOCTRY","fname":"","surname":"","city":"","state":"","country":""}
  ],"count":4})");
  // `radio_id` is accepted as a number or a string, and a null state becomes empty. 99999999 is
  // above 24 bits and NOCTRY has no country, which accounts for the two skipped rows.
  ASSERT_EQ(r.result, 0) << r.message;
  EXPECT_EQ(r.format, DatabaseFormat::UsersJson);
  EXPECT_EQ(r.imported, 2);
  EXPECT_EQ(r.skipped, 2);
  ASSERT_EQ(db.size(), 2u);
  EXPECT_EQ(Text(db.Find(1234567)->callsign), "AB1CD");
  EXPECT_EQ(Text(db.Find(1234567)->name), "Ann Lee");
  EXPECT_EQ(Text(db.Find(1234567)->state), "");
  // With an empty surname the name is the first name alone, with no trailing space.
  EXPECT_EQ(Text(db.Find(2345678)->name), "Bo");
}

TEST(DmrIdImport, TextIsUtf8AndNeverCutInsideACharacter) {
  struct Case {
    const char* in;
    const char* clean;
  };
  const Case cases[] = {
      {"MÜLLER-LÜDENSCHEIDT", "Müller-Lüdenscheidt"},
      {"łódź", "Łódź"},
      {"ΑΘΗΝΑ", "Αθηνα"},
      {"москва", "Москва"},
      {"  jean-émile ** d'été . ", "Jean-Émile D'Été"},
      {"--alpha--bravo  o'charlie..", "Alpha-Bravo O'Charlie"},
      {"*/\\.", ""},
  };
  // Case mapping and title case work in any script: "ΑΘΗΝΑ" becomes "Αθηνα". Text made only of
  // symbols cleans to an empty string.
  for (const Case& c : cases) EXPECT_EQ(CleanDatabaseText(c.in), c.clean) << c.in;

  // 15 two-byte letters and one more: the 31-byte field takes 15 of them, not half the 16th.
  std::string name;
  for (int i = 0; i < 16; ++i) name += "é";
  DmrIdDatabase db;
  ASSERT_EQ(Import(db, "1000001,Q9ZA," + name + ",X,Y,Spain,DMR\n").result, 0);
  const std::string stored = Text(db.Find(1000001)->name);
  // Sixteen two-byte letters need 32 bytes. Only 15 fit whole, giving 30 bytes, so the stored name
  // is still valid UTF-8.
  EXPECT_EQ(stored.size(), 30u);
  EXPECT_TRUE(IsValidUtf8(stored));

  // Windows-1252 bytes become UTF-8.
  ASSERT_EQ(Import(db, "1000002,Q9ZB,J\xF6rg,M\xFCnchen,Bayern,Deutschland,DMR\n").result, 0);
  // The bytes F6 and FC are not valid UTF-8 here, so the line is read as Windows-1252.
  EXPECT_EQ(Text(db.Find(1000002)->name), "Jörg");
  EXPECT_EQ(Text(db.Find(1000002)->city), "München");
}

// Real lists the parser once got wrong.
TEST(DmrIdImport, ListsAsTheyAreFoundInTheWild) {
  struct Case {
    const char* what;
    std::string text;
    DatabaseFormat format;
    std::vector<std::pair<int32_t, std::string>> names;  // ID and stored name
  };
  const Case cases[] = {
      // After a header that names its columns only commas end fields: ";" and "|" are text.
      {"separators in names",
       "RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY\n"
       "2600001,SQ7LRX,Adam;Jan,K|W,Lodz,lodzkie,Poland\n",
       DatabaseFormat::RadioIdUsers,
       {{2600001, "Adam;Jan K|W"}}},
      {"separators in the classic layout",
       "RADIO_ID,CALLSIGN,NAME,CITY,STATE,COUNTRY,REMARKS\n1234567,Q9ZZ,Alpha;Bravo,X,Y,Spain,a|b\n",
       DatabaseFormat::RadioIdClassic,
       {{1234567, "Alpha;Bravo"}}},
      // The layout a download is read as, without its header and without "DMR" at the end.
      {"headerless seven columns",
       "1234567,Q9ZZ,Alpha Bravo,New York,NY,United States,\n1234568,Q9ZY,Charlie,Boston,MA,United States,\n",
       DatabaseFormat::RadioIdClassic,
       {{1234567, "Alpha Bravo"}, {1234568, "Charlie"}}},
      // The public users list: UTF-8 but for a few Windows-1252 lines, each read as it is.
      {"mixed encodings",
       "1000001,Q9ZA,D\xC3\xA9sir\xC3\xA9,,Lyon,,France,DMR\n1000002,Q9ZB,J\xF6rg,,M\xFCnchen,,Germany,DMR\n"
       "1000003,Q9ZC,Ren\xC3\xA9,,Paris,,France,DMR\n",
       DatabaseFormat::FirmwareUsers,
       {{1000001, "Désiré"}, {1000002, "Jörg"}, {1000003, "René"}}},
  };
  // Every case must import all of its rows with no skipped line, in the expected format, and with
  // exactly the listed names.
  for (const Case& c : cases) {
    DmrIdDatabase db;
    ImportReport r = Import(db, c.text);
    ASSERT_EQ(r.result, 0) << c.what << ": " << r.message;
    EXPECT_EQ(r.format, c.format) << c.what;
    EXPECT_EQ(r.skipped, 0) << c.what;
    ASSERT_EQ(db.size(), c.names.size()) << c.what;
    for (const auto& [id, name] : c.names) {
      ASSERT_NE(db.Find(id), nullptr) << c.what << " " << id;
      EXPECT_EQ(Text(db.Find(id)->name), name) << c.what;
    }
  }
}

// Lists whose unquoted cities hold commas: the fields at both ends stay where they belong and
// the city takes the rest. A bad first line costs only itself.
TEST(DmrIdImport, CommasInCitiesAreRepairedAndABadFirstLineIsOneLine) {
  struct Case {
    const char* what;
    std::string text;
    DatabaseFormat format;
    int imported, skipped, repaired;
    std::vector<std::pair<int32_t, std::string>> cities;  // ID and stored city
  };
  const Case cases[] = {
      {"firmware list",
       "1000001,Q9ZA,Ann Lee,Ann,Washington, D.C.,District Of Columbia,United States,DMR\n"
       "1000002,Q9ZB,Bo,,Fort Worth, Texas, USA,Texas,United States,DMR\n"
       "1000003,Q9ZC,Cy,,Paris,Ile De France,France,DMR\n"
       "1000004,Q9ZD,Di,,Town, North,State,,DMR\n",  // no country: skipped as ever
       DatabaseFormat::FirmwareUsers,
       3,
       1,
       2,
       {{1000001, "Washington, D.C"}, {1000002, "Fort Worth, Texas, Usa"}, {1000003, "Paris"}}},
      {"users CSV",
       "RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY\n"
       "2600001,SQ7LRX,Adam,K,Lodz, Centrum,Lodzkie,Poland\n",
       DatabaseFormat::RadioIdUsers,
       1,
       0,
       1,
       {{2600001, "Lodz, Centrum"}}},
      {"bad first line",
       "-5,Q9ZF,Ed,,X,Y,Spain,DMR\n1000001,Q9ZA,Ann,,X,Y,Spain,DMR\n1000002,Q9ZB,Bo,,X,Y,Spain,DMR\n",
       DatabaseFormat::FirmwareUsers,
       2,
       1,
       0,
       {{1000001, "X"}, {1000002, "X"}}},
  };
  for (const Case& c : cases) {
    DmrIdDatabase db;
    ImportReport r = Import(db, c.text);
    ASSERT_EQ(r.result, 0) << c.what << ": " << r.message;
    EXPECT_EQ(r.format, c.format) << c.what;
    EXPECT_EQ(r.imported, c.imported) << c.what;
    EXPECT_EQ(r.skipped, c.skipped) << c.what;
    EXPECT_EQ(r.repaired, c.repaired) << c.what;
    for (const auto& [id, city] : c.cities) {
      ASSERT_NE(db.Find(id), nullptr) << c.what << " " << id;
      EXPECT_EQ(Text(db.Find(id)->city), city) << c.what;
    }
  }
  DmrIdDatabase db;
  // The summary includes the repaired count when this list is imported.
  EXPECT_EQ(ImportSummary(Import(db, cases[0].text)), "Imported 3, skipped 1, repaired 2; added 3 new IDs");
}

// The users document is parsed user by user; the progress display counts towards its real size.
TEST(DmrIdImport, JsonProgressHasARealTotal) {
  std::string json = "{\"users\":[";
  for (int i = 0; i < 600; ++i)
    json +=
        std::string(i ? "," : "") + "{\"radio_id\":" + std::to_string(3000000 + i) +
        ",\"callsign\":\"Q9Z\",\"fname\":\"A\",\"surname\":\"B\",\"city\":\"C\",\"state\":\"D\",\"country\":\"Spain\"}";
  json += "]}";
  DmrIdDatabase db;
  test::RecordingProgress progress;
  ImportReport r = db.ImportDatabaseText(kImportDetect, json, &progress);
  ASSERT_EQ(r.result, 0) << r.message;
  EXPECT_EQ(r.imported, 600);
  ASSERT_FALSE(progress.statuses.empty());
  EXPECT_EQ(progress.statuses.front(), "Parsing the database (256 users)");
  // The progress maximum is the document's size in KiB (its byte size shifted right by 10), not a
  // count of users.
  EXPECT_EQ(progress.maximum, static_cast<int>(json.size() >> 10));
  // A document that ends half-way through its list is damaged, whatever came before.
  EXPECT_EQ(Import(db, json.substr(0, json.size() / 2)).result, -1);
}

TEST(DmrIdLastHeard, AgesOrdersAndNewIds) {
  DmrIdDatabase db;
  Import(db,
         "1001,Q9ZZ,A,X,Y,Spain,DMR\n1002,Q9ZY,B,X,Y,Spain,DMR\n1003,Q9ZX,C,X,Y,Spain,DMR\n"
         "1004,Q9ZW,D,X,Y,Spain,DMR\n");
  ASSERT_EQ(db.size(), 4u);
  // With last-heard mode forced, a headerless row sets 1004 to 9 days. The next import does not
  // mention 1004, and 1004 is expected back at -1 afterwards.
  ASSERT_EQ(Import(db, "1;Q9ZW;1004;D;9\n", kImportLastHeard).result, 0);
  ImportReport r = Import(db,
                          "num;callsign;dmrid;name;age\n"
                          "1;Q9ZZ;1001;Alpha;0\n2;Q9ZY;1002;Bravo;0\n3;Q9ZX;1003;Charlie;2\n"
                          "4;q9new;5000;new one;2\n"  // not in the database: added
                          "5;q9new;5000;new one;3\n"  // the same new ID again: updated, not doubled
                          "6;Q9ZV;;Echo;1\n7;Q9ZU;1005;Foxtrot;x\n");
  // The header makes detection choose `LastHeard`. The row with an empty ID and the row with the
  // age "x" are the two skipped rows.
  ASSERT_EQ(r.result, 0) << r.message;
  EXPECT_EQ(r.format, DatabaseFormat::LastHeard);
  EXPECT_EQ(r.skipped, 2);
  EXPECT_EQ(r.added, 1);
  struct Want {
    int32_t id, days, order;
  };
  // `last_heard_order` ranks IDs with the same age in list order: 1001 and 1002 are both 0 days
  // old and get orders 0 and 1. The second row for 5000 replaces the first, so 5000 ends up with 3
  // days and order 0.
  for (Want w : {Want{1001, 0, 0}, Want{1002, 0, 1}, Want{1003, 2, 0}, Want{1004, -1, 0}, Want{5000, 3, 0}}) {
    const DmrIdEntry* e = db.Find(w.id);
    ASSERT_NE(e, nullptr) << w.id;
    EXPECT_EQ(e->last_heard_days, w.days) << w.id;
    EXPECT_EQ(e->last_heard_order, w.order) << w.id;
  }
  ASSERT_EQ(db.size(), 5u);
  // An ID first seen in a last-heard list is added with its call sign and name cleaned and no
  // country.
  EXPECT_EQ(Text(db.Find(5000)->callsign), "Q9NEW");
  EXPECT_EQ(Text(db.Find(5000)->name), "New One");
  EXPECT_EQ(Text(db.Find(5000)->country), "");

  // A later user import keeps the ages.
  Import(db, "1001,Q9ZZ,Renamed,X,Y,Spain,DMR\n");
  // A users import that rewrites 1001's name leaves its last-heard age as it was.
  EXPECT_EQ(db.Find(1001)->last_heard_days, 0);

  // A body without a valid record changes nothing.
  const std::vector<DmrIdEntry> before = db.entries();
  for (const char* body : {"num;callsign;dmrid;name;age\n", "<html>busy</html>\n", "1;A;x;B;1\n"}) {
    // Each of these bodies is refused and the entries stay byte-identical to those from before the
    // import.
    EXPECT_EQ(Import(db, body, kImportLastHeard).result, -1) << body;
    EXPECT_EQ(std::memcmp(before.data(), db.entries().data(), before.size() * sizeof(DmrIdEntry)), 0) << body;
  }
}

// A cache file built by hand from the documented layout.
std::vector<uint8_t> CacheFile(const std::vector<DmrIdEntry>& entries, bool lz4 = false) {
  // Header layout as written here: magic at byte 0, entry count at 4, storage type at 8 (0 raw, 2
  // LZ4), raw size at 13 and raw checksum at 17. For LZ4 the packed size is at 21 and the packed
  // checksum at 25. The header checksum at 29 covers all 33 bytes while that field is still zero.
  const size_t size = entries.size() * sizeof(DmrIdEntry);
  const auto* raw = reinterpret_cast<const uint8_t*>(entries.data());
  std::vector<uint8_t> block(raw, raw + size);
  if (lz4) {
    std::vector<uint8_t> packed(static_cast<size_t>(LZ4_compressBound(static_cast<int>(size))));
    const int n = LZ4_compress_default(reinterpret_cast<const char*>(raw), reinterpret_cast<char*>(packed.data()),
                                       static_cast<int>(size), static_cast<int>(packed.size()));
    packed.resize(static_cast<size_t>(n));
    block = packed;
  }
  std::vector<uint8_t> file(33, 0);
  auto put = [&](size_t at, uint32_t v) { std::memcpy(file.data() + at, &v, 4); };
  put(0, 0xA837E8B9);
  put(4, static_cast<uint32_t>(entries.size()));
  file[8] = lz4 ? 2 : 0;
  put(13, static_cast<uint32_t>(size));
  put(17, DatabaseChecksum(raw, size));
  if (lz4) {
    put(21, static_cast<uint32_t>(block.size()));
    put(25, DatabaseChecksum(block.data(), block.size()));
  }
  put(29, DatabaseChecksum(file.data(), 33));
  file.insert(file.end(), block.begin(), block.end());
  return file;
}

// The checksum field is zeroed before summing because `CacheFile` computes it while the field is
// zero. Summing with the old value in place would produce a different checksum.
void Reseal(std::vector<uint8_t>& file) {
  uint32_t zero = 0;
  std::memcpy(file.data() + 29, &zero, 4);
  const uint32_t sum = DatabaseChecksum(file.data(), 33);
  std::memcpy(file.data() + 29, &sum, 4);
}

TEST(DmrIdCache, RoundTripAndBothStorageTypes) {
  TempDir dir;
  const std::string path = DmrDatabasePath(dir.path().string());
  DmrIdDatabase db;
  Import(db, ReadText("databases/sample_radioid_user_200.csv"));
  ASSERT_EQ(db.SaveDmrDatabaseFile(path), 200);
  // The checksum is the complement of the usual CRC-32: "123456789" gives ~0xCBF43926.
  EXPECT_EQ(DatabaseChecksum(reinterpret_cast<const uint8_t*>("123456789"), 9), ~0xCBF43926u);
  DmrIdDatabase back;
  EXPECT_EQ(back.LoadDmrDatabaseFile(path), 200);
  EXPECT_EQ(std::memcmp(back.entries().data(), db.entries().data(), 200 * sizeof(DmrIdEntry)), 0);
  // A saved cache matches the uncompressed layout byte for byte, yet loading also accepts the LZ4
  // form written below.
  EXPECT_EQ(test::ReadFileBytes(path), CacheFile(db.entries()));

  test::WriteFileBytes(path, CacheFile(db.entries(), true));
  EXPECT_EQ(back.LoadDmrDatabaseFile(path), 200);
  EXPECT_EQ(std::memcmp(back.entries().data(), db.entries().data(), 200 * sizeof(DmrIdEntry)), 0);

  DmrIdDatabase none;
  // Saving an empty database returns 0 and leaves no file behind, not even the one written above.
  EXPECT_EQ(none.SaveDmrDatabaseFile(path), 0);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(DmrIdCache, DamagedFilesLoadAsEmpty) {
  TempDir dir;
  const std::string path = dir.file("dmr_database.dat");
  std::vector<DmrIdEntry> entries;
  for (int32_t id : {3, 1, 2}) {
    DmrIdEntry e = MakeDmrIdEntry(id);
    SetEntryText(e.callsign, "CALL");
    entries.push_back(e);
  }
  // The database already holds one entry before each load, so a failed load can be seen to empty
  // it.
  auto loads = [&](const std::vector<uint8_t>& file) {
    test::WriteFileBytes(path, file);
    DmrIdDatabase db;
    Import(db, "1000001,Q9ZA,A,X,Y,Spain,DMR\n");
    const int n = db.LoadDmrDatabaseFile(path);
    if (n < 0) EXPECT_TRUE(db.empty());
    return n;
  };
  // Unsorted IDs are put in order.
  test::WriteFileBytes(path, CacheFile(entries));
  DmrIdDatabase db;
  // Entries stored out of order (3, 1, 2) are sorted on load.
  ASSERT_EQ(db.LoadDmrDatabaseFile(path), 3);
  EXPECT_EQ(db.entries()[0].id, 1);
  EXPECT_EQ(db.entries()[2].id, 3);

  std::vector<uint8_t> bad = CacheFile(entries);
  bad[29] ^= 1;
  EXPECT_LT(loads(bad), 0) << "header checksum";

  bad = CacheFile(entries);
  // Byte 40 lies in the first entry, just past the 33-byte header, so only the entry checksum
  // fails.
  bad[40] ^= 1;
  EXPECT_LT(loads(bad), 0) << "entry checksum";

  bad = CacheFile(entries);
  bad.pop_back();
  EXPECT_LT(loads(bad), 0) << "short file";

  // A count whose size wraps in 32 bits to the size field of the real entries.
  bad = CacheFile(entries);
  // Three entries take 516 bytes. With 172 bytes an entry, (3 + 2^30) × 172 is 516 + 43 × 2^32, so
  // a count times size computed in 32 bits would still equal the stored 516.
  const uint32_t wrapping = 3 + (1u << 30);  // times 172 is 516 modulo 2^32
  std::memcpy(bad.data() + 4, &wrapping, 4);
  Reseal(bad);
  EXPECT_LT(loads(bad), 0) << "32-bit wrap";

  // An LZ4 block claiming far more than it can hold.
  bad = CacheFile(entries, true);
  // 1,000,000 × 172 is 172,000,000 bytes. The raw size field is set to match the count, while the
  // packed block still holds only three entries.
  const uint32_t many = 1000000;
  const uint32_t many_size = many * 172;
  std::memcpy(bad.data() + 4, &many, 4);
  std::memcpy(bad.data() + 13, &many_size, 4);
  Reseal(bad);
  EXPECT_LT(loads(bad), 0) << "LZ4 bound";

  std::vector<DmrIdEntry> twice = entries;
  twice[1].id = 3;
  // Changing the ID 1 into 3 leaves the IDs 3, 3 and 2, which is refused.
  EXPECT_LT(loads(CacheFile(twice)), 0) << "duplicate IDs";

  // IDs no import takes, with every checksum right, as the repeater cache refuses them.
  for (int32_t id : {-5, 0, 16777216}) {
    std::vector<DmrIdEntry> out_of_range = entries;
    out_of_range[1].id = id;
    std::string why;
    test::WriteFileBytes(path, CacheFile(out_of_range));
    // Each of these IDs makes the load return -7 with the reason text, and it empties the
    // database.
    EXPECT_EQ(db.LoadDmrDatabaseFile(path, why), -7) << id;
    EXPECT_EQ(why, "DMR ID " + std::to_string(id) + " out of range");
    EXPECT_TRUE(db.empty());
  }

  // Text fields without their terminating zero are cut.
  std::vector<DmrIdEntry> unterminated = entries;
  // The name is filled with 'A' up to the field's end, with no zero byte. It loads and reads back
  // as 31 bytes instead of running past the field.
  std::memset(unterminated[0].name, 'A', kDatabaseTextSize);
  test::WriteFileBytes(path, CacheFile(unterminated));
  ASSERT_EQ(db.LoadDmrDatabaseFile(path), 3);
  EXPECT_EQ(Text(db.Find(3)->name).size(), 31u);
}

TEST(DmrIdDatabase, DeleteIdsAndCountries) {
  DmrIdDatabase db;
  Import(db, "1,A,a,x,y,Spain,DMR\n2,B,b,x,y,spain,DMR\n3,C,c,x,y,Chile,DMR\n4,D,d,x,y,Andorra,DMR\n");
  // Countries are listed once each and sorted, with "Spain" and "spain" counted as one.
  EXPECT_EQ(db.Countries(), (std::vector<std::string>{"Andorra", "Chile", "Spain"}));
  // The return value counts only IDs actually removed, so 99, which is absent, is not counted. The
  // order of the given IDs does not matter, and the remaining entries stay sorted.
  EXPECT_EQ(db.DeleteIds({4, 2, 99}), 2u);
  ASSERT_EQ(db.size(), 2u);
  EXPECT_EQ(db.entries()[0].id, 1);
  EXPECT_EQ(db.entries()[1].id, 3);
}

}  // namespace
}  // namespace varnholt
