// Zones: 64-byte records (name and bank A members 1-16); on the UV class a 224-byte extension
// record per zone holds bank A members 17-64 and the 64 members of bank B.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codeplug/Codeplug.h"
#include "codeplug/RecordOrder.h"
#include "codeplug/References.h"

namespace varnholt {

inline constexpr size_t kZoneRecordSize = 64;
inline constexpr size_t kZoneMembersOffset = 32;
inline constexpr int kZoneRecordMembers = 16;
inline constexpr size_t kZoneExtensionSize = 224;
inline constexpr size_t kZoneExtensionBankBOffset = 96;
inline constexpr int kZoneBankBCapacity = 64;

enum class ZoneBank { A = 0, B = 1 };

int ZoneCapacity(const Codeplug& slot);
uint8_t* ZoneRecord(Codeplug& slot, int index);
const uint8_t* ZoneRecord(const Codeplug& slot, int index);
uint8_t* ZoneExtensionRecord(Codeplug& slot, int index);
const uint8_t* ZoneExtensionRecord(const Codeplug& slot, int index);
int CountZones(const Codeplug& slot);
bool HasBankB(const Codeplug& slot);
// Member capacity of a bank: 16 or 64 for bank A, 64 for bank B on the UV class, else 0.
int ZoneBankCapacity(const Codeplug& slot, ZoneBank bank);

// Zone record and extension all 0, then the name.
void InitZoneRecord(Codeplug& slot, int index, std::u16string_view name);

// The holder that declares a bank's member array (for the member edits of MemberEdit.h).
const ReferenceHolder& ZoneBankHolder(ZoneBank bank);

// Members as shown: channel numbers up to the first 0 or number beyond the channel block.
std::vector<int> ZoneMembers(const Codeplug& slot, int index, ZoneBank bank);
// Channels in use that are not in the bank.
std::vector<int> ZoneAvailableChannels(const Codeplug& slot, int index, ZoneBank bank);

int InsertZone(Codeplug& slot, int index);
// 0, -1 without a codeplug or beyond the block, -2 for a number below 1. Nothing refers to zones.
int DeleteZone(Codeplug& slot, int number);
int MoveZone(Codeplug& slot, int from, int distance);
// Copies every entry of bank A over bank B (UV class). False when there is no bank B.
MovePlan MoveSelectedZones(Codeplug& slot, int item_count, std::span<const int> selected, int places);
bool CopyBankAToBankB(Codeplug& slot, int index);

void FillZoneDefaults(Codeplug& t);

}  // namespace varnholt
