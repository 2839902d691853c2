#include "codeplug/BlankTemplates.h"

#include <cstring>

#include "codeplug/BasicInfo.h"
#include "codeplug/ButtonsBlock.h"
#include "codeplug/ChannelBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/DtmfBlock.h"
#include "codeplug/EmergencySystemBlock.h"
#include "codeplug/GeneralSettingsBlock.h"
#include "codeplug/GpsBlock.h"
#include "codeplug/MenusBlock.h"
#include "codeplug/RxGroupBlock.h"
#include "codeplug/ScanListBlock.h"
#include "codeplug/TextMessageBlock.h"
#include "codeplug/VfoBlock.h"
#include "codeplug/ZoneBlock.h"

namespace varnholt {

size_t TemplateSize(TemplateId id) {
  return id == TemplateId::BLANK_MD390 ? kSmallImageSize : kLargeImageSize;
}

int TemplateModel(TemplateId id) {
  switch (id) {
    case TemplateId::BLANK_MD390:
      return kMD390;
    case TemplateId::BLANK_UV390:
      return kMDUV390;
    case TemplateId::BLANK_MD9600:
      return kMD9600;
    case TemplateId::BLANK_MD2017:
      return kMD2017;
    case TemplateId::BLANK_DM1701:
      return kDM1701;
  }
  return kMD390;
}

void WriteContainerHeader(std::vector<uint8_t>& im) {
  std::memset(im.data(), 0, 0x125);
  std::memcpy(im.data() + 0x000, "DfuSe", 5);
  im[0x005] = 0x01;
  const uint8_t dfu_size[4] = {0x25, 0x01, 0x04, 0x00};
  std::memcpy(im.data() + 0x006, dfu_size, 4);
  im[0x00A] = 1;
  std::memcpy(im.data() + 0x00B, "Target", 6);
  im[0x011] = 1;
  im[0x012] = 1;  // target named: 1 (32 bits)
  const char* name = "SPI Flash : M25P16";
  std::memcpy(im.data() + 0x016, name, std::strlen(name));
  const uint8_t target_size[4] = {0x08, 0x00, 0x04, 0x00};
  std::memcpy(im.data() + 0x115, target_size, 4);
  im[0x119] = 1;  // one element
  // element address 0 at 0x11D
  const uint8_t element_size[4] = {0x00, 0x00, 0x04, 0x00};
  std::memcpy(im.data() + 0x121, element_size, 4);
}

void WriteContainerSuffix(std::vector<uint8_t>& im) {
  const uint8_t suffix[12] = {0x00, 0x02, 0x11, 0xDF, 0x83, 0x04, 0x1A, 0x01, 'U', 'F', 'D', 16};
  std::memcpy(im.data() + kSuffixOffset, suffix, sizeof suffix);
  // CRC over the MD-380-class container (everything before the CRC field).
  uint32_t crc = SuffixCrc(im.data(), kSuffixCrcOffset);
  for (int i = 0; i < 4; ++i) im[kSuffixCrcOffset + i] = static_cast<uint8_t>(crc >> (8 * i));
}

std::vector<uint8_t> BuildBlankTemplate(TemplateId id) {
  // Built as a slot of the template's model so that every block finds itself through the
  // block map, exactly as the editors do.
  Codeplug t;
  t.model = TemplateModel(id);
  t.image.assign(TemplateSize(id), 0xFF);
  ComputeBlockMap(t);
  WriteContainerHeader(t.image);
  FillBasicInfoDefaults(t.image, id);
  // Each block adds its empty records and factory defaults here, as FillXxxDefaults(t).
  FillEmergencySystemDefaults(t);
  FillChannelDefaults(t);  // after the basic information: the default frequency follows band A
  FillContactDefaults(t);
  FillRxGroupDefaults(t);
  FillZoneDefaults(t);
  FillScanListDefaults(t);
  FillTextMessageDefaults(t);
  FillVfoDefaults(t);
  FillDtmfDefaults(t);
  FillGpsDefaults(t);
  FillGeneralSettingsDefaults(t, id);
  FillMenuDefaults(t);
  FillButtonDefaults(t, id);
  WriteContainerSuffix(t.image);
  return std::move(t.image);
}

const std::vector<uint8_t>& TemplateStore::Template(TemplateId id) const {
  int i = static_cast<int>(id);
  std::call_once(template_built_[i], [&] { templates_[i] = BuildBlankTemplate(id); });
  return templates_[i];
}

}  // namespace varnholt
