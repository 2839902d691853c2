// The radio jobs: their common framework and the transfers at their core.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "codeplug/BlankTemplates.h"
#include "radio/FirmwareImage.h"
#include "radio/RadioMemoryMap.h"
#include "radio/RadioSession.h"
#include "radio/UserDatabaseJob.h"
#include "support/AtomicFile.h"
#include "support/Translate.h"
#include "workspace/CodeplugFile.h"

namespace varnholt {

namespace {

// The radio's 0xA2 queries and the length of their answers, in the order the jobs send them.
struct Query {
  uint8_t code;
  uint16_t answer_length;
};
constexpr Query kQueries[5] = {{0x01, 32}, {0x02, 4}, {0x03, 24}, {0x04, 8}, {0x07, 16}};

uint16_t ExpectedAnswerLength(uint8_t code) {
  for (const Query& q : kQueries)
    if (q.code == code) return q.answer_length;
  return 32;
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// A message constant of RadioSession.h in the person's language.
std::string Translated(const char* marked) {
  return Translate("Caption", marked);
}

// English says "an MD-380" but "a DM-1701": the sentences that name the radio come in both
// forms, whole, so that a translation words each its own way.
bool TakesAn(const std::string& model_name) {
  return !model_name.empty() && model_name[0] == 'M';
}

// "The radio is an MD-UV390."
std::string TheRadioIs(const std::string& model_name) {
  return FormatText(
      TakesAn(model_name) ? VT("RadioJobs", "The radio is an %1.") : VT("RadioJobs", "The radio is a %1."),
      {model_name});
}

// The log line of a job refused for the radio's model, with what the radio answered.
std::string RadioIsLogLine(const std::string& model_name, const std::string& answer) {
  return FormatText(TakesAn(model_name) ? VT("RadioJobs", " error: the radio is an %1 (\"%2\") ")
                                        : VT("RadioJobs", " error: the radio is a %1 (\"%2\") "),
                    {model_name, answer});
}

std::string UnknownModelLogLine(const std::string& answer) {
  return FormatText(VT("RadioJobs", " error: unknown radio model \"%1\" "), {answer});
}

// " error 3 ": a step of the radio's programming sequence that failed.
std::string ErrorNumberLine(long long number) {
  return FormatText(VT("RadioJobs", " error %1 "), {std::to_string(number)});
}

// Every block of a map, in memory order: where it starts in the memory, how many bytes of the
// memory it carries, and its DFU block number. Empty when the block size does not fit the map.
struct MemoryBlock {
  uint32_t offset;
  uint32_t length;
  uint16_t number;
};
std::vector<MemoryBlock> BlocksOf(const RadioMemoryMap& map, int block_size) {
  std::vector<MemoryBlock> blocks;
  if (!BlockSizeFits(map, block_size)) return blocks;
  const uint32_t step = static_cast<uint32_t>(block_size);
  for (const MemoryRange& r : map.ranges) {
    for (uint32_t at = 0; at < r.length; at += step) {
      int number = BlockNumberAt(map, r.memory_offset + at, block_size);
      if (number < 0) return {};
      blocks.push_back({r.memory_offset + at, std::min(step, r.length - at), static_cast<uint16_t>(number)});
    }
  }
  return blocks;
}

}  // namespace

// ---- framework ----

bool RadioSession::BeginJob(JobLock& lock, Mode mode) {
  cancel_logged_ = false;
  job_message_.clear();
  declined_ = false;
  radio_answered = false;
  radio_model_string.clear();
  radio_model = kNoModel;
  write_stage_ = WriteStage::NothingErased;
  verify_difference_ = -1;
  firmware_erase_started_ = false;
  progress_done_ = progress_total_ = 0;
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
    if (mode == Mode::FirmwareUpdate) {
      // Asked for its model before the person is sent to restart it in firmware mode: a radio the
      // firmware is not for is refused now, not after the restart.
      IdentifyRadio();
      RebootRadio();
      lock.unlock();
      settle_timer.Start();
      std::string message = Translated(kNeedFirmwareModeMessage);
      if (IsUvClass(radio_model)) {
        Log(RadioIsLogLine(RadioModelName(radio_model), PrintableModelString(radio_model_string)));
        message = TheRadioIs(RadioModelName(radio_model)) + " " + Translated(kFirmwareNotForUvMessage);
      }
      Beep(440, 100);
      ShowError(message);
      SettleWait();
      host_.ButtonsChanged();
      return false;
    }
    lock.unlock();
    CloseRadio(true);
    Beep(440, 100);
    ShowError(Translated(kNeedNormalModeMessage));
    return false;
  }
  host_.ButtonsChanged();
  return true;
}

RadioJobResult RadioSession::EndJob(JobLock& lock, Mode mode, bool ok, const std::string& failure_message,
                                    const std::string& cancel_message) {
  bool cancelled = !ok && cancel_;
  if (cancelled && !cancel_logged_) Log(Translated(kCancelledLogLine));  // a wait that hung was left
  if (mode == Mode::Normal) {
    RebootRadio();
  } else if (!ok && declined_) {
    // Nothing was sent that changes the radio: it stays in its bootloader for another try.
    CloseRadio(false);
  } else if (!ok && firmware_erase_started_) {
    // Leaving the bootloader now would start a half-written firmware; the radio stays in
    // firmware mode, where the write can be done again.
    CloseRadio(false);
    Log(VT("RadioJobs", "the radio stays in firmware mode "));
  } else {
    ResetDevice();
  }
  lock.unlock();
  settle_timer.Start();
  progress_done_ = progress_total_ = 0;
  // A No to a question during the job is the person's own choice: no alarm.
  if (!ok && !declined_) {
    Beep(440, 100);
    ShowError(cancelled ? cancel_message : !job_message_.empty() ? job_message_ : failure_message);
  }
  SettleWait();
  host_.ButtonsChanged();
  if (declined_ && !ok) return RadioJobResult::NotStarted;
  return ok ? RadioJobResult::Succeeded : cancelled ? RadioJobResult::Cancelled : RadioJobResult::Failed;
}

std::string RadioSession::Explained(const std::string& lead, const std::string& state) const {
  std::string detail = failure_reason_;
  if (!state.empty()) detail += (detail.empty() ? "" : " ") + state;
  if (detail.empty()) return lead;
  std::string text = lead;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text + " \r\n\n" + detail;
}

void RadioSession::PlanProgress(long long steps) {
  progress_total_ = steps;
  progress_done_ = 0;
  SetProgress(0);
}

void RadioSession::StepProgress() {
  ++progress_done_;
  SetProgressOf(progress_done_, progress_total_);
}

void RadioSession::NoteModelAnswer(const uint8_t* answer, size_t length) {
  radio_answered = true;
  radio_model_string = ModelStringFromAnswer(answer, length);
  radio_model = RadioModelFromString(radio_model_string);
}

RadioSession::QueryResult RadioSession::QueryRadio(uint8_t code, uint8_t (&answer)[32]) {
  QueryResult r;
  std::memset(answer, 0, sizeof answer);
  const uint8_t command[2] = {0xA2, code};
  // What the queries answer is not needed for the transfer: an error the radio reports after
  // one is cleared (and logged) and the job goes on.
  const bool sent = dfu.Download(command, 2, 0) == kUsbOk;
  r.command = sent && WaitIdle(500.0, DeviceError::LogOnly);
  if (sent) Pause(command_pause_ms);  // the radio is given time before it is asked for the answer
  int received = 0;
  r.answer = dfu.UploadUpTo(answer, sizeof answer, 0, received) == kUsbOk && WaitIdle(500.0, DeviceError::LogOnly);
  r.length = received;
  const int expected = ExpectedAnswerLength(code);
  if (r.answer && received != expected) {
    // Shown as long as expected at least, a short answer padded with zeros.
    std::string hex;
    char buf[4];
    for (int i = 0; i < std::max(received, expected); ++i) {
      std::snprintf(buf, sizeof buf, "%s%02X", i ? " " : "", answer[i]);
      hex += buf;
    }
    char line[96];
    std::snprintf(line, sizeof line, " query A2 %02X answered %d bytes, %d expected: ", code, received, expected);
    Log(line + hex + " ");
  }
  return r;
}

bool RadioSession::IdentifyRadio() {
  radio_answered = false;
  radio_model_string.clear();
  radio_model = kNoModel;
  uint8_t answer[32] = {};
  bool ok = SelectAlternateAndWait(0, 0, memory_alternate) && RadioCommand(0x91, 0x01);
  QueryResult q;
  if (ok) q = QueryRadio(0x01, answer);
  ok = ok && q.answer;
  if (ok) NoteModelAnswer(answer, static_cast<size_t>(q.length));
  SelectAlternateAndWait(0, 0, 0);
  if (!ok) Log(VT("RadioJobs", " the radio did not say which model it is "));
  return ok;
}

std::string RadioSession::UnknownRadioMessage(RadioWork work) const {
  if (IsKnownModel(radio_model)) return "";
  if (!radio_answered) {
    switch (work) {
      case RadioWork::WriteFirmware:
        return VT("RadioJobs",
                  "The radio did not say which model it is. Varnholt writes firmware only on a radio that names its "
                  "model, so nothing was erased or written.");
      case RadioWork::EraseUserDatabase:
        return VT("RadioJobs",
                  "The radio did not say which model it is. Varnholt erases the user database only on a radio that "
                  "names its model, so nothing was erased or written.");
      case RadioWork::WriteUserDatabase:
        return VT("RadioJobs",
                  "The radio did not say which model it is. Varnholt writes the user database only on a radio that "
                  "names its model, so nothing was erased or written.");
    }
  }
  std::string pattern;
  switch (work) {
    case RadioWork::WriteFirmware:
      pattern = VT("RadioJobs",
                   "The radio answered \"%1\" when asked for its model. Varnholt writes firmware only on the MD-380 "
                   "and MD-390, so nothing was erased or written.");
      break;
    case RadioWork::EraseUserDatabase:
      pattern = VT("RadioJobs",
                   "The radio answered \"%1\" when asked for its model. Varnholt erases the user database only on "
                   "the MD-380, MD-390, MD-UV380, MD-UV390, MD-2017 and MD-9600, so nothing was erased or written.");
      break;
    case RadioWork::WriteUserDatabase:
      pattern = VT("RadioJobs",
                   "The radio answered \"%1\" when asked for its model. Varnholt writes the user database only on "
                   "the MD-380, MD-390, MD-UV380, MD-UV390, MD-2017 and MD-9600, so nothing was erased or written.");
      break;
  }
  return FormatText(pattern, {PrintableModelString(radio_model_string)});
}

bool RadioSession::RefusedOnUvRadio(const std::string& refusal) {
  if (!IsUvClass(radio_model)) return false;
  Log(RadioIsLogLine(RadioModelName(radio_model), PrintableModelString(radio_model_string)));
  job_message_ = TheRadioIs(RadioModelName(radio_model)) + " " + refusal;
  return true;
}

bool RadioSession::RefusedAsUnknown(RadioWork work) {
  const std::string message = UnknownRadioMessage(work);
  if (message.empty()) return false;
  Log(UnknownModelLogLine(PrintableModelString(radio_model_string)));
  job_message_ = message;
  return true;
}

bool RadioSession::StopRequested() {
  if (!cancel_) return false;
  if (!cancel_logged_) Log(Translated(kCancelledLogLine));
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
    host_.OnOwnerThread([&] { discard = prompter_.AskYesNo(DiscardQuestionText(), PromptIcon::Question); });
    if (!discard) return RadioJobResult::NotStarted;
  }

  JobLock lock(job_lock, std::defer_lock);
  if (!BeginJob(lock, Mode::Normal)) return RadioJobResult::Failed;
  host_.ButtonsChanged();
  std::vector<uint8_t> memory;
  bool ok = ReadCodeplugCore(memory);
  // A job cancelled because the window or program goes away stores nothing, even when complete.
  if (ok && StopRequested()) ok = false;
  if (ok) {
    // The image is the blank template of the model the radio names, with its memory laid over
    // and the model string it answered, so that the codeplug names the radio it came from (and
    // opens as that model once saved).
    const TemplateId id = TemplateForModel(radio_model);
    const RadioMemoryMap* map = MemoryMapForModel(radio_model);
    std::vector<uint8_t> image;
    host_.OnOwnerThread([&] { image = workspace.Template(id); });
    if (!map || image.size() != map->image_size || memory.size() != map->memory_size) {
      job_message_ = VT("RadioJobs", "Not enough memory.");
      ok = false;
    } else {
      PutRadioMemory(*map, memory.data(), image);
      WriteModelString(image, radio_model_string);
      host_.OnOwnerThread([&] {
        workspace.SetCodeplug(slot, radio_model, "", image.data(), static_cast<long long>(image.size()));
        host_.CodeplugRead(slot);
      });
    }
  }
  const std::string failed =
      Explained(Translated(kReadFailedMessage),
                failure_reason_.empty() ? "" : VT("RadioJobs", "Nothing was stored; the radio is unchanged."));
  return EndJob(lock, Mode::Normal, ok, failed, Translated(kReadCancelledMessage));
}

// Says so in the log when what goes to the radio is not byte for byte the file the slot came
// from: opening tidies names and closes up lists, and the slot may hold changes not yet saved.
void RadioSession::NoteDifferenceFromFile(const std::string& file_name, const std::vector<uint8_t>& image) {
  if (file_name.empty()) return;
  std::vector<uint8_t> bytes, on_disk, written;
  if (ReadWholeFile(file_name, bytes, kLargeImageSize) != ReadFileResult::Ok) return;
  if (!RadioMemoryFromImage(bytes.data(), bytes.size(), on_disk)) return;
  RadioMemoryFromImage(image.data(), image.size(), written);
  if (on_disk.size() != written.size()) return;
  size_t differing = 0;
  for (size_t i = 0; i < written.size(); ++i) differing += written[i] != on_disk[i];
  if (differing == 0) return;
  size_t slash = file_name.find_last_of('/');
  const std::string base_name = slash == std::string::npos ? file_name : file_name.substr(slash + 1);
  Log(FormatText(differing == 1 ? VT("RadioJobs",
                                     " the codeplug goes to the radio as it is open here, which differs from %1 in %2 "
                                     "byte of the radio memory (names tidied and lists closed up when it was opened, "
                                     "or changes not saved) ")
                                : VT("RadioJobs",
                                     " the codeplug goes to the radio as it is open here, which differs from %1 in %2 "
                                     "bytes of the radio memory (names tidied and lists closed up when it was opened, "
                                     "or changes not saved) "),
                 {base_name, std::to_string(differing)}));
}

RadioJobResult RadioSession::WriteCodeplugJob(Workspace& workspace, int slot, bool verify) {
  if (IsDeviceOpen()) return RadioJobResult::NotStarted;
  CloseRadio(true);
  std::vector<uint8_t> image;
  std::string file_name;
  int model = kNoModel;
  host_.OnOwnerThread([&] {
    if (const Codeplug* s = workspace.Slot(slot)) {
      image = s->image;
      model = s->model;
      file_name = s->file_name;
    }
  });
  if (image.empty()) return RadioJobResult::NotStarted;

  JobLock lock(job_lock, std::defer_lock);
  if (!BeginJob(lock, Mode::Normal)) return RadioJobResult::Failed;
  NoteDifferenceFromFile(file_name, image);
  std::vector<uint8_t> memory;
  const RadioMemoryMap* map = RadioMemoryFromImage(image.data(), image.size(), memory);
  // One bar through the erase, the write and the check.
  if (map) {
    const long long blocks = static_cast<long long>(BlocksOf(*map, BlockSize()).size());
    PlanProgress(static_cast<long long>(map->erase_sectors.size()) + blocks * (verify ? 2 : 1));
  }
  bool ok = WriteCodeplugCore(image.data(), image.size(), model);
  if (ok && verify) ok = VerifyCodeplugCore(memory.data(), memory.size());

  std::string failed, cancelled;
  switch (write_stage_) {
    case WriteStage::NothingErased:
      failed = Explained(Translated(kWriteFailedMessage), Translated(kWriteFailedNothingErased));
      cancelled = Translated(kWriteCancelledBeforeEraseMessage);
      break;
    case WriteStage::Erased:
      failed = Explained(Translated(kWriteFailedMessage), Translated(kWriteFailedIncomplete));
      cancelled = Translated(kWriteCancelledMessage);
      break;
    case WriteStage::Complete: {
      std::string state;
      if (verify_difference_ >= 0) {
        char address[24];
        std::snprintf(address, sizeof address, "0x%05llX", static_cast<unsigned long long>(verify_difference_));
        state = FormatText(VT("RadioJobs",
                              "The codeplug was written completely, but reading it back found a difference at "
                              "address %1 of the radio memory: write it again."),
                           {address});
      } else {
        state = VT("RadioJobs", "The codeplug was written completely; only reading it back to check it failed.");
      }
      failed = Explained(Translated(kWriteFailedMessage), state);
      cancelled = Translated(kVerifyCancelledMessage);
      break;
    }
  }
  return EndJob(lock, Mode::Normal, ok, failed, cancelled);
}

RadioJobResult RadioSession::WriteFirmwareJob(const std::vector<uint8_t>& file) {
  // The whole file is checked before the radio is touched (for the block size the radios report;
  // a radio that reports another is checked again once opened).
  FirmwareCheck check = CheckFirmwareImage(file.data(), file.size(), kTypicalBlockSize);
  if (!check.ok) {
    for (const std::string& line : check.log) Log(line);
    Beep(440, 100);
    ShowError(FirmwareFileProblemMessage(check));
    return RadioJobResult::Failed;
  }
  auto shared = std::make_shared<const std::vector<uint8_t>>(file);
  return WriteFirmwareJob([shared] { return shared; });
}

RadioJobResult RadioSession::WriteFirmwareJob(const FirmwareChooser& choose) {
  if (IsDeviceOpen()) return RadioJobResult::NotStarted;
  CloseRadio(true);
  JobLock lock(job_lock, std::defer_lock);
  if (!BeginJob(lock, Mode::FirmwareUpdate)) return RadioJobResult::Failed;
  if (!IsRadioBootloader()) {
    // The STM32's own ROM bootloader answers at the same USB ID; it would take the erase of
    // sectors the radio needs, so nothing is sent to it.
    std::string maker = string_descriptors[0].size() > 8 ? string_descriptors[0].substr(8) : "";
    Log(FormatText(VT("RadioJobs", " error: not the radio's bootloader (manufacturer \"%1\") "), {maker}));
    lock.unlock();
    CloseRadio(true);
    Beep(440, 100);
    ShowError(Translated(kNotRadioBootloaderMessage));
    host_.ButtonsChanged();
    return RadioJobResult::Failed;
  }
  bool ok = WriteFirmwareCore(choose);
  if (!ok && firmware_erase_started_ && job_message_.empty())
    job_message_ = Explained(Translated(kFirmwareStrandedMessage), "");
  const std::string failed =
      Explained(Translated(kFirmwareFailedMessage),
                failure_reason_.empty() ? "" : VT("RadioJobs", "Nothing was erased: the radio keeps its firmware."));
  return EndJob(lock, Mode::FirmwareUpdate, ok, failed, Translated(kFirmwareCancelledMessage));
}

bool RadioSession::BeginFlashJob(JobLock& lock) {
  if (!BeginJob(lock, Mode::Normal)) return false;
  if (flash_size > 0) return true;
  lock.unlock();
  CloseRadio(true);
  Beep(440, 100);
  ShowError(VT("RadioJobs", "No flash chip size."));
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
    ShowError(cancelled ? Translated(kJobCancelledMessage)
                        : Explained(VT("RadioJobs", "Error reading the SPI flash chip."), ""));
  } else {
    // Saved only now that the radio has been told to restart.
    std::string name;
    host_.OnOwnerThread([&] { name = Trim(host_.ChooseFlashDumpFile()); });
    if (!name.empty()) {
      WriteFileResult w = WriteFileAtomically(name, chip.data(), chip.size());
      if (w == WriteFileResult::CreateFailed) {
        Beep(440, 100);
        ShowError(WithWriteFailureReason(FormatText(VT("RadioJobs", "Could not create file .. \r\n\n%1"), {name})));
        ok = false;
      } else if (w == WriteFileResult::WriteFailed) {
        Beep(440, 100);
        ShowError(WithWriteFailureReason(FormatText(VT("RadioJobs", "Write error .. \r\n\n%1"), {name})));
        ok = false;
      } else {
        Log(FormatText(VT("RadioJobs", "Entire SPI flash chip saved to .. \r\n\n  %1"), {name}));
      }
    }
  }
  SettleWait();
  host_.ButtonsChanged();
  return ok ? RadioJobResult::Succeeded : cancelled ? RadioJobResult::Cancelled : RadioJobResult::Failed;
}

RadioJobResult RadioSession::EraseUserDatabaseJob(const std::function<bool(bool uv_class)>& confirm) {
  if (IsDeviceOpen()) return RadioJobResult::NotStarted;
  CloseRadio(true);
  JobLock lock(job_lock, std::defer_lock);
  if (!BeginJob(lock, Mode::Normal)) return RadioJobResult::Failed;
  host_.ButtonsChanged();
  // The model decides where the user database is and whether there is one; it is asked before
  // the person is asked anything.
  IdentifyRadio();
  const bool uv = IsUvClass(radio_model);
  const uint32_t spi_length = static_cast<uint32_t>(flash_size) > kUserDatabaseAddress
                                  ? static_cast<uint32_t>(flash_size) - kUserDatabaseAddress
                                  : 0;
  bool refused = RefusedAsUnknown(RadioWork::EraseUserDatabase);
  if (!refused && radio_model == kDM1701) {
    refused = RefusedOnUvRadio(Translated(kUserDatabaseNotForDm1701Message));
  } else if (!refused && !uv && flash_size <= 0) {
    job_message_ = VT("RadioJobs", "No flash chip size.");
    refused = true;
  }
  if (!refused && confirm) {
    bool yes = false;
    Beep(800, 500);
    host_.OnOwnerThread([&] { yes = confirm(uv); });
    if (!yes) {
      Log(VT("RadioJobs", "Nothing erased: the radio is unchanged "));
      declined_ = true;
    }
  }
  const uint64_t erases_before = ErasesSent();
  std::string failure;
  bool ok = false;
  if (!refused && !declined_) {
    if (uv) {
      ok = EraseUvUserDatabase(*this, &failure);
    } else {
      // The chip drops an erase it gets while busy: the first KiB of each sector is read back.
      ok = EraseFlashRange(kUserDatabaseAddress, spi_length) &&
           CheckErasedSectors(*this, *SpiFlashUserDatabase(*this), kUserDatabaseAddress, spi_length, &failure);
    }
  }
  const bool erased = ErasesSent() != erases_before;
  const bool cancelled = !ok && cancel_;
  RebootRadio();
  lock.unlock();
  if (ok && uv) {
    Log(VT("RadioJobs",
           "User database erased: 224 sectors, 14680064 bytes from 00200000 to 00FFFFFF, and an empty list written; "
           "the codeplug was not touched "));
  } else if (ok && spi_length > 0) {
    // Says what was erased: the area from 1 MiB on, never the whole chip.
    const uint32_t sectors = (spi_length + 0xFFFF) / 0x10000;
    Log(FormatText(sectors == 1 ? VT("RadioJobs",
                                     "User database area erased: %1 sector, %2 bytes from %3 to %4; the chip's first "
                                     "1 MiB was not touched ")
                                : VT("RadioJobs",
                                     "User database area erased: %1 sectors, %2 bytes from %3 to %4; the chip's first "
                                     "1 MiB was not touched "),
                   {std::to_string(sectors), std::to_string(spi_length), Hex8(kUserDatabaseAddress),
                    Hex8(kUserDatabaseAddress + spi_length - 1)}));
  } else if (ok) {
    Log(VT("RadioJobs", "Nothing erased: the flash chip has no user database area "));
  }
  settle_timer.Start();
  if (!ok && !declined_) {
    if (cancelled) Log(Translated(kCancelledLogLine));
    std::string message = job_message_;
    if (message.empty()) {
      const std::string state = erased ? Translated(kUserDatabaseErasePartlyDone)
                                       : VT("RadioJobs", "Nothing was erased: the radio is unchanged.");
      std::string lead = cancelled ? Translated(kJobCancelledMessage)
                         : uv      ? VT("RadioJobs", "Failed to erase the user database.")
                                   : VT("RadioJobs", "Failed to erase the flash chip.");
      if (!cancelled && !failure.empty()) lead += " \r\n\n" + failure;
      message = Explained(lead, state);
    }
    Beep(440, 100);
    ShowError(message);
  }
  SettleWait();
  host_.ButtonsChanged();
  if (declined_ && !ok) return RadioJobResult::NotStarted;
  return ok ? RadioJobResult::Succeeded : cancelled ? RadioJobResult::Cancelled : RadioJobResult::Failed;
}

// ---- cores ----

bool RadioSession::ReadCodeplugCore(std::vector<uint8_t>& memory) {
  memory.clear();
  SetProgress(0);
  Log(VT("RadioJobs", "read codeplug "));
  if (!SelectAlternateAndWait(0, 0, memory_alternate)) {
    Log(VT("RadioJobs", " error: config "));
    return false;
  }
  if (!RadioCommand(0x91, 0x01)) {
    Log(ErrorNumberLine(1));
    return false;
  }
  for (int i = 0; i < 5; ++i) {
    uint8_t answer[32];
    QueryResult q = QueryRadio(kQueries[i].code, answer);
    if (!q.answer) {
      Log(ErrorNumberLine(i + 2));
      return false;
    }
    if (i == 0) NoteModelAnswer(answer, static_cast<size_t>(q.length));
  }
  // The radio's own name decides how much memory it has and where it keeps it.
  const RadioMemoryMap* map = MemoryMapForModel(radio_model);
  if (!map) {
    Log(UnknownModelLogLine(PrintableModelString(radio_model_string)));
    job_message_ = FormatText(VT("RadioJobs",
                                 "The radio answered \"%1\" when asked for its model. Varnholt reads and writes the "
                                 "codeplugs of the MD-380, MD-390, MD-UV380, MD-UV390, MD-2017, MD-9600 and DM-1701 "
                                 "only. \r\n\nNothing was read."),
                              {PrintableModelString(radio_model_string)});
    return false;
  }
  int block_size = BlockSize();
  if (block_size == 0) {
    Log(VT("RadioJobs", " error: no block size "));
    return false;
  }
  // The memory is read in whole blocks of the device's size and nothing beyond it.
  std::vector<MemoryBlock> blocks = BlocksOf(*map, block_size);
  if (blocks.empty() || std::any_of(blocks.begin(), blocks.end(), [&](const MemoryBlock& b) {
        return b.length != static_cast<uint32_t>(block_size);
      })) {
    Log(FormatText(VT("RadioJobs", " error: block size %1 does not divide the codeplug memory "),
                   {std::to_string(block_size)}));
    return false;
  }
  if (!SetAddressPointer(0)) {
    Log(VT("RadioJobs", " error: address pointer "));
    return false;
  }
  std::vector<uint8_t> read(map->memory_size, 0);
  PlanProgress(static_cast<long long>(blocks.size()));
  for (size_t i = 0; i < blocks.size(); ++i) {
    if (StopRequested()) return false;
    if (!UploadAndWait(read.data() + blocks[i].offset, static_cast<uint16_t>(block_size), blocks[i].number)) {
      Log(VT("RadioJobs", " error: reading block "));
      return false;
    }
    StepProgress();
  }
  memory = std::move(read);
  Log(VT("RadioJobs", " done "));
  return true;
}

bool RadioSession::WriteCodeplugCore(const uint8_t* data, size_t size, int model) {
  write_stage_ = WriteStage::NothingErased;
  if (progress_total_ == 0) SetProgress(0);
  Log(VT("RadioJobs", "write codeplug .. "));
  std::vector<uint8_t> memory;
  const RadioMemoryMap* map = RadioMemoryFromImage(data, size, memory);
  if (!map) {
    Log(VT("RadioJobs", " error: incorrect codeplug size "));
    return false;
  }
  if (!SelectAlternateAndWait(0, 0, memory_alternate)) {
    Log(VT("RadioJobs", " error: config "));
    return false;
  }
  if (!RadioCommand(0x91, 0x01)) {
    Log(VT("RadioJobs", " error: entering programming mode "));
    return false;
  }
  for (int i = 0; i < 5; ++i) {
    uint8_t answer[32];
    QueryResult q = QueryRadio(kQueries[i].code, answer);
    if (!q.answer) {
      Log(ErrorNumberLine(i + 1));
      return false;
    }
    if (i == 0) NoteModelAnswer(answer, static_cast<size_t>(q.length));
  }

  // Before anything is erased: the radio must be a model we know, of the codeplug's class.
  const std::string answered = PrintableModelString(radio_model_string);
  const RadioMemoryMap* radio_map = MemoryMapForModel(radio_model);
  if (!radio_map) {
    Log(UnknownModelLogLine(answered));
    job_message_ = FormatText(VT("RadioJobs",
                                 "The radio answered \"%1\" when asked for its model. Varnholt reads and writes the "
                                 "codeplugs of the MD-380, MD-390, MD-UV380, MD-UV390, MD-2017, MD-9600 and DM-1701 "
                                 "only. \r\n\nNothing was written."),
                              {answered});
    return false;
  }
  const std::string radio_name = RadioModelName(radio_model);
  const bool an = TakesAn(radio_name);
  if (radio_map != map) {
    const std::string codeplug_class = Translated(map->class_name);
    const std::string radio_class = Translated(radio_map->class_name);
    if (IsKnownModel(model)) {
      const std::string codeplug_model = RadioModelName(model);
      Log(FormatText(an ? VT("RadioJobs", " error: the radio is an %1, the codeplug is for the %2 (%3) ")
                        : VT("RadioJobs", " error: the radio is a %1, the codeplug is for the %2 (%3) "),
                     {radio_name, codeplug_model, codeplug_class}));
      job_message_ = FormatText(an ? VT("RadioJobs",
                                        "This codeplug is for the %1 (%2), but the radio is an %3 (%4). \r\n\nA "
                                        "codeplug never fits a radio of the other class. Nothing was written.")
                                   : VT("RadioJobs",
                                        "This codeplug is for the %1 (%2), but the radio is a %3 (%4). \r\n\nA "
                                        "codeplug never fits a radio of the other class. Nothing was written."),
                                {codeplug_model, codeplug_class, radio_name, radio_class});
    } else {
      Log(FormatText(an ? VT("RadioJobs", " error: the radio is an %1, the codeplug is for a radio of the %2 ")
                        : VT("RadioJobs", " error: the radio is a %1, the codeplug is for a radio of the %2 "),
                     {radio_name, codeplug_class}));
      job_message_ = FormatText(an ? VT("RadioJobs",
                                        "This codeplug is for a radio of the %1, but the radio is an %2 (%3). "
                                        "\r\n\nA codeplug never fits a radio of the other class. Nothing was "
                                        "written.")
                                   : VT("RadioJobs",
                                        "This codeplug is for a radio of the %1, but the radio is a %2 (%3). "
                                        "\r\n\nA codeplug never fits a radio of the other class. Nothing was "
                                        "written."),
                                {codeplug_class, radio_name, radio_class});
    }
    return false;
  }
  if (IsKnownModel(model) && !SameCodeplugLayout(model, radio_model)) {
    bool write = false;
    const std::string codeplug_model = RadioModelName(model);
    const std::string question =
        FormatText(an ? VT("RadioJobs",
                           "This codeplug is for the %1, but the radio is an %2. The two keep their settings in "
                           "different places: the radio may show wrong settings. \r\n\nWrite it anyway?")
                      : VT("RadioJobs",
                           "This codeplug is for the %1, but the radio is a %2. The two keep their settings in "
                           "different places: the radio may show wrong settings. \r\n\nWrite it anyway?"),
                   {codeplug_model, radio_name});
    Beep(800, 500);
    host_.OnOwnerThread([&] { write = prompter_.AskYesNo(question, PromptIcon::Warning); });
    if (!write) {
      Log(FormatText(an ? VT("RadioJobs", " not written: the codeplug is for the %1, the radio is an %2 ")
                        : VT("RadioJobs", " not written: the codeplug is for the %1, the radio is a %2 "),
                     {codeplug_model, radio_name}));
      declined_ = true;
      return false;
    }
    Log(FormatText(an ? VT("RadioJobs", " the codeplug for the %1 goes to an %2 as asked ")
                      : VT("RadioJobs", " the codeplug for the %1 goes to a %2 as asked "),
                   {codeplug_model, radio_name}));
  }

  // A block size the memory cannot be written with is refused before the erase, not after.
  int block_size = BlockSize();
  std::vector<MemoryBlock> blocks = BlocksOf(*map, block_size);
  if (blocks.empty() || transfer_buffer.size() != static_cast<size_t>(block_size)) {
    Log(VT("RadioJobs", " error: invalid block size "));
    return false;
  }
  // Without a plan of the job's own, the bar covers the erase and the write.
  if (progress_total_ == 0) PlanProgress(static_cast<long long>(map->erase_sectors.size() + blocks.size()));
  // A cancel during the identification, the questions or the erases is taken before the next
  // erase: until the first one the radio is unchanged.
  for (size_t i = 0; i < map->erase_sectors.size(); ++i) {
    if (StopRequested()) return false;
    const uint64_t erases = ErasesSent();
    const bool erased = EraseBlock(map->erase_sectors[i]);
    if (ErasesSent() != erases) write_stage_ = WriteStage::Erased;
    if (!erased) {
      Log(FormatText(VT("RadioJobs", " error: block erase %1 "), {std::to_string(i)}));
      return false;
    }
    StepProgress();
  }
  if (StopRequested()) return false;
  if (!SetAddressPointer(0)) {
    Log(VT("RadioJobs", " error: address pointer "));
    return false;
  }
  for (const MemoryBlock& b : blocks) {
    if (StopRequested()) return false;
    std::fill(transfer_buffer.begin(), transfer_buffer.end(), 0xFF);
    std::memcpy(transfer_buffer.data(), memory.data() + b.offset, b.length);
    if (!DownloadAndWait(transfer_buffer.data(), static_cast<uint16_t>(block_size), b.number)) {
      Log(VT("RadioJobs", " error: writing block "));
      return false;
    }
    StepProgress();
  }
  if (map->pointer_back_to_zero && !SetAddressPointer(0)) {
    Log(VT("RadioJobs", " error: address pointer "));
    return false;
  }
  write_stage_ = WriteStage::Complete;
  Log(VT("RadioJobs", " done "));
  return true;
}

bool RadioSession::VerifyCodeplugCore(const uint8_t* memory, size_t size) {
  verify_difference_ = -1;
  Log(VT("RadioJobs", "verify codeplug .. "));
  int block_size = BlockSize();
  const RadioMemoryMap* map = MemoryMapForMemorySize(size);
  std::vector<MemoryBlock> blocks;
  if (map) blocks = BlocksOf(*map, block_size);
  if (!memory || blocks.empty()) {
    Log(VT("RadioJobs", " error: invalid block size "));
    return false;
  }
  if (progress_total_ == 0) PlanProgress(static_cast<long long>(blocks.size()));
  if (!SetAddressPointer(0)) {
    Log(VT("RadioJobs", " error: address pointer "));
    return false;
  }
  std::vector<uint8_t> back(static_cast<size_t>(block_size));
  for (const MemoryBlock& b : blocks) {
    if (StopRequested()) return false;
    // The last block of a range is read only as far as the memory goes.
    if (!UploadAndWait(back.data(), static_cast<uint16_t>(b.length), b.number)) {
      Log(VT("RadioJobs", " error: reading block "));
      return false;
    }
    auto diff = std::mismatch(back.begin(), back.begin() + b.length, memory + b.offset);
    if (diff.first != back.begin() + b.length) {
      verify_difference_ = b.offset + (diff.first - back.begin());
      Log(FormatText(VT("RadioJobs", " error: verify failed at address 0x%1 "),
                     {Hex8(static_cast<uint32_t>(verify_difference_)).substr(3)}));
      return false;
    }
    StepProgress();
  }
  Log(VT("RadioJobs", " done "));
  return true;
}

bool RadioSession::WriteFirmwareCore(const FirmwareChooser& choose) {
  if (!SelectAlternateAndWait(0, 0, memory_alternate)) {
    Log(VT("RadioJobs", " error: config "));
    return false;
  }
  if (!RadioCommand(0x91, 0x01)) {
    Log(VT("RadioJobs", " error: programming mode "));
    return false;
  }
  int error = 1;
  for (int i = 0; i < 5; ++i) {
    uint8_t answer[32];
    QueryResult q = QueryRadio(kQueries[i].code, answer);
    if (i > 0) {
      if (!q.command) {
        Log(ErrorNumberLine(error));
        return false;
      }
      ++error;
    }
    if (!q.answer) {
      Log(ErrorNumberLine(error));
      return false;
    }
    if (i == 0) NoteModelAnswer(answer, static_cast<size_t>(q.length));
    ++error;
  }
  // Only a radio we know and whose firmware this is takes it.
  if (RefusedAsUnknown(RadioWork::WriteFirmware) || RefusedOnUvRadio(Translated(kFirmwareNotForUvMessage)))
    return false;
  if (StopRequested()) return false;

  // Asked only now: the radio is known to be one the firmware is for.
  std::shared_ptr<const std::vector<uint8_t>> file;
  host_.OnOwnerThread([&] { file = choose ? choose() : nullptr; });
  if (!file) {
    Log(VT("RadioJobs", " not written: no firmware file was chosen "));
    declined_ = true;
    return false;
  }
  Log("");
  Log(VT("RadioJobs", "****   DO NOT SWITCH THE RADIO OFF OR UNPLUG IT UNTIL DONE !!"));
  Log("");
  Log("");
  const uint8_t* data = file->data();
  int block_size = BlockSize();
  FirmwareCheck check = CheckFirmwareImage(data, file->size(), block_size);
  for (const std::string& line : check.log) Log(line);
  if (!check.ok) return false;
  const uint8_t* body = data + kFirmwareHeaderSize;
  size_t body_length = check.body_length;
  if (StopRequested()) return false;

  SetProgress(0);
  Log(VT("RadioJobs", "erasing old firmware .. "));
  if (!RadioCommand(0x91, 0x31)) {
    Log(ErrorNumberLine(10));
    return false;
  }
  const auto& sectors = FirmwareSectors();
  for (size_t i = 0; i < sectors.size(); ++i) {
    if (StopRequested()) return false;
    firmware_erase_started_ = true;
    if (!EraseBlock(sectors[i].address)) {
      Log(FormatText(VT("RadioJobs", " error: erasing block 0x%1 "), {Hex8(sectors[i].address)}));
      return false;
    }
    SetProgressOf(static_cast<long long>(i) + 1, static_cast<long long>(sectors.size()));
  }
  Log(VT("RadioJobs", " done "));

  if (block_size <= 0 || transfer_buffer.size() != static_cast<size_t>(block_size)) {
    Log(VT("RadioJobs", " error: no block size "));
    return false;
  }
  SetProgress(0);
  Log(VT("RadioJobs", "writing new firmware .. "));
  size_t written = 0;
  for (const FirmwareSector& sector : sectors) {
    if (written >= body_length) break;
    if (!SetAddressPointer(sector.address)) {
      Log(VT("RadioJobs", " error: address pointer "));
      return false;
    }
    int last_block = static_cast<int>(sector.size / static_cast<uint32_t>(block_size)) + 1;
    uint32_t in_sector = 0;
    for (int block = 2; in_sector < sector.size && written < body_length; ++block) {
      if (StopRequested()) return false;
      if (block > last_block) {
        Log(VT("RadioJobs", " error: weird block number "));
        return false;
      }
      size_t chunk = std::min<size_t>(block_size, body_length - written);
      std::fill(transfer_buffer.begin(), transfer_buffer.end(), 0xFF);
      std::memcpy(transfer_buffer.data(), body + written, chunk);
      // Erased flash already reads 0xFF; such blocks are not sent.
      bool blank = std::all_of(transfer_buffer.begin(), transfer_buffer.end(), [](uint8_t b) { return b == 0xFF; });
      if (!blank &&
          !DownloadAndWait(transfer_buffer.data(), static_cast<uint16_t>(block_size), static_cast<uint16_t>(block))) {
        Log(VT("RadioJobs", " error: writing block "));
        return false;
      }
      written += chunk;
      in_sector += static_cast<uint32_t>(chunk);
      SetProgressOf(static_cast<long long>(written), static_cast<long long>(body_length));
    }
  }
  Log(VT("RadioJobs", " done "));
  return true;
}

bool RadioSession::ReadFlashRange(uint32_t address, uint32_t length, uint8_t* destination) {
  SetProgress(0);
  Log(FormatText(VT("RadioJobs", "reading SPI flash chip .. %1 %2 "), {Hex8(address), std::to_string(length)}));
  int block_size = BlockSize();
  if (block_size == 0 || transfer_buffer.size() != static_cast<size_t>(block_size)) {
    Log(VT("RadioJobs", " error: no block size "));
    return false;
  }
  if (!RadioCommand(0x91, 0x01)) {
    Log(VT("RadioJobs", " error: programming mode "));
    return false;
  }
  for (uint64_t offset = 0; offset < length; offset += static_cast<uint64_t>(block_size)) {
    if (StopRequested()) return false;
    std::fill(transfer_buffer.begin(), transfer_buffer.end(), 0xFF);
    if (!ReadFlashBlock(static_cast<uint32_t>(address + offset), transfer_buffer.data(),
                        static_cast<uint16_t>(block_size))) {
      Log(VT("RadioJobs", " error: read flash "));
      return false;
    }
    std::memcpy(destination + offset, transfer_buffer.data(), std::min<uint64_t>(block_size, length - offset));
    SetProgressOf(static_cast<long long>(offset) + block_size, length);
  }
  Log(VT("RadioJobs", " done "));
  return true;
}

bool RadioSession::EraseFlashRange(uint32_t address, uint32_t length) {
  SetProgress(0);
  Log(FormatText(VT("RadioJobs", "erasing SPI flash chip sectors .. %1 %2 "), {Hex8(address), std::to_string(length)}));
  if (!RadioCommand(0x91, 0x01)) {
    Log(VT("RadioJobs", " error: programming mode "));
    return false;
  }
  for (uint64_t offset = 0; offset < length; offset += 0x10000) {
    if (StopRequested()) return false;
    if (!EraseFlashSector(static_cast<uint32_t>(address + offset))) {
      Log(VT("RadioJobs", " error: erasing block "));
      return false;
    }
    SetProgressOf(static_cast<long long>(offset) + 0x10000, length);
  }
  Log(VT("RadioJobs", " done "));
  return true;
}

}  // namespace varnholt
