// Downloads into the DMR ID database against local servers, and the db command line.
#include <gtest/gtest.h>

#include <filesystem>

#include "databases/DmrIdStore.h"
#include "databases/LocalServer.h"
#include "harness/CliRunner.h"
#include "harness/TestSupport.h"
#include "radio/UserDatabaseImage.h"

namespace varnholt {
namespace {

using test::LocalServer;
using test::ServerRoute;
using test::TempDir;

std::string Sample(const std::string& name) {
  auto bytes = test::ReadFileBytes(test::TestDataPath("databases/" + name));
  return std::string(bytes.begin(), bytes.end());
}

// Fetches, then imports under the cache's lock, like the page and the command line do.
bool Fetch(DmrIdStore& store, const std::string& url, const std::string& ca, DmrDownloadKind kind,
           std::string* message = nullptr) {
  SystemClock clock;
  HttpRequest request;
  request.url = url;
  request.ca_file = ca;
  DmrDownload d = FetchDmrDocument(kind, request, clock);
  bool ok = d.ok();
  if (ok) ok = store.Apply(ImportDownloadChange(d, nullptr), clock).ok && d.ok();
  if (message) *message = d.message();
  std::string error;
  return ok && store.KeepDownload(d, error);
}

TEST(DmrIdDownload, FailedDownloadsLeaveFilesAndDatabaseAsTheyWere) {
  LocalServer server(true);
  const std::string users = Sample("sample_radioid_user_200.csv");
  server.Route("/static/users.csv", {200, {{"Content-Type", "text/csv"}}, users});
  server.Route("/missing", {404, {{"Content-Type", "text/html"}}, "<html><body>" + users + "</body></html>"});
  server.Route("/drop", {200, {}, users, ServerRoute::Behaviour::DropHalfway});
  server.Route("/busy", {200, {{"Content-Type", "text/html"}}, "<!DOCTYPE html><html>" + users + "</html>"});
  server.Route("/rptrs.csv", {200, {}, Sample("sample_rptrs_200.csv")});
  server.Route("/user_by_lh.php", {200, {}, "num;callsign;dmrid;name;age\n1;SQ7LRX;2600001;Adam;0\n"});
  TempDir dir;
  DmrIdStore store(dir.path().string());
  ASSERT_TRUE(Fetch(store, server.Url("/static/users.csv"), server.ca_file(), DmrDownloadKind::Users));
  EXPECT_EQ(store.database().size(), 200u);
  const auto cache = test::ReadFileBytes(store.cache_path());
  const auto kept = test::ReadFileBytes(dir.file("database.csv"));
  EXPECT_EQ(std::string(kept.begin(), kept.end()), users);

  struct Case {
    const char* path;
    DmrDownloadKind kind;
    const char* says;
  };
  for (const Case& c :
       {Case{"/missing", DmrDownloadKind::Users, "HTTP response code 404"},
        Case{"/drop", DmrDownloadKind::Users, "connection closed"}, Case{"/busy", DmrDownloadKind::Users, "web page"},
        Case{"/rptrs.csv", DmrDownloadKind::Users, "Repeater database"},
        Case{"/static/users.csv", DmrDownloadKind::LastHeard, "not a last-heard list"},
        Case{"/busy", DmrDownloadKind::LastHeard, "not a last-heard list"}}) {
    std::string message;
    EXPECT_FALSE(Fetch(store, server.Url(c.path), server.ca_file(), c.kind, &message)) << c.path;
    EXPECT_NE(message.find(c.says), std::string::npos) << c.path << ": " << message;
    EXPECT_EQ(test::ReadFileBytes(store.cache_path()), cache) << c.path;
    EXPECT_EQ(test::ReadFileBytes(dir.file("database.csv")), kept) << c.path;
    EXPECT_FALSE(std::filesystem::exists(dir.file("lastheard_0.csv"))) << c.path;
    EXPECT_EQ(store.database().size(), 200u);
  }

  ASSERT_TRUE(Fetch(store, server.Url("/user_by_lh.php"), server.ca_file(), DmrDownloadKind::LastHeard));
  EXPECT_EQ(store.database().Find(2600001)->last_heard_days, 0);
  EXPECT_TRUE(std::filesystem::exists(dir.file("lastheard_0.csv")));
  DmrIdStore reloaded(dir.path().string());
  SystemClock clock;
  EXPECT_EQ(reloaded.Load(clock).entries, 200u);
  EXPECT_EQ(reloaded.database().Find(2600001)->last_heard_days, 0);
}

TEST(DmrIdCli, ImportInfoLookupImageAndDownload) {
  TempDir dir;
  auto run = [&](std::vector<std::string> args) {
    args.push_back("--data-dir");
    args.push_back(dir.file("data"));
    return test::RunCli(args);
  };
  test::CliResult r = run({"db", "import", test::TestDataPath("databases/sample_radioid_user_200.csv")});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Imported 200, skipped 0; added 200 new IDs (registry users CSV)\n");
  r = run({"--json", "db", "import", test::TestDataPath("databases/sample_md380tools_users_200.csv")});
  EXPECT_EQ(r.out,
            "{\"format\": \"firmware users list\", \"imported\": 201, \"skipped\": 0, \"repaired\": 0, \"added\": "
            "201}\n");
  r = run({"--json", "db", "info"});
  EXPECT_EQ(r.out, "{\"entries\": 401, \"countries\": 4, \"last_heard\": 0, \"cache\": \"" +
                       dir.file("data/dmr_database.dat") + "\"}\n");
  r = run({"db", "lookup", "sq7lrx"});
  EXPECT_EQ(r.out, "2600001\tSQ7LRX\tAdam K\tLodz\tLodzkie\tPoland\n");
  r = run({"--json", "db", "lookup", "2600002"});
  EXPECT_EQ(r.out,
            "[{\"id\": 2600002, \"callsign\": \"SQ7SCC\", \"name\": \"Arek\", \"city\": \"Lodz\", \"state\": \"\", "
            "\"country\": \"Poland\", \"last_heard_days\": null}]\n");
  EXPECT_EQ(run({"db", "lookup", "9999999"}).exit_code, 1);

  r = run({"db", "image", dir.file("image.bin"), "--country", "greece"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.err.find("54 of 54 entries fit in the radio's 15 MiB"), std::string::npos) << r.err;
  DmrIdStore store(dir.file("data"));
  SystemClock clock;
  ASSERT_EQ(store.Load(clock).entries, 401u);
  EXPECT_EQ(test::ReadFileBytes(dir.file("image.bin")),
            BuildUserDatabaseImage(store.database().entries(), 0x1000000, [](const DmrIdEntry& e) {
              return std::string(EntryText(e.country)) == "Greece";
            }).bytes);

  r = run({"db", "import", test::TestDataPath("databases/md380tools_repeaters.csv")});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("Repeater database rather than DMR database"), std::string::npos) << r.err;
  EXPECT_EQ(run({"db", "frobnicate"}).exit_code, 2);
  EXPECT_EQ(run({"db", "import"}).exit_code, 2);
  EXPECT_EQ(run({"db", "info", "--country", "x"}).exit_code, 2);

  LocalServer server(true);
  server.Route("/user_by_lh.php", {200, {}, "num;callsign;dmrid;name;age\n1;SQ7LRX;2600001;Adam;3\n"});
  r = run({"db", "lastheard", "--url", server.Url("/user_by_lh.php"), "--ca-file", server.ca_file()});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  r = run({"--json", "db", "lookup", "2600001"});
  EXPECT_NE(r.out.find("\"last_heard_days\": 3"), std::string::npos) << r.out;
  r = run({"db", "download", "--url", server.Url("/nothing"), "--ca-file", server.ca_file()});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("404"), std::string::npos) << r.err;

  // Without --url the address set in the program's settings file is used.
  server.Route("/users.csv", {200, {}, Sample("sample_md380tools_users_200.csv")});
  std::filesystem::create_directories(dir.file("config/Varnholt/Varnholt"));
  const std::string ini = "[URL]\nURL_HTTP_DMR_ID_Database=" + server.Url("/users.csv") + "\n";
  test::WriteFileBytes(dir.file("config/Varnholt/Varnholt/varnholt.ini"), std::vector<uint8_t>(ini.begin(), ini.end()));
  r = test::RunCli({"db", "download", "--http", "--ca-file", server.ca_file(), "--data-dir", dir.file("data")},
                   {"XDG_CONFIG_HOME=" + dir.file("config")});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Imported 201, skipped 0 (firmware users list)\n");
}

// The jobs themselves run against the simulated radio in the job and window tests (a simulated
// erase through the command line takes minutes of real settle time); here only the usage.
TEST(DmrIdCli, RadioUserDatabaseUsage) {
  for (std::vector<std::string> args : {std::vector<std::string>{"radio", "erase-userdb", "--country", "X"},
                                        std::vector<std::string>{"radio", "write-userdb", "extra"},
                                        std::vector<std::string>{"radio", "write-userdb", "--country"}})
    EXPECT_EQ(test::RunCli(args).exit_code, 2) << args[1];
}

}  // namespace
}  // namespace varnholt
