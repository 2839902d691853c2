#include "databases/CacheFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

#include "support/AtomicFile.h"
#include "support/Translate.h"

namespace varnholt {

std::string CacheLoad::Message() const {
  // `what` names a database ("DMR ID database", marked where it is set) and goes into the
  // sentence in the person's language.
  const std::string name = Translate("Caption", what.c_str());
  switch (status) {
    case CacheStatus::Damaged:
      if (damaged_path.empty())
        return FormatText(
            VT("CacheFile", "The %1 cache is damaged (%2) and could not be set aside. The %1 starts empty."),
            {name, reason});
      return FormatText(
          VT("CacheFile", "The %1 cache is damaged (%2). It was set aside as %3 and the %1 starts empty."),
          {name, reason, damaged_path});
    case CacheStatus::Unreadable:
      return FormatText(VT("CacheFile",
                           "The %1 cache could not be read (%2). The %1 starts empty, and it is not saved until the "
                           "cache can be read."),
                        {name, reason});
    default:
      return {};
  }
}

FileStamp StampOf(const std::string& path) {
  FileStamp s;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return s;
  s.exists = true;
  s.device = st.st_dev;
  s.inode = st.st_ino;
  s.size = static_cast<int64_t>(st.st_size);
  s.modified_ns = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return s;
}

bool FollowCacheLinks(const std::string& path, std::string& target, std::string& reason) {
  return FollowLinks(path, target, &reason);
}

std::string SetCacheAside(const std::string& path) {
  std::string target;
  std::string reason;
  if (!FollowLinks(path, target, &reason)) return {};
  for (int n = 1; n < 10000; ++n) {
    const std::string aside = target + ".damaged" + (n == 1 ? std::string() : "-" + std::to_string(n));
    // Never over an existing name: an earlier damaged copy may be all that is left of a database.
    if (::renameat2(AT_FDCWD, target.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) return {};
    // A file system without the no-replace rename: a hard link fails on an existing name too.
    if (::link(target.c_str(), aside.c_str()) == 0) {
      ::unlink(target.c_str());
      return aside;
    }
    if (errno != EEXIST) return {};
  }
  return {};
}

std::string CacheWaitingText(const std::string& what) {
  return FormatText(VT("CacheFile", "Waiting while another copy of Varnholt updates the %1 .."),
                    {Translate("Caption", what.c_str())});
}

std::unique_ptr<CacheLock> CacheLock::Acquire(const std::string& cache_path, Clock& clock, ProgressSink* progress,
                                              const std::string& waiting_text, const std::atomic<bool>* cancel,
                                              std::string& error) {
  std::error_code ec;
  const auto folder = std::filesystem::path(cache_path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  // Two links to one cache share its lock; a link that leads nowhere is refused when it is read.
  std::string target;
  std::string unreachable;
  const std::string lock_path = (FollowLinks(cache_path, target, &unreachable) ? target : cache_path) + ".lock";
  const int fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = FormatText(VT("CacheFile", "Could not lock %1 (%2)"), {cache_path, std::strerror(errno)});
    return nullptr;
  }
  bool told = false;
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return std::unique_ptr<CacheLock>(new CacheLock(fd));
    if (errno != EWOULDBLOCK && errno != EINTR) {
      error = FormatText(VT("CacheFile", "Could not lock %1 (%2)"), {cache_path, std::strerror(errno)});
      ::close(fd);
      return nullptr;
    }
    if (cancel && cancel->load()) {
      error = VT("CacheFile", "Cancelled while waiting for another copy of Varnholt.");
      ::close(fd);
      return nullptr;
    }
    if (!told && progress) progress->ShowStatus(waiting_text, 0, 0);
    told = true;
    std::this_thread::yield();
    clock.SleepMs(100);
  }
}

CacheLock::~CacheLock() {
  ::close(fd_);  // closing the only descriptor releases the lock
}

}  // namespace varnholt
