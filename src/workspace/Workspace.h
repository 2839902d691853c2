// The program's state: the four codeplug slots, the selected one, the blank templates and the
// program settings. Lives from before the main window until the program ends.
#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "codeplug/BlankTemplates.h"
#include "codeplug/Codeplug.h"

namespace varnholt {

// The seven download locations.
enum UrlIndex {
  kUrlHttpDmrId = 0,
  kUrlHttpsDmrId,
  kUrlHttpsLastHeard,
  kUrlHttpRepeater1,
  kUrlHttpsRepeater1,
  kUrlHttpRepeater2,
  kUrlHttpsRepeater2,
  kUrlCount
};
const std::array<std::string, kUrlCount>& DefaultUrls();

class DmrIdStore;

// The blank templates come from the TemplateStore it is.
class Workspace : public TemplateStore {
 public:
  Workspace();

  char decimal_sign = '.';
  bool warning_beep = true;
  std::array<std::string, kUrlCount> urls;
  std::string ini_path;
  std::string caption = "Varnholt";
  std::string program_directory;
  std::string data_directory;             // where caches and downloads live
  std::string user_position;              // "LAT,LON" or a Maidenhead locator; empty when not set
  uint32_t radio_command_pause_ms = 100;  // the radio is given this long after each of its own commands
  std::string language;                   // the window's language from the next start: "" the desktop's, "en", "de", "es"
  int32_t selected_slot = 0;
  std::vector<Codeplug> slot_list;           // named so because Qt defines "slots" as a macro
  std::shared_ptr<DmrIdStore> dmr_id_store;  // the DMR ID database; made on first use

  Codeplug* Slot(int index);
  const Codeplug* Slot(int index) const;
  Codeplug* SelectedSlot() { return Slot(selected_slot); }

  // Puts an image into a slot, or empties it (model 0, empty name, no bytes). 0 or -1.
  int SetCodeplug(int slot, int model, const std::string& file_name, const uint8_t* bytes, long long length);
  // The same with an image handed over instead of copied (opening a file).
  int SetCodeplug(int slot, int model, const std::string& file_name, std::vector<uint8_t>&& image);
  bool IsModified(int slot) const;
  void MarkSaved(int slot);
  bool HasPasswords(int slot) const;
  // Number of bytes written, or -1 bad slot, -2 empty image, -3 empty path, -4 create failed,
  // -5 short write. An MD-380-class image has its suffix CRC updated first.
  long long WriteCodeplugFile(int slot, const std::string& path);
};

}  // namespace varnholt
