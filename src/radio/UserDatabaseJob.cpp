#include "radio/UserDatabaseJob.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace varnholt {

namespace {

std::string Hex8(uint32_t v) {
  char buf[12];
  std::snprintf(buf, sizeof buf, "%08X", v);
  return buf;
}

}  // namespace

bool WriteUserDatabaseCore(RadioSession& session, const std::vector<uint8_t>& image) {
  const int block = session.BlockSize();
  const uint64_t length = image.size();
  if (block <= 0) {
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
  if (!session.EraseFlashRange(kUserDatabaseStart, static_cast<uint32_t>(region))) {
    session.Log(" error: erasing flash chip sectors ");
    return false;
  }
  session.Log("erased " + std::to_string(region / 0x10000) + " sectors, " + std::to_string(region) + " bytes from " +
              Hex8(kUserDatabaseStart) + " to " + Hex8(static_cast<uint32_t>(kUserDatabaseStart + region - 1)));
  session.SetProgress(0);
  session.Log("writing user database .. ");
  if (!session.SetAddressPointer(0)) {
    session.Log(" error: address pointer ");
    return false;
  }
  std::vector<uint8_t> buffer(static_cast<size_t>(block));
  for (uint64_t offset = 0; offset < length; offset += static_cast<uint64_t>(block)) {
    std::fill(buffer.begin(), buffer.end(), 0xFF);
    const size_t n = static_cast<size_t>(std::min<uint64_t>(static_cast<uint64_t>(block), length - offset));
    std::memcpy(buffer.data(), image.data() + offset, n);
    if (!session.WriteFlashBlock(static_cast<uint32_t>(kUserDatabaseStart + offset), static_cast<uint16_t>(block),
                                 buffer.data())) {
      session.Log(" error: writing sector ");
      return false;
    }
    session.SetProgressOf(static_cast<long long>(offset) + block, static_cast<long long>(length));
  }
  session.Log(" done ");
  session.Log("wrote " + std::to_string(length) + " bytes at " + Hex8(kUserDatabaseStart));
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
  const bool ok = WriteUserDatabaseCore(session, image.bytes);
  if (ok) session.Log("User database written: " + std::to_string(image.written) + " entries");
  session.RebootRadio();
  lock.unlock();
  session.settle_timer.Start();
  if (!ok) error("Failed to write the database.");
  session.SettleWait();
  host.ButtonsChanged();
  return ok ? RadioJobResult::Succeeded : RadioJobResult::Failed;
}

}  // namespace varnholt
