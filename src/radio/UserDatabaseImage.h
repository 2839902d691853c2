// The user database the radio keeps in its SPI flash from 0x100000: a text list of DMR IDs.
//
//   header   the byte count of the record part in decimal, CR LF
//   records  "id,callsign,,city,state,name,country" CR LF per entry, ascending by ID
//   end      two zero bytes
//
// The texts are written as the database holds them; a comma (or a line break) inside a field
// becomes a blank, so every line keeps its seven fields.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "databases/DmrIdDatabase.h"

namespace varnholt {

inline constexpr uint32_t kUserDatabaseStart = 0x100000;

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

// "N of M entries fit in the radio's 15 MiB"
std::string UserDatabaseFitText(const UserDatabaseImage& image, uint64_t flash_size);

}  // namespace varnholt
