// The DMR ID database as the program keeps it: its cache in the data folder, the downloads that
// refresh it, and the rule that a change becomes visible only once it is saved.
//
// Updates are prepared on a copy (on any thread) and committed on the owner's thread: a failed
// download, a refused document or a failed save leaves the files and the database as they were.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "databases/DmrIdDatabase.h"
#include "databases/HttpDownload.h"

namespace varnholt {

class Workspace;

enum class DmrDownloadKind { Users, LastHeard };

// The outcome of fetching and parsing one document into a working copy.
struct DmrDownload {
  HttpResult http;
  ImportReport report;
  std::string file_name;  // where the document is kept once committed
  bool ok() const { return http.ok() && report.result == 0; }
  // For a person: the download's or the import's failure, or the import summary.
  std::string message() const;
};

// Fetches the document and imports it into `working` (a copy of the database). The body goes
// through format detection like a chosen file; a last-heard download must be a last-heard list.
DmrDownload DownloadIntoDatabase(DmrIdDatabase& working, DmrDownloadKind kind, const HttpRequest& request, Clock& clock,
                                 DownloadObserver* observer = nullptr, ProgressSink* progress = nullptr);

class DmrIdStore {
 public:
  explicit DmrIdStore(std::string data_directory);
  const std::string& data_directory() const { return data_directory_; }
  std::string cache_path() const { return DmrDatabasePath(data_directory_); }
  const DmrIdDatabase& database() const { return database_; }

  // Reads the cache; a missing or damaged cache gives an empty database.
  int Load();
  // Saves `updated` as the cache and makes it the database. On failure nothing changes.
  bool Commit(DmrIdDatabase&& updated, std::string& error);
  // Keeps a downloaded document in the data folder (atomically).
  bool KeepDownload(const DmrDownload& download, std::string& error);
  // Deletes entries and saves; returns how many went (the database is unchanged when the save
  // fails, and error says why).
  size_t DeleteIds(const std::vector<int32_t>& ids, std::string& error);
  bool DeleteAll(std::string& error);

 private:
  std::string data_directory_;
  DmrIdDatabase database_;
};

// The store of the application state, made on first use in its data folder.
DmrIdStore& DmrIdStoreOf(Workspace& workspace);

}  // namespace varnholt
