// The basic information block at image 0x135 and the identity fields around it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "codeplug/BlankTemplates.h"
#include "codeplug/Codeplug.h"
#include "codeplug/FieldTable.h"

namespace varnholt {

inline constexpr size_t kBasicInfoOffset = 0x135;
inline constexpr size_t kSerialNumberOffset = 0x145;
inline constexpr size_t kHardwareVersionOffset = 0x159;
inline constexpr size_t kMcuVersionOffset = 0x165;
inline constexpr size_t kDeviceIdNumberOffset = 0x16D;
inline constexpr size_t kDeviceIdCharsOffset = 0x172;
inline constexpr size_t kLastProgrammedOffset = 0x2226;
inline constexpr size_t kCpsVersionOffset = 0x222D;

// Fields of the basic information block, offsets relative to image 0x135.
namespace basic_info_fields {
inline constexpr FieldDef kModelByte{"model_byte", 0, 0, 8, ""};
inline constexpr FieldDef kBandA{"band_a", 1, 0, 8, ""};
inline constexpr FieldDef kBandB{"band_b", 2, 0, 8, ""};
inline constexpr FieldDef kModelByte2{"model_byte_2", 3, 0, 8, ""};
inline constexpr FieldDef kBandALow{"band_a_low", 4, 0, 16, ""};
inline constexpr FieldDef kBandAHigh{"band_a_high", 6, 0, 16, ""};
inline constexpr FieldDef kBandBLow{"band_b_low", 8, 0, 16, ""};
inline constexpr FieldDef kBandBHigh{"band_b_high", 10, 0, 16, ""};
}  // namespace basic_info_fields
inline constexpr FieldDef kBasicInfoFields[] = {
    basic_info_fields::kModelByte,  basic_info_fields::kBandA,     basic_info_fields::kBandB,
    basic_info_fields::kModelByte2, basic_info_fields::kBandALow,  basic_info_fields::kBandAHigh,
    basic_info_fields::kBandBLow,   basic_info_fields::kBandBHigh,
};

// Band codes and their captions ("136MHz .. 174MHz " ...), each with one trailing blank.
const std::array<std::string, 4>& BandCaptions();
// Model list of the Basic page: caption and code, codes 1 to 7.
struct ModelCaption {
  int code;
  const char* caption;
};
const std::array<ModelCaption, 7>& BasicPageModels();

// Texts the Basic page shows; empty strings where the image holds nothing.
struct BasicInfoTexts {
  int band_a = -1;  // stored codes; -1 when the slot is empty
  int band_b = -1;
  std::string serial_number;
  std::string hardware_version;
  std::string mcu_version;
  std::string device_id;
  std::string last_programmed;
  std::string cps_version;
};
BasicInfoTexts ReadBasicInfoTexts(const Codeplug& slot);

// "V%1d%1d.%1d%1d" of four bytes; empty when the first is 0xFF.
std::string FormatVersion(const uint8_t* four);
// Band text of a stored code for the CLI and exports; empty for an unknown code.
std::string BandCaption(int code);
// The band code of a range written as on the command line ("136-174", "350-400", "400-480",
// "450-520"); -1 for anything else.
int BandCodeFromRange(std::string_view text);
// "136-174" ... for a band code; empty for an unknown code.
std::string BandRangeText(int code);

// Stores band A (`which` 0) or band B (1): the code and its lower and upper limit. False, with
// nothing written, for a code without limits or an image without the block.
bool StoreBand(Codeplug& slot, int which, int code);
// Channels in use whose receive or transmit frequency lies outside the bands the codes allow
// (what the radio could not use after a change of band).
int CountChannelsOutsideBands(const Codeplug& slot, int band_a, int band_b);

// Writes the model string and basic information block of a template (image 0x125-0x140).
void FillBasicInfoDefaults(std::vector<uint8_t>& image, TemplateId id);

}  // namespace varnholt
