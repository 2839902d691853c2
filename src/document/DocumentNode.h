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

  Kind kind = Kind::Null;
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

// Writes a tree. YAML: block style, with lists of scalars and maps of scalars on one line
// (flow style) when they fit; text is quoted wherever it could otherwise read as something else.
// `header` lines (without "# ") start a YAML document; JSON has no comments.
std::string WriteDocument(const DocumentNode& root, DocumentFormat format, std::string_view header = {});

struct DocumentParseResult {
  bool ok = false;
  DocumentNode root;
  std::string error;  // "line L, column C: what" when not ok
  uint32_t line = 0;
  uint32_t column = 0;
};
// Reads YAML (JSON is YAML as well). One document; anchors, aliases, tags and duplicate keys
// are refused, and so are maps whose keys are not scalars.
DocumentParseResult ParseDocument(std::string_view text);

// Whether text written without quotes would read back as the same text, not as a number,
// true/false, null or YAML syntax.
bool PlainScalarSafe(std::string_view text);

}  // namespace varnholt
