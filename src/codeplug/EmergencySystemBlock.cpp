#include "codeplug/EmergencySystemBlock.h"

#include <algorithm>
#include <cstring>

#include "codeplug/ChannelBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/RecordOrder.h"
#include "codeplug/References.h"
#include "support/Translate.h"

namespace varnholt {

namespace ef = emergency_fields;

namespace {
constexpr size_t kBlockSize = kEmergencyHeaderSize + kEmergencyRecordSize * kEmergencySystemCount;

uint8_t* Block(Codeplug& s) {
  if (!s.emergency_systems || s.emergency_systems + kBlockSize > s.image.size()) return nullptr;
  return s.image.data() + s.emergency_systems;
}
uint8_t* Records(Codeplug& s) {
  uint8_t* b = Block(s);
  return b ? b + kEmergencyHeaderSize : nullptr;
}
}  // namespace

uint8_t* EmergencyHeader(Codeplug& s) {
  return Block(s);
}
const uint8_t* EmergencyHeader(const Codeplug& s) {
  return Block(const_cast<Codeplug&>(s));
}

uint8_t* EmergencySystemRecord(Codeplug& s, int index) {
  uint8_t* r = Records(s);
  if (!r || index < 0 || index >= kEmergencySystemCount) return nullptr;
  return r + static_cast<size_t>(index) * kEmergencyRecordSize;
}

const uint8_t* EmergencySystemRecord(const Codeplug& s, int index) {
  return EmergencySystemRecord(const_cast<Codeplug&>(s), index);
}

int EmergencySystemUsedCount(const Codeplug& s) {
  const uint8_t* r = EmergencySystemRecord(s, 0);
  return r ? CountUsedRecords(r, kEmergencySystemCount, kEmergencyRecordSize, 0) : 0;
}

std::u16string EmergencySystemName(const Codeplug& s, int index, bool with_number) {
  const uint8_t* r = EmergencySystemRecord(s, index);
  return r ? ReadNameField(r, with_number ? index + 1 : 0) : std::u16string();
}

void MakeEmergencySystem(Codeplug& s, int index, std::u16string_view name) {
  uint8_t* r = EmergencySystemRecord(s, index);
  if (!r) return;
  std::memset(r, 0xFF, kEmergencyRecordSize);
  WriteField(r, ef::kAlarmType, 1);
  WriteField(r, ef::kAlarmMode, 0);
  WriteField(r, ef::kImpoliteRetries, 15);
  WriteField(r, ef::kPoliteRetries, 5);
  WriteField(r, ef::kHotMicDuration, 10);
  WriteField(r, ef::kRevertChannel, 0);
  WriteNameField(r, name);
}

int AddEmergencySystem(Codeplug& s) {
  uint8_t* r = Records(s);
  if (!r) return -1;
  int free = FirstFreeRecord(r, kEmergencySystemCount, kEmergencyRecordSize, 0);
  if (free < 0) return -2;
  MakeEmergencySystem(s, free, u"New system");
  return free;
}

int InsertEmergencySystem(Codeplug& s, int index) {
  uint8_t* r = Records(s);
  if (!r) return -1;
  int free = FirstFreeRecord(r, kEmergencySystemCount, kEmergencyRecordSize, 0);
  if (free < 0) return -2;
  if (index < 0 || index >= free) {
    index = free;
  } else {
    RenumberOnInsert(s, RefTarget::EmergencySystem, index + 1, free);
    ShiftRecordsForInsert(r, kEmergencyRecordSize, index, free);
  }
  MakeEmergencySystem(s, index, u"New system");
  return index;
}

std::string EmergencySystemDeleteQuestion(const Codeplug& s, int number) {
  std::vector<ReferenceUse> uses = CollectUses(s, RefTarget::EmergencySystem, number);
  if (uses.empty()) return {};
  return FormatUsesQuestion(Utf16ToUtf8(EmergencySystemName(s, number - 1, true)), CountUses(uses),
                            VT("EmergencySystemBlock", "Delete the emergency system ? "));
}

int DeleteEmergencySystem(Codeplug& s, int number, Prompter* ask) {
  uint8_t* r = Records(s);
  if (!r || number < 1 || number > kEmergencySystemCount) return -1;
  if (ask) {
    std::string q = EmergencySystemDeleteQuestion(s, number);
    if (!q.empty() && !ask->AskYesNo(q, PromptIcon::Information)) return -1;
  }
  RenumberOnDelete(s, RefTarget::EmergencySystem, number);
  ShiftRecordsForDelete(r, kEmergencyRecordSize, kEmergencySystemCount, number - 1);
  MakeEmergencySystem(s, kEmergencySystemCount - 1, u"");
  bool any = false;
  for (int i = 0; i < kEmergencySystemCount - 1; ++i) {
    if (IsRecordUsed(r + static_cast<size_t>(i) * kEmergencyRecordSize))
      any = true;
    else
      MakeEmergencySystem(s, i, u"");
  }
  if (!any) MakeEmergencySystem(s, 0, u"System 1");
  return 0;
}

int DeleteSelectedEmergencySystems(Codeplug& s, std::span<const int> indices, Prompter* ask) {
  return DeleteRecordsLastFirst(indices, [&](int number) { return DeleteEmergencySystem(s, number, ask); });
}

int MoveEmergencySystem(Codeplug& s, int index, int distance) {
  uint8_t* r = Records(s);
  if (!r || index < 0 || index >= kEmergencySystemCount) return index;
  int to = std::clamp(index - distance, 0, kEmergencySystemCount - 1);
  if (to == index) return index;
  std::vector<int> order(kEmergencySystemCount);
  for (int i = 0; i < kEmergencySystemCount; ++i) order[i] = i;
  if (to < index)
    std::rotate(order.begin() + to, order.begin() + index, order.begin() + index + 1);
  else
    std::rotate(order.begin() + index, order.begin() + index + 1, order.begin() + to + 1);
  PermuteRecords(r, kEmergencyRecordSize, order);
  RenumberOnMove(s, RefTarget::EmergencySystem, index + 1, to + 1);
  return to;
}

MovePlan MoveSelectedEmergencySystems(Codeplug& s, std::span<const int> selected, int distance) {
  uint8_t* r = Records(s);
  if (!r) return {};
  MovePlan plan = PlanMoveSelected(EmergencySystemUsedCount(s), selected, distance);
  if (plan.distance == 0) return plan;
  PermuteRecords(r, kEmergencyRecordSize, plan.order);
  RenumberReferences(s, RefTarget::EmergencySystem, NumbersFromOrder(plan.order, kEmergencySystemCount));
  return plan;
}

std::string AlarmTypeText(uint32_t v) {
  static const char* kTexts[4] = {VN("Caption", "Disabled"), VN("Caption", "Regular"), VN("Caption", "Silent"),
                                  VN("Caption", "Silent with Voice")};
  return v < 4 ? kTexts[v] : VN("Caption", "Unknown");
}

std::string AlarmModeText(uint32_t v) {
  static const char* kTexts[3] = {VN("Caption", "Emergency Alarm"), VN("Caption", "Emergency Alarm with Call"),
                                  VN("Caption", "Emergency Alarm with Voice to Follow")};
  return v < 3 ? kTexts[v] : VN("Caption", "Unknown");
}

std::string PoliteRetriesText(uint32_t v) {
  return v > 14 ? VN("Caption", "infinite") : std::to_string(v);
}

std::string RevertChannelText(const Codeplug& s, uint32_t channel) {
  if (channel < 1 || channel > static_cast<uint32_t>(s.channel_count)) return VN("Caption", "None");
  return Utf16ToUtf8(ChannelName(s, static_cast<int>(channel) - 1, true));
}

void FillEmergencySystemDefaults(Codeplug& t) {
  uint8_t* h = Block(t);
  if (!h) return;
  std::memset(h, 0xFF, kBlockSize);
  namespace hf = emergency_header_fields;
  WriteField(h, hf::kRadioDisableDecode, 0);
  WriteField(h, hf::kRemoteMonitorDecode, 0);
  WriteField(h, hf::kEmergencyRemoteMonitorDecode, 0);
  WriteField(h, hf::kRemoteMonitorDuration, 10);
  WriteField(h, hf::kWakeupTxTimeout, 10);
  WriteField(h, hf::kWakeupMessageLimit, 2);
  MakeEmergencySystem(t, 0, u"System1");
  // The factory template stores the system's flags with bit 7 clear.
  EmergencySystemRecord(t, 0)[32] = 0x4D;
  // Empty records: a zero name, the rest left erased.
  for (int i = 1; i < kEmergencySystemCount; ++i) std::memset(EmergencySystemRecord(t, i), 0x00, 32);
}

}  // namespace varnholt
