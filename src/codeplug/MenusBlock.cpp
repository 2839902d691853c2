/*
 * Builds the menu setting list, the hang time caption and the blank-template bytes for the five
 * menu bytes declared in MenusBlock.h.
 */
#include "codeplug/MenusBlock.h"

#include <cstring>

namespace varnholt {

const std::vector<SettingDef>& MenuSettings() {
  // Built once, on the first call: the hang time, then each row of kMenuSwitches in table order.
  static const std::vector<SettingDef> all = [] {
    std::vector<SettingDef> v = {menu_settings::kHangTime};
    for (const MenuSwitchRow& r : kMenuSwitches) v.push_back(r.def);
    return v;
  }();
  return all;
}

std::string MenuHangTimeLabel(int seconds) {
  // 0 gives the caption, 5 gives "5 secs ".
  return seconds == 0 ? VN("Caption", "Hang ") : std::to_string(seconds) + " secs ";
}

void FillMenuDefaults(Codeplug& t) {
  static const uint8_t kDefaults[5] = {0x0A, 0x0F, 0xFF, 0x3F, 0xFF};
  // An image too short for all five bytes is left alone.
  if (t.image.size() < kMenuSettingsOffset + sizeof kDefaults) return;
  std::memcpy(t.image.data() + kMenuSettingsOffset, kDefaults, sizeof kDefaults);
}

}  // namespace varnholt
