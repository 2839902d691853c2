#include "radio/UserDatabaseImage.h"

#include <charconv>
#include <cstring>
#include <memory>

namespace varnholt {

namespace {

// The record part stays below the region by the header's room and a 1 KiB margin.
constexpr uint64_t kHeaderRoom = 10;
constexpr uint64_t kMargin = 1024;
constexpr size_t kLongestLine = 8 + 1 + 31 + 2 + 4 * (31 + 1) + 2;

inline uint8_t* PutText(uint8_t* out, const char (&field)[kDatabaseTextSize]) {
  for (size_t i = 0; i < kDatabaseTextSize - 1 && field[i]; ++i) {
    const char c = field[i];
    *out++ = static_cast<uint8_t>(c == ',' || c == '\r' || c == '\n' ? ' ' : c);
  }
  return out;
}

}  // namespace

uint64_t UserDatabaseRegion(uint64_t flash_size) {
  return flash_size > kUserDatabaseStart ? flash_size - kUserDatabaseStart : 0;
}

UserDatabaseImage BuildUserDatabaseImage(const std::vector<DmrIdEntry>& entries, uint64_t flash_size,
                                         const std::function<bool(const DmrIdEntry&)>& keep) {
  UserDatabaseImage image;
  const uint64_t region = UserDatabaseRegion(flash_size);
  const uint64_t limit = region > kHeaderRoom + kMargin + 2 ? region - kHeaderRoom - kMargin - 2 : 0;
  // Records go after room for the header; the header is put right in front of them at the end.
  const size_t capacity = static_cast<size_t>(std::min<uint64_t>(limit, entries.size() * kLongestLine));
  auto buffer = std::make_unique_for_overwrite<uint8_t[]>(kHeaderRoom + capacity + kLongestLine + 2);
  uint8_t* const records = buffer.get() + kHeaderRoom;
  uint8_t* out = records;
  bool full = false;
  for (const DmrIdEntry& e : entries) {
    if (keep && !keep(e)) continue;
    ++image.considered;
    if (full) continue;
    uint8_t* line = out;
    out = reinterpret_cast<uint8_t*>(
        std::to_chars(reinterpret_cast<char*>(out), reinterpret_cast<char*>(out) + 12, e.id).ptr);
    *out++ = ',';
    out = PutText(out, e.callsign);
    *out++ = ',';
    *out++ = ',';
    out = PutText(out, e.city);
    *out++ = ',';
    out = PutText(out, e.state);
    *out++ = ',';
    out = PutText(out, e.name);
    *out++ = ',';
    out = PutText(out, e.country);
    *out++ = '\r';
    *out++ = '\n';
    if (static_cast<uint64_t>(out - records) > limit) {
      out = line;
      full = true;
      continue;
    }
    ++image.written;
  }
  const size_t sum = static_cast<size_t>(out - records);
  char header[kHeaderRoom + 4];
  char* end = std::to_chars(header, header + sizeof header, sum).ptr;
  *end++ = '\r';
  *end++ = '\n';
  const size_t header_length = static_cast<size_t>(end - header);
  uint8_t* start = records - header_length;
  std::memcpy(start, header, header_length);
  *out++ = 0;
  *out++ = 0;
  image.bytes.assign(start, out);
  return image;
}

std::string UserDatabaseFitText(const UserDatabaseImage& image, uint64_t flash_size) {
  const uint64_t region = UserDatabaseRegion(flash_size);
  const std::string room =
      region >= (1u << 20) ? std::to_string(region >> 20) + " MiB" : std::to_string(region >> 10) + " KiB";
  return std::to_string(image.written) + " of " + std::to_string(image.considered) + " entries fit in the radio's " +
         room;
}

}  // namespace varnholt
