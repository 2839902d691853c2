#include "codeplug/DtmfBlock.h"

#include <cstdio>
#include <cstring>

#include "codeplug/ChannelBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/References.h"
#include "support/Translate.h"

namespace varnholt {

namespace {
template <typename Slot>
auto Entry(Slot& s, size_t base, int index, int count, size_t size) -> decltype(s.at(0)) {
  if (index < 0 || index >= count || s.dtmf == 0) return nullptr;
  return s.record(s.dtmf + base, index, size);
}
}  // namespace

uint8_t* DtmfSystemRecord(Codeplug& s, int i) {
  return Entry(s, 0, i, kDtmfSystemCount, kDtmfSystemSize);
}
const uint8_t* DtmfSystemRecord(const Codeplug& s, int i) {
  return Entry(s, 0, i, kDtmfSystemCount, kDtmfSystemSize);
}
uint8_t* DtmfEncodeRecord(Codeplug& s, int i) {
  return Entry(s, kDtmfEncodeOffset, i, kDtmfEncodeCount, kDtmfEncodeSize);
}
const uint8_t* DtmfEncodeRecord(const Codeplug& s, int i) {
  return Entry(s, kDtmfEncodeOffset, i, kDtmfEncodeCount, kDtmfEncodeSize);
}
uint8_t* DtmfDecodeRecord(Codeplug& s, int i) {
  return Entry(s, kDtmfDecodeOffset, i, kDtmfDecodeCount, kDtmfDecodeSize);
}
const uint8_t* DtmfDecodeRecord(const Codeplug& s, int i) {
  return Entry(s, kDtmfDecodeOffset, i, kDtmfDecodeCount, kDtmfDecodeSize);
}

std::string ReadDigitString(const uint8_t* record, const DigitStringDef& d) {
  return ReadDtmfDigits(record + d.offset, record + d.offset + 1);
}

void WriteDigitString(uint8_t* record, const DigitStringDef& d, std::string_view text) {
  WriteDtmfDigits(record + d.offset, record + d.offset + 1, text);
}

bool DtmfKeyAccepted(char32_t c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'D') || (c >= 'a' && c <= 'd') || c == '*' || c == '#';
}

void SetDtmfEncodeMessage(Codeplug& s, int index, std::string_view text) {
  uint8_t* r = DtmfEncodeRecord(s, index);
  if (!r) return;
  static constexpr DigitStringDef kMessage{"message", 0};
  WriteDigitString(r, kMessage, text);
  if (index == 0 && r[0] == 0) WriteDigitString(r, kMessage, "#");
}

void ClearDtmfDecodeEntry(Codeplug& s, int entry) {
  if (uint8_t* r = DtmfDecodeRecord(s, entry)) ResetDtmfDecodeEntry(r);
}

// ---------------------------------------------------------------- texts

std::string DtmfTimeText(uint32_t v, uint32_t minimum) {
  return v >= minimum ? std::to_string(v * 10) + " ms" : VN("Caption", "Unknown");
}
std::string DKeyText(uint32_t v) {
  return v == 0 ? VN("Caption", "D Key") : std::to_string(v * 10) + " ms";
}
std::string NextSequenceText(uint32_t v) {
  if (v < 2) return VN("Caption", "Unknown");
  return FormatDecimal(v / 10.0, 1);
}
std::string AutoResetText(uint32_t v) {
  return v >= 1 ? std::to_string(v) + " secs" : VN("Caption", "Unknown");
}
std::string PttIdText(uint32_t v) {
  static const char* k[4] = {VN("Caption", "None"), VN("Caption", "Pre Only"), VN("Caption", "Post Only"),
                             VN("Caption", "Pre & Post")};
  return v < 4 ? k[v] : VN("Caption", "Unknown");
}
std::string GroupCodeText(uint32_t v) {
  static const char* k[7] = {VN("Caption", "None"), "A", "B", "C", "D", "*", "#"};
  return v < 7 ? k[v] : VN("Caption", "Unknown");
}
std::string ResponseTypeText(uint32_t v) {
  static const char* k[5] = {VN("Caption", "General"), VN("Caption", "Kill"), VN("Caption", "Stun"),
                             VN("Caption", "Active"), VN("Caption", "Un-Stun")};
  return v < 5 ? k[v] : "Unknown " + std::to_string(v);
}
std::string DecodeTypeText(uint32_t v) {
  static const char* k[2] = {VN("Caption", "None"), VN("Caption", "Sel Call")};
  return v < 2 ? k[v] : "Unknown " + std::to_string(v);
}
std::string AckText(uint32_t v) {
  return v >= 1 && v <= 32 ? "Encode " + std::to_string(v) : VN("Caption", "None");
}
std::string AckDelayText(uint32_t v) {
  return v == 0 ? VN("Caption", "Off") : std::to_string(v * 50) + " ms";
}
std::string DtmfRevertChannelText(const Codeplug& s, uint32_t channel) {
  if (channel < 1 || channel > static_cast<uint32_t>(s.channel_count) || !s.channels) return VN("Caption", "Selected");
  return Utf16ToUtf8(ChannelName(s, static_cast<int>(channel) - 1, true));
}

// ---------------------------------------------------------------- selector items

ValueItems DtmfTimeItems(int minimum) {
  ValueItems v;
  for (int n = minimum; n <= 255; ++n) v.emplace_back(DtmfTimeText(n, 0), n);
  return v;
}
ValueItems DKeyItems() {
  ValueItems v{{VN("Caption", "D Key"), 0}};
  for (int n = 1; n <= 255; ++n) v.emplace_back(DKeyText(n), n);
  return v;
}
ValueItems NextSequenceItems() {
  ValueItems v;
  for (int n = 2; n <= 255; ++n) v.emplace_back(NextSequenceText(n), n);
  return v;
}
ValueItems AutoResetItems() {
  ValueItems v;
  for (int n = 1; n <= 255; ++n) v.emplace_back(AutoResetText(n), n);
  return v;
}
ValueItems PttIdItems() {
  ValueItems v;
  for (int n = 0; n < 4; ++n) v.emplace_back(PttIdText(n), n);
  return v;
}
ValueItems GroupCodeItems() {
  ValueItems v;
  for (int n = 0; n < 7; ++n) v.emplace_back(GroupCodeText(n), n);
  return v;
}
ValueItems ResponseTypeItems() {
  ValueItems v;
  for (int n = 0; n < 5; ++n) v.emplace_back(ResponseTypeText(n), n);
  return v;
}
ValueItems DecodeTypeItems() {
  return {{VN("Caption", "None"), 0}, {VN("Caption", "Sel Call"), 1}};
}
ValueItems AckItems() {
  ValueItems v{{VN("Caption", "None"), 0}};
  for (int n = 1; n <= 32; ++n) v.emplace_back(AckText(n), n);
  return v;
}
ValueItems AckDelayItems() {
  ValueItems v;
  for (int n = 0; n <= 255; ++n) v.emplace_back(AckDelayText(n), n);
  return v;
}
ValueItems DtmfRevertChannelItems(const Codeplug& s) {
  ValueItems v{{VN("Caption", "Selected"), 0}};
  const int used = ChannelUsedCount(s);
  for (int i = 0; i < used; ++i)
    if (ReadField(ChannelRecord(s, i), channel_fields::kMode) == 1)
      v.emplace_back(Utf16ToUtf8(ChannelName(s, i, true)), i + 1);
  return v;
}

// ---------------------------------------------------------------- blank templates

void FillDtmfDefaults(Codeplug& t) {
  uint8_t* b = t.record(t.dtmf, 0, kDtmfBlockSize);
  if (!b) return;
  std::memset(b, 0xFF, kDtmfBlockSize);
  static const uint8_t kSmall[9] = {0x28, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x02, 0x0A, 0x03};
  static const uint8_t kUv[9] = {0x28, 0x0A, 0x0A, 0x0A, 0x0A, 0x00, 0x14, 0x0A, 0x03};
  const bool uv = IsUvClass(t.model);
  for (int i = 0; i < kDtmfSystemCount; ++i) {
    uint8_t* r = DtmfSystemRecord(t, i);
    std::memcpy(r, uv ? kUv : kSmall, 9);
    WriteDigitString(r, dtmf_system_fields::kKeyUpEncode, "");
    WriteDigitString(r, dtmf_system_fields::kKeyDownEncode, "");
  }
  for (int i = 0; i < kDtmfEncodeCount; ++i) SetDtmfEncodeMessage(t, i, i == 0 ? "1" : "");
  for (int i = 0; i < kDtmfDecodeCount; ++i) {
    ClearDtmfDecodeEntry(t, i);
    if (uv) WriteField(DtmfDecodeRecord(t, i), dtmf_decode_fields::kResponseType, 3);
  }
}

}  // namespace varnholt
