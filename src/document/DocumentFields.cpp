/*
 * Holds the tables that tie each document block's keys to bytes of a codeplug image, and the code
 * that turns those bytes into document text and back. Caption lists give choice fields their
 * words, field tables describe each record's keys, and Parts and DocumentBlocks say where a
 * block's records lie, how many there are and which image regions the block owns. FormatValue and
 * ParseValue then read or write one field of one record, using the tone, frequency and text
 * helpers. Every table is a function-local static built on its first call, so the references and
 * function pointers the tables hold to each other stay valid for the whole run. ModelFromName,
 * ModelName and ModelString map between model values and their names.
 */
#include "document/DocumentFields.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <utility>

#include "codeplug/BasicInfo.h"
#include "codeplug/ButtonsBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/DtmfBlock.h"
#include "codeplug/EmergencySystemBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/GeneralSettingsBlock.h"
#include "codeplug/GpsBlock.h"
#include "codeplug/MenusBlock.h"
#include "codeplug/PrivacyKeyBlock.h"
#include "codeplug/RxGroupBlock.h"
#include "codeplug/ScanListBlock.h"
#include "codeplug/TextMessageBlock.h"
#include "codeplug/VfoBlock.h"
#include "codeplug/ZoneBlock.h"
#include "support/Translate.h"

namespace varnholt {

namespace {

namespace cf = channel_fields;

// ---------------------------------------------------------------- caption lists

ChoiceList Items(std::initializer_list<std::pair<uint32_t, const char*>> items) {
  // Items keep the order given, which is the order AcceptedValues and the error text of ParseValue
  // list them in. Codes need not be ordered or contiguous.
  ChoiceList l;
  for (const auto& [code, caption] : items) l.push_back({code, caption});
  return l;
}

// A page's items without the trailing blank the pages put after their captions.
ChoiceList Trimmed(const ValueItems& items) {
  // ValueItems pairs are (text, code), the reverse of ChoiceItem. The code is widened to uint32_t
  // and the caption loses its trailing blank.
  ChoiceList l;
  for (const auto& [text, code] : items) l.push_back({static_cast<uint32_t>(code), TrimAscii(text)});
  return l;
}

// Each list is a function-local static built on its first call, so the returned reference never
// dangles. They are functions and not globals because field rows store them as `const ChoiceList&
// (*)()`, which lets a row name a list before that list exists.
#define CHOICES(name, ...)                            \
  const ChoiceList& name() {                          \
    static const ChoiceList l = Items({__VA_ARGS__}); \
    return l;                                         \
  }

// Codes follow the stored values, not the caption order. For example, BandwidthChoices skips 1 and
// SquelchModeChoices lists 1 before 0. A stored value with no caption here is written by
// FormatValue as its decimal number.
CHOICES(ModeChoices, {1, "Analogue"}, {2, "Digital"})
CHOICES(BandwidthChoices, {0, "12.5kHz"}, {2, "25kHz"})
CHOICES(SquelchModeChoices, {1, "Normal"}, {0, "Hard"})
CHOICES(TimeSlotChoices, {1, "1"}, {2, "2"})
CHOICES(PrivacyModeChoices, {0, "None"}, {1, "Basic"}, {2, "Enhanced"})
CHOICES(LowMidHighChoices, {0, "Low"}, {1, "Mid"}, {2, "High"})
CHOICES(QtReverseSmallChoices, {0, "180 deg"}, {1, "120 deg"})
CHOICES(QtReverseUvChoices, {0, "180 deg"}, {1, "120 deg"}, {2, "240 deg"}, {3, "Silent"})
CHOICES(PowerSmallChoices, {0, "Low"}, {1, "High"})
CHOICES(PowerUvChoices, {0, "Low"}, {2, "Mid"}, {3, "High"})
CHOICES(AdmitChoices, {0, "Always"}, {1, "Channel Free"}, {2, "Correct CTCSS / CDCSS"}, {3, "Colour Code"})
CHOICES(InCallChoices, {0, "Always"}, {1, "Follow Admit Criteria"}, {2, "Tx Interrupt"})
CHOICES(NonQtChoices, {0, "259.2 Hz"}, {1, "55.2 Hz"}, {3, "None"})
CHOICES(DcdmChoices, {1, "Off"}, {0, "Leader"}, {2, "MS"})
CHOICES(NoneChoices, {0, "None"})
CHOICES(SelectedChoices, {0, "Selected"})
CHOICES(CallTypeChoices, {1, "Group call"}, {2, "Private call"}, {3, "All call"})
CHOICES(ScanPriorityChoices, {0, "Selected"}, {0xFFFF, "None"})
CHOICES(ScanTxChoices, {0, "Selected"}, {0xFFFF, "Last Active Channel"})
CHOICES(OneTouchModeChoices, {0, "None"}, {1, "Digital"}, {2, "Analogue"})
CHOICES(OneTouchCallChoices, {0, "Call"}, {1, "Text Message"})
CHOICES(OneTouchDtmfChoices, {0, "DTMF-1"}, {1, "DTMF-2"}, {2, "DTMF-3"}, {3, "DTMF-4"})
#undef CHOICES

const ChoiceList& TimeoutChoices() {
  // Code n means n times 15 seconds: code 4 is "60 secs" and the top code 37 is "555 secs". Code 0
  // is "Infinite".
  static const ChoiceList l = [] {
    ChoiceList v{{0, "Infinite"}};
    for (uint32_t n = 1; n <= 37; ++n) v.push_back({n, std::to_string(n * 15) + " secs"});
    return v;
  }();
  return l;
}
const ChoiceList& RekeyChoices() {
  // Code n is n seconds for 1 to 255, and 0 is "None".
  static const ChoiceList l = [] {
    ChoiceList v{{0, "None"}};
    for (uint32_t n = 1; n <= 255; ++n) v.push_back({n, std::to_string(n) + " secs"});
    return v;
  }();
  return l;
}
const ChoiceList& GpsSystemChoices() {
  // Code 0 is "None" and codes 1 to 16 are captioned by their own number.
  static const ChoiceList l = [] {
    ChoiceList v{{0, "None"}};
    for (uint32_t n = 1; n <= 16; ++n) v.push_back({n, std::to_string(n)});
    return v;
  }();
  return l;
}
const ChoiceList& SignallingChoices() {
  // Code 0 is "Off" and codes 1 to 4 are "DTMF 1" to "DTMF 4".
  static const ChoiceList l = [] {
    ChoiceList v{{0, "Off"}};
    for (uint32_t n = 1; n <= 4; ++n) v.push_back({n, "DTMF " + std::to_string(n)});
    return v;
  }();
  return l;
}
const ChoiceList& AlarmTypeChoices() {
  // Codes 0 to 3 take their captions from AlarmTypeText.
  static const ChoiceList l = [] {
    ChoiceList v;
    for (uint32_t n = 0; n < 4; ++n) v.push_back({n, AlarmTypeText(n)});
    return v;
  }();
  return l;
}
const ChoiceList& AlarmModeChoices() {
  // Codes 0 to 2 take their captions from AlarmModeText.
  static const ChoiceList l = [] {
    ChoiceList v;
    for (uint32_t n = 0; n < 3; ++n) v.push_back({n, AlarmModeText(n)});
    return v;
  }();
  return l;
}
const ChoiceList& PoliteRetriesChoices() {
  // All 16 codes, 0 to 15, take their captions from PoliteRetriesText.
  static const ChoiceList l = [] {
    ChoiceList v;
    for (uint32_t n = 0; n <= 15; ++n) v.push_back({n, PoliteRetriesText(n)});
    return v;
  }();
  return l;
}
const ChoiceList& SecondsTenToTwoMinutes() {
  // Here the caption is the code itself in seconds. This differs from the lists below, whose codes
  // are scaled into milliseconds.
  static const ChoiceList l = MakeChoiceRange(10, 120, 10, [](uint32_t n) { return std::to_string(n) + " secs"; });
  return l;
}
const ChoiceList& WakeupTimeoutChoices() {
  // Code n is shown as n times 25 ms, so code 5 is "125 ms" and code 15 is "375 ms".
  static const ChoiceList l = MakeChoiceRange(5, 15, 1, [](uint32_t n) { return std::to_string(n * 25) + " ms"; });
  return l;
}
const ChoiceList& HoldTimeChoices() {
  static const ChoiceList l =
      MakeChoiceRange(kHoldTimeMin, kHoldTimeMax, 1, [](uint32_t n) { return std::to_string(n * 25) + " ms"; });
  return l;
}
const ChoiceList& SampleTimeChoices() {
  static const ChoiceList l =
      MakeChoiceRange(kSampleTimeMin, kSampleTimeMax, 1, [](uint32_t n) { return std::to_string(n * 250) + " ms"; });
  return l;
}
const ChoiceList& GpsIntervalChoices() {
  // The codes start at 1. The report_interval row gets its "Off" value from none_value instead of
  // from this list.
  static const ChoiceList l = MakeChoiceRange(1, kGpsIntervalMax, 1, [](uint32_t n) { return GpsIntervalText(n); });
  return l;
}
const ChoiceList& FrequencyStepChoices() {
  static const ChoiceList l = [] {
    ChoiceList v;
    // One entry for each of the kVfoStepCount steps. Captions are trimmed of blanks so they
    // compare cleanly with typed text.
    for (uint32_t n = 0; n < kVfoStepCount; ++n) v.push_back({n, TrimAscii(FrequencyStepText(n))});
    return v;
  }();
  return l;
}
const ChoiceList& BandChoices() {
  static const ChoiceList l = [] {
    ChoiceList v;
    // The four band codes 0 to 3, which band_a takes as they are.
    for (uint32_t n = 0; n < 4; ++n) v.push_back({n, TrimAscii(BandCaption(static_cast<int>(n)))});
    return v;
  }();
  return l;
}
const ChoiceList& BandBChoices() {
  // Band B takes the same four codes plus 0xFF "None", so band B may be left unset while band A
  // may not.
  static const ChoiceList l = [] {
    ChoiceList v = BandChoices();
    v.push_back({0xFF, "None"});
    return v;
  }();
  return l;
}
const ChoiceList& DtmfTime10Choices() {
  // The page item lists with their trailing blanks removed, used by the DTMF system and decode
  // rows. Each list is built once and kept.
  static const ChoiceList l = Trimmed(DtmfTimeItems(10));
  return l;
}
const ChoiceList& DtmfTime3Choices() {
  static const ChoiceList l = Trimmed(DtmfTimeItems(3));
  return l;
}
const ChoiceList& DKeyChoices() {
  static const ChoiceList l = Trimmed(DKeyItems());
  return l;
}
const ChoiceList& NextSequenceChoices() {
  static const ChoiceList l = Trimmed(NextSequenceItems());
  return l;
}
const ChoiceList& AutoResetChoices() {
  static const ChoiceList l = Trimmed(AutoResetItems());
  return l;
}
const ChoiceList& PttIdChoices() {
  static const ChoiceList l = Trimmed(PttIdItems());
  return l;
}
const ChoiceList& GroupCodeChoices() {
  static const ChoiceList l = Trimmed(GroupCodeItems());
  return l;
}
const ChoiceList& ResponseTypeChoices() {
  static const ChoiceList l = Trimmed(ResponseTypeItems());
  return l;
}
const ChoiceList& DecodeTypeChoices() {
  static const ChoiceList l = Trimmed(DecodeTypeItems());
  return l;
}
const ChoiceList& AckChoices() {
  static const ChoiceList l = Trimmed(AckItems());
  return l;
}
const ChoiceList& AckDelayChoices() {
  static const ChoiceList l = Trimmed(AckDelayItems());
  return l;
}

// ---------------------------------------------------------------- field tables

constexpr FieldClass kSmall = FieldClass::Md380;
// A row tagged kSmall or kUv applies only to models of that class, as DocFieldApplies decides.
// Rows left at FieldClass::Both apply to every model.
constexpr FieldClass kUv = FieldClass::Uv;
using K = DocKind;

// `special` lists the stored values that are not record references and their captions. The default
// is NoneChoices, where 0 is "None". Scan lists pass 0 "Selected" and 0xFFFF.
DocField Ref(std::string_view key, FieldDef f, RefTarget target, const ChoiceList& (*special)() = NoneChoices) {
  return DocField{.key = key, .field = f, .kind = K::Reference, .choices = special, .target = target};
}
// With invert set, a stored 0 reads as true and a stored 1 as false, both in FormatValue and in
// ParseValue.
DocField Bool(std::string_view key, FieldDef f, bool invert = false) {
  return DocField{.key = key, .field = f, .kind = K::Bool, .invert = invert};
}
// The row is a choice whose captions come from `choices`. `cls` limits it to one model class, and
// FieldClass::Both keeps it for every model.
DocField Choice(std::string_view key, FieldDef f, const ChoiceList& (*choices)(), FieldClass cls = FieldClass::Both) {
  return DocField{.key = key, .field = f, .kind = K::Choice, .cls = cls, .choices = choices};
}
DocField Number(std::string_view key, FieldDef f, FieldClass cls = FieldClass::Both, int bias = 0) {
  // The document shows the stored value plus `bias`. With bias 1, a stored 0 appears as 1 and a
  // typed 1 is stored as 0.
  return DocField{.key = key, .field = f, .kind = K::Number, .cls = cls, .bias = bias};
}
DocField Shadow(DocField f) {
  // Returns a copy of the row with only `shadow` set. The key, field and class stay as given.
  f.shadow = true;
  return f;
}

// The channel record, in the order a person reads a channel. Fields of one class only share
// their key with the other class's field of the same meaning (tx_power, squelch, qt_reverse),
// so a channel moves between the classes with the values both understand.
const std::vector<DocField>& ChannelDocFields() {
  // The table is built once. For tx_power, squelch and qt_reverse there is one row per class, each
  // pointing at a different stored field. The shadow rows carry the opposite class: md380_squelch
  // is tagged kUv, so on a UV-class model it reads the kSquelchMode field that kSmall models edit.
  static const std::vector<DocField> t = {
      Choice("mode", cf::kMode, ModeChoices),
      {.key = "rx_freq", .field = cf::kRxFreq, .kind = K::Frequency},
      {.key = "tx_freq", .field = cf::kTxFreq, .kind = K::Frequency},
      Choice("bandwidth", cf::kBandwidth, BandwidthChoices),
      Choice("tx_power", cf::kTxPower, PowerSmallChoices, kSmall),
      Choice("tx_power", cf::kTxPowerLevel, PowerUvChoices, kUv),
      Choice("squelch", cf::kSquelchMode, SquelchModeChoices, kSmall),
      Number("squelch", cf::kSquelchLevel, kUv),
      {.key = "rx_tone", .field = cf::kRxTone, .kind = K::Tone},
      {.key = "tx_tone", .field = cf::kTxTone, .kind = K::Tone},
      Number("colour_code", cf::kColourCode),
      Choice("time_slot", cf::kTimeSlot, TimeSlotChoices),
      Ref("contact", cf::kContact, RefTarget::Contact),
      Ref("rx_group", cf::kRxGroup, RefTarget::RxGroup),
      Ref("scan_list", cf::kScanList, RefTarget::ScanList),
      Ref("emergency_system", cf::kEmergencySystem, RefTarget::EmergencySystem),
      Choice("admit_criteria", cf::kAdmitCriteria, AdmitChoices),
      Choice("in_call_criteria", cf::kInCallCriteria, InCallChoices),
      Choice("tx_timeout", cf::kTxTimeout, TimeoutChoices),
      Choice("rekey_delay", cf::kRekeyDelay, RekeyChoices),
      Bool("talk_around", cf::kTalkAround),
      Bool("rx_only", cf::kRxOnly),
      Bool("vox", cf::kVox),
      Bool("lone_worker", cf::kLoneWorker),
      Bool("auto_scan", cf::kAutoScan),
      Choice("rx_rel_freq", cf::kRxRelFreq, LowMidHighChoices),
      Choice("tx_rel_freq", cf::kTxRelFreq, LowMidHighChoices),
      Choice("privacy_mode", cf::kPrivacyMode, PrivacyModeChoices),
      Number("privacy_key", cf::kPrivacyKey, FieldClass::Both, 1),
      Bool("private_call_confirmed", cf::kPrivateCallConfirmed),
      Bool("data_call_confirmed", cf::kDataCallConfirmed),
      Bool("emergency_alarm_ack", cf::kEmergencyAlarmAck),
      Bool("compressed_udp_header", cf::kCompressedUdpHeader, true),
      Bool("tx_gps_info", cf::kTxGpsInfo, true),
      Bool("rx_gps_info", cf::kRxGpsInfo, true),
      Choice("gps_system", cf::kGpsSystem, GpsSystemChoices),
      Choice("dcdm", cf::kDcdm, DcdmChoices, kUv),
      Choice("qt_reverse", cf::kQtReverse, QtReverseSmallChoices, kSmall),
      Choice("qt_reverse", cf::kQtReverse2, QtReverseUvChoices, kUv),
      Choice("non_qt", cf::kNonQt, NonQtChoices, kUv),
      Choice("rx_signalling", cf::kRxSignalling, SignallingChoices),
      Choice("tx_signalling", cf::kTxSignalling, SignallingChoices),
      Bool("reverse_burst", cf::kReverseBurst),
      Bool("display_ptt_id", cf::kDisplayPttId, true),
      Bool("decode_1", cf::kDecode1),
      Bool("decode_2", cf::kDecode2),
      Bool("decode_3", cf::kDecode3),
      Bool("decode_4", cf::kDecode4),
      Bool("decode_5", cf::kDecode5),
      Bool("decode_6", cf::kDecode6),
      Bool("decode_7", cf::kDecode7),
      Bool("decode_8", cf::kDecode8),
      // The other class's fields, where the records of this class still hold them.
      Shadow(Choice("md380_squelch", cf::kSquelchMode, SquelchModeChoices, kUv)),
      Shadow(Choice("md380_tx_power", cf::kTxPower, PowerSmallChoices, kUv)),
      Shadow(Choice("md380_qt_reverse", cf::kQtReverse, QtReverseSmallChoices, kUv)),
      Shadow(Number("uv_squelch", cf::kSquelchLevel, kSmall)),
      Shadow(Choice("uv_tx_power", cf::kTxPowerLevel, PowerUvChoices, kSmall)),
      Shadow(Choice("uv_qt_reverse", cf::kQtReverse2, QtReverseUvChoices, kSmall)),
      Shadow(Choice("uv_non_qt", cf::kNonQt, NonQtChoices, kSmall)),
      Shadow(Choice("uv_dcdm", cf::kDcdm, DcdmChoices, kSmall)),
  };
  return t;
}

// The VFO records: the channel rows of the fields the VFO page edits, and the step.
const std::vector<DocField>& VfoDocFields() {
  // Rows tagged kSmall are dropped. Every other channel row whose field name appears in kVfoFields
  // is kept, and that includes the kUv-tagged shadow rows. The outer loop runs over the channel
  // rows, so the VFO keys follow channel order, not kVfoFields order. frequency_step comes last.
  static const std::vector<DocField> t = [] {
    std::vector<DocField> v;
    for (const DocField& f : ChannelDocFields()) {
      if (f.cls == kSmall) continue;
      for (const FieldDef& vf : kVfoFields)
        if (vf.name == f.field.name) v.push_back(f);
    }
    v.push_back(Choice("frequency_step", vfo_fields::kFrequencyStep, FrequencyStepChoices));
    return v;
  }();
  return t;
}

const std::vector<DocField>& ContactDocFields() {
  // A contact record's DMR ID, call type and receive-tone flag. The name is read through the
  // contacts part's name_offset, not through this table.
  static const std::vector<DocField> t = {
      Number("id", contact_fields::kDmrId),
      Choice("call_type", contact_fields::kCallType, CallTypeChoices),
      Bool("rx_tone", contact_fields::kRxTone),
  };
  return t;
}

const std::vector<DocField>& EmergencyHeaderDocFields() {
  namespace eh = emergency_header_fields;
  // Fields of the one header record that sits in front of the emergency systems. The emergency
  // part reads it with count Fixed1.
  static const std::vector<DocField> t = {
      Bool("radio_disable_decode", eh::kRadioDisableDecode),
      Bool("remote_monitor_decode", eh::kRemoteMonitorDecode),
      Bool("emergency_remote_monitor_decode", eh::kEmergencyRemoteMonitorDecode),
      Choice("remote_monitor_duration", eh::kRemoteMonitorDuration, SecondsTenToTwoMinutes),
      Choice("remote_sync_wakeup_tx_timeout", eh::kWakeupTxTimeout, WakeupTimeoutChoices),
      Number("tx_wakeup_message_limit", eh::kWakeupMessageLimit),
  };
  return t;
}

const std::vector<DocField>& EmergencySystemDocFields() {
  namespace ef = emergency_fields;
  // polite_retries is a choice because its codes carry captions from PoliteRetriesText.
  // impolite_retries is written as a plain number.
  static const std::vector<DocField> t = {
      Choice("alarm_type", ef::kAlarmType, AlarmTypeChoices),
      Choice("alarm_mode", ef::kAlarmMode, AlarmModeChoices),
      Number("impolite_retries", ef::kImpoliteRetries),
      Choice("polite_retries", ef::kPoliteRetries, PoliteRetriesChoices),
      Choice("hot_mic_duration", ef::kHotMicDuration, SecondsTenToTwoMinutes),
      Ref("revert_channel", ef::kRevertChannel, RefTarget::Channel),
  };
  return t;
}

const std::vector<DocField>& ScanListDocFields() {
  namespace sf = scan_list_fields;
  // The two priority rows take 0 "Selected" and 0xFFFF "None" as their special values. The
  // transmit row reads 0xFFFF as "Last Active Channel" instead.
  static const std::vector<DocField> t = {
      Ref("priority_channel_1", sf::kPriority1, RefTarget::Channel, ScanPriorityChoices),
      Ref("priority_channel_2", sf::kPriority2, RefTarget::Channel, ScanPriorityChoices),
      Ref("tx_designated_channel", sf::kTxChannel, RefTarget::Channel, ScanTxChoices),
      Choice("signalling_hold_time", sf::kHoldTime, HoldTimeChoices),
      Choice("priority_sample_time", sf::kSampleTime, SampleTimeChoices),
  };
  return t;
}

uint32_t GpsChannelNone(int entry) {
  // The stored value that means "none" depends on the entry and the field, so each row's
  // none_value takes the entry index. FormatValue and ParseValue compare against it before they
  // look at any caption.
  return GpsNoneValue(entry, gps_fields::kRevertChannel);
}
uint32_t GpsIntervalNone(int entry) {
  return GpsNoneValue(entry, gps_fields::kReportInterval);
}
uint32_t GpsContactNone(int entry) {
  return GpsNoneValue(entry, gps_fields::kDestinationContact);
}
const ChoiceList& EmptyChoices() {
  // GPS references have no special captions. Their only value that is not a reference is the one
  // given by none_value.
  static const ChoiceList l;
  return l;
}

const std::vector<DocField>& GpsDocFields() {
  // Designated initialisers are used so each row can set none_value and none_caption. For example,
  // a revert channel equal to GpsChannelNone(entry) is written as "Current Channel".
  static const std::vector<DocField> t = {
      {.key = "revert_channel",
       .field = gps_fields::kRevertChannel,
       .kind = K::Reference,
       .choices = EmptyChoices,
       .target = RefTarget::Channel,
       .none_value = GpsChannelNone,
       .none_caption = "Current Channel"},
      {.key = "report_interval",
       .field = gps_fields::kReportInterval,
       .kind = K::Choice,
       .choices = GpsIntervalChoices,
       .none_value = GpsIntervalNone,
       .none_caption = "Off"},
      {.key = "destination_contact",
       .field = gps_fields::kDestinationContact,
       .kind = K::Reference,
       .choices = EmptyChoices,
       .target = RefTarget::Contact,
       .none_value = GpsContactNone,
       .none_caption = "None"},
  };
  return t;
}

const std::vector<DocField>& DtmfSystemDocFields() {
  namespace ds = dtmf_system_fields;
  // keyup_encode and keydown_encode are Digits rows at the encode fields' offsets. FieldBytes
  // gives every Digits row 16 bytes, whatever widths its FieldDef holds.
  static const std::vector<DocField> t = {
      Choice("first_digit_delay", ds::kFirstDigitDelay, DtmfTime10Choices),
      Choice("first_digit_time", ds::kFirstDigitTime, DtmfTime3Choices),
      Choice("digit_duration_time", ds::kDigitDuration, DtmfTime3Choices),
      Choice("digit_interval_time", ds::kDigitInterval, DtmfTime3Choices),
      Choice("star_hash_digit_time", ds::kStarHashTime, DtmfTime3Choices),
      Choice("d_key_assignment", ds::kDKey, DKeyChoices),
      Choice("next_sequence", ds::kNextSequence, NextSequenceChoices),
      Choice("auto_reset_time", ds::kAutoReset, AutoResetChoices),
      Bool("side_tone", ds::kSideTone),
      Choice("ptt_id", ds::kPttId, PttIdChoices),
      Choice("group_code", ds::kGroupCode, GroupCodeChoices),
      {.key = "keyup_encode", .field = {"keyup_encode", ds::kKeyUpEncode.offset, 0, 0, ""}, .kind = K::Digits},
      {.key = "keydown_encode", .field = {"keydown_encode", ds::kKeyDownEncode.offset, 0, 0, ""}, .kind = K::Digits},
  };
  return t;
}

const std::vector<DocField>& DtmfEncodeDocFields() {
  // The whole encode record, from offset 0, is one digit string.
  static const std::vector<DocField> t = {{.key = "digits", .field = {"digits", 0, 0, 0, ""}, .kind = K::Digits}};
  return t;
}

const std::vector<DocField>& DtmfDecodeDocFields() {
  namespace dd = dtmf_decode_fields;
  // dtmf_id is the digit string at the decode record's kDtmfId offset. revert_channel takes 0 as
  // "Selected" in place of a channel.
  static const std::vector<DocField> t = {
      {.key = "dtmf_id", .field = {"dtmf_id", dd::kDtmfId.offset, 0, 0, ""}, .kind = K::Digits},
      Choice("response_type", dd::kResponseType, ResponseTypeChoices),
      Choice("decode_type", dd::kDecodeType, DecodeTypeChoices),
      Choice("ack", dd::kAck, AckChoices),
      Choice("ack_delay_time", dd::kAckDelay, AckDelayChoices),
      Ref("revert_channel", dd::kRevertChannel, RefTarget::Channel, SelectedChoices),
  };
  return t;
}

const std::vector<DocField>& BasicKeyDocFields() {
  // Two bytes, written by FormatValue as four hexadecimal digits.
  static const std::vector<DocField> t = {{.key = "key", .field = {"key", 0, 0, 0, ""}, .kind = K::HexKey, .units = 2}};
  return t;
}
const std::vector<DocField>& EnhancedKeyDocFields() {
  // kEnhancedKeySize bytes, written as twice that many hexadecimal digits.
  static const std::vector<DocField> t = {
      {.key = "key", .field = {"key", 0, 0, 0, ""}, .kind = K::HexKey, .units = kEnhancedKeySize}};
  return t;
}

bool OneTouchDigital(const uint8_t* e) {
  // These predicates look at the raw entry bytes. The one-touch rows use them as `applies`, which
  // makes a row count only for entries in the matching mode.
  return ReadOneTouchMode(e) == OneTouchMode::Digital;
}
bool OneTouchAnalogue(const uint8_t* e) {
  return ReadOneTouchMode(e) == OneTouchMode::Analogue;
}
bool OneTouchText(const uint8_t* e) {
  // The entry must be digital, and the low two bits of its first byte must be 1, the code
  // OneTouchCallChoices captions "Text Message".
  return OneTouchDigital(e) && (e[0] & 3) == 1;
}

const std::vector<DocField>& OneTouchDocFields() {
  // Bytes mean different things by mode. call_type and dtmf_system share one FieldDef in byte 0,
  // and text_message and dtmf_encode share byte 1. The `applies` predicate decides which key a
  // given entry shows.
  static const std::vector<DocField> t = {
      Choice("mode", {"mode", 0, 4, 2, ""}, OneTouchModeChoices),
      {.key = "call_type",
       .field = {"call_type", 0, 0, 2, ""},
       .kind = K::Choice,
       .choices = OneTouchCallChoices,
       .applies = OneTouchDigital},
      {.key = "contact",
       .field = {"contact", 2, 0, 16, ""},
       .kind = K::Reference,
       .choices = NoneChoices,
       .target = RefTarget::Contact,
       .applies = OneTouchDigital},
      {.key = "text_message", .field = {"text_message", 1, 0, 8, ""}, .kind = K::Number, .applies = OneTouchText},
      {.key = "dtmf_system",
       .field = {"dtmf_system", 0, 0, 2, ""},
       .kind = K::Choice,
       .choices = OneTouchDtmfChoices,
       .applies = OneTouchAnalogue},
      {.key = "dtmf_encode", .field = {"dtmf_encode", 1, 0, 8, ""}, .kind = K::Number, .applies = OneTouchAnalogue},
  };
  return t;
}

const std::vector<DocField>& NumberKeyDocFields() {
  // Each number key is a two-byte record holding a contact reference, where 0 is "None".
  static const std::vector<DocField> t = {Ref("contact", {"contact", 0, 0, 16, ""}, RefTarget::Contact)};
  return t;
}

// Offsets from the basic information block at image 0x135.
constexpr uint16_t FromBasic(size_t image_offset) {
  // The result is relative to s.basic_info, which is the base of the basic part.
  return static_cast<uint16_t>(image_offset - kBasicInfoOffset);
}

const std::vector<DocField>& BasicDocFields() {
  // The band fields use the basic_info field definitions. The other four rows sit at offsets taken
  // from the image: a 16-byte ASCII serial, two 4-byte versions and a 7-byte date.
  static const std::vector<DocField> t = {
      Choice("band_a", basic_info_fields::kBandA, BandChoices),
      Choice("band_b", basic_info_fields::kBandB, BandBChoices),
      {.key = "serial_number",
       .field = {"serial_number", FromBasic(kSerialNumberOffset), 0, 0, ""},
       .kind = K::Ascii,
       .units = 16},
      {.key = "hardware_version",
       .field = {"hardware_version", FromBasic(kHardwareVersionOffset), 0, 0, ""},
       .kind = K::Version},
      {.key = "last_programmed",
       .field = {"last_programmed", FromBasic(kLastProgrammedOffset), 0, 0, ""},
       .kind = K::Date},
      {.key = "cps_version", .field = {"cps_version", FromBasic(kCpsVersionOffset), 0, 0, ""}, .kind = K::Version},
  };
  return t;
}

// ---------------------------------------------------------------- where the records lie

size_t At(size_t block, size_t offset) {
  // A block base of 0 means the block is absent. The result stays 0 so that a sub-table of an
  // absent block is absent too, instead of becoming a small offset from 0.
  return block ? block + offset : 0;
}
int Fixed1(const Codeplug&) {
  // The count for parts that always hold exactly one record.
  return 1;
}

std::span<const SettingDef> GeneralTable(int) {
  // general and menus use the same settings table for every model, while buttons depend on the
  // model.
  return kGeneralSettings;
}
std::span<const SettingDef> MenuTable(int) {
  return MenuSettings();
}
std::span<const SettingDef> ButtonTable(int model) {
  return ButtonSettings(model);
}

void InitChannel(Codeplug& s, int i) {
  // The init functions write a fresh record at list index i when a document adds a record there.
  InitChannelRecord(s, i, u"");
}
void InitContact(Codeplug& s, int i) {
  // The contact gets "New contact" as its name, and only when ContactRecord returns a record for
  // i.
  if (uint8_t* r = ContactRecord(s, i)) MakeContactRecord(r, u"New contact");
}
void InitGroup(Codeplug& s, int i) {
  InitGroupRecord(s, i, u"");
}
void InitZone(Codeplug& s, int i) {
  InitZoneRecord(s, i, u"");
}
void InitScanList(Codeplug& s, int i) {
  InitScanListRecord(s, i, u"");
}
void InitEmergencySystem(Codeplug& s, int i) {
  MakeEmergencySystem(s, i, u"");
}
void InitTextMessage(Codeplug& s, int i) {
  // Unlike the other init functions, this one passes SetTextMessage the index plus one.
  SetTextMessage(s, i + 1, u"");
}

// VFO entries are named "A" and "B" instead of by number.
constexpr std::string_view kVfoLabels[] = {"A", "B"};

// A zone's members are two lists: bank A under "channels" and bank B under "bank_b".
constexpr DocMembers kZoneMembers[] = {{"channels", "zone bank A"}, {"bank_b", "zone bank B", true}};
constexpr DocMembers kScanMembers[] = {{"channels", "scan list members"}};
constexpr DocMembers kGroupMembers[] = {{"contacts", "receive group list members"}};

const std::vector<DocPart>& Parts(std::string_view block) {
  // Every static below is built on the first call to Parts, whichever block is asked for. Each
  // count function returns 0 when its block base is 0, so an absent block yields no records. List
  // parts carry a noun, a target and an init function and are referred to by name. Entries parts
  // are fixed tables.
  static const std::vector<DocPart> basic = {
      {.kind = DocPartKind::Fields,
       .key = "",
       .base = [](const Codeplug& s) { return s.basic_info; },
       .count = Fixed1,
       .record_size = 16,
       .fields = BasicDocFields()},
  };
  // General, menus and buttons take their settings tables from functions of the model.
  static const std::vector<DocPart> general = {{.kind = DocPartKind::Settings, .key = "", .settings = GeneralTable}};
  static const std::vector<DocPart> menus = {{.kind = DocPartKind::Settings, .key = "", .settings = MenuTable}};
  static const std::vector<DocPart> buttons = {
      {.kind = DocPartKind::Settings, .key = "", .settings = ButtonTable},
      {.kind = DocPartKind::Entries,
       .key = "one_touch",
       .base = [](const Codeplug& s) { return At(s.buttons, kOneTouchOffset); },
       .count = [](const Codeplug& s) { return s.buttons ? kOneTouchCount : 0; },
       .record_size = 4,
       .fields = OneTouchDocFields(),
       .flow_records = true},
      {.kind = DocPartKind::Entries,
       .key = "number_keys",
       .base = [](const Codeplug& s) { return At(s.buttons, kNumberKeyOffset); },
       .count = [](const Codeplug& s) { return s.buttons ? kNumberKeyCount : 0; },
       .record_size = 2,
       .fields = NumberKeyDocFields(),
       .first_number = 0},
  };
  static const std::vector<DocPart> text_messages = {
      {.kind = DocPartKind::List,
       .key = "",
       .base = [](const Codeplug& s) { return s.text_messages; },
       .count = [](const Codeplug& s) { return s.text_messages ? kTextMessageCount : 0; },
       .record_size = kTextMessageSize,
       .noun = "text message",
       .name_key = "text",
       .name_offset = 0,
       .name_units = kTextMessageUnits,
       .scalar_records = true,
       .target = RefTarget::TextMessage,
       .init = InitTextMessage},
  };
  static const std::vector<DocPart> privacy = {
      {.kind = DocPartKind::Entries,
       .key = "basic",
       .base = [](const Codeplug& s) { return s.basic_keys; },
       .count = [](const Codeplug& s) { return s.basic_keys ? kBasicKeyCount : 0; },
       .record_size = 2,
       .fields = BasicKeyDocFields()},
      {.kind = DocPartKind::Entries,
       .key = "enhanced",
       .base = [](const Codeplug& s) { return s.enhanced_keys; },
       .count = [](const Codeplug& s) { return s.enhanced_keys ? kEnhancedKeyCount : 0; },
       .record_size = kEnhancedKeySize,
       .fields = EnhancedKeyDocFields()},
  };
  static const std::vector<DocPart> emergency = {
      {.kind = DocPartKind::Fields,
       .key = "",
       .base = [](const Codeplug& s) { return s.emergency_systems; },
       .count = Fixed1,
       .record_size = kEmergencyHeaderSize,
       .fields = EmergencyHeaderDocFields()},
      {.kind = DocPartKind::List,
       .key = "systems",
       .base = [](const Codeplug& s) { return At(s.emergency_systems, kEmergencyHeaderSize); },
       .count = [](const Codeplug& s) { return s.emergency_systems ? kEmergencySystemCount : 0; },
       .record_size = kEmergencyRecordSize,
       .fields = EmergencySystemDocFields(),
       .noun = "emergency system",
       .target = RefTarget::EmergencySystem,
       .init = InitEmergencySystem},
  };
  static const std::vector<DocPart> contacts = {
      {.kind = DocPartKind::List,
       .key = "",
       .base = [](const Codeplug& s) { return s.contacts; },
       .count = ContactCapacity,
       .record_size = kContactRecordSize,
       .fields = ContactDocFields(),
       .flow_records = true,
       .noun = "contact",
       .name_offset = kContactNameOffset,
       .target = RefTarget::Contact,
       .init = InitContact},
  };
  static const std::vector<DocPart> groups = {
      {.kind = DocPartKind::List,
       .key = "",
       .base = [](const Codeplug& s) { return s.rx_groups; },
       .count = RxGroupCapacity,
       .record_size = kRxGroupRecordSize,
       .noun = "group list",
       .target = RefTarget::RxGroup,
       .members = kGroupMembers,
       .init = InitGroup},
  };
  static const std::vector<DocPart> zones = {
      {.kind = DocPartKind::List,
       .key = "",
       .base = [](const Codeplug& s) { return s.zones; },
       .count = ZoneCapacity,
       .record_size = kZoneRecordSize,
       .noun = "zone",
       .target = RefTarget::Zone,
       .members = kZoneMembers,
       .extension_base = [](const Codeplug& s) { return s.zone_extensions; },
       .extension_size = kZoneExtensionSize,
       .init = InitZone},
  };
  static const std::vector<DocPart> scan_lists = {
      {.kind = DocPartKind::List,
       .key = "",
       .base = [](const Codeplug& s) { return s.scan_lists; },
       .count = ScanListCapacity,
       .record_size = kScanListRecordSize,
       .fields = ScanListDocFields(),
       .noun = "scan list",
       .target = RefTarget::ScanList,
       .members = kScanMembers,
       .init = InitScanList},
  };
  static const std::vector<DocPart> channels = {
      {.kind = DocPartKind::List,
       .key = "",
       .base = [](const Codeplug& s) { return s.channels; },
       .count = [](const Codeplug& s) { return s.channels ? s.channel_count : 0; },
       .record_size = kChannelRecordSize,
       .fields = ChannelDocFields(),
       .noun = "channel",
       .name_offset = kChannelNameOffset,
       .target = RefTarget::Channel,
       .init = InitChannel},
  };
  static const std::vector<DocPart> vfo = {
      {.kind = DocPartKind::Entries,
       .key = "",
       .base = [](const Codeplug& s) { return s.vfos; },
       .count = [](const Codeplug& s) { return s.vfos ? s.vfo_count : 0; },
       .record_size = kVfoRecordSize,
       .fields = VfoDocFields(),
       .labels = kVfoLabels},
  };
  static const std::vector<DocPart> dtmf = {
      {.kind = DocPartKind::Entries,
       .key = "systems",
       .base = [](const Codeplug& s) { return s.dtmf; },
       .count = [](const Codeplug& s) { return s.dtmf ? kDtmfSystemCount : 0; },
       .record_size = kDtmfSystemSize,
       .fields = DtmfSystemDocFields()},
      {.kind = DocPartKind::Entries,
       .key = "encode",
       .base = [](const Codeplug& s) { return At(s.dtmf, kDtmfEncodeOffset); },
       .count = [](const Codeplug& s) { return s.dtmf ? kDtmfEncodeCount : 0; },
       .record_size = kDtmfEncodeSize,
       .fields = DtmfEncodeDocFields()},
      {.kind = DocPartKind::Entries,
       .key = "decode",
       .base = [](const Codeplug& s) { return At(s.dtmf, kDtmfDecodeOffset); },
       .count = [](const Codeplug& s) { return s.dtmf ? kDtmfDecodeCount : 0; },
       .record_size = kDtmfDecodeSize,
       .fields = DtmfDecodeDocFields()},
  };
  static const std::vector<DocPart> gps = {
      {.kind = DocPartKind::Entries,
       .key = "",
       .base = [](const Codeplug& s) { return s.gps_systems; },
       .count = [](const Codeplug& s) { return s.gps_systems ? kGpsEntryCount : 0; },
       .record_size = kGpsEntrySize,
       .fields = GpsDocFields(),
       .flow_records = true},
  };
  // Only these block keys are matched. Any other key, "gps" included, gets the GPS parts, so
  // callers pass keys taken from DocumentBlocks.
  if (block == "basic") return basic;
  if (block == "general") return general;
  if (block == "menus") return menus;
  if (block == "buttons") return buttons;
  if (block == "text_messages") return text_messages;
  if (block == "privacy_keys") return privacy;
  if (block == "emergency") return emergency;
  if (block == "contacts") return contacts;
  if (block == "group_lists") return groups;
  if (block == "zones") return zones;
  if (block == "scan_lists") return scan_lists;
  if (block == "channels") return channels;
  if (block == "vfo") return vfo;
  if (block == "dtmf") return dtmf;
  return gps;
}

// An absent block (begin 0) owns no region. Otherwise the region runs from begin to begin plus
// length, so Span(0x1000, 0x20) gives {0x1000, 0x1020}.
std::vector<DocRegion> Span(size_t begin, size_t length) {
  if (begin == 0) return {};
  return {{begin, begin + length}};
}

// Every block but vfo counts as present in every codeplug. vfo is present only when s.vfos is
// nonzero.
bool Always(const Codeplug&) {
  return true;
}

}  // namespace

// These kinds store a number through ReadField and WriteField, which is why ParseValue accepts
// "0x…" text for them. Reference and Frequency count as numeric. Text, digit, key, ASCII, date and
// version fields are byte strings.
bool IsNumericKind(DocKind kind) {
  switch (kind) {
    case DocKind::Text:
    case DocKind::Digits:
    case DocKind::HexKey:
    case DocKind::Ascii:
    case DocKind::Date:
    case DocKind::Version:
      return false;
    default:
      return true;
  }
}

size_t FieldBytes(const DocField& f) {
  // Text is UTF-16, so it takes 2 bytes per unit: 16 units need 32 bytes. Date and version have
  // fixed sizes. Number-like kinds take the byte span of their FieldDef.
  switch (f.kind) {
    case DocKind::Text:
      return 2u * f.units;
    case DocKind::Digits:
      return 16;
    case DocKind::HexKey:
    case DocKind::Ascii:
      return f.units;
    case DocKind::Date:
      return 7;
    case DocKind::Version:
      return 4;
    default:
      return FieldByteSpan(f.field);
  }
}

bool DocFieldApplies(const DocField& f, int model) {
  // A model matches a row when the class function for that model says so. The trailing false
  // covers values outside the enum.
  switch (f.cls) {
    case FieldClass::Both:
      return true;
    case FieldClass::Md380:
      return IsSmallClass(model);
    case FieldClass::Uv:
      return IsUvClass(model);
  }
  return false;
}

std::span<const DocBlock> DocumentBlocks() {
  // Each block gives its key, the noun used in messages, its parts, the image regions it owns and
  // a presence test. The basic regions leave out the 0x2000 bytes from kRadioMemoryOffset, and
  // general starts exactly where the second basic region ends.
  static const std::vector<DocBlock> blocks = {
      {"basic", "basic", Parts("basic"),
       [](const Codeplug&) {
         return std::vector<DocRegion>{{kModelStringOffset, kRadioMemoryOffset},
                                       {kRadioMemoryOffset + 0x2000, kIntroLine1Offset - 0x34}};
       },
       Always},
      {"general", "general", Parts("general"),
       [](const Codeplug&) {
         return std::vector<DocRegion>{{kIntroLine1Offset - 0x34, kMenuSettingsOffset}};
       },
       Always},
      {"menus", "menus", Parts("menus"),
       [](const Codeplug&) {
         return std::vector<DocRegion>{{kMenuSettingsOffset, kButtonsImageOffset}};
       },
       Always},
      {"buttons", "buttons", Parts("buttons"), [](const Codeplug& s) { return Span(s.buttons, kButtonsBlockSize); },
       Always},
      {"text_messages", "text message", Parts("text_messages"),
       [](const Codeplug& s) { return Span(s.text_messages, kTextMessageSize * kTextMessageCount); }, Always},
      {"privacy_keys", "privacy key", Parts("privacy_keys"),
       [](const Codeplug& s) {
         // Both tables and the 16 bytes between them.
         return s.enhanced_keys && s.basic_keys ? std::vector<DocRegion>{{s.enhanced_keys, s.basic_keys + 32}}
                                                : std::vector<DocRegion>{};
       },
       Always},
      {"emergency", "emergency", Parts("emergency"),
       [](const Codeplug& s) {
         return Span(s.emergency_systems, kEmergencyHeaderSize + kEmergencySystemCount * kEmergencyRecordSize);
       },
       Always},
      {"contacts", "contact", Parts("contacts"),
       [](const Codeplug& s) { return Span(s.contacts, static_cast<size_t>(ContactCapacity(s)) * kContactRecordSize); },
       Always},
      {"group_lists", "group list", Parts("group_lists"),
       [](const Codeplug& s) {
         return Span(s.rx_groups, static_cast<size_t>(RxGroupCapacity(s)) * kRxGroupRecordSize);
       },
       Always},
      {"zones", "zone", Parts("zones"),
       [](const Codeplug& s) {
         // The zone block owns two regions, the records and their extension array. Either may be
         // missing when its base is 0.
         std::vector<DocRegion> r = Span(s.zones, static_cast<size_t>(ZoneCapacity(s)) * kZoneRecordSize);
         if (s.zone_extensions)
           r.push_back(
               {s.zone_extensions, s.zone_extensions + static_cast<size_t>(ZoneCapacity(s)) * kZoneExtensionSize});
         return r;
       },
       Always},
      {"scan_lists", "scan list", Parts("scan_lists"),
       [](const Codeplug& s) {
         return Span(s.scan_lists, static_cast<size_t>(ScanListCapacity(s)) * kScanListRecordSize);
       },
       Always},
      {"channels", "channel", Parts("channels"),
       [](const Codeplug& s) {
         // The region is sized by channel_count, so it matches the channels part's record count.
         return Span(s.channels, static_cast<size_t>(s.channels ? s.channel_count : 0) * kChannelRecordSize);
       },
       Always},
      {"vfo", "VFO", Parts("vfo"),
       [](const Codeplug& s) { return Span(s.vfos, static_cast<size_t>(s.vfo_count) * kVfoRecordSize); },
       [](const Codeplug& s) { return s.vfos != 0; }},
      {"dtmf", "DTMF", Parts("dtmf"), [](const Codeplug& s) { return Span(s.dtmf, kDtmfBlockSize); }, Always},
      {"gps", "GPS", Parts("gps"),
       [](const Codeplug& s) { return Span(s.gps_systems, kGpsEntryCount * kGpsEntrySize); }, Always},
  };
  return blocks;
}

const DocBlock* FindDocBlock(std::string_view key) {
  // A linear search over the few block keys. An unknown key gives nullptr, unlike Parts, which
  // falls back to GPS.
  for (const DocBlock& b : DocumentBlocks())
    if (b.key == key) return &b;
  return nullptr;
}

const DocBlock* BlockOfTarget(RefTarget target) {
  // Only List parts count, because only they are referred to by name. The first block with a List
  // part for the target wins, and nullptr means no list holds that target.
  for (const DocBlock& b : DocumentBlocks())
    for (const DocPart& p : b.parts)
      if (p.kind == DocPartKind::List && p.target == target) return &b;
  return nullptr;
}

// ---------------------------------------------------------------- text of values

std::string FoldText(std::string_view utf8, bool squeeze) {
  // ASCII capitals are lowered and, with squeeze, blanks and tabs are dropped. For two-byte UTF-8
  // sequences starting with 0xC3, a second byte from 0x80 to 0x9E other than 0x97 gets 0x20 added,
  // so "Ä" (C3 84) becomes "ä" (C3 A4). All other bytes pass unchanged.
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (squeeze && (c == ' ' || c == '\t')) continue;
    if (c >= 'A' && c <= 'Z') {
      out.push_back(static_cast<char>(c + 32));
    } else if (c == 0xC3 && i + 1 < utf8.size()) {
      // Latin-1 capitals U+00C0-U+00DE (but U+00D7) fold to their small letters.
      unsigned char d = static_cast<unsigned char>(utf8[i + 1]);
      out.push_back(static_cast<char>(c));
      out.push_back(static_cast<char>(d >= 0x80 && d <= 0x9E && d != 0x97 ? d + 0x20 : d));
      ++i;
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return out;
}

namespace {

// ASCII case-insensitive, blank-insensitive comparison of an already folded text with a caption.
bool CaptionMatches(std::string_view folded, std::string_view caption) {
  // Blanks in the caption are skipped and its ASCII capitals lowered on the fly, so the folded
  // text "channelfree" matches "Channel Free". The whole folded text must be used up.
  size_t i = 0;
  for (char c : caption) {
    if (c == ' ' || c == '\t') continue;
    char l = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    if (i >= folded.size() || folded[i] != l) return false;
    ++i;
  }
  return i == folded.size();
}

// A decimal or "0x" hexadecimal number without sign; nullopt otherwise or above 2^32 - 1.
std::optional<uint32_t> ParseUnsigned(std::string_view t) {
  // "0x" alone has no digits and takes the decimal path, where 'x' fails it. Overflow is checked
  // after each digit, so the 64-bit value never wraps: "0x1e" gives 30, and "4294967296" gives
  // nullopt.
  if (t.empty()) return std::nullopt;
  uint64_t v = 0;
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
    for (size_t i = 2; i < t.size(); ++i) {
      char c = t[i];
      int d = (c >= '0' && c <= '9')   ? c - '0'
              : (c >= 'a' && c <= 'f') ? c - 'a' + 10
              : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                       : -1;
      if (d < 0) return std::nullopt;
      v = v * 16 + static_cast<uint64_t>(d);
      if (v > 0xFFFFFFFFull) return std::nullopt;
    }
    return static_cast<uint32_t>(v);
  }
  for (char c : t) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + static_cast<uint64_t>(c - '0');
    if (v > 0xFFFFFFFFull) return std::nullopt;
  }
  return static_cast<uint32_t>(v);
}

// Lowercase and zero-padded: Hex(0x1e, 4) gives "0x001e". Sixteen bytes hold "0x", eight digits
// and the terminator.
std::string Hex(uint32_t v, int digits) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%0*x", digits, v);
  return buf;
}

// The lowest and the highest value a number field shows.
std::pair<std::string, std::string> RangeEnds(const DocField& f) {
  // The shown range is bias to FieldMax plus bias. A field whose maximum is 15, with bias 1, shows
  // "1" to "16".
  long long lo = f.bias, hi = static_cast<long long>(FieldMax(f.field)) + f.bias;
  return {std::to_string(lo), std::to_string(hi)};
}

}  // namespace

// At least one digit and at most one point, with nothing else. "1" and "2.5" pass, while "12.5kHz"
// and "." do not. The result decides whether a caption needs quotes.
bool LooksNumeric(std::string_view t) {
  bool digit = false, point = false;
  for (char c : t) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

std::string ToneDocumentText(uint16_t code) {
  // The code is read as four nibbles. A top nibble of 8 or 12 marks a DCS code, written as "D"
  // plus three digits and N or I: 0x8023 gives "D023N". A top nibble of 0 to 7 gives a CTCSS value
  // in tenths: 0x0885 gives "88.5". Any other shape returns "", and FormatValue then falls back to
  // hex.
  if (code == kNoTone) return "none";
  int d[4] = {code >> 12, (code >> 8) & 15, (code >> 4) & 15, code & 15};
  if (d[1] > 9 || d[2] > 9 || d[3] > 9) return "";
  char buf[16];
  if (d[0] == 8 || d[0] == 12) {
    std::snprintf(buf, sizeof buf, "D%d%d%d%c", d[1], d[2], d[3], d[0] == 8 ? 'N' : 'I');
    return buf;
  }
  if (d[0] > 7) return "";
  int tenths = d[0] * 1000 + d[1] * 100 + d[2] * 10 + d[3];
  // Zero tenths is no tone, so it gets no text, matching ParseToneDocumentText's refusal of zero.
  if (tenths == 0) return "";
  std::snprintf(buf, sizeof buf, "%d.%d", tenths / 10, tenths % 10);
  return buf;
}

std::optional<uint16_t> ParseToneDocumentText(std::string_view text) {
  // The text is folded and squeezed first, so "D 23 inv" arrives as "d23inv" and "88.5 Hz" as
  // "88.5hz".
  std::string t = FoldText(text, true);
  if (t == "none" || t == "off") return kNoTone;
  // The pages' captions: "88.5 Hz", "D 23", "D 23 inv".
  if (t.size() > 2 && t.compare(t.size() - 2, 2, "hz") == 0) t.resize(t.size() - 2);
  bool inverted = false;
  if (t.size() > 3 && t.compare(t.size() - 3, 3, "inv") == 0) {
    inverted = true;
    t.resize(t.size() - 3);
  }
  if (!t.empty() && t[0] == 'd') {
    std::string_view digits(t);
    digits.remove_prefix(1);
    // A trailing n or i is read only when "inv" was not already removed, so "d023n" gives 8000 +
    // 23 and "d23inv" gives 12000 + 23.
    if (!inverted && !digits.empty() && (digits.back() == 'n' || digits.back() == 'i')) {
      inverted = digits.back() == 'i';
      digits.remove_suffix(1);
    }
    if (digits.empty() || digits.size() > 3) return std::nullopt;
    int v = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') return std::nullopt;  // codes are octal; a stored code is read as it is
      v = v * 10 + (c - '0');
    }
    // The three digits are gathered as a decimal number and passed with 8000 or 12000 added,
    // keeping them as typed.
    return EncodeToneCode((inverted ? 12000 : 8000) + v);
  }
  // "inv" makes sense only for DCS, so a CTCSS text carrying it is refused.
  if (inverted) return std::nullopt;
  // CTCSS in Hz with at most one decimal.
  int whole = 0, tenth = 0, digits = 0;
  bool point = false, any = false;
  for (char c : t) {
    if (c == '.' || c == ',') {
      if (point) return std::nullopt;
      point = true;
    } else if (c >= '0' && c <= '9') {
      any = true;
      if (point) {
        if (++digits > 1) return std::nullopt;
        tenth = c - '0';
      } else {
        whole = whole * 10 + (c - '0');
        // The whole part is capped at 799 so the value fits the top-nibble range ToneDocumentText
        // accepts. A comma is taken as the decimal sign too.
        if (whole > 799) return std::nullopt;
      }
    } else {
      return std::nullopt;
    }
  }
  // "." alone or "0.0" is refused. "88.5" goes on as 885 tenths.
  if (!any || (whole == 0 && tenth == 0)) return std::nullopt;
  return EncodeToneCode(whole * 10 + tenth);
}

std::optional<uint32_t> ParseDocumentFrequency(std::string_view t) {
  // The text is megahertz with up to five decimals and at most 999 as the whole part, with no
  // sign; a comma is taken as the decimal point too. The result is in hertz, always a multiple of
  // 10, since the stored form has no 1 Hz digit.
  uint64_t whole = 0;
  uint32_t fraction = 0;
  int decimals = 0;
  bool point = false, any = false;
  for (char c : t) {
    if (c == '.' || c == ',') {
      if (point) return std::nullopt;
      point = true;
    } else if (c >= '0' && c <= '9') {
      any = true;
      if (point) {
        if (++decimals > 5) return std::nullopt;
        fraction = fraction * 10 + static_cast<uint32_t>(c - '0');
      } else {
        whole = whole * 10 + static_cast<uint64_t>(c - '0');
        if (whole > 999) return std::nullopt;
      }
    } else {
      return std::nullopt;
    }
  }
  if (!any) return std::nullopt;
  while (decimals++ < 5) fraction *= 10;
  return static_cast<uint32_t>(whole * 1000000 + fraction * 10);
}

bool ShowableChar(char32_t c) {
  // Control characters, DEL, C1 controls and everything above U+FFFD are refused. That includes
  // U+FFFE, U+FFFF and every character outside the Basic Multilingual Plane.
  if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || c > 0xFFFD) return false;
  if (c >= 0xD800 && c <= 0xDFFF) return false;
  if (c >= 0xFDD0 && c <= 0xFDEF) return false;
  return c != 0x2028 && c != 0x2029 && c != 0xFEFF;
}

// Stored UTF-16 becomes UTF-8, with U+FFFD for each unit that cannot be shown. Lone surrogates
// each give one U+FFFD.
std::string ShowableText(std::u16string_view units) {
  std::string out;
  out.reserve(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    char16_t c = units[i];
    // A surrogate pair is a character outside the plane the radio shows: one U+FFFD for both.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) ++i;
    // After a pair, `c` is still the high surrogate, which ShowableChar refuses, so the pair
    // yields a single U+FFFD.
    AppendUtf8(out, ShowableChar(c) ? c : 0xFFFD);
  }
  return out;
}

std::string UnshowableText(std::string_view utf8) {
  // Returns "" when every character can be shown. Otherwise it returns a message naming the first
  // character that cannot, as U+XXXX.
  std::u16string units = Utf8ToUtf16(utf8);
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t c = units[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
      c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
    if (ShowableChar(c)) continue;
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return FormatText(VT("DocumentFields", "%1, which the radio cannot show"), {code});
  }
  return "";
}

bool IsStoredNumberText(std::string_view text) {
  // The text needs "0x" or "0X" and at least one more character. Whether those characters are hex
  // digits is checked later by ParseUnsigned.
  return text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

std::string StoredNumberText(const DocField& f, uint32_t value) {
  // Frequencies use eight hex digits and tones four, matching FormatValue's fallbacks. Other kinds
  // are written as decimal numbers.
  if (f.kind == DocKind::Frequency) return Hex(value, 8);
  if (f.kind == DocKind::Tone) return Hex(value, 4);
  return std::to_string(value);
}

ValueText FormatValue(const DocField& f, const uint8_t* r, char sign, int entry) {
  // The result carries the text, whether it needs quotes, and `exact`, which the Digits and
  // Reference cases clear. `sign` is the decimal sign for frequencies. `entry` is passed to
  // none_value.
  ValueText out;
  switch (f.kind) {
    case DocKind::Bool: {
      uint32_t v = ReadField(r, f.field);
      // Any stored value above 1 is written as its decimal number, so it is not lost as a plain
      // true.
      if (v > 1) {
        out.text = std::to_string(v);
        return out;
      }
      out.text = ((v != 0) != f.invert) ? "true" : "false";
      return out;
    }
    case DocKind::Number: {
      uint32_t v = ReadField(r, f.field);
      // The stored value plus bias is computed in long long, so a negative bias cannot wrap.
      out.text = std::to_string(static_cast<long long>(v) + f.bias);
      return out;
    }
    case DocKind::Choice: {
      uint32_t v = ReadField(r, f.field);
      // The none value is checked before the captions, so a caption with the same code never hides
      // it.
      if (f.none_value && v == f.none_value(entry)) {
        out.text = std::string(f.none_caption);
        out.quoted = true;
        return out;
      }
      for (const ChoiceItem& item : f.choices())
        if (item.code == v) {
          out.text = item.caption;
          out.quoted = !LooksNumeric(item.caption);
          return out;
        }
      // A code with no caption is written as a bare decimal number, which ParseValue's number
      // fallback reads back.
      out.text = std::to_string(v);
      return out;
    }
    case DocKind::Frequency: {
      const uint8_t* p = r + f.field.offset;
      std::optional<uint32_t> hz = DecodeFrequency(p);
      if (!hz) {
        // When the BCD bytes do not decode, the raw four bytes are written as eight hex digits.
        out.text = Hex(ReadU32(p), 8);
        return out;
      }
      char buf[32];
      // 438500000 Hz gives "438", the sign, and (500000 / 10) padded to five digits, "50000".
      std::snprintf(buf, sizeof buf, "%u%c%05u", *hz / 1000000, sign, (*hz % 1000000) / 10);
      out.text = buf;
      // The 1 Hz digit does not exist in BCD: the text is exact whenever the nibbles are digits.
      return out;
    }
    case DocKind::Tone: {
      uint16_t code = static_cast<uint16_t>(ReadField(r, f.field));
      out.text = ToneDocumentText(code);
      if (out.text.empty())
        out.text = Hex(code, 4);
      else
        out.quoted = !LooksNumeric(out.text);
      return out;
    }
    case DocKind::Text: {
      std::u16string units;
      for (int i = 0; i < f.units; ++i) {
        char16_t c = static_cast<char16_t>(ReadU16(r + f.field.offset + 2 * i));
        // Reading stops at the first 0x0000 or 0xFFFF unit, whichever comes first, and never goes
        // past f.units.
        if (c == 0x0000 || c == 0xFFFF) break;
        units.push_back(c);
      }
      out.text = ShowableText(units);
      out.quoted = true;
      return out;
    }
    case DocKind::Digits: {
      const uint8_t* p = r + f.field.offset;
      out.text = ReadDtmfDigits(p, p + 1);
      out.quoted = true;
      // The digits are written back into 16 scratch bytes and compared with the stored bytes.
      // `exact` is false when the text alone does not rebuild them.
      uint8_t check[16];
      WriteDtmfDigits(check, check + 1, out.text);
      out.exact = std::memcmp(check, p, 16) == 0;
      return out;
    }
    case DocKind::HexKey: {
      static const char kHex[] = "0123456789abcdef";
      // Bytes run from last to first, so the bytes {0x34, 0x12} read "1234". ParseValue fills the
      // bytes in the same reversed order.
      for (int i = f.units - 1; i >= 0; --i) {
        uint8_t b = r[f.field.offset + i];
        out.text += kHex[b >> 4];
        out.text += kHex[b & 15];
      }
      out.quoted = true;
      return out;
    }
    case DocKind::Ascii: {
      for (int i = 0; i < f.units; ++i) {
        uint8_t b = r[f.field.offset + i];
        if (b == 0x00 || b == 0xFF) break;
        // Reading stops at 0x00 or 0xFF, and bytes that are not printable show as '?'.
        out.text += static_cast<char>(b < 0x20 || b > 0x7E ? '?' : b);
      }
      out.quoted = true;
      return out;
    }
    case DocKind::Date: {
      const uint8_t* d = r + f.field.offset;
      out.quoted = true;
      // A first byte of 0xFF means no date and gives empty quoted text. ParseValue turns empty
      // text back into 0xFF bytes.
      if (d[0] == 0xFF) return out;
      char buf[32];
      // Each BCD byte is printed as two hex digits in the shape "dddd.dd.dd dd:dd:dd".
      std::snprintf(buf, sizeof buf, "%02x%02x.%02x.%02x %02x:%02x:%02x", d[0], d[1], d[2], d[3], d[4], d[5], d[6]);
      out.text = buf;
      out.quoted = true;
      return out;
    }
    case DocKind::Version: {
      const uint8_t* v = r + f.field.offset;
      out.quoted = true;
      if (v[0] == 0xFF) return out;
      char buf[32];
      // Each byte is printed as a decimal digit, so {0, 1, 3, 7} reads "V01.37".
      std::snprintf(buf, sizeof buf, "V%d%d.%d%d", v[0], v[1], v[2], v[3]);
      out.text = buf;
      out.quoted = true;
      return out;
    }
    case DocKind::Reference:
      // Reference fields get no text here. The result is empty with `exact` false.
      break;
  }
  out.exact = false;
  return out;
}

std::string AcceptedValues(const DocField& f) {
  // The allowed values are described in words for each kind of field.
  switch (f.kind) {
    case DocKind::Bool:
      return VT("DocumentFields", "true or false");
    case DocKind::Number: {
      const auto [lo, hi] = RangeEnds(f);
      return FormatText(VT("DocumentFields", "a number from %1 to %2"), {lo, hi});
    }
    case DocKind::Choice: {
      const ChoiceList& l = f.choices();
      std::string out;
      // The none caption comes first. Then at most six captions are listed, then " ... " and the
      // last caption. For TimeoutChoices that is "Infinite" through "75 secs" … "555 secs".
      if (!f.none_caption.empty()) out = "\"" + std::string(f.none_caption) + "\"";
      for (size_t i = 0; i < l.size() && i < 6; ++i) out += (out.empty() ? "\"" : ", \"") + l[i].caption + "\"";
      if (l.size() > 6) out += " ... \"" + l.back().caption + "\"";
      return out;
    }
    case DocKind::Frequency:
      return VT("DocumentFields", "a frequency in MHz such as 438.50000");
    case DocKind::Tone:
      return VT("DocumentFields", "\"none\", a CTCSS tone such as 88.5 or a DCS code such as D023N");
    case DocKind::Reference:
      return VT("DocumentFields", "a name");
    case DocKind::Text:
    case DocKind::Ascii:
      return FormatText(VT("DocumentFields", "at most %1 characters"), {std::to_string(f.units)});
    case DocKind::Digits:
      return VT("DocumentFields", "up to 30 of the digits 0-9, A-D, * and #");
    case DocKind::HexKey:
      return FormatText(VT("DocumentFields", "up to %1 hexadecimal digits"), {std::to_string(2 * f.units)});
    case DocKind::Date:
      return VT("DocumentFields", "a date such as \"2018.08.12 14:34:05\"");
    case DocKind::Version:
      return VT("DocumentFields", "a version such as \"V01.37\"");
  }
  return "";
}

std::string ParseValue(const DocField& f, std::string_view text, uint8_t* r, int entry) {
  // Parses `text` into record `r` and returns "" on success or a message on failure. `store`
  // checks FieldMax before writing, so a value that fits is never truncated.
  auto store = [&](uint64_t v) -> std::string {
    if (v > FieldMax(f.field))
      return FormatText(VT("DocumentFields", "value out of range: %1 takes at most %2"),
                        {f.key, std::to_string(FieldMax(f.field))});
    WriteField(r, f.field, static_cast<uint32_t>(v));
    return "";
  };
  // Every kind that stores a number takes the stored number in hexadecimal (JSON quotes it).
  if (IsNumericKind(f.kind) && IsStoredNumberText(text)) {
    std::optional<uint32_t> v = ParseUnsigned(text);
    if (!v) return FormatText(VT("DocumentFields", "not a number: \"%1\""), {text});
    return store(*v);
  }
  switch (f.kind) {
    case DocKind::Bool: {
      std::string t = FoldText(text, true);
      // yes/no and on/off are accepted as well. Inversion is applied when the value is stored.
      if (t == "true" || t == "yes" || t == "on") return store(f.invert ? 0 : 1);
      if (t == "false" || t == "no" || t == "off") return store(f.invert ? 1 : 0);
      // A plain number is stored as it stands, without invert, so values above 1 written by
      // FormatValue come back unchanged.
      if (std::optional<uint32_t> v = ParseUnsigned(text)) return store(*v);
      return FormatText(VT("DocumentFields", "%1 takes true or false, not \"%2\""), {f.key, text});
    }
    case DocKind::Number: {
      bool negative = !text.empty() && text[0] == '-';
      std::optional<uint32_t> v = ParseUnsigned(negative ? text.substr(1) : text);
      if (!v) return FormatText(VT("DocumentFields", "%1 takes a number, not \"%2\""), {f.key, text});
      // The bias is subtracted after the sign is applied: privacy_key "1" stores 0, and "-1" fails
      // the range check.
      long long stored = (negative ? -static_cast<long long>(*v) : static_cast<long long>(*v)) - f.bias;
      if (stored < 0 || stored > static_cast<long long>(FieldMax(f.field))) {
        const auto [lo, hi] = RangeEnds(f);
        return FormatText(VT("DocumentFields", "value out of range: %1 takes %2 to %3"), {f.key, lo, hi});
      }
      return store(static_cast<uint64_t>(stored));
    }
    case DocKind::Choice: {
      std::string folded = FoldText(text, true);
      // The order matches FormatValue: the none caption, then the captions, then a bare number.
      // "channel free", "ChannelFree" and "1" all store 1 in admit_criteria.
      if (f.none_value && CaptionMatches(folded, f.none_caption)) return store(f.none_value(entry));
      for (const ChoiceItem& item : f.choices())
        if (CaptionMatches(folded, item.caption)) return store(item.code);
      if (std::optional<uint32_t> v = ParseUnsigned(text)) return store(*v);
      const ChoiceList& l = f.choices();
      std::string accepted;
      for (size_t i = 0; i < l.size() && i < 6; ++i) accepted += (i ? ", \"" : "\"") + l[i].caption + "\"";
      if (l.size() > 6) accepted += " ... \"" + l.back().caption + "\"";
      return FormatText(VT("DocumentFields", "%1 takes %2, not \"%3\""), {f.key, accepted, text});
    }
    case DocKind::Frequency: {
      std::optional<uint32_t> hz = ParseDocumentFrequency(text);
      if (!hz)
        return FormatText(VT("DocumentFields", "%1 takes a frequency in MHz such as 438.50000, not \"%2\""),
                          {f.key, text});
      // EncodeFrequency writes the BCD bytes directly. The field's FieldMax does not apply here.
      EncodeFrequency(*hz, r + f.field.offset);
      return "";
    }
    case DocKind::Tone: {
      std::optional<uint16_t> code = ParseToneDocumentText(text);
      if (!code)
        return FormatText(VT("DocumentFields",
                             "%1 takes \"none\", a CTCSS tone such as 88.5 or a DCS code such as D023N, not \"%2\""),
                          {f.key, text});
      return store(*code);
    }
    case DocKind::Text: {
      // Characters the radio cannot show are refused before the length is checked.
      if (std::string why = UnshowableText(text); !why.empty())
        return FormatText(VT("DocumentFields", "%1 holds %2"), {f.key, why});
      std::u16string units = Utf8ToUtf16(text);
      // The length is counted in UTF-16 units, since that is what the field stores.
      if (units.size() > f.units)
        return FormatText(VT("DocumentFields", "%1 holds at most %2 characters"), {f.key, std::to_string(f.units)});
      // The rest is filled with zero units. "Local 1" in a 16-unit field writes 7 units and then 9
      // zeros.
      for (int i = 0; i < f.units; ++i)
        WriteU16(r + f.field.offset + 2 * i, i < static_cast<int>(units.size()) ? units[i] : 0);
      return "";
    }
    case DocKind::Digits: {
      // Length and each character are checked before anything is written, so a bad text leaves the
      // record unchanged.
      if (text.size() > static_cast<size_t>(kDtmfDigitsMax))
        return FormatText(VT("DocumentFields", "%1 holds at most %2 digits"), {f.key, std::to_string(kDtmfDigitsMax)});
      for (char c : text)
        if (!DtmfKeyAccepted(static_cast<unsigned char>(c)))
          return FormatText(VT("DocumentFields", "%1 takes the digits 0-9, A-D, * and #, not \"%2\""), {f.key, text});
      uint8_t* p = r + f.field.offset;
      WriteDtmfDigits(p, p + 1, text);
      return "";
    }
    case DocKind::HexKey: {
      size_t digits = 2u * f.units;
      // Empty text is refused. Shorter text is padded with leading zeros.
      if (text.empty() || text.size() > digits)
        return FormatText(VT("DocumentFields", "%1 takes up to %2 hexadecimal digits"),
                          {f.key, std::to_string(digits)});
      std::string padded(digits - text.size(), '0');
      padded.append(text);
      for (int i = 0; i < f.units; ++i) {
        int v = 0;
        for (int k = 0; k < 2; ++k) {
          // Byte i takes the two digits i pairs from the end. With two units, "1a" is padded to
          // "001a", giving byte 0 = 0x1a and byte 1 = 0x00.
          char c = padded[digits - 2 - 2 * static_cast<size_t>(i) + static_cast<size_t>(k)];
          int d = (c >= '0' && c <= '9')   ? c - '0'
                  : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                  : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                           : -1;
          if (d < 0) return FormatText(VT("DocumentFields", "%1 takes hexadecimal digits, not \"%2\""), {f.key, text});
          v = v * 16 + d;
        }
        r[f.field.offset + i] = static_cast<uint8_t>(v);
      }
      return "";
    }
    case DocKind::Ascii: {
      // The length is counted in bytes, and every byte must be printable ASCII.
      if (text.size() > f.units)
        return FormatText(VT("DocumentFields", "%1 holds at most %2 characters"), {f.key, std::to_string(f.units)});
      for (char c : text)
        if (c < 0x20 || c > 0x7E)
          return FormatText(VT("DocumentFields", "%1 takes printable ASCII characters"), {f.key});
      uint8_t* p = r + f.field.offset;
      // The field is filled with 0xFF, the text copied, and a 0x00 placed after it when there is
      // room. "AB" in 16 bytes gives 'A', 'B', 0x00 and then thirteen 0xFF. An empty text leaves
      // all 0xFF.
      std::memset(p, 0xFF, f.units);
      std::memcpy(p, text.data(), text.size());
      if (!text.empty() && text.size() < f.units) p[text.size()] = 0x00;
      return "";
    }
    case DocKind::Date:
    case DocKind::Version: {
      uint8_t* p = r + f.field.offset;
      const size_t n = f.kind == DocKind::Date ? 7 : 4;
      // Empty text clears the field to 0xFF, which FormatValue writes back as empty.
      if (text.empty()) {
        std::memset(p, 0xFF, n);
        return "";
      }
      // The digits in order; a date's are BCD, a version's one per byte.
      std::string digits;
      // The text must match the shape one character at a time, where 'd' is any digit. Setting k
      // to 99 marks a mismatch or surplus text, and a text that is too short leaves k short of the
      // shape's length.
      const char* shape = f.kind == DocKind::Date ? "dddd.dd.dd dd:dd:dd" : "Vdd.dd";
      size_t k = 0;
      for (char c : text) {
        if (shape[k] == 0) {
          k = 99;
          break;
        }
        if (shape[k] == 'd' ? (c < '0' || c > '9') : (c != shape[k])) {
          k = 99;
          break;
        }
        if (shape[k] == 'd') digits += c;
        ++k;
      }
      if (k != std::strlen(shape))
        return FormatText(f.kind == DocKind::Date
                              ? VT("DocumentFields", "%1 takes a date such as \"2018.08.12 14:34:05\"")
                              : VT("DocumentFields", "%1 takes a version such as \"V01.37\""),
                          {f.key});
      // A date's 14 digits pack into 7 BCD bytes, two digits per byte. A version's 4 digits go one
      // to a byte, so "V01.37" stores 0, 1, 3, 7.
      for (size_t i = 0; i < n; ++i)
        p[i] = f.kind == DocKind::Date ? static_cast<uint8_t>((digits[2 * i] - '0') << 4 | (digits[2 * i + 1] - '0'))
                                       : static_cast<uint8_t>(digits[i] - '0');
      return "";
    }
    case DocKind::Reference:
      break;
  }
  // Reference rows, and any kind without a case above, come here.
  return "internal: no parser for " + std::string(f.key);
}

// ---------------------------------------------------------------- models

int ModelFromName(std::string_view name) {
  // Hyphens, blanks and underscores are dropped and the rest uppercased, so "md-uv 380" and
  // "MD_UV380" both become "MDUV380". Some models have more than one alias. An unknown name gives
  // kNoModel.
  std::string n;
  for (char c : name)
    if (c != '-' && c != ' ' && c != '_') n.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  struct Alias {
    const char* name;
    int model;
  };
  static const Alias kAliases[] = {{"MD380", kMD380},     {"DR780", kMD380},   {"MD390", kMD390},
                                   {"MDUV380", kMDUV380}, {"UV380", kMDUV380}, {"MDUV390", kMDUV390},
                                   {"UV390", kMDUV390},   {"MD9600", kMD9600}, {"MD2017", kMD2017},
                                   {"2017", kMD2017},     {"DM1701", kDM1701}, {"TP660", kTP660}};
  for (const Alias& a : kAliases)
    if (n == a.name) return a.model;
  return kNoModel;
}

std::string ModelName(int model) {
  // TP660 gets its name here, and every other model gets NewModelName's.
  return model == kTP660 ? "TP660" : NewModelName(model);
}

std::string_view ModelString(int model) {
  // The array is indexed by the model value itself, with an empty string at index 0. Its order
  // follows the model constants. A model that IsKnownModel rejects gets "".
  static const char* const kStrings[] = {"",       "DR780", "MD390",   "MD-UV380", "MD-UV390",
                                         "MD9600", "2017",  "DM-1701", "TP660"};
  return IsKnownModel(model) ? kStrings[model] : "";
}

}  // namespace varnholt
