// The radio jobs: their common framework and the transfers at their core.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "codeplug/AtomicFile.h"
#include "codeplug/BlankTemplates.h"
#include "codeplug/CodeplugFile.h"
#include "radio/FirmwareImage.h"
#include "radio/RadioSession.h"

namespace varnholt {

namespace {

// The radio's 0xA2 queries and the length of their answers, in the order the jobs send them.
struct Query {
  uint8_t code;
  uint16_t answer_length;
};
constexpr Query kQueries[5] = {{0x01, 32}, {0x02, 4}, {0x03, 24}, {0x04, 8}, {0x07, 16}};

constexpr uint8_t kDfuSeSignature[5] = {'D', 'f', 'u', 'S', 'e'};

std::string Formatted(const char* fmt, long long value) {
  char buf[128];
  std::snprintf(buf, sizeof buf, fmt, value);
  return buf;
}

std::string Hex8(uint32_t value) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08X", value);
  return buf;
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// DFU block numbers are 16 bits and data blocks start at 2.
bool BlockNumbersFit(uint32_t size, int block_size) {
  if (block_size <= 0) return false;
  uint32_t blocks = (size + static_cast<uint32_t>(block_size) - 1) / static_cast<uint32_t>(block_size);
  return blocks + 1 <= 0xFFFF;
}

}  // namespace

// ---- framework ----

bool RadioSession::BeginJob(CCriticalSection& lock, Mode mode) {
  CloseRadio(false);
  lock.Enter();
  if (!OpenRadio()) {
    lock.Leave();
    CloseRadio(true);
    ReportOpenFailure();
    return false;
  }
  bool normal = IsNormalMode();
  if (normal != (mode == Mode::Normal)) {
    lock.Leave();
    CloseRadio(true);
    Beep(440, 100);
    ShowError(mode == Mode::Normal ? kNeedNormalModeMessage : kNeedFirmwareModeMessage);
    return false;
  }
  host_.ButtonsChanged();
  return true;
}

void RadioSession::EndJob(CCriticalSection& lock, Mode mode, bool ok, const std::string& failure_message) {
  if (mode == Mode::Normal)
    RebootRadio();
  else
    ResetDevice();
  lock.Leave();
  settle_timer.Start();
  if (!ok) {
    Beep(440, 100);
    ShowError(failure_message);
  }
  SettleWait();
  host_.ButtonsChanged();
}

// ---- jobs ----

RadioJobResult RadioSession::QueryJob() {
  if (IsDeviceOpen() || !HasSelectedDevice()) return RadioJobResult::NotStarted;
  CCriticalSection lock(job_lock);
  lock.Enter();
  bool ok = OpenRadio();
  lock.Leave();
  CloseRadio(true);
  if (!ok) ReportOpenFailure();
  host_.ButtonsChanged();
  return ok ? RadioJobResult::Succeeded : RadioJobResult::Failed;
}

RadioJobResult RadioSession::RebootJob() {
  if (IsDeviceOpen() || !HasSelectedDevice()) return RadioJobResult::NotStarted;
  device_path = usb_devices[selected_device].path;
  CCriticalSection lock(job_lock);
  lock.Enter();
  settle_timer.Start();
  ResetDevice();
  lock.Leave();
  SettleWait();
  host_.ButtonsChanged();
  return RadioJobResult::Succeeded;
}

RadioJobResult RadioSession::ReadCodeplugJob(CCommon& common, int slot) {
  if (IsDeviceOpen()) return RadioJobResult::NotStarted;
  CloseRadio(true);
  bool valid = false, modified = false;
  host_.OnOwnerThread([&] {
    valid = common.Slot(slot) != nullptr;
    modified = valid && common.IsModified(slot);
  });
  if (!valid) return RadioJobResult::NotStarted;
  if (modified) {
    Beep(800, 500);
    bool discard = false;
    host_.OnOwnerThread([&] { discard = prompter_.AskYesNo(kDiscardQuestion, PromptIcon::Question); });
    if (!discard) return RadioJobResult::NotStarted;
  }

  CCriticalSection lock(job_lock);
  if (!BeginJob(lock, Mode::Normal)) return RadioJobResult::Failed;
  std::vector<uint8_t> image;
  host_.OnOwnerThread([&] { image = common.Template(TemplateId::BLANK_MD390); });
  if (image.size() != kSmallImageSize) {
    lock.Leave();
    CloseRadio(true);
    Beep(440, 100);
    ShowError("Not enough memory.");
    return RadioJobResult::Failed;
  }
  host_.ButtonsChanged();
  bool ok = ReadCodeplugCore(image.data() + kRadioMemoryOffset, kRadioCodeplugSize);
  if (ok) {
    host_.OnOwnerThread([&] {
      common.SetCodeplug(slot, kMD390, "", image.data(), static_cast<long long>(image.size()));
      host_.CodeplugRead(slot);
    });
  }
  EndJob(lock, Mode::Normal, ok, kReadFailedMessage);
  return ok ? RadioJobResult::Succeeded : RadioJobResult::Failed;
}

RadioJobResult RadioSession::WriteCodeplugJob(CCommon& common, int slot) {
  if (IsDeviceOpen()) return RadioJobResult::NotStarted;
  CloseRadio(true);
  std::vector<uint8_t> image;
  host_.OnOwnerThread([&] {
    if (const c_codeplug* s = common.Slot(slot)) image = s->image;
  });
  if (image.empty()) return RadioJobResult::NotStarted;

  CCriticalSection lock(job_lock);
  if (!BeginJob(lock, Mode::Normal)) return RadioJobResult::Failed;
  bool ok = WriteCodeplugCore(image.data(), image.size());
  EndJob(lock, Mode::Normal, ok, kWriteFailedMessage);
  return ok ? RadioJobResult::Succeeded : RadioJobResult::Failed;
}

RadioJobResult RadioSession::WriteFirmwareJob(const std::vector<uint8_t>& file) {
  if (IsDeviceOpen()) return RadioJobResult::NotStarted;
  CloseRadio(true);
  CCriticalSection lock(job_lock);
  if (!BeginJob(lock, Mode::FirmwareUpdate)) return RadioJobResult::Failed;
  Log("");
  Log("****   DO NOT SWITCH THE RADIO OFF OR UNPLUG IT UNTIL DONE !!");
  Log("");
  Log("");
  bool ok = WriteFirmwareCore(file.data(), file.size());
  EndJob(lock, Mode::FirmwareUpdate, ok, kFirmwareFailedMessage);
  return ok ? RadioJobResult::Succeeded : RadioJobResult::Failed;
}

bool RadioSession::BeginFlashJob(CCriticalSection& lock) {
  if (!BeginJob(lock, Mode::Normal)) return false;
  if (flash_size > 0) return true;
  lock.Leave();
  CloseRadio(true);
  Beep(440, 100);
  ShowError("No flash chip size.");
  return false;
}

RadioJobResult RadioSession::ReadFlashChipJob() {
  if (IsDeviceOpen()) return RadioJobResult::NotStarted;
  CloseRadio(true);
  CCriticalSection lock(job_lock);
  if (!BeginFlashJob(lock)) return RadioJobResult::Failed;
  std::vector<uint8_t> chip(static_cast<size_t>(flash_size), 0xFF);
  host_.ButtonsChanged();
  bool ok = ReadFlashRange(0, static_cast<uint32_t>(flash_size), chip.data());
  RebootRadio();
  lock.Leave();
  settle_timer.Start();
  if (!ok) {
    CloseRadio(true);
    Beep(440, 100);
    ShowError("Error reading the SPI flash chip.");
  } else {
    // Saved only now that the radio has been told to restart.
    std::string name;
    host_.OnOwnerThread([&] { name = Trim(host_.ChooseFlashDumpFile()); });
    if (!name.empty()) {
      WriteFileResult w = WriteFileAtomically(name, chip.data(), chip.size());
      if (w == WriteFileResult::CreateFailed) {
        Beep(440, 100);
        ShowError("Could not create file .. \r\n\n" + name);
        ok = false;
      } else if (w == WriteFileResult::WriteFailed) {
        Beep(440, 100);
        ShowError("Write error .. \r\n\n" + name);
        ok = false;
      } else {
        Log("Entire SPI flash chip saved to .. \r\n\n  " + name);
      }
    }
  }
  SettleWait();
  host_.ButtonsChanged();
  return ok ? RadioJobResult::Succeeded : RadioJobResult::Failed;
}

RadioJobResult RadioSession::EraseUserDatabaseJob() {
  if (IsDeviceOpen()) return RadioJobResult::NotStarted;
  CloseRadio(true);
  CCriticalSection lock(job_lock);
  if (!BeginFlashJob(lock)) return RadioJobResult::Failed;
  host_.ButtonsChanged();
  uint32_t length = static_cast<uint32_t>(flash_size) > kUserDatabaseAddress
                        ? static_cast<uint32_t>(flash_size) - kUserDatabaseAddress
                        : 0;
  bool ok = EraseFlashRange(kUserDatabaseAddress, length);
  RebootRadio();
  lock.Leave();
  // A 1 MiB chip has no user area: say so rather than claim an erase.
  if (ok)
    Log(length > 0 ? "Entire SPI flash chip erased " : "Nothing erased: the flash chip has no user database area ");
  settle_timer.Start();
  if (!ok) {
    Beep(440, 100);
    ShowError("Failed to erase the flash chip.");
  }
  SettleWait();
  host_.ButtonsChanged();
  return ok ? RadioJobResult::Succeeded : RadioJobResult::Failed;
}

// ---- cores ----

bool RadioSession::ReadCodeplugCore(uint8_t* destination, size_t length) {
  SetProgress(0);
  Log("read codeplug ");
  if (!SelectAlternateAndWait(0, 0, 1)) {
    Log(" error: config ");
    return false;
  }
  if (!RadioCommand(0x91, 0x01)) {
    Log(" error 1 ");
    return false;
  }
  for (int i = 0; i < 5; ++i) {
    uint8_t answer[32] = {};
    RadioCommand(0xA2, kQueries[i].code);
    if (!UploadAndWait(answer, kQueries[i].answer_length, 0, DeviceError::LogOnly)) {
      Log(Formatted(" error %lld ", i + 2));
      return false;
    }
  }
  int block_size = BlockSize();
  if (block_size == 0) {
    Log(" error: no block size ");
    return false;
  }
  // The memory is read in whole blocks of the device's size and nothing beyond it.
  if (kRadioCodeplugSize % static_cast<uint32_t>(block_size) != 0 || !BlockNumbersFit(kRadioCodeplugSize, block_size)) {
    Log(Formatted(" error: block size %lld does not divide the codeplug memory ", block_size));
    return false;
  }
  if (!SetAddressPointer(0)) {
    Log(" error: address pointer ");
    return false;
  }
  std::vector<uint8_t> memory(kRadioCodeplugSize, 0);
  uint32_t blocks = kRadioCodeplugSize / static_cast<uint32_t>(block_size);
  for (uint32_t i = 0; i < blocks; ++i) {
    uint16_t block = static_cast<uint16_t>(i + 2);
    if (!UploadAndWait(memory.data() + static_cast<size_t>(i) * block_size, static_cast<uint16_t>(block_size), block)) {
      Log(" error: reading block ");
      return false;
    }
    SetProgressOf(block + 1, blocks + 2);
  }
  if (destination && length > 0) {
    std::memset(destination, 0xFF, length);
    std::memcpy(destination, memory.data(), std::min<size_t>(length, memory.size()));
  }
  Log(" done ");
  return true;
}

bool RadioSession::WriteCodeplugCore(const uint8_t* data, size_t size) {
  SetProgress(0);
  Log("write codeplug .. ");
  if (size == kSmallImageSize && data && std::memcmp(data, kDfuSeSignature, 5) == 0) {
    data += kRadioMemoryOffset;
    size -= kRadioMemoryOffset + 16;
  }
  if (size != kRadioCodeplugSize || !data) {
    Log(" error: incorrect codeplug size ");
    return false;
  }
  if (!SelectAlternateAndWait(0, 0, 1)) {
    Log(" error: config ");
    return false;
  }
  if (!RadioCommand(0x91, 0x01)) {
    Log(" error: entering programming mode ");
    return false;
  }
  for (int i = 0; i < 5; ++i) {
    uint8_t answer[32] = {};
    RadioCommand(0xA2, kQueries[i].code);
    if (!UploadAndWait(answer, kQueries[i].answer_length, 0, DeviceError::LogOnly)) {
      Log(Formatted(" error %lld ", i + 1));
      return false;
    }
  }
  for (uint32_t i = 0; i < 4; ++i) {
    if (!EraseBlock(i * 0x10000)) {
      Log(Formatted(" error: block erase %lld ", i));
      return false;
    }
  }
  int block_size = BlockSize();
  if (block_size == 0 || !BlockNumbersFit(static_cast<uint32_t>(size), block_size) ||
      transfer_buffer.size() != static_cast<size_t>(block_size)) {
    Log(" error: invalid block size ");
    return false;
  }
  if (!SetAddressPointer(0)) {
    Log(" error: address pointer ");
    return false;
  }
  uint16_t block = 2;
  for (size_t offset = 0; offset < size; offset += static_cast<size_t>(block_size), ++block) {
    std::fill(transfer_buffer.begin(), transfer_buffer.end(), 0xFF);
    std::memcpy(transfer_buffer.data(), data + offset, std::min<size_t>(block_size, size - offset));
    if (!DownloadAndWait(transfer_buffer.data(), static_cast<uint16_t>(block_size), block)) {
      Log(" error: writing block ");
      return false;
    }
    SetProgressOf(static_cast<long long>(offset) + block_size, static_cast<long long>(size));
  }
  Log(" done ");
  return true;
}

bool RadioSession::WriteFirmwareCore(const uint8_t* data, size_t length) {
  int block_size = BlockSize();
  FirmwareCheck check = CheckFirmwareImage(data, length, block_size);
  for (const std::string& line : check.log) Log(line);
  if (!check.ok) return false;
  const uint8_t* body = data + kFirmwareHeaderSize;
  size_t body_length = check.body_length;

  if (!SelectAlternateAndWait(0, 0, 1)) {
    Log(" error: config ");
    return false;
  }
  if (!RadioCommand(0x91, 0x01)) {
    Log(" error: programming mode ");
    return false;
  }
  int error = 1;
  for (int i = 0; i < 5; ++i) {
    uint8_t answer[32] = {};
    bool command_ok = RadioCommand(0xA2, kQueries[i].code);
    if (i > 0) {
      if (!command_ok) {
        Log(Formatted(" error %lld ", error));
        return false;
      }
      ++error;
    }
    if (!UploadAndWait(answer, kQueries[i].answer_length, 0, DeviceError::LogOnly)) {
      Log(Formatted(" error %lld ", error));
      return false;
    }
    ++error;
  }

  SetProgress(0);
  Log("erasing old firmware .. ");
  if (!RadioCommand(0x91, 0x31)) {
    Log(" error 10 ");
    return false;
  }
  const auto& sectors = FirmwareSectors();
  for (size_t i = 0; i < sectors.size(); ++i) {
    if (!EraseBlock(sectors[i].address)) {
      Log(" error: erasing block 0x" + Hex8(sectors[i].address) + " ");
      return false;
    }
    SetProgressOf(static_cast<long long>(i) + 1, static_cast<long long>(sectors.size()));
  }
  Log(" done ");

  if (block_size <= 0 || transfer_buffer.size() != static_cast<size_t>(block_size)) {
    Log(" error: no block size ");
    return false;
  }
  SetProgress(0);
  Log("writing new firmware .. ");
  size_t written = 0;
  for (const FirmwareSector& sector : sectors) {
    if (written >= body_length) break;
    if (!SetAddressPointer(sector.address)) {
      Log(" error: address pointer ");
      return false;
    }
    int last_block = static_cast<int>(sector.size / static_cast<uint32_t>(block_size)) + 1;
    uint32_t in_sector = 0;
    for (int block = 2; in_sector < sector.size && written < body_length; ++block) {
      if (block > last_block) {
        Log(" error: weird block number ");
        return false;
      }
      size_t chunk = std::min<size_t>(block_size, body_length - written);
      std::fill(transfer_buffer.begin(), transfer_buffer.end(), 0xFF);
      std::memcpy(transfer_buffer.data(), body + written, chunk);
      // Erased flash already reads 0xFF; such blocks are not sent.
      bool blank = std::all_of(transfer_buffer.begin(), transfer_buffer.end(), [](uint8_t b) { return b == 0xFF; });
      if (!blank &&
          !DownloadAndWait(transfer_buffer.data(), static_cast<uint16_t>(block_size), static_cast<uint16_t>(block))) {
        Log(" error: writing block ");
        return false;
      }
      written += chunk;
      in_sector += static_cast<uint32_t>(chunk);
      SetProgressOf(static_cast<long long>(written), static_cast<long long>(body_length));
    }
  }
  Log(" done ");
  return true;
}

bool RadioSession::ReadFlashRange(uint32_t address, uint32_t length, uint8_t* destination) {
  SetProgress(0);
  Log("reading SPI flash chip .. " + Hex8(address) + " " + std::to_string(length) + " ");
  int block_size = BlockSize();
  if (block_size == 0 || transfer_buffer.size() != static_cast<size_t>(block_size)) {
    Log(" error: no block size ");
    return false;
  }
  if (!RadioCommand(0x91, 0x01)) {
    Log(" error: programming mode ");
    return false;
  }
  for (uint64_t offset = 0; offset < length; offset += static_cast<uint64_t>(block_size)) {
    std::fill(transfer_buffer.begin(), transfer_buffer.end(), 0xFF);
    if (!ReadFlashBlock(static_cast<uint32_t>(address + offset), transfer_buffer.data(),
                        static_cast<uint16_t>(block_size))) {
      Log(" error: read flash ");
      return false;
    }
    std::memcpy(destination + offset, transfer_buffer.data(), std::min<uint64_t>(block_size, length - offset));
    SetProgressOf(static_cast<long long>(offset) + block_size, length);
  }
  Log(" done ");
  return true;
}

bool RadioSession::EraseFlashRange(uint32_t address, uint32_t length) {
  SetProgress(0);
  Log("erasing SPI flash chip sectors .. " + Hex8(address) + " " + std::to_string(length) + " ");
  if (!RadioCommand(0x91, 0x01)) {
    Log(" error: programming mode ");
    return false;
  }
  for (uint64_t offset = 0; offset < length; offset += 0x10000) {
    if (!EraseFlashSector(static_cast<uint32_t>(address + offset))) {
      Log(" error: erasing block ");
      return false;
    }
    SetProgressOf(static_cast<long long>(offset) + 0x10000, length);
  }
  Log(" done ");
  return true;
}

}  // namespace varnholt
