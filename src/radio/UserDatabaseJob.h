// "Write User Database": builds the user database image from the DMR ID database and writes it
// into the radio's SPI flash, after saying how many entries fit and offering a subset.
#pragma once

#include <functional>
#include <optional>

#include "databases/DmrIdDatabase.h"
#include "radio/RadioSession.h"
#include "radio/UserDatabaseImage.h"

namespace varnholt {

// Asked on the owner's thread once the chip's size is known, with the image of every entry.
// Returns the filter to write with (an empty function writes them all), or nothing to stop
// before anything is erased.
using UserDatabaseChooser = std::function<std::optional<std::function<bool(const DmrIdEntry&)>>(
    const UserDatabaseImage& all, uint64_t flash_size)>;

inline constexpr const char* kNoDatabaseMessage =
    "No database to write to the radio. \r\n\nYou can get one by going too the 'Digital Contacts' tab and using "
    "the 'Download Database' button. ";

// Erases the user area and writes the image; logs what was erased and written.
bool WriteUserDatabaseCore(RadioSession& session, const std::vector<uint8_t>& image);

RadioJobResult WriteUserDatabaseJob(RadioSession& session, RadioJobHost& host, Prompter& prompter, Beeper& beeper,
                                    const DmrIdDatabase& database, const UserDatabaseChooser& choose = {});

}  // namespace varnholt
