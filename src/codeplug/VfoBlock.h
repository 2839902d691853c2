// The two VFO records of the UV-class radios (VFO A and VFO B, 64 bytes each): a channel record
// without a name, whose first name byte holds the frequency step instead. Bytes 0-31 share the
// UV-class channel layout, so the table reuses the channel fields the VFO page edits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codeplug/ChannelBlock.h"
#include "codeplug/Codeplug.h"
#include "codeplug/FieldTable.h"

namespace varnholt {

inline constexpr size_t kVfoRecordSize = 64;
inline constexpr int kVfoStepCount = 10;

namespace vfo_fields {
// 0 "2.5kHz " .. 9 "50kHz ".
inline constexpr FieldDef kFrequencyStep{"frequency_step", 32, 0, 4, ""};
}  // namespace vfo_fields

// Every field the VFO page edits, in record order. Scan list (byte 11) and GPS system (byte 13)
// are carried as they are; the scan list is still renumbered as a reference.
inline constexpr FieldDef kVfoFields[] = {
    channel_fields::kMode,
    channel_fields::kBandwidth,
    channel_fields::kAutoScan,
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
    channel_fields::kVox,
    channel_fields::kAdmitCriteria,
    channel_fields::kQtReverse2,
    channel_fields::kInCallCriteria,
    channel_fields::kNonQt,
    channel_fields::kContact,
    channel_fields::kTxTimeout,
    channel_fields::kRekeyDelay,
    channel_fields::kEmergencySystem,
    channel_fields::kRxGroup,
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
    channel_fields::kDcdm,
    vfo_fields::kFrequencyStep,
};

// Record 0 (VFO A) or 1 (VFO B); nullptr without a VFO block.
uint8_t* VfoRecord(Codeplug& slot, int index);
const uint8_t* VfoRecord(const Codeplug& slot, int index);
// The page edits the records of codes 3 to 7 only (the TP660 has the block but no page).
bool VfoPageEnabled(const Codeplug* slot);

// Frequency box text: empty when the stored 32-bit value is 0 or 1 (erased), else the BCD text.
std::string VfoFrequencyText(const uint8_t* record, bool transmit, char decimal_sign);
// Typed frequency: parsed, clamped to the radio's bands and stored in record `index` only.
// Returns the stored Hz, or nullopt when nothing was written.
std::optional<uint32_t> SetVfoFrequencyText(Codeplug& slot, int index, bool transmit, std::string_view text);
void VfoCopyRxToTx(Codeplug& slot, int index);
void VfoCopyTxToRx(Codeplug& slot, int index);
void VfoSwapRxTx(Codeplug& slot, int index);

// "2.5kHz ", "5kHz " .. "50kHz "; empty for a code without a text.
std::string FrequencyStepText(uint32_t step);
// Admit criteria values a mode offers: 0, 1, then 2 for analogue (and mode 0), 3 for digital
// (and mode 0).
std::vector<int> VfoAdmitCriteriaValues(uint32_t mode);
// Privacy selector value: key + 100 basic, key + 200 enhanced, 0 none, the bare key for mode 3.
uint32_t VfoPrivacySelectorValue(const uint8_t* record);

// Blank templates of the UV class: both records analogue, 12.5 kHz, 400 MHz, step 2.5 kHz ...
// (VFO B at 136 MHz in the MD-9600 template; squelch byte 0xFF in the DM-1701 template).
void FillVfoDefaults(Codeplug& t);

}  // namespace varnholt
