// The user database the radio keeps in its SPI flash from 0x100000: a text list of DMR IDs, as
// the firmware that reads it expects it.
//
//   header   the byte count of the record part in decimal, LF
//   records  "id,callsign,,city,state,name,country" LF per entry, ascending by ID
//   end      two zero bytes
//
// The firmware splits lines at LF, shows ASCII only and reads a line into a 99-byte buffer.
// So the texts are ASCII: accented Latin letters lose their accents (e with acute -> e, sharp s
// -> ss, o with stroke -> o), every other character becomes a blank, and so does a comma or a
// control character inside a field, so that every line keeps its seven fields. A line longer
// than 99 bytes (LF included) is shortened field by field from its end, the country last: the
// name first, then the state, the city, the call sign and only then the country (with 31-byte
// fields the call sign and the country always fit).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "databases/DmrIdDatabase.h"

namespace varnholt {

inline constexpr uint32_t kUserDatabaseStart = 0x100000;
// The firmware's line buffer: the longest line, LF included.
inline constexpr size_t kUserDatabaseLineCap = 99;

struct UserDatabaseImage {
  std::vector<uint8_t> bytes;
  size_t written = 0;     // entries in the image
  size_t considered = 0;  // entries that passed the filter
  bool complete() const { return written == considered; }
};

// Bytes available to the image on a chip of this size (0 when the chip has no user area).
uint64_t UserDatabaseRegion(uint64_t flash_size);

// Builds the image for a chip of flash_size bytes from the entries that `keep` accepts (all
// when empty). Entries are taken in order until the next one would not fit; the image never
// exceeds the region, leaving the same 1 KiB margin at its end that the radio has always had.
UserDatabaseImage BuildUserDatabaseImage(const std::vector<DmrIdEntry>& entries, uint64_t flash_size,
                                         const std::function<bool(const DmrIdEntry&)>& keep = {});

// Text for the radio's display: UTF-8 in (bytes that are not UTF-8 count as other characters),
// ASCII out, accents dropped, other characters, commas and control characters as blanks.
std::string RadioDisplayText(std::string_view utf8);
// The same, appended to `out` (no allocation once `out` has room).
void AppendRadioDisplayText(std::string& out, std::string_view utf8);

// "N of M entries fit in the radio's 15 MiB"
std::string UserDatabaseFitText(const UserDatabaseImage& image, uint64_t flash_size);

}  // namespace varnholt
