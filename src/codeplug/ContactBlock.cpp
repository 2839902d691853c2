#include "codeplug/ContactBlock.h"

#include <algorithm>
#include <cstring>

#include "codeplug/Encodings.h"
#include "codeplug/RecordMoves.h"
#include "codeplug/References.h"
#include "support/Translate.h"

namespace varnholt {

const char* CallTypeText(uint32_t code) {
  static const char* const kTexts[] = {"-",
                                       VN("Caption", "Group call"),
                                       VN("Caption", "Private call"),
                                       VN("Caption", "All call"),
                                       VN("Caption", "Displatch call"),
                                       VN("Caption", "PC call"),
                                       VN("Caption", "Unknown"),
                                       VN("Caption", "Unknown")};
  return kTexts[code & 7];
}

void MakeContactRecord(uint8_t* record, std::u16string_view name) {
  std::memset(record, 0xFF, kContactRecordSize);
  if (TrimUtf16(name).empty()) {
    record[3] = 0xC0;
    return;
  }
  WriteField(record, contact_fields::kDmrId, 0);
  record[3] = 0xC0 | kGroupCall;
  WriteNameField(record + kContactNameOffset, name);
}

int ContactCapacity(const Codeplug& slot) {
  if (!slot.loaded() || slot.contacts == 0 || slot.contact_count <= 0) return 0;
  if (slot.contacts >= slot.image.size()) return 0;
  size_t fit = (slot.image.size() - slot.contacts) / kContactRecordSize;
  return static_cast<int>(std::min<size_t>(fit, static_cast<size_t>(slot.contact_count)));
}

uint8_t* ContactRecord(Codeplug& slot, int index) {
  if (index < 0 || index >= ContactCapacity(slot)) return nullptr;
  return slot.record(slot.contacts, index, kContactRecordSize);
}

const uint8_t* ContactRecord(const Codeplug& slot, int index) {
  if (index < 0 || index >= ContactCapacity(slot)) return nullptr;
  return slot.record(slot.contacts, index, kContactRecordSize);
}

int CountContacts(const Codeplug& slot) {
  int cap = ContactCapacity(slot);
  if (cap == 0) return 0;
  return CountUsedRecords(slot.image.data() + slot.contacts, cap, kContactRecordSize, kContactNameOffset);
}

int FindFreeContactSlot(const Codeplug& slot) {
  return CountContacts(slot);
}

std::u16string ContactName(const Codeplug& slot, int index, bool with_number) {
  const uint8_t* rec = ContactRecord(slot, index);
  return rec ? ReadNameField(rec + kContactNameOffset, with_number ? index + 1 : 0) : std::u16string();
}

uint32_t ContactId(const Codeplug& slot, int index) {
  const uint8_t* rec = ContactRecord(slot, index);
  return rec ? ReadField(rec, contact_fields::kDmrId) : 0;
}

uint32_t ContactCallType(const Codeplug& slot, int index) {
  const uint8_t* rec = ContactRecord(slot, index);
  return rec ? ReadField(rec, contact_fields::kCallType) : 0;
}

bool ContactRxTone(const Codeplug& slot, int index) {
  const uint8_t* rec = ContactRecord(slot, index);
  return rec && ReadField(rec, contact_fields::kRxTone) != 0;
}

void SetContactCallType(Codeplug& slot, int index, int type) {
  uint8_t* rec = ContactRecord(slot, index);
  if (!rec) return;
  WriteField(rec, contact_fields::kCallType, static_cast<uint32_t>(type));
  WriteField(rec, contact_fields::kFlagsHigh, 3);
}

void SetContactRxTone(Codeplug& slot, int index, bool on) {
  uint8_t* rec = ContactRecord(slot, index);
  if (!rec) return;
  WriteField(rec, contact_fields::kRxTone, on ? 1 : 0);
  WriteField(rec, contact_fields::kFlagsHigh, 3);
}

void StepContactCallType(Codeplug& slot, int index) {
  uint32_t t = ContactCallType(slot, index);
  SetContactCallType(slot, index, t == 1 ? 2 : t == 2 ? 3 : 1);
}

bool SetContactName(Codeplug& slot, int index, std::u16string_view name) {
  uint8_t* rec = ContactRecord(slot, index);
  std::u16string t = TrimUtf16(name);
  if (!rec || t.empty()) return false;
  WriteNameField(rec + kContactNameOffset, t);
  return true;
}

bool SetContactIdText(Codeplug& slot, int index, std::string_view text) {
  uint8_t* rec = ContactRecord(slot, index);
  if (!rec) return false;
  std::optional<long long> v = ParseIntegerSaturated(text);
  if (!v || *v < 0 || *v > static_cast<long long>(kMaxDmrId)) return false;
  WriteField(rec, contact_fields::kDmrId, static_cast<uint32_t>(*v));
  return true;
}

namespace {
uint8_t* ContactBlockStart(Codeplug& slot) {
  return ContactCapacity(slot) ? slot.image.data() + slot.contacts : nullptr;
}
}  // namespace

int AddContact(Codeplug& slot, int position, const uint8_t* source) {
  int cap = ContactCapacity(slot);
  if (cap == 0) return -1;
  int free = FindFreeContactSlot(slot);
  if (free >= cap) return -2;
  int index = free;
  if (position >= 0 && position < free) {
    // Only the records up to the first free one move, so nothing in use is overwritten.
    RenumberOnInsert(slot, RefTarget::Contact, position + 1, free);
    ShiftRecordsForInsert(ContactBlockStart(slot), kContactRecordSize, position, free);
    index = position;
  }
  uint8_t* rec = ContactRecord(slot, index);
  if (source)
    std::memmove(rec, source, kContactRecordSize);
  else
    MakeContactRecord(rec, u"New contact");
  return index;
}

std::string ContactUsesQuestion(const Codeplug& slot, int number) {
  std::vector<ReferenceUse> uses = CollectUses(slot, RefTarget::Contact, number);
  if (uses.empty()) return {};
  std::vector<UseCount> counts = CountUses(uses);
  return FormatUsesQuestion(Utf16ToUtf8(ContactName(slot, number - 1)), counts,
                            VT("ContactBlock", "Delete the contact ? "));
}

int DeleteContact(Codeplug& slot, int number, Prompter* ask) {
  int cap = ContactCapacity(slot);
  if (cap == 0 || number > cap) return -1;
  if (number < 1) return -2;
  if (ask) {
    std::string question = ContactUsesQuestion(slot, number);
    if (!question.empty() && !ask->AskYesNo(question, PromptIcon::Question)) return -3;
  }
  RenumberOnDelete(slot, RefTarget::Contact, number);
  uint8_t* block = ContactBlockStart(slot);
  ShiftRecordsForDelete(block, kContactRecordSize, cap, number - 1);
  MakeContactRecord(ContactRecord(slot, cap - 1), u"");
  bool any_used = false;
  for (int i = 0; i < cap - 1 && !any_used; ++i) any_used = IsRecordUsed(ContactRecord(slot, i) + kContactNameOffset);
  if (!any_used) MakeContactRecord(ContactRecord(slot, 0), u"Contact 1");
  return 0;
}

int MoveContact(Codeplug& slot, int index, int places) {
  int cap = ContactCapacity(slot);
  if (index < 0 || index >= cap) return -1;
  const int one[] = {index};
  MovePlan plan =
      MoveRecordsInBlocks(slot, RefTarget::Contact, {{ContactBlockStart(slot), kContactRecordSize}}, cap, one, places);
  return plan.selected.empty() ? index + 1 : plan.selected.front() + 1;
}

MovePlan MoveSelectedContacts(Codeplug& slot, int item_count, std::span<const int> selected, int places) {
  int cap = ContactCapacity(slot);
  return MoveRecordsInBlocks(slot, RefTarget::Contact, {{ContactBlockStart(slot), kContactRecordSize}},
                             std::min(item_count, cap), selected, places);
}

void FillContactDefaults(Codeplug& t) {
  // Empty records as the factory files hold them: no ID, flags 0xC0, a zeroed name.
  int cap = ContactCapacity(t);
  for (int i = 0; i < cap; ++i) {
    uint8_t* rec = ContactRecord(t, i);
    MakeContactRecord(rec, u"");
    std::memset(rec + kContactNameOffset, 0, kContactRecordSize - kContactNameOffset);
  }
  MakeContactRecord(ContactRecord(t, 0), u"Contact 1");
}

}  // namespace varnholt
