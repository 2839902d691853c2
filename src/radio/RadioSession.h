// Everything the Program Radio window does with a radio, without the window: the device list,
// the device operations over the DFU layer (status waits, the radio's commands, opening and
// examining the device, restarting it), and the jobs with their common framework. The window,
// the command line and the tests all drive this class.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "radio/DfuProtocol.h"
#include "radio/RadioMemoryMap.h"
#include "radio/Stopwatch.h"
#include "radio/UsbDevice.h"
#include "support/Translate.h"
#include "support/UserInterfaces.h"
#include "workspace/Workspace.h"

namespace varnholt {

inline constexpr int kRadioProgressMaximum = 200;
inline constexpr uint32_t kRadioCodeplugSize = 0x40000;
inline constexpr uint32_t kUserDatabaseAddress = 0x100000;

// The pause after each of the radio's own commands (0x91, 0xA2) before the next request, so that
// a slow radio is not asked too early. A setting and VARNHOLT_RADIO_COMMAND_PAUSE_MS change it.
inline constexpr uint32_t kDefaultCommandPauseMs = 100;
inline constexpr uint32_t kMaxCommandPauseMs = 5000;
// The pause to use: VARNHOLT_RADIO_COMMAND_PAUSE_MS when it holds a number up to
// kMaxCommandPauseMs, else the setting.
uint32_t CommandPauseFromEnvironment(uint32_t setting);

// How long a status wait gives a radio that keeps saying it is busy: a few times the time it
// asked for, at least the floor, at most the ceiling (an erase is the longest work).
inline constexpr double kWaitPollFactor = 4.0;
inline constexpr double kWaitFloorSeconds = 5.0;
inline constexpr double kWaitCeilingSeconds = 30.0;
double WaitLimitSeconds(uint32_t announced_poll_ms);

// What a job reports to and needs from whoever runs it. Log and Progress may be called from the
// thread that runs the job; everything else is called through OnOwnerThread.
class RadioJobHost {
 public:
  virtual ~RadioJobHost() = default;
  virtual void Log(const std::string& line) = 0;
  // Position of the progress bar, 0..kRadioProgressMaximum.
  virtual void Progress(int position) = 0;
  // Runs fn on the thread that owns the application state and the person's attention, and
  // waits for it.
  virtual void OnOwnerThread(const std::function<void()>& fn) { fn(); }
  // The job controls may need to change their enabled state.
  virtual void ButtonsChanged() {}
  // A codeplug read from the radio was put into this slot.
  virtual void CodeplugRead(int /*slot*/) {}
  // Where to save a dump of the SPI flash chip; empty to discard it.
  virtual std::string ChooseFlashDumpFile() { return ""; }
};

// Held by a job for its whole run; released early where the job hands the device back.
using JobLock = std::unique_lock<std::recursive_mutex>;

// Cancelled: the window or the program was closed during the job, which ended at a block boundary.
enum class RadioJobResult { NotStarted, Succeeded, Failed, Cancelled };

class RadioSession {
 public:
  RadioSession(UsbBus& bus, Clock& clock, RadioJobHost& host, Prompter& prompter, Beeper& beeper);
  ~RadioSession();
  RadioSession(const RadioSession&) = delete;
  RadioSession& operator=(const RadioSession&) = delete;

  // ---- device list ----
  std::vector<UsbDeviceInfo> usb_devices;
  int selected_device = -1;  // index into usb_devices, or -1
  // The path every open uses; kept when the list empties. Read and written under its own lock,
  // since the job's thread sets it while the window reads it.
  std::string DevicePath() const;
  void SetDevicePath(const std::string& path);
  // One scan pass: refills usb_devices unless the session is closing, a device is open or a job
  // holds the lock. Returns whether it ran.
  bool ScanUsbDevices();
  bool HasSelectedDevice() const {
    return selected_device >= 0 && selected_device < static_cast<int>(usb_devices.size());
  }
  // Selects the device with this path; false when no such device is listed.
  bool SelectDevicePath(const std::string& path);

  // ---- device state, refreshed by OpenRadio ----
  DfuProtocol dfu;
  std::array<uint8_t, 18> device_descriptor{};
  std::array<std::string, 7> string_descriptors;
  std::array<uint8_t, 9> dfu_descriptor{};
  int dfu_interface = 0;
  int alternate_count = 0;
  // The alternate setting the memory is reached on: 1 where the interface offers it, else 0.
  int memory_alternate = 1;
  std::vector<uint8_t> transfer_buffer;
  bool read_protected = false;
  int32_t flash_size = 0;
  std::string flash_name;
  Stopwatch poll_timer;
  Stopwatch settle_timer;
  int last_open_status = kUsbOk;  // why the last OpenRadio could not open the device
  std::string open_failure;       // what the last OpenRadio failed at, for the person
  // What the radio answered to the model query of the last job that asked, and the model that
  // names (kNoModel when the answer names none); radio_answered is false when nothing came.
  bool radio_answered = false;
  std::string radio_model_string;
  int radio_model = kNoModel;
  uint32_t settle_ms;                                  // the settle wait after a job
  uint32_t command_pause_ms = kDefaultCommandPauseMs;  // after each 0x91 and 0xA2 command

  std::recursive_mutex job_lock;
  std::atomic<bool> closing{false};

  int BlockSize() const { return dfu_descriptor[5] | (dfu_descriptor[6] << 8); }
  uint16_t DfuVersion() const { return static_cast<uint16_t>(dfu_descriptor[7] | (dfu_descriptor[8] << 8)); }

  // ---- device operations ----
  // What a status wait does with a dfuERROR that the clearing of the status would hide.
  enum class DeviceError { Fail, LogOnly, Quiet };
  bool IsDeviceOpen() const { return dfu.IsOpen(); }
  bool WaitIdle(double seconds, DeviceError on_error = DeviceError::Fail);
  bool DownloadAndWait(const uint8_t* buffer, uint16_t length, uint16_t block,
                       DeviceError on_error = DeviceError::Fail);
  bool UploadAndWait(uint8_t* buffer, uint16_t length, uint16_t block, DeviceError on_error = DeviceError::Fail);
  bool ReadStringAndWait(int index, std::string& text);
  bool SelectAlternateAndWait(int config, int interface, int alternate);
  bool RadioCommand(uint8_t b0, uint8_t b1);
  bool SetAddressPointer(uint32_t address);
  bool EraseBlock(uint32_t address);
  // The chip only starts an erase and ignores what it is sent until it is done: wait_ms is the
  // time given to it before anything else is sent.
  bool EraseFlashSector(uint32_t address, uint32_t wait_ms = kSpiEraseWaitMs);
  static constexpr uint32_t kSpiEraseWaitMs = 500;
  // Erases (of the memory and of the SPI flash) that reached the radio since the session began:
  // whether a job has touched what the radio holds.
  uint64_t ErasesSent() const { return erases_sent_; }
  // A pause on the session's clock.
  void Pause(uint32_t ms);
  bool ReadFlashBlock(uint32_t address, uint8_t* buffer, uint16_t length);
  bool WriteFlashBlock(uint32_t address, uint16_t length, const uint8_t* data);
  std::string ReadFlashId();
  bool OpenRadio();
  void CloseRadio(bool take_lock);
  bool IsNormalMode() const;
  // The device reports the manufacturer of the radios' own bootloader (string descriptor 1).
  bool IsRadioBootloader() const;
  bool RebootRadio();
  bool ResetDevice();
  // For the jobs that send no queries of their own: programming mode on the memory's alternate
  // setting, the model query, back to setting 0. False when the radio gave no answer.
  bool IdentifyRadio();
  // The work of a job that writes or erases and needs to know the radio first.
  enum class RadioWork { WriteFirmware, EraseUserDatabase, WriteUserDatabase };
  // The message for such a job: empty when the radio named a model we know, else what it
  // answered (or that it did not), the radios the work is for, and that nothing was touched.
  std::string UnknownRadioMessage(RadioWork work) const;
  // True, with a log line and the message `refusal` (the radio named in front of it), when the
  // radio named a UV-class model: what the job does is known to work on MD-380-class radios only.
  bool RefusedOnUvRadio(const std::string& refusal);
  // The message that replaces the job's own failure message (set by a refusal).
  const std::string& JobMessage() const { return job_message_; }
  // Why the last job failed where the radio is to blame ("The radio stopped answering ..."),
  // for the message; empty otherwise.
  const std::string& FailureReason() const { return failure_reason_; }
  // The message for an OpenRadio that failed: the radio, what went wrong, what to do.
  std::string OpenFailureMessage() const;

  // ---- progress, log, waits ----
  void SetProgress(int position);
  void SetProgressOf(long long done, long long total);
  void Log(const std::string& line) { host_.Log(line); }
  void SettleWait();
  // Ends the running job at the next block boundary (a wait that hangs ends after a few
  // seconds); for a window or program that is going away. Safe from any thread.
  void RequestCancel() { cancel_ = true; }
  // Forgets an earlier cancel; called before a new job is started.
  void ResetCancel() { cancel_ = false; }
  bool CancelRequested() const { return cancel_; }

  // ---- job cores ----
  // Reads the whole codeplug memory of the radio, whichever class it is; radio_model says which.
  bool ReadCodeplugCore(std::vector<uint8_t>& memory);
  // data: an image of either class or a bare memory dump. model: the codeplug's model code, or
  // kNoModel to go by the size alone. A codeplug is written only to a radio of its class, and a
  // UV codeplug of another layout than the radio's only when the person agrees.
  bool WriteCodeplugCore(const uint8_t* data, size_t size, int model = kNoModel);
  // Reads the radio's memory back and compares it with what was written (the radio memory of
  // either class, as RadioMemoryFromImage gives it).
  bool VerifyCodeplugCore(const uint8_t* memory, size_t size);
  // How far the last codeplug write got: what the radio holds when it failed.
  enum class WriteStage { NothingErased, Erased, Complete };
  WriteStage LastWriteStage() const { return write_stage_; }
  // The first radio memory address the last verify found different, or -1.
  int64_t LastVerifyDifference() const { return verify_difference_; }
  // The firmware file asked for once the radio has said which model it is and that it is in
  // firmware mode (on the owner's thread): null to write nothing.
  using FirmwareChooser = std::function<std::shared_ptr<const std::vector<uint8_t>>()>;
  bool WriteFirmwareCore(const FirmwareChooser& choose);
  bool ReadFlashRange(uint32_t address, uint32_t length, uint8_t* destination);
  bool EraseFlashRange(uint32_t address, uint32_t length);

  // ---- jobs ----
  // "?" and choosing a device: open, examine and log it, close.
  RadioJobResult QueryJob();
  RadioJobResult RebootJob();
  RadioJobResult ReadCodeplugJob(Workspace& workspace, int slot);
  // verify: read the memory back afterwards and fail on the first difference.
  RadioJobResult WriteCodeplugJob(Workspace& workspace, int slot, bool verify = true);
  // file: the whole firmware file, already read (ReadFirmwareFile). It is checked before the radio
  // is opened.
  RadioJobResult WriteFirmwareJob(const std::vector<uint8_t>& file);
  RadioJobResult WriteFirmwareJob(const FirmwareChooser& choose);
  RadioJobResult ReadFlashChipJob();
  // Erases the user database of the radio in the place and form its model keeps it.
  // confirm: asked on the owner's thread once the model is known (true for a UV-class radio);
  // false leaves the radio as it was. Without it nothing is asked.
  RadioJobResult EraseUserDatabaseJob(const std::function<bool(bool uv_class)>& confirm = {});

 private:
  enum class Mode { Normal, FirmwareUpdate };
  // Framework steps up to the mode check; true with the lock entered. A firmware job that finds
  // the radio in normal mode asks it for its model first, so that a radio the firmware is not
  // for is refused before the person is asked to restart it.
  bool BeginJob(JobLock& lock, Mode mode);
  // A job on the SPI flash: also needs the chip's size, known from opening.
  bool BeginFlashJob(JobLock& lock);
  // One of the radio's 0xA2 queries. The answer is asked for with room for 32 bytes, taken at
  // any length (one of another length than expected is logged) and left zero-padded in `answer`.
  // An error status after the query or its answer is cleared and logged; `command` and `answer`
  // say whether the two transfers themselves went through.
  struct QueryResult {
    bool command = false;
    bool answer = false;
    int length = 0;
  };
  QueryResult QueryRadio(uint8_t code, uint8_t (&answer)[32]);
  // Takes the answer to the model query (the first of the five queries).
  void NoteModelAnswer(const uint8_t* answer, size_t length);
  // Restart the radio (when that is safe), leave the lock, start the settle timer, show a failure
  // or the cancel, wait, update. Returns the job's result.
  RadioJobResult EndJob(JobLock& lock, Mode mode, bool ok, const std::string& failure_message,
                        const std::string& cancel_message);
  // At a block boundary: true, with a log line, when the job is to stop.
  bool StopRequested();
  // True, with a log line and the message, when the radio named no model we know.
  bool RefusedAsUnknown(RadioWork work);
  // The lead of a failure message, then why the radio failed (when it did) and `state`: what
  // the radio now holds.
  std::string Explained(const std::string& lead, const std::string& state) const;
  // One progress bar through a job's phases: the steps it will take, then one at a time.
  void PlanProgress(long long steps);
  void StepProgress();
  void NoteDifferenceFromFile(const std::string& file_name, const std::vector<uint8_t>& image);
  bool CancelEndsWait() const;
  void Beep(int frequency_hz, int duration_ms);
  void ShowError(const std::string& text);
  void ShowInfo(const std::string& text);
  void ReportOpenFailure();

  UsbBus& bus_;
  Clock& clock_;
  RadioJobHost& host_;
  Prompter& prompter_;
  Beeper& beeper_;
  int progress_position_ = 0;
  long long progress_done_ = 0, progress_total_ = 0;
  std::atomic<bool> cancel_{false};
  bool firmware_erase_started_ = false;
  uint64_t erases_sent_ = 0;
  WriteStage write_stage_ = WriteStage::NothingErased;
  int64_t verify_difference_ = -1;
  std::string failure_reason_;
  bool cancel_logged_ = false;
  std::string job_message_;  // replaces the job's own failure message
  bool declined_ = false;    // the person said No to a question in the middle of the job
  mutable std::mutex path_mutex_;
  std::string device_path_;
};

// Messages of the radio jobs. Tests, the window and the command line know them by their English
// text; they are shown through Translate("Caption", ...), in the person's language.
inline constexpr const char* kNeedNormalModeMessage =
    VN("Caption", "You need to have the radio in normal user mode. \r\n\nPlease switch it off and on again.");
inline constexpr const char* kNeedFirmwareModeMessage =
    VN("Caption",
       "You need to have the radio in firmware mode. \r\n\nPlease switch the radio off, then switch back on whilst "
       "holding in both the top user button and the PTT button. \r\n\nThe top LED should then be alternating "
       "Red/Green. ");
inline constexpr const char* kBusyMessage = VN("Caption", "Currently busy reading/writing with the radio. ");
inline constexpr const char* kReadFailedMessage = VN("Caption", "Failed to read the codeplug.");
inline constexpr const char* kWriteFailedMessage = VN("Caption", "Could not write the codeplug ");
inline constexpr const char* kFirmwareFailedMessage = VN(
    "Caption", "Failed to write the firmware. \r\n\nPlease reboot the radio back into firmware mode and try again. ");
inline constexpr const char* kFirmwareStrandedMessage =
    VN("Caption",
       "Writing the firmware failed after the old firmware was erased. \r\n\nThe radio stays in firmware mode: do not "
       "unplug it or switch it off, and start Write Firmware again.");
inline constexpr const char* kReadCancelledMessage =
    VN("Caption", "Reading the codeplug was cancelled. Nothing was stored.");
inline constexpr const char* kWriteCancelledMessage =
    VN("Caption", "Writing the codeplug was cancelled. \r\n\nThe radio holds an incomplete codeplug: write it again.");
inline constexpr const char* kWriteCancelledBeforeEraseMessage =
    VN("Caption", "Writing the codeplug was cancelled. \r\n\nNothing was written; the radio is unchanged.");
inline constexpr const char* kVerifyCancelledMessage = VN(
    "Caption",
    "Checking the written codeplug was cancelled. \r\n\nThe write was complete: the radio holds the whole codeplug.");
// What a failed codeplug write leaves, after kWriteFailedMessage.
inline constexpr const char* kWriteFailedNothingErased = VN("Caption", "Nothing was erased: the radio is unchanged.");
inline constexpr const char* kWriteFailedIncomplete =
    VN("Caption", "The radio was erased and now holds an incomplete codeplug: write it again.");
inline constexpr const char* kFirmwareCancelledMessage =
    VN("Caption",
       "Writing the firmware was cancelled. \r\n\nIf the old firmware was already erased, the radio stays in "
       "firmware mode: write the firmware again.");
// What the radio is refused when it names a UV-class model (after "The radio is an MD-UV390. ").
inline constexpr const char* kFirmwareNotForUvMessage =
    VN("Caption",
       "Writing firmware is known to work only on MD-380-class radios (MD-380, MD-390), so nothing was erased: the "
       "radio keeps its firmware.");
// After "The radio is a DM-1701. ".
inline constexpr const char* kUserDatabaseNotForDm1701Message =
    VN("Caption",
       "The DM-1701 is not known to keep a user database in its memory, where the other UV-class radios keep theirs, "
       "so nothing was erased or written.");
inline constexpr const char* kJobCancelledMessage = VN("Caption", "The job with the radio was cancelled.");
inline constexpr const char* kCancelledLogLine = VN("Caption", " cancelled ");
// The manufacturer the radios' own bootloader reports in firmware-update mode.
inline constexpr const char* kRadioBootloaderManufacturer = "AnyRoad Technology";
inline constexpr const char* kNotRadioBootloaderMessage =
    VN("Caption",
       "This device is not the radio's bootloader, so no firmware is written to it. \r\n\nSwitch the radio off, then "
       "switch back on whilst holding in both the top user button and the PTT button. \r\n\nThe top LED should then "
       "be alternating Red/Green. ");

// A flash address as the log writes it: eight upper-case hex digits.
std::string Hex8(uint32_t value);
// The text of a device box item.
std::string DeviceItemText(const UsbDeviceInfo& device);
// The item to select after a rebuild: the last device whose item text equals the remembered text
// (trimmed, compared lower-cased), else 0; -1 for an empty list.
int ChooseDeviceItem(const std::vector<UsbDeviceInfo>& devices, const std::string& remembered_text);

}  // namespace varnholt
