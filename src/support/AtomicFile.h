// Whole-file reads and crash-safe whole-file writes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

enum class WriteFileResult { Ok, CreateFailed, WriteFailed };

// How the bytes wait before they replace the target.
enum class TemporaryFile {
  Unnamed,  // an O_TMPFILE file, named only once it is complete; the named kind where unsupported
  Named,    // a hidden ".<name>.XXXXXX" file beside the target
};

// Writes the bytes to a temporary file in the target's folder and renames it into place, so a
// failure at any point leaves the previous file as it was. The temporary file is removed on
// failure; while it is being written it has no name at all where the file system allows, so a
// program killed half-way leaves nothing behind. Hidden temporaries of this target that an
// earlier run left (older than an hour, ours) are removed. An existing file's permission bits
// are kept.
//
// Only regular files are replaced. "-" is standard output; "/dev/stdout", "/dev/stderr",
// "/dev/fd/N" and "/proc/self/fd/N" are the open files they name; a target that exists and is
// not a regular file (a character device, a named pipe, a terminal) is written straight
// through and never renamed over. A folder, a block device and a socket are refused. A symbolic
// link is followed to its target; a link whose target's folder is missing, or a loop of links,
// is refused and nothing is written. WriteFailureReason() says why a write failed.
WriteFileResult WriteFileAtomically(const std::string& path, const uint8_t* bytes, size_t length,
                                    TemporaryFile temporary = TemporaryFile::Unnamed);
// The same with the file's bytes given in pieces (a header and a large body), so no whole copy
// of the file is made in memory.
WriteFileResult WriteFileAtomically(const std::string& path, std::initializer_list<std::span<const uint8_t>> pieces,
                                    TemporaryFile temporary = TemporaryFile::Unnamed);
inline WriteFileResult WriteFileAtomically(const std::string& path, const std::string& text) {
  return WriteFileAtomically(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Why the last failed write of this thread failed, naming the file (a link's target, the
// system's reason such as "No space left on device"); empty after a write that worked.
const std::string& WriteFailureReason();
// `message`, followed after a blank line by the reason of the last failed write when there is one.
std::string WithWriteFailureReason(const std::string& message);

// Follows symbolic links from `path` to the file they end at (`path` itself when it is no link),
// the way a write does. False for a loop of links and for a link whose target's folder does not
// exist; `reason` then says so, naming the link and its target.
bool FollowLinks(const std::string& path, std::string& target, std::string* reason = nullptr);

// Whether two paths name the same file (by device and inode, links followed). False when
// either does not exist or is "-".
bool IsSameFile(const std::string& a, const std::string& b);

// Whether the path names standard output or another already open file rather than a file to
// replace ("-", "/dev/stdout", "/dev/fd/1" ...).
bool IsStreamPath(const std::string& path);

// Whether a file name is one of the named temporaries this writer makes for `target_name`.
bool IsTemporaryNameOf(const std::string& file_name, const std::string& target_name);

enum class ReadFileResult { Ok, Missing, OpenFailed, NotRegular, TooLarge, ReadFailed };
// Reads a whole regular file of at most max_size bytes.
ReadFileResult ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, size_t max_size);

// A whole regular file for reading once, mapped into memory where that works (a large import is
// then neither zero-filled nor copied), else read.
class FileView {
 public:
  FileView() = default;
  ~FileView();
  FileView(const FileView&) = delete;
  FileView& operator=(const FileView&) = delete;
  ReadFileResult Open(const std::string& path, size_t max_size);
  std::string_view text() const { return {static_cast<const char*>(data_), size_}; }

 private:
  void* map_ = nullptr;
  const void* data_ = nullptr;
  size_t size_ = 0;
  std::vector<uint8_t> read_;
};

}  // namespace varnholt
