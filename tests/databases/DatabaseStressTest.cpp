// The database commands under stress, run as a user runs them: a second program writing the same
// cache, damaged and unreadable caches, files that are no lists at all, and output redirected.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>

#include "databases/DmrIdDatabase.h"
#include "databases/RepeaterDatabase.h"
#include "harness/CliRunner.h"
#include "harness/TestSupport.h"

namespace varnholt {
namespace {

using test::CliProcess;
using test::RunCli;
using test::TempDir;

std::string Sample(const std::string& name) {
  return test::TestDataPath("databases/" + name);
}

void WriteText(const std::string& path, const std::string& text) {
  test::WriteFileBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// Holds the cache's lock as another running copy of the program does while `args` runs. Once
// the command says it waits, `save` writes that other copy's result and the lock is let go.
test::CliResult WriteWhileTheOtherWaits(const std::string& cache, const std::vector<std::string>& args,
                                        const std::function<void()>& save) {
  std::filesystem::create_directories(std::filesystem::path(cache).parent_path());
  const int lock = ::open((cache + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  EXPECT_GE(lock, 0);
  EXPECT_EQ(::flock(lock, LOCK_EX), 0);
  CliProcess other(args);
  bool waited = false;
  while (!waited && !other.Ended()) {
    waited = other.ErrSoFar().find("Waiting while another copy of Varnholt updates") != std::string::npos;
    if (!waited) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(waited) << "the command did not wait for the lock: " << other.ErrSoFar();
  save();
  ::close(lock);
  return other.Wait();
}

TEST(CacheSharing, ASecondDmrIdWriterWaitsAndAddsToTheFirstOnesResult) {
  TempDir dir;
  const std::string cache = dir.file("data/dmr_database.dat");
  test::CliResult r = WriteWhileTheOtherWaits(
      cache, {"db", "import", Sample("sample_radioid_user_200.csv"), "--data-dir", dir.file("data")}, [&] {
        DmrIdDatabase first;
        ASSERT_EQ(first
                      .ImportDatabaseText(kImportDetect,
                                          "9000001,Q9AA,Ann,X,Y,Spain,DMR\n"
                                          "9000002,Q9AB,Bo,X,Y,Spain,DMR\n")
                      .result,
                  0);
        ASSERT_EQ(first.SaveDmrDatabaseFile(cache), 2);
      });
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Imported 200, skipped 0; added 200 new IDs (registry users CSV)\n");
  DmrIdDatabase after;
  ASSERT_EQ(after.LoadDmrDatabaseFile(cache), 202);
  EXPECT_NE(after.Find(9000001), nullptr);
  EXPECT_NE(after.Find(2600001), nullptr);
}

TEST(CacheSharing, ASecondRepeaterWriterWaitsAndAddsToTheFirstOnesResult) {
  TempDir dir;
  const std::string cache = dir.file("data/dmr_repeater_database.dat");
  test::CliResult r = WriteWhileTheOtherWaits(
      cache, {"repeaters", "import", Sample("md380tools_repeaters.csv"), "--data-dir", dir.file("data")}, [&] {
        RepeaterDatabase first;
        first.ImportRepeaterText(
            "num;dmrid;callsign;qrg;shift;cc;mix;ctcss;net;city;cnty;country;ctry;lat;lon;longcall\n"
            "1;9999991;DB0XYZ;438.5;-7.6;1;;;BM;Berlin;BE;Germany;DE;52.52;13.40;\n");
        ASSERT_EQ(first.size(), 1u);
        ASSERT_EQ(first.SaveRepeaterDatabaseFile(cache), 0);
      });
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.out.find("2098 new repeaters, 2099 in the database"), std::string::npos) << r.out;
  RepeaterDatabase after;
  ASSERT_EQ(after.LoadRepeaterDatabaseFile(cache).entries, 2099u);
}

// One flipped byte: the cache is set aside under its own name with ".damaged" appended, said
// once, and the next import starts from an empty database without losing the damaged file.
TEST(DamagedCaches, AFlippedByteIsSetAsideAndSaidOnce) {
  TempDir dir;
  auto run = [&](std::vector<std::string> args) {
    args.push_back("--data-dir");
    args.push_back(dir.file("data"));
    return RunCli(args);
  };
  ASSERT_EQ(run({"db", "import", Sample("sample_radioid_user_200.csv")}).exit_code, 0);
  const std::string cache = dir.file("data/dmr_database.dat");
  std::vector<uint8_t> bytes = test::ReadFileBytes(cache);
  bytes[1000] ^= 0x20;
  test::WriteFileBytes(cache, bytes);

  test::CliResult r = run({"db", "info"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(
      r.err.find("The DMR ID database cache is damaged (entry checksum). It was set aside as " + cache + ".damaged"),
      std::string::npos)
      << r.err;
  EXPECT_NE(r.out.find("entries\t0\n"), std::string::npos) << r.out;
  EXPECT_EQ(test::ReadFileBytes(cache + ".damaged"), bytes);
  r = run({"db", "info"});
  EXPECT_EQ(r.err, "");  // said once
  r = run({"db", "import", Sample("sample_md380tools_users_200.csv")});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(test::ReadFileBytes(cache + ".damaged"), bytes);

  // Damage met by an import is set aside the same way, under a name of its own: the first
  // damaged copy stays as it was.
  const std::vector<uint8_t> first = bytes;
  bytes = test::ReadFileBytes(cache);
  bytes[40] ^= 1;
  test::WriteFileBytes(cache, bytes);
  r = run({"db", "import", Sample("sample_radioid_user_200.csv")});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.err.find("set aside as " + cache + ".damaged-2 "), std::string::npos) << r.err;
  EXPECT_EQ(test::ReadFileBytes(cache + ".damaged-2"), bytes);
  EXPECT_EQ(test::ReadFileBytes(cache + ".damaged"), first);
  EXPECT_NE(r.out.find("added 200 new IDs"), std::string::npos) << r.out;
}

// A cache that cannot be read is an error, and nothing is written over it. (Run as root the
// permission bits do not keep a file from being read: a folder in its place stands in for it.)
TEST(DamagedCaches, AnUnreadableCacheIsNeverWrittenOver) {
  for (const char* command : {"db", "repeaters"}) {
    TempDir dir;
    const std::string name = std::string(command) == "db" ? "dmr_database.dat" : "dmr_repeater_database.dat";
    const std::string cache = dir.file("data/" + name);
    std::filesystem::create_directories(dir.file("data"));
    const bool root = ::geteuid() == 0;
    if (root) {
      std::filesystem::create_directories(cache);
    } else {
      WriteText(cache, "precious");
      ::chmod(cache.c_str(), 0);
    }
    const std::string list =
        std::string(command) == "db" ? Sample("sample_radioid_user_200.csv") : Sample("md380tools_repeaters.csv");
    test::CliResult r = RunCli({command, "import", list, "--data-dir", dir.file("data")});
    EXPECT_EQ(r.exit_code, 1) << command;
    EXPECT_NE(r.err.find("cache could not be read"), std::string::npos) << command << ": " << r.err;
    EXPECT_NE(r.err.find("Nothing was changed."), std::string::npos) << command << ": " << r.err;
    if (root) {
      EXPECT_TRUE(std::filesystem::is_directory(cache));
    } else {
      ::chmod(cache.c_str(), 0600);
      auto kept = test::ReadFileBytes(cache);
      EXPECT_EQ(std::string(kept.begin(), kept.end()), "precious");
    }
    r = RunCli({command, std::string(command) == "db" ? "info" : "list", "--data-dir", dir.file("data")});
    EXPECT_EQ(r.exit_code, 1) << command;
  }
}

// A line far longer than any list holds is refused at once, whichever list it claims to be,
// in little more memory than the file itself (it once took twenty times the line's size).
TEST(HostileFiles, AHugeLineIsRefusedWithoutTheMemoryItUsedToTake) {
  TempDir dir;
  const std::string file = dir.file("line.csv");
  WriteText(file, std::string(20u << 20, ',') + "\n");
  const std::string plug = test::TestDataPath("codeplugs/yeyus_usa_codeplug.rdt");
  const std::vector<std::vector<std::string>> commands = {
      {"db", "import", file, "--data-dir", dir.file("data")},
      {"repeaters", "import", file, "--data-dir", dir.file("data")},
      {"contacts", "import", plug, file, dir.file("out.rdt")},
      {"channels", "import", plug, file, dir.file("out.rdt")},
  };
  for (const auto& args : commands) {
    test::CliResult r = RunCli(args);
    EXPECT_EQ(r.exit_code, 1) << args[0];
    EXPECT_NE(r.err.find("Line 1 is longer than"), std::string::npos) << args[0] << ": " << r.err;
    if (test::kMemoryIsMeasured) EXPECT_LT(r.peak_rss_kib, 150 * 1024) << args[0];
  }
  EXPECT_FALSE(std::filesystem::exists(dir.file("out.rdt")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("data/dmr_database.dat")));
}

// A repeater cache whose header claims 455,000 entries in a 1.1 MB file is refused for its
// size before anything is made for the entries it claims.
TEST(HostileFiles, ARepeaterCacheClaimingMoreThanItHoldsIsRefusedCheaply) {
  TempDir dir;
  std::vector<uint8_t> file(1100000, 0);
  auto put = [&](size_t at, uint32_t v) { std::memcpy(file.data() + at, &v, 4); };
  put(0, kRepeaterCacheMagic);
  put(4, 455000);
  put(13, static_cast<uint32_t>(455000ull * kRepeaterEntrySize));
  put(29, DatabaseChecksum(file.data(), kRepeaterCacheHeaderSize));
  std::filesystem::create_directories(dir.file("data"));
  const std::string cache = dir.file("data/dmr_repeater_database.dat");
  test::WriteFileBytes(cache, file);
  test::CliResult r = RunCli({"repeaters", "list", "--data-dir", dir.file("data")});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.err.find("file size does not match the entry count"), std::string::npos) << r.err;
  EXPECT_TRUE(std::filesystem::exists(cache + ".damaged"));
  if (test::kMemoryIsMeasured) EXPECT_LT(r.peak_rss_kib, 150 * 1024);
}

// An import that takes nothing is a failure (exit 1), like the last-heard and repeater imports.
TEST(DmrIdCliResults, AnImportThatTakesNothingFails) {
  TempDir dir;
  for (const char* text : {"RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY\n",
                           "RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY\nx,Q9ZZ,A,B,C,D,Spain\n"}) {
    WriteText(dir.file("list.csv"), text);
    test::CliResult r = RunCli({"db", "import", dir.file("list.csv"), "--data-dir", dir.file("data")});
    EXPECT_EQ(r.exit_code, 1) << text;
    EXPECT_NE(r.err.find("No DMR ID was taken from the file"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("data/dmr_database.dat")));
  }
}

// Redirected, the command line prints the result and nothing of its progress.
TEST(DmrIdCliResults, RedirectedOutputHoldsOnlyTheResult) {
  TempDir dir;
  std::string list = "RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY\n";
  for (int i = 0; i < 3000; ++i) list += std::to_string(3000000 + i) + ",Q9Z" + std::to_string(i) + ",A,B,C,D,Spain\n";
  WriteText(dir.file("list.csv"), list);
  test::CliResult r = RunCli({"db", "import", dir.file("list.csv"), "--data-dir", dir.file("data")});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "Imported 3000, skipped 0; added 3000 new IDs (registry users CSV)\n");
}

// Many IDs and call signs in one run, as arguments or one a line on standard input; any that is
// not found is said and makes the exit status 1.
TEST(DmrIdCliResults, LookupTakesManyKeys) {
  TempDir dir;
  const std::vector<std::string> where = {"--data-dir", dir.file("data")};
  auto run = [&](std::vector<std::string> args, const std::string& input = "") {
    args.insert(args.end(), where.begin(), where.end());
    return RunCli(args, {}, input);
  };
  ASSERT_EQ(run({"db", "import", Sample("sample_radioid_user_200.csv")}).exit_code, 0);
  test::CliResult r = run({"db", "lookup", "2600002", "sq7lrx"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "2600002\tSQ7SCC\tArek\tLodz\t\tPoland\n2600001\tSQ7LRX\tAdam K\tLodz\tLodzkie\tPoland\n");
  r = run({"db", "lookup", "-"}, "2600002\n\n  SQ7LRX \n9999999\n");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "2600002\tSQ7SCC\tArek\tLodz\t\tPoland\n2600001\tSQ7LRX\tAdam K\tLodz\tLodzkie\tPoland\n");
  EXPECT_NE(r.err.find("No entry for 9999999"), std::string::npos) << r.err;
  r = run({"--json", "db", "lookup", "2600001", "2600002"});
  EXPECT_EQ(r.out.substr(0, 20), "[{\"id\": 2600001, \"ca");
  EXPECT_NE(r.out.find("{\"id\": 2600002"), std::string::npos);
  EXPECT_EQ(run({"db", "lookup"}).exit_code, 2);
}

// IDs are looked up in the blocks of the cache that hold them, checked against the index saved
// beside it: a large cache costs neither its size in memory nor the time to read it. Damage in a
// block read is met as ever; without its index the cache is read whole.
TEST(DmrIdCliResults, LookupReadsOnlyTheBlocksItNeeds) {
  TempDir dir;
  std::string list = "RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY\n";
  for (int i = 0; i < 200000; ++i)
    list += std::to_string(1000000 + i) + ",Q9Z" + std::to_string(i) + ",Ann,Lee,Town,State,Spain\n";
  DmrIdDatabase db;
  ASSERT_EQ(db.ImportDatabaseText(kImportDetect, list).imported, 200000);
  const std::string cache = dir.file("data/dmr_database.dat");
  ASSERT_EQ(db.SaveDmrDatabaseFile(cache), 200000);
  auto lookup = [&](std::vector<std::string> keys) {
    std::vector<std::string> args = {"db", "lookup"};
    args.insert(args.end(), keys.begin(), keys.end());
    args.insert(args.end(), {"--data-dir", dir.file("data")});
    return RunCli(args);
  };
  std::vector<std::string> hundred;
  for (int i = 0; i < 100; ++i) hundred.push_back(std::to_string(1000000 + i * 1999));
  const long empty = RunCli({"db", "lookup", "1", "--data-dir", dir.file("none")}).peak_rss_kib;
  test::CliResult r = lookup(hundred);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 100);
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "1000000\tQ9Z0\tAnn Lee\tTown\tState\tSpain");
  if (test::kMemoryIsMeasured) EXPECT_LT(r.peak_rss_kib, empty + 10 * 1024);  // the cache is 34 MB

  std::filesystem::remove(cache + ".index");
  r = lookup({"1150000", "q9z7"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "1150000\tQ9Z150000\tAnn Lee\tTown\tState\tSpain\n1000007\tQ9Z7\tAnn Lee\tTown\tState\tSpain\n");

  ASSERT_EQ(db.SaveDmrDatabaseFile(cache), 200000);
  std::vector<uint8_t> bytes = test::ReadFileBytes(cache);
  bytes[33 + 150000 * sizeof(DmrIdEntry) + 10] ^= 0x20;
  test::WriteFileBytes(cache, bytes);
  r = lookup({"1000001"});  // another block: answered
  EXPECT_EQ(r.exit_code, 0) << r.err;
  r = lookup({"1150000"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(
      r.err.find("The DMR ID database cache is damaged (entry checksum). It was set aside as " + cache + ".damaged"),
      std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("No entry for 1150000"), std::string::npos) << r.err;
}

// Standard input of "lookup -" is read as "build -" reads it: a line that holds no key, or more
// than the cap, is refused without taking the memory it would.
TEST(DmrIdCliResults, LookupFromStandardInputIsCapped) {
  TempDir dir;
  struct Case {
    const char* what;
    std::string input;
    const char* says;
  };
  const Case cases[] = {
      {"zeros", std::string(80u << 20, '\0'), "Line 1 of standard input is longer than 256 bytes"},
      {"blank lines", std::string((64u << 20) + 1, '\n'), "Standard input holds more than 64 MiB of keys"},
  };
  const long one = RunCli({"db", "lookup", "-", "--data-dir", dir.file("data")}, {}, "1\n").peak_rss_kib;
  for (const Case& c : cases) {
    test::CliResult r = RunCli({"db", "lookup", "-", "--data-dir", dir.file("data")}, {}, c.input);
    EXPECT_EQ(r.exit_code, 1) << c.what;
    EXPECT_EQ(r.err, "error: " + std::string(c.says) +
                         (c.input[0] ? "; give at most that much at once.\n" : ": it holds no DMR ID or call sign.\n"))
        << c.what;
    if (test::kMemoryIsMeasured) EXPECT_LT(r.peak_rss_kib, one + 10 * 1024) << c.what;
  }
}

// A list that repeats its repeaters takes memory for each repeater once, not for each line.
TEST(RepeaterCliResults, ImportMemoryStaysNearTheInput) {
  TempDir dir;
  std::string list = "callsign,city,state,country,color_code,frequency,id,offset,map_info\n";
  const std::string info(200, 'i');
  for (int round = 0; round < 50; ++round)
    for (int i = 0; i < 2000; ++i)
      list += "DB" + std::to_string(i) + "X,Town,State,Germany,1,438.5," + std::to_string(100000 + i) + ",-7.6," +
              info + "\n";
  WriteText(dir.file("list.csv"), list);
  WriteText(dir.file("one.csv"), list.substr(0, list.find('\n', list.find('\n') + 1) + 1));
  const long one = RunCli({"repeaters", "import", dir.file("one.csv"), "--data-dir", dir.file("one")}).peak_rss_kib;
  test::CliResult r = RunCli({"repeaters", "import", dir.file("list.csv"), "--data-dir", dir.file("data")});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "imported 100000, skipped 0, 2000 new repeaters, 2000 in the database\n");
  // Twice the input and the cache at most (24 MB and 4.7 MB).
  const long bound = static_cast<long>(2 * list.size() + 2000 * kRepeaterEntrySize) / 1024;
  if (test::kMemoryIsMeasured) EXPECT_LT(r.peak_rss_kib, one + bound);
}

// The command line reads numbers with the decimal sign chosen in the desktop program.
TEST(RepeaterCliNumbers, ImportsUseThePreferredDecimalSign) {
  TempDir dir;
  std::filesystem::create_directories(dir.file("config/Varnholt/Varnholt"));
  WriteText(dir.file("config/Varnholt/Varnholt/varnholt.ini"), "[Misc]\nDecimapPoint=,\n");
  WriteText(dir.file("list.csv"),
            "num;dmrid;callsign;qrg;shift;cc;mix;ctcss;net;city;cnty;country;ctry;lat;lon;longcall\n"
            "1;262100;DB0BER;438,5;-7,6;1;;;BM;Berlin;BE;Germany;DE;52,52;13,40;\n");
  test::CliResult r = RunCli({"--json", "repeaters", "import", dir.file("list.csv"), "--data-dir", dir.file("data")},
                             {"XDG_CONFIG_HOME=" + dir.file("config")});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.out.find("\"imported\": 1"), std::string::npos) << r.out;
  r = RunCli({"--json", "repeaters", "list", "--data-dir", dir.file("data")},
             {"XDG_CONFIG_HOME=" + dir.file("config")});
  EXPECT_NE(r.out.find("\"frequency_hz\": 438500000, \"offset_hz\": -7600000"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"latitude\": 52.520000"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace varnholt
