/*
 * Reads and edits the two VFO records, index 0 and 1, which every accessor checks against
 * vfo_count. Frequencies are read and written as 4-byte fields at the channel layout's receive and
 * transmit offsets; typed text is parsed with the model, and it is stored only when the parse
 * succeeds. The remaining helpers supply the page's step captions, the admit criteria choices and
 * the privacy selector value, and fill the records of blank templates.
 */
#include "codeplug/VfoBlock.h"

#include <algorithm>
#include <cstring>

#include "codeplug/Encodings.h"
#include "support/Translate.h"

namespace varnholt {

namespace cf = channel_fields;

uint8_t* VfoRecord(Codeplug& s, int index) {
  if (index < 0 || index >= s.vfo_count) return nullptr;
  return s.record(s.vfos, index, kVfoRecordSize);
}

const uint8_t* VfoRecord(const Codeplug& s, int index) {
  if (index < 0 || index >= s.vfo_count) return nullptr;
  return s.record(s.vfos, index, kVfoRecordSize);
}

bool VfoPageEnabled(const Codeplug* s) {
  // Record 1 has to exist, so the page is shown only when both VFO records fit in the image.
  return s && s->loaded() && s->vfos != 0 && IsUvClass(s->model) && VfoRecord(*s, 1) != nullptr;
}

std::string VfoFrequencyText(const uint8_t* r, bool transmit, char decimal_sign) {
  if (!r) return {};
  const uint8_t* p = r + (transmit ? cf::kTxFreq.offset : cf::kRxFreq.offset);
  // A stored value of 0 or 1 shows as an empty box instead of being formatted.
  if (ReadU32(p) <= 1) return {};
  return FormatFrequency(p, decimal_sign);
}

std::optional<uint32_t> SetVfoFrequencyText(Codeplug& s, int index, bool transmit, std::string_view text) {
  uint8_t* r = VfoRecord(s, index);
  if (!r) return std::nullopt;
  const uint8_t* basic = s.image.size() > 0x140 ? s.image.data() + 0x135 : nullptr;
  std::optional<uint32_t> hz = ParseFrequencyText(text, s.model, basic);
  if (!hz) return std::nullopt;
  // Encoding happens only after a successful parse, so text that does not parse leaves the record
  // as it was.
  EncodeFrequency(*hz, r + (transmit ? cf::kTxFreq.offset : cf::kRxFreq.offset));
  return hz;
}

void VfoCopyRxToTx(Codeplug& s, int index) {
  if (uint8_t* r = VfoRecord(s, index)) std::memcpy(r + cf::kTxFreq.offset, r + cf::kRxFreq.offset, 4);
}

void VfoCopyTxToRx(Codeplug& s, int index) {
  if (uint8_t* r = VfoRecord(s, index)) std::memcpy(r + cf::kRxFreq.offset, r + cf::kTxFreq.offset, 4);
}

void VfoSwapRxTx(Codeplug& s, int index) {
  if (uint8_t* r = VfoRecord(s, index))
    std::swap_ranges(r + cf::kRxFreq.offset, r + cf::kRxFreq.offset + 4, r + cf::kTxFreq.offset);
}

std::string FrequencyStepText(uint32_t step) {
  static const char* kTexts[kVfoStepCount] = {
      VN("Caption", "2.5kHz "), VN("Caption", "5kHz "),    VN("Caption", "6.25kHz "), VN("Caption", "8.33kHz "),
      VN("Caption", "10kHz "),  VN("Caption", "12.5kHz "), VN("Caption", "20kHz "),   VN("Caption", "25kHz "),
      VN("Caption", "30kHz "),  VN("Caption", "50kHz ")};
  // Codes 10 and above have no caption and give an empty string.
  return step < kVfoStepCount ? kTexts[step] : std::string();
}

std::vector<int> VfoAdmitCriteriaValues(uint32_t mode) {
  // Example: mode 0 offers {0, 1, 2, 3}, mode 1 {0, 1, 2}, mode 2 {0, 1, 3}, and any other mode
  // only {0, 1}.
  std::vector<int> v{0, 1};
  if (mode == 0 || mode == 1) v.push_back(2);
  if (mode == 0 || mode == 2) v.push_back(3);
  return v;
}

uint32_t VfoPrivacySelectorValue(const uint8_t* r) {
  // In mode 3 the key is returned as it is, without the offset PrivacySelectorValue adds.
  if (ReadField(r, cf::kPrivacyMode) == 3) return ReadField(r, cf::kPrivacyKey);
  return PrivacySelectorValue(r);
}

void FillVfoDefaults(Codeplug& t) {
  static const uint8_t kRecord[33] = {0x61, 0x14, 0x00, 0xE0, 0x24, 0xC0, 0x00, 0x00, 0x04, 0x00, 0x00,
                                      0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00,
                                      0x00, 0x40, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00};
  for (int i = 0; i < t.vfo_count; ++i) {
    uint8_t* r = VfoRecord(t, i);
    if (!r) continue;
    // Bytes 33-63 keep the 0xFF fill; only the first 33 bytes come from the template.
    std::memset(r, 0xFF, kVfoRecordSize);
    std::memcpy(r, kRecord, sizeof kRecord);
    // In the MD-9600 template, VFO B gets the same 4 bytes for both its receive and its transmit
    // frequency.
    if (t.model == kMD9600 && i == 1) {
      static const uint8_t k136[4] = {0x00, 0x00, 0x60, 0x13};
      std::memcpy(r + cf::kRxFreq.offset, k136, 4);
      std::memcpy(r + cf::kTxFreq.offset, k136, 4);
    }
    // For the DM-1701 the squelch byte of each record becomes 0xFF, replacing the template's
    // value.
    if (t.model == kDM1701) r[cf::kSquelchLevel.offset] = 0xFF;
  }
}

}  // namespace varnholt
