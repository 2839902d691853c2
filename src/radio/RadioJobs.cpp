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

bool RadioSession::BeginJob(JobLock& lock, Mode mode) {
  cancel_logged_ = false;
  CloseRadio(false);
  lock.lock();
  if (!OpenRadio()) {
    lock.unlock();
    CloseRadio(true);
    ReportOpenFailure();
    return false;
  }
  bool normal = IsNormalMode();
  if (normal != (mode == Mode::Normal)) {
    lock.unlock();
    CloseRadio(true);
    Beep(440, 100);
    ShowError(mode == Mode::Normal ? kNeedNormalModeMessage : kNeedFirmwareModeMessage);
    return false;
  }
  host_.ButtonsChanged();
  return true;
}

RadioJobResult RadioSession::EndJob(JobLock& lock, Mode mode, bool ok, const std::string& failure_message,
                                    const std::string& cancel_message) {
  bool cancelled = !ok && cancel_;
  if (cancelled && !cancel_logged_) Log(kCancelledLogLine);  // a wait that hung was left
  if (mode == Mode::Normal) {
    RebootRadio();
  } else if (cancelled && firmware_erase_started_) {
    // Leaving the bootloader now would start a half-written firmware; the radio stays in
    // firmware mode, where the write can be done again.
    CloseRadio(false);
    Log("the radio stays in firmware mode ");
  } else {
    ResetDevice();
  }
  lock.unlock();
  settle_timer.Start();
  if (!ok) {
    Beep(440, 100);
    ShowError(cancelled ? cancel_message : failure_message);
  }
  SettleWait();
  host_.ButtonsChanged();
  return ok ? RadioJobResult::Succeeded : cancelled ? RadioJobResult::Cancelled : RadioJobResult::Failed;
}

bool RadioSession::StopRequested() {
  if (!cancel_) return false;
  if (!cancel_logged_) Log(kCancelledLogLine);
  cancel_logged_ = true;
  return true;
}

// ---- jobs ----

RadioJobResult RadioSession::QueryJob() {
  if (IsDeviceOpen() || !HasSelectedDevice()) return RadioJobResult::NotStarted;
  std::unique_lock lock(job_lock);
  bool ok = OpenRadio();
  lock.unlock();
  CloseRadio(true);
  if (!ok) ReportOpenFailure();
  host_.ButtonsChanged();
  return ok ? RadioJobResult::Succeeded : RadioJobResult::Failed;
}

RadioJobResult RadioSession::RebootJob() {
  if (IsDeviceOpen() || !HasSelectedDevice()) return RadioJobResult::NotStarted;
  SetDevicePath(usb_devices[selected_device].path);
  std::unique_lock lock(job_lock);
  settle_timer.Start();
  ResetDevice();
  lock.unlock();
  SettleWait();
  host_.ButtonsChanged();
  return RadioJobResult::Succeeded;
}

RadioJobResult RadioSession::ReadCodeplugJob(Workspace& workspace, int slot) {
  if (IsDeviceOpen()) return RadioJobResult::NotStarted;
  CloseRadio(true);
  bool valid = false, modified = false;
  host_.OnOwnerThread([&] {
    valid = workspace.Slot(slot) != nullptr;
    modified = valid && workspace.IsModified(slot);
  });
  if (!valid) return RadioJobResult::NotStarted;
  if (modified) {
    Beep(800, 500);
    bool discard = false;
    host_.OnOwnerThread([&] { discard = prompter_.AskYesNo(kDiscardQuestion, PromptIcon::Question); });
    if (!discard) return RadioJobResult::NotStarted;
  }

  JobLock lock(job_lock, std::defer_lock);
  if (!BeginJob(lock, Mode::Normal)) return RadioJobResult::Failed;
  std::vector<uint8_t> image;
  host_.OnOwnerThread([&] { image = workspace.Template(TemplateId::BLANK_MD390); });
  if (image.size() != kSmallImageSize) {
    lock.unlock();
    CloseRadio(true);
    Beep(440, 100);
    ShowError("Not enough memory.");
    return RadioJobResult::Failed;
  }
  host_.ButtonsChanged();
  bool ok = ReadCodeplugCore(image.data() + kRadioMemoryOffset, kRadioCodeplugSize);
  // A job cancelled because the window or program goes away stores nothing, even when complete.
  if (ok && StopRequested()) ok = false;
  if (ok) {
    host_.OnOwnerThread([&] {
      workspace.SetCodeplug(slot, kMD390, "", image.data(), static_cast<long long>(image.size()));
      host_.CodeplugRead(slot);
    });
  }
  return EndJob(lock, Mode::Normal, ok, kReadFailedMessage, kReadCancelledMessage);
}

RadioJobResult RadioSession::WriteCodeplugJob(Workspace& workspace, int slot, bool verify) {
  if (IsDeviceOpen()) return RadioJobResult::NotStarted;
  CloseRadio(true);
  std::vector<uint8_t> image;
  host_.OnOwnerThread([&] {
    if (const Codeplug* s = workspace.Slot(slot)) image = s->image;
  });
  if (image.empty()) return RadioJobResult::NotStarted;

  JobLock lock(job_lock, std::defer_lock);
  if (!BeginJob(lock, Mode::Normal)) return RadioJobResult::Failed;
  bool ok = WriteCodeplugCore(image.data(), image.size());
  if (ok && verify) {
    const uint8_t* memory = image.data();
    size_t size = image.size();
    if (size == kSmallImageSize && std::memcmp(memory, kDfuSeSignature, 5) == 0) {
      memory += kRadioMemoryOffset;
      size -= kRadioMemoryOffset + 16;
    }
    ok = VerifyCodeplugCore(memory, size);
  }
  return EndJob(lock, Mode::Normal, ok, kWriteFailedMessage, kWriteCancelledMessage);
}

RadioJobResult RadioSession::WriteFirmwareJob(const std::vector<uint8_t>& file) {
  if (IsDeviceOpen()) return RadioJobResult::NotStarted;
  CloseRadio(true);
  JobLock lock(job_lock, std::defer_lock);
  if (!BeginJob(lock, Mode::FirmwareUpdate)) return RadioJobResult::Failed;
  if (!IsRadioBootloader()) {
    // The STM32's own ROM bootloader answers at the same USB ID; it would take the erase of
    // sectors the radio needs, so nothing is sent to it.
    std::string maker = string_descriptors[0].size() > 8 ? string_descriptors[0].substr(8) : "";
    Log(" error: not the radio's bootloader (manufacturer \"" + maker + "\") ");
    lock.unlock();
    CloseRadio(true);
    Beep(440, 100);
    ShowError(kNotRadioBootloaderMessage);
    host_.ButtonsChanged();
    return RadioJobResult::Failed;
  }
  Log("");
  Log("****   DO NOT SWITCH THE RADIO OFF OR UNPLUG IT UNTIL DONE !!");
  Log("");
  Log("");
  firmware_erase_started_ = false;
  bool ok = WriteFirmwareCore(file.data(), file.size());
  return EndJob(lock, Mode::FirmwareUpdate, ok, kFirmwareFailedMessage, kFirmwareCancelledMessage);
}

bool RadioSession::BeginFlashJob(JobLock& lock) {
  if (!BeginJob(lock, Mode::Normal)) return false;
  if (flash_size > 0) return true;
  lock.unlock();
  CloseRadio(true);
  Beep(440, 100);
  ShowError("No flash chip size.");
  return false;
}

RadioJobResult RadioSession::ReadFlashChipJob() {
  if (IsDeviceOpen()) return RadioJobResult::NotStarted;
  CloseRadio(true);
  JobLock lock(job_lock, std::defer_lock);
  if (!BeginFlashJob(lock)) return RadioJobResult::Failed;
  std::vector<uint8_t> chip(static_cast<size_t>(flash_size), 0xFF);
  host_.ButtonsChanged();
  bool ok = ReadFlashRange(0, static_cast<uint32_t>(flash_size), chip.data());
  bool cancelled = !ok && cancel_;
  RebootRadio();
  lock.unlock();
  settle_timer.Start();
  if (!ok) {
    CloseRadio(true);
    Beep(440, 100);
    ShowError(cancelled ? kJobCancelledMessage : "Error reading the SPI flash chip.");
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
  return ok ? RadioJobResult::Succeeded : cancelled ? RadioJobResult::Cancelled : RadioJobResult::Failed;
}

RadioJobResult RadioSession::EraseUserDatabaseJob() {
  if (IsDeviceOpen()) return RadioJobResult::NotStarted;
  CloseRadio(true);
  JobLock lock(job_lock, std::defer_lock);
  if (!BeginFlashJob(lock)) return RadioJobResult::Failed;
  host_.ButtonsChanged();
  uint32_t length = static_cast<uint32_t>(flash_size) > kUserDatabaseAddress
                        ? static_cast<uint32_t>(flash_size) - kUserDatabaseAddress
                        : 0;
  bool ok = EraseFlashRange(kUserDatabaseAddress, length);
  bool cancelled = !ok && cancel_;
  RebootRadio();
  lock.unlock();
  // A 1 MiB chip has no user area: say so rather than claim an erase.
  if (ok)
    Log(length > 0 ? "Entire SPI flash chip erased " : "Nothing erased: the flash chip has no user database area ");
  settle_timer.Start();
  if (!ok) {
    Beep(440, 100);
    ShowError(cancelled ? kJobCancelledMessage : "Failed to erase the flash chip.");
  }
  SettleWait();
  host_.ButtonsChanged();
  return ok ? RadioJobResult::Succeeded : cancelled ? RadioJobResult::Cancelled : RadioJobResult::Failed;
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
    if (!UploadAndWait(answer, kQueries[i].answer_length, 0, DeviceError::Fail)) {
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
    if (StopRequested()) return false;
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
    if (!UploadAndWait(answer, kQueries[i].answer_length, 0, DeviceError::Fail)) {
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
    if (StopRequested()) return false;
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

bool RadioSession::VerifyCodeplugCore(const uint8_t* memory, size_t size) {
  SetProgress(0);
  Log("verify codeplug .. ");
  int block_size = BlockSize();
  if (block_size <= 0 || !memory || size != kRadioCodeplugSize ||
      !BlockNumbersFit(static_cast<uint32_t>(size), block_size)) {
    Log(" error: invalid block size ");
    return false;
  }
  if (!SetAddressPointer(0)) {
    Log(" error: address pointer ");
    return false;
  }
  std::vector<uint8_t> back(static_cast<size_t>(block_size));
  uint16_t block = 2;
  for (size_t offset = 0; offset < size; offset += static_cast<size_t>(block_size), ++block) {
    if (StopRequested()) return false;
    // The last block is read only as far as the memory goes.
    uint16_t length = static_cast<uint16_t>(std::min<size_t>(block_size, size - offset));
    if (!UploadAndWait(back.data(), length, block)) {
      Log(" error: reading block ");
      return false;
    }
    auto diff = std::mismatch(back.begin(), back.begin() + length, memory + offset);
    if (diff.first != back.begin() + length) {
      Log(" error: verify failed at address 0x" +
          Hex8(static_cast<uint32_t>(offset + static_cast<size_t>(diff.first - back.begin()))).substr(3) + " ");
      return false;
    }
    SetProgressOf(static_cast<long long>(offset) + length, static_cast<long long>(size));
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
    if (!UploadAndWait(answer, kQueries[i].answer_length, 0, DeviceError::Fail)) {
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
    if (StopRequested()) return false;
    firmware_erase_started_ = true;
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
      if (StopRequested()) return false;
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
    if (StopRequested()) return false;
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
    if (StopRequested()) return false;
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
