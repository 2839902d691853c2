// The DMR ID database from a terminal; shared with the radio command for write-userdb.
#pragma once

#include <string>
#include <vector>

#include "cli/CliSupport.h"
#include "databases/HttpDownload.h"
#include "radio/RadioSession.h"

namespace varnholt::cli {

// The data folder: --data-dir, else $VARNHOLT_DATA_DIR, else the one the desktop program uses.
std::string DataDirectory(const std::string& option);

// Progress of a download on the terminal's progress line.
class TerminalDownload final : public DownloadObserver {
 public:
  explicit TerminalDownload(ProgressSink& progress) : progress_(progress) {}
  void Started(const std::string& url) override {
    url_ = url;
    progress_.ShowStatus("Downloading .. " + url, 0, 0);
  }
  void Progress(uint64_t received, int64_t total) override {
    progress_.ShowStatus(DownloadProgressText(received, url_), static_cast<int>(received >> 10),
                         total > 0 ? static_cast<int>(total >> 10) : 0);
  }
  void Finished(const HttpResult&) override { progress_.HideProgress(); }

 private:
  ProgressSink& progress_;
  std::string url_;
};

// Writes the cached database into the radio, only the entries of these countries when given.
int WriteUserDatabaseCommand(Context& ctx, RadioSession& session, RadioJobHost& host,
                             const std::vector<std::string>& countries);

}  // namespace varnholt::cli
