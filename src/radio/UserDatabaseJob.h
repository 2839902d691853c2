// "Write User Database": builds the user database image from the DMR ID database in the form the
// radio's model keeps it and writes it, after saying how many entries fit and offering a subset.
//
// MD-380 class: a text list in the SPI flash chip from 0x100000 (UserDatabaseImage.h), written
// with the SPI flash commands. UV class but the DM-1701: a binary list in the radio memory from
// 0x200000 (UvUserDatabaseImage.h), written with DFU blocks like the codeplug. Both are erased in
// 64 KiB sectors as far as the list reaches, written, read back and compared.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "databases/DmrIdDatabase.h"
#include "radio/RadioSession.h"
#include "radio/UserDatabaseImage.h"
#include "radio/UvUserDatabaseImage.h"
#include "support/Translate.h"

namespace varnholt {

// The form of the list a radio takes, and for the text form the size of its SPI flash chip.
enum class UserDatabaseFormat { SpiFlashText, UvMemory };
struct UserDatabaseTarget {
  UserDatabaseFormat format = UserDatabaseFormat::SpiFlashText;
  uint64_t flash_size = 0x1000000;
};
// The target for a radio model; nothing for a model that keeps no user database we know of (the
// DM-1701) or none at all.
std::optional<UserDatabaseTarget> UserDatabaseTargetForModel(int model, uint64_t flash_size);
// The image and the "N of M entries fit" text for a target.
UserDatabaseImage BuildUserDatabaseImage(const UserDatabaseTarget& target, const std::vector<DmrIdEntry>& entries,
                                         const std::function<bool(const DmrIdEntry&)>& keep = {});
std::string UserDatabaseFitText(const UserDatabaseImage& image, const UserDatabaseTarget& target);

// Asked on the owner's thread once the radio's model (and chip) are known, with the image of
// every entry. Returns the filter to write with (an empty function writes them all), or nothing
// to stop before anything is erased.
using UserDatabaseChooser = std::function<std::optional<std::function<bool(const DmrIdEntry&)>>(
    const UserDatabaseImage& all, const UserDatabaseTarget& target)>;

// Shown through Translate("Caption", ...) (the window and the tests know them by their English
// text).
inline constexpr const char* kNoDatabaseMessage =
    VN("Caption",
       "No database to write to the radio. \r\n\nYou can get one by going to the 'Digi Contacts' tab and using "
       "the 'Download Database' button. ");

// After a write that ended once sectors had been erased: what the radio now holds and how to put
// it right.
inline constexpr const char* kUserDatabasePartlyErased =
    VN("Caption",
       "The radio's user database is now partly erased: the radio shows no names for many callers. To restore it, "
       "write the user database again.");
// After an erase of the user database that stopped half-way.
inline constexpr const char* kUserDatabaseErasePartlyDone =
    VN("Caption", "The user database is now partly erased: erase it again to finish, or write a user database.");
inline constexpr const char* kUserDatabaseCancelledMessage = VN("Caption", "Writing the user database was cancelled.");

// Where a radio keeps its user database and how its blocks travel there.
class UserDatabaseMemory {
 public:
  virtual ~UserDatabaseMemory() = default;
  virtual uint32_t Start() const = 0;
  // How many bytes the region holds (0: none).
  virtual uint64_t RegionSize() const = 0;
  // "SPI flash", "radio memory": for the messages.
  virtual const char* Name() const = 0;
  // Programming mode, then the 64 KiB sectors of [address, address + length), with the log.
  virtual bool EraseRange(uint32_t address, uint32_t length) = 0;
  // One sector again; wait_ms is given to a chip that goes on working after it answered.
  virtual bool EraseSector(uint32_t address, uint32_t wait_ms) = 0;
  // A block of the session's block size (blocks of 0xFF only are not sent: erased memory is).
  virtual bool WriteBlock(uint32_t address, const uint8_t* data) = 0;
  virtual bool ReadBlock(uint32_t address, uint8_t* data, uint16_t length) = 0;
};
std::unique_ptr<UserDatabaseMemory> SpiFlashUserDatabase(RadioSession& session);
std::unique_ptr<UserDatabaseMemory> UvMemoryUserDatabase(RadioSession& session);

// Erases the 64 KiB sectors the image covers, writes it, reads it back and compares. A sector
// that differs (the chip ignored its erase or a write while it was busy) is erased and written
// again, up to three times, each time with a longer wait after the erase. Logs every step; on a
// failure `failure` (when given) says which sector.
bool WriteUserDatabaseCore(RadioSession& session, UserDatabaseMemory& memory, const std::vector<uint8_t>& image,
                           std::string* failure = nullptr);

// After an erase of whole sectors from `address`: reads the first KiB of each back and erases
// again where it is not blank, up to three times with longer waits. False, with the address in
// `failure`, for a sector that stays unerased.
bool CheckErasedSectors(RadioSession& session, UserDatabaseMemory& memory, uint32_t address, uint32_t length,
                        std::string* failure = nullptr);

// The user database region of a UV-class radio erased, checked, and an empty list written, so
// that the radio finds no entries rather than whatever erased memory reads as.
bool EraseUvUserDatabase(RadioSession& session, std::string* failure = nullptr);

// Tries of a sector that did not take an erase or its data, and the wait after the first retry's
// erase (doubled for each further try).
inline constexpr int kSectorTries = 3;
inline constexpr uint32_t kRetryEraseWaitMs = 1000;

RadioJobResult WriteUserDatabaseJob(RadioSession& session, RadioJobHost& host, Prompter& prompter, Beeper& beeper,
                                    const DmrIdDatabase& database, const UserDatabaseChooser& choose = {});

}  // namespace varnholt
