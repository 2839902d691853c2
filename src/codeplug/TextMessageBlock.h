// The table of 50 preset text messages (288 bytes each: 144 UTF-16LE units).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "codeplug/Codeplug.h"

namespace varnholt {

inline constexpr int kTextMessageCount = 50;
inline constexpr size_t kTextMessageSize = 288;
inline constexpr int kTextMessageUnits = 144;

// Record of message `number` (1-based), or nullptr without a table or outside it.
uint8_t* TextMessageRecord(c_codeplug& slot, int number);
const uint8_t* TextMessageRecord(const c_codeplug& slot, int number);

// Zeroes the 288 bytes of message `number` (1-based) and writes the trimmed text (at most 144
// units). With an empty text this clears the record. Does nothing outside 1..50.
void SetTextMessage(c_codeplug& slot, int number, std::u16string_view text);
// The text of message `number`, trimmed; empty for an empty record or a number outside 1..50.
std::u16string ReadTextMessage(const c_codeplug& slot, int number);

// Blank templates: one message "Hello" and 49 records of zero bytes.
void FillTextMessageDefaults(c_codeplug& t);

}  // namespace varnholt
