// The user database of the UV-class radios' stock firmware (MD-UV380, MD-UV390, MD-2017,
// MD-9600): a binary list in the radio memory from 0x200000, written through the same DFU blocks
// as the codeplug (block number = address / 1024 + 2 with the address pointer at 0).
//
//   0x200000   3 bytes   the number of entries, big-endian
//   0x200003   0x4000    the index: one 4-byte item for each run of entries whose IDs share bits
//                        23..12, in ID order; as a big-endian 32-bit value the item is
//                        (ID bits 23..12) << 20 | the run's first entry number (counted from 1);
//                        the rest of the index 0xFF
//   0x204003   120 each  the entries in ascending ID order: DMR ID (3 bytes, little-endian), 0xFF,
//                        call sign (16 bytes ASCII, zero-padded), "name,city,state,country,remarks"
//                        (100 bytes ASCII, zero-padded)
//
// The written part is rounded up to 1 KiB with 0xFF. At most 122197 entries fit below 0x1000000.
// The texts are made as for the SPI flash list (accents dropped, other characters, commas and
// control characters as blanks); each field keeps a zero at its end. A text longer than 99 bytes
// gives up the state first, then the city, the country and the name; remarks stay empty.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "radio/UserDatabaseImage.h"

namespace varnholt {

inline constexpr uint32_t kUvUserDatabaseStart = 0x200000;
inline constexpr uint32_t kUvUserDatabaseEnd = 0x1000000;
inline constexpr uint32_t kUvUserDatabaseIndexOffset = 3;
inline constexpr uint32_t kUvUserDatabaseIndexSize = 0x4000;
inline constexpr uint32_t kUvUserDatabaseEntriesOffset = kUvUserDatabaseIndexOffset + kUvUserDatabaseIndexSize;
inline constexpr uint32_t kUvUserDatabaseEntrySize = 120;
inline constexpr uint32_t kUvUserDatabaseCallSignSize = 16;
inline constexpr uint32_t kUvUserDatabaseTextSize = 100;
inline constexpr size_t kUvUserDatabaseMaxEntries =
    (kUvUserDatabaseEnd - kUvUserDatabaseStart - kUvUserDatabaseEntriesOffset) / kUvUserDatabaseEntrySize;
static_assert(kUvUserDatabaseMaxEntries == 122197);

// The image from the entries that `keep` accepts (all when empty), in ascending ID order: the
// first kUvUserDatabaseMaxEntries of them.
UserDatabaseImage BuildUvUserDatabaseImage(const std::vector<DmrIdEntry>& entries,
                                           const std::function<bool(const DmrIdEntry&)>& keep = {});

// "N of M entries fit in the radio's user database (at most 122197)"
std::string UvUserDatabaseFitText(const UserDatabaseImage& image);

}  // namespace varnholt
