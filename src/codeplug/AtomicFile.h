// Whole-file reads and crash-safe whole-file writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace varnholt {

enum class WriteFileResult { Ok, CreateFailed, WriteFailed };

// Writes the bytes to a temporary file in the target's folder and renames it into place, so a
// failure at any point leaves the previous file as it was. The temporary file is removed on
// failure. An existing file's permission bits are kept.
WriteFileResult WriteFileAtomically(const std::string& path, const uint8_t* bytes, size_t length);
inline WriteFileResult WriteFileAtomically(const std::string& path, const std::string& text) {
  return WriteFileAtomically(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

enum class ReadFileResult { Ok, Missing, OpenFailed, NotRegular, TooLarge, ReadFailed };
// Reads a whole regular file of at most max_size bytes.
ReadFileResult ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, size_t max_size);

}  // namespace varnholt
