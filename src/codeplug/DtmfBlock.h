// The DTMF block (896 bytes, the same for every model): four signalling systems with their
// timing, 32 encode messages and 8 decode entries, declared as field tables. Digit strings are
// a count byte and 15 bytes of packed digits (ReadDtmfDigits / WriteDtmfDigits).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "codeplug/Codeplug.h"
#include "codeplug/FieldTable.h"

namespace varnholt {

inline constexpr size_t kDtmfBlockSize = 896;
inline constexpr int kDtmfSystemCount = 4;
inline constexpr size_t kDtmfSystemSize = 48;
inline constexpr size_t kDtmfEncodeOffset = 0x0C0;
inline constexpr int kDtmfEncodeCount = 32;
inline constexpr size_t kDtmfEncodeSize = 16;
inline constexpr size_t kDtmfDecodeOffset = 0x2C0;
inline constexpr int kDtmfDecodeCount = 8;
inline constexpr size_t kDtmfDecodeSize = 24;
inline constexpr int kDtmfDigitsMax = 30;  // characters an editor takes

// A digit string's place in its record: the count byte; the digits follow it.
struct DigitStringDef {
  const char* name;
  uint16_t offset;
};

namespace dtmf_system_fields {
inline constexpr FieldDef kFirstDigitDelay{"first_digit_delay", 0, 0, 8, ""};  // x 10 ms, from 10
inline constexpr FieldDef kFirstDigitTime{"first_digit_time", 1, 0, 8, ""};    // x 10 ms, from 3
inline constexpr FieldDef kDigitDuration{"digit_duration_time", 2, 0, 8, ""};
inline constexpr FieldDef kDigitInterval{"digit_interval_time", 3, 0, 8, ""};
inline constexpr FieldDef kStarHashTime{"star_hash_digit_time", 4, 0, 8, ""};
inline constexpr FieldDef kDKey{"d_key_assignment", 5, 0, 8, ""};       // 0 "D Key", else x 10 ms
inline constexpr FieldDef kNextSequence{"next_sequence", 6, 0, 8, ""};  // tenths of a second, from 2
inline constexpr FieldDef kAutoReset{"auto_reset_time", 7, 0, 8, ""};   // seconds, from 1
inline constexpr FieldDef kSideTone{"side_tone", 8, 0, 1, ""};
inline constexpr FieldDef kPttId{"ptt_id", 8, 2, 2, ""};
inline constexpr FieldDef kGroupCode{"group_code", 8, 4, 3, ""};
inline constexpr DigitStringDef kKeyUpEncode{"keyup_encode", 16};
inline constexpr DigitStringDef kKeyDownEncode{"keydown_encode", 32};
}  // namespace dtmf_system_fields

inline constexpr FieldDef kDtmfSystemFields[] = {
    dtmf_system_fields::kFirstDigitDelay, dtmf_system_fields::kFirstDigitTime, dtmf_system_fields::kDigitDuration,
    dtmf_system_fields::kDigitInterval,   dtmf_system_fields::kStarHashTime,   dtmf_system_fields::kDKey,
    dtmf_system_fields::kNextSequence,    dtmf_system_fields::kAutoReset,      dtmf_system_fields::kSideTone,
    dtmf_system_fields::kPttId,           dtmf_system_fields::kGroupCode,
};

namespace dtmf_decode_fields {
inline constexpr DigitStringDef kDtmfId{"dtmf_id", 0};
inline constexpr FieldDef kResponseType{"response_type", 16, 0, 8, ""};
inline constexpr FieldDef kDecodeType{"decode_type", 17, 0, 8, ""};
inline constexpr FieldDef kAck{"ack", 18, 0, 8, ""};                  // encode message 1-32, else none
inline constexpr FieldDef kAckDelay{"ack_delay_time", 19, 0, 8, ""};  // x 50 ms, 0 off
inline constexpr FieldDef kRevertChannel{"revert_channel", 20, 0, 16, ""};
}  // namespace dtmf_decode_fields

inline constexpr FieldDef kDtmfDecodeFields[] = {
    dtmf_decode_fields::kResponseType, dtmf_decode_fields::kDecodeType,    dtmf_decode_fields::kAck,
    dtmf_decode_fields::kAckDelay,     dtmf_decode_fields::kRevertChannel,
};

// Records, nullptr without the block or outside it (indices 0-based).
uint8_t* DtmfSystemRecord(Codeplug& slot, int index);
const uint8_t* DtmfSystemRecord(const Codeplug& slot, int index);
uint8_t* DtmfEncodeRecord(Codeplug& slot, int index);
const uint8_t* DtmfEncodeRecord(const Codeplug& slot, int index);
uint8_t* DtmfDecodeRecord(Codeplug& slot, int index);
const uint8_t* DtmfDecodeRecord(const Codeplug& slot, int index);

// Digit strings of a record.
std::string ReadDigitString(const uint8_t* record, const DigitStringDef& d);
void WriteDigitString(uint8_t* record, const DigitStringDef& d, std::string_view text);
// Whether a typed character may enter a digit box: 0-9, A-D, a-d, * and #.
bool DtmfKeyAccepted(char32_t c);
// Stores an encode message from its editor; message 1 (index 0) is never left empty ("#").
void SetDtmfEncodeMessage(Codeplug& slot, int index, std::string_view text);

// Blank state of decode entry `entry` (0-7): all 0xFF, digit count and bytes 16-21 zero.
void ClearDtmfDecodeEntry(Codeplug& slot, int entry);

// ---- shown texts ----
// Timing bytes: "%d ms" of value x 10 from `minimum`, else "Unknown".
std::string DtmfTimeText(uint32_t value, uint32_t minimum);
std::string DKeyText(uint32_t value);          // "D Key" or "%d ms"
std::string NextSequenceText(uint32_t value);  // "%0.1f" from 2, else "Unknown"
std::string AutoResetText(uint32_t value);     // "%d secs" from 1, else "Unknown"
std::string PttIdText(uint32_t value);         // "None", "Pre Only", "Post Only", "Pre & Post"
std::string GroupCodeText(uint32_t value);     // "None", "A" .. "D", "*", "#", "Unknown"
std::string ResponseTypeText(uint32_t value);  // "General" .. "Un-Stun", "Unknown <n>"
std::string DecodeTypeText(uint32_t value);    // "None", "Sel Call", "Unknown <n>"
std::string AckText(uint32_t value);           // "Encode <n>" for 1-32, else "None"
std::string AckDelayText(uint32_t value);      // "Off" or "<n x 50> ms"
// The decode entry's revert channel: the channel's name with its number, or "Selected".
std::string DtmfRevertChannelText(const Codeplug& slot, uint32_t channel);

// Items of the in-place selectors: (text, stored value).
using ValueItems = std::vector<std::pair<std::string, int>>;
ValueItems DtmfTimeItems(int minimum);  // minimum .. 255
ValueItems DKeyItems();
ValueItems NextSequenceItems();
ValueItems AutoResetItems();
ValueItems PttIdItems();
ValueItems GroupCodeItems();
ValueItems ResponseTypeItems();
ValueItems DecodeTypeItems();
ValueItems AckItems();
ValueItems AckDelayItems();
// "Selected" (0), then every analogue channel in use, in order, by name with its number.
ValueItems DtmfRevertChannelItems(const Codeplug& slot);

// Blank templates: the class's system timing, empty digit strings, encode message 1 = "1",
// cleared decode entries (response type 3 in the UV class).
void FillDtmfDefaults(Codeplug& t);

}  // namespace varnholt
