/*
 * Turns each DFU class request into one DfuDevice call. At most one opened device is held in
 * device_, and the atomic open_ flag mirrors its presence for other threads. Every operation but
 * Open checks device_ first and returns kUsbNotOpen without it. GetStatus may drop the device by
 * itself when the reported state is a manifestation state, so callers must expect kUsbNotOpen
 * after that.
 */
#include "radio/DfuProtocol.h"

#include <cstring>

namespace varnholt {

const char* DfuStatusName(uint8_t status) {
  static const char* const kNames[] = {"OK",         "errTARGET",       "errFILE",     "errWRITE",
                                       "errERASE",   "errCHECK_ERASED", "errPROG",     "errVERIFY",
                                       "errADDRESS", "errNOTDONE",      "errFIRMWARE", "errVENDOR",
                                       "errUSBR",    "errPOR",          "errUNKNOWN",  "errSTALLEDPKT"};
  // The table holds 16 names indexed by bStatus, so 4 gives "errERASE" and any value from 16 up
  // gives "unknown".
  return status < sizeof kNames / sizeof kNames[0] ? kNames[status] : "unknown";
}

int DfuProtocol::Open(const std::string& path) {
  // An empty path is refused before Close, so that call leaves an already opened device in place.
  // Any other path drops the old device first, even if the new one then fails to open.
  if (path.empty()) return kUsbInvalidParam;
  Close();
  auto device = std::make_unique<DfuDevice>(bus_);
  int rc = device->OpenDevice(path);
  if (rc != kUsbOk) return rc;
  // The new device is adopted only after it opened, so device_ never holds an unopened one, and
  // open_ is set last.
  device_ = std::move(device);
  open_ = true;
  return kUsbOk;
}

void DfuProtocol::Close() {
  open_ = false;
  device_.reset();
}

int DfuProtocol::GetDeviceDescriptor(uint8_t (&buffer)[18]) {
  if (!device_) return kUsbNotOpen;
  return device_->ReadDeviceDescriptor(buffer) ? kUsbOk : kUsbBadDescriptor;
}

int DfuProtocol::GetStringDescriptor(int index, std::string& text, size_t max_chars) {
  text.clear();
  if (!device_) return kUsbNotOpen;
  return device_->ReadStringDescriptor(index, text, max_chars);
}

int DfuProtocol::GetDfuDescriptor(int& interface_number, int& alternates, uint8_t (&buffer)[9]) {
  if (!device_) return kUsbNotOpen;
  int interfaces = device_->CountInterfaces(0);
  if (interfaces < 1) return kUsbBadDescriptor;
  // Only configuration 0 and its last interface are read. With two interfaces and three
  // alternates, the functional descriptor is taken after alternate 2 of interface 1, while
  // bInterfaceNumber comes from byte 2 of alternate 0's interface descriptor.
  int last = interfaces - 1;
  alternates = device_->CountAlternates(0, last);
  if (alternates < 1) return kUsbBadDescriptor;
  if (!device_->FindDfuDescriptor(0, last, alternates - 1, buffer, sizeof buffer)) return kUsbBadDescriptor;
  uint8_t interface_descriptor[9];
  if (!device_->ReadInterfaceDescriptor(0, last, 0, interface_descriptor)) return kUsbBadDescriptor;
  interface_number = interface_descriptor[2];
  return kUsbOk;
}

int DfuProtocol::SelectConfiguration(int config, int interface, int alternate) {
  if (!device_) return kUsbNotOpen;
  return device_->SelectAlternate(config, interface, alternate);
}

int DfuProtocol::Download(const uint8_t* buffer, uint16_t length, uint16_t block) {
  if (!device_) return kUsbNotOpen;
  return device_->ControlRequest(0, kDfuDnload, block, 0, length, const_cast<uint8_t*>(buffer));
}

int DfuProtocol::Upload(uint8_t* buffer, uint16_t length, uint16_t block) {
  if (!device_) return kUsbNotOpen;
  return device_->ControlRequest(1, kDfuUpload, block, 0, length, buffer);
}

int DfuProtocol::UploadUpTo(uint8_t* buffer, uint16_t length, uint16_t block, int& received) {
  received = 0;
  if (!device_) return kUsbNotOpen;
  return device_->ControlRequest(1, kDfuUpload, block, 0, length, buffer, &received);
}

int DfuProtocol::GetStatus(uint8_t (&status)[6]) {
  // Zeroed first so a failed request leaves no stale bytes; byte 4 of the six-byte reply is
  // bState.
  std::memset(status, 0, sizeof status);
  if (!device_) return kUsbNotOpen;
  int rc = device_->ControlRequest(1, kDfuGetStatus, 0, 0, 6, status);
  if (rc == kUsbOk && (status[4] == kDfuManifest || status[4] == kDfuManifestWaitReset)) Close();
  return rc;
}

int DfuProtocol::ClearStatus() {
  if (!device_) return kUsbNotOpen;
  return device_->ControlRequest(0, kDfuClrStatus, 0, 0, 0, nullptr);
}

int DfuProtocol::GetState(uint8_t& state) {
  state = 0;
  if (!device_) return kUsbNotOpen;
  return device_->ControlRequest(1, kDfuGetState, 0, 0, 1, &state);
}

int DfuProtocol::Abort() {
  if (!device_) return kUsbNotOpen;
  return device_->ControlRequest(0, kDfuAbort, 0, 0, 0, nullptr);
}

}  // namespace varnholt
