// varnholt-cli contacts, groups, zones and scanlists against a decoder written here from the
// raw bytes of the real codeplugs.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "harness/CliRunner.h"
#include "harness/TestSupport.h"

namespace varnholt {
namespace {

// Little-endian: bytes 0x41, 0x00 give 0x41.
unsigned U16(const uint8_t* p) {
  return p[0] | (p[1] << 8);
}

// ASCII names, as these files hold them.
std::string RawName(const uint8_t* p) {
  // At most 16 two-byte units, ending at 0 or 0xFFFF; only each unit's low byte is kept, then
  // spaces are trimmed from both ends.
  std::string s;
  for (int k = 0; k < 16; ++k) {
    unsigned u = U16(p + 2 * k);
    if (u == 0 || u == 0xFFFF) break;
    s += static_cast<char>(u);
  }
  while (!s.empty() && s.back() == ' ') s.pop_back();
  while (!s.empty() && s.front() == ' ') s.erase(0, 1);
  return s;
}

// A slot is used when its first unit is neither 0 nor 0xFFFF, the values that also end a name in
// RawName.
bool Used(const uint8_t* name) {
  return U16(name) != 0 && U16(name) != 0xFFFF;
}

// Entries up to the first 0 or number beyond the target block, over one or two segments.
std::string Members(std::vector<const uint8_t*> entries, unsigned limit) {
  // Stops at the first 0 or entry above limit, so later entries are never shown: with limit 1000,
  // entries 3, 7, 0, 9 give "[3, 7]" and 3, 1500, 9 give "[3]".
  std::string s = "[";
  bool first = true;
  for (const uint8_t* e : entries) {
    unsigned v = U16(e);
    if (v == 0 || v > limit) break;
    if (!first) s += ", ";
    s += std::to_string(v);
    first = false;
  }
  return s + "]";
}

// Contacts and scanlists end their prefix at a comma, so the fields after it are not checked.
struct Expected {
  std::string cli;
  std::vector<std::string> objects;  // the start of each object, in order
};

std::vector<Expected> Decode(const std::vector<uint8_t>& d) {
  // The file's size alone picks the layout; groups, zones and scanlists are read at the same
  // offsets in both.
  bool uv = d.size() > 300000;
  const uint8_t* im = d.data();
  unsigned channels = uv ? 3000 : 1000, contacts = uv ? 10000 : 1000;
  std::vector<Expected> out;

  Expected c{"contacts", {}};
  size_t cbase = uv ? 0x70235 : 0x61A5;
  // Records of 36 bytes with the name 4 bytes in; the first unused slot ends the list, so a gap
  // hides everything after it.
  for (unsigned i = 0; i < contacts && Used(im + cbase + 36 * i + 4); ++i) {
    const uint8_t* r = im + cbase + 36 * i;
    // Bytes 0x39, 0x30, 0x00 give id 12345; the call type is the low three bits of byte 3.
    unsigned id = r[0] | (r[1] << 8) | (r[2] << 16);
    c.objects.push_back("{\"number\": " + std::to_string(i + 1) + ", \"name\": \"" + RawName(r + 4) +
                        "\", \"id\": " + std::to_string(id) + ", \"call_type\": " + std::to_string(r[3] & 7) + ",");
  }
  out.push_back(c);

  Expected g{"groups", {}};
  for (unsigned i = 0; i < 250 && Used(im + 0xEE45 + 96 * i); ++i) {
    const uint8_t* r = im + 0xEE45 + 96 * i;
    std::vector<const uint8_t*> e;
    // 32 entries from offset 32 fill the rest of the 96-byte record.
    for (int k = 0; k < 32; ++k) e.push_back(r + 32 + 2 * k);
    g.objects.push_back("{\"number\": " + std::to_string(i + 1) + ", \"name\": \"" + RawName(r) +
                        "\", \"members\": " + Members(e, contacts) + "}");
  }
  out.push_back(g);

  Expected z{"zones", {}};
  for (unsigned i = 0; i < 250 && Used(im + 0x14C05 + 64 * i); ++i) {
    const uint8_t* r = im + 0x14C05 + 64 * i;
    const uint8_t* x = im + 0x31225 + 224 * i;
    std::vector<const uint8_t*> a, b;
    for (int k = 0; k < 16; ++k) a.push_back(r + 32 + 2 * k);
    std::string text = "{\"number\": " + std::to_string(i + 1) + ", \"name\": \"" + RawName(r) + "\", \"members\": ";
    if (uv) {
      // The 16 entries in the record go on with 48 from the 224-byte second table; members_b is
      // that table's last 64 entries.
      for (int k = 0; k < 48; ++k) a.push_back(x + 2 * k);
      for (int k = 0; k < 64; ++k) b.push_back(x + 96 + 2 * k);
      text += Members(a, channels) + ", \"members_b\": " + Members(b, channels) + "}";
    } else {
      text += Members(a, channels) + "}";
    }
    z.objects.push_back(text);
  }
  out.push_back(z);

  Expected s{"scanlists", {}};
  for (unsigned i = 0; i < 250 && Used(im + 0x18A85 + 104 * i); ++i) {
    const uint8_t* r = im + 0x18A85 + 104 * i;
    std::vector<const uint8_t*> e;
    // 31 entries from offset 42 fill the 104-byte record.
    for (int k = 0; k < 31; ++k) e.push_back(r + 42 + 2 * k);
    s.objects.push_back("{\"number\": " + std::to_string(i + 1) + ", \"name\": \"" + RawName(r) +
                        "\", \"members\": " + Members(e, channels) + ",");
  }
  out.push_back(s);
  return out;
}

TEST(CliLists, AgreeWithTheRawBytesOfRealCodeplugs) {
  for (const std::string& name : test::RealCodeplugNames()) {
    std::string path = test::TestDataPath("codeplugs/" + name);
    for (const Expected& e : Decode(test::ReadFileBytes(path))) {
      // Every list must hold at least one entry, so an empty decode cannot pass.
      ASSERT_FALSE(e.objects.empty()) << name << " " << e.cli;
      std::string json = test::RunCli({e.cli, "--json", path}).out;
      size_t pos = 0;
      for (const std::string& object : e.objects) {
        // Searching on from the end of the previous match forces the decoded order.
        size_t at = json.find(object, pos);
        ASSERT_NE(at, std::string::npos) << name << " " << e.cli << ": " << object;
        pos = at + object.size();
      }
      // The next number must be absent, so the command shows no entry beyond those decoded.
      EXPECT_EQ(json.find("{\"number\": " + std::to_string(e.objects.size() + 1) + ","), std::string::npos)
          << name << " " << e.cli;
    }
  }
}

TEST(CliLists, TextOutputAndErrors) {
  std::string path = test::TestDataPath("codeplugs/yeyus_usa_codeplug.rdt");
  std::string zones = test::RunCli({"zones", path}).out;
  EXPECT_NE(zones.find("  1  Global"), std::string::npos) << zones;
  // Without a file the command prints its usage on standard error.
  EXPECT_NE(test::RunCli({"contacts"}).err.find("usage: varnholt-cli contacts"), std::string::npos);
  EXPECT_NE(test::RunCli({"groups", "/nonexistent/x.rdt"}).err.find("Could not open"), std::string::npos);
}

}  // namespace
}  // namespace varnholt
