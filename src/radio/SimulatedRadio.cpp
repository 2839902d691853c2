/*
 * Simulates a DFU radio on a fake USB bus so the host-side code can run without hardware. A
 * SimulatedRadio holds byte images of the codeplug memory, an optional user database, an SPI flash
 * and the microcontroller firmware. Descriptor, configuration and DFU control requests each pass
 * through Begin, which counts them and applies injected faults, then act on a DFU state machine
 * and end in Finish, which records them in the in-memory transcript and an optional file. DNLOAD
 * only queues a block; the next GETSTATUS carries it out through Execute, which sends block 0 to
 * the command set, block 1 to the SPI flash commands and higher blocks to memory. Each public
 * method takes mutex_, a plain std::mutex, so the private helpers it calls must not lock again;
 * SimulatedBus lists radios as sim:N paths and hands out SimulatedTransport wrappers.
 */
#include "radio/SimulatedRadio.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <span>

#include "radio/DfuProtocol.h"
#include "support/AtomicFile.h"

namespace varnholt {

namespace {

// Status bytes for the first byte of the GETSTATUS answer; Execute and its helpers return
// kStatusOk on success, and any other value puts the state machine into the error state.
constexpr uint8_t kStatusOk = 0x00;
constexpr uint8_t kErrTarget = 0x01;
constexpr uint8_t kErrWrite = 0x03;
constexpr uint8_t kErrErase = 0x04;
constexpr uint8_t kErrAddress = 0x08;
constexpr uint8_t kErrVendor = 0x0B;
constexpr uint8_t kErrUnknown = 0x0E;
constexpr uint8_t kErrStalledPkt = 0x0F;

// An erase of the memory takes far longer than a data block. The SPI flash erase command only
// starts the chip's erase and returns at once.
bool IsErase(uint16_t block, const std::vector<uint8_t>& d) {
  // A block 0 download whose first byte is 0x41 counts as an erase, so GetStatus chooses
  // erase_poll_ms_ instead of data_poll_ms_; an empty block is never an erase.
  return !d.empty() && block == 0 && d[0] == 0x41;
}

// Reads four bytes little-endian: 78 56 34 12 gives 0x12345678. Every caller in this file checks
// the vector's size before calling.
uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

// Renders at most max bytes as upper-case hex separated by spaces and marks a cut with " ..."; buf
// holds a space, two digits and the NUL. {1,2,3} with max 2 gives "01 02 ...".
std::string Hex(const std::vector<uint8_t>& bytes, size_t max) {
  std::string out;
  char buf[4];
  for (size_t i = 0; i < bytes.size() && i < max; ++i) {
    std::snprintf(buf, sizeof buf, "%s%02X", i ? " " : "", bytes[i]);
    out += buf;
  }
  if (bytes.size() > max) out += " ...";
  return out;
}

// Builds a USB string descriptor: a length byte, type 3, then each character as a two-byte
// little-endian unit with a zero high byte. "SPI Flash" (9 characters) gives a length of 2 + 18 =
// 20; the length byte holds up to 126 characters.
std::vector<uint8_t> StringDescriptor(const std::string& ascii) {
  std::vector<uint8_t> d{static_cast<uint8_t>(2 + 2 * ascii.size()), 3};
  for (char c : ascii) {
    d.push_back(static_cast<uint8_t>(c));
    d.push_back(0);
  }
  return d;
}

// Answers to the radio's 0xA2 queries, by query byte: the model string, NUL-padded, to the
// first; to the others contents that mean nothing to the host.
std::vector<uint8_t> QueryAnswer(uint8_t query, const std::string& model) {
  // Any query other than 1, 2, 3, 4 and 7 gets size 0 and so an empty answer, which ExecuteCommand
  // refuses with kErrStalledPkt.
  size_t size = query == 1 ? 32 : query == 2 ? 4 : query == 3 ? 24 : query == 4 ? 8 : query == 7 ? 16 : 0;
  if (query == 1) {
    std::vector<uint8_t> a(size, 0x00);
    // At most 31 model bytes are copied, so the 32-byte answer always ends in at least one NUL.
    std::copy(model.begin(), model.begin() + std::min(model.size(), size - 1), a.begin());
    return a;
  }
  // Other queries start from 0xFF fill, take the leading bytes of the text and echo the query byte
  // first: query 2 gives the four bytes 02 'A' 'R' 'N'.
  std::vector<uint8_t> a(size, 0xFF);
  const char* text = "VARNHOLT SIM";
  for (size_t i = 0; i < a.size() && text[i]; ++i) a[i] = static_cast<uint8_t>(text[i]);
  if (!a.empty()) a[0] = query;
  return a;
}

// Where the radios keep their codeplug in flash.
struct FlashRange {
  // address is the radio-side start. The ranges are stored back to back in codeplug_ in table
  // order, so the second UV range begins at offset 0x40000 there.
  uint32_t address;
  uint32_t size;
};
constexpr FlashRange kMd380Ranges[] = {{0x000000, 0x40000}};
constexpr FlashRange kUvRanges[] = {{0x000000, 0x40000}, {0x110000, 0xD0000}};
// Length that RadioMemory hands out for UV-class radios, a prefix of the concatenated ranges.
constexpr uint32_t kUvMemorySize = 0xD0000;
// The user database of the UV-class radios but the DM-1701.
constexpr FlashRange kUserDatabaseRange = {0x200000, 0xE00000};

// Exact, case-sensitive match against the model constants; SimulatedModelString maps looser names
// onto them.
bool IsUvModelString(const std::string& model) {
  for (const char* m : {SimulatedRadio::kModelMdUv380, SimulatedRadio::kModelMdUv390, SimulatedRadio::kModelMd2017,
                        SimulatedRadio::kModelMd9600, SimulatedRadio::kModelDm1701})
    if (model == m) return true;
  return false;
}

bool HasUserDatabaseRegion(const std::string& model) {
  return IsUvModelString(model) && model != SimulatedRadio::kModelDm1701;
}

std::span<const FlashRange> RangesOf(bool uv) {
  if (uv) return kUvRanges;
  return kMd380Ranges;
}

// Sums the ranges: 0x40000 + 0xD0000 = 0x110000 for UV-class radios, 0x40000 otherwise. SetModel
// sizes codeplug_ with it, so Locate's offsets stay inside the vector.
size_t StorageSize(bool uv) {
  size_t n = 0;
  for (const FlashRange& r : RangesOf(uv)) n += r.size;
  return n;
}

// Flash of the microcontroller, firmware-update mode: address -> (sector start, size).
bool FirmwareSector(uint32_t address, uint32_t& start, uint32_t& size) {
  // Addresses below 0x08000000 or at or past kFirmwareEnd are not flash. The layout is four 16 KiB
  // sectors, one of 64 KiB, then 128 KiB ones: 0x08005000 gives start 0x08004000 and size 0x4000,
  // 0x08015000 gives 0x08010000 and 0x10000, and 0x08045000 gives 0x08040000 and 0x20000.
  if (address < 0x08000000 || address >= SimulatedRadio::kFirmwareEnd) return false;
  if (address < 0x08010000) {
    start = address & ~0x3FFFu;
    size = 0x4000;
  } else if (address < 0x08020000) {
    start = 0x08010000;
    size = 0x10000;
  } else {
    start = address & ~0x1FFFFu;
    size = 0x20000;
  }
  return true;
}

// Flash semantics: a write can only clear bits, so data written over unerased bytes shows.
void ProgramBytes(uint8_t* dest, const uint8_t* src, size_t n) {
  // Stores the AND of the old and new bytes: 0xF0 written over 0x3C leaves 0x30. Only an erase
  // back to 0xFF lets any value be written again.
  for (size_t i = 0; i < n; ++i) dest[i] &= src[i];
}

}  // namespace

// A transfer size of 0 falls back to 1024 bytes per block. The SPI flash is 1 MiB only when
// exactly 0x100000 is asked for; any other value, 0 included, gives 16 MiB. The codeplug, flash
// and firmware images all start erased as 0xFF.
SimulatedRadio::SimulatedRadio(Mode mode, uint32_t flash_bytes, uint16_t transfer_size)
    : mode_(mode),
      transfer_size_(transfer_size == 0 ? 1024 : transfer_size),
      codeplug_(kCodeplugSize, 0xFF),
      flash_(flash_bytes == 0x100000 ? 0x100000 : 0x1000000, 0xFF),
      firmware_(kFirmwareEnd - kFirmwareBase, 0xFF) {}

SimulatedRadio::~SimulatedRadio() {
  if (transcript_file_) std::fclose(transcript_file_);
}

void SimulatedRadio::SetPollTimeouts(uint32_t data_ms, uint32_t erase_ms) {
  std::lock_guard<std::mutex> g(mutex_);
  // The poll timeout goes out as a 24-bit field in the GETSTATUS answer, so larger values are
  // clamped to 0xFFFFFF rather than losing their high byte.
  data_poll_ms_ = std::min<uint32_t>(data_ms, 0xFFFFFF);
  erase_poll_ms_ = std::min<uint32_t>(erase_ms, 0xFFFFFF);
}

void SimulatedRadio::SetTranscriptFile(const std::string& path) {
  std::lock_guard<std::mutex> g(mutex_);
  if (transcript_file_) std::fclose(transcript_file_);
  // Append mode lets transcripts of several runs accumulate, and an empty path only closes the old
  // file. Line buffering puts each transcript line on disk as soon as it is written.
  transcript_file_ = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
  if (transcript_file_) std::setvbuf(transcript_file_, nullptr, _IOLBF, 0);
}

void SimulatedRadio::SetMode(Mode mode) {
  std::lock_guard<std::mutex> g(mutex_);
  mode_ = mode;
}

SimulatedRadio::Mode SimulatedRadio::GetMode() const {
  std::lock_guard<std::mutex> g(mutex_);
  return mode_;
}

void SimulatedRadio::SetModel(const std::string& model_string) {
  std::lock_guard<std::mutex> g(mutex_);
  // Keeps at most 31 characters, the same limit QueryAnswer's 32-byte model answer has.
  model_ = model_string.substr(0, 31);
  uv_ = IsUvModelString(model_);
  // Changing the model discards the current images. The codeplug is resized for the new class and
  // erased, and the user database exists only for models that have one. Load then replaces them
  // with stored images of matching size when a storage directory is set.
  codeplug_.assign(StorageSize(uv_), 0xFF);
  if (HasUserDatabaseRegion(model_))
    userdb_.assign(kUserDatabaseRange.size, 0xFF);
  else
    userdb_.clear();
  Load();
}

std::string SimulatedRadio::model() const {
  std::lock_guard<std::mutex> g(mutex_);
  return model_;
}

bool SimulatedRadio::uv_class() const {
  std::lock_guard<std::mutex> g(mutex_);
  return uv_;
}

bool SimulatedRadio::has_user_database_region() const {
  std::lock_guard<std::mutex> g(mutex_);
  return !userdb_.empty();
}

void SimulatedRadio::SetAlternateSettings(int count) {
  std::lock_guard<std::mutex> g(mutex_);
  // Clamped to 1..8. SetInterface and BuildConfigDescriptor both use this count.
  alt_settings_ = std::clamp(count, 1, 8);
}

int SimulatedRadio::alternate_settings() const {
  std::lock_guard<std::mutex> g(mutex_);
  return alt_settings_;
}

std::vector<uint8_t> SimulatedRadio::RadioMemory() const {
  std::lock_guard<std::mutex> g(mutex_);
  // For UV radios this is the first 0xD0000 bytes of the concatenated ranges: the whole first
  // range plus the first 0x90000 bytes of the second.
  size_t n = uv_ ? kUvMemorySize : kCodeplugSize;
  return std::vector<uint8_t>(codeplug_.begin(), codeplug_.begin() + static_cast<std::ptrdiff_t>(n));
}

// Maps a radio address and length onto the images and returns the byte pointer together with the
// dirty flag to set. It returns an empty Located when the span does not fit inside a single range.
// The caller holds mutex_.
SimulatedRadio::Located SimulatedRadio::Locate(uint32_t address, size_t length) {
  auto inside = [&](const FlashRange& r) {
    // Uses subtractions only, so address + length cannot overflow. For range {0, 0x40000}, address
    // 0x3FFF0 leaves 0x10 bytes, so a length of 0x20 is refused.
    return address >= r.address && address - r.address < r.size && length <= r.size - (address - r.address);
  };
  size_t offset = 0;
  for (const FlashRange& r : RangesOf(uv_)) {
    // offset is where this range begins in codeplug_. On a UV radio, address 0x110010 falls in the
    // second range and maps to codeplug_[0x40000 + 0x10].
    if (inside(r)) return {codeplug_.data() + offset + (address - r.address), &codeplug_dirty_};
    offset += r.size;
  }
  // The user database is tried only after the codeplug ranges, and only when SetModel allocated
  // userdb_.
  if (!userdb_.empty() && inside(kUserDatabaseRange))
    return {userdb_.data() + (address - kUserDatabaseRange.address), &userdb_dirty_};
  return {};
}

void SimulatedRadio::SetLatency(Clock* clock, uint32_t latency_ms) {
  std::lock_guard<std::mutex> g(mutex_);
  clock_ = clock;
  latency_ms_ = latency_ms;
}

void SimulatedRadio::SetClock(Clock* clock) {
  std::lock_guard<std::mutex> g(mutex_);
  clock_ = clock;
}

void SimulatedRadio::SetSpiBusyMs(uint32_t ms) {
  std::lock_guard<std::mutex> g(mutex_);
  spi_busy_ms_ = ms;
}

uint64_t SimulatedRadio::ignored_spi_commands() const {
  std::lock_guard<std::mutex> g(mutex_);
  return ignored_spi_;
}

void SimulatedRadio::Unplug() {
  std::lock_guard<std::mutex> g(mutex_);
  // Only marks the radio as gone and leaves open_ as it is. Begin then answers every request with
  // kUsbNoDevice, and Scan skips the radio.
  connected_ = false;
}

void SimulatedRadio::Reconnect() {
  std::lock_guard<std::mutex> g(mutex_);
  connected_ = true;
  // Also cancels a disconnect_after fault, which would otherwise unplug the radio again on its
  // next request.
  faults_.disconnect_after = 0;
}

bool SimulatedRadio::connected() const {
  std::lock_guard<std::mutex> g(mutex_);
  return connected_;
}

void SimulatedRadio::SetStorageDirectory(const std::string& dir) {
  std::lock_guard<std::mutex> g(mutex_);
  storage_dir_ = dir;
  std::error_code ec;
  // Errors creating the directory are ignored; Load then finds no files and keeps the images in
  // memory.
  std::filesystem::create_directories(dir, ec);
  Load();
}

std::vector<std::string> SimulatedRadio::Transcript() const {
  std::lock_guard<std::mutex> g(mutex_);
  std::vector<std::string> out;
  for (const auto& r : transcript_) out.push_back(r.text);
  return out;
}

std::vector<std::string> SimulatedRadio::Commands() const {
  std::lock_guard<std::mutex> g(mutex_);
  std::vector<std::string> out;
  // Drops status polling so the list holds only the real commands in order; rfind at position 0 is
  // a prefix test.
  for (const auto& r : transcript_)
    if (r.text.rfind("GETSTATUS", 0) != 0 && r.text.rfind("CLRSTATUS", 0) != 0) out.push_back(r.text);
  return out;
}

void SimulatedRadio::ClearTranscript() {
  std::lock_guard<std::mutex> g(mutex_);
  transcript_.clear();
}

// ---- persistence ----

void SimulatedRadio::Load() {
  // Runs with mutex_ held. An image is replaced only by a file that reads OK and has exactly the
  // expected size; otherwise the image in memory stays. bytes is reused from file to file.
  if (storage_dir_.empty()) return;
  std::vector<uint8_t> bytes;
  if (ReadWholeFile(storage_dir_ + "/codeplug.bin", bytes, codeplug_.size()) == ReadFileResult::Ok &&
      bytes.size() == codeplug_.size())
    codeplug_ = bytes;
  if (!userdb_.empty() && ReadWholeFile(storage_dir_ + "/userdb.bin", bytes, userdb_.size()) == ReadFileResult::Ok &&
      bytes.size() == userdb_.size())
    userdb_ = bytes;
  // The SPI flash file may have either size, so loading it can change flash_ from the size the
  // constructor chose. ExecuteFlashCommand reads the size again on each call.
  if (ReadWholeFile(storage_dir_ + "/spiflash.bin", bytes, 0x1000000) == ReadFileResult::Ok &&
      (bytes.size() == 0x100000 || bytes.size() == 0x1000000))
    flash_ = bytes;
  if (ReadWholeFile(storage_dir_ + "/firmware.bin", bytes, firmware_.size()) == ReadFileResult::Ok &&
      bytes.size() == firmware_.size())
    firmware_ = bytes;
}

void SimulatedRadio::Save() {
  // Writes only the images changed since they were last saved. A dirty flag is cleared only when
  // its atomic write succeeds, so a failed write is tried again at the next Save.
  if (storage_dir_.empty()) return;
  if (codeplug_dirty_ &&
      WriteFileAtomically(storage_dir_ + "/codeplug.bin", codeplug_.data(), codeplug_.size()) == WriteFileResult::Ok)
    codeplug_dirty_ = false;
  if (userdb_dirty_ &&
      WriteFileAtomically(storage_dir_ + "/userdb.bin", userdb_.data(), userdb_.size()) == WriteFileResult::Ok)
    userdb_dirty_ = false;
  if (flash_dirty_ &&
      WriteFileAtomically(storage_dir_ + "/spiflash.bin", flash_.data(), flash_.size()) == WriteFileResult::Ok)
    flash_dirty_ = false;
  if (firmware_dirty_ &&
      WriteFileAtomically(storage_dir_ + "/firmware.bin", firmware_.data(), firmware_.size()) == WriteFileResult::Ok)
    firmware_dirty_ = false;
}

// ---- descriptors ----

std::vector<uint8_t> SimulatedRadio::BuildDeviceDescriptor() const {
  // A fault can replace the whole descriptor. Otherwise it is the standard 18-byte device
  // descriptor: USB 2.0, class codes left to the interface, a 64-byte control endpoint, the DFU
  // vendor and product IDs, release 2.00, string indices 1, 2 and 3, and one configuration.
  if (faults_.device_descriptor) return *faults_.device_descriptor;
  return {18,
          1,
          0x00,
          0x02,
          0x00,
          0x00,
          0x00,
          64,
          kDfuVendorId & 0xFF,
          kDfuVendorId >> 8,
          kDfuProductId & 0xFF,
          kDfuProductId >> 8,
          0x00,
          0x02,
          1,
          2,
          3,
          1};
}

std::vector<uint8_t> SimulatedRadio::BuildConfigDescriptor() const {
  if (faults_.config_descriptor) return *faults_.config_descriptor;
  // The zero_transfer_size fault advertises a transfer size of 0. The radio still computes block
  // addresses with transfer_size_.
  uint16_t ts = faults_.zero_transfer_size ? 0 : transfer_size_;
  uint16_t ver = faults_.dfu_version;
  // Configuration: 1 interface, value 1, string 4.
  std::vector<uint8_t> d = {9, 2, 0, 0, 1, 1, 4, 0xC0, 50};
  // Interface 0, one descriptor per alternate setting: 0 the SPI flash (string 5), 1 the memory
  // (string 6); a radio with one setting reaches both on it.
  for (int alt = 0; alt < alt_settings_; ++alt) {
    // Settings past the second get string index 0, which means no name.
    const uint8_t name = alt == 0 ? 5 : alt == 1 ? 6 : 0;
    // Interface 0 with no endpoints, class 0xFE, subclass 1, protocol 2: the DFU-mode codes of the
    // application-specific class.
    d.insert(d.end(), {9, 4, 0, static_cast<uint8_t>(alt), 0, 0xFE, 1, 2, name});
  }
  // The DFU functional descriptor.
  d.insert(d.end(), {9, 0x21, 0x0B, 0xFF, 0x00, static_cast<uint8_t>(ts & 0xFF), static_cast<uint8_t>(ts >> 8),
                     static_cast<uint8_t>(ver & 0xFF), static_cast<uint8_t>(ver >> 8)});
  // The total length is patched in after assembly, low byte only. That is enough because at most 9
  // + 8 × 9 + 9 = 90 bytes are built; two settings give 36.
  d[2] = static_cast<uint8_t>(d.size());
  return d;
}

std::optional<std::vector<uint8_t>> SimulatedRadio::BuildString(int index) const {
  // Per-index faults override whatever the mode would return, even for indices the mode has no
  // string for.
  auto it = faults_.string_descriptors.find(index);
  if (it != faults_.string_descriptors.end()) return it->second;
  bool normal = mode_ == Mode::Normal;
  // The system bootloader mode answers only indices 0 to 4. Index 4 describes the same sector
  // layout that FirmwareSector implements.
  if (mode_ == Mode::SystemBootloader) {
    switch (index) {
      case 0:
        return std::vector<uint8_t>{4, 3, 0x09, 0x04};
      case 1:
        return StringDescriptor(kSystemBootloaderManufacturer);
      case 2:
        return StringDescriptor("STM32  BOOTLOADER");
      case 3:
        return StringDescriptor("SIM000000001");
      case 4:
        return StringDescriptor("@Internal Flash  /0x08000000/04*016Kg,01*064Kg,07*128Kg");
      default:
        return std::nullopt;
    }
  }
  switch (index) {
    case 0:
      // Index 0 is the language list, holding the single language ID 0x0409.
      return std::vector<uint8_t>{4, 3, 0x09, 0x04};
    case 1:
      // Normal mode answers as the radio. The other modes change the strings at indices 1, 2, 4
      // and 6.
      return StringDescriptor(normal ? "Varnholt" : kBootloaderManufacturer);
    case 2:
      return StringDescriptor(normal ? "Simulated Radio" : "Simulated Radio Bootloader");
    case 3:
      return StringDescriptor("SIM000000001");
    case 4:
      return StringDescriptor(normal ? "DFU Config" : "Firmware Update");
    case 5:
      return StringDescriptor("SPI Flash");
    case 6:
      return StringDescriptor(normal ? "Codeplug Memory" : "Internal Flash");
    default:
      return std::nullopt;
  }
}

// ---- requests ----

int SimulatedRadio::Open() {
  std::lock_guard<std::mutex> g(mutex_);
  // The checks run in order: an unplugged radio is not found, an injected open error comes next,
  // and an Open while already open gets busy. A successful Open reloads the stored images and
  // revives a handle that manifestation ended.
  if (!connected_) return kUsbNotFound;
  if (faults_.open_error != 0) return faults_.open_error;
  if (open_) return kUsbBusy;
  Load();
  open_ = true;
  handle_dead_ = false;
  transcript_.push_back(SimulatedRequest{0, "OPEN", 0, 0, 0, 0, 0, {}, true, {}});
  return kUsbOk;
}

void SimulatedRadio::Close() {
  std::lock_guard<std::mutex> g(mutex_);
  if (!open_) return;
  open_ = false;
  transcript_.push_back(SimulatedRequest{0, "CLOSE", 0, 0, 0, 0, 0, {}, true, {}});
  // A restart scheduled by command 0x91 0x05 happens at close, unless manifestation has already
  // restarted the radio. Restart(false) keeps the current mode, and Save then stores what the
  // session changed.
  if (restart_pending_ && !handle_dead_) Restart(false);
  Save();
}

// Returns the DFU machine to a fresh idle state, as after a reboot, and drops the queued block,
// queued answers, programming permission, address pointer and alternate setting. Only
// leave_firmware_mode switches the mode back to Normal. Runs with mutex_ held.
void SimulatedRadio::Restart(bool leave_firmware_mode) {
  restart_pending_ = false;
  programming_ = false;
  state_ = kDfuIdle;
  status_ = kStatusOk;
  pending_.reset();
  answer0_set_ = false;
  block1_ = Block1::None;
  address_pointer_ = 0;
  alternate_ = 0;
  if (leave_firmware_mode) mode_ = Mode::Normal;
  ++restarts_;
  transcript_.push_back(SimulatedRequest{0, "RESTART", 0, 0, 0, 0, 0, {}, true, {}});
  Save();
}

// Counts and records a request and applies the faults that decide before the radio does.
int SimulatedRadio::Begin(SimulatedRequest& r) {
  // Every request gets a number, even one that then fails, so fail_request and disconnect_after
  // count descriptor and configuration requests too. The latency is applied before any check.
  r.number = ++request_count_;
  if (clock_ && latency_ms_) clock_->SleepMs(latency_ms_);
  if (clock_) r.at_ms = clock_->NowMs();
  if (!open_ || handle_dead_) return kUsbNoDevice;
  if (!connected_) return kUsbNoDevice;
  // disconnect_after = 3 lets three requests through and unplugs on the fourth. That request gets
  // kUsbNoDevice, and the unplug is recorded in the transcript.
  if ((faults_.disconnect_after && request_count_ > faults_.disconnect_after) ||
      (faults_.disconnect_if && faults_.disconnect_if(r))) {
    connected_ = false;
    transcript_.push_back(SimulatedRequest{0, "UNPLUGGED", 0, 0, 0, 0, 0, {}, false, {}});
    return kUsbNoDevice;
  }
  // A refused request is stalled and changes nothing.
  if ((faults_.fail_request && r.number == faults_.fail_request) || (faults_.fail_if && faults_.fail_if(r)))
    return kUsbStall;
  return kUsbOk;
}

int SimulatedRadio::Finish(SimulatedRequest& r, int rc) {
  // On failure the status text is appended to the transcript entry. The entry also goes to the
  // file when rc is ok or stall.
  r.ok = rc == kUsbOk;
  if (!r.ok) r.text += " -> " + std::string(UsbStatusText(rc));
  WriteTranscriptLine(r, rc);
  transcript_.push_back(r);
  return rc;
}

// OUT|IN bmRequestType bRequest wValue wIndex wLength ok|stall DATA. A request that never
// reached the radio (unplugged, handle gone) is not a control transfer and gets no line.
void SimulatedRadio::WriteTranscriptLine(const SimulatedRequest& r, int rc) {
  // A device descriptor read of 18 bytes, for example, is written as a line beginning "IN 80 06
  // 0100 0000 18 ok 12010002". Only the first 16 data bytes appear, and a request with no data
  // shows "-".
  if (!transcript_file_ || (rc != kUsbOk && rc != kUsbStall)) return;
  bool in = (r.request_type & 0x80) != 0;
  const std::vector<uint8_t>& bytes = in ? r.received : r.data;
  std::string data;
  char hex[3];
  for (size_t i = 0; i < bytes.size() && i < 16; ++i) {
    std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
    data += hex;
  }
  if (data.empty()) data = "-";
  std::fprintf(transcript_file_, "%s %02x %02x %04x %04x %u %s %s\n", in ? "IN" : "OUT", r.request_type, r.request,
               r.value, r.index, static_cast<unsigned>(r.length), rc == kUsbOk ? "ok" : "stall", data.c_str());
}

int SimulatedRadio::GetDescriptor(uint8_t type, uint8_t index, uint16_t language, uint16_t length,
                                  std::vector<uint8_t>& out) {
  // out is cleared first, so a failed request never leaves stale bytes in it.
  std::lock_guard<std::mutex> g(mutex_);
  out.clear();
  SimulatedRequest r;
  r.request_type = 0x80;
  r.request = 6;
  r.value = static_cast<uint16_t>((type << 8) | index);
  r.index = language;
  r.length = length;
  r.text = type == 1   ? "GET_DESCRIPTOR device"
           : type == 2 ? "GET_DESCRIPTOR config " + std::to_string(index)
           : type == 3 ? "GET_DESCRIPTOR string " + std::to_string(index)
                       : "GET_DESCRIPTOR " + std::to_string(type);
  int rc = Begin(r);
  if (rc != kUsbOk) return Finish(r, rc);
  std::optional<std::vector<uint8_t>> d;
  // Only the device and configuration descriptors at index 0 exist, plus strings. Any other type
  // or index leaves d empty and stalls.
  if (type == 1 && index == 0) d = BuildDeviceDescriptor();
  if (type == 2 && index == 0) d = BuildConfigDescriptor();
  if (type == 3) d = BuildString(index);
  if (!d) return Finish(r, kUsbStall);
  // The answer is cut to the requested length, so a 9-byte configuration read returns just the
  // header that carries the total length.
  out.assign(d->begin(), d->begin() + std::min<size_t>(d->size(), length));
  r.received = out;
  return Finish(r, kUsbOk);
}

int SimulatedRadio::SetConfiguration(int value) {
  std::lock_guard<std::mutex> g(mutex_);
  SimulatedRequest r;
  r.request_type = 0x00;
  r.request = 9;
  r.value = static_cast<uint16_t>(value);
  r.text = "SET_CONFIGURATION " + std::to_string(value);
  int rc = Begin(r);
  if (rc != kUsbOk) return Finish(r, rc);
  // Only configuration 1 exists. Setting it also resets the alternate setting to 0.
  if (value != 1) return Finish(r, kUsbStall);
  configuration_ = value;
  alternate_ = 0;
  return Finish(r, kUsbOk);
}

int SimulatedRadio::SetInterface(int interface_number, int alternate) {
  std::lock_guard<std::mutex> g(mutex_);
  SimulatedRequest r;
  r.request_type = 0x01;
  r.request = 11;
  r.value = static_cast<uint16_t>(alternate);
  r.index = static_cast<uint16_t>(interface_number);
  r.text = "SET_INTERFACE " + std::to_string(interface_number) + " " + std::to_string(alternate);
  int rc = Begin(r);
  if (rc != kUsbOk) return Finish(r, rc);
  // Only interface 0 exists, and the alternate must be below the configured count of settings.
  if (interface_number != 0 || alternate < 0 || alternate >= alt_settings_) return Finish(r, kUsbStall);
  alternate_ = alternate;
  return Finish(r, kUsbOk);
}

int SimulatedRadio::ControlTransfer(bool to_device, uint8_t request, uint16_t value, uint16_t index, uint8_t* data,
                                    uint16_t length, int& transferred) {
  std::lock_guard<std::mutex> g(mutex_);
  transferred = 0;
  SimulatedRequest r;
  // A class request to the interface; bit 7 gives the direction that WriteTranscriptLine reads.
  r.request_type = to_device ? 0x21 : 0xA1;
  r.request = request;
  r.value = value;
  r.index = index;
  r.length = length;
  // Outgoing data is copied before any check, so the transcript shows it even when the request is
  // refused.
  if (to_device && data) r.data.assign(data, data + length);
  switch (request) {
    case kDfuDnload:
      // Short downloads show their bytes and longer ones only their length: a 5-byte block 0 shows
      // as "DNLOAD 0 [21 00 00 00 08]".
      r.text = "DNLOAD " + std::to_string(value) +
               (length <= 16 ? " [" + Hex(r.data, 16) + "]" : " " + std::to_string(length));
      break;
    case kDfuUpload:
      r.text = "UPLOAD " + std::to_string(value) + " " + std::to_string(length);
      break;
    case kDfuGetStatus:
      r.text = "GETSTATUS";
      break;
    case kDfuClrStatus:
      r.text = "CLRSTATUS";
      break;
    case kDfuGetState:
      r.text = "GETSTATE";
      break;
    case kDfuAbort:
      r.text = "ABORT";
      break;
    default:
      r.text = "REQUEST " + std::to_string(request);
      break;
  }
  int rc = Begin(r);
  if (rc != kUsbOk) return Finish(r, rc);
  // A request the stack does not take is stalled; the state stays as it was.
  auto stall = [&] { return Finish(r, kUsbStall); };
  // The direction must fit the request: download, clear-status, abort and detach go to the device,
  // and every other request comes from it. wIndex must name interface 0. A mismatch stalls without
  // touching the state.
  if (index != 0 ||
      to_device != (request == kDfuDnload || request == kDfuClrStatus || request == kDfuAbort || request == kDfuDetach))
    return stall();

  switch (request) {
    case kDfuDnload:
      // A download is accepted only in the idle or download-idle state. A second DNLOAD before the
      // GETSTATUS that carries out the first one therefore stalls.
      if ((length > 0 && !data) || (state_ != kDfuIdle && state_ != kDfuDnloadIdle)) return stall();
      // Memory blocks start at block 2: address = address_pointer_ + (value − 2) × transfer_size_.
      // With the pointer at 0x110000 and 1024-byte blocks, block 5 targets 0x110C00. Only the
      // first byte is checked here, only for memory writes in Normal mode, and unlike the other
      // refusals this one enters the error state.
      if (uint64_t a = address_pointer_ + static_cast<uint64_t>(value >= 2 ? value - 2 : 0) * transfer_size_;
          value >= 2 && length > 0 && mode_ == Mode::Normal && alternate_ == MemoryAlternate() &&
          (a > 0xFFFFFFFFu || !Locate(static_cast<uint32_t>(a), 1).bytes)) {
        // No flash there: the block is refused.
        state_ = kDfuError;
        status_ = kErrAddress;
        return stall();
      }
      // A zero-length download ends the download; the next GETSTATUS moves on to manifestation.
      if (length == 0) {
        state_ = kDfuManifestSync;  // the end of the download: leave DFU mode
      } else {
        // The block is only stored here and GetStatus carries it out, so a DNLOAD never reports a
        // write error itself.
        pending_ = Pending{value, r.data};
        state_ = kDfuDnloadSync;
      }
      transferred = length;
      return Finish(r, kUsbOk);
    case kDfuGetStatus:
      if (length != 6 || !data) return stall();
      transferred = 6;
      return GetStatus(r, data);
    case kDfuClrStatus:
      if (state_ == kDfuError) {
        state_ = kDfuIdle;
        status_ = kStatusOk;
      } else {
        // Clearing without an error is an error of its own.
        state_ = kDfuError;
        status_ = kErrUnknown;
        pending_.reset();
      }
      return Finish(r, kUsbOk);
    case kDfuGetState:
      if (length != 1 || !data) return stall();
      data[0] = state_;
      transferred = 1;
      r.received = {state_};
      return Finish(r, kUsbOk);
    case kDfuAbort:
      // Abort returns these states to idle and drops a queued block. In the error or busy state it
      // succeeds but changes nothing, so only CLRSTATUS leaves the error state.
      if (state_ == kDfuIdle || state_ == kDfuDnloadSync || state_ == kDfuDnloadIdle || state_ == kDfuManifestSync ||
          state_ == kDfuUploadIdle) {
        state_ = kDfuIdle;
        pending_.reset();
      }
      return Finish(r, kUsbOk);
    case kDfuUpload:
      if (length > 0 && !data) return stall();
      return Upload(r, data, transferred);
    default:
      return stall();
  }
}

// Each call advances the state machine by one step. A queued block turns download-sync into dnBUSY
// for this answer and is carried out before returning, leaving download-sync on success or the
// error state with the command's status. Download-sync without a block reports download-idle, and
// manifest-sync reports manifest and then restarts the radio.
int SimulatedRadio::GetStatus(SimulatedRequest& r, uint8_t* data) {
  uint8_t shown_state = state_;
  uint8_t shown_status = status_;
  uint32_t poll = 0;
  bool restart_after = false;
  if (state_ == kDfuDnloadSync && pending_) {
    // The answer says busy; the work is done once the answer has gone out.
    Pending p = std::move(*pending_);
    pending_.reset();
    SimulatedRequest download{0,      "",   0x21, kDfuDnload, p.block, 0, static_cast<uint16_t>(p.data.size()),
                              p.data, true, {}};
    shown_state = kDfuDnbusy;
    shown_status = kStatusOk;
    poll = IsErase(p.block, p.data) ? erase_poll_ms_ : data_poll_ms_;
    // never_idle or busy_if keeps the radio in dnBUSY and drops the block unexecuted. Later
    // GETSTATUS calls report stuck_poll_ms until CLRSTATUS moves the radio to the error state.
    if (faults_.never_idle || (faults_.busy_if && faults_.busy_if(download))) {
      state_ = kDfuDnbusy;  // and so it stays
      poll = faults_.stuck_poll_ms;
    } else {
      // error_if replaces the real outcome with a write error and leaves the images untouched.
      uint8_t st = faults_.error_if && faults_.error_if(download) ? kErrWrite : Execute(p);
      state_ = st == kStatusOk ? kDfuDnloadSync : kDfuError;
      status_ = st;
    }
  } else if (state_ == kDfuDnloadSync) {
    state_ = kDfuDnloadIdle;
    shown_state = state_;
  } else if (state_ == kDfuDnbusy) {
    poll = faults_.stuck_poll_ms;
  } else if (state_ == kDfuManifestSync) {
    state_ = kDfuManifest;
    shown_state = state_;
    restart_after = true;
  }
  // The answer holds the status, the poll timeout as three little-endian bytes, the state and a
  // zero string index. A 5000 ms poll shows as 88 13 00.
  uint8_t s[6] = {shown_status,
                  static_cast<uint8_t>(poll & 0xFF),
                  static_cast<uint8_t>(poll >> 8),
                  static_cast<uint8_t>(poll >> 16),
                  shown_state,
                  0};
  std::memcpy(data, s, 6);
  r.received.assign(s, s + 6);
  int rc = Finish(r, kUsbOk);
  // The restart comes after Finish, so the transcript lists GETSTATUS before RESTART. handle_dead_
  // then fails every further request until the radio is opened again.
  if (restart_after) {
    // Manifestation: the radio leaves DFU mode and comes back as a new device.
    Restart(true);
    handle_dead_ = true;
  }
  return rc;
}

// Block 0 returns a one-shot query answer and block 1 the result of the last SPI flash command.
// Blocks from 2 up return memory at the same block addresses that downloads use.
int SimulatedRadio::Upload(SimulatedRequest& r, uint8_t* data, int& transferred) {
  uint16_t length = r.length;
  uint16_t value = r.value;
  if (state_ != kDfuIdle && state_ != kDfuUploadIdle) return Finish(r, kUsbStall);
  if (length == 0) {
    state_ = kDfuIdle;  // the end of an upload
    return Finish(r, kUsbOk);
  }
  std::vector<uint8_t> answer;
  if (value == 0) {
    // An answer queued by the 0xA2 command is given out once. Without one, block 0 returns the
    // default 00 21 41.
    answer = answer0_set_ ? answer0_ : std::vector<uint8_t>{0x00, 0x21, 0x41};
    answer0_set_ = false;
  } else if (value == 1) {
    // Block 1 needs a preceding flash identify or read command and is used up by one upload, so a
    // second upload of block 1 stalls.
    if (block1_ == Block1::Id) {
      answer = answer1_;
    } else if (block1_ == Block1::Read) {
      // A read past the end of the SPI flash stalls without entering the error state.
      if (flash_read_address_ > flash_.size() || length > flash_.size() - flash_read_address_)
        return Finish(r, kUsbStall);
      answer.assign(flash_.begin() + flash_read_address_, flash_.begin() + flash_read_address_ + length);
    } else {
      return Finish(r, kUsbStall);
    }
    block1_ = Block1::None;
  } else {
    if (alternate_ != MemoryAlternate()) return Finish(r, kUsbStall);
    if (faults_.read_protected) {
      // Read-out protection: the memory is not given out.
      state_ = kDfuError;
      status_ = kErrVendor;
      return Finish(r, kUsbStall);
    }
    // value − 2 cannot underflow here, because values 0 and 1 were handled above.
    uint64_t address = address_pointer_ + static_cast<uint64_t>(value - 2) * transfer_size_;
    answer.resize(length);
    if (address > 0xFFFFFFFFu || !ReadData(static_cast<uint32_t>(address), answer.data(), length)) {
      state_ = kDfuError;
      status_ = kErrAddress;
      return Finish(r, kUsbStall);
    }
  }
  size_t n = std::min<size_t>(answer.size(), length);
  // Fault: one byte fewer than asked, which ends the upload as a short frame does.
  if (n > 0 && (faults_.short_answers || (faults_.short_if && faults_.short_if(r)))) --n;
  if (n) std::memcpy(data, answer.data(), n);
  transferred = static_cast<int>(n);
  r.received.assign(answer.begin(), answer.begin() + n);
  // A short frame ends an upload.
  state_ = n < length ? kDfuIdle : kDfuUploadIdle;
  return Finish(r, kUsbOk);
}

// Memory writes need the memory alternate setting. In Normal mode they also need the programming
// permission from command 0x91 0x01, while the other modes write the firmware image without it.
uint8_t SimulatedRadio::Execute(const Pending& p) {
  if (p.block == 0) return ExecuteCommand(p.data);
  if (p.block == 1) return ExecuteFlashCommand(p.data);
  if (alternate_ != MemoryAlternate()) return kErrTarget;
  if (mode_ == Mode::Normal && !programming_) return kErrWrite;
  uint64_t address = address_pointer_ + static_cast<uint64_t>(p.block - 2) * transfer_size_;
  if (address > 0xFFFFFFFFu) return kErrAddress;
  return WriteData(static_cast<uint32_t>(address), p.data.data(), p.data.size());
}

uint8_t SimulatedRadio::ExecuteCommand(const std::vector<uint8_t>& d) {
  // Block 0 commands are recognised by exact length and first byte. Anything else, including a
  // known byte with the wrong length, gives kErrStalledPkt.
  if (d.size() == 5 && d[0] == 0x21) {
    address_pointer_ = Le32(&d[1]);
    return kStatusOk;
  }
  if (d.size() == 5 && d[0] == 0x41) {
    if (alternate_ != MemoryAlternate()) return kErrTarget;
    uint32_t a = Le32(&d[1]);
    if (mode_ == Mode::Normal) {
      // In Normal mode an erase clears the whole 64 KiB block that holds the address, and only if
      // that block lies inside one range: 0x12345 erases 0x10000 to 0x1FFFF.
      Located at = Locate(a & ~0xFFFFu, 0x10000);
      if (!programming_ || !at.bytes) return kErrErase;
      std::fill(at.bytes, at.bytes + 0x10000, 0xFF);
      *at.dirty = true;
      return kStatusOk;
    }
    uint32_t start = 0, size = 0;
    // The sector is found from the radio address, and sectors below kFirmwareBase are refused, so
    // an erase never reaches the bootloader area.
    if (!FirmwareSector(a, start, size) || start < kFirmwareBase) return kErrTarget;  // the bootloader stays
    std::fill(firmware_.begin() + (start - kFirmwareBase), firmware_.begin() + (start - kFirmwareBase + size), 0xFF);
    firmware_dirty_ = true;
    return kStatusOk;
  }
  if (d.size() == 2 && d[0] == 0x91) {
    // 0x01 grants the permission that memory writes and erases and SPI flash writes and erases
    // need. 0x05 schedules a restart at close, in Normal mode only. 0x31 succeeds only in
    // FirmwareUpdate mode.
    switch (d[1]) {
      case 0x01:
        programming_ = true;
        return kStatusOk;
      case 0x05:
        if (mode_ != Mode::Normal) return kErrTarget;
        restart_pending_ = true;
        return kStatusOk;
      case 0x31:
        return mode_ == Mode::FirmwareUpdate ? kStatusOk : kErrTarget;
      default:
        return kErrStalledPkt;
    }
  }
  if (d.size() == 2 && d[0] == 0xA2) {
    auto replaced = faults_.query_answers.find(d[1]);
    // A fault can replace the answer for a query byte. An empty answer, whether replaced or built,
    // is refused.
    std::vector<uint8_t> a = replaced != faults_.query_answers.end() ? replaced->second : QueryAnswer(d[1], model_);
    if (a.empty()) return kErrStalledPkt;
    answer0_ = a;
    answer0_set_ = true;
    return kStatusOk;
  }
  return kErrStalledPkt;
}

bool SimulatedRadio::SpiChipBusy() const {
  // Without a clock the chip is never busy.
  return clock_ && clock_->NowMs() < spi_busy_until_;
}

uint8_t SimulatedRadio::ExecuteFlashCommand(const std::vector<uint8_t>& d) {
  // SPI flash commands exist only in Normal mode. Address checks use the current size of flash_.
  if (mode_ != Mode::Normal || d.empty()) return kErrTarget;
  uint32_t size = static_cast<uint32_t>(flash_.size());
  switch (d[0]) {
    case 0x01:
      // Only sets where the next block-1 upload starts; the length comes with that upload.
      if (d.size() != 5 || Le32(&d[1]) >= size) return kErrAddress;
      flash_read_address_ = Le32(&d[1]);
      block1_ = Block1::Read;
      return kStatusOk;
    case 0x03: {
      if (d.size() != 5 || !programming_) return kErrErase;
      uint32_t a = Le32(&d[1]);
      if (a >= size) return kErrAddress;
      // The 64 KiB block holding the address is erased. Both flash sizes are multiples of 0x10000,
      // so the fill stays inside flash_.
      uint32_t start = a & ~0xFFFFu;
      // The firmware hands the command to the chip and reports success; a busy chip drops it.
      if (SpiChipBusy() || (faults_.spi_erase_ignored && faults_.spi_erase_ignored(start))) {
        // Dropped commands are counted for ignored_spi_commands and still report success, so only
        // reading the flash back shows the loss.
        ++ignored_spi_;
        return kStatusOk;
      }
      std::fill(flash_.begin() + start, flash_.begin() + start + 0x10000, 0xFF);
      flash_dirty_ = true;
      // Starts the busy window in which later erase and write commands are dropped for
      // spi_busy_ms_. Without a clock there is no window.
      if (clock_) spi_busy_until_ = clock_->NowMs() + spi_busy_ms_;
      return kStatusOk;
    }
    case 0x04: {
      // The layout is the command byte, a 4-byte little-endian address, a 4-byte little-endian
      // length, then exactly that many data bytes. A block of 9 + 256 bytes writes 256 bytes.
      if (d.size() < 9 || !programming_) return kErrWrite;
      uint32_t a = Le32(&d[1]);
      uint32_t n = Le32(&d[5]);
      if (n != d.size() - 9) return kErrWrite;
      // Checked without adding, so a + n cannot overflow.
      if (a > size || n > size - a) return kErrAddress;
      if (SpiChipBusy() || (faults_.spi_write_ignored && faults_.spi_write_ignored(a))) {
        ++ignored_spi_;
        return kStatusOk;
      }
      ProgramBytes(flash_.data() + a, d.data() + 9, n);
      flash_dirty_ = true;
      return kStatusOk;
    }
    case 0x05: {
      if (d.size() != 1) return kErrStalledPkt;
      uint32_t id = faults_.flash_id ? *faults_.flash_id : size == 0x1000000 ? kFlashId16MiB : kFlashId1MiB;
      // The ID goes out as its three low bytes, high byte first, then a zero: 0x123456 gives 12 34
      // 56 00.
      answer1_ = {static_cast<uint8_t>(id >> 16), static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id), 0x00};
      block1_ = Block1::Id;
      return kStatusOk;
    }
    default:
      return kErrStalledPkt;
  }
}

// Normal mode writes through Locate with flash semantics. The other modes write the firmware image
// directly and refuse addresses outside kFirmwareBase to kFirmwareEnd.
uint8_t SimulatedRadio::WriteData(uint32_t address, const uint8_t* bytes, size_t length) {
  if (mode_ == Mode::Normal) {
    // A last block may run past the end of a range with erased bytes only.
    for (const FlashRange& r : RangesOf(uv_)) {
      uint32_t end = r.address + r.size;
      // A block that starts in a range and runs past its end is cut at that end when every byte
      // beyond it is 0xFF. At 0x3FC00 with 0x800 bytes in range {0, 0x40000}, the last 0x400 bytes
      // must be 0xFF, and 0x400 bytes are written. Otherwise Locate refuses the block and the
      // write fails with kErrAddress.
      if (address >= r.address && address < end && length > end - address &&
          std::all_of(bytes + (end - address), bytes + length, [](uint8_t b) { return b == 0xFF; }))
        length = end - address;
    }
    Located at = Locate(address, length);
    if (!at.bytes) return kErrAddress;
    ProgramBytes(at.bytes, bytes, length);
    *at.dirty = true;
    return kStatusOk;
  }
  if (address < kFirmwareBase || address >= kFirmwareEnd || length > kFirmwareEnd - address) return kErrAddress;
  ProgramBytes(firmware_.data() + (address - kFirmwareBase), bytes, length);
  firmware_dirty_ = true;
  return kStatusOk;
}

// Normal mode reads only spans that lie inside one range. The other modes never fail.
bool SimulatedRadio::ReadData(uint32_t address, uint8_t* out, size_t length) {
  if (mode_ == Mode::Normal) {
    Located at = Locate(address, length);
    if (!at.bytes) return false;
    std::memcpy(out, at.bytes, length);
    return true;
  }
  // Firmware-update mode: the firmware area reads back; everything else reads as erased.
  for (size_t i = 0; i < length; ++i) {
    // The 64-bit sum keeps an address near 0xFFFFFFFF from wrapping into the firmware area.
    uint64_t a = static_cast<uint64_t>(address) + i;
    out[i] = a >= kFirmwareBase && a < kFirmwareEnd ? firmware_[a - kFirmwareBase] : 0xFF;
  }
  return true;
}

// ---- the bus ----

namespace {
// Forwards each call to its radio and holds a share of it. Close closes the radio and releases it,
// so the bus can open it again and every later call returns kUsbNotOpen.
class SimulatedTransport final : public UsbTransport {
 public:
  explicit SimulatedTransport(std::shared_ptr<SimulatedRadio> radio) : radio_(std::move(radio)) {}
  ~SimulatedTransport() override { Close(); }
  int GetDescriptor(uint8_t type, uint8_t index, uint16_t language, uint16_t length,
                    std::vector<uint8_t>& out) override {
    return radio_ ? radio_->GetDescriptor(type, index, language, length, out) : kUsbNotOpen;
  }
  int SetConfiguration(int value) override { return radio_ ? radio_->SetConfiguration(value) : kUsbNotOpen; }
  int SetInterface(int interface_number, int alternate) override {
    return radio_ ? radio_->SetInterface(interface_number, alternate) : kUsbNotOpen;
  }
  int ControlTransfer(bool to_device, uint8_t request, uint16_t value, uint16_t index, uint8_t* data, uint16_t length,
                      int& transferred) override {
    // transferred is zeroed here as well, so it is set on the kUsbNotOpen path too.
    transferred = 0;
    return radio_ ? radio_->ControlTransfer(to_device, request, value, index, data, length, transferred) : kUsbNotOpen;
  }
  void Close() override {
    if (radio_) radio_->Close();
    radio_.reset();
  }

 private:
  std::shared_ptr<SimulatedRadio> radio_;
};
}  // namespace

std::shared_ptr<SimulatedRadio> SimulatedBus::Add(std::shared_ptr<SimulatedRadio> radio) {
  // The bus keeps a shared reference, and the returned pointer lets the caller go on configuring
  // the radio.
  radios_.push_back(radio);
  return radio;
}

std::vector<UsbDeviceInfo> SimulatedBus::Scan() {
  std::vector<UsbDeviceInfo> out;
  // Unplugged radios are left out, but paths and member_index follow the radio's place in the
  // list. "sim:2" is the second radio even when the first one is unplugged.
  for (size_t i = 0; i < radios_.size(); ++i) {
    if (!radios_[i]->connected()) continue;
    UsbDeviceInfo d;
    d.member_index = static_cast<int32_t>(i);
    d.path = "sim:" + std::to_string(i + 1);
    d.description = "Simulated radio";
    d.enumerator = "SIM";
    d.friendly_name = "Simulated radio " + std::to_string(i + 1);
    d.location = "simulated";
    d.manufacturer = "Varnholt";
    d.service = "simulated";
    out.push_back(std::move(d));
  }
  return out;
}

// Paths are matched against "sim:1", "sim:2" and so on. The radio's own Open result, such as busy,
// or not found when unplugged, is passed through and leaves out empty.
int SimulatedBus::Open(const std::string& path, std::unique_ptr<UsbTransport>& out) {
  out.reset();
  for (size_t i = 0; i < radios_.size(); ++i) {
    if (path != "sim:" + std::to_string(i + 1)) continue;
    int rc = radios_[i]->Open();
    if (rc != kUsbOk) return rc;
    out = std::make_unique<SimulatedTransport>(radios_[i]);
    return kUsbOk;
  }
  return kUsbNotFound;
}

std::unique_ptr<UsbBus> MakeSimulatedBusFromEnvironment() {
  const char* value = std::getenv("VARNHOLT_SIMULATED_RADIO");
  // Unset, empty or "0" means no simulated bus. "1" runs without storage, and any other value
  // names the storage directory.
  if (!value || !*value || std::string(value) == "0") return nullptr;
  auto env = [](const char* name) {
    const char* v = std::getenv(name);
    return std::string(v ? v : "");
  };
  std::string mode_text = env("VARNHOLT_SIMULATED_RADIO_MODE");
  SimulatedRadio::Mode mode = mode_text == "firmware" ? SimulatedRadio::Mode::FirmwareUpdate
                              : mode_text == "stm32"  ? SimulatedRadio::Mode::SystemBootloader
                                                      : SimulatedRadio::Mode::Normal;
  // Only "1" selects the 1 MiB flash.
  uint32_t flash = env("VARNHOLT_SIMULATED_RADIO_FLASH") == "1" ? 0x100000 : 0x1000000;
  // Accepts a whole decimal string up to max. Empty text, text with a trailing suffix such as
  // "250ms", or a value above max gives the fallback.
  auto number = [&](const char* name, uint32_t fallback, uint32_t max) {
    std::string text = env(name);
    if (text.empty()) return fallback;
    char* end = nullptr;
    unsigned long v = std::strtoul(text.c_str(), &end, 10);
    return end && *end == '\0' && v <= max ? static_cast<uint32_t>(v) : fallback;
  };
  uint32_t settle = number("VARNHOLT_SIMULATED_RADIO_SETTLE_MS", 5000, 60000);
  auto bus = std::make_unique<SimulatedBus>(settle);
  auto radio = bus->Add(std::make_shared<SimulatedRadio>(mode, flash));
  std::string model = env("VARNHOLT_SIMULATED_RADIO_MODEL");
  if (!model.empty()) radio->SetModel(SimulatedModelString(model));
  if (std::string(value) != "1") radio->SetStorageDirectory(value);
  if (!env("VARNHOLT_SIMULATED_RADIO_POLL_MS").empty()) {
    uint32_t poll = number("VARNHOLT_SIMULATED_RADIO_POLL_MS", SimulatedRadio::kDataPollMs, 1000);
    radio->SetPollTimeouts(poll, poll);
  }
  // The chip's busy time runs in real time, as the program's own waits do.
  static SystemClock chip_clock;
  // The static clock outlives the radio, which keeps only a pointer to it.
  radio->SetClock(&chip_clock);
  radio->SetSpiBusyMs(number("VARNHOLT_SIMULATED_RADIO_SPI_BUSY_MS", SimulatedRadio::kSpiEraseBusyMs, 60000));
  // An alternate count of 0 parses but is raised to 1 by SetAlternateSettings.
  radio->SetAlternateSettings(static_cast<int>(number("VARNHOLT_SIMULATED_RADIO_ALT_SETTINGS", 2, 8)));
  std::string transcript = env("VARNHOLT_SIMULATED_RADIO_TRANSCRIPT");
  if (!transcript.empty()) radio->SetTranscriptFile(transcript);
  return bus;
}

// Drops dashes and spaces and upper-cases the rest, so "md-uv 380" matches "MDUV380". Names not in
// the table come back exactly as given, not normalized, and IsUvModelString does not count them as
// UV-class.
std::string SimulatedModelString(const std::string& name) {
  std::string key;
  for (char c : name)
    if (c != '-' && c != ' ') key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  static const std::pair<const char*, const char*> kNames[] = {
      {"MD380", SimulatedRadio::kModelMd380},   {"DR780", SimulatedRadio::kModelMd380},
      {"MD390", SimulatedRadio::kModelMd390},   {"MDUV380", SimulatedRadio::kModelMdUv380},
      {"UV380", SimulatedRadio::kModelMdUv380}, {"MDUV390", SimulatedRadio::kModelMdUv390},
      {"UV390", SimulatedRadio::kModelMdUv390}, {"MD2017", SimulatedRadio::kModelMd2017},
      {"2017", SimulatedRadio::kModelMd2017},   {"MD9600", SimulatedRadio::kModelMd9600},
      {"DM1701", SimulatedRadio::kModelDm1701}};
  for (const auto& [k, model] : kNames)
    if (key == k) return model;
  return name;
}

}  // namespace varnholt
