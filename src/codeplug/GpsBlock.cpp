/*
 * Reads and writes the sixteen GPS system entries of a slot, and builds the texts and selector
 * items the GPS page shows for them. Every per-entry call goes through GpsEntry. Its index check
 * makes clearing and setting do nothing for indexes outside 0-15. Values are stored 1-based, and
 * the "none" form comes from GpsNoneValue.
 */
#include "codeplug/GpsBlock.h"

#include "codeplug/ChannelBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/References.h"
#include "support/Translate.h"

namespace varnholt {

namespace gf = gps_fields;

uint8_t* GpsEntry(Codeplug& s, int index) {
  // Out-of-range indexes give nullptr, which ClearGpsEntry and SetGpsField treat as nothing to do.
  if (index < 0 || index >= kGpsEntryCount) return nullptr;
  return s.record(s.gps_systems, index, kGpsEntrySize);
}

const uint8_t* GpsEntry(const Codeplug& s, int index) {
  if (index < 0 || index >= kGpsEntryCount) return nullptr;
  return s.record(s.gps_systems, index, kGpsEntrySize);
}

void ClearGpsEntry(Codeplug& s, int index) {
  if (uint8_t* e = GpsEntry(s, index)) ResetGpsEntry(e);
}

// GPS 1 (index 0) stores 0 for none. The other entries store FieldMask(field), for example 0xFF
// for the 8-bit interval.
uint32_t GpsNoneValue(int index, const FieldDef& field) {
  return index == 0 ? 0 : FieldMask(field);
}

void SetGpsField(Codeplug& s, int index, const FieldDef& field, uint32_t value) {
  uint8_t* e = GpsEntry(s, index);
  if (!e) return;
  uint32_t limit = 0;
  // Fields are matched by offset. Any field other than the three GPS fields is ignored, and
  // nothing is written.
  if (field.offset == gf::kRevertChannel.offset)
    limit = static_cast<uint32_t>(s.channel_count);
  else if (field.offset == gf::kReportInterval.offset)
    limit = kGpsIntervalMax;
  else if (field.offset == gf::kDestinationContact.offset)
    limit = static_cast<uint32_t>(s.contact_count);
  else
    return;
  // A value of 0 or above the limit stores the none form. For example, interval 241 in entry 3
  // stores GpsNoneValue(3, field).
  WriteField(e, field, value >= 1 && value <= limit ? value : GpsNoneValue(index, field));
}

std::string GpsRevertChannelText(const Codeplug& s, uint32_t channel) {
  if (channel >= 1 && channel <= static_cast<uint32_t>(s.channel_count)) {
    const uint8_t* r = ChannelRecord(s, static_cast<int>(channel) - 1);
    if (r && IsRecordUsed(r + kChannelNameOffset))
      return Utf16ToUtf8(ChannelName(s, static_cast<int>(channel) - 1, true));
  }
  return VN("Caption", "Current Channel");
}

std::string GpsIntervalText(uint32_t n) {
  // The largest interval, n = 240, gives 7200 secs.
  return n >= 1 && n <= kGpsIntervalMax ? std::to_string(n * 30) + " secs" : VN("Caption", "Off");
}

std::string GpsContactText(const Codeplug& s, uint32_t contact) {
  if (contact >= 1 && contact <= static_cast<uint32_t>(s.contact_count)) {
    const uint8_t* r = ContactRecord(s, static_cast<int>(contact) - 1);
    if (r && IsRecordUsed(r + kContactNameOffset))
      return Utf16ToUtf8(ContactName(s, static_cast<int>(contact) - 1, true));
  }
  return VN("Caption", "None");
}

GpsItems GpsRevertChannelItems(const Codeplug& s) {
  GpsItems v{{VN("Caption", "Current Channel"), 0}};
  // Only channels whose mode field reads 2 are offered. Item values are 1-based channel numbers,
  // and 0 means Current Channel.
  const int used = ChannelUsedCount(s);
  for (int i = 0; i < used; ++i)
    if (ReadField(ChannelRecord(s, i), channel_fields::kMode) == 2)
      v.emplace_back(Utf16ToUtf8(ChannelName(s, i)), i + 1);
  return v;
}

GpsItems GpsIntervalItems() {
  GpsItems v{{VN("Caption", "Off"), 0}};
  for (int n = 1; n <= kGpsIntervalMax; ++n) v.emplace_back(GpsIntervalText(n), n);
  return v;
}

GpsItems GpsContactItems(const Codeplug& s) {
  GpsItems v{{VN("Caption", "None"), 0}};
  const int used = CountContacts(s);
  v.reserve(static_cast<size_t>(used) + 1);
  for (int i = 0; i < used; ++i) v.emplace_back(Utf16ToUtf8(ContactName(s, i, false)), i + 1);
  return v;
}

bool GpsPageShown(const Codeplug* s) {
  // A null slot, or an image too short to hold byte 0x138, counts as shown.
  if (!s || s->image.size() <= 0x138) return true;
  uint8_t b = s->image[0x138];
  return b != 0x00 && b != 0x33;
}

void FillGpsDefaults(Codeplug& t) {
  for (int i = 0; i < kGpsEntryCount; ++i) ClearGpsEntry(t, i);
}

}  // namespace varnholt
