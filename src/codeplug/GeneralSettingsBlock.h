// The general settings: radio name, DMR IDs, boot-up text, tones, timers, passwords and the
// dual-band settings of the UV class, all at fixed image offsets, declared as one setting table.
#pragma once

#include <cstddef>
#include <cstdint>

#include "codeplug/BlankTemplates.h"
#include "codeplug/Codeplug.h"
#include "codeplug/SettingTable.h"
#include "support/Translate.h"

namespace varnholt {

inline constexpr size_t kIntroLine1Offset = 0x2265;
inline constexpr size_t kIntroLine2Offset = 0x2279;
// Three table fields share this byte: kLeds at bit 2, kMonitorType at bit 4 and kTxMode at bits
// 6-7. All three write the offset as the literal 0x22A5, so changing this constant does not move
// them.
inline constexpr size_t kGeneralFlagsOffset = 0x22A5;
// The table fields on this byte use bits 0, 1, 2, 4 and 6-7. None of them covers bit 5, so the
// setting table never reaches this flag.
inline constexpr size_t kPowerOnPasswordFlagOffset = 0x22A6;  // bit 5: 0 = password in force
// This is four bytes before kRadioPasswordOffset, so the power-on password has four bytes here.
inline constexpr size_t kPowerOnPasswordOffset = 0x22BD;
// The radio and PC passwords are also four bytes apart. All three password fields have width 0, so
// their kinds, not the fields, decide how the bytes are read.
inline constexpr size_t kRadioPasswordOffset = 0x22C1;
// After the PC password, the next table field is kGroupCallMatch at 0x22D0.
inline constexpr size_t kPcPasswordOffset = 0x22C5;
// At two bytes per unit, as the intro line spacing shows, 16 units end the name at 0x22F4. That is
// just before kChannelsHangTime at 0x22F5.
inline constexpr size_t kRadioNameOffset = 0x22D5;
// The last byte the table uses is 0x2305, shared by kMicLevel and kEditRadioId.
inline constexpr size_t kGeneralSettingsEnd = 0x2306;  // one past the last byte

// The lists of the General page.
const ChoiceList& TalkPermitToneChoices();
// Each setting stores the function itself in .choices (the name without a call), not the list it
// returns. A list is reached only when that function is called.
const ChoiceList& CallAlertToneDurationChoices();
const ChoiceList& ScanDigitalHangTimeChoices();
const ChoiceList& ScanAnalogueHangTimeChoices();
const ChoiceList& LoneWorkerResponseChoices();
const ChoiceList& LoneWorkerReminderChoices();
const ChoiceList& VoxSensitivityChoices();
const ChoiceList& TxPreambleChoices();
const ChoiceList& RxLowBatteryIntervalChoices();
const ChoiceList& BacklightTimeChoices();
const ChoiceList& KeypadLockTimeChoices();
// kGroupCallHangTime and kPrivateCallHangTime both use this one list.
const ChoiceList& CallHangTimeChoices();
// This list and the three after it are used only by uv_only settings.
const ChoiceList& VoiceAnnouncementChoices();
const ChoiceList& ChannelsHangTimeChoices();
const ChoiceList& TimeZoneChoices();
const ChoiceList& TxModeChoices();

namespace general_settings {
using K = SettingKind;
// Text fields have bit position and width 0. Their length comes from .units: 16 here and 10 for
// each intro line.
inline constexpr SettingDef kRadioName{.key = "radio_name",
                                       .label = VN("Caption", "Radio Name "),
                                       .kind = K::Text,
                                       .field = {"radio_name", kRadioNameOffset, 0, 0, ""},
                                       .units = 16};
// Its 32 bits fill 0x22A9-0x22AC, so kTxPreamble starts right after it at 0x22AD.
inline constexpr SettingDef kRadioId{
    .key = "radio_id", .label = VN("Caption", "Radio ID "), .kind = K::DmrId, .field = {"radio_id", 0x22A9, 0, 32, ""}};
// The intro lines are ten units each and lie at their named offsets. kIntroScreen, a bit in
// 0x22A7, is a separate field.
inline constexpr SettingDef kIntroLine1{.key = "intro_line_1",
                                        .label = VN("Caption", "Intro Screen Line 1 "),
                                        .kind = K::Text,
                                        .field = {"intro_line_1", kIntroLine1Offset, 0, 0, ""},
                                        .units = 10};
inline constexpr SettingDef kIntroLine2{.key = "intro_line_2",
                                        .label = VN("Caption", "Intro Screen Line 2 "),
                                        .kind = K::Text,
                                        .field = {"intro_line_2", kIntroLine2Offset, 0, 0, ""},
                                        .units = 10};
// This is bit 4 of 0x22A7. Bit 1 of the same byte holds kVoiceAnnouncement.
inline constexpr SettingDef kIntroScreen{.key = "intro_screen",
                                         .label = VN("Caption", "Intro Screen "),
                                         .kind = K::Switch,
                                         .field = {"intro_screen", 0x22A7, 4, 1, ""},
                                         .on = VN("Caption", "Logo"),
                                         .off = VN("Caption", "Text")};
// For a one-bit Switch, .on and .off are the labels for its two states.
inline constexpr SettingDef kLeds{.key = "leds",
                                  .label = VN("Caption", "LEDs "),
                                  .kind = K::Switch,
                                  .field = {"leds", 0x22A5, 2, 1, ""},
                                  .on = VN("Caption", "Enabled"),
                                  .off = VN("Caption", "Disabled")};
// This is bit 4 of the same byte as kLeds. kTxMode takes bits 6-7 of that byte.
inline constexpr SettingDef kMonitorType{.key = "monitor_type",
                                         .label = VN("Caption", "Monitor Type "),
                                         .kind = K::Switch,
                                         .field = {"monitor_type", 0x22A5, 4, 1, ""},
                                         .on = VN("Caption", "Open Squelch"),
                                         .off = VN("Caption", "Silent")};
// This is bit 2 of 0x22A6. Bits 0 and 1 hold the two battery_saver_ switches.
inline constexpr SettingDef kAllAlertTones{.key = "all_alert_tones",
                                           .label = VN("Caption", "All Alert Tones "),
                                           .kind = K::Switch,
                                           .field = {"all_alert_tones", 0x22A6, 2, 1, ""},
                                           .on = VN("Caption", "Enabled"),
                                           .off = VN("Caption", "Disabled")};
// kChannelFreeTone and kEditRadioId are the only two switches in this table with .inverted set.
inline constexpr SettingDef kChannelFreeTone{.key = "channel_free_tone",
                                             .label = VN("Caption", "Channel Free Indication Tone "),
                                             .kind = K::Switch,
                                             .field = {"channel_free_tone", 0x22A6, 4, 1, ""},
                                             .on = VN("Caption", "Enabled"),
                                             .off = VN("Caption", "Disabled"),
                                             .inverted = true};
// It uses two bits (6-7), the top of 0x22A6, so it can store the values 0-3.
inline constexpr SettingDef kTalkPermitTone{.key = "talk_permit_tone",
                                            .label = VN("Caption", "Talk Permit Tone "),
                                            .kind = K::Choice,
                                            .field = {"talk_permit_tone", 0x22A6, 6, 2, ""},
                                            .choices = TalkPermitToneChoices};
// Unlike the Switch fields packed into bits, this field takes the whole byte 0x22B4.
inline constexpr SettingDef kCallAlertToneDuration{.key = "call_alert_tone_duration",
                                                   .label = VN("Caption", "Call Alert Tone Duration "),
                                                   .kind = K::Choice,
                                                   .field = {"call_alert_tone_duration", 0x22B4, 0, 8, ""},
                                                   .choices = CallAlertToneDurationChoices};
// Bits 0 and 1 of 0x22A6 hold the two battery_saver_ switches, next to each other.
inline constexpr SettingDef kBatterySaverPreamble{.key = "battery_saver_preamble",
                                                  .label = VN("Caption", "Send Synchronizing Preamble "),
                                                  .kind = K::Switch,
                                                  .field = {"battery_saver_preamble", 0x22A6, 0, 1, ""},
                                                  .on = VN("Caption", "Yes"),
                                                  .off = VN("Caption", "No")};
inline constexpr SettingDef kBatterySaverRx{.key = "battery_saver_rx",
                                            .label = VN("Caption", "Save Mode in Receive "),
                                            .kind = K::Switch,
                                            .field = {"battery_saver_rx", 0x22A6, 1, 1, ""},
                                            .on = VN("Caption", "Yes"),
                                            .off = VN("Caption", "No")};
// This is a whole byte at 0x22AD, right after the four radio ID bytes.
inline constexpr SettingDef kTxPreamble{.key = "tx_preamble",
                                        .label = VN("Caption", "Tx Preamble Duration "),
                                        .kind = K::Choice,
                                        .field = {"tx_preamble", 0x22AD, 0, 8, ""},
                                        .choices = TxPreambleChoices};
// The group and private hang times use the adjacent bytes 0x22AE and 0x22AF.
inline constexpr SettingDef kGroupCallHangTime{.key = "group_call_hang_time",
                                               .label = VN("Caption", "Group Call Hang Time "),
                                               .kind = K::Choice,
                                               .field = {"group_call_hang_time", 0x22AE, 0, 8, ""},
                                               .choices = CallHangTimeChoices};
inline constexpr SettingDef kPrivateCallHangTime{.key = "private_call_hang_time",
                                                 .label = VN("Caption", "Private Call Hang Time "),
                                                 .kind = K::Choice,
                                                 .field = {"private_call_hang_time", 0x22AF, 0, 8, ""},
                                                 .choices = CallHangTimeChoices};
// No table field covers bytes 0x22B1 and 0x22B2.
inline constexpr SettingDef kVoxSensitivity{.key = "vox_sensitivity",
                                            .label = VN("Caption", "VOX Sensitivity "),
                                            .kind = K::Choice,
                                            .field = {"vox_sensitivity", 0x22B0, 0, 8, ""},
                                            .choices = VoxSensitivityChoices};
// Bytes 0x22B3 to 0x22B6 hold four one-byte choices in a row: this one, kCallAlertToneDuration and
// the two lone worker times.
inline constexpr SettingDef kRxLowBatteryInterval{.key = "rx_low_battery_interval",
                                                  .label = VN("Caption", "Rx Low Battery Interval "),
                                                  .kind = K::Choice,
                                                  .field = {"rx_low_battery_interval", 0x22B3, 0, 8, ""},
                                                  .choices = RxLowBatteryIntervalChoices};
// The response and reminder times have separate lists, unlike the two call hang times.
inline constexpr SettingDef kLoneWorkerResponse{.key = "lone_worker_response_time",
                                                .label = VN("Caption", "Lone Worker Response Time "),
                                                .kind = K::Choice,
                                                .field = {"lone_worker_response_time", 0x22B5, 0, 8, ""},
                                                .choices = LoneWorkerResponseChoices};
inline constexpr SettingDef kLoneWorkerReminder{.key = "lone_worker_reminder_time",
                                                .label = VN("Caption", "Lone Worker Reminder Time "),
                                                .kind = K::Choice,
                                                .field = {"lone_worker_reminder_time", 0x22B6, 0, 8, ""},
                                                .choices = LoneWorkerReminderChoices};
// Byte 0x22B7 is skipped. The two scan hang times use 0x22B8 and 0x22B9, each with its own list.
inline constexpr SettingDef kScanDigitalHangTime{.key = "scan_digital_hang_time",
                                                 .label = VN("Caption", "Scan Digital Hang Time "),
                                                 .kind = K::Choice,
                                                 .field = {"scan_digital_hang_time", 0x22B8, 0, 8, ""},
                                                 .choices = ScanDigitalHangTimeChoices};
inline constexpr SettingDef kScanAnalogueHangTime{.key = "scan_analogue_hang_time",
                                                  .label = VN("Caption", "Scan Analogue Hang Time "),
                                                  .kind = K::Choice,
                                                  .field = {"scan_analogue_hang_time", 0x22B9, 0, 8, ""},
                                                  .choices = ScanAnalogueHangTimeChoices};
// It uses only bits 0-1 of 0x22BA, so it can store four values. The rest of the byte is outside
// the table.
inline constexpr SettingDef kBacklightTime{.key = "backlight_time",
                                           .label = VN("Caption", "Backlight Time "),
                                           .kind = K::Choice,
                                           .field = {"backlight_time", 0x22BA, 0, 2, ""},
                                           .choices = BacklightTimeChoices};
// This is byte 0x22BB. kFcMode follows at 0x22BC and the power-on password at 0x22BD.
inline constexpr SettingDef kKeypadLockTime{.key = "keypad_lock_time",
                                            .label = VN("Caption", "Keypad Auto Lock Time "),
                                            .kind = K::Choice,
                                            .field = {"keypad_lock_time", 0x22BB, 0, 8, ""},
                                            .choices = KeypadLockTimeChoices};
// It has width 0, so its PowerOnPassword kind decides how the four bytes at kPowerOnPasswordOffset
// are read and written.
inline constexpr SettingDef kPowerOnPassword{.key = "power_on_password",
                                             .label = VN("Caption", "Power On Password "),
                                             .kind = K::PowerOnPassword,
                                             .field = {"power_on_password", kPowerOnPasswordOffset, 0, 0, ""}};
// This uses its own kind, RadioPassword, not the power-on password kind.
inline constexpr SettingDef kRadioPassword{.key = "radio_program_password",
                                           .label = VN("Caption", "Radio Programming Password "),
                                           .kind = K::RadioPassword,
                                           .field = {"radio_program_password", kRadioPasswordOffset, 0, 0, ""}};
// The PC password has a third kind of its own. Its field also has width 0.
inline constexpr SettingDef kPcPassword{.key = "pc_program_password",
                                        .label = VN("Caption", "PC Programming Password "),
                                        .kind = K::PcPassword,
                                        .field = {"pc_program_password", kPcPasswordOffset, 0, 0, ""}};
// ---- UV class ----
inline constexpr SettingDef kRadioId1{.key = "radio_id_1",
                                      .label = VN("Caption", "Radio ID 1 "),
                                      .kind = K::DmrId,
                                      .field = {"radio_id_1", 0x22F9, 0, 32, ""},
                                      .uv_only = true};
// Radio IDs 1-3 take four bytes each at 0x22F9, 0x22FD and 0x2301, ending at 0x2304, just before
// kMicLevel's byte.
inline constexpr SettingDef kRadioId2{.key = "radio_id_2",
                                      .label = VN("Caption", "Radio ID 2 "),
                                      .kind = K::DmrId,
                                      .field = {"radio_id_2", 0x22FD, 0, 32, ""},
                                      .uv_only = true};
inline constexpr SettingDef kRadioId3{.key = "radio_id_3",
                                      .label = VN("Caption", "Radio ID 3 "),
                                      .kind = K::DmrId,
                                      .field = {"radio_id_3", 0x2301, 0, 32, ""},
                                      .uv_only = true};
// It uses the top two bits of 0x22A5, the general flags byte, and is written as a literal offset.
inline constexpr SettingDef kTxMode{.key = "tx_mode",
                                    .label = VN("Caption", "Tx Mode "),
                                    .kind = K::Choice,
                                    .field = {"tx_mode", 0x22A5, 6, 2, ""},
                                    .uv_only = true,
                                    .choices = TxModeChoices};
// This Choice covers one bit (bit 1 of 0x22A7), so only the values 0 and 1 can be stored.
inline constexpr SettingDef kVoiceAnnouncement{.key = "channel_voice_announcement",
                                               .label = VN("Caption", "Channel Voice Announcement "),
                                               .kind = K::Choice,
                                               .field = {"channel_voice_announcement", 0x22A7, 1, 1, ""},
                                               .uv_only = true,
                                               .choices = VoiceAnnouncementChoices};
// Mode Select A and B are bits 2 and 7 of the same byte, 0x22A8.
inline constexpr SettingDef kModeSelectA{.key = "mode_select_a",
                                         .label = VN("Caption", "Mode Select A "),
                                         .kind = K::Switch,
                                         .field = {"mode_select_a", 0x22A8, 2, 1, ""},
                                         .uv_only = true,
                                         .on = VN("Caption", "Memory"),
                                         .off = VN("Caption", "VFO")};
inline constexpr SettingDef kModeSelectB{.key = "mode_select_b",
                                         .label = VN("Caption", "Mode Select B "),
                                         .kind = K::Switch,
                                         .field = {"mode_select_b", 0x22A8, 7, 1, ""},
                                         .uv_only = true,
                                         .on = VN("Caption", "Memory"),
                                         .off = VN("Caption", "VFO")};
// This is the only ByteSwitch. It spans the whole byte 0x22BC instead of a single bit.
inline constexpr SettingDef kFcMode{.key = "fc_mode",
                                    .label = VN("Caption", "Frequency / Channel Mode "),
                                    .kind = K::ByteSwitch,
                                    .field = {"fc_mode", 0x22BC, 0, 8, ""},
                                    .uv_only = true,
                                    .on = VN("Caption", "Channel"),
                                    .off = VN("Caption", "Frequency")};
// These are bits 0 and 1 of 0x22D0. Bit 2 is outside the table, and bits 3-7 hold kTimeZone.
inline constexpr SettingDef kGroupCallMatch{.key = "group_call_match",
                                            .label = VN("Caption", "Group Call Match "),
                                            .kind = K::Switch,
                                            .field = {"group_call_match", 0x22D0, 0, 1, ""},
                                            .uv_only = true,
                                            .on = VN("Caption", "Yes"),
                                            .off = VN("Caption", "No")};
inline constexpr SettingDef kPrivateCallMatch{.key = "private_call_match",
                                              .label = VN("Caption", "Private Call Match "),
                                              .kind = K::Switch,
                                              .field = {"private_call_match", 0x22D0, 1, 1, ""},
                                              .uv_only = true,
                                              .on = VN("Caption", "Yes"),
                                              .off = VN("Caption", "No")};
// Five bits (3-7) can store the values 0-31.
inline constexpr SettingDef kTimeZone{.key = "time_zone",
                                      .label = VN("Caption", "Time Zone "),
                                      .kind = K::Choice,
                                      .field = {"time_zone", 0x22D0, 3, 5, ""},
                                      .uv_only = true,
                                      .choices = TimeZoneChoices};
// This is byte 0x22F5, right after the radio name's 32 bytes.
inline constexpr SettingDef kChannelsHangTime{.key = "channels_hang_time",
                                              .label = VN("Caption", "Channels Hang Time "),
                                              .kind = K::Choice,
                                              .field = {"channels_hang_time", 0x22F5, 0, 8, ""},
                                              .uv_only = true,
                                              .choices = ChannelsHangTimeChoices};
// This is bit 2 of 0x22F7, the only table field on that byte.
inline constexpr SettingDef kPublicZone{.key = "public_zone",
                                        .label = VN("Caption", "Public Zone "),
                                        .kind = K::Switch,
                                        .field = {"public_zone", 0x22F7, 2, 1, ""},
                                        .uv_only = true,
                                        .on = VN("Caption", "Yes"),
                                        .off = VN("Caption", "No")};
// Three bits (3-5) could hold 0-7, but .min and .max limit the setting to 0-5.
inline constexpr SettingDef kMicLevel{.key = "mic_level",
                                      .label = VN("Caption", "Mic Level "),
                                      .kind = K::Number,
                                      .field = {"mic_level", 0x2305, 3, 3, ""},
                                      .uv_only = true,
                                      .min = 0,
                                      .max = 5};
// This is bit 6 of the byte that holds kMicLevel. It has .inverted set, like kChannelFreeTone.
inline constexpr SettingDef kEditRadioId{.key = "edit_radio_id",
                                         .label = VN("Caption", "Edit Radio ID "),
                                         .kind = K::Switch,
                                         .field = {"edit_radio_id", 0x2305, 6, 1, ""},
                                         .uv_only = true,
                                         .on = VN("Caption", "Yes"),
                                         .off = VN("Caption", "No"),
                                         .inverted = true};
}  // namespace general_settings

// Every general setting, in the order the page and `settings` show them.
inline constexpr SettingDef kGeneralSettings[] = {
    general_settings::kRadioName,
    general_settings::kRadioId,
    general_settings::kIntroLine1,
    general_settings::kIntroLine2,
    general_settings::kIntroScreen,
    general_settings::kLeds,
    general_settings::kMonitorType,
    general_settings::kAllAlertTones,
    general_settings::kChannelFreeTone,
    general_settings::kTalkPermitTone,
    general_settings::kCallAlertToneDuration,
    general_settings::kBatterySaverPreamble,
    general_settings::kBatterySaverRx,
    general_settings::kTxPreamble,
    general_settings::kGroupCallHangTime,
    general_settings::kPrivateCallHangTime,
    general_settings::kVoxSensitivity,
    general_settings::kRxLowBatteryInterval,
    general_settings::kLoneWorkerResponse,
    general_settings::kLoneWorkerReminder,
    general_settings::kScanDigitalHangTime,
    general_settings::kScanAnalogueHangTime,
    general_settings::kBacklightTime,
    general_settings::kKeypadLockTime,
    general_settings::kPowerOnPassword,
    general_settings::kRadioPassword,
    general_settings::kPcPassword,
    general_settings::kRadioId1,
    general_settings::kRadioId2,
    general_settings::kRadioId3,
    general_settings::kTxMode,
    general_settings::kVoiceAnnouncement,
    general_settings::kModeSelectA,
    general_settings::kModeSelectB,
    general_settings::kFcMode,
    general_settings::kGroupCallMatch,
    general_settings::kPrivateCallMatch,
    general_settings::kTimeZone,
    general_settings::kChannelsHangTime,
    general_settings::kPublicZone,
    general_settings::kMicLevel,
    general_settings::kEditRadioId,
};

// The battery-saver switches are editable only for the MD-380 class.
bool BatterySaverEditable(int model);

// Blank templates: the factory general settings, the last-programmed date and the version of
// the software that made the template.
void FillGeneralSettingsDefaults(Codeplug& t, TemplateId id);

}  // namespace varnholt
