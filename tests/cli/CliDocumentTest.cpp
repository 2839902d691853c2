// varnholt-cli export, build, convert and diff, run as a user would.
#include <gtest/gtest.h>

#include <filesystem>

#include "harness/CliRunner.h"
#include "harness/TestSupport.h"

namespace varnholt {
namespace {

using test::RunCli;
using test::TestDataPath;

TEST(CliDocument, ExportBuildGivesTheSavedBytes) {
  test::TempDir dir;
  const std::string in = TestDataPath("codeplugs/barc_BARC_ver1.6.0.rdt");
  // Runs the same round trip once for YAML and once for JSON.
  for (bool json : {false, true}) {
    std::string doc = dir.file(json ? "doc.json" : "doc.yaml");
    auto r = RunCli(json ? std::vector<std::string>{"export", "--json", in, doc}
                         : std::vector<std::string>{"export", in, doc});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // Only the first byte is read. An empty file gives "" so the comparison fails without indexing
    // an empty vector.
    std::string text =
        test::ReadFileBytes(doc).empty() ? "" : std::string(1, static_cast<char>(test::ReadFileBytes(doc)[0]));
    // The YAML document starts with its "#" header comment, the JSON one with "{".
    EXPECT_EQ(text, json ? "{" : "#");
    std::string built = dir.file("built.rdt"), resaved = dir.file("resaved.rdt");
    r = RunCli({"build", doc, built});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    ASSERT_EQ(RunCli({"resave", in, resaved}).exit_code, 0);
    // Building from the exported document must give the same bytes that resaving the original
    // gives.
    EXPECT_EQ(test::ReadFileBytes(built), test::ReadFileBytes(resaved));
  }
  // To standard output.
  auto r = RunCli({"export", in, "-"});
  EXPECT_EQ(r.out.rfind("# Varnholt codeplug document (MD-UV390).", 0), 0u) << r.out.substr(0, 100);
  EXPECT_NE(r.out.find("\nmodel: MD-UV390\n"), std::string::npos);
}

TEST(CliDocument, ExportOfACodeplugWithPasswordsAsksAsSaveDoes) {
  test::TempDir dir;
  // A new MD-390 codeplug carries the factory programming password.
  const std::string in = dir.file("new.rdt"), doc = dir.file("new.yaml");
  ASSERT_EQ(RunCli({"--yes", "new", "MD390", in}).exit_code, 0);
  // Without --yes the password question is answered No. Export exits 1 and creates no file.
  auto r = RunCli({"export", in, doc});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("passwords set"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Not exported."), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(doc));
  r = RunCli({"--yes", "export", in, doc});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(std::filesystem::exists(doc));
}

TEST(CliDocument, BuildErrorsNameLineAndRecordAndWriteNothing) {
  test::TempDir dir;
  std::string doc = dir.file("club.yaml");
  test::WriteFileBytes(doc, {});
  std::string text = "model: MD380\nchannels:\n  - name: Rpt 1\n    colour_code: 17\n";
  test::WriteFileBytes(doc, std::vector<uint8_t>(text.begin(), text.end()));
  std::string out = dir.file("out.rdt");
  auto r = RunCli({"build", doc, out});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(doc + ":4:18: channel \"Rpt 1\": value out of range: colour_code takes 0 to 15"),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("nothing written"), std::string::npos);
  // Any error in the document means no output file is created.
  EXPECT_FALSE(std::filesystem::exists(out));
  // A missing OUT, --model without its value, or an unknown option all exit 2.
  EXPECT_EQ(RunCli({"build", doc}).exit_code, 2);
  EXPECT_EQ(RunCli({"build", doc, out, "--model"}).exit_code, 2);
  EXPECT_EQ(RunCli({"build", doc, out, "--colour"}).exit_code, 2);
}

TEST(CliDocument, BuildOntoABaseAndWithAModel) {
  test::TempDir dir;
  std::string doc = dir.file("channels.yaml");
  std::string text = "channels:\n  - {name: Simplex, rx_freq: 433.5, tx_freq: 433.5}\n";
  test::WriteFileBytes(doc, std::vector<uint8_t>(text.begin(), text.end()));
  std::string out = dir.file("out.rdt");
  // The document names no model and no --model or --onto is given, so there is nothing to build
  // on.
  auto r = RunCli({"build", doc, out});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("names no model"), std::string::npos) << r.err;
  // --model supplies the model, matched without regard to case.
  r = RunCli({"--yes", "build", doc, out, "--model", "md-uv380"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  r = RunCli({"--json", "info", out});
  EXPECT_NE(r.out.find("\"model_name\": \"UV380\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"channels\": 1,"), std::string::npos) << r.out;
  // Onto a real codeplug: its other blocks stay, its zones keep naming channels that remain.
  r = RunCli({"--yes", "build", doc, out, "--onto", TestDataPath("codeplugs/yeyus_usa_codeplug.rdt")});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // Zone members whose channels are gone are reported as notes on standard error.
  EXPECT_NE(r.err.find("note: "), std::string::npos);  // the zones' channels that went
  r = RunCli({"--json", "info", out});
  EXPECT_NE(r.out.find("\"channels\": 1, \"contacts\": 78"), std::string::npos) << r.out;
}

TEST(CliDocument, ConvertListsLossesAndStrictRefuses) {
  test::TempDir dir;
  const std::string in = TestDataPath("codeplugs/yeyus_MD2017-G0NEF-UK.rdt");
  std::string out = dir.file("small.rdt");
  // --strict turns any loss into a refusal. The losses are still listed on standard output.
  auto r = RunCli({"--yes", "convert", in, out, "--model", "MD380", "--strict"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.out.find("channel \"V CT WORLD\": not carried: 145.03750 MHz is outside the bands of the MD380\n"),
            std::string::npos);
  EXPECT_NE(r.err.find("(--strict); nothing written"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(out));
  r = RunCli({"--yes", "convert", in, out, "--model", "MD380"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(std::filesystem::exists(out));
  r = RunCli(
      {"--yes", "--json", "convert", TestDataPath("codeplugs/barc_BARC_ver1.6.0.rdt"), out, "--model", "DM1701"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // With --json the loss list is a JSON object.
  EXPECT_EQ(r.out.rfind("{\"losses\": [", 0), 0u) << r.out;
  // Without --model, or with an unknown model, the exit is 2.
  EXPECT_EQ(RunCli({"convert", in, out}).exit_code, 2);
  EXPECT_EQ(RunCli({"convert", in, out, "--model", "MD999"}).exit_code, 2);
}

TEST(CliDocument, DiffExitsLikeDiff) {
  test::TempDir dir;
  const std::string a = TestDataPath("codeplugs/yeyus_usa_codeplug.rdt");
  auto r = RunCli({"diff", a, a});
  EXPECT_EQ(r.exit_code, 0);
  // Identical inputs print nothing and exit 0, as diff does.
  EXPECT_EQ(r.out, "");
  std::string doc = dir.file("a.yaml");
  ASSERT_EQ(RunCli({"--yes", "export", a, doc}).exit_code, 0);  // it has passwords set
  // A document and the codeplug it was made from are the same.
  EXPECT_EQ(RunCli({"diff", a, doc}).exit_code, 0);
  std::vector<uint8_t> bytes = test::ReadFileBytes(doc);
  std::string text(bytes.begin(), bytes.end());
  size_t at = text.find("rx_freq: 437.00000");
  ASSERT_NE(at, std::string::npos);
  // 18 is the length of "rx_freq: 437.00000": 9 characters of key and 9 of value.
  text.replace(at, 18, "rx_freq: 437.01250");
  test::WriteFileBytes(doc, std::vector<uint8_t>(text.begin(), text.end()));
  r = RunCli({"diff", a, doc});
  EXPECT_EQ(r.exit_code, 1);
  // One changed field gives one line: the record, the field, the old value and the new value.
  EXPECT_EQ(r.out, "channel \"DMR Call\": rx_freq 437.00000 -> 437.01250\n");
  r = RunCli({"diff", "--json", a, doc});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.out.find("\"change\": \"changed\", \"block\": \"channels\", \"record\": \"channel \\\"DMR Call\\\"\", "
                       "\"field\": \"rx_freq\", \"before\": \"437.00000\", \"after\": \"437.01250\", \"number_a\": 1, "
                       "\"number_b\": 1"),
            std::string::npos)
      << r.out;
  // A missing second argument or an unreadable file exits 2. Here that code covers trouble, not
  // only a difference.
  EXPECT_EQ(RunCli({"diff", a}).exit_code, 2);
  EXPECT_EQ(RunCli({"diff", a, dir.file("missing.rdt")}).exit_code, 2);
}

// git's textconv runs "--yes export FILE -" for each side of a diff: the document is all it
// prints, also for a codeplug with passwords.
TEST(CliDocument, ExportToStandardOutputWithYesPrintsTheDocumentOnly) {
  test::TempDir dir;
  const std::string in = dir.file("new.rdt");
  ASSERT_EQ(RunCli({"--yes", "new", "MD390", in}).exit_code, 0);  // the factory programming password
  // With --yes and standard output as the target, nothing goes to standard error, so the output is
  // only the document.
  auto r = RunCli({"--yes", "export", in, "-"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out.rfind("# Varnholt codeplug document (MD390).", 0), 0u);
  // Into a file the question is still shown with its answer.
  r = RunCli({"--yes", "export", in, dir.file("new.yaml")});
  // Writing to a file, the password question and its answer are still shown on standard error.
  EXPECT_NE(r.err.find("passwords set"), std::string::npos) << r.err;
}

TEST(CliDocument, BuildWarnsOfFrequenciesOutsideTheBandsOnlyWhenAsked) {
  test::TempDir dir;
  std::string doc = dir.file("club.yaml"), out = dir.file("club.rdt");
  std::string text = "model: MD380\nchannels:\n  - {name: VHF, rx_freq: 145.5, tx_freq: 145.5}\n";
  test::WriteFileBytes(doc, std::vector<uint8_t>(text.begin(), text.end()));
  auto r = RunCli({"build", doc, out});
  EXPECT_EQ(r.exit_code, 1);
  // The value 145.5 is at column 26: "  - {" (5) plus "name: VHF, " (11) plus "rx_freq: " (9) is
  // 25 characters.
  EXPECT_NE(r.err.find("error: " + doc + ":3:26: channel \"VHF\": rx_freq 145.5 MHz is outside the bands"),
            std::string::npos)
      << r.err;
  EXPECT_FALSE(std::filesystem::exists(out));
  // --allow-outside-bands turns this error into a warning, and the file is written.
  r = RunCli({"--yes", "build", doc, out, "--allow-outside-bands"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.err.find("warning: " + doc + ":3:26: channel \"VHF\": rx_freq 145.5 MHz"), std::string::npos) << r.err;
  EXPECT_TRUE(std::filesystem::exists(out));
  // Errors past a hundred are counted.
  text = "model: MD380\nchannels:\n";
  // 130 channels each with an invalid colour code. Only 100 errors are listed, and the other 30
  // are counted.
  for (int i = 1; i <= 130; ++i) text += "  - {name: C" + std::to_string(i) + ", colour_code: 99}\n";
  test::WriteFileBytes(doc, std::vector<uint8_t>(text.begin(), text.end()));
  r = RunCli({"build", doc, dir.file("other.rdt")});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("error: ... and 30 more\nnothing written\n"), std::string::npos) << r.err;
}

TEST(CliDocument, HelpNamesTheCommands) {
  auto r = RunCli({"--help"});
  // Each command's usage line must appear in the general help.
  for (const char* usage :
       {"export IN OUT.yaml [--json]", "build DOC.yaml OUT [--model MODEL] [--onto BASE] [--allow-outside-bands]",
        "convert [--json] IN OUT --model MODEL [--strict]", "diff [--json] A B"})
    EXPECT_NE(r.out.find(usage), std::string::npos) << usage;
}

}  // namespace
}  // namespace varnholt
