/*
 * Copies and pastes channel, zone, scan list, receive group and contact records as a byte block: a
 * header holding the kind's format number, the record count and the source model, followed by the
 * records back to back. Layout maps each kind to its block, record size, name offset and capacity
 * in the loaded codeplug, and a record counts as used when its name is set. CopyRecords writes the
 * block and DecodeClipboardBlock checks it against the kind. PasteRecords appends the block's
 * named records after the list in use, then clears references that point past this codeplug's
 * records in use.
 */
#include "formats/ClipboardPayload.h"

#include <cstring>

#include "codeplug/ChannelBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/EmergencySystemBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/References.h"
#include "codeplug/RxGroupBlock.h"
#include "codeplug/ScanListBlock.h"
#include "codeplug/ZoneBlock.h"
#include "support/Translate.h"

namespace varnholt {

namespace {

// Where a kind's records lie: block is an image offset, and callers treat a zero block as absent;
// name_offset is where each record's name starts.
struct KindLayout {
  size_t block;
  size_t record_size;
  size_t name_offset;
  int capacity;
};

KindLayout Layout(const Codeplug& s, RecordKind kind) {
  switch (kind) {
    case RecordKind::Channel:
      return {s.channels, kChannelRecordSize, kChannelNameOffset, s.channel_count};
    case RecordKind::Zone:
      return {s.zones, kZoneRecordSize, 0, ZoneCapacity(s)};
    case RecordKind::ScanList:
      return {s.scan_lists, kScanListRecordSize, 0, ScanListCapacity(s)};
    case RecordKind::RxGroup:
      return {s.rx_groups, kRxGroupRecordSize, 0, RxGroupCapacity(s)};
    case RecordKind::Contact:
      return {s.contacts, kContactRecordSize, kContactNameOffset, ContactCapacity(s)};
  }
  return {0, 0, 0, 0};
}

// Indices at or past capacity give null, which ends the searches in PasteRecords.
uint8_t* Record(Codeplug& s, const KindLayout& k, int index) {
  return index < k.capacity ? s.record(k.block, index, k.record_size) : nullptr;
}
const uint8_t* Record(const Codeplug& s, const KindLayout& k, int index) {
  return index < k.capacity ? s.record(k.block, index, k.record_size) : nullptr;
}

// Zones hold references both in their main records and in the zone extension block.
bool HeldBy(RecordKind kind, HolderBlock block) {
  switch (kind) {
    case RecordKind::Channel:
      return block == HolderBlock::Channels;
    case RecordKind::Zone:
      return block == HolderBlock::Zones || block == HolderBlock::ZoneExtensions;
    case RecordKind::ScanList:
      return block == HolderBlock::ScanLists;
    case RecordKind::RxGroup:
      return block == HolderBlock::RxGroups;
    case RecordKind::Contact:
      return block == HolderBlock::Contacts;
  }
  return false;
}

// Every reference of record `index` that names a record beyond the target's records in use
// becomes "none"; member lists lose such members and close up.
void ClearDanglingReferences(Codeplug& s, RecordKind kind, int index) {
  for (const ReferenceHolder& h : ReferenceHolders()) {
    if (!HeldBy(kind, h.block)) continue;
    uint8_t* rec = HolderRecord(s, h, index);
    if (!rec) continue;
    // limit is how many target records are in use; member lists keep only members within it.
    const int limit = TargetsInUse(s, h.target);
    if (h.entries > 1) {
      std::vector<uint16_t> members = ReadMembers(s, h, index);
      CompactMembers(members, limit);
      WriteMembers(s, h, index, members);
      continue;
    }
    // Example: with 100 target records of which 20 are in use, a stored 35 is cleared, while 12, 0
    // and 150 are kept.
    const int block_count = TargetCount(s, h.target);
    uint8_t* field = rec + h.offset;
    int v = h.width == 1 ? field[0] : ReadU16(field);
    // 0 and numbers beyond the block keep their own meanings ("none", "selected" ...).
    if (v < 1 || v > block_count || v <= limit) continue;
    // A holder's own reset function takes precedence over writing deleted_value at the field's
    // width.
    if (h.reset) {
      h.reset(rec);
    } else if (h.width == 1) {
      field[0] = static_cast<uint8_t>(h.deleted_value);
    } else {
      WriteU16(field, h.deleted_value);
    }
  }
}

}  // namespace

std::string_view ClipboardFormatName(RecordKind kind) {
  switch (kind) {
    case RecordKind::Channel:
      return "tyt_code_plug_channel_entry";
    case RecordKind::Zone:
      return "tyt_code_plug_zone_entry";
    case RecordKind::ScanList:
      return "tyt_code_plug_scanlist_entry";
    case RecordKind::RxGroup:
      return "tyt_code_plug_group_entry";
    case RecordKind::Contact:
      return "tyt_code_plug_contact_entry";
  }
  return {};
}

// A 32-bit FNV-1a hash of the format name, giving each kind a fixed number that tells blocks of
// different kinds apart.
uint32_t ClipboardFormatNumber(RecordKind kind) {
  uint32_t h = 2166136261u;
  for (char c : ClipboardFormatName(kind)) {
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  return h;
}

// Zones from UV-class models carry their extension appended, so the size depends on the model the
// block came from, not the one pasting it.
size_t ClipboardRecordSize(RecordKind kind, int source_model) {
  switch (kind) {
    case RecordKind::Channel:
      return kChannelRecordSize;
    case RecordKind::Zone:
      return IsUvClass(source_model) ? kZoneRecordSize + kZoneExtensionSize : kZoneRecordSize;
    case RecordKind::ScanList:
      return kScanListRecordSize;
    case RecordKind::RxGroup:
      return kRxGroupRecordSize;
    case RecordKind::Contact:
      return kContactRecordSize;
  }
  return 0;
}

int RecordListLength(const Codeplug& s, RecordKind kind) {
  KindLayout k = Layout(s, kind);
  // An absent block, no capacity or a null last record gives 0.
  if (!s.loaded() || !k.block || k.capacity <= 0 || !Record(s, k, k.capacity - 1)) return 0;
  return CountUsedRecords(s.image.data() + k.block, k.capacity, k.record_size, k.name_offset);
}

int RecordCapacity(const Codeplug& s, RecordKind kind) {
  KindLayout k = Layout(s, kind);
  return s.loaded() && k.block ? k.capacity : 0;
}

// Indices outside the records counted in use are dropped silently, so the count written can be
// lower than indices.size().
std::vector<uint8_t> CopyRecords(const Codeplug& s, RecordKind kind, std::span<const int> indices) {
  const size_t size = ClipboardRecordSize(kind, s.model);
  const KindLayout k = Layout(s, kind);
  const int length = RecordListLength(s, kind);
  std::vector<uint8_t> out(kClipboardHeaderSize);
  out.reserve(kClipboardHeaderSize + indices.size() * size);
  uint32_t n = 0;
  for (int i : indices) {
    if (i < 0 || i >= length) continue;
    const uint8_t* r = Record(s, k, i);
    out.insert(out.end(), r, r + k.record_size);
    // A zone without an extension record gets zeros, keeping every record exactly size bytes, as
    // DecodeClipboardBlock demands.
    if (size > k.record_size) {
      const uint8_t* ext = ZoneExtensionRecord(s, i);
      if (ext)
        out.insert(out.end(), ext, ext + kZoneExtensionSize);
      else
        out.insert(out.end(), kZoneExtensionSize, 0);
    }
    ++n;
  }
  // The header is filled last because n is known only now; its bytes were set aside by sizing out
  // to kClipboardHeaderSize.
  WriteU32(out.data(), ClipboardFormatNumber(kind));
  WriteU32(out.data() + 4, n);
  out[8] = static_cast<uint8_t>(s.model);
  return out;
}

int DecodeClipboardBlock(std::span<const uint8_t> bytes, RecordKind kind, ClipboardBlock& out) {
  out = ClipboardBlock{};
  if (bytes.size() < kClipboardHeaderSize) return -2;
  if (ReadU32(bytes.data()) != ClipboardFormatNumber(kind)) return -2;
  // The count is held in 64 bits so count * size cannot overflow before the length check.
  const uint64_t count = ReadU32(bytes.data() + 4);
  const int model = bytes[8];
  if (!IsKnownModel(model)) return -2;
  const size_t size = ClipboardRecordSize(kind, model);
  // Any surplus or missing bytes reject the block, so records can be read at fixed strides.
  if (count * size != bytes.size() - kClipboardHeaderSize) return -2;
  out.model = model;
  out.count = static_cast<int>(count);
  out.record_size = size;
  // records views the caller's bytes and is valid only while they live.
  out.records = bytes.subspan(kClipboardHeaderSize);
  return 0;
}

int PasteRecords(Codeplug& s, RecordKind kind, std::span<const uint8_t> bytes, int* first_index) {
  if (first_index) *first_index = -1;
  const KindLayout k = Layout(s, kind);
  // Returns -1 with no loaded codeplug or block, -2 for a block that does not decode for this
  // kind, and -3 when the list already fills capacity.
  if (!s.loaded() || !k.block || k.capacity <= 0 || !Record(s, k, k.capacity - 1)) return -1;
  ClipboardBlock block;
  if (DecodeClipboardBlock(bytes, kind, block) != 0) return -2;
  const int length = RecordListLength(s, kind);
  if (length >= k.capacity) return -3;

  int pasted = 0;
  // Pasting begins after the records counted in use; named records found further on are stepped
  // over, not overwritten.
  int next = length;
  // Records left over when capacity is reached are dropped; the return value counts only those
  // written.
  for (int i = 0; i < block.count && next < k.capacity; ++i) {
    const uint8_t* src = block.records.data() + static_cast<size_t>(i) * block.record_size;
    // A record without a name would end the list where it lands.
    if (!IsRecordUsed(src + k.name_offset)) continue;
    uint8_t* dst = Record(s, k, next);
    while (dst && IsRecordUsed(dst + k.name_offset)) dst = Record(s, k, ++next);
    if (!dst) break;
    std::memcpy(dst, src, k.record_size);
    if (kind == RecordKind::Zone) {
      if (uint8_t* ext = ZoneExtensionRecord(s, next)) {
        // The extension is zeroed first, so a zone from a model without extensions gets an empty
        // one instead of the previous occupant's.
        std::memset(ext, 0, kZoneExtensionSize);
        if (block.record_size > k.record_size) std::memcpy(ext, src + k.record_size, kZoneExtensionSize);
      }
    }
    // References are checked against this codeplug, since the source may have had more records in
    // use.
    ClearDanglingReferences(s, kind, next);
    if (pasted == 0 && first_index) *first_index = next;
    ++pasted;
    ++next;
  }
  // The result can be 0 when every source record was unnamed; first_index then stays -1.
  return pasted;
}

// -1 and any other code give an empty message.
std::string PasteErrorMessage(int code) {
  switch (code) {
    case -2:
      return VT("ClipboardPayload", "Error: incorrect clipboard format. ");
    case -3:
      return VT("ClipboardPayload", "Error: no free space. ");
    default:
      return {};
  }
}

}  // namespace varnholt
