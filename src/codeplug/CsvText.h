// Reading the 8-bit text files that channels and contacts travel in: decoding (UTF-8 when the
// bytes are valid UTF-8, else Windows-1252), splitting into lines and into comma-separated
// fields with double quotes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

// Largest text file the importers read.
inline constexpr size_t kMaxImportFileSize = 64u << 20;

// The bytes as UTF-8: a leading UTF-8 byte order mark is dropped; bytes that are not valid
// UTF-8 are read as Windows-1252.
std::string DecodeText8(std::span<const uint8_t> bytes);
bool IsValidUtf8(std::string_view text);

// Lines of a decoded text: CR and LF end lines, every other character below 32 becomes a
// blank, each line is trimmed and empty lines are dropped. The views point into `text`, which
// is modified in place. `number` counts the non-empty lines from 1.
struct TextLine {
  std::string_view text;
  int number;
};
std::vector<TextLine> SplitTextLines(std::string& text);

// Splits a line at commas outside double quotes. A double quote toggles quoting and is dropped;
// every field is trimmed; an empty last field is dropped. Returns false when the line ends
// inside quotes (the fields are then whatever was collected).
bool SplitCsvFields(std::string_view line, std::vector<std::string>& fields);

// Text cut to at most `units` UTF-16 units (a surrogate pair is never split), as UTF-8.
std::string CutToUnits(std::string_view utf8, size_t units);
// Lower case of ASCII and Latin-1 letters, for comparing names.
std::u16string LowerName(std::u16string_view name);

// Decimal MHz ("146.520000", "438,5") to Hz; nullopt when not a plain number.
std::optional<uint64_t> ParseMegahertz(std::string_view text);

}  // namespace varnholt
