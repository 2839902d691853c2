// The vendor firmware file: 256-byte header, the body (an image of the microcontroller's flash
// from 0x0800C000), 256-byte footer; its checks and the flash sectors it is written to.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "support/UserInterfaces.h"

namespace varnholt {

inline constexpr size_t kFirmwareHeaderSize = 256;
inline constexpr size_t kFirmwareFooterSize = 256;
inline constexpr uint32_t kFirmwareBaseAddress = 0x0800C000;
// What the nine sectors hold together.
inline constexpr uint32_t kFirmwareCapacity = 0xF4000;
// Firmware files larger than this are not read into memory.
inline constexpr size_t kFirmwareFileLimit = 64u << 20;

struct FirmwareSector {
  uint32_t address;
  uint32_t size;
  int last_block;  // last DFU block number of the sector with 1024-byte blocks
};
const std::array<FirmwareSector, 9>& FirmwareSectors();

struct FirmwareCheck {
  bool ok = false;
  // The header values, then on failure the line naming the failed check.
  std::vector<std::string> log;
  size_t body_length = 0;  // body starts at kFirmwareHeaderSize
};

// Checks a whole firmware file for a radio with this block size. The length is checked before any
// field is read; a body larger than the flash is refused, so nothing is erased for it.
FirmwareCheck CheckFirmwareImage(const uint8_t* data, size_t length, int block_size);

// Reads a firmware file as the Write Firmware button does: each problem is shown through the
// prompter and returns false.
bool ReadFirmwareFile(const std::string& path, std::vector<uint8_t>& out, Prompter& prompter);

}  // namespace varnholt
