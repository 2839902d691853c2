// The digital contact table: 36-byte records (24-bit DMR ID, flags, 16-unit name) and the
// operations that add, insert, delete and move contacts while every reference follows.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codeplug/Codeplug.h"
#include "codeplug/FieldTable.h"
#include "codeplug/RecordOrder.h"
#include "support/UserInterfaces.h"

namespace varnholt {

inline constexpr size_t kContactRecordSize = 36;
inline constexpr size_t kContactNameOffset = 4;

namespace contact_fields {
inline constexpr FieldDef kDmrId{"id", 0, 0, 24, ""};
inline constexpr FieldDef kCallType{"call_type", 3, 0, 3, ""};
inline constexpr FieldDef kRxTone{"rx_tone", 3, 5, 1, ""};
// Bits 6 and 7 of the flags are written as 1 by every contact operation.
inline constexpr FieldDef kFlagsHigh{"flags_high", 3, 6, 2, ""};
}  // namespace contact_fields
inline constexpr FieldDef kContactFields[] = {contact_fields::kDmrId, contact_fields::kCallType,
                                              contact_fields::kRxTone, contact_fields::kFlagsHigh};

// Call types written by the editors.
inline constexpr int kGroupCall = 1;
inline constexpr int kPrivateCall = 2;
inline constexpr int kAllCall = 3;

// "-", "Group call", "Private call", "All call", "Displatch call", "PC call", "Unknown".
const char* CallTypeText(uint32_t code);

// A fresh record: with a name, ID 0, group call, no rx tone; with an empty (or blank) name the
// empty record FF FF FF C0 followed by 32 bytes 0xFF.
void MakeContactRecord(uint8_t* record, std::u16string_view name);

// Number of records the table holds (0 without one).
int ContactCapacity(const Codeplug& slot);
uint8_t* ContactRecord(Codeplug& slot, int index);
const uint8_t* ContactRecord(const Codeplug& slot, int index);
// Leading records in use: the length of the contact list.
int CountContacts(const Codeplug& slot);
// Index of the first empty record, or the capacity when there is none.
int FindFreeContactSlot(const Codeplug& slot);

std::u16string ContactName(const Codeplug& slot, int index, bool with_number = true);
uint32_t ContactId(const Codeplug& slot, int index);
uint32_t ContactCallType(const Codeplug& slot, int index);
bool ContactRxTone(const Codeplug& slot, int index);

// Adds a contact: position -1 (or beyond the first free record) appends at the first free
// record; otherwise the records from position up to the first free record move one place down
// and every reference follows. source is a 36-byte record to copy, or null for a fresh record
// named "New contact". Returns the index written, -1 without a codeplug, -2 when the table is full.
int AddContact(Codeplug& slot, int position, const uint8_t* source = nullptr);

// The question DeleteContact asks, or empty when the contact is used nowhere.
std::string ContactUsesQuestion(const Codeplug& slot, int number);
// Deletes contact `number` (1-based). Every reference to it becomes none (a group member is
// removed and the list closed up, a one-touch entry is cleared, a GPS entry reset); references
// above it decrease by one. With a prompter the user is asked first when the contact is used.
// 0 deleted, -1 without a codeplug or number above the capacity, -2 number below 1, -3 declined.
int DeleteContact(Codeplug& slot, int number, Prompter* ask);

// Moves record `index` up by `places` (negative: down), limited to the table; every reference
// follows. Returns the new 1-based number (index + 1 when nothing moved), -1 for a bad index.
int MoveContact(Codeplug& slot, int index, int places);
// Moves the selected items of a list of item_count contacts by `places` keeping their spacing
// (limited at the ends); the plan gives the distance moved and the new selection.
MovePlan MoveSelectedContacts(Codeplug& slot, int item_count, std::span<const int> selected, int places);

// Per-record edits; bits 6-7 of the flags are set, bits 3-4 kept. Indices outside the table
// do nothing.
void SetContactCallType(Codeplug& slot, int index, int type);
void SetContactRxTone(Codeplug& slot, int index, bool on);
// Steps the call type 1 -> 2 -> 3 -> 1; any other code becomes 1.
void StepContactCallType(Codeplug& slot, int index);
// Stores a trimmed name; an empty name keeps the old one. Returns true when written.
bool SetContactName(Codeplug& slot, int index, std::u16string_view name);
// Stores an ID typed as text: only when it is an integer 0..16777215. Returns true when stored.
bool SetContactIdText(Codeplug& slot, int index, std::string_view text);

// Blank templates: "Contact 1" and empty records.
void FillContactDefaults(Codeplug& t);

}  // namespace varnholt
