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
    "No database to write to the radio. \r\n\nYou can get one by going to the 'Digi Contacts' tab and using "
    "the 'Download Database' button. ";

// After a write that ended once sectors of the chip had been erased: what the radio now holds
// and how to put it right.
inline constexpr const char* kUserDatabasePartlyErased =
    "The radio's user database is now partly erased: the radio shows no names for many callers. To restore it, "
    "write the user database again.";
inline constexpr const char* kUserDatabaseCancelledMessage = "Writing the user database was cancelled.";

// Erases the 64 KiB sectors the image covers, writes it, reads it back and compares. A sector
// that differs (the chip ignored its erase or a write while it was busy) is erased and written
// again, up to three times, each time with a longer wait after the erase. Logs every step; on a
// failure `failure` (when given) says which sector.
bool WriteUserDatabaseCore(RadioSession& session, const std::vector<uint8_t>& image, std::string* failure = nullptr);

// After an erase of whole sectors from `address`: reads the first KiB of each back and erases
// again where it is not blank, up to three times with longer waits. False, with the address in
// `failure`, for a sector that stays unerased.
bool CheckErasedSectors(RadioSession& session, uint32_t address, uint32_t length, std::string* failure = nullptr);

// Tries of a sector that did not take an erase or its data, and the wait after the first retry's
// erase (doubled for each further try).
inline constexpr int kSectorTries = 3;
inline constexpr uint32_t kRetryEraseWaitMs = 1000;

RadioJobResult WriteUserDatabaseJob(RadioSession& session, RadioJobHost& host, Prompter& prompter, Beeper& beeper,
                                    const DmrIdDatabase& database, const UserDatabaseChooser& choose = {});

}  // namespace varnholt
