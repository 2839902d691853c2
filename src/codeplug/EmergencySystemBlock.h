// The emergency systems block: a 16-byte header of radio-wide settings and 32 systems of 40
// bytes, declared as field tables, with add, insert, move and delete keeping the channels'
// emergency system references right.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "codeplug/Codeplug.h"
#include "codeplug/FieldTable.h"
#include "codeplug/RecordOrder.h"
#include "support/UserInterfaces.h"

namespace varnholt {

inline constexpr size_t kEmergencyHeaderSize = 16;
inline constexpr size_t kEmergencyRecordSize = 40;
inline constexpr int kEmergencySystemCount = 32;

namespace emergency_header_fields {
inline constexpr FieldDef kRadioDisableDecode{"radio_disable_decode", 0, 0, 1, ""};
inline constexpr FieldDef kRemoteMonitorDecode{"remote_monitor_decode", 0, 1, 1, ""};
inline constexpr FieldDef kEmergencyRemoteMonitorDecode{"emergency_remote_monitor_decode", 0, 2, 1, ""};
inline constexpr FieldDef kRemoteMonitorDuration{"remote_monitor_duration", 1, 0, 8, ""};  // seconds
inline constexpr FieldDef kWakeupTxTimeout{"remote_sync_wakeup_tx_timeout", 2, 0, 8, ""};  // 25 ms units
inline constexpr FieldDef kWakeupMessageLimit{"tx_wakeup_message_limit", 3, 0, 8, ""};
}  // namespace emergency_header_fields

inline constexpr FieldDef kEmergencyHeaderFields[] = {
    emergency_header_fields::kRadioDisableDecode,
    emergency_header_fields::kRemoteMonitorDecode,
    emergency_header_fields::kEmergencyRemoteMonitorDecode,
    emergency_header_fields::kRemoteMonitorDuration,
    emergency_header_fields::kWakeupTxTimeout,
    emergency_header_fields::kWakeupMessageLimit,
};

namespace emergency_fields {
// Name field (16 UTF-16LE units); width 0 keeps the bit accessor away from it.
inline constexpr FieldDef kName{"name", 0, 0, 0, ""};
inline constexpr FieldDef kAlarmType{"alarm_type", 32, 0, 2, ""};
inline constexpr FieldDef kAlarmMode{"alarm_mode", 32, 4, 2, ""};
inline constexpr FieldDef kImpoliteRetries{"impolite_retries", 33, 0, 8, ""};
inline constexpr FieldDef kPoliteRetries{"polite_retries", 34, 0, 8, ""};     // above 14: infinite
inline constexpr FieldDef kHotMicDuration{"hot_mic_duration", 35, 0, 8, ""};  // seconds
inline constexpr FieldDef kRevertChannel{"revert_channel", 36, 0, 16, ""};
}  // namespace emergency_fields

inline constexpr FieldDef kEmergencySystemFields[] = {
    emergency_fields::kName,          emergency_fields::kAlarmType,
    emergency_fields::kAlarmMode,     emergency_fields::kImpoliteRetries,
    emergency_fields::kPoliteRetries, emergency_fields::kHotMicDuration,
    emergency_fields::kRevertChannel,
};

uint8_t* EmergencyHeader(Codeplug& slot);
const uint8_t* EmergencyHeader(const Codeplug& slot);
// System `index` (0-31), nullptr without the block.
uint8_t* EmergencySystemRecord(Codeplug& slot, int index);
const uint8_t* EmergencySystemRecord(const Codeplug& slot, int index);
int EmergencySystemUsedCount(const Codeplug& slot);
std::u16string EmergencySystemName(const Codeplug& slot, int index, bool with_number = false);

// A new system: all 0xFF, alarm type Regular, mode 0, 15 impolite and 5 polite retries, 10 s
// hot mic, no revert channel, the trimmed name.
void MakeEmergencySystem(Codeplug& slot, int index, std::u16string_view name);

// Adds "New system" at the first free record: its index, -2 when all 32 are in use, -1
// without the block.
int AddEmergencySystem(Codeplug& slot);
// Inserts "New system" at `index` (beyond the list appends), moving the systems up to the
// first free record and renumbering the channels. Index, -2 full, -1 no block.
int InsertEmergencySystem(Codeplug& slot, int index);
// The question before deleting system `number`, empty when no digital channel uses it.
std::string EmergencySystemDeleteQuestion(const Codeplug& slot, int number);
// Deletes system `number` (1-32): 0 done, -1 declined or invalid. Every channel that referred
// to it gets none, whatever its mode.
int DeleteEmergencySystem(Codeplug& slot, int number, Prompter* ask);
// From the last to the first; a declined system is kept and the rest go on. Returns how many
// were deleted.
int DeleteSelectedEmergencySystems(Codeplug& slot, std::span<const int> indices, Prompter* ask);
// Moves system `index` by `distance` (positive towards the top); returns the new index.
int MoveEmergencySystem(Codeplug& slot, int index, int distance);
MovePlan MoveSelectedEmergencySystems(Codeplug& slot, std::span<const int> selected, int distance);

// Texts of the list.
std::string AlarmTypeText(uint32_t v);      // "Disabled", "Regular", "Silent", "Silent with Voice"
std::string AlarmModeText(uint32_t v);      // ..., "Unknown" for 3
std::string PoliteRetriesText(uint32_t v);  // decimal, "infinite" above 14
std::string RevertChannelText(const Codeplug& slot, uint32_t channel);  // channel name with number or "None"

// Blank templates: header defaults, "System1" and 31 empty records.
void FillEmergencySystemDefaults(Codeplug& t);

}  // namespace varnholt
