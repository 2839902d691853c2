// Reading the text files that channels, contacts and the databases travel in: decoding (UTF-16
// by its byte order mark; otherwise UTF-8 where the bytes are valid UTF-8, else Windows-1252),
// reading them line by line and splitting lines into comma-separated fields with double quotes.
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
// No line of a channel, contact or database list comes near this; a longer one means the file
// is something else, and it is refused before it is split.
inline constexpr size_t kMaxTextLineBytes = 8u << 10;

bool IsValidUtf8(std::string_view text);
// Appends the Windows-1252 bytes as UTF-8.
void AppendWindows1252(std::string& out, std::string_view bytes);

// A whole text as UTF-8, for readers that need it in one piece (codeplug documents): UTF-16 by
// its byte order mark, a UTF-8 byte order mark dropped, text that is not valid UTF-8 read as
// Windows-1252. Line breaks stay where they were.
std::string DecodeText8(std::span<const uint8_t> bytes);

struct TextLine {
  std::string_view text;  // trimmed UTF-8; valid until the reader moves on
  int number = 0;         // counts the non-empty lines from 1
  bool nul = false;       // the line held a NUL byte (text that is not 8-bit text)
};

// Reads the lines of a text file one at a time, so a large file never exists twice in memory
// and a line is only as large as a valid one can be.
//
// A file that starts with a UTF-16 byte order mark (either byte order) is read as UTF-16; a
// UTF-8 byte order mark is dropped. Each line of 8-bit text is decided on its own: UTF-8 when
// its bytes are valid UTF-8, else Windows-1252 (real lists mix both). CR and LF end lines; every
// other character below 32 becomes a blank; each line is trimmed and empty lines are skipped.
class TextLineReader {
 public:
  explicit TextLineReader(std::string_view bytes, size_t max_line = kMaxTextLineBytes);
  explicit TextLineReader(std::span<const uint8_t> bytes, size_t max_line = kMaxTextLineBytes)
      : TextLineReader(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), max_line) {}
  TextLineReader(const TextLineReader&) = delete;
  TextLineReader& operator=(const TextLineReader&) = delete;

  // The next non-empty line. False at the end of the text, and at a line longer than the limit
  // (too_long() then says so; the reader stops there).
  bool Next(TextLine& line);
  // Looks through the rest of the text for a line longer than the limit without reading it;
  // true when there is one (too_long() and too_long_line() then say so, and the reader stops);
  // otherwise the reader stays where it was. Importers that write as they go call it first, so
  // a bad file changes nothing.
  bool FindTooLongLine();
  // The line last returned is returned again by the next Next().
  void Unread() { unread_ = true; }
  bool too_long() const { return too_long_; }
  // The number the over-long line would have had, and the limit it broke.
  int too_long_line() const { return number_; }
  size_t max_line() const { return max_line_; }
  // Where the reader is, in bytes of the (converted) text, and how many there are.
  size_t offset() const { return pos_; }
  size_t size() const { return text_.size(); }
  // Line ends in the text plus one: the total the progress display counts towards.
  int CountLines() const;

  // A place to come back to (for records that may run over several lines).
  struct Mark {
    size_t pos;
    int number;
  };
  Mark Here() const { return {pos_, number_}; }
  void Return(Mark m) {
    pos_ = m.pos;
    number_ = m.number;
    unread_ = false;
  }

 private:
  std::string converted_;  // the UTF-8 form of a UTF-16 file
  std::string_view text_;
  size_t max_line_;
  size_t pos_ = 0;
  int number_ = 0;
  bool too_long_ = false;
  bool unread_ = false;
  std::string line_;
  TextLine last_;
};

// The caller's whole sentence about the line that is too long, %1 its number and %2 the limit:
// "Line %1 is longer than %2 bytes: the file is not a channel list."
std::string FormatTooLongLine(std::string_view sentence, const TextLineReader& reader);
// "Line N is longer than 8192 bytes: the file is not <what>.", in English only (the sentence is
// glued together); what the window shows goes through FormatTooLongLine.
std::string TooLongLineMessage(const TextLineReader& reader, const std::string& what);

// Splits a line at commas outside double quotes. A double quote toggles quoting and is dropped;
// every field is trimmed; an empty last field is dropped unless `keep_empty_last`. Returns false
// when the line ends inside quotes (the fields are then whatever was collected).
bool SplitCsvFields(std::string_view line, std::vector<std::string>& fields, bool keep_empty_last = false);

// Text cut to at most `units` UTF-16 units (a surrogate pair is never split), as UTF-8.
std::string CutToUnits(std::string_view utf8, size_t units);
// Lower case of ASCII and Latin-1 letters, for comparing names.
std::u16string LowerName(std::u16string_view name);

// Decimal MHz ("146.520000", "438,5") to Hz; nullopt when not a plain number.
std::optional<uint64_t> ParseMegahertz(std::string_view text);

}  // namespace varnholt
