// The repeater database: the 2356-byte entry, the import of the repeater lists (the two older
// layouts and any list whose header names its columns), the merge by repeater ID, deletion and
// the cache file "dmr_repeater_database.dat".
//
// Entries are kept ascending by `id`, each `id` once. Texts are NUL-terminated UTF-8 cut at a
// character boundary; the bytes after the terminator are 0. The cache file is checksummed with
// DatabaseChecksum, like the DMR ID cache.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "databases/CacheFile.h"
#include "support/UserInterfaces.h"

namespace varnholt {

#pragma pack(push, 1)
struct RepeaterEntry {
  int32_t id;
  char callsign[32];
  char city[32];
  char state[32];
  char country[32];
  int32_t frequency;  // Hz, the frequency the radio listens on
  int32_t colour_code;
  int32_t offset;  // Hz, repeater input minus output
  char assigned[32];
  char time_slot[16];
  char trustee[32];
  char map_info[2048];
  int32_t map;
  char network[64];
  double latitude;   // degrees; 0 with longitude 0 means unknown
  double longitude;  // degrees
};
#pragma pack(pop)
static_assert(sizeof(RepeaterEntry) == 2356);
inline constexpr size_t kRepeaterEntrySize = sizeof(RepeaterEntry);

inline constexpr uint32_t kRepeaterCacheMagic = 0xAE6A3E97;
inline constexpr size_t kRepeaterCacheHeaderSize = 33;
inline constexpr const char* kRepeaterCacheFileName = "dmr_repeater_database.dat";
inline constexpr const char* kRepeaterDebugFileName = "repeater_parse_debug.txt";
inline constexpr int32_t kMaxRepeaterId = 16777215;
// The most repeaters the database holds: as many as a cache file of 1 GiB keeps. The reader
// refuses a cache claiming more, and an import that would go beyond is refused before anything
// is written.
inline constexpr size_t kMaxRepeaters = ((size_t{1} << 30) - kRepeaterCacheHeaderSize) / kRepeaterEntrySize;
// "The repeater database holds at most N repeaters, ..." for a refused import.
std::string RepeaterLimitText();

// Both coordinates known (0/0 stands for unknown).
bool HasCoordinates(const RepeaterEntry& e);

// Copies text into a fixed field, cut to what fits without splitting a UTF-8 character, the
// rest of the field zeroed.
void SetEntryText(char* field, size_t size, std::string_view text);
// The text of a field up to its terminator (never beyond the field).
std::string_view EntryText(const char* field, size_t size);
template <size_t N>
std::string_view EntryText(const char (&field)[N]) {
  return EntryText(field, N);
}
template <size_t N>
void SetEntryText(char (&field)[N], std::string_view text) {
  SetEntryText(field, N, text);
}

struct RepeaterImportOptions {
  char decimal_sign = '.';  // the preferred decimal sign, also accepted in numbers
  bool debug = false;       // collect one line per event (debug_text)
  ProgressSink* progress = nullptr;
};

struct RepeaterImportResult {
  int rc = 0;              // 0, -2 empty input, -3 a line far longer than a repeater line,
                           // -4 more repeaters than the database holds (kMaxRepeaters)
  std::string message;     // why the text was refused
  std::string format;      // "A", "B", "named" or empty when nothing was recognised
  int lines = 0;           // lines that were looked at (blank lines not counted)
  int imported = 0;        // entries accepted (new and replaced)
  int added = 0;           // new repeaters
  int replaced = 0;        // repeaters already in the database
  int skipped = 0;         // lines refused, headers not counted
  std::string debug_text;  // the debug lines, when asked for
};

// "imported N, skipped M"
std::string ImportSummary(const RepeaterImportResult& r);

// Load outcome of the cache file.
using RepeaterCacheStatus = CacheStatus;
using RepeaterCacheLoad = CacheLoad;

class RepeaterDatabase {
 public:
  const std::vector<RepeaterEntry>& entries() const { return entries_; }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const RepeaterEntry& operator[](size_t i) const { return entries_[i]; }

  // Index of the entry with this id, or -1 (binary search).
  int FindRepeaterId(int32_t id) const;

  // Parses one list and merges it (ImportRepeaterText). The database changes only at the end, once
  // the whole list was read and fits: with rc other than 0 it is as it was.
  RepeaterImportResult ImportRepeaterText(std::string_view bytes, const RepeaterImportOptions& options = {});

  // Removes every entry whose id is listed, in one pass. Returns how many went.
  int DeleteRepeaters(std::span<const int32_t> ids);
  void Clear() { entries_.clear(); }

  // Replaces the whole database; entries are sorted and checked like a cache file's.
  // Returns false (database unchanged) when they are not valid.
  bool Assign(std::vector<RepeaterEntry> entries, std::string* reason = nullptr);

  // Cache file: 0 written (an empty database is a file of 0 entries), -3 not created,
  // -4 not completely written.
  int SaveRepeaterDatabaseFile(const std::string& path) const;
  // Reads the cache file (types 0 and 2); on any failure the database is empty. A claimed size
  // is checked against the file's before anything is allocated.
  RepeaterCacheLoad ReadRepeaterDatabaseFile(const std::string& path);
  // The same, and a damaged file is renamed with ".damaged" appended (a missing file gives an
  // empty database). Where other processes may write the cache, use the cache store instead,
  // which does this under the cache's lock.
  RepeaterCacheLoad LoadRepeaterDatabaseFile(const std::string& path);

  // Countries, each once whatever its letter case (the first spelling), sorted by code units.
  std::vector<std::string> BuildCountryList() const;

 private:
  std::vector<RepeaterEntry> entries_;
};

// Checks one entry as it must be in the database: id, texts terminated and padded with 0, numbers
// in range and finite. Empty when valid, else what is wrong.
std::string CheckRepeaterEntry(const RepeaterEntry& e);

// The cache file through the shared cache machinery (databases/CacheStore.h).
CacheLoad LoadCache(RepeaterDatabase& database, const std::string& path);
bool SaveCache(const RepeaterDatabase& database, const std::string& path, std::string& error);

// Builds the cache file bytes; type 2 compresses the entries as one LZ4 block.
std::vector<uint8_t> BuildRepeaterCache(std::span<const RepeaterEntry> entries, int type = 0);

}  // namespace varnholt
