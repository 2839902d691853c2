#include "databases/RepeaterDownload.h"

#include <filesystem>

#include "support/AtomicFile.h"
#include "support/Translate.h"

namespace varnholt {

bool RepeaterDownload::any_ok() const {
  for (const auto& l : lists)
    if (l.ok()) return true;
  return false;
}

int RepeaterDownload::added() const {
  int n = 0;
  for (const auto& l : lists) n += l.report.added;
  return n;
}

std::string RepeaterListMessage(const RepeaterListDownload& l) {
  if (!l.http.ok()) return l.http.message;  // "Download failed: why (where)"
  if (l.report.rc == -4)
    return FormatText(VT("RepeaterDownload", "Download failed. %1: %2"), {l.url, l.report.message});
  if (l.report.rc != 0 || l.report.imported == 0)
    return FormatText(VT("RepeaterDownload", "Download failed. %1 holds no repeater list (%2)"),
                      {l.url, ImportSummary(l.report)});
  return l.url + ": " + ImportSummary(l.report);
}

std::string RepeaterDownload::message() const {
  std::string out;
  for (const auto& l : lists) {
    if (l.skipped) continue;
    if (!out.empty()) out += "\n";
    out += RepeaterListMessage(l);
  }
  return out;
}

RepeaterDownload FetchRepeaterLists(const std::array<std::string, 2>& urls, const HttpRequest& base, Clock& clock,
                                    DownloadObserver* observer) {
  RepeaterDownload out;
  for (size_t i = 0; i < urls.size(); ++i) {
    RepeaterListDownload l;
    l.file_name = kRepeaterListFileNames[i];
    l.url = RedactUrl(NormaliseDownloadUrl(urls[i]));
    if (NormaliseDownloadUrl(urls[i]).empty()) {
      l.skipped = true;
      out.lists.push_back(std::move(l));
      continue;
    }
    HttpRequest request = base;
    request.url = urls[i];
    l.http = HttpGetToBuffer(request, clock, observer);
    out.lists.push_back(std::move(l));
  }
  return out;
}

void ImportRepeaterLists(RepeaterDatabase& database, RepeaterDownload& download, const RepeaterImportOptions& options) {
  for (RepeaterListDownload& l : download.lists) {
    if (l.skipped || !l.http.ok()) continue;
    // An import changes the database only once the whole list has been read and found to fit,
    // so a page that is no repeater list changes nothing (and needs no copy to fall back on).
    l.report = database.ImportRepeaterText(
        std::string_view(reinterpret_cast<const char*>(l.http.body.data()), l.http.body.size()), options);
  }
}

RepeaterDownload DownloadRepeaterLists(RepeaterDatabase& working, const std::array<std::string, 2>& urls,
                                       const HttpRequest& base, Clock& clock, DownloadObserver* observer,
                                       const RepeaterImportOptions& options) {
  RepeaterDownload out = FetchRepeaterLists(urls, base, clock, observer);
  ImportRepeaterLists(working, out, options);
  return out;
}

RepeaterCache::Change ImportRepeaterTextChange(std::string_view text, const RepeaterImportOptions& options,
                                               RepeaterImportResult& result) {
  return [text, options, &result](RepeaterDatabase& db) {
    result = db.ImportRepeaterText(text, options);
    return result.rc == 0 && result.imported > 0;
  };
}

RepeaterCache::Change ImportRepeaterListsChange(RepeaterDownload& download, const RepeaterImportOptions& options) {
  return [&download, options](RepeaterDatabase& db) {
    ImportRepeaterLists(db, download, options);
    return download.any_ok();
  };
}

RepeaterCache::Change DeleteRepeatersChange(std::vector<int32_t> ids, int& deleted) {
  return [ids = std::move(ids), &deleted](RepeaterDatabase& db) {
    deleted = db.DeleteRepeaters(ids);
    return deleted > 0;
  };
}

RepeaterCache::Change DeleteAllRepeatersChange() {
  return [](RepeaterDatabase& db) {
    db.Clear();
    return true;
  };
}

bool KeepRepeaterLists(const RepeaterDownload& download, const std::string& data_directory, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(data_directory, ec);
  for (const auto& l : download.lists) {
    if (!l.ok()) continue;
    std::string path = (std::filesystem::path(data_directory) / l.file_name).string();
    if (WriteFileAtomically(path, l.http.body.data(), l.http.body.size()) != WriteFileResult::Ok) {
      error = WithWriteFailureReason(
          FormatText(VT("RepeaterDownload", "Could not save the downloaded data to %1"), {path}));
      return false;
    }
  }
  return true;
}

}  // namespace varnholt
