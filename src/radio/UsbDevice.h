// USB access for the radio link: the devices a scan finds and the raw operations on an opened
// one. Implemented over libusb and by the simulated radio; everything above this layer (the
// descriptor parsing included) is shared by both.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace varnholt {

// The radios present themselves as ST DFU devices, in normal and in firmware-update mode.
inline constexpr uint16_t kDfuVendorId = 0x0483;
inline constexpr uint16_t kDfuProductId = 0xDF11;

// The udev rule shipped in resources/ that gives the logged-in user access to such devices.
inline constexpr const char* kUdevRuleName = "60-varnholt-dfu.rules";

// One device found by a scan.
struct UsbDeviceInfo {
  int32_t member_index = 0;  // position in the enumeration of that scan
  std::string path;          // what is opened
  std::string description;
  std::string enumerator;
  std::string friendly_name;
  std::string location;
  std::string manufacturer;
  std::string service;
};

// Result of a USB operation: 0 or one of these negative codes.
enum UsbStatus : int {
  kUsbOk = 0,
  kUsbIoError = -1,
  kUsbInvalidParam = -2,
  kUsbAccessDenied = -3,
  kUsbNoDevice = -4,  // the device went away
  kUsbNotFound = -5,  // no device with that path
  kUsbBusy = -6,      // another program holds it
  kUsbTimeout = -7,
  kUsbOverflow = -8,
  kUsbStall = -9,  // the device refused the request
  kUsbNotOpen = -10,
  kUsbNoMemory = -11,
  kUsbShortAnswer = -12,  // fewer bytes arrived than asked for
  kUsbBadDescriptor = -13,
  kUsbUnusable = -14,  // selecting a setting failed earlier; close and open again
  kUsbOther = -99,
};
const char* UsbStatusText(int status);

// An opened device: raw descriptors and control transfers.
class UsbTransport {
 public:
  virtual ~UsbTransport() = default;
  // Standard GET_DESCRIPTOR of up to `length` bytes; `out` receives what arrived.
  virtual int GetDescriptor(uint8_t type, uint8_t index, uint16_t language, uint16_t length,
                            std::vector<uint8_t>& out) = 0;
  // SET_CONFIGURATION with a bConfigurationValue.
  virtual int SetConfiguration(int value) = 0;
  // SET_INTERFACE: an alternate setting of an interface.
  virtual int SetInterface(int interface_number, int alternate) = 0;
  // One class-specific, interface-recipient control transfer (bmRequestType 0x21 or 0xA1).
  // To the device it sends `length` bytes; from the device it reads at most `length` bytes and
  // reports how many arrived in `transferred`.
  virtual int ControlTransfer(bool to_device, uint8_t request, uint16_t value, uint16_t index, uint8_t* data,
                              uint16_t length, int& transferred) = 0;
  // Gives the device back; later calls fail with kUsbNotOpen.
  virtual void Close() = 0;
};

// Finds and opens the radios.
class UsbBus {
 public:
  virtual ~UsbBus() = default;
  // Every present 0483:DF11 device, in a stable order.
  virtual std::vector<UsbDeviceInfo> Scan() = 0;
  // Opens the device with that path for this program alone.
  virtual int Open(const std::string& path, std::unique_ptr<UsbTransport>& out) = 0;
  // How long a radio needs after being told to restart before the next job may start.
  virtual uint32_t SettleMs() const { return 5000; }
};

// The radios on this machine's USB, through libusb. Lists nothing when there is no USB access.
std::unique_ptr<UsbBus> MakeLibUsbBus();
// The bus the program uses: the simulated radio when VARNHOLT_SIMULATED_RADIO is set, else libusb.
std::unique_ptr<UsbBus> MakeDefaultUsbBus();

}  // namespace varnholt
