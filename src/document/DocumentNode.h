// The tree of a codeplug document, and its two text forms. A document is YAML (the form people
// read, edit and keep in git) or JSON (for scripts); both are read into the same tree of maps,
// lists and scalars, each node remembering where it stood in the text so that every error can
// name its line and column. Maps keep their keys in order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

struct DocumentEntry;

struct DocumentNode {
  enum class Kind : uint8_t { Null, Scalar, Map, List };
  // How a map or list is written as YAML: one line ({...} or [...]), one entry a line, or
  // whichever fits. A record keeps one form however it grows, so a change of one field is a
  // change of one line.
  enum class Style : uint8_t { Auto, Flow, Block };

  Kind kind = Kind::Null;
  Style style = Style::Auto;
  // The scalar was written in quotes: always text, never a number, true/false or null.
  bool quoted = false;
  // Made in memory for completeness only: the value is the default (never written as text).
  bool implied = false;
  // Where the node starts in the text (1-based); 0 for a node made in memory.
  uint32_t line = 0;
  uint32_t column = 0;
  std::string text;                    // Scalar
  std::vector<DocumentNode> items;     // List
  std::vector<DocumentEntry> entries;  // Map, in document order

  static DocumentNode Scalar(std::string value, bool quoted = false);
  static DocumentNode Map();
  static DocumentNode List();

  bool is_null() const { return kind == Kind::Null; }
  bool is_scalar() const { return kind == Kind::Scalar; }
  bool is_map() const { return kind == Kind::Map; }
  bool is_list() const { return kind == Kind::List; }

  // Map access: the value of a key (nullptr when absent or not a map).
  const DocumentNode* Find(std::string_view key) const;
  DocumentNode* Find(std::string_view key);
  // Appends a key (no check for duplicates) and returns its value.
  DocumentNode& Add(std::string key, DocumentNode value);
  DocumentNode& Add(std::string key, std::string scalar, bool quoted = false);
  // Removes a key; false when absent.
  bool Remove(std::string_view key);
};

struct DocumentEntry {
  std::string key;
  uint32_t line = 0;  // of the key
  uint32_t column = 0;
  DocumentNode value;
};

bool operator==(const DocumentNode& a, const DocumentNode& b);

// ---- text ----

enum class DocumentFormat : uint8_t { Yaml, Json };

// Writes a tree. YAML: each map and list in its style; with Auto, lists and maps of scalars on
// one line when they fit. Text is quoted wherever it could otherwise read as something else, and
// characters YAML does not carry as they are (controls, U+FFFE, U+FFFF) are escaped.
// `header` lines (without "# ") start a YAML document; JSON has no comments.
std::string WriteDocument(const DocumentNode& root, DocumentFormat format, std::string_view header = {});

struct DocumentParseResult {
  bool ok = false;
  DocumentNode root;
  std::string error;    // "line L, column C: what" when not ok
  std::string message;  // what alone, without where
  uint32_t line = 0;
  uint32_t column = 0;
};
// Bounds on what a reading keeps, so that any text is read in bounded memory. A list longer than
// its bound keeps its first `bound` items and the rest is read but dropped (the reader of the
// tree then sees one item more than it accepts and can say where it stands).
struct DocumentLimits {
  size_t max_nodes = 1000000;     // values, lists and maps together; more is an error
  size_t max_scalar = 64 * 1024;  // bytes of one value; more is an error
  // Items kept of the list reached by `path` (the keys of the maps above it; list items add
  // an empty key). nullptr: every item.
  size_t (*list_bound)(const std::vector<std::string_view>& path) = nullptr;
};

// Reads YAML (JSON is YAML as well). One document; anchors, aliases, tags and duplicate keys
// are refused, and so are maps whose keys are not scalars.
DocumentParseResult ParseDocument(std::string_view text, const DocumentLimits& limits = {});

// Whether text written without quotes would read back as the same text, not as a number,
// true/false, null or YAML syntax.
bool PlainScalarSafe(std::string_view text);

}  // namespace varnholt
