// Turning repeaters into channels: each repeater becomes a time slot 1 and a time slot 2 digital
// channel ("<callsign> S1", "<callsign> S2") receiving on its output and transmitting on its
// input, with its colour code; optionally the new channels go into a new zone.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codeplug/Codeplug.h"
#include "databases/RepeaterDatabase.h"

namespace varnholt {

struct AddRepeatersResult {
  int rc = 0;                     // 0; -1 no codeplug or channel table; -3 no room for the new zone
  int channels_added = 0;         // the count the report shows
  int repeaters_added = 0;        // repeaters with at least their S1 channel
  int skipped_unknown = 0;        // IDs not in the database or without a frequency
  int skipped_frequency = 0;      // frequencies the radio cannot hold
  bool out_of_space = false;      // the channel table filled up
  std::vector<int> new_channels;  // 1-based channel numbers, in the order written
  int zone = 0;                   // 1-based number of the new zone, 0 when none was made
  int zone_members = 0;           // channels that went into it
  int zone_left_out = 0;          // new channels that did not fit into the zone's bank A
};

// Whether both frequencies of a repeater fit the radio: 100 MHz up to below 1000 MHz, and inside
// its bands when the codeplug names them.
bool RepeaterFitsRadio(const Codeplug& slot, const RepeaterEntry& e);

// The channel name: the call sign, cut so that the suffix (" S1", " S2") always fits.
std::u16string RepeaterChannelName(std::string_view callsign, int time_slot);

// AddRepeatersToChannels: the repeaters with these IDs, in this order, as channel pairs written
// only into free channel records. With a zone name, a new zone of that name is made first and
// receives the new channels (nothing is added when no zone is free).
AddRepeatersResult AddRepeatersToChannels(Codeplug& slot, const RepeaterDatabase& db, std::span<const int32_t> ids,
                                          std::u16string_view zone_name = {});

// The closing report: "Added %d new channels .. 2 slots per repeater" and what was skipped.
std::string AddRepeatersReport(const AddRepeatersResult& r);

inline constexpr const char* kNoCodeplugForChannels = "No codeplug to add channels too.";
inline constexpr const char* kNoChannelSpace = "No more channel space available.";
inline constexpr const char* kNoZoneSpace = "No more zone space available.";

}  // namespace varnholt
