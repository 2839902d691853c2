// Every reference from a record of one block to a record of another, declared as data, and
// the operations that keep them right when records are inserted, moved or deleted.
//
// A reference is a 1-based record number (0 = none). A holder is one field kind that holds such
// numbers: where its records lie (block, first record, record size and count), where the field
// lies in the record, its width (1 or 2 bytes), and whether it is a single number or a member
// array of N entries (members first, the first 0 ends the list). Values of 0 and above the
// target block's record count are never renumbered, so 0 ("none") and 0xFFFF / 0xFF keep
// whatever meaning the field gives them.
//
// Adding a holder: append one entry to kReferenceHolders in References.cpp. Say which target it
// points at (RefTarget), which block holds it (HolderBlock, or HolderBlock::Image with an
// absolute `base`), record size and count (0 = the block's own count), field offset, width and
// entries; for a member array that continues in a second block fill `more`. Choose `renumbered`
// (which holder records are maintained; nullptr = all), `counted` (which count as uses in a
// delete question; nullptr = the same as renumbered), what a reference to a deleted record
// becomes (`deleted_value`, or `reset` to reset the whole holder record; member arrays always
// drop the entry and close up) and the `use_kind` the delete question counts it as ("3 zones";
// a new kind needs one UseKind value and its line in UseCountText).
// A new target block needs one RefTarget value and one line in TargetCount().
// Every block's insert, move and delete then call RenumberOnInsert / RenumberOnMove /
// RenumberOnDelete (or RenumberReferences with a whole map), and CollectUses +
// FormatUsesQuestion before asking.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codeplug/Codeplug.h"

namespace varnholt {

// Blocks that references point at.
enum class RefTarget : uint8_t { Channel, EmergencySystem, Contact, RxGroup, ScanList, Zone, TextMessage };

// What a delete question counts a use as: "3 zones", "1 DTMF settings".
enum class UseKind : uint8_t {
  EmergencySystems,
  Zones,
  ScanLists,
  DtmfSettings,
  GpsSettings,
  Channels,
  VfoSettings,
  SideButtons,
  KeyPadContacts,
  Groups,
  OneTouchAccesses,
};

// Blocks whose records hold references. Image: `base` is an absolute image offset.
enum class HolderBlock : uint8_t {
  None,
  Image,
  Channels,
  Contacts,
  Zones,
  ZoneExtensions,
  ScanLists,
  RxGroups,
  EmergencySystems,  // the block start (header included)
  TextMessages,
  Dtmf,
  Gps,
  Vfos,
};

// Whether a holder record takes part (record points at the start of the holder record).
using RecordPredicate = bool (*)(const uint8_t* record);
// Resets a holder record whose reference was deleted.
using RecordReset = void (*)(uint8_t* record);

// Continuation of a member array in a record of a second block with the same record index.
struct MemberContinuation {
  HolderBlock block = HolderBlock::None;
  uint32_t base = 0;
  uint16_t record_size = 0;
  uint16_t offset = 0;
  uint8_t entries = 0;
};

struct ReferenceHolder {
  std::string_view name;  // e.g. "zone bank A"; see HolderByName
  RefTarget target;
  HolderBlock block;
  uint32_t base;  // offset of the first holder record from the block start
  uint16_t record_size;
  uint16_t count;   // holder records; 0 = the block's own record count
  uint16_t offset;  // of the field within the holder record
  uint8_t width;    // 1 or 2 bytes, little-endian
  uint8_t entries;  // 1 = single reference; N = member array
  MemberContinuation more;
  RecordPredicate renumbered;  // nullptr = every record
  RecordPredicate counted;     // nullptr = as renumbered
  uint16_t deleted_value;      // a single reference to a deleted record becomes this
  RecordReset reset;           // when set, used instead of deleted_value
  UseKind use_kind;            // what a delete question counts it as
};

// The table (References.cpp).
std::span<const ReferenceHolder> ReferenceHolders();
const ReferenceHolder* HolderByName(std::string_view name);

// Record count of a target block in a slot (0 when the block is absent).
int TargetCount(const Codeplug& slot, RefTarget target);
// Records of a target block that are in use: the leading ones of the packed lists, every
// record of a block with fixed entries (text messages).
int TargetsInUse(const Codeplug& slot, RefTarget target);
// Image offset of a holder block's start and its own record count (0 when absent).
size_t HolderBlockOffset(const Codeplug& slot, HolderBlock block);
int HolderBlockCount(const Codeplug& slot, HolderBlock block);
// Holder records of a holder in this slot (0 when its block is absent).
int HolderRecordCount(const Codeplug& slot, const ReferenceHolder& holder);
// Start of holder record `index` (nullptr when absent or outside the image).
uint8_t* HolderRecord(Codeplug& slot, const ReferenceHolder& holder, int index);
const uint8_t* HolderRecord(const Codeplug& slot, const ReferenceHolder& holder, int index);

// ---- renumbering ----

// new_number[r] (r = 1 .. size - 1) is the number record r has after the operation, 0 when it
// was deleted; index 0 is unused. References of 0, and numbers at or beyond the map's size, are
// left alone. A deleted reference becomes deleted_value (or its record is reset); a member
// array drops it and is compacted.
void RenumberReferences(Codeplug& slot, RefTarget target, std::span<const uint16_t> new_number);
// Records first-1 .. last-1 moved one place towards the end: numbers first .. last grow by one.
void RenumberOnInsert(Codeplug& slot, RefTarget target, int first, int last);
// Record number `from` now has number `to`; the numbers between shift by one the other way.
void RenumberOnMove(Codeplug& slot, RefTarget target, int from, int to);
// Record `number` was deleted and the records after it moved one place towards the start.
void RenumberOnDelete(Codeplug& slot, RefTarget target, int number);
// Identity map of a target block, to be edited by the caller.
std::vector<uint16_t> IdentityNumbers(const Codeplug& slot, RefTarget target);

// ---- uses, for the delete questions ----

struct ReferenceUse {
  const ReferenceHolder* holder;
  int record;  // holder record index
  int entry;   // entry within a member array (0 for a single reference)
};
// Every counted reference equal to `number`.
std::vector<ReferenceUse> CollectUses(const Codeplug& slot, RefTarget target, int number);
// Counts per use kind, each holder record counted once, in table order.
struct UseCount {
  UseKind kind;
  int count;
};
std::vector<UseCount> CountUses(std::span<const ReferenceUse> uses);
// "3 zones " (the count and what it counts, with the blank the question has always had).
std::string UseCountText(const UseCount& count);
// "\"<name>\" is used in .. \n" then "\n3 zones " per kind, then "\n\n<question>".
std::string FormatUsesQuestion(std::string_view name_utf8, std::span<const UseCount> counts, std::string_view question);

// ---- member arrays ----

// Entries of a member array holder (both segments), in order.
std::vector<uint16_t> ReadMembers(const Codeplug& slot, const ReferenceHolder& holder, int record);
void WriteMembers(Codeplug& slot, const ReferenceHolder& holder, int record, std::span<const uint16_t> members);
// Capacity of a member array holder in this slot (entries of both segments present).
int MemberCapacity(const Codeplug& slot, const ReferenceHolder& holder);

// Removes every entry that is 0 or above target_count, closing up; the rest becomes 0.
// Returns the number of members.
int CompactMembers(std::span<uint16_t> members, int target_count);
// Compacts a member array in the image; returns the number of members.
int CompactMembers(Codeplug& slot, const ReferenceHolder& holder, int record);
// Members shown: up to the first entry that is 0 or above target_count.
int CountMembers(std::span<const uint16_t> members, int target_count);
// Adds numbers in order: a number already present is skipped, others go into the first entry
// that is 0 or above target_count; with no such entry the rest is dropped. Nothing happens
// when the list is full. Returns how many were added.
int AddMembers(std::span<uint16_t> members, std::span<const int> numbers, int target_count);
// Sets the entries at the given positions to 0 and compacts. Returns the number of members.
int RemoveMembersAt(std::span<uint16_t> members, std::span<const int> positions, int target_count);

// ---- blank states of fixed entries that hold channel references ----

// DTMF decode entry (24 bytes): all 0xFF, then digit count and bytes 16-21 zero.
void ResetDtmfDecodeEntry(uint8_t* entry);
// GPS entry (16 bytes): 00 00 00 FF 00 00 and ten 0xFF.
void ResetGpsEntry(uint8_t* entry);

// Holder record predicates for the table.
bool NameAt0InUse(const uint8_t* record);
bool ChannelRecordInUse(const uint8_t* record);
bool ChannelRecordIsDigital(const uint8_t* record);
bool NeverCounted(const uint8_t* record);

}  // namespace varnholt
