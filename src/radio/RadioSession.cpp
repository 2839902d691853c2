// The device list and the device operations of the Program Radio window.
#include "radio/RadioSession.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace varnholt {

namespace {

// The unsigned char parameter keeps std::tolower defined for bytes above 0x7F.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// "  ab \n" gives "ab". A string of only blanks gives "".
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// WaitIdle accepts any of these three states as the end of a wait.
bool IsIdle(uint8_t state) {
  return state == kDfuIdle || state == kDfuDnloadIdle || state == kDfuUploadIdle;
}

// Little-endian: 0x12345678 becomes 78 56 34 12, the order the radio's address commands take.
void PutLe32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v >> 16);
  p[3] = static_cast<uint8_t>(v >> 24);
}

// Longest pause between two status requests, whatever the device asks for.
constexpr uint32_t kMaxPollPauseMs = 1000;
// The status code WaitIdle uses to tell the answer to its own CLRSTATUS apart from a real device
// error.
constexpr uint8_t kDfuStatusErrUnknown = 0x0E;
// How long a status wait may go on once the job has been cancelled.
constexpr double kCancelGraceSeconds = 5.0;

// OpenRadio and ResetDevice both log this line when the device refuses access.
std::string PermissionLogLine() {
  return FormatText(VT("RadioJobs", " permission denied: install the udev rule %1 and plug the radio in again "),
                    {kUdevRuleName});
}

}  // namespace

// The environment value counts only if it is all decimal digits and no larger than
// kMaxCommandPauseMs. "250" gives 250, while "250ms", "-5" and an empty value keep the setting.
uint32_t CommandPauseFromEnvironment(uint32_t setting) {
  const char* text = std::getenv("VARNHOLT_RADIO_COMMAND_PAUSE_MS");
  if (!text || !*text) return setting;
  char* end = nullptr;
  const unsigned long value = std::strtoul(text, &end, 10);
  return end && *end == '\0' && text[0] != '-' && value <= kMaxCommandPauseMs ? static_cast<uint32_t>(value) : setting;
}

// The announced poll time in milliseconds is scaled by kWaitPollFactor, turned into seconds and
// kept between the floor and the ceiling. A radio that announces 0 gets the floor.
double WaitLimitSeconds(uint32_t announced_poll_ms) {
  return std::clamp(kWaitPollFactor * announced_poll_ms / 1000.0, kWaitFloorSeconds, kWaitCeilingSeconds);
}

// Zero-padded upper-case hex: 0x1A gives "0000001A".
std::string Hex8(uint32_t value) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08X", value);
  return buf;
}

// This text is both what the device list shows and what ChooseDeviceItem compares with the
// remembered choice.
std::string DeviceItemText(const UsbDeviceInfo& device) {
  return device.location + " " + device.path;
}

// The match ignores case and surrounding blanks, and the last matching device wins. With no match
// the first device is chosen; with no devices the result is -1.
int ChooseDeviceItem(const std::vector<UsbDeviceInfo>& devices, const std::string& remembered_text) {
  if (devices.empty()) return -1;
  std::string wanted = Lower(Trim(remembered_text));
  int chosen = 0;
  for (size_t i = 0; i < devices.size(); ++i)
    if (Lower(DeviceItemText(devices[i])) == wanted) chosen = static_cast<int>(i);
  return chosen;
}

// settle_ms is read from the bus once here and not again.
RadioSession::RadioSession(UsbBus& bus, Clock& clock, RadioJobHost& host, Prompter& prompter, Beeper& beeper)
    : dfu(bus),
      poll_timer(clock),
      settle_timer(clock),
      settle_ms(bus.SettleMs()),
      bus_(bus),
      clock_(clock),
      host_(host),
      prompter_(prompter),
      beeper_(beeper) {}

// closing is set first so that a scan started meanwhile refuses. CloseRadio(true) waits for
// job_lock, so destruction waits for a running job to let go of it.
RadioSession::~RadioSession() {
  closing = true;
  CloseRadio(true);
}

// try_to_lock makes a scan during a job return false rather than block. After the rescan the
// selected index is kept if still in range; otherwise it moves to 0, or to -1 for an empty list.
bool RadioSession::ScanUsbDevices() {
  if (closing || IsDeviceOpen()) return false;
  std::unique_lock lock(job_lock, std::try_to_lock);
  if (!lock.owns_lock()) return false;
  usb_devices = bus_.Scan();
  if (selected_device >= static_cast<int>(usb_devices.size())) selected_device = usb_devices.empty() ? -1 : 0;
  return true;
}

// device_path_ is read and written only under path_mutex_, so a reader always sees a whole string.
std::string RadioSession::DevicePath() const {
  std::lock_guard<std::mutex> g(path_mutex_);
  return device_path_;
}

void RadioSession::SetDevicePath(const std::string& path) {
  std::lock_guard<std::mutex> g(path_mutex_);
  device_path_ = path;
}

// The path must match exactly, case included. On a miss both the index and the stored path stay as
// they were.
bool RadioSession::SelectDevicePath(const std::string& path) {
  for (size_t i = 0; i < usb_devices.size(); ++i) {
    if (usb_devices[i].path == path) {
      selected_device = static_cast<int>(i);
      SetDevicePath(path);
      return true;
    }
  }
  return false;
}

// ---- status waits and transfers ----

bool RadioSession::WaitIdle(double seconds, DeviceError on_error) {
  // The timer starts before anything else, so both the seconds limit and the cancel grace count
  // from the start of this wait.
  poll_timer.Start();
  if (!IsDeviceOpen()) return false;
  uint8_t status[6];
  if (dfu.GetStatus(status) != kUsbOk) return false;
  bool cleared = false;  // the status answers our own CLRSTATUS
  bool error_logged = false;
  uint32_t announced = 0;  // the longest time the radio asked for during this wait
  for (;;) {
    // DFU status layout: byte 0 is bStatus, bytes 1 to 3 the poll timeout in ms (little-endian),
    // byte 4 bState.
    uint8_t state = status[4];
    // The stack answers a CLRSTATUS outside dfuERROR with dfuERROR/errUNKNOWN: that is our own
    // doing and the next clearing leads back to idle. Any other error is the device's.
    bool echo = cleared && state == kDfuError && status[0] == kDfuStatusErrUnknown;
    // Under Log the error is logged once per wait and the wait goes on to clear it; under Fail it
    // ends the wait at once; Quiet clears without a word.
    if (state == kDfuError && !echo) {
      if (on_error != DeviceError::Quiet && !error_logged) {
        Log(FormatText(VT("RadioJobs", " radio reported an error: %1 (status %2) "),
                       {DfuStatusName(status[0]), std::to_string(status[0])}));
        error_logged = true;
      }
      if (on_error == DeviceError::Fail) return false;
    } else if (cleared && IsIdle(state)) {
      return true;
    }
    const uint32_t asked = status[1] | (status[2] << 8) | (status[3] << 16);
    // The largest timeout asked for during the wait sets the give-up limit, so one short answer
    // cannot shrink it.
    announced = std::max(announced, asked);
    // A radio that stays busy is given a few times what it asked for, not for ever.
    const double limit = WaitLimitSeconds(announced);
    const double elapsed = poll_timer.ElapsedSeconds();
    // Running past the caller's seconds, a cancel past its grace, or a closed device ends the wait
    // without a log line.
    if (elapsed >= seconds || CancelEndsWait() || !IsDeviceOpen()) return false;
    if (elapsed >= limit) {
      char seconds[32];
      std::snprintf(seconds, sizeof seconds, "%.0f", elapsed);
      const bool busy = state == kDfuDnbusy;
      Log(FormatText(busy ? VT("RadioJobs", " error: the radio stopped answering: still busy after %1 s ")
                          : VT("RadioJobs", " error: the radio stopped answering: still not ready after %1 s "),
                     {seconds}));
      // Only the first stall of a job is kept as its failure reason.
      if (failure_reason_.empty())
        failure_reason_ =
            FormatText(busy ? VT("RadioJobs", "The radio stopped answering: it was still busy after %1 s.")
                            : VT("RadioJobs", "The radio stopped answering: it was still not ready after %1 s."),
                       {seconds});
      return false;
    }
    // Asked 0 gives 1 ms, asked 5000 gives 1000 ms.
    uint32_t pause = std::clamp<uint32_t>(asked, 1, kMaxPollPauseMs);
    if (state == kDfuDnbusy || state == kDfuDnloadSync) {
      // The device works on a download after answering busy; it is asked again once the time it
      // named has passed, before any clearing, so that the outcome of the work is seen.
      clock_.SleepMs(pause);
      if (dfu.GetStatus(status) != kUsbOk) return false;
      cleared = false;
      continue;
    }
    // A pause only comes when a clear already failed to reach idle and the state is not the echo,
    // so the normal clear-and-check costs no sleep.
    if (cleared && !echo) clock_.SleepMs(pause);  // an unexpected state: do not spin
    if (dfu.ClearStatus() != kUsbOk) return false;
    dfu.GetStatus(status);
    cleared = true;
  }
}

// Within the first kCancelGraceSeconds of a wait, a cancel has no effect.
bool RadioSession::CancelEndsWait() const {
  // A wait already under way finishes its block; only a device that hangs is left early.
  return cancel_ && poll_timer.ElapsedSeconds() >= kCancelGraceSeconds;
}

// Both transfers get up to 500 s; the real give-up point is usually WaitLimitSeconds inside
// WaitIdle.
bool RadioSession::DownloadAndWait(const uint8_t* buffer, uint16_t length, uint16_t block, DeviceError on_error) {
  if (dfu.Download(buffer, length, block) != kUsbOk) return false;
  return WaitIdle(500.0, on_error);
}

bool RadioSession::UploadAndWait(uint8_t* buffer, uint16_t length, uint16_t block, DeviceError on_error) {
  if (dfu.Upload(buffer, length, block) != kUsbOk) return false;
  return WaitIdle(500.0, on_error);
}

// Quiet, because a device that lacks a descriptor index should not put an error line in the log.
bool RadioSession::ReadStringAndWait(int index, std::string& text) {
  if (dfu.GetStringDescriptor(index, text, 255) != kUsbOk) return false;
  return WaitIdle(100.0, DeviceError::Quiet);
}

bool RadioSession::SelectAlternateAndWait(int config, int interface, int alternate) {
  if (dfu.SelectConfiguration(config, interface, alternate) != kUsbOk) return false;
  // An error left over from an earlier step was logged by that step; this wait clears it.
  return WaitIdle(100.0, DeviceError::Quiet);
}

// Radio commands go as block 0. The pause after 0x91 and 0xA2 happens whether or not the wait
// succeeded.
bool RadioSession::RadioCommand(uint8_t b0, uint8_t b1) {
  uint8_t cmd[2] = {b0, b1};
  if (dfu.Download(cmd, 2, 0) != kUsbOk) return false;
  const bool ok = WaitIdle(500.0);
  // The radio's own commands are given time before the next request, as a slow radio needs.
  if (b0 == 0x91 || b0 == 0xA2) Pause(command_pause_ms);
  return ok;
}

void RadioSession::Pause(uint32_t ms) {
  if (ms > 0) clock_.SleepMs(ms);
}

// Command 0x21 plus the little-endian address on block 0 moves the address pointer that later
// block numbers count from.
bool RadioSession::SetAddressPointer(uint32_t address) {
  uint8_t cmd[5] = {0x21};
  PutLe32(cmd + 1, address);
  return DownloadAndWait(cmd, 5, 0);
}

bool RadioSession::EraseBlock(uint32_t address) {
  uint8_t cmd[5] = {0x41};
  PutLe32(cmd + 1, address);
  if (dfu.Download(cmd, 5, 0) != kUsbOk) return false;
  ++erases_sent_;  // it reached the radio: the sector may be gone, whatever the status says
  return WaitIdle(500.0);
}

// Unlike EraseBlock this goes on block 1. It waits once for the command, sleeps wait_ms for the
// erase, then waits again.
bool RadioSession::EraseFlashSector(uint32_t address, uint32_t wait_ms) {
  uint8_t cmd[5] = {0x03};
  PutLe32(cmd + 1, address);
  if (dfu.Download(cmd, 5, 1) != kUsbOk) return false;
  ++erases_sent_;
  if (!WaitIdle(500.0)) return false;
  clock_.SleepMs(wait_ms);
  return WaitIdle(500.0);
}

// The command on block 1 names the address; the upload on block 1 then returns length bytes from
// it.
bool RadioSession::ReadFlashBlock(uint32_t address, uint8_t* buffer, uint16_t length) {
  uint8_t cmd[5] = {0x01};
  PutLe32(cmd + 1, address);
  if (!DownloadAndWait(cmd, 5, 1)) return false;
  return UploadAndWait(buffer, length, 1);
}

// A block of only 0xFF is not sent and counts as written.
bool RadioSession::WriteFlashBlock(uint32_t address, uint16_t length, const uint8_t* data) {
  if (std::all_of(data, data + length, [](uint8_t b) { return b == 0xFF; })) return true;
  // The 9-byte header plus the data must fit the 16-bit transfer length, so the data may be at
  // most 65526 bytes.
  if (length > 0xFFFF - 9) return false;
  std::vector<uint8_t> cmd(static_cast<size_t>(length) + 9);
  cmd[0] = 0x04;
  PutLe32(&cmd[1], address);
  PutLe32(&cmd[5], length);
  std::memcpy(&cmd[9], data, length);
  return DownloadAndWait(cmd.data(), static_cast<uint16_t>(cmd.size()), 1);
}

// The first three answer bytes form a 24-bit id. A failed transfer returns "" and leaves
// flash_size and flash_name as they were; otherwise flash_size stays 0 unless the id is one of the
// sized cases.
std::string RadioSession::ReadFlashId() {
  uint8_t cmd[1] = {0x05};
  uint8_t answer[4] = {};
  if (!DownloadAndWait(cmd, 1, 1) || !UploadAndWait(answer, 4, 1)) return "";
  uint32_t id = (static_cast<uint32_t>(answer[0]) << 16) | (answer[1] << 8) | answer[2];
  flash_size = 0;
  switch (id) {
    case 0xEF4018:
    case 0x10DC01:
      flash_size = 0x1000000;
      flash_name = "W25Q128FV";
      break;
    case 0xEF4014:
      flash_size = 0x100000;
      flash_name = "W25Q80BL";
      break;
    // flash_size stays 0, so OpenRadio logs this text without a size.
    case 0x70F101:
      flash_name = VT("RadioJobs",
                      "Bad LibUSB connection. The radio's answers are garbled: unplug it, use another cable or USB "
                      "port, and try again.");
      break;
    default: {
      char buf[16];
      std::snprintf(buf, sizeof buf, "%06x", id);
      flash_name = FormatText(VT("RadioJobs", "Unknown SPI flash: %1, please report"), {buf});
    }
  }
  return flash_name;
}

// ---- open, examine, close ----

bool RadioSession::OpenRadio() {
  // Needs a closed device and a selected list entry. The path is stored before opening, so failure
  // messages can name it.
  if (IsDeviceOpen() || !HasSelectedDevice()) return false;
  const std::string path = usb_devices[selected_device].path;
  SetDevicePath(path);
  Log("");
  Log(FormatText(VT("RadioJobs", "Opening %1 "), {path}));

  // Both texts are cleared so that a message built after this attempt reflects only this attempt.
  open_failure.clear();
  failure_reason_.clear();
  last_open_status = dfu.Open(path);
  if (last_open_status != kUsbOk) {
    Log(VT("RadioJobs", " open failed "));
    if (last_open_status == kUsbAccessDenied) {
      Log(PermissionLogLine());
      open_failure = VT("RadioJobs", "permission denied");
    } else if (last_open_status == kUsbBusy) {
      Log(VT("RadioJobs", " the radio is in use by another program "));
      open_failure = VT("RadioJobs", "the radio is in use by another program; close that program first");
    } else if (last_open_status == kUsbNotFound || last_open_status == kUsbNoDevice) {
      open_failure = VT("RadioJobs", "the radio is no longer connected");
    } else {
      // The USB system's own words stay as they are.
      open_failure = FormatText(VT("RadioJobs", "the USB system reported \"%1\""), {UsbStatusText(last_open_status)});
    }
    return false;
  }

  // Cached details of an earlier radio are cleared before the new one is examined.
  flash_size = 0;
  flash_name.clear();
  dfu_descriptor.fill(0);
  dfu_interface = 0;
  alternate_count = 0;
  uint8_t functional[9] = {};
  if (dfu.GetDfuDescriptor(dfu_interface, alternate_count, functional) != kUsbOk) {
    Log(VT("RadioJobs", " get dfu descriptor failed "));
    open_failure = VT("RadioJobs", "it does not describe a DFU interface");
    return false;
  }
  std::memcpy(dfu_descriptor.data(), functional, 9);
  // The memory is on alternate setting 1 where the interface offers it; a radio whose interface
  // has only setting 0 takes everything there.
  memory_alternate = alternate_count > 1 ? 1 : 0;

  // Bytes 5 and 6 of the functional descriptor hold the transfer size, little-endian. A zero
  // becomes 1024 (bytes 0x00, 0x04), so the transfer buffer is never empty.
  if (BlockSize() == 0) {
    Log(VT("RadioJobs", " invalid block size "));
    dfu_descriptor[5] = 1024 & 0xFF;
    dfu_descriptor[6] = 1024 >> 8;
  }
  transfer_buffer.assign(static_cast<size_t>(BlockSize()), 0);
  char buf[96];
  Log("");
  std::snprintf(buf, sizeof buf, "block size: %d ", BlockSize());
  Log(buf);
  std::snprintf(buf, sizeof buf, "memory on alternate setting %d (the interface offers %d) ", memory_alternate,
                alternate_count);
  Log(buf);

  device_descriptor.fill(0);
  uint8_t device[18] = {};
  // Device descriptor bytes 8 to 13 are the vendor id, the product id and the device release, each
  // little-endian.
  if (dfu.GetDeviceDescriptor(device) == kUsbOk) {
    std::memcpy(device_descriptor.data(), device, 18);
    Log("");
    uint16_t version = DfuVersion();
    if (version >= 0x011A && version < 0x0120) {
      std::snprintf(buf, sizeof buf, "vid: 0x%04X ", device[8] | (device[9] << 8));
      Log(buf);
      std::snprintf(buf, sizeof buf, "pid: 0x%04X ", device[10] | (device[11] << 8));
      Log(buf);
      std::snprintf(buf, sizeof buf, "ver: %d.%02X ", device[13], device[12]);
      Log(buf);
    } else if (version != 0) {
      Log(VT("RadioJobs", "Bad DFU protocol version. Should be 1.1A "));
    }
  }

  // Read protection shows as an error state after an upload of block 2.
  read_protected = false;
  // select_failed keeps an open_failure that is already set. Otherwise it uses the refused
  // setting, or "stopped answering" when a wait recorded a stall.
  auto select_failed = [&](int alternate) {
    Log(VT("RadioJobs", " error: select current config "));
    if (open_failure.empty())
      open_failure = failure_reason_.empty()
                         ? FormatText(VT("RadioJobs", "it refused alternate setting %1 of its DFU interface"),
                                      {std::to_string(alternate)})
                         : VT("RadioJobs", "it stopped answering");
    return false;
  };
  if (!SelectAlternateAndWait(0, 0, memory_alternate)) return select_failed(memory_alternate);
  uint8_t pointer[5] = {0x21, 0, 0, 0, 0};
  if (DownloadAndWait(pointer, 5, 0)) {
    uint8_t probe[5] = {};
    // The upload's own result is ignored; the state read right after it decides read protection.
    // The quiet wait then clears the error.
    dfu.Upload(probe, 5, 2);
    uint8_t status[6];
    dfu.GetStatus(status);
    read_protected = status[4] == kDfuError;
    WaitIdle(1.0, DeviceError::Quiet);
  }
  // The first switch back to setting 0 only clears what the probe left behind; the second one
  // decides whether opening failed.
  SelectAlternateAndWait(0, 0, 0);
  Log("");
  Log(read_protected ? VT("RadioJobs", "unit is READ PROTECTED ") : VT("RadioJobs", "unit is not read protected "));
  if (!SelectAlternateAndWait(0, 0, 0)) return select_failed(0);

  Log("");
  // Descriptors 1 to 7 are stored with a "desc N: " prefix. IsNormalMode and IsRadioBootloader
  // match against these stored texts, so the prefix must stay.
  for (int i = 1; i <= 7; ++i) {
    string_descriptors[i - 1].clear();
    std::string text;
    if (ReadStringAndWait(i, text)) {
      std::snprintf(buf, sizeof buf, "desc %d: ", i);
      string_descriptors[i - 1] = buf + text;
      Log(string_descriptors[i - 1]);
    }
  }
  Log("");

  // The flash id is asked for only when descriptor 4 shows the radio in normal mode.
  if (IsNormalMode()) {
    flash_name = ReadFlashId();
    if (flash_size >= 1 && !flash_name.empty()) {
      Log(FormatText(VT("RadioJobs", "SPI flash chip: %1 bytes, %2"), {std::to_string(flash_size), flash_name}));
      Log("");
    } else if (!flash_name.empty()) {
      Log(flash_name);
      Log("");
    }
  }
  return true;
}

// take_lock is false when the caller already holds job_lock, as RebootRadio and ResetDevice do.
// Taking it again there would deadlock.
void RadioSession::CloseRadio(bool take_lock) {
  std::unique_lock lock(job_lock, std::defer_lock);
  if (take_lock) lock.lock();
  dfu.Abort();
  dfu.Close();
  transfer_buffer.clear();
}

// Looks in the stored text of descriptor 4, ignoring case.
bool RadioSession::IsNormalMode() const {
  return Lower(string_descriptors[3]).find("dfu config") != std::string::npos;
}

// Exact, case-sensitive comparison with the stored descriptor 1, prefix included.
bool RadioSession::IsRadioBootloader() const {
  return Trim(string_descriptors[0]) == "desc 1: " + std::string(kRadioBootloaderManufacturer);
}

// Access denial gets its own instructions. Any other failure uses open_failure, with a generic
// reason when that is empty.
std::string RadioSession::OpenFailureMessage() const {
  if (last_open_status == kUsbAccessDenied)
    return FormatText(VT("RadioJobs",
                         "Permission denied opening the radio %1.\n\nInstall the udev rule %2 (see docs/radio.md), "
                         "then unplug the radio and plug it in again."),
                      {DevicePath(), kUdevRuleName});
  const std::string reason = open_failure.empty() ? VT("RadioJobs", "it did not answer as a radio does") : open_failure;
  return FormatText(VT("RadioJobs",
                       "Could not open the radio %1: %2. \r\n\nNothing was written to it. Unplug the radio, switch "
                       "it off and on again, plug it in and try once more."),
                    {DevicePath(), reason});
}

// Closes without taking job_lock, so it belongs inside a job. It reports true whatever the select
// and the command return.
bool RadioSession::RebootRadio() {
  SetProgress(0);
  Log(VT("RadioJobs", "rebooting the radio .. "));
  SelectAlternateAndWait(0, 0, 0);
  RadioCommand(0x91, 0x05);
  CloseRadio(false);
  Log(VT("RadioJobs", " done "));
  return true;
}

// Works from the stored path even after the list has changed. A zero-length download makes the
// radio leave DFU mode. It returns true even when opening fails.
bool RadioSession::ResetDevice() {
  CloseRadio(false);
  const std::string path = DevicePath();
  if (path.empty()) return false;
  SetProgress(0);
  Log(VT("RadioJobs", "rebooting the radio .."));
  int rc = dfu.Open(path);
  if (rc == kUsbOk) {
    uint8_t status[6];
    uint8_t state = 0;
    dfu.GetStatus(status);
    dfu.GetStatus(status);
    dfu.GetState(state);
    dfu.Download(nullptr, 0, 0);  // leaves DFU mode
    dfu.GetStatus(status);
    dfu.Close();
  } else {
    Log(VT("RadioJobs", " open failed "));
    if (rc == kUsbAccessDenied) Log(PermissionLogLine());
  }
  Log(VT("RadioJobs", " done "));
  return true;
}

// ---- progress and waits ----

void RadioSession::SetProgress(int position) {
  // Only a changed, clamped position reaches the host, so repeated calls cost nothing.
  position = std::clamp(position, 0, kRadioProgressMaximum);
  if (position == progress_position_) return;
  progress_position_ = position;
  host_.Progress(position);
}

// The product is formed in long long before dividing and rounds down. done is clamped to total, so
// the result never passes the maximum.
void RadioSession::SetProgressOf(long long done, long long total) {
  if (total < 1) return;
  done = std::clamp(done, 0LL, total);
  SetProgress(static_cast<int>(kRadioProgressMaximum * done / total));
}

// Sleeps in steps of at most 100 ms, so a cancel is seen quickly. With settle_ms 250 and 120 ms
// gone, it sleeps 100 ms and then 30 ms.
void RadioSession::SettleWait() {
  for (;;) {
    uint64_t elapsed = settle_timer.ElapsedMs();
    if (elapsed >= settle_ms || cancel_) return;
    clock_.SleepMs(static_cast<uint32_t>(std::min<uint64_t>(settle_ms - elapsed, 100)));
  }
}

void RadioSession::Beep(int frequency_hz, int duration_ms) {
  // The tone is handed to the host to run on its owner thread. The dialogs below go the same way.
  host_.OnOwnerThread([&] { beeper_.Tone(frequency_hz, duration_ms); });
}

void RadioSession::ShowError(const std::string& text) {
  host_.OnOwnerThread([&] { prompter_.Error(text); });
}

void RadioSession::ShowInfo(const std::string& text) {
  host_.OnOwnerThread([&] { prompter_.Info(text); });
}

// A short 440 Hz beep, then the same text OpenFailureMessage builds.
void RadioSession::ReportOpenFailure() {
  Beep(440, 100);
  ShowError(OpenFailureMessage());
}

}  // namespace varnholt
