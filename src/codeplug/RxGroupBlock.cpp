#include "codeplug/RxGroupBlock.h"

#include <algorithm>
#include <cstring>

#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"

namespace varnholt {

int RxGroupCapacity(const c_codeplug& slot) {
  if (!slot.loaded() || slot.rx_groups == 0 || slot.rx_group_count <= 0 || slot.rx_groups >= slot.image.size())
    return 0;
  size_t fit = (slot.image.size() - slot.rx_groups) / kRxGroupRecordSize;
  return static_cast<int>(std::min<size_t>(fit, static_cast<size_t>(slot.rx_group_count)));
}

uint8_t* RxGroupRecord(c_codeplug& slot, int index) {
  if (index < 0 || index >= RxGroupCapacity(slot)) return nullptr;
  return slot.record(slot.rx_groups, index, kRxGroupRecordSize);
}

const uint8_t* RxGroupRecord(const c_codeplug& slot, int index) {
  if (index < 0 || index >= RxGroupCapacity(slot)) return nullptr;
  return slot.record(slot.rx_groups, index, kRxGroupRecordSize);
}

int CountRxGroups(const c_codeplug& slot) {
  int cap = RxGroupCapacity(slot);
  return cap ? CountUsedRecords(slot.image.data() + slot.rx_groups, cap, kRxGroupRecordSize, 0) : 0;
}

void InitGroupRecord(c_codeplug& slot, int index, std::u16string_view name) {
  uint8_t* rec = RxGroupRecord(slot, index);
  if (!rec) return;
  std::memset(rec, 0, kRxGroupRecordSize);
  WriteNameField(rec, name);
}

void FillRxGroupDefaults(c_codeplug& t) {
  int cap = RxGroupCapacity(t);
  for (int i = 0; i < cap; ++i) InitGroupRecord(t, i, u"");
}

}  // namespace varnholt
