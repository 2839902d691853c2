/*
 * Converts between UTF-8 and UTF-16, trims blanks, changes ASCII case and parses decimal integers.
 * Utf8ToUtf16 decodes one sequence per step. It turns any malformed or overlong sequence, any
 * surrogate and anything above U+10FFFF into U+FFFD. Utf16ToUtf8 pairs surrogates and writes each
 * code point through AppendUtf8. The trimming and case helpers return changed copies.
 */
#include "support/Text.h"

#include <limits>

namespace varnholt {

std::u16string Utf8ToUtf16(std::string_view s) {
  std::u16string out;
  // No UTF-8 sequence yields more UTF-16 units than it has bytes (4 bytes give 2 units), so this
  // reserve always suffices.
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // A lead byte that fits no pattern or starts a truncated sequence (a stray continuation byte,
    // 0xF8 or above, a cut-off end) becomes one U+FFFD. Decoding then resumes at the next byte.
    char32_t cp = 0xFFFD;
    size_t len = 1;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0 && i + 1 < s.size() && (s[i + 1] & 0xC0) == 0x80) {
      cp = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F);
      len = 2;
      // An overlong form still consumes both bytes: C0 80 would decode to 0 and becomes U+FFFD.
      if (cp < 0x80) cp = 0xFFFD;
    } else if ((c & 0xF0) == 0xE0 && i + 2 < s.size() && (s[i + 1] & 0xC0) == 0x80 && (s[i + 2] & 0xC0) == 0x80) {
      cp = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
      len = 3;
      if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    } else if ((c & 0xF8) == 0xF0 && i + 3 < s.size() && (s[i + 1] & 0xC0) == 0x80 && (s[i + 2] & 0xC0) == 0x80 &&
               (s[i + 3] & 0xC0) == 0x80) {
      cp = ((c & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
      len = 4;
      // F4 90 80 80 would decode to 0x110000, which is beyond Unicode, so it becomes U+FFFD.
      if (cp < 0x10000 || cp > 0x10FFFF) cp = 0xFFFD;
    }
    // U+1F600: 0xF600 after the subtraction, high unit 0xD800 + 0x3D = 0xD83D, low unit 0xDC00 +
    // 0x200 = 0xDE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += len;
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
  // The byte count follows the value, for example U+00E9 gives 0xC0 | 3 = C3 and 0x80 | 0x29 = A9.
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string Utf16ToUtf8(std::u16string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t cp = s[i];
    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. An unpaired surrogate of either
    // kind becomes U+FFFD.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    AppendUtf8(out, cp);
  }
  return out;
}

bool IsBlankUnit(char16_t c) {
  // Control characters and blanks, as the radio vendors' software trims them, plus the
  // Unicode spaces.
  return c <= 0x20 || c == 0x7F || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
         c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

std::u16string TrimUtf16(std::u16string_view t) {
  size_t b = 0, e = t.size();
  while (b < e && IsBlankUnit(t[b])) ++b;
  while (e > b && IsBlankUnit(t[e - 1])) --e;
  return std::u16string(t.substr(b, e - b));
}

std::string TrimAscii(std::string_view t) {
  size_t b = 0, e = t.size();
  while (b < e && static_cast<unsigned char>(t[b]) <= 0x20) ++b;
  while (e > b && static_cast<unsigned char>(t[e - 1]) <= 0x20) --e;
  return std::string(t.substr(b, e - b));
}

std::string ToLowerAscii(std::string_view t) {
  std::string s(t);
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string ToUpperAscii(std::string_view t) {
  std::string s(t);
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

std::optional<long long> ParseIntegerSaturated(std::string_view text) {
  std::string t = TrimAscii(text);
  if (t.empty()) return std::nullopt;
  size_t i = 0;
  bool negative = false;
  // One sign at most. " +12 " gives 12, while "-" alone, "1 2" and "--1" give nullopt.
  if (t[0] == '+' || t[0] == '-') {
    negative = t[0] == '-';
    ++i;
  }
  if (i >= t.size()) return std::nullopt;
  long long v = 0;
  const long long limit = std::numeric_limits<long long>::max();
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return std::nullopt;
    int d = t[i] - '0';
    // This test keeps v * 10 + d within the maximum. "9223372036854775808" therefore gives the
    // maximum, and a negative overflow gives its negation, not the minimum.
    if (v > (limit - d) / 10)
      v = limit;
    else
      v = v * 10 + d;
  }
  return negative ? -v : v;
}

}  // namespace varnholt
