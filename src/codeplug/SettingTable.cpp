/*
 * Reads, shows and writes the general settings that SettingDef entries describe, each a field of
 * the image of one kind: choice, switch, byte switch, number, DMR ID, text or one of three
 * passwords. SettingText turns the stored bytes into the shown text, and the Write and Set
 * functions store a value. ApplySettingText parses typed text, checks the model and the read-only
 * flag, and either stores the value or returns a message naming what the setting accepts. Kinds
 * with a plain bit field also take the stored number in hex.
 */
#include "codeplug/SettingTable.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "codeplug/Encodings.h"
#include "codeplug/GeneralSettingsBlock.h"
#include "support/Translate.h"

namespace varnholt {

namespace {

bool Holds(const Codeplug& s, size_t offset, size_t bytes) {
  return offset + bytes <= s.image.size();
}

// Lower case without any blanks: "utc  +8 hour" and "UTC+8hour" compare equal.
std::string Squeezed(std::string_view text) {
  std::string out;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c)))
      out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return out;
}

// Empty text is not a number, so callers reject it instead of parsing it.
bool AllDigits(std::string_view t) {
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

// Four BCD bytes, first digit in the high nibble of the first byte; nibbles above 9 as "?".
std::string BcdPasswordText(const uint8_t* p) {
  std::string out;
  for (int i = 0; i < 4; ++i)
    for (int nib : {p[i] >> 4, p[i] & 0x0F}) out.push_back(nib > 9 ? '?' : static_cast<char>('0' + nib));
  return out;
}

// Expects 8 decimal digits, which IsBcdPassword checks before each call; "12345678" packs to 12 34
// 56 78.
void PackBcdPassword(uint8_t* p, std::string_view digits) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(((digits[2 * i] - '0') << 4) | (digits[2 * i + 1] - '0'));
}

bool IsBcdPassword(std::string_view t) {
  return t.size() == 8 && AllDigits(t);
}

// Takes at most 8 hex digits, so the value fits 32 bits; empty, longer or non-hex text gives
// nullopt. "1F" gives 31.
std::optional<uint64_t> ParseHex(std::string_view digits) {
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  uint64_t v = 0;
  for (char c : digits) {
    int d = (c >= '0' && c <= '9')   ? c - '0'
            : (c >= 'a' && c <= 'f') ? c - 'a' + 10
            : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                     : -1;
    if (d < 0) return std::nullopt;
    v = v * 16 + static_cast<uint64_t>(d);
  }
  return v;
}

}  // namespace

// Only kinds stored as a bit field, and only when that field has bits, take a raw 0x.. value.
bool TakesStoredNumber(const SettingDef& def) {
  switch (def.kind) {
    case SettingKind::Choice:
    case SettingKind::Switch:
    case SettingKind::ByteSwitch:
    case SettingKind::Number:
    case SettingKind::DmrId:
      return def.field.bits > 0;
    default:
      return false;
  }
}

// The value is zero-padded to two hex digits per byte the field spans: a 2-byte field holding 31
// shows "0x001f".
std::string StoredSettingText(const Codeplug& slot, const SettingDef& def) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%0*x", static_cast<int>(2 * FieldByteSpan(def.field)), ReadSettingValue(slot, def));
  return buf;
}

// A uv_only setting applies only to UV-class models, and an unknown model gets no setting at all.
bool SettingApplies(const SettingDef& def, int model) {
  return IsKnownModel(model) && (!def.uv_only || IsUvClass(model));
}

const SettingDef* FindSetting(std::span<const SettingDef> table, std::string_view key) {
  for (const SettingDef& d : table)
    if (d.key == key) return &d;
  return nullptr;
}

uint32_t ReadSettingValue(const Codeplug& slot, const SettingDef& def) {
  return ReadField(std::span<const uint8_t>(slot.image), def.field);
}

int ChoiceIndex(const ChoiceList& list, uint32_t code) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].code == code) return static_cast<int>(i);
  return -1;
}

// A byte switch is on for any nonzero value and ignores inverted. A plain switch is on when
// nonzero differs from inverted, so an inverted field stores 0 for on.
bool SwitchShownOn(const Codeplug& slot, const SettingDef& def) {
  uint32_t v = ReadSettingValue(slot, def);
  if (def.kind == SettingKind::ByteSwitch) return v != 0;
  return (v != 0) != def.inverted;
}

// Reads up to units UTF-16 code units and stops at the first 0x0000 or 0xFFFF; returns empty when
// the field does not fit the image.
std::u16string ReadSettingUnits(const Codeplug& slot, const SettingDef& def) {
  std::u16string out;
  size_t off = def.field.offset;
  if (!Holds(slot, off, 2 * static_cast<size_t>(def.units))) return out;
  for (int i = 0; i < def.units; ++i) {
    char16_t c = static_cast<char16_t>(ReadU16(slot.image.data() + off + 2 * i));
    if (c == 0x0000 || c == 0xFFFF) break;
    out.push_back(c);
  }
  return out;
}

std::string SettingText(const Codeplug& slot, const SettingDef& def) {
  const auto& im = slot.image;
  switch (def.kind) {
    // An unlisted code is still shown, as "unknown (n)".
    case SettingKind::Choice: {
      uint32_t v = ReadSettingValue(slot, def);
      const ChoiceList& list = def.choices();
      int i = ChoiceIndex(list, v);
      return i >= 0 ? list[i].caption : "unknown (" + std::to_string(v) + ")";
    }
    case SettingKind::Switch:
    case SettingKind::ByteSwitch:
      return std::string(SwitchShownOn(slot, def) ? def.on : def.off);
    case SettingKind::Number:
      return std::to_string(ReadSettingValue(slot, def));
    // The whole 32-bit word is read, and a value above kMaxDmrId shows as blank.
    case SettingKind::DmrId: {
      if (!Holds(slot, def.field.offset, 4)) return "";
      uint32_t v = ReadU32(im.data() + def.field.offset);
      return v > kMaxDmrId ? "" : std::to_string(v);
    }
    case SettingKind::Text:
      return Utf16ToUtf8(ReadSettingUnits(slot, def));
    // Flag bit 0x20 set means no power-on password, whatever the four bytes hold.
    case SettingKind::PowerOnPassword:
      if (!Holds(slot, kPowerOnPasswordOffset, 4) || (im[kPowerOnPasswordFlagOffset] & 0x20)) return "";
      return BcdPasswordText(im.data() + kPowerOnPasswordOffset);
    case SettingKind::RadioPassword: {
      if (!Holds(slot, kRadioPasswordOffset, 4)) return "";
      const uint8_t* p = im.data() + kRadioPasswordOffset;
      // Four 0xFF bytes mean no radio password.
      if (p[0] == 0xFF && p[1] == 0xFF && p[2] == 0xFF && p[3] == 0xFF) return "";
      return BcdPasswordText(p);
    }
    case SettingKind::PcPassword: {
      std::string out;
      if (!Holds(slot, kPcPasswordOffset, 8)) return out;
      // Reads up to 8 bytes, ended early by 0x00 or 0xFF; control bytes and bytes above 0x7F show
      // as "?".
      for (int i = 0; i < 8; ++i) {
        uint8_t b = im[kPcPasswordOffset + i];
        if (b == 0xFF || b == 0x00) break;
        out.push_back(b < 0x20 || b > 0x7F ? '?' : static_cast<char>(b));
      }
      return out;
    }
  }
  return "";
}

void WriteChoice(Codeplug& slot, const SettingDef& def, uint32_t code) {
  WriteField(std::span<uint8_t>(slot.image), def.field, code);
}

void WriteSwitch(Codeplug& slot, const SettingDef& def, bool on) {
  if (def.kind == SettingKind::ByteSwitch) {
    // A byte switch stores the whole byte as 0xFF or 0x00.
    WriteField(std::span<uint8_t>(slot.image), def.field, on ? 0xFF : 0x00);
    return;
  }
  WriteField(std::span<uint8_t>(slot.image), def.field, (on != def.inverted) ? 1 : 0);
}

// Clamps rather than rejects; ApplySettingText rejects out-of-range text before it gets here.
void WriteNumber(Codeplug& slot, const SettingDef& def, uint32_t value) {
  if (value < def.min) value = def.min;
  if (value > def.max) value = def.max;
  WriteField(std::span<uint8_t>(slot.image), def.field, value);
}

// Negative input is stored as 0 and large input as kMaxDmrId. Returns the stored value, or nullopt
// when the setting does not apply to the model, the 4 bytes do not fit or the text is no integer.
std::optional<uint32_t> SetDmrIdText(Codeplug& slot, const SettingDef& def, std::string_view text) {
  if (!SettingApplies(def, slot.model) || !Holds(slot, def.field.offset, 4)) return std::nullopt;
  std::optional<long long> n = ParseIntegerSaturated(text);
  if (!n) return std::nullopt;
  long long v = *n < 0 ? 0 : (*n > kMaxDmrId ? kMaxDmrId : *n);
  WriteU32(slot.image.data() + def.field.offset, static_cast<uint32_t>(v));
  return static_cast<uint32_t>(v);
}

bool TextCharAccepted(char32_t c) {
  return c >= 0x20 && c < 0x7F;
}

// Trims first, then refuses the whole text if any unit lies outside printable ASCII, leaving the
// image unchanged.
bool WriteSettingText(Codeplug& slot, const SettingDef& def, std::u16string_view text) {
  if (!Holds(slot, def.field.offset, 2 * static_cast<size_t>(def.units))) return false;
  std::u16string t = TrimUtf16(text);
  for (char16_t c : t)
    if (!TextCharAccepted(c)) return false;
  WriteNameField(slot.image.data() + def.field.offset, t, def.units);
  return true;
}

// Anything but 8 digits, empty included, zeroes the bytes and sets flag bit 0x20, which
// SettingText reads as no password; a valid password clears the bit.
void SetPowerOnPasswordText(Codeplug& slot, std::string_view text) {
  if (!Holds(slot, kPowerOnPasswordOffset, 4)) return;
  std::string t = TrimAscii(text);
  uint8_t* p = slot.image.data() + kPowerOnPasswordOffset;
  uint8_t& flags = slot.image[kPowerOnPasswordFlagOffset];
  if (IsBcdPassword(t)) {
    PackBcdPassword(p, t);
    flags = static_cast<uint8_t>(flags & ~0x20);
  } else {
    std::memset(p, 0x00, 4);
    flags = static_cast<uint8_t>(flags | 0x20);
  }
}

// Anything but 8 digits stores four 0xFF, the no-password state that SettingText shows as empty.
void SetRadioPasswordText(Codeplug& slot, std::string_view text) {
  if (!Holds(slot, kRadioPasswordOffset, 4)) return;
  std::string t = TrimAscii(text);
  uint8_t* p = slot.image.data() + kRadioPasswordOffset;
  if (IsBcdPassword(t))
    PackBcdPassword(p, t);
  else
    std::memset(p, 0xFF, 4);
}

// Fills with 0xFF, copies up to 8 characters and ends a shorter one with 0x00, so "1234" becomes
// 31 32 33 34 00 FF FF FF. Empty text leaves all 0xFF, and 8 characters get no end byte.
void SetPcPasswordText(Codeplug& slot, std::string_view text) {
  if (!Holds(slot, kPcPasswordOffset, 8)) return;
  std::string t = TrimAscii(text);
  uint8_t* p = slot.image.data() + kPcPasswordOffset;
  std::memset(p, 0xFF, 8);
  size_t n = std::min<size_t>(t.size(), 8);
  std::memcpy(p, t.data(), n);
  if (n >= 1 && n <= 7) p[n] = 0x00;
}

// Empty text or exactly 8 characters pass. Only the power-on and radio passwords get a message,
// and on_key chooses the power-on wording.
std::string PasswordLengthError(SettingKind kind, std::string_view text, bool on_key) {
  std::string t = TrimAscii(text);
  if (t.empty() || t.size() == 8) return "";
  if (kind == SettingKind::PowerOnPassword)
    return on_key ? VT("SettingTable", "Power-On-Password must be 8 characters in length, or empty")
                  : VT("SettingTable", "Power-On password must be 8 characters in length, or empty");
  if (kind == SettingKind::RadioPassword)
    return VT("SettingTable", "Radio-Program password must be 8 characters in length, or empty");
  return "";
}

std::string SettingAcceptedValues(const SettingDef& def) {
  if (!TakesStoredNumber(def)) return SettingAcceptedText(def);
  return FormatText(VT("SettingTable", "%1, or the stored number as 0x.."), {SettingAcceptedText(def)});
}

std::string SettingAcceptedText(const SettingDef& def) {
  switch (def.kind) {
    case SettingKind::Choice: {
      // The captions as `set` and documents take them, in English.
      const ChoiceList& l = def.choices();
      std::string captions;
      // Up to 16 captions are listed in full; a longer list shows the first two and the last, as
      // "a", "b" ... "z".
      if (l.size() <= 16) {
        for (size_t i = 0; i < l.size(); ++i) captions += (i ? ", \"" : "\"") + l[i].caption + "\"";
      } else {
        captions = "\"" + l[0].caption + "\", \"" + l[1].caption + "\" ... \"" + l.back().caption + "\"";
      }
      return FormatText(VT("SettingTable", "one of %1 (or the stored code)"), {captions});
    }
    case SettingKind::Switch:
    case SettingKind::ByteSwitch:
      return FormatText(VT("SettingTable", "\"%1\" or \"%2\""), {def.on, def.off});
    case SettingKind::Number:
      return FormatText(VT("SettingTable", "a number from %1 to %2"),
                        {std::to_string(def.min), std::to_string(def.max)});
    case SettingKind::DmrId:
      return VT("SettingTable", "a number from 0 to 16777215");
    case SettingKind::Text:
      return FormatText(VT("SettingTable", "at most %1 ASCII characters (space to ~)"), {std::to_string(def.units)});
    case SettingKind::PowerOnPassword:
    case SettingKind::RadioPassword:
      return VT("SettingTable", "exactly 8 digits, or empty for none");
    case SettingKind::PcPassword:
      return VT("SettingTable", "at most 8 digits, or empty for none");
  }
  return "";
}

// Checks run in order: image loaded, setting applies to the model, not read-only; then a raw 0x..
// value, then the kind's own syntax. Each rejection returns ok false with the message that bad()
// builds.
SettingResult ApplySettingText(Codeplug& slot, const SettingDef& def, std::string_view value) {
  SettingResult r;
  if (!slot.loaded()) return {false, FormatText(VT("SettingTable", "%1: no codeplug"), {def.key})};
  if (!SettingApplies(def, slot.model))
    return {false, FormatText(VT("SettingTable", "%1: not a setting of this radio model"), {def.key})};
  if (def.read_only)
    return {false, FormatText(VT("SettingTable", "%1: shown read-only for this radio model"), {def.key})};
  auto bad = [&]() {
    return SettingResult{false, FormatText(VT("SettingTable", "%1: \"%2\" is not accepted; give %3"),
                                           {def.key, value, SettingAcceptedValues(def)})};
  };
  std::string t = TrimAscii(value);
  // Needs at least one digit after 0x. A value above the field's maximum, or a field outside the
  // image, is rejected.
  if (TakesStoredNumber(def) && t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
    // The number the field stores, as it is: a value no caption or range of the page names
    // can still be put back.
    std::optional<uint64_t> v = ParseHex(std::string_view(t).substr(2));
    if (!v || *v > FieldMax(def.field) || !Holds(slot, def.field.offset, FieldByteSpan(def.field))) return bad();
    WriteField(std::span<uint8_t>(slot.image), def.field, static_cast<uint32_t>(*v));
    return {true, ""};
  }
  switch (def.kind) {
    case SettingKind::Choice: {
      const ChoiceList& l = def.choices();
      // A caption match comes first. Failing that, a decimal code of at most 9 digits, few enough
      // that stoul cannot overflow, is accepted when the list contains it.
      std::string want = Squeezed(t);
      for (const ChoiceItem& item : l)
        if (Squeezed(item.caption) == want) {
          WriteChoice(slot, def, item.code);
          return {true, ""};
        }
      if (AllDigits(t) && t.size() < 10) {
        uint32_t code = static_cast<uint32_t>(std::stoul(t));
        if (ChoiceIndex(l, code) >= 0) {
          WriteChoice(slot, def, code);
          return {true, ""};
        }
      }
      return bad();
    }
    case SettingKind::Switch:
    case SettingKind::ByteSwitch: {
      std::string v = Squeezed(t);
      bool on;
      // Besides the setting's own captions, on/yes/true/1 and off/no/false/0 are taken, compared
      // squeezed.
      if (v == Squeezed(def.on) || v == "on" || v == "yes" || v == "true" || v == "1")
        on = true;
      else if (v == Squeezed(def.off) || v == "off" || v == "no" || v == "false" || v == "0")
        on = false;
      else
        return bad();
      WriteSwitch(slot, def, on);
      return {true, ""};
    }
    case SettingKind::Number: {
      // At most 9 digits keeps stoul within 32 bits (999999999 at most). Out-of-range numbers are
      // rejected, not clamped.
      if (!AllDigits(t) || t.size() > 9) return bad();
      unsigned long v = std::stoul(t);
      if (v < def.min || v > def.max) return bad();
      WriteNumber(slot, def, static_cast<uint32_t>(v));
      return {true, ""};
    }
    case SettingKind::DmrId: {
      if (!AllDigits(t)) return bad();
      std::optional<uint32_t> stored = SetDmrIdText(slot, def, t);
      if (!stored) return bad();
      // Compares the stored value with the text less its leading zeros, keeping at least one
      // digit: "0042" matches 42 silently and "000" becomes "0". A value above kMaxDmrId is stored
      // clamped and reported with a message while ok stays true.
      if (std::to_string(*stored) != t.substr(std::min(t.find_first_not_of('0'), t.size() - 1)))
        r.message = FormatText(VT("SettingTable", "%1: %2 clamped to %3"), {def.key, t, std::to_string(*stored)});
      r.ok = true;
      return r;
    }
    case SettingKind::Text: {
      std::u16string u = Utf8ToUtf16(t);
      // The length limit counts UTF-16 units against def.units before the character check runs.
      if (u.size() > static_cast<size_t>(def.units)) return bad();
      for (char16_t c : u)
        if (!TextCharAccepted(c)) return bad();
      if (!WriteSettingText(slot, def, u)) return bad();
      return {true, ""};
    }
    case SettingKind::PowerOnPassword:
    case SettingKind::RadioPassword:
      // Empty text clears the password; anything else must be exactly 8 digits.
      if (!t.empty() && !IsBcdPassword(t)) return bad();
      if (def.kind == SettingKind::PowerOnPassword)
        SetPowerOnPasswordText(slot, t);
      else
        SetRadioPasswordText(slot, t);
      return {true, ""};
    case SettingKind::PcPassword:
      if (t.size() > 8 || (!t.empty() && !AllDigits(t))) return bad();
      SetPcPasswordText(slot, t);
      return {true, ""};
  }
  // Reached only for a kind the switch does not handle.
  return bad();
}

// Includes last: first 0, last 30 and step 10 give codes 0, 10, 20 and 30, each captioned by
// caption(code).
ChoiceList MakeChoiceRange(uint32_t first, uint32_t last, uint32_t step, std::string (*caption)(uint32_t)) {
  ChoiceList out;
  for (uint32_t c = first; c <= last; c += step) out.push_back({c, caption(c)});
  return out;
}

}  // namespace varnholt
