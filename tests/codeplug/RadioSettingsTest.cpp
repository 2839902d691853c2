// General, menu and button settings, one-touch and number keys, privacy keys: the stored
// bytes behind what the pages and `set` do.
#include <gtest/gtest.h>

#include <cstring>

#include "codeplug/BasicInfo.h"
#include "codeplug/ButtonsBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/GeneralSettingsBlock.h"
#include "codeplug/MenusBlock.h"
#include "codeplug/PrivacyKeyBlock.h"
#include "codeplug/TextMessageBlock.h"
#include "harness/TestSupport.h"

namespace varnholt {
namespace {

namespace gs = general_settings;

// Loads the blank template of one model into a fresh workspace, so every test starts from the same
// factory bytes. s() is the first slot's codeplug and im() is its raw image, which lets a test
// call the API and also write bytes by hand.
struct Slot {
  Workspace workspace;
  explicit Slot(int model) { test::LoadBlank(workspace, model); }
  Codeplug& s() { return workspace.slot_list[0]; }
  std::vector<uint8_t>& im() { return s().image; }
};

// Searches the general settings first, then the menu settings, then the button settings of the
// given model, so a button key may be found for one model and not for another. An unknown key adds
// a non-fatal failure and returns a static empty definition, so the loop that called it can go on.
const SettingDef& Setting(int model, std::string_view key) {
  if (const SettingDef* d = FindSetting(kGeneralSettings, key)) return *d;
  for (const SettingDef& d : MenuSettings())
    if (d.key == key) return d;
  for (const SettingDef& d : ButtonSettings(model))
    if (d.key == key) return d;
  ADD_FAILURE() << "no setting " << key;
  static const SettingDef none{};
  return none;
}

// Every case loads its own template, so no case can see bytes written by another. A stored code
// with no caption shows as "unknown (N)": MD390's time zone 31 lies outside the caption codes 0 to
// 24 that ListCaptions checks.
TEST(RadioSettings, FactoryTemplatesHoldTheFactoryValues) {
  struct Case {
    int model;
    std::string_view key;
    std::string text;
  };
  const Case cases[] = {
      {kMD390, "radio_id", "1234"},
      {kMD390, "tx_preamble", "300 ms"},
      {kMD390, "time_zone", "unknown (31)"},
      {kMD390, "channels_hang_time", "unknown (255)"},
      {kMD390, "radio_id_1", ""},
      {kMD390, "mic_level", "7"},
      {kMD390, "radio_program_password", "00000000"},
      {kMD390, "talk_permit_tone", "None"},
      {kMD390, "channel_free_tone", "Disabled"},
      {kMD390, "tx_mode", "Designed CH + Hand CH"},
      {kMD390, "monitor_type", "Open Squelch"},
      {kMD390, "rx_low_battery_interval", "120 secs"},
      {kMD390, "lone_worker_reminder_time", "10 secs"},
      {kMD390, "keypad_lock_time", "Manual"},
      {kMD390, "backlight_time", "Always"},
      {kMD390, "radio_name", ""},
      {kMD390, "upper_side_button_long", "Unassigned (Default)"},
      {kMD390, "long_press_duration", "1000 ms"},
      {kMD390, "menu_hang_time", "10"},
      {kMD390, "menu_program_radio", "Disabled"},
      {kMDUV390, "tx_preamble", "600 ms"},
      {kMDUV390, "time_zone", "utc  +8 hour"},
      {kMDUV390, "channels_hang_time", "3.0 sec"},
      {kMDUV390, "radio_id_3", "3"},
      {kMDUV390, "mic_level", "2"},
      {kMDUV390, "edit_radio_id", "No"},
      {kMDUV390, "radio_program_password", ""},
      {kMDUV390, "fc_mode", "Channel"},
      {kMDUV390, "mode_select_b", "Memory"},
      {kMD9600, "p4_long", "Unassigned (Default)"},
      {kDM1701, "radio_id_1", ""},
      {kDM1701, "mic_level", "7"},
      {kDM1701, "group_call_match", "Yes"},
  };
  for (const Case& c : cases) {
    Slot t(c.model);
    EXPECT_EQ(SettingText(t.s(), Setting(c.model, c.key)), c.text) << c.model << " " << c.key;
  }
  Slot md(kMD390), uv(kMDUV390), dm(kDM1701);
  // The MD390 template carries the radio programming password "00000000" from the cases above,
  // while the MDUV390 one shows it empty, so only the first reports passwords.
  EXPECT_TRUE(md.workspace.HasPasswords(0));  // the factory radio programming password
  EXPECT_FALSE(uv.workspace.HasPasswords(0));
  EXPECT_EQ(ReadBasicInfoTexts(md.s()).last_programmed, "2026.01.15  12:00:00");
  // Compares the five menu bytes of the UV template raw, and not through their captions.
  const uint8_t menus[] = {0x0A, 0x0F, 0xFF, 0x3F, 0xFF};
  EXPECT_EQ(std::memcmp(uv.im().data() + kMenuSettingsOffset, menus, 5), 0);
  // One-touch entries are four raw bytes each; a blank UV entry and a DM1701 entry differ only in
  // their first byte.
  const uint8_t none_entry[] = {0xC1, 0x01, 0x01, 0x00}, dm_entry[] = {0xD1, 0x01, 0x01, 0x00};
  EXPECT_EQ(std::memcmp(OneTouchEntry(uv.s(), 5), none_entry, 4), 0);
  EXPECT_EQ(std::memcmp(OneTouchEntry(dm.s(), 0), dm_entry, 4), 0);
  // Nothing in the settings blocks is left erased: the radio would read an ID of 0xFFFFFFFF.
  EXPECT_NE(ReadU32(uv.im().data() + 0x22A9), 0xFFFFFFFFu);
}

// Getting every general, menu and button text, every one-touch row and every number key from each
// real codeplug must leave the image byte-identical, so no getter may repair or normalise what it
// reads.
TEST(RadioSettings, ReadingEveryRealCodeplugNeverWrites) {
  for (const std::string& name : test::RealCodeplugNames()) {
    Workspace workspace;
    test::LoadReal(workspace, name);
    Codeplug& s = workspace.slot_list[0];
    std::vector<uint8_t> before = s.image;
    for (const SettingDef& d : kGeneralSettings) (void)SettingText(s, d);
    for (const SettingDef& d : MenuSettings()) (void)SettingText(s, d);
    for (const SettingDef& d : ButtonSettings(s.model)) (void)SettingText(s, d);
    for (int k = 0; k < kOneTouchCount; ++k) (void)OneTouchRowTexts(s, k);
    for (int k = 0; k < kNumberKeyCount; ++k) (void)NumberKeyText(s, k);
    EXPECT_EQ(s.image, before) << name;
  }
}

// For each switch, the test flips it, checks what is shown, and then XORs the whole image against
// the copy taken before. Exactly one bit may differ, and it must be the field's own bit: for bit 3
// the XOR of that byte is 0x08. Writing the old value back must restore the image exactly.
TEST(RadioSettings, SwitchesAndListsChangeOnlyTheirBits) {
  Slot t(kMDUV390);
  std::vector<const SettingDef*> all;
  for (const SettingDef& d : kGeneralSettings) all.push_back(&d);
  for (const SettingDef& d : MenuSettings()) all.push_back(&d);
  for (const SettingDef* d : all) {
    if (d->kind != SettingKind::Switch) continue;
    std::vector<uint8_t> before = t.im();
    bool was = SwitchShownOn(t.s(), *d);
    WriteSwitch(t.s(), *d, !was);
    EXPECT_EQ(SwitchShownOn(t.s(), *d), !was) << d->key;
    int changed_bits = 0;
    // __builtin_popcount of each XORed byte counts the bits that changed there; summing over the
    // image gives the total.
    for (size_t i = 0; i < before.size(); ++i) changed_bits += __builtin_popcount(before[i] ^ t.im()[i]);
    EXPECT_EQ(changed_bits, 1) << d->key;
    EXPECT_EQ((before[d->field.offset] ^ t.im()[d->field.offset]), 1 << d->field.bit) << d->key;
    WriteSwitch(t.s(), *d, was);
    EXPECT_EQ(t.im(), before) << d->key;
  }
  // Inverted switches and the whole-byte switch.
  WriteSwitch(t.s(), Setting(kMDUV390, "menu_program_radio"), false);
  // Writing off sets bit 0x04, so for this menu switch a set bit means disabled.
  EXPECT_EQ(t.im()[0x2319] & 0x04, 0x04);
  WriteSwitch(t.s(), Setting(kMDUV390, "menu_gps"), true);
  // Likewise inverted: writing on clears bit 0x08.
  EXPECT_EQ(t.im()[0x2319] & 0x08, 0);
  WriteSwitch(t.s(), gs::kChannelFreeTone, true);
  // Writing on clears bit 0x10 of the channel free tone byte.
  EXPECT_EQ(t.im()[0x22A6] & 0x10, 0);
  WriteSwitch(t.s(), gs::kFcMode, false);
  // fc_mode uses the whole byte: off stores 0x00, and the next line shows that any non-zero value
  // reads back as on.
  EXPECT_EQ(t.im()[0x22BC], 0x00);
  t.im()[0x22BC] = 0x01;  // anything but 0 reads as channel mode
  EXPECT_EQ(SettingText(t.s(), gs::kFcMode), "Channel");
  // A two-bit list keeps the byte's other bits; backlight keeps bits 2-7.
  t.im()[0x22BA] = 0xFC;
  // The list sits in bits 0-1: 0xFC with choice 2 gives 0xFC | 0x02 = 0xFE.
  WriteChoice(t.s(), gs::kBacklightTime, 2);
  EXPECT_EQ(t.im()[0x22BA], 0xFE);
  // After choice 0 the byte still holds 0x07, so the time zone field does not cover the whole
  // byte.
  WriteChoice(t.s(), gs::kTimeZone, 0);
  EXPECT_EQ(t.im()[0x22D0], 0x07);
}

// ChoiceIndex is negative for a code that has no caption, and the lambda shows that case as "-".
// The worked numbers show the steps of each list. Time zone 12 is "utc", with one hour per step
// from 0 (-12) to 24 (+12), and single-digit offsets get an extra space. Hang time is in tenths of
// a second (5 gives 0.5, 70 gives 7.0). Call alert uses 5 s per step (240 gives 1200). Preamble
// uses 60 ms per step (144 gives 8640). Long press uses 250 ms per step (15 gives 3750), and code
// 3 has no caption.
TEST(RadioSettings, ListCaptions) {
  auto caption = [](const ChoiceList& l, uint32_t code) {
    int i = ChoiceIndex(l, code);
    return i < 0 ? std::string("-") : l[i].caption;
  };
  EXPECT_EQ(caption(TimeZoneChoices(), 0), "utc -12 hour");
  EXPECT_EQ(caption(TimeZoneChoices(), 3), "utc  -9 hour");
  EXPECT_EQ(caption(TimeZoneChoices(), 12), "utc");
  EXPECT_EQ(caption(TimeZoneChoices(), 13), "utc  +1 hour");
  EXPECT_EQ(caption(TimeZoneChoices(), 24), "utc +12 hour");
  EXPECT_EQ(caption(TimeZoneChoices(), 31), "-");
  EXPECT_EQ(caption(ChannelsHangTimeChoices(), 0), "0 sec");
  EXPECT_EQ(caption(ChannelsHangTimeChoices(), 5), "0.5 sec");
  EXPECT_EQ(caption(ChannelsHangTimeChoices(), 70), "7.0 sec");
  EXPECT_EQ(caption(CallAlertToneDurationChoices(), 240), "1200 secs");
  EXPECT_EQ(caption(ScanDigitalHangTimeChoices(), 0), "-");
  EXPECT_EQ(caption(ScanAnalogueHangTimeChoices(), 0), "0 ms");
  EXPECT_EQ(caption(LoneWorkerResponseChoices(), 1), "1 min");
  EXPECT_EQ(caption(LoneWorkerReminderChoices(), 2), "2 secs");
  EXPECT_EQ(caption(VoxSensitivityChoices(), 10), "10 .. low sensitivity");
  EXPECT_EQ(caption(TxPreambleChoices(), 144), "8640 ms");
  // The function lists differ by panel: code 6 has a caption in list A but none in list B.
  EXPECT_EQ(caption(ButtonFunctionsA(), 6), "Nuisense Delete");
  EXPECT_EQ(caption(ButtonFunctionsB(), 6), "-");
  EXPECT_EQ(caption(ButtonFunctionsC(), 26), "-");
  EXPECT_EQ(caption(ButtonFunctionsC(), 4), "Tx Power Seleect");
  EXPECT_EQ(caption(ButtonFunctionsD(), 55), "Zone -");
  EXPECT_EQ(caption(LongPressDurationChoices(), 3), "-");
  EXPECT_EQ(caption(LongPressDurationChoices(), 15), "3750 ms");
}

TEST(RadioSettings, Passwords) {
  Slot t(kMD390);
  // An 8-digit power-on password is stored as four BCD bytes, two digits per byte, at 0x22BD.
  // Storing it clears bit 0x20 of 0x22A6.
  SetPowerOnPasswordText(t.s(), "12345678");
  const uint8_t bcd[] = {0x12, 0x34, 0x56, 0x78};
  EXPECT_EQ(std::memcmp(t.im().data() + 0x22BD, bcd, 4), 0);
  EXPECT_EQ(t.im()[0x22A6] & 0x20, 0);
  EXPECT_EQ(SettingText(t.s(), gs::kPowerOnPassword), "12345678");
  // A 7-digit value is not stored. Instead the password is removed: the flag bit is set again, the
  // four bytes become zero, and the text reads empty.
  SetPowerOnPasswordText(t.s(), "1234567");
  EXPECT_EQ(t.im()[0x22A6] & 0x20, 0x20);
  EXPECT_EQ(ReadU32(t.im().data() + 0x22BD), 0u);
  EXPECT_EQ(SettingText(t.s(), gs::kPowerOnPassword), "");
  // The same length rule is worded in two spellings, and the bool picks which one. A single space
  // gives no error at all.
  EXPECT_EQ(PasswordLengthError(SettingKind::PowerOnPassword, "1234567", false),
            "Power-On password must be 8 characters in length, or empty");
  EXPECT_EQ(PasswordLengthError(SettingKind::PowerOnPassword, "1234567", true),
            "Power-On-Password must be 8 characters in length, or empty");
  EXPECT_EQ(PasswordLengthError(SettingKind::PowerOnPassword, " ", false), "");
  EXPECT_EQ(PasswordLengthError(SettingKind::RadioPassword, "1", false),
            "Radio-Program password must be 8 characters in length, or empty");

  // The radio password is also BCD, at 0x22C1. With the template's "00000000", a first byte of
  // 0x1A reads as "1" and "?" followed by six zeros.
  t.im()[0x22C1] = 0x1A;  // a nibble above 9 shows as "?"
  EXPECT_EQ(SettingText(t.s(), gs::kRadioPassword), "1?000000");
  // An empty radio password erases its four bytes to 0xFF. The power-on password was already
  // removed above, so no password is left.
  SetRadioPasswordText(t.s(), "");
  EXPECT_EQ(ReadU32(t.im().data() + 0x22C1), 0xFFFFFFFFu);
  EXPECT_FALSE(t.workspace.HasPasswords(0));

  // The PC password is plain characters, not BCD, in 8 bytes from 0x22C5. Its text ends with one
  // 0x00 and the rest is filled with 0xFF.
  SetPcPasswordText(t.s(), "123");
  const uint8_t pc[8] = {'1', '2', '3', 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(std::memcmp(t.im().data() + 0x22C5, pc, 8), 0);
  EXPECT_TRUE(t.workspace.HasPasswords(0));
  SetPcPasswordText(t.s(), "12345678");
  EXPECT_EQ(SettingText(t.s(), gs::kPcPassword), "12345678");
  // Byte 0x07 is not a digit character, so that position shows "?".
  t.im()[0x22C6] = 0x07;
  EXPECT_EQ(SettingText(t.s(), gs::kPcPassword), "1?345678");
}

TEST(RadioSettings, DmrIds) {
  Slot t(kMDUV390);
  // The ID is read as four bytes, low byte first, from 0x22A9. A top byte of 0x80 puts the value
  // above 16777215, so nothing is shown.
  t.im()[0x22AC] = 0x80;
  EXPECT_EQ(SettingText(t.s(), gs::kRadioId), "");
  // Input above the 24-bit maximum is clamped to 16777215 (FF FF FF 00), and the stored value is
  // also returned.
  EXPECT_EQ(SetDmrIdText(t.s(), gs::kRadioId, "99999999"), 16777215u);
  const uint8_t max_id[] = {0xFF, 0xFF, 0xFF, 0x00};
  EXPECT_EQ(std::memcmp(t.im().data() + 0x22A9, max_id, 4), 0);
  EXPECT_EQ(SettingText(t.s(), gs::kRadioId), "16777215");
  // Text that is not a number returns nullopt and keeps the stored ID.
  EXPECT_EQ(SetDmrIdText(t.s(), gs::kRadioId, "abc"), std::nullopt);
  EXPECT_EQ(SettingText(t.s(), gs::kRadioId), "16777215");
  // A negative number is clamped to 0 and stored.
  EXPECT_EQ(SetDmrIdText(t.s(), gs::kRadioId, "-5"), 0u);
  // The MD-380 class has no IDs 1-3: nothing is written there.
  Slot md(kMD390);
  std::vector<uint8_t> before = md.im();
  EXPECT_EQ(SetDmrIdText(md.s(), gs::kRadioId1, "5"), std::nullopt);
  EXPECT_EQ(md.im(), before);
}

TEST(RadioSettings, TextFieldsKeepTheirUnits) {
  Slot t(kMDUV390);
  // Stored units show as they are (no code page in between).
  const char16_t stored[] = {u'\u00e9', u'\u4e2d', u'A'};
  // Writes three UTF-16 units straight into the radio name field, two bytes per unit.
  for (int i = 0; i < 3; ++i) WriteU16(t.im().data() + kRadioNameOffset + 2 * i, stored[i]);
  // ReadSettingUnits returns the stored units unchanged, and SettingText gives the UTF-8 form of
  // those same units.
  EXPECT_EQ(ReadSettingUnits(t.s(), gs::kRadioName), std::u16string(stored, 3));
  EXPECT_EQ(SettingText(t.s(), gs::kRadioName),
            "\xc3\xa9\xe4\xb8\xad"
            "A");
  // Typed text is ASCII only; anything else is refused and nothing is written.
  std::vector<uint8_t> before = t.im();
  EXPECT_FALSE(WriteSettingText(t.s(), gs::kRadioName, u"Caf\u00e9"));
  EXPECT_EQ(t.im(), before);
  // Leading and trailing spaces are dropped, so "H" is the first unit. Unit 5, at byte offset 10,
  // is zero just after "HELLO", and unit 9 is zero as well, so the rest of the field is filled
  // with zeros.
  EXPECT_TRUE(WriteSettingText(t.s(), gs::kIntroLine1, u"  HELLO  "));
  EXPECT_EQ(ReadU16(t.im().data() + kIntroLine1Offset), u'H');
  EXPECT_EQ(ReadU16(t.im().data() + kIntroLine1Offset + 10), 0);
  EXPECT_EQ(ReadU16(t.im().data() + kIntroLine1Offset + 18), 0);
  EXPECT_EQ(t.im()[kIntroLine2Offset], before[kIntroLine2Offset]);
  // Only printable ASCII is accepted: a non-ASCII letter and a tab are refused, and "~" is
  // accepted.
  EXPECT_FALSE(TextCharAccepted(U'\u00e9'));
  EXPECT_FALSE(TextCharAccepted(U'\t'));
  EXPECT_TRUE(TextCharAccepted(U'~'));
}

// Each case applies its text to a fresh template. On success the shown text must match. On failure
// the message must contain the given piece and the image must be unchanged. The cases show the
// rules of ApplySettingText. A choice takes its caption in any case or its list position ("2" is
// the third caption, Analogue). A "0x" value stores the raw code if it fits the field, even
// outside the typed range (mic_level 0x07 is accepted, 0x08 is not). A text field keeps "0x41" as
// text.
TEST(RadioSettings, SetParsesChecksAndNamesTheKey) {
  struct Case {
    int model;
    std::string_view key;
    std::string value;
    bool ok;
    std::string shown;  // text after success, or a piece of the error
  };
  const Case cases[] = {
      {kMDUV390, "radio_name", "G0ABC club", true, "G0ABC club"},
      {kMDUV390, "radio_name", "seventeen chars!!", false,
       "radio_name: \"seventeen chars!!\" is not accepted; give at most 16"},
      {kMDUV390, "intro_line_1", "Gr\xc3\xbc\xc3\x9f", false, "intro_line_1:"},
      {kMDUV390, "radio_id", "2345678", true, "2345678"},
      {kMDUV390, "radio_id", "12a", false, "from 0 to 16777215"},
      {kMDUV390, "radio_id", "99999999", true, "16777215"},
      {kMDUV390, "talk_permit_tone", "digital & analogue", true, "Digital & Analogue"},
      {kMDUV390, "talk_permit_tone", "2", true, "Analogue"},
      {kMDUV390, "talk_permit_tone", "7", false, "\"None\", \"Digital\", \"Analogue\", \"Digital & Analogue\""},
      {kMDUV390, "time_zone", "UTC+8 hour", true, "utc  +8 hour"},
      {kMDUV390, "group_call_hang_time", "7000 ms", true, "7000 ms"},
      {kMDUV390, "group_call_hang_time", "7500 ms", false, "\"6500 ms\", \"7000 ms\" (or the stored code)"},
      {kMDUV390, "leds", "disabled", true, "Disabled"},
      {kMDUV390, "fc_mode", "frequency", true, "Frequency"},
      {kMDUV390, "edit_radio_id", "yes", true, "Yes"},
      {kMDUV390, "mic_level", "5", true, "5"},
      {kMDUV390, "mic_level", "6", false, "from 0 to 5"},
      {kMDUV390, "menu_hang_time", "31", false, "from 0 to 30"},
      {kMDUV390, "menu_vox", "off", true, "Disabled"},
      {kMDUV390, "power_on_password", "1234567", false, "exactly 8 digits"},
      {kMDUV390, "power_on_password", "87654321", true, "87654321"},
      {kMDUV390, "pc_program_password", "12ab", false, "at most 8 digits"},
      {kMDUV390, "upper_side_button_short", "Zone -", true, "Zone -"},
      {kMDUV390, "upper_side_button_short", "Nuisense Delete", false, "upper_side_button_short:"},
      {kMD390, "radio_id_1", "5", false, "radio_id_1: not a setting of this radio model"},
      {kTP660, "upper_side_button_short", "Monitor", false, "read-only"},
      {kTP660, "long_press_duration", "1250 ms", true, "1250 ms"},
      // The stored number as it is, also where no caption or range of the page names it.
      {kMDUV390, "mic_level", "0x07", true, "7"},
      {kMDUV390, "mic_level", "0x08", false, "or the stored number as 0x.."},
      {kMDUV390, "channels_hang_time", "0xff", true, "unknown (255)"},
      {kMDUV390, "radio_id_1", "0xffffffff", true, ""},
      {kMDUV390, "fc_mode", "0x01", true, "Channel"},
      {kMDUV390, "talk_permit_tone", "0x3", true, "Digital & Analogue"},
      {kMDUV390, "radio_name", "0x41", true, "0x41"},  // a text is a text
  };
  for (const Case& c : cases) {
    Slot t(c.model);
    std::vector<uint8_t> before = t.im();
    const SettingDef& d = Setting(c.model, c.key);
    SettingResult r = ApplySettingText(t.s(), d, c.value);
    EXPECT_EQ(r.ok, c.ok) << c.key << "=" << c.value << ": " << r.message;
    if (c.ok) {
      EXPECT_EQ(SettingText(t.s(), d), c.shown) << c.key;
    } else {
      // Failure messages are matched by substring only, so each case names just the part it cares
      // about.
      EXPECT_NE(r.message.find(c.shown), std::string::npos) << r.message;
      EXPECT_EQ(t.im(), before) << c.key;
    }
  }
}

// Writing "Monitor" stores code 5 in one byte of the buttons block. Which byte that is depends on
// the model's panel, as the byte column of the cases shows.
TEST(Buttons, PanelsWriteTheirBytes) {
  struct Case {
    int model;
    std::string_view key;
    size_t byte;
  };
  const Case cases[] = {{kMD2017, "top_button_long", 1},
                        {kMD9600, "p4_long", 15},
                        {kMD390, "lower_side_button_short", 4},
                        {kDM1701, "p2_short", 10},
                        {kMDUV380, "upper_side_button_long", 3}};
  for (const Case& c : cases) {
    Slot t(c.model);
    ASSERT_TRUE(ApplySettingText(t.s(), Setting(c.model, c.key), "Monitor").ok) << c.key;
    EXPECT_EQ(t.im()[kButtonsImageOffset + c.byte], 5) << c.key;
  }
  EXPECT_EQ(ButtonPanelFor(kMD2017)->rows.size(), 6u);
  // The TP660 panel does not store its buttons, so set reports them as read-only, while its
  // long_press_duration is still writable.
  EXPECT_FALSE(ButtonPanelFor(kTP660)->stores);
  Slot t(kMD390);
  // Long press code 3 has no caption, so its text is "unknown (3)".
  t.im()[kButtonsImageOffset + kLongPressOffset] = 3;
  EXPECT_EQ(SettingText(t.s(), Setting(kMD390, "long_press_duration")), "unknown (3)");
}

TEST(Buttons, OneTouchEntries) {
  Slot t(kMD390);
  Codeplug& s = t.s();
  // Contact 1 is given a name so that the row's contact cell has text to show.
  SetContactName(s, 0, u"Club");
  SetTextMessage(s, 3, u"QRV");  // messages 2 and 3: only 3 holds text
  // Digital mode turns the entry's first byte into 0xD0; the other three bytes stay as in the
  // blank entry.
  SetOneTouchMode(s, 0, OneTouchMode::Digital);
  const uint8_t digital[] = {0xD0, 0x01, 0x01, 0x00};
  EXPECT_EQ(std::memcmp(OneTouchEntry(s, 0), digital, 4), 0);
  auto cells = OneTouchRowTexts(s, 0);
  EXPECT_EQ(cells[1], u"Digital");
  EXPECT_EQ(cells[2], u"Club");
  EXPECT_EQ(cells[3], u"Call");

  // The message list skips empty records: the chosen item's own number is stored.
  SetOneTouchCallType(s, 0, 1);
  // NonEmptyTextMessages skips empty records, so list position 1 holds message number 3. The
  // stored byte must be that number, 3, and not the position, 1.
  std::vector<NumberedItem> messages = NonEmptyTextMessages(s);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].number, 3);
  SetOneTouchMessage(s, 0, messages[1].number);
  EXPECT_EQ(OneTouchEntry(s, 0)[1], 3);
  EXPECT_EQ(OneTouchRowTexts(s, 0)[4], u"QRV");

  // With analogue mode and call type 2, the low nibble of the first byte becomes 0x0A and its top
  // two bits are set; the call cell then reads "DTMF-3".
  SetOneTouchMode(s, 1, OneTouchMode::Analogue);
  SetOneTouchCallType(s, 1, 2);
  EXPECT_EQ(OneTouchEntry(s, 1)[0] & 0x0F, 0x0A);
  EXPECT_EQ(OneTouchEntry(s, 1)[0] & 0xC0, 0xC0);
  EXPECT_EQ(OneTouchRowTexts(s, 1)[3], u"DTMF-3");

  // Overwriting the first byte puts mode 3 in the entry; the row shows "3" in cell 0 and leaves
  // the mode caption empty.
  OneTouchEntry(s, 2)[0] = 0x30;  // mode 3 shows only its number
  cells = OneTouchRowTexts(s, 2);
  EXPECT_EQ(cells[0], u"3");
  EXPECT_EQ(cells[1], u"");

  // Clearing entry 5 sets all four of its bytes to zero.
  ClearOneTouchAccess(s, 5);
  EXPECT_EQ(ReadU32(OneTouchEntry(s, 5)), 0u);
  ClearOneTouchAccess(s, 6);  // outside: nothing
}

TEST(Buttons, NumberKeys) {
  Slot t(kMDUV390);
  Codeplug& s = t.s();
  SetContactName(s, 0, u"Net");
  // Number key 3 is set to contact 1, so its text is that contact's name.
  SetNumberKeyContact(s, 3, 1);
  EXPECT_EQ(NumberKeyText(s, 3), u"Net");
  // Number key entries are two bytes each, so offset +4 is key 2. Contact 10001 is past the
  // contact table, and the key shows "None".
  WriteU16(s.image.data() + kButtonsImageOffset + kNumberKeyOffset + 4, 10001);
  EXPECT_EQ(NumberKeyText(s, 2), u"None");
  // The same out-of-table contact, written through the setter, reads back as 0.
  SetNumberKeyContact(s, 4, 10001);
  EXPECT_EQ(NumberKeyContact(s, 4), 0);
}

TEST(PrivacyKeys, BasicAndEnhanced) {
  Slot t(kMDUV390);
  Codeplug& s = t.s();
  // Erased bytes show as all "f": 4 hex digits for a basic key and 32 for an enhanced key.
  EXPECT_EQ(BasicKeyText(s, 0), "ffff");
  EXPECT_EQ(EnhancedKeyText(s, 7), std::string(32, 'f'));
  // "a5" is padded on the left to "00a5" and stored low byte first, so the first byte is 0xA5 and
  // the second is 0x00.
  EXPECT_TRUE(SetBasicKeyText(s, 0, "a5"));
  EXPECT_EQ(s.image[s.basic_keys], 0xA5);
  EXPECT_EQ(s.image[s.basic_keys + 1], 0x00);
  EXPECT_EQ(BasicKeyText(s, 0), "00a5");
  // An empty text erases the key again, so it reads "ffff".
  EXPECT_TRUE(SetBasicKeyText(s, 0, ""));
  EXPECT_EQ(BasicKeyText(s, 0), "ffff");
  // A non-hex digit or more than 4 digits is refused, and key 1 keeps its erased value.
  EXPECT_FALSE(SetBasicKeyText(s, 1, "12g4"));
  EXPECT_FALSE(SetBasicKeyText(s, 1, "12345"));
  EXPECT_EQ(BasicKeyText(s, 1), "ffff");

  // Twenty digits are padded on the left to 32. The bytes are also stored low byte first, so the
  // last pair, "23", lands in the first byte and the padding zero lands in byte 15.
  EXPECT_TRUE(SetEnhancedKeyText(s, 0, "0123456789abcdef0123"));
  EXPECT_EQ(EnhancedKeyText(s, 0), "0000000000000123456789abcdef0123");
  EXPECT_EQ(s.image[s.enhanced_keys], 0x23);
  EXPECT_EQ(s.image[s.enhanced_keys + 15], 0x00);
  // Only hex digits are accepted, in either case.
  EXPECT_FALSE(KeyCharAccepted(U'G'));
  EXPECT_FALSE(KeyCharAccepted(U'x'));
  EXPECT_TRUE(KeyCharAccepted(U'F'));

  EXPECT_TRUE(EnhancedKeysShown(s));
  // Whether enhanced keys are shown depends on image byte 0x138; setting it to zero hides them.
  s.image[0x138] = 0;
  EXPECT_FALSE(EnhancedKeysShown(s));
}

}  // namespace
}  // namespace varnholt
