#include "databases/DatabaseText.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace varnholt {

namespace {

void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes the character at text[i]; a malformed byte counts as one character of its own value.
uint32_t DecodeAt(std::string_view text, size_t i, size_t& length) {
  const auto b = static_cast<unsigned char>(text[i]);
  auto cont = [&](size_t k) { return i + k < text.size() && (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80; };
  auto c = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(text[i + k]) & 0x3F); };
  if (b >= 0xC2 && b < 0xE0 && cont(1)) {
    length = 2;
    return ((b & 0x1Fu) << 6) | c(1);
  }
  if (b >= 0xE0 && b < 0xF0 && cont(1) && cont(2)) {
    length = 3;
    return ((b & 0x0Fu) << 12) | (c(1) << 6) | c(2);
  }
  if (b >= 0xF0 && b < 0xF5 && cont(1) && cont(2) && cont(3)) {
    length = 4;
    return ((b & 0x07u) << 18) | (c(1) << 12) | (c(2) << 6) | c(3);
  }
  length = 1;
  return b;
}

uint32_t LowerCp(uint32_t cp) {
  if (cp >= 'A' && cp <= 'Z') return cp + 32;
  if (cp < 0xC0) return cp;
  if (cp <= 0xDE) return cp == 0xD7 ? cp : cp + 32;
  if (cp == 0x130) return 'i';
  if ((cp >= 0x100 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177)) return (cp & 1) ? cp : cp + 1;
  if ((cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E)) return (cp & 1) ? cp + 1 : cp;
  if (cp == 0x178) return 0xFF;
  if (cp >= 0x391 && cp <= 0x3A9 && cp != 0x3A2) return cp + 32;
  if (cp >= 0x400 && cp <= 0x40F) return cp + 80;
  if (cp >= 0x410 && cp <= 0x42F) return cp + 32;
  return cp;
}

uint32_t UpperCp(uint32_t cp) {
  if (cp >= 'a' && cp <= 'z') return cp - 32;
  if (cp < 0xE0) return cp;
  if (cp <= 0xFE) return cp == 0xF7 ? cp : cp - 32;
  if (cp == 0xFF) return 0x178;
  if (cp == 0x131) return 'I';
  if ((cp >= 0x100 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177)) return (cp & 1) ? cp - 1 : cp;
  if ((cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E)) return (cp & 1) ? cp : cp - 1;
  if (cp == 0x3C2) return 0x3A3;
  if (cp >= 0x3B1 && cp <= 0x3C9) return cp - 32;
  if (cp >= 0x430 && cp <= 0x44F) return cp - 32;
  if (cp >= 0x450 && cp <= 0x45F) return cp - 80;
  return cp;
}

bool IsLetter(uint32_t cp) {
  if (cp < 0x80) return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
  if (cp < 0xC0 || cp == 0xD7 || cp == 0xF7) return false;
  if (cp >= 0x2000 && cp <= 0x2BFF) return false;  // punctuation, symbols, arrows
  return true;
}

template <class Map>
std::string MapUtf8(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      out += static_cast<char>(map(b));
      ++i;
      continue;
    }
    size_t len = 1;
    const uint32_t cp = DecodeAt(text, i, len);
    if (len == 1) {
      out += text[i];  // not UTF-8: kept as it is
    } else {
      AppendUtf8(out, map(cp));
    }
    i += len;
  }
  return out;
}

bool ReplaceAll(std::string& s, std::string_view what, std::string_view with) {
  size_t pos = s.find(what);
  if (pos == std::string::npos) return false;
  std::string out;
  out.reserve(s.size());
  size_t from = 0;
  while (pos != std::string::npos) {
    out.append(s, from, pos - from);
    out.append(with);
    from = pos + what.size();
    pos = s.find(what, from);
  }
  out.append(s, from, std::string::npos);
  s.swap(out);
  return true;
}

bool IsEdgePunctuation(char c) {
  return c == '*' || c == ',' || c == '-' || c == '.' || c == '/' || c == '\\';
}

}  // namespace

std::string_view TrimView(std::string_view text) {
  size_t b = 0;
  size_t e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  return text.substr(b, e - b);
}

std::string_view CutUtf8(std::string_view text, size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  size_t end = max_bytes;
  // Step back over continuation bytes to the start of the character that was cut.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

std::string LowerUtf8(std::string_view text) {
  return MapUtf8(text, LowerCp);
}
std::string UpperUtf8(std::string_view text) {
  return MapUtf8(text, UpperCp);
}

std::string LowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return out;
}

void TitleCase(const std::string& lower, std::string& s);
std::string TidyPunctuation(std::string s);

namespace {
bool IsAsciiText(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}
void CopyInto(std::string_view text, char* field, size_t size) {
  const std::string_view cut = CutUtf8(text, size - 1);
  std::memcpy(field, cut.data(), cut.size());
  std::memset(field + cut.size(), 0, size - cut.size());
}
}  // namespace

namespace {
// Per byte: its lower-case form, and whether it is a letter and whether it keeps a text off the
// quick path (above ASCII, or punctuation the tidying may change).
struct ByteClass {
  char lower[256];
  bool letter[256];
  bool special[256];
  ByteClass() {
    for (int i = 0; i < 256; ++i) {
      const char c = static_cast<char>(i);
      lower[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
      letter[i] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      special[i] = i >= 0x80 || c == '-' || c == '~' || c == '.' || c == '/' || c == '\\' || c == '*' || c == ',';
    }
  }
};
const ByteClass kByteClass;
}  // namespace

void CleanDatabaseTextInto(std::string_view text, char* field, size_t size) {
  text = TrimView(CutUtf8(text, size - 1));
  // Plain ASCII without punctuation to tidy (nearly every name) is title-cased straight into the
  // field in one pass; anything else takes the full way.
  if (text.size() < size) {
    bool after_letter = false;
    bool plain = true;
    char previous = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      const auto b = static_cast<unsigned char>(text[i]);
      plain &= !kByteClass.special[b] && !(b == ' ' && previous == ' ');
      previous = static_cast<char>(b);
      const char c = kByteClass.lower[b];
      const bool letter = kByteClass.letter[b];
      field[i] = letter && !after_letter ? static_cast<char>(c - 32) : c;
      after_letter = letter;
    }
    if (plain) {
      std::memset(field + text.size(), 0, size - text.size());
      return;
    }
  }
  CopyInto(CleanDatabaseText(text), field, size);
}

void UpperUtf8Into(std::string_view text, char* field, size_t size) {
  text = CutUtf8(text, size - 1);
  if (IsAsciiText(text)) {
    for (size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      field[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
    }
    std::memset(field + text.size(), 0, size - text.size());
    return;
  }
  CopyInto(UpperUtf8(text), field, size);
}

std::string CleanDatabaseText(std::string_view text) {
  text = TrimView(text);
  std::string s;
  const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) {
    // Lower case and title case in one pass.
    s.resize(text.size());
    bool after_letter = false;
    for (size_t i = 0; i < text.size(); ++i) {
      char c = text[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
      const bool letter = c >= 'a' && c <= 'z';
      s[i] = letter && !after_letter ? static_cast<char>(c - 32) : c;
      after_letter = letter;
    }
  } else {
    TitleCase(LowerUtf8(text), s);
  }
  return TidyPunctuation(std::move(s));
}

void TitleCase(const std::string& lower, std::string& s) {
  // Title case: a letter after a non-letter starts a word.
  s.reserve(lower.size());
  bool after_letter = false;
  for (size_t i = 0; i < lower.size();) {
    size_t len = 1;
    const uint32_t cp = DecodeAt(lower, i, len);
    const bool letter = len > 1 || cp < 0x80 ? IsLetter(cp) : false;
    if (letter && !after_letter) {
      if (len == 1)
        s += static_cast<char>(UpperCp(cp));
      else
        AppendUtf8(s, UpperCp(cp));
    } else {
      s.append(lower, i, len);
    }
    after_letter = letter;
    i += len;
  }
}

std::string TidyPunctuation(std::string s) {
  // Most names hold no punctuation to tidy.
  bool tidy = false;
  for (size_t i = 0; i < s.size() && !tidy; ++i) {
    const char c = s[i];
    tidy = c == '-' || c == '~' || c == '.' || c == '/' || c == '\\' || c == '*' || c == ',' ||
           (c == ' ' && i + 1 < s.size() && s[i + 1] == ' ');
  }
  // Tidy punctuation until nothing changes.
  for (bool changed = tidy; changed;) {
    changed = false;
    changed |= ReplaceAll(s, "--", "-");
    changed |= ReplaceAll(s, "~~", "~");
    changed |= ReplaceAll(s, "..", ".");
    changed |= ReplaceAll(s, "//", "/");
    changed |= ReplaceAll(s, "\\\\", "\\");
    changed |= ReplaceAll(s, " * ", "  ");
    changed |= ReplaceAll(s, " . ", "  ");
    changed |= ReplaceAll(s, " *", " ");
    changed |= ReplaceAll(s, " .", " ");
    changed |= ReplaceAll(s, "  ", " ");
    std::string_view v = TrimView(s);
    while (!v.empty() && (IsEdgePunctuation(v.front()) || IsEdgePunctuation(v.back()))) {
      if (IsEdgePunctuation(v.front())) v.remove_prefix(1);
      if (!v.empty() && IsEdgePunctuation(v.back())) v.remove_suffix(1);
      v = TrimView(v);
    }
    if (v.size() != s.size()) {
      s = std::string(v);
      changed = true;
    }
  }
  return std::string(TrimView(s));
}

namespace {
inline bool IsSeparator(char ch, std::string_view separators) {
  for (char s : separators)
    if (ch == s) return true;
  return false;
}
}  // namespace

void SplitDatabaseLine(std::string_view line, std::string_view separators, std::vector<std::string>& fields) {
  // The strings of earlier lines are reused, so a walk over a big file allocates little.
  size_t used = 0;
  auto next = [&]() -> std::string& {
    if (used == fields.size()) fields.emplace_back();
    std::string& f = fields[used++];
    f.clear();
    return f;
  };
  auto trim = [](std::string& f) {
    const std::string_view t = TrimView(f);
    if (t.size() != f.size()) f = std::string(t);
  };
  std::string* field = &next();
  bool quoted = false;
  size_t i = 0;
  while (i < line.size()) {
    // Ordinary characters are taken a run at a time.
    size_t run = i;
    while (run < line.size()) {
      const char c = line[run];
      if (static_cast<unsigned char>(c) < 0x20 || c == '"' || (!quoted && IsSeparator(c, separators))) break;
      ++run;
    }
    field->append(line.data() + i, run - i);
    if (run == line.size()) break;
    const char ch = line[run];
    if (ch == '"') {
      quoted = !quoted;
    } else if (static_cast<unsigned char>(ch) >= 0x20) {
      trim(*field);
      field = &next();
    }
    i = run + 1;
  }
  trim(*field);
  fields.resize(used);
  if (quoted && fields.size() > 1) fields.erase(fields.begin(), fields.end() - 1);
}

const std::vector<std::string_view>& DatabaseLineSplitter::Split(std::string_view line, std::string_view separators) {
  if (separators != separators_ || !kind_['"']) {
    separators_.assign(separators);
    std::fill(std::begin(kind_), std::end(kind_), uint8_t{0});
    for (int c = 0; c < 0x20; ++c) kind_[c] = 2;
    kind_[static_cast<unsigned char>('"')] = 2;
    for (char c : separators) kind_[static_cast<unsigned char>(c)] = 1;
  }
  // One pass cuts a plain line where it lies; a quote or a control character sends the line to
  // the full splitter instead.
  views_.clear();
  const char* start = line.data();
  const char* end = start + line.size();
  bool plain = true;
  for (const char* p = start; p < end; ++p) {
    const uint8_t kind = kind_[static_cast<unsigned char>(*p)];
    if (kind == 0) continue;
    if (kind == 2) {
      plain = false;
      break;
    }
    views_.push_back(TrimView(std::string_view(start, static_cast<size_t>(p - start))));
    start = p + 1;
  }
  if (plain) {
    views_.push_back(TrimView(std::string_view(start, static_cast<size_t>(end - start))));
    return views_;
  }
  views_.clear();
  SplitDatabaseLine(line, separators, owned_);
  for (const std::string& f : owned_) views_.emplace_back(f);
  return views_;
}

bool ParseInteger(std::string_view text, int64_t& value) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace varnholt
