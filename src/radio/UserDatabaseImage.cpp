#include "radio/UserDatabaseImage.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>

#include "support/Translate.h"

namespace varnholt {

namespace {

// The record part stays below the region by the header's room and a 1 KiB margin.
constexpr uint64_t kHeaderRoom = 10;
constexpr uint64_t kMargin = 1024;

// Latin letters with diacritics, U+00C0 to U+017F, by their base letters (from the code charts'
// names: "LATIN SMALL LETTER E WITH ACUTE" -> e); ligatures and letters of their own spelt out
// (AE, OE, IJ, sharp s -> ss, thorn -> th, eth -> d). "" for the two signs in the range.
constexpr const char* kLatinBase[0x180 - 0xC0] = {
    "A", "A", "A",  "A",  "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",   // C0
    "D", "N", "O",  "O",  "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "TH", "ss",  // D0
    "a", "a", "a",  "a",  "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",   // E0
    "d", "n", "o",  "o",  "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y",   // F0
    "A", "a", "A",  "a",  "A", "a", "C",  "c", "C", "c", "C", "c", "C", "c", "D",  "d",   // 100
    "D", "d", "E",  "e",  "E", "e", "E",  "e", "E", "e", "E", "e", "G", "g", "G",  "g",   // 110
    "G", "g", "G",  "g",  "H", "h", "H",  "h", "I", "i", "I", "i", "I", "i", "I",  "i",   // 120
    "I", "i", "IJ", "ij", "J", "j", "K",  "k", "k", "L", "l", "L", "l", "L", "l",  "L",   // 130
    "l", "L", "l",  "N",  "n", "N", "n",  "N", "n", "n", "N", "n", "O", "o", "O",  "o",   // 140
    "O", "o", "OE", "oe", "R", "r", "R",  "r", "R", "r", "S", "s", "S", "s", "S",  "s",   // 150
    "S", "s", "T",  "t",  "T", "t", "T",  "t", "U", "u", "U", "u", "U", "u", "U",  "u",   // 160
    "U", "u", "U",  "u",  "W", "w", "Y",  "y", "Y", "Z", "z", "Z", "z", "Z", "z",  "s",   // 170
};

// Further accented Latin letters: O and U with horn, S and T with comma below, and the
// Vietnamese letters of U+1EA0-U+1EF9, which run capital, small, capital ... per base letter.
const char* OtherLatinBase(uint32_t cp) {
  switch (cp) {
    case 0x1A0:
      return "O";
    case 0x1A1:
      return "o";
    case 0x1AF:
      return "U";
    case 0x1B0:
      return "u";
    case 0x218:
      return "S";
    case 0x219:
      return "s";
    case 0x21A:
      return "T";
    case 0x21B:
      return "t";
    default:
      break;
  }
  struct Run {
    uint32_t first, last;
    const char* capital;
    const char* small;
  };
  static constexpr Run kVietnamese[] = {{0x1EA0, 0x1EB7, "A", "a"}, {0x1EB8, 0x1EC7, "E", "e"},
                                        {0x1EC8, 0x1ECB, "I", "i"}, {0x1ECC, 0x1EE3, "O", "o"},
                                        {0x1EE4, 0x1EF1, "U", "u"}, {0x1EF2, 0x1EF9, "Y", "y"}};
  for (const Run& r : kVietnamese)
    if (cp >= r.first && cp <= r.last) return (cp - r.first) % 2 == 0 ? r.capital : r.small;
  return "";
}

// One code point from UTF-8 at `at`; false (one byte used) for bytes that are not UTF-8.
bool NextCodePoint(std::string_view s, size_t& at, uint32_t& cp) {
  const auto b = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
  const uint8_t lead = b(at);
  size_t n = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
  if (n == 0 || at + n > s.size()) {
    ++at;
    return false;
  }
  cp = n == 1 ? lead : n == 2 ? lead & 0x1F : n == 3 ? lead & 0x0F : lead & 0x07;
  for (size_t i = 1; i < n; ++i) {
    if ((b(at + i) & 0xC0) != 0x80) {
      ++at;
      return false;
    }
    cp = (cp << 6) | (b(at + i) & 0x3F);
  }
  static constexpr uint32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++at;
    return false;
  }
  at += n;
  return true;
}

void AppendDisplayText(std::string& out, std::string_view utf8) {
  for (size_t at = 0; at < utf8.size();) {
    uint32_t cp = 0;
    if (!NextCodePoint(utf8, at, cp)) {
      out += ' ';
      continue;
    }
    if (cp < 0x80) {
      out += cp < 0x20 || cp == 0x7F || cp == ',' ? ' ' : static_cast<char>(cp);
      continue;
    }
    const char* base = cp >= 0xC0 && cp < 0x180 ? kLatinBase[cp - 0xC0] : OtherLatinBase(cp);
    out += *base ? base : " ";
  }
}

}  // namespace

void AppendRadioDisplayText(std::string& out, std::string_view utf8) {
  AppendDisplayText(out, utf8);
}

std::string RadioDisplayText(std::string_view utf8) {
  std::string out;
  AppendDisplayText(out, utf8);
  return out;
}

uint64_t UserDatabaseRegion(uint64_t flash_size) {
  return flash_size > kUserDatabaseStart ? flash_size - kUserDatabaseStart : 0;
}

UserDatabaseImage BuildUserDatabaseImage(const std::vector<DmrIdEntry>& entries, uint64_t flash_size,
                                         const std::function<bool(const DmrIdEntry&)>& keep) {
  UserDatabaseImage image;
  const uint64_t region = UserDatabaseRegion(flash_size);
  const uint64_t limit = region > kHeaderRoom + kMargin + 2 ? region - kHeaderRoom - kMargin - 2 : 0;
  std::string records;
  records.reserve(static_cast<size_t>(std::min<uint64_t>(limit, entries.size() * 64)));
  // The texts in line order after the ID: call sign, (the empty field), city, state, name,
  // country.
  std::string fields[5];
  char id[12];
  bool full = false;
  for (const DmrIdEntry& e : entries) {
    if (keep && !keep(e)) continue;
    ++image.considered;
    if (full) continue;
    const char(*texts[5])[kDatabaseTextSize] = {&e.callsign, &e.city, &e.state, &e.name, &e.country};
    size_t length = 0;
    for (int f = 0; f < 5; ++f) {
      fields[f].clear();
      AppendDisplayText(fields[f], EntryText(*texts[f]));
      length += fields[f].size();
    }
    const size_t id_length = static_cast<size_t>(std::to_chars(id, id + sizeof id, e.id).ptr - id);
    length += id_length + 6 + 1;     // six commas, the LF
    for (int f : {3, 2, 1, 0, 4}) {  // from the end, the country last
      if (length <= kUserDatabaseLineCap) break;
      const size_t cut = std::min(fields[f].size(), length - kUserDatabaseLineCap);
      fields[f].resize(fields[f].size() - cut);
      length -= cut;
    }
    if (records.size() + length > limit) {
      full = true;
      continue;
    }
    records.append(id, id_length);
    records += ',';
    records += fields[0];
    records += ",,";
    for (int f = 1; f < 5; ++f) {
      records += fields[f];
      records += f < 4 ? ',' : '\n';
    }
    ++image.written;
  }
  const std::string header = std::to_string(records.size()) + "\n";
  image.bytes.reserve(header.size() + records.size() + 2);
  image.bytes.assign(header.begin(), header.end());
  image.bytes.insert(image.bytes.end(), records.begin(), records.end());
  image.bytes.push_back(0);
  image.bytes.push_back(0);
  return image;
}

std::string UserDatabaseFitText(const UserDatabaseImage& image, uint64_t flash_size) {
  const uint64_t region = UserDatabaseRegion(flash_size);
  const std::string room =
      region >= (1u << 20) ? std::to_string(region >> 20) + " MiB" : std::to_string(region >> 10) + " KiB";
  return FormatText(VT("UserDatabase", "%1 of %2 entries fit in the radio's %3"),
                    {std::to_string(image.written), std::to_string(image.considered), room});
}

}  // namespace varnholt
