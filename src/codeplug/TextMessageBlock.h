// The table of 50 preset text messages (288 bytes each: 144 UTF-16LE units), a packed list
// whose numbers the one-touch access buttons refer to. Adding, inserting and deleting keep
// those references pointing at the same text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "codeplug/Codeplug.h"
#include "support/UserInterfaces.h"

namespace varnholt {

inline constexpr int kTextMessageCount = 50;
inline constexpr size_t kTextMessageSize = 288;
inline constexpr int kTextMessageUnits = 144;

// Record of message `number` (1-based), or nullptr without a table or outside it.
uint8_t* TextMessageRecord(Codeplug& slot, int number);
const uint8_t* TextMessageRecord(const Codeplug& slot, int number);

// Zeroes the 288 bytes of message `number` (1-based) and writes the trimmed text (at most 144
// units). With an empty text this clears the record. Does nothing outside 1..50.
void SetTextMessage(Codeplug& slot, int number, std::u16string_view text);
// The text of message `number`, trimmed; empty for an empty record or a number outside 1..50.
std::u16string ReadTextMessage(const Codeplug& slot, int number);
// Number of leading messages in use (the list length).
int TextMessageUsedCount(const Codeplug& slot);

// Adds a message at `position` (0-based; negative or beyond the last used message appends),
// moving the later messages up and renumbering the one-touch references. An empty text
// becomes "New text message". Returns the new index, -1 without a table, -2 when all 50 are
// in use.
int AddTextMessage(Codeplug& slot, int position, std::u16string_view text);

// The message committed from the in-place editor: the trimmed text, or "Message <number>" when
// it is empty, written only when it differs from what the record holds. Returns whether the
// image changed.
bool CommitTextMessage(Codeplug& slot, int number, std::u16string_view text);

// The question before deleting message `number`, empty when no one-touch entry refers to it.
std::string TextMessageDeleteQuestion(const Codeplug& slot, int number);
// Deletes message `number` (1-based): later messages move down, entries that referred to it are
// cleared, later numbers decrease; a table left empty gets "Hello". With a prompter, asks
// first when one-touch entries refer to it. 0 deleted, -1 no table or number above 50,
// -2 number below 1, -3 declined.
int DeleteTextMessage(Codeplug& slot, int number, Prompter* ask);
// Deletes list indices from the last to the first; a declined question stops the rest.
// Returns how many were deleted; `declined` tells whether it stopped.
int DeleteSelectedTextMessages(Codeplug& slot, std::span<const int> indices, Prompter* ask, bool* declined = nullptr);

// Blank templates: one message "Hello" and 49 records of zero bytes.
void FillTextMessageDefaults(Codeplug& t);

}  // namespace varnholt
