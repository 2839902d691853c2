// The local copy of the DMR ID register: one 172-byte entry per DMR ID, kept sorted by ID
// without duplicates, imported from the registry's text formats, updated with last-heard ages
// and cached in "dmr_database.dat".
//
// Accepted imports (detected from the text):
//   - "RADIO_ID,CALLSIGN,NAME,CITY,STATE,COUNTRY,REMARKS" and the older headers of that family;
//   - the registry's users CSV "RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY";
//   - the registry's users JSON {"users":[{"radio_id":..,"callsign":..,"fname":..,...}]};
//   - the headerless 8-field users list "id,call,name,nick,city,state,country,remarks";
//   - the last-heard list "num;callsign;dmrid;name;age".
// Repeater lists and web pages are refused with a message that says what they are.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "databases/CacheFile.h"
#include "support/CsvText.h"
#include "support/UserInterfaces.h"

namespace varnholt {

inline constexpr int32_t kLargestDmrId = 16777215;
inline constexpr uint32_t kDmrCacheMagic = 0xA837E8B9;
inline constexpr size_t kDmrCacheHeaderSize = 33;
inline constexpr size_t kDatabaseTextSize = 32;

struct DmrIdEntry {
  int32_t id;
  char callsign[kDatabaseTextSize];
  char name[kDatabaseTextSize];
  char city[kDatabaseTextSize];
  char state[kDatabaseTextSize];
  char country[kDatabaseTextSize];
  int32_t last_heard_days;
  int32_t last_heard_order;
};
static_assert(sizeof(DmrIdEntry) == 172, "the cache file stores entries as they are");
using DmrIdEntry = DmrIdEntry;

// A zeroed entry with no last-heard age.
DmrIdEntry MakeDmrIdEntry(int32_t id);
// Copies at most 31 bytes of UTF-8 (never half a character) into a text field, zero-filled.
void SetEntryText(char (&field)[kDatabaseTextSize], std::string_view text);
inline std::string_view EntryText(const char (&field)[kDatabaseTextSize]) {
  size_t n = 0;
  while (n < kDatabaseTextSize && field[n]) ++n;
  return {field, n};
}

// Reflected CRC-32 register without the final inversion.
uint32_t DatabaseChecksum(const uint8_t* data, size_t length);
// The usual CRC-32 (zlib's crc32), continued from `crc` (0 to start).
uint32_t Crc32(uint32_t crc, const uint8_t* data, size_t length);

enum class DatabaseFormat {
  Unknown,
  LastHeard,       // num;callsign;dmrid;name;age
  RadioIdClassic,  // radio_id,callsign,name,city,state,country,remarks
  RadioIdProv,     // radio id,callsign,name,city,state/prov,country,remarks
  RadioIdUsers,    // radio_id,callsign,first_name,last_name,city,state,country
  UsersJson,       // {"users":[...]}
  FirmwareUsers,   // id,call,name,nick,city,state,country,remarks (no header)
  Repeaters,       // refused
  WebPage,         // refused
};
const char* DatabaseFormatName(DatabaseFormat format);
// What a text is, from its first lines (JSON is taken for a users document until parsed).
DatabaseFormat DetectDatabaseFormat(std::string_view text);

struct ImportReport {
  int result = 0;  // 0 done, -1 refused or unknown, -2 empty input, -9 bad mode
  DatabaseFormat format = DatabaseFormat::Unknown;
  int imported = 0;  // records taken
  int skipped = 0;   // data records left out (bad ID, missing fields, no country)
  int repaired = 0;  // records taken whose city held unquoted commas (more fields than the layout)
  int added = 0;     // IDs new to the database
  bool changed = false;
  std::string message;  // for a person: why it was refused, or what it did
};

// Import modes: 0 detects the format; 1 is a last-heard list; 2 and 3 the classic layouts.
inline constexpr int kImportDetect = 0;
inline constexpr int kImportLastHeard = 1;
inline constexpr int kImportClassic = 2;
inline constexpr int kImportProv = 3;

inline constexpr int kCacheMissing = -1;
inline constexpr int kCacheUnreadable = -8;

class DmrIdDatabase {
 public:
  const std::vector<DmrIdEntry>& entries() const { return entries_; }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  // Index of the entry with this ID, or -1.
  int FindDatabaseId(int32_t id) const;
  const DmrIdEntry* Find(int32_t id) const;

  // Reads the cache; on any failure the database is empty and the result negative:
  // kCacheMissing, kCacheUnreadable (it exists but cannot be read), or -2 .. -7 for a damaged
  // file (`why` says what is wrong).
  int LoadDmrDatabaseFile(const std::string& path);
  int LoadDmrDatabaseFile(const std::string& path, std::string& why);
  // Writes the cache through the atomic writer, and its index for look-ups beside it
  // (databases/DmrIdCacheIndex.h); an empty database deletes both files.
  // Returns the number of entries written or a negative value (file as it was).
  int SaveDmrDatabaseFile(const std::string& path) const;

  // Parses text (any of the formats above, read line by line; JSON user by user) and merges it
  // into the database as it goes. With a result other than 0 the database may hold part of the
  // text: import into a copy that is dropped on failure.
  ImportReport ImportDatabaseText(int mode, std::string_view bytes, ProgressSink* progress = nullptr);

  // Removes the entries with these IDs (any order); returns how many went.
  size_t DeleteIds(std::vector<int32_t> ids);
  void Clear() { entries_.clear(); }
  // Replaces the whole content (kept sorted and unique).
  void Assign(std::vector<DmrIdEntry> entries);

  // Countries in first-seen spelling, unique without regard to case, sorted.
  std::vector<std::string> Countries() const;

 private:
  ImportReport ImportUsers(DatabaseFormat format, TextLineReader& lines, ProgressSink* progress);
  ImportReport ImportJson(std::string_view text, ProgressSink* progress);
  ImportReport ImportLastHeard(TextLineReader& lines, bool any_separator, ProgressSink* progress);
  void MergeNew(std::vector<DmrIdEntry>& fresh, bool ascending, ImportReport& report, ProgressSink* progress);

  std::vector<DmrIdEntry> entries_;
};

// The cache file through the shared cache machinery (databases/CacheStore.h).
CacheLoad LoadCache(DmrIdDatabase& database, const std::string& path);
bool SaveCache(const DmrIdDatabase& database, const std::string& path, std::string& error);

// "dmr_database.dat" in the data folder.
std::string DmrDatabasePath(const std::string& data_directory);

// The summary a person sees after an import: "Imported N, skipped M[, repaired R]" and what was
// added.
std::string ImportSummary(const ImportReport& report);

}  // namespace varnholt
