// Scan lists: 104-byte records of a name, two priority channels, a designated transmit channel,
// two timings and 31 channel members.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codeplug/Codeplug.h"
#include "codeplug/FieldTable.h"
#include "codeplug/RecordOrder.h"
#include "codeplug/References.h"
#include "support/UserInterfaces.h"

namespace varnholt {

inline constexpr size_t kScanListRecordSize = 104;
inline constexpr size_t kScanListMembersOffset = 42;
inline constexpr int kScanListMemberCapacity = 31;

// Priority channel values with their own meaning.
inline constexpr uint16_t kScanSelected = 0;   // "Selected"
inline constexpr uint16_t kScanNone = 0xFFFF;  // "None" (priority), "Last Active Channel" (transmit)

namespace scan_list_fields {
inline constexpr FieldDef kPriority1{"priority_channel_1", 32, 0, 16, ""};
inline constexpr FieldDef kPriority2{"priority_channel_2", 34, 0, 16, ""};
inline constexpr FieldDef kTxChannel{"tx_designated_channel", 36, 0, 16, ""};
inline constexpr FieldDef kByte38{"byte_38", 38, 0, 8, ""};
inline constexpr FieldDef kHoldTime{"signalling_hold_time", 39, 0, 8, ""};    // n x 25 ms
inline constexpr FieldDef kSampleTime{"priority_sample_time", 40, 0, 8, ""};  // n x 250 ms
inline constexpr FieldDef kByte41{"byte_41", 41, 0, 8, ""};
}  // namespace scan_list_fields
inline constexpr FieldDef kScanListFields[] = {scan_list_fields::kPriority1, scan_list_fields::kPriority2,
                                               scan_list_fields::kTxChannel, scan_list_fields::kByte38,
                                               scan_list_fields::kHoldTime,  scan_list_fields::kSampleTime,
                                               scan_list_fields::kByte41};

// Selector ranges of the timings.
inline constexpr int kHoldTimeMin = 2, kHoldTimeMax = 255;
inline constexpr int kSampleTimeMin = 3, kSampleTimeMax = 31;

int ScanListCapacity(const Codeplug& slot);
uint8_t* ScanListRecord(Codeplug& slot, int index);
const uint8_t* ScanListRecord(const Codeplug& slot, int index);
int CountScanLists(const Codeplug& slot);

// All 0xFF; byte 38 0xF1, hold 20 (500 ms), sample 8 (2000 ms), members 0, then the name.
void InitScanListRecord(Codeplug& slot, int index, std::u16string_view name);

const ReferenceHolder& ScanListMemberHolder();
std::vector<int> ScanListMembers(const Codeplug& slot, int index);
std::vector<int> ScanListAvailableChannels(const Codeplug& slot, int index);

int InsertScanList(Codeplug& slot, int index);
std::string ScanListUsesQuestion(const Codeplug& slot, int number);
// 0 deleted, -1 declined or invalid, -2 number below 1.
int DeleteScanList(Codeplug& slot, int number, Prompter* ask);
int MoveScanList(Codeplug& slot, int from, int distance);

MovePlan MoveSelectedScanLists(Codeplug& slot, int item_count, std::span<const int> selected, int places);

// Reads and writes one field of the table above; nothing outside the block.
uint32_t ScanListField(const Codeplug& slot, int index, const FieldDef& field);
void SetScanListField(Codeplug& slot, int index, const FieldDef& field, uint32_t value);

void FillScanListDefaults(Codeplug& t);

}  // namespace varnholt
