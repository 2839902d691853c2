// The GPS systems block: 16 fixed entries of 16 bytes (the same for every model), each naming
// the channel reports go out on, the default report interval and the contact they go to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "codeplug/Codeplug.h"
#include "codeplug/FieldTable.h"

namespace varnholt {

inline constexpr int kGpsEntryCount = 16;
inline constexpr size_t kGpsEntrySize = 16;
inline constexpr int kGpsIntervalMax = 240;  // x 30 seconds

namespace gps_fields {
// Outside 1 .. channel_count: "Current Channel".
inline constexpr FieldDef kRevertChannel{"revert_channel", 0, 0, 16, ""};
// 1-240: n x 30 seconds; anything else "Off".
inline constexpr FieldDef kReportInterval{"report_interval", 2, 0, 8, ""};
// Outside 1 .. contact_count: "None".
inline constexpr FieldDef kDestinationContact{"destination_contact", 4, 0, 16, ""};
}  // namespace gps_fields

inline constexpr FieldDef kGpsFields[] = {
    gps_fields::kRevertChannel,
    gps_fields::kReportInterval,
    gps_fields::kDestinationContact,
};

// Entry `index` (0-15), nullptr without the block.
uint8_t* GpsEntry(Codeplug& slot, int index);
const uint8_t* GpsEntry(const Codeplug& slot, int index);

// Blank entry: 00 00 00 FF 00 00 and ten 0xFF. Nothing happens outside 0-15.
void ClearGpsEntry(Codeplug& slot, int index);

// What choosing "Current Channel", "Off" or "None" stores: 0 in GPS 1, all ones (0xFFFF,
// 0xFF) in the others, as the radio's own software does.
uint32_t GpsNoneValue(int index, const FieldDef& field);
// Stores a chosen value: inside the field's range as it is, otherwise the entry's "none" form.
// Channel and contact numbers outside 1 .. the block's count, and intervals outside 1-240,
// are "none".
void SetGpsField(Codeplug& slot, int index, const FieldDef& field, uint32_t value);

// Shown texts: the channel's name with its number when it is in use, else "Current Channel";
// "<n x 30> secs" or "Off"; the contact's name with its number when it is in use, else "None".
std::string GpsRevertChannelText(const Codeplug& slot, uint32_t channel);
std::string GpsIntervalText(uint32_t interval);
std::string GpsContactText(const Codeplug& slot, uint32_t contact);

// Selector items (text, value): "Current Channel" then the digital channels in use by name;
// "Off" then 30 .. 7200 secs; "None" then the contacts in use by name.
using GpsItems = std::vector<std::pair<std::string, int>>;
GpsItems GpsRevertChannelItems(const Codeplug& slot);
GpsItems GpsIntervalItems();
GpsItems GpsContactItems(const Codeplug& slot);

// Whether the page shows its content: not for radios whose basic information byte at image
// 0x138 is 0x00 or 0x33 (no GPS); always for an empty slot.
bool GpsPageShown(const Codeplug* slot);

// Blank templates: every entry blank.
void FillGpsDefaults(Codeplug& t);

}  // namespace varnholt
