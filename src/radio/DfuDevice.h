// One opened DFU device: its kept descriptors and the few operations the DFU layer is built
// on. Every descriptor read from the device is bounds-checked here before anything uses it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "radio/UsbDevice.h"

namespace varnholt {

class DfuDevice {
 public:
  explicit DfuDevice(UsbBus& bus) : bus_(bus) {}
  ~DfuDevice() { CloseDevice(); }
  DfuDevice(const DfuDevice&) = delete;
  DfuDevice& operator=(const DfuDevice&) = delete;

  // Opens the device and reads its device descriptor and the descriptor set of every
  // configuration. 0 or a UsbStatus.
  int OpenDevice(const std::string& path);
  // Releases the device and the kept descriptors; allowed on an unopened device.
  void CloseDevice();
  bool IsOpen() const { return transport_ != nullptr; }

  // The kept 18-byte standard device descriptor.
  bool ReadDeviceDescriptor(uint8_t (&out)[18]) const;
  int CountInterfaces(int config) const;
  int CountAlternates(int config, int interface) const;
  // The first DFU functional descriptor (type 0x21) after that alternate's interface descriptor
  // and before the next one. Fails when there is none or it is longer than the buffer; a
  // shorter one is copied and the rest of the buffer zeroed.
  bool FindDfuDescriptor(int config, int interface, int alternate, uint8_t* buffer, size_t length) const;
  bool ReadInterfaceDescriptor(int config, int interface, int alternate, uint8_t (&out)[9]) const;
  // A string descriptor as UTF-8 text, at most max_chars bytes, control characters replaced.
  // Index 0 always fails.
  int ReadStringDescriptor(int index, std::string& text, size_t max_chars);
  // Makes the configuration current and the alternate active on the interface. After a failure
  // every later operation fails until the device is closed and opened again.
  int SelectAlternate(int config, int interface, int alternate);
  // One class request; direction 0 to the device, 1 from it. From the device it succeeds only
  // when exactly `length` bytes arrive, unless `received` is given: then any number up to
  // `length` is taken and stored there.
  int ControlRequest(int direction, uint8_t request, uint16_t value, uint16_t index, uint16_t length, uint8_t* data,
                     int* received = nullptr);

 private:
  struct Alternate {
    std::vector<uint8_t> interface_descriptor;            // at least 9 bytes
    std::vector<std::vector<uint8_t>> class_descriptors;  // those that follow it
  };
  struct Interface {
    int number = 0;
    std::vector<Alternate> alternates;
  };
  struct Configuration {
    int value = 0;
    std::vector<Interface> interfaces;
  };
  static bool ParseConfiguration(const std::vector<uint8_t>& bytes, Configuration& out);
  const Alternate* FindAlternate(int config, int interface, int alternate) const;

  UsbBus& bus_;
  std::unique_ptr<UsbTransport> transport_;
  std::vector<uint8_t> device_descriptor_;
  std::vector<Configuration> configurations_;
  uint16_t language_ = 0;
  bool language_known_ = false;
  bool unusable_ = false;
};

}  // namespace varnholt
