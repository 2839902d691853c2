// What the programs say about the build they are: the version, the date and the commit. The
// values come from a file the build writes (src/support/BuildStamp.cmake), never from the clock
// at compile time, so two builds of one commit are the same bytes.
#pragma once

#include <string>
#include <string_view>

namespace varnholt {

// "1.2.3", the project's version.
std::string_view BuildVersion();
// "2026-12-13": the date of SOURCE_DATE_EPOCH when the build had one, otherwise the release date.
std::string_view BuildDate();
// The first 12 digits of the commit built, "-modified" appended when the working tree differed
// from it; empty outside a git checkout.
std::string_view BuildCommit();

// BuildDate() as "Dec 13 2026"; the ISO text itself when it is not a date.
std::string BuildDateText();

}  // namespace varnholt
