#include "databases/DmrIdDatabase.h"

#include <lz4.h>
#include <simdjson.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "codeplug/AtomicFile.h"
#include "databases/DatabaseText.h"

namespace varnholt {

static_assert(std::endian::native == std::endian::little, "entries are stored in host order");

namespace {

constexpr uint32_t kCacheMagic = 0xA837E8B9;
constexpr size_t kHeaderSize = 33;
constexpr size_t kEntrySize = sizeof(DmrIdEntry);

using CrcTables = std::array<std::array<uint32_t, 256>, 8>;

CrcTables MakeCrcTables() {
  CrcTables t{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[0][i] = c;
  }
  for (uint32_t i = 0; i < 256; ++i)
    for (int s = 1; s < 8; ++s) t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xFF];
  return t;
}

uint32_t ReadU32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
void PutU32(uint8_t* p, uint32_t v) {
  std::memcpy(p, &v, 4);
}

bool EntryLess(const DmrIdEntry& a, const DmrIdEntry& b) {
  return a.id < b.id;
}

std::string Fmt(const char* pattern, int a, int b) {
  char buf[96];
  std::snprintf(buf, sizeof buf, pattern, a, b);
  return buf;
}

void Status(ProgressSink* progress, const std::string& text, int position = 0, int maximum = 0) {
  if (progress) progress->ShowStatus(text, position, maximum);
}

// The country rule of the registry lists: a real country name, not "all" or a number.
bool UsableCountry(std::string_view country) {
  if (country.size() < 2) return false;
  if (LowerAscii(country) == "all") return false;
  int64_t n = 0;
  return !ParseInteger(country, n);
}

bool ValidId(int64_t id) {
  return id >= 1 && id <= kLargestDmrId;
}

// One user record as read from any of the formats, before it is tidied.
struct UserFields {
  std::string_view id, callsign, name, city, state, country;
  std::string joined_name;  // first + last name, when the format splits them
};

bool BuildUser(const UserFields& f, DmrIdEntry& e) {
  int64_t id = 0;
  if (f.id.empty() || f.callsign.empty() || !ParseInteger(f.id, id) || !ValidId(id)) return false;
  if (!UsableCountry(f.country)) return false;
  e = MakeDmrIdEntry(static_cast<int32_t>(id));
  SetEntryText(e.callsign, UpperUtf8(CutUtf8(f.callsign, 31)));
  const std::string_view name = f.joined_name.empty() ? f.name : std::string_view(f.joined_name);
  SetEntryText(e.name, CleanDatabaseText(CutUtf8(name, 31)));
  SetEntryText(e.city, CleanDatabaseText(CutUtf8(f.city, 31)));
  SetEntryText(e.state, CleanDatabaseText(CutUtf8(f.state, 31)));
  SetEntryText(e.country, CleanDatabaseText(CutUtf8(f.country, 31)));
  return true;
}

bool FieldsToUser(DatabaseFormat format, const std::vector<std::string>& f, UserFields& u) {
  const size_t n = f.size();
  switch (format) {
    case DatabaseFormat::RadioIdClassic:
      if (n < 6 || n > 7) return false;
      u = {f[0], f[1], f[2], f[3], f[4], f[5], {}};
      return true;
    case DatabaseFormat::RadioIdProv:
      // Its data lines carry one column more than the header names: the city is the fifth.
      if (n < 7 || n > 8) return false;
      u = {f[0], f[1], f[2], f[4], f[5], f[6], {}};
      return true;
    case DatabaseFormat::RadioIdUsers:
      if (n != 7) return false;
      u = {f[0], f[1], {}, f[4], f[5], f[6], {}};
      u.joined_name = std::string(TrimView(f[2] + " " + f[3]));
      return true;
    case DatabaseFormat::FirmwareUsers:
      if (n != 8) return false;
      u = {f[0], f[1], f[2], f[4], f[5], f[6], {}};
      return true;
    default:
      return false;
  }
}

// Walks the lines of a text: CR and LF both end a line; each line is trimmed.
class LineWalker {
 public:
  explicit LineWalker(std::string_view text) : text_(text) {
    total_ = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  }
  bool Next(std::string_view& line) {
    while (pos_ < text_.size()) {
      size_t end = text_.find_first_of("\r\n", pos_);
      if (end == std::string_view::npos) end = text_.size();
      std::string_view l = text_.substr(pos_, end - pos_);
      if (end < text_.size() && text_[end] == '\n') ++number_;
      pos_ = end + 1;
      l = TrimView(l);
      if (!l.empty()) {
        line = l;
        return true;
      }
    }
    return false;
  }
  int number() const { return number_; }
  int total() const { return total_; }

 private:
  std::string_view text_;
  size_t pos_ = 0;
  int number_ = 0;
  int total_ = 0;
};

bool Contains(std::string_view hay, std::string_view needle) {
  return hay.find(needle) != std::string_view::npos;
}

bool LooksLikeFrequency(std::string_view s) {
  const size_t dot = s.find('.');
  if (dot == std::string_view::npos || dot == 0) return false;
  for (size_t i = 0; i < s.size(); ++i)
    if (i != dot && (s[i] < '0' || s[i] > '9')) return false;
  return true;
}

constexpr const char* kRepeaterText = "Repeater database rather than DMR database";
constexpr const char* kWrongFile = "Wrong .csv file ";
constexpr const char* kUnknownFormat = "Unknown .csv file format ";

ImportReport Refused(DatabaseFormat format, std::string message) {
  ImportReport r;
  r.result = -1;
  r.format = format;
  r.message = std::move(message);
  return r;
}

}  // namespace

uint32_t DatabaseChecksum(const uint8_t* data, size_t length) {
  static const CrcTables t = MakeCrcTables();
  uint32_t crc = 0xFFFFFFFFu;
  while (length >= 8) {
    const uint32_t lo = ReadU32(data) ^ crc;
    const uint32_t hi = ReadU32(data + 4);
    crc = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^ t[3][hi & 0xFF] ^
          t[2][(hi >> 8) & 0xFF] ^ t[1][(hi >> 16) & 0xFF] ^ t[0][hi >> 24];
    data += 8;
    length -= 8;
  }
  while (length--) crc = t[0][(crc ^ *data++) & 0xFF] ^ (crc >> 8);
  return crc;
}

DmrIdEntry MakeDmrIdEntry(int32_t id) {
  DmrIdEntry e;
  std::memset(&e, 0, sizeof e);
  e.id = id;
  e.last_heard_days = -1;
  return e;
}

void SetEntryText(char (&field)[kDatabaseTextSize], std::string_view text) {
  std::memset(field, 0, kDatabaseTextSize);
  const std::string_view cut = CutUtf8(text, kDatabaseTextSize - 1);
  std::memcpy(field, cut.data(), cut.size());
}

const char* DatabaseFormatName(DatabaseFormat format) {
  switch (format) {
    case DatabaseFormat::LastHeard:
      return "last-heard list";
    case DatabaseFormat::RadioIdClassic:
      return "DMR ID CSV";
    case DatabaseFormat::RadioIdProv:
      return "DMR ID CSV (state/prov)";
    case DatabaseFormat::RadioIdUsers:
      return "registry users CSV";
    case DatabaseFormat::UsersJson:
      return "registry users JSON";
    case DatabaseFormat::FirmwareUsers:
      return "firmware users list";
    case DatabaseFormat::Repeaters:
      return "repeater database";
    case DatabaseFormat::WebPage:
      return "web page";
    case DatabaseFormat::Unknown:
      break;
  }
  return "unknown";
}

std::string DmrDatabasePath(const std::string& data_directory) {
  return (std::filesystem::path(data_directory) / "dmr_database.dat").string();
}

std::string ImportSummary(const ImportReport& r) {
  std::string s = "Imported " + std::to_string(r.imported) + ", skipped " + std::to_string(r.skipped);
  if (r.added > 0) s += "; added " + std::to_string(r.added) + " new ID's";
  return s;
}

int DmrIdDatabase::FindDatabaseId(int32_t id) const {
  auto it =
      std::lower_bound(entries_.begin(), entries_.end(), id, [](const DmrIdEntry& e, int32_t v) { return e.id < v; });
  return it != entries_.end() && it->id == id ? static_cast<int>(it - entries_.begin()) : -1;
}

const DmrIdEntry* DmrIdDatabase::Find(int32_t id) const {
  const int i = FindDatabaseId(id);
  return i < 0 ? nullptr : &entries_[static_cast<size_t>(i)];
}

int DmrIdDatabase::LoadDmrDatabaseFile(const std::string& path) {
  entries_.clear();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return -1;
  const uint64_t file_size = std::filesystem::file_size(path, ec);
  if (ec || file_size < kHeaderSize + 1) return -2;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return -1;
  std::array<uint8_t, kHeaderSize> h;
  if (std::fread(h.data(), 1, kHeaderSize, file.get()) != kHeaderSize) return -2;
  if (ReadU32(h.data()) != kCacheMagic) return -3;
  std::array<uint8_t, kHeaderSize> header = h;
  PutU32(header.data() + 29, 0);
  if (DatabaseChecksum(header.data(), kHeaderSize) != ReadU32(h.data() + 29)) return -3;
  const uint64_t n = ReadU32(h.data() + 4);
  if (n == 0) return 0;
  if (n > static_cast<uint64_t>(kLargestDmrId)) return -4;
  const uint64_t data_size = n * kEntrySize;
  if (ReadU32(h.data() + 13) != data_size) return -4;
  const uint8_t type = h[8];
  std::vector<uint8_t> block;
  if (type == 0) {
    if (file_size != kHeaderSize + data_size) return -5;
  } else if (type == 2) {
    const uint64_t stored = ReadU32(h.data() + 21);
    if (stored != file_size - kHeaderSize) return -5;
    // LZ4 expands at most 255-fold; anything claiming more is damaged.
    if (data_size > stored * 255 + 16 || data_size > static_cast<uint64_t>(INT32_MAX)) return -5;
    block.resize(static_cast<size_t>(stored));
    if (std::fread(block.data(), 1, block.size(), file.get()) != block.size()) return -5;
    if (DatabaseChecksum(block.data(), block.size()) != ReadU32(h.data() + 25)) return -6;
  } else {
    return -5;
  }
  // Sizes are known to match the file now, so the entries can be had in one allocation.
  std::vector<DmrIdEntry> loaded(static_cast<size_t>(n));
  auto* dest = reinterpret_cast<char*>(loaded.data());
  if (type == 0) {
    if (std::fread(dest, 1, static_cast<size_t>(data_size), file.get()) != data_size) return -5;
  } else {
    const int got = LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()), dest,
                                        static_cast<int>(block.size()), static_cast<int>(data_size));
    if (got < 0 || static_cast<uint64_t>(got) != data_size) return -6;
  }
  if (DatabaseChecksum(reinterpret_cast<const uint8_t*>(dest), static_cast<size_t>(data_size)) !=
      ReadU32(h.data() + 17))
    return -6;
  for (DmrIdEntry& e : loaded)
    for (char* f : {e.callsign, e.name, e.city, e.state, e.country}) f[kDatabaseTextSize - 1] = 0;
  if (!std::is_sorted(loaded.begin(), loaded.end(), EntryLess))
    std::stable_sort(loaded.begin(), loaded.end(), EntryLess);
  if (std::adjacent_find(loaded.begin(), loaded.end(),
                         [](const DmrIdEntry& a, const DmrIdEntry& b) { return a.id == b.id; }) != loaded.end())
    return -7;
  entries_ = std::move(loaded);
  return static_cast<int>(entries_.size());
}

int DmrIdDatabase::SaveDmrDatabaseFile(const std::string& path) const {
  if (entries_.empty()) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return ec ? -3 : 0;
  }
  const size_t data_size = entries_.size() * kEntrySize;
  std::vector<uint8_t> file(kHeaderSize + data_size, 0);
  uint8_t* h = file.data();
  std::memcpy(h + kHeaderSize, entries_.data(), data_size);
  PutU32(h, kCacheMagic);
  PutU32(h + 4, static_cast<uint32_t>(entries_.size()));
  PutU32(h + 13, static_cast<uint32_t>(data_size));
  PutU32(h + 17, DatabaseChecksum(h + kHeaderSize, data_size));
  PutU32(h + 29, DatabaseChecksum(h, kHeaderSize));
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  switch (WriteFileAtomically(path, file.data(), file.size())) {
    case WriteFileResult::Ok:
      return static_cast<int>(entries_.size());
    case WriteFileResult::CreateFailed:
      return -3;
    case WriteFileResult::WriteFailed:
      return -5;
  }
  return -5;
}

void DmrIdDatabase::Assign(std::vector<DmrIdEntry> entries) {
  std::stable_sort(entries.begin(), entries.end(), EntryLess);
  entries.erase(std::unique(entries.begin(), entries.end(),
                            [](const DmrIdEntry& a, const DmrIdEntry& b) { return a.id == b.id; }),
                entries.end());
  entries_ = std::move(entries);
}

size_t DmrIdDatabase::DeleteIds(std::vector<int32_t> ids) {
  if (ids.empty() || entries_.empty()) return 0;
  std::sort(ids.begin(), ids.end());
  const size_t before = entries_.size();
  auto next = ids.begin();
  auto keep = std::remove_if(entries_.begin(), entries_.end(), [&](const DmrIdEntry& e) {
    while (next != ids.end() && *next < e.id) ++next;
    return next != ids.end() && *next == e.id;
  });
  entries_.erase(keep, entries_.end());
  return before - entries_.size();
}

std::vector<std::string> DmrIdDatabase::Countries() const {
  std::vector<std::string> kept;
  std::unordered_map<std::string, bool> seen;
  std::string_view previous;
  for (const DmrIdEntry& e : entries_) {
    const std::string_view c = EntryText(e.country);
    if (c.empty() || c == previous) continue;
    previous = c;
    if (seen.emplace(LowerUtf8(c), true).second) kept.emplace_back(c);
  }
  std::sort(kept.begin(), kept.end());
  return kept;
}

DatabaseFormat DetectDatabaseFormat(std::string_view text) {
  size_t first = 0;
  while (first < text.size() && static_cast<unsigned char>(text[first]) <= ' ') ++first;
  if (first == text.size()) return DatabaseFormat::Unknown;
  if (text[first] == '{' || text[first] == '[') return DatabaseFormat::UsersJson;
  const std::string head = LowerAscii(text.substr(first, 2048));
  if (text[first] == '<' || Contains(head, "<html") || Contains(head, "<!doctype")) return DatabaseFormat::WebPage;
  LineWalker lines(text);
  std::string_view line;
  std::vector<std::string> fields;
  while (lines.Next(line)) {
    SplitDatabaseLine(line, ",;|", fields);
    if (fields.size() < 5) continue;
    const std::string lower = LowerAscii(line);
    if (Contains(lower, "num;callsign;dmrid;name;age")) return DatabaseFormat::LastHeard;
    if (Contains(lower, "radio_id,callsign,first_name,last_name,city,state,country"))
      return DatabaseFormat::RadioIdUsers;
    if (Contains(lower, "radio_id,callsign,name,city,state,country,remarks")) return DatabaseFormat::RadioIdClassic;
    if (Contains(lower, "radio id,callsign,name,city,state/prov,country,remarks")) return DatabaseFormat::RadioIdProv;
    if (Contains(lower, "radio id,callsign,name,city,state,country,remarks")) return DatabaseFormat::RadioIdClassic;
    if (Contains(lower, "num;dmrid;callsign;qrg;shift") ||
        (Contains(lower, "callsign") && (Contains(lower, "frequency") || Contains(lower, "color_code"))))
      return DatabaseFormat::Repeaters;
    if (fields.size() < 7) continue;
    // Headerless lists are told apart by their data: repeaters carry a frequency in the sixth
    // column, the firmware users list has eight columns, the classic list ends in "DMR".
    if (fields.size() >= 8 && LooksLikeFrequency(fields[5])) return DatabaseFormat::Repeaters;
    if (fields.size() == 8 && !fields[0].empty() && fields[0].find_first_not_of("0123456789") == std::string::npos)
      return DatabaseFormat::FirmwareUsers;
    if (LowerAscii(fields.back()) == "dmr") return DatabaseFormat::RadioIdClassic;
    return DatabaseFormat::Unknown;
  }
  return DatabaseFormat::Unknown;
}

ImportReport DmrIdDatabase::ImportDatabaseText(int mode, std::string_view bytes, ProgressSink* progress) {
  if (mode < 0 || mode > 3) {
    ImportReport r;
    r.result = -9;
    r.message = "Unknown import mode";
    return r;
  }
  if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; })) {
    ImportReport r;
    r.result = -2;
    r.message = "The file is empty.";
    return r;
  }
  const std::string text = DecodeDatabaseText(bytes);
  ImportReport report;
  if (mode == kImportLastHeard)
    report = ImportLastHeard(text, true, progress);
  else if (mode == kImportClassic)
    report = ImportUsers(DatabaseFormat::RadioIdClassic, text, progress);
  else if (mode == kImportProv)
    report = ImportUsers(DatabaseFormat::RadioIdProv, text, progress);
  else {
    const DatabaseFormat format = DetectDatabaseFormat(text);
    switch (format) {
      case DatabaseFormat::UsersJson:
        report = ImportJson(text, progress);
        break;
      case DatabaseFormat::WebPage:
        return Refused(format, std::string(kUnknownFormat) + "\n\nThis is a web page, not a DMR ID database.");
      case DatabaseFormat::Repeaters:
        return Refused(format, std::string(kWrongFile) + "\n\n" + kRepeaterText);
      case DatabaseFormat::Unknown:
        return Refused(format, kUnknownFormat);
      case DatabaseFormat::LastHeard:
        report = ImportLastHeard(text, false, progress);
        break;
      default:
        report = ImportUsers(format, text, progress);
        break;
    }
  }
  if (progress) progress->HideProgress();
  return report;
}

ImportReport DmrIdDatabase::ImportUsers(DatabaseFormat format, std::string_view text, ProgressSink* progress) {
  ImportReport report;
  report.format = format;
  // The firmware list has no header and commas only; the registry files name their columns.
  const bool has_header = format != DatabaseFormat::FirmwareUsers;
  const std::string_view separators = format == DatabaseFormat::FirmwareUsers ? "," : ",;|";
  LineWalker lines(text);
  std::string_view line;
  std::vector<std::string> fields;
  std::vector<DmrIdEntry> records;
  records.reserve(static_cast<size_t>(lines.total()));
  bool header_seen = !has_header;
  int processed = 0;
  UserFields user;
  while (lines.Next(line)) {
    if (++processed % 256 == 0)
      Status(progress, Fmt("Parsing the database %d/%d", lines.number(), lines.total()), lines.number(), lines.total());
    SplitDatabaseLine(line, separators, fields);
    if (!header_seen && fields.size() >= 5) {
      // The header itself, or (for a list detected from its data) a first data line.
      const std::string lower = LowerAscii(line);
      header_seen = true;
      if (Contains(lower, "callsign")) continue;
    }
    DmrIdEntry e;
    if (fields.size() < 5 || !FieldsToUser(format, fields, user) || !BuildUser(user, e)) {
      ++report.skipped;
      continue;
    }
    records.push_back(e);
  }
  ApplyRecords(std::move(records), report, progress);
  if (records.empty()) report.message = "No DMR ID was found in the file.";
  return report;
}

void DmrIdDatabase::ApplyRecords(std::vector<DmrIdEntry>&& records, ImportReport& report, ProgressSink* progress) {
  report.imported = static_cast<int>(records.size());
  // An ID already held is replaced at once (the last line wins) and keeps its last-heard age.
  std::vector<DmrIdEntry> fresh;
  if (entries_.empty()) {
    report.changed = !records.empty();
    fresh.swap(records);
    MergeNew(fresh, report, progress);
    return;
  }
  for (const DmrIdEntry& e : records) {
    const int at = FindDatabaseId(e.id);
    if (at < 0) {
      fresh.push_back(e);
      continue;
    }
    DmrIdEntry& old = entries_[static_cast<size_t>(at)];
    const int32_t days = old.last_heard_days;
    const int32_t order = old.last_heard_order;
    old = e;
    old.last_heard_days = days;
    old.last_heard_order = order;
  }
  report.changed = !records.empty();
  MergeNew(fresh, report, progress);
}

void DmrIdDatabase::MergeNew(std::vector<DmrIdEntry>& fresh, ImportReport& report, ProgressSink* progress) {
  if (fresh.empty()) return;
  Status(progress, "Sorting the new ID's");
  // Registry files come sorted; otherwise the entries are ordered through a small key index
  // rather than by moving 172-byte records around.
  if (!std::is_sorted(fresh.begin(), fresh.end(), EntryLess)) {
    std::vector<std::pair<int32_t, uint32_t>> keys(fresh.size());
    for (size_t i = 0; i < fresh.size(); ++i) keys[i] = {fresh[i].id, static_cast<uint32_t>(i)};
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<DmrIdEntry> sorted;
    sorted.reserve(fresh.size());
    for (const auto& k : keys) sorted.push_back(fresh[k.second]);
    fresh.swap(sorted);
  }
  Status(progress, "Scanning for duplicate entries in the new ID's");
  // The last line with an ID wins, as it does for IDs already held.
  size_t out = 0;
  for (size_t i = 0; i < fresh.size(); ++i) {
    if (i + 1 < fresh.size() && fresh[i + 1].id == fresh[i].id) continue;
    if (out != i) fresh[out] = fresh[i];
    ++out;
  }
  fresh.resize(out);
  Status(progress, "Adding the new ID's into the database");
  if (entries_.empty()) {
    entries_.swap(fresh);
    report.added = static_cast<int>(entries_.size());
  } else if (fresh.front().id > entries_.back().id) {
    report.added = static_cast<int>(fresh.size());
    entries_.insert(entries_.end(), fresh.begin(), fresh.end());
  } else {
    std::vector<DmrIdEntry> merged;
    merged.reserve(entries_.size() + fresh.size() + 1000);
    std::merge(entries_.begin(), entries_.end(), fresh.begin(), fresh.end(), std::back_inserter(merged), EntryLess);
    entries_.swap(merged);
    report.added = static_cast<int>(fresh.size());
  }
  report.changed = true;
}

ImportReport DmrIdDatabase::ImportLastHeard(std::string_view text, bool any_separator, ProgressSink* progress) {
  ImportReport report;
  report.format = DatabaseFormat::LastHeard;
  struct Heard {
    int32_t id;
    int32_t days;
    std::string_view callsign, name;
  };
  std::vector<Heard> heard;
  LineWalker lines(text);
  std::string_view line;
  std::vector<std::string> fields;
  std::vector<std::pair<std::string, std::string>> names;
  int processed = 0;
  while (lines.Next(line)) {
    if (++processed % 256 == 0)
      Status(progress, Fmt("Parsing the database %d/%d", lines.number(), lines.total()), lines.number(), lines.total());
    SplitDatabaseLine(line, any_separator ? ",;|" : ";", fields);
    int64_t id = 0;
    int64_t days = 0;
    if (fields.size() != 5 || fields[2].empty() || fields[4].empty() || !ParseInteger(fields[2], id) ||
        !ParseInteger(fields[4], days)) {
      if (LowerAscii(line).find("dmrid") == std::string::npos) ++report.skipped;
      continue;
    }
    if (!ValidId(id) || days < 0 || days > INT32_MAX) {
      ++report.skipped;
      continue;
    }
    names.emplace_back(std::move(fields[1]), std::move(fields[3]));
    heard.push_back({static_cast<int32_t>(id), static_cast<int32_t>(days), {}, {}});
  }
  for (size_t i = 0; i < heard.size(); ++i) {
    heard[i].callsign = names[i].first;
    heard[i].name = names[i].second;
  }
  report.imported = static_cast<int>(heard.size());
  if (heard.empty()) {
    report.result = -1;
    report.message = "The last-heard list holds no valid record; the database is unchanged.";
    return report;
  }
  Status(progress, "Updating the DMR ID database with the last heard age", 0, static_cast<int>(heard.size()));
  for (DmrIdEntry& e : entries_) {
    e.last_heard_days = -1;
    e.last_heard_order = 0;
  }
  // IDs new to the database are gathered apart and found through a map, so a later record with
  // the same ID updates the entry made for the first one.
  std::vector<DmrIdEntry> added;
  std::unordered_map<int32_t, size_t> added_at;
  int32_t previous_days = -1;
  int32_t order = 0;
  for (const Heard& h : heard) {
    if (h.days != previous_days) {
      previous_days = h.days;
      order = 0;
    }
    DmrIdEntry* target = nullptr;
    const int at = FindDatabaseId(h.id);
    if (at >= 0) {
      target = &entries_[static_cast<size_t>(at)];
    } else if (auto it = added_at.find(h.id); it != added_at.end()) {
      target = &added[it->second];
    } else {
      added_at.emplace(h.id, added.size());
      added.push_back(MakeDmrIdEntry(h.id));
      target = &added.back();
      SetEntryText(target->callsign, UpperUtf8(CutUtf8(h.callsign, 31)));
      SetEntryText(target->name, CleanDatabaseText(CutUtf8(h.name, 31)));
    }
    target->last_heard_days = h.days;
    target->last_heard_order = order++;
  }
  report.changed = true;
  if (!added.empty()) {
    Status(progress, "Sorting the database");
    std::sort(added.begin(), added.end(), EntryLess);
    std::vector<DmrIdEntry> merged;
    merged.reserve(entries_.size() + added.size());
    std::merge(entries_.begin(), entries_.end(), added.begin(), added.end(), std::back_inserter(merged), EntryLess);
    entries_.swap(merged);
    report.added = static_cast<int>(added.size());
  }
  return report;
}

ImportReport DmrIdDatabase::ImportJson(std::string_view text, ProgressSink* progress) {
  using namespace simdjson;
  ImportReport report;
  report.format = DatabaseFormat::UsersJson;
  padded_string padded(text);
  ondemand::parser parser;
  std::vector<DmrIdEntry> records;
  auto damaged = [] {
    return Refused(DatabaseFormat::UsersJson, "The JSON document is damaged or not a DMR ID database.");
  };
  ondemand::document doc;
  if (parser.iterate(padded).get(doc)) return damaged();
  ondemand::object root;
  if (doc.get_object().get(root)) return damaged();
  bool found_users = false;
  int processed = 0;
  for (auto field : root) {
    std::string_view key;
    if (field.unescaped_key().get(key)) return damaged();
    if (key == "rptrs" || key == "repeaters")
      return Refused(DatabaseFormat::Repeaters, std::string(kWrongFile) + "\n\n" + kRepeaterText);
    if (key != "users") continue;
    found_users = true;
    ondemand::array users;
    if (field.value().get_array().get(users)) return damaged();
    for (auto item : users) {
      ondemand::object user;
      if (item.get_object().get(user)) return damaged();
      UserFields u;
      std::string id_text, fname, surname;
      std::string call, city, state, country;
      for (auto uf : user) {
        std::string_view k;
        if (uf.unescaped_key().get(k)) return damaged();
        ondemand::value v;
        if (uf.value().get(v)) return damaged();
        ondemand::json_type type;
        if (v.type().get(type)) return damaged();
        std::string_view s;
        std::string* target = nullptr;
        if (k == "radio_id")
          target = &id_text;
        else if (k == "callsign")
          target = &call;
        else if (k == "fname")
          target = &fname;
        else if (k == "surname")
          target = &surname;
        else if (k == "city")
          target = &city;
        else if (k == "state")
          target = &state;
        else if (k == "country")
          target = &country;
        if (!target) continue;
        if (type == ondemand::json_type::string) {
          if (v.get_string().get(s)) return damaged();
          *target = std::string(s);
        } else if (type == ondemand::json_type::number) {
          s = v.raw_json_token();
          *target = std::string(TrimView(s));
        }
      }
      if (++processed % 256 == 0) Status(progress, Fmt("Parsing the database %d/%d", processed, 0));
      u.id = id_text;
      u.callsign = TrimView(call);
      u.joined_name = std::string(TrimView(std::string(TrimView(fname)) + " " + std::string(TrimView(surname))));
      u.city = TrimView(city);
      u.state = TrimView(state);
      u.country = TrimView(country);
      DmrIdEntry e;
      if (BuildUser(u, e))
        records.push_back(e);
      else
        ++report.skipped;
    }
  }
  if (!found_users) return Refused(DatabaseFormat::Unknown, "The JSON document holds no list of users.");
  ApplyRecords(std::move(records), report, progress);
  return report;
}

}  // namespace varnholt
