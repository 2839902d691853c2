// varnholt-cli help: every command explains itself, names every option it takes, and the
// command table the shell completion is made from holds no words of the help's prose.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "harness/CliRunner.h"
#include "harness/TestSupport.h"

namespace varnholt {
namespace {

using test::RunCli;

std::filesystem::path SourceDir() {
  return std::filesystem::path(VARNHOLT_TEST_DATA).parent_path().parent_path();
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Row {
  std::string command, sub, options, args;
};

std::vector<Row> Table() {
  auto r = RunCli({"help", "--table"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  std::vector<Row> rows;
  std::istringstream in(r.out);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> f;
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, '\t');) f.push_back(field);
    if (f[0] == "c" && f.size() == 5) rows.push_back({f[1], f[2], f[3], f[4]});
  }
  return rows;
}

// The text of one section ("options:") of a help text, up to the next blank line.
std::string Section(const std::string& help, const std::string& title) {
  size_t start = help.find("\n" + title + ":\n");
  if (start == std::string::npos) return {};
  size_t end = help.find("\n\n", start + 1);
  return help.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Source text without its // comments (a comment may name an option that is not one).
std::string WithoutComments(const std::string& source) {
  std::string out;
  bool in_string = false, in_comment = false;
  for (size_t i = 0; i < source.size(); ++i) {
    const char c = source[i];
    if (in_comment) {
      if (c != '\n') continue;
      in_comment = false;
    } else if (in_string) {
      if (c == '\\') {
        out += c;
        if (i + 1 < source.size()) out += source[++i];
        continue;
      }
      in_string = c != '"';
    } else if (c == '"') {
      in_string = true;
    } else if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
      in_comment = true;
      continue;
    }
    out += c;
  }
  return out;
}

bool HasWord(const std::string& text, const std::string& word) {
  return std::regex_search(text, std::regex("(^|[^a-z0-9-])" + word + "([^a-z0-9-]|$)"));
}

TEST(CliHelp, EveryCommandExplainsItselfTheSameWayBothAsked) {
  std::set<std::string> commands;
  for (const Row& row : Table()) commands.insert(row.command);
  ASSERT_GE(commands.size(), 24u);
  for (const std::string& c : commands) {
    auto help = RunCli({"help", c});
    ASSERT_EQ(help.exit_code, 0) << c << ": " << help.err;
    EXPECT_EQ(help.out.rfind("usage: varnholt-cli " + c, 0), 0u) << help.out;
    // A description paragraph after the usage lines, and the options the forms name.
    EXPECT_NE(help.out.find("\n\n"), std::string::npos) << c;
    EXPECT_EQ(RunCli({c, "--help"}).out, help.out) << c;
  }
  EXPECT_EQ(RunCli({"help", "nonsense"}).exit_code, 2);
  EXPECT_EQ(RunCli({"help", "radio", "list"}).exit_code, 2);
}

TEST(CliHelp, EveryOptionOfAFormIsExplained) {
  const std::string overview = RunCli({"--help"}).out;
  const std::string global = Section(overview, "options");
  for (const Row& row : Table()) {
    if (row.options == ".") continue;
    const std::string options = Section(RunCli({"help", row.command}).out, "options");
    std::istringstream words(row.options);
    for (std::string o; words >> o;) {
      o = o.substr(0, o.find('='));
      EXPECT_TRUE(HasWord(options, o) || HasWord(global, o)) << row.command << " " << row.sub << ": " << o;
    }
  }
}

// Every option literal in a command's source file is in that command's help: an option added to
// a command without a word of help fails here.
TEST(CliHelp, EveryOptionTheSourcesTakeIsInTheHelp) {
  const std::regex registrar("Registrar\\s+\\w+\\(\\s*\"([a-z-]+)\"");
  const std::regex option("\"(--?[a-z][a-z0-9-]*)");
  const std::string global = Section(RunCli({"--help"}).out, "options");
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(SourceDir() / "src" / "cli")) {
    if (entry.path().extension() != ".cpp" || entry.path().filename() == "CliHelp.cpp") continue;
    ++files;
    const std::string text = WithoutComments(ReadText(entry.path()));
    std::string helps;
    for (std::sregex_iterator m(text.begin(), text.end(), registrar), end; m != end; ++m)
      helps += RunCli({"help", (*m)[1].str()}).out;
    for (std::sregex_iterator m(text.begin(), text.end(), option), end; m != end; ++m) {
      const std::string o = (*m)[1].str();
      EXPECT_TRUE(HasWord(helps, o) || HasWord(global, o))
          << entry.path().filename().string() << " takes " << o << ", which its commands' help does not name";
    }
  }
  EXPECT_GE(files, 10);
}

TEST(CliHelp, TheCompletionTableHoldsKindsNotProse) {
  std::map<std::string, std::string> kinds;  // "command sub" -> args
  for (const Row& row : Table()) kinds[row.command + " " + row.sub] = row.options + " | " + row.args;
  const std::regex kind(
      "^(\\.|((f|d|-|f:[a-z0-9|]+|w:[A-Za-z0-9|.-]+)\\*?)( (f|d|-|f:[a-z0-9|]+|w:[A-Za-z0-9|.-]+)\\*?)*)$");
  for (const Row& row : Table()) EXPECT_TRUE(std::regex_match(row.args, kind)) << row.command << ": " << row.args;
  // The cases the shell completion gets wrong without them.
  EXPECT_EQ(kinds["db lookup"], "--json --data-dir=d | -*");
  EXPECT_NE(kinds["convert ."].find("--model=w:MD380|"), std::string::npos);
  EXPECT_NE(kinds["build ."].find("--onto=f:rdt|bin|img"), std::string::npos);
  EXPECT_NE(kinds["build ."].find("| f:yaml|yml|json f:rdt|bin|img"), std::string::npos);
  EXPECT_NE(kinds["new ."].find("--band=w:136-174|350-400|400-480|450-520 | w:MD380|MD390|MD-UV380|"),
            std::string::npos);
  EXPECT_EQ(kinds["diff ."], "--json | f:rdt|bin|img|yaml|yml|json f:rdt|bin|img|yaml|yml|json");
}

// The keys of `set` come from the setting tables: every key `settings` prints for each model.
TEST(CliHelp, SetNamesEveryKeySettingsPrints) {
  const std::string keys = Section(RunCli({"help", "set"}).out, "keys");
  test::TempDir dir;
  for (const char* model : {"MD380", "MD-UV390", "MD9600", "MD2017"}) {
    const std::string file = dir.file(std::string(model) + ".rdt");
    ASSERT_EQ(RunCli({"--yes", "new", model, file}).exit_code, 0);
    std::istringstream lines(RunCli({"settings", file}).out);
    for (std::string line; std::getline(lines, line);) {
      const std::string key = line.substr(0, line.find(' '));
      if (key.rfind("number_key_", 0) == 0 || key.rfind("one_touch_", 0) == 0) continue;
      EXPECT_TRUE(HasWord(keys, key)) << model << ": " << key;
    }
  }
}

}  // namespace
}  // namespace varnholt
