/*
 * Keeps the scan lists of a loaded image: 104-byte records of a name, three 16-bit channel fields,
 * two timings and a member array of channel numbers. ScanListCapacity bounds every record access.
 * Insert, delete and move change the records and renumber the references that other records hold
 * to a list. The field accessors read and write one field of one record, and the defaults blank
 * every record.
 */
#include "codeplug/ScanListBlock.h"

#include <algorithm>
#include <cstring>

#include "codeplug/ChannelBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/MemberEdit.h"
#include "codeplug/RecordMoves.h"
#include "support/Translate.h"

namespace varnholt {

// Same bounds as the other blocks: an image of 2000 bytes with the block at 1480 and a count of 8
// gives min(520 / 104, 8) = 5.
int ScanListCapacity(const Codeplug& slot) {
  if (!slot.loaded() || slot.scan_lists == 0 || slot.scan_list_count <= 0 || slot.scan_lists >= slot.image.size())
    return 0;
  size_t fit = (slot.image.size() - slot.scan_lists) / kScanListRecordSize;
  return static_cast<int>(std::min<size_t>(fit, static_cast<size_t>(slot.scan_list_count)));
}

uint8_t* ScanListRecord(Codeplug& slot, int index) {
  if (index < 0 || index >= ScanListCapacity(slot)) return nullptr;
  return slot.record(slot.scan_lists, index, kScanListRecordSize);
}

const uint8_t* ScanListRecord(const Codeplug& slot, int index) {
  if (index < 0 || index >= ScanListCapacity(slot)) return nullptr;
  return slot.record(slot.scan_lists, index, kScanListRecordSize);
}

int CountScanLists(const Codeplug& slot) {
  int cap = ScanListCapacity(slot);
  return cap ? CountUsedRecords(slot.image.data() + slot.scan_lists, cap, kScanListRecordSize, 0) : 0;
}

// The 0xFF fill leaves both priority channels and the transmit channel at kScanNone, that is
// "None" and "Last Active Channel". Hold 20 x 25 ms = 500 ms and sample 8 x 250 ms = 2000 ms. The
// member array of 31 two-byte entries from offset 42 ends exactly at byte 104 and is zeroed, so
// the list starts with no members.
void InitScanListRecord(Codeplug& slot, int index, std::u16string_view name) {
  uint8_t* rec = ScanListRecord(slot, index);
  if (!rec) return;
  std::memset(rec, 0xFF, kScanListRecordSize);
  WriteField(rec, scan_list_fields::kByte38, 0xF1);
  WriteField(rec, scan_list_fields::kHoldTime, 20);
  WriteField(rec, scan_list_fields::kSampleTime, 8);
  std::memset(rec + kScanListMembersOffset, 0, 2 * kScanListMemberCapacity);
  WriteNameField(rec, name);
}

namespace {
uint8_t* ScanBlockStart(Codeplug& slot) {
  return ScanListCapacity(slot) ? slot.image.data() + slot.scan_lists : nullptr;
}
}  // namespace

const ReferenceHolder& ScanListMemberHolder() {
  return *HolderByName("scan list members");
}

std::vector<int> ScanListMembers(const Codeplug& slot, int index) {
  if (!ScanListRecord(slot, index)) return {};
  return ShownMembers(slot, ScanListMemberHolder(), index);
}

// The channels offered are limited to the numbers that ChannelUsedCount covers.
std::vector<int> ScanListAvailableChannels(const Codeplug& slot, int index) {
  if (!ScanListRecord(slot, index)) return {};
  return AvailableTargets(slot, ScanListMemberHolder(), index, ChannelUsedCount(slot));
}

// Returns -1 without a block and -2 when every record is used. An index inside the used lists
// first renumbers references to index + 1 .. used count, then shifts those records one place down
// to free the slot.
int InsertScanList(Codeplug& slot, int index) {
  int cap = ScanListCapacity(slot);
  if (cap == 0) return -1;
  int free = CountScanLists(slot);
  if (free >= cap) return -2;
  int at = free;
  if (index >= 0 && index < free) {
    RenumberOnInsert(slot, RefTarget::ScanList, index + 1, free);
    ShiftRecordsForInsert(ScanBlockStart(slot), kScanListRecordSize, index, free);
    at = index;
  }
  InitScanListRecord(slot, at, u"New scan list");
  return at;
}

std::string ScanListUsesQuestion(const Codeplug& slot, int number) {
  std::vector<ReferenceUse> uses = CollectUses(slot, RefTarget::ScanList, number);
  if (uses.empty()) return {};
  std::vector<UseCount> counts = CountUses(uses);
  const uint8_t* rec = ScanListRecord(slot, number - 1);
  return FormatUsesQuestion(Utf16ToUtf8(ReadNameField(rec, number)), counts,
                            VT("ScanListBlock", "Delete the scan list ? "));
}

// After the shift the last record is free and is blanked. Blanking each unused record keeps them
// in the initial state, and "Scan List 1" is written to record 0 when no list remains.
int DeleteScanList(Codeplug& slot, int number, Prompter* ask) {
  if (number < 1) return -2;
  int cap = ScanListCapacity(slot);
  if (cap == 0 || number > cap) return -1;
  if (ask) {
    std::string question = ScanListUsesQuestion(slot, number);
    if (!question.empty() && !ask->AskYesNo(question, PromptIcon::Information)) return -1;
  }
  RenumberOnDelete(slot, RefTarget::ScanList, number);
  ShiftRecordsForDelete(ScanBlockStart(slot), kScanListRecordSize, cap, number - 1);
  InitScanListRecord(slot, cap - 1, u"");
  bool any_used = false;
  for (int i = 0; i < cap; ++i) {
    if (IsRecordUsed(ScanListRecord(slot, i)))
      any_used = true;
    else
      InitScanListRecord(slot, i, u"");
  }
  if (!any_used) InitScanListRecord(slot, 0, u"Scan List 1");
  return 0;
}

int MoveScanList(Codeplug& slot, int from, int distance) {
  int cap = ScanListCapacity(slot);
  if (from < 0 || from >= cap) return -1;
  const int one[] = {from};
  MovePlan plan =
      MoveRecordsInBlocks(slot, RefTarget::ScanList, {{ScanBlockStart(slot), kScanListRecordSize}}, cap, one, distance);
  return plan.selected.empty() ? from : plan.selected.front();
}

MovePlan MoveSelectedScanLists(Codeplug& slot, int item_count, std::span<const int> selected, int places) {
  return MoveRecordsInBlocks(slot, RefTarget::ScanList, {{ScanBlockStart(slot), kScanListRecordSize}},
                             std::min(item_count, ScanListCapacity(slot)), selected, places);
}

// Writes nothing, and the reader returns 0, for an index outside the capacity.
void SetScanListField(Codeplug& slot, int index, const FieldDef& field, uint32_t value) {
  if (uint8_t* rec = ScanListRecord(slot, index)) WriteField(rec, field, value);
}

uint32_t ScanListField(const Codeplug& slot, int index, const FieldDef& field) {
  const uint8_t* rec = ScanListRecord(slot, index);
  return rec ? ReadField(rec, field) : 0;
}

void FillScanListDefaults(Codeplug& t) {
  int cap = ScanListCapacity(t);
  for (int i = 0; i < cap; ++i) InitScanListRecord(t, i, u"");
}

}  // namespace varnholt
