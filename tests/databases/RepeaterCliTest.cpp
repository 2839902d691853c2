// The repeaters command and the download of both lists, against the real samples and a local
// server.
#include <gtest/gtest.h>

#include <filesystem>

#include "codeplug/ChannelBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/ZoneBlock.h"
#include "databases/LocalServer.h"
#include "harness/CliRunner.h"
#include "harness/TestSupport.h"

namespace varnholt {
namespace {

using test::RunCli;
using test::TempDir;

// Returns a sample list from the test data as a string, used both as a server body and to compare
// the sizes of saved files.
std::string Sample(const std::string& name) {
  auto bytes = test::ReadFileBytes(test::TestDataPath("databases/" + name));
  return std::string(bytes.begin(), bytes.end());
}

TEST(RepeaterCli, ImportListAndAddAKnownRepeater) {
  TempDir dir;
  std::vector<std::string> where = {"--data-dir", dir.file("data")};
  // Every command gets --data-dir pointing into the temporary folder, so nothing touches the
  // user's own data.
  auto cli = [&](std::vector<std::string> args) {
    args.insert(args.end(), where.begin(), where.end());
    return RunCli(args);
  };
  // --debug asks for the parse notes checked below.
  auto r = cli({"repeaters", "import", test::TestDataPath("databases/md380tools_repeaters.csv"), "--debug"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // The counts belong to this sample file: 2098 repeaters taken and 44 lines skipped.
  EXPECT_NE(r.out.find("imported 2098, skipped 44, 2098 new repeaters"), std::string::npos) << r.out;
  // The parse notes go to the data folder, never to the current one.
  auto notes = test::ReadFileBytes(dir.file("data/repeater_parse_debug.txt"));
  EXPECT_NE(std::string(notes.begin(), notes.end()).find("error line 166, invalid frequency .. 222099,IR0UFV"),
            std::string::npos);
  // A relative path, so this checks the current working directory.
  EXPECT_FALSE(std::filesystem::exists("repeater_parse_debug.txt"));
  r = cli({"--json", "repeaters", "import", test::TestDataPath("databases/sample_rptrs_200.csv")});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // With --json the counts come as JSON fields; this sample skips one line.
  EXPECT_NE(r.out.find("\"imported\": 199, \"skipped\": 1"), std::string::npos) << r.out;

  // The country is given in lower case and the position as a locator.
  r = cli({"repeaters", "list", "--country", "greece", "--near", "KM18ua"});  // Athens
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.out.find(" of 2294 repeaters"), std::string::npos) << r.out.substr(r.out.size() - 200);
  r = cli({"--json", "repeaters", "list", "--search", "sv1u"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // JSON gives frequencies in hertz: 439.0 MHz is 439000000, and an offset of -7.6 MHz is
  // -7600000.
  EXPECT_NE(r.out.find("\"id\": 202100, \"callsign\": \"SV1U\", \"frequency_hz\": 439000000, \"offset_hz\": -7600000"),
            std::string::npos)
      << r.out;

  // SV1U: output 439.0 MHz, offset -7.6 MHz, colour code 1.
  const std::string in = test::TestDataPath("codeplugs/yeyus_usa_codeplug.rdt");
  const std::string out = dir.file("out.rdt");
  // A contact or group list the codeplug does not hold fails before anything is written.
  for (const char* option : {"--contact", "--group-list"}) {
    r = cli({"--yes", "repeaters", "add", in, out, "202100", option, "Nobody"});
    EXPECT_EQ(r.exit_code, 1) << option;
    EXPECT_NE(r.err.find("is named \"Nobody\""), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(out));
  }
  // Contact and group list are chosen by name, and --zone puts both new channels into a new zone
  // named Athens.
  r = cli({"--yes", "repeaters", "add", in, out, "202100", "--zone", "Athens",  // it holds passwords
           "--contact", "hotspot", "--group-list", "West Coast"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.out.find("Added 2 new channels .. 2 slots per repeater"), std::string::npos) << r.out;
  Workspace workspace;
  test::FakeUi ui;
  // The written file is opened again so that the checks read the saved codeplug.
  ASSERT_EQ(OpenCodeplugFile(workspace, 0, out, true, ui.ui()), 0);
  const Codeplug& s = workspace.slot_list[0];
  // The codeplug held 79 channels, so the two new ones sit at indices 79 and 80.
  ASSERT_EQ(ChannelUsedCount(s), 81);
  for (int i : {79, 80}) {
    const uint8_t* rec = ChannelRecord(s, i);
    EXPECT_EQ(Utf16ToUtf8(ChannelName(s, i)), i == 79 ? "SV1U S1" : "SV1U S2");
    EXPECT_EQ(ReadField(rec, channel_fields::kMode), 2u);
    EXPECT_EQ(ReadField(rec, channel_fields::kTimeSlot), i == 79 ? 1u : 2u);
    EXPECT_EQ(ReadField(rec, channel_fields::kColourCode), 1u);
    EXPECT_EQ(FormatFrequency(rec + channel_fields::kRxFreq.offset, '.'), "439.00000");
    EXPECT_EQ(FormatFrequency(rec + channel_fields::kTxFreq.offset, '.'), "431.40000");
    EXPECT_EQ(ReadField(rec, channel_fields::kContact), 2u);  // Hotspot
    EXPECT_EQ(ReadField(rec, channel_fields::kRxGroup), 2u);  // West Coast
  }
  int zone = CountZones(s) - 1;
  EXPECT_EQ(Utf16ToUtf8(ReadNameField(ZoneRecord(s, zone))), "Athens");
  // The new zone is the last one; its members are the 1-based numbers 80 and 81 of those channels.
  EXPECT_EQ(ZoneMembers(s, zone, ZoneBank::A), (std::vector<int>{80, 81}));
}

TEST(RepeaterCli, WrongUsageAndDamagedCache) {
  TempDir dir;
  struct Case {
    std::vector<std::string> args;
    int exit_code;
  };
  // Usage errors exit with 2, including an empty contact or group-list name; an import file that
  // does not exist exits with 1.
  const Case cases[] = {
      {{"repeaters"}, 2},
      {{"repeaters", "list", "--near", "somewhere"}, 2},
      {{"repeaters", "add", "in.rdt", "out.rdt", "abc"}, 2},
      {{"repeaters", "add", "in.rdt", "out.rdt", "1", "--contact", ""}, 2},
      {{"repeaters", "add", "in.rdt", "out.rdt", "1", "--group-list", ""}, 2},
      {{"repeaters", "import", dir.file("absent.csv")}, 1},
      {{"repeaters", "list", "--bogus"}, 2},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--data-dir", dir.path().string()});
    // args[1] names the subcommand in a failure message.
    EXPECT_EQ(RunCli(args).exit_code, c.exit_code) << args[1];
  }
  // A cache the program cannot read: listing still succeeds, and the file is moved aside with a
  // .damaged suffix.
  test::WriteFileBytes(dir.file("dmr_repeater_database.dat"), std::vector<uint8_t>(40, 0x55));
  auto r = RunCli({"repeaters", "list", "--data-dir", dir.path().string()});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_NE(r.err.find("set aside as " + dir.file("dmr_repeater_database.dat.damaged")), std::string::npos) << r.err;
  EXPECT_TRUE(std::filesystem::exists(dir.file("dmr_repeater_database.dat.damaged")));
  r = RunCli({"repeaters", "list", "--data-dir", dir.path().string()});
  // The second run finds no damaged cache, so nothing more is said.
  EXPECT_EQ(r.err.find("damaged"), std::string::npos) << r.err;  // said once
}

// Counts come from the database the import ran on, and a failure is said once, on stderr.
TEST(RepeaterCli, AnImportThatTakesNothingSaysSoWithTrueCounts) {
  TempDir dir;
  const std::vector<std::string> where = {"--data-dir", dir.file("data")};
  auto cli = [&](std::vector<std::string> args) {
    args.insert(args.end(), where.begin(), where.end());
    return RunCli(args);
  };
  // The first import gives a database of 2098 repeaters for the error text to report.
  ASSERT_EQ(cli({"repeaters", "import", test::TestDataPath("databases/md380tools_repeaters.csv")}).exit_code, 0);
  test::WriteFileBytes(dir.file("junk.csv"), std::vector<uint8_t>{'j', 'u', 'n', 'k', ',', 'l', 'i', 'n', 'e', '\n'});
  // The junk file's only line is skipped, so nothing is taken: exit code 1, empty stdout and one
  // error line.
  auto r = cli({"repeaters", "import", dir.file("junk.csv")});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "error: No repeater was taken from " + dir.file("junk.csv") +
                       " (imported 0, skipped 1); the database is unchanged (2098 repeaters).\n");
}

TEST(RepeaterDownloadCli, BothListsOrWhatArrives) {
  // An HTTPS server; --ca-file below passes its self-signed certificate so that the download can
  // verify it.
  test::LocalServer server(true);
  server.Route("/status/rptrs.csv", {200, {{"Content-Type", "text/csv"}}, Sample("sample_rptrs_200.csv")});
  server.Route("/rptr-by-id.php", {200, {{"Content-Type", "text/csv"}}, Sample("md380tools_repeaters.csv")});
  // /missing answers 404, and /page answers 200 with HTML that is no repeater list.
  server.Route("/missing", {404, {{"Content-Type", "text/html"}}, "<html>gone</html>"});
  server.Route("/page", {200, {{"Content-Type", "text/html"}}, "<html><body>no list here</body></html>\n"});
  TempDir dir;
  std::vector<std::string> workspace = {"--data-dir", dir.path().string(), "--ca-file", server.ca_file()};
  auto download = [&](const std::string& a, const std::string& b) {
    std::vector<std::string> args = {"--json", "repeaters", "download", "--url", server.Url(a), "--url", server.Url(b)};
    args.insert(args.end(), workspace.begin(), workspace.end());
    return RunCli(args);
  };
  auto r = download("/status/rptrs.csv", "/rptr-by-id.php");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.out.find("\"total\": 2294"), std::string::npos) << r.out;
  // Each downloaded list is saved under its own file name with its exact size.
  EXPECT_EQ(test::ReadFileBytes(dir.file("repeater1_database.csv")).size(), Sample("sample_rptrs_200.csv").size());
  EXPECT_EQ(test::ReadFileBytes(dir.file("repeater2_database.csv")).size(), Sample("md380tools_repeaters.csv").size());
  // Snapshot of the cache, compared after the failing runs.
  const auto cache = test::ReadFileBytes(dir.file("dmr_repeater_database.dat"));

  // A list that does not arrive, or is no list, fails the command and changes nothing it did not bring.
  for (const char* bad : {"/missing", "/page"}) {
    r = download(bad, "/rptr-by-id.php");
    EXPECT_EQ(r.exit_code, 1) << bad;
    EXPECT_NE(r.out.find("\"ok\": false"), std::string::npos) << r.out;
    EXPECT_EQ(test::ReadFileBytes(dir.file("repeater1_database.csv")).size(), Sample("sample_rptrs_200.csv").size());
    // The cache must match the snapshot byte for byte after each failing run.
    EXPECT_EQ(test::ReadFileBytes(dir.file("dmr_repeater_database.dat")), cache) << bad;
  }

  // Without --json the result goes to stdout and each failure to stderr, once.
  std::vector<std::string> args = {
      "repeaters", "download", "--url", server.Url("/missing"), "--url", server.Url("/rptr-by-id.php")};
  args.insert(args.end(), workspace.begin(), workspace.end());
  r = RunCli(args);
  EXPECT_EQ(r.exit_code, 1);
  // stdout still reports the list that did arrive and the database total.
  EXPECT_EQ(r.out, server.Url("/rptr-by-id.php") + ": imported 2098, skipped 44\n2294 repeaters in the database\n");
  // find equal to rfind means the text appears at most once, and the next check proves it is
  // there, at the start.
  EXPECT_EQ(r.err.find("Download failed"), r.err.rfind("Download failed")) << r.err;
  EXPECT_EQ(r.err.rfind("error: Download failed: ", 0), 0u) << r.err;
  EXPECT_NE(r.err.find("404"), std::string::npos) << r.err;
}

// Without --url the lists come from the addresses set in the program's settings file.
TEST(RepeaterDownloadCli, TheConfiguredAddressesAreUsed) {
  test::LocalServer server(true);
  server.Route("/one.csv", {200, {{"Content-Type", "text/csv"}}, Sample("sample_rptrs_200.csv")});
  server.Route("/two.csv", {200, {{"Content-Type", "text/csv"}}, Sample("md380tools_repeaters.csv")});
  TempDir dir;
  // The settings file goes under the config folder named by XDG_CONFIG_HOME in env below, so the
  // command reads this file.
  std::filesystem::create_directories(dir.file("config/Varnholt/Varnholt"));
  // The [URL] section gives the addresses of both lists.
  const std::string ini = "[URL]\nURL_HTTPS_DMR_Repeater1_Database=" + server.Url("/one.csv") +
                          "\nURL_HTTPS_DMR_Repeater2_Database=" + server.Url("/two.csv") + "\n";
  test::WriteFileBytes(dir.file("config/Varnholt/Varnholt/varnholt.ini"), std::vector<uint8_t>(ini.begin(), ini.end()));
  const std::vector<std::string> env = {"XDG_CONFIG_HOME=" + dir.file("config")};
  // No --url is given, so both lists come from the settings file.
  auto r =
      RunCli({"--json", "repeaters", "download", "--data-dir", dir.file("data"), "--ca-file", server.ca_file()}, env);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.out.find("\"total\": 2294"), std::string::npos) << r.out;
  // --url still wins.
  r = RunCli({"repeaters", "download", "--url", server.Url("/none.csv"), "--data-dir", dir.file("data"), "--ca-file",
              server.ca_file()},
             env);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("/none.csv"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace varnholt
