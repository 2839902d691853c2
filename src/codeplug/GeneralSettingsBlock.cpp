#include "codeplug/GeneralSettingsBlock.h"

#include <cstring>

#include "codeplug/BasicInfo.h"
#include "support/Translate.h"

namespace varnholt {

namespace {
std::string Ms(uint32_t ms) {
  return std::to_string(ms) + " ms";
}
std::string Secs(uint32_t s) {
  return std::to_string(s) + " secs";
}
}  // namespace

const ChoiceList& TalkPermitToneChoices() {
  static const ChoiceList l = {{0, VN("Caption", "None")},
                               {1, VN("Caption", "Digital")},
                               {2, VN("Caption", "Analogue")},
                               {3, VN("Caption", "Digital & Analogue")}};
  return l;
}

const ChoiceList& CallAlertToneDurationChoices() {
  static const ChoiceList l = [] {
    ChoiceList c = {{0, VN("Caption", "Continuous")}};
    for (uint32_t code = 1; code <= 240; ++code) c.push_back({code, Secs(code * 5)});
    return c;
  }();
  return l;
}

const ChoiceList& ScanDigitalHangTimeChoices() {
  static const ChoiceList l = MakeChoiceRange(5, 100, 5, [](uint32_t c) { return Ms(c * 100); });
  return l;
}

const ChoiceList& ScanAnalogueHangTimeChoices() {
  static const ChoiceList l = MakeChoiceRange(0, 100, 5, [](uint32_t c) { return Ms(c * 100); });
  return l;
}

const ChoiceList& LoneWorkerResponseChoices() {
  static const ChoiceList l =
      MakeChoiceRange(1, 255, 1, [](uint32_t c) { return std::to_string(c) + (c == 1 ? " min" : " mins"); });
  return l;
}

const ChoiceList& LoneWorkerReminderChoices() {
  static const ChoiceList l =
      MakeChoiceRange(1, 255, 1, [](uint32_t c) { return std::to_string(c) + (c == 1 ? " sec" : " secs"); });
  return l;
}

const ChoiceList& VoxSensitivityChoices() {
  static const ChoiceList l = MakeChoiceRange(1, 10, 1, [](uint32_t c) {
    if (c == 1) return std::string(VN("Caption", "1 .. high sensitivity"));
    if (c == 10) return std::string(VN("Caption", "10 .. low sensitivity"));
    return std::to_string(c);
  });
  return l;
}

const ChoiceList& TxPreambleChoices() {
  static const ChoiceList l = MakeChoiceRange(0, 144, 1, [](uint32_t c) { return Ms(c * 60); });
  return l;
}

const ChoiceList& RxLowBatteryIntervalChoices() {
  static const ChoiceList l = MakeChoiceRange(0, 127, 1, [](uint32_t c) { return Secs(c * 5); });
  return l;
}

const ChoiceList& BacklightTimeChoices() {
  static const ChoiceList l = {{0, VN("Caption", "Always")},
                               {1, VN("Caption", "5 secs")},
                               {2, VN("Caption", "10 secs")},
                               {3, VN("Caption", "15 secs")}};
  return l;
}

const ChoiceList& KeypadLockTimeChoices() {
  static const ChoiceList l = {{255, VN("Caption", "Manual")},
                               {1, VN("Caption", "5 secs")},
                               {2, VN("Caption", "10 secs")},
                               {3, VN("Caption", "15 secs")}};
  return l;
}

const ChoiceList& CallHangTimeChoices() {
  static const ChoiceList l = MakeChoiceRange(0, 70, 5, [](uint32_t c) { return Ms(c * 100); });
  return l;
}

const ChoiceList& VoiceAnnouncementChoices() {
  static const ChoiceList l = {{0, VN("Caption", "Off")}, {1, VN("Caption", "English")}};
  return l;
}

const ChoiceList& ChannelsHangTimeChoices() {
  static const ChoiceList l = MakeChoiceRange(0, 70, 5, [](uint32_t c) {
    if (c == 0) return std::string("0 sec");
    return std::to_string(c / 10) + "." + std::to_string(c % 10) + " sec";
  });
  return l;
}

const ChoiceList& TimeZoneChoices() {
  static const ChoiceList l = MakeChoiceRange(0, 24, 1, [](uint32_t c) {
    int h = static_cast<int>(c) - 12;
    if (h == 0) return std::string("utc");
    int a = h < 0 ? -h : h;
    // Single-digit hours get one more space so that the texts line up.
    return std::string("utc ") + (a < 10 ? " " : "") + (h < 0 ? "-" : "+") + std::to_string(a) + " hour";
  });
  return l;
}

const ChoiceList& TxModeChoices() {
  static const ChoiceList l = {{0, VN("Caption", "Last Call CH")},
                               {1, VN("Caption", "Last Call CH + Hand CH")},
                               {2, VN("Caption", "Designed CH")},
                               {3, VN("Caption", "Designed CH + Hand CH")}};
  return l;
}

bool BatterySaverEditable(int model) {
  return IsSmallClass(model);
}

void FillGeneralSettingsDefaults(Codeplug& t, TemplateId id) {
  auto& im = t.image;
  if (im.size() < kGeneralSettingsEnd) return;
  const bool uv = id != TemplateId::BLANK_MD390;
  const bool dm1701 = id == TemplateId::BLANK_DM1701;
  // The date the factory templates were made (BCD year, month, day, hour, minute, second).
  const uint8_t made[7] = {0x20, 0x26, 0x01, 0x15, 0x12, 0x00, 0x00};
  std::memcpy(im.data() + kLastProgrammedOffset, made, sizeof made);
  // Boot-up lines and radio name: empty, every unit 0x0000.
  std::memset(im.data() + kIntroLine1Offset, 0, 40);
  std::memset(im.data() + kRadioNameOffset, 0, 32);

  const uint8_t flags[] = {
      0xFE,  // 0x22A5: LEDs on, open squelch, "Designed CH + Hand CH"
      0x3F,  // 0x22A6: battery saver yes/yes, all tones on, channel-free tone off, no power-on password
      0xFA,  // 0x22A7: voice announcement English, logo
      0xFF,  // 0x22A8: memory / memory
      0xD2,
      0x04,
      0x00,
      0x00,                               // 0x22A9: radio ID 1234
      static_cast<uint8_t>(uv ? 10 : 5),  // 0x22AD: preamble 600 / 300 ms
      30,
      40,  // 0x22AE, 0x22AF: call hang times 3000 / 4000 ms
      3,   // 0x22B0: VOX 3
      0,
      0,   // 0x22B1, 0x22B2
      24,  // 0x22B3: low battery every 120 secs
      0,   // 0x22B4: continuous
      1,
      10,  // 0x22B5, 0x22B6: lone worker 1 min / 10 secs
      0,   // 0x22B7
      10,
      10,    // 0x22B8, 0x22B9: scan hang times 1000 ms
      0x00,  // 0x22BA: backlight always
      0xFF,  // 0x22BB: keypad lock manual
      0xFF,  // 0x22BC: channel mode
      0x00,
      0x00,
      0x00,
      0x00,  // 0x22BD: power-on password (not in force)
  };
  std::memcpy(im.data() + kGeneralFlagsOffset, flags, sizeof flags);
  // The MD-380-class factory codeplug carries a radio programming password of zeros.
  std::memset(im.data() + kRadioPasswordOffset, uv ? 0xFF : 0x00, 4);
  std::memset(im.data() + kPcPasswordOffset, 0xFF, 8);
  // 0x22D0: call match yes/yes; time zone "utc  +8 hour" (UV) or 31, outside the list.
  im[0x22D0] = static_cast<uint8_t>((uv ? 20 : 31) << 3 | 0x07);
  im[0x22F5] = uv ? 30 : 0xFF;  // channels hang time 3.0 sec
  im[0x22F7] = 0xFF;            // public zone yes
  if (uv && !dm1701)
    for (uint32_t n = 1; n <= 3; ++n) {
      uint8_t* p = im.data() + 0x22F9 + 4 * (n - 1);
      p[0] = static_cast<uint8_t>(n);
      p[1] = p[2] = p[3] = 0;
    }
  // 0x2305: edit radio ID no (bit 6 set), microphone level 2 (7 in the MD-380-class and DM-1701 ones).
  im[0x2305] = (uv && !dm1701) ? 0xD7 : 0xFF;
}

}  // namespace varnholt
