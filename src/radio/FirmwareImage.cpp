/*
 * Validates and loads vendor firmware files before anything is sent to a radio. ReadFirmwareFile
 * opens a regular file, checks its extension and size limit, reads it whole and passes it to
 * CheckFirmwareImage. That function tests fixed header and footer patterns, then the header's
 * model, base address and size fields, then the body length against the flash capacity and block
 * size, stopping at the first failure. Each failure leaves a log line and a problem text in
 * FirmwareCheck, which FirmwareFileProblemMessage turns into the message shown through the
 * prompter.
 */
#include "radio/FirmwareImage.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>

#include "support/Translate.h"

namespace varnholt {

namespace {

// Fixed 16-byte patterns: the first three are compared at header offsets 0, 16 and 32, and the
// last against the final 16 bytes of the footer.
const uint8_t kMagic[16] = {'O', 'u', 't', 'S', 'e', 'c', 'u', 'r', 'i', 't', 'y', 'B', 'i', 'n', 0, 0};
const uint8_t kJst[16] = {'J', 'S', 'T', '5', '1', 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
const uint8_t kFoo[16] = {0x30, 0x02, 0x00, 0x30, 0x00, 0x40, 0x00, 0x47, 0, 0, 0, 0, 0, 0, 0, 0};
const uint8_t kFooterMagic[16] = {'O', 'u', 't', 'p', 'u', 't', 'B', 'i', 'n', 'D', 'a', 't', 'a', 'E', 'n', 'd'};

// Assembles a little-endian word: bytes 01 02 03 04 give 0x04030201.
uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

bool AllFF(const uint8_t* p, size_t n) {
  return std::all_of(p, p + n, [](uint8_t b) { return b == 0xFF; });
}

std::string Format(const char* fmt, long long value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, value);
  return buf;
}

}  // namespace

const std::array<FirmwareSector, 9>& FirmwareSectors() {
  // The sectors are contiguous from 0x0800C000: each address is the previous one plus its size,
  // and the sizes add up to 0x4000 + 0x10000 + 7 × 0x20000 = 0xF4000, which is kFirmwareCapacity.
  // Each last_block is size / 1024 + 1, so 0x4000 gives 16 + 1 = 17.
  static const std::array<FirmwareSector, 9> sectors = {{{0x0800C000, 0x4000, 17},
                                                         {0x08010000, 0x10000, 65},
                                                         {0x08020000, 0x20000, 129},
                                                         {0x08040000, 0x20000, 129},
                                                         {0x08060000, 0x20000, 129},
                                                         {0x08080000, 0x20000, 129},
                                                         {0x080A0000, 0x20000, 129},
                                                         {0x080C0000, 0x20000, 129},
                                                         {0x080E0000, 0x20000, 129}}};
  return sectors;
}

FirmwareCheck CheckFirmwareImage(const uint8_t* data, size_t length, int block_size) {
  FirmwareCheck c;
  // Appends the failed check's line, records the problem and returns a copy of c with ok still
  // false, so each return below ends the check.
  auto fail = [&](std::string line, std::string problem) {
    c.log.push_back(std::move(line));
    c.problem = std::move(problem);
    return c;
  };
  // Both 256-byte parts must fit before any offset is read, so any file under 512 bytes fails
  // here.
  if (!data || length < kFirmwareHeaderSize + kFirmwareFooterSize)
    return fail(
        VT("FirmwareImage", " error: firmware file is too small "),
        FormatText(VT("FirmwareImage", "it is too small to be a firmware file (%1 bytes)"), {std::to_string(length)}));
  // The header fields are little-endian words at offsets 124, 128 and 132. They are logged before
  // they are tested, so the log shows them even when a later check fails.
  uint32_t model = Le32(data + 124);
  uint32_t base = Le32(data + 128);
  uint32_t size = Le32(data + 132);
  char buf[64];
  std::snprintf(buf, sizeof buf, "  radio model: %08X ", model);
  c.log.emplace_back(buf);
  std::snprintf(buf, sizeof buf, " base address: %08X ", base);
  c.log.emplace_back(buf);
  c.log.push_back(Format("         size: %lld ", static_cast<int32_t>(size)));
  c.log.emplace_back("");

  const uint8_t* footer = data + length - kFirmwareFooterSize;
  // The log names the part of the file that is wrong; the message says what that means.
  auto not_firmware = [] { return VT("FirmwareImage", "it does not begin as a firmware file for these radios does"); };
  auto not_ended = [] {
    return VT("FirmwareImage",
              "it does not end as a firmware file does (with \"OutputBinDataEnd\"): it may be cut short");
  };
  if (std::memcmp(data, kMagic, 16) != 0)
    return fail(VT("FirmwareImage", " error: invalid firmware header magic string "), not_firmware());
  if (std::memcmp(data + 16, kJst, 16) != 0)
    return fail(VT("FirmwareImage", " error: invalid firmware header jst string "), not_firmware());
  if (std::memcmp(data + 32, kFoo, 16) != 0)
    return fail(VT("FirmwareImage", " error: invalid firmware header foo value "), not_firmware());
  // Bytes 81 to 123 and 136 to 255 of the header must all be 0xFF; bytes 48 to 80 are not tested.
  if (!AllFF(data + 81, 43)) return fail(VT("FirmwareImage", " error: invalid firmware header ff-1 "), not_firmware());
  if (!AllFF(data + 136, 120))
    return fail(VT("FirmwareImage", " error: invalid firmware header ff-2 "), not_firmware());
  // The footer must be 240 bytes of 0xFF followed by the 16-byte end marker.
  if (!AllFF(footer, 240)) return fail(VT("FirmwareImage", " error: invalid firmware footer ff "), not_ended());
  if (std::memcmp(footer + 240, kFooterMagic, 16) != 0)
    return fail(VT("FirmwareImage", " error: invalid firmware footer magic string "), not_ended());

  size_t body = length - kFirmwareHeaderSize - kFirmwareFooterSize;
  // A negative block_size skips this test. Otherwise the body must be longer than one block, so
  // with 1024 a body of exactly 1024 bytes fails.
  if (block_size >= 0 && static_cast<size_t>(block_size) >= body)
    return fail(VT("FirmwareImage", " error: firmware file is too small "),
                FormatText(VT("FirmwareImage", "the firmware in it is too small (%1 bytes)"), {std::to_string(body)}));
  if (model != 1 && model != 0xFFFFFFFFu)
    return fail(VT("FirmwareImage", " error: invalid firmware radio model "),
                FormatText(VT("FirmwareImage", "its header names radio model %1, not the MD-380's (1)"),
                           {std::to_string(model)}));
  if (base != kFirmwareBaseAddress) {
    std::snprintf(buf, sizeof buf, "0x%08X", base);
    return fail(VT("FirmwareImage", " error: invalid firmware base address "),
                FormatText(VT("FirmwareImage",
                              "its firmware is meant for address %1, not for 0x0800C000 where the radio's firmware "
                              "begins"),
                           {buf}));
  }
  // The header size must equal the body: a 1000-byte file gives 1000 − 512 = 488. The later sector
  // test divides only the first sector's 0x4000 bytes, which divide 0x10000 and 0x20000 too, so
  // 1024 passes (16 blocks) and 3000 fails.
  if (size != body)
    return fail(VT("FirmwareImage", " error: invalid firmware size "),
                FormatText(VT("FirmwareImage", "its header says the firmware holds %1 bytes, but the file holds %2"),
                           {std::to_string(size), std::to_string(body)}));
  // Refused here, before the old firmware is erased, rather than written short.
  if (body > kFirmwareCapacity)
    return fail(
        VT("FirmwareImage", " error: firmware too large for the radio's flash "),
        FormatText(VT("FirmwareImage", "its firmware (%1 bytes) is larger than the radio's firmware flash (%2 bytes)"),
                   {std::to_string(body), std::to_string(kFirmwareCapacity)}));
  // Blocks must tile every sector, or a block would straddle two of them.
  if (block_size > 0 && FirmwareSectors()[0].size % static_cast<uint32_t>(block_size) != 0)
    return fail(VT("FirmwareImage", " error: block size does not fit the flash sectors "),
                FormatText(VT("FirmwareImage", "the radio's block size (%1 bytes) does not fit its flash sectors"),
                           {std::to_string(block_size)}));
  c.ok = true;
  // body_length counts the bytes between header and footer, starting at offset
  // kFirmwareHeaderSize.
  c.body_length = body;
  return c;
}

std::string FirmwareFileProblemMessage(const FirmwareCheck& check, const std::string& path) {
  // The problem text fills %1; a non-empty path is added after a blank line.
  return FormatText(
             VT("FirmwareImage", "The firmware file cannot be written: %1. \r\n\nNothing was sent to the radio."),
             {check.problem}) +
         (path.empty() ? "" : " \r\n\n" + path);
}

bool ReadFirmwareFile(const std::string& path, std::vector<uint8_t>& out, Prompter& prompter) {
  out.clear();
  struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  struct stat st {};
  std::unique_ptr<std::FILE, FileCloser> f;
  // The file is opened only when stat succeeds and reports a regular file, so a directory and a
  // missing path get the same "could not open" error.
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) f.reset(std::fopen(path.c_str(), "rb"));
  if (!f) {
    prompter.Error(FormatText(VT("FirmwareImage", "Could not open the firmware file .. \r\n\n%1"), {path}));
    return false;
  }
  if (std::fseek(f.get(), 0, SEEK_END) != 0) {
    prompter.Error(FormatText(VT("FirmwareImage", "Seek error .. \r\n\n%1"), {path}));
    return false;
  }
  // ftell gives -1 on failure, so the test below catches that as well as an empty file.
  long length = std::ftell(f.get());
  if (length < 1) {
    prompter.Error(VT("FirmwareImage", "File size error. "));
    return false;
  }
  // The extension is taken after the last '/' and the last '.', lowered, and must contain ".bin":
  // "FW.BIN" passes, while "fw.bin.bak" yields ".bak" and fails.
  size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = name.find_last_of('.');
  std::string extension = dot == std::string::npos ? "" : name.substr(dot);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  if (extension.find(".bin") == std::string::npos) {
    prompter.Error(FormatText(VT("FirmwareImage", "Unknown file type. Only .bin files are used .. \n\n%1"), {path}));
    return false;
  }
  // Not read at all: no firmware for these radios is that large.
  if (static_cast<unsigned long>(length) > kFirmwareFileLimit) {
    // The limit is 256 + 0xF4000 + 256 = 999936 bytes; a file within it still goes through the
    // full check below.
    prompter.Error(FormatText(VT("FirmwareImage",
                                 "The firmware file is too large: %1 bytes, where a firmware file for these radios "
                                 "holds at most %2. \r\n\nNothing was sent to the radio. \r\n\n%3"),
                              {std::to_string(length), std::to_string(kFirmwareFileLimit), path}));
    return false;
  }
  // The buffer is prefilled with 0xFF and cleared on every failure below, so the caller never
  // keeps a partial or unchecked image.
  out.assign(static_cast<size_t>(length), 0xFF);
  if (std::fseek(f.get(), 0, SEEK_SET) != 0) {
    out.clear();
    prompter.Error(FormatText(VT("FirmwareImage", "Seek error .. \r\n\n%1"), {path}));
    return false;
  }
  if (std::fread(out.data(), 1, out.size(), f.get()) != out.size()) {
    out.clear();
    prompter.Error(FormatText(VT("FirmwareImage", "File read error .. \r\n\n%1"), {path}));
    return false;
  }
  // Checked with the typical block size, since no radio is open yet to report its own.
  const FirmwareCheck check = CheckFirmwareImage(out.data(), out.size(), kTypicalBlockSize);
  if (!check.ok) {
    out.clear();
    prompter.Error(FirmwareFileProblemMessage(check, path));
    return false;
  }
  return true;
}

}  // namespace varnholt
