// The two tables of digital voice privacy keys: 16 basic keys of 16 bits at the slot's
// basic_keys offset and 8 enhanced keys of 128 bits at enhanced_keys. Keys are user data,
// shown and stored as entered.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "codeplug/Codeplug.h"

namespace varnholt {

inline constexpr int kBasicKeyCount = 16;
inline constexpr int kEnhancedKeyCount = 8;
inline constexpr size_t kEnhancedKeySize = 16;

// "%02x%02x" of byte 1, byte 0; empty outside the table.
std::string BasicKeyText(const Codeplug& slot, int index);
// 32 lower-case hexadecimal digits, byte 15 first.
std::string EnhancedKeyText(const Codeplug& slot, int index);
// Commits typed text: trimmed; empty clears the key to 0xFF bytes; otherwise left-padded with
// "0" and read as hexadecimal. Text that cannot be read (or is too long) changes nothing and
// returns false.
bool SetBasicKeyText(Codeplug& slot, int index, std::string_view text);
bool SetEnhancedKeyText(Codeplug& slot, int index, std::string_view text);
// Characters the key editors accept: 0-9, A-F, a-f.
bool KeyCharAccepted(char32_t c);
// The enhanced table is shown only while the basic-information byte at 0x138 is not 0.
bool EnhancedKeysShown(const Codeplug& slot);

}  // namespace varnholt
