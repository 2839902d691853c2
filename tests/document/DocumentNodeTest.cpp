// The document's text forms: names that look like YAML syntax, numbers or switches stay names
// in both YAML and JSON, and what the reader refuses.
#include <gtest/gtest.h>

#include "document/DocumentNode.h"

namespace varnholt {
namespace {

// The true argument marks each value as text. The test checks that no text comes back as a number,
// a switch, null or a list.
TEST(DocumentNode, TrickyTextReadsBackAsTheSameText) {
  // The texts include YAML indicators, words older YAML reads as booleans or null, number-like
  // strings, the empty string, blanks at either end, control, separator and noncharacter code
  // points, and one character outside the BMP.
  const char* const texts[] = {"Local 1",
                               "Rpt#2",
                               "a # b",
                               "key: value",
                               "- dash",
                               "-5 dB",
                               "yes",
                               "No",
                               "Off",
                               "null",
                               "~",
                               "123",
                               "0x1F",
                               "1.5",
                               ".inf",
                               "",
                               " lead",
                               "trail ",
                               "\"q\"",
                               "it's",
                               "[x]",
                               "{y}",
                               "a, b",
                               "&anchor",
                               "*alias",
                               "!tag",
                               "%percent",
                               "@at",
                               "`tick",
                               "tab\there",
                               "line\nfeed",
                               "Łódź",
                               "日本",
                               "\xE2\x80\xA8 sep",
                               "back\\slash",
                               "c1 \xC2\x80\xC2\x9F",           // U+0080, U+009F
                               "non \xEF\xBF\xBE\xEF\xBF\xBF",  // U+FFFE, U+FFFF
                               "\xF0\x9F\x98\x80"};
  // ParseDocument takes no format argument, so the same reader must accept the JSON output as well
  // as the YAML.
  for (DocumentFormat format : {DocumentFormat::Yaml, DocumentFormat::Json}) {
    DocumentNode list = DocumentNode::List();
    for (const char* t : texts) list.items.push_back(DocumentNode::Scalar(t, true));
    DocumentNode root = DocumentNode::Map();
    root.Add("names", list);
    // texts[5] is "-5 dB", used here as a key.
    root.Add(texts[5], "key text", true);  // keys may be anything too
    // The comment line given to the writer must not disturb reading.
    std::string written = WriteDocument(root, format, "comment line");
    DocumentParseResult back = ParseDocument(written);
    ASSERT_TRUE(back.ok) << back.error << "\n" << written;
    const DocumentNode& got = *back.root.Find("names");
    ASSERT_EQ(got.items.size(), list.items.size());
    for (size_t i = 0; i < list.items.size(); ++i) EXPECT_EQ(got.items[i].text, list.items[i].text) << written;
    // The whole tree is compared, including the key that looks like a number.
    ASSERT_EQ(back.root, root) << written;
    // Every item must still be a scalar: none may turn into a list or map.
    for (const DocumentNode& n : back.root.Find("names")->items) EXPECT_TRUE(n.is_scalar()) << n.text;
  }
}

// Values without the text flag come out bare in both formats, while "Home" is quoted only in JSON.
// The two-item list is written in flow style.
TEST(DocumentNode, NumbersAndSwitchesStayBareAndShortListsStayOnOneLine) {
  DocumentNode root = DocumentNode::Map();
  root.Add("rx_freq", "438.50000");
  root.Add("vox", "true");
  root.Add("name", "Home", true);
  DocumentNode& members = root.Add("channels", DocumentNode::List());
  members.items = {DocumentNode::Scalar("A", true), DocumentNode::Scalar("B", true)};
  EXPECT_EQ(WriteDocument(root, DocumentFormat::Yaml), "rx_freq: 438.50000\nvox: true\nname: Home\nchannels: [A, B]\n");
  EXPECT_EQ(
      WriteDocument(root, DocumentFormat::Json),
      "{\n  \"rx_freq\": 438.50000,\n  \"vox\": true,\n  \"name\": \"Home\",\n  \"channels\": [\"A\", \"B\"]\n}\n");
}

TEST(DocumentNode, ReaderRefusesWhatDocumentsDoNotUse) {
  struct Case {
    const char* text;
    uint32_t line;
    const char* error;
  };
  const Case cases[] = {
      {"a: &x 1\nb: *x\n", 1, "anchors"},
      {"a: 1\nb: *x\n", 2, "aliases"},
      {"a: !!str 1\n", 1, "tags"},
      {"a: 1\na: 2\n", 2, "duplicate key \"a\""},
      {"? [1, 2]\n: x\n", 1, "a key must be a plain value"},
      {"a: 1\n---\nb: 2\n", 2, "only one document"},
      {"a: [1, 2\n", 2, ""},
  };
  for (const Case& c : cases) {
    DocumentParseResult r = ParseDocument(c.text);
    EXPECT_FALSE(r.ok) << c.text;
    EXPECT_EQ(r.line, c.line) << c.text << r.error;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.text << r.error;
  }
  // 200 open brackets go past the reader's nesting limit.
  std::string deep(200, '[');
  EXPECT_NE(ParseDocument(deep).error.find("nested too deeply"), std::string::npos);
  // An empty input is no error, and a file that holds only a comment reads as a null root.
  EXPECT_TRUE(ParseDocument("").ok);
  EXPECT_TRUE(ParseDocument(std::string_view()).ok);  // an empty file read into nothing
  EXPECT_TRUE(ParseDocument("# only a comment\n").root.is_null());
}

// Block style keeps the short zone and its one-item list on several lines. Flow style keeps the
// contact on one line even with a 120-character name. The text "80" stays quoted.
TEST(DocumentNode, StylesHoldWhateverTheWidth) {
  DocumentNode root = DocumentNode::Map();
  DocumentNode& list = root.Add("zones", DocumentNode::List());
  DocumentNode zone = DocumentNode::Map();
  zone.style = DocumentNode::Style::Block;
  zone.Add("name", "Z", true);
  DocumentNode& members = zone.Add("channels", DocumentNode::List());
  members.style = DocumentNode::Style::Block;
  members.items = {DocumentNode::Scalar("A", true)};
  DocumentNode raw = DocumentNode::Map();
  raw.style = DocumentNode::Style::Flow;
  raw.Add("0x0d", "80", true);
  zone.Add("raw", raw);
  list.items.push_back(zone);
  DocumentNode contact = DocumentNode::Map();
  contact.style = DocumentNode::Style::Flow;
  contact.Add("name", std::string(120, 'x'), true);
  contact.Add("raw", raw);
  root.Add("contacts", DocumentNode::List()).items.push_back(contact);
  EXPECT_EQ(WriteDocument(root, DocumentFormat::Yaml),
            "zones:\n  - name: Z\n    channels:\n      - A\n    raw: {0x0d: \"80\"}\ncontacts:\n  - {name: " +
                std::string(120, 'x') + ", raw: {0x0d: \"80\"}}\n");
}

TEST(DocumentNode, ReadingIsBounded) {
  // A list longer than its bound, more values than the limit and a longer value end the reading
  // there.
  DocumentLimits limits;
  // The bound is given the path of keys down to the list: 2 for a list under "short", no bound
  // otherwise.
  limits.list_bound = [](const std::vector<std::string_view>& path) -> size_t {
    return !path.empty() && path.back() == "short" ? 2 : SIZE_MAX;
  };
  DocumentParseResult r = ParseDocument("long: [1, 2, 3]\nshort: [1, 2]\n", limits);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.root.Find("short")->items.size(), 2u);
  // A third item of any kind is refused at column 15, where that item starts: "short: [1, 2, " is
  // 14 characters long.
  for (const char* text : {"short: [1, 2, 3]\n", "short: [1, 2, [3]]\n", "short: [1, 2, {a: 3}]\n"}) {
    r = ParseDocument(text, limits);
    EXPECT_FALSE(r.ok) << text;
    EXPECT_EQ(r.error, "line 1, column 15: short: more items than any codeplug holds") << text;
  }
  // The map, the list and six numbers come to more than 5 values.
  limits.max_nodes = 5;
  r = ParseDocument("a: [1, 2, 3, 4, 5, 6]\n", limits);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("more than 5 values"), std::string::npos) << r.error;
  // "12345" is 5 bytes, one more than the limit.
  limits.max_scalar = 4;
  r = ParseDocument("a: 12345\n", limits);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("longer than 4 bytes"), std::string::npos) << r.error;
  // A large map is checked for duplicate keys as a small one is.
  std::string map = "{";
  // 100 distinct keys come before k7 appears again at the end.
  for (int i = 0; i < 100; ++i) map += "k" + std::to_string(i) + ": 1, ";
  r = ParseDocument(map + "k7: 2}\n");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("duplicate key \"k7\""), std::string::npos) << r.error;
}

}  // namespace
}  // namespace varnholt
