/*
 * Turns chosen repeater database entries into channel records in a codeplug slot. Each repeater
 * whose receive and transmit frequencies fit both the encoding and the radio's bands gets two
 * channels, one for time slot 1 and one for time slot 2. Names are the callsign plus " S1" or "
 * S2", with a copy number added when a name is already taken. A zone can be created first and
 * filled with the new channels. The result counts what was added and lists the skipped repeaters
 * with their reasons, which AddRepeatersReport and SkippedRepeatersText turn into text. Contact
 * and group-list numbers can also be looked up by name.
 */
#include "databases/RepeaterChannels.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

#include "codeplug/ChannelBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/MemberEdit.h"
#include "codeplug/RxGroupBlock.h"
#include "codeplug/ZoneBlock.h"
#include "support/Translate.h"

namespace varnholt {

namespace cf = channel_fields;

namespace {

constexpr int64_t kLowestHz = 100000000;  // three integer MHz digits in the encoding
constexpr int64_t kHighestHz = 999999990;

// The band codes of the radio (image 0x136 and 0x137).
bool InsideBands(const Codeplug& slot, int64_t hz) {
  // The size check makes sure both band bytes exist. The second band is read only for UV-class
  // models.
  std::optional<BandRange> a, b;
  if (slot.image.size() > 0x137) {
    a = BandLimits(slot.image[0x136]);
    if (IsUvClass(slot.model)) b = BandLimits(slot.image[0x137]);
  }
  if (!a && !b) return true;  // erased basic information: only the encoding limits
  // Both band limits are inclusive.
  auto in = [hz](const std::optional<BandRange>& r) { return r && hz >= r->low_hz && hz <= r->high_hz; };
  return in(a) || in(b);
}

bool FrequencyFits(const Codeplug& slot, int64_t hz) {
  return hz >= kLowestHz && hz <= kHighestHz && InsideBands(slot, hz);
}

// First free channel record at or after `from`, or -1.
int NextFreeChannel(const Codeplug& slot, int from) {
  // A negative from is treated as 0. A record counts as free when its name field is not in use.
  for (int i = std::max(from, 0); i < slot.channel_count; ++i) {
    const uint8_t* r = ChannelRecord(slot, i);
    if (r && !IsRecordUsed(r + kChannelNameOffset)) return i;
  }
  return -1;
}

void WriteRepeaterChannel(Codeplug& slot, int index, const RepeaterEntry& e, int time_slot, int copy,
                          const NewChannelOptions& options) {
  // Starts from the default record for the new name, then sets the contact, group list, mode, slot
  // and colour code, with the slot clamped to 1..2 and the colour code to 0..15. The transmit
  // frequency is frequency plus offset: 439412500 with an offset of -7600000 gives 431812500.
  uint8_t* r = ChannelRecord(slot, index);
  std::vector<uint8_t> d = DefaultChannelRecord(slot, RepeaterChannelName(EntryText(e.callsign), time_slot, copy));
  std::memcpy(r, d.data(), kChannelRecordSize);
  WriteField(r, cf::kContact, static_cast<uint32_t>(options.contact));
  WriteField(r, cf::kRxGroup, static_cast<uint32_t>(options.group_list));
  WriteField(r, cf::kMode, 2);
  WriteField(r, cf::kTimeSlot, static_cast<uint32_t>(std::clamp(time_slot, 1, 2)));
  WriteField(r, cf::kColourCode, static_cast<uint32_t>(std::clamp(e.colour_code, 0, 15)));
  EncodeFrequency(static_cast<uint32_t>(e.frequency), r + cf::kRxFreq.offset);
  EncodeFrequency(static_cast<uint32_t>(static_cast<int64_t>(e.frequency) + e.offset), r + cf::kTxFreq.offset);
}

// Whether a record number names a record in use (1-based; 0 is none).
bool ContactInUse(const Codeplug& slot, int number) {
  // Number 0 or any negative number means "none" and is never in use.
  const uint8_t* r = number > 0 ? ContactRecord(slot, number - 1) : nullptr;
  return r && IsRecordUsed(r + kContactNameOffset);
}
bool GroupListInUse(const Codeplug& slot, int number) {
  const uint8_t* r = number > 0 ? RxGroupRecord(slot, number - 1) : nullptr;
  return r && IsRecordUsed(r);
}

// The names of the channels in use, so that new ones do not repeat them.
std::set<std::u16string> ChannelNamesInUse(const Codeplug& slot) {
  std::set<std::u16string> names;
  for (int i = 0; i < slot.channel_count; ++i) {
    const uint8_t* r = ChannelRecord(slot, i);
    if (r && IsRecordUsed(r + kChannelNameOffset)) names.insert(ChannelName(slot, i));
  }
  return names;
}

std::string FrequencyText(int64_t hz, char decimal_sign) {
  char buf[32];
  // Hz printed as MHz with five decimals: 439412500 gives "439.41250", or "439,41250" with ','.
  std::snprintf(buf, sizeof buf, "%.5f", static_cast<double>(hz) / 1e6);
  std::string text = buf;
  if (decimal_sign != '.')
    for (char& c : text)
      if (c == '.') c = decimal_sign;
  return text;
}

}  // namespace

bool RepeaterFitsRadio(const Codeplug& slot, const RepeaterEntry& e) {
  int64_t rx = e.frequency;
  // Both frequencies must fit. A receive frequency inside the band with a transmit frequency
  // outside it gives false.
  int64_t tx = rx + e.offset;
  return FrequencyFits(slot, rx) && FrequencyFits(slot, tx);
}

std::u16string RepeaterChannelName(std::string_view callsign, int time_slot, int copy) {
  std::u16string suffix = time_slot == 2 ? u" S2" : u" S1";
  // A copy number above 1 goes before the slot suffix: "DB0ABC", slot 2, copy 3 gives "DB0ABC #3
  // S2".
  if (copy > 1) suffix = Utf8ToUtf16(" #" + std::to_string(copy)) + suffix;
  std::u16string call = Utf8ToUtf16(callsign);
  // Only the callsign is cut, counted in UTF-16 units, so the suffix always stays whole within
  // kNameUnits.
  if (call.size() + suffix.size() > static_cast<size_t>(kNameUnits)) call.resize(kNameUnits - suffix.size());
  return call + suffix;
}

AddRepeatersResult AddRepeatersToChannels(Codeplug& slot, const RepeaterDatabase& db, std::span<const int32_t> ids,
                                          std::u16string_view zone_name) {
  NewChannelOptions options;
  // Every other option keeps its default value.
  options.zone_name = zone_name;
  return AddRepeatersToChannels(slot, db, ids, options);
}

AddRepeatersResult AddRepeatersToChannels(Codeplug& slot, const RepeaterDatabase& db, std::span<const int32_t> ids,
                                          const NewChannelOptions& given) {
  AddRepeatersResult res;
  const std::u16string_view zone_name = given.zone_name;
  // rc -1 means the slot is not loaded or has no channel records. rc -3 means no zone could be
  // inserted.
  if (!slot.loaded() || !ChannelRecord(slot, 0)) {
    res.rc = -1;
    return res;
  }
  int zone_index = -1;
  if (!zone_name.empty()) {
    // The zone comes first so that a full zone table adds nothing rather than half the request.
    zone_index = InsertZone(slot, -1);
    if (zone_index < 0) {
      res.rc = -3;
      return res;
    }
    InitZoneRecord(slot, zone_index, zone_name);
    res.zone = zone_index + 1;
  }
  NewChannelOptions options = given;
  // A contact or group-list number that does not name a record in use is replaced by 0.
  if (!ContactInUse(slot, options.contact)) options.contact = 0;
  if (!GroupListInUse(slot, options.group_list)) options.group_list = 0;
  std::set<std::u16string> names = ChannelNamesInUse(slot);
  // The cursor only moves forward, so each search for a free record starts after the last one
  // written.
  int cursor = 0;  // records before it are known to be in use
  for (int32_t id : ids) {
    int at = db.FindRepeaterId(id);
    // A missing entry and an entry with no frequency are both counted as unknown. The callsign is
    // kept only when the entry exists, which lets the report tell "not in the list" apart from "no
    // frequency".
    if (at < 0 || db[static_cast<size_t>(at)].frequency <= 0) {
      ++res.skipped_unknown;
      SkippedRepeater skip;
      skip.id = id;
      skip.unknown = true;
      if (at >= 0) skip.callsign = EntryText(db[static_cast<size_t>(at)].callsign);
      res.skipped.push_back(std::move(skip));
      continue;
    }
    const RepeaterEntry& e = db[static_cast<size_t>(at)];
    if (!RepeaterFitsRadio(slot, e)) {
      ++res.skipped_frequency;
      SkippedRepeater skip;
      skip.id = id;
      skip.callsign = EntryText(e.callsign);
      skip.frequency = e.frequency;
      // The transmit frequency is kept so the report can show both frequencies when they differ.
      skip.transmit = static_cast<int64_t>(e.frequency) + e.offset;
      res.skipped.push_back(std::move(skip));
      continue;
    }
    int s1 = NextFreeChannel(slot, cursor);
    if (s1 < 0) {
      res.out_of_space = true;
      break;
    }
    // The first copy number whose pair of names is free.
    int copy = 1;
    const std::string_view call = EntryText(e.callsign);
    while (names.count(RepeaterChannelName(call, 1, copy)) || names.count(RepeaterChannelName(call, 2, copy))) ++copy;
    // The names are added to the set before writing, so a later repeater with the same callsign
    // moves on to the next copy number.
    names.insert(RepeaterChannelName(call, 1, copy));
    names.insert(RepeaterChannelName(call, 2, copy));
    WriteRepeaterChannel(slot, s1, e, 1, copy, options);
    // new_channels holds 1-based channel numbers.
    res.new_channels.push_back(s1 + 1);
    ++res.channels_added;
    // A repeater counts as added once its S1 channel is written, even when no room is then left
    // for S2.
    ++res.repeaters_added;
    cursor = s1 + 1;
    // The record after S1 may be in use (a list with gaps): S2 goes into the next free one.
    int s2 = NextFreeChannel(slot, cursor);
    if (s2 < 0) {
      res.out_of_space = true;
      break;
    }
    WriteRepeaterChannel(slot, s2, e, 2, copy, options);
    res.new_channels.push_back(s2 + 1);
    ++res.channels_added;
    cursor = s2 + 1;
  }
  // The zone was created before any channel was known, so it is deleted again when nothing was
  // added.
  if (zone_index >= 0 && res.new_channels.empty()) {
    DeleteZone(slot, zone_index + 1);  // no empty zone left behind
    res.zone = 0;
  } else if (zone_index >= 0) {
    res.zone_members = AddMembersTo(slot, ZoneBankHolder(ZoneBank::A), zone_index, res.new_channels);
    // Channels that AddMembersTo could not place are counted as left out of the zone.
    res.zone_left_out = static_cast<int>(res.new_channels.size()) - res.zone_members;
  }
  return res;
}

std::string AddRepeatersReport(const AddRepeatersResult& r) {
  std::string text = FormatText(VT("RepeaterChannels", "Added %1 new channels .. 2 slots per repeater"),
                                {std::to_string(r.channels_added)});
  if (r.skipped_frequency > 0)
    text +=
        "\n" + FormatText(r.skipped_frequency == 1
                              ? VT("RepeaterChannels", "Skipped %1 repeater whose frequencies the radio cannot hold.")
                              : VT("RepeaterChannels", "Skipped %1 repeaters whose frequencies the radio cannot hold."),
                          {std::to_string(r.skipped_frequency)});
  if (r.skipped_unknown > 0)
    text +=
        "\n" + FormatText(r.skipped_unknown == 1 ? VT("RepeaterChannels", "Skipped %1 repeater without a frequency.")
                                                 : VT("RepeaterChannels", "Skipped %1 repeaters without a frequency."),
                          {std::to_string(r.skipped_unknown)});
  if (r.zone > 0) {
    text += "\n" + FormatText(VT("RepeaterChannels", "Zone %1 holds %2 of them."),
                              {std::to_string(r.zone), std::to_string(r.zone_members)});
    if (r.zone_left_out > 0)
      text +=
          " " + FormatText(VT("RepeaterChannels", "%1 did not fit into the zone."), {std::to_string(r.zone_left_out)});
  }
  // Appends the list of skipped repeaters using the default decimal sign and length limit.
  const std::string skipped = SkippedRepeatersText(r);
  if (!skipped.empty()) text += "\n" + skipped;
  return text;
}

std::string SkippedRepeatersText(const AddRepeatersResult& r, char decimal_sign, size_t most) {
  if (r.skipped.empty()) return {};
  std::string list;
  // Only the first `most` entries are listed. With 12 skipped and most = 10, the text ends with
  // "and 2 more".
  for (size_t i = 0; i < r.skipped.size() && i < most; ++i) {
    const SkippedRepeater& s = r.skipped[i];
    if (i > 0) list += ", ";
    const std::string name =
        s.callsign.empty() ? FormatText(VT("RepeaterChannels", "ID %1"), {std::to_string(s.id)}) : s.callsign;
    // An unknown repeater without a callsign was not found in the database; one with a callsign
    // was found but has no frequency.
    if (s.unknown) {
      list += FormatText(s.callsign.empty() ? VT("RepeaterChannels", "%1 (not in the list)")
                                            : VT("RepeaterChannels", "%1 (no frequency)"),
                         {name});
    } else if (s.transmit != s.frequency) {
      list += FormatText(VT("RepeaterChannels", "%1 %2 MHz / %3 MHz (outside the radio's bands)"),
                         {name, FrequencyText(s.frequency, decimal_sign), FrequencyText(s.transmit, decimal_sign)});
    } else {
      list += FormatText(VT("RepeaterChannels", "%1 %2 MHz (outside the radio's bands)"),
                         {name, FrequencyText(s.frequency, decimal_sign)});
    }
  }
  if (r.skipped.size() > most)
    return FormatText(VT("RepeaterChannels", "Skipped: %1 and %2 more"),
                      {list, std::to_string(r.skipped.size() - most)});
  return FormatText(VT("RepeaterChannels", "Skipped: %1"), {list});
}

namespace {
// Records in use come first, so the search ends at the first unused one.
template <typename NameFieldFn>
int FirstUsedNamed(int capacity, std::u16string_view name, NameFieldFn name_field) {
  // Names are compared after ASCII lower-casing. The result is a 1-based record number, or 0 when
  // no record matches.
  const std::string wanted = ToLowerAscii(Utf16ToUtf8(name));
  for (int i = 0; i < capacity; ++i) {
    const uint8_t* field = name_field(i);
    if (!field || !IsRecordUsed(field)) break;
    if (ToLowerAscii(Utf16ToUtf8(ReadNameField(field))) == wanted) return i + 1;
  }
  return 0;
}
}  // namespace

int ContactNumberNamed(const Codeplug& slot, std::u16string_view name) {
  return FirstUsedNamed(ContactCapacity(slot), name, [&slot](int i) {
    const uint8_t* r = ContactRecord(slot, i);
    return r ? r + kContactNameOffset : nullptr;
  });
}

int GroupListNumberNamed(const Codeplug& slot, std::u16string_view name) {
  // A group-list record's name field starts at the record itself, the same place GroupListInUse
  // checks.
  return FirstUsedNamed(RxGroupCapacity(slot), name, [&slot](int i) { return RxGroupRecord(slot, i); });
}

}  // namespace varnholt
