#include "codeplug/Codeplug.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "codeplug/AtomicFile.h"
#include "codeplug/BlankTemplates.h"

namespace varnholt {

bool IsSmallClass(int model) { return model == kMD380 || model == kMD390 || model == kTP660; }
bool IsUvClass(int model) { return model >= kMDUV380 && model <= kDM1701; }
bool IsKnownModel(int model) { return model >= kMD380 && model <= kTP660; }

std::string ModelShortName(int model) {
  switch (model) {
    case kMD380: return "MD380";
    case kMD390: return "MD390";
    case kMDUV380: return "UV380";
    case kMDUV390: return "UV390";
    case kMD9600: return "MD9600";
    case kMD2017: return "MD2017";
    case kDM1701: return "DM1701";
    case kTP660: return "DP880";
    default: return "";
  }
}

size_t ImageSizeForModel(int model) {
  if (IsSmallClass(model)) return kSmallImageSize;
  if (IsUvClass(model)) return kLargeImageSize;
  return 0;
}

TemplateId TemplateForModel(int model) {
  switch (model) {
    case kMDUV380:
    case kMDUV390: return TemplateId::BLANK_UV390;
    case kMD9600: return TemplateId::BLANK_MD9600;
    case kMD2017: return TemplateId::BLANK_MD2017;
    case kDM1701: return TemplateId::BLANK_DM1701;
    default: return TemplateId::BLANK_MD390;
  }
}

void c_codeplug::ClearBlockMap() {
  basic_info = buttons = text_messages = basic_keys = enhanced_keys = emergency_systems = 0;
  contact_count = channel_count = rx_group_count = zone_count = zone_members = scan_list_count = 0;
  contacts = channels = rx_groups = zones = zone_extensions = scan_lists = 0;
  dtmf = gps_systems = vfos = 0;
  vfo_count = 0;
}

void ComputeBlockMap(c_codeplug& s) {
  s.ClearBlockMap();
  if (s.image.empty() || s.model == kNoModel) return;
  s.basic_info = 0x00135;
  s.buttons = 0x02325;
  s.text_messages = 0x023A5;
  s.enhanced_keys = 0x05BE5;
  s.basic_keys = 0x05C75;
  s.emergency_systems = 0x05C95;
  if (!IsKnownModel(s.model)) return;
  if (IsSmallClass(s.model)) {
    s.contacts = 0x061A5;
    s.contact_count = 1000;
    s.channels = 0x1F025;
    s.channel_count = 1000;
    s.zones = 0x14C05;
    s.zone_count = 250;
    s.zone_members = 16;
  } else {
    s.contacts = 0x70235;
    s.contact_count = 10000;
    s.channels = 0x40235;
    s.channel_count = 3000;
    s.zones = 0x14C05;
    s.zone_count = 250;
    s.zone_members = 64;
    s.zone_extensions = 0x31225;
  }
  s.rx_groups = 0x0EE45;
  s.rx_group_count = 250;
  s.scan_lists = 0x18A85;
  s.scan_list_count = 250;
  s.dtmf = 0x30225;
  s.gps_systems = 0x3EE65;
  if (s.model != kMD380 && s.model != kMD390) {
    s.vfo_count = 2;
    s.vfos = 0x2F125;
  }
  // A block map must never point outside the image: the image size was checked against the
  // model class by the caller, this is the last line of defence.
  size_t end_needed = IsSmallClass(s.model) ? kSmallImageSize : kLargeImageSize;
  if (s.image.size() < end_needed) s.ClearBlockMap();
}

const std::array<std::string, kUrlCount>& DefaultUrls() {
  static const std::array<std::string, kUrlCount> urls = {
      "http://ham-digital.org/status/users.csv",
      "https://radioid.net/static/users.csv",
      "https://ham-digital.org/user_by_lh.php",
      "http://ham-digital.org/status/rptrs.csv",
      "https://ham-digital.org/status/rptrs.csv",
      "http://ham-digital.org/rptr-by-id.php",
      "https://ham-digital.org/rptr-by-id.php",
  };
  return urls;
}

CCommon::CCommon() : slot_list(4) { urls = DefaultUrls(); }

const std::vector<uint8_t>& CCommon::Template(TemplateId id) const {
  int i = static_cast<int>(id);
  std::call_once(template_built_[i], [&] { templates_[i] = BuildBlankTemplate(id); });
  return templates_[i];
}

c_codeplug* CCommon::Slot(int index) {
  return index >= 0 && index < static_cast<int>(slot_list.size()) ? &slot_list[index] : nullptr;
}
const c_codeplug* CCommon::Slot(int index) const {
  return index >= 0 && index < static_cast<int>(slot_list.size()) ? &slot_list[index] : nullptr;
}

int CCommon::SetCodeplug(int slot, int model, const std::string& file_name_in, const uint8_t* bytes,
                         long long length) {
  // The caller may pass the slot's own file name or image; take copies before emptying it.
  const std::string file_name = file_name_in;
  std::vector<uint8_t> own_bytes;
  c_codeplug* s = Slot(slot);
  if (s && bytes && length > 0 && !s->image.empty() && bytes >= s->image.data() &&
      bytes < s->image.data() + s->image.size()) {
    own_bytes.assign(bytes, bytes + std::min<size_t>(static_cast<size_t>(length), s->image.size()));
    bytes = own_bytes.data();
    length = static_cast<long long>(own_bytes.size());
  }
  if (!s) return -1;
  if (length < 0) length = 0;
  if (length > 0 && static_cast<size_t>(length) != kSmallImageSize &&
      static_cast<size_t>(length) != kLargeImageSize)
    return -1;
  // An image must be of its model's class, or the block map would point past its end.
  if (bytes && length > 0 && IsKnownModel(model) && static_cast<size_t>(length) != ImageSizeForModel(model))
    return -1;
  bool same = bytes && model == s->model && file_name == s->file_name &&
              static_cast<size_t>(length) == s->image.size() &&
              std::equal(s->image.begin(), s->image.end(), bytes);
  if (!same) {
    s->model = kNoModel;
    s->file_name.clear();
    s->image.clear();
    s->image.shrink_to_fit();
    s->saved_image.clear();
    s->saved_image.shrink_to_fit();
    if (bytes && length > 0) {
      s->model = model;
      s->file_name = file_name;
      s->image.assign(bytes, bytes + length);
    }
  }
  MarkSaved(slot);
  if (bytes && s->model != kNoModel)
    ComputeBlockMap(*s);
  else
    s->ClearBlockMap();
  return 0;
}

int CCommon::SetCodeplug(int slot, int model, const std::string& file_name, std::vector<uint8_t>&& image) {
  c_codeplug* s = Slot(slot);
  size_t length = image.size();
  if (!s || length == 0 || !IsKnownModel(model) || length != ImageSizeForModel(model))
    return SetCodeplug(slot, model, file_name, image.data(), static_cast<long long>(length));
  std::string name = file_name;  // may be the slot's own
  s->model = model;
  s->file_name = std::move(name);
  s->image = std::move(image);
  MarkSaved(slot);
  ComputeBlockMap(*s);
  return 0;
}

bool CCommon::IsModified(int slot) const {
  const c_codeplug* s = Slot(slot);
  if (!s || s->image.empty()) return false;
  if (s->file_name.empty() || s->saved_image.empty()) return true;
  if (s->saved_image.size() < s->image.size()) return true;
  return std::memcmp(s->image.data(), s->saved_image.data(), s->image.size()) != 0;
}

void CCommon::MarkSaved(int slot) {
  c_codeplug* s = Slot(slot);
  if (!s) return;
  s->saved_image = s->image;
}

bool CCommon::HasPasswords(int slot) const {
  const c_codeplug* s = Slot(slot);
  if (!s || s->image.size() <= 0x22C5) return false;
  const auto& im = s->image;
  return (im[0x22A6] & 0x20) == 0 || im[0x22C5] != 0xFF || im[0x22C1] != 0xFF;
}

long long CCommon::WriteCodeplugFile(int slot, const std::string& path) {
  c_codeplug* s = Slot(slot);
  if (!s) return -1;
  if (s->image.empty()) return -2;
  if (s->image.size() == kSmallImageSize) StoreSuffixCrc(s->image);
  auto first = path.find_first_not_of(" \t\r\n\f\v");
  if (first == std::string::npos) return -3;
  auto last = path.find_last_not_of(" \t\r\n\f\v");
  std::string trimmed = path.substr(first, last - first + 1);
  switch (WriteFileAtomically(trimmed, s->image.data(), s->image.size())) {
    case WriteFileResult::Ok: return static_cast<long long>(s->image.size());
    case WriteFileResult::CreateFailed: return -4;
    case WriteFileResult::WriteFailed: return -5;
  }
  return -5;
}

int ValidateCodeplugImage(const uint8_t* b, long long length) {
  if (!b || length <= 0) return -1;
  size_t n = static_cast<size_t>(length);
  if (n != kSmallImageSize && n != kLargeImageSize && n != kRawMemorySize) return -2;
  if (n == kRawMemorySize) return 0;
  if (std::memcmp(b, "DfuSe", 5) != 0) return -3;
  if (b[5] != 1) return -4;
  uint32_t dfu_size = b[6] | (b[7] << 8) | (b[8] << 16) | (static_cast<uint32_t>(b[9]) << 24);
  if (dfu_size != 0x00040125) return -5;
  if (b[10] != 1) return -6;
  return 0;
}

namespace {
struct CrcTable {
  uint32_t t[256];
  constexpr CrcTable() : t{} {
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
  }
};
constexpr CrcTable kCrcTable;
}  // namespace

uint32_t SuffixCrc(const uint8_t* bytes, size_t length) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < length; ++i) crc = kCrcTable.t[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
  return crc;
}

void StoreSuffixCrc(std::vector<uint8_t>& image) {
  if (image.size() < 4) return;
  uint32_t crc = SuffixCrc(image.data(), image.size() - 4);
  size_t o = image.size() - 4;
  for (int i = 0; i < 4; ++i) image[o + i] = static_cast<uint8_t>(crc >> (8 * i));
}

}  // namespace varnholt
