/*
 * Reads, creates, reorders and edits the fixed-size channel records of a slot. Single records are
 * reached through ChannelRecord, which bounds the index by channel_count. List-wide operations use
 * a private Block that checks that the whole record array fits in the image. Insert, delete and
 * move shift raw records and call the matching References renumbering step, so references
 * elsewhere follow the channels they named. Field edits apply to a set of selected indices, and
 * selector helpers map stored bit fields to the positions shown to the user, which differ between
 * MD-380-class and UV-class models.
 */
#include "codeplug/ChannelBlock.h"

#include <algorithm>
#include <cstring>

#include "codeplug/Encodings.h"
#include "codeplug/RecordOrder.h"
#include "codeplug/References.h"
#include "support/Translate.h"

namespace varnholt {

namespace cf = channel_fields;

FieldClass ChannelFieldClass(const FieldDef& f) {
  // Fields are matched by name rather than by address, so a copied FieldDef still classifies. A
  // name in neither list applies to both model classes.
  for (const FieldDef* m : {&cf::kSquelchMode, &cf::kQtReverse, &cf::kTxPower})
    if (m->name == f.name) return FieldClass::Md380;
  for (const FieldDef* u : {&cf::kQtReverse2, &cf::kNonQt, &cf::kSquelchLevel, &cf::kTxPowerLevel, &cf::kDcdm})
    if (u->name == f.name) return FieldClass::Uv;
  return FieldClass::Both;
}

bool ChannelFieldApplies(const FieldDef& f, int model) {
  switch (ChannelFieldClass(f)) {
    case FieldClass::Both:
      return true;
    case FieldClass::Md380:
      return IsSmallClass(model);
    case FieldClass::Uv:
      return IsUvClass(model);
  }
  return false;
}

// ---------------------------------------------------------------- records

uint8_t* ChannelRecord(Codeplug& s, int index) {
  // Index is 0-based and must be below channel_count before the record is looked up.
  if (index < 0 || index >= s.channel_count) return nullptr;
  return s.record(s.channels, index, kChannelRecordSize);
}

const uint8_t* ChannelRecord(const Codeplug& s, int index) {
  if (index < 0 || index >= s.channel_count) return nullptr;
  return s.record(s.channels, index, kChannelRecordSize);
}

namespace {
// The whole block lies inside the image (checked once, then records are addressed directly).
uint8_t* Block(Codeplug& s) {
  // No block offset or a non-positive count gives nullptr.
  if (!s.channels || s.channel_count <= 0) return nullptr;
  // The cast makes the size product size_t arithmetic. A block whose last record would pass the
  // end of the image is rejected as a whole.
  if (s.channels + static_cast<size_t>(s.channel_count) * kChannelRecordSize > s.image.size()) return nullptr;
  return s.image.data() + s.channels;
}
const uint8_t* Block(const Codeplug& s) {
  // Shares the range check with the non-const overload; callers of this overload only read through
  // the result.
  return Block(const_cast<Codeplug&>(s));
}
}  // namespace

int ChannelUsedCount(const Codeplug& s) {
  const uint8_t* b = Block(s);
  // Returns 0 when the block fails its range check. MoveSelectedChannels uses this count as the
  // length of the used list.
  return b ? CountUsedRecords(b, s.channel_count, kChannelRecordSize, kChannelNameOffset) : 0;
}

std::u16string ChannelName(const Codeplug& s, int index, bool with_number) {
  const uint8_t* r = ChannelRecord(s, index);
  // with_number passes the 1-based number for display, and 0 means no number.
  return r ? ReadNameField(r + kChannelNameOffset, with_number ? index + 1 : 0) : std::u16string();
}

// Starts from all 0xFF bytes and copies a 16-byte prefix chosen by model class. Receive and
// transmit (bytes 16-19 and 20-23) get the same frequency, picked from image byte 0x136. For
// example, a value of 2 gives 430000000 Hz, and any value above 2, or a short image, gives
// 450000000 Hz. A class-specific tail goes into bytes 24-31, and the name is written last.
std::vector<uint8_t> DefaultChannelRecord(const Codeplug& s, std::u16string_view name) {
  static const uint8_t kMd380[16] = {0x61, 0x14, 0x00, 0xE1, 0x01, 0xC3, 0x00, 0x00,
                                     0x04, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00, 0xFF};
  static const uint8_t kUv[16] = {0x61, 0x14, 0x00, 0xE1, 0x29, 0xC0, 0x00, 0x00,
                                  0x04, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00, 0x01};
  static const uint8_t kTailMd380[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF};
  static const uint8_t kTailUv[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xFE, 0xFF};
  std::vector<uint8_t> r(kChannelRecordSize, 0xFF);
  bool uv = IsUvClass(s.model);
  std::memcpy(r.data(), uv ? kUv : kMd380, 16);
  uint8_t band_a = s.image.size() > 0x136 ? s.image[0x136] : 0xFF;
  uint32_t hz = band_a == 0 ? 145000000u : band_a == 1 ? 350000000u : band_a == 2 ? 430000000u : 450000000u;
  EncodeFrequency(hz, r.data() + 16);
  EncodeFrequency(hz, r.data() + 20);
  std::memcpy(r.data() + 24, uv ? kTailUv : kTailMd380, 8);
  WriteNameField(r.data() + kChannelNameOffset, name);
  return r;
}

void InitChannelRecord(Codeplug& s, int index, std::u16string_view name) {
  // An index outside 0..channel_count-1 leaves the image untouched.
  uint8_t* r = ChannelRecord(s, index);
  if (!r) return;
  std::vector<uint8_t> d = DefaultChannelRecord(s, name);
  std::memcpy(r, d.data(), kChannelRecordSize);
}

bool ChannelIsAnalogue(const Codeplug& s, int index) {
  const uint8_t* r = ChannelRecord(s, index);
  // Mode 0 counts as both analogue and digital. A missing record is treated as mode 3, so it is
  // neither; ChannelIsDigital uses the same rule.
  uint32_t m = r ? ReadField(r, cf::kMode) : 3;
  return m == 0 || m == 1;
}

bool ChannelIsDigital(const Codeplug& s, int index) {
  const uint8_t* r = ChannelRecord(s, index);
  uint32_t m = r ? ReadField(r, cf::kMode) : 3;
  return m == 0 || m == 2;
}

// ---------------------------------------------------------------- insert, move, delete

int InsertChannel(Codeplug& s, int index) {
  // Returns -1 without a valid block, -2 when no record is free, otherwise the index the new
  // channel ended up at.
  uint8_t* b = Block(s);
  if (!b) return -1;
  int free = FirstFreeRecord(b, s.channel_count, kChannelRecordSize, kChannelNameOffset);
  if (free < 0) return -2;
  // The list ends at the first free record, so any index at or beyond it appends. Only the
  // records between the index and that free record move: records after a gap stay where
  // they are and keep their numbers.
  if (index < 0 || index >= free) {
    index = free;
  } else {
    // References are renumbered for the range index+1..free before the raw records shift. For
    // example, inserting at index 2 with the first free record at 5 moves records 2-4 to 3-5, and
    // index 2 is then re-initialised as "New channel".
    RenumberOnInsert(s, RefTarget::Channel, index + 1, free);
    ShiftRecordsForInsert(b, kChannelRecordSize, index, free);
  }
  InitChannelRecord(s, index, u"New channel");
  return index;
}

std::string ChannelDeleteQuestion(const Codeplug& s, int number) {
  // An empty result means nothing refers to the channel, and DeleteChannel then deletes without
  // asking. The number is 1-based.
  std::vector<ReferenceUse> uses = CollectUses(s, RefTarget::Channel, number);
  if (uses.empty()) return {};
  std::vector<UseCount> counts = CountUses(uses);
  return FormatUsesQuestion(Utf16ToUtf8(ChannelName(s, number - 1, true)), counts,
                            VT("ChannelBlock", "Delete the channel ? "));
}

// Returns -1 for a bad number or block and -3 when the user declines. Otherwise it renumbers
// references, closes the gap and returns 0.
int DeleteChannel(Codeplug& s, int number, Prompter* ask) {
  uint8_t* b = Block(s);
  if (!b || number < 1 || number > s.channel_count) return -1;
  if (ask) {
    std::string q = ChannelDeleteQuestion(s, number);
    if (!q.empty() && !ask->AskYesNo(q, PromptIcon::Question)) return -3;
  }
  RenumberOnDelete(s, RefTarget::Channel, number);
  const int n = s.channel_count;
  ShiftRecordsForDelete(b, kChannelRecordSize, n, number - 1);
  std::vector<uint8_t> blank = DefaultChannelRecord(s, u"");
  bool any_used = false;
  for (int i = 0; i < n; ++i) {
    uint8_t* r = b + static_cast<size_t>(i) * kChannelRecordSize;
    // The loop visits every record up to n - 1. The last record is always reset to the blank
    // default, and so is any unused record. If no used record remains, record 0 is recreated as
    // "Channel 1".
    if (i < n - 1 && IsRecordUsed(r + kChannelNameOffset)) {
      any_used = true;
      continue;
    }
    // Records already equal to the blank default are left as they are.
    if (std::memcmp(r, blank.data(), kChannelRecordSize) != 0) std::memcpy(r, blank.data(), kChannelRecordSize);
  }
  if (!any_used) InitChannelRecord(s, 0, u"Channel 1");
  return 0;
}

int DeleteSelectedChannels(Codeplug& s, std::span<const int> indices, Prompter* ask, bool* declined) {
  // Each selected number goes to DeleteChannel with the same prompter, so every referenced channel
  // asks its own question.
  return DeleteRecordsLastFirst(
      indices, [&](int number) { return DeleteChannel(s, number, ask); }, declined);
}

// A positive distance moves the channel toward the start, and the target is clamped to 0..count-1.
// Only the prefix up to max(from, to) is permuted. For example, from 5 with distance 2 gives to 3
// and order 0,1,2,5,3,4. Returns the new index, or from when nothing moves.
int MoveChannel(Codeplug& s, int from, int distance) {
  uint8_t* b = Block(s);
  if (!b || from < 0 || from >= s.channel_count) return from;
  int to = std::clamp(from - distance, 0, s.channel_count - 1);
  if (to == from) return from;
  std::vector<int> order(static_cast<size_t>(std::max(from, to)) + 1);
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  if (to < from)
    std::rotate(order.begin() + to, order.begin() + from, order.begin() + from + 1);
  else
    std::rotate(order.begin() + from, order.begin() + from + 1, order.begin() + to + 1);
  PermuteRecords(b, kChannelRecordSize, order);
  RenumberOnMove(s, RefTarget::Channel, from + 1, to + 1);
  return to;
}

MovePlan MoveSelectedChannels(Codeplug& s, std::span<const int> selected, int distance) {
  uint8_t* b = Block(s);
  if (!b) return {};
  // The plan is computed over the used count only, so a selection cannot move past the used part
  // of the list. A plan distance of 0 means nothing changed.
  MovePlan plan = PlanMoveSelected(ChannelUsedCount(s), selected, distance);
  if (plan.distance == 0) return plan;
  PermuteRecords(b, kChannelRecordSize, plan.order);
  // References are renumbered over the full channel_count, using the mapping derived from the same
  // order the records were permuted with.
  RenumberReferences(s, RefTarget::Channel, NumbersFromOrder(plan.order, s.channel_count));
  return plan;
}

// ---------------------------------------------------------------- editing

CombinedValue CombineChannelField(const Codeplug& s, std::span<const int> indices, const FieldDef& f) {
  // Skips indices without a record. set stays false when none are valid. value is the first
  // record's value, and the scan stops at the first disagreement: for values 3, 3, 5 the result is
  // value 3 and mixed.
  CombinedValue c;
  for (int i : indices) {
    const uint8_t* r = ChannelRecord(s, i);
    if (!r) continue;
    uint32_t v = ReadField(r, f);
    if (!c.set) {
      c.set = true;
      c.value = v;
    } else if (v != c.value) {
      c.mixed = true;
      break;
    }
  }
  return c;
}

void WriteChannelField(Codeplug& s, std::span<const int> indices, const FieldDef& f, uint32_t value) {
  // A field with zero width has no storage, so nothing is written.
  if (f.bits == 0) return;
  for (int i : indices)
    if (uint8_t* r = ChannelRecord(s, i)) WriteField(r, f, value);
}

std::optional<uint32_t> SetChannelFrequencyText(Codeplug& s, std::span<const int> indices, bool transmit,
                                                std::string_view text) {
  const uint8_t* basic = s.image.size() > 0x140 ? s.image.data() + 0x135 : nullptr;
  // The text is parsed once, so an invalid entry returns nullopt and leaves every record
  // unchanged. Otherwise the same four encoded bytes go into each selected record's receive or
  // transmit field.
  std::optional<uint32_t> hz = ParseFrequencyText(text, s.model, basic);
  if (!hz) return std::nullopt;
  uint8_t bcd[4];
  EncodeFrequency(*hz, bcd);
  size_t off = transmit ? cf::kTxFreq.offset : cf::kRxFreq.offset;
  for (int i : indices)
    if (uint8_t* r = ChannelRecord(s, i)) std::memcpy(r + off, bcd, 4);
  return hz;
}

void CopyRxToTx(Codeplug& s, std::span<const int> indices) {
  // The four encoded bytes are copied as they are, without decoding. CopyTxToRx and SwapRxTx work
  // the same way.
  for (int i : indices)
    if (uint8_t* r = ChannelRecord(s, i)) std::memcpy(r + cf::kTxFreq.offset, r + cf::kRxFreq.offset, 4);
}

void CopyTxToRx(Codeplug& s, std::span<const int> indices) {
  for (int i : indices)
    if (uint8_t* r = ChannelRecord(s, i)) std::memcpy(r + cf::kRxFreq.offset, r + cf::kTxFreq.offset, 4);
}

void SwapRxTx(Codeplug& s, std::span<const int> indices) {
  for (int i : indices)
    if (uint8_t* r = ChannelRecord(s, i))
      std::swap_ranges(r + cf::kRxFreq.offset, r + cf::kRxFreq.offset + 4, r + cf::kTxFreq.offset);
}

std::string ChannelFrequencyText(const Codeplug& s, int index, bool transmit, char decimal_sign) {
  const uint8_t* r = ChannelRecord(s, index);
  if (!r) return {};
  const uint8_t* p = r + (transmit ? cf::kTxFreq.offset : cf::kRxFreq.offset);
  // Four zero bytes mean no frequency, which shows as empty text.
  if (ReadU32(p) == 0) return {};
  return FormatFrequency(p, decimal_sign);
}

uint32_t PrivacySelectorValue(const uint8_t* r) {
  // Combines the mode and key into one selector: mode 1 gives 100 + key, mode 2 gives 200 + key,
  // and anything else gives 0. For example, mode 2 with key 5 gives 205.
  uint32_t mode = ReadField(r, cf::kPrivacyMode), key = ReadField(r, cf::kPrivacyKey);
  if (mode == 1) return key + 100;
  if (mode == 2) return key + 200;
  return 0;
}

void WritePrivacySelectorValue(uint8_t* r, uint32_t v) {
  uint32_t mode = 0, key = 0;
  // Only 100-115 and 200-207 are accepted. Any other value, for example 116, writes mode 0 and key
  // 0.
  if (v >= 100 && v <= 115) {
    mode = 1;
    key = v - 100;
  } else if (v >= 200 && v <= 207) {
    mode = 2;
    key = v - 200;
  }
  WriteField(r, cf::kPrivacyMode, mode);
  WriteField(r, cf::kPrivacyKey, key);
}

uint32_t DcdmSelectorValue(const uint8_t* r) {
  // When bit 0 is set, the value reads as 0 ("Off") whatever the other bits hold. Otherwise bit 1
  // selects 2 and its absence selects 1. For example, a stored 3 reads as 0.
  uint32_t v = ReadField(r, cf::kDcdm);
  if (v & 1) return 0;
  return (v & 2) ? 2 : 1;
}

void WriteDcdmSelectorValue(uint8_t* r, uint32_t value) {
  // Value 1 clears the whole field and any value above 1 stores exactly 2. Both overwrite the bits
  // that "Off" keeps.
  uint32_t v = ReadField(r, cf::kDcdm);
  if (value == 0)
    v |= 1;  // "Off": bit 4 is kept
  else if (value == 1)
    v = 0;
  else
    v = 2;
  WriteField(r, cf::kDcdm, v);
}

std::optional<int> TxPowerPosition(const uint8_t* r, int model) {
  // MD-380-class models return the stored bit directly. UV-class models map stored 0, 2 and 3 to
  // positions 0, 1 and 2; a stored 1, or anything above 3, gives nullopt.
  if (!IsUvClass(model)) return static_cast<int>(ReadField(r, cf::kTxPower));
  switch (ReadField(r, cf::kTxPowerLevel)) {
    case 0:
      return 0;
    case 2:
      return 1;
    case 3:
      return 2;
    default:
      return std::nullopt;
  }
}

void WriteTxPowerPosition(uint8_t* r, int model, int position) {
  if (!IsUvClass(model)) {
    WriteField(r, cf::kTxPower, position ? 1 : 0);
    return;
  }
  static const uint32_t kStored[3] = {0, 2, 3};
  // The position is clamped to 0..2 before indexing, so any input writes one of 0, 2 or 3.
  WriteField(r, cf::kTxPowerLevel, kStored[std::clamp(position, 0, 2)]);
}

std::optional<int> SquelchPosition(const uint8_t* r, int model) {
  // On MD-380-class models the stored bit is inverted: nonzero reads as position 0. UV-class
  // levels 0-9 map directly, and anything higher gives nullopt.
  if (!IsUvClass(model)) return ReadField(r, cf::kSquelchMode) ? 0 : 1;
  uint32_t level = ReadField(r, cf::kSquelchLevel);
  if (level > 9) return std::nullopt;
  return static_cast<int>(level);
}

void WriteSquelchPosition(uint8_t* r, int model, int position) {
  // The write clamps the UV-class position to 0..9 and inverts the bit for the MD-380 class,
  // matching SquelchPosition.
  if (!IsUvClass(model))
    WriteField(r, cf::kSquelchMode, position == 0 ? 1 : 0);
  else
    WriteField(r, cf::kSquelchLevel, static_cast<uint32_t>(std::clamp(position, 0, 9)));
}

std::string ChannelModeText(uint32_t mode, std::string_view unknown_prefix) {
  // An unknown code is shown as the prefix followed by the number; for example, mode 3 with prefix
  // "?" gives "?3".
  switch (mode) {
    case 0:
      return VN("Caption", "Auto");
    case 1:
      return VN("Caption", "Analogue");
    case 2:
      return VN("Caption", "Digital");
    default:
      return std::string(unknown_prefix) + std::to_string(mode);
  }
}

// ---------------------------------------------------------------- templates

void FillChannelDefaults(Codeplug& t) {
  // Every record becomes the blank default, and record 0 is then named "Channel 1", so a new
  // codeplug starts with one used channel.
  uint8_t* b = Block(t);
  if (!b) return;
  std::vector<uint8_t> blank = DefaultChannelRecord(t, u"");
  for (int i = 0; i < t.channel_count; ++i)
    std::memcpy(b + static_cast<size_t>(i) * kChannelRecordSize, blank.data(), kChannelRecordSize);
  InitChannelRecord(t, 0, u"Channel 1");
}

}  // namespace varnholt
