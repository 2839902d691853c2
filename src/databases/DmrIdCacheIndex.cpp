/*
 * Keeps a small index beside an uncompressed DMR ID cache so a single ID can be looked up by
 * reading one block. SumDmrIdBlocks computes the checksum of each 256-entry block and combines
 * them into the whole-data checksum that the cache header stores. WriteDmrIdIndex then records
 * each block's first ID, last ID and checksum together with a copy of that header.
 * DmrIdCacheLookup::Open accepts the pair only when the header checks pass and the index's header
 * copy matches. Find then binary-searches the block table, reads and verifies one block, and keeps
 * it for the next call.
 */
#include "databases/DmrIdCacheIndex.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "databases/CacheFile.h"
#include "support/AtomicFile.h"

namespace varnholt {

namespace {

constexpr uint32_t kIndexMagic = 0x58444956;
// 12 bytes of fields and the 33-byte header, then 3 zero bytes pad the block table to offset 48.
constexpr size_t kIndexHead = 48;
constexpr size_t kBlockRecord = 12;
constexpr size_t kBlockBytes = kDmrIdIndexBlock * sizeof(DmrIdEntry);

uint32_t U32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
void Put32(uint8_t* p, uint32_t v) {
  std::memcpy(p, &v, 4);
}

size_t BlockCount(size_t entries) {
  // Rounds up: 1000 entries give 4 blocks, the last holding 232.
  return (entries + kDmrIdIndexBlock - 1) / kDmrIdIndexBlock;
}

// The usual CRC-32 of a block; DatabaseChecksum is its complement.
uint32_t Crc(const void* data, size_t length) {
  return Crc32(0, static_cast<const uint8_t*>(data), length);
}

}  // namespace

std::string DmrIdIndexPath(const std::string& cache_path) {
  std::string target;
  std::string reason;
  // When the link cannot be followed, the given path is used as it stands.
  return (FollowCacheLinks(cache_path, target, reason) ? target : cache_path) + ".index";
}

DmrIdBlockSums SumDmrIdBlocks(std::span<const DmrIdEntry> entries) {
  DmrIdBlockSums sums;
  const size_t count = BlockCount(entries.size());
  sums.blocks.reserve(count);
  // The shift operator for a full block is made once and reused for every full block. Only a short
  // last block goes through crc32_combine with its own length.
  const uLong full_block = crc32_combine_gen(static_cast<z_off_t>(kBlockBytes));
  uLong all = crc32_z(0, nullptr, 0);
  for (size_t b = 0; b < count; ++b) {
    const size_t first = b * kDmrIdIndexBlock;
    const size_t n = std::min(kDmrIdIndexBlock, entries.size() - first);
    const uint32_t crc = Crc(entries.data() + first, n * sizeof(DmrIdEntry));
    // Stored complemented, as DatabaseChecksum gives it, so Find can compare it directly with
    // DatabaseChecksum of the block it reads.
    sums.blocks.push_back(~crc);
    all = n == kDmrIdIndexBlock ? crc32_combine_op(all, crc, full_block)
                                : crc32_combine(all, crc, static_cast<z_off_t>(n * sizeof(DmrIdEntry)));
  }
  // The complement of the combined CRC equals DatabaseChecksum over all entry bytes, the value the
  // cache header holds.
  sums.all = ~static_cast<uint32_t>(all);
  return sums;
}

bool WriteDmrIdIndex(const std::string& cache_path, std::span<const uint8_t> header,
                     std::span<const DmrIdEntry> entries, const DmrIdBlockSums& sums) {
  const size_t count = BlockCount(entries.size());
  // Refuses a header of the wrong size, or sums made for a different entry count.
  if (header.size() != kDmrCacheHeaderSize || sums.blocks.size() != count) return false;
  // Example: 4 blocks need 48 + 4·12 + 4 = 100 bytes; the zero fill leaves bytes 45 to 47 zero.
  std::vector<uint8_t> index(kIndexHead + count * kBlockRecord + 4, 0);
  Put32(index.data(), kIndexMagic);
  Put32(index.data() + 4, static_cast<uint32_t>(kDmrIdIndexBlock));
  Put32(index.data() + 8, static_cast<uint32_t>(count));
  std::memcpy(index.data() + 12, header.data(), header.size());
  for (size_t b = 0; b < count; ++b) {
    uint8_t* r = index.data() + kIndexHead + b * kBlockRecord;
    const size_t first = b * kDmrIdIndexBlock;
    // Entries are sorted, so a block's first and last IDs bound every ID in it.
    const size_t last = std::min(first + kDmrIdIndexBlock, entries.size()) - 1;
    Put32(r, static_cast<uint32_t>(entries[first].id));
    Put32(r + 4, static_cast<uint32_t>(entries[last].id));
    Put32(r + 8, sums.blocks[b]);
  }
  // The trailing checksum covers everything before it; Open recomputes it the same way.
  Put32(index.data() + index.size() - 4, DatabaseChecksum(index.data(), index.size() - 4));
  return WriteFileAtomically(DmrIdIndexPath(cache_path), index.data(), index.size()) == WriteFileResult::Ok;
}

DmrIdCacheLookup::~DmrIdCacheLookup() {
  if (fd_ >= 0) ::close(fd_);
}

bool DmrIdCacheLookup::Open(const std::string& cache_path) {
  std::string target;
  std::string reason;
  // The index is looked for beside the link target, where DmrIdIndexPath places it.
  if (!FollowCacheLinks(cache_path, target, reason)) return false;
  const int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  std::array<uint8_t, kDmrCacheHeaderSize> h{};
  bool usable = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                static_cast<uint64_t>(st.st_size) > kDmrCacheHeaderSize &&
                ::pread(fd, h.data(), h.size(), 0) == static_cast<ssize_t>(h.size());
  // The header is checked as the loader checks it; the entries block by block as they are read.
  std::array<uint8_t, kDmrCacheHeaderSize> zeroed = h;
  // The header checksum field is zeroed before checksumming, as it was when the checksum was
  // written.
  Put32(zeroed.data() + 29, 0);
  const uint64_t n = U32(h.data() + 4);
  // Type byte 8 must be 0, because only uncompressed data lies at fixed offsets. The file size
  // must also be exactly the header plus n entries.
  usable = usable && U32(h.data()) == kDmrCacheMagic &&
           DatabaseChecksum(zeroed.data(), zeroed.size()) == U32(h.data() + 29) && h[8] == 0 && n > 0 &&
           n <= static_cast<uint64_t>(kLargestDmrId) && U32(h.data() + 13) == n * sizeof(DmrIdEntry) &&
           static_cast<uint64_t>(st.st_size) == kDmrCacheHeaderSize + n * sizeof(DmrIdEntry);
  std::vector<uint8_t> index;
  const size_t count = BlockCount(static_cast<size_t>(n));
  const size_t index_size = kIndexHead + count * kBlockRecord + 4;
  // The size limit keeps a larger file from being read whole. A header copy that differs from the
  // cache's marks an index left over from another save.
  usable = usable && ReadWholeFile(target + ".index", index, index_size) == ReadFileResult::Ok &&
           index.size() == index_size && U32(index.data()) == kIndexMagic &&
           U32(index.data() + 4) == kDmrIdIndexBlock && U32(index.data() + 8) == count &&
           std::memcmp(index.data() + 12, h.data(), h.size()) == 0 &&
           DatabaseChecksum(index.data(), index.size() - 4) == U32(index.data() + index.size() - 4);
  if (!usable) {
    ::close(fd);
    return false;
  }
  // Read, not mapped: a mapping would count the file system's large pages of the whole cache.
  fd_ = fd;
  count_ = static_cast<size_t>(n);
  blocks_.resize(count);
  for (size_t b = 0; b < count; ++b) {
    const uint8_t* r = index.data() + kIndexHead + b * kBlockRecord;
    blocks_[b] = {static_cast<int32_t>(U32(r)), static_cast<int32_t>(U32(r + 4)), U32(r + 8)};
  }
  return true;
}

DmrIdCacheLookup::Answer DmrIdCacheLookup::Find(int32_t id, DmrIdEntry& entry) {
  auto block =
      std::lower_bound(blocks_.begin(), blocks_.end(), id, [](const Block& b, int32_t v) { return b.last < v; });
  if (block == blocks_.end() || block->first > id) return Answer::Absent;
  const size_t b = static_cast<size_t>(block - blocks_.begin());
  if (block_at_ != b) {
    const size_t first = b * kDmrIdIndexBlock;
    block_.resize(std::min(count_, first + kDmrIdIndexBlock) - first);
    const size_t bytes = block_.size() * sizeof(DmrIdEntry);
    // Marked unknown before reading, so a failed or damaged read leaves no block taken as loaded.
    block_at_ = SIZE_MAX;
    // Block b starts after the header plus b·256 entries. Its checksum and end IDs must match the
    // index.
    if (::pread(fd_, block_.data(), bytes, static_cast<off_t>(kDmrCacheHeaderSize + first * sizeof(DmrIdEntry))) !=
            static_cast<ssize_t>(bytes) ||
        DatabaseChecksum(reinterpret_cast<const uint8_t*>(block_.data()), bytes) != block->sum ||
        block_.front().id != block->first || block_.back().id != block->last)
      return Answer::Damaged;
    block_at_ = b;
  }
  const DmrIdEntry* begin = block_.data();
  const DmrIdEntry* end = begin + block_.size();
  const DmrIdEntry* at = std::lower_bound(begin, end, id, [](const DmrIdEntry& e, int32_t v) { return e.id < v; });
  if (at == end || at->id != id) return Answer::Absent;
  std::memcpy(&entry, at, sizeof entry);
  // Terminates each text at its last byte, as the whole-file loader does.
  for (char* f : {entry.callsign, entry.name, entry.city, entry.state, entry.country}) f[kDatabaseTextSize - 1] = 0;
  return Answer::Found;
}

}  // namespace varnholt
