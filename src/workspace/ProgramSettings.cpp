/*
 * Converts ProgramSettings to and from an IniFile. Reading starts from a copy of the given
 * defaults and overrides each field whose key is present, clamping numbers into range. Writing
 * builds a fresh IniFile field by field. Both directions take the URL key names from one static
 * table, so each URL is paired with its key by index.
 */
#include "workspace/ProgramSettings.h"

#include <algorithm>
#include <climits>

namespace varnholt {

// Entry i is the key for urls[i] in both reading and writing. Reordering this table without
// reordering DefaultUrls would store each URL under another URL's key.
const std::array<const char*, kUrlCount>& UrlKeys() {
  static const std::array<const char*, kUrlCount> keys = {
      "URL_HTTP_DMR_ID_Database",         "URL_HTTPS_DMR_ID_Database",        "URL_HTTPS_DMR_LastHeard_Database",
      "URL_HTTP_DMR_Repeater1_Database",  "URL_HTTPS_DMR_Repeater1_Database", "URL_HTTP_DMR_Repeater2_Database",
      "URL_HTTPS_DMR_Repeater2_Database",
  };
  return keys;
}

namespace {
// Saturates a value read from the INI into int range instead of letting it wrap. For example,
// 5000000000 becomes INT_MAX.
int ClampInt(long long v) {
  return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}
}  // namespace

ProgramSettings ReadProgramSettings(const IniFile& ini, const ProgramSettings& d) {
  ProgramSettings s = d;
  s.window.top = ClampInt(ini.GetInt("MainForm", "Top", d.window.top));
  s.window.left = ClampInt(ini.GetInt("MainForm", "Left", d.window.left));
  s.window.width = ClampInt(ini.GetInt("MainForm", "Width", d.window.width));
  s.window.height = ClampInt(ini.GetInt("MainForm", "Height", d.window.height));
  // Unlike most fields, this falls back to 0 rather than to the defaults. It is clamped so it
  // always names one of the four slots: 7 reads as 3, and -2 reads as 0.
  s.selected_slot = static_cast<int>(std::clamp<long long>(ini.GetInt("CodePlug", "Selected", 0), 0, 3));
  // Slot file names also ignore the defaults, so a missing key leaves the slot without a name.
  for (int i = 0; i < 4; ++i) s.slot_files[i] = ini.GetString("CodePlug", "File" + std::to_string(i), "");
  s.codeplug_path = ini.GetString("FileDir", "CodeplugPath", d.codeplug_path);
  s.firmware_path = ini.GetString("FileDir", "FirmwarePath", d.firmware_path);
  for (int i = 0; i < kUrlCount; ++i) s.urls[i] = ini.GetString("URL", UrlKeys()[i], d.urls[i]);
  // The key spelling must match the one written below. Only a first character of '.' or ',' is
  // taken; any other value keeps the default sign.
  if (auto dp = ini.Get("Misc", "DecimapPoint"); dp && !dp->empty() && ((*dp)[0] == '.' || (*dp)[0] == ','))
    s.decimal_sign = (*dp)[0];
  s.warning_beep = ini.GetBool("Misc", "WarningBeep", d.warning_beep);
  s.style = ini.GetString("Misc", "Style", d.style);
  s.tab = ClampInt(ini.GetInt("Misc", "Tab", d.tab));
  // A present key overrides the default even when its value is empty. An absent key keeps whatever
  // the defaults held.
  if (auto c = ini.Get("Contacts", "Country")) s.country = *c;
  s.user_position = ini.GetString("Misc", "UserPosition", d.user_position);
  s.language = ini.GetString("Misc", "Language", d.language);
  // The pause is clamped to 0..5000 ms, so 9000 reads as 5000 and -1 reads as 0.
  s.radio_command_pause_ms = static_cast<uint32_t>(
      std::clamp<long long>(ini.GetInt("Radio", "CommandPauseMs", d.radio_command_pause_ms), 0, 5000));
  return s;
}

IniFile WriteProgramSettings(const ProgramSettings& s) {
  IniFile ini;
  ini.SetInt("MainForm", "Top", s.window.top);
  ini.SetInt("MainForm", "Left", s.window.left);
  ini.SetInt("MainForm", "Width", s.window.width);
  ini.SetInt("MainForm", "Height", s.window.height);
  for (int i = 0; i < kUrlCount; ++i) ini.Set("URL", UrlKeys()[i], s.urls[i]);
  ini.SetInt("CodePlug", "Selected", s.selected_slot);
  for (int i = 0; i < 4; ++i)
    if (!s.slot_files[i].empty()) ini.Set("CodePlug", "File" + std::to_string(i), s.slot_files[i]);
  ini.Set("FileDir", "CodeplugPath", s.codeplug_path);
  ini.Set("FileDir", "FirmwarePath", s.firmware_path);
  ini.Set("Misc", "Style", s.style);
  // Only the single sign character is stored.
  ini.Set("Misc", "DecimapPoint", std::string(1, s.decimal_sign));
  ini.SetBool("Misc", "WarningBeep", s.warning_beep);
  ini.SetInt("Misc", "Tab", s.tab);
  if (s.country) ini.Set("Contacts", "Country", *s.country);
  if (!s.user_position.empty()) ini.Set("Misc", "UserPosition", s.user_position);
  if (!s.language.empty()) ini.Set("Misc", "Language", s.language);
  // Written once changed from the default, so that files of earlier versions stay as they were.
  if (s.radio_command_pause_ms != ProgramSettings().radio_command_pause_ms)
    ini.SetInt("Radio", "CommandPauseMs", s.radio_command_pause_ms);
  return ini;
}

}  // namespace varnholt
