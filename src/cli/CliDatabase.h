// The DMR ID database from a terminal; shared with the radio command for write-userdb.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "cli/CliSupport.h"
#include "databases/CacheFile.h"
#include "databases/HttpDownload.h"
#include "radio/RadioSession.h"
#include "workspace/Workspace.h"

namespace varnholt::cli {

// The data folder: --data-dir, else $VARNHOLT_DATA_DIR, else the one the desktop program uses.
std::string DataDirectory(const std::string& option);
// The desktop program's settings file: "varnholt.ini" beside the executable when there is one,
// else in the user's configuration folder.
std::string SettingsPath();
// The decimal sign the user chose in the desktop program ('.' or ','); without a choice, the
// system's decimal separator, as the desktop program starts with.
char PreferredDecimalSign();
// The download addresses set in the desktop program's settings file; the built-in ones where it
// sets none.
std::array<std::string, kUrlCount> ConfiguredUrls();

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

// Progress of a cache update: the terminal's progress line, except that a wait for another
// process to finish with the cache is said on a line of its own (also when redirected).
class CacheProgress final : public ProgressSink {
 public:
  CacheProgress(TerminalProgress& progress, const std::string& what)
      : progress_(progress), waiting_(CacheWaitingText(what)) {}
  void ShowStatus(const std::string& text, int position, int maximum) override {
    if (text == waiting_)
      progress_.Notice(text);
    else
      progress_.ShowStatus(text, position, maximum);
  }
  void SetProgress(int position, int maximum) override { progress_.SetProgress(position, maximum); }
  void HideProgress() override { progress_.HideProgress(); }

 private:
  TerminalProgress& progress_;
  std::string waiting_;
};

// Reads a cache (DMR ID or repeaters) for a command that only looks: a damaged one is set aside
// and said once; false (said) when it cannot be read.
template <class Cache>
bool LoadCacheForReading(Context& ctx, Cache& cache, Clock& clock) {
  CacheProgress progress(ctx.progress, cache.what());
  const auto load = cache.Load(clock, &progress);
  ctx.progress.HideProgress();
  if (load.status == CacheStatus::Unreadable) {
    ctx.prompter.Error(load.Message());
    return false;
  }
  if (!load.Message().empty()) ctx.prompter.Warning(load.Message());
  return true;
}

// Writes the cached database into the radio, only the entries of these countries when given.
int WriteUserDatabaseCommand(Context& ctx, RadioSession& session, RadioJobHost& host,
                             const std::vector<std::string>& countries);

}  // namespace varnholt::cli
