/*
 * Keeps the repeater list as a vector of fixed-size RepeaterEntry records sorted by ascending,
 * unique ID, fills it from text lists and stores it as a cache file. ImportRepeaterText recognises
 * one of three layouts from a header line (or reads the comma layout A when there is none), splits
 * each record with SplitRecord, checks and converts its fields, and holds the results compactly in
 * PendingEntries until the whole list has been read, so a list that would exceed kMaxRepeaters
 * changes nothing. Existing IDs are then overwritten, keeping fields the format does not carry,
 * and new IDs are merged in by ID. The cache is a checksummed header followed by the raw or
 * LZ4-packed entries; reading checks every entry before entries_ takes them.
 */
#include "databases/RepeaterDatabase.h"

#include <fcntl.h>
#include <lz4.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>

#include "codeplug/Encodings.h"
#include "databases/DatabaseText.h"
#include "databases/DmrIdDatabase.h"
#include "databases/RepeaterLocation.h"
#include "support/AtomicFile.h"
#include "support/CsvText.h"
#include "support/Translate.h"

namespace varnholt {

// The numbers inside entries go to the cache and into PendingEntries with their in-memory byte
// order, so this pins that order to little-endian.
static_assert(std::endian::native == std::endian::little, "entries are stored as they lie in memory");

// ---------------------------------------------------------------- small helpers

bool HasCoordinates(const RepeaterEntry& e) {
  // An entry at exactly 0,0 counts as having no coordinates; that is also what a zeroed entry
  // holds when its list gave none.
  return e.latitude != 0.0 || e.longitude != 0.0;
}

// A field filled to its last byte without a terminator yields all `size` bytes instead of reading
// past the field.
std::string_view EntryText(const char* field, size_t size) {
  const void* end = std::memchr(field, 0, size);
  return std::string_view(field, end ? static_cast<size_t>(static_cast<const char*>(end) - field) : size);
}

void SetEntryText(char* field, size_t size, std::string_view text) {
  // At most size - 1 bytes are copied, so the field always keeps at least one terminating zero.
  size_t n = std::min(text.size(), size - 1);
  // Never cut inside a UTF-8 sequence: back off over continuation bytes.
  if (n < text.size())
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  // Example: "aé" is the bytes 61 C3 A9; with size 3, n starts at 2, text[2] is a continuation
  // byte, so n backs off to 1 and only "a" is stored. The tail is zeroed so the stored bytes
  // depend only on the text.
  std::memcpy(field, text.data(), n);
  std::memset(field + n, 0, size - n);
}

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Every byte up to and including the space counts as blank here, so tabs, CR and other control
// bytes go too; bytes from 0x80 up are kept, leaving UTF-8 untouched.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

char FoldChar(char c) {
  // Folds ASCII A to Z only; UTF-8 bytes pass unchanged, so header matching and the country list
  // ignore case only for plain Latin letters.
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = FoldChar(c);
  return out;
}

std::string Upper(std::string_view s) {
  return ToUpperAscii(s);
}

std::optional<double> ParseDecimal(std::string_view text, char decimal_sign) {
  return ParseDecimalNumber(text, decimal_sign);
}

bool ParsesAsNumber(std::string_view text) {
  // Used on the country column: a value such as "44" or "1.5" marks a line that is not a repeater.
  // The decimal test always uses '.', whatever sign the import was given.
  if (ParseIntegerSaturated(text)) return true;
  return ParseDecimal(text, '.').has_value();
}

// MHz to Hz, half away from zero; nullopt when the result does not fit the entry.
std::optional<int32_t> MhzToHz(double mhz) {
  // Example: 439.5625 MHz gives 439562500 Hz. Anything beyond about ±2147.48 MHz, NaN or infinity
  // yields nullopt.
  double hz = std::round(mhz * 1000000.0);
  if (!std::isfinite(hz) || hz > static_cast<double>(INT32_MAX) || hz < static_cast<double>(INT32_MIN))
    return std::nullopt;
  return static_cast<int32_t>(hz);
}

// ---------------------------------------------------------------- records of the text

// One record of the list: a line, or several when a quoted field holds line breaks.
struct RawRecord {
  // The joined lines stay in the record; SplitRecord later turns the "\n" into a blank like any
  // control byte.
  std::string text;         // the lines joined with "\n"
  bool open_quote = false;  // the record ended inside quotes
};

// No valid line of a repeater list comes near this (a map information text is cut at 2047
// bytes); a longer line means the file is something else.
constexpr size_t kMaxRepeaterLine = 16 * 1024;
// A quoted field may run over line breaks, but not without end: a stray quote must not swallow
// the rest of the file.
constexpr size_t kMaxRecordBytes = 65536;

bool OddQuotes(std::string_view s) {
  // An escaped "" adds two quotes and keeps the parity, so only an odd count opens or closes a
  // quoted field running over the line end.
  return std::count(s.begin(), s.end(), '"') % 2 == 1;
}

// Reads the next record; false at the end of the text (or at an over-long line).
bool NextRecord(TextLineReader& lines, RawRecord& rec) {
  // The first line always forms the record; continuation lines are only sought when it leaves a
  // quote open.
  TextLine line;
  if (!lines.Next(line)) return false;
  rec.text.assign(line.text);
  rec.open_quote = false;
  if (!OddQuotes(line.text)) return true;
  // Remembered so that, when the quote never closes, the reader can be rewound and the following
  // lines read again as records of their own.
  const TextLineReader::Mark after_first = lines.Here();
  bool quoted = true;
  while (quoted && rec.text.size() < kMaxRecordBytes && lines.Next(line)) {
    rec.text += '\n';
    rec.text.append(line.text);
    // Each further line with an odd quote count flips the state; the loop stops at the closing
    // line, at the size cap or at the end of the text.
    quoted = OddQuotes(line.text) ? !quoted : quoted;
  }
  // When the quote stays open or the record outgrew its cap, the lines after the first are given
  // back and the record is cut back to its first line, flagged so SplitRecord treats it specially.
  if (quoted || rec.text.size() > kMaxRecordBytes) {
    // Unclosed quote: the record is its first line alone.
    lines.Return(after_first);
    rec.text.resize(rec.text.find('\n') == std::string::npos ? rec.text.size() : rec.text.find('\n'));
    rec.open_quote = true;
  }
  return true;
}

// Splits a record: double quotes toggle quoting and are dropped ("" inside quotes is one quote),
// fields are trimmed, control characters become blanks. A record that ends inside quotes keeps
// only its last field.
void SplitRecord(std::string_view rec, char sep, bool open_quote, std::vector<std::string>& fields) {
  fields.clear();
  std::string cur;
  bool quoted = false;
  // Example: a, "b ""x""",c split at ',' gives the fields a, b "x" and c; the quotes are dropped
  // and the doubled ones inside become single quotes.
  for (size_t i = 0; i < rec.size(); ++i) {
    char c = rec[i];
    if (c == '"') {
      if (quoted && i + 1 < rec.size() && rec[i + 1] == '"') {
        cur += '"';
        ++i;
      } else {
        quoted = !quoted;
      }
      continue;
    }
    if (!quoted && c == sep) {
      fields.emplace_back(Trim(cur));
      cur.clear();
      continue;
    }
    // Blanks stand in for control bytes inside quoted fields too, which is how the line breaks of
    // a multi-line record reach the fields.
    cur += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
  }
  fields.emplace_back(Trim(cur));
  // Such a record ends with one field, so ImportRepeaterText's check for seven fields skips it.
  if (open_quote && fields.size() > 1) fields.erase(fields.begin(), fields.end() - 1);
}

// ---------------------------------------------------------------- formats

enum Col {
  // Logical columns; a Layout maps each one to a field index, or -1 when its format lacks it.
  // kColCount sizes that map.
  kColId,
  kColCallsign,
  kColCity,
  kColState,
  kColCountry,
  kColFrequency,
  kColColour,
  kColOffset,
  kColAssigned,
  kColTimeSlot,
  kColTrustee,
  kColMapInfo,
  kColMap,
  kColNetwork,
  kColLatitude,
  kColLongitude,
  kColLocator,
  kColCount
};

// Unknown holds until a header is recognised or the first data line fixes layout A.
enum class Format { Unknown, A, B, Named };

struct Layout {
  Format format = Format::Unknown;
  char sep = ',';
  // Short lines are padded with empty fields to this count, so fixed indices such as f[5] of
  // format B always exist.
  size_t pad = 14;  // fields the line is padded to
  std::array<int, kColCount> col{};
};

Layout LayoutA() {
  Layout l;
  l.format = Format::A;
  l.sep = ',';
  l.pad = 14;
  l.col.fill(-1);
  const int order[] = {kColId,     kColCallsign, kColCity,     kColState,   kColCountry, kColFrequency, kColColour,
                       kColOffset, kColAssigned, kColTimeSlot, kColTrustee, kColMapInfo, kColMap,       kColNetwork};
  // Layout A uses all 14 positions in this order, so each column's index is its place in the line.
  for (int i = 0; i < 14; ++i) l.col[order[i]] = i;
  return l;
}

Layout LayoutB() {
  Layout l;
  l.format = Format::B;
  l.sep = ';';
  l.pad = 16;
  l.col.fill(-1);
  // Format B uses ';' and 16 positions, of which fields 0, 6, 7, 12 and 15 are never read; it has
  // no locator and no detail columns.
  l.col[kColId] = 1;
  l.col[kColCallsign] = 2;
  l.col[kColFrequency] = 3;
  l.col[kColOffset] = 4;
  l.col[kColColour] = 5;
  l.col[kColNetwork] = 8;
  l.col[kColCity] = 9;
  l.col[kColState] = 10;
  l.col[kColCountry] = 11;
  l.col[kColLatitude] = 13;
  l.col[kColLongitude] = 14;
  return l;
}

// Column names a list may use in its header, lower case.
struct ColumnName {
  const char* name;
  Col col;
};
constexpr ColumnName kColumnNames[] = {
    {"id", kColId},
    {"repeaterid", kColId},
    {"repeater_id", kColId},
    {"dmrid", kColId},
    {"dmr_id", kColId},
    {"callsign", kColCallsign},
    {"city", kColCity},
    {"state", kColState},
    {"country", kColCountry},
    {"frequency", kColFrequency},
    {"freq", kColFrequency},
    {"qrg", kColFrequency},
    {"color_code", kColColour},
    {"colour_code", kColColour},
    {"colorcode", kColColour},
    {"cc", kColColour},
    {"offset", kColOffset},
    {"shift", kColOffset},
    {"assigned", kColAssigned},
    {"ts_linked", kColTimeSlot},
    {"timeslot", kColTimeSlot},
    {"trustee", kColTrustee},
    {"map_info", kColMapInfo},
    {"mapinfo", kColMapInfo},
    {"map", kColMap},
    {"ipsc_network", kColNetwork},
    {"network", kColNetwork},
    {"ipsc", kColNetwork},
    {"lat", kColLatitude},
    {"latitude", kColLatitude},
    {"lon", kColLongitude},
    {"lng", kColLongitude},
    {"longitude", kColLongitude},
    {"locator", kColLocator},
};

// A header that names its columns: id, call sign, frequency and colour code at least.
std::optional<Layout> NamedLayout(std::string_view line) {
  // Tries ',' first, then ';'. Example: "ID;Callsign;QRG;CC" gives a single field at ',' and is
  // passed over; at ';' it maps ID 0, call sign 1, frequency 2 and colour code 3 and is accepted.
  // The line is padded to as many fields as the header has.
  for (char sep : {',', ';'}) {
    std::vector<std::string> names;
    SplitRecord(line, sep, false, names);
    if (names.size() < 4) continue;
    Layout l;
    l.format = Format::Named;
    l.sep = sep;
    l.pad = names.size();
    l.col.fill(-1);
    for (size_t i = 0; i < names.size(); ++i) {
      std::string n = Lower(names[i]);
      for (const ColumnName& cn : kColumnNames)
        if (n == cn.name && l.col[cn.col] < 0) l.col[cn.col] = static_cast<int>(i);
    }
    if (l.col[kColId] >= 0 && l.col[kColCallsign] >= 0 && l.col[kColFrequency] >= 0 && l.col[kColColour] >= 0) return l;
  }
  return std::nullopt;
}

// Which fields an entry of a format carries; the others are kept from an entry it replaces.
struct Carried {
  // Set per line from the layout and stored as PendingEntries bits; only replacements use them.
  bool places = false;   // city, state, country
  bool details = false;  // assigned, time slot, trustee, map information, map
  bool network = false;
  bool coordinates = false;
};

std::string Format(const char* fmt, int line, std::string_view text) {
  std::string t(text);
  // The first call measures, the second writes into the string, whose own terminator slot takes
  // the extra byte. Every format passed here takes the record number first and, where it has one,
  // the text second; snprintf ignores a surplus argument.
  int n = std::snprintf(nullptr, 0, fmt, line, t.c_str());
  std::string out(static_cast<size_t>(std::max(n, 0)), '\0');
  std::snprintf(out.data(), out.size() + 1, fmt, line, t.c_str());
  return out;
}

// The entries a list brings, held until the whole list has been read: a 2 KiB entry is mostly
// zeros, so each is kept as its numbers and the used part of its texts, some 200 bytes for a
// typical line. Nothing touches the database before the end, when it is known whether the list
// fits.
class PendingEntries {
 public:
  // Each item's bytes hold the number spans copied as they lie, then each text as a 16-bit length
  // followed by its bytes. Example: an entry whose only text is the call sign "Q9AA" takes 36
  // bytes of numbers, 18 bytes of lengths and 4 bytes of text, 58 in all.
  struct Item {
    int32_t id;
    uint8_t carried;  // for a replacement, which fields the line brings (Carried bits)
    bool replaces;    // the ID is in the database already
    uint64_t at;      // where its bytes start
  };
  static constexpr uint8_t kPlaces = 1, kDetails = 2, kNetwork = 4, kCoordinates = 8;

  void Add(const RepeaterEntry& e, bool replaces, uint8_t carried) {
    items_.push_back({e.id, carried, replaces, bytes_.size()});
    for (const Span& n : kNumbers) Append(reinterpret_cast<const uint8_t*>(&e) + n.offset, n.size);
    for (const Span& t : kTexts) {
      const char* field = reinterpret_cast<const char*>(&e) + t.offset;
      // A length fits 16 bits, since no text field is larger than 2048 bytes.
      const uint16_t length = static_cast<uint16_t>(EntryText(field, t.size).size());
      Append(reinterpret_cast<const uint8_t*>(&length), sizeof length);
      Append(reinterpret_cast<const uint8_t*>(field), length);
    }
  }
  void Unpack(const Item& item, RepeaterEntry& e) const {
    // Zeroing first leaves every byte not written below, including each text tail, at zero; the
    // spans are then read back in the order Add wrote them.
    std::memset(&e, 0, sizeof e);
    const uint8_t* p = bytes_.data() + item.at;
    for (const Span& n : kNumbers) {
      std::memcpy(reinterpret_cast<uint8_t*>(&e) + n.offset, p, n.size);
      p += n.size;
    }
    for (const Span& t : kTexts) {
      uint16_t length;
      std::memcpy(&length, p, sizeof length);
      p += sizeof length;
      std::memcpy(reinterpret_cast<uint8_t*>(&e) + t.offset, p, length);
      p += length;
    }
  }
  // Whether a new ID came before (the first line of a new repeater stays).
  bool SeenNew(int32_t id) {
    // The bitmap, one bit per possible ID from 0 to kMaxRepeaterId, is only allocated on first
    // use. Example: ID 130 lies in word 2 (130 >> 6) at bit 2 (130 & 63). Returns true for an ID
    // already met; new_count counts the distinct ones.
    if (seen_.empty()) seen_.resize((static_cast<size_t>(kMaxRepeaterId) >> 6) + 1);
    uint64_t& word = seen_[static_cast<size_t>(id) >> 6];
    const uint64_t bit = uint64_t{1} << (id & 63);
    const bool seen = (word & bit) != 0;
    word |= bit;
    if (!seen) ++new_count_;
    return seen;
  }
  size_t new_count() const { return new_count_; }
  std::vector<Item>& items() { return items_; }

 private:
  struct Span {
    size_t offset, size;
  };
  static constexpr Span kNumbers[] = {{offsetof(RepeaterEntry, id), 4},
                                      {offsetof(RepeaterEntry, frequency), 12},
                                      {offsetof(RepeaterEntry, map), 4},
                                      {offsetof(RepeaterEntry, latitude), 16}};
  static constexpr Span kTexts[] = {{offsetof(RepeaterEntry, callsign), 32}, {offsetof(RepeaterEntry, city), 32},
                                    {offsetof(RepeaterEntry, state), 32},    {offsetof(RepeaterEntry, country), 32},
                                    {offsetof(RepeaterEntry, assigned), 32}, {offsetof(RepeaterEntry, time_slot), 16},
                                    {offsetof(RepeaterEntry, trustee), 32},  {offsetof(RepeaterEntry, map_info), 2048},
                                    {offsetof(RepeaterEntry, network), 64}};
  void Append(const uint8_t* p, size_t n) { bytes_.insert(bytes_.end(), p, p + n); }

  std::vector<uint8_t> bytes_;
  std::vector<Item> items_;
  std::vector<uint64_t> seen_;  // one bit per repeater ID
  size_t new_count_ = 0;
};

}  // namespace

std::string ImportSummary(const RepeaterImportResult& r) {
  // Counts lines: lines for one ID given twice are both counted as imported.
  return FormatText(VT("RepeaterDatabase", "imported %1, skipped %2"),
                    {std::to_string(r.imported), std::to_string(r.skipped)});
}

// ---------------------------------------------------------------- database

int RepeaterDatabase::FindRepeaterId(int32_t id) const {
  // A binary search, so it relies on entries_ being sorted by ascending unique ID, which Assign,
  // the merge in ImportRepeaterText and CheckEntries keep. Returns the index, or -1.
  auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                             [](const RepeaterEntry& e, int32_t v) { return e.id < v; });
  return it != entries_.end() && it->id == id ? static_cast<int>(it - entries_.begin()) : -1;
}

// rc is -2 for empty or blank text, -3 for a line too long for a repeater list and -4 when the
// database would exceed kMaxRepeaters; in every failing case entries_ stays as it was.
RepeaterImportResult RepeaterDatabase::ImportRepeaterText(std::string_view bytes, const RepeaterImportOptions& opt) {
  RepeaterImportResult res;
  std::string debug;
  auto note = [&](const std::string& line) {
    if (opt.debug) debug += line;
  };
  if (bytes.empty() || Trim(bytes).empty()) {
    note("error: empty database file data\n");
    res.rc = -2;
    res.debug_text = std::move(debug);
    return res;
  }
  TextLineReader lines(bytes, kMaxRepeaterLine);
  // The whole text is scanned for an over-long line before any parsing, so a file that is
  // something else is refused at once.
  if (lines.FindTooLongLine()) {
    note("error: " + TooLongLineMessage(lines, "a repeater list") + "\n");
    res.rc = -3;
    res.message = TooLongLineMessage(lines, "a repeater list");
    res.debug_text = std::move(debug);
    return res;
  }
  const int total_lines = lines.CountLines();
  ProgressSink* progress = opt.progress;
  if (progress) progress->ShowStatus(VT("RepeaterDatabase", "Parsing the database"), 0, total_lines);

  // Lines before any header are read with layout A, through L below.
  Layout layout;  // unknown: split at "," and read as the older comma layout
  const Layout layout_a = LayoutA();
  PendingEntries pending;
  std::vector<std::string> f;
  RawRecord rec;
  // n counts records from 0, so a header is record 0 and the messages give record numbers, which
  // differ from file lines once a quoted field spans lines.
  int n = -1;
  while (NextRecord(lines, rec)) {
    ++n;
    if (progress && n % 256 == 0) progress->SetProgress(std::min(n, total_lines), total_lines);
    std::string_view line = Trim(rec.text);
    if (line.empty()) {
      note(Format("error line %d, empty\n", n, ""));
      continue;
    }
    // The line breaks of a multi-line record are flattened so each debug message stays on one
    // line.
    std::string shown(line);
    for (char& c : shown)
      if (c == '\n' || c == '\r') c = ' ';

    // Headers are only sought while the layout is unknown; once a data line fixes layout A, a
    // header further down is read as data.
    if (layout.format == Format::Unknown) {
      std::string squeezed;
      // Blanks are removed and case folded, so "Repeater ID, Callsign, City, ..." matches;
      // starts_with lets further columns follow the last one named.
      for (char c : line)
        if (!IsBlank(c)) squeezed += FoldChar(c);
      std::string lower = Lower(line);
      if (squeezed.starts_with("repeaterid,callsign,city,state,country,frequency,colorcode,offset,assigned,timeslot,"
                               "trustee,mapinfo,map,ipsc")) {
        layout = layout_a;
        res.format = "A";
        continue;
      }
      // Format B is found anywhere in the case-folded line, with its blanks kept.
      if (lower.find("num;dmrid;callsign;qrg;shift;cc;mix;ctcss;net;city;cnty;country;ctry;lat;lon;longcall") !=
          std::string::npos) {
        layout = LayoutB();
        res.format = "B";
        continue;
      }
      if (auto named = NamedLayout(line)) {
        layout = *named;
        res.format = "named";
        continue;
      }
    }
    const Layout& L = layout.format == Format::Unknown ? layout_a : layout;
    SplitRecord(line, L.sep, rec.open_quote, f);
    // Fewer than seven fields is refused in every layout, before padding, so a short line is never
    // padded into a valid one.
    if (f.size() < 7) {
      note(Format("error line %d, not enough parameters\n", n, ""));
      ++res.skipped;
      continue;
    }
    if (f.size() < L.pad) f.resize(L.pad);
    // A column the layout lacks reads as empty, so optional columns need no further test.
    auto field = [&](Col c) -> const std::string& {
      static const std::string kEmpty;
      int i = L.col[c];
      return i >= 0 && static_cast<size_t>(i) < f.size() ? f[static_cast<size_t>(i)] : kEmpty;
    };

    // Required fields.
    bool missing = false;
    // For layout A the offset is required as well; a named list and format B (where field 4 is the
    // shift) check the fields shown below.
    const char* missing_text = "error line %d, parameter 0, 1, 5, 6 or 7 is empty .. %s\n";
    if (L.format == Format::B) {
      missing_text = "error line %d, parameter 1, 2, 3, 4 or 5 is empty .. %s\n";
      for (int i = 1; i <= 5; ++i) missing |= f[static_cast<size_t>(i)].empty();
    } else if (L.format == Format::Named) {
      missing_text = "error line %d, the ID, call sign, frequency or colour code is empty .. %s\n";
      for (Col c : {kColId, kColCallsign, kColFrequency, kColColour}) missing |= field(c).empty();
    } else {
      for (Col c : {kColId, kColCallsign, kColFrequency, kColColour, kColOffset}) missing |= field(c).empty();
    }
    if (missing) {
      note(Format(missing_text, n, shown));
      ++res.skipped;
      continue;
    }
    // Lines for all countries or with a number for a country are not repeaters.
    if (L.col[kColCountry] >= 0) {
      const std::string& country = field(kColCountry);
      if (country.size() < 2 || Lower(country) == "all" || ParsesAsNumber(country)) {
        ++res.skipped;
        continue;
      }
    }
    RepeaterEntry e;
    std::memset(&e, 0, sizeof e);
    auto id = ParseIntegerSaturated(field(kColId));
    if (!id || *id < 1 || *id > kMaxRepeaterId) {
      note(Format("error line %d, invalid DMR ID number .. %s\n", n, shown));
      ++res.skipped;
      continue;
    }
    e.id = static_cast<int32_t>(*id);
    // Call sign, time slot and trustee are upper-cased; city, state, country and assigned go
    // through CleanDatabaseText; map information and network are stored as read.
    SetEntryText(e.callsign, Upper(field(kColCallsign)));
    SetEntryText(e.city, CleanDatabaseText(field(kColCity)));
    SetEntryText(e.state, CleanDatabaseText(field(kColState)));
    SetEntryText(e.country, CleanDatabaseText(field(kColCountry)));

    auto mhz = ParseDecimal(field(kColFrequency), opt.decimal_sign);
    // A value that is not above zero, too large, or that rounds to 0 Hz is refused; 0.0000001 MHz,
    // for example, rounds to 0 Hz.
    std::optional<int32_t> hz = mhz && *mhz > 0 ? MhzToHz(*mhz) : std::nullopt;
    if (!hz || *hz <= 0) {
      note(Format("error line %d, invalid frequency .. %s\n", n, shown));
      ++res.skipped;
      continue;
    }
    e.frequency = *hz;
    auto cc = ParseIntegerSaturated(field(kColColour));
    if (!cc || *cc < 0 || *cc > 15) {
      note(Format("error line %d, out of range colour code .. %s\n", n, shown));
      ++res.skipped;
      continue;
    }
    e.colour_code = static_cast<int32_t>(*cc);
    // An empty offset stays 0; otherwise it must lie strictly between -100 and 100 MHz, e.g.
    // "-7.6" becomes -7600000 Hz.
    if (!field(kColOffset).empty()) {
      auto off = ParseDecimal(field(kColOffset), opt.decimal_sign);
      if (!off || !(*off > -100.0 && *off < 100.0)) {
        note(Format("error line %d, out of range offset frequency .. %s\n", n, shown));
        ++res.skipped;
        continue;
      }
      e.offset = MhzToHz(*off).value_or(0);
    }
    SetEntryText(e.assigned, CleanDatabaseText(field(kColAssigned)));
    SetEntryText(e.time_slot, Upper(field(kColTimeSlot)));
    SetEntryText(e.trustee, Upper(field(kColTrustee)));
    SetEntryText(e.map_info, field(kColMapInfo));
    // A negative or unreadable map value leaves 0; a larger one is clamped to INT32_MAX.
    if (auto map = ParseIntegerSaturated(field(kColMap)); map && *map >= 0)
      e.map = static_cast<int32_t>(std::min<long long>(*map, INT32_MAX));
    SetEntryText(e.network, field(kColNetwork));

    Carried carried;
    // Details count as carried for layout A and for every named list, even one without those
    // columns, so a replacement from such a list leaves them empty.
    carried.places = L.col[kColCity] >= 0 || L.col[kColState] >= 0 || L.col[kColCountry] >= 0;
    carried.details = L.format != Format::B;
    carried.network = L.col[kColNetwork] >= 0;
    // Coordinates count as carried when both columns exist, even if a value does not parse; the
    // entry then keeps 0,0. Latitude is allowed from -90 to 90 inclusive, longitude strictly
    // between -360 and 360.
    if (L.col[kColLatitude] >= 0 && L.col[kColLongitude] >= 0) {
      carried.coordinates = true;
      auto lat = ParseDecimal(field(kColLatitude), opt.decimal_sign);
      auto lon = lat ? ParseDecimal(field(kColLongitude), opt.decimal_sign) : std::nullopt;
      if (lat && lon) {
        if (*lat < -90.0 || *lat > 90.0) {
          note(Format("error line %d, invalid latitude .. %s\n", n, shown));
          ++res.skipped;
          continue;
        }
        if (!(*lon > -360.0 && *lon < 360.0)) {
          note(Format("error line %d, invalid longitude .. %s\n", n, shown));
          ++res.skipped;
          continue;
        }
        e.latitude = *lat;
        e.longitude = *lon;
      }
    } else if (L.col[kColLocator] >= 0) {
      // A locator is only used without latitude and longitude columns, and only counts as carried
      // when it parses.
      if (auto at = ParseMaidenhead(field(kColLocator))) {
        carried.coordinates = true;
        e.latitude = at->latitude;
        e.longitude = at->longitude;
      }
    }
    // The first accepted data line settles a headerless list as layout A for the rest of the text.
    if (layout.format == Format::Unknown) {
      layout = layout_a;
      res.format = "A";
    }

    ++res.imported;
    if (opt.debug) {
      char head[96];
      std::snprintf(head, sizeof head, "%d, ", e.id);
      std::string line_text = head;
      auto add = [&line_text](std::string_view s) {
        line_text += s;
        line_text += ", ";
      };
      add(EntryText(e.callsign));
      add(EntryText(e.city));
      add(EntryText(e.state));
      add(EntryText(e.country));
      std::snprintf(head, sizeof head, "%d, %d, %d, ", e.frequency, e.offset, e.colour_code);
      line_text += head;
      add(EntryText(e.assigned));
      add(EntryText(e.time_slot));
      add(EntryText(e.trustee));
      add(EntryText(e.map_info));
      line_text += std::to_string(e.map) + ", ";
      line_text += EntryText(e.network);
      note(line_text + "\n");
    }
    // entries_ is not changed until all lines are read, so an ID new to the database stays new for
    // all its lines and is never treated as a replacement.
    const bool replaces = FindRepeaterId(e.id) >= 0;
    if (replaces) {
      ++res.replaced;
      pending.Add(e, true,
                  static_cast<uint8_t>((carried.places ? PendingEntries::kPlaces : 0) |
                                       (carried.details ? PendingEntries::kDetails : 0) |
                                       (carried.network ? PendingEntries::kNetwork : 0) |
                                       (carried.coordinates ? PendingEntries::kCoordinates : 0)));
    } else if (!pending.SeenNew(e.id)) {
      pending.Add(e, false, 0);
      // Refused as soon as it is clear, before the rest of the list is held.
      if (entries_.size() + pending.new_count() > kMaxRepeaters) {
        if (progress) progress->HideProgress();
        res.rc = -4;
        res.added = 0;
        res.message = FormatText(VT("RepeaterDatabase", "%1; this list would make it hold more. Nothing was imported."),
                                 {RepeaterLimitText()});
        note("error: " + res.message + "\n");
        res.lines = n + 1;
        res.debug_text = std::move(debug);
        return res;
      }
    }
  }

  // The list fits: replacements in the order of the lines (the last line of an ID wins), then the
  // new repeaters merged in by ID.
  RepeaterEntry e;
  size_t fresh = 0;
  // Items are walked in line order, so a later line for one ID overwrites what an earlier one
  // wrote.
  for (const PendingEntries::Item& item : pending.items()) {
    if (!item.replaces) {
      ++fresh;
      continue;
    }
    pending.Unpack(item, e);
    // The index is still valid: replaces came from FindRepeaterId and nothing has been inserted
    // yet.
    RepeaterEntry& old = entries_[static_cast<size_t>(FindRepeaterId(item.id))];
    // Fields the line's format lacks come from the old entry; a format B line replacing an entry
    // from list A keeps its city, assigned, time slot, trustee and map fields.
    if (!(item.carried & PendingEntries::kPlaces)) {
      std::memcpy(e.city, old.city, sizeof e.city);
      std::memcpy(e.state, old.state, sizeof e.state);
      std::memcpy(e.country, old.country, sizeof e.country);
    }
    if (!(item.carried & PendingEntries::kDetails)) {
      std::memcpy(e.assigned, old.assigned, sizeof e.assigned);
      std::memcpy(e.time_slot, old.time_slot, sizeof e.time_slot);
      std::memcpy(e.trustee, old.trustee, sizeof e.trustee);
      std::memcpy(e.map_info, old.map_info, sizeof e.map_info);
      e.map = old.map;
    }
    if (!(item.carried & PendingEntries::kNetwork)) std::memcpy(e.network, old.network, sizeof e.network);
    if (!(item.carried & PendingEntries::kCoordinates)) {
      e.latitude = old.latitude;
      e.longitude = old.longitude;
    }
    old = e;
  }
  if (fresh > 0) {
    if (progress) progress->ShowStatus(VT("RepeaterDatabase", "Sorting the new repeaters"), 0, 0);
    // Only the new ones, each ID once (its first line), ordered by ID.
    std::vector<PendingEntries::Item>& items = pending.items();
    // Removing the replacements leaves exactly one item per new ID, so the plain sort below has no
    // ties.
    items.erase(std::remove_if(items.begin(), items.end(), [](const auto& i) { return i.replaces; }), items.end());
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    if (progress) progress->ShowStatus(VT("RepeaterDatabase", "Adding the new repeaters into the database"), 0, 0);
    // Both sides are sorted: one merge instead of a sort of the whole database.
    std::vector<RepeaterEntry> merged;
    merged.reserve(entries_.size() + items.size());
    size_t a = 0;
    for (const PendingEntries::Item& item : items) {
      while (a < entries_.size() && entries_[a].id < item.id) merged.push_back(entries_[a++]);
      pending.Unpack(item, merged.emplace_back());
    }
    merged.insert(merged.end(), entries_.begin() + static_cast<std::ptrdiff_t>(a), entries_.end());
    res.added = static_cast<int>(items.size());
    // Releases the old storage before entries_ takes over merged's buffer.
    std::vector<RepeaterEntry>().swap(entries_);
    entries_ = std::move(merged);
  }
  if (progress) progress->HideProgress();
  // The number of records read, header included.
  res.lines = n + 1;
  res.debug_text = std::move(debug);
  return res;
}

int RepeaterDatabase::DeleteRepeaters(std::span<const int32_t> ids) {
  // The IDs are sorted once so each entry needs one binary search; duplicates in ids are harmless.
  // remove_if keeps the remaining order, so entries_ stays sorted. Returns how many entries went.
  if (ids.empty() || entries_.empty()) return 0;
  std::vector<int32_t> sorted(ids.begin(), ids.end());
  std::sort(sorted.begin(), sorted.end());
  size_t before = entries_.size();
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [&sorted](const RepeaterEntry& e) {
                                  return std::binary_search(sorted.begin(), sorted.end(), e.id);
                                }),
                 entries_.end());
  return static_cast<int>(before - entries_.size());
}

std::vector<std::string> RepeaterDatabase::BuildCountryList() const {
  // The first spelling met of each country is kept, compared with ASCII case folded, so "Germany"
  // and "GERMANY" give one name; the result is sorted bytewise, upper case before lower.
  std::vector<std::string> kept;
  std::vector<std::string> lowered;
  for (const auto& e : entries_) {
    std::string_view c = EntryText(e.country);
    if (c.empty()) continue;
    std::string l = Lower(c);
    if (std::find(lowered.begin(), lowered.end(), l) != lowered.end()) continue;
    lowered.push_back(std::move(l));
    kept.emplace_back(c);
  }
  std::sort(kept.begin(), kept.end());
  return kept;
}

// ---------------------------------------------------------------- checks and cache

std::string CheckRepeaterEntry(const RepeaterEntry& e) {
  // Empty when the entry is sound, else a message naming its ID. Ranges match the import: colour
  // code 0 to 15, offset strictly within ±100 MHz in Hz, latitude ±90, longitude strictly within
  // ±360; each text must end inside its field.
  const auto bad = [&e](std::string pattern) { return FormatText(pattern, {std::to_string(e.id)}); };
  if (e.id < 1 || e.id > kMaxRepeaterId) return bad(VT("RepeaterDatabase", "repeater ID %1 out of range"));
  struct Text {
    const char* p;
    size_t n;
  };
  const Text texts[] = {
      {e.callsign, sizeof e.callsign}, {e.city, sizeof e.city},         {e.state, sizeof e.state},
      {e.country, sizeof e.country},   {e.assigned, sizeof e.assigned}, {e.time_slot, sizeof e.time_slot},
      {e.trustee, sizeof e.trustee},   {e.map_info, sizeof e.map_info}, {e.network, sizeof e.network}};
  for (const Text& t : texts)
    if (!std::memchr(t.p, 0, t.n)) return bad(VT("RepeaterDatabase", "unterminated text in repeater %1"));
  if (e.frequency < 0) return bad(VT("RepeaterDatabase", "negative frequency in repeater %1"));
  if (e.colour_code < 0 || e.colour_code > 15)
    return bad(VT("RepeaterDatabase", "colour code out of range in repeater %1"));
  if (e.offset <= -100000000 || e.offset >= 100000000)
    return bad(VT("RepeaterDatabase", "offset out of range in repeater %1"));
  if (e.map < 0) return bad(VT("RepeaterDatabase", "negative map value in repeater %1"));
  double lat = e.latitude, lon = e.longitude;
  if (!std::isfinite(lat) || !std::isfinite(lon) || lat < -90.0 || lat > 90.0 || !(lon > -360.0 && lon < 360.0))
    return bad(VT("RepeaterDatabase", "coordinates out of range in repeater %1"));
  return {};
}

namespace {

// Texts end at their terminator; whatever follows it is cleared.
void ZeroTextTails(RepeaterEntry& e) {
  // Clears every byte after each text's terminator, so the bytes of a text field depend only on
  // its text.
  auto tidy = [](char* p, size_t n) {
    size_t len = EntryText(p, n).size();
    std::memset(p + len, 0, n - len);
  };
  tidy(e.callsign, sizeof e.callsign);
  tidy(e.city, sizeof e.city);
  tidy(e.state, sizeof e.state);
  tidy(e.country, sizeof e.country);
  tidy(e.assigned, sizeof e.assigned);
  tidy(e.time_slot, sizeof e.time_slot);
  tidy(e.trustee, sizeof e.trustee);
  tidy(e.map_info, sizeof e.map_info);
  tidy(e.network, sizeof e.network);
}

std::string CheckEntries(const std::vector<RepeaterEntry>& entries) {
  // Stops at the first fault; besides each entry's own checks it demands strictly ascending IDs,
  // which FindRepeaterId's binary search needs.
  for (size_t i = 0; i < entries.size(); ++i) {
    std::string bad = CheckRepeaterEntry(entries[i]);
    if (!bad.empty()) return bad;
    if (i > 0 && entries[i].id <= entries[i - 1].id)
      return VT("RepeaterDatabase", "repeater IDs not ascending and unique");
  }
  return {};
}

}  // namespace

bool RepeaterDatabase::Assign(std::vector<RepeaterEntry> entries, std::string* reason) {
  // The stable sort brings duplicates together, which CheckEntries then refuses. On failure
  // entries_ is left as it was and the reason is only written when a pointer is given.
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
  std::string bad = CheckEntries(entries);
  if (!bad.empty()) {
    if (reason) *reason = bad;
    return false;
  }
  for (auto& e : entries) ZeroTextTails(e);
  entries_ = std::move(entries);
  return true;
}

std::vector<uint8_t> BuildRepeaterCache(std::span<const RepeaterEntry> entries, int type) {
  // Type 0 stores the entries raw, type 2 as one LZ4 block. Header fields: magic at byte 0, entry
  // count at 4, type at 8, raw size at 13, raw checksum at 17, and for type 2 the block size at 21
  // and block checksum at 25.
  const uint64_t size = static_cast<uint64_t>(entries.size()) * kRepeaterEntrySize;
  const uint8_t* data = reinterpret_cast<const uint8_t*>(entries.data());
  std::vector<uint8_t> block;
  if (type == 2) {
    int bound = LZ4_compressBound(static_cast<int>(size));
    block.resize(static_cast<size_t>(bound));
    int stored = LZ4_compress_default(reinterpret_cast<const char*>(data), reinterpret_cast<char*>(block.data()),
                                      static_cast<int>(size), bound);
    block.resize(static_cast<size_t>(std::max(stored, 0)));
  }
  const size_t payload = type == 2 ? block.size() : static_cast<size_t>(size);
  std::vector<uint8_t> out(kRepeaterCacheHeaderSize + payload);
  WriteU32(out.data() + 0, kRepeaterCacheMagic);
  WriteU32(out.data() + 4, static_cast<uint32_t>(entries.size()));
  out[8] = static_cast<uint8_t>(type);
  WriteU32(out.data() + 13, static_cast<uint32_t>(size));
  WriteU32(out.data() + 17, DatabaseChecksum(data, static_cast<size_t>(size)));
  if (type == 2) {
    WriteU32(out.data() + 21, static_cast<uint32_t>(block.size()));
    WriteU32(out.data() + 25, DatabaseChecksum(block.data(), block.size()));
  }
  // The vector starts zeroed, so the checksum slot at 29 is still zero while the header is summed,
  // as ReadRepeaterCache zeroes it before comparing.
  WriteU32(out.data() + 29, DatabaseChecksum(out.data(), kRepeaterCacheHeaderSize));
  if (payload) std::memcpy(out.data() + kRepeaterCacheHeaderSize, type == 2 ? block.data() : data, payload);
  return out;
}

int RepeaterDatabase::SaveRepeaterDatabaseFile(const std::string& path) const {
  // The header, then the entries as they lie in memory: no copy of a cache of up to 1 GiB.
  const std::vector<uint8_t> header = BuildRepeaterCache({}, 0);
  std::array<uint8_t, kRepeaterCacheHeaderSize> h;
  std::memcpy(h.data(), header.data(), h.size());
  const uint64_t size = static_cast<uint64_t>(entries_.size()) * kRepeaterEntrySize;
  const auto* data = reinterpret_cast<const uint8_t*>(entries_.data());
  WriteU32(h.data() + 4, static_cast<uint32_t>(entries_.size()));
  WriteU32(h.data() + 13, static_cast<uint32_t>(size));
  WriteU32(h.data() + 17, DatabaseChecksum(data, static_cast<size_t>(size)));
  // The slot still holds the empty header's checksum and must be zero while the header is summed
  // again.
  WriteU32(h.data() + 29, 0);
  WriteU32(h.data() + 29, DatabaseChecksum(h.data(), h.size()));
  // Returns 0 on success, -3 when the file could not be created and -4 when writing failed.
  switch (WriteFileAtomically(path, {std::span<const uint8_t>(h), std::span<const uint8_t>(data, size)})) {
    case WriteFileResult::Ok:
      return 0;
    case WriteFileResult::CreateFailed:
      return -3;
    case WriteFileResult::WriteFailed:
      return -4;
  }
  return -4;
}

namespace {

// Unpacks and checks a cache file read through `read` (which fills the next bytes and says
// whether it could); empty when it is sound, else what is wrong. The entries are read straight
// into their place: the file is never held twice.
template <class Read>
std::string ReadRepeaterCache(uint64_t file_size, Read read, std::vector<RepeaterEntry>& out, bool& unreadable) {
  // Checks run cheapest first: file size bounds, magic, header checksum, size field against count,
  // count limit, then the file or block size against the file, all before anything is allocated.
  // unreadable marks read failures apart from damaged content.
  unreadable = false;
  if (file_size < kRepeaterCacheHeaderSize) return VT("RepeaterDatabase", "shorter than its header");
  if (file_size > kRepeaterCacheHeaderSize + kMaxRepeaters * kRepeaterEntrySize)
    return VT("RepeaterDatabase", "larger than 1 GiB");
  uint8_t h[kRepeaterCacheHeaderSize];
  if (!read(h, sizeof h)) {
    unreadable = true;
    return VT("RepeaterDatabase", "read failed");
  }
  if (ReadU32(h) != kRepeaterCacheMagic) return VT("RepeaterDatabase", "not a repeater cache file");
  uint8_t header[kRepeaterCacheHeaderSize];
  std::memcpy(header, h, sizeof header);
  std::memset(header + 29, 0, 4);
  if (DatabaseChecksum(header, sizeof header) != ReadU32(h + 29)) return VT("RepeaterDatabase", "header checksum");
  const uint64_t n = ReadU32(h + 4);
  // Count is at most 2^32 - 1, so the product with the entry size fits 64 bits.
  const uint64_t size = n * kRepeaterEntrySize;  // 64-bit: cannot wrap
  const int type = h[8];
  // With no entries the size field is not compared.
  if (n > 0 && ReadU32(h + 13) != size) return VT("RepeaterDatabase", "size field does not match the entry count");
  if (n > kMaxRepeaters) return VT("RepeaterDatabase", "too many entries");
  // The claimed size is checked against the file before anything is allocated for it.
  const uint64_t stored = ReadU32(h + 21);
  std::vector<uint8_t> block;
  if (type == 0) {
    if (file_size != kRepeaterCacheHeaderSize + size)
      return VT("RepeaterDatabase", "file size does not match the entry count");
  } else if (type == 2) {
    if (stored != file_size - kRepeaterCacheHeaderSize)
      return VT("RepeaterDatabase", "stored block size does not match the file");
    // LZ4 expands at most 255-fold.
    if (size > stored * 255 + 16) return VT("RepeaterDatabase", "compressed block too small for the entry count");
    // The LZ4 calls take int sizes.
    if (size > static_cast<uint64_t>(INT_MAX) || stored > static_cast<uint64_t>(INT_MAX))
      return VT("RepeaterDatabase", "compressed block too large");
    block.resize(static_cast<size_t>(stored));
    if (!read(block.data(), block.size())) {
      unreadable = true;
      return VT("RepeaterDatabase", "read failed");
    }
    if (DatabaseChecksum(block.data(), block.size()) != ReadU32(h + 25))
      return VT("RepeaterDatabase", "compressed block checksum");
  } else {
    return FormatText(VT("RepeaterDatabase", "unknown storage type %1"), {std::to_string(type)});
  }
  std::vector<RepeaterEntry> entries(static_cast<size_t>(n));
  uint8_t* dest = reinterpret_cast<uint8_t*>(entries.data());
  if (type == 0) {
    if (size && !read(dest, static_cast<size_t>(size))) {
      unreadable = true;
      return VT("RepeaterDatabase", "read failed");
    }
  } else if (size > 0) {
    int got = LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()), reinterpret_cast<char*>(dest),
                                  static_cast<int>(stored), static_cast<int>(size));
    if (got < 0 || static_cast<uint64_t>(got) != size)
      return VT("RepeaterDatabase", "compressed block does not unpack to the entries");
    // The packed block is freed before the checks, so only the entries stay in memory.
    std::vector<uint8_t>().swap(block);
  }
  // The checksum covers the unpacked bytes, matching the one written over the raw entries at byte
  // 17.
  if (DatabaseChecksum(dest, static_cast<size_t>(size)) != ReadU32(h + 17))
    return VT("RepeaterDatabase", "entry checksum");
  std::string bad = CheckEntries(entries);
  if (!bad.empty()) return bad;
  for (auto& e : entries) ZeroTextTails(e);
  out = std::move(entries);
  return {};
}

}  // namespace

std::string RepeaterLimitText() {
  return FormatText(VT("RepeaterDatabase",
                       "The repeater database holds at most %1 repeaters, as many as its cache file (at most 1 GiB) "
                       "can keep"),
                    {std::to_string(kMaxRepeaters)});
}

RepeaterCacheLoad RepeaterDatabase::ReadRepeaterDatabaseFile(const std::string& path) {
  RepeaterCacheLoad out;
  out.what = VN("Caption", "repeater database");
  // Cleared first, so every outcome other than Loaded leaves the database empty.
  entries_.clear();
  std::string target;
  if (!FollowCacheLinks(path, target, out.reason)) {
    out.status = RepeaterCacheStatus::Unreadable;
    return out;
  }
  const int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // A missing file, or a missing folder on its path, is reported as Missing rather than as an
    // error.
    if (errno == ENOENT || errno == ENOTDIR) {
      out.status = RepeaterCacheStatus::Missing;
      return out;
    }
    out.status = RepeaterCacheStatus::Unreadable;
    out.reason = std::strerror(errno);
    return out;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    // When fstat fails, st stays zeroed and the message says "not a regular file".
    const bool is_folder = S_ISDIR(st.st_mode);
    ::close(fd);
    out.status = RepeaterCacheStatus::Unreadable;
    out.reason = FormatText(
        is_folder ? VT("RepeaterDatabase", "%1 is a folder") : VT("RepeaterDatabase", "%1 is not a regular file"),
        {target});
    return out;
  }
  int read_error = 0;
  // Loops over partial reads and retries on EINTR; the file ending early records EIO.
  auto read = [fd, &read_error](void* into, size_t length) {
    auto* p = static_cast<uint8_t*>(into);
    while (length > 0) {
      const ssize_t n = ::read(fd, p, length);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        read_error = n < 0 ? errno : EIO;
        return false;
      }
      p += n;
      length -= static_cast<size_t>(n);
    }
    return true;
  };
  bool unreadable = false;
  out.reason = ReadRepeaterCache(static_cast<uint64_t>(st.st_size), read, entries_, unreadable);
  ::close(fd);
  // For read failures the system's error text replaces ReadRepeaterCache's message.
  if (unreadable) {
    entries_.clear();
    out.status = RepeaterCacheStatus::Unreadable;
    out.reason = std::strerror(read_error);
    return out;
  }
  if (out.reason.empty()) {
    out.status = RepeaterCacheStatus::Loaded;
    out.entries = entries_.size();
    return out;
  }
  entries_.clear();
  out.status = RepeaterCacheStatus::Damaged;
  return out;
}

RepeaterCacheLoad RepeaterDatabase::LoadRepeaterDatabaseFile(const std::string& path) {
  // Unlike LoadCache, which reads the same way but leaves a damaged file in place.
  RepeaterCacheLoad out = ReadRepeaterDatabaseFile(path);
  // Set the damaged file aside rather than lose it: the next save would overwrite it.
  if (out.status == RepeaterCacheStatus::Damaged) out.damaged_path = SetCacheAside(path);
  return out;
}

CacheLoad LoadCache(RepeaterDatabase& database, const std::string& path) {
  return database.ReadRepeaterDatabaseFile(path);
}

bool SaveCache(const RepeaterDatabase& database, const std::string& path, std::string& error) {
  std::error_code ec;
  // A failure to make the folder is not reported here; it shows up as a failed save below.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  if (database.SaveRepeaterDatabaseFile(path) == 0) return true;
  error =
      WithWriteFailureReason(FormatText(VT("RepeaterDatabase", "Could not save the repeater database to %1"), {path}));
  return false;
}

}  // namespace varnholt
