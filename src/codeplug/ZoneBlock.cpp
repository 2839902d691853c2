#include "codeplug/ZoneBlock.h"

#include <algorithm>
#include <cstring>

#include "codeplug/Encodings.h"

namespace varnholt {

int ZoneCapacity(const c_codeplug& slot) {
  if (!slot.loaded() || slot.zones == 0 || slot.zone_count <= 0 || slot.zones >= slot.image.size()) return 0;
  size_t fit = (slot.image.size() - slot.zones) / kZoneRecordSize;
  int cap = static_cast<int>(std::min<size_t>(fit, static_cast<size_t>(slot.zone_count)));
  if (slot.zone_extensions) {
    // A zone and its extension travel together: only zones whose extension fits are usable.
    if (slot.zone_extensions >= slot.image.size()) return 0;
    size_t ext_fit = (slot.image.size() - slot.zone_extensions) / kZoneExtensionSize;
    cap = static_cast<int>(std::min<size_t>(ext_fit, static_cast<size_t>(cap)));
  }
  return cap;
}

uint8_t* ZoneRecord(c_codeplug& slot, int index) {
  if (index < 0 || index >= ZoneCapacity(slot)) return nullptr;
  return slot.record(slot.zones, index, kZoneRecordSize);
}

const uint8_t* ZoneRecord(const c_codeplug& slot, int index) {
  if (index < 0 || index >= ZoneCapacity(slot)) return nullptr;
  return slot.record(slot.zones, index, kZoneRecordSize);
}

uint8_t* ZoneExtensionRecord(c_codeplug& slot, int index) {
  if (index < 0 || index >= ZoneCapacity(slot)) return nullptr;
  return slot.record(slot.zone_extensions, index, kZoneExtensionSize);
}

const uint8_t* ZoneExtensionRecord(const c_codeplug& slot, int index) {
  if (index < 0 || index >= ZoneCapacity(slot)) return nullptr;
  return slot.record(slot.zone_extensions, index, kZoneExtensionSize);
}

int CountZones(const c_codeplug& slot) {
  int cap = ZoneCapacity(slot);
  return cap ? CountUsedRecords(slot.image.data() + slot.zones, cap, kZoneRecordSize, 0) : 0;
}

bool HasBankB(const c_codeplug& slot) { return ZoneCapacity(slot) > 0 && slot.zone_extensions != 0; }

int ZoneBankCapacity(const c_codeplug& slot, ZoneBank bank) {
  if (ZoneCapacity(slot) == 0) return 0;
  if (bank == ZoneBank::B) return HasBankB(slot) ? kZoneBankBCapacity : 0;
  // Members beyond the zone record live in the extension record.
  if (!slot.zone_extensions) return kZoneRecordMembers;
  int cap = std::clamp(slot.zone_members, 0, kZoneRecordMembers + static_cast<int>(kZoneExtensionBankBOffset / 2));
  return cap;
}

void InitZoneRecord(c_codeplug& slot, int index, std::u16string_view name) {
  uint8_t* rec = ZoneRecord(slot, index);
  if (!rec) return;
  std::memset(rec, 0, kZoneRecordSize);
  if (uint8_t* ext = ZoneExtensionRecord(slot, index)) std::memset(ext, 0, kZoneExtensionSize);
  WriteNameField(rec, name);
}

void FillZoneDefaults(c_codeplug& t) {
  int cap = ZoneCapacity(t);
  for (int i = 0; i < cap; ++i) InitZoneRecord(t, i, u"");
}

}  // namespace varnholt
