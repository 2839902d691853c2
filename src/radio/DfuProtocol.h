// The DFU request layer: at most one opened device and one operation per DFU 1.1 class request.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "radio/DfuDevice.h"

namespace varnholt {

// DFU 1.1 class requests.
enum DfuRequest : uint8_t {
  kDfuDetach = 0,
  kDfuDnload = 1,
  kDfuUpload = 2,
  kDfuGetStatus = 3,
  kDfuClrStatus = 4,
  kDfuGetState = 5,
  kDfuAbort = 6,
};

// DFU 1.1 states.
enum DfuState : uint8_t {
  kAppIdle = 0,
  kAppDetach = 1,
  kDfuIdle = 2,
  kDfuDnloadSync = 3,
  kDfuDnbusy = 4,
  kDfuDnloadIdle = 5,
  kDfuManifestSync = 6,
  kDfuManifest = 7,
  kDfuManifestWaitReset = 8,
  kDfuUploadIdle = 9,
  kDfuError = 10,
};

// Text for a DFU status code (bStatus): "OK", "errWRITE" ...
const char* DfuStatusName(uint8_t status);

class DfuProtocol {
 public:
  explicit DfuProtocol(UsbBus& bus) : bus_(bus) {}
  DfuProtocol(const DfuProtocol&) = delete;
  DfuProtocol& operator=(const DfuProtocol&) = delete;

  // Every operation returns 0 or a UsbStatus; all but Open fail with kUsbNotOpen without a device.
  int Open(const std::string& path);
  void Close();
  // Safe to ask from any thread.
  bool IsOpen() const { return open_.load(); }

  int GetDeviceDescriptor(uint8_t (&buffer)[18]);
  int GetStringDescriptor(int index, std::string& text, size_t max_chars);
  // Configuration 0, its last interface: the number of that interface's alternate settings, the
  // functional descriptor after the last one, and bInterfaceNumber of alternate setting 0.
  int GetDfuDescriptor(int& interface_number, int& alternates, uint8_t (&buffer)[9]);
  int SelectConfiguration(int config, int interface, int alternate);
  int Download(const uint8_t* buffer, uint16_t length, uint16_t block);
  int Upload(uint8_t* buffer, uint16_t length, uint16_t block);
  // An upload of at most `length` bytes that takes a shorter answer; `received` says how many came.
  int UploadUpTo(uint8_t* buffer, uint16_t length, uint16_t block, int& received);
  // On success with a manifestation state the device is about to reset, so it is let go.
  int GetStatus(uint8_t (&status)[6]);
  int ClearStatus();
  int GetState(uint8_t& state);
  int Abort();

 private:
  UsbBus& bus_;
  std::unique_ptr<DfuDevice> device_;
  std::atomic<bool> open_{false};
};

}  // namespace varnholt
