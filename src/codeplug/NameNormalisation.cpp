// After a file is opened every name is rewritten in canonical form (no surrounding blanks,
// 0x0000 after the text) and every packed list is closed up, so the editors can rely on "the
// first unused record ends the list". Records in use after a gap are moved up with every
// reference to them renumbered rather than cleared: a gap (files written from a radio read,
// other programs) must not cost the user the records behind it.
#include "codeplug/NameNormalisation.h"

#include <algorithm>
#include <functional>

#include "codeplug/ChannelBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/EmergencySystemBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/RecordOrder.h"
#include "codeplug/References.h"
#include "codeplug/RxGroupBlock.h"
#include "codeplug/ScanListBlock.h"
#include "codeplug/TextMessageBlock.h"
#include "codeplug/ZoneBlock.h"
#include "support/Translate.h"

namespace varnholt {
namespace {

enum class NameState { Empty, Blank, Named };

// Rewrites the name of a record in use in canonical form without allocating. A name of blanks
// only is left as it stands: it still counts as in use, and turning it into zeros would make a
// gap in the middle of a packed list and lose every record after it. Names of records not in
// use are not touched, so a packed file whose names are canonical opens unmodified.
NameState CanonicaliseName(uint8_t* field, int units, NameTidying& tidying) {
  if (!IsRecordUsed(field)) return NameState::Empty;
  int len = 0;
  while (len < units) {
    uint16_t c = ReadU16(field + 2 * len);
    if (c == 0x0000 || c == 0xFFFF) break;
    ++len;
  }
  int b = 0, e = len;
  while (b < e && IsBlankUnit(static_cast<char16_t>(ReadU16(field + 2 * b)))) ++b;
  while (e > b && IsBlankUnit(static_cast<char16_t>(ReadU16(field + 2 * (e - 1))))) --e;
  if (b == e) return NameState::Blank;
  tidying.leading_blanks += b;
  tidying.trailing_blanks += len - e;
  for (int i = len; i < units; ++i)
    if (ReadU16(field + 2 * i) != 0) {
      ++tidying.padding;
      break;
    }
  if (b > 0)
    for (int i = b; i < e; ++i) WriteU16(field + 2 * (i - b), ReadU16(field + 2 * i));
  for (int i = e - b; i < units; ++i) WriteU16(field + 2 * i, 0);
  return NameState::Named;
}

struct NamedList {
  int count;
  std::function<uint8_t*(int)> record;  // records lie one after the other from record(0)
  size_t record_size;
  size_t name_offset;
  int units;
  bool packed;  // false: only the names are made canonical (zones)
  RefTarget target;
};

void NormaliseList(Codeplug& slot, const NamedList& list, NameTidying& tidying) {
  if (list.count <= 0 || !list.record(0) || !list.record(list.count - 1)) return;
  bool gap = false, seen_unused = false;
  for (int i = 0; i < list.count; ++i) {
    uint8_t* name = list.record(i) + list.name_offset;
    bool used = CanonicaliseName(name, list.units, tidying) != NameState::Empty;
    if (used && seen_unused) gap = true;
    if (!used) seen_unused = true;
  }
  if (!list.packed || !gap) return;
  // Records in use first, in their order, then the unused ones.
  std::vector<int> order;
  order.reserve(static_cast<size_t>(list.count));
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < list.count; ++i)
      if (IsRecordUsed(list.record(i) + list.name_offset) == (pass == 0)) order.push_back(i);
  for (int i = 0; i < list.count; ++i)
    if (order[static_cast<size_t>(i)] != i &&
        IsRecordUsed(list.record(order[static_cast<size_t>(i)]) + list.name_offset))
      ++tidying.moved;
  PermuteRecords(list.record(0), list.record_size, order);
  RenumberReferences(slot, list.target, NumbersFromOrder(order, list.count));
}

}  // namespace

std::string NameTidyingText(const NameTidying& t) {
  // Each part is a whole phrase with its count; the parts make a list.
  std::string parts;
  auto add = [&parts](int n, const std::string& phrase) {
    if (!parts.empty()) parts += ", ";
    parts += FormatText(phrase, {std::to_string(n)});
  };
  if (const int n = t.leading_blanks; n > 0)
    add(n, n == 1 ? VT("NameNormalisation", "%1 leading blank removed")
                  : VT("NameNormalisation", "%1 leading blanks removed"));
  if (const int n = t.trailing_blanks; n > 0)
    add(n, n == 1 ? VT("NameNormalisation", "%1 trailing blank removed")
                  : VT("NameNormalisation", "%1 trailing blanks removed"));
  if (const int n = t.padding; n > 0)
    add(n, n == 1 ? VT("NameNormalisation", "%1 name padded with zeros")
                  : VT("NameNormalisation", "%1 names padded with zeros"));
  if (const int n = t.moved; n > 0)
    add(n, n == 1 ? VT("NameNormalisation", "%1 record moved up over a gap")
                  : VT("NameNormalisation", "%1 records moved up over gaps"));
  return parts.empty() ? parts : FormatText(VT("NameNormalisation", "names tidied: %1"), {parts});
}

NameTidying NormaliseNames(Codeplug& s) {
  NameTidying tidying;
  if (!s.loaded()) return tidying;

  NormaliseList(s,
                {s.text_messages ? kTextMessageCount : 0, [&](int i) { return TextMessageRecord(s, i + 1); },
                 kTextMessageSize, 0, kTextMessageUnits, true, RefTarget::TextMessage},
                tidying);
  NormaliseList(s,
                {s.emergency_systems ? kEmergencySystemCount : 0, [&](int i) { return EmergencySystemRecord(s, i); },
                 kEmergencyRecordSize, 0, kNameUnits, true, RefTarget::EmergencySystem},
                tidying);
  NormaliseList(s,
                {ContactCapacity(s), [&](int i) { return ContactRecord(s, i); }, kContactRecordSize, kContactNameOffset,
                 kNameUnits, true, RefTarget::Contact},
                tidying);
  NormaliseList(s,
                {RxGroupCapacity(s), [&](int i) { return RxGroupRecord(s, i); }, kRxGroupRecordSize, 0, kNameUnits,
                 true, RefTarget::RxGroup},
                tidying);
  NormaliseList(s,
                {ZoneCapacity(s), [&](int i) { return ZoneRecord(s, i); }, kZoneRecordSize, 0, kNameUnits, false,
                 RefTarget::Zone},
                tidying);
  NormaliseList(s,
                {ScanListCapacity(s), [&](int i) { return ScanListRecord(s, i); }, kScanListRecordSize, 0, kNameUnits,
                 true, RefTarget::ScanList},
                tidying);
  NormaliseList(s,
                {s.channels ? s.channel_count : 0, [&](int i) { return ChannelRecord(s, i); }, kChannelRecordSize,
                 kChannelNameOffset, kNameUnits, true, RefTarget::Channel},
                tidying);
  return tidying;
}

}  // namespace varnholt
