// The example codeplug documents of docs/examples build, and the radio would find nothing to
// trip over in what they build: a document that names its model builds on its own, a partial one
// onto each of those.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "harness/CliRunner.h"
#include "harness/TestSupport.h"

namespace varnholt {
namespace {

using test::RunCli;

bool NamesItsModel(const std::filesystem::path& document) {
  std::ifstream in(document);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("model:", 0) == 0) return true;
  return false;
}

void ExpectBuildsAndChecksClean(const std::vector<std::string>& build, const std::string& out) {
  auto built = RunCli(build);
  ASSERT_EQ(built.exit_code, 0) << build[2] << ": " << built.err;
  EXPECT_EQ(built.err.find("note:"), std::string::npos) << built.err;
  auto check = RunCli({"check", out});
  EXPECT_EQ(check.exit_code, 0) << build[2] << ": " << check.out;
  EXPECT_EQ(check.out, "") << build[2] << " builds a codeplug the check finds fault with";
}

TEST(CliExamples, EveryExampleBuildsAndChecksClean) {
  const std::filesystem::path examples =
      std::filesystem::path(VARNHOLT_TEST_DATA).parent_path().parent_path() / "docs" / "examples";
  std::vector<std::filesystem::path> whole, partial;
  for (const auto& entry : std::filesystem::directory_iterator(examples))
    if (entry.path().extension() == ".yaml" || entry.path().extension() == ".json")
      (NamesItsModel(entry.path()) ? whole : partial).push_back(entry.path());
  ASSERT_GE(whole.size(), 4u);
  ASSERT_GE(partial.size(), 1u);
  test::TempDir dir;
  for (const auto& document : whole) {
    const std::string base = dir.file(document.stem().string() + ".rdt");
    ExpectBuildsAndChecksClean({"--yes", "build", document.string(), base}, base);
    for (const auto& part : partial) {
      const std::string out = dir.file(document.stem().string() + "-" + part.stem().string() + ".rdt");
      ExpectBuildsAndChecksClean({"--yes", "build", part.string(), out, "--onto", base}, out);
      // Only what the partial document names changes.
      auto diff = RunCli({"diff", base, out});
      EXPECT_EQ(diff.exit_code, 1);
      std::istringstream lines(diff.out);
      for (std::string line; std::getline(lines, line);)
        EXPECT_EQ(line.rfind("general: ", 0), 0u)
            << part.filename().string() << " onto " << document.filename().string() << ": " << line;
    }
  }
}

}  // namespace
}  // namespace varnholt
