/*
 * Reads and edits the 128-byte buttons block of a slot: the per-model button panels and function
 * lists, a setting table built from them, the six one-touch access entries and the ten number-key
 * contacts. A static table of function rows yields four choice lists, one per column.
 * ButtonPanelFor picks a model's panel, and BuildButtonSettings turns its rows into SettingDefs
 * addressed by image offset. Every accessor reaches its bytes through Block and returns early, or
 * returns an empty value, when that yields nullptr. FillButtonDefaults writes the block layout
 * that blank templates start from.
 */
#include "codeplug/ButtonsBlock.h"

#include <cstring>

#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/TextMessageBlock.h"
#include "support/Translate.h"

namespace varnholt {

namespace {

// Functions every list offers, with the captions that differ per list filled in by the caller.
struct FunctionRow {
  // The value stored in a button byte for this function. Columns a to d hold its caption in
  // function lists A to D, the lists that ButtonFunctionsA to ButtonFunctionsD return.
  uint32_t code;
  const char* a;
  const char* b;
  const char* c;
  const char* d;
};

// nullptr: the list does not offer the code.
constexpr FunctionRow kFunctionRows[] = {
    {0, VN("Caption", "Unassigned (Default)"), VN("Caption", "Unassigned (Default)"),
     VN("Caption", "Unassigned (Default)"), VN("Caption", "Unassigned (Default)")},
    {1, VN("Caption", "All Alert Tones On/Off"), VN("Caption", "All Alert Tones On/Off"),
     VN("Caption", "All Alert Tones On/Off"), VN("Caption", "All Alert Tones On/Off")},
    {2, VN("Caption", "Emergency On"), VN("Caption", "Emergency On"), VN("Caption", "Emergency On"),
     VN("Caption", "Emergency On")},
    {3, VN("Caption", "Emergency Off"), VN("Caption", "Emergency Off"), VN("Caption", "Emergency Off"),
     VN("Caption", "Emergency Off")},
    {4, VN("Caption", "High/Low Tx Power"), VN("Caption", "Tx Power Select"), VN("Caption", "Tx Power Seleect"),
     VN("Caption", "High/Low Tx Power")},
    {5, VN("Caption", "Monitor"), VN("Caption", "Monitor"), VN("Caption", "Monitor"), VN("Caption", "Monitor")},
    {6, VN("Caption", "Nuisense Delete"), nullptr, nullptr, nullptr},
    {7, VN("Caption", "One Touch Access 1"), VN("Caption", "One Touch Access 1"), VN("Caption", "One Touch Access 1"),
     VN("Caption", "One Touch Access 1")},
    {8, VN("Caption", "One Touch Access 2"), VN("Caption", "One Touch Access 2"), VN("Caption", "One Touch Access 2"),
     VN("Caption", "One Touch Access 2")},
    {9, VN("Caption", "One Touch Access 3"), VN("Caption", "One Touch Access 3"), VN("Caption", "One Touch Access 3"),
     VN("Caption", "One Touch Access 3")},
    {10, VN("Caption", "One Touch Access 4"), VN("Caption", "One Touch Access 4"), VN("Caption", "One Touch Access 4"),
     VN("Caption", "One Touch Access 4")},
    {11, VN("Caption", "One Touch Access 5"), VN("Caption", "One Touch Access 5"), VN("Caption", "One Touch Access 5"),
     VN("Caption", "One Touch Access 5")},
    {12, VN("Caption", "One Touch Access 6"), VN("Caption", "One Touch Access 6"), VN("Caption", "One Touch Access 6"),
     VN("Caption", "One Touch Access 6")},
    {13, VN("Caption", "Repeater/TalkAround"), VN("Caption", "Repeater/TalkAround"),
     VN("Caption", "Repeater/TalkAround"), VN("Caption", "Repeater/TalkAround")},
    {14, VN("Caption", "Scan On/Off"), VN("Caption", "Scan On/Off"), VN("Caption", "Scan On/Off"),
     VN("Caption", "Scan On/Off")},
    {21, VN("Caption", "Tight/Normal Squelch"), VN("Caption", "Tight/Normal Squelch"),
     VN("Caption", "Tight/Normal Squelch"), VN("Caption", "Tight/Normal Squelch")},
    {22, VN("Caption", "Privacy On/Off"), VN("Caption", "Privacy On/Off"), VN("Caption", "Privacy On/Off"),
     VN("Caption", "Privacy On/Off")},
    {23, VN("Caption", "VOX On/Off"), VN("Caption", "VOX On/Off"), VN("Caption", "VOX On/Off"),
     VN("Caption", "VOX On/Off")},
    {24, VN("Caption", "Zone Select"), VN("Caption", "Zone +"), VN("Caption", "Zone +"), VN("Caption", "Zone +")},
    {25, VN("Caption", "Zone Toggle"), nullptr, nullptr, nullptr},
    {26, VN("Caption", "Battery Indicator"), VN("Caption", "Battery Indicator"), nullptr,
     VN("Caption", "Battery Indicator")},
    {30, VN("Caption", "Manual Dial For Private"), nullptr, nullptr, nullptr},
    {31, VN("Caption", "Lone Work On/Off"), VN("Caption", "Lone Work On/Off"), VN("Caption", "Lone Work On/Off"),
     VN("Caption", "Lone Work On/Off")},
    {34, nullptr, VN("Caption", "Record On/Off (firmware)"), VN("Caption", "Record On/Off (firmware)"),
     VN("Caption", "Record On/Off (firmware)")},
    {35, nullptr, VN("Caption", "Record Playback (firmware)"), VN("Caption", "Record Playback (firmware)"),
     VN("Caption", "Record Playback (firmware)")},
    {36, nullptr, VN("Caption", "Delete all recordings (firmware)"), VN("Caption", "Delete all recordings (firmware)"),
     VN("Caption", "Delete all recordings (firmware)")},
    {38, VN("Caption", "1750Hz Tone"), VN("Caption", "1750Hz Tone"), VN("Caption", "1750Hz Tone"),
     VN("Caption", "1750Hz Tone")},
    {47, nullptr, VN("Caption", "Switch Up/Down Screen"), VN("Caption", "Switch Up/Down Screen"),
     VN("Caption", "Switch Up/Down Screen")},
    {48, nullptr, VN("Caption", "Right Key"), VN("Caption", "Right Key"), VN("Caption", "Right Key")},
    {49, nullptr, VN("Caption", "Left Key"), VN("Caption", "Left Key"), VN("Caption", "Left Key")},
    {55, nullptr, VN("Caption", "Zone -"), VN("Caption", "Zone -"), VN("Caption", "Zone -")},
};

// Takes a pointer to a member, so one loop serves all four columns. It keeps table order and drops
// null cells: list A loses codes 34-36, 47-49 and 55, list B loses 6, 25 and 30, and list C also
// loses 26.
ChoiceList FunctionList(const char* FunctionRow::*column) {
  ChoiceList out;
  for (const FunctionRow& r : kFunctionRows)
    if (r.*column) out.push_back({r.code, r.*column});
  return out;
}

// The whole buttons block, fetched as record 0 of size 128 at the slot's buttons offset. All
// one-touch and number-key accessors go through these two overloads.
uint8_t* Block(Codeplug& s) {
  return s.record(s.buttons, 0, kButtonsBlockSize);
}
const uint8_t* Block(const Codeplug& s) {
  return s.record(s.buttons, 0, kButtonsBlockSize);
}

// The upper bound for the 1-based contact numbers that one-touch entries and number keys store.
int ContactTableSize(const Codeplug& s) {
  return ContactCapacity(s);
}

}  // namespace

// Each list is a function-local static, built once on first call. ButtonPanel holds a pointer to
// one of these functions rather than a copy of the list.
const ChoiceList& ButtonFunctionsA() {
  static const ChoiceList l = FunctionList(&FunctionRow::a);
  return l;
}
const ChoiceList& ButtonFunctionsB() {
  static const ChoiceList l = FunctionList(&FunctionRow::b);
  return l;
}
const ChoiceList& ButtonFunctionsC() {
  static const ChoiceList l = FunctionList(&FunctionRow::c);
  return l;
}
const ChoiceList& ButtonFunctionsD() {
  static const ChoiceList l = FunctionList(&FunctionRow::d);
  return l;
}

const ChoiceList& LongPressDurationChoices() {
  // The lambda captions code c as c × 250 ms, so the template's stored 4 reads as 1000 ms and 15
  // reads as 3750 ms.
  static const ChoiceList l = MakeChoiceRange(4, 15, 1, [](uint32_t c) { return std::to_string(c * 250) + " ms"; });
  return l;
}

// The panels are function-local statics, so the returned pointer stays valid for the rest of the
// program. The two numbers in each row are the short-press and long-press byte offsets inside the
// block.
const ButtonPanel* ButtonPanelFor(int model) {
  static const std::vector<ButtonRow> side = {
      {VN("Caption", "Upper Side Button"), "upper_side_button_short", "upper_side_button_long", 2, 3},
      {VN("Caption", "Lower Side Button"), "lower_side_button_short", "lower_side_button_long", 4, 5}};
  static const ButtonPanel a{"RadioType1Panel", side, ButtonFunctionsA, true};
  // The TP660 shows the MD-380 panel; what those bytes do on that radio is not known, so the
  // panel shows the stored functions read-only instead of discarding the user's choices.
  static const ButtonPanel a_read_only{"RadioType1Panel", side, ButtonFunctionsA, false};
  static const ButtonPanel b{"RadioType2Panel", side, ButtonFunctionsB, true};
  static const ButtonPanel c{"RadioType3Panel",
                             {{VN("Caption", "P1 "), "p1_short", "p1_long", 8, 9},
                              {VN("Caption", "P2 "), "p2_short", "p2_long", 10, 11},
                              {VN("Caption", "P3 "), "p3_short", "p3_long", 12, 13},
                              {VN("Caption", "P4 "), "p4_short", "p4_long", 14, 15}},
                             ButtonFunctionsC,
                             true};
  static const ButtonPanel d{"RadioType4Panel",
                             {{VN("Caption", "Top Button "), "top_button_short", "top_button_long", 0, 1},
                              {VN("Caption", "Side Button 1 "), "side_button_1_short", "side_button_1_long", 2, 3},
                              {VN("Caption", "Side Button 2 "), "side_button_2_short", "side_button_2_long", 4, 5},
                              {VN("Caption", "Side Button 3 "), "side_button_3_short", "side_button_3_long", 6, 7},
                              {VN("Caption", "P1 "), "p1_short", "p1_long", 8, 9},
                              {VN("Caption", "P2 "), "p2_short", "p2_long", 10, 11}},
                             ButtonFunctionsD,
                             true};
  // MD380 and MD390 share panel A, TP660 gets the non-storing copy of it, and any other code
  // returns nullptr. BuildButtonSettings turns that nullptr into an empty table.
  switch (model) {
    case kMD380:
    case kMD390:
      return &a;
    case kTP660:
      return &a_read_only;
    case kMDUV380:
    case kMDUV390:
      return &b;
    case kMD9600:
      return &c;
    case kMD2017:
    case kDM1701:
      return &d;
    default:
      return nullptr;
  }
}

namespace {
// Emits two settings per row, short press first and then long press. Each is an 8-bit choice at
// kButtonsImageOffset plus the row's byte. For example, the upper side button's long press on
// panel A lands at 0x2325 + 3 = 0x2328. The long-press time follows at 0x2325 + 17 = 0x2336.
std::vector<SettingDef> BuildButtonSettings(int model) {
  std::vector<SettingDef> out;
  const ButtonPanel* p = ButtonPanelFor(model);
  if (!p) return out;
  for (const ButtonRow& r : p->rows) {
    for (bool is_long : {false, true}) {
      std::string_view key = is_long ? r.long_key : r.short_key;
      uint16_t off = static_cast<uint16_t>(kButtonsImageOffset + (is_long ? r.long_byte : r.short_byte));
      out.push_back(SettingDef{.key = key,
                               .label = r.caption,
                               .kind = SettingKind::Choice,
                               .field = {key, off, 0, 8, ""},
                               .choices = p->functions,
                               .read_only = !p->stores});
    }
  }
  // Appended only when the model has a panel, because an unknown model already returned empty
  // above.
  out.push_back(SettingDef{.key = "long_press_duration",
                           .label = VN("Caption", "Long Press Duration "),
                           .kind = SettingKind::Choice,
                           .field = {"long_press_duration", kButtonsImageOffset + kLongPressOffset, 0, 8, ""},
                           .choices = LongPressDurationChoices});
  return out;
}
}  // namespace

// All nine tables are built on the first call and indexed by model code. Slot 0 is the empty
// placeholder, so known model codes must lie in 1..8 for tables[model] to be in range.
const std::vector<SettingDef>& ButtonSettings(int model) {
  static const std::vector<SettingDef> none;
  static const std::vector<SettingDef> tables[] = {none,
                                                   BuildButtonSettings(1),
                                                   BuildButtonSettings(2),
                                                   BuildButtonSettings(3),
                                                   BuildButtonSettings(4),
                                                   BuildButtonSettings(5),
                                                   BuildButtonSettings(6),
                                                   BuildButtonSettings(7),
                                                   BuildButtonSettings(8)};
  return IsKnownModel(model) ? tables[model] : none;
}

// ---- one-touch access ----

uint8_t* OneTouchEntry(Codeplug& slot, int k) {
  // Entry k starts at block byte 20 + 4k. The last entry, k = 5, takes bytes 40-43, directly
  // before the number keys at 44.
  uint8_t* b = Block(slot);
  return b && k >= 0 && k < kOneTouchCount ? b + kOneTouchOffset + 4 * k : nullptr;
}
const uint8_t* OneTouchEntry(const Codeplug& slot, int k) {
  const uint8_t* b = Block(slot);
  return b && k >= 0 && k < kOneTouchCount ? b + kOneTouchOffset + 4 * k : nullptr;
}

// The mode sits in bits 4-5 of byte 0. For example, a first byte of 0x21 gives (0x21 >> 4) & 3 =
// 2, which is Analogue.
OneTouchMode ReadOneTouchMode(const uint8_t* e) {
  return static_cast<OneTouchMode>((e[0] >> 4) & 3);
}

// Needs a DTMF block (slot.dtmf nonzero). It checks the whole table range of 0xC0 + 16 × count
// bytes once, then steps to the entry. For example, index 2 starts at 0xC0 + 32 = 0xE0.
std::string DtmfEncodeText(const Codeplug& slot, int index) {
  if (index < 0 || index >= kDtmfEncodeCount || slot.dtmf == 0) return "";
  const uint8_t* p = slot.record(slot.dtmf, 0, 0xC0 + 16 * kDtmfEncodeCount);
  if (!p) return "";
  p += 0xC0 + 16 * index;
  return ReadDtmfDigits(p, p + 1);
}

// Cells stay empty wherever data is out of range, and mode Other fills only the number. For
// digital entries, bytes 2-3 hold a 1-based contact, the low two bits select call or text message,
// and byte 1 names the message only for a text. For analogue entries, the low two bits show as
// DTMF-(bits+1).
std::array<std::u16string, 5> OneTouchRowTexts(const Codeplug& slot, int k) {
  std::array<std::u16string, 5> cells;
  const uint8_t* e = OneTouchEntry(slot, k);
  if (!e) return cells;
  cells[0] = Utf8ToUtf16(std::to_string(k + 1));
  switch (ReadOneTouchMode(e)) {
    case OneTouchMode::None:
      cells[1] = Utf8ToUtf16(VN("Caption", "None"));
      break;
    case OneTouchMode::Digital: {
      cells[1] = Utf8ToUtf16(VN("Caption", "Digital"));
      int contact = ReadU16(e + 2);
      if (contact >= 1 && contact <= ContactTableSize(slot)) cells[2] = ContactName(slot, contact - 1, true);
      bool text = (e[0] & 3) == 1;
      cells[3] = Utf8ToUtf16(text ? VN("Caption", "Text Message") : VN("Caption", "Call"));
      if (text && e[1] >= 1 && e[1] <= kTextMessageCount) cells[4] = ReadTextMessage(slot, e[1]);
      break;
    }
    case OneTouchMode::Analogue: {
      cells[1] = Utf8ToUtf16(VN("Caption", "Analogue"));
      cells[3] = Utf8ToUtf16("DTMF-" + std::to_string((e[0] & 3) + 1));
      int n = e[1];
      // Byte 1 is a 1-based entry number that gets clamped. For example, n = 0 gives index 0, n =
      // 5 gives index 4, and any n above kDtmfEncodeCount gives the last index.
      int index = n == 0 ? 0 : (n > kDtmfEncodeCount ? kDtmfEncodeCount - 1 : n - 1);
      cells[4] = Utf8ToUtf16(DtmfEncodeText(slot, index));
      break;
    }
    case OneTouchMode::Other:
      break;
  }
  return cells;
}

// Refuses Other. It resets byte 1 and the contact so the entry points at a usable record in its
// new mode. For example, starting from 0xC1 and switching to Analogue gives 0xC0 | 0x20 | 0x08 =
// 0xE8.
void SetOneTouchMode(Codeplug& slot, int k, OneTouchMode mode) {
  uint8_t* e = OneTouchEntry(slot, k);
  if (!e || mode == OneTouchMode::Other) return;
  uint8_t m = static_cast<uint8_t>(mode);
  e[0] = static_cast<uint8_t>((e[0] & 0xC0) | (m << 4) | (mode == OneTouchMode::Analogue ? 8 : 0));
  e[1] = 1;
  WriteU16(e + 2, mode == OneTouchMode::Digital ? 1 : 0);
}

// Replaces only the low nibble and keeps the mode and top bits. A digital entry gets 0 or 1. An
// analogue entry gets 8 + position, which keeps bit 3 set: position 2 gives low nibble 0xA, which
// OneTouchRowTexts shows as DTMF-3. A position outside the mode's range, or an entry in mode None
// or Other, is ignored.
void SetOneTouchCallType(Codeplug& slot, int k, int position) {
  uint8_t* e = OneTouchEntry(slot, k);
  if (!e) return;
  OneTouchMode mode = ReadOneTouchMode(e);
  if (mode == OneTouchMode::Digital && (position == 0 || position == 1))
    e[0] = static_cast<uint8_t>((e[0] & 0xF0) | position);
  else if (mode == OneTouchMode::Analogue && position >= 0 && position <= 3)
    e[0] = static_cast<uint8_t>((e[0] & 0xF0) | (8 + position));
}

// Silently ignored unless the entry is digital and the number lies in 1..contact capacity.
void SetOneTouchContact(Codeplug& slot, int k, int contact_number) {
  uint8_t* e = OneTouchEntry(slot, k);
  if (!e || ReadOneTouchMode(e) != OneTouchMode::Digital) return;
  if (contact_number < 1 || contact_number > ContactTableSize(slot)) return;
  WriteU16(e + 2, static_cast<uint16_t>(contact_number));
}

// A digital entry whose call type is Call forces byte 1 to 1, whatever number was passed.
// Otherwise a number outside 1..limit leaves byte 1 unchanged.
void SetOneTouchMessage(Codeplug& slot, int k, int number) {
  uint8_t* e = OneTouchEntry(slot, k);
  if (!e) return;
  OneTouchMode mode = ReadOneTouchMode(e);
  if (mode == OneTouchMode::Digital && (e[0] & 3) == 0) {
    e[1] = 1;  // a call names no message
    return;
  }
  int limit = mode == OneTouchMode::Digital ? kTextMessageCount : kDtmfEncodeCount;
  if (number >= 1 && number <= limit) e[1] = static_cast<uint8_t>(number);
}

// All four bytes become zero, so the mode bits read as None and any top bits the template set are
// cleared too.
void ClearOneTouchAccess(Codeplug& slot, int k) {
  uint8_t* e = OneTouchEntry(slot, k);
  if (e) std::memset(e, 0, 4);
}

// Scans every contact slot up to capacity rather than stopping at the first free one. It skips
// unused records and empty names. Each item's number is index + 1, the value SetOneTouchContact
// and SetNumberKeyContact store.
std::vector<NumberedItem> NamedContacts(const Codeplug& slot) {
  std::vector<NumberedItem> out;
  int cap = ContactTableSize(slot);
  for (int i = 0; i < cap; ++i) {
    const uint8_t* r = ContactRecord(slot, i);
    if (!r || !IsRecordUsed(r + kContactNameOffset)) continue;
    std::u16string name = ContactName(slot, i, false);
    if (!name.empty()) out.push_back({i + 1, std::move(name)});
  }
  return out;
}

// Message numbers are 1-based, the same numbering ReadTextMessage and byte 1 of a digital entry
// use.
std::vector<NumberedItem> NonEmptyTextMessages(const Codeplug& slot) {
  std::vector<NumberedItem> out;
  for (int n = 1; n <= kTextMessageCount; ++n) {
    std::u16string t = ReadTextMessage(slot, n);
    if (!t.empty()) out.push_back({n, std::move(t)});
  }
  return out;
}

// Converts the 0-based table index to a 1-based number. This matches byte 1 of an analogue entry,
// which OneTouchRowTexts maps back with n - 1.
std::vector<NumberedItem> NonEmptyDtmfEncodes(const Codeplug& slot) {
  std::vector<NumberedItem> out;
  for (int i = 0; i < kDtmfEncodeCount; ++i) {
    std::string t = DtmfEncodeText(slot, i);
    if (!t.empty()) out.push_back({i + 1, Utf8ToUtf16(t)});
  }
  return out;
}

// ---- number keys ----

int NumberKeyContact(const Codeplug& slot, int key) {
  // Keys take two bytes each from block byte 44; for example, key 9 is at bytes 62-63. Returning
  // -1 keeps an out-of-range key apart from a stored 0.
  const uint8_t* b = Block(slot);
  if (!b || key < 0 || key >= kNumberKeyCount) return -1;
  return ReadU16(b + kNumberKeyOffset + 2 * key);
}

std::u16string NumberKeyText(const Codeplug& slot, int key) {
  // Both -1 and a stored 0 fail the 1.. test and show as "None", as does any number above
  // capacity.
  int n = NumberKeyContact(slot, key);
  if (n >= 1 && n <= ContactTableSize(slot)) return ContactName(slot, n - 1, true);
  return Utf8ToUtf16(VN("Caption", "None"));
}

// Unlike SetOneTouchContact, an invalid contact number is not ignored: it clears the key to 0.
// Only a missing block or a bad key index makes this do nothing.
void SetNumberKeyContact(Codeplug& slot, int key, int contact_number) {
  uint8_t* b = Block(slot);
  if (!b || key < 0 || key >= kNumberKeyCount) return;
  if (contact_number < 1 || contact_number > ContactTableSize(slot)) contact_number = 0;
  WriteU16(b + kNumberKeyOffset + 2 * key, static_cast<uint16_t>(contact_number));
}

// The whole block is first set to 0xFF and then overwritten in parts, so bytes 18-19 and 64-127
// stay 0xFF. Bytes 0-15, the button functions on every panel, become 0 (code 0, Unassigned). The
// long-press byte becomes 4, which reads as 1000 ms.
void FillButtonDefaults(Codeplug& t, TemplateId id) {
  uint8_t* b = Block(t);
  if (!b) return;
  std::memset(b, 0xFF, kButtonsBlockSize);
  std::memset(b, 0x00, 16);
  b[16] = 0x01;
  b[kLongPressOffset] = 4;
  // Both first bytes have bits 4-5 clear, so ReadOneTouchMode reads every template entry as None.
  const uint8_t entry[4] = {static_cast<uint8_t>(id == TemplateId::BLANK_DM1701 ? 0xD1 : 0xC1), 0x01, 0x01, 0x00};
  for (int k = 0; k < kOneTouchCount; ++k) std::memcpy(b + kOneTouchOffset + 4 * k, entry, 4);
  std::memset(b + kNumberKeyOffset, 0x00, 2 * kNumberKeyCount);
}

}  // namespace varnholt
