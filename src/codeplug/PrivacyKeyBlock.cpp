/*
 * Converts the privacy key tables to and from hexadecimal text. The accessors check the index and
 * fetch a record through the slot. Setters parse the whole text into a local buffer first and only
 * then copy it into the key, so rejected text changes nothing. Both tables keep the bytes in the
 * reverse of text order: the first two digits shown are the last byte of the record.
 */
#include "codeplug/PrivacyKeyBlock.h"

#include <cstdio>
#include <cstring>

#include "codeplug/BasicInfo.h"
#include "codeplug/Encodings.h"

namespace varnholt {

namespace {

// Basic keys are 2-byte records; an index outside 0..15 gives null, which the callers turn into ""
// or false.
uint8_t* BasicKey(Codeplug& s, int i) {
  return i >= 0 && i < kBasicKeyCount ? s.record(s.basic_keys, i, 2) : nullptr;
}
const uint8_t* BasicKey(const Codeplug& s, int i) {
  return i >= 0 && i < kBasicKeyCount ? s.record(s.basic_keys, i, 2) : nullptr;
}
uint8_t* EnhancedKey(Codeplug& s, int i) {
  return i >= 0 && i < kEnhancedKeyCount ? s.record(s.enhanced_keys, i, kEnhancedKeySize) : nullptr;
}
const uint8_t* EnhancedKey(const Codeplug& s, int i) {
  return i >= 0 && i < kEnhancedKeyCount ? s.record(s.enhanced_keys, i, kEnhancedKeySize) : nullptr;
}

// -1 for any character that is not a hexadecimal digit, which ReadHex and KeyCharAccepted both use
// to reject input.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Left-pads with "0" to `digits` characters and reads the pairs of hexadecimal digits from the
// left; false when the text is too long or holds anything else.
bool ReadHex(std::string_view text, size_t digits, uint8_t* out_pairs) {
  // Rejected first, because digits - text.size() below would wrap around for longer text.
  if (text.size() > digits) return false;
  // E.g. "1a" with 4 digits becomes "001a", read as the pairs {0x00, 0x1A}.
  std::string padded = std::string(digits - text.size(), '0') + std::string(text);
  for (size_t i = 0; i < digits / 2; ++i) {
    int hi = HexValue(padded[2 * i]), lo = HexValue(padded[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    out_pairs[i] = static_cast<uint8_t>(hi << 4 | lo);
  }
  return true;
}

}  // namespace

std::string BasicKeyText(const Codeplug& slot, int index) {
  const uint8_t* k = BasicKey(slot, index);
  if (!k) return "";
  char buf[8];
  // Byte 1 is printed first: bytes {0x34, 0x12} show as "1234".
  std::snprintf(buf, sizeof buf, "%02x%02x", k[1], k[0]);
  return buf;
}

std::string EnhancedKeyText(const Codeplug& slot, int index) {
  const uint8_t* k = EnhancedKey(slot, index);
  if (!k) return "";
  std::string out;
  char buf[4];
  for (int i = 15; i >= 0; --i) {
    std::snprintf(buf, sizeof buf, "%02x", k[i]);
    out += buf;
  }
  return out;
}

bool SetBasicKeyText(Codeplug& slot, int index, std::string_view text) {
  uint8_t* k = BasicKey(slot, index);
  if (!k) return false;
  std::string t = TrimAscii(text);
  if (t.empty()) {
    k[0] = k[1] = 0xFF;
    return true;
  }
  uint8_t pairs[2];
  if (!ReadHex(t, 4, pairs)) return false;
  // The inverse of BasicKeyText: "1234" stores k[0] = 0x34 and k[1] = 0x12.
  k[0] = pairs[1];
  k[1] = pairs[0];
  return true;
}

bool SetEnhancedKeyText(Codeplug& slot, int index, std::string_view text) {
  uint8_t* k = EnhancedKey(slot, index);
  if (!k) return false;
  std::string t = TrimAscii(text);
  if (t.empty()) {
    std::memset(k, 0xFF, kEnhancedKeySize);
    return true;
  }
  uint8_t pairs[16];
  if (!ReadHex(t, 32, pairs)) return false;
  // Text pair 0 goes to byte 15, so EnhancedKeyText, which prints from byte 15 down, shows the
  // same digits.
  for (int i = 0; i < 16; ++i) k[15 - i] = pairs[i];
  return true;
}

bool KeyCharAccepted(char32_t c) {
  // Code points 128 and above are mapped to 'x', which is rejected. Narrowing them to char could
  // otherwise turn U+0130 into '0'.
  return HexValue(c < 128 ? static_cast<char>(c) : 'x') >= 0;
}

bool EnhancedKeysShown(const Codeplug& slot) {
  // The size check keeps the read at kBasicInfoOffset + 3 inside the image.
  return slot.image.size() > kBasicInfoOffset + 3 && slot.image[kBasicInfoOffset + 3] != 0;
}

}  // namespace varnholt
