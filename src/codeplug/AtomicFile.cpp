/*
 * Provides whole-file reads and writes for the codeplug layer. A write goes to a temporary file in
 * the target's folder, which is flushed, closed and renamed over the target, with the target's
 * permission bits copied. A read checks that the path is a regular file within a size limit and
 * fills the buffer only when every byte arrives. Each function reports its outcome as an enum, not
 * through errno.
 */
#include "codeplug/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace varnholt {

namespace {

// "plug.rdt" gives ".", "/plug.rdt" gives "/", and "/x/plug.rdt" gives "/x".
std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool WriteAll(int fd, const uint8_t* bytes, size_t length) {
  size_t done = 0;
  while (done < length) {
    ssize_t n = ::write(fd, bytes + done, length - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write that reports zero bytes is treated as a failure so the loop cannot spin forever.
    if (n == 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

WriteFileResult WriteFileAtomically(const std::string& path, const uint8_t* bytes, size_t length) {
  if (path.empty()) return WriteFileResult::CreateFailed;
  // Replace the file a symbolic link points at, not the link itself.
  std::string name = path;
  // If realpath fails, for example because the file does not exist yet, the path is used as given.
  if (char* resolved = ::realpath(path.c_str(), nullptr)) {
    name = resolved;
    std::free(resolved);
  }
  size_t slash = name.find_last_of('/');
  std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  // "/data/plug.rdt" gives the template "/data/.plug.rdt.XXXXXX". The temporary file sits in the
  // same folder, so the rename stays on one filesystem.
  std::string tmpl = FolderOf(name) + "/." + base + ".XXXXXX";
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  int fd = ::mkstemp(buf.data());
  if (fd < 0) return WriteFileResult::CreateFailed;
  std::string tmp(buf.data());

  // Keep the permissions of the file being replaced; new files get the usual 0666 & ~umask.
  struct stat st {};
  mode_t mode;
  if (::stat(name.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    // umask can only be read by setting it, so it is set to 0 and then restored right away.
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd, mode);

  // fsync runs before the rename so the new bytes are on disk before they replace the old file. A
  // failed close also counts as a failed write.
  bool ok = WriteAll(fd, bytes, length) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok || std::rename(tmp.c_str(), name.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return WriteFileResult::WriteFailed;
  }
  return WriteFileResult::Ok;
}

ReadFileResult ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, size_t max_size) {
  out.clear();
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return ReadFileResult::Missing;
  if (!S_ISREG(st.st_mode)) return ReadFileResult::NotRegular;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? ReadFileResult::Missing : ReadFileResult::OpenFailed;
  // The opened descriptor is checked again, since the path may have changed between stat and open.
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
  while (done < out.size()) {
    ssize_t n = ::read(fd, out.data() + done, out.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // End of file before the expected size is reached ends the loop; the size check below then
    // reports ReadFailed with an empty buffer.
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

}  // namespace varnholt
