// The DMR ID database as the program keeps it: its cache in the data folder, the downloads that
// refresh it, and the rule that a change becomes visible only once it is saved.
//
// Every change is a read-modify-write of the cache under its lock (databases/CacheStore.h), so
// the window and any number of varnholt-cli runs never overwrite each other's results. A failed
// download, a refused document or a failed save leaves the files and the database as they were.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "databases/CacheStore.h"
#include "databases/DmrIdDatabase.h"
#include "databases/HttpDownload.h"

namespace varnholt {

class Workspace;

using DmrIdCache = CacheStore<DmrIdDatabase>;

enum class DmrDownloadKind { Users, LastHeard };

// One fetched document and what importing it did.
struct DmrDownload {
  DmrDownloadKind kind = DmrDownloadKind::Users;
  HttpResult http;
  ImportReport report;
  std::string file_name;  // where the document is kept once committed
  bool ok() const { return http.ok() && report.result == 0; }
  // For a person: the download's or the import's failure, or the import summary.
  std::string message() const;
};

// Fetches a document (no lock is held meanwhile). A last-heard download that is recognisably
// something else is refused here (report.result -1).
DmrDownload FetchDmrDocument(DmrDownloadKind kind, const HttpRequest& request, Clock& clock,
                             DownloadObserver* observer = nullptr);
// Imports a fetched document into `database`; false (report set) when it was refused.
bool ImportDmrDocument(DmrIdDatabase& database, DmrDownload& download, ProgressSink* progress = nullptr);
// Both in one step, into a database held apart from any cache.
DmrDownload DownloadIntoDatabase(DmrIdDatabase& working, DmrDownloadKind kind, const HttpRequest& request, Clock& clock,
                                 DownloadObserver* observer = nullptr, ProgressSink* progress = nullptr);

// The changes the program makes to the database, for DmrIdCache::Run and Apply. Each saves
// only when something changed.
DmrIdCache::Change ImportTextChange(std::string_view text, ImportReport& report, ProgressSink* progress);
DmrIdCache::Change ImportDownloadChange(DmrDownload& download, ProgressSink* progress);
DmrIdCache::Change DeleteIdsChange(std::vector<int32_t> ids, size_t& deleted);
DmrIdCache::Change DeleteAllChange();

class DmrIdStore {
 public:
  explicit DmrIdStore(std::string data_directory);
  const std::string& data_directory() const { return data_directory_; }
  std::string cache_path() const { return cache_.path(); }
  const DmrIdDatabase& database() const { return cache_.database(); }
  DmrIdCache& cache() { return cache_; }

  // Reads the cache; a damaged one is set aside (load.Message() says so once).
  CacheLoad Load(Clock& clock, ProgressSink* progress = nullptr) { return cache_.Load(clock, progress); }
  // A change under the lock, on this thread.
  CacheUpdateStatus Apply(const DmrIdCache::Change& change, Clock& clock, ProgressSink* progress = nullptr,
                          const std::atomic<bool>* cancel = nullptr) {
    return cache_.Apply(change, clock, progress, cancel);
  }
  // Keeps a downloaded document in the data folder (atomically).
  bool KeepDownload(const DmrDownload& download, std::string& error);

 private:
  std::string data_directory_;
  DmrIdCache cache_;
};

// The store of the application state, made on first use in its data folder.
DmrIdStore& DmrIdStoreOf(Workspace& workspace);

}  // namespace varnholt
