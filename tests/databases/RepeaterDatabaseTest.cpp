// Repeater list import, merge, deletion and the cache file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <clocale>
#include <cstring>
#include <filesystem>
#include <functional>

#include "codeplug/Encodings.h"
#include "databases/DmrIdDatabase.h"
#include "databases/RepeaterDatabase.h"
#include "harness/TestSupport.h"

namespace varnholt {
namespace {

using test::TempDir;

// Header line of the semicolon layout; with it in front of the text, the import reports format
// "B", and the tests below build each line to match its sixteen columns.
const char* kHeaderB = "num;dmrid;callsign;qrg;shift;cc;mix;ctcss;net;city;cnty;country;ctry;lat;lon;longcall\n";

// Reads a file from the test data folder as raw bytes, so the importer sees it exactly as stored.
std::string ReadText(const std::string& relative) {
  std::vector<uint8_t> b = test::ReadFileBytes(test::TestDataPath(relative));
  return std::string(b.begin(), b.end());
}

// FindRepeaterId gives a negative index for an absent ID (-1 in the deletion test), which becomes
// nullptr so a test can ASSERT_NE before touching the entry.
const RepeaterEntry* Find(const RepeaterDatabase& db, int32_t id) {
  int at = db.FindRepeaterId(id);
  return at < 0 ? nullptr : &db[static_cast<size_t>(at)];
}

// Frequencies arrive in MHz and are stored in Hz: 438.5 becomes 438500000 and -7.6 becomes
// -7600000. The call sign is upper-cased, and the city "  berlin--mitte " is trimmed, its doubled
// dash made single and its words capitalised.
TEST(RepeaterImport, OlderCommaLayoutStoresHzAndTidiedTexts) {
  RepeaterDatabase db;
  RepeaterImportResult r = db.ImportRepeaterText(
      "2621234,dl0abc,  berlin--mitte ,berlin,Germany,438.5,1,-7.6,peer,ts1 ts2,dl1xyz,Info, with comma,3,DMR+\n");
  EXPECT_EQ(r.rc, 0);
  EXPECT_EQ(r.format, "A");
  ASSERT_EQ(db.size(), 1u);
  const auto& e = db[0];
  EXPECT_EQ(e.id, 2621234);
  EXPECT_EQ(EntryText(e.callsign), "DL0ABC");
  EXPECT_EQ(EntryText(e.city), "Berlin-Mitte");
  EXPECT_EQ(e.frequency, 438500000);
  EXPECT_EQ(e.offset, -7600000);
  EXPECT_EQ(e.colour_code, 1);
  EXPECT_EQ(EntryText(e.time_slot), "TS1 TS2");
  EXPECT_EQ(EntryText(e.trustee), "DL1XYZ");
  // An unquoted comma in the map information moves the later fields along, as the layout reads.
  EXPECT_EQ(EntryText(e.map_info), "Info");
  EXPECT_EQ(ImportSummary(r), "imported 1, skipped 0");
}

// One line each; whether it is taken and the debug line it leaves.
TEST(RepeaterImport, LineChecksOfTheOlderLayout) {
  // One line of the comma layout, whether it should land in the database, and a piece of the debug
  // text it should leave.
  struct Case {
    const char* line;
    bool taken;
    const char* debug;  // substring of the debug text, "" for none expected
  };
  // Boundary pairs from the rows below: colour code 15 is taken and 16 refused; offset 99.999 is
  // taken and 100 or -100 refused; 2147.483647 MHz is 2147483647 Hz, the int32 maximum, and is
  // taken; 16777215 is the largest ID taken. The rows with "ALL", "7", "1.5" or "X" in the fifth
  // column check only that the line is skipped.
  const Case cases[] = {
      {"1,Q9ZZ,City,St,Land,438.5,15,99.999", true, ""},
      {"1,Q9ZZ,City,St,Land,438.5,16,-7.6", false, "out of range colour code"},
      {"1,Q9ZZ,City,St,Land,438.5,,-7.6", false, "parameter 0, 1, 5, 6 or 7 is empty"},
      {"1,Q9ZZ,City,St,Land,438.5,1,100", false, "out of range offset frequency"},
      {"1,Q9ZZ,City,St,Land,438.5,1,-100", false, "out of range offset frequency"},
      {"1,Q9ZZ,City,St,Land,438.5,1,nan", false, "out of range offset frequency"},
      {"1,Q9ZZ,City,St,Land,inf,1,0", false, "invalid frequency"},
      {"1,Q9ZZ,City,St,Land,nan,1,0", false, "invalid frequency"},
      {"1,Q9ZZ,City,St,Land,1e300,1,0", false, "invalid frequency"},
      {"1,Q9ZZ,City,St,Land,2147.483648,1,0", false, "invalid frequency"},  // one Hz past int32
      {"1,Q9ZZ,City,St,Land,2147.483647,1,0", true, ""},
      {"1,Q9ZZ,City,St,Land,0,1,0", false, "invalid frequency"},
      {"0,Q9ZZ,City,St,Land,438.5,1,0", false, "invalid DMR ID number"},
      {"16777216,Q9ZZ,City,St,Land,438.5,1,0", false, "invalid DMR ID number"},
      {"99999999999999999999999,Q9ZZ,City,St,Land,438.5,1,0", false, "invalid DMR ID number"},
      {"16777215,Q9ZZ,City,St,Land,438.5,1,0", true, ""},
      {"1,Q9ZZ,City,St,ALL,438.5,1,0", false, ""},
      {"1,Q9ZZ,City,St,7,438.5,1,0", false, ""},
      {"1,Q9ZZ,City,St,1.5,438.5,1,0", false, ""},
      {"1,Q9ZZ,City,St,X,438.5,1,0", false, ""},
      {"1,Q9ZZ,City", false, "not enough parameters"},
  };
  // A fresh database for each case, so its size counts only that case's line.
  for (const Case& c : cases) {
    RepeaterDatabase db;
    RepeaterImportOptions opt;
    opt.debug = true;
    RepeaterImportResult r = db.ImportRepeaterText(c.line, opt);
    EXPECT_EQ(db.size(), c.taken ? 1u : 0u) << c.line;
    EXPECT_EQ(r.skipped, c.taken ? 0 : 1) << c.line;
    // An empty debug string is false here, so those rows check only taken and skipped.
    if (*c.debug) EXPECT_NE(r.debug_text.find(c.debug), std::string::npos) << c.line << "\n" << r.debug_text;
  }
}

TEST(RepeaterImport, DecimalSignAndLocale) {
  // The preferred sign is accepted as well as the point; the process locale plays no part.
  const char* saved = std::setlocale(LC_NUMERIC, nullptr);
  // setlocale may return null; "C" then gives the restore step at the end something to set.
  std::string restore = saved ? saved : "C";
  // The German locale uses a comma as its decimal sign. If it is not installed the test still
  // runs, and the flag is only printed when the size check fails.
  bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  RepeaterDatabase db;
  RepeaterImportOptions comma;
  comma.decimal_sign = ',';
  // Values written with a comma are quoted, since the comma also separates fields. The second line
  // uses a point, which must still be accepted with the comma option set.
  db.ImportRepeaterText("1,Q9ZZ,City,St,Land,\"438,5\",1,\"-7,6\"\n2,Q8ZZ,City,St,Land,439.1,1,-7.6\n", comma);
  ASSERT_EQ(db.size(), 2u) << "locale switched: " << german;
  EXPECT_EQ(db[0].frequency, 438500000);
  EXPECT_EQ(db[0].offset, -7600000);
  EXPECT_EQ(db[1].frequency, 439100000);
  RepeaterDatabase point;
  // Without the option, "438,5" is no number, so the only line is skipped.
  EXPECT_EQ(point.ImportRepeaterText("1,Q9ZZ,City,St,Land,\"438,5\",1,0\n").skipped, 1);
  // Puts the saved locale back so later tests parse as before.
  std::setlocale(LC_NUMERIC, restore.c_str());
}

// An unreadable or non-finite coordinate keeps the line but sets both coordinates to 0, even when
// the other one is good. A finite one out of range refuses the line: latitude 91 and longitude
// 360, while -90 and 359.9 are taken.
TEST(RepeaterImport, SemicolonLayoutCoordinates) {
  struct Case {
    const char* lat;
    const char* lon;
    bool taken;
    double want_lat, want_lon;
  };
  const Case cases[] = {
      {"52.5", "13.4", true, 52.5, 13.4}, {"abc", "13.4", true, 0, 0}, {"52.5", "x", true, 0, 0},
      {"nan", "13.4", true, 0, 0},        {"91", "13.4", false, 0, 0}, {"-90", "359.9", true, -90, 359.9},
      {"10", "360", false, 0, 0},         {"10", "-inf", true, 0, 0},
  };
  for (const Case& c : cases) {
    RepeaterDatabase db;
    // The header goes in front of each case, so every case is read as the semicolon layout.
    std::string text =
        std::string(kHeaderB) + "1;262100;DB0XX;439.1;-7.6;1;;;BM;Bonn;NRW;Germany;DE;" + c.lat + ";" + c.lon + ";\n";
    RepeaterImportResult r = db.ImportRepeaterText(text);
    EXPECT_EQ(r.format, "B");
    ASSERT_EQ(db.size(), c.taken ? 1u : 0u) << c.lat << " " << c.lon;
    if (!c.taken) continue;
    EXPECT_DOUBLE_EQ(db[0].latitude, c.want_lat) << c.lat;
    EXPECT_DOUBLE_EQ(db[0].longitude, c.want_lon) << c.lon;
    EXPECT_EQ(EntryText(db[0].network), "BM");
  }
}

// Entries are matched by ID across imports. A later import replaces the entry, but fields that its
// layout has no column for keep the values an earlier import gave them.
TEST(RepeaterImport, EachLayoutKeepsWhatItDoesNotCarry) {
  RepeaterDatabase db;
  db.ImportRepeaterText(std::string(kHeaderB) + "1;262100;DB0XX;439.1;-7.6;1;;;BM;Bonn;NRW;Germany;DE;50.7;7.1;\n");
  // Same ID 262100 in the comma layout, so this replaces the entry rather than adding one.
  db.ImportRepeaterText("262100,DB0XX,Bonn,NRW,Germany,439.2,2,-7.6,Peer,TS1,DL1AA,Info,4,BM\n");
  ASSERT_EQ(db.size(), 1u);
  EXPECT_EQ(db[0].frequency, 439200000);
  EXPECT_DOUBLE_EQ(db[0].latitude, 50.7);  // the comma layout has no coordinates
  db.ImportRepeaterText(std::string(kHeaderB) + "1;262100;DB0XX;439.3;-7.6;3;;;BM2;Bonn;NRW;Germany;DE;50.8;7.2;\n");
  EXPECT_EQ(EntryText(db[0].trustee), "DL1AA");  // the semicolon layout has no trustee
  EXPECT_EQ(EntryText(db[0].map_info), "Info");
  EXPECT_EQ(db[0].map, 4);
  EXPECT_EQ(db[0].colour_code, 3);
  EXPECT_DOUBLE_EQ(db[0].latitude, 50.8);
  // Today's list: its locator column holds no locator here, so the coordinates stay.
  RepeaterImportResult r = db.ImportRepeaterText(
      "callsign,city,state,country,assigned,color_code,frequency,id,ipsc_network,locator,map,map_info,offset,"
      "trustee,ts_linked\nDB0XX,Bonn,NRW,Germany,Peer,5,439.40000,262100,BM3,262100,1,,-7.600,DL2BB,TS1 TS2\n");
  // A header of column names is recognised by those names, whatever their order.
  EXPECT_EQ(r.format, "named");
  EXPECT_EQ(r.replaced, 1);
  EXPECT_EQ(db[0].colour_code, 5);
  EXPECT_EQ(EntryText(db[0].trustee), "DL2BB");
  EXPECT_DOUBLE_EQ(db[0].latitude, 50.8);
  // A real locator gives the centre of its square.
  db.ImportRepeaterText(
      "id,callsign,frequency,color_code,offset,country,locator\n262100,DB0XX,439.4,5,-7.6,Germany,JO30\n");
  // JO30 spans longitude 6 to 8 and latitude 50 to 51, so its centre is 50.5 and 7.0.
  EXPECT_DOUBLE_EQ(db[0].latitude, 50.5);
  EXPECT_DOUBLE_EQ(db[0].longitude, 7.0);
}

TEST(RepeaterImport, RealListsImportEveryValidEntry) {
  RepeaterDatabase db;
  RepeaterImportResult older = db.ImportRepeaterText(ReadText("databases/md380tools_repeaters.csv"));
  EXPECT_EQ(older.format, "A");
  EXPECT_EQ(db.size(), 2098u);  // 2142 lines; the rest lack a frequency or a country
  EXPECT_EQ(older.imported, 2098);
  EXPECT_EQ(older.skipped, 44);
  RepeaterDatabase today;
  RepeaterImportResult r = today.ImportRepeaterText(ReadText("databases/sample_rptrs_200.csv"));
  EXPECT_EQ(r.format, "named");
  EXPECT_EQ(today.size(), 199u);  // one of the 200 has the frequency 0
  EXPECT_EQ(r.skipped, 1);
  const auto* e = Find(today, 110601);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(EntryText(e->callsign), "WB6ECE");
  EXPECT_EQ(EntryText(e->city), "Bonny Doon");
  EXPECT_EQ(e->frequency, 440587500);
  EXPECT_EQ(e->offset, 5000000);
  EXPECT_EQ(e->colour_code, 2);
  EXPECT_EQ(EntryText(e->network), "Brandmeister");
  EXPECT_EQ(EntryText(e->trustee), "KA6SQG");
  EXPECT_EQ(EntryText(e->time_slot), "TS1 TS2");
  // Quoted map information with commas stays one field.
  const auto* w = Find(today, 111201);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(EntryText(w->callsign), "W4MCO");
  EXPECT_EQ(w->offset, 5000000);
  EXPECT_NE(EntryText(w->map_info).find("Orange County ARES"), std::string_view::npos);
}

// A quoted field may run over a line break, which becomes a blank, and a doubled quote inside it
// becomes one quote. The second record opens a quote that never closes.
TEST(RepeaterImport, QuotedLineBreaksAndStrayQuotes) {
  RepeaterDatabase db;
  std::string text =
      "id,callsign,country,frequency,color_code,offset,map_info\n"
      "1,AA1A,Land,438.1,1,-7.6,\"first\nsecond, \"\"quoted\"\"\"\n"
      "2,BB2B,Land,438.2,1,-7.6,\"never closed\n"
      "3,CC3C,Land,438.3,1,-7.6,plain\n";
  RepeaterImportResult r = db.ImportRepeaterText(text);
  ASSERT_EQ(db.size(), 2u);
  EXPECT_EQ(EntryText(db[0].map_info), "first second, \"quoted\"");
  EXPECT_EQ(db[1].id, 3);  // the stray quote cost only its own line
  EXPECT_EQ(r.skipped, 1);
}

// Within one import a repeated ID keeps its first line. Entries are kept sorted by ID, so ID 3
// comes before 5, and a later import replaces and does not add.
TEST(RepeaterImport, DuplicatesRepeatsAndEmptyInput) {
  RepeaterDatabase db;
  RepeaterImportResult r = db.ImportRepeaterText(
      "5,FIRST,City,St,Land,438.1,1,0\n3,C,City,St,Land,438.3,1,0\n5,SECOND,City,St,Land,438.2,1,0\n");
  EXPECT_EQ(r.added, 2);
  ASSERT_EQ(db.size(), 2u);
  EXPECT_EQ(db[0].id, 3);
  EXPECT_EQ(EntryText(db[1].callsign), "FIRST");
  RepeaterImportResult again = db.ImportRepeaterText("5,AGAIN,City,St,Land,438.1,1,0\n");
  EXPECT_EQ(again.added, 0);
  EXPECT_EQ(again.replaced, 1);
  EXPECT_EQ(EntryText(db[1].callsign), "AGAIN");
  RepeaterImportOptions dbg;
  dbg.debug = true;
  RepeaterImportResult empty = db.ImportRepeaterText("", dbg);
  // Empty text returns -2 and leaves the database as it was.
  EXPECT_EQ(empty.rc, -2);
  EXPECT_EQ(empty.debug_text, "error: empty database file data\n");
  EXPECT_EQ(db.size(), 2u);
}

// Declared here because the limit test below uses it before its definition.
void Rechecksum(std::vector<uint8_t>& f);

// The import and the cache file share one limit: a list that would make the database hold more
// than a cache can keep is refused whole, naming the limit, and a cache claiming more is damaged.
TEST(RepeaterImport, ListsBeyondTheCacheLimitAreRefusedWhole) {
  RepeaterDatabase db;
  ASSERT_EQ(db.ImportRepeaterText("100,KEEP,City,St,Land,438.1,1,0\n").added, 1);
  std::string list = "100,CHANGED,City,St,Land,438.1,1,0\n";  // would be replaced at once before
  // One entry is already held and kMaxRepeaters new IDs follow, so the result would be one past
  // the limit. The whole list is refused: entry 100 keeps "KEEP" even though its own line comes
  // first.
  for (size_t i = 1; i <= kMaxRepeaters; ++i) list += std::to_string(1000 + i) + ",C,,,Land,438.5,1,0\n";
  RepeaterImportResult r = db.ImportRepeaterText(list);
  EXPECT_EQ(r.rc, -4);
  EXPECT_NE(r.message.find("at most " + std::to_string(kMaxRepeaters) + " repeaters"), std::string::npos) << r.message;
  ASSERT_EQ(db.size(), 1u);
  EXPECT_EQ(EntryText(db[0].callsign), "KEEP");

  // A cache claiming one more than the limit is refused for it, one at the limit for its size.
  TempDir dir;
  // A cache of only a header. One past the limit is refused for its count; at the limit the count
  // check passes, but no entries follow the header, so the size check fails instead.
  for (size_t claimed : {kMaxRepeaters + 1, kMaxRepeaters}) {
    std::vector<uint8_t> header(kRepeaterCacheHeaderSize, 0);
    WriteU32(header.data(), kRepeaterCacheMagic);
    WriteU32(header.data() + 4, static_cast<uint32_t>(claimed));
    // The size field must equal count times entry size, so that field does not cause the refusal.
    WriteU32(header.data() + 13, static_cast<uint32_t>(claimed * kRepeaterEntrySize));
    // Valid checksums make the count or size check the first one to fail.
    Rechecksum(header);
    test::WriteFileBytes(dir.file("cache.dat"), header);
    RepeaterDatabase back;
    EXPECT_EQ(back.ReadRepeaterDatabaseFile(dir.file("cache.dat")).reason,
              claimed > kMaxRepeaters ? "too many entries" : "file size does not match the entry count");
  }
}

// The city holds one byte that is not valid UTF-8. It is read as Windows-1252 and stored as a
// two-byte UTF-8 sequence.
TEST(RepeaterImport, Windows1252TextBecomesUtf8) {
  RepeaterDatabase db;
  db.ImportRepeaterText("1,Q9ZZ,K\xf6ln,NRW,Germany,438.5,1,0\n");
  ASSERT_EQ(db.size(), 1u);
  EXPECT_EQ(EntryText(db[0].city), "K\xc3\xb6ln");
}

// Missing IDs and repeats in the list are ignored. The return counts the distinct IDs actually
// removed: 50, 1 and 25 make 3, leaving 47 entries still in ascending order from 2 to 49.
TEST(RepeaterDelete, ManyIdsInOnePass) {
  RepeaterDatabase db;
  std::string text;
  for (int id = 1; id <= 50; ++id) text += std::to_string(id) + ",C" + std::to_string(id) + ",X,Y,Land,438.5,1,0\n";
  db.ImportRepeaterText(text);
  std::vector<int32_t> gone = {50, 1, 25, 999, 25};
  EXPECT_EQ(db.DeleteRepeaters(gone), 3);
  ASSERT_EQ(db.size(), 47u);
  EXPECT_EQ(db[0].id, 2);
  EXPECT_EQ(db.FindRepeaterId(25), -1);
  EXPECT_EQ(db[db.size() - 1].id, 49);
}

// ---------------------------------------------------------------- cache

RepeaterDatabase TwoRepeaters() {
  // Two entries in ascending ID order with coordinates, the starting point for the cache tests.
  RepeaterDatabase db;
  db.ImportRepeaterText(std::string(kHeaderB) +
                        "1;262100;DB0XX;439.1;-7.6;1;;;BM;Bonn;NRW;Germany;DE;50.7;7.1;\n"
                        "2;262200;DB0YY;438.2;-7.6;2;;;BM;Essen;NRW;Germany;DE;51.4;7.0;\n");
  return db;
}

TEST(RepeaterCache, RoundTripsBothStorageTypes) {
  TempDir dir;
  RepeaterDatabase db = TwoRepeaters();
  // Storage type 0 is written by SaveRepeaterDatabaseFile. Type 2 is built directly and is the
  // compressed form that the damage cases below use.
  for (int type : {0, 2}) {
    std::string path = dir.file("cache" + std::to_string(type) + ".dat");
    if (type == 0) {
      ASSERT_EQ(db.SaveRepeaterDatabaseFile(path), 0);
      // A 33-byte header plus 2356 bytes per entry: 33 + 4712 = 4745.
      EXPECT_EQ(std::filesystem::file_size(path), 33u + 2u * 2356u);
    } else {
      test::WriteFileBytes(path, BuildRepeaterCache(db.entries(), 2));
    }
    RepeaterDatabase back;
    RepeaterCacheLoad load = back.LoadRepeaterDatabaseFile(path);
    EXPECT_EQ(load.status, RepeaterCacheStatus::Loaded) << load.reason;
    ASSERT_EQ(back.size(), 2u);
    // The loaded entries must match the saved ones byte for byte, padding included.
    EXPECT_EQ(std::memcmp(back.entries().data(), db.entries().data(), 2 * kRepeaterEntrySize), 0);
  }
  // An empty database is a file of 0 entries, and loads as one.
  RepeaterDatabase none;
  ASSERT_EQ(none.SaveRepeaterDatabaseFile(dir.file("empty.dat")), 0);
  EXPECT_EQ(std::filesystem::file_size(dir.file("empty.dat")), 33u);
  // Loading a valid file replaces what the database held, so the two entries are gone after
  // loading an empty cache.
  EXPECT_EQ(db.LoadRepeaterDatabaseFile(dir.file("empty.dat")).status, RepeaterCacheStatus::Loaded);
  EXPECT_TRUE(db.empty());
  // A file that is not there is Missing, not a failure, and produces no message.
  RepeaterCacheLoad missing = db.LoadRepeaterDatabaseFile(dir.file("absent.dat"));
  EXPECT_EQ(missing.status, RepeaterCacheStatus::Missing);
  EXPECT_EQ(missing.Message(), "");
}

// A cache that cannot be read or written says why in words that fit: a folder is no cache
// file, and a full disk is named as such.
TEST(RepeaterDatabase, CacheFailuresSayWhy) {
  TempDir dir;
  std::filesystem::create_directory(dir.file("folder.dat"));
  RepeaterDatabase db;
  RepeaterCacheLoad folder = db.LoadRepeaterDatabaseFile(dir.file("folder.dat"));
  EXPECT_EQ(folder.status, RepeaterCacheStatus::Unreadable);
  EXPECT_EQ(folder.reason, dir.file("folder.dat") + " is a folder");
  // A device that is always full, made here (the machine's own stays untouched).
  const std::string full = dir.file("full");
  // Making a device node needs privileges, so without them the rest of the test is skipped.
  if (::mknod(full.c_str(), S_IFCHR | 0666, ::makedev(1, 7)) != 0) GTEST_SKIP() << "cannot make a device node";
  std::string error;
  // The save fails through the operating system's write error, and the error text carries it.
  EXPECT_FALSE(SaveCache(db, full, error));
  EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
  DmrIdDatabase ids;
  // A DmrIdDatabase goes through the same SaveCache and must report the same disk-full text.
  ids.ImportDatabaseText(kImportDetect, "1112001,KI4ZWE,Bobby W Brown,,Hollywood,Florida,United States,DMR\n");
  error.clear();
  EXPECT_FALSE(SaveCache(ids, full, error));
  EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
}

// Makes a changed file self-consistent again. The entry count is at offset 4 and the storage type
// at offset 8.
void Rechecksum(std::vector<uint8_t>& f) {
  size_t n = ReadU32(f.data() + 4);
  // For storage type 0 with every entry present, the entry checksum at offset 17 is recomputed
  // over the entries. Otherwise it is left alone, as with the compressed case, whose checksum
  // covers other bytes.
  if (f[8] == 0 && f.size() >= 33 + n * kRepeaterEntrySize)
    WriteU32(f.data() + 17, DatabaseChecksum(f.data() + 33, n * kRepeaterEntrySize));
  // The header checksum at offset 29 lies inside the 33 bytes it covers, so it is zeroed before
  // being computed.
  WriteU32(f.data() + 29, 0);
  WriteU32(f.data() + 29, DatabaseChecksum(f.data(), 33));
}

TEST(RepeaterCache, DamagedFilesAreSetAsideWithTheirReason) {
  RepeaterDatabase good = TwoRepeaters();
  // A valid uncompressed file that each case damages in its own way.
  const std::vector<uint8_t> base = BuildRepeaterCache(good.entries(), 0);
  // Each entry follows the 33-byte header at a stride of kRepeaterEntrySize.
  auto entry_at = [](std::vector<uint8_t>& f, int i) { return f.data() + 33 + i * kRepeaterEntrySize; };
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
    const char* reason;
  };
  // Byte 30 lies inside the header checksum and byte 40 inside the first entry, so one flipped bit
  // is caught by each checksum.
  const Case cases[] = {
      {"header checksum", [](auto& f) { f[30] ^= 1; }, "header checksum"},
      {"entry checksum", [](auto& f) { f[40] ^= 1; }, "entry checksum"},
      {"truncated", [](auto& f) { f.resize(f.size() - 1); }, "file size"},
      {"short header", [](auto& f) { f.resize(20); }, "shorter than its header"},
      // 0x1C0000 entries of 2356 bytes wrap a 32-bit size; the size field holds the wrapped value.
      {"count wraps 32 bits",
       [](auto& f) {
         // 0x1C0000 is 1835008 entries; times 2356 that is 4323278848, which is past 2^32 and
         // wraps to 28311552.
         WriteU32(f.data() + 4, 0x1C0000u);
         WriteU32(f.data() + 13, static_cast<uint32_t>(0x1C0000ull * 2356));
         Rechecksum(f);
       },
       "size field"},
      {"unterminated text",
       [&](auto& f) {
         // Fills the 32 bytes after the second entry's ID with no zero byte among them.
         std::memset(entry_at(f, 1) + 4, 'A', 32);
         Rechecksum(f);
       },
       "unterminated"},
      {"ids out of order",
       [&](auto& f) {
         // ID 5 after the first entry's 262100 breaks the ascending order.
         WriteU32(entry_at(f, 1), 5);
         Rechecksum(f);
       },
       "ascending"},
      {"latitude not a number",
       [&](auto& f) {
         uint64_t nan_bits = 0x7FF8000000000000ull;
         // The latitude is the double at offset 2340 of an entry.
         std::memcpy(entry_at(f, 0) + 2340, &nan_bits, 8);
         Rechecksum(f);
       },
       "coordinates"},
      {"unknown type",
       [](auto& f) {
         // Type 1 is neither of the two types the round-trip test uses.
         f[8] = 1;
         Rechecksum(f);
       },
       "storage type"},
      {"compressed garbage",
       [](auto& f) {
         // Sixteen bytes that are not a valid compressed block. Their length at offset 21 and
         // checksum at 25 are correct, so only the decompression itself fails.
         f.resize(33 + 16, 0xEE);
         f[8] = 2;
         WriteU32(f.data() + 21, 16);
         WriteU32(f.data() + 25, DatabaseChecksum(f.data() + 33, 16));
         Rechecksum(f);
       },
       "compressed block"},
  };
  // A fresh folder for each case, so one case's damaged file cannot affect the next.
  for (const Case& c : cases) {
    TempDir dir;
    std::string path = dir.file(kRepeaterCacheFileName);
    std::vector<uint8_t> f = base;
    c.damage(f);
    test::WriteFileBytes(path, f);
    // Starts with two entries so the test can show that a damaged load empties the database.
    RepeaterDatabase db = TwoRepeaters();
    RepeaterCacheLoad load = db.LoadRepeaterDatabaseFile(path);
    EXPECT_EQ(load.status, RepeaterCacheStatus::Damaged) << c.name;
    EXPECT_NE(load.reason.find(c.reason), std::string::npos) << c.name << ": " << load.reason;
    EXPECT_TRUE(db.empty()) << c.name;
    // The damaged file is moved aside unchanged under a ".damaged" name, and the message names
    // that path.
    EXPECT_FALSE(std::filesystem::exists(path)) << c.name;
    EXPECT_EQ(test::ReadFileBytes(path + ".damaged"), f) << c.name;
    EXPECT_NE(load.Message().find(path + ".damaged"), std::string::npos) << c.name;
  }
}

}  // namespace
}  // namespace varnholt
