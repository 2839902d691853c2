// varnholt-cli settings and set, run as a user would.
#include <gtest/gtest.h>

#include <filesystem>

#include "codeplug/Codeplug.h"
#include "harness/CliRunner.h"
#include "harness/TestSupport.h"

namespace varnholt {
namespace {

using test::RunCli;
using test::TestDataPath;

// Full path of a fixture under the codeplugs test data.
std::string Real(const std::string& name) {
  return TestDataPath("codeplugs/" + name);
}

// UTF-16LE units straight from the file, up to the first 0x0000 or 0xFFFF (ASCII fixtures).
std::string Units(const std::vector<uint8_t>& b, size_t off, int units) {
  // Each unit is the little-endian pair at off + 2i; off + 2 * units must stay inside b. There is
  // no trimming or escaping, so the result matches JSON text only when it holds no quote or
  // backslash.
  std::string s;
  for (int i = 0; i < units; ++i) {
    unsigned u = b[off + 2 * i] | (b[off + 2 * i + 1] << 8);
    if (u == 0 || u == 0xFFFF) break;
    s.push_back(static_cast<char>(u));
  }
  return s;
}

TEST(CliSettings, JsonAgreesWithTheFileBytes) {
  for (const std::string& name : test::RealCodeplugNames()) {
    std::vector<uint8_t> b = test::ReadFileBytes(Real(name));
    auto r = RunCli({"settings", "--json", Real(name)});
    ASSERT_EQ(r.exit_code, 0) << name << r.err;
    // A value above 0xFFFFFF (24 bits) is expected as JSON null. For example, an all-0xFF field
    // reads 0xFFFFFFFF and gives "null".
    uint32_t id = b[0x22A9] | (b[0x22AA] << 8) | (b[0x22AB] << 16) | (static_cast<uint32_t>(b[0x22AC]) << 24);
    std::string expect_id = id > 0xFFFFFF ? "null" : std::to_string(id);
    EXPECT_NE(r.out.find("\"radio_id\": " + expect_id + ","), std::string::npos) << name << r.out;
    // The radio name is 16 units at 0x22D5; the two intro lines are 10 units each, at 0x2265 and
    // 0x2279.
    EXPECT_NE(r.out.find("\"radio_name\": \"" + Units(b, 0x22D5, 16) + "\""), std::string::npos) << name;
    EXPECT_NE(r.out.find("\"intro_line_1\": \"" + Units(b, 0x2265, 10) + "\""), std::string::npos) << name;
    EXPECT_NE(r.out.find("\"intro_line_2\": \"" + Units(b, 0x2279, 10) + "\""), std::string::npos) << name;
  }
  // Fixture-specific checks: exact intro texts, a key that only the MD-2017 panel has, and an
  // empty power-on password.
  auto r = RunCli({"settings", "--json", Real("yeyus_MD2017-G0NEF-UK.rdt")});
  EXPECT_NE(r.out.find("\"intro_line_1\": \"YOURCALL\", \"intro_line_2\": \"12345678\""), std::string::npos);
  EXPECT_NE(r.out.find("\"top_button_short\""), std::string::npos) << "the MD-2017 panel";
  EXPECT_NE(r.out.find("\"power_on_password\": \"\""), std::string::npos);
  // Text mode pads each key to a fixed column, so the expected line includes the spaces.
  auto text = RunCli({"settings", Real("yeyus_04_Oct_2017.rdt")});
  EXPECT_NE(text.out.find("radio_name                  AG6VW\n"), std::string::npos) << text.out;
  EXPECT_EQ(text.out.find("radio_id_1"), std::string::npos) << "no UV settings on an MD-380-class radio";
}

TEST(CliSet, ChangesExactlyTheFieldsBytes) {
  struct Case {
    const char* file;
    const char* assignment;
    size_t first, last;  // the field's image bytes (inclusive)
  };
  // Each case gives the inclusive byte range its assignment may change. For example, radio_name
  // spans 0x22D5 to 0x22F4, which is 32 bytes or 16 units.
  const Case cases[] = {
      {"barc_BARC_ver1.6.0.rdt", "radio_name=VK4BA", 0x22D5, 0x22F4},
      {"barc_BARC_ver1.6.0.rdt", "radio_id=5052001", 0x22A9, 0x22AC},
      {"barc_BARC_ver1.6.0.rdt", "time_zone=utc", 0x22D0, 0x22D0},
      {"yeyus_MD2017-G0NEF-UK.rdt", "intro_line_2=G0NEF", 0x2279, 0x228C},
      {"yeyus_MD2017-G0NEF-UK.rdt", "top_button_long=Monitor", 0x2326, 0x2326},
      {"yeyus_usa_codeplug.rdt", "menu_vox=Enabled", 0x2318, 0x2318},
      {"yeyus_usa_codeplug.rdt", "number_key_2=5", 0x2355, 0x2356},
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    // The same output path is reused, so each run overwrites the previous case's file.
    std::string out = dir.file("out.rdt");
    auto r = RunCli({"--yes", "set", Real(c.file), out, c.assignment});
    ASSERT_EQ(r.exit_code, 0) << c.assignment << r.err;
    std::vector<uint8_t> before = test::ReadFileBytes(Real(c.file)), after = test::ReadFileBytes(out);
    ASSERT_EQ(before.size(), after.size());
    bool changed = false;
    // Every differing byte must lie in the field or, for an image of kSmallImageSize, at or past
    // kSuffixCrcOffset. changed then requires at least one field byte to differ, so each assigned
    // value must differ from what the fixture already holds.
    for (size_t i = 0; i < before.size(); ++i) {
      if (before[i] == after[i]) continue;
      bool in_field = i >= c.first && i <= c.last;
      bool crc = before.size() == kSmallImageSize && i >= kSuffixCrcOffset;
      EXPECT_TRUE(in_field || crc) << c.assignment << " changed 0x" << std::hex << i;
      changed |= in_field;
    }
    EXPECT_TRUE(changed) << c.assignment;
  }
}

TEST(CliSet, PersonalisesOneRadioPerRun) {
  test::TempDir dir;
  std::string club = dir.file("club.rdt");
  // A fresh MD-UV390 codeplug is the shared template; each run reads it and writes a separate
  // file.
  ASSERT_EQ(RunCli({"new", "MD-UV390", club}).exit_code, 0);
  for (int n = 1; n <= 3; ++n) {
    std::string out = dir.file("radio" + std::to_string(n) + ".rdt");
    std::string call = "CLUB" + std::to_string(n);
    // Runs without --yes, so these writes must not trigger a password question. The IDs become
    // 2620001 to 2620003.
    auto r = RunCli(
        {"set", club, out, "radio_name=" + call, "radio_id=" + std::to_string(2620000 + n), "intro_line_1=" + call});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // The JSON must list radio_name immediately followed by radio_id.
    auto s = RunCli({"settings", "--json", out});
    EXPECT_NE(s.out.find("\"radio_name\": \"" + call + "\", \"radio_id\": " + std::to_string(2620000 + n)),
              std::string::npos)
        << s.out;
  }
}

TEST(CliSet, ErrorsNameTheKeyAndWriteNothing) {
  struct Case {
    std::vector<std::string> assignments;
    int exit_code;
    std::string message;
  };
  // Usage errors (unknown key, a key for another model, text without "=") exit 2; rejected values
  // exit 1. A valid assignment before a bad one, such as radio_name=OK, must not be written
  // either.
  const Case cases[] = {
      {{"radio_name=OK", "colour=red"}, 2, "unknown setting 'colour'"},
      {{"radio_id_1=5"}, 2, "unknown setting 'radio_id_1' for the MD390"},
      {{"radio_name=OK", "radio_id=12x"}, 1, "radio_id: \"12x\" is not accepted; give a number from 0 to 16777215"},
      {{"menu_hang_time=45"}, 1, "menu_hang_time: \"45\" is not accepted; give a number from 0 to 30"},
      {{"number_key_0=1001"}, 1, "number_key_0: \"1001\" is not accepted; give a contact number from 1 to 1000"},
      {{"radio_name"}, 2, "'radio_name' is not KEY=VALUE"},
  };
  test::TempDir dir;
  // All cases share one output path, so a file left by any case would also fail every later check.
  std::string out = dir.file("out.rdt");
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--yes", "set", Real("yeyus_04_Oct_2017.rdt"), out};
    args.insert(args.end(), c.assignments.begin(), c.assignments.end());
    auto r = RunCli(args);
    EXPECT_EQ(r.exit_code, c.exit_code) << c.message << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(out)) << c.message;
  }
  // A DMR ID above the range is clamped as the page clamps it, and said so.
  auto r = RunCli({"--yes", "set", Real("yeyus_04_Oct_2017.rdt"), out, "radio_id=99999999"});
  // Clamping is not an error: the run exits 0 and reports the new value on stderr.
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_NE(r.err.find("radio_id: 99999999 clamped to 16777215"), std::string::npos) << r.err;
  // A codeplug with passwords is saved only when the user says yes.
  auto no = RunCli({"set", Real("yeyus_usa_codeplug.rdt"), dir.file("pw.rdt"), "radio_name=X"});
  // Without --yes the run exits 1 and leaves no file.
  EXPECT_EQ(no.exit_code, 1);
  EXPECT_FALSE(std::filesystem::exists(dir.file("pw.rdt")));
}

}  // namespace
}  // namespace varnholt
