// varnholt-cli channels against a decoder written here from the raw bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "harness/CliRunner.h"
#include "harness/TestSupport.h"

namespace varnholt {
namespace {

// Independent reading of one channel: name (ASCII in these files), mode and BCD frequencies.
struct Raw {
  std::string name;
  int mode;
  std::string rx, tx;
};

// Reads four bytes as eight BCD digits, highest byte first, with a point after the third digit.
// For example, bytes 00 00 70 43 give "437.00000". Nine characters plus the terminator fit in the
// 16-byte buffer.
std::string Bcd(const uint8_t* p) {
  char s[16];
  std::snprintf(s, sizeof s, "%x%x%x.%x%x%x%x%x", p[3] >> 4, p[3] & 15, p[2] >> 4, p[2] & 15, p[1] >> 4, p[1] & 15,
                p[0] >> 4, p[0] & 15);
  return s;
}

std::vector<Raw> Decode(const std::vector<uint8_t>& d) {
  // Images over 300000 bytes use the larger layout. A 262709-byte image uses the smaller one.
  bool uv = d.size() > 300000;
  size_t base = uv ? 0x40235 : 0x1F025;
  int count = uv ? 3000 : 1000;
  std::vector<Raw> out;
  for (int i = 0; i < count; ++i) {
    // Each channel record is 64 bytes long. Its name is 16 little-endian 16-bit units starting at
    // byte 32.
    const uint8_t* r = d.data() + base + 64 * i;
    uint16_t first = r[32] | (r[33] << 8);
    // A first name unit of 0 or 0xFFFF marks an unused record and ends the list. Channels after
    // the first unused record are not read.
    if (first == 0 || first == 0xFFFF) break;
    Raw c;
    for (int k = 0; k < 16; ++k) {
      uint16_t u = r[32 + 2 * k] | (r[33 + 2 * k] << 8);
      if (u == 0 || u == 0xFFFF) break;
      // Only the low byte of each unit is kept, since these names are ASCII.
      c.name += static_cast<char>(u);
    }
    while (!c.name.empty() && c.name.back() == ' ') c.name.pop_back();
    while (!c.name.empty() && c.name.front() == ' ') c.name.erase(0, 1);
    // The mode is the low two bits of the record's first byte.
    c.mode = r[0] & 3;
    // Receive frequency is at byte 16 and transmit frequency at byte 20, each four BCD bytes.
    c.rx = Bcd(r + 16);
    c.tx = Bcd(r + 20);
    out.push_back(c);
  }
  return out;
}

TEST(CliChannels, AgreesWithTheRawBytesOfRealCodeplugs) {
  for (const std::string& name : test::RealCodeplugNames()) {
    std::string path = test::TestDataPath("codeplugs/" + name);
    std::vector<Raw> expected = Decode(test::ReadFileBytes(path));
    ASSERT_FALSE(expected.empty()) << name;
    std::string json = test::RunCli({"channels", "--json", path}).out;
    size_t pos = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
      const Raw& c = expected[i];
      // The expected text copies the JSON formatting exactly and stops after the tx field's ", ".
      // Any fields after tx are not compared.
      std::string head = "{\"number\": " + std::to_string(i + 1) + ", \"name\": \"" + c.name +
                         "\", \"mode\": " + std::to_string(c.mode) + ", \"rx\": \"" + c.rx + "\", \"tx\": \"" + c.tx +
                         "\", ";
      // Searching from the end of the last match makes the channels appear in order, numbered from
      // 1.
      size_t at = json.find(head, pos);
      ASSERT_NE(at, std::string::npos) << name << " channel " << i + 1 << ": " << head;
      pos = at + head.size();
    }
    // No channel numbered one past the decoded count may appear.
    EXPECT_EQ(json.find("{\"number\": " + std::to_string(expected.size() + 1) + ","), std::string::npos) << name;
  }
}

TEST(CliChannels, TableAndErrors) {
  std::string out = test::RunCli({"channels", test::TestDataPath("codeplugs/yeyus_usa_codeplug.rdt")}).out;
  EXPECT_NE(out.find("    1  DMR Call          Digital   437.00000  437.00000"), std::string::npos) << out;
  EXPECT_NE(out.find("79 of 1000 channels in use"), std::string::npos);
  EXPECT_NE(test::RunCli({"channels", "/nonexistent/file.rdt"}).err.find("Could not open"), std::string::npos);
  EXPECT_NE(test::RunCli({"channels"}).err.find("usage: varnholt-cli channels"), std::string::npos);
}

}  // namespace
}  // namespace varnholt
