/*
 * Holds the model tests, the model names and the block map: the byte offsets and record counts
 * that ComputeBlockMap sets per model class, where an offset of 0 means the block is absent. It
 * also checks a loaded image's size and header, keeps a CRC in the image's last four bytes, and
 * reads, writes and recognises the model string.
 */
#include "codeplug/Codeplug.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "codeplug/BlankTemplates.h"
#include "support/Text.h"
#include "support/AtomicFile.h"

namespace varnholt {

bool IsSmallClass(int model) {
  return model == kMD380 || model == kMD390 || model == kTP660;
}
bool IsUvClass(int model) {
  // The range tests treat the model codes as ordered: the UV class runs from kMDUV380 to kDM1701,
  // and kTP660 is the last known model.
  return model >= kMDUV380 && model <= kDM1701;
}
bool IsKnownModel(int model) {
  return model >= kMD380 && model <= kTP660;
}

std::string ModelShortName(int model) {
  switch (model) {
    case kMD380:
      return "MD380";
    case kMD390:
      return "MD390";
    case kMDUV380:
      return "UV380";
    case kMDUV390:
      return "UV390";
    case kMD9600:
      return "MD9600";
    case kMD2017:
      return "MD2017";
    case kDM1701:
      return "DM1701";
    case kTP660:
      return "DP880";
    default:
      return "";
  }
}

std::string NewModelName(int model) {
  static const char* const kNames[] = {"MD380", "MD390", "MD-UV380", "MD-UV390", "MD9600", "MD2017", "DM1701"};
  // Indexes kNames by model - kMD380, so the codes from kMD380 to kDM1701 must be consecutive and
  // in kNames order; kTP660 and unknown codes give "".
  return model >= kMD380 && model <= kDM1701 ? kNames[model - kMD380] : "";
}

size_t ImageSizeForModel(int model) {
  if (IsSmallClass(model)) return kSmallImageSize;
  if (IsUvClass(model)) return kLargeImageSize;
  return 0;
}

TemplateId TemplateForModel(int model) {
  switch (model) {
    case kMDUV380:
    case kMDUV390:
      return TemplateId::BLANK_UV390;
    case kMD9600:
      return TemplateId::BLANK_MD9600;
    case kMD2017:
      return TemplateId::BLANK_MD2017;
    case kDM1701:
      return TemplateId::BLANK_DM1701;
    default:
      return TemplateId::BLANK_MD390;
  }
}

void Codeplug::ClearBlockMap() {
  basic_info = buttons = text_messages = basic_keys = enhanced_keys = emergency_systems = 0;
  contact_count = channel_count = rx_group_count = zone_count = zone_members = scan_list_count = 0;
  contacts = channels = rx_groups = zones = zone_extensions = scan_lists = 0;
  dtmf = gps_systems = vfos = 0;
  vfo_count = 0;
}

void ComputeBlockMap(Codeplug& s) {
  s.ClearBlockMap();
  // Offsets shared by every model are set as soon as an image and a model exist; a model outside
  // the known range keeps only these.
  if (s.image.empty() || s.model == kNoModel) return;
  s.basic_info = 0x00135;
  s.buttons = 0x02325;
  s.text_messages = 0x023A5;
  s.enhanced_keys = 0x05BE5;
  s.basic_keys = 0x05C75;
  s.emergency_systems = 0x05C95;
  if (!IsKnownModel(s.model)) return;
  if (IsSmallClass(s.model)) {
    s.contacts = 0x061A5;
    s.contact_count = 1000;
    s.channels = 0x1F025;
    s.channel_count = 1000;
    s.zones = 0x14C05;
    s.zone_count = 250;
    s.zone_members = 16;
  } else {
    s.contacts = 0x70235;
    s.contact_count = 10000;
    s.channels = 0x40235;
    s.channel_count = 3000;
    s.zones = 0x14C05;
    s.zone_count = 250;
    s.zone_members = 64;
    s.zone_extensions = 0x31225;
  }
  s.rx_groups = 0x0EE45;
  s.rx_group_count = 250;
  s.scan_lists = 0x18A85;
  s.scan_list_count = 250;
  s.dtmf = 0x30225;
  s.gps_systems = 0x3EE65;
  if (s.model != kMD380 && s.model != kMD390) {
    s.vfo_count = 2;
    s.vfos = 0x2F125;
  }
  // A block map must never point outside the image: the image size was checked against the
  // model class by the caller, this is the last line of defence.
  size_t end_needed = IsSmallClass(s.model) ? kSmallImageSize : kLargeImageSize;
  if (s.image.size() < end_needed) s.ClearBlockMap();
}

// Returns 0 for a usable image and a distinct negative code for each failed check. An image of the
// raw memory size skips the header tests. The others must start with "DfuSe", have 1 in bytes 5
// and 10, and hold the constant as a little-endian 32-bit value in bytes 6-9.
int ValidateCodeplugImage(const uint8_t* b, long long length) {
  if (!b || length <= 0) return -1;
  size_t n = static_cast<size_t>(length);
  if (n != kSmallImageSize && n != kLargeImageSize && n != kRawMemorySize) return -2;
  if (n == kRawMemorySize) return 0;
  if (std::memcmp(b, "DfuSe", 5) != 0) return -3;
  if (b[5] != 1) return -4;
  uint32_t dfu_size = b[6] | (b[7] << 8) | (b[8] << 16) | (static_cast<uint32_t>(b[9]) << 24);
  if (dfu_size != 0x00040125) return -5;
  if (b[10] != 1) return -6;
  return 0;
}

namespace {
// Standard reflected CRC-32 table, built at compile time.
struct CrcTable {
  uint32_t t[256];
  constexpr CrcTable() : t{} {
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
  }
};
constexpr CrcTable kCrcTable;
}  // namespace

// Starts at all ones and returns the register without the final inversion of plain CRC-32.
uint32_t SuffixCrc(const uint8_t* bytes, size_t length) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < length; ++i) crc = kCrcTable.t[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
  return crc;
}

// The CRC covers every byte but the last four, which receive it little-endian; an image under 4
// bytes is left untouched.
void StoreSuffixCrc(std::vector<uint8_t>& image) {
  if (image.size() < 4) return;
  uint32_t crc = SuffixCrc(image.data(), image.size() - 4);
  size_t o = image.size() - 4;
  for (int i = 0; i < 4; ++i) image[o + i] = static_cast<uint8_t>(crc >> (8 * i));
}

// Reads at most 16 bytes and stops at 0x00, 0xFF or the image end; control bytes are dropped,
// while bytes from 0x7F up are kept.
std::string ReadModelString(const uint8_t* image, size_t length) {
  std::string s;
  for (size_t i = 0; i < 16 && kModelStringOffset + i < length; ++i) {
    uint8_t b = image[kModelStringOffset + i];
    if (b == 0x00 || b == 0xFF) break;
    if (b < 0x20) continue;
    s += static_cast<char>(b);
  }
  return s;
}

void WriteModelString(std::vector<uint8_t>& image, std::string_view model_string) {
  if (image.size() < kModelStringOffset + 16) return;
  uint8_t* p = image.data() + kModelStringOffset;
  std::fill(p, p + 16, 0xFF);
  size_t n = 0;
  for (char c : model_string) {
    // Printable ASCII only: the text comes from a device.
    if (n == 16) break;
    if (c >= 0x20 && c < 0x7F) p[n++] = static_cast<uint8_t>(c);
  }
  // A string of 16 or more printable characters fills the field with no 0x00, and the reader's
  // 16-byte limit still ends it. "MD-UV390" leaves 0x00 at byte 8 and 0xFF after it.
  if (n < 16) p[n] = 0x00;
}

int RecogniseModel(std::string_view model_string, bool ctrl_alt_held) {
  std::string upper = ToUpperAscii(model_string);
  struct Rule {
    const char* prefix;
    int code;
  };
  static const Rule kRules[] = {{"DR780", kMD380},   {"MD390", kMD390}, {"MD-UV380", kMDUV380}, {"MD-UV390", kMDUV390},
                                {"MD9600", kMD9600}, {"2017", kMD2017}, {"DM-1701", kDM1701}};
  // Prefixes are tested in table order on the upper-cased text and the first match wins, so
  // "md-uv390 v1" fails the first three and gives kMDUV390. TP660 is recognised only with
  // ctrl_alt_held.
  for (const Rule& r : kRules)
    if (upper.rfind(r.prefix, 0) == 0) return r.code;
  if (upper.rfind("TP660", 0) == 0 && ctrl_alt_held) return kTP660;
  return kNoModel;
}

std::string PrintableModelString(std::string_view model_string) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : model_string) {
    // A non-printable byte becomes \x and two upper-case hex digits, so 0x1B gives "\x1B".
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace varnholt
