/*
 * Writes a DMR user database image into a radio and checks it by reading it back.
 * WriteUserDatabaseJob opens and identifies the radio under the session's job lock. From the model
 * it picks a target format and a UserDatabaseMemory backend: SPI flash commands or numbered DFU
 * blocks. It builds the image, optionally filtered by the chooser on the owner's thread.
 * WriteUserDatabaseCore then erases the covered 64 KiB sectors, writes block by block, reads every
 * sector back, and erases and rewrites differing sectors with growing waits. CheckErasedSectors
 * and EraseUvUserDatabase use the same backends to erase and verify.
 */
#include "radio/UserDatabaseJob.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "support/Translate.h"
#include "workspace/CodeplugFile.h"

namespace varnholt {

namespace {

// The erase unit, 64 KiB. WriteUserDatabaseCore requires the block size to divide it, so every
// sector holds a whole number of blocks.
constexpr uint32_t kSector = 0x10000;

// True when every byte reads 0xFF, the value of erased memory; an empty range also counts as
// blank.
bool IsBlank(const uint8_t* bytes, size_t length) {
  return std::all_of(bytes, bytes + length, [](uint8_t b) { return b == 0xFF; });
}

// The text list in the SPI flash chip, through the SPI flash commands (block 1).
class SpiFlashMemory final : public UserDatabaseMemory {
 public:
  explicit SpiFlashMemory(RadioSession& session) : session_(session) {}
  uint32_t Start() const override { return kUserDatabaseStart; }
  // 0 when the session knows no flash size; WriteUserDatabaseCore refuses to write into a region
  // of size 0.
  uint64_t RegionSize() const override {
    return session_.flash_size > 0 ? UserDatabaseRegion(static_cast<uint64_t>(session_.flash_size)) : 0;
  }
  const char* Name() const override { return "SPI flash"; }
  bool EraseRange(uint32_t address, uint32_t length) override { return session_.EraseFlashRange(address, length); }
  bool EraseSector(uint32_t address, uint32_t wait_ms) override { return session_.EraseFlashSector(address, wait_ms); }
  bool WriteBlock(uint32_t address, const uint8_t* data) override {
    // The address is passed through unchanged, and every block is sent at the session's full block
    // size.
    return session_.WriteFlashBlock(address, static_cast<uint16_t>(session_.BlockSize()), data);
  }
  bool ReadBlock(uint32_t address, uint8_t* data, uint16_t length) override {
    return session_.ReadFlashBlock(address, data, length);
  }

 private:
  RadioSession& session_;
};

// The binary list of the UV-class radios in their radio memory, through DFU blocks numbered as
// the codeplug's: address / block size + 2 with the address pointer at 0.
class UvMemory final : public UserDatabaseMemory {
 public:
  explicit UvMemory(RadioSession& session) : session_(session) {}
  uint32_t Start() const override { return kUvUserDatabaseStart; }
  // Fixed by the two constants, whatever the session reports.
  uint64_t RegionSize() const override { return kUvUserDatabaseEnd - kUvUserDatabaseStart; }
  const char* Name() const override { return "radio memory"; }
  bool EraseRange(uint32_t address, uint32_t length) override {
    session_.SetProgress(0);
    session_.Log(
        FormatText(VT("RadioJobs", "erasing radio memory sectors .. %1 %2 "), {Hex8(address), std::to_string(length)}));
    // The alternate is selected and the radio is put into programming mode before any sector is
    // erased; either failure returns before anything is erased.
    if (!session_.SelectAlternateAndWait(0, 0, session_.memory_alternate)) {
      session_.Log(VT("RadioJobs", " error: config "));
      return false;
    }
    if (!session_.RadioCommand(0x91, 0x01)) {
      session_.Log(VT("RadioJobs", " error: programming mode "));
      return false;
    }
    // Covers every sector the range touches, including a partial last one. For example, a length
    // of 0x18000 erases the sectors at offsets 0 and 0x10000. The 64-bit offset keeps the loop
    // from wrapping near the top of the 32-bit range.
    for (uint64_t offset = 0; offset < length; offset += kSector) {
      if (session_.CancelRequested()) return false;
      if (!session_.EraseBlock(static_cast<uint32_t>(address + offset))) {
        session_.Log(VT("RadioJobs", " error: erasing block "));
        return false;
      }
      // Progress can pass the length on a partial last sector.
      session_.SetProgressOf(static_cast<long long>(offset) + kSector, length);
    }
    session_.Log(VT("RadioJobs", " done "));
    return true;
  }
  bool EraseSector(uint32_t address, uint32_t wait_ms) override {
    if (!session_.EraseBlock(address)) return false;
    // The pause gives a chip that answers before it has finished erasing time to complete, before
    // the sector is written or read again.
    session_.Pause(wait_ms);
    return true;
  }
  bool WriteBlock(uint32_t address, const uint8_t* data) override {
    const int size = session_.BlockSize();
    // An all-0xFF block is reported as written without being sent, because erased memory already
    // reads that way. This relies on the sector having been erased first.
    if (IsBlank(data, static_cast<size_t>(size))) return true;
    const int number = Number(address);
    return number >= 0 && session_.DownloadAndWait(data, static_cast<uint16_t>(size), static_cast<uint16_t>(number));
  }
  bool ReadBlock(uint32_t address, uint8_t* data, uint16_t length) override {
    const int number = Number(address);
    return number >= 0 && session_.UploadAndWait(data, length, static_cast<uint16_t>(number));
  }

 private:
  // Maps an absolute address to a DFU block number: address / block size + 2. For example, block
  // size 1024 and address 0x8000 give 32 + 2 = 34. Returns -1 when the block size is 0, the
  // address is not block-aligned, or the number would not fit in 16 bits.
  int Number(uint32_t address) const {
    const uint32_t size = static_cast<uint32_t>(session_.BlockSize());
    if (size == 0 || address % size != 0 || address / size + 2 > 0xFFFF) return -1;
    return static_cast<int>(address / size + 2);
  }
  RadioSession& session_;
};

// Writes the image's blocks that lie in [from, to) of the image.
bool WriteImageRange(RadioSession& session, UserDatabaseMemory& memory, const std::vector<uint8_t>& image,
                     uint64_t from, uint64_t to, bool progress) {
  // Offsets are relative to the image, and memory.Start() is added for each write. For example, a
  // 2500-byte image with 1024-byte blocks is written at offsets 0, 1024 and 2048. The last block
  // carries 452 image bytes and 572 bytes of 0xFF.
  const uint64_t block = static_cast<uint64_t>(session.BlockSize());
  std::vector<uint8_t> buffer(static_cast<size_t>(block));
  // Clamping to the image lets callers pass whole-sector ranges: any part past the image end is
  // skipped, not written.
  to = std::min<uint64_t>(to, image.size());
  for (uint64_t offset = from; offset < to; offset += block) {
    if (session.CancelRequested()) return false;
    // The buffer is reset to 0xFF every block so a short final block is padded with erased bytes,
    // not with leftovers from the previous block.
    std::fill(buffer.begin(), buffer.end(), 0xFF);
    std::memcpy(buffer.data(), image.data() + offset, static_cast<size_t>(std::min(block, image.size() - offset)));
    if (!memory.WriteBlock(static_cast<uint32_t>(memory.Start() + offset), buffer.data())) {
      session.Log(VT("RadioJobs", " error: writing sector "));
      return false;
    }
    if (progress) session.SetProgressOf(static_cast<long long>(offset + block), static_cast<long long>(image.size()));
  }
  return true;
}

// Reads [from, to) of the image back: the offset of the first byte that differs, -1 when all
// match, -2 when a read failed. Past the image's end the memory must read erased.
int64_t FirstDifference(RadioSession& session, UserDatabaseMemory& memory, const std::vector<uint8_t>& image,
                        uint64_t from, uint64_t to, bool progress) {
  // Always reads whole blocks. The tail of a partial last block is compared with 0xFF, which
  // matches the padding WriteImageRange wrote or the erased state it skipped.
  const uint64_t block = static_cast<uint64_t>(session.BlockSize());
  std::vector<uint8_t> back(static_cast<size_t>(block));
  to = std::min<uint64_t>(to, image.size());
  for (uint64_t offset = from; offset < to; offset += block) {
    if (!memory.ReadBlock(static_cast<uint32_t>(memory.Start() + offset), back.data(), static_cast<uint16_t>(block))) {
      session.Log(VT("RadioJobs", " error: read flash "));
      return -2;
    }
    // Returns at the first mismatch, so only the first differing offset is reported; callers use
    // it only to tell a match from a mismatch.
    for (uint64_t i = 0; i < block; ++i) {
      const uint8_t want = offset + i < image.size() ? image[static_cast<size_t>(offset + i)] : 0xFF;
      if (back[static_cast<size_t>(i)] != want) return static_cast<int64_t>(offset + i);
    }
    if (progress) session.SetProgressOf(static_cast<long long>(offset + block), static_cast<long long>(image.size()));
  }
  return -1;
}

// The SPI flash chip of the MD-380 class, not the radio memory of the UV class.
bool IsSpiFlash(const UserDatabaseMemory& memory) {
  // Tells the backends apart by their start address alone; it only chooses the wording of failure
  // messages.
  return memory.Start() == kUserDatabaseStart;
}

// " sector 00110000 differs: erasing and writing it again after a 1000 ms wait (try 1 of 3) "
std::string RetryLogLine(bool not_blank, uint32_t sector, uint32_t wait_ms, int attempt) {
  // The not-blank text is used by CheckErasedSectors and the differs text by the rewrite loop in
  // WriteUserDatabaseCore; the try count always shows kSectorTries as the total.
  return FormatText(not_blank ? VT("RadioJobs",
                                   " sector %1 is not blank: erasing it again after a %2 ms wait (try %3 "
                                   "of %4) ")
                              : VT("RadioJobs",
                                   " sector %1 differs: erasing and writing it again after a %2 ms wait "
                                   "(try %3 of %4) "),
                    {Hex8(sector), std::to_string(wait_ms), std::to_string(attempt), std::to_string(kSectorTries)});
}

}  // namespace

std::unique_ptr<UserDatabaseMemory> SpiFlashUserDatabase(RadioSession& session) {
  return std::make_unique<SpiFlashMemory>(session);
}

std::unique_ptr<UserDatabaseMemory> UvMemoryUserDatabase(RadioSession& session) {
  return std::make_unique<UvMemory>(session);
}

// Small-class models get the SPI text form and UV-class models other than the DM-1701 get the UV
// form. Any other model gets nothing.
std::optional<UserDatabaseTarget> UserDatabaseTargetForModel(int model, uint64_t flash_size) {
  if (IsSmallClass(model)) return UserDatabaseTarget{UserDatabaseFormat::SpiFlashText, flash_size};
  if (IsUvClass(model) && model != kDM1701) return UserDatabaseTarget{UserDatabaseFormat::UvMemory, flash_size};
  return std::nullopt;
}

UserDatabaseImage BuildUserDatabaseImage(const UserDatabaseTarget& target, const std::vector<DmrIdEntry>& entries,
                                         const std::function<bool(const DmrIdEntry&)>& keep) {
  // For the UV form the flash size is not used: only the entries and the filter reach its builder.
  return target.format == UserDatabaseFormat::UvMemory ? BuildUvUserDatabaseImage(entries, keep)
                                                       : BuildUserDatabaseImage(entries, target.flash_size, keep);
}

std::string UserDatabaseFitText(const UserDatabaseImage& image, const UserDatabaseTarget& target) {
  return target.format == UserDatabaseFormat::UvMemory ? UvUserDatabaseFitText(image)
                                                       : UserDatabaseFitText(image, target.flash_size);
}

bool WriteUserDatabaseCore(RadioSession& session, UserDatabaseMemory& memory, const std::vector<uint8_t>& image,
                           std::string* failure) {
  const int block = session.BlockSize();
  const uint64_t length = image.size();
  // Checked before anything is erased, so a bad block size leaves the radio untouched.
  if (block <= 0 || kSector % static_cast<uint32_t>(block) != 0) {
    session.Log(VT("RadioJobs", " error: no block size "));
    return false;
  }
  const uint64_t region = memory.RegionSize();
  if (region == 0) {
    session.Log(VT("RadioJobs", " error: no flash chip size "));
    return false;
  }
  // An image larger than the region fails here, also before any erase.
  if (length > region) {
    session.Log(VT("RadioJobs", " error: flash chip size too small "));
    return false;
  }
  const uint32_t start = memory.Start();
  // Only the sectors the image covers: what lies behind them is never read by the radio.
  const uint64_t sectors = (length + kSector - 1) / kSector;
  // Rounds up to whole sectors. For example, a 150000-byte image gives 3 sectors and a span of
  // 196608 bytes, erased from start to start + 0x2FFFF.
  const uint64_t span = sectors * kSector;
  if (!memory.EraseRange(start, static_cast<uint32_t>(span))) {
    session.Log(VT("RadioJobs", " error: erasing flash chip sectors "));
    return false;
  }
  session.Log(FormatText(
      sectors == 1 ? VT("RadioJobs", "erased %1 sector, %2 bytes from %3 to %4")
                   : VT("RadioJobs", "erased %1 sectors, %2 bytes from %3 to %4"),
      {std::to_string(sectors), std::to_string(span), Hex8(start), Hex8(static_cast<uint32_t>(start + span - 1))}));
  session.SetProgress(0);
  session.Log(VT("RadioJobs", "writing user database .. "));
  // Set before any block is written. The UV backend numbers its blocks with the address pointer at
  // 0.
  if (!session.SetAddressPointer(0)) {
    session.Log(VT("RadioJobs", " error: address pointer "));
    return false;
  }
  // Writes the whole image once with progress shown; failures here stop the job with no retry.
  if (!WriteImageRange(session, memory, image, 0, length, true)) return false;
  session.Log(VT("RadioJobs", " done "));
  session.Log(FormatText(VT("RadioJobs", "wrote %1 bytes at %2"), {std::to_string(length), Hex8(start)}));

  // The chip reports nothing: what it ignored while busy shows only when it is read back.
  session.SetProgress(0);
  session.Log(VT("RadioJobs", "reading the user database back .. "));
  // Every covered sector is read back before any repair, so the log shows the full read pass. A
  // read failure (-2) ends the write at once.
  std::vector<uint64_t> differing;
  for (uint64_t s = 0; s < sectors; ++s) {
    if (session.CancelRequested()) return false;
    int64_t at = FirstDifference(session, memory, image, s * kSector, (s + 1) * kSector, true);
    if (at == -2) return false;
    if (at >= 0) differing.push_back(s);
  }
  session.Log(VT("RadioJobs", " done "));
  // The wait is shared across sectors: once doubled, it stays raised for later sectors. The steps
  // are 1000, 2000, 4000 and then 8000 ms at most. If a sector takes its data on the third try at
  // 4000 ms, the next differing sector starts at 4000 ms.
  uint32_t wait = kRetryEraseWaitMs;
  for (uint64_t s : differing) {
    const uint32_t address = static_cast<uint32_t>(start + s * kSector);
    bool fixed = false;
    for (int attempt = 1; attempt <= kSectorTries && !fixed; ++attempt) {
      if (session.CancelRequested()) return false;
      session.Log(RetryLogLine(false, address, wait, attempt));
      if (!memory.EraseSector(address, wait)) {
        session.Log(VT("RadioJobs", " error: erasing block "));
        return false;
      }
      // Only this sector's slice of the image is rewritten. The clamp in WriteImageRange keeps the
      // last sector from reaching past the image.
      if (!WriteImageRange(session, memory, image, s * kSector, (s + 1) * kSector, false)) return false;
      int64_t at = FirstDifference(session, memory, image, s * kSector, (s + 1) * kSector, false);
      if (at == -2) return false;
      fixed = at < 0;
      // A chip slower than the wait: the next try, and the next sector, wait longer.
      if (!fixed) wait = std::min<uint32_t>(wait * 2, 8 * kRetryEraseWaitMs);
    }
    // After kSectorTries failed rewrites the write stops there. Sectors later in the list are left
    // unrepaired, and the address goes into `failure`.
    if (!fixed) {
      session.Log(FormatText(VT("RadioJobs", " error: sector %1 still differs after %2 tries "),
                             {Hex8(address), std::to_string(kSectorTries)}));
      if (failure)
        *failure =
            FormatText(IsSpiFlash(memory)
                           ? VT("RadioJobs", "The SPI flash sector at 0x%1 did not take the data after %2 tries.")
                           : VT("RadioJobs", "The radio memory sector at 0x%1 did not take the data after %2 tries."),
                       {Hex8(address), std::to_string(kSectorTries)});
      return false;
    }
    session.Log(FormatText(VT("RadioJobs", " sector %1 now holds its data "), {Hex8(address)}));
  }
  const bool one = sectors == 1;
  // Reached only when every differing sector was repaired; the wording depends on the backend and
  // on whether there was one sector.
  session.Log(FormatText(IsSpiFlash(memory) ? (one ? VT("RadioJobs",
                                                        "read back and compared: the flash holds the image "
                                                        "(%1 sector)")
                                                   : VT("RadioJobs",
                                                        "read back and compared: the flash holds the image "
                                                        "(%1 sectors)"))
                                            : (one ? VT("RadioJobs",
                                                        "read back and compared: the memory holds the "
                                                        "image (%1 sector)")
                                                   : VT("RadioJobs",
                                                        "read back and compared: the memory holds the "
                                                        "image (%1 sectors)")),
                         {std::to_string(sectors)}));
  return true;
}

bool CheckErasedSectors(RadioSession& session, UserDatabaseMemory& memory, uint32_t address, uint32_t length,
                        std::string* failure) {
  const int block = session.BlockSize();
  // A missing block size returns false without a log line or a failure text.
  if (block <= 0) return false;
  session.SetProgress(0);
  session.Log(VT("RadioJobs", "checking the erased sectors .. "));
  // Only the first min(block size, 1024) bytes of each sector are checked for blankness.
  std::vector<uint8_t> first(static_cast<size_t>(std::min(block, 1024)));
  uint32_t wait = kRetryEraseWaitMs;
  int repaired = 0;
  for (uint64_t offset = 0; offset < length; offset += kSector) {
    if (session.CancelRequested()) return false;
    const uint32_t sector = static_cast<uint32_t>(address + offset);
    bool blank = false;
    // Makes up to kSectorTries + 1 reads and kSectorTries erases. The first re-erase uses the
    // current wait, and each later one doubles it, capped at 8 times the base. For example, reads
    // failing four times give erases at 1000, 2000 and 4000 ms, then a failure.
    for (int attempt = 0; attempt <= kSectorTries; ++attempt) {
      if (!memory.ReadBlock(sector, first.data(), static_cast<uint16_t>(first.size()))) {
        session.Log(VT("RadioJobs", " error: read flash "));
        return false;
      }
      blank = IsBlank(first.data(), first.size());
      if (blank || attempt == kSectorTries) break;
      // As in the rewrite loop, the raised wait carries over to later sectors.
      if (attempt > 0) wait = std::min<uint32_t>(wait * 2, 8 * kRetryEraseWaitMs);  // the last wait was too short
      session.Log(RetryLogLine(true, sector, wait, attempt + 1));
      if (!memory.EraseSector(sector, wait)) {
        session.Log(VT("RadioJobs", " error: erasing block "));
        return false;
      }
      // Counts re-erases across all sectors, for the closing log line.
      ++repaired;
    }
    if (!blank) {
      session.Log(FormatText(VT("RadioJobs", " error: sector %1 is still not blank after %2 tries "),
                             {Hex8(sector), std::to_string(kSectorTries)}));
      if (failure)
        *failure = FormatText(
            IsSpiFlash(memory) ? VT("RadioJobs", "The SPI flash sector at 0x%1 could not be erased after %2 tries.")
                               : VT("RadioJobs", "The radio memory sector at 0x%1 could not be erased after %2 tries."),
            {Hex8(sector), std::to_string(kSectorTries)});
      return false;
    }
    session.SetProgressOf(static_cast<long long>(offset + kSector), length);
  }
  session.Log(repaired ? FormatText(VT("RadioJobs", " done: %1 erases repeated "), {std::to_string(repaired)})
                       : VT("RadioJobs", " done "));
  return true;
}

bool EraseUvUserDatabase(RadioSession& session, std::string* failure) {
  UvMemory memory(session);
  // The whole UV region is erased, not only the sectors a list would cover.
  const uint32_t length = static_cast<uint32_t>(memory.RegionSize());
  if (!memory.EraseRange(memory.Start(), length) ||
      !CheckErasedSectors(session, memory, memory.Start(), length, failure))
    return false;
  // Erased memory would read as a count of 0xFFFFFF entries: the radio is given an empty list.
  const UserDatabaseImage empty = BuildUvUserDatabaseImage({});
  session.Log(VT("RadioJobs", "writing an empty user database .. "));
  if (!session.SetAddressPointer(0)) {
    session.Log(VT("RadioJobs", " error: address pointer "));
    return false;
  }
  // Blocks that are all 0xFF are skipped by WriteBlock, so only blocks holding the count and any
  // index bytes are sent. The rest relies on the erase above.
  if (!WriteImageRange(session, memory, empty.bytes, 0, empty.bytes.size(), false)) return false;
  const int64_t at = FirstDifference(session, memory, empty.bytes, 0, empty.bytes.size(), false);
  // A read failure (-2) returns false with only the log line; only a mismatch fills `failure`.
  if (at != -1) {
    if (at >= 0) {
      session.Log(VT("RadioJobs", " error: the empty list did not take "));
      if (failure)
        *failure =
            FormatText(VT("RadioJobs", "Radio memory at 0x%1 did not take the empty list."), {Hex8(memory.Start())});
    }
    return false;
  }
  session.Log(VT("RadioJobs", " done "));
  return true;
}

RadioJobResult WriteUserDatabaseJob(RadioSession& session, RadioJobHost& host, Prompter& prompter, Beeper& beeper,
                                    const DmrIdDatabase& database, const UserDatabaseChooser& choose) {
  // An already open device means another job holds the radio, so nothing is attempted.
  if (session.IsDeviceOpen()) return RadioJobResult::NotStarted;
  // Beeps and shows the text through the prompter on the owner's thread.
  auto error = [&](const std::string& text) {
    beeper.Tone(440, 100);
    host.OnOwnerThread([&] { prompter.Error(text); });
  };
  if (database.empty()) {
    host.OnOwnerThread([&] { prompter.Info(Translate("Caption", kNoDatabaseMessage)); });
    return RadioJobResult::NotStarted;
  }
  // Held for the whole radio conversation; every exit unlocks it before the settle wait.
  std::unique_lock lock(session.job_lock);
  session.CloseRadio(false);
  // These two early exits close the radio instead of rebooting it.
  if (!session.OpenRadio()) {
    lock.unlock();
    session.CloseRadio(true);
    error(FormatText(VT("RadioJobs", "Couldn't open the USB device. \r\n\n%1"), {session.OpenFailureMessage()}));
    return RadioJobResult::Failed;
  }
  if (!session.IsNormalMode()) {
    lock.unlock();
    session.CloseRadio(true);
    error(Translate("Caption", kNeedNormalModeMessage));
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
  // The model decides the form and the place of the list; a radio we do not know is not touched.
  session.IdentifyRadio();
  const int model = session.radio_model;
  if (std::string unknown = session.UnknownRadioMessage(RadioSession::RadioWork::WriteUserDatabase); !unknown.empty()) {
    session.Log(FormatText(VT("RadioJobs", " error: unknown radio model \"%1\" "),
                           {PrintableModelString(session.radio_model_string)}));
    return end_early(unknown, RadioJobResult::Failed);
  }
  // Rejected with its own message; UserDatabaseTargetForModel also gives no target for this model.
  if (model == kDM1701) {
    session.Log(FormatText(VT("RadioJobs", " error: the radio is a %1 (\"%2\") "),
                           {RadioModelName(kDM1701), PrintableModelString(session.radio_model_string)}));
    return end_early(FormatText(VT("RadioJobs", "The radio is a %1."), {RadioModelName(kDM1701)}) + " " +
                         Translate("Caption", kUserDatabaseNotForDm1701Message),
                     RadioJobResult::Failed);
  }
  const bool uv = IsUvClass(model);
  // An SPI-class radio needs a known flash size past the list's start, or there is no room to
  // write into.
  if (!uv && session.flash_size <= static_cast<int32_t>(kUserDatabaseStart))
    return end_early(VT("RadioJobs", "No SPI flash chip size .. we need it. "), RadioJobResult::Failed);
  const UserDatabaseTarget target =
      *UserDatabaseTargetForModel(model, static_cast<uint64_t>(std::max<int32_t>(session.flash_size, 0)));
  session.Log(uv ? FormatText(VT("RadioJobs", "user database of the %1: the radio memory from %2"),
                              {RadioModelName(model), Hex8(kUvUserDatabaseStart)})
                 : FormatText(VT("RadioJobs", "user database of the %1: the SPI flash chip from %2"),
                              {RadioModelName(model), Hex8(kUserDatabaseStart)}));
  // Built from every entry, so the fit text and the chooser see the unfiltered result.
  UserDatabaseImage image = BuildUserDatabaseImage(target, database.entries());
  session.Log(UserDatabaseFitText(image, target));
  if (choose) {
    std::optional<std::function<bool(const DmrIdEntry&)>> keep;
    host.OnOwnerThread([&] { keep = choose(image, target); });
    // No answer from the chooser stops the job before anything is erased, with NotStarted and no
    // error shown.
    if (!keep) {
      session.Log(VT("RadioJobs", "Nothing written: cancelled before erasing."));
      return end_early("", RadioJobResult::NotStarted);
    }
    // An empty filter keeps the image of every entry already built; a non-empty one rebuilds with
    // it.
    if (*keep) {
      image = BuildUserDatabaseImage(target, database.entries(), *keep);
      session.Log(UserDatabaseFitText(image, target));
    }
  }
  // An image with no entries is refused before any erase, so the radio keeps its old list.
  if (image.written == 0)
    return end_early(VT("RadioJobs", "None of the chosen entries can be written; the radio is unchanged."),
                     RadioJobResult::Failed);
  host.ButtonsChanged();
  std::string failure;
  // Comparing this counter after the write tells whether any erase went out. That decides between
  // the partly-erased message and the nothing-erased one.
  const uint64_t erases_before = session.ErasesSent();
  std::unique_ptr<UserDatabaseMemory> memory = uv ? UvMemoryUserDatabase(session) : SpiFlashUserDatabase(session);
  const bool ok = WriteUserDatabaseCore(session, *memory, image.bytes, &failure);
  // Once a sector was erased the old database is gone in part, whatever the new one got to.
  const bool erased = session.ErasesSent() != erases_before;
  // A cancel counts only when the write did not succeed.
  const bool cancelled = !ok && session.CancelRequested();
  if (ok)
    session.Log(FormatText(VT("RadioJobs", "User database written: %1 entries"), {std::to_string(image.written)}));
  // Read before the reboot and passed into the failure message below.
  const std::string reason = session.FailureReason();
  session.RebootRadio();
  lock.unlock();
  session.settle_timer.Start();
  if (!ok) {
    std::string message = cancelled ? Translate("Caption", kUserDatabaseCancelledMessage)
                                    : VT("RadioJobs", "Failed to write the database.");
    // On a cancel the session's reason and the sector detail are left out; only the cancel text
    // and the erase state are shown.
    if (!cancelled && !reason.empty()) message += " \r\n\n" + reason;
    if (!cancelled && !failure.empty()) message += " \r\n\n" + failure;
    if (erased)
      message += " \r\n\n" + Translate("Caption", kUserDatabasePartlyErased);
    else
      message += " \r\n\n" + VT("RadioJobs", "Nothing was erased: the radio keeps its user database.");
    if (cancelled) session.Log(Translate("Caption", kCancelledLogLine));
    error(message);
  }
  session.SettleWait();
  host.ButtonsChanged();
  // Success, then cancel, then failure, in that order of precedence.
  return ok ? RadioJobResult::Succeeded : cancelled ? RadioJobResult::Cancelled : RadioJobResult::Failed;
}

}  // namespace varnholt
