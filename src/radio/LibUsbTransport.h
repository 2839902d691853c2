// The libusb side of an opened radio. The calls into libusb go through a table so that a test
// can stand in for libusb and see what the transport asks of it.
#pragma once

#include <libusb.h>

#include <functional>
#include <memory>

#include "radio/UsbDevice.h"

namespace varnholt {

// Every control transfer gives up after this long.
inline constexpr unsigned kUsbControlTimeoutMs = 5000;

struct LibUsbCalls {
  std::function<int(libusb_device_handle*, uint8_t request_type, uint8_t request, uint16_t value, uint16_t index,
                    unsigned char* data, uint16_t length, unsigned timeout_ms)>
      control_transfer;
  std::function<int(libusb_device_handle*, int* configuration)> get_configuration;
  std::function<int(libusb_device_handle*, int configuration)> set_configuration;
  std::function<int(libusb_device_handle*, int interface_number)> claim_interface;
  std::function<int(libusb_device_handle*, int interface_number)> release_interface;
  std::function<int(libusb_device_handle*, int interface_number, int alternate)> set_interface_alt_setting;
  std::function<void(libusb_device_handle*)> close;
};

// The table of the real libusb functions.
LibUsbCalls RealLibUsbCalls();

// A transport over an opened handle; it owns the handle and closes it through calls.close.
std::unique_ptr<UsbTransport> MakeLibUsbTransport(libusb_device_handle* handle, LibUsbCalls calls);

// A libusb result (a count or a LIBUSB_ERROR code) as a UsbStatus.
int UsbStatusFromLibUsb(int rc);

}  // namespace varnholt
