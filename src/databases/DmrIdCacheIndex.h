// Finding DMR IDs in the cache file without reading it whole.
//
// Beside "dmr_database.dat" (beside the file a link points at) lies "dmr_database.dat.index",
// written with every save: the cache's header it belongs to and, for each block of 256 entries,
// the first and last ID and the block's checksum. A look-up reads and checks only the block its
// ID lies in, so one ID costs 43 KiB of reading instead of the whole file.
// A cache without a current index (written by an older program or another one, stored as LZ4,
// replaced since) answers nothing here: the caller reads and checks it whole, as at start-up.
//
// Index file (little-endian):
//   0  uint32  magic 0x58444956
//   4  uint32  entries per block (256)
//   8  uint32  number of blocks
//  12  33 B    the cache's header
//  45  3 B     0
//  48  blocks x {int32 first ID, int32 last ID, uint32 DatabaseChecksum of the block}
//  ..  uint32  DatabaseChecksum of everything before
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "databases/DmrIdDatabase.h"

namespace varnholt {

inline constexpr size_t kDmrIdIndexBlock = 256;

// "<cache>.index" beside the file the cache path leads to.
std::string DmrIdIndexPath(const std::string& cache_path);

// The checksums of each block of the entries, and of all of them (as the cache header holds it),
// in one pass over the bytes.
struct DmrIdBlockSums {
  std::vector<uint32_t> blocks;
  uint32_t all = 0;
};
DmrIdBlockSums SumDmrIdBlocks(std::span<const DmrIdEntry> entries);

// Writes the index of a cache just written with this header from these entries (sorted).
bool WriteDmrIdIndex(const std::string& cache_path, std::span<const uint8_t> header,
                     std::span<const DmrIdEntry> entries, const DmrIdBlockSums& sums);

class DmrIdCacheLookup {
 public:
  enum class Answer { Found, Absent, Damaged };

  DmrIdCacheLookup() = default;
  ~DmrIdCacheLookup();
  DmrIdCacheLookup(const DmrIdCacheLookup&) = delete;
  DmrIdCacheLookup& operator=(const DmrIdCacheLookup&) = delete;

  // Opens the cache and its index; false when they cannot answer (see above).
  bool Open(const std::string& cache_path);
  // The entry with this ID. Damaged when the block it would lie in fails its checksum: the cache
  // must then be read whole, which finds the damage and deals with it as ever.
  Answer Find(int32_t id, DmrIdEntry& entry);

 private:
  struct Block {
    int32_t first, last;
    uint32_t sum;
  };
  int fd_ = -1;
  size_t count_ = 0;
  std::vector<Block> blocks_;
  std::vector<DmrIdEntry> block_;  // the block read last
  size_t block_at_ = SIZE_MAX;     // which one it is
};

}  // namespace varnholt
