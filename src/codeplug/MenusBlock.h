// The menu settings: which entries of the radio's own menu the user may reach, and how long
// the menu stays open, as one setting table over five bytes at image 0x2315.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "codeplug/Codeplug.h"
#include "codeplug/SettingTable.h"
#include "support/Translate.h"

namespace varnholt {

// First of the five menu bytes: the hang time is byte 0x2315 itself, and the switches lie in
// 0x2316 to 0x2319.
inline constexpr size_t kMenuSettingsOffset = 0x2315;

namespace menu_settings {
using K = SettingKind;
// Builds a one-bit switch setting whose field key equals its setting key. The captions "Enabled"
// and "Disabled" are shared by every switch. `inverted` is passed through as given and is false
// unless a row sets it.
constexpr SettingDef MenuSwitch(std::string_view key, std::string_view label, uint16_t offset, uint8_t bit,
                                bool inverted = false) {
  return SettingDef{.key = key,
                    .label = label,
                    .kind = K::Switch,
                    .field = {key, offset, bit, 1, ""},
                    .on = VN("Caption", "Enabled"),
                    .off = VN("Caption", "Disabled"),
                    .inverted = inverted};
}
// Whole byte 0x2315, the same address as kMenuSettingsOffset, written out. Where each switch gives
// a field width of 1, this one gives 8, for a number limited to 0..30. MenuHangTimeLabel captions
// 0 differently from the other values.
inline constexpr SettingDef kHangTime{.key = "menu_hang_time",
                                      .label = VN("Caption", "Menu Hang Time "),
                                      .kind = K::Number,
                                      .field = {"menu_hang_time", 0x2315, 0, 8, ""},
                                      .min = 0,
                                      .max = 30};
}  // namespace menu_settings

// Group captions of the page, in order; each switch names its group by index.
inline constexpr std::string_view kMenuGroups[] = {"", VN("Caption", " Contacts "), VN("Caption", " Scan "),
                                                   VN("Caption", " Call Log "), VN("Caption", " Utilities ")};

// One switch of the menu page with the group caption it appears under.
struct MenuSwitchRow {
  SettingDef def;
  // Group 0 is the empty caption, which only the Text Message row uses.
  int group;  // index into kMenuGroups
};

// 27 rows in byte and bit order, with groups never decreasing, so the page can open a group each
// time the index changes. MenuSettings keeps this order after the hang time. Bit 6 of 0x2318 and
// bits 4 to 7 of 0x2319 have no row, and stay as loaded or as FillMenuDefaults set them. Only
// Program Radio and GPS are marked inverted.
inline constexpr MenuSwitchRow kMenuSwitches[] = {
    {menu_settings::MenuSwitch("menu_text_message", VN("Caption", "Text Message "), 0x2316, 0), 0},
    {menu_settings::MenuSwitch("menu_call_alert", VN("Caption", "Call Alert "), 0x2316, 1), 1},
    {menu_settings::MenuSwitch("menu_contacts_edit", VN("Caption", "Edit "), 0x2316, 2), 1},
    {menu_settings::MenuSwitch("menu_manual_dial", VN("Caption", "Manual Dial "), 0x2316, 3), 1},
    {menu_settings::MenuSwitch("menu_radio_check", VN("Caption", "Radio Check "), 0x2316, 4), 1},
    {menu_settings::MenuSwitch("menu_remote_monitor", VN("Caption", "Remote Monitor "), 0x2316, 5), 1},
    {menu_settings::MenuSwitch("menu_radio_enable", VN("Caption", "Radio Enable "), 0x2316, 6), 1},
    {menu_settings::MenuSwitch("menu_radio_disable", VN("Caption", "Radio Disable "), 0x2316, 7), 1},
    {menu_settings::MenuSwitch("menu_program_key", VN("Caption", "Program Key "), 0x2317, 0), 1},
    {menu_settings::MenuSwitch("menu_scan", VN("Caption", "Scan "), 0x2317, 1), 2},
    {menu_settings::MenuSwitch("menu_scan_edit_list", VN("Caption", "Edit List "), 0x2317, 2), 2},
    {menu_settings::MenuSwitch("menu_log_missed", VN("Caption", "Log Missed "), 0x2317, 3), 3},
    {menu_settings::MenuSwitch("menu_log_answered", VN("Caption", "Log Answered "), 0x2317, 4), 3},
    {menu_settings::MenuSwitch("menu_outgoing_radio", VN("Caption", "Outgoing Radio "), 0x2317, 5), 3},
    {menu_settings::MenuSwitch("menu_talk_around", VN("Caption", "Talk Around "), 0x2317, 6), 4},
    {menu_settings::MenuSwitch("menu_tone_or_alert", VN("Caption", "Tone or Alert "), 0x2317, 7), 4},
    {menu_settings::MenuSwitch("menu_power", VN("Caption", "Power "), 0x2318, 0), 4},
    {menu_settings::MenuSwitch("menu_backlight", VN("Caption", "BackLight "), 0x2318, 1), 4},
    {menu_settings::MenuSwitch("menu_intro_screen", VN("Caption", "Intro Screen "), 0x2318, 2), 4},
    {menu_settings::MenuSwitch("menu_keypad_lock", VN("Caption", "Key PadLock "), 0x2318, 3), 4},
    {menu_settings::MenuSwitch("menu_led_indicator", VN("Caption", "LED Indicator "), 0x2318, 4), 4},
    {menu_settings::MenuSwitch("menu_squelch", VN("Caption", "Squelch "), 0x2318, 5), 4},
    {menu_settings::MenuSwitch("menu_vox", VN("Caption", "VOX "), 0x2318, 7), 4},
    {menu_settings::MenuSwitch("menu_password_and_lock", VN("Caption", "Password and Lock "), 0x2319, 0), 4},
    {menu_settings::MenuSwitch("menu_display_mode", VN("Caption", "Display Mode "), 0x2319, 1), 4},
    {menu_settings::MenuSwitch("menu_program_radio", VN("Caption", "Program Radio "), 0x2319, 2, true), 4},
    {menu_settings::MenuSwitch("menu_gps", VN("Caption", "GPS "), 0x2319, 3, true), 4},
};

// The hang time and every switch, for `settings` and `set`.
const std::vector<SettingDef>& MenuSettings();

// Label beside the hang time track bar: "Hang " for 0, else the number and " secs ".
std::string MenuHangTimeLabel(int seconds);

// Blank templates: 0x0A, 0x0F, 0xFF, 0x3F, 0xFF.
void FillMenuDefaults(Codeplug& t);

}  // namespace varnholt
