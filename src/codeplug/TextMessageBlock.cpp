#include "codeplug/TextMessageBlock.h"

#include <cstring>

#include "codeplug/Encodings.h"

namespace varnholt {

uint8_t* TextMessageRecord(c_codeplug& slot, int number) {
  if (number < 1 || number > kTextMessageCount) return nullptr;
  return slot.record(slot.text_messages, number - 1, kTextMessageSize);
}

const uint8_t* TextMessageRecord(const c_codeplug& slot, int number) {
  if (number < 1 || number > kTextMessageCount) return nullptr;
  return slot.record(slot.text_messages, number - 1, kTextMessageSize);
}

void SetTextMessage(c_codeplug& slot, int number, std::u16string_view text) {
  uint8_t* rec = TextMessageRecord(slot, number);
  if (!rec) return;
  std::memset(rec, 0, kTextMessageSize);
  WriteNameField(rec, text, kTextMessageUnits);
}

std::u16string ReadTextMessage(const c_codeplug& slot, int number) {
  const uint8_t* rec = TextMessageRecord(slot, number);
  return rec ? ReadNameField(rec, 0, kTextMessageUnits) : std::u16string();
}

void FillTextMessageDefaults(c_codeplug& t) {
  SetTextMessage(t, 1, u"Hello");
  for (int n = 2; n <= kTextMessageCount; ++n) SetTextMessage(t, n, u"");
}

}  // namespace varnholt
