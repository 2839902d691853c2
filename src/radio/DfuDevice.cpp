/*
 * Keeps an open USB device together with a parsed copy of its descriptors for DFU use. OpenDevice
 * reads the device descriptor and each configuration's descriptor set and builds a tree of
 * configurations, interfaces and alternates. It keeps the transport and the tree only when all of
 * them parsed, and the query methods then answer from that copy. ReadStringDescriptor,
 * SelectAlternate and ControlRequest talk to the device. A failed SelectAlternate marks the device
 * unusable, and queries and requests then refuse until CloseDevice or the next OpenDevice clears
 * the mark.
 */
#include "radio/DfuDevice.h"

#include <algorithm>
#include <cstring>

#include "codeplug/Encodings.h"

namespace varnholt {

namespace {
// These are the standard USB descriptor type codes; 0x21 is the DFU functional descriptor.
constexpr uint8_t kDescriptorDevice = 1;
constexpr uint8_t kDescriptorConfiguration = 2;
constexpr uint8_t kDescriptorString = 3;
constexpr uint8_t kDescriptorInterface = 4;
constexpr uint8_t kDescriptorDfuFunctional = 0x21;
// A configuration's descriptor set is read into one buffer of this size.
constexpr uint16_t kConfigurationBufferSize = 512;
// More configurations than this is not a radio.
constexpr int kMaxConfigurations = 8;
// US English, used when the device's language list cannot be read.
constexpr uint16_t kDefaultLanguage = 0x0409;
}  // namespace

const char* UsbStatusText(int status) {
  switch (status) {
    case kUsbOk:
      return "ok";
    case kUsbIoError:
      return "input/output error";
    case kUsbInvalidParam:
      return "invalid parameter";
    case kUsbAccessDenied:
      return "permission denied";
    case kUsbNoDevice:
      return "device disconnected";
    case kUsbNotFound:
      return "device not found";
    case kUsbBusy:
      return "device busy";
    case kUsbTimeout:
      return "timed out";
    case kUsbOverflow:
      return "overflow";
    case kUsbStall:
      return "request refused";
    case kUsbNotOpen:
      return "device not open";
    case kUsbNoMemory:
      return "out of memory";
    case kUsbShortAnswer:
      return "short answer";
    case kUsbBadDescriptor:
      return "bad descriptor";
    case kUsbUnusable:
      return "device unusable";
    default:
      return "USB error";
  }
}

// CloseDevice runs first, so a failed open leaves nothing open or cached. Each later failure
// closes the new transport, and the members stay empty until the commit at the end.
int DfuDevice::OpenDevice(const std::string& path) {
  CloseDevice();
  if (path.empty()) return kUsbInvalidParam;
  std::unique_ptr<UsbTransport> transport;
  int rc = bus_.Open(path, transport);
  if (rc != kUsbOk) return rc;
  if (!transport) return kUsbOther;

  std::vector<uint8_t> device;
  rc = transport->GetDescriptor(kDescriptorDevice, 0, 0, 18, device);
  if (rc != kUsbOk) return transport->Close(), rc;
  if (device.size() < 18 || device[0] < 18 || device[1] != kDescriptorDevice)
    return transport->Close(), kUsbBadDescriptor;
  device.resize(18);

  // Byte 17 is the configuration count, capped at kMaxConfigurations; a count of zero is a bad
  // descriptor.
  int config_count = std::min<int>(device[17], kMaxConfigurations);
  if (config_count < 1) return transport->Close(), kUsbBadDescriptor;
  std::vector<Configuration> configurations;
  for (int i = 0; i < config_count; ++i) {
    std::vector<uint8_t> bytes;
    rc =
        transport->GetDescriptor(kDescriptorConfiguration, static_cast<uint8_t>(i), 0, kConfigurationBufferSize, bytes);
    if (rc != kUsbOk) return transport->Close(), rc;
    Configuration c;
    if (!ParseConfiguration(bytes, c)) return transport->Close(), kUsbBadDescriptor;
    configurations.push_back(std::move(c));
  }
  transport_ = std::move(transport);
  device_descriptor_ = std::move(device);
  configurations_ = std::move(configurations);
  return kUsbOk;
}

void DfuDevice::CloseDevice() {
  if (transport_) transport_->Close();
  transport_.reset();
  device_descriptor_.clear();
  configurations_.clear();
  language_known_ = false;
  unusable_ = false;
}

// Walks the descriptor set; every length is checked against what arrived, and a descriptor
// that would run past the end ends the walk.
bool DfuDevice::ParseConfiguration(const std::vector<uint8_t>& bytes, Configuration& out) {
  // Byte 5 is the configuration value, and bytes 2-3 hold the little-endian total length, cut to
  // what arrived. For example, a total of 64 with 32 bytes received walks only 32 bytes. The walk
  // starts after the configuration descriptor's own length.
  if (bytes.size() < 9 || bytes[0] < 9 || bytes[1] != kDescriptorConfiguration) return false;
  out.value = bytes[5];
  size_t total = std::min<size_t>(bytes.size(), static_cast<size_t>(bytes[2] | (bytes[3] << 8)));
  Alternate* current = nullptr;
  for (size_t pos = bytes[0]; pos + 2 <= total;) {
    size_t len = bytes[pos];
    if (len < 2 || pos + len > total) break;
    uint8_t type = bytes[pos + 1];
    // Alternates are grouped under their interface number in the order they are met. An interface
    // descriptor shorter than 9 bytes is dropped, along with every descriptor after it up to the
    // next interface.
    if (type == kDescriptorInterface) {
      current = nullptr;
      if (len >= 9) {
        int number = bytes[pos + 2];
        auto it = std::find_if(out.interfaces.begin(), out.interfaces.end(),
                               [&](const Interface& i) { return i.number == number; });
        if (it == out.interfaces.end()) {
          out.interfaces.push_back(Interface{number, {}});
          it = out.interfaces.end() - 1;
        }
        it->alternates.push_back(Alternate{std::vector<uint8_t>(bytes.begin() + pos, bytes.begin() + pos + len), {}});
        current = &it->alternates.back();
      }
    } else if (current) {
      current->class_descriptors.emplace_back(bytes.begin() + pos, bytes.begin() + pos + len);
    }
    pos += len;
  }
  return true;
}

bool DfuDevice::ReadDeviceDescriptor(uint8_t (&out)[18]) const {
  if (!transport_ || unusable_ || device_descriptor_.size() < 18) return false;
  std::memcpy(out, device_descriptor_.data(), 18);
  return true;
}

// Interfaces are addressed by their position in the list, not by interface number. CountAlternates
// and FindAlternate range-check through this method, so a bad config yields 0 there too.
int DfuDevice::CountInterfaces(int config) const {
  if (!transport_ || unusable_ || config < 0 || config >= static_cast<int>(configurations_.size())) return 0;
  return static_cast<int>(configurations_[config].interfaces.size());
}

int DfuDevice::CountAlternates(int config, int interface) const {
  if (interface < 0 || interface >= CountInterfaces(config)) return 0;
  return static_cast<int>(configurations_[config].interfaces[interface].alternates.size());
}

const DfuDevice::Alternate* DfuDevice::FindAlternate(int config, int interface, int alternate) const {
  if (alternate < 0 || alternate >= CountAlternates(config, interface)) return nullptr;
  return &configurations_[config].interfaces[interface].alternates[alternate];
}

// Only the first DFU functional descriptor counts. If it is longer than length, the call fails
// without looking further; otherwise buffer is zero-filled to length and the descriptor is copied
// in.
bool DfuDevice::FindDfuDescriptor(int config, int interface, int alternate, uint8_t* buffer, size_t length) const {
  const Alternate* a = FindAlternate(config, interface, alternate);
  if (!a || !buffer) return false;
  for (const auto& d : a->class_descriptors) {
    if (d[1] != kDescriptorDfuFunctional) continue;
    if (d.size() > length) return false;
    std::memset(buffer, 0, length);
    std::memcpy(buffer, d.data(), d.size());
    return true;
  }
  return false;
}

bool DfuDevice::ReadInterfaceDescriptor(int config, int interface, int alternate, uint8_t (&out)[9]) const {
  const Alternate* a = FindAlternate(config, interface, alternate);
  if (!a) return false;
  // Stored interface descriptors are always at least 9 bytes, because the parser keeps only those.
  std::memcpy(out, a->interface_descriptor.data(), 9);
  return true;
}

int DfuDevice::ReadStringDescriptor(int index, std::string& text, size_t max_chars) {
  text.clear();
  if (!transport_) return kUsbNotOpen;
  if (unusable_) return kUsbUnusable;
  if (index < 1 || index > 255) return kUsbInvalidParam;
  // Index 0 is the language list itself, which is why only 1-255 are accepted. The language is
  // asked for once per open and then cached.
  if (!language_known_) {
    // The first language the device offers; the device's answer decides nothing else.
    std::vector<uint8_t> langs;
    language_ = kDefaultLanguage;
    if (transport_->GetDescriptor(kDescriptorString, 0, 0, 255, langs) == kUsbOk && langs.size() >= 4 &&
        langs[0] >= 4 && langs[1] == kDescriptorString)
      language_ = static_cast<uint16_t>(langs[2] | (langs[3] << 8));
    language_known_ = true;
  }
  std::vector<uint8_t> bytes;
  int rc = transport_->GetDescriptor(kDescriptorString, static_cast<uint8_t>(index), language_, 255, bytes);
  if (rc != kUsbOk) return rc;
  if (bytes.size() < 3 || bytes[1] != kDescriptorString) return kUsbBadDescriptor;
  // The length byte is capped by the bytes received. Units are little-endian from byte 2, and an
  // odd last byte is dropped.
  size_t len = std::min<size_t>(bytes[0], bytes.size());
  std::u16string units;
  for (size_t i = 2; i + 1 < len; i += 2) units.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
  std::string utf8 = Utf16ToUtf8(units);
  // A device's text goes into a log: no line breaks or other control characters from it.
  for (char& c : utf8)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  // max_chars counts bytes. For "abcdé", where é takes bytes 4 and 5, and max_chars 5, byte 5 is a
  // continuation byte, so the cut backs up to 4 and leaves "abcd".
  if (utf8.size() > max_chars) {
    size_t cut = max_chars;
    while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80) --cut;  // whole characters only
    utf8.resize(cut);
  }
  text = std::move(utf8);
  return kUsbOk;
}

// Sets the configuration by its value, then the interface and alternate from bytes 2 and 3 of the
// stored interface descriptor. Any failure marks the device unusable until it is reopened.
int DfuDevice::SelectAlternate(int config, int interface, int alternate) {
  if (!transport_) return kUsbNotOpen;
  if (unusable_) return kUsbUnusable;
  const Alternate* a = FindAlternate(config, interface, alternate);
  if (!a) return kUsbInvalidParam;
  int rc = transport_->SetConfiguration(configurations_[config].value);
  if (rc == kUsbOk) rc = transport_->SetInterface(a->interface_descriptor[2], a->interface_descriptor[3]);
  if (rc != kUsbOk) unusable_ = true;
  return rc;
}

int DfuDevice::ControlRequest(int direction, uint8_t request, uint16_t value, uint16_t index, uint16_t length,
                              uint8_t* data, int* received) {
  if (!transport_) return kUsbNotOpen;
  if (unusable_) return kUsbUnusable;
  if (length > 0 && !data) return kUsbInvalidParam;
  int transferred = 0;
  int rc = transport_->ControlTransfer(direction == 0, request, value, index, data, length, transferred);
  if (rc != kUsbOk) return rc;
  if (transferred < 0 || transferred > length) return kUsbOverflow;
  // When received is given, a short answer is accepted and its length reported: asking for 6 bytes
  // and getting 4 returns ok with 4. Without received, the same answer returns kUsbShortAnswer.
  if (received) {
    *received = transferred;
    return kUsbOk;
  }
  if (transferred != length) return kUsbShortAnswer;
  return kUsbOk;
}

}  // namespace varnholt
