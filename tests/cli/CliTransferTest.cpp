// varnholt-cli channels/contacts export and import: files written only where asked, counts
// printed, exit codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "harness/CliRunner.h"
#include "harness/TestSupport.h"

namespace varnholt {
namespace {

TEST(CliTransfer, ChannelsExportThenImportIntoAnotherCodeplug) {
  test::TempDir dir;
  const std::string barc = test::TestDataPath("codeplugs/barc_BARC_ver1.6.0.rdt");
  const std::string g0nef = test::TestDataPath("codeplugs/yeyus_MD2017-G0NEF-UK.rdt");
  // Export reports on stdout how many channels it wrote: 130 for this file.
  test::CliResult r = test::RunCli({"channels", "export", barc, dir.file("ch.csv")});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "wrote 130 channels to " + dir.file("ch.csv") + "\n");

  // Global flags go before the subcommand. Import reads the target codeplug and the CSV, then
  // writes a third file.
  r = test::RunCli({"--json", "--yes", "channels", "import", g0nef, dir.file("ch.csv"), dir.file("out.rdt")});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // All 130 rows must be imported and none skipped; the replaced count is not fixed here.
  EXPECT_NE(r.out.find("{\"imported\": 130, \"replaced\": "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"skipped\": 0, \"format\": \"channels\""), std::string::npos) << r.out;
  // The BARC channels name contacts and lists the other codeplug does not have.
  EXPECT_NE(r.out.find("\"references_cleared\": 83,"), std::string::npos) << r.out;
  // The imported result must load well enough for info to list a channel count.
  std::string info = test::RunCli({"--json", "info", dir.file("out.rdt")}).out;
  EXPECT_NE(info.find("\"channels\": "), std::string::npos);
  // The target's input file still lists without error after the import.
  EXPECT_EQ(test::RunCli({"channels", g0nef}).exit_code, 0);
}

TEST(CliTransfer, ContactsBothFormatsAndFailures) {
  test::TempDir dir;
  const std::string barc = test::TestDataPath("codeplugs/barc_BARC_ver1.6.0.rdt");
  const std::string echicken = test::TestDataPath("codeplugs/echicken_default1.rdt");
  // Both extensions must export the same 33 contacts and import back in full into a different
  // codeplug.
  for (const char* name : {"c.txt", "c.csv"}) {
    SCOPED_TRACE(name);
    test::CliResult r = test::RunCli({"contacts", "export", barc, dir.file(name)});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, "wrote 33 contacts to " + dir.file(name) + "\n");
    r = test::RunCli({"--yes", "contacts", "import", echicken, dir.file(name), dir.file("out.rdt")});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.out.find("imported 33 contacts: "), std::string::npos) << r.out;
  }
  // Failed operations exit 1 and write nothing; wrong usage exits 2.
  test::CliResult r = test::RunCli({"contacts", "export", barc, dir.file("c.doc")});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("only .txt or .csv"), std::string::npos);
  // A two-field line is too short for the contact importer, which needs at least four. The channel
  // importer also rejects it, and no output file may appear.
  std::string bad = "not,enough\n";
  test::WriteFileBytes(dir.file("bad.csv"), std::vector<uint8_t>(bad.begin(), bad.end()));
  r = test::RunCli({"contacts", "import", barc, dir.file("bad.csv"), dir.file("never.rdt")});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("Must be at least the 4 first params"), std::string::npos);
  r = test::RunCli({"channels", "import", barc, dir.file("bad.csv"), dir.file("never.rdt")});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_FALSE(std::filesystem::exists(dir.file("never.rdt")));
  // Missing arguments are usage errors and exit 2.
  EXPECT_EQ(test::RunCli({"channels", "export", barc}).exit_code, 2);
  EXPECT_EQ(test::RunCli({"contacts", "import", barc, dir.file("c.csv")}).exit_code, 2);
}

}  // namespace
}  // namespace varnholt
