#include "databases/DmrIdStore.h"

#include <filesystem>

#include "codeplug/AtomicFile.h"
#include "codeplug/Workspace.h"

namespace varnholt {

std::string DmrDownload::message() const {
  if (!http.ok()) return http.message;
  if (report.result != 0) return report.message;
  return ImportSummary(report);
}

DmrDownload DownloadIntoDatabase(DmrIdDatabase& working, DmrDownloadKind kind, const HttpRequest& request, Clock& clock,
                                 DownloadObserver* observer, ProgressSink* progress) {
  DmrDownload d;
  d.http = HttpGetToBuffer(request, clock, observer);
  if (!d.http.ok()) {
    d.report.result = -4;
    return d;
  }
  const std::string_view text(reinterpret_cast<const char*>(d.http.body.data()), d.http.body.size());
  const DatabaseFormat format = DetectDatabaseFormat(text);
  if (kind == DmrDownloadKind::LastHeard) {
    d.file_name = "lastheard_0.csv";
    // A list without its header is still read as one; anything recognisably else is refused.
    if (format != DatabaseFormat::LastHeard && format != DatabaseFormat::Unknown) {
      d.report.result = -1;
      d.report.format = format;
      d.report.message =
          std::string("The last-heard download is a ") + DatabaseFormatName(format) + ", not a last-heard list.";
      return d;
    }
    d.report = working.ImportDatabaseText(kImportLastHeard, text, progress);
  } else {
    d.file_name = format == DatabaseFormat::UsersJson ? "database.json" : "database.csv";
    d.report = working.ImportDatabaseText(kImportDetect, text, progress);
  }
  return d;
}

DmrIdStore::DmrIdStore(std::string data_directory) : data_directory_(std::move(data_directory)) {}

int DmrIdStore::Load() {
  return database_.LoadDmrDatabaseFile(cache_path());
}

bool DmrIdStore::Commit(DmrIdDatabase&& updated, std::string& error) {
  const int saved = updated.SaveDmrDatabaseFile(cache_path());
  if (saved < 0) {
    error = "Could not save the DMR ID database to " + cache_path();
    return false;
  }
  database_ = std::move(updated);
  return true;
}

bool DmrIdStore::KeepDownload(const DmrDownload& download, std::string& error) {
  if (download.file_name.empty()) return true;
  std::error_code ec;
  std::filesystem::create_directories(data_directory_, ec);
  const std::string path = (std::filesystem::path(data_directory_) / download.file_name).string();
  if (WriteFileAtomically(path, download.http.body.data(), download.http.body.size()) != WriteFileResult::Ok) {
    error = "Could not save the downloaded data to " + path;
    return false;
  }
  return true;
}

size_t DmrIdStore::DeleteIds(const std::vector<int32_t>& ids, std::string& error) {
  DmrIdDatabase updated = database_;
  const size_t gone = updated.DeleteIds(ids);
  if (gone == 0) return 0;
  return Commit(std::move(updated), error) ? gone : 0;
}

bool DmrIdStore::DeleteAll(std::string& error) {
  return Commit(DmrIdDatabase{}, error);
}

DmrIdStore& DmrIdStoreOf(Workspace& workspace) {
  if (!workspace.dmr_id_store) workspace.dmr_id_store = std::make_shared<DmrIdStore>(workspace.data_directory);
  return *workspace.dmr_id_store;
}

}  // namespace varnholt
