// The radios on this machine's USB, through libusb. A device's path is made from its bus and
// port numbers ("usb:1-2.4"), so it stays the same while the radio stays in the same socket.
#include <libusb.h>

#include <algorithm>
#include <cstdio>

#include "radio/LibUsbTransport.h"
#include "radio/SimulatedRadio.h"
#include "radio/UsbDevice.h"

namespace varnholt {

// Maps libusb results to UsbStatus. Any value from 0 up, such as a transfer's byte count, is
// success, and any error code not listed becomes kUsbOther.
int UsbStatusFromLibUsb(int rc) {
  if (rc >= 0) return kUsbOk;
  switch (rc) {
    case LIBUSB_ERROR_IO:
      return kUsbIoError;
    case LIBUSB_ERROR_INVALID_PARAM:
      return kUsbInvalidParam;
    case LIBUSB_ERROR_ACCESS:
      return kUsbAccessDenied;
    case LIBUSB_ERROR_NO_DEVICE:
      return kUsbNoDevice;
    case LIBUSB_ERROR_NOT_FOUND:
      return kUsbNotFound;
    case LIBUSB_ERROR_BUSY:
      return kUsbBusy;
    case LIBUSB_ERROR_TIMEOUT:
      return kUsbTimeout;
    case LIBUSB_ERROR_OVERFLOW:
      return kUsbOverflow;
    case LIBUSB_ERROR_PIPE:
      return kUsbStall;
    case LIBUSB_ERROR_NO_MEM:
      return kUsbNoMemory;
    default:
      return kUsbOther;
  }
}

namespace {

// Every claim, release and SetInterface in this file uses this one interface number.
constexpr int kDfuInterface = 0;

int FromLibUsb(int rc) {
  return UsbStatusFromLibUsb(rc);
}

// Stores the bus number and returns the port chain joined by dots, so ports 2 and 4 give "2.4".
// When n is 0 or negative the chain becomes "0".
std::string PortPath(libusb_device* dev, int& bus_number) {
  bus_number = libusb_get_bus_number(dev);
  uint8_t ports[8];
  int n = libusb_get_port_numbers(dev, ports, sizeof ports);
  std::string chain;
  for (int i = 0; i < n; ++i) chain += (i ? "." : "") + std::to_string(ports[i]);
  if (chain.empty()) chain = "0";
  return chain;
}

// One libusb context for the life of the bus; a machine without USB gives none.
class LibUsbContext {
 public:
  // A failed libusb_init leaves ctx_ null. A DeviceList built on it is then empty, so Scan finds
  // nothing and Open returns kUsbNotFound.
  LibUsbContext() {
    if (libusb_init(&ctx_) != 0) ctx_ = nullptr;
  }
  ~LibUsbContext() {
    if (ctx_) libusb_exit(ctx_);
  }
  LibUsbContext(const LibUsbContext&) = delete;
  LibUsbContext& operator=(const LibUsbContext&) = delete;
  libusb_context* get() const { return ctx_; }

 private:
  libusb_context* ctx_ = nullptr;
};

// The device list of one enumeration, released with the object.
class DeviceList {
 public:
  explicit DeviceList(libusb_context* ctx) {
    if (ctx) {
      // A negative count is an error: the list is dropped and size() is 0. The destructor frees
      // the list and unreferences its devices.
      ssize_t n = libusb_get_device_list(ctx, &list_);
      count_ = n > 0 ? n : 0;
      if (n < 0) list_ = nullptr;
    }
  }
  ~DeviceList() {
    if (list_) libusb_free_device_list(list_, 1);
  }
  DeviceList(const DeviceList&) = delete;
  DeviceList& operator=(const DeviceList&) = delete;
  ssize_t size() const { return count_; }
  libusb_device* operator[](ssize_t i) const { return list_[i]; }

 private:
  libusb_device** list_ = nullptr;
  ssize_t count_ = 0;
};

// A device whose descriptor cannot be read is never treated as a radio.
bool IsRadio(libusb_device* dev) {
  libusb_device_descriptor d{};
  return libusb_get_device_descriptor(dev, &d) == 0 && d.idVendor == kDfuVendorId && d.idProduct == kDfuProductId;
}

std::string DevicePath(libusb_device* dev) {
  int bus = 0;
  std::string chain = PortPath(dev, bus);
  return "usb:" + std::to_string(bus) + "-" + chain;
}

class LibUsbTransport final : public UsbTransport {
 public:
  LibUsbTransport(libusb_device_handle* handle, LibUsbCalls calls) : handle_(handle), calls_(std::move(calls)) {}
  ~LibUsbTransport() override { Close(); }

  int GetDescriptor(uint8_t type, uint8_t index, uint16_t language, uint16_t length,
                    std::vector<uint8_t>& out) override {
    out.clear();
    if (!handle_) return kUsbNotOpen;
    std::vector<uint8_t> buf(length);
    // wValue carries the descriptor type in the high byte and the index in the low byte, so string
    // descriptor 2 (type 3) is requested as 0x0302. The result is cut to the bytes actually
    // returned.
    int rc = calls_.control_transfer(handle_, LIBUSB_ENDPOINT_IN, LIBUSB_REQUEST_GET_DESCRIPTOR,
                                     static_cast<uint16_t>((type << 8) | index), language, buf.data(), length,
                                     kUsbControlTimeoutMs);
    if (rc < 0) return FromLibUsb(rc);
    buf.resize(std::min<size_t>(static_cast<size_t>(rc), length));
    out = std::move(buf);
    return kUsbOk;
  }

  int SetConfiguration(int value) override {
    if (!handle_) return kUsbNotOpen;
    int current = -1;
    // If reading the current configuration fails, the configuration is set anyway.
    if (calls_.get_configuration(handle_, &current) == 0 && current == value) {
      // Already current: setting it again would reset the device's interfaces.
      return ClaimInterface();
    }
    // libusb cannot change the configuration while an interface is claimed, so the claim is
    // released first and taken again after.
    if (claimed_) {
      calls_.release_interface(handle_, kDfuInterface);
      claimed_ = false;
    }
    int rc = calls_.set_configuration(handle_, value);
    if (rc < 0) return FromLibUsb(rc);
    return ClaimInterface();
  }

  int SetInterface(int interface_number, int alternate) override {
    if (!handle_) return kUsbNotOpen;
    // Only interface 0 is accepted, and it is claimed before the alternate is set.
    if (interface_number != kDfuInterface) return kUsbInvalidParam;
    int rc = ClaimInterface();
    if (rc != kUsbOk) return rc;
    return FromLibUsb(calls_.set_interface_alt_setting(handle_, interface_number, alternate));
  }

  int ControlTransfer(bool to_device, uint8_t request, uint16_t value, uint16_t index, uint8_t* data, uint16_t length,
                      int& transferred) override {
    transferred = 0;
    if (!handle_) return kUsbNotOpen;
    // Each transfer claims first, so a transport whose earlier claim failed tries again here.
    int rc = ClaimInterface();
    if (rc != kUsbOk) return rc;
    // 0x21 to the device, 0xA1 from it.
    uint8_t type = static_cast<uint8_t>(static_cast<int>(LIBUSB_REQUEST_TYPE_CLASS) |
                                        static_cast<int>(LIBUSB_RECIPIENT_INTERFACE) |
                                        static_cast<int>(to_device ? LIBUSB_ENDPOINT_OUT : LIBUSB_ENDPOINT_IN));
    rc = calls_.control_transfer(handle_, type, request, value, index, data, length, kUsbControlTimeoutMs);
    if (rc < 0) return FromLibUsb(rc);
    // Never more than was asked for, whatever the layer below says.
    transferred = std::min<int>(rc, length);
    return kUsbOk;
  }

  void Close() override {
    if (!handle_) return;
    // The interface is released before the handle is closed. handle_ is then nulled, so a second
    // Close, as from the destructor, does nothing.
    if (claimed_) calls_.release_interface(handle_, kDfuInterface);
    claimed_ = false;
    calls_.close(handle_);
    handle_ = nullptr;
  }

  // Claims interface 0 for this program alone, once.
  int ClaimInterface() {
    // claimed_ makes repeat calls free; on failure it stays false, so the next operation tries
    // again.
    if (claimed_) return kUsbOk;
    int rc = calls_.claim_interface(handle_, kDfuInterface);
    if (rc < 0) return FromLibUsb(rc);
    claimed_ = true;
    return kUsbOk;
  }

 private:
  libusb_device_handle* handle_;
  LibUsbCalls calls_;
  bool claimed_ = false;
};

class LibUsbBus final : public UsbBus {
 public:
  // member_index is the device's position in this enumeration's list, so it can differ between
  // scans; the path is what Open matches.
  std::vector<UsbDeviceInfo> Scan() override {
    std::vector<UsbDeviceInfo> out;
    DeviceList list(context_.get());
    for (ssize_t i = 0; i < list.size(); ++i) {
      libusb_device* dev = list[i];
      if (!IsRadio(dev)) continue;
      int bus = 0;
      std::string chain = PortPath(dev, bus);
      UsbDeviceInfo d;
      d.member_index = static_cast<int32_t>(i);
      d.path = "usb:" + std::to_string(bus) + "-" + chain;
      d.description = "DFU device";
      d.enumerator = "USB";
      d.friendly_name = "DFU device 0483:DF11";
      d.location = "bus " + std::to_string(bus) + " port " + chain;
      d.service = "libusb";
      out.push_back(std::move(d));
    }
    return out;
  }

  int Open(const std::string& path, std::unique_ptr<UsbTransport>& out) override {
    out.reset();
    DeviceList list(context_.get());
    for (ssize_t i = 0; i < list.size(); ++i) {
      libusb_device* dev = list[i];
      // Open enumerates again and matches the same path Scan builds, so a radio moved to another
      // port is not found under its old path.
      if (!IsRadio(dev) || DevicePath(dev) != path) continue;
      libusb_device_handle* handle = nullptr;
      int rc = libusb_open(dev, &handle);
      if (rc < 0) return FromLibUsb(rc);
      // Asks libusb to detach a kernel driver from interfaces as they are claimed.
      libusb_set_auto_detach_kernel_driver(handle, 1);
      auto transport = std::make_unique<LibUsbTransport>(handle, RealLibUsbCalls());
      // Not shared: a program that already holds the radio makes the open fail.
      rc = transport->ClaimInterface();
      // On a failed claim the transport is destroyed here, and its destructor closes the handle.
      if (rc != kUsbOk) return rc;
      out = std::move(transport);
      return kUsbOk;
    }
    return kUsbNotFound;
  }

 private:
  LibUsbContext context_;
};

}  // namespace

// Each field forwards to the libusb function of the same name, so LibUsbTransport can also be
// built with other calls.
LibUsbCalls RealLibUsbCalls() {
  LibUsbCalls c;
  c.control_transfer = [](libusb_device_handle* h, uint8_t type, uint8_t request, uint16_t value, uint16_t index,
                          unsigned char* data, uint16_t length, unsigned timeout) {
    return libusb_control_transfer(h, type, request, value, index, data, length, timeout);
  };
  c.get_configuration = [](libusb_device_handle* h, int* config) { return libusb_get_configuration(h, config); };
  c.set_configuration = [](libusb_device_handle* h, int config) { return libusb_set_configuration(h, config); };
  c.claim_interface = [](libusb_device_handle* h, int i) { return libusb_claim_interface(h, i); };
  c.release_interface = [](libusb_device_handle* h, int i) { return libusb_release_interface(h, i); };
  c.set_interface_alt_setting = [](libusb_device_handle* h, int i, int alt) {
    return libusb_set_interface_alt_setting(h, i, alt);
  };
  c.close = [](libusb_device_handle* h) { libusb_close(h); };
  return c;
}

std::unique_ptr<UsbTransport> MakeLibUsbTransport(libusb_device_handle* handle, LibUsbCalls calls) {
  return std::make_unique<LibUsbTransport>(handle, std::move(calls));
}

std::unique_ptr<UsbBus> MakeLibUsbBus() {
  return std::make_unique<LibUsbBus>();
}

std::unique_ptr<UsbBus> MakeDefaultUsbBus() {
  // A simulated bus from the environment takes precedence; libusb is used only without one.
  if (auto simulated = MakeSimulatedBusFromEnvironment()) return simulated;
  return MakeLibUsbBus();
}

}  // namespace varnholt
