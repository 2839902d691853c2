// The buttons block (128 bytes at the slot's buttons offset): the function of each side button
// for a short and a long press, the long-press time, six one-touch access entries and ten
// number-key contacts. The radios differ in their buttons, so each model has a panel of rows
// and a list of the functions it offers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "codeplug/BlankTemplates.h"
#include "codeplug/Codeplug.h"
#include "codeplug/DtmfBlock.h"
#include "codeplug/SettingTable.h"

namespace varnholt {

inline constexpr size_t kButtonsBlockSize = 128;
inline constexpr uint16_t kButtonsImageOffset = 0x2325;  // the same for every model
inline constexpr size_t kLongPressOffset = 17;           // in the block
inline constexpr size_t kOneTouchOffset = 20;            // 6 entries of 4 bytes
inline constexpr size_t kNumberKeyOffset = 44;           // 10 entries of 2 bytes
inline constexpr int kOneTouchCount = 6;
inline constexpr int kNumberKeyCount = 10;

const ChoiceList& LongPressDurationChoices();

struct ButtonRow {
  std::string_view caption;    // "Upper Side Button" ...
  std::string_view short_key;  // CLI keys: "upper_side_button_short" ...
  std::string_view long_key;
  uint8_t short_byte;  // offsets in the block
  uint8_t long_byte;
};

struct ButtonPanel {
  std::string_view name;  // RadioType1Panel ...
  std::vector<ButtonRow> rows;
  const ChoiceList& (*functions)();
  bool stores;  // false: the TP660 shows panel A read-only
};

// The panel of a model; nullptr for an unknown model.
const ButtonPanel* ButtonPanelFor(int model);
// The four function lists A-D.
const ChoiceList& ButtonFunctionsA();
const ChoiceList& ButtonFunctionsB();
const ChoiceList& ButtonFunctionsC();
const ChoiceList& ButtonFunctionsD();

// The button settings of a model as a setting table (two per row, then the long-press time),
// for `settings` and `set`. Empty for an unknown model.
const std::vector<SettingDef>& ButtonSettings(int model);

// ---- one-touch access ----
enum class OneTouchMode : uint8_t { None = 0, Digital = 1, Analogue = 2, Other = 3 };

uint8_t* OneTouchEntry(Codeplug& slot, int k);  // k = 0..5; nullptr outside
const uint8_t* OneTouchEntry(const Codeplug& slot, int k);
OneTouchMode ReadOneTouchMode(const uint8_t* entry);

// The five cells of a row: "No.", "Mode", "Contact", "Call Type", "Message / DTMF Encode".
std::array<std::u16string, 5> OneTouchRowTexts(const Codeplug& slot, int k);

// Edits of the one-touch list; each does nothing for an entry outside 0..5.
// Mode: bits 4-5 := mode, bits 0-3 := 8 for analogue else 0, byte 1 := 1, contact := 1 for
// digital else 0. Bits 6-7 are kept.
void SetOneTouchMode(Codeplug& slot, int k, OneTouchMode mode);
// Digital: 0 call, 1 text message; analogue: DTMF system 0-3.
void SetOneTouchCallType(Codeplug& slot, int k, int position);
void SetOneTouchContact(Codeplug& slot, int k, int contact_number);
// Byte 1: the text message or DTMF encode entry number (for a digital call it becomes 1).
void SetOneTouchMessage(Codeplug& slot, int k, int number);
// Clears entry k of the slot to four 0x00 bytes; out-of-range arguments do nothing.
void ClearOneTouchAccess(Codeplug& slot, int k);

// Items offered by the one-touch and number-key editors: the record's own number and its
// text, skipping empty records.
struct NumberedItem {
  int number;
  std::u16string text;
};
std::vector<NumberedItem> NamedContacts(const Codeplug& slot);
std::vector<NumberedItem> NonEmptyTextMessages(const Codeplug& slot);
std::vector<NumberedItem> NonEmptyDtmfEncodes(const Codeplug& slot);
// Digit text of DTMF encode entry `index` (0-based, 0..31).
std::string DtmfEncodeText(const Codeplug& slot, int index);

// ---- number keys ----
int NumberKeyContact(const Codeplug& slot, int key);  // stored number, 0 none; -1 outside
// The contact's name for a number of 1..contact_count, else "None".
std::u16string NumberKeyText(const Codeplug& slot, int key);
// Stores a contact number; a number outside 1..contact_count stores 0.
void SetNumberKeyContact(Codeplug& slot, int key, int contact_number);

// Blank templates: no functions, long press 1000 ms, empty one-touch entries and number keys.
void FillButtonDefaults(Codeplug& t, TemplateId id);

}  // namespace varnholt
