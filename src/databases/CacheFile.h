// The database cache files that several running copies of the program share (the window and any
// number of varnholt-cli runs): what reading one found, an advisory lock held over every
// read-modify-write, and the stamp that tells whether the file changed since it was read.
//
// An update takes the lock, reads the cache again when another process replaced it, changes it
// and saves it, and only then lets the lock go; a second writer waits, so neither loses the
// other's result. Readers need no lock: files are replaced whole by rename.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "support/Translate.h"
#include "support/UserInterfaces.h"

namespace varnholt {

enum class CacheStatus { Loaded, Missing, Damaged, Unreadable };

// What reading a cache file found.
struct CacheLoad {
  CacheStatus status = CacheStatus::Missing;
  size_t entries = 0;
  // "DMR ID database", "repeater database": marked with VN("Caption", ...) where it is set, and
  // translated in the messages.
  std::string what = VN("Caption", "database");
  std::string reason;        // what was wrong, for a damaged or unreadable file
  std::string damaged_path;  // where a damaged file was set aside ("" when it could not be)
  bool usable() const { return status == CacheStatus::Loaded || status == CacheStatus::Missing; }
  // The sentence to show once, or empty when there is nothing to say.
  std::string Message() const;
};

// Identity of a file's current content: a replaced file has a new inode.
struct FileStamp {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  int64_t size = 0;
  int64_t modified_ns = 0;
  bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const std::string& path);

// Renames a damaged cache to "<path>.damaged", or "<path>.damaged-2", "-3" ... when that name is
// taken, so no earlier damaged copy is ever replaced; returns the new name, or "" when it could
// not be moved. Behind a symbolic link the file it points at is set aside, and the link stays.
std::string SetCacheAside(const std::string& path);

// The file a cache path stands for, symbolic links followed. False, with `reason` naming the link
// and its target, when the target cannot be reached (a loop of links, a missing folder): such a
// cache is neither read nor written.
bool FollowCacheLinks(const std::string& path, std::string& target, std::string& reason);

// An exclusive advisory lock (flock) on "<cache path>.lock", released when the object goes or
// the process ends, however it ends.
class CacheLock {
 public:
  // Takes the lock (beside the file a symbolic link points at). While another process holds it, `progress` shows
  // `waiting_text` and the lock is tried again every 100 ms of `clock`, until it is free or `cancel` is set. Null with
  // `error` set when the lock file cannot be made or the wait was cancelled.
  static std::unique_ptr<CacheLock> Acquire(const std::string& cache_path, Clock& clock, ProgressSink* progress,
                                            const std::string& waiting_text, const std::atomic<bool>* cancel,
                                            std::string& error);
  ~CacheLock();
  CacheLock(const CacheLock&) = delete;
  CacheLock& operator=(const CacheLock&) = delete;

 private:
  explicit CacheLock(int fd) : fd_(fd) {}
  int fd_;
};

// "Waiting while another copy of Varnholt updates the <what> .."
std::string CacheWaitingText(const std::string& what);

}  // namespace varnholt
