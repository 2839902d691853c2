// varnholt-cli messages, dtmf, gps, vfo and export-text against decoders written here from the
// raw bytes of the real codeplugs.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "harness/CliRunner.h"
#include "harness/TestSupport.h"

namespace varnholt {
namespace {

// Reads a little-endian 16-bit value from p[0] and p[1]; the caller keeps both bytes inside the
// buffer.
unsigned U16(const uint8_t* p) {
  return p[0] | (p[1] << 8);
}

// Text of up to `units` UTF-16 units (ASCII in these files), trimmed, with JSON escapes.
std::string RawText(const uint8_t* p, int units, bool json) {
  std::string s;
  // Each unit is the little-endian pair at p + 2k. A zero or 0xFFFF unit ends the text early, so a
  // field filled with either reads as empty. The narrowing cast keeps only the low byte. With json
  // set, a quote or backslash gets a backslash in front, so the result can be compared with the
  // CLI's JSON text.
  for (int k = 0; k < units; ++k) {
    unsigned u = U16(p + 2 * k);
    if (u == 0 || u == 0xFFFF) break;
    if (json && (u == '"' || u == '\\')) s += '\\';
    s += static_cast<char>(u);
  }
  while (!s.empty() && s.back() == ' ') s.pop_back();
  while (!s.empty() && s.front() == ' ') s.erase(0, 1);
  return s;
}

TEST(CliSettingsBlocks, MessagesAgreeWithTheRawBytes) {
  for (const std::string& name : test::RealCodeplugNames()) {
    std::string path = test::TestDataPath("codeplugs/" + name);
    std::vector<uint8_t> d = test::ReadFileBytes(path);
    // Builds the exact JSON the CLI should print. Up to 50 records of 288 bytes start at 0x23A5. A
    // record counts as used when its first unit is neither 0 nor 0xFFFF. Messages are numbered
    // from 1 in file order and joined by ",\n ". Each text reads up to 144 units, which is the
    // whole record.
    std::string want = "[";
    bool gap = false, ended = false;
    int n = 0;
    for (int i = 0; i < 50; ++i) {
      const uint8_t* r = d.data() + 0x23A5 + 288 * i;
      bool used = U16(r) != 0 && U16(r) != 0xFFFF;
      if (!used) {
        ended = true;
        continue;
      }
      // A used record after an unused one marks a gap and stops the scan. Nothing after the gap
      // goes into the expected text.
      if (ended) {
        gap = true;
        break;
      }
      if (n) want += ",\n ";
      want += "{\"number\": " + std::to_string(++n) + ", \"text\": \"" + RawText(r, 144, true) + "\"}";
    }
    want += "]\n";
    // Each real codeplug must hold at least one message, or the comparison below would check
    // almost nothing.
    ASSERT_GT(n, 0) << name;
    test::CliResult r = test::RunCli({"messages", "--json", path});
    EXPECT_EQ(r.exit_code, 0);
    // With a gap, only a prefix is checked. substr drops the final "]\n", so "[{...}]\n" becomes
    // "[{...}", and rfind(..., 0) == 0 tests that the output begins with it.
    if (gap)
      EXPECT_EQ(r.out.rfind(want.substr(0, want.size() - 2), 0), 0u) << name;
    else
      EXPECT_EQ(r.out, want) << name;
  }
}

TEST(CliSettingsBlocks, GpsDtmfAndVfoPrintTheFieldKeys) {
  for (const std::string& name : test::RealCodeplugNames()) {
    std::string path = test::TestDataPath("codeplugs/" + name);
    std::vector<uint8_t> d = test::ReadFileBytes(path);
    // GPS record number 16 (index 15) in 16-byte records from 0x3EE65. The revert channel is the
    // 16-bit value at 0, the report interval is byte 2 and the destination contact is the 16-bit
    // value at 4. The find matches the whole object.
    const uint8_t* g = d.data() + 0x3EE65 + 16 * 15;
    std::string gps = test::RunCli({"gps", "--json", path}).out;
    EXPECT_NE(gps.find("{\"number\": 16, \"revert_channel\": " + std::to_string(U16(g)) + ", \"report_interval\": " +
                       std::to_string(g[2]) + ", \"destination_contact\": " + std::to_string(U16(g + 4)) + "}"),
              std::string::npos)
        << name << gps;
    // Index 7 of the 24-byte records 0x2C0 past 0x30225. Bytes 16 to 19 and the 16-bit value at 20
    // are expected to close an array and its enclosing object, so this entry must be the last in
    // its list.
    const uint8_t* dec = d.data() + 0x30225 + 0x2C0 + 24 * 7;
    std::string dtmf = test::RunCli({"dtmf", "--json", path}).out;
    EXPECT_NE(
        dtmf.find("\"response_type\": " + std::to_string(dec[16]) + ", \"decode_type\": " + std::to_string(dec[17]) +
                  ", \"ack\": " + std::to_string(dec[18]) + ", \"ack_delay_time\": " + std::to_string(dec[19]) +
                  ", \"revert_channel\": " + std::to_string(U16(dec + 20)) + "}]}"),
        std::string::npos)
        << name;
    std::string vfo = test::RunCli({"vfo", "--json", path}).out;
    // Files under 300000 bytes are expected to have no VFO data: JSON gives an empty array and
    // text mode gives a sentence. Larger files read VFO B 64 bytes past 0x2F125. Its mode is the
    // low 2 bits of byte 0, and its frequency step is the low 4 bits of byte 32, which closes the
    // last object.
    if (d.size() < 300000) {
      EXPECT_EQ(vfo, "[]\n") << name;
      EXPECT_EQ(test::RunCli({"vfo", path}).out, "This codeplug has no VFO records.\n");
    } else {
      const uint8_t* b = d.data() + 0x2F125 + 64;
      EXPECT_NE(vfo.find("{\"vfo\": \"B\", \"mode\": " + std::to_string(b[0] & 3)), std::string::npos) << vfo;
      EXPECT_NE(vfo.find("\"frequency_step\": " + std::to_string(b[32] & 15) + "}]"), std::string::npos) << vfo;
    }
  }
}

TEST(CliSettingsBlocks, ExportTextWritesTheSummaryLines) {
  static const char* kBands[4] = {"136MHz .. 174MHz", "350MHz .. 400MHz", "400MHz .. 480MHz", "450MHz .. 520MHz"};
  test::TempDir dir;
  for (const std::string& name : test::RealCodeplugNames()) {
    std::string path = test::TestDataPath("codeplugs/" + name);
    std::vector<uint8_t> d = test::ReadFileBytes(path);
    // The model is the 8 characters at 0x125. The checks run in order: a "2017" prefix gives
    // MD2017, then a size over 300000 gives UV390, then a "DR780" prefix gives MD380, and anything
    // else gives MD390.
    std::string model(reinterpret_cast<const char*>(d.data() + 0x125), 8);
    bool md2017 = model.rfind("2017", 0) == 0;
    bool uv = d.size() > 300000;
    // A band byte from 0 to 3 indexes kBands; any other value gives "Unknown".
    auto band = [&](size_t off) { return d[off] < 4 ? std::string(kBands[d[off]]) : std::string("Unknown"); };
    // The DMR ID is read as a little-endian 32-bit value and cast to signed, so a set top bit
    // prints negative; for example, bytes FF FF FF FF print "-1".
    int32_t id = static_cast<int32_t>(d[0x22A9] | (d[0x22AA] << 8) | (d[0x22AB] << 16) |
                                      (static_cast<uint32_t>(d[0x22AC]) << 24));
    std::string want = "# " + name + "\n#\n\n# Basic settings\nRadio_Type = \"";
    want += md2017 ? "MD2017" : uv ? "UV390" : model.rfind("DR780", 0) == 0 ? "MD380" : "MD390";
    want += "\"\nFrequency_Range_A = \"" + band(0x136) + "\"\n";
    // Only the larger files are expected to carry a band B line.
    if (uv) want += "Frequency_Range_B = \"" + band(0x137) + "\"\n";
    // The radio name is 16 units at 0x22D5, trimmed and not escaped.
    want += "\n# General settings\nRadio_Name = \"" + RawText(d.data() + 0x22D5, 16, false) + "\"\nDMR_ID = \"" +
            std::to_string(id) + "\"\nVOX_Sensitivity = \"" + std::to_string(d[0x22B0]) + "\"\n";

    std::string out = dir.file(name + ".ini");
    test::CliResult r = test::RunCli({"--yes", "export-text", path, out});
    ASSERT_EQ(r.exit_code, 0) << name << r.err;
    std::vector<uint8_t> bytes = test::ReadFileBytes(out);
    std::string text(bytes.begin(), bytes.end());
    // The file begins "# name\n#\n" followed by a date line that differs on every run; third is
    // the newline that ends that date line.
    size_t third = text.find('\n', text.find("#\n") + 2);  // the date line
    ASSERT_NE(third, std::string::npos);
    EXPECT_EQ(text.substr(text.find("#\n") + 2, 2), "# ");
    // With the date line cut out, the text must equal want exactly, so the export holds these
    // lines and nothing else.
    EXPECT_EQ(text.substr(0, text.find("#\n") + 2) + text.substr(third + 1), want) << name;
  }
}

TEST(CliSettingsBlocks, UsageAndFailures) {
  std::string path = test::TestDataPath("codeplugs/echicken_default1.rdt");
  for (const char* cmd : {"messages", "dtmf", "gps", "vfo", "export-text"}) {
    // Each command run with no arguments must exit 2 and print its own usage line on stderr.
    test::CliResult r = test::RunCli({cmd});
    EXPECT_EQ(r.exit_code, 2) << cmd;
    EXPECT_NE(r.err.find(std::string("usage: varnholt-cli ") + cmd), std::string::npos) << r.err;
  }
  test::TempDir dir;
  // This codeplug has passwords: without --yes the warning is answered No and nothing is written.
  test::CliResult declined = test::RunCli({"export-text", path, dir.file("a.ini")});
  EXPECT_EQ(declined.exit_code, 1);
  EXPECT_FALSE(std::filesystem::exists(dir.file("a.ini")));
  // Even with --yes, a path inside a missing directory makes the write fail: exit 1 with the
  // export error.
  test::CliResult failed = test::RunCli({"--yes", "export-text", path, dir.file("no/such/a.ini")});
  EXPECT_EQ(failed.exit_code, 1);
  EXPECT_NE(failed.err.find("Could not export codeplug to file"), std::string::npos) << failed.err;
  // An input file that cannot be read exits 1.
  EXPECT_EQ(test::RunCli({"messages", "/nonexistent/x.rdt"}).exit_code, 1);
}

}  // namespace
}  // namespace varnholt
