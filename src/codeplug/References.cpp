/*
 * Keeps the record numbers stored across a codeplug image consistent when records are inserted,
 * moved or deleted, and reports where a record is used. The kHolders table describes each field
 * that stores a number: its block, record layout, entry width, an optional continuation in another
 * block, and the predicates and fallbacks used on deletion. Entries resolves a holder record to
 * pointers to its entries. RenumberReferences rewrites those entries through an old-to-new map
 * built by the RenumberOn helpers. CollectUses, CountUses and FormatUsesQuestion turn matches into
 * a delete question, and the member helpers read, compact and edit list fields in place.
 */
#include "codeplug/References.h"

#include <algorithm>
#include <cstring>

#include "codeplug/ChannelBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/EmergencySystemBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/RxGroupBlock.h"
#include "codeplug/ScanListBlock.h"
#include "codeplug/ZoneBlock.h"
#include "support/Translate.h"

namespace varnholt {

// Only emergency system records that IsRecordUsed accepts at their start are renumbered; unused
// records keep whatever bytes they hold.
bool NameAt0InUse(const uint8_t* record) {
  return IsRecordUsed(record);
}
bool ChannelRecordInUse(const uint8_t* record) {
  return IsRecordUsed(record + kChannelNameOffset);
}
// A mode value of 2 marks a digital channel; as a counted predicate it keeps analog channels
// renumbered but unreported.
bool ChannelRecordIsDigital(const uint8_t* record) {
  return ReadField(record, channel_fields::kMode) == 2;
}

// Renumbered without ever counting as a use in a delete question.
bool NeverCounted(const uint8_t*) {
  return false;
}

// Sets all 24 bytes to 0xFF, then zeroes byte 0 and bytes 16-21; the order matters because the
// later writes overwrite parts of the first.
void ResetDtmfDecodeEntry(uint8_t* entry) {
  std::memset(entry, 0xFF, 24);
  entry[0] = 0;
  std::memset(entry + 16, 0, 6);
}

// Fills the whole 16-byte entry with 0xFF, then overwrites its first six bytes with kBlank, so the
// entire entry is rewritten and not only the field that named the deleted record.
void ResetGpsEntry(uint8_t* entry) {
  static const uint8_t kBlank[6] = {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00};
  std::memset(entry, 0xFF, 16);
  std::memcpy(entry, kBlank, sizeof kBlank);
}

namespace {

// One-touch access entries (4 bytes): byte 0 bits 4-5 mode (1 digital), bits 0-1 call (0) or
// text message (1); byte 1 the message number; bytes 2-3 the contact. Cleared: four zero bytes.
bool OneTouchIsDigital(const uint8_t* entry) {
  return ((entry[0] >> 4) & 3) == 1;
}
bool OneTouchIsTextMessage(const uint8_t* entry) {
  return OneTouchIsDigital(entry) && (entry[0] & 3) == 1;
}
void ClearOneTouchEntry(uint8_t* entry) {
  std::memset(entry, 0, 4);
}

// Holders in the order their uses are reported in delete questions.
constexpr ReferenceHolder kHolders[] = {
    // ---- references to channels ----
    {.name = "emergency system revert channel",
     .target = RefTarget::Channel,
     .block = HolderBlock::EmergencySystems,
     .base = 16,
     .record_size = 40,
     .count = 32,
     .offset = 36,
     .width = 2,
     .entries = 1,
     .more = {},
     .renumbered = NameAt0InUse,
     .counted = nullptr,
     .deleted_value = 0,
     .reset = nullptr,
     .use_kind = UseKind::EmergencySystems},
    {.name = "zone bank A",
     .target = RefTarget::Channel,
     .block = HolderBlock::Zones,
     .base = 0,
     .record_size = 64,
     .count = 0,
     .offset = 32,
     .width = 2,
     .entries = 16,
     // UV class: members 17-64 continue in the zone extension record.
     .more = {HolderBlock::ZoneExtensions, 0, 224, 0, 48},
     .renumbered = nullptr,
     .counted = nullptr,
     .deleted_value = 0,
     .reset = nullptr,
     .use_kind = UseKind::Zones},
    {.name = "zone bank B",
     .target = RefTarget::Channel,
     .block = HolderBlock::ZoneExtensions,
     .base = 0,
     .record_size = 224,
     .count = 0,
     .offset = 96,
     .width = 2,
     .entries = 64,
     .more = {},
     .renumbered = nullptr,
     .counted = nullptr,
     .deleted_value = 0,
     .reset = nullptr,
     .use_kind = UseKind::Zones},
    {.name = "scan list members",
     .target = RefTarget::Channel,
     .block = HolderBlock::ScanLists,
     .base = 0,
     .record_size = 104,
     .count = 0,
     .offset = 42,
     .width = 2,
     .entries = 31,
     .more = {},
     .renumbered = nullptr,
     .counted = nullptr,
     .deleted_value = 0,
     .reset = nullptr,
     .use_kind = UseKind::ScanLists},
    // Priority and designated transmit channels: 0 is "Selected", 0xFFFF "None" / "Last Active
    // Channel"; a deleted channel falls back to 0xFFFF.
    {.name = "scan list priority channel 1",
     .target = RefTarget::Channel,
     .block = HolderBlock::ScanLists,
     .base = 0,
     .record_size = 104,
     .count = 0,
     .offset = 32,
     .width = 2,
     .entries = 1,
     .more = {},
     .renumbered = nullptr,
     .counted = nullptr,
     .deleted_value = 0xFFFF,
     .reset = nullptr,
     .use_kind = UseKind::ScanLists},
    {.name = "scan list priority channel 2",
     .target = RefTarget::Channel,
     .block = HolderBlock::ScanLists,
     .base = 0,
     .record_size = 104,
     .count = 0,
     .offset = 34,
     .width = 2,
     .entries = 1,
     .more = {},
     .renumbered = nullptr,
     .counted = nullptr,
     .deleted_value = 0xFFFF,
     .reset = nullptr,
     .use_kind = UseKind::ScanLists},
    {.name = "scan list designated transmit channel",
     .target = RefTarget::Channel,
     .block = HolderBlock::ScanLists,
     .base = 0,
     .record_size = 104,
     .count = 0,
     .offset = 36,
     .width = 2,
     .entries = 1,
     .more = {},
     .renumbered = nullptr,
     .counted = nullptr,
     .deleted_value = 0xFFFF,
     .reset = nullptr,
     .use_kind = UseKind::ScanLists},
    {.name = "DTMF decode revert channel",
     .target = RefTarget::Channel,
     .block = HolderBlock::Dtmf,
     .base = 0x2C0,
     .record_size = 24,
     .count = 8,
     .offset = 20,
     .width = 2,
     .entries = 1,
     .more = {},
     .renumbered = nullptr,
     .counted = nullptr,
     .deleted_value = 0,
     .reset = nullptr,  // only the revert channel goes; the entry's ID and response stay
     .use_kind = UseKind::DtmfSettings},
    {.name = "GPS revert channel",
     .target = RefTarget::Channel,
     .block = HolderBlock::Gps,
     .base = 0,
     .record_size = 16,
     .count = 16,
     .offset = 0,
     .width = 2,
     .entries = 1,
     .more = {},
     .renumbered = nullptr,
     .counted = nullptr,
     .deleted_value = 0,
     .reset = ResetGpsEntry,
     .use_kind = UseKind::GpsSettings},
    // ---- references to emergency systems ----
    // Every channel record is maintained; only digital channels count as uses, since the
    // radio uses the system on digital channels only.
    {.name = "channel emergency system",
     .target = RefTarget::EmergencySystem,
     .block = HolderBlock::Channels,
     .base = 0,
     .record_size = 64,
     .count = 0,
     .offset = 10,
     .width = 1,
     .entries = 1,
     .more = {},
     .renumbered = nullptr,
     .counted = ChannelRecordIsDigital,
     .deleted_value = 0,
     .reset = nullptr,
     .use_kind = UseKind::Channels},
    // The VFO records hold the channel layout's references too.
    {.name = "VFO emergency system",
     .target = RefTarget::EmergencySystem,
     .block = HolderBlock::Vfos,
     .base = 0,
     .record_size = 64,
     .count = 0,
     .offset = 10,
     .width = 1,
     .entries = 1,
     .more = {},
     .renumbered = nullptr,
     .counted = ChannelRecordIsDigital,
     .deleted_value = 0,
     .reset = nullptr,
     .use_kind = UseKind::VfoSettings},
    // ---- references to contacts ----
    // A one-touch entry names a contact only in digital mode; in the other modes bytes 2-3
    // mean nothing and are left alone.
    {.name = "one-touch contact",
     .target = RefTarget::Contact,
     .block = HolderBlock::Image,
     .base = 0x2339,
     .record_size = 4,
     .count = 6,
     .offset = 2,
     .width = 2,
     .entries = 1,
     .more = {},
     .renumbered = OneTouchIsDigital,
     .counted = nullptr,
     .deleted_value = 0,
     .reset = ClearOneTouchEntry,
     .use_kind = UseKind::SideButtons},
    {.name = "number key contact",
     .target = RefTarget::Contact,
     .block = HolderBlock::Image,
     .base = 0x2351,
     .record_size = 2,
     .count = 10,
     .offset = 0,
     .width = 2,
     .entries = 1,
     .more = {},
     .renumbered = nullptr,
     .counted = nullptr,
     .deleted_value = 0,
     .reset = nullptr,
     .use_kind = UseKind::KeyPadContacts},
    {.name = "receive group list members",
     .target = RefTarget::Contact,
     .block = HolderBlock::RxGroups,
     .base = 0,
     .record_size = 96,
     .count = 0,
     .offset = 32,
     .width = 2,
     .entries = 32,
     .more = {},
     .renumbered = nullptr,
     .counted = nullptr,
     .deleted_value = 0,
     .reset = nullptr,
     .use_kind = UseKind::Groups},
    // Every channel is maintained, so no channel is left naming the contact that moves into a
    // deleted one's number; only digital channels count as uses.
    {.name = "channel contact",
     .target = RefTarget::Contact,
     .block = HolderBlock::Channels,
     .base = 0,
     .record_size = 64,
     .count = 0,
     .offset = 6,
     .width = 2,
     .entries = 1,
     .more = {},
     .renumbered = nullptr,
     .counted = ChannelRecordIsDigital,
     .deleted_value = 0,
     .reset = nullptr,
     .use_kind = UseKind::Channels},
    {.name = "GPS destination contact",
     .target = RefTarget::Contact,
     .block = HolderBlock::Gps,
     .base = 0,
     .record_size = 16,
     .count = 16,
     .offset = 4,
     .width = 2,
     .entries = 1,
     .more = {},
     .renumbered = nullptr,
     .counted = nullptr,
     .deleted_value = 0,
     .reset = ResetGpsEntry,
     .use_kind = UseKind::GpsSettings},
    {.name = "VFO contact",
     .target = RefTarget::Contact,
     .block = HolderBlock::Vfos,
     .base = 0,
     .record_size = 64,
     .count = 0,
     .offset = 6,
     .width = 2,
     .entries = 1,
     .more = {},
     .renumbered = nullptr,
     .counted = ChannelRecordIsDigital,
     .deleted_value = 0,
     .reset = nullptr,
     .use_kind = UseKind::VfoSettings},
    // ---- references to receive group lists ----
    {.name = "channel receive group list",
     .target = RefTarget::RxGroup,
     .block = HolderBlock::Channels,
     .base = 0,
     .record_size = 64,
     .count = 0,
     .offset = 12,
     .width = 1,
     .entries = 1,
     .more = {},
     .renumbered = nullptr,
     .counted = ChannelRecordIsDigital,
     .deleted_value = 0,
     .reset = nullptr,
     .use_kind = UseKind::Channels},
    {.name = "VFO receive group list",
     .target = RefTarget::RxGroup,
     .block = HolderBlock::Vfos,
     .base = 0,
     .record_size = 64,
     .count = 0,
     .offset = 12,
     .width = 1,
     .entries = 1,
     .more = {},
     .renumbered = nullptr,
     .counted = ChannelRecordIsDigital,
     .deleted_value = 0,
     .reset = nullptr,
     .use_kind = UseKind::VfoSettings},
    // ---- references to scan lists ----
    {.name = "channel scan list",
     .target = RefTarget::ScanList,
     .block = HolderBlock::Channels,
     .base = 0,
     .record_size = 64,
     .count = 0,
     .offset = 11,
     .width = 1,
     .entries = 1,
     .more = {},
     .renumbered = nullptr,
     .counted = nullptr,
     .deleted_value = 0,
     .reset = nullptr,
     .use_kind = UseKind::Channels},
    // The scan list delete question counts channels only.
    {.name = "VFO scan list",
     .target = RefTarget::ScanList,
     .block = HolderBlock::Vfos,
     .base = 0,
     .record_size = 64,
     .count = 0,
     .offset = 11,
     .width = 1,
     .entries = 1,
     .more = {},
     .renumbered = nullptr,
     .counted = NeverCounted,
     .deleted_value = 0,
     .reset = nullptr,
     .use_kind = UseKind::VfoSettings},
    // ---- references to text messages ----
    {.name = "one-touch text message",
     .target = RefTarget::TextMessage,
     .block = HolderBlock::Image,
     .base = 0x2339,
     .record_size = 4,
     .count = 6,
     .offset = 1,
     .width = 1,
     .entries = 1,
     .more = {},
     .renumbered = OneTouchIsTextMessage,
     .counted = nullptr,
     .deleted_value = 0,
     .reset = ClearOneTouchEntry,
     .use_kind = UseKind::OneTouchAccesses},
};

// Width 1 reads a single byte, so such fields hold numbers up to 255; any other width reads two
// bytes through ReadU16.
uint16_t LoadRef(const uint8_t* p, uint8_t width) {
  return width == 1 ? p[0] : ReadU16(p);
}
void StoreRef(uint8_t* p, uint8_t width, uint16_t v) {
  if (width == 1)
    p[0] = static_cast<uint8_t>(v);
  else
    WriteU16(p, v);
}

// Pointers to every entry of a holder record's field (both segments); empty when absent.
struct EntryPointers {
  // The capacity of 128 bounds the entries of one holder record across both segments; Entries
  // stops adding when full, and RenumberReferences sizes its scratch array to match.
  uint8_t* p[128];
  int n = 0;
};

// Returns no pointers when the record is null or when the field would run past record_size, so
// callers simply loop zero times.
EntryPointers Entries(Codeplug& s, const ReferenceHolder& h, int index, uint8_t* rec) {
  EntryPointers e;
  size_t field_end = static_cast<size_t>(h.offset) + static_cast<size_t>(h.width) * h.entries;
  if (!rec || field_end > h.record_size) return e;
  for (int i = 0; i < h.entries && e.n < 128; ++i) e.p[e.n++] = rec + h.offset + i * h.width;
  if (h.more.block != HolderBlock::None && h.more.entries > 0) {
    size_t base = HolderBlockOffset(s, h.more.block);
    if (base != 0) {
      // The continuation record has the same index as the holder record, so zone 3 continues in
      // zone extension 3. It is used only if that index exists there, its field fits and the
      // record lies inside the image.
      size_t off = base + h.more.base + static_cast<size_t>(index) * h.more.record_size;
      size_t end = static_cast<size_t>(h.more.offset) + static_cast<size_t>(h.width) * h.more.entries;
      if (end <= h.more.record_size && off + h.more.record_size <= s.image.size() &&
          index < HolderBlockCount(s, h.more.block)) {
        uint8_t* more = s.image.data() + off;
        for (int i = 0; i < h.more.entries && e.n < 128; ++i) e.p[e.n++] = more + h.more.offset + i * h.width;
      }
    }
  }
  return e;
}

}  // namespace

std::span<const ReferenceHolder> ReferenceHolders() {
  return kHolders;
}

// Linear search on the exact name; nullptr when no holder has it.
const ReferenceHolder* HolderByName(std::string_view name) {
  for (const ReferenceHolder& h : kHolders)
    if (h.name == name) return &h;
  return nullptr;
}

// Gives the highest valid reference number of a kind: emergency systems and text messages have
// fixed counts of 32 and 50, and a kind whose block offset is 0 has none.
int TargetCount(const Codeplug& s, RefTarget target) {
  switch (target) {
    case RefTarget::Channel:
      return s.channels ? s.channel_count : 0;
    case RefTarget::EmergencySystem:
      return s.emergency_systems ? 32 : 0;
    case RefTarget::Contact:
      return s.contacts ? s.contact_count : 0;
    case RefTarget::RxGroup:
      return s.rx_groups ? s.rx_group_count : 0;
    case RefTarget::ScanList:
      return s.scan_lists ? s.scan_list_count : 0;
    case RefTarget::Zone:
      return s.zones ? s.zone_count : 0;
    case RefTarget::TextMessage:
      return s.text_messages ? 50 : 0;
  }
  return 0;
}

// Text messages have no used-count helper, so every slot counts as in use.
int TargetsInUse(const Codeplug& s, RefTarget target) {
  switch (target) {
    case RefTarget::Channel:
      return ChannelUsedCount(s);
    case RefTarget::EmergencySystem:
      return EmergencySystemUsedCount(s);
    case RefTarget::Contact:
      return CountContacts(s);
    case RefTarget::RxGroup:
      return CountRxGroups(s);
    case RefTarget::ScanList:
      return CountScanLists(s);
    case RefTarget::Zone:
      return CountZones(s);
    case RefTarget::TextMessage:
      break;
  }
  return TargetCount(s, target);
}

// An offset of 0 means the block is absent, which HolderRecordCount and Entries rely on; Image
// also gives 0 because its holders carry an absolute base.
size_t HolderBlockOffset(const Codeplug& s, HolderBlock block) {
  switch (block) {
    case HolderBlock::None:
      return 0;
    case HolderBlock::Image:
      return 0;  // the holder's base is an absolute offset
    case HolderBlock::Channels:
      return s.channels;
    case HolderBlock::Contacts:
      return s.contacts;
    case HolderBlock::Zones:
      return s.zones;
    case HolderBlock::ZoneExtensions:
      return s.zone_extensions;
    case HolderBlock::ScanLists:
      return s.scan_lists;
    case HolderBlock::RxGroups:
      return s.rx_groups;
    case HolderBlock::EmergencySystems:
      return s.emergency_systems;
    case HolderBlock::TextMessages:
      return s.text_messages;
    case HolderBlock::Dtmf:
      return s.dtmf;
    case HolderBlock::Gps:
      return s.gps_systems;
    case HolderBlock::Vfos:
      return s.vfos;
  }
  return 0;
}

// Zone extensions have one record per zone, so they share zone_count; the DTMF block counts as one
// record.
int HolderBlockCount(const Codeplug& s, HolderBlock block) {
  switch (block) {
    case HolderBlock::None:
      return 0;
    case HolderBlock::Image:
      return 0;
    case HolderBlock::Channels:
      return s.channels ? s.channel_count : 0;
    case HolderBlock::Contacts:
      return s.contacts ? s.contact_count : 0;
    case HolderBlock::Zones:
      return s.zones ? s.zone_count : 0;
    case HolderBlock::ZoneExtensions:
      return s.zone_extensions ? s.zone_count : 0;
    case HolderBlock::ScanLists:
      return s.scan_lists ? s.scan_list_count : 0;
    case HolderBlock::RxGroups:
      return s.rx_groups ? s.rx_group_count : 0;
    case HolderBlock::EmergencySystems:
      return s.emergency_systems ? 32 : 0;
    case HolderBlock::TextMessages:
      return s.text_messages ? 50 : 0;
    case HolderBlock::Dtmf:
      return s.dtmf ? 1 : 0;
    case HolderBlock::Gps:
      return s.gps_systems ? 16 : 0;
    case HolderBlock::Vfos:
      return s.vfos ? s.vfo_count : 0;
  }
  return 0;
}

// A holder's own count overrides the block's count, which lets an entry address a fixed run at
// base inside a block, such as the 8 DTMF entries at 0x2C0.
int HolderRecordCount(const Codeplug& s, const ReferenceHolder& h) {
  if (s.image.empty()) return 0;
  if (h.block == HolderBlock::Image) return h.count;
  if (HolderBlockOffset(s, h.block) == 0) return 0;
  return h.count ? h.count : HolderBlockCount(s, h.block);
}

// Out-of-range indices give nullptr here, before s.record is reached.
const uint8_t* HolderRecord(const Codeplug& s, const ReferenceHolder& h, int index) {
  if (index < 0 || index >= HolderRecordCount(s, h)) return nullptr;
  size_t start = h.block == HolderBlock::Image ? h.base : HolderBlockOffset(s, h.block) + h.base;
  return s.record(start, index, h.record_size);
}

// Casting away const is sound here because s itself is non-const.
uint8_t* HolderRecord(Codeplug& s, const ReferenceHolder& h, int index) {
  return const_cast<uint8_t*>(HolderRecord(static_cast<const Codeplug&>(s), h, index));
}

// ---------------------------------------------------------------- renumbering

void RenumberReferences(Codeplug& s, RefTarget target, std::span<const uint16_t> map) {
  // map[old] is the new number, with 0 meaning deleted; fewer than two entries means the target
  // kind has no records, so nothing can change.
  if (map.size() < 2) return;
  // Stored values of 0 or at least limit lie outside the map and are left alone, which covers
  // "none", "Selected" and the 0xFFFF fallback.
  const size_t limit = map.size();
  for (const ReferenceHolder& h : kHolders) {
    if (h.target != target) continue;
    int records = HolderRecordCount(s, h);
    for (int r = 0; r < records; ++r) {
      uint8_t* rec = HolderRecord(s, h, r);
      // When set, the renumbered predicate leaves rejected records wholly untouched, such as
      // one-touch entries not in digital mode.
      if (!rec || (h.renumbered && !h.renumbered(rec))) continue;
      EntryPointers e = Entries(s, h, r, rec);
      // Deleting number 3 of 5 gives map [0,1,2,0,3,4]. A zone holding [2,3,5] has 3 cleared and 5
      // rewritten to 4, then is compacted to [2,4,0]. A GPS revert channel of 3 has its entry
      // reset. A priority channel of 3 becomes 0xFFFF.
      bool removed = false, reset = false;
      for (int i = 0; i < e.n; ++i) {
        uint16_t v = LoadRef(e.p[i], h.width);
        if (v == 0 || v >= limit) continue;
        uint16_t nv = map[v];
        if (nv == v) continue;
        if (nv != 0) {
          StoreRef(e.p[i], h.width, nv);
        } else if (e.n > 1) {
          StoreRef(e.p[i], h.width, 0);
          removed = true;
        } else if (h.reset) {
          reset = true;
        } else {
          StoreRef(e.p[i], h.width, h.deleted_value);
        }
      }
      // The reset runs once, after the loop, because it rewrites the record the loop reads
      // through.
      if (reset) h.reset(rec);
      if (removed) {
        // limit - 1 is the highest valid number, so compaction also drops values beyond the map.
        int target_count = static_cast<int>(limit) - 1;
        uint16_t values[128];
        for (int i = 0; i < e.n; ++i) values[i] = LoadRef(e.p[i], h.width);
        CompactMembers(std::span<uint16_t>(values, e.n), target_count);
        for (int i = 0; i < e.n; ++i) StoreRef(e.p[i], h.width, values[i]);
      }
    }
  }
}

// Index 0 maps to itself so "none" stays none, and the size is count+1 so each valid number is an
// index.
std::vector<uint16_t> IdentityNumbers(const Codeplug& s, RefTarget target) {
  int n = TargetCount(s, target);
  std::vector<uint16_t> map(static_cast<size_t>(n) + 1);
  for (int r = 0; r <= n; ++r) map[r] = static_cast<uint16_t>(r);
  return map;
}

// Numbers first..last each rise by one. last is clamped to n-1 so no number maps past n, and first
// is clamped to 1 because 0 means none. With n=5, first=2 and last=4, 2 becomes 3, 3 becomes 4 and
// 4 becomes 5.
void RenumberOnInsert(Codeplug& s, RefTarget target, int first, int last) {
  std::vector<uint16_t> map = IdentityNumbers(s, target);
  int n = static_cast<int>(map.size()) - 1;
  first = std::max(first, 1);
  last = std::min(last, n - 1);  // the number after `last` must still exist
  if (first > last) return;
  for (int r = first; r <= last; ++r) map[r] = static_cast<uint16_t>(r + 1);
  RenumberReferences(s, target, map);
}

void RenumberOnMove(Codeplug& s, RefTarget target, int from, int to) {
  std::vector<uint16_t> map = IdentityNumbers(s, target);
  int n = static_cast<int>(map.size()) - 1;
  if (from < 1 || to < 1 || from > n || to > n || from == to) return;
  // Moving 5 to 2 with n=5 sends 2 to 3, 3 to 4, 4 to 5 and 5 to 2; moving 2 to 5 instead shifts 3
  // to 5 down by one.
  if (to < from) {
    for (int r = to; r < from; ++r) map[r] = static_cast<uint16_t>(r + 1);
  } else {
    for (int r = from + 1; r <= to; ++r) map[r] = static_cast<uint16_t>(r - 1);
  }
  map[from] = static_cast<uint16_t>(to);
  RenumberReferences(s, target, map);
}

void RenumberOnDelete(Codeplug& s, RefTarget target, int number) {
  std::vector<uint16_t> map = IdentityNumbers(s, target);
  int n = static_cast<int>(map.size()) - 1;
  if (number < 1 || number > n) return;
  // The deleted number maps to 0, which RenumberReferences turns into a removal, a reset or
  // deleted_value; every later number drops by one.
  map[number] = 0;
  for (int r = number + 1; r <= n; ++r) map[r] = static_cast<uint16_t>(r - 1);
  RenumberReferences(s, target, map);
}

// ---------------------------------------------------------------- uses

std::vector<ReferenceUse> CollectUses(const Codeplug& cs, RefTarget target, int number) {
  std::vector<ReferenceUse> uses;
  // Numbers outside 1..TargetCount give no uses.
  if (number < 1 || number > TargetCount(cs, target)) return uses;
  // Entries() only reads through the pointers it hands out.
  Codeplug& s = const_cast<Codeplug&>(cs);
  for (const ReferenceHolder& h : kHolders) {
    if (h.target != target) continue;
    // Without a counted predicate the renumbered one decides, so records that would not be
    // renumbered are not reported; NeverCounted keeps the VFO scan list renumbered but never
    // reported.
    RecordPredicate counted = h.counted ? h.counted : h.renumbered;
    int records = HolderRecordCount(s, h);
    for (int r = 0; r < records; ++r) {
      uint8_t* rec = HolderRecord(s, h, r);
      if (!rec || (counted && !counted(rec))) continue;
      EntryPointers e = Entries(s, h, r, rec);
      // Each matching entry is reported with its position across both segments, so a zone holding
      // a channel twice yields two uses.
      for (int i = 0; i < e.n; ++i)
        if (LoadRef(e.p[i], h.width) == number) uses.push_back({&h, r, i});
    }
  }
  return uses;
}

std::vector<UseCount> CountUses(std::span<const ReferenceUse> uses) {
  // Uses come in table order; each holder record counts once per kind (a zone holding the
  // channel in both banks is one zone).
  std::vector<UseCount> out;
  std::vector<std::pair<UseKind, int>> seen;
  for (const ReferenceUse& u : uses) {
    std::pair<UseKind, int> key{u.holder->use_kind, u.record};
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
    seen.push_back(key);
    auto it = std::find_if(out.begin(), out.end(), [&](const UseCount& c) { return c.kind == key.first; });
    // Kinds appear in the order first met, which follows table order.
    if (it == out.end())
      out.push_back({key.first, 1});
    else
      ++it->count;
  }
  return out;
}

std::string UseCountText(const UseCount& c) {
  const std::string n = std::to_string(c.count);
  switch (c.kind) {
    case UseKind::EmergencySystems:
      return FormatText(VT("References", "%1 emergency systems "), {n});
    case UseKind::Zones:
      return FormatText(VT("References", "%1 zones "), {n});
    case UseKind::ScanLists:
      return FormatText(VT("References", "%1 scan lists "), {n});
    case UseKind::DtmfSettings:
      return FormatText(VT("References", "%1 DTMF settings "), {n});
    case UseKind::GpsSettings:
      return FormatText(VT("References", "%1 GPS settings "), {n});
    case UseKind::Channels:
      return FormatText(VT("References", "%1 channels "), {n});
    case UseKind::VfoSettings:
      return FormatText(VT("References", "%1 VFO settings "), {n});
    case UseKind::SideButtons:
      return FormatText(VT("References", "%1 side buttons "), {n});
    case UseKind::KeyPadContacts:
      return FormatText(VT("References", "%1 key pad contacts "), {n});
    case UseKind::Groups:
      return FormatText(VT("References", "%1 groups "), {n});
    case UseKind::OneTouchAccesses:
      return FormatText(VT("References", "%1 one touch button accesses "), {n});
  }
  // A kind without a text falls back to the bare number.
  return n;
}

std::string FormatUsesQuestion(std::string_view name, std::span<const UseCount> counts, std::string_view question) {
  // Built by appending: GCC's -Wrestrict misreads chains of operator+ on strings at -O3.
  std::string t = FormatText(VT("References", "\"%1\" is used in .. "), {name});
  t.append("\n");
  // Each count goes on its own line after a blank line, and the question follows after another
  // blank line.
  for (const UseCount& c : counts) t.append("\n").append(UseCountText(c));
  t.append("\n\n").append(question);
  return t;
}

// ---------------------------------------------------------------- member arrays

std::vector<uint16_t> ReadMembers(const Codeplug& cs, const ReferenceHolder& h, int record) {
  // The result is empty when the record does not exist, because HolderRecord gives nullptr and
  // Entries then returns no pointers.
  Codeplug& s = const_cast<Codeplug&>(cs);
  std::vector<uint16_t> out;
  EntryPointers e = Entries(s, h, record, HolderRecord(s, h, record));
  out.reserve(e.n);
  for (int i = 0; i < e.n; ++i) out.push_back(LoadRef(e.p[i], h.width));
  return out;
}

void WriteMembers(Codeplug& s, const ReferenceHolder& h, int record, std::span<const uint16_t> members) {
  EntryPointers e = Entries(s, h, record, HolderRecord(s, h, record));
  // Entries past members.size() are written as 0 and extra members are ignored, so every entry of
  // the field is overwritten.
  for (int i = 0; i < e.n; ++i) StoreRef(e.p[i], h.width, i < static_cast<int>(members.size()) ? members[i] : 0);
}

int MemberCapacity(const Codeplug& cs, const ReferenceHolder& h) {
  Codeplug& s = const_cast<Codeplug&>(cs);
  // Capacity is read from record 0, so it is 0 when the holder has no records; zone bank A gives
  // 64 when record 0 has an extension record and 16 otherwise.
  return Entries(s, h, 0, HolderRecord(s, h, 0)).n;
}

int CompactMembers(std::span<uint16_t> m, int target_count) {
  // Invalid means 0 or above target_count; valid values keep their order, duplicates included.
  // With target 5, [3,0,7,2] becomes [3,2,0,0] and 2 is returned.
  auto valid = [&](uint16_t v) { return v != 0 && v <= target_count; };
  size_t out = 0;
  for (size_t i = 0; i < m.size(); ++i)
    if (valid(m[i])) m[out++] = m[i];
  for (size_t i = out; i < m.size(); ++i) m[i] = 0;
  return static_cast<int>(out);
}

int CompactMembers(Codeplug& s, const ReferenceHolder& h, int record) {
  std::vector<uint16_t> m = ReadMembers(s, h, record);
  // Validity uses the full target count, not the number of targets in use.
  int n = CompactMembers(m, TargetCount(s, h.target));
  WriteMembers(s, h, record, m);
  return n;
}

int CountMembers(std::span<const uint16_t> m, int target_count) {
  int n = 0;
  while (n < static_cast<int>(m.size()) && m[n] != 0 && m[n] <= target_count) ++n;
  return n;
}

int AddMembers(std::span<uint16_t> m, std::span<const int> numbers, int target_count) {
  // A list whose leading run already fills every slot takes nothing.
  if (CountMembers(m, target_count) >= static_cast<int>(m.size())) return 0;
  int added = 0;
  for (int number : numbers) {
    if (number < 1 || number > target_count) continue;
    // Numbers already present or outside 1..target_count are skipped; each accepted number fills
    // the first free slot, which may be a hole before the end.
    if (std::find(m.begin(), m.end(), static_cast<uint16_t>(number)) != m.end()) continue;
    auto free = std::find_if(m.begin(), m.end(), [&](uint16_t v) { return v == 0 || v > target_count; });
    // Stops at the first number that finds no slot, so the result can be smaller than the number
    // of new numbers.
    if (free == m.end()) break;
    *free = static_cast<uint16_t>(number);
    ++added;
  }
  return added;
}

int RemoveMembersAt(std::span<uint16_t> m, std::span<const int> positions, int target_count) {
  // Out-of-range positions are ignored. All positions are cleared before one compaction so that
  // each position still names its original slot.
  for (int p : positions)
    if (p >= 0 && p < static_cast<int>(m.size())) m[p] = 0;
  return CompactMembers(m, target_count);
}

}  // namespace varnholt
