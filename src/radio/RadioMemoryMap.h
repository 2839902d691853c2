// Where each radio class keeps its codeplug memory, as tables: which image bytes make up the
// radio's memory, at which flash addresses those bytes live, and which 64 KiB sectors a write
// erases first. The jobs walk these tables; nothing about a class is written out in code.
//
// MD-380 class: 256 KiB, image 0x225-0x40224, flash 0x000000.
// UV class: 0xD0000 bytes. The first 256 KiB as above; the rest is the image's extension
// (0x40235-0xD0234, after the suffix) and lives at flash 0x110000.
//
// To add a class: one table of ranges and sectors, and its model codes in MemoryMapForModel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace varnholt {

// One stretch of radio memory: where it sits in the image and in the radio's flash.
struct MemoryRange {
  uint32_t memory_offset;  // offset in the radio memory
  size_t image_offset;     // offset in the .rdt image
  uint32_t flash_address;  // address the radio keeps it at
  uint32_t length;
};

struct RadioMemoryMap {
  const char* class_name;  // "MD-380 class", "UV class" (marked: messages show it translated)
  uint32_t memory_size;
  size_t image_size;
  std::span<const MemoryRange> ranges;      // in memory order
  std::span<const uint32_t> erase_sectors;  // 64 KiB sectors erased before a write, in order
  bool pointer_back_to_zero;                // the write ends by setting the address pointer to 0
};

const RadioMemoryMap& Md380ClassMemoryMap();
const RadioMemoryMap& UvClassMemoryMap();
// The map of a model's class; null for kNoModel and unknown codes.
const RadioMemoryMap* MemoryMapForModel(int model);
// The map whose memory is `size` bytes (a bare memory dump) or whose image is `size` bytes.
const RadioMemoryMap* MemoryMapForMemorySize(size_t size);
const RadioMemoryMap* MemoryMapForImageSize(size_t size);

// The radio memory held in an image (image_size bytes) or a bare memory dump (memory_size
// bytes, taken as it is). Null map and nothing copied for any other size.
const RadioMemoryMap* RadioMemoryFromImage(const uint8_t* data, size_t size, std::vector<uint8_t>& memory);
// Lays radio memory over an image of the map's size.
void PutRadioMemory(const RadioMemoryMap& map, const uint8_t* memory, std::vector<uint8_t>& image);

// The DFU block number (wValue, with the address pointer at 0) of the memory block starting at
// memory_offset: the flash address / block size + 2. -1 when the block size does not divide the
// flash address or the number does not fit in 16 bits.
int BlockNumberAt(const RadioMemoryMap& map, uint32_t memory_offset, int block_size);
// Whether every block of the map can be addressed with this block size. The MD-380 class takes
// any size (its last block is padded); the UV class needs a size that divides 64 KiB, so that
// its second range starts on a block.
bool BlockSizeFits(const RadioMemoryMap& map, int block_size);

// What the radio answers to the model query (0xA2 0x01): ASCII, NUL-padded. The text up to the
// first NUL or 0xFF, trailing blanks removed.
std::string ModelStringFromAnswer(const uint8_t* answer, size_t length);
// The model code a radio's model string names ("DR780" MD-380 ... "DM-1701"); 0 when unknown.
int RadioModelFromString(const std::string& model_string);
// Names for messages: "MD-380", "MD-UV390", "MD-2017" ...
std::string RadioModelName(int model);
// Codeplugs of models in one layout group fit each other's radios (MD-UV380 and MD-UV390 share
// theirs; every other UV model has its own). The MD-380 class is one group.
bool SameCodeplugLayout(int model_a, int model_b);

}  // namespace varnholt
