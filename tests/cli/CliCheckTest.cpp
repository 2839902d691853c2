// varnholt-cli check, and raw radio memory through resave, run as a user would.
#include <gtest/gtest.h>

#include <sstream>

#include "codeplug/Codeplug.h"
#include "harness/CliRunner.h"
#include "harness/TestSupport.h"

namespace varnholt {
namespace {

using test::RunCli;
using test::TestDataPath;

// Splits on newlines. A last line without a newline is kept, and empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(CliCheck, OneFindingALineAndExitOneOnErrors) {
  struct Expect {
    const char* name;
    int exit_code;
    int errors;
  };
  // Per file, the expected exit code and the number of "error: " lines. Only the file with errors
  // exits 1.
  const Expect expects[] = {{"barc_BARC_ver1.6.0.rdt", 0, 0},
                            {"echicken_default1.rdt", 0, 0},
                            {"yeyus_04_Oct_2017.rdt", 0, 0},
                            {"yeyus_MD2017-G0NEF-UK.rdt", 0, 0},
                            {"yeyus_usa_codeplug.rdt", 1, 3}};
  for (const Expect& e : expects) {
    SCOPED_TRACE(e.name);
    auto r = RunCli({"check", TestDataPath(std::string("codeplugs/") + e.name)});
    EXPECT_EQ(r.exit_code, e.exit_code) << r.err;
    int errors = 0;
    for (const std::string& line : Lines(r.out)) {
      // rfind(prefix, 0) == 0 is a prefix test. Every output line must be a finding that starts
      // with its severity.
      EXPECT_TRUE(line.rfind("error: ", 0) == 0 || line.rfind("warning: ", 0) == 0) << line;
      // The bool adds 1 for each error line.
      errors += line.rfind("error: ", 0) == 0;
    }
    EXPECT_EQ(errors, e.errors);
  }
  auto usa = RunCli({"check", TestDataPath("codeplugs/yeyus_usa_codeplug.rdt")});
  // One finding is checked word for word, including the trailing newline.
  EXPECT_NE(usa.out.find("error: Digi Rx Groups: Group list 1 \"DMR\": member contact 951 is not in use\n"),
            std::string::npos)
      << usa.out;
}

TEST(CliCheck, JsonAndUsage) {
  auto r = RunCli({"check", "--json", TestDataPath("codeplugs/echicken_default1.rdt")});
  EXPECT_EQ(r.exit_code, 0);
  // This real codeplug still carries the template's radio ID and no radio name.
  EXPECT_EQ(r.out.rfind("[{\"severity\": \"warning\", \"page\": \"General\", \"record\": null, \"text\": \"Radio DMR "
                        "ID 1234 is a placeholder: set your own DMR ID\"},\n {\"severity\": \"warning\", \"page\": "
                        "\"General\", \"record\": null, \"text\": \"Radio name is empty\"},",
                        0),
            0u)
      << r.out;
  EXPECT_NE(r.out.find("{\"severity\": \"warning\", \"page\": \"Channels\", \"record\": 1, \"text\": "),
            std::string::npos)
      << r.out;
  // Without a file the exit is 2, as for wrong usage. An unreadable file gives 1.
  EXPECT_EQ(RunCli({"check"}).exit_code, 2);
  auto missing = RunCli({"check", "/nonexistent/x.rdt"});
  EXPECT_EQ(missing.exit_code, 1);
}

TEST(CliResave, RawRadioMemoryInAndOut) {
  test::TempDir dir;
  // The memory of a real MD-380-class codeplug as another tool would dump it.
  auto image = test::ReadFileBytes(TestDataPath("codeplugs/echicken_default1.rdt"));
  ASSERT_EQ(image.size(), kSmallImageSize);
  // Copies kRawMemorySize bytes starting at kRadioMemoryOffset, the part of the image that is the
  // radio's memory.
  std::vector<uint8_t> memory(image.begin() + kRadioMemoryOffset, image.begin() + kRadioMemoryOffset + kRawMemorySize);
  test::WriteFileBytes(dir.file("dump.bin"), memory);

  // --yes answers the question that saving a codeplug with passwords asks.
  auto r = RunCli({"--yes", "resave", dir.file("dump.bin"), dir.file("out.rdt")});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  auto rdt = test::ReadFileBytes(dir.file("out.rdt"));
  ASSERT_EQ(rdt.size(), kSmallImageSize);
  // The dump lands unchanged at kRadioMemoryOffset inside a full-size image.
  EXPECT_TRUE(std::equal(memory.begin(), memory.end(), rdt.begin() + kRadioMemoryOffset));

  r = RunCli({"--yes", "resave", dir.file("out.rdt"), dir.file("again.img")});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // Resaving to again.img gives back exactly the raw memory bytes.
  EXPECT_EQ(test::ReadFileBytes(dir.file("again.img")), memory);
}

}  // namespace
}  // namespace varnholt
