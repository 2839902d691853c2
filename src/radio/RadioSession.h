// Everything the Program Radio window does with a radio, without the window: the device list,
// the device operations over the DFU layer (status waits, the radio's commands, opening and
// examining the device, restarting it), and the jobs with their common framework. The window,
// the command line and the tests all drive this class.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "radio/DfuProtocol.h"
#include "radio/RadioMemoryMap.h"
#include "radio/Stopwatch.h"
#include "radio/UsbDevice.h"
#include "support/UserInterfaces.h"
#include "workspace/Workspace.h"

namespace varnholt {

inline constexpr int kRadioProgressMaximum = 200;
inline constexpr uint32_t kRadioCodeplugSize = 0x40000;
inline constexpr uint32_t kUserDatabaseAddress = 0x100000;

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
  std::vector<uint8_t> transfer_buffer;
  bool read_protected = false;
  int32_t flash_size = 0;
  std::string flash_name;
  Stopwatch poll_timer;
  Stopwatch settle_timer;
  int last_open_status = kUsbOk;  // why the last OpenRadio could not open the device
  // What the radio answered to the model query of the last job that asked, and the model that
  // names (kNoModel when the answer names none); radio_answered is false when nothing came.
  bool radio_answered = false;
  std::string radio_model_string;
  int radio_model = kNoModel;
  uint32_t settle_ms;  // the settle wait after a job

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
  // SPI sector erases sent since the session began: whether a job has touched the chip's data.
  uint64_t SpiErasesSent() const { return spi_erases_sent_; }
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
  // For the SPI flash jobs, which send no queries of their own: programming mode on the memory's
  // alternate setting, the model query, back to the SPI flash's setting. False when the radio
  // gave no answer (the job then goes on as before).
  bool IdentifyRadio();
  // True, with a log line and the message `refusal` (the radio named in front of it), when the
  // radio named a UV-class model: what the job does is known to work on MD-380-class radios only.
  bool RefusedOnUvRadio(const std::string& refusal);
  // The message that replaces the job's own failure message (set by a refusal).
  const std::string& JobMessage() const { return job_message_; }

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
  bool WriteFirmwareCore(const uint8_t* data, size_t length);
  bool ReadFlashRange(uint32_t address, uint32_t length, uint8_t* destination);
  bool EraseFlashRange(uint32_t address, uint32_t length);

  // ---- jobs ----
  // "?" and choosing a device: open, examine and log it, close.
  RadioJobResult QueryJob();
  RadioJobResult RebootJob();
  RadioJobResult ReadCodeplugJob(Workspace& workspace, int slot);
  // verify: read the memory back afterwards and fail on the first difference.
  RadioJobResult WriteCodeplugJob(Workspace& workspace, int slot, bool verify = true);
  // file: the whole firmware file, already read (ReadFirmwareFile).
  RadioJobResult WriteFirmwareJob(const std::vector<uint8_t>& file);
  RadioJobResult ReadFlashChipJob();
  RadioJobResult EraseUserDatabaseJob();

 private:
  enum class Mode { Normal, FirmwareUpdate };
  // Framework steps up to the mode check; true with the lock entered.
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
  std::atomic<bool> cancel_{false};
  bool firmware_erase_started_ = false;
  uint64_t spi_erases_sent_ = 0;
  bool cancel_logged_ = false;
  std::string job_message_;  // replaces the job's own failure message
  bool declined_ = false;    // the person said No to a question in the middle of the job
  mutable std::mutex path_mutex_;
  std::string device_path_;
};

// Messages of the radio jobs.
inline constexpr const char* kNeedNormalModeMessage =
    "You need to have the radio in normal user mode. \r\n\nPlease switch it off and on again.";
inline constexpr const char* kNeedFirmwareModeMessage =
    "You need to have the radio in firmware mode. \r\n\nPlease switch the radio off, then switch back on whilst "
    "holding in both the top user button and the PTT button. \r\n\nThe top LED should then be alternating "
    "Red/Green. ";
inline constexpr const char* kBusyMessage = "Currently busy reading/writing with the radio. ";
inline constexpr const char* kReadFailedMessage = "Failed to read the codeplug.";
inline constexpr const char* kWriteFailedMessage = "Could not write the codeplug ";
inline constexpr const char* kFirmwareFailedMessage =
    "Failed to write the firmware. \r\n\nPlease reboot the radio back into firmware mode and try again. ";
inline constexpr const char* kFirmwareStrandedMessage =
    "Writing the firmware failed after the old firmware was erased. \r\n\nThe radio stays in firmware mode: do not "
    "unplug it or switch it off, and start Write Firmware again.";
inline constexpr const char* kReadCancelledMessage = "Reading the codeplug was cancelled. Nothing was stored.";
inline constexpr const char* kWriteCancelledMessage =
    "Writing the codeplug was cancelled. \r\n\nThe radio holds an incomplete codeplug: write it again.";
inline constexpr const char* kFirmwareCancelledMessage =
    "Writing the firmware was cancelled. \r\n\nIf the old firmware was already erased, the radio stays in "
    "firmware mode: write the firmware again.";
// What the radio is refused when it names a UV-class model (after "The radio is an MD-UV390. ").
inline constexpr const char* kFirmwareNotForUvMessage =
    "Writing firmware is known to work only on MD-380-class radios (MD-380, MD-390), so nothing was erased: the "
    "radio keeps its firmware.";
inline constexpr const char* kUserDatabaseNotForUvMessage =
    "The user database is known to work only on MD-380-class radios (MD-380, MD-390). On this radio the area it "
    "takes may hold the codeplug, so nothing was erased or written.";
inline constexpr const char* kJobCancelledMessage = "The job with the radio was cancelled.";
inline constexpr const char* kCancelledLogLine = " cancelled ";
// The manufacturer the radios' own bootloader reports in firmware-update mode.
inline constexpr const char* kRadioBootloaderManufacturer = "AnyRoad Technology";
inline constexpr const char* kNotRadioBootloaderMessage =
    "This device is not the radio's bootloader, so no firmware is written to it. \r\n\nSwitch the radio off, then "
    "switch back on whilst holding in both the top user button and the PTT button. \r\n\nThe top LED should then "
    "be alternating Red/Green. ";

// A flash address as the log writes it: eight upper-case hex digits.
std::string Hex8(uint32_t value);
// The text of a device box item.
std::string DeviceItemText(const UsbDeviceInfo& device);
// The item to select after a rebuild: the last device whose item text equals the remembered text
// (trimmed, compared lower-cased), else 0; -1 for an empty list.
int ChooseDeviceItem(const std::vector<UsbDeviceInfo>& devices, const std::string& remembered_text);

}  // namespace varnholt
