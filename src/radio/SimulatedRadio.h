// A radio that lives in memory, behind the same USB interface as libusb: its descriptors, the
// DFU 1.1 state machine of an STM32 DfuSe bootloader stack (with its address pointer and erase),
// the radio's own commands, the codeplug memory of its model, an SPI flash chip, the firmware area
// of firmware-update mode, a transcript of every request and faults that tests switch on.
//
// The model decides what the radio answers to the model query (0xA2 0x01) and where it keeps its
// codeplug: an MD-380-class radio in 256 KiB of flash from address 0, a UV-class radio in two
// ranges, 256 KiB from 0 and 13 sectors of 64 KiB from 0x110000. The UV-class radios but the
// DM-1701 also hold their user database in the radio memory from 0x200000 to 0xFFFFFF. A block
// outside these ranges is refused (stalled), as the radio does.
//
// The DFU interface offers two alternate settings, the memory on setting 1; a radio can be made to
// offer only setting 0, where everything is then reached.
//
// The state machine answers like the hardware does: CLRSTATUS outside dfuERROR is itself an
// error (dfuERROR/errUNKNOWN); a download is only taken in dfuIDLE or dfuDNLOAD-IDLE and an upload
// only in dfuIDLE or dfuUPLOAD-IDLE, anything else stalls and leaves the state alone; the first
// GETSTATUS after a download answers dfuDNBUSY with the time the work takes, the work is done
// after that answer, and only the next GETSTATUS answers dfuDNLOAD-IDLE (or dfuERROR with the
// work's status).
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "radio/UsbDevice.h"
#include "support/UserInterfaces.h"

namespace varnholt {

// One request as the radio saw it.
struct SimulatedRequest {
  uint64_t number = 0;  // 1-based, counted over the radio's life
  std::string text;     // e.g. "DNLOAD 0 [91 01]", "UPLOAD 2 1024", "GETSTATUS"
  uint8_t request_type = 0;
  uint8_t request = 0;
  uint16_t value = 0;
  uint16_t index = 0;
  uint16_t length = 0;
  std::vector<uint8_t> data;  // bytes sent to the radio
  bool ok = true;
  std::vector<uint8_t> received;  // bytes the radio answered with
  uint64_t at_ms = 0;             // when it arrived, on the radio's clock (0 without one)
};

// Faults a test switches on. Request numbers count every request of the radio's life, from 1.
struct SimulatedFaults {
  uint64_t fail_request = 0;                                   // this request is refused
  std::function<bool(const SimulatedRequest&)> fail_if;        // requests matching are refused
  bool short_answers = false;                                  // every UPLOAD answers one byte short
  std::function<bool(const SimulatedRequest&)> short_if;       // UPLOADs matching answer one byte short
  bool never_idle = false;                                     // downloads stay busy for ever
  uint32_t stuck_poll_ms = 100;                                // bwPollTimeout while busy for ever
  std::function<bool(const SimulatedRequest&)> busy_if;        // downloads matching stay busy for ever
  std::function<bool(const SimulatedRequest&)> error_if;       // downloads matching end in dfuERROR/errWRITE
  uint64_t disconnect_after = 0;                               // unplugged after this many requests
  std::function<bool(const SimulatedRequest&)> disconnect_if;  // unplugged at a request matching
  bool read_protected = false;                                 // data uploads are refused
  bool zero_transfer_size = false;                             // the descriptor reports wTransferSize 0
  uint16_t dfu_version = 0x011A;                               // bcdDFUVersion of the descriptor
  int open_error = 0;                                          // opening fails with this UsbStatus
  std::optional<std::vector<uint8_t>> device_descriptor;       // replaces the device descriptor
  std::optional<std::vector<uint8_t>> config_descriptor;       // replaces the configuration set
  std::map<int, std::vector<uint8_t>> string_descriptors;      // replaces single string descriptors
  std::optional<uint32_t> flash_id;                            // replaces the SPI flash chip's ID
  std::map<uint8_t, std::vector<uint8_t>> query_answers;       // replaces the answer to an 0xA2 query
  std::function<bool(uint32_t address)> spi_erase_ignored;     // SPI erases of these sectors do nothing
  std::function<bool(uint32_t address)> spi_write_ignored;     // SPI writes at these addresses do nothing
};

class SimulatedRadio {
 public:
  // SystemBootloader: the STM32's own ROM bootloader at the same USB ID, not the radio's.
  enum class Mode { Normal, FirmwareUpdate, SystemBootloader };

  // What the radio's bootloader reports as its manufacturer (string descriptor 1).
  static constexpr const char* kBootloaderManufacturer = "AnyRoad Technology";
  static constexpr const char* kSystemBootloaderManufacturer = "STMicroelectronics";
  // bwPollTimeout the radio reports for a data block and for an erase.
  static constexpr uint32_t kDataPollMs = 5;
  static constexpr uint32_t kErasePollMs = 1000;
  static constexpr uint32_t kCodeplugSize = 0x40000;
  static constexpr uint32_t kFirmwareBase = 0x0800C000;
  static constexpr uint32_t kFirmwareEnd = 0x08100000;
  static constexpr uint32_t kFlashId16MiB = 0xEF4018;
  static constexpr uint32_t kFlashId1MiB = 0xEF4014;
  // What the radios answer to the model query.
  static constexpr const char* kModelMd380 = "DR780";
  static constexpr const char* kModelMd390 = "MD390";
  static constexpr const char* kModelMdUv380 = "MD-UV380";
  static constexpr const char* kModelMdUv390 = "MD-UV390";
  static constexpr const char* kModelMd2017 = "2017";
  static constexpr const char* kModelMd9600 = "MD9600";
  static constexpr const char* kModelDm1701 = "DM-1701";

  // flash_bytes: 0x100000 or 0x1000000. clock and latency_ms: every request waits that long.
  explicit SimulatedRadio(Mode mode = Mode::Normal, uint32_t flash_bytes = 0x1000000, uint16_t transfer_size = 1024);
  ~SimulatedRadio();
  SimulatedRadio(const SimulatedRadio&) = delete;
  SimulatedRadio& operator=(const SimulatedRadio&) = delete;

  // ---- set-up, for tests and the environment ----
  void SetMode(Mode mode);
  Mode GetMode() const;
  // The model string the radio answers (at most 31 bytes). The five UV-class strings give the
  // UV-class memory, anything else the MD-380 class's. The memory starts erased.
  void SetModel(const std::string& model_string);
  std::string model() const;
  bool uv_class() const;
  // Whether the radio keeps a user database in its memory from 0x200000 (UV class but DM-1701).
  bool has_user_database_region() const;
  // How many alternate settings the DFU interface offers (1..8, default 2). With one, the memory
  // is reached on setting 0; otherwise on setting 1.
  void SetAlternateSettings(int count);
  int alternate_settings() const;
  void SetLatency(Clock* clock, uint32_t latency_ms);
  // The clock the SPI flash chip's busy time runs on; without one the chip is never busy.
  void SetClock(Clock* clock);
  // How long the SPI flash chip stays busy after a sector erase; it ignores erases and writes
  // meanwhile, as the real chip does (its datasheet: typically 150 ms, at most 2000 ms).
  void SetSpiBusyMs(uint32_t ms);
  static constexpr uint32_t kSpiEraseBusyMs = 150;
  // SPI erases and writes the chip ignored because it was busy.
  uint64_t ignored_spi_commands() const;
  // The bwPollTimeout reported while a data block and while an erase is worked on.
  void SetPollTimeouts(uint32_t data_ms, uint32_t erase_ms);
  // Appends one line per control transfer to this file (see docs/radio.md); "" stops it.
  void SetTranscriptFile(const std::string& path);
  SimulatedFaults& faults() { return faults_; }
  // Pulls the plug / plugs the radio back in.
  void Unplug();
  void Reconnect();
  bool connected() const;
  // Keeps memory, flash and firmware area in files in a folder: loaded at every open, written
  // (each file whole, atomically) when the device is closed after a change.
  void SetStorageDirectory(const std::string& dir);

  // ---- what tests look at ----
  // The flash that holds the codeplug: its ranges one after the other (MD-380 class: 256 KiB;
  // UV class: 256 KiB, then the 0xD0000 bytes from 0x110000).
  std::vector<uint8_t>& codeplug() { return codeplug_; }
  // The radio memory as a codeplug image carries it (0x40000 or 0xD0000 bytes): the first bytes
  // of codeplug(), since the second range holds the memory's extension at its start.
  std::vector<uint8_t> RadioMemory() const;
  std::vector<uint8_t>& flash() { return flash_; }
  // The user database region of a UV-class radio, radio memory 0x200000-0xFFFFFF (empty for
  // the others).
  std::vector<uint8_t>& userdb() { return userdb_; }
  std::vector<uint8_t>& firmware() { return firmware_; }  // image of 0x0800C000..0x080FFFFF
  const std::vector<SimulatedRequest>& requests() const { return transcript_; }
  // Request texts, and with only the requests that carry data or commands (no status polls).
  std::vector<std::string> Transcript() const;
  std::vector<std::string> Commands() const;
  void ClearTranscript();
  uint64_t request_count() const { return request_count_; }
  int restarts() const { return restarts_; }
  bool programming_mode() const { return programming_; }
  uint8_t dfu_state() const { return state_; }
  uint8_t dfu_status() const { return status_; }

  // ---- what the transport calls ----
  int Open();
  void Close();
  int GetDescriptor(uint8_t type, uint8_t index, uint16_t language, uint16_t length, std::vector<uint8_t>& out);
  int SetConfiguration(int value);
  int SetInterface(int interface_number, int alternate);
  int ControlTransfer(bool to_device, uint8_t request, uint16_t value, uint16_t index, uint8_t* data, uint16_t length,
                      int& transferred);
  bool is_open() const { return open_; }

 private:
  struct Pending {
    uint16_t block = 0;
    std::vector<uint8_t> data;
  };
  int Begin(SimulatedRequest& r);
  int Finish(SimulatedRequest& r, int rc);
  void WriteTranscriptLine(const SimulatedRequest& r, int rc);
  int GetStatus(SimulatedRequest& r, uint8_t* data);
  int Upload(SimulatedRequest& r, uint8_t* data, int& transferred);
  // Runs a download when its status is asked for; returns the DFU status code.
  uint8_t Execute(const Pending& p);
  uint8_t ExecuteCommand(const std::vector<uint8_t>& d);
  uint8_t ExecuteFlashCommand(const std::vector<uint8_t>& d);
  bool SpiChipBusy() const;
  uint8_t WriteData(uint32_t address, const uint8_t* bytes, size_t length);
  bool ReadData(uint32_t address, uint8_t* out, size_t length);
  // The bytes at address..address+length-1 of the radio memory (codeplug ranges, user database
  // region), with the flag that marks them changed; null when they lie outside.
  struct Located {
    uint8_t* bytes = nullptr;
    bool* dirty = nullptr;
  };
  Located Locate(uint32_t address, size_t length);
  int MemoryAlternate() const { return alt_settings_ > 1 ? 1 : 0; }
  void Restart(bool leave_firmware_mode);
  std::vector<uint8_t> BuildDeviceDescriptor() const;
  std::vector<uint8_t> BuildConfigDescriptor() const;
  std::optional<std::vector<uint8_t>> BuildString(int index) const;
  void Load();
  void Save();

  mutable std::mutex mutex_;
  Mode mode_;
  std::string model_ = kModelMd380;
  bool uv_ = false;
  uint16_t transfer_size_;
  Clock* clock_ = nullptr;
  uint32_t latency_ms_ = 0;
  uint32_t spi_busy_ms_ = kSpiEraseBusyMs;
  uint64_t spi_busy_until_ = 0;
  uint64_t ignored_spi_ = 0;
  SimulatedFaults faults_;
  std::string storage_dir_;

  std::vector<uint8_t> codeplug_;
  std::vector<uint8_t> userdb_;
  std::vector<uint8_t> flash_;
  std::vector<uint8_t> firmware_;
  bool codeplug_dirty_ = false, userdb_dirty_ = false, flash_dirty_ = false, firmware_dirty_ = false;
  int alt_settings_ = 2;

  bool connected_ = true;
  bool open_ = false;
  bool handle_dead_ = false;  // the open handle outlived a restart
  int configuration_ = 1;
  int alternate_ = 0;
  uint8_t state_ = 2;   // dfuIDLE
  uint8_t status_ = 0;  // OK
  uint32_t data_poll_ms_ = kDataPollMs;
  uint32_t erase_poll_ms_ = kErasePollMs;
  std::FILE* transcript_file_ = nullptr;
  bool programming_ = false;
  bool restart_pending_ = false;
  uint32_t address_pointer_ = 0;
  std::optional<Pending> pending_;
  std::vector<uint8_t> answer0_;  // what UPLOAD of block 0 returns next
  bool answer0_set_ = false;
  std::vector<uint8_t> answer1_;  // what UPLOAD of block 1 returns next
  uint32_t flash_read_address_ = 0;
  enum class Block1 { None, Id, Read } block1_ = Block1::None;

  std::vector<SimulatedRequest> transcript_;
  uint64_t request_count_ = 0;
  int restarts_ = 0;
};

// A bus with simulated radios on it.
class SimulatedBus final : public UsbBus {
 public:
  explicit SimulatedBus(uint32_t settle_ms = 5000) : settle_ms_(settle_ms) {}
  // Adds a radio; its path is "sim:N" with N counted from 1.
  std::shared_ptr<SimulatedRadio> Add(std::shared_ptr<SimulatedRadio> radio);
  std::shared_ptr<SimulatedRadio> radio(size_t i = 0) const { return i < radios_.size() ? radios_[i] : nullptr; }

  std::vector<UsbDeviceInfo> Scan() override;
  int Open(const std::string& path, std::unique_ptr<UsbTransport>& out) override;
  uint32_t SettleMs() const override { return settle_ms_; }

 private:
  uint32_t settle_ms_;
  std::vector<std::shared_ptr<SimulatedRadio>> radios_;
};

// The simulated radio of VARNHOLT_SIMULATED_RADIO ("1", or a folder that keeps its memory), with
// VARNHOLT_SIMULATED_RADIO_MODE (normal, firmware, stm32), VARNHOLT_SIMULATED_RADIO_MODEL (MD-380
// ... DM-1701, or the string the radio answers), VARNHOLT_SIMULATED_RADIO_FLASH (16, 1: MiB),
// VARNHOLT_SIMULATED_RADIO_SETTLE_MS, VARNHOLT_SIMULATED_RADIO_POLL_MS,
// VARNHOLT_SIMULATED_RADIO_SPI_BUSY_MS (the chip's busy time after an erase, in real time),
// VARNHOLT_SIMULATED_RADIO_ALT_SETTINGS (how many alternate settings the interface offers) and
// VARNHOLT_SIMULATED_RADIO_TRANSCRIPT. Null when the variable is not set.
std::unique_ptr<UsbBus> MakeSimulatedBusFromEnvironment();
// The model string for a VARNHOLT_SIMULATED_RADIO_MODEL value: "MD-380", "MD380" or "DR780" give
// "DR780" and so on for every model (case ignored); any other text is answered as it is.
std::string SimulatedModelString(const std::string& name);

}  // namespace varnholt
