// Radio-wide settings declared as data. Each setting is a field of the image (its offset is an
// image offset) with the kind of control that edits it: a list of (code, caption) items, a
// two-state switch, a number, a DMR ID, a text of 16-bit units or one of the three passwords.
// The General, Menus and Buttons pages, `varnholt-cli settings` and `set` all read and write
// through the operations below, so typed text is parsed, checked and clamped the same way
// everywhere. To add a setting, add a row to its block's table (GeneralSettingsBlock.h ...).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codeplug/Codeplug.h"
#include "codeplug/FieldTable.h"

namespace varnholt {

enum class SettingKind : uint8_t {
  Choice,           // a drop-down list of items
  Switch,           // a toggle switch: bit set shows `on` (or clear, when inverted)
  ByteSwitch,       // a switch storing 0xFF (on) or 0x00 (off) in a whole byte; read as on when not 0
  Number,           // a plain number between min and max (track bars)
  DmrId,            // a 32-bit DMR ID, 0 ... 16777215, typed as decimal digits
  Text,             // `units` UTF-16LE units, ASCII only, zero-filled
  PowerOnPassword,  // 8 BCD digits; bit 5 of 0x22A6 says whether it is in force
  RadioPassword,    // 8 BCD digits; 0xFF x 4 = none
  PcPassword,       // up to 8 ASCII bytes, 0x00-terminated when shorter, 0xFF-filled
};

struct ChoiceItem {
  uint32_t code;
  std::string caption;
};
using ChoiceList = std::vector<ChoiceItem>;

struct SettingDef {
  std::string_view key;    // key of the CLI and JSON
  std::string_view label;  // caption beside the control
  SettingKind kind;
  FieldDef field;                            // offset is an image offset
  bool uv_only = false;                      // shown and written only for model codes 3-7
  const ChoiceList& (*choices)() = nullptr;  // Choice
  std::string_view on{};                     // Switch captions
  std::string_view off{};
  bool inverted = false;  // Switch: bit 0 means on
  uint32_t min = 0;       // Number
  uint32_t max = 0;
  int units = 0;           // Text: field length in units
  bool read_only = false;  // shown but never written for this model
};

// Whether the page of `model` shows and writes the setting.
bool SettingApplies(const SettingDef& def, int model);
// Finds a setting by key in a table; nullptr when absent.
const SettingDef* FindSetting(std::span<const SettingDef> table, std::string_view key);

// ---- reading (showing never writes) ----

// Stored value of the setting's field; 0 when the image does not hold it.
uint32_t ReadSettingValue(const Codeplug& slot, const SettingDef& def);
// Index of the item whose code equals the stored value, or -1 (no selection).
int ChoiceIndex(const ChoiceList& list, uint32_t code);
// Switch state as shown (inversion applied).
bool SwitchShownOn(const Codeplug& slot, const SettingDef& def);
// The text the page shows for the setting: the item caption ("unknown (N)" for a code without
// an item), the switch caption, the number, the DMR ID (empty when unset), the text, or the
// password as the page shows it.
std::string SettingText(const Codeplug& slot, const SettingDef& def);
// Text fields: the stored units up to the first 0x0000 or 0xFFFF, as they are.
std::u16string ReadSettingUnits(const Codeplug& slot, const SettingDef& def);

// ---- writing (the page's handlers and `set`) ----

// Stores a list item's code.
void WriteChoice(Codeplug& slot, const SettingDef& def, uint32_t code);
// Stores a switch state as the user sees it (inversion applied).
void WriteSwitch(Codeplug& slot, const SettingDef& def, bool on);
// Stores a number, limited to the setting's range.
void WriteNumber(Codeplug& slot, const SettingDef& def, uint32_t value);

// A DMR ID typed into its edit. Text that is not a number changes nothing (nullopt); a
// negative number becomes 0 and one above 16777215 becomes 16777215. Returns the stored value.
std::optional<uint32_t> SetDmrIdText(Codeplug& slot, const SettingDef& def, std::string_view text);

// Whether a character may be typed into a text field (printable ASCII).
bool TextCharAccepted(char32_t c);
// Stores a text field: trimmed, every unit cleared, then the units of the text up to the
// field's length. Returns false (and writes nothing) when the text holds a character that the
// field does not accept.
bool WriteSettingText(Codeplug& slot, const SettingDef& def, std::u16string_view text);

// Passwords as typed into their edits, on each change: 8 digits store the password, anything
// else clears it (power-on: in force bit off, bytes 0x00; radio programming: 0xFF bytes).
void SetPowerOnPasswordText(Codeplug& slot, std::string_view text);
void SetRadioPasswordText(Codeplug& slot, std::string_view text);
// PC programming password: the 8 bytes become 0xFF, then up to 8 bytes of the trimmed text,
// and a 0x00 after a text of 1-7 characters.
void SetPcPasswordText(Codeplug& slot, std::string_view text);
// The error shown on leaving a BCD password edit, or empty when its text is acceptable (empty
// or exactly 8 characters). `on_key` selects the wording shown for Enter and Esc.
std::string PasswordLengthError(SettingKind kind, std::string_view text, bool on_key);

// `set KEY=VALUE`: parses a value as the page would take it and stores it. Lists take a
// caption (case and blanks ignored) or a stored code; switches their captions, on/off,
// yes/no, true/false or 1/0; numbers and IDs decimal digits within their range; passwords
// only what the page stores without an error. All but texts and passwords also take the
// stored number as "0x..", whatever it is, as long as the field holds it. On failure the error names the key and what
// it accepts, and nothing is written. A DMR ID above 16777215 is clamped as the page clamps it, and the note says so.
struct SettingResult {
  bool ok = false;
  std::string message;  // the error, or a note on success (empty when there is nothing to say)
};
SettingResult ApplySettingText(Codeplug& slot, const SettingDef& def, std::string_view value);
// What a setting accepts, for error messages and --help.
std::string SettingAcceptedValues(const SettingDef& def);
// The same without the stored number.
std::string SettingAcceptedText(const SettingDef& def);

// Settings that also take the number their field stores, written "0x1e": any value the field
// holds, also one that no caption or range of the page names.
bool TakesStoredNumber(const SettingDef& def);
// That number as text, two digits a byte ("0x1e", "0xffffffff").
std::string StoredSettingText(const Codeplug& slot, const SettingDef& def);

// ---- caption lists built from ranges ----
// Items code = first, first + step ... last, each captioned by `caption(code)`.
ChoiceList MakeChoiceRange(uint32_t first, uint32_t last, uint32_t step, std::string (*caption)(uint32_t));

}  // namespace varnholt
