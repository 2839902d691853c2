/*
 * Holds one fixed memory map per radio class and answers which map fits a model, a memory size or
 * an image size. Loading an image walks the chosen map's ranges to gather radio memory, and
 * PutRadioMemory walks the same ranges backwards into an image. BlockNumberAt and BlockSizeFits
 * turn memory offsets into DFU block numbers through each range's flash address. The rest turns
 * the model query answer and model codes into names and layout groups.
 */
#include "radio/RadioMemoryMap.h"

#include <algorithm>
#include <cstring>

#include "codeplug/Codeplug.h"
#include "support/Translate.h"
#include "workspace/CodeplugFile.h"

namespace varnholt {

namespace {

// Only image-sized input must begin with these five bytes; a bare memory dump is taken without
// them.
constexpr uint8_t kDfuSeSignature[5] = {'D', 'f', 'u', 'S', 'e'};

constexpr MemoryRange kMd380Ranges[] = {
    {0x00000, kRadioMemoryOffset, 0x000000, 0x40000},
};
constexpr uint32_t kMd380Sectors[] = {0x000000, 0x010000, 0x020000, 0x030000};

// The two ranges meet in memory at 0x40000 but not in flash, so block numbers jump from the first
// range to the second.
constexpr MemoryRange kUvRanges[] = {
    {0x00000, kRadioMemoryOffset, 0x000000, 0x40000},
    {0x40000, kSmallImageSize, 0x110000, 0x90000},
};
constexpr uint32_t kUvSectors[] = {0x000000, 0x010000, 0x020000, 0x030000, 0x110000, 0x120000,
                                   0x130000, 0x140000, 0x150000, 0x160000, 0x170000, 0x180000,
                                   0x190000, 0x1A0000, 0x1B0000, 0x1C0000, 0x1D0000};

const RadioMemoryMap kMd380Map{
    VN("Caption", "MD-380 class"), 0x40000, kSmallImageSize, kMd380Ranges, kMd380Sectors, false};
const RadioMemoryMap kUvMap{VN("Caption", "UV class"), 0xD0000, kLargeImageSize, kUvRanges, kUvSectors, true};

}  // namespace

const RadioMemoryMap& Md380ClassMemoryMap() {
  return kMd380Map;
}

const RadioMemoryMap& UvClassMemoryMap() {
  return kUvMap;
}

// Small class is tested first, so a model both predicates accept gets the small map.
const RadioMemoryMap* MemoryMapForModel(int model) {
  if (IsSmallClass(model)) return &kMd380Map;
  if (IsUvClass(model)) return &kUvMap;
  return nullptr;
}

// Both lookups scan the two maps in order and return the first size match.
const RadioMemoryMap* MemoryMapForMemorySize(size_t size) {
  for (const RadioMemoryMap* map : {&kMd380Map, &kUvMap})
    if (map->memory_size == size) return map;
  return nullptr;
}

const RadioMemoryMap* MemoryMapForImageSize(size_t size) {
  for (const RadioMemoryMap* map : {&kMd380Map, &kUvMap})
    if (map->image_size == size) return map;
  return nullptr;
}

// A size equal to a memory size wins before any image check, so a 0x40000-byte input is copied
// whole as small-class memory. Any other outcome leaves memory empty.
const RadioMemoryMap* RadioMemoryFromImage(const uint8_t* data, size_t size, std::vector<uint8_t>& memory) {
  memory.clear();
  if (!data) return nullptr;
  if (const RadioMemoryMap* map = MemoryMapForMemorySize(size)) {
    memory.assign(data, data + size);
    return map;
  }
  const RadioMemoryMap* map = MemoryMapForImageSize(size);
  // An image of the right size but without the signature is refused.
  if (!map || std::memcmp(data, kDfuSeSignature, sizeof kDfuSeSignature) != 0) return nullptr;
  memory.resize(map->memory_size);
  for (const MemoryRange& r : map->ranges)
    std::memcpy(memory.data() + r.memory_offset, data + r.image_offset, r.length);
  return map;
}

void PutRadioMemory(const RadioMemoryMap& map, const uint8_t* memory, std::vector<uint8_t>& image) {
  if (image.size() != map.image_size || !memory) return;
  for (const MemoryRange& r : map.ranges)
    std::memcpy(image.data() + r.image_offset, memory + r.memory_offset, r.length);
}

// UV map, offset 0x40000, block size 1024: flash 0x110000, divided by 1024 gives 1088, plus 2
// gives 1090.
int BlockNumberAt(const RadioMemoryMap& map, uint32_t memory_offset, int block_size) {
  if (block_size <= 0) return -1;
  for (const MemoryRange& r : map.ranges) {
    if (memory_offset < r.memory_offset || memory_offset >= r.memory_offset + r.length) continue;
    uint64_t flash = static_cast<uint64_t>(r.flash_address) + (memory_offset - r.memory_offset);
    if (flash % static_cast<uint64_t>(block_size) != 0) return -1;
    // The +2 comes from block numbers 0 and 1 being taken by commands.
    uint64_t block = flash / static_cast<uint64_t>(block_size) + 2;
    return block <= 0xFFFF ? static_cast<int>(block) : -1;
  }
  return -1;
}

// Small map with block size 3000: the last block starts at offset 261000 and gets block 89, so it
// fits. UV map: 0x110000 mod 3000 is 1112, so it does not.
bool BlockSizeFits(const RadioMemoryMap& map, int block_size) {
  if (block_size <= 0) return false;
  for (const MemoryRange& r : map.ranges) {
    if (r.flash_address % static_cast<uint32_t>(block_size) != 0) return false;
    // The last block of the range, padded where the block size does not divide it.
    uint32_t last = r.memory_offset + (r.length - 1) / static_cast<uint32_t>(block_size) * block_size;
    if (BlockNumberAt(map, last, block_size) < 0) return false;
  }
  return true;
}

// Bytes "X1 \t" followed by NUL give "X1". A zero length or a first byte of 0x00 or 0xFF gives "".
std::string ModelStringFromAnswer(const uint8_t* answer, size_t length) {
  std::string text;
  for (size_t i = 0; i < length && answer[i] != 0x00 && answer[i] != 0xFF; ++i) text += static_cast<char>(answer[i]);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  return text;
}

int RadioModelFromString(const std::string& model_string) {
  // The same names a codeplug file carries; the TP660 never names itself to us.
  return RecogniseModel(model_string, false);
}

std::string RadioModelName(int model) {
  switch (model) {
    case kMD380:
      return "MD-380";
    case kMD390:
      return "MD-390";
    case kMDUV380:
      return "MD-UV380";
    case kMDUV390:
      return "MD-UV390";
    case kMD9600:
      return "MD-9600";
    case kMD2017:
      return "MD-2017";
    case kDM1701:
      return "DM-1701";
    case kTP660:
      return "TP660";
    default:
      return "unknown radio";
  }
}

bool SameCodeplugLayout(int model_a, int model_b) {
  auto group = [](int m) {
    if (IsSmallClass(m)) return 1;
    if (m == kMDUV380 || m == kMDUV390) return 2;
    // Each UV model outside the pair gets its own group. Unknown models get 0, which never
    // matches, not even themselves.
    return IsUvClass(m) ? 10 + m : 0;
  };
  return group(model_a) != 0 && group(model_a) == group(model_b);
}

}  // namespace varnholt
