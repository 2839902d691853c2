/*
 * Converts the image's stored encodings to and from numbers and text: BCD frequencies, tone codes,
 * UTF-16 name fields, 24-bit DMR IDs and nibble-packed DTMF strings. Frequency text is parsed into
 * Hz and clamped to the radio's bands through BandLimits and ClampToBands. The tone table is built
 * once on first use and then shared by ToneIndex and ToneText. Decimal text is produced with
 * std::to_chars and read with std::from_chars, so the output does not depend on the C locale.
 */
#include "codeplug/Encodings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "support/Translate.h"

namespace varnholt {

// ---------------------------------------------------------------- frequencies

std::string FormatFrequency(const uint8_t* p, char decimal_sign) {
  // Adding to '0' maps nibbles 0-9 to digits; a nibble above 9 becomes the character after '9'.
  auto hi = [](uint8_t b) { return static_cast<char>(0x30 + (b >> 4)); };
  auto lo = [](uint8_t b) { return static_cast<char>(0x30 + (b & 0x0F)); };
  std::string s;
  s.reserve(9);
  // Example: bytes 00 00 85 43 (p[0] first) give "438" from p[3] and the high nibble of p[2], then
  // "50000", so the result is "438.50000".
  s += hi(p[3]);
  s += lo(p[3]);
  s += hi(p[2]);
  s += decimal_sign;
  s += lo(p[2]);
  s += hi(p[1]);
  s += lo(p[1]);
  s += hi(p[0]);
  s += lo(p[0]);
  return s;
}

std::optional<uint32_t> DecodeFrequency(const uint8_t* p) {
  uint32_t v = 0;
  // Reads from the most significant byte down, two decimal digits per byte; 43 85 00 00 gives
  // 43850000, times 10 is 438500000 Hz.
  for (int i = 3; i >= 0; --i) {
    uint8_t h = p[i] >> 4, l = p[i] & 0x0F;
    if (h > 9 || l > 9) return std::nullopt;
    v = v * 100 + h * 10 + l;
  }
  return v * 10;
}

void EncodeFrequency(uint32_t hz, uint8_t* p) {
  if (hz > 999999999u) hz = 999999999u;
  // Example: 438500000 Hz gives 43850000 units, stored as p[0]=0x00, p[1]=0x00, p[2]=0x85,
  // p[3]=0x43.
  uint32_t units = hz / 10;  // eight digits of 10 Hz
  for (int i = 0; i < 4; ++i) {
    uint32_t two = units % 100;
    units /= 100;
    p[i] = static_cast<uint8_t>(((two / 10) << 4) | (two % 10));
  }
}

std::optional<BandRange> BandLimits(uint8_t code) {
  switch (code) {
    case 0:
      return BandRange{136000000, 174000000};
    case 1:
      return BandRange{350000000, 400000000};
    case 2:
      return BandRange{400000000, 480000000};
    case 3:
      return BandRange{450000000, 520000000};
    default:
      return std::nullopt;
  }
}

uint32_t ClampToBands(uint64_t hz, int model, uint8_t band_a, uint8_t band_b) {
  // Only models 3 to 7 have a second band; any other model ignores band_b.
  bool dual = model >= 3 && model <= 7;
  std::optional<BandRange> a = BandLimits(band_a);
  std::optional<BandRange> b = dual ? BandLimits(band_b) : std::nullopt;
  if (!a) {
    // No usable band A (an erased basic information block): fall back to band B, else to
    // what the encoding can hold.
    a = b;
    b.reset();
  }
  if (!a) return static_cast<uint32_t>(std::min<uint64_t>(hz, kMaxFrequencyHz));
  if (!dual) return static_cast<uint32_t>(std::clamp<uint64_t>(hz, a->low_hz, a->high_hz));
  // On dual-band models a frequency inside either band passes unchanged.
  if (hz >= a->low_hz && hz <= a->high_hz) return static_cast<uint32_t>(hz);
  if (b && hz >= b->low_hz && hz <= b->high_hz) return static_cast<uint32_t>(hz);
  // A frequency outside both bands snaps to an edge of band A only. Example: A is code 2 (400-480
  // MHz) and B is code 0: 200 MHz gives 400 MHz and 500 MHz gives 480 MHz.
  return hz >= a->low_hz ? a->high_hz : a->low_hz;
}

std::optional<uint32_t> ParseFrequencyText(std::string_view text, int model, const uint8_t* basic_info) {
  std::string kept;
  // Everything except digits and the two decimal separators is dropped, so "438.5 MHz" reads as
  // "438.5".
  for (char c : text)
    if ((c >= '0' && c <= '9') || c == '.' || c == ',') kept += c;
  if (kept.empty()) return std::nullopt;
  std::string digits;
  bool point = false;
  int fraction = 0;
  for (char c : kept) {
    if (c == '.' || c == ',') {
      point = true;
      continue;
    }
    digits += c;
    // Any later separator only sets the flag again. Digits are kept up to the sixth after a
    // separator, which is 1 Hz resolution.
    if (point && ++fraction >= 6) break;
  }
  // Leading zeros are stripped so that they do not count toward the nine-digit limit below.
  size_t nz = digits.find_first_not_of('0');
  digits = nz == std::string::npos ? std::string() : digits.substr(nz);
  // Pads to six fraction digits, making the string a count of Hz. "438.5" becomes "438500000" and
  // "145" becomes "145000000". A string already longer than 8 digits is taken as Hz unchanged.
  while (digits.size() <= 8 && fraction < 6) {
    digits += '0';
    ++fraction;
  }
  if (digits.empty()) return std::nullopt;
  uint64_t hz = 0;
  for (char c : digits) {
    // Saturates on very long input instead of wrapping; ClampToBands then brings the value into
    // range.
    if (hz > (std::numeric_limits<uint64_t>::max() - 9) / 10) {
      hz = std::numeric_limits<uint64_t>::max();
      break;
    }
    hz = hz * 10 + static_cast<uint64_t>(c - '0');
  }
  // Without basic information both codes are 0xFF, which BandLimits rejects, so only
  // kMaxFrequencyHz limits the value.
  uint8_t band_a = basic_info ? basic_info[1] : 0xFF;
  uint8_t band_b = basic_info ? basic_info[2] : 0xFF;
  return ClampToBands(hz, model, band_a, band_b);
}

bool FrequencyKeyAccepted(char32_t key, std::string_view current) {
  // Control characters such as backspace always pass.
  if (key < 32) return true;
  if (key >= '0' && key <= '9') return true;
  // At most one separator of either kind is allowed in the box.
  if (key == '.' || key == ',') return current.find_first_of(".,") == std::string_view::npos;
  return false;
}

namespace {
std::optional<double> ParseMhz(std::string_view text, char decimal_sign) {
  std::string t = TrimAscii(text);
  for (char& c : t)
    if (c == decimal_sign) c = '.';
  if (t.empty()) return std::nullopt;
  const char* first = t.data();
  // std::from_chars does not accept a leading '+', so it is skipped here.
  if (*first == '+') ++first;
  double v = 0;
  auto [ptr, ec] = std::from_chars(first, t.data() + t.size(), v);
  // The whole text must be consumed; the finiteness check rejects "inf" and "nan", which
  // from_chars parses.
  if (ec != std::errc() || ptr != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}
}  // namespace

std::string FormatDecimal(double value, int decimals, char decimal_sign, int width, bool plus_sign) {
  char buf[64];
  char* first = buf;
  // A zero also gets the '+' because the test is value >= 0.
  if (plus_sign && value >= 0) *first++ = '+';
  auto [end, ec] = std::to_chars(first, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  if (ec != std::errc()) return {};
  std::string s(buf, end);
  if (decimal_sign != '.')
    for (char& c : s)
      if (c == '.') c = decimal_sign;
  if (width > 0 && s.size() < static_cast<size_t>(width)) s.insert(0, static_cast<size_t>(width) - s.size(), ' ');
  return s;
}

std::string FormatOffsetText(std::string_view rx_text, std::string_view tx_text, char decimal_sign) {
  auto rx = ParseMhz(rx_text, decimal_sign);
  auto tx = ParseMhz(tx_text, decimal_sign);
  if (!rx || !tx) return "";
  // Compare in 10 Hz steps so that binary fractions do not leave a tiny non-zero offset.
  long long diff10 = std::llround(*tx * 100000.0) - std::llround(*rx * 100000.0);
  if (diff10 == 0) return "";
  std::string s = FormatDecimal(static_cast<double>(diff10) / 100000.0, 5, decimal_sign, 0, true);
  return s;
}

// ---------------------------------------------------------------- tones

uint16_t EncodeToneCode(int v) {
  v = std::clamp(v, 0, 15999);
  // One decimal digit per nibble: 885 (88.5 Hz) gives 0x0885, DCS 8023 gives 0x8023, and inverted
  // 12023 gives 0xC023 because the top nibble holds v / 1000.
  return static_cast<uint16_t>(((v / 1000) << 12) | ((v % 1000 / 100) << 8) | ((v % 100 / 10) << 4) | (v % 10));
}

namespace {
constexpr double kCtcss[50] = {67.0,  69.3,  71.9,  74.4,  77.0,  79.7,  82.5,  85.4,  88.5,  91.5,
                               94.8,  97.4,  100.0, 103.5, 107.2, 110.9, 114.8, 118.8, 123.0, 127.3,
                               131.8, 136.5, 141.3, 146.2, 151.4, 156.7, 159.8, 162.2, 165.5, 167.9,
                               171.3, 173.8, 177.3, 179.9, 183.5, 186.2, 189.9, 192.8, 196.6, 199.5,
                               203.5, 206.5, 210.7, 218.1, 225.7, 229.1, 233.6, 241.8, 250.3, 254.1};
constexpr int kDcs[104] = {23,  25,  26,  31,  32,  36,  43,  47,  51,  53,  54,  65,  71,  72,  73,  74,  114, 115,
                           116, 122, 125, 131, 132, 134, 143, 145, 152, 155, 156, 162, 165, 172, 174, 205, 212, 223,
                           225, 226, 243, 244, 245, 246, 251, 252, 255, 261, 263, 265, 266, 271, 274, 306, 311, 315,
                           325, 331, 332, 343, 346, 351, 356, 364, 365, 371, 411, 412, 413, 423, 431, 432, 445, 446,
                           452, 454, 455, 462, 464, 465, 466, 503, 506, 516, 523, 526, 532, 546, 565, 606, 612, 624,
                           627, 631, 632, 654, 662, 664, 703, 712, 723, 731, 732, 734, 743, 754};

std::vector<ToneEntry> BuildToneTable() {
  std::vector<ToneEntry> t;
  // 1 + 50 + 104 + 104 entries.
  t.reserve(259);
  t.push_back({kNoTone, VN("Caption", "None")});
  char buf[32];
  for (double f : kCtcss) {
    // Rounding to whole tenths keeps a value just below x.5 after the multiply from truncating one
    // tenth low.
    int tenths = static_cast<int>(f * 10 + 0.5);
    t.push_back({EncodeToneCode(tenths), FormatDecimal(tenths / 10.0, 1) + " Hz"});
  }
  for (int code : kDcs) {
    std::snprintf(buf, sizeof buf, "D %d", code);
    t.push_back({EncodeToneCode(8000 + code), buf});
  }
  for (int code : kDcs) {
    std::snprintf(buf, sizeof buf, "D %d inv", code);
    t.push_back({EncodeToneCode(12000 + code), buf});
  }
  return t;
}
}  // namespace

const std::vector<ToneEntry>& ToneTable() {
  // Built once, on the first call; C++ makes the initialisation of this static thread-safe.
  static const std::vector<ToneEntry> table = BuildToneTable();
  return table;
}

int ToneIndex(uint16_t code) {
  // A stored 0 is treated the same as 0xFFFF, so both find the "None" entry at index 0.
  if (code == 0) code = kNoTone;
  const auto& t = ToneTable();
  for (size_t i = 0; i < t.size(); ++i)
    if (t[i].code == code) return static_cast<int>(i);
  return -1;
}

std::string ToneText(uint16_t code) {
  int i = ToneIndex(code);
  return i < 0 ? std::string() : ToneTable()[i].text;
}

// ---------------------------------------------------------------- names

std::u16string ReadNameField(const uint8_t* field, int record_number, int units) {
  std::u16string s;
  char16_t first = static_cast<char16_t>(ReadU16(field));
  // A first unit of 0x0000 yields an empty name even when record_number is set. A first unit of
  // 0xFFFF instead ends the loop at once and yields "no_name-<n>".
  if (first == 0x0000) return s;
  for (int i = 0; i < units; ++i) {
    char16_t c = static_cast<char16_t>(ReadU16(field + 2 * i));
    if (c == 0x0000 || c == 0xFFFF) break;
    s.push_back(c);
  }
  s = TrimUtf16(s);
  // Example: a name of only blanks in record 5 reads as "no_name-5".
  if (s.empty() && record_number > 0) s = Utf8ToUtf16("no_name-" + std::to_string(record_number));
  return s;
}

void WriteNameField(uint8_t* field, std::u16string_view text, int units) {
  std::u16string t = TrimUtf16(text);
  // Text beyond `units` is cut off and shorter text is padded with 0x0000, so every unit of the
  // field is written.
  for (int i = 0; i < units; ++i) WriteU16(field + 2 * i, i < static_cast<int>(t.size()) ? t[i] : 0);
}

bool IsRecordUsed(const uint8_t* name_field) {
  uint16_t first = ReadU16(name_field);
  return first != 0x0000 && first != 0xFFFF;
}

int CountUsedRecords(const uint8_t* block, int count, size_t record_size, size_t name_offset) {
  if (!block) return 0;
  int n = 0;
  while (n < count && IsRecordUsed(block + static_cast<size_t>(n) * record_size + name_offset)) ++n;
  return n;
}

// ---------------------------------------------------------------- DMR ID, DTMF, integers

void WriteDmrId24(uint8_t* p, uint64_t id) {
  // Values above 24 bits are clamped, not truncated; the bytes are stored least significant first.
  if (id > kMaxDmrId) id = kMaxDmrId;
  p[0] = static_cast<uint8_t>(id);
  p[1] = static_cast<uint8_t>(id >> 8);
  p[2] = static_cast<uint8_t>(id >> 16);
}

void WriteDtmfDigits(uint8_t* count, uint8_t* digits, std::string_view text) {
  // Pre-filling with 0xFF leaves 0xF in every nibble that no digit writes.
  std::fill(digits, digits + 15, 0xFF);
  std::string t = TrimAscii(text);
  int packed = 0, examined = 0;
  for (char c : t) {
    // Counts every character it looks at, including skipped ones, so nothing after the 30th
    // character is used; at most 30 digits fit the 15 bytes.
    if (examined++ >= 30) break;
    int code;
    if (c >= '0' && c <= '9')
      code = c - '0';
    else if (c >= 'A' && c <= 'D')
      code = 10 + (c - 'A');
    else if (c >= 'a' && c <= 'd')
      code = 10 + (c - 'a');
    else if (c == '*')
      code = 14;
    else if (c == '#')
      code = 15;
    else
      continue;
    uint8_t& b = digits[packed / 2];
    if (packed % 2 == 0)
      b = static_cast<uint8_t>((b & 0xF0) | code);
    else
      b = static_cast<uint8_t>((b & 0x0F) | (code << 4));
    ++packed;
  }
  *count = static_cast<uint8_t>(packed);
}

std::string ReadDtmfDigits(const uint8_t* count, const uint8_t* digits) {
  static const char kChars[] = "0123456789ABCD*#";
  // The cap keeps an erased count of 0xFF from reading past the 15 digit bytes.
  int n = std::min<int>(*count, 30);
  std::string s;
  for (int i = 0; i < n; ++i) {
    uint8_t b = digits[i / 2];
    s += kChars[(i % 2 == 0) ? (b & 0x0F) : (b >> 4)];
  }
  return s;
}

}  // namespace varnholt
