/*
 * Reads and writes the basic information block and the identity fields around it in a codeplug
 * image. It also maps band codes 0 to 3 to captions, "low-high" MHz range text, and the four-digit
 * BCD limits stored in the block. Read functions return empty strings or -1 when there is nothing
 * to read. StoreBand and FillBasicInfoDefaults write the raw bytes. CountChannelsOutsideBands
 * walks the used channel records and checks each frequency against the band pair it is given.
 */
#include "codeplug/BasicInfo.h"

#include <cstdio>
#include <cstring>

#include "codeplug/ChannelBlock.h"
#include "codeplug/Encodings.h"
#include "support/Translate.h"

namespace varnholt {

const std::array<std::string, 4>& BandCaptions() {
  static const std::array<std::string, 4> captions = {
      VN("Caption", "136MHz .. 174MHz "), VN("Caption", "350MHz .. 400MHz "), VN("Caption", "400MHz .. 480MHz "),
      VN("Caption", "450MHz .. 520MHz ")};
  return captions;
}

const std::array<ModelCaption, 7>& BasicPageModels() {
  static const std::array<ModelCaption, 7> models = {{{1, "DR780 (MD-380)"},
                                                      {2, "MD390 (MD-390)"},
                                                      {3, "UV380 (MD-UV380)"},
                                                      {4, "UV390 (MD-UV390)"},
                                                      {5, "MD9600 (MD9600)"},
                                                      {6, "MD2017 (2017)"},
                                                      {7, "DM1701 (DM-1701)"}}};
  return models;
}

std::string BandCaption(int code) {
  // Codes outside 0 to 3 give an empty string rather than an out-of-range array access.
  return code >= 0 && code < 4 ? BandCaptions()[code] : std::string();
}

int BandCodeFromRange(std::string_view text) {
  // Matches by building each code's range text and comparing it, so accepted input always agrees
  // with what BandRangeText prints.
  for (int code = 0; code < 4; ++code)
    if (text == BandRangeText(code)) return code;
  return -1;
}

std::string BandRangeText(int code) {
  std::optional<BandRange> r = code >= 0 && code < 4 ? BandLimits(static_cast<uint8_t>(code)) : std::nullopt;
  if (!r) return {};
  // Integer division drops any fraction of a megahertz from each limit.
  return std::to_string(r->low_hz / 1000000) + "-" + std::to_string(r->high_hz / 1000000);
}

namespace {
// A limit as the block holds it: 100 kHz units in four BCD digits, low byte first.
void StoreLimit(uint8_t* p, uint32_t hz) {
  // Example: 136 000 000 Hz is 1360 units, which gives BCD 0x1360, stored as byte 0x60 then byte
  // 0x13.
  uint32_t units = hz / 100000;
  uint16_t bcd = static_cast<uint16_t>(((units / 1000) % 10) << 12 | ((units / 100) % 10) << 8 |
                                       ((units / 10) % 10) << 4 | (units % 10));
  p[0] = static_cast<uint8_t>(bcd & 0xFF);
  p[1] = static_cast<uint8_t>(bcd >> 8);
}
}  // namespace

bool StoreBand(Codeplug& slot, int which, int code) {
  // Rejects any bad argument before anything is written, so a false return leaves the image
  // unchanged.
  if (which < 0 || which > 1 || code < 0 || code > 3) return false;
  std::optional<BandRange> r = BandLimits(static_cast<uint8_t>(code));
  if (!r || !slot.loaded() || slot.image.size() < kBasicInfoOffset + 12) return false;
  uint8_t* b = slot.image.data() + kBasicInfoOffset;
  b[1 + which] = static_cast<uint8_t>(code);
  // Band A's limits occupy block bytes 4 to 7 and band B's occupy bytes 8 to 11, each as a low
  // limit followed by a high limit.
  uint8_t* limits = b + (which == 0 ? 4 : 8);
  StoreLimit(limits, r->low_hz);
  StoreLimit(limits + 2, r->high_hz);
  return true;
}

int CountChannelsOutsideBands(const Codeplug& slot, int band_a, int band_b) {
  int n = 0;
  for (int i = 0; i < slot.channel_count; ++i) {
    const uint8_t* r = ChannelRecord(slot, i);
    // The count ends at the first missing or unused record; used records after a gap are not
    // examined.
    if (!r || !IsRecordUsed(r + kChannelNameOffset)) break;
    for (size_t off : {channel_fields::kRxFreq.offset, channel_fields::kTxFreq.offset}) {
      std::optional<uint32_t> hz = DecodeFrequency(r + off);
      // A frequency that clamping would change lies outside both bands. A channel is counted at
      // most once, and an undecodable frequency is not counted.
      if (hz && ClampToBands(*hz, slot.model, static_cast<uint8_t>(band_a), static_cast<uint8_t>(band_b)) != *hz) {
        ++n;
        break;
      }
    }
  }
  return n;
}

namespace {
char Digit(uint8_t nibble) {
  return static_cast<char>(0x30 + (nibble & 0x0F));
}

std::string Latin1ToUtf8(uint8_t b) {
  std::string s;
  if (b < 0x80) {
    s += static_cast<char>(b);
  } else {
    // Example: 0xE9 becomes the two bytes 0xC3 0xA9.
    s += static_cast<char>(0xC0 | (b >> 6));
    s += static_cast<char>(0x80 | (b & 0x3F));
  }
  return s;
}
}  // namespace

std::string FormatVersion(const uint8_t* v) {
  if (v[0] == 0xFF) return "";
  char buf[64];
  std::snprintf(buf, sizeof buf, "V%d%d.%d%d", v[0], v[1], v[2], v[3]);
  return buf;
}

BasicInfoTexts ReadBasicInfoTexts(const Codeplug& slot) {
  BasicInfoTexts t;
  // A slot that is not loaded, or an image smaller than kSmallImageSize, returns the defaults:
  // band codes -1 and empty texts.
  if (!slot.loaded() || slot.image.size() < kSmallImageSize) return t;
  const uint8_t* im = slot.image.data();
  t.band_a = im[kBasicInfoOffset + 1];
  t.band_b = im[kBasicInfoOffset + 2];

  for (int i = 0; i < 16; ++i) {
    uint8_t b = im[kSerialNumberOffset + i];
    // At most 16 bytes are read, stopping at 0x00 or 0xFF. Bytes below 0x20 or above 0x7F are
    // skipped, not copied.
    if (b == 0x00 || b == 0xFF) break;
    if (b < 0x20 || b > 0x7F) continue;
    t.serial_number += static_cast<char>(b);
  }

  t.hardware_version = FormatVersion(im + kHardwareVersionOffset);
  t.cps_version = FormatVersion(im + kCpsVersionOffset);

  const uint8_t* mcu = im + kMcuVersionOffset;
  if (mcu[0] != 0xFF) {
    // The first byte becomes a character, then six BCD nibbles follow with a dot after the third.
    // For example, 'S', 0x01, 0x23, 0x45 gives "S012.345".
    t.mcu_version = Latin1ToUtf8(mcu[0]);
    t.mcu_version += Digit(mcu[1] >> 4);
    t.mcu_version += Digit(mcu[1]);
    t.mcu_version += Digit(mcu[2] >> 4);
    t.mcu_version += '.';
    t.mcu_version += Digit(mcu[2]);
    t.mcu_version += Digit(mcu[3] >> 4);
    t.mcu_version += Digit(mcu[3]);
  }

  if (im[kDeviceIdNumberOffset] != 0xFF) {
    uint64_t number = 0;
    // Five bytes are read with the last one most significant. The seven characters are taken in
    // reverse order, then the number is appended zero-padded to 13 digits.
    for (int i = 4; i >= 0; --i) number = (number << 8) | im[kDeviceIdNumberOffset + i];
    for (int i = 6; i >= 0; --i) t.device_id += Latin1ToUtf8(im[kDeviceIdCharsOffset + i]);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%013llu", static_cast<unsigned long long>(number));
    t.device_id += buf;
  }

  const uint8_t* d = im + kLastProgrammedOffset;
  if (d[0] != 0xFF) {
    std::string& s = t.last_programmed;
    // Seven BCD bytes become the text "dddd.dd.dd  dd:dd:dd", with two spaces before the time-like
    // part.
    s += Digit(d[0] >> 4);
    s += Digit(d[0]);
    s += Digit(d[1] >> 4);
    s += Digit(d[1]);
    s += '.';
    s += Digit(d[2] >> 4);
    s += Digit(d[2]);
    s += '.';
    s += Digit(d[3] >> 4);
    s += Digit(d[3]);
    s += "  ";
    s += Digit(d[4] >> 4);
    s += Digit(d[4]);
    s += ':';
    s += Digit(d[5] >> 4);
    s += Digit(d[5]);
    s += ':';
    s += Digit(d[6] >> 4);
    s += Digit(d[6]);
  }
  return t;
}

void FillBasicInfoDefaults(std::vector<uint8_t>& image, TemplateId id) {
  // Image 0x125-0x140: model string (NUL-terminated, 0xFF-padded to 16 bytes) and the
  // basic information block.
  struct Defaults {
    const char* model;
    uint8_t bytes[12];
  };
  static const Defaults kDefaults[kTemplateCount] = {
      {"MD390", {0x20, 0x02, 0xFF, 0x52, 0x00, 0x40, 0x00, 0x48, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"MD-UV390", {0x23, 0x02, 0x00, 0x52, 0x00, 0x40, 0x00, 0x48, 0x60, 0x13, 0x40, 0x17}},
      {"MD9600", {0x30, 0x02, 0x00, 0x52, 0x00, 0x40, 0x00, 0x48, 0x60, 0x13, 0x40, 0x17}},
      {"2017", {0x21, 0x02, 0x00, 0x52, 0x00, 0x40, 0x00, 0x48, 0x60, 0x13, 0x40, 0x17}},
      {"DM-1701", {0x22, 0x02, 0x00, 0x57, 0x00, 0x40, 0x00, 0x48, 0x60, 0x13, 0x40, 0x17}},
  };
  // id must be below kTemplateCount, and the image must reach past the basic information block.
  const Defaults& d = kDefaults[static_cast<int>(id)];
  uint8_t* p = image.data() + kModelStringOffset;
  // The 16-byte model area is filled with 0xFF first, then the name is copied and followed by one
  // NUL byte.
  std::memset(p, 0xFF, 16);
  size_t n = std::strlen(d.model);
  std::memcpy(p, d.model, n);
  p[n] = 0x00;
  std::memcpy(image.data() + kBasicInfoOffset, d.bytes, sizeof d.bytes);
}

}  // namespace varnholt
