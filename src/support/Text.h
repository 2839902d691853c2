// Text helpers with no radio knowledge: UTF-8 and UTF-16 conversion, trimming, ASCII case, and
// integers typed as text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnholt {

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
// Appends one code point as UTF-8.
void AppendUtf8(std::string& out, char32_t code_point);
bool IsBlankUnit(char16_t c);
std::u16string TrimUtf16(std::u16string_view text);
std::string TrimAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);

// Decimal integer with saturation instead of overflow; nullopt when there are no digits or
// anything else than an optional sign, digits and surrounding blanks.
std::optional<long long> ParseIntegerSaturated(std::string_view text);

}  // namespace varnholt
