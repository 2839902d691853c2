// Turning repeaters into channels: each repeater becomes a time slot 1 and a time slot 2 digital
// channel ("<callsign> S1", "<callsign> S2") receiving on its output and transmitting on its
// input, with its colour code; optionally the new channels get a contact and a receive group
// list and go into a new zone. Names stay distinct: a second repeater with a call sign already
// among the channels becomes "<callsign> #2 S1" and so on.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codeplug/Codeplug.h"
#include "databases/RepeaterDatabase.h"
#include "support/Translate.h"

namespace varnholt {

// A repeater that did not become channels, for naming it in the report.
struct SkippedRepeater {
  int32_t id = 0;
  std::string callsign;   // empty when the ID is not in the list
  int64_t frequency = 0;  // Hz, output
  int64_t transmit = 0;   // Hz, input
  bool unknown = false;   // not in the list or without a frequency; else outside the radio's bands
};

// What the new channels get besides the repeater's own values.
struct NewChannelOptions {
  std::u16string zone_name;  // a new zone holding them; empty: none
  int contact = 0;           // record number of the transmit contact; 0 none
  int group_list = 0;        // record number of the receive group list; 0 none
};

struct AddRepeatersResult {
  int rc = 0;                            // 0; -1 no codeplug or channel table; -3 no room for the new zone
  int channels_added = 0;                // the count the report shows
  int repeaters_added = 0;               // repeaters with at least their S1 channel
  int skipped_unknown = 0;               // IDs not in the database or without a frequency
  int skipped_frequency = 0;             // frequencies the radio cannot hold
  bool out_of_space = false;             // the channel table filled up
  std::vector<int> new_channels;         // 1-based channel numbers, in the order written
  int zone = 0;                          // 1-based number of the new zone, 0 when none was made
  int zone_members = 0;                  // channels that went into it
  int zone_left_out = 0;                 // new channels that did not fit into the zone's bank A
  std::vector<SkippedRepeater> skipped;  // in the order asked for
};

// Whether both frequencies of a repeater fit the radio: 100 MHz up to below 1000 MHz, and inside
// its bands when the codeplug names them.
bool RepeaterFitsRadio(const Codeplug& slot, const RepeaterEntry& e);

// The channel name: the call sign, cut so that the suffix (" S1", " S2", after " #2" ... for
// the second and later repeaters of one call sign) always fits.
std::u16string RepeaterChannelName(std::string_view callsign, int time_slot, int copy = 1);

// AddRepeatersToChannels: the repeaters with these IDs, in this order, as channel pairs written
// only into free channel records. With a zone name, a new zone of that name is made first and
// receives the new channels (nothing is added when no zone is free).
AddRepeatersResult AddRepeatersToChannels(Codeplug& slot, const RepeaterDatabase& db, std::span<const int32_t> ids,
                                          std::u16string_view zone_name = {});
// The same with a contact and a receive group list for every new channel; a number that names
// no record in use is taken as none.
AddRepeatersResult AddRepeatersToChannels(Codeplug& slot, const RepeaterDatabase& db, std::span<const int32_t> ids,
                                          const NewChannelOptions& options);

// The number (from 1) of the first contact / receive group list in use with this name, letters
// compared without regard to case (as the channel import names them); 0 when none has it.
int ContactNumberNamed(const Codeplug& slot, std::u16string_view name);
int GroupListNumberNamed(const Codeplug& slot, std::u16string_view name);

// The closing report: "Added %d new channels .. 2 slots per repeater", what was skipped and,
// on its last line, which repeaters (SkippedRepeatersText).
std::string AddRepeatersReport(const AddRepeatersResult& r);
// "Skipped: Q9AA 50.50000 MHz (outside the radio's bands), ID 77 (not in the list)"; at most
// `most` named, then "and n more". Empty when nothing was skipped.
std::string SkippedRepeatersText(const AddRepeatersResult& r, char decimal_sign = '.', size_t most = 10);

// Shown through Translate("Caption", ...) (the window) or as they are (the command line).
inline constexpr const char* kNoCodeplugForChannels = VN("Caption", "No codeplug to add channels to.");
inline constexpr const char* kNoChannelSpace = VN("Caption", "No more channel space available.");
inline constexpr const char* kNoZoneSpace = VN("Caption", "No more zone space available.");

}  // namespace varnholt
