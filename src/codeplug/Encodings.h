// The value encodings the image stores over and over: frequencies, tones, names, record
// numbers, DMR IDs and DTMF digit strings, with their text forms.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/Text.h"

namespace varnholt {

// ---- little-endian integers ----
inline uint16_t ReadU16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
inline void WriteU16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
inline uint32_t ReadU32(const uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline void WriteU32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// ---- BCD frequency (4 bytes, 10 Hz units, least significant byte first) ----
inline constexpr uint32_t kMaxFrequencyHz = 999999990;
// Nine characters such as "438.50000"; nibbles above 9 show as the characters after '9'.
std::string FormatFrequency(const uint8_t* bcd, char decimal_sign);
// Hz, or nullopt when a nibble is not a decimal digit.
std::optional<uint32_t> DecodeFrequency(const uint8_t* bcd);
// Stores a frequency in Hz (clamped to what four BCD bytes hold; the 1 Hz digit is dropped).
void EncodeFrequency(uint32_t hz, uint8_t* bcd);

struct BandRange {
  uint32_t low_hz;
  uint32_t high_hz;
};
// Band codes 0 to 3; nullopt for any other code.
std::optional<BandRange> BandLimits(uint8_t code);
// Clamps a frequency to the bands of the radio (band codes at image 0x136 and 0x137).
uint32_t ClampToBands(uint64_t hz, int model, uint8_t band_a, uint8_t band_b);
// Parses typed text ("438.5", "438,5", "145") into Hz clamped to the radio's bands; nullopt
// when nothing is to be written. basic_info points at image 0x135 (may be null: no band known).
std::optional<uint32_t> ParseFrequencyText(std::string_view text, int model, const uint8_t* basic_info);
// Key filter of frequency boxes: whether a typed character may enter a box holding `current`.
bool FrequencyKeyAccepted(char32_t key, std::string_view current);
// Transmit minus receive in MHz as "%+0.5f" with the given decimal sign; empty when 0 or
// either text is not a number. Both texts use the given decimal sign.
std::string FormatOffsetText(std::string_view rx_text, std::string_view tx_text, char decimal_sign);

// A number with `decimals` digits after `decimal_sign`, never in the locale's form (the C
// library's formatting follows LC_NUMERIC, which Qt sets from the user's environment). Padded
// on the left with blanks to `width`; `plus_sign` writes "+" before a positive number.
std::string FormatDecimal(double value, int decimals, char decimal_sign = '.', int width = 0, bool plus_sign = false);

// ---- tone codes ----
inline constexpr uint16_t kNoTone = 0xFFFF;
struct ToneEntry {
  uint16_t code;
  std::string text;
};
// The 259 selectable entries: "None", 50 CTCSS tones, 104 DCS codes, the same inverted.
const std::vector<ToneEntry>& ToneTable();
// v = tenths of Hz (CTCSS), 8000 + code (DCS), 12000 + code (inverted DCS). Out of range
// values are clamped to 0..15999.
uint16_t EncodeToneCode(int v);
// Index into ToneTable() of a stored code (0 counts as None), or -1 when it is not in the table.
int ToneIndex(uint16_t code);
// Text of a stored code: the table text, or empty for a code the table does not hold.
std::string ToneText(uint16_t code);

// ---- name field (16 UTF-16LE units by default) ----
inline constexpr int kNameUnits = 16;
// record_number > 0 makes an empty name read as "no_name-<n>".
std::u16string ReadNameField(const uint8_t* field, int record_number = 0, int units = kNameUnits);
void WriteNameField(uint8_t* field, std::u16string_view text, int units = kNameUnits);
bool IsRecordUsed(const uint8_t* name_field);
// Number of leading records in use of a named block.
int CountUsedRecords(const uint8_t* block, int count, size_t record_size, size_t name_offset);

// ---- DMR ID (24 bits) ----
inline constexpr uint32_t kMaxDmrId = 16777215;
inline uint32_t ReadDmrId24(const uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16);
}
void WriteDmrId24(uint8_t* p, uint64_t id);  // clamped to 16777215

// ---- DTMF digit string: a count byte and 15 bytes of nibbles, first digit in the low nibble ----
void WriteDtmfDigits(uint8_t* count, uint8_t* digits, std::string_view text);
std::string ReadDtmfDigits(const uint8_t* count, const uint8_t* digits);

}  // namespace varnholt
