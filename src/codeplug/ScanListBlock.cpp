#include "codeplug/ScanListBlock.h"

#include <algorithm>
#include <cstring>

#include "codeplug/Encodings.h"

namespace varnholt {

int ScanListCapacity(const c_codeplug& slot) {
  if (!slot.loaded() || slot.scan_lists == 0 || slot.scan_list_count <= 0 || slot.scan_lists >= slot.image.size())
    return 0;
  size_t fit = (slot.image.size() - slot.scan_lists) / kScanListRecordSize;
  return static_cast<int>(std::min<size_t>(fit, static_cast<size_t>(slot.scan_list_count)));
}

uint8_t* ScanListRecord(c_codeplug& slot, int index) {
  if (index < 0 || index >= ScanListCapacity(slot)) return nullptr;
  return slot.record(slot.scan_lists, index, kScanListRecordSize);
}

const uint8_t* ScanListRecord(const c_codeplug& slot, int index) {
  if (index < 0 || index >= ScanListCapacity(slot)) return nullptr;
  return slot.record(slot.scan_lists, index, kScanListRecordSize);
}

int CountScanLists(const c_codeplug& slot) {
  int cap = ScanListCapacity(slot);
  return cap ? CountUsedRecords(slot.image.data() + slot.scan_lists, cap, kScanListRecordSize, 0) : 0;
}

void InitScanListRecord(c_codeplug& slot, int index, std::u16string_view name) {
  uint8_t* rec = ScanListRecord(slot, index);
  if (!rec) return;
  std::memset(rec, 0xFF, kScanListRecordSize);
  WriteField(rec, scan_list_fields::kByte38, 0xF1);
  WriteField(rec, scan_list_fields::kHoldTime, 20);
  WriteField(rec, scan_list_fields::kSampleTime, 8);
  std::memset(rec + kScanListMembersOffset, 0, 2 * kScanListMemberCapacity);
  WriteNameField(rec, name);
}

void FillScanListDefaults(c_codeplug& t) {
  int cap = ScanListCapacity(t);
  for (int i = 0; i < cap; ++i) InitScanListRecord(t, i, u"");
}

}  // namespace varnholt
