/*
 * Writes a whole file by putting the bytes into a temporary file beside the target and renaming it
 * over the target. Streams, devices and pipes cannot be renamed over, so those are written
 * straight through instead. It also reads whole regular files, either by mapping them or by
 * reading them. WriteFileAtomically first resolves stream paths, then follows links with
 * FollowLinks and sorts out targets that are not regular files. It then clears old hidden
 * temporaries and writes either an O_TMPFILE file, linked to a name once complete, or a mkstemp
 * file; either one is fsynced and renamed. Each failure stores a translated reason in a per-thread
 * string, which is cleared when a write starts. FileView keeps either a mapping or its own buffer,
 * and text() points into whichever Open filled.
 */
#include "support/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <system_error>

#include "support/Translate.h"

namespace varnholt {

namespace {

// Leftovers of a run that was killed are removed once they are this old; a younger one may
// belong to another copy of the program writing the same file right now.
constexpr time_t kLeftoverAgeSeconds = 3600;

// Gives "." for a bare name and "/" for a name directly under the root; "a/b/c" gives "a/b".
std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Loops because write may store fewer bytes than asked. It retries on EINTR and treats a zero
// return as failure, so the loop cannot spin.
bool WriteAll(int fd, const uint8_t* bytes, size_t length) {
  size_t done = 0;
  while (done < length) {
    ssize_t n = ::write(fd, bytes + done, length - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Per thread, so writers on different threads each see their own reason; Fail sets it and
// WriteFileAtomically clears it at its start.
thread_local std::string g_write_failure;

// Records why a write failed and passes the result on.
WriteFileResult Fail(WriteFileResult result, std::string reason) {
  g_write_failure = std::move(reason);
  return result;
}

// Turns an errno value into the system's text, such as ENOSPC into "No space left on device".
std::string SystemText(int error) {
  return std::error_code(error, std::generic_category()).message();
}

// The descriptor a path names when it is an already open file rather than one to replace;
// -1 otherwise.
int StreamDescriptor(const std::string& path) {
  if (path == "-" || path == "/dev/stdout") return 1;
  if (path == "/dev/stderr") return 2;
  for (std::string_view prefix : {std::string_view("/dev/fd/"), std::string_view("/proc/self/fd/")}) {
    if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string digits = path.substr(prefix.size());
    // At most six digits keeps atoi far from overflow: "/dev/fd/12" gives 12 and "/dev/fd/1x"
    // gives -1. A bare "/dev/fd/" fails the length check and ends at -1.
    if (digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::atoi(digits.c_str());
  }
  return -1;
}

// Writes to a file that is opened, not replaced: a device, a pipe, standard output ("-").
WriteFileResult WriteStraight(int fd, const std::string& name, std::initializer_list<std::span<const uint8_t>> pieces) {
  for (std::span<const uint8_t> p : pieces) {
    if (WriteAll(fd, p.data(), p.size())) continue;
    // errno is copied before any text is made, since translating and formatting may change it.
    const int error = errno;
    return Fail(WriteFileResult::WriteFailed,
                FormatText(VT("AtomicFile", "Could not write to %1: %2"),
                           {name == "-" ? VT("AtomicFile", "standard output") : name, SystemText(error)}));
  }
  return WriteFileResult::Ok;
}

// The letters and digits that NameUnnamed draws from, also used to recognise mkstemp names.
bool IsTemplateChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Removes only regular files that are owned by the effective user, match this target's temporary
// pattern and were not modified for an hour. AT_SYMLINK_NOFOLLOW means a link with such a name is
// never followed. An unreadable folder or a failed unlink is ignored, and the write goes on.
void RemoveOldLeftovers(const std::string& folder, const std::string& base) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const time_t now = std::time(nullptr);
  const uid_t me = ::geteuid();
  while (dirent* d = ::readdir(dir)) {
    if (!IsTemporaryNameOf(d->d_name, base)) continue;
    struct stat st {};
    if (::fstatat(::dirfd(dir), d->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) || st.st_uid != me || now - st.st_mtime < kLeftoverAgeSeconds) continue;
    ::unlinkat(::dirfd(dir), d->d_name, 0);
  }
  ::closedir(dir);
}

// A named temporary beside the target, from the same template the named writer uses.
int MakeNamedTemporary(const std::string& folder, const std::string& base, std::string& name) {
  // mkstemp replaces the six X's in place, hence the writable copy, and the final name is read
  // back from it. It creates the file with mode 0600, which the caller changes with fchmod.
  std::string tmpl = folder + "/." + base + ".XXXXXX";
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  int fd = ::mkstemp(buf.data());
  if (fd >= 0) name = buf.data();
  return fd;
}

// Gives a complete unnamed file a temporary name beside the target (a link cannot replace the
// target itself). False when the link failed; the file then stays unnamed and vanishes.
bool NameUnnamed(int fd, const std::string& folder, const std::string& base, std::string& name) {
  static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  char proc[64];
  // /proc/self/fd/N names the open unnamed file; linkat with AT_SYMLINK_FOLLOW on it gives that
  // file a name.
  std::snprintf(proc, sizeof proc, "/proc/self/fd/%d", fd);
  std::random_device random;
  // Up to 16 random names are tried. Only EEXIST (a name already taken) leads to another attempt;
  // any other error, such as /proc missing, gives up at once.
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::string candidate = folder + "/." + base + ".";
    for (int i = 0; i < 6; ++i) candidate += kChars[random() % (sizeof kChars - 1)];
    if (::linkat(AT_FDCWD, proc, AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      name = candidate;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

}  // namespace

bool IsTemporaryNameOf(const std::string& file_name, const std::string& target_name) {
  // "." + target + "." + six letters or digits
  const size_t n = target_name.size();
  // A name matches only at length n + 8: a dot, the target, a dot and six characters. For "a.cfg"
  // that is 13 bytes, like ".a.cfg.Xy3k9Q".
  if (file_name.size() != n + 8 || file_name[0] != '.' || file_name[n + 1] != '.') return false;
  if (file_name.compare(1, n, target_name) != 0) return false;
  for (size_t i = n + 2; i < file_name.size(); ++i)
    if (!IsTemplateChar(file_name[i])) return false;
  return true;
}

WriteFileResult WriteFileAtomically(const std::string& path, const uint8_t* bytes, size_t length,
                                    TemporaryFile temporary) {
  return WriteFileAtomically(path, {std::span<const uint8_t>(bytes, length)}, temporary);
}

WriteFileResult WriteFileAtomically(const std::string& path, std::initializer_list<std::span<const uint8_t>> pieces,
                                    TemporaryFile temporary) {
  // Writes the pieces in order and stops at the first one that fails.
  auto write_all = [&pieces](int fd) {
    for (std::span<const uint8_t> p : pieces)
      if (!WriteAll(fd, p.data(), p.size())) return false;
    return true;
  };
  // Cleared first, so that every path ending in Ok leaves the reason empty.
  g_write_failure.clear();
  if (path.empty()) return Fail(WriteFileResult::CreateFailed, VT("AtomicFile", "No file name was given"));

  // Standard output and other open files are written where they are.
  if (const int stream = StreamDescriptor(path); stream >= 0) {
    // F_GETFD checks that the descriptor is open without changing it.
    if (::fcntl(stream, F_GETFD) < 0)
      return Fail(WriteFileResult::CreateFailed, FormatText(VT("AtomicFile", "%1 is not open"), {path}));
    // Flushes the stdio buffer, so text printed earlier through stdout or stderr comes before the
    // raw bytes written to the descriptor.
    if (stream <= 2) std::fflush(stream == 2 ? stderr : stdout);
    return WriteStraight(stream, path, pieces);
  }

  // Replace the file a symbolic link points at, not the link itself; creating a regular file in
  // place of a link whose target cannot be reached would silently cut it.
  std::string name;
  std::string unreachable;
  // From here on, name is the end of the link chain, so the temporary lands in that file's folder
  // and the rename stays within one file system.
  if (!FollowLinks(path, name, &unreachable)) return Fail(WriteFileResult::CreateFailed, unreachable);

  struct stat st {};
  // A failing stat, for whatever reason, makes the target count as new.
  const bool exists = ::stat(name.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) {
    if (S_ISDIR(st.st_mode))
      return Fail(WriteFileResult::CreateFailed, FormatText(VT("AtomicFile", "%1 is a folder"), {name}));
    if (S_ISBLK(st.st_mode))
      return Fail(
          WriteFileResult::CreateFailed,
          FormatText(VT("AtomicFile", "%1 is a disk (a block device); Varnholt does not write to disks"), {name}));
    if (S_ISSOCK(st.st_mode))
      return Fail(WriteFileResult::CreateFailed, FormatText(VT("AtomicFile", "%1 is a socket"), {name}));
    // A device or a named pipe: renaming a file over it would replace the device node itself.
    const int fd = ::open(name.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    // errno is read before any text is made: a translation may change it.
    if (fd < 0) {
      const std::string why = SystemText(errno);
      return Fail(WriteFileResult::CreateFailed, FormatText(VT("AtomicFile", "Could not open %1: %2"), {name, why}));
    }
    // A close error is reported only when the writing itself worked, so the first failure's reason
    // is the one kept.
    WriteFileResult r = WriteStraight(fd, name, pieces);
    if (::close(fd) != 0 && r == WriteFileResult::Ok) {
      const std::string why = SystemText(errno);
      r = Fail(WriteFileResult::WriteFailed, FormatText(VT("AtomicFile", "Could not write to %1: %2"), {name, why}));
    }
    return r;
  }

  // With no slash the name is its own base, and FolderOf gives ".".
  size_t slash = name.find_last_of('/');
  const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  const std::string folder = FolderOf(name);
  // Runs before this call makes its own temporary, which would be too young to match anyway.
  RemoveOldLeftovers(folder, base);

  // Keep the permissions of the file being replaced; new files get the usual 0666 & ~umask.
  mode_t mode;
  if (exists) {
    // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type bits.
    mode = st.st_mode & 07777;
  } else {
    // The umask can be read only by setting it, so it is put back at once.
    mode_t mask = ::umask(0);
    ::umask(mask);
    // For example, umask 022 gives 0644.
    mode = 0666 & ~mask;
  }

  std::string tmp;  // the temporary's name once it has one
  int fd = -1;
#ifdef O_TMPFILE
  // fd stays -1 when O_TMPFILE is missing, Named was asked for, or the file system refuses; the
  // named branch then runs.
  if (temporary == TemporaryFile::Unnamed) fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
#endif
  // fchmod sets the exact mode, since a mode given at creation is cut by the umask.
  if (fd >= 0) {
    ::fchmod(fd, mode);
    // fsync comes before naming and renaming, so the rename never puts a file in place whose data
    // is not yet stored.
    const bool written = write_all(fd) && ::fsync(fd) == 0;
    // Saved at once; it is used only when written is false.
    const int write_error = errno;
    // The file gets a name only once it is complete, so no name ever points at a partial file.
    const bool named = written && NameUnnamed(fd, folder, base, tmp);
    const bool closed = ::close(fd) == 0;
    const int close_error = errno;
    if (!written || !closed) {
      // A name made before a failed close is removed again, so no temporary is left.
      if (named) ::unlink(tmp.c_str());
      const std::string why = SystemText(written ? close_error : write_error);
      return Fail(WriteFileResult::WriteFailed, FormatText(VT("AtomicFile", "Could not write %1: %2"), {name, why}));
    }
    // Without /proc the unnamed file cannot be linked: write it once more under a name.
    if (!named) return WriteFileAtomically(path, pieces, TemporaryFile::Named);
  } else {
    // Also the path taken after an unnamed file could not be linked: the recursive call asks for
    // Named and arrives here.
    fd = MakeNamedTemporary(folder, base, tmp);
    if (fd < 0) {
      const std::string why = SystemText(errno);
      return Fail(WriteFileResult::CreateFailed,
                  FormatText(VT("AtomicFile", "Could not create a file in %1: %2"), {folder, why}));
    }
    ::fchmod(fd, mode);
    bool ok = write_all(fd) && ::fsync(fd) == 0;
    // errno is kept only on failure; a later close error replaces it only if nothing failed
    // before.
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
      ok = false;
      error = errno;
    }
    if (!ok) {
      ::unlink(tmp.c_str());
      return Fail(WriteFileResult::WriteFailed,
                  FormatText(VT("AtomicFile", "Could not write %1: %2"), {name, SystemText(error)}));
    }
  }
  // rename in the same folder replaces the target in one step, so readers see either the old file
  // or the new one. On failure the temporary is removed and the target stays as it was.
  if (std::rename(tmp.c_str(), name.c_str()) != 0) {
    const int error = errno;
    ::unlink(tmp.c_str());
    return Fail(WriteFileResult::WriteFailed,
                FormatText(VT("AtomicFile", "Could not replace %1: %2"), {name, SystemText(error)}));
  }
  return WriteFileResult::Ok;
}

const std::string& WriteFailureReason() {
  return g_write_failure;
}

std::string WithWriteFailureReason(const std::string& message) {
  // For example, "Saving failed" becomes "Saving failed\n\n" followed by the reason.
  return g_write_failure.empty() ? message : message + "\n\n" + g_write_failure;
}

bool FollowLinks(const std::string& path, std::string& target, std::string* reason) {
  auto fail = [reason](std::string why) {
    if (reason) *reason = std::move(why);
    return false;
  };
  // At most 40 links are followed before the path counts as a loop.
  std::string current = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0) {
      // A missing end of a chain is accepted when its folder exists, because the write will create
      // it. A missing path that is not a link at all is simply returned.
      if (errno == ENOENT && current != path) {
        const std::string folder = FolderOf(current);
        struct stat dir {};
        if (::stat(folder.c_str(), &dir) != 0 || !S_ISDIR(dir.st_mode))
          return fail(FormatText(VT("AtomicFile", "%1 is a link to %2, whose folder %3 does not exist"),
                                 {path, current, folder}));
      }
      target = current;  // missing (a write creates it), or unreadable (opening it says why)
      return true;
    }
    if (!S_ISLNK(st.st_mode)) {
      target = current;
      return true;
    }
    // A link's st_size is the length of its target, or 255 when the file system reports 0. If
    // readlink fills all but the last byte, the link may have grown since lstat, and this is
    // treated as a failure.
    std::vector<char> link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 2);
    const ssize_t n = ::readlink(current.c_str(), link.data(), link.size() - 1);
    if (n < 0 || static_cast<size_t>(n) >= link.size() - 1)
      return fail(FormatText(VT("AtomicFile", "Could not read the link %1"), {current}));
    const std::string to(link.data(), static_cast<size_t>(n));
    // A relative target is joined to the link's own folder: "/a/b/l" pointing to "../c" gives
    // "/a/b/../c".
    current = (!to.empty() && to[0] == '/') ? to : FolderOf(current) + "/" + to;
  }
  return fail(FormatText(VT("AtomicFile", "%1: too many levels of symbolic links (a loop of links)"), {path}));
}

bool IsStreamPath(const std::string& path) {
  return StreamDescriptor(path) >= 0;
}

bool IsSameFile(const std::string& a, const std::string& b) {
  // Stream paths never count as the same file; stat follows links on both sides.
  if (a.empty() || b.empty() || IsStreamPath(a) || IsStreamPath(b)) return false;
  struct stat sa {
  }, sb{};
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

ReadFileResult ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, size_t max_size) {
  out.clear();
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return ReadFileResult::Missing;
  if (!S_ISREG(st.st_mode)) return ReadFileResult::NotRegular;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? ReadFileResult::Missing : ReadFileResult::OpenFailed;
  // The second check looks at the opened file itself, not at the path.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return ReadFileResult::NotRegular;
  }
  if (static_cast<unsigned long long>(st.st_size) > max_size) {
    ::close(fd);
    return ReadFileResult::TooLarge;
  }
  out.resize(static_cast<size_t>(st.st_size));
  size_t done = 0;
  // Reads only as many bytes as fstat reported. A file that has shrunk ends the loop early and
  // gives ReadFailed.
  while (done < out.size()) {
    ssize_t n = ::read(fd, out.data() + done, out.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  if (done != out.size()) {
    out.clear();
    return ReadFileResult::ReadFailed;
  }
  return ReadFileResult::Ok;
}

FileView::~FileView() {
  // Only a mapping needs releasing; read_ frees itself.
  if (map_) ::munmap(map_, size_);
}

ReadFileResult FileView::Open(const std::string& path, size_t max_size) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return ReadFileResult::Missing;
  if (!S_ISREG(st.st_mode)) return ReadFileResult::NotRegular;
  if (static_cast<unsigned long long>(st.st_size) > max_size) return ReadFileResult::TooLarge;
  // An empty file is never mapped and goes to the read path, which gives an empty view and Ok.
  if (st.st_size > 0) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? ReadFileResult::Missing : ReadFileResult::OpenFailed;
    struct stat now {};
    // The opened file must still have the size stat saw; otherwise it is read instead of mapped.
    if (::fstat(fd, &now) == 0 && S_ISREG(now.st_mode) && now.st_size == st.st_size) {
      // The mapping stays valid after the descriptor is closed. MAP_POPULATE faults the pages in
      // up front.
      void* m = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
      if (m != MAP_FAILED) {
        ::madvise(m, static_cast<size_t>(st.st_size), MADV_SEQUENTIAL);
        ::close(fd);
        map_ = m;
        data_ = m;
        size_ = static_cast<size_t>(st.st_size);
        return ReadFileResult::Ok;
      }
    }
    ::close(fd);
  }
  // The fallback for empty files, failed maps and changed sizes; read_ then owns the bytes text()
  // shows.
  const ReadFileResult r = ReadWholeFile(path, read_, max_size);
  if (r == ReadFileResult::Ok) {
    data_ = read_.data();
    size_ = read_.size();
  }
  return r;
}

}  // namespace varnholt
