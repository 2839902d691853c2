// "Check codeplug": what the radio would trip over in an image, each finding naming the page
// and the record it is about.
//
// Errors are things the radio handles badly or not at all (a reference to a record not in use,
// a frequency outside its bands, a contact or radio ID it cannot call with); warnings are
// things that work but are seldom meant (a digital channel without a contact, an empty zone).
// Adding a rule: add a Rule value and one loop in CheckCodeplug, with a fixture test.
#pragma once

#include <string>
#include <vector>

#include "codeplug/Codeplug.h"

namespace varnholt {

enum class CheckSeverity { Error, Warning };

enum class CheckRule {
  UnusedReference,
  ChannelWithoutContact,
  ChannelWithoutGroupList,  // neither a contact nor a receive group list
  FrequencyOutsideBands,
  EmptyZone,
  EmptyScanList,
  ContactId,
  RadioId,
  EmptyGroupList,
  RadioName,
};

struct CheckFinding {
  CheckSeverity severity;
  CheckRule rule;
  std::string page;  // the tab caption in English ("Channels", "Zones" ...), translated as a "Caption" where shown
  int record;        // 0-based record index on that page, -1 when the page has no list
  std::string text;  // "Channel 12 \"Home\": ..." (UTF-8)
};

std::vector<CheckFinding> CheckCodeplug(const Codeplug& slot);

// "error" / "warning".
const char* SeverityName(CheckSeverity severity);
// One line: "error: Channels: Channel 12 \"Home\": ..." (in the window's language).
std::string FormatFinding(const CheckFinding& finding);
bool HasErrors(const std::vector<CheckFinding>& findings);

inline constexpr size_t kRadioDmrIdOffset = 0x22A9;

}  // namespace varnholt
