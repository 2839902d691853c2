// Fetching the two public repeater lists, one after the other, into a working copy of the
// repeater database. Nothing is saved here: the caller commits the copy and keeps the lists.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "databases/CacheStore.h"
#include "databases/HttpDownload.h"
#include "databases/RepeaterDatabase.h"
#include "support/Translate.h"

namespace varnholt {

inline constexpr const char* kRepeaterListFileNames[2] = {"repeater1_database.csv", "repeater2_database.csv"};

struct RepeaterListDownload {
  std::string url;        // as shown (no credentials)
  std::string file_name;  // where the list is kept once committed
  HttpResult http;
  RepeaterImportResult report;
  bool skipped = false;  // no URL configured
  // Fetched and at least one repeater read from it.
  bool ok() const { return !skipped && http.ok() && report.rc == 0 && report.imported > 0; }
};

// One line for a person: the list's failure, or its import summary.
std::string RepeaterListMessage(const RepeaterListDownload& list);

struct RepeaterDownload {
  std::vector<RepeaterListDownload> lists;
  bool any_ok() const;
  int added() const;
  // One line per list: its failure, or its import summary.
  std::string message() const;
};

// Downloads both lists (empty URLs are skipped); nothing is imported yet.
RepeaterDownload FetchRepeaterLists(const std::array<std::string, 2>& urls, const HttpRequest& base, Clock& clock,
                                    DownloadObserver* observer = nullptr);
// Imports each list that arrived into `database`. A list that is no repeater list leaves the
// database as the other list made it.
void ImportRepeaterLists(RepeaterDatabase& database, RepeaterDownload& download,
                         const RepeaterImportOptions& options = {});
// Both in one step.
RepeaterDownload DownloadRepeaterLists(RepeaterDatabase& working, const std::array<std::string, 2>& urls,
                                       const HttpRequest& base, Clock& clock, DownloadObserver* observer = nullptr,
                                       const RepeaterImportOptions& options = {});

// The repeater database with its cache file, changed only under the cache's lock.
using RepeaterCache = CacheStore<RepeaterDatabase>;
inline constexpr const char* kRepeaterDatabaseWhat = VN("Caption", "repeater database");

// The changes the program makes, for RepeaterCache::Run and Apply; each saves only when it
// changed something.
RepeaterCache::Change ImportRepeaterTextChange(std::string_view text, const RepeaterImportOptions& options,
                                               RepeaterImportResult& result);
RepeaterCache::Change ImportRepeaterListsChange(RepeaterDownload& download, const RepeaterImportOptions& options);
RepeaterCache::Change DeleteRepeatersChange(std::vector<int32_t> ids, int& deleted);
RepeaterCache::Change DeleteAllRepeatersChange();

// Keeps the lists that imported in the data folder under their file names (atomically).
bool KeepRepeaterLists(const RepeaterDownload& download, const std::string& data_directory, std::string& error);

}  // namespace varnholt
