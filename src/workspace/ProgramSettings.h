// The program's preferences and how they are kept in the INI file.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "support/IniFile.h"
#include "workspace/Workspace.h"

namespace varnholt {

struct WindowPlacement {
  int top = 0;
  int left = 0;
  int width = 0;
  int height = 0;
};

struct ProgramSettings {
  WindowPlacement window;
  int selected_slot = 0;
  std::array<std::string, 4> slot_files;
  std::string codeplug_path;
  std::string firmware_path;
  std::array<std::string, kUrlCount> urls = DefaultUrls();
  char decimal_sign = '.';
  bool warning_beep = true;
  std::string style;
  int tab = 0;
  std::optional<std::string> country;     // written only when the contacts page exists
  std::string user_position;              // "LAT,LON" or a locator, for repeater distances
  uint32_t radio_command_pause_ms = 100;  // after each of the radio's own commands, 0..5000
  std::string language;                   // "" the desktop's language, else "en", "de", "es" ...
};

// Reads the settings; `defaults` supplies every value whose key is absent or unusable.
ProgramSettings ReadProgramSettings(const IniFile& ini, const ProgramSettings& defaults);
// Builds the INI file in the order the program always writes it. Slots without a file name
// get no key.
IniFile WriteProgramSettings(const ProgramSettings& settings);

// INI key names of the seven URLs, in URL order.
const std::array<const char*, kUrlCount>& UrlKeys();

}  // namespace varnholt
