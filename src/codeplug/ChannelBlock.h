// The channel block: the 64-byte channel record of both model classes declared as one field
// table, the default record, and insert, move and delete with every reference renumbered.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codeplug/Codeplug.h"
#include "codeplug/FieldTable.h"
#include "codeplug/RecordOrder.h"
#include "support/UserInterfaces.h"

namespace varnholt {

inline constexpr size_t kChannelRecordSize = 64;
inline constexpr size_t kChannelNameOffset = 32;

// Which model class a field belongs to; the editor of one class leaves the other's alone.
enum class FieldClass : uint8_t { Both, Md380, Uv };

namespace channel_fields {
inline constexpr FieldDef kMode{"mode", 0, 0, 2, "mode"};
inline constexpr FieldDef kBandwidth{"bandwidth", 0, 2, 2, "bandwidth"};
inline constexpr FieldDef kAutoScan{"auto_scan", 0, 4, 1, "auto scan"};
inline constexpr FieldDef kSquelchMode{"squelch_mode", 0, 5, 1, "squelch mode"};  // MD-380 class: 1 Normal
inline constexpr FieldDef kLoneWorker{"lone_worker", 0, 7, 1, "lone worker"};
inline constexpr FieldDef kTalkAround{"talk_around", 1, 0, 1, "talk around"};
inline constexpr FieldDef kRxOnly{"rx_only", 1, 1, 1, "rx only"};
inline constexpr FieldDef kTimeSlot{"time_slot", 1, 2, 2, "repeater slot"};
inline constexpr FieldDef kColourCode{"colour_code", 1, 4, 4, "colour code"};
inline constexpr FieldDef kPrivacyKey{"privacy_key", 2, 0, 4, "privacy key"};
inline constexpr FieldDef kPrivacyMode{"privacy_mode", 2, 4, 2, "privacy mode"};
inline constexpr FieldDef kPrivateCallConfirmed{"private_call_confirmed", 2, 6, 1, "private call confirmed"};
inline constexpr FieldDef kDataCallConfirmed{"data_call_confirmed", 2, 7, 1, "data call confirmed"};
inline constexpr FieldDef kRxRelFreq{"rx_rel_freq", 3, 0, 2, "rx rel freq"};
inline constexpr FieldDef kEmergencyAlarmAck{"emergency_alarm_ack", 3, 3, 1, "emergency alarm ack"};
inline constexpr FieldDef kCompressedUdpHeader{"compressed_udp_header", 3, 6, 1, "compressed udp data header"};  // 0 on
inline constexpr FieldDef kDisplayPttId{"display_ptt_id", 3, 7, 1, "display ptt id"};                            // 0 on
inline constexpr FieldDef kTxRelFreq{"tx_rel_freq", 4, 0, 2, "tx rel freq"};
inline constexpr FieldDef kReverseBurst{"reverse_burst", 4, 2, 1, "reverse burst turn off code"};
inline constexpr FieldDef kQtReverse{"qt_reverse", 4, 3, 1, "qt reverse"};  // MD-380 class
inline constexpr FieldDef kVox{"vox", 4, 4, 1, "vox"};
inline constexpr FieldDef kTxPower{"tx_power", 4, 5, 1, "tx power"};  // MD-380 class: 1 High
inline constexpr FieldDef kAdmitCriteria{"admit_criteria", 4, 6, 2, "admit criteria"};
inline constexpr FieldDef kQtReverse2{"qt_reverse_2", 5, 0, 2, "qt reverse 2"};  // UV class
inline constexpr FieldDef kInCallCriteria{"in_call_criteria", 5, 4, 2, "in call criteria"};
inline constexpr FieldDef kNonQt{"non_qt", 5, 6, 2, "non qt"};  // UV class
inline constexpr FieldDef kContact{"contact", 6, 0, 16, "contact"};
inline constexpr FieldDef kTxTimeout{"tx_timeout", 8, 0, 8, "tx time out"};
inline constexpr FieldDef kRekeyDelay{"rekey_delay", 9, 0, 8, "tx time out rekey delay"};
inline constexpr FieldDef kEmergencySystem{"emergency_system", 10, 0, 8, "emergency system"};
inline constexpr FieldDef kScanList{"scan_list", 11, 0, 8, "scan list"};
inline constexpr FieldDef kRxGroup{"rx_group", 12, 0, 8, "rx group"};
inline constexpr FieldDef kGpsSystem{"gps_system", 13, 0, 5, "gps system"};
inline constexpr FieldDef kDecode1{"decode_1", 14, 0, 1, "decode 1"};
inline constexpr FieldDef kDecode2{"decode_2", 14, 1, 1, "decode 2"};
inline constexpr FieldDef kDecode3{"decode_3", 14, 2, 1, "decode 3"};
inline constexpr FieldDef kDecode4{"decode_4", 14, 3, 1, "decode 4"};
inline constexpr FieldDef kDecode5{"decode_5", 14, 4, 1, "decode 5"};
inline constexpr FieldDef kDecode6{"decode_6", 14, 5, 1, "decode 6"};
inline constexpr FieldDef kDecode7{"decode_7", 14, 6, 1, "decode 7"};
inline constexpr FieldDef kDecode8{"decode_8", 14, 7, 1, "decode 8"};
inline constexpr FieldDef kSquelchLevel{"squelch_level", 15, 0, 8, "squelch level"};  // UV class
inline constexpr FieldDef kRxFreq{"rx_freq", 16, 0, 32, "rx freq"};                   // BCD
inline constexpr FieldDef kTxFreq{"tx_freq", 20, 0, 32, "tx freq"};                   // BCD
inline constexpr FieldDef kRxTone{"rx_tone", 24, 0, 16, "rx ctcss cdcss"};
inline constexpr FieldDef kTxTone{"tx_tone", 26, 0, 16, "tx ctcss cdcss"};
inline constexpr FieldDef kRxSignalling{"rx_signalling", 28, 0, 8, "rx dtmf"};
inline constexpr FieldDef kTxSignalling{"tx_signalling", 29, 0, 8, "tx dtmf"};
inline constexpr FieldDef kTxPowerLevel{"tx_power_level", 30, 0, 2, "tx power level"};  // UV: 0 Low, 2 Mid, 3 High
inline constexpr FieldDef kTxGpsInfo{"tx_gps_info", 31, 0, 1, "tx gps info"};           // 0 on
inline constexpr FieldDef kRxGpsInfo{"rx_gps_info", 31, 1, 1, "rx gps info"};           // 0 on
// UV class: bit 3 set "Off"; bits 3 and 4 clear "Leader"; bit 3 clear, bit 4 set "MS".
inline constexpr FieldDef kDcdm{"dcdm", 31, 3, 2, ""};
// The name field: 16 UTF-16LE units, read and written with ReadNameField / WriteNameField.
// Its width of 0 keeps ReadField / WriteField away from it.
inline constexpr FieldDef kName{"name", 32, 0, 0, "name"};
}  // namespace channel_fields

// Every field of the record, both classes, in record order.
inline constexpr FieldDef kChannelFields[] = {
    channel_fields::kMode,
    channel_fields::kBandwidth,
    channel_fields::kAutoScan,
    channel_fields::kSquelchMode,
    channel_fields::kLoneWorker,
    channel_fields::kTalkAround,
    channel_fields::kRxOnly,
    channel_fields::kTimeSlot,
    channel_fields::kColourCode,
    channel_fields::kPrivacyKey,
    channel_fields::kPrivacyMode,
    channel_fields::kPrivateCallConfirmed,
    channel_fields::kDataCallConfirmed,
    channel_fields::kRxRelFreq,
    channel_fields::kEmergencyAlarmAck,
    channel_fields::kCompressedUdpHeader,
    channel_fields::kDisplayPttId,
    channel_fields::kTxRelFreq,
    channel_fields::kReverseBurst,
    channel_fields::kQtReverse,
    channel_fields::kVox,
    channel_fields::kTxPower,
    channel_fields::kAdmitCriteria,
    channel_fields::kQtReverse2,
    channel_fields::kInCallCriteria,
    channel_fields::kNonQt,
    channel_fields::kContact,
    channel_fields::kTxTimeout,
    channel_fields::kRekeyDelay,
    channel_fields::kEmergencySystem,
    channel_fields::kScanList,
    channel_fields::kRxGroup,
    channel_fields::kGpsSystem,
    channel_fields::kDecode1,
    channel_fields::kDecode2,
    channel_fields::kDecode3,
    channel_fields::kDecode4,
    channel_fields::kDecode5,
    channel_fields::kDecode6,
    channel_fields::kDecode7,
    channel_fields::kDecode8,
    channel_fields::kSquelchLevel,
    channel_fields::kRxFreq,
    channel_fields::kTxFreq,
    channel_fields::kRxTone,
    channel_fields::kTxTone,
    channel_fields::kRxSignalling,
    channel_fields::kTxSignalling,
    channel_fields::kTxPowerLevel,
    channel_fields::kTxGpsInfo,
    channel_fields::kRxGpsInfo,
    channel_fields::kDcdm,
    channel_fields::kName,
};

// The class a field belongs to, and whether the editor of a model edits it.
FieldClass ChannelFieldClass(const FieldDef& field);
bool ChannelFieldApplies(const FieldDef& field, int model);

// ---- records ----

// Record `index` (0-based) of the slot's channel block, nullptr outside it.
uint8_t* ChannelRecord(Codeplug& slot, int index);
const uint8_t* ChannelRecord(const Codeplug& slot, int index);
// Number of leading channels in use (the list length).
int ChannelUsedCount(const Codeplug& slot);
// Name without record number (the list's form) or with it (questions).
std::u16string ChannelName(const Codeplug& slot, int index, bool with_number = false);

// The default record for the slot's class, with the default frequency of band A.
std::vector<uint8_t> DefaultChannelRecord(const Codeplug& slot, std::u16string_view name);
void InitChannelRecord(Codeplug& slot, int index, std::u16string_view name);

// Mode bits 0 or 1 / 0 or 2 (mode 0 counts as both).
bool ChannelIsAnalogue(const Codeplug& slot, int index);
bool ChannelIsDigital(const Codeplug& slot, int index);

// ---- insert, move, delete ----

// Inserts a default channel named "New channel" at `index` (the list length or -1 appends).
// Only the channels from the index up to the first free record move. Returns the new index,
// -2 when every record is in use, -1 without a channel block.
int InsertChannel(Codeplug& slot, int index);

// The question asked before deleting a channel that is in use elsewhere, or empty when the
// channel is used nowhere.
std::string ChannelDeleteQuestion(const Codeplug& slot, int number);
// Deletes channel `number` (1-based). With a prompter, asks first when the channel is used
// elsewhere. 0 deleted, -1 nothing done (no block, number out of range), -3 declined.
int DeleteChannel(Codeplug& slot, int number, Prompter* ask);
// Deletes the given list indices from the last to the first, asking for each; a declined
// question stops the rest. Returns the number deleted; `declined` tells whether it stopped.
int DeleteSelectedChannels(Codeplug& slot, std::span<const int> indices, Prompter* ask, bool* declined = nullptr);

// Moves record `from` by `distance` places (positive towards the top), limited to the block,
// renumbering every reference. Returns the new index.
int MoveChannel(Codeplug& slot, int from, int distance);
// Moves the selected list indices as the list does, renumbering once for the whole move.
MovePlan MoveSelectedChannels(Codeplug& slot, std::span<const int> selected, int distance);

// ---- editing many channels at once ----

// Combined value of a field over records: unset with none, mixed when they differ.
struct CombinedValue {
  bool set = false;
  bool mixed = false;
  uint32_t value = 0;
  bool single() const { return set && !mixed; }
};
CombinedValue CombineChannelField(const Codeplug& slot, std::span<const int> indices, const FieldDef& field);
// Writes a field into every listed record (read-modify-write).
void WriteChannelField(Codeplug& slot, std::span<const int> indices, const FieldDef& field, uint32_t value);

// Frequency typed into the receive or transmit box: parsed, clamped to the radio's bands and
// stored in every listed record. Returns the stored Hz, or nullopt when nothing was written.
std::optional<uint32_t> SetChannelFrequencyText(Codeplug& slot, std::span<const int> indices, bool transmit,
                                                std::string_view text);
void CopyRxToTx(Codeplug& slot, std::span<const int> indices);
void CopyTxToRx(Codeplug& slot, std::span<const int> indices);
void SwapRxTx(Codeplug& slot, std::span<const int> indices);
// Text of a stored frequency: empty for 0 (and for mixed values, which the caller knows).
std::string ChannelFrequencyText(const Codeplug& slot, int index, bool transmit, char decimal_sign);

// Privacy selector value: key + 100 for basic, key + 200 for enhanced, 0 otherwise.
uint32_t PrivacySelectorValue(const uint8_t* record);
void WritePrivacySelectorValue(uint8_t* record, uint32_t value);
// DCDM: 0 "Off", 1 "Leader", 2 "MS" from bits 3-4 of byte 31; writing keeps bit 4 for "Off".
uint32_t DcdmSelectorValue(const uint8_t* record);
void WriteDcdmSelectorValue(uint8_t* record, uint32_t value);
// Transmit power track bar position: MD-380 class 0 Low, 1 High; UV class 0 Low, 1 Mid,
// 2 High; nullopt for a stored value no position shows (UV value 1).
std::optional<int> TxPowerPosition(const uint8_t* record, int model);
void WriteTxPowerPosition(uint8_t* record, int model, int position);
// Squelch track bar: MD-380 class 0 "Normal " (bit 1), 1 "Hard " (bit 0); UV class the level
// 0-9 (nullopt above 9).
std::optional<int> SquelchPosition(const uint8_t* record, int model);
void WriteSquelchPosition(uint8_t* record, int model, int position);

// Texts used by the list views and the CLI.
// "Auto", "Analogue", "Digital", or `unknown_prefix` and the number.
std::string ChannelModeText(uint32_t mode, std::string_view unknown_prefix = "Unknown ");

// ---- blank templates ----
// Every channel record is the default record with an empty name; the first holds "Channel 1".
void FillChannelDefaults(Codeplug& t);

}  // namespace varnholt
