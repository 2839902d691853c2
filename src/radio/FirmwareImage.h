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
// The largest firmware file the radio can take: header, the nine sectors, footer. A larger file
// is refused before it is read.
inline constexpr size_t kFirmwareFileLimit = kFirmwareHeaderSize + kFirmwareCapacity + kFirmwareFooterSize;
// The block size every radio reports; a file is checked for it before the radio is opened.
inline constexpr int kTypicalBlockSize = 1024;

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
  // On failure, what is wrong with the file, for the person ("it is not a firmware file: ...").
  std::string problem;
  size_t body_length = 0;  // body starts at kFirmwareHeaderSize
};

// Checks a whole firmware file for a radio with this block size. The length is checked before any
// field is read; a body larger than the flash is refused, so nothing is erased for it.
FirmwareCheck CheckFirmwareImage(const uint8_t* data, size_t length, int block_size);

// The message for a file that failed the check: what is wrong and that the radio was not touched.
std::string FirmwareFileProblemMessage(const FirmwareCheck& check, const std::string& path = "");

// Reads a firmware file as the Write Firmware button does and checks it completely (for the
// block size the radios report), before any radio is touched: each problem is shown through
// the prompter and returns false.
bool ReadFirmwareFile(const std::string& path, std::vector<uint8_t>& out, Prompter& prompter);

}  // namespace varnholt
