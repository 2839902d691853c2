/*
 * Builds, compares, writes and reads a tree of scalars, maps and lists that serves as a codeplug
 * document in YAML or JSON. WriteDocument emits JSON, or YAML with the header as "# " comment
 * lines. In YAML, a collection that holds only scalars goes on one line when it fits 100 columns.
 * A scalar is written plain when its syntax allows and its meaning survives; otherwise it is
 * double-quoted with escapes that YAML and JSON read alike. ParseDocument runs libyaml's event
 * parser over a stack of open collections, places each finished node into its parent, and stops at
 * the first error with its line and column.
 */
#include "document/DocumentNode.h"

#include <yaml.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unordered_set>

#include "support/Translate.h"

namespace varnholt {

// ---------------------------------------------------------------- tree

DocumentNode DocumentNode::Scalar(std::string value, bool quoted) {
  // `quoted` marks text that must read back as text even where it looks like a number, switch or
  // null.
  DocumentNode n;
  n.kind = Kind::Scalar;
  n.text = std::move(value);
  n.quoted = quoted;
  return n;
}

DocumentNode DocumentNode::Map() {
  DocumentNode n;
  n.kind = Kind::Map;
  return n;
}

DocumentNode DocumentNode::List() {
  DocumentNode n;
  n.kind = Kind::List;
  return n;
}

// Linear search in entry order, so with duplicate keys the first one wins; a list or scalar has no
// keys and gives nullptr.
const DocumentNode* DocumentNode::Find(std::string_view key) const {
  if (kind != Kind::Map) return nullptr;
  for (const DocumentEntry& e : entries)
    if (e.key == key) return &e.value;
  return nullptr;
}

DocumentNode* DocumentNode::Find(std::string_view key) {
  return const_cast<DocumentNode*>(static_cast<const DocumentNode*>(this)->Find(key));
}

DocumentNode& DocumentNode::Add(std::string key, DocumentNode value) {
  // Turns the node into a map whatever it was, so Add on a default (Null) node starts a map; keys
  // are not checked for duplicates, and built entries carry line and column 0.
  kind = Kind::Map;
  entries.push_back(DocumentEntry{std::move(key), 0, 0, std::move(value)});
  return entries.back().value;
}

DocumentNode& DocumentNode::Add(std::string key, std::string scalar, bool quoted_text) {
  return Add(std::move(key), Scalar(std::move(scalar), quoted_text));
}

// Only the first entry with the key goes; false when none has it.
bool DocumentNode::Remove(std::string_view key) {
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (it->key != key) continue;
    entries.erase(it);
    return true;
  }
  return false;
}

// Compares kind, text and structure only: `quoted`, style and positions are ignored, and map
// entries must match in the same order.
bool operator==(const DocumentNode& a, const DocumentNode& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case DocumentNode::Kind::Null:
      return true;
    case DocumentNode::Kind::Scalar:
      return a.text == b.text;
    case DocumentNode::Kind::List:
      return a.items == b.items;
    case DocumentNode::Kind::Map:
      if (a.entries.size() != b.entries.size()) return false;
      for (size_t i = 0; i < a.entries.size(); ++i)
        if (a.entries[i].key != b.entries[i].key || !(a.entries[i].value == b.entries[i].value)) return false;
      return true;
  }
  return false;
}

// ---------------------------------------------------------------- scalars

namespace {

// Would a plain scalar of this text be read as something other than text (YAML 1.1 and 1.2
// resolvers alike)? Broad on purpose: quoting too often costs two characters.
bool ResolvesAsNonText(std::string_view t) {
  // An empty plain scalar reads as null.
  if (t.empty()) return true;
  static const char* const kWords[] = {"~",   "null", "true", "false", "yes",   "no",    "on",
                                       "off", "y",    "n",    ".inf",  "-.inf", "+.inf", ".nan"};
  // The longest word has five characters, so longer texts skip the check; comparing in lower case
  // also catches "TRUE", "Yes" or ".NaN".
  if (t.size() <= 6) {
    char lower[8] = {};
    for (size_t i = 0; i < t.size(); ++i) lower[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(t[i])));
    for (const char* w : kWords)
      if (std::strcmp(lower, w) == 0) return true;
  }
  // A text starting with a digit, sign or dot and made only of hex digits, x, o, dots,
  // underscores, signs and colons could resolve as a number, time or hex value: "438.5", "0x1f"
  // and "12:30" count, "12 dB" does not because of the blank.
  char c = t[0];
  if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.') {
    for (char x : t) {
      bool ok = (x >= '0' && x <= '9') || (x >= 'a' && x <= 'f') || (x >= 'A' && x <= 'F') || x == 'x' || x == 'X' ||
                x == 'o' || x == 'O' || x == '.' || x == '_' || x == '+' || x == '-' || x == ':';
      if (!ok) return false;
    }
    return true;
  }
  return false;
}

// Length of a valid UTF-8 sequence at p (0 when invalid) and its code point.
size_t Utf8Length(const unsigned char* p, size_t n, char32_t* code_point = nullptr) {
  unsigned char c = p[0];
  if (c < 0x80) {
    if (code_point) *code_point = c;
    return 1;
  }
  // The lead byte gives the length; a stray continuation byte or a lead of 0xF8 and above gives 0,
  // as does a sequence cut off by the end.
  size_t len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
  if (len == 0 || len > n) return 0;
  for (size_t i = 1; i < len; ++i)
    if ((p[i] & 0xC0) != 0x80) return 0;
  // The lead byte's payload mask: length 2 keeps 0x1F, 3 keeps 0x0F, 4 keeps 0x07. For "é" (C3
  // A9): 0x03 << 6 | 0x29 = 0xE9.
  uint32_t cp = c & (0x7F >> len);
  for (size_t i = 1; i < len; ++i) cp = (cp << 6) | (p[i] & 0x3F);
  // Overlong forms, code points above U+10FFFF and surrogates count as invalid, so each accepted
  // sequence is one scalar value.
  if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
      (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  if (code_point) *code_point = cp;
  return len;
}

// Characters a YAML reader takes as they are inside a quoted value. Everything else (controls,
// U+FFFE, U+FFFF) is written as an escape; line breaks and the byte order mark are escaped too,
// so that a value stays on its line.
bool WrittenAsItIs(char32_t cp) {
  // NEL, the line and paragraph separators and the BOM would break or hide the line in a reader.
  if (cp == 0x85 || cp == 0x2028 || cp == 0x2029 || cp == 0xFEFF) return false;
  // Leaves out C0 and C1 controls, DEL, surrogates, U+FFFE and U+FFFF.
  return (cp >= 0x20 && cp <= 0x7E) || (cp >= 0xA0 && cp <= 0xD7FF) || (cp >= 0xE000 && cp <= 0xFFFD) ||
         (cp >= 0x10000 && cp <= 0x10FFFF);
}

// Whether the text can stand unquoted in block and in flow context alike.
bool PlainSyntaxSafe(std::string_view t) {
  // A reader strips leading and trailing blanks from a plain scalar, so those must be quoted.
  if (t.empty() || t.front() == ' ' || t.back() == ' ') return false;
  static constexpr std::string_view kBadFirst = "-?:,[]{}#&*!|>'\"%@`";
  if (kBadFirst.find(t.front()) != std::string_view::npos) {
    // "-5" and "-12 dB" are fine; "- x" and a lone "-" are not.
    if (t.front() != '-' || t.size() < 2 || t[1] == ' ') return false;
  }
  const auto* p = reinterpret_cast<const unsigned char*>(t.data());
  for (size_t i = 0; i < t.size();) {
    char32_t cp = 0;
    size_t len = Utf8Length(p + i, t.size() - i, &cp);
    if (len == 0 || !WrittenAsItIs(cp)) return false;
    // These indicators would end a flow value or start a key, so "12:30" and "a,b" are always
    // quoted.
    if (cp == ':' || cp == ',' || cp == '[' || cp == ']' || cp == '{' || cp == '}') return false;
    // i is above 0 here, since a leading '#' already failed kBadFirst.
    if (cp == '#' && t[i - 1] == ' ') return false;  // a comment; "Rpt#2" is text
    i += len;
  }
  return true;
}

void AppendHex4(std::string& out, unsigned v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%04x", v);
  out += buf;
}

// A double-quoted scalar; valid for YAML and JSON alike. Bytes that are not UTF-8 become U+FFFD.
void AppendQuoted(std::string& out, std::string_view t) {
  out += '"';
  const auto* p = reinterpret_cast<const unsigned char*>(t.data());
  size_t n = t.size();
  for (size_t i = 0; i < n;) {
    unsigned char c = p[i];
    char32_t cp = 0;
    size_t len = Utf8Length(p + i, n - i, &cp);
    // A byte that starts no valid sequence is replaced on its own, and decoding resumes at the
    // next byte.
    if (len == 0) {
      out += "\\ufffd";
      ++i;
      continue;
    }
    // Only escapes that YAML and JSON both define are used.
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (WrittenAsItIs(cp)) {
      out.append(t.data() + i, len);
    } else {
      out += "\\u";
      AppendHex4(out, static_cast<unsigned>(cp));
    }
    i += len;
  }
  out += '"';
}

void AppendYamlScalar(std::string& out, const DocumentNode& n) {
  if (n.kind == DocumentNode::Kind::Null) {
    out += "null";
    return;
  }
  // A quoted text like "12" or "yes" is quoted again so it stays text; an unquoted one is written
  // plain and reads back as the same number or switch.
  if (PlainSyntaxSafe(n.text) && !(n.quoted && ResolvesAsNonText(n.text)))
    out += n.text;
  else
    AppendQuoted(out, n.text);
}

// JSON number grammar without exponent: "-0.5" and "12" pass; "007", "1.", ".5" and "0x1f" fail.
bool IsJsonNumber(std::string_view t) {
  size_t i = 0, n = t.size();
  if (i < n && t[i] == '-') ++i;
  if (i >= n) return false;
  if (t[i] == '0') {
    ++i;
  } else if (t[i] >= '1' && t[i] <= '9') {
    while (i < n && t[i] >= '0' && t[i] <= '9') ++i;
  } else {
    return false;
  }
  if (i < n && t[i] == '.') {
    ++i;
    size_t start = i;
    while (i < n && t[i] >= '0' && t[i] <= '9') ++i;
    if (i == start) return false;
  }
  return i == n;
}

void AppendJsonScalar(std::string& out, const DocumentNode& n) {
  if (n.kind == DocumentNode::Kind::Null) {
    out += "null";
  } else if (!n.quoted && (IsJsonNumber(n.text) || n.text == "true" || n.text == "false")) {
    out += n.text;
  } else {
    AppendQuoted(out, n.text);
  }
}

// ---------------------------------------------------------------- YAML writer

constexpr size_t kFlowWidth = 100;

// Nulls count as scalars; a scalar node itself counts as all scalars.
bool AllScalars(const DocumentNode& n) {
  if (n.kind == DocumentNode::Kind::List) {
    for (const DocumentNode& i : n.items)
      if (i.kind == DocumentNode::Kind::Map || i.kind == DocumentNode::Kind::List) return false;
    return true;
  }
  if (n.kind == DocumentNode::Kind::Map) {
    for (const DocumentEntry& e : n.entries)
      if (e.value.kind == DocumentNode::Kind::Map || e.value.kind == DocumentNode::Kind::List) return false;
    return true;
  }
  return true;
}

void AppendKey(std::string& out, std::string_view key) {
  if (PlainSyntaxSafe(key))
    out += key;
  else
    AppendQuoted(out, key);
}

bool IsCollection(const DocumentNode& n) {
  return n.kind == DocumentNode::Kind::Map || n.kind == DocumentNode::Kind::List;
}

bool IsEmptyCollection(const DocumentNode& n) {
  return (n.kind == DocumentNode::Kind::Map && n.entries.empty()) ||
         (n.kind == DocumentNode::Kind::List && n.items.empty());
}

// The flow form of a node, nested collections included.
void AppendFlow(std::string& s, const DocumentNode& n) {
  if (n.kind == DocumentNode::Kind::List) {
    s += '[';
    for (size_t i = 0; i < n.items.size(); ++i) {
      if (i) s += ", ";
      AppendFlow(s, n.items[i]);
    }
    s += ']';
  } else if (n.kind == DocumentNode::Kind::Map) {
    s += '{';
    for (size_t i = 0; i < n.entries.size(); ++i) {
      if (i) s += ", ";
      AppendKey(s, n.entries[i].key);
      s += ": ";
      AppendFlow(s, n.entries[i].value);
    }
    s += '}';
  } else {
    AppendYamlScalar(s, n);
  }
}

// Whether a collection goes on one line: always in flow style, never in block style, and in
// the automatic style when it holds only scalars and fits the width.
bool OnOneLine(const DocumentNode& v, size_t used, std::string& flow) {
  if (v.style == DocumentNode::Style::Block) return false;
  if (v.style == DocumentNode::Style::Auto && !AllScalars(v)) return false;
  AppendFlow(flow, v);
  return v.style == DocumentNode::Style::Flow || used + 1 + flow.size() <= kFlowWidth;
}

void WriteYamlBlock(std::string& out, const DocumentNode& n, int indent);

// A value after "key:" or "- ": on the same line when it is a scalar, an empty collection or a
// collection on one line; otherwise on the following lines.
void WriteYamlValue(std::string& out, const DocumentNode& v, int indent, size_t used) {
  if (!IsCollection(v)) {
    out += ' ';
    AppendYamlScalar(out, v);
    out += '\n';
    return;
  }
  if (IsEmptyCollection(v)) {
    out += v.kind == DocumentNode::Kind::Map ? " {}\n" : " []\n";
    return;
  }
  std::string flow;
  if (OnOneLine(v, used, flow)) {
    out += ' ';
    out += flow;
    out += '\n';
    return;
  }
  // The block form follows on the next lines, indented by the caller's indent.
  out += '\n';
  WriteYamlBlock(out, v, indent);
}

void WriteYamlBlock(std::string& out, const DocumentNode& n, int indent) {
  std::string pad(static_cast<size_t>(indent), ' ');
  if (n.kind == DocumentNode::Kind::Map) {
    for (const DocumentEntry& e : n.entries) {
      size_t start = out.size();
      out += pad;
      AppendKey(out, e.key);
      out += ':';
      // The columns used so far on this line feed the width check.
      WriteYamlValue(out, e.value, indent + 2, out.size() - start);
    }
    return;
  }
  for (const DocumentNode& item : n.items) {
    size_t start = out.size();
    out += pad;
    out += '-';
    // A non-empty map as a list item; other items go through WriteYamlValue below.
    if (item.kind == DocumentNode::Kind::Map && !item.entries.empty()) {
      std::string flow;
      if (OnOneLine(item, out.size() - start, flow)) {
        out += ' ';
        out += flow;
        out += '\n';
        continue;
      }
      // The first key on the dash's line, the others below it.
      out += ' ';
      std::string inner;
      WriteYamlBlock(inner, item, indent + 2);
      out.append(inner, static_cast<size_t>(indent) + 2, std::string::npos);
      continue;
    }
    WriteYamlValue(out, item, indent + 2, out.size() - start);
  }
}

// ---------------------------------------------------------------- JSON writer

void WriteJsonFlow(std::string& out, const DocumentNode& n) {
  if (n.kind == DocumentNode::Kind::List) {
    out += '[';
    for (size_t i = 0; i < n.items.size(); ++i) {
      if (i) out += ", ";
      WriteJsonFlow(out, n.items[i]);
    }
    out += ']';
  } else if (n.kind == DocumentNode::Kind::Map) {
    out += '{';
    for (size_t i = 0; i < n.entries.size(); ++i) {
      if (i) out += ", ";
      AppendQuoted(out, n.entries[i].key);
      out += ": ";
      WriteJsonFlow(out, n.entries[i].value);
    }
    out += '}';
  } else {
    AppendJsonScalar(out, n);
  }
}

// One line for scalars, empty collections, flow style and automatic collections of scalars;
// otherwise one member a line, two columns deeper, with block style forcing this form.
void WriteJson(std::string& out, const DocumentNode& n, int indent) {
  if (!IsCollection(n) || IsEmptyCollection(n) || n.style == DocumentNode::Style::Flow ||
      (n.style == DocumentNode::Style::Auto && AllScalars(n))) {
    WriteJsonFlow(out, n);
    return;
  }
  std::string pad(static_cast<size_t>(indent) + 2, ' ');
  if (n.kind == DocumentNode::Kind::List) {
    out += '[';
    for (size_t i = 0; i < n.items.size(); ++i) {
      out += i ? ",\n" : "\n";
      out += pad;
      WriteJson(out, n.items[i], indent + 2);
    }
    // The closing bracket returns to the parent's indentation.
    out += "\n" + std::string(static_cast<size_t>(indent), ' ');
    out += ']';
    return;
  }
  out += '{';
  for (size_t i = 0; i < n.entries.size(); ++i) {
    out += i ? ",\n" : "\n";
    out += pad;
    AppendQuoted(out, n.entries[i].key);
    out += ": ";
    WriteJson(out, n.entries[i].value, indent + 2);
  }
  out += "\n" + std::string(static_cast<size_t>(indent), ' ');
  out += '}';
}

}  // namespace

// True only when the text both parses as plain syntax and resolves as a string.
bool PlainScalarSafe(std::string_view text) {
  return PlainSyntaxSafe(text) && !ResolvesAsNonText(text);
}

// JSON has no comments, so the header is dropped there.
std::string WriteDocument(const DocumentNode& root, DocumentFormat format, std::string_view header) {
  std::string out;
  if (format == DocumentFormat::Json) {
    WriteJson(out, root, 0);
    out += '\n';
    return out;
  }
  size_t start = 0;
  // Each header line gets "# "; an empty line gives a bare "# ", and a final newline adds no extra
  // line.
  while (start < header.size()) {
    size_t end = header.find('\n', start);
    if (end == std::string_view::npos) end = header.size();
    out += "# ";
    out.append(header.substr(start, end - start));
    out += '\n';
    start = end + 1;
  }
  if (IsCollection(root) && !IsEmptyCollection(root)) {
    WriteYamlBlock(out, root, 0);
  } else if (IsCollection(root)) {
    out += root.kind == DocumentNode::Kind::Map ? "{}\n" : "[]\n";
  } else {
    AppendYamlScalar(out, root);
    out += '\n';
  }
  return out;
}

// ---------------------------------------------------------------- reader

namespace {

// Limits the stack of open collections; deeper nesting fails as "nested too deeply".
constexpr size_t kMaxDepth = 64;

// libyaml's own cleanup runs before the struct from new is freed, on every return path.
struct ParserDeleter {
  void operator()(yaml_parser_t* p) const {
    yaml_parser_delete(p);
    delete p;
  }
};

// Only an event the parser actually filled is deleted, including on early returns inside the loop.
struct EventGuard {
  yaml_event_t event{};
  bool live = false;
  ~EventGuard() {
    if (live) yaml_event_delete(&event);
  }
};

// Only these plain spellings are null; a quoted "null" stays text.
bool PlainNull(std::string_view t) {
  return t.empty() || t == "~" || t == "null" || t == "Null" || t == "NULL";
}

}  // namespace

namespace {
std::string TooManyValues(size_t most) {
  return FormatText(VT("DocumentNode", "more than %1 values in one document"), {std::to_string(most)});
}
}  // namespace

DocumentParseResult ParseDocument(std::string_view text, const DocumentLimits& limits) {
  DocumentParseResult result;
  std::unique_ptr<yaml_parser_t, ParserDeleter> parser(new yaml_parser_t);
  if (!yaml_parser_initialize(parser.get())) {
    result.error = result.message = VT("DocumentNode", "out of memory");
    return result;
  }
  // An empty view may have no data at all; libyaml wants a pointer in any case.
  static const char kEmpty[] = "";
  const char* data = text.data() ? text.data() : kEmpty;
  yaml_parser_set_input_string(parser.get(), reinterpret_cast<const unsigned char*>(data), text.size());
  // Fixing the encoding keeps libyaml from guessing it from the first bytes.
  yaml_parser_set_encoding(parser.get(), YAML_UTF8_ENCODING);

  // Sets both texts (`error` with position, `message` without) and hands back a copy of the result
  // for the caller to return.
  auto fail = [&](uint32_t line, uint32_t column, std::string what) {
    result.ok = false;
    result.line = line;
    result.column = column;
    result.error =
        FormatText(VT("DocumentNode", "line %1, column %2: %3"), {std::to_string(line), std::to_string(column), what});
    result.message = std::move(what);
    return result;
  };

  // Open collections; a map's pending key waits for its value.
  struct Open {
    // The collection being filled; for a map, `pending` holds the read key until its value
    // arrives.
    DocumentNode node;
    bool have_key = false;
    DocumentEntry pending;
    std::string key;  // where the collection stands in its parent ("" in a list)
    // Items a list may hold, from limits.list_bound; the default places no bound.
    size_t bound = SIZE_MAX;
    // Filled only once a map reaches 16 entries.
    std::unordered_set<std::string> keys;  // of a large map, for the duplicate check
  };
  std::vector<Open> stack;
  bool have_root = false;
  int documents = 0;
  size_t nodes = 0;

  // A list holds its bound of items at most; the next item ends the reading.
  auto too_many = [&](uint32_t line, uint32_t column) -> bool {
    // Checked as each item starts, so a list bounded at 2 fails at the start of its third item.
    if (stack.empty()) return false;
    const Open& top = stack.back();
    if (top.node.kind != DocumentNode::Kind::List || top.node.items.size() < top.bound) return false;
    fail(line, column,
         top.key.empty() ? VT("DocumentNode", "a list: more items than any codeplug holds")
                         : FormatText(VT("DocumentNode", "%1: more items than any codeplug holds"), {top.key}));
    return true;
  };

  // Puts a finished node into its parent (or makes it the root). False with an error set.
  auto place = [&](DocumentNode&& node) -> bool {
    if (stack.empty()) {
      result.root = std::move(node);
      have_root = true;
      return true;
    }
    Open& top = stack.back();
    if (top.node.kind == DocumentNode::Kind::List) {
      top.node.items.push_back(std::move(node));
      return true;
    }
    if (!top.have_key) {
      // A Null key is allowed and keyed by its written text, so "~" and an empty key are two
      // different keys.
      if (node.kind != DocumentNode::Kind::Scalar && node.kind != DocumentNode::Kind::Null) {
        fail(node.line, node.column, VT("DocumentNode", "a key must be a plain value, not a list or map"));
        return false;
      }
      bool duplicate = false;
      // Below 16 entries a linear scan is cheap; from then on the set is filled once with the
      // existing keys and each new key is inserted, failing on a repeat.
      if (top.node.entries.size() < 16) {
        for (const DocumentEntry& e : top.node.entries) duplicate = duplicate || e.key == node.text;
      } else {
        if (top.keys.empty())
          for (const DocumentEntry& e : top.node.entries) top.keys.insert(e.key);
        duplicate = !top.keys.insert(node.text).second;
      }
      if (duplicate) {
        fail(node.line, node.column, FormatText(VT("DocumentNode", "duplicate key \"%1\""), {node.text}));
        return false;
      }
      // The entry keeps the key's position for later messages.
      top.pending = DocumentEntry{std::move(node.text), node.line, node.column, {}};
      top.have_key = true;
      return true;
    }
    top.pending.value = std::move(node);
    top.node.entries.push_back(std::move(top.pending));
    // Clears the moved-from pending entry before the next key.
    top.pending = DocumentEntry{};
    top.have_key = false;
    return true;
  };

  // Reused for every list start to avoid new allocations.
  std::vector<std::string_view> path;
  for (;;) {
    EventGuard ev;
    if (!yaml_parser_parse(parser.get(), &ev.event)) {
      const yaml_parser_t& p = *parser;
      // The YAML reader's own words are English.
      std::string what = p.problem ? p.problem : VT("DocumentNode", "not a valid YAML or JSON document");
      if (p.context) what = std::string(p.context) + ": " + what;
      // libyaml counts lines and columns from 0; messages count from 1.
      return fail(static_cast<uint32_t>(p.problem_mark.line) + 1, static_cast<uint32_t>(p.problem_mark.column) + 1,
                  what);
    }
    ev.live = true;
    const yaml_event_t& e = ev.event;
    const uint32_t line = static_cast<uint32_t>(e.start_mark.line) + 1;
    const uint32_t column = static_cast<uint32_t>(e.start_mark.column) + 1;
    switch (e.type) {
      case YAML_STREAM_START_EVENT:
      case YAML_NO_EVENT:
        break;
      case YAML_DOCUMENT_START_EVENT:
        // A second "---" document in the same text fails at its start.
        if (++documents > 1) return fail(line, column, VT("DocumentNode", "only one document may be given"));
        break;
      case YAML_DOCUMENT_END_EVENT:
        break;
      case YAML_STREAM_END_EVENT:
        result.ok = true;
        // Empty input, or input holding only comments, is a valid document with a Null root.
        if (!have_root) result.root = DocumentNode{};
        return result;
      case YAML_ALIAS_EVENT:
        return fail(line, column, VT("DocumentNode", "aliases (*name) are not supported"));
      case YAML_SCALAR_EVENT: {
        if (e.data.scalar.anchor) return fail(line, column, VT("DocumentNode", "anchors (&name) are not supported"));
        // A tag counts only when written out; an implicit one passes.
        if (e.data.scalar.tag && !e.data.scalar.plain_implicit && !e.data.scalar.quoted_implicit)
          return fail(line, column, VT("DocumentNode", "tags (!name) are not supported"));
        if (too_many(line, column)) return result;
        if (++nodes > limits.max_nodes) return fail(line, column, TooManyValues(limits.max_nodes));
        if (e.data.scalar.length > limits.max_scalar)
          return fail(
              line, column,
              FormatText(VT("DocumentNode", "a value longer than %1 bytes"), {std::to_string(limits.max_scalar)}));
        DocumentNode n;
        n.line = line;
        n.column = column;
        std::string_view value(reinterpret_cast<const char*>(e.data.scalar.value), e.data.scalar.length);
        // Single, double, literal and folded styles all count as quoted.
        bool plain = e.data.scalar.style == YAML_PLAIN_SCALAR_STYLE;
        if (plain && PlainNull(value)) {
          n.kind = DocumentNode::Kind::Null;
          n.text.assign(value);
        } else {
          n.kind = DocumentNode::Kind::Scalar;
          n.text.assign(value);
          n.quoted = !plain;
        }
        if (!place(std::move(n))) return result;
        break;
      }
      case YAML_SEQUENCE_START_EVENT:
      case YAML_MAPPING_START_EVENT: {
        const bool list = e.type == YAML_SEQUENCE_START_EVENT;
        const yaml_char_t* anchor = list ? e.data.sequence_start.anchor : e.data.mapping_start.anchor;
        const yaml_char_t* tag = list ? e.data.sequence_start.tag : e.data.mapping_start.tag;
        int implicit = list ? e.data.sequence_start.implicit : e.data.mapping_start.implicit;
        if (anchor) return fail(line, column, VT("DocumentNode", "anchors (&name) are not supported"));
        if (tag && !implicit) return fail(line, column, VT("DocumentNode", "tags (!name) are not supported"));
        if (stack.size() >= kMaxDepth) return fail(line, column, VT("DocumentNode", "nested too deeply"));
        // A collection where a map expects its key fails before anything opens.
        if (!stack.empty() && stack.back().node.kind == DocumentNode::Kind::Map && !stack.back().have_key)
          return fail(line, column, VT("DocumentNode", "a key must be a plain value, not a list or map"));
        if (too_many(line, column)) return result;
        if (++nodes > limits.max_nodes) return fail(line, column, TooManyValues(limits.max_nodes));
        Open o;
        o.node.kind = list ? DocumentNode::Kind::List : DocumentNode::Kind::Map;
        o.node.line = line;
        o.node.column = column;
        // The key under which the collection stands in its parent map; "" when the parent is a
        // list.
        if (!stack.empty() && stack.back().node.kind == DocumentNode::Kind::Map) o.key = stack.back().pending.key;
        if (list && limits.list_bound) {
          path.clear();
          // The path runs from the top-level map down, skipping the root's own empty key:
          // "channels" gives {"channels"}, and a "members" list inside an item of "zones" gives
          // {"zones", "", "members"}.
          for (size_t i = 1; i < stack.size(); ++i) path.push_back(stack[i].key);
          if (!stack.empty()) path.push_back(o.key);
          o.bound = limits.list_bound(path);
        }
        stack.push_back(std::move(o));
        break;
      }
      case YAML_SEQUENCE_END_EVENT:
      case YAML_MAPPING_END_EVENT: {
        if (stack.empty()) return fail(line, column, VT("DocumentNode", "unbalanced end of a collection"));
        // The closed collection becomes the root, a list item, a pending key (which place rejects)
        // or a map value.
        DocumentNode n = std::move(stack.back().node);
        stack.pop_back();
        if (!place(std::move(n))) return result;
        break;
      }
    }
  }
}

}  // namespace varnholt
