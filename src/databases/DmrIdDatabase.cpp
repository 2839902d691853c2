#include "databases/DmrIdDatabase.h"

#include <isa-l/crc.h>
#include <lz4.h>
#include <simdjson.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "databases/DatabaseText.h"
#include "databases/DmrIdCacheIndex.h"
#include "support/AtomicFile.h"
#include "support/Translate.h"

namespace varnholt {

static_assert(std::endian::native == std::endian::little, "entries are stored in host order");

namespace {

constexpr uint32_t kCacheMagic = kDmrCacheMagic;
constexpr size_t kHeaderSize = kDmrCacheHeaderSize;
constexpr size_t kEntrySize = sizeof(DmrIdEntry);

uint32_t ReadU32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
void PutU32(uint8_t* p, uint32_t v) {
  std::memcpy(p, &v, 4);
}

constexpr auto EntryLess = [](const DmrIdEntry& a, const DmrIdEntry& b) { return a.id < b.id; };

void Status(ProgressSink* progress, const std::string& text, int position = 0, int maximum = 0) {
  if (progress) progress->ShowStatus(text, position, maximum);
}

// The status of a parse that runs through many lines: the text in the person's language is
// fetched once, before the loop, and only where someone watches.
class ParseStatus {
 public:
  ParseStatus(ProgressSink* progress, std::string pattern) : progress_(progress), pattern_(std::move(pattern)) {}
  void Show(long long a, long long b, int position, int maximum) const {
    if (progress_)
      progress_->ShowStatus(FormatText(pattern_, {std::to_string(a), std::to_string(b)}), position, maximum);
  }

 private:
  ProgressSink* progress_;
  std::string pattern_;
};

// The country rule of the registry lists: a real country name, not "all" or a number.
bool UsableCountry(std::string_view country) {
  if (country.size() < 2) return false;
  if (country.size() == 3 && (country[0] | 0x20) == 'a' && (country[1] | 0x20) == 'l' && (country[2] | 0x20) == 'l')
    return false;
  int64_t n = 0;
  return !ParseInteger(country, n);
}

bool ValidId(int64_t id) {
  return id >= 1 && id <= kLargestDmrId;
}

// One user record as read from any of the formats, before it is tidied.
struct UserFields {
  std::string_view id, callsign, name, city, state, country;
  bool repaired = false;    // the line had more fields than its layout: the surplus is the city's
  std::string joined;       // room for the first and last name together
  std::string joined_city;  // room for a city that held commas
  std::string_view line;    // the line the fields were split from
  // The fields between `first` and `last` (inclusive) as the line has them, commas and all.
  void JoinCity(const std::vector<std::string_view>& f, size_t first, size_t last) {
    repaired = true;
    const char* begin = f[first].data();
    const char* end = f[last].data() + f[last].size();
    if (begin >= line.data() && end <= line.data() + line.size() && begin <= end) {
      city = std::string_view(begin, static_cast<size_t>(end - begin));
      return;
    }
    joined_city.clear();  // fields that were unquoted into copies
    for (size_t i = first; i <= last; ++i) {
      if (i > first) joined_city += ", ";
      joined_city.append(f[i]);
    }
    city = joined_city;
  }
  void JoinName(std::string_view first, std::string_view last) {
    first = TrimView(first);
    last = TrimView(last);
    joined.assign(first);
    if (!first.empty() && !last.empty()) joined += ' ';
    joined.append(last);
    name = joined;
  }
};

bool BuildUser(const UserFields& f, DmrIdEntry& e) {
  int64_t id = 0;
  if (f.id.empty() || f.callsign.empty() || !ParseInteger(f.id, id) || !ValidId(id)) return false;
  if (!UsableCountry(f.country)) return false;
  e.id = static_cast<int32_t>(id);
  e.last_heard_days = -1;
  e.last_heard_order = 0;
  UpperUtf8Into(f.callsign, e.callsign, kDatabaseTextSize);
  CleanDatabaseTextInto(f.name, e.name, kDatabaseTextSize);
  CleanDatabaseTextInto(f.city, e.city, kDatabaseTextSize);
  CleanDatabaseTextInto(f.state, e.state, kDatabaseTextSize);
  CleanDatabaseTextInto(f.country, e.country, kDatabaseTextSize);
  return true;
}

bool FieldsToUser(DatabaseFormat format, const std::vector<std::string_view>& f, UserFields& u) {
  const size_t n = f.size();
  u.repaired = false;
  switch (format) {
    case DatabaseFormat::RadioIdClassic:
      if (n < 6 || n > 7) return false;
      u.id = f[0], u.callsign = f[1], u.name = f[2], u.city = f[3], u.state = f[4], u.country = f[5];
      return true;
    case DatabaseFormat::RadioIdProv:
      // Its data lines carry one column more than the header names: the city is the fifth.
      if (n < 7 || n > 8) return false;
      u.id = f[0], u.callsign = f[1], u.name = f[2], u.city = f[4], u.state = f[5], u.country = f[6];
      return true;
    // The fixed-width layouts leave commas in a city unquoted: the fields at both ends are where
    // they belong, and whatever lies between belongs to the city.
    case DatabaseFormat::RadioIdUsers:
      if (n < 7) return false;
      u.id = f[0];
      u.callsign = f[1];
      u.state = f[n - 2];
      u.country = f[n - 1];
      u.JoinName(f[2], f[3]);
      if (n == 7)
        u.city = f[4];
      else
        u.JoinCity(f, 4, n - 3);
      return true;
    case DatabaseFormat::FirmwareUsers:
      if (n < 8) return false;
      u.id = f[0], u.callsign = f[1], u.name = f[2], u.state = f[n - 3], u.country = f[n - 2];
      if (n == 8)
        u.city = f[4];
      else
        u.JoinCity(f, 4, n - 4);
      return true;
    default:
      return false;
  }
}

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

std::string RepeaterListRefusal() {
  return VT("DmrIdDatabase", "Wrong .csv file \n\nRepeater database rather than DMR database");
}

ImportReport Refused(DatabaseFormat format, std::string message) {
  ImportReport r;
  r.result = -1;
  r.format = format;
  r.message = std::move(message);
  return r;
}

}  // namespace

uint32_t DatabaseChecksum(const uint8_t* data, size_t length) {
  // The register without its final inversion: the complement of the usual CRC-32.
  return ~Crc32(0, data, length);
}

uint32_t Crc32(uint32_t crc, const uint8_t* data, size_t length) {
  return crc32_gzip_refl(crc, data, length);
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
      return VN("Caption", "last-heard list");
    case DatabaseFormat::RadioIdClassic:
      return VN("Caption", "DMR ID CSV");
    case DatabaseFormat::RadioIdProv:
      return VN("Caption", "DMR ID CSV (state/prov)");
    case DatabaseFormat::RadioIdUsers:
      return VN("Caption", "registry users CSV");
    case DatabaseFormat::UsersJson:
      return VN("Caption", "registry users JSON");
    case DatabaseFormat::FirmwareUsers:
      return VN("Caption", "firmware users list");
    case DatabaseFormat::Repeaters:
      return VN("Caption", "repeater database");
    case DatabaseFormat::WebPage:
      return VN("Caption", "web page");
    case DatabaseFormat::Unknown:
      break;
  }
  return VN("Caption", "unknown");
}

std::string DmrDatabasePath(const std::string& data_directory) {
  return (std::filesystem::path(data_directory) / "dmr_database.dat").string();
}

std::string ImportSummary(const ImportReport& r) {
  const std::string imported = std::to_string(r.imported);
  const std::string skipped = std::to_string(r.skipped);
  if (r.repaired > 0 && r.added > 0)
    return FormatText(VT("DmrIdDatabase", "Imported %1, skipped %2, repaired %3; added %4 new IDs"),
                      {imported, skipped, std::to_string(r.repaired), std::to_string(r.added)});
  if (r.repaired > 0)
    return FormatText(VT("DmrIdDatabase", "Imported %1, skipped %2, repaired %3"),
                      {imported, skipped, std::to_string(r.repaired)});
  if (r.added > 0)
    return FormatText(VT("DmrIdDatabase", "Imported %1, skipped %2; added %3 new IDs"),
                      {imported, skipped, std::to_string(r.added)});
  return FormatText(VT("DmrIdDatabase", "Imported %1, skipped %2"), {imported, skipped});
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
  std::string why;
  return LoadDmrDatabaseFile(path, why);
}

int DmrIdDatabase::LoadDmrDatabaseFile(const std::string& path, std::string& why) {
  entries_.clear();
  auto fail = [&why](int code, std::string reason) {
    why = std::move(reason);
    return code;
  };
  std::string target;
  if (!FollowCacheLinks(path, target, why)) return kCacheUnreadable;
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return kCacheMissing;
    why = std::strerror(errno);
    return kCacheUnreadable;
  }
  if (!S_ISREG(st.st_mode)) return fail(kCacheUnreadable, VT("DmrIdDatabase", "not a regular file"));
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(target.c_str(), "rb"), &std::fclose);
  if (!file) {
    why = std::strerror(errno);
    return kCacheUnreadable;
  }
  const uint64_t file_size = static_cast<uint64_t>(st.st_size);
  if (file_size < kHeaderSize + 1) return fail(-2, VT("DmrIdDatabase", "shorter than its header"));
  std::array<uint8_t, kHeaderSize> h;
  if (std::fread(h.data(), 1, kHeaderSize, file.get()) != kHeaderSize)
    return fail(kCacheUnreadable, VT("DmrIdDatabase", "read failed"));
  if (ReadU32(h.data()) != kCacheMagic) return fail(-3, VT("DmrIdDatabase", "not a DMR ID cache file"));
  std::array<uint8_t, kHeaderSize> header = h;
  PutU32(header.data() + 29, 0);
  if (DatabaseChecksum(header.data(), kHeaderSize) != ReadU32(h.data() + 29))
    return fail(-3, VT("DmrIdDatabase", "header checksum"));
  const uint64_t n = ReadU32(h.data() + 4);
  if (n == 0) return 0;
  if (n > static_cast<uint64_t>(kLargestDmrId)) return fail(-4, VT("DmrIdDatabase", "too many entries"));
  const uint64_t data_size = n * kEntrySize;
  if (ReadU32(h.data() + 13) != data_size)
    return fail(-4, VT("DmrIdDatabase", "size field does not match the entry count"));
  const uint8_t type = h[8];
  std::vector<uint8_t> block;
  if (type == 0) {
    if (file_size != kHeaderSize + data_size)
      return fail(-5, VT("DmrIdDatabase", "file size does not match the entry count"));
  } else if (type == 2) {
    const uint64_t stored = ReadU32(h.data() + 21);
    if (stored != file_size - kHeaderSize)
      return fail(-5, VT("DmrIdDatabase", "stored block size does not match the file"));
    // LZ4 expands at most 255-fold; anything claiming more is damaged.
    if (data_size > stored * 255 + 16 || data_size > static_cast<uint64_t>(INT32_MAX))
      return fail(-5, VT("DmrIdDatabase", "compressed block too small for the entry count"));
    block.resize(static_cast<size_t>(stored));
    if (std::fread(block.data(), 1, block.size(), file.get()) != block.size())
      return fail(kCacheUnreadable, VT("DmrIdDatabase", "read failed"));
    if (DatabaseChecksum(block.data(), block.size()) != ReadU32(h.data() + 25))
      return fail(-6, VT("DmrIdDatabase", "compressed block checksum"));
  } else {
    return fail(-5, VT("DmrIdDatabase", "unknown storage type"));
  }
  // Sizes are known to match the file now, so the entries can be had in one allocation.
  std::vector<DmrIdEntry> loaded(static_cast<size_t>(n));
  auto* dest = reinterpret_cast<char*>(loaded.data());
  bool sorted = true;
  bool twice = false;
  // Texts are cut at their last byte; the order is checked on the way. Done a part at a time
  // while the part is in the processor's cache, with its checksum: one walk over a large cache.
  auto check = [&](size_t first, size_t end) {
    for (size_t i = first; i < end; ++i) {
      DmrIdEntry& e = loaded[i];
      for (char* f : {e.callsign, e.name, e.city, e.state, e.country}) f[kDatabaseTextSize - 1] = 0;
      if (i > 0) {
        sorted &= loaded[i - 1].id < e.id;
        twice |= loaded[i - 1].id == e.id;
      }
    }
  };
  uint32_t crc = 0;
  if (type == 0) {
    constexpr size_t kPart = 4096;  // entries, 688 KiB
    for (size_t first = 0; first < loaded.size(); first += kPart) {
      const size_t end = std::min(loaded.size(), first + kPart);
      const size_t bytes = (end - first) * kEntrySize;
      char* at = dest + first * kEntrySize;
      if (std::fread(at, 1, bytes, file.get()) != bytes)
        return fail(kCacheUnreadable, VT("DmrIdDatabase", "read failed"));
      crc = Crc32(crc, reinterpret_cast<const uint8_t*>(at), bytes);
      check(first, end);
    }
  } else {
    const int got = LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()), dest,
                                        static_cast<int>(block.size()), static_cast<int>(data_size));
    if (got < 0 || static_cast<uint64_t>(got) != data_size)
      return fail(-6, VT("DmrIdDatabase", "compressed block does not unpack"));
    crc = Crc32(crc, reinterpret_cast<const uint8_t*>(dest), static_cast<size_t>(data_size));
    check(0, loaded.size());
  }
  if (~crc != ReadU32(h.data() + 17)) return fail(-6, VT("DmrIdDatabase", "entry checksum"));
  if (!sorted) {
    std::stable_sort(loaded.begin(), loaded.end(), EntryLess);
    twice = std::adjacent_find(loaded.begin(), loaded.end(),
                               [](const DmrIdEntry& a, const DmrIdEntry& b) { return a.id == b.id; }) != loaded.end();
  }
  if (twice) return fail(-7, VT("DmrIdDatabase", "an ID is held twice"));
  // Sorted: the first and the last entry bound every ID. No import takes an ID outside the range.
  if (!ValidId(loaded.front().id) || !ValidId(loaded.back().id)) {
    why = FormatText(VT("DmrIdDatabase", "DMR ID %1 out of range"),
                     {std::to_string(ValidId(loaded.front().id) ? loaded.back().id : loaded.front().id)});
    return -7;
  }
  entries_ = std::move(loaded);
  return static_cast<int>(entries_.size());
}

CacheLoad LoadCache(DmrIdDatabase& db, const std::string& path) {
  CacheLoad load;
  load.what = VN("Caption", "DMR ID database");
  const int n = db.LoadDmrDatabaseFile(path, load.reason);
  if (n >= 0) {
    load.status = CacheStatus::Loaded;
    load.entries = static_cast<size_t>(n);
  } else if (n == kCacheMissing) {
    load.status = CacheStatus::Missing;
  } else if (n == kCacheUnreadable) {
    load.status = CacheStatus::Unreadable;
  } else {
    load.status = CacheStatus::Damaged;
  }
  return load;
}

bool SaveCache(const DmrIdDatabase& db, const std::string& path, std::string& error) {
  if (db.SaveDmrDatabaseFile(path) >= 0) return true;
  error = WithWriteFailureReason(FormatText(VT("DmrIdDatabase", "Could not save the DMR ID database to %1"), {path}));
  return false;
}

int DmrIdDatabase::SaveDmrDatabaseFile(const std::string& path) const {
  if (entries_.empty()) {
    // The file a link points at goes, not the link.
    std::string target;
    std::string why;
    if (!FollowCacheLinks(path, target, why)) return -3;
    std::error_code ec;
    std::filesystem::remove(target, ec);
    if (ec) return -3;
    std::filesystem::remove(target + ".index", ec);
    return 0;
  }
  const size_t data_size = entries_.size() * kEntrySize;
  const auto* data = reinterpret_cast<const uint8_t*>(entries_.data());
  std::array<uint8_t, kHeaderSize> h{};
  PutU32(h.data(), kCacheMagic);
  PutU32(h.data() + 4, static_cast<uint32_t>(entries_.size()));
  PutU32(h.data() + 13, static_cast<uint32_t>(data_size));
  // The entries' checksum from the checksums of their blocks, which the index keeps.
  const DmrIdBlockSums sums = SumDmrIdBlocks(entries_);
  PutU32(h.data() + 17, sums.all);
  PutU32(h.data() + 29, DatabaseChecksum(h.data(), kHeaderSize));
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  switch (WriteFileAtomically(path, {std::span<const uint8_t>(h), std::span<const uint8_t>(data, data_size)})) {
    case WriteFileResult::Ok:
      // Without its index the cache is still complete: look-ups then read it whole.
      WriteDmrIdIndex(path, h, entries_, sums);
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

namespace {

// The format a header line names, or Unknown when the line is no header.
DatabaseFormat HeaderFormat(std::string_view lower) {
  if (Contains(lower, "num;callsign;dmrid;name;age")) return DatabaseFormat::LastHeard;
  if (Contains(lower, "radio_id,callsign,first_name,last_name,city,state,country")) return DatabaseFormat::RadioIdUsers;
  if (Contains(lower, "radio_id,callsign,name,city,state,country,remarks")) return DatabaseFormat::RadioIdClassic;
  if (Contains(lower, "radio id,callsign,name,city,state/prov,country,remarks")) return DatabaseFormat::RadioIdProv;
  if (Contains(lower, "radio id,callsign,name,city,state,country,remarks")) return DatabaseFormat::RadioIdClassic;
  return DatabaseFormat::Unknown;
}

bool IsDigits(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

size_t FirstNonBlank(std::string_view text) {
  size_t first = 0;
  while (first < text.size() && static_cast<unsigned char>(text[first]) <= ' ') ++first;
  return first;
}

// A text that starts like JSON (after a byte order mark and blanks).
bool LooksLikeJson(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  const size_t first = FirstNonBlank(text);
  return first < text.size() && (text[first] == '{' || text[first] == '[');
}

DatabaseFormat DetectFromLines(TextLineReader& lines) {
  // Lines of users without a header, by their field count, until this many have been seen.
  constexpr int kDecidingLines = 64;
  int seven = 0, eight = 0, more = 0;
  TextLine line;
  std::vector<std::string> fields;
  bool first = true;
  while (lines.Next(line)) {
    if (first) {
      first = false;
      const std::string head = LowerAscii(line.text.substr(0, 2048));
      if (line.text.front() == '<' || Contains(head, "<html") || Contains(head, "<!doctype"))
        return DatabaseFormat::WebPage;
    }
    SplitDatabaseLine(line.text, ",;|", fields);
    if (fields.size() < 5) continue;
    const std::string lower = LowerAscii(line.text);
    if (DatabaseFormat f = HeaderFormat(lower); f != DatabaseFormat::Unknown) return f;
    if (Contains(lower, "num;dmrid;callsign;qrg;shift") ||
        (Contains(lower, "callsign") && (Contains(lower, "frequency") || Contains(lower, "color_code"))))
      return DatabaseFormat::Repeaters;
    if (fields.size() < 7) continue;
    // Headerless lists are told apart by their data: repeaters carry a frequency in the sixth
    // column, the firmware users list has eight columns, the classic list seven (the last one
    // often "DMR"). A line without a user's ID says nothing about the layout (the first line is
    // a line like any other), and no single line decides: a city may hold a comma.
    if (fields.size() >= 8 && LooksLikeFrequency(fields[5])) return DatabaseFormat::Repeaters;
    if (!IsDigits(fields[0])) continue;
    ++(fields.size() == 7 ? seven : fields.size() == 8 ? eight : more);
    if (seven + eight + more == kDecidingLines) break;
  }
  if (eight > seven) return DatabaseFormat::FirmwareUsers;
  if (seven > 0) return DatabaseFormat::RadioIdClassic;
  return more > 0 ? DatabaseFormat::FirmwareUsers : DatabaseFormat::Unknown;
}

// Writes the parsed entries into the database as they come: an ID already held is replaced at
// once (keeping its last-heard age, the last line wins); new IDs are gathered and merged at the
// end in one pass.
class EntrySink {
 public:
  EntrySink(std::vector<DmrIdEntry>& entries, ImportReport& report) : entries_(entries), report_(report) {}
  void Take(DmrIdEntry e) {
    ++report_.imported;
    // Registry files come sorted: a new ID is usually beyond every one held.
    if (entries_.empty() || e.id > entries_.back().id) {
      Fresh(e);
      return;
    }
    // ... and an ID held already usually follows the one found last.
    size_t at = next_;
    if (at >= entries_.size() || entries_[at].id < e.id || (at > 0 && entries_[at - 1].id >= e.id))
      at = static_cast<size_t>(std::lower_bound(entries_.begin(), entries_.end(), e.id,
                                                [](const DmrIdEntry& a, int32_t v) { return a.id < v; }) -
                               entries_.begin());
    if (at == entries_.size() || entries_[at].id != e.id) {
      Fresh(e);
      return;
    }
    next_ = at + 1;
    DmrIdEntry& held = entries_[at];
    e.last_heard_days = held.last_heard_days;
    e.last_heard_order = held.last_heard_order;
    // A list imported again changes nothing, and then nothing needs saving.
    if (std::memcmp(&held, &e, sizeof e) == 0) return;
    held = e;
    report_.changed = true;
  }
  std::vector<DmrIdEntry>& fresh() { return fresh_; }
  // Whether the new entries came in ascending order, each ID once (nothing to sort or drop).
  bool ascending() const { return ascending_; }
  // Room for about this many new entries (only address space until they arrive), so a large
  // first import never copies what it has gathered.
  void Expect(size_t entries) {
    if (!entries_.empty()) return;
    fresh_.reserve(entries);
    // Large pages where the system gives them on request: a million entries then cost a few
    // hundred page faults instead of forty thousand.
    const auto begin = reinterpret_cast<uintptr_t>(fresh_.data());
    const uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const uintptr_t end = (begin + fresh_.capacity() * sizeof(DmrIdEntry)) & ~(kHugePage - 1);
    if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
  }

 private:
  std::vector<DmrIdEntry>& entries_;
  ImportReport& report_;
  std::vector<DmrIdEntry> fresh_;
  void Fresh(const DmrIdEntry& e) {
    ascending_ &= fresh_.empty() || fresh_.back().id < e.id;
    fresh_.push_back(e);
    report_.changed = true;
  }

  static constexpr uintptr_t kHugePage = uintptr_t{2} << 20;
  size_t next_ = 0;  // where the next ID is looked for first
  bool ascending_ = true;
};

// ---------------------------------------------------------------- JSON, one user at a time

// The registry's document is a few hundred MB. It is walked here only far enough to find each
// element of its users array; every element is then parsed (and checked) on its own, so memory
// never holds more than the document and the entries.
class JsonWalker {
 public:
  explicit JsonWalker(std::string_view text) : t_(text) {}
  size_t pos = 0;
  void Space() {
    while (pos < t_.size() && (t_[pos] == ' ' || t_[pos] == '\t' || t_[pos] == '\n' || t_[pos] == '\r')) ++pos;
  }
  bool Take(char c) {
    Space();
    if (pos < t_.size() && t_[pos] == c) {
      ++pos;
      return true;
    }
    return false;
  }
  bool At(char c) {
    Space();
    return pos < t_.size() && t_[pos] == c;
  }
  bool AtEnd() {
    Space();
    return pos >= t_.size();
  }
  // A string at pos: its raw content (escapes left as they are); false when it is not closed.
  // What is inside is checked by the parser that reads the element.
  bool String(std::string_view& raw) {
    Space();
    if (pos >= t_.size() || t_[pos] != '"') return false;
    const size_t start = ++pos;
    for (;;) {
      const void* q = std::memchr(t_.data() + pos, '"', t_.size() - pos);
      if (!q) return false;
      const size_t at = static_cast<size_t>(static_cast<const char*>(q) - t_.data());
      // A quote after an odd number of backslashes is part of the string.
      size_t slashes = 0;
      while (at - slashes > start && t_[at - slashes - 1] == '\\') ++slashes;
      pos = at + 1;
      if (slashes % 2 == 0) {
        raw = t_.substr(start, at - start);
        return true;
      }
    }
  }
  // The value at pos, skipped over: objects and arrays by their brackets outside strings.
  bool Value(std::string_view& value) {
    Space();
    const size_t start = pos;
    if (pos >= t_.size()) return false;
    const char c = t_[pos];
    if (c == '"') {
      std::string_view raw;
      if (!String(raw)) return false;
    } else if (c == '{' || c == '[') {
      // Brackets are only counted here; whether they pair up is checked when the element is
      // parsed (a mismatch is damage either way).
      int depth = 0;
      while (pos < t_.size()) {
        const char d = t_[pos];
        if (d == '"') {
          std::string_view raw;
          if (!String(raw)) return false;
          continue;
        }
        ++pos;
        if (d == '{' || d == '[') {
          if (++depth > 1024) return false;
        } else if ((d == '}' || d == ']') && --depth == 0) {
          break;
        }
      }
      if (depth != 0) return false;
    } else {
      while (pos < t_.size() && t_[pos] != ',' && t_[pos] != '}' && t_[pos] != ']' &&
             static_cast<unsigned char>(t_[pos]) > ' ')
        ++pos;
      if (pos == start) return false;
    }
    value = t_.substr(start, pos - start);
    return true;
  }

 private:
  std::string_view t_;
};

// Larger than any registry user; a bigger element is taken as damage, not parsed.
constexpr size_t kMaxJsonUser = 64 * 1024;
// Users parsed in one go: large enough to make each parse worth its start, small enough that
// the parser's memory stays a few MB.
constexpr size_t kJsonBatchBytes = 256 * 1024;

}  // namespace

DatabaseFormat DetectDatabaseFormat(std::string_view text) {
  if (LooksLikeJson(text)) return DatabaseFormat::UsersJson;
  TextLineReader lines(text);
  return DetectFromLines(lines);
}

ImportReport DmrIdDatabase::ImportDatabaseText(int mode, std::string_view bytes, ProgressSink* progress) {
  if (mode < 0 || mode > 3) {
    ImportReport r;
    r.result = -9;
    r.message = VT("DmrIdDatabase", "Unknown import mode");
    return r;
  }
  if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; })) {
    ImportReport r;
    r.result = -2;
    r.message = VT("DmrIdDatabase", "The file is empty.");
    return r;
  }
  ImportReport report;
  if (mode == kImportDetect && LooksLikeJson(bytes)) {
    report = ImportJson(bytes, progress);
  } else {
    TextLineReader lines(bytes);
    if (lines.FindTooLongLine())
      return Refused(DatabaseFormat::Unknown, TooLongLineMessage(lines, "a DMR ID database"));
    if (mode == kImportLastHeard) {
      report = ImportLastHeard(lines, true, progress);
    } else if (mode == kImportClassic) {
      report = ImportUsers(DatabaseFormat::RadioIdClassic, lines, progress);
    } else if (mode == kImportProv) {
      report = ImportUsers(DatabaseFormat::RadioIdProv, lines, progress);
    } else {
      const DatabaseFormat format = DetectFromLines(lines);
      TextLineReader again(bytes);
      switch (format) {
        case DatabaseFormat::WebPage:
          return Refused(
              format, VT("DmrIdDatabase", "Unknown .csv file format \n\nThis is a web page, not a DMR ID database."));
        case DatabaseFormat::Repeaters:
          return Refused(format, RepeaterListRefusal());
        case DatabaseFormat::Unknown:
          return Refused(format, VT("DmrIdDatabase", "Unknown .csv file format "));
        case DatabaseFormat::LastHeard:
          report = ImportLastHeard(again, false, progress);
          break;
        default:
          report = ImportUsers(format, again, progress);
          break;
      }
    }
  }
  if (progress) progress->HideProgress();
  return report;
}

ImportReport DmrIdDatabase::ImportUsers(DatabaseFormat format, TextLineReader& lines, ProgressSink* progress) {
  ImportReport report;
  report.format = format;
  // Until a header names the columns, each of "," ";" "|" separates; after it only commas do
  // (a name may hold the others). The firmware list has no header and commas only.
  std::string_view separators = format == DatabaseFormat::FirmwareUsers ? "," : ",;|";
  bool header_possible = format != DatabaseFormat::FirmwareUsers;
  const int total = lines.CountLines();
  TextLine line;
  DatabaseLineSplitter splitter;
  EntrySink sink(entries_, report);
  sink.Expect(static_cast<size_t>(total));
  int processed = 0;
  UserFields user;
  const ParseStatus status(progress, progress ? VT("DmrIdDatabase", "Parsing the database %1/%2") : std::string());
  while (lines.Next(line)) {
    if (++processed % 256 == 0) status.Show(line.number, total, line.number, total);
    if (line.nul) {
      ++report.skipped;
      continue;
    }
    if (header_possible) {
      // A header comes before the data; once data was taken, no line is looked at as one.
      if (HeaderFormat(LowerAscii(line.text)) != DatabaseFormat::Unknown) {
        separators = ",";
        header_possible = false;
        continue;
      }
    }
    const std::vector<std::string_view>& fields = splitter.Split(line.text, separators);
    user.line = line.text;
    DmrIdEntry e;
    if (fields.size() < 5 || !FieldsToUser(format, fields, user) || !BuildUser(user, e)) {
      ++report.skipped;
      continue;
    }
    report.repaired += user.repaired;
    header_possible = false;
    sink.Take(e);
  }
  MergeNew(sink.fresh(), sink.ascending(), report, progress);
  if (report.imported == 0) report.message = VT("DmrIdDatabase", "No DMR ID was found in the file.");
  return report;
}

void DmrIdDatabase::MergeNew(std::vector<DmrIdEntry>& fresh, bool ascending, ImportReport& report,
                             ProgressSink* progress) {
  if (fresh.empty()) return;
  Status(progress, VT("DmrIdDatabase", "Sorting the new IDs"));
  // Registry files come sorted; otherwise the entries are ordered through a small key index
  // rather than by moving 172-byte records around.
  if (!ascending && !std::is_sorted(fresh.begin(), fresh.end(), EntryLess)) {
    std::vector<std::pair<int32_t, uint32_t>> keys(fresh.size());
    for (size_t i = 0; i < fresh.size(); ++i) keys[i] = {fresh[i].id, static_cast<uint32_t>(i)};
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The entries are then moved into that order where they are, cycle by cycle: no second copy
    // of them is ever made.
    constexpr uint32_t kPlaced = UINT32_MAX;
    for (size_t i = 0; i < keys.size(); ++i) {
      if (keys[i].second == kPlaced || keys[i].second == i) continue;
      const DmrIdEntry first = fresh[i];
      size_t to = i;
      for (;;) {
        const size_t from = keys[to].second;
        keys[to].second = kPlaced;
        if (from == i) {
          fresh[to] = first;
          break;
        }
        fresh[to] = fresh[from];
        to = from;
      }
    }
  }
  Status(progress, VT("DmrIdDatabase", "Scanning for duplicate entries in the new IDs"));
  // The last line with an ID wins, as it does for IDs already held.
  if (!ascending) {
    size_t out = 0;
    for (size_t i = 0; i < fresh.size(); ++i) {
      if (i + 1 < fresh.size() && fresh[i + 1].id == fresh[i].id) continue;
      if (out != i) fresh[out] = fresh[i];
      ++out;
    }
    fresh.resize(out);
  }
  Status(progress, VT("DmrIdDatabase", "Adding the new IDs into the database"));
  report.added = static_cast<int>(fresh.size());
  if (entries_.empty()) {
    entries_.swap(fresh);
  } else if (fresh.front().id > entries_.back().id) {
    entries_.insert(entries_.end(), fresh.begin(), fresh.end());
  } else {
    std::vector<DmrIdEntry> merged;
    merged.reserve(entries_.size() + fresh.size());
    std::merge(entries_.begin(), entries_.end(), fresh.begin(), fresh.end(), std::back_inserter(merged), EntryLess);
    entries_.swap(merged);
  }
  std::vector<DmrIdEntry>().swap(fresh);
  report.changed = true;
}

ImportReport DmrIdDatabase::ImportLastHeard(TextLineReader& lines, bool any_separator, ProgressSink* progress) {
  ImportReport report;
  report.format = DatabaseFormat::LastHeard;
  struct Heard {
    int32_t id;
    int32_t days;
    std::string callsign, name;
  };
  std::vector<Heard> heard;
  const int total = lines.CountLines();
  TextLine line;
  std::vector<std::string> fields;
  int processed = 0;
  const ParseStatus status(progress, progress ? VT("DmrIdDatabase", "Parsing the database %1/%2") : std::string());
  while (lines.Next(line)) {
    if (++processed % 256 == 0) status.Show(line.number, total, line.number, total);
    SplitDatabaseLine(line.text, any_separator ? ",;|" : ";", fields);
    int64_t id = 0;
    int64_t days = 0;
    if (line.nul || fields.size() != 5 || fields[2].empty() || fields[4].empty() || !ParseInteger(fields[2], id) ||
        !ParseInteger(fields[4], days)) {
      if (LowerAscii(line.text).find("dmrid") == std::string::npos) ++report.skipped;
      continue;
    }
    if (!ValidId(id) || days < 0 || days > INT32_MAX) {
      ++report.skipped;
      continue;
    }
    heard.push_back({static_cast<int32_t>(id), static_cast<int32_t>(days), std::move(fields[1]), std::move(fields[3])});
  }
  report.imported = static_cast<int>(heard.size());
  if (heard.empty()) {
    report.result = -1;
    report.message = VT("DmrIdDatabase", "The last-heard list holds no valid record; the database is unchanged.");
    return report;
  }
  Status(progress, VT("DmrIdDatabase", "Updating the DMR ID database with the last heard age"), 0,
         static_cast<int>(heard.size()));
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
    Status(progress, VT("DmrIdDatabase", "Sorting the database"));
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
  auto damaged = [] {
    return Refused(DatabaseFormat::UsersJson,
                   VT("DmrIdDatabase", "The JSON document is damaged or not a DMR ID database."));
  };
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  JsonWalker walk(text);
  if (!walk.Take('{')) return damaged();
  const int total_kib = static_cast<int>(std::min<size_t>(text.size() >> 10, INT32_MAX));
  dom::parser parser;
  std::string batch;                    // users, padded for the parser
  std::deque<std::string> number_text;  // numbers of the current user, as text
  EntrySink sink(entries_, report);
  sink.Expect(text.size() / 100);  // a registry user takes some 180 bytes
  bool found_users = false;
  int processed = 0;
  const ParseStatus status(progress, progress ? VT("DmrIdDatabase", "Parsing the database (%1 users)") : std::string());
  if (!walk.Take('}')) {
    for (;;) {
      std::string_view key;
      if (!walk.String(key) || !walk.Take(':')) return damaged();
      if (key == "rptrs" || key == "repeaters") return Refused(DatabaseFormat::Repeaters, RepeaterListRefusal());
      if (key != "users") {
        std::string_view skipped;
        if (!walk.Value(skipped)) return damaged();
      } else {
        found_users = true;
        if (!walk.Take('[')) return damaged();
        // Users are parsed a batch at a time: the text from the first of them to the last, in
        // brackets, is itself an array.
        bool more = !walk.Take(']');
        while (more) {
          const size_t batch_start = walk.pos;
          size_t batch_end = batch_start;
          while (more && batch_end - batch_start < kJsonBatchBytes) {
            std::string_view raw;
            if (!walk.At('{') || !walk.Value(raw) || raw.size() > kMaxJsonUser) return damaged();
            batch_end = walk.pos;
            if (walk.Take(']'))
              more = false;
            else if (!walk.Take(','))
              return damaged();
          }
          batch.assign("[");
          batch.append(text.substr(batch_start, batch_end - batch_start));
          batch += ']';
          const size_t length = batch.size();
          batch.append(SIMDJSON_PADDING, '\0');
          // The DOM parser picks the fastest kernel of this processor when it runs.
          dom::array users;
          if (parser.parse(batch.data(), length, false).get_array().get(users)) return damaged();
          for (dom::element item : users) {
            dom::object user;
            if (item.get_object().get(user)) return damaged();
            UserFields u;
            std::string_view fname, surname;
            for (auto [k, v] : user) {
              std::string_view* target = nullptr;
              if (k == "radio_id")
                target = &u.id;
              else if (k == "callsign")
                target = &u.callsign;
              else if (k == "fname")
                target = &fname;
              else if (k == "surname")
                target = &surname;
              else if (k == "city")
                target = &u.city;
              else if (k == "state")
                target = &u.state;
              else if (k == "country")
                target = &u.country;
              if (!target) continue;
              if (v.is_string()) {
                *target = TrimView(v.get_string().value_unsafe());
              } else if (v.is_int64() || v.is_uint64()) {
                number_text.emplace_back(v.is_int64() ? std::to_string(v.get_int64().value_unsafe())
                                                      : std::to_string(v.get_uint64().value_unsafe()));
                *target = number_text.back();
              } else {
                *target = {};  // null, or nothing a user field holds
              }
            }
            if (++processed % 256 == 0) {
              const int at = static_cast<int>(std::min<size_t>(batch_end >> 10, INT32_MAX));
              status.Show(processed, 0, at, total_kib);
            }
            u.JoinName(fname, surname);
            DmrIdEntry e;
            if (BuildUser(u, e))
              sink.Take(e);
            else
              ++report.skipped;
            number_text.clear();
          }
        }
      }
      if (walk.Take('}')) break;
      if (!walk.Take(',')) return damaged();
    }
  }
  if (!walk.AtEnd()) return damaged();
  if (!found_users)
    return Refused(DatabaseFormat::Unknown, VT("DmrIdDatabase", "The JSON document holds no list of users."));
  MergeNew(sink.fresh(), sink.ascending(), report, progress);
  return report;
}

}  // namespace varnholt
