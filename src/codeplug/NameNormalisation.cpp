// After a file is opened every name is rewritten in canonical form (no surrounding blanks,
// 0x0000 after the text) and every packed list is cut off at its first empty record, so the
// editors can rely on "the first unused record ends the list".
#include <algorithm>
#include <functional>

#include "codeplug/ChannelBlock.h"
#include "codeplug/CodeplugFile.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/EmergencySystemBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/RxGroupBlock.h"
#include "codeplug/ScanListBlock.h"
#include "codeplug/TextMessageBlock.h"
#include "codeplug/ZoneBlock.h"

namespace varnholt {
namespace {

enum class NameState { Empty, Blank, Named };

// Rewrites the name of a record in use in canonical form without allocating. A name of blanks
// only is left as it stands: it still counts as in use, and turning it into zeros would make a
// gap in the middle of a packed list and lose every record after it. Names of records not in
// use are not touched, so a packed file whose names are canonical opens unmodified.
NameState CanonicaliseName(uint8_t* field, int units) {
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
  if (b > 0)
    for (int i = b; i < e; ++i) WriteU16(field + 2 * (i - b), ReadU16(field + 2 * i));
  for (int i = e - b; i < units; ++i) WriteU16(field + 2 * i, 0);
  return NameState::Named;
}

struct NamedList {
  int count;
  std::function<uint8_t*(int)> record;
  size_t name_offset;
  int units;
  std::function<void(int)> clear;  // null: the list is not cut off
};

void NormaliseList(const NamedList& list) {
  bool ended = false;
  for (int i = 0; i < list.count; ++i) {
    uint8_t* rec = list.record(i);
    if (!rec) return;
    uint8_t* name = rec + list.name_offset;
    if (!ended) {
      ended = CanonicaliseName(name, list.units) == NameState::Empty && list.clear;
    } else if (IsRecordUsed(name)) {
      // A record in use after the end of the list would never be shown.
      list.clear(i);
    }
  }
}

}  // namespace

void NormaliseNames(CCommon& common, int slot_index) {
  c_codeplug* slot = common.Slot(slot_index);
  if (!slot || !slot->loaded()) return;
  c_codeplug& s = *slot;

  NormaliseList({s.text_messages ? kTextMessageCount : 0, [&](int i) { return TextMessageRecord(s, i + 1); }, 0,
                 kTextMessageUnits, [&](int i) { SetTextMessage(s, i + 1, u""); }});
  NormaliseList({s.emergency_systems ? kEmergencySystemCount : 0, [&](int i) { return EmergencySystemRecord(s, i); }, 0,
                 kNameUnits, [&](int i) { MakeEmergencySystem(s, i, u""); }});
  NormaliseList({ContactCapacity(s), [&](int i) { return ContactRecord(s, i); }, kContactNameOffset, kNameUnits,
                 [&](int i) { MakeContactRecord(ContactRecord(s, i), u""); }});
  NormaliseList({RxGroupCapacity(s), [&](int i) { return RxGroupRecord(s, i); }, 0, kNameUnits,
                 [&](int i) { InitGroupRecord(s, i, u""); }});
  NormaliseList({ZoneCapacity(s), [&](int i) { return ZoneRecord(s, i); }, 0, kNameUnits, nullptr});
  NormaliseList({ScanListCapacity(s), [&](int i) { return ScanListRecord(s, i); }, 0, kNameUnits,
                 [&](int i) { InitScanListRecord(s, i, u""); }});
  NormaliseList({s.channels ? s.channel_count : 0, [&](int i) { return ChannelRecord(s, i); }, kChannelNameOffset,
                 kNameUnits, [&](int i) { InitChannelRecord(s, i, u""); }});
}

}  // namespace varnholt
