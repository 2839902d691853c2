// Opening, creating and saving codeplugs: the file operations behind Open, Reload, New, Save.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "codeplug/NameNormalisation.h"
#include "support/UserInterfaces.h"
#include "workspace/Workspace.h"

namespace varnholt {

// What the file operations need from the person at the keyboard.
struct FileOpsUi {
  Prompter& prompter;
  Beeper& beeper;
  KeyboardState& keyboard;
};

// Sounds the warning beep when the preference is on.
void WarningBeep(const Workspace& workspace, Beeper& beeper);

// 0, or -1 bad slot, -2 missing file (no message), -3 cannot open, -4 cannot seek/empty,
// A 262144-byte file is raw radio memory (see BuildImageFromRadioMemory).
// -5 size, -6 memory, -8 short read, -9 unknown model, -10 invalid container, -11 set failed.
// On failure the slot is unchanged; with report_errors each failure but -1/-2 is shown. What the
// name normalisation changed goes to `tidied` when given.
int OpenCodeplugFile(Workspace& workspace, int slot, const std::string& path, bool report_errors, FileOpsUi ui,
                     NameTidying* tidied = nullptr);
// The part of OpenCodeplugFile after the file was read: recognise, validate, put into the slot
// and normalise. Same codes and messages.
int OpenCodeplugImage(Workspace& workspace, int slot, const std::string& path, const std::vector<uint8_t>& bytes,
                      bool report_errors, FileOpsUi ui, NameTidying* tidied = nullptr);
// The message OpenCodeplugFile shows for a code (empty for codes without one).
std::string OpenErrorMessage(int code, const std::string& path, const std::string& model_string = "");
// The same with the reason (a folder, a named pipe, the size found ...) on a line of its own.
std::string OpenErrorMessage(int code, const std::string& path, const std::string& model_string,
                             const std::string& reason);

// Raw radio memory (262144 bytes, .bin or .img): opened as an MD-390 codeplug built exactly as a
// read from the radio builds its image (the blank template with the memory laid over it, no
// name normalisation); Save to such a name writes the 262144 bytes back.
bool IsRawMemoryPath(std::string_view path);
std::vector<uint8_t> BuildImageFromRadioMemory(const Workspace& workspace, const uint8_t* memory, size_t length);

// New codeplug of a model in the selected slot, with band A set to `band_a` when that is a band
// code (0 to 3). 0, -1 unknown model, -2 no memory, -3 the slot refused the image.
int NewCodeplug(Workspace& workspace, int model, FileOpsUi ui, int band_a = -1);

// 0, -1 nothing to save, -2 write failed, -3 the user declined the password warning. A path
// ending in .bin or .img gets the raw radio memory of an MD-380-class image.
int SaveCodeplug(Workspace& workspace, int slot, const std::string& path, FileOpsUi ui);

// Writes the text export of a slot with the current local time; the codes of the
// Codeplug-pointer form of ExportCodeplugText.
int ExportCodeplugText(const Workspace& workspace, int slot, const std::string& path);
// Save As with a ".ini" name: the password warning of a save, then the export; a failure shows
// "Could not export codeplug to file". 0 written, -1 nothing to export or declined, -2 failed.
int SaveCodeplugText(Workspace& workspace, int slot, const std::string& path, FileOpsUi ui);

// NormaliseNames on a slot of the workspace; nothing for an empty slot.
NameTidying NormaliseNames(Workspace& workspace, int slot);

// The questions before saving a codeplug with passwords and before discarding unsaved changes,
// in the window's language.
std::string PasswordWarningText();
std::string DiscardQuestionText();
// The same in English, as the command line asks them.
inline constexpr const char* kPasswordWarning =
    "This code plug has passwords set (General Tab).\n\nMAKE SURE you know what they are !\n\n"
    "Are you sure you want to save this code plug ?";
inline constexpr const char* kDiscardQuestion = "Unsaved code plug. \n\nDiscard it ? ";

}  // namespace varnholt
