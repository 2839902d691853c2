// Text handling shared by the database imports: decoding downloaded text, splitting CSV lines,
// tidying names for display, and UTF-8-safe cutting and case mapping.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

// At most max_bytes bytes of the UTF-8 text, never ending inside a character.
std::string_view CutUtf8(std::string_view text, size_t max_bytes);

// Lower/upper case of the Latin, Greek and Cyrillic letters (ASCII included); other code points
// are kept. Output stays valid UTF-8 and never grows.
std::string LowerUtf8(std::string_view text);
std::string UpperUtf8(std::string_view text);
// ASCII-only lower case, for comparisons against fixed keywords.
std::string LowerAscii(std::string_view text);
std::string_view TrimView(std::string_view text);

// Lower-cases, title-cases (a letter after a non-letter starts a word, for every script above)
// and removes doubled and dangling punctuation, as names in the database are shown.
std::string CleanDatabaseText(std::string_view text);
// The same for a text cut to its first `size` - 1 bytes (never inside a character), written
// into a zero-filled field of `size` bytes: the way database entries store their texts, without
// a heap allocation for the common plain-ASCII name.
void CleanDatabaseTextInto(std::string_view text, char* field, size_t size);
// Upper case (as UpperUtf8) of the text cut the same way, into a zero-filled field.
void UpperUtf8Into(std::string_view text, char* field, size_t size);

// Splits one line into trimmed fields. Double quotes toggle quoting and are dropped; characters
// below 0x20 are ignored. `separators` lists the characters that end a field outside quotes.
// A line that ends inside quotes keeps only its last field.
void SplitDatabaseLine(std::string_view line, std::string_view separators, std::vector<std::string>& fields);

// SplitDatabaseLine handing out views: a line without quotes is cut where it lies, any other
// through copies kept until the next line. For the long walks of the import.
class DatabaseLineSplitter {
 public:
  const std::vector<std::string_view>& Split(std::string_view line, std::string_view separators);

 private:
  std::vector<std::string> owned_;
  std::vector<std::string_view> views_;
  std::string separators_;  // what kind_ was made for
  uint8_t kind_[256] = {};  // 0 text, 1 separator, 2 a quote or a control character
};

// Whole-string decimal integer (optional sign); false for anything else or an overflow.
bool ParseInteger(std::string_view text, int64_t& value);

}  // namespace varnholt
