// The codeplug image of one slot: models, sizes, the block map and the image checks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

// Model codes: 0 is an empty slot.
enum ModelCode : int32_t {
  kNoModel = 0,
  kMD380 = 1,
  kMD390 = 2,
  kMDUV380 = 3,
  kMDUV390 = 4,
  kMD9600 = 5,
  kMD2017 = 6,
  kDM1701 = 7,
  kTP660 = 8,
};

inline constexpr size_t kSmallImageSize = 262709;    // MD-380 class, 0x40235
inline constexpr size_t kLargeImageSize = 852533;    // UV class, 0xD0235
inline constexpr size_t kRawMemorySize = 262144;     // bare 256 KiB radio memory
inline constexpr size_t kRadioMemoryOffset = 0x225;  // image offset of radio address 0
inline constexpr size_t kModelStringOffset = 0x125;
inline constexpr size_t kSuffixOffset = 0x40225;
inline constexpr size_t kSuffixCrcOffset = 0x40231;

bool IsSmallClass(int model);  // codes 1, 2, 8
bool IsUvClass(int model);     // codes 3 to 7
bool IsKnownModel(int model);  // codes 1 to 8
// Short names for messages and menus: "MD380" ... "DM1701", "DP880" for the TP660.
std::string ModelShortName(int model);
// The names New offers for models 1 to 7 (the New menu, the model picker, the command line's
// new): "MD380", "MD390", "MD-UV380", "MD-UV390", "MD9600", "MD2017", "DM1701"; empty otherwise.
std::string NewModelName(int model);
// Image size of the class a model belongs to; 0 for an unknown code.
size_t ImageSizeForModel(int model);

// Blank templates, in the order they are held.
enum class TemplateId { BLANK_MD390 = 0, BLANK_UV390, BLANK_MD9600, BLANK_MD2017, BLANK_DM1701 };
inline constexpr int kTemplateCount = 5;
TemplateId TemplateForModel(int model);  // caller checks IsKnownModel first

// One codeplug slot. The block map holds image offsets (0 when the block does not exist),
// recomputed by SetCodeplug whenever the image is replaced.
struct Codeplug {
  int32_t model = kNoModel;
  std::string file_name;
  std::vector<uint8_t> saved_image;
  std::vector<uint8_t> image;

  size_t basic_info = 0;
  size_t buttons = 0;
  size_t text_messages = 0;
  size_t basic_keys = 0;
  size_t enhanced_keys = 0;
  size_t emergency_systems = 0;
  int32_t contact_count = 0;
  size_t contacts = 0;
  int32_t channel_count = 0;
  size_t channels = 0;
  int32_t rx_group_count = 0;
  size_t rx_groups = 0;
  int32_t zone_count = 0;
  int32_t zone_members = 0;
  size_t zones = 0;
  size_t zone_extensions = 0;
  int32_t scan_list_count = 0;
  size_t scan_lists = 0;
  size_t dtmf = 0;
  size_t gps_systems = 0;
  int32_t vfo_count = 0;
  size_t vfos = 0;

  // True when the slot holds an image with a model: the editors' precondition.
  bool loaded() const { return model != kNoModel && !image.empty(); }
  // Pointer to an image offset, or nullptr when the offset is 0 or beyond the image.
  uint8_t* at(size_t offset) { return offset != 0 && offset < image.size() ? image.data() + offset : nullptr; }
  const uint8_t* at(size_t offset) const {
    return offset != 0 && offset < image.size() ? image.data() + offset : nullptr;
  }
  // A record of a block: nullptr when the block is absent or the record lies outside the image.
  uint8_t* record(size_t block, int index, size_t record_size) {
    if (block == 0 || index < 0) return nullptr;
    size_t off = block + static_cast<size_t>(index) * record_size;
    return off + record_size <= image.size() ? image.data() + off : nullptr;
  }
  const uint8_t* record(size_t block, int index, size_t record_size) const {
    if (block == 0 || index < 0) return nullptr;
    size_t off = block + static_cast<size_t>(index) * record_size;
    return off + record_size <= image.size() ? image.data() + off : nullptr;
  }
  void ClearBlockMap();
};

// 0 valid; -1 no bytes, -2 wrong size, -3 signature, -4 format version, -5 DFU image size,
// -6 target count. A bare 262144-byte memory dump is valid without further checks.
int ValidateCodeplugImage(const uint8_t* bytes, long long length);

// DfuSe suffix CRC: reflected CRC-32, initial 0xFFFFFFFF, no final inversion.
uint32_t SuffixCrc(const uint8_t* bytes, size_t length);
// Stores the suffix CRC over all but the last four bytes into the last four bytes.
void StoreSuffixCrc(std::vector<uint8_t>& image);

// Fills the block map of a slot from its model code.
void ComputeBlockMap(Codeplug& slot);

// The model string at image 0x125: at most 16 bytes, up to the first 0x00 or 0xFF, bytes below
// 0x20 skipped.
std::string ReadModelString(const uint8_t* image, size_t length);
// Puts a model string at image 0x125 as the radios' files hold it: the text (its printable ASCII,
// at most 16 bytes), one NUL, then 0xFF to 16 bytes. Nothing for an image too short to hold it.
void WriteModelString(std::vector<uint8_t>& image, std::string_view model_string);
// Model code for a model string (compared upper-cased, by prefix, in table order); 0 when none.
// The TP660 is recognised only when ctrl_alt_held.
int RecogniseModel(std::string_view model_string, bool ctrl_alt_held);
// A model string for a message: printable characters as they are, others as \xNN.
std::string PrintableModelString(std::string_view model_string);

}  // namespace varnholt
