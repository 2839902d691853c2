/*
 * Fetches DMR ID documents over HTTP, imports them into a database, and wraps imports and
 * deletions as changes for the locked cache. FetchDmrDocument downloads and detects the format
 * without touching any database. ImportDmrDocument then merges the body, and does nothing when the
 * fetch or that check failed; DownloadIntoDatabase runs the two in that order. The Change
 * factories return lambdas that capture references, so the report, download or counter they name
 * must outlive each run of the change, and each lambda's result says whether the cache is saved.
 */
#include "databases/DmrIdStore.h"

#include <filesystem>

#include "support/AtomicFile.h"
#include "support/Translate.h"
#include "workspace/Workspace.h"

namespace varnholt {

// The transport failure comes first, then an import refusal; only a full success shows the
// summary.
std::string DmrDownload::message() const {
  if (!http.ok()) return http.message;
  if (report.result != 0) return report.message;
  return ImportSummary(report);
}

DmrDownload FetchDmrDocument(DmrDownloadKind kind, const HttpRequest& request, Clock& clock,
                             DownloadObserver* observer) {
  DmrDownload d;
  d.kind = kind;
  d.http = HttpGetToBuffer(request, clock, observer);
  if (!d.http.ok()) {
    // The report is marked failed as well, so code that looks only at report.result sees that the
    // fetch failed.
    d.report.result = -4;
    return d;
  }
  const std::string_view text(reinterpret_cast<const char*>(d.http.body.data()), d.http.body.size());
  const DatabaseFormat format = DetectDatabaseFormat(text);
  // Only the last-heard kind is checked here; a users document of any detected format is left for
  // the import to accept or refuse.
  if (kind == DmrDownloadKind::LastHeard) {
    d.file_name = "lastheard_0.csv";
    // A list without its header is still read as one; anything recognisably else is refused.
    if (format != DatabaseFormat::LastHeard && format != DatabaseFormat::Unknown) {
      d.report.result = -1;
      d.report.format = format;
      d.report.message = FormatText(VT("DmrIdStore", "The last-heard download is a %1, not a last-heard list."),
                                    {Translate("Caption", DatabaseFormatName(format))});
    }
  } else {
    // The kept file's name follows the detected format, so a JSON document is not saved under a
    // .csv name.
    d.file_name = format == DatabaseFormat::UsersJson ? "database.json" : "database.csv";
  }
  return d;
}

bool ImportDmrDocument(DmrIdDatabase& database, DmrDownload& d, ProgressSink* progress) {
  // A failed or refused fetch keeps its report, and the database is not touched.
  if (!d.http.ok() || d.report.result != 0) return false;
  const std::string_view text(reinterpret_cast<const char*>(d.http.body.data()), d.http.body.size());
  // The import's report replaces the fetch's, so message() and ok() now describe the import.
  d.report = database.ImportDatabaseText(d.kind == DmrDownloadKind::LastHeard ? kImportLastHeard : kImportDetect, text,
                                         progress);
  return d.report.result == 0;
}

DmrDownload DownloadIntoDatabase(DmrIdDatabase& working, DmrDownloadKind kind, const HttpRequest& request, Clock& clock,
                                 DownloadObserver* observer, ProgressSink* progress) {
  DmrDownload d = FetchDmrDocument(kind, request, clock, observer);
  ImportDmrDocument(working, d, progress);
  return d;
}

DmrIdCache::Change ImportTextChange(std::string_view text, ImportReport& report, ProgressSink* progress) {
  // The text is captured as a view, so its bytes must stay alive until the change has run; the
  // report is written through the reference on every run.
  return [text, &report, progress](DmrIdDatabase& db) {
    report = db.ImportDatabaseText(kImportDetect, text, progress);
    return report.result == 0 && report.changed;
  };
}

DmrIdCache::Change ImportDownloadChange(DmrDownload& download, ProgressSink* progress) {
  return [&download, progress](DmrIdDatabase& db) {
    // This saves only when the import succeeded and actually altered the database.
    return ImportDmrDocument(db, download, progress) && download.report.changed;
  };
}

DmrIdCache::Change DeleteIdsChange(std::vector<int32_t> ids, size_t& deleted) {
  // The change owns its own copy of the IDs, and the count is rewritten each time it runs.
  return [ids = std::move(ids), &deleted](DmrIdDatabase& db) {
    deleted = db.DeleteIds(ids);
    return deleted > 0;
  };
}

DmrIdCache::Change DeleteAllChange() {
  return [](DmrIdDatabase& db) {
    db.Clear();
    // Clearing always asks for a save, even when the database was already empty.
    return true;
  };
}

DmrIdStore::DmrIdStore(std::string data_directory)
    : data_directory_(std::move(data_directory)),
      cache_(DmrDatabasePath(data_directory_), VN("Caption", "DMR ID database")) {}

bool DmrIdStore::KeepDownload(const DmrDownload& download, std::string& error) {
  // Only a fetch that failed before the format check leaves the name empty; with nothing to keep,
  // this counts as success.
  if (download.file_name.empty()) return true;
  std::error_code ec;
  // A failure here is ignored, and it shows up as the write failure below.
  std::filesystem::create_directories(data_directory_, ec);
  const std::string path = (std::filesystem::path(data_directory_) / download.file_name).string();
  if (WriteFileAtomically(path, download.http.body.data(), download.http.body.size()) != WriteFileResult::Ok) {
    error = WithWriteFailureReason(FormatText(VT("DmrIdStore", "Could not save the downloaded data to %1"), {path}));
    return false;
  }
  return true;
}

DmrIdStore& DmrIdStoreOf(Workspace& workspace) {
  // The store is made lazily, once per workspace, and shared from then on.
  if (!workspace.dmr_id_store) workspace.dmr_id_store = std::make_shared<DmrIdStore>(workspace.data_directory);
  return *workspace.dmr_id_store;
}

}  // namespace varnholt
