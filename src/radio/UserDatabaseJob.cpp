#include "radio/UserDatabaseJob.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace varnholt {

namespace {

constexpr uint32_t kSector = 0x10000;

// Writes the image's blocks that lie in [from, to) of the image. Blocks of 0xFF only are not sent.
bool WriteImageRange(RadioSession& session, const std::vector<uint8_t>& image, uint64_t from, uint64_t to,
                     bool progress) {
  const uint64_t block = static_cast<uint64_t>(session.BlockSize());
  std::vector<uint8_t> buffer(static_cast<size_t>(block));
  to = std::min<uint64_t>(to, image.size());
  for (uint64_t offset = from; offset < to; offset += block) {
    if (session.CancelRequested()) return false;
    std::fill(buffer.begin(), buffer.end(), 0xFF);
    std::memcpy(buffer.data(), image.data() + offset, static_cast<size_t>(std::min(block, image.size() - offset)));
    if (!session.WriteFlashBlock(static_cast<uint32_t>(kUserDatabaseStart + offset), static_cast<uint16_t>(block),
                                 buffer.data())) {
      session.Log(" error: writing sector ");
      return false;
    }
    if (progress) session.SetProgressOf(static_cast<long long>(offset + block), static_cast<long long>(image.size()));
  }
  return true;
}

// Reads [from, to) of the image back from the chip: the offset of the first byte that differs,
// -1 when all match, -2 when a read failed. Past the image's end the flash must read erased.
int64_t FirstDifference(RadioSession& session, const std::vector<uint8_t>& image, uint64_t from, uint64_t to,
                        bool progress) {
  const uint64_t block = static_cast<uint64_t>(session.BlockSize());
  std::vector<uint8_t> back(static_cast<size_t>(block));
  to = std::min<uint64_t>(to, image.size());
  for (uint64_t offset = from; offset < to; offset += block) {
    if (!session.ReadFlashBlock(static_cast<uint32_t>(kUserDatabaseStart + offset), back.data(),
                                static_cast<uint16_t>(block))) {
      session.Log(" error: read flash ");
      return -2;
    }
    for (uint64_t i = 0; i < block; ++i) {
      const uint8_t want = offset + i < image.size() ? image[static_cast<size_t>(offset + i)] : 0xFF;
      if (back[static_cast<size_t>(i)] != want) return static_cast<int64_t>(offset + i);
    }
    if (progress) session.SetProgressOf(static_cast<long long>(offset + block), static_cast<long long>(image.size()));
  }
  return -1;
}

bool IsBlank(const std::vector<uint8_t>& bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0xFF; });
}

}  // namespace

bool WriteUserDatabaseCore(RadioSession& session, const std::vector<uint8_t>& image, std::string* failure) {
  const int block = session.BlockSize();
  const uint64_t length = image.size();
  if (block <= 0 || kSector % static_cast<uint32_t>(block) != 0) {
    session.Log(" error: no block size ");
    return false;
  }
  if (session.flash_size <= 0) {
    session.Log(" error: no flash chip size ");
    return false;
  }
  const uint64_t region = UserDatabaseRegion(static_cast<uint64_t>(session.flash_size));
  if (length > region) {
    session.Log(" error: flash chip size too small ");
    return false;
  }
  // Only the sectors the image covers: what lies behind them is never read by the radio.
  const uint64_t sectors = (length + kSector - 1) / kSector;
  const uint64_t span = sectors * kSector;
  if (!session.EraseFlashRange(kUserDatabaseStart, static_cast<uint32_t>(span))) {
    session.Log(" error: erasing flash chip sectors ");
    return false;
  }
  session.Log("erased " + std::to_string(sectors) + (sectors == 1 ? " sector, " : " sectors, ") + std::to_string(span) +
              " bytes from " + Hex8(kUserDatabaseStart) + " to " +
              Hex8(static_cast<uint32_t>(kUserDatabaseStart + span - 1)));
  session.SetProgress(0);
  session.Log("writing user database .. ");
  if (!session.SetAddressPointer(0)) {
    session.Log(" error: address pointer ");
    return false;
  }
  if (!WriteImageRange(session, image, 0, length, true)) return false;
  session.Log(" done ");
  session.Log("wrote " + std::to_string(length) + " bytes at " + Hex8(kUserDatabaseStart));

  // The chip reports nothing: what it ignored while busy shows only when it is read back.
  session.SetProgress(0);
  session.Log("reading the user database back .. ");
  std::vector<uint64_t> differing;
  for (uint64_t s = 0; s < sectors; ++s) {
    if (session.CancelRequested()) return false;
    int64_t at = FirstDifference(session, image, s * kSector, (s + 1) * kSector, true);
    if (at == -2) return false;
    if (at >= 0) differing.push_back(s);
  }
  session.Log(" done ");
  uint32_t wait = kRetryEraseWaitMs;
  for (uint64_t s : differing) {
    const uint32_t address = static_cast<uint32_t>(kUserDatabaseStart + s * kSector);
    bool fixed = false;
    for (int attempt = 1; attempt <= kSectorTries && !fixed; ++attempt) {
      if (session.CancelRequested()) return false;
      session.Log(" sector " + Hex8(address) + " differs: erasing and writing it again after a " +
                  std::to_string(wait) + " ms wait (try " + std::to_string(attempt) + " of " +
                  std::to_string(kSectorTries) + ") ");
      if (!session.EraseFlashSector(address, wait)) {
        session.Log(" error: erasing block ");
        return false;
      }
      if (!WriteImageRange(session, image, s * kSector, (s + 1) * kSector, false)) return false;
      int64_t at = FirstDifference(session, image, s * kSector, (s + 1) * kSector, false);
      if (at == -2) return false;
      fixed = at < 0;
      // A chip slower than the wait: the next try, and the next sector, wait longer.
      if (!fixed) wait = std::min<uint32_t>(wait * 2, 8 * kRetryEraseWaitMs);
    }
    if (!fixed) {
      session.Log(" error: sector " + Hex8(address) + " still differs after " + std::to_string(kSectorTries) +
                  " tries ");
      if (failure)
        *failure = "The SPI flash sector at 0x" + Hex8(address) + " did not take the data after " +
                   std::to_string(kSectorTries) + " tries.";
      return false;
    }
    session.Log(" sector " + Hex8(address) + " now holds its data ");
  }
  session.Log("read back and compared: the flash holds the image (" + std::to_string(sectors) +
              (sectors == 1 ? " sector)" : " sectors)"));
  return true;
}

bool CheckErasedSectors(RadioSession& session, uint32_t address, uint32_t length, std::string* failure) {
  const int block = session.BlockSize();
  if (block <= 0) return false;
  session.SetProgress(0);
  session.Log("checking the erased sectors .. ");
  std::vector<uint8_t> first(static_cast<size_t>(std::min(block, 1024)));
  uint32_t wait = kRetryEraseWaitMs;
  int repaired = 0;
  for (uint64_t offset = 0; offset < length; offset += kSector) {
    if (session.CancelRequested()) return false;
    const uint32_t sector = static_cast<uint32_t>(address + offset);
    bool blank = false;
    for (int attempt = 0; attempt <= kSectorTries; ++attempt) {
      if (!session.ReadFlashBlock(sector, first.data(), static_cast<uint16_t>(first.size()))) {
        session.Log(" error: read flash ");
        return false;
      }
      blank = IsBlank(first);
      if (blank || attempt == kSectorTries) break;
      if (attempt > 0) wait = std::min<uint32_t>(wait * 2, 8 * kRetryEraseWaitMs);  // the last wait was too short
      session.Log(" sector " + Hex8(sector) + " is not blank: erasing it again after a " + std::to_string(wait) +
                  " ms wait (try " + std::to_string(attempt + 1) + " of " + std::to_string(kSectorTries) + ") ");
      if (!session.EraseFlashSector(sector, wait)) {
        session.Log(" error: erasing block ");
        return false;
      }
      ++repaired;
    }
    if (!blank) {
      session.Log(" error: sector " + Hex8(sector) + " is still not blank after " + std::to_string(kSectorTries) +
                  " tries ");
      if (failure)
        *failure = "The SPI flash sector at 0x" + Hex8(sector) + " could not be erased after " +
                   std::to_string(kSectorTries) + " tries.";
      return false;
    }
    session.SetProgressOf(static_cast<long long>(offset + kSector), length);
  }
  session.Log(repaired ? " done: " + std::to_string(repaired) + " erases repeated " : " done ");
  return true;
}

RadioJobResult WriteUserDatabaseJob(RadioSession& session, RadioJobHost& host, Prompter& prompter, Beeper& beeper,
                                    const DmrIdDatabase& database, const UserDatabaseChooser& choose) {
  if (session.IsDeviceOpen()) return RadioJobResult::NotStarted;
  auto error = [&](const std::string& text) {
    beeper.Tone(440, 100);
    host.OnOwnerThread([&] { prompter.Error(text); });
  };
  if (database.empty()) {
    host.OnOwnerThread([&] { prompter.Info(kNoDatabaseMessage); });
    return RadioJobResult::NotStarted;
  }
  std::unique_lock lock(session.job_lock);
  session.CloseRadio(false);
  if (!session.OpenRadio()) {
    lock.unlock();
    session.CloseRadio(true);
    error("Couldn't open the USB device. ");
    return RadioJobResult::Failed;
  }
  if (session.flash_size <= static_cast<int32_t>(kUserDatabaseStart)) {
    lock.unlock();
    session.CloseRadio(true);
    error("No SPI flash chip size .. we need it. ");
    return RadioJobResult::Failed;
  }
  if (!session.IsNormalMode()) {
    lock.unlock();
    session.CloseRadio(true);
    error(kNeedNormalModeMessage);
    return RadioJobResult::Failed;
  }
  // The radio has been in programming mode since it was asked for its model: every way out
  // from here tells it to restart.
  auto end_early = [&](const std::string& message, RadioJobResult result) {
    session.RebootRadio();
    lock.unlock();
    session.settle_timer.Start();
    if (!message.empty()) error(message);
    session.SettleWait();
    host.ButtonsChanged();
    return result;
  };
  session.IdentifyRadio();
  if (session.RefusedOnUvRadio(kUserDatabaseNotForUvMessage))
    return end_early(session.JobMessage(), RadioJobResult::Failed);
  const uint64_t flash_size = static_cast<uint64_t>(session.flash_size);
  UserDatabaseImage image = BuildUserDatabaseImage(database.entries(), flash_size);
  session.Log(UserDatabaseFitText(image, flash_size));
  if (choose) {
    std::optional<std::function<bool(const DmrIdEntry&)>> keep;
    host.OnOwnerThread([&] { keep = choose(image, flash_size); });
    if (!keep) {
      session.Log("Nothing written: cancelled before erasing.");
      return end_early("", RadioJobResult::NotStarted);
    }
    if (*keep) {
      image = BuildUserDatabaseImage(database.entries(), flash_size, *keep);
      session.Log(UserDatabaseFitText(image, flash_size));
    }
  }
  if (image.written == 0)
    return end_early("None of the chosen entries can be written; the radio is unchanged.", RadioJobResult::Failed);
  host.ButtonsChanged();
  std::string failure;
  const uint64_t erases_before = session.SpiErasesSent();
  const bool ok = WriteUserDatabaseCore(session, image.bytes, &failure);
  // Once a sector was erased the old database is gone in part, whatever the new one got to.
  const bool erased = session.SpiErasesSent() != erases_before;
  const bool cancelled = !ok && session.CancelRequested();
  if (ok) session.Log("User database written: " + std::to_string(image.written) + " entries");
  session.RebootRadio();
  lock.unlock();
  session.settle_timer.Start();
  if (!ok) {
    std::string message = cancelled ? kUserDatabaseCancelledMessage : "Failed to write the database.";
    if (!cancelled && !failure.empty()) message += " \r\n\n" + failure;
    if (erased)
      message += std::string(" \r\n\n") + kUserDatabasePartlyErased;
    else
      message += " \r\n\nNothing was erased: the radio keeps its user database.";
    if (cancelled) session.Log(kCancelledLogLine);
    error(message);
  }
  session.SettleWait();
  host.ButtonsChanged();
  return ok ? RadioJobResult::Succeeded : cancelled ? RadioJobResult::Cancelled : RadioJobResult::Failed;
}

}  // namespace varnholt
