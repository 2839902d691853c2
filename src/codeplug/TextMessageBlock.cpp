/*
 * Keeps the fixed table of 50 message records as a packed list: message number N (1-based) is
 * record N - 1, and the used messages are the leading records that count as used. Every write goes
 * through SetTextMessage, which zeroes the whole record before writing. Adding and deleting move
 * records with the shift helpers and call RenumberOnInsert or RenumberOnDelete for
 * RefTarget::TextMessage, so that holders of message numbers follow the records they referred to.
 */
#include "codeplug/TextMessageBlock.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "codeplug/Encodings.h"
#include "codeplug/RecordOrder.h"
#include "codeplug/References.h"
#include "support/Translate.h"

namespace varnholt {

namespace {
// The whole table as one block, so the shift helpers can move records inside it; callers treat
// nullptr as having no table.
uint8_t* Table(Codeplug& s) {
  return s.record(s.text_messages, 0, kTextMessageSize * kTextMessageCount);
}
}  // namespace

uint8_t* TextMessageRecord(Codeplug& slot, int number) {
  if (number < 1 || number > kTextMessageCount) return nullptr;
  return slot.record(slot.text_messages, number - 1, kTextMessageSize);
}

const uint8_t* TextMessageRecord(const Codeplug& slot, int number) {
  if (number < 1 || number > kTextMessageCount) return nullptr;
  return slot.record(slot.text_messages, number - 1, kTextMessageSize);
}

void SetTextMessage(Codeplug& slot, int number, std::u16string_view text) {
  uint8_t* rec = TextMessageRecord(slot, number);
  if (!rec) return;
  // Zeroing first means a shorter text leaves no tail of the previous one, and an empty text
  // leaves a record of zero bytes.
  std::memset(rec, 0, kTextMessageSize);
  WriteNameField(rec, text, kTextMessageUnits);
}

std::u16string ReadTextMessage(const Codeplug& slot, int number) {
  const uint8_t* rec = TextMessageRecord(slot, number);
  return rec ? ReadNameField(rec, 0, kTextMessageUnits) : std::u16string();
}

int TextMessageUsedCount(const Codeplug& slot) {
  const uint8_t* t = slot.record(slot.text_messages, 0, kTextMessageSize * kTextMessageCount);
  return t ? CountUsedRecords(t, kTextMessageCount, kTextMessageSize, 0) : 0;
}

int AddTextMessage(Codeplug& s, int position, std::u16string_view text) {
  uint8_t* t = Table(s);
  if (!t) return -1;
  const int n = TextMessageUsedCount(s);
  if (n >= kTextMessageCount) return -2;
  // A position outside 0..n-1 appends at n, and nothing needs renumbering because no record moves.
  // Example: with 3 in use, position 5 becomes 3 and the text is written as message 4.
  if (position < 0 || position >= n) {
    position = n;
  } else {
    // Records position..n-1 move up one place, which frees the slot for the new message. Example:
    // inserting at position 1 with 3 in use moves messages 2 and 3 to 3 and 4.
    RenumberOnInsert(s, RefTarget::TextMessage, position + 1, kTextMessageCount);
    ShiftRecordsForInsert(t, kTextMessageSize, position, n);
  }
  std::u16string trimmed = TrimUtf16(text);
  // The text is trimmed before the empty test, so a text of blanks only also gets the default
  // caption.
  SetTextMessage(s, position + 1, trimmed.empty() ? std::u16string_view(u"New text message") : trimmed);
  return position;
}

bool CommitTextMessage(Codeplug& s, int number, std::u16string_view text) {
  uint8_t* rec = TextMessageRecord(s, number);
  if (!rec) return false;
  std::u16string t = TrimUtf16(text);
  // Cutting to 144 units can leave trailing blanks, so the text is trimmed again after the cut.
  if (t.size() > static_cast<size_t>(kTextMessageUnits)) t = TrimUtf16(t.substr(0, kTextMessageUnits));
  // Example: an empty edit of message 7 becomes "Message 7".
  if (t.empty()) t = Utf8ToUtf16("Message " + std::to_string(number));
  // Compared with the text as the editor showed it, so that leaving the editor alone keeps
  // the record's bytes, padding included.
  if (t == ReadTextMessage(s, number)) return false;
  SetTextMessage(s, number, t);
  return true;
}

std::string TextMessageDeleteQuestion(const Codeplug& s, int number) {
  std::vector<ReferenceUse> uses = CollectUses(s, RefTarget::TextMessage, number);
  if (uses.empty()) return {};
  return FormatUsesQuestion(Utf16ToUtf8(ReadTextMessage(s, number)), CountUses(uses),
                            VT("TextMessageBlock", "Delete the text message ? "));
}

int DeleteTextMessage(Codeplug& s, int number, Prompter* ask) {
  uint8_t* t = Table(s);
  // A missing table is checked before the number range, so number 0 without a table returns -1 and
  // not -2.
  if (!t || number > kTextMessageCount) return -1;
  if (number < 1) return -2;
  if (ask) {
    std::string q = TextMessageDeleteQuestion(s, number);
    // A declined question returns before anything is moved, so the image stays unchanged.
    if (!q.empty() && !ask->AskYesNo(q, PromptIcon::Question)) return -3;
  }
  ShiftRecordsForDelete(t, kTextMessageSize, kTextMessageCount, number - 1);
  // After the move the last record has no message to take, so it is zeroed.
  std::memset(t + (kTextMessageCount - 1) * kTextMessageSize, 0, kTextMessageSize);
  bool any = false;
  // Every record that IsRecordUsed rejects is zeroed whole, so unused records hold no leftover
  // bytes.
  for (int n = 1; n <= kTextMessageCount; ++n) {
    if (IsRecordUsed(TextMessageRecord(s, n)))
      any = true;
    else
      SetTextMessage(s, n, u"");
  }
  // The table is never left without a message.
  if (!any) SetTextMessage(s, 1, u"Hello");
  RenumberOnDelete(s, RefTarget::TextMessage, number);
  return 0;
}

int DeleteSelectedTextMessages(Codeplug& s, std::span<const int> indices, Prompter* ask, bool* declined) {
  // Each deletion moves the later records down, so going from the highest number to the lowest
  // keeps the numbers still waiting valid.
  return DeleteRecordsLastFirst(
      indices, [&](int number) { return DeleteTextMessage(s, number, ask); }, declined);
}

void FillTextMessageDefaults(Codeplug& t) {
  SetTextMessage(t, 1, u"Hello");
  for (int n = 2; n <= kTextMessageCount; ++n) SetTextMessage(t, n, u"");
}

}  // namespace varnholt
