/*
 * Decodes text of uncertain encoding into UTF-8 and reads it line by line. A UTF-16 byte order
 * mark leads to conversion, a UTF-8 mark is skipped, valid UTF-8 is kept, and anything else is
 * read as Windows-1252. TextLineReader walks its text with pos_ and number_, skips empty and blank
 * lines, stops for good at the first line longer than max_line_, and can give back the last line
 * once more. FindTooLongLine looks ahead over copies of that same state. The remaining functions
 * split CSV fields, cut texts to UTF-16 lengths, lower letters and parse frequencies.
 */
#include "support/CsvText.h"

#include <algorithm>
#include <cstring>

#include "support/Text.h"
#include "support/Translate.h"

namespace varnholt {

namespace {
// Windows-1252 0x80-0x9F; the five unassigned bytes map to the C1 controls of the same value.
constexpr char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// UTF-16 in the given byte order to UTF-8; a lone surrogate becomes U+FFFD, an odd last byte
// is dropped.
std::string Utf16BytesToUtf8(std::string_view bytes, bool big_endian) {
  std::string out;
  out.reserve(bytes.size() / 2 + bytes.size() / 8);
  auto unit = [&](size_t i) -> char16_t {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<char16_t>(big_endian ? (a << 8) | b : (b << 8) | a);
  };
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char32_t cp = unit(i);
    // A high surrogate is paired only when a whole next unit exists.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 3 < bytes.size()) {
      const char16_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // For example, D83D followed by DE00 gives 0x1F600.
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    // Any surrogate left unpaired becomes U+FFFD.
    if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;
    AppendUtf8(out, cp);
  }
  return out;
}

// Covers the space and every control byte, NUL included.
bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= 0x20;
}
}  // namespace

bool IsValidUtf8(std::string_view s) {
  size_t i = 0;
  const size_t n = s.size();
  while (i < n) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t len;
    char32_t cp;
    if ((c & 0xE0) == 0xC0) {
      len = 2;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4;
      cp = c & 0x07;
    } else {
      // Continuation bytes 0x80..0xBF and bytes from 0xF8 up cannot start a sequence.
      return false;
    }
    // A sequence cut off by the end of the text is invalid.
    if (i + len > n) return false;
    for (size_t k = 1; k < len; ++k) {
      unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += len;
  }
  return true;
}

// Bytes 0xA0..0xFF have the same code points in Windows-1252 as in Unicode, so the byte itself is
// appended.
void AppendWindows1252(std::string& out, std::string_view bytes) {
  for (char ch : bytes) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x80)
      out.push_back(ch);
    else if (c < 0xA0)
      AppendUtf8(out, kCp1252High[c - 0x80]);
    else
      AppendUtf8(out, c);
  }
}

std::string DecodeText8(std::span<const uint8_t> bytes) {
  std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // FE FF marks big-endian UTF-16 and FF FE little-endian.
  if (raw.size() >= 2 && (raw.substr(0, 2) == "\xFF\xFE" || raw.substr(0, 2) == "\xFE\xFF"))
    return Utf16BytesToUtf8(raw.substr(2), raw[0] == '\xFE');
  if (raw.size() >= 3 && raw.substr(0, 3) == "\xEF\xBB\xBF") raw.remove_prefix(3);
  if (IsValidUtf8(raw)) return std::string(raw);
  std::string out;
  out.reserve(raw.size() + raw.size() / 4);
  AppendWindows1252(out, raw);
  return out;
}

// text_ views either converted_ or the caller's bytes, so without UTF-16 conversion the caller's
// bytes must outlive the reader.
TextLineReader::TextLineReader(std::string_view bytes, size_t max_line) : max_line_(max_line) {
  if (bytes.size() >= 2 && (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF")) {
    converted_ = Utf16BytesToUtf8(bytes.substr(2), bytes[0] == '\xFE');
    text_ = converted_;
  } else {
    text_ = bytes;
  }
  if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
}

int TextLineReader::CountLines() const {
  // One more than the number of LF bytes, so text ending in LF counts a final empty line; blank
  // lines are counted too.
  int n = 1;
  for (const char* p = text_.data();
       (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(text_.data() + text_.size() - p)))); ++p)
    ++n;
  return n;
}

std::string FormatTooLongLine(std::string_view sentence, const TextLineReader& reader) {
  return FormatText(sentence, {std::to_string(reader.too_long_line()), std::to_string(reader.max_line())});
}

std::string TooLongLineMessage(const TextLineReader& reader, const std::string& what) {
  return "Line " + std::to_string(reader.too_long_line()) + " is longer than " + std::to_string(reader.max_line()) +
         " bytes: the file is not " + what + ".";
}

namespace {

// Bytes 0x20..0x7E only: text that needs neither decoding nor blanking.
bool IsPlainAscii(const char* p, size_t n) {
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t x;
    std::memcpy(&x, p + i, 8);
    // A byte with the high bit, or below 0x20 (x - 0x20 borrows into its high bit), or 0x7F.
    const uint64_t high = x & 0x8080808080808080ull;
    // For a byte below 0x20, subtracting 0x20 borrows into its high bit. The "& ~x" drops bytes
    // that were already high, and a borrow reaching a neighbour only happens when a lower byte has
    // already failed.
    const uint64_t low = (x - 0x2020202020202020ull) & ~x & 0x8080808080808080ull;
    // XOR with 0x7F turns each 0x7F byte into zero, which the same borrow test then finds.
    const uint64_t del =
        ((x ^ 0x7F7F7F7F7F7F7F7Full) - 0x0101010101010101ull) & ~(x ^ 0x7F7F7F7F7F7F7F7Full) & 0x8080808080808080ull;
    if (high | low | del) return false;
  }
  for (; i < n; ++i) {
    const auto c = static_cast<unsigned char>(p[i]);
    if (c < 0x20 || c >= 0x7F) return false;
  }
  return true;
}

// Where the line starting at `begin` ends (CR or LF), looked for in at most `window` bytes;
// `window` when neither comes.
size_t LineLength(const char* begin, size_t window) {
  // The search is limited to the window (max_line_ + 1), so a huge line is scanned only that far.
  const void* lf = std::memchr(begin, '\n', window);
  size_t n = lf ? static_cast<size_t>(static_cast<const char*>(lf) - begin) : window;
  // A CR also ends a line. In CRLF the LF then starts a zero-length line, which the callers skip.
  if (const void* cr = std::memchr(begin, '\r', n)) n = static_cast<size_t>(static_cast<const char*>(cr) - begin);
  return n;
}

}  // namespace

// Works on copies of pos_ and number_, and stores number_ and too_long_ only when it finds an
// overlong line. A later Next then returns false.
bool TextLineReader::FindTooLongLine() {
  const size_t n = text_.size();
  int number = number_;
  for (size_t pos = pos_; pos < n;) {
    const size_t length = LineLength(text_.data() + pos, std::min(n - pos, max_line_ + 1));
    // Empty lines are skipped without being counted, as in Next, so both number lines alike.
    if (length == 0) {
      ++pos;
      continue;
    }
    ++number;
    if (length > max_line_) {
      too_long_ = true;
      number_ = number;
      return true;
    }
    pos += length + 1;
  }
  return false;
}

bool TextLineReader::Next(TextLine& line) {
  // last_ may view line_, so a line given back is only valid until the next decoding Next.
  if (unread_) {
    unread_ = false;
    line = last_;
    return true;
  }
  if (too_long_) return false;
  const size_t n = text_.size();
  while (pos_ < n) {
    const char* begin = text_.data() + pos_;
    const size_t length = LineLength(begin, std::min(n - pos_, max_line_ + 1));
    if (length == 0) {
      ++pos_;
      continue;
    }
    ++number_;
    if (length > max_line_) {
      too_long_ = true;
      return false;
    }
    // Kept at n when the last line has no line end.
    pos_ = std::min(pos_ + length + 1, n);
    std::string_view t(begin, length);
    bool nul = false;
    if (!IsPlainAscii(begin, length)) {
      // Only lines that need it are decoded and blanked in a copy; plain ones are read in place.
      line_.clear();
      if (IsValidUtf8(t))
        line_.assign(t);
      else
        AppendWindows1252(line_, t);
      // Control bytes become blanks, and nul records whether one of them was NUL.
      for (char& c : line_)
        if (static_cast<unsigned char>(c) < 0x20) {
          nul |= c == '\0';
          c = ' ';
        }
      t = line_;
    }
    while (!t.empty() && IsBlank(t.front())) t.remove_prefix(1);
    while (!t.empty() && IsBlank(t.back())) t.remove_suffix(1);
    // A line of blanks only is skipped, but it has already been counted in number_.
    if (t.empty()) continue;
    last_ = {t, number_, nul};
    line = last_;
    return true;
  }
  return false;
}

// Quote characters toggle quoting and are dropped, so "a""b" becomes ab. The result is false when
// a quote is left open.
bool SplitCsvFields(std::string_view line, std::vector<std::string>& fields, bool keep_empty_last) {
  fields.clear();
  std::string current;
  bool quoted = false;
  auto push = [&] {
    size_t b = 0, e = current.size();
    while (b < e && IsBlank(current[b])) ++b;
    while (e > b && IsBlank(current[e - 1])) --e;
    fields.emplace_back(current, b, e - b);
    current.clear();
  };
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      push();
    } else {
      current.push_back(c);
    }
  }
  // The final push means "a,b" gives two fields and an empty line gives one empty field, so fields
  // is never empty here.
  push();
  // Drops the empty field after a trailing comma unless the caller keeps it.
  if (!keep_empty_last && fields.back().empty()) fields.pop_back();
  return !quoted;
}

std::string CutToUnits(std::string_view utf8, size_t units) {
  std::u16string u = Utf8ToUtf16(utf8);
  if (u.size() > units) {
    size_t keep = units;
    // A cut that would split a surrogate pair drops its high half too: a limit of 3 units on "ab"
    // followed by an emoji keeps "ab".
    if (keep > 0 && u[keep - 1] >= 0xD800 && u[keep - 1] <= 0xDBFF) --keep;
    u.resize(keep);
  }
  return Utf16ToUtf8(u);
}

std::u16string LowerName(std::u16string_view name) {
  std::u16string s(name);
  for (char16_t& c : s)
    if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) c = static_cast<char16_t>(c + 32);
  return s;
}

// Returns hertz, taking a dot or a comma as the one decimal separator. Digits after the sixth
// decimal are ignored. "145.5" gives 145 and 5, the fraction is padded to 500000, and the result
// is 145500000.
std::optional<uint64_t> ParseMegahertz(std::string_view text) {
  std::string t = TrimAscii(text);
  if (t.empty()) return std::nullopt;
  uint64_t whole = 0, fraction = 0;
  int fraction_digits = 0;
  bool point = false, digits = false;
  for (char c : t) {
    if (c == '.' || c == ',') {
      if (point) return std::nullopt;
      point = true;
    } else if (c >= '0' && c <= '9') {
      digits = true;
      if (!point) {
        // The guard keeps whole small enough that the multiplication by 1000000 below cannot
        // overflow.
        if (whole > 100000) return std::nullopt;  // far beyond any radio band
        whole = whole * 10 + static_cast<uint64_t>(c - '0');
      } else if (fraction_digits < 6) {
        fraction = fraction * 10 + static_cast<uint64_t>(c - '0');
        ++fraction_digits;
      }
    } else {
      return std::nullopt;
    }
  }
  // A text with no digit at all, such as ".", is rejected.
  if (!digits) return std::nullopt;
  while (fraction_digits < 6) {
    fraction *= 10;
    ++fraction_digits;
  }
  return whole * 1000000 + fraction;
}

}  // namespace varnholt
