// The menu settings: which entries of the radio's own menu the user may reach, and how long
// the menu stays open, as one setting table over five bytes at image 0x2315.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "codeplug/Codeplug.h"
#include "codeplug/SettingTable.h"

namespace varnholt {

inline constexpr size_t kMenuSettingsOffset = 0x2315;

namespace menu_settings {
using K = SettingKind;
constexpr SettingDef MenuSwitch(std::string_view key, std::string_view label, uint16_t offset, uint8_t bit,
                                bool inverted = false) {
  return SettingDef{.key = key,
                    .label = label,
                    .kind = K::Switch,
                    .field = {key, offset, bit, 1, ""},
                    .on = "Enabled",
                    .off = "Disabled",
                    .inverted = inverted};
}
inline constexpr SettingDef kHangTime{.key = "menu_hang_time",
                                      .label = "Menu Hang Time ",
                                      .kind = K::Number,
                                      .field = {"menu_hang_time", 0x2315, 0, 8, ""},
                                      .min = 0,
                                      .max = 30};
}  // namespace menu_settings

// Group captions of the page, in order; each switch names its group by index.
inline constexpr std::string_view kMenuGroups[] = {"", " Contacts ", " Scan ", " Call Log ", " Utilities "};

struct MenuSwitchRow {
  SettingDef def;
  int group;  // index into kMenuGroups
};

inline constexpr MenuSwitchRow kMenuSwitches[] = {
    {menu_settings::MenuSwitch("menu_text_message", "Text Message ", 0x2316, 0), 0},
    {menu_settings::MenuSwitch("menu_call_alert", "Call Alert ", 0x2316, 1), 1},
    {menu_settings::MenuSwitch("menu_contacts_edit", "Edit ", 0x2316, 2), 1},
    {menu_settings::MenuSwitch("menu_manual_dial", "Manual Dial ", 0x2316, 3), 1},
    {menu_settings::MenuSwitch("menu_radio_check", "Radio Check ", 0x2316, 4), 1},
    {menu_settings::MenuSwitch("menu_remote_monitor", "Remote Monitor ", 0x2316, 5), 1},
    {menu_settings::MenuSwitch("menu_radio_enable", "Radio Enable ", 0x2316, 6), 1},
    {menu_settings::MenuSwitch("menu_radio_disable", "Radio Disable ", 0x2316, 7), 1},
    {menu_settings::MenuSwitch("menu_program_key", "Program Key ", 0x2317, 0), 1},
    {menu_settings::MenuSwitch("menu_scan", "Scan ", 0x2317, 1), 2},
    {menu_settings::MenuSwitch("menu_scan_edit_list", "Edit List ", 0x2317, 2), 2},
    {menu_settings::MenuSwitch("menu_log_missed", "Log Missed ", 0x2317, 3), 3},
    {menu_settings::MenuSwitch("menu_log_answered", "Log Answered ", 0x2317, 4), 3},
    {menu_settings::MenuSwitch("menu_outgoing_radio", "Outgoing Radio ", 0x2317, 5), 3},
    {menu_settings::MenuSwitch("menu_talk_around", "Talk Around ", 0x2317, 6), 4},
    {menu_settings::MenuSwitch("menu_tone_or_alert", "Tone or Alert ", 0x2317, 7), 4},
    {menu_settings::MenuSwitch("menu_power", "Power ", 0x2318, 0), 4},
    {menu_settings::MenuSwitch("menu_backlight", "BackLight ", 0x2318, 1), 4},
    {menu_settings::MenuSwitch("menu_intro_screen", "Intro Screen ", 0x2318, 2), 4},
    {menu_settings::MenuSwitch("menu_keypad_lock", "Key PadLock ", 0x2318, 3), 4},
    {menu_settings::MenuSwitch("menu_led_indicator", "LED Indicator ", 0x2318, 4), 4},
    {menu_settings::MenuSwitch("menu_squelch", "Squelch ", 0x2318, 5), 4},
    {menu_settings::MenuSwitch("menu_vox", "VOX ", 0x2318, 7), 4},
    {menu_settings::MenuSwitch("menu_password_and_lock", "Password and Lock ", 0x2319, 0), 4},
    {menu_settings::MenuSwitch("menu_display_mode", "Display Mode ", 0x2319, 1), 4},
    {menu_settings::MenuSwitch("menu_program_radio", "Program Radio ", 0x2319, 2, true), 4},
    {menu_settings::MenuSwitch("menu_gps", "GPS ", 0x2319, 3, true), 4},
};

// The hang time and every switch, for `settings` and `set`.
const std::vector<SettingDef>& MenuSettings();

// Label beside the hang time track bar: "Hang " for 0, else the number and " secs ".
std::string MenuHangTimeLabel(int seconds);

// Blank templates: 0x0A, 0x0F, 0xFF, 0x3F, 0xFF.
void FillMenuDefaults(Codeplug& t);

}  // namespace varnholt
