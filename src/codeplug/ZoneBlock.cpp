/*
 * Manages the zone records and their optional extension records. Both blocks are indexed alike and
 * are always shifted, cleared or moved together, so zone i and extension i stay paired.
 * ZoneCapacity bounds every accessor; it is derived from the image size and the slot's offsets,
 * not from zone_count alone. Bank A members are in the zone record and, when there is an
 * extension, continue in it. Bank B exists only with an extension, and both banks are read and
 * written through the holders named "zone bank A" and "zone bank B".
 */
#include "codeplug/ZoneBlock.h"

#include <algorithm>
#include <cstring>

#include "codeplug/ChannelBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/MemberEdit.h"
#include "codeplug/RecordMoves.h"

namespace varnholt {

int ZoneCapacity(const Codeplug& slot) {
  if (!slot.loaded() || slot.zones == 0 || slot.zone_count <= 0 || slot.zones >= slot.image.size()) return 0;
  // Example: if 100 records fit between the zone offset and the end of the image and zone_count is
  // 250, capacity is 100.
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

uint8_t* ZoneRecord(Codeplug& slot, int index) {
  // Bounded by capacity rather than zone_count, so an index whose record would run past the image
  // gives nullptr.
  if (index < 0 || index >= ZoneCapacity(slot)) return nullptr;
  return slot.record(slot.zones, index, kZoneRecordSize);
}

const uint8_t* ZoneRecord(const Codeplug& slot, int index) {
  if (index < 0 || index >= ZoneCapacity(slot)) return nullptr;
  return slot.record(slot.zones, index, kZoneRecordSize);
}

uint8_t* ZoneExtensionRecord(Codeplug& slot, int index) {
  if (index < 0 || index >= ZoneCapacity(slot)) return nullptr;
  return slot.record(slot.zone_extensions, index, kZoneExtensionSize);
}

const uint8_t* ZoneExtensionRecord(const Codeplug& slot, int index) {
  if (index < 0 || index >= ZoneCapacity(slot)) return nullptr;
  return slot.record(slot.zone_extensions, index, kZoneExtensionSize);
}

int CountZones(const Codeplug& slot) {
  int cap = ZoneCapacity(slot);
  // Zero capacity returns 0 before the image is read, so an image without zones is never indexed.
  return cap ? CountUsedRecords(slot.image.data() + slot.zones, cap, kZoneRecordSize, 0) : 0;
}

bool HasBankB(const Codeplug& slot) {
  return ZoneCapacity(slot) > 0 && slot.zone_extensions != 0;
}

int ZoneBankCapacity(const Codeplug& slot, ZoneBank bank) {
  if (ZoneCapacity(slot) == 0) return 0;
  if (bank == ZoneBank::B) return HasBankB(slot) ? kZoneBankBCapacity : 0;
  // Members beyond the zone record live in the extension record.
  if (!slot.zone_extensions) return kZoneRecordMembers;
  // Bank A reaches past the zone record into the two-byte slots that come before bank B's offset
  // in the extension, and zone_members is clamped to that total and to no less than 0.
  int cap = std::clamp(slot.zone_members, 0, kZoneRecordMembers + static_cast<int>(kZoneExtensionBankBOffset / 2));
  return cap;
}

const ReferenceHolder& ZoneBankHolder(ZoneBank bank) {
  return *HolderByName(bank == ZoneBank::A ? "zone bank A" : "zone bank B");
}

std::vector<int> ZoneMembers(const Codeplug& slot, int index, ZoneBank bank) {
  if (!ZoneRecord(slot, index) || ZoneBankCapacity(slot, bank) == 0) return {};
  return ShownMembers(slot, ZoneBankHolder(bank), index);
}

std::vector<int> ZoneAvailableChannels(const Codeplug& slot, int index, ZoneBank bank) {
  if (!ZoneRecord(slot, index) || ZoneBankCapacity(slot, bank) == 0) return {};
  // The offered channels are limited to the channels in use.
  return AvailableTargets(slot, ZoneBankHolder(bank), index, ChannelUsedCount(slot));
}

void InitZoneRecord(Codeplug& slot, int index, std::u16string_view name) {
  uint8_t* rec = ZoneRecord(slot, index);
  if (!rec) return;
  std::memset(rec, 0, kZoneRecordSize);
  // The extension is cleared as well, so a reused slot keeps no members of a deleted zone in
  // either bank.
  if (uint8_t* ext = ZoneExtensionRecord(slot, index)) std::memset(ext, 0, kZoneExtensionSize);
  WriteNameField(rec, name);
}

namespace {
uint8_t* ZoneBlockStart(Codeplug& slot) {
  return ZoneCapacity(slot) ? slot.image.data() + slot.zones : nullptr;
}
uint8_t* ZoneExtensionStart(Codeplug& slot) {
  return ZoneCapacity(slot) && slot.zone_extensions ? slot.image.data() + slot.zone_extensions : nullptr;
}
}  // namespace

int InsertZone(Codeplug& slot, int index) {
  int cap = ZoneCapacity(slot);
  if (cap == 0) return -1;
  // The count of used zones is also the index of the first free zone, where an append goes.
  int free = CountZones(slot);
  if (free >= cap) return -2;
  int at = free;
  // An index outside 0..free-1 appends at `free`, and nothing is shifted.
  if (index >= 0 && index < free) {
    // Zones are not cut off at a gap when a file is opened: shifting stops at the first free
    // zone so that no named zone after it is overwritten.
    ShiftRecordsForInsert(ZoneBlockStart(slot), kZoneRecordSize, index, free);
    // The extensions shift over the same range, so each zone keeps its own extension.
    if (uint8_t* ext = ZoneExtensionStart(slot)) ShiftRecordsForInsert(ext, kZoneExtensionSize, index, free);
    at = index;
  }
  InitZoneRecord(slot, at, u"New zone");
  return at;
}

int DeleteZone(Codeplug& slot, int number) {
  if (number < 1) return -2;
  int cap = ZoneCapacity(slot);
  if (cap == 0 || number > cap) return -1;
  // The shift covers the whole capacity, so zones after a gap move down too.
  ShiftRecordsForDelete(ZoneBlockStart(slot), kZoneRecordSize, cap, number - 1);
  if (uint8_t* ext = ZoneExtensionStart(slot)) ShiftRecordsForDelete(ext, kZoneExtensionSize, cap, number - 1);
  // The last slot is left over after the move down and is reset to an empty record.
  InitZoneRecord(slot, cap - 1, u"");
  bool any_used = false;
  // Every record that IsRecordUsed rejects is cleared whole, its extension included.
  for (int i = 0; i < cap; ++i) {
    if (IsRecordUsed(ZoneRecord(slot, i)))
      any_used = true;
    else
      InitZoneRecord(slot, i, u"");
  }
  // A block left empty gets one zone named "Zone 1", so there is never no zone at all.
  if (!any_used) WriteNameField(ZoneRecord(slot, 0), u"Zone 1");
  return 0;
}

int MoveZone(Codeplug& slot, int from, int distance) {
  int cap = ZoneCapacity(slot);
  if (from < 0 || from >= cap) return -1;
  const int one[] = {from};
  // Both blocks are listed so that the records and extensions move in lockstep. std::nullopt
  // leaves references untouched. The zone's new index is returned, or `from` when the plan selects
  // nothing.
  MovePlan plan = MoveRecordsInBlocks(
      slot, std::nullopt, {{ZoneBlockStart(slot), kZoneRecordSize}, {ZoneExtensionStart(slot), kZoneExtensionSize}},
      cap, one, distance);
  return plan.selected.empty() ? from : plan.selected.front();
}

MovePlan MoveSelectedZones(Codeplug& slot, int item_count, std::span<const int> selected, int places) {
  // Nothing refers to a zone by number.
  return MoveRecordsInBlocks(slot, std::nullopt,
                             {{ZoneBlockStart(slot), kZoneRecordSize}, {ZoneExtensionStart(slot), kZoneExtensionSize}},
                             std::min(item_count, ZoneCapacity(slot)), selected, places);
}

bool CopyBankAToBankB(Codeplug& slot, int index) {
  if (!ZoneRecord(slot, index) || !HasBankB(slot)) return false;
  std::vector<uint16_t> a = ReadMembers(slot, ZoneBankHolder(ZoneBank::A), index);
  // Bank A's list is padded with zeros or cut to bank B's size, so every slot of bank B is
  // overwritten.
  a.resize(kZoneBankBCapacity, 0);
  WriteMembers(slot, ZoneBankHolder(ZoneBank::B), index, a);
  return true;
}

void FillZoneDefaults(Codeplug& t) {
  int cap = ZoneCapacity(t);
  // Every slot within capacity is cleared, extensions included, which gives a template with no
  // zones named.
  for (int i = 0; i < cap; ++i) InitZoneRecord(t, i, u"");
}

}  // namespace varnholt
