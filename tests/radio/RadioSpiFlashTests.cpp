// The user database in the SPI flash on a chip that, like the real one, stays busy after an
// erase and ignores what it is sent meanwhile: only the covered sectors erased, everything read
// back, a sector that did not take its erase or data erased and written again.
#include <gtest/gtest.h>

#include "databases/DmrIdDatabase.h"
#include "harness/RealSizeUserList.h"
#include "radio/RadioTestSupport.h"
#include "radio/UserDatabaseImage.h"
#include "radio/UserDatabaseJob.h"

namespace varnholt::test {
namespace {

using Lines = std::vector<std::string>;

// A 16 MiB radio that answers at once, its user area holding an old database (all zero bytes:
// whatever the chip ignores shows).
struct FlashRig : RadioRig {
  // Each rig has its own simulated radio, so the busy time and the zeroed user area hold for one
  // case only; the busy time after an erase is counted on the rig's fake clock.
  explicit FlashRig(uint32_t busy_ms) {
    radio->SetPollTimeouts(0, 0);
    radio->SetSpiBusyMs(busy_ms);
    // Zeros, not 0xFF, because an erase leaves 0xFF: a dropped erase leaves 0x00 bytes that the
    // job's read-back and Holds can tell apart from erased ones.
    std::fill(radio->flash().begin() + kUserDatabaseStart, radio->flash().end(), 0x00);
  }
  RadioJobResult Write(const DmrIdDatabase& db) { return WriteUserDatabaseJob(session, host, prompter, beeper, db); }
  int Erases() const {
    int n = 0;
    // rfind at position 0 is a prefix test and the bool adds 0 or 1; every recorded erase counts,
    // repeats made by a retry included, so the count passes the sector count whenever a sector is
    // erased again.
    for (const std::string& c : radio->Commands()) n += c.rfind("DNLOAD 1 [03 ", 0) == 0;
    return n;
  }
  // Compares only the image's own length from the user area's start; bytes behind the image are
  // not checked here.
  bool Holds(const std::vector<uint8_t>& image) const {
    const auto& flash = radio->flash();
    return std::equal(image.begin(), image.end(), flash.begin() + kUserDatabaseStart);
  }
};

// Built on the first call and then shared by every test in this file through the function-local
// static; callers get a const reference, so the list is not rebuilt per test.
const DmrIdDatabase& RealSizeList() {
  static DmrIdDatabase db;
  if (db.empty()) db.Assign(RealSizeUserList(VARNHOLT_TEST_DATA));
  return db;
}

TEST(SpiFlash, TheRealSizeListIsWrittenCorrectlyOnASlowChip) {
  const DmrIdDatabase& db = RealSizeList();
  ASSERT_EQ(db.entries().size(), kRealListSize);
  // The 0x1000000 flash size matches the 16 MiB rig, so this is the image the job builds for it.
  const UserDatabaseImage image = BuildUserDatabaseImage(db.entries(), 0x1000000);
  ASSERT_EQ(image.written, kRealListSize);
  // Rounds up to whole 64 KiB sectors: an image of 65537 bytes gives (65537 + 65535) / 65536 = 2
  // sectors.
  const int sectors = static_cast<int>((image.bytes.size() + 0xFFFF) / 0x10000);
  for (uint32_t busy : {150u, 600u, 2000u}) {
    SCOPED_TRACE(busy);
    FlashRig rig(busy);
    ASSERT_EQ(rig.Write(db), RadioJobResult::Succeeded) << rig.prompter.Last();
    EXPECT_TRUE(rig.Holds(image.bytes));
    // The range starts at 00100000 and ends at the last byte of the last erased sector; with 2
    // sectors that is 0x100000 + 0x20000 - 1, printed as 0011FFFF.
    EXPECT_TRUE(rig.host.HasLine("erased " + std::to_string(sectors) + " sectors, " +
                                 std::to_string(sectors * 0x10000) + " bytes from 00100000 to " + [&] {
                                   // Twelve chars hold the eight hex digits and the terminating
                                   // NUL.
                                   char b[12];
                                   std::snprintf(b, sizeof b, "%08X", 0x100000 + sectors * 0x10000 - 1);
                                   return std::string(b);
                                 }()));
    EXPECT_TRUE(rig.host.HasLine("User database written: 34545 entries"));
    // The typical chip takes every erase; slower ones drop some, which the read-back finds.
    if (busy == 150) {
      // At 150 ms nothing is dropped, so each covered sector is erased exactly once.
      EXPECT_EQ(rig.radio->ignored_spi_commands(), 0u);
      EXPECT_EQ(rig.Erases(), sectors);
    } else {
      // At 600 and 2000 ms some commands are dropped, and the read-back's repeated erases push the
      // count past the sector count.
      EXPECT_GT(rig.radio->ignored_spi_commands(), 0u);
      EXPECT_GT(rig.Erases(), sectors);
    }
    // Behind the image the old data stays: the radio reads only as far as the header says.
    EXPECT_EQ(rig.radio->flash()[kUserDatabaseStart + static_cast<size_t>(sectors) * 0x10000], 0x00);
  }
}

TEST(SpiFlash, ASectorThatIgnoredItsEraseIsErasedAndWrittenAgain) {
  FlashRig rig(150);
  // The flag sits behind a shared_ptr so every copy of the lambda held by the fault hook shares
  // it; only the first erase of sector 0x110000 is ignored, every later one is taken.
  auto first = std::make_shared<bool>(true);
  rig.radio->faults().spi_erase_ignored = [first](uint32_t sector) {
    if (sector != 0x110000 || !*first) return false;
    *first = false;
    return true;
  };
  const DmrIdDatabase& db = RealSizeList();
  ASSERT_EQ(rig.Write(db), RadioJobResult::Succeeded);
  EXPECT_TRUE(rig.Holds(BuildUserDatabaseImage(db.entries(), 0x1000000).bytes));
  // Find returns -1 when the line is missing, and -1 fails the ordering check below as well.
  const int retry =
      rig.host.Find(" sector 00110000 differs: erasing and writing it again after a 1000 ms wait (try 1 of 3) ");
  // The retry must come after the read-back starts: the dropped erase is found by reading the data
  // back, not when the erase is sent.
  ASSERT_GT(retry, rig.host.Find("reading the user database back .. "));
  EXPECT_EQ(rig.host.lines[retry + 1], " sector 00110000 now holds its data ");
  // A sector that recovers on its first retry shows the person no message.
  EXPECT_TRUE(rig.prompter.shown.empty());
}

TEST(SpiFlash, ASectorThatNeverTakesTheWriteFailsTheJobByAddress) {
  FlashRig rig(150);
  // Every write into sector 0x120000 is dropped, so all three retries fail alike.
  rig.radio->faults().spi_write_ignored = [](uint32_t address) { return address >= 0x120000 && address < 0x130000; };
  const uint64_t start = rig.clock.now;
  EXPECT_EQ(rig.Write(RealSizeList()), RadioJobResult::Failed);
  // The wait doubles per try: 1000, 2000, then 4000 ms.
  for (auto [wait, attempt] : {std::pair{1000, 1}, std::pair{2000, 2}, std::pair{4000, 3}})
    EXPECT_TRUE(rig.host.HasLine(" sector 00120000 differs: erasing and writing it again after a " +
                                 std::to_string(wait) + " ms wait (try " + std::to_string(attempt) + " of 3) "));
  EXPECT_TRUE(rig.host.HasLine(" error: sector 00120000 still differs after 3 tries "));
  EXPECT_FALSE(rig.host.HasLine("User database written: 34545 entries"));
  EXPECT_EQ(rig.prompter.Last(),
            std::string("Failed to write the database. \r\n\nThe SPI flash sector at 0x00120000 did not take the data "
                        "after 3 tries. \r\n\n") +
                kUserDatabasePartlyErased);
  // The reboot command is still sent after the job fails.
  EXPECT_TRUE(rig.Sent("DNLOAD 0 [91 05]"));
  // The three waits add up to 1000 + 2000 + 4000 = 7000 ms on the fake clock.
  EXPECT_GE(rig.clock.now - start, 7000u);
}

TEST(SpiFlash, ASmallListErasesOnlyTheSectorsItCovers) {
  DmrIdDatabase small;
  // 654 entries keep the image under one 64 KiB sector, as checked below.
  small.Assign(RealSizeUserList(VARNHOLT_TEST_DATA, 654));
  FlashRig rig(150);
  ASSERT_EQ(rig.Write(small), RadioJobResult::Succeeded);
  const UserDatabaseImage image = BuildUserDatabaseImage(small.entries(), 0x1000000);
  ASSERT_LT(image.bytes.size(), 0x10000u);
  EXPECT_EQ(rig.Erases(), 1);
  EXPECT_TRUE(rig.Holds(image.bytes));
  // With one sector the log uses the singular and the range ends at 0010FFFF.
  EXPECT_TRUE(rig.host.HasLine("erased 1 sector, 65536 bytes from 00100000 to 0010FFFF"));
  EXPECT_EQ(rig.radio->flash()[0x110000], 0x00);  // the next sector is not touched
}

TEST(SpiFlash, EraseUserDatabaseChecksEverySectorAndErasesAgain) {
  {
    FlashRig rig(600);  // every other erase of the first pass is dropped
    ASSERT_EQ(rig.session.EraseUserDatabaseJob(), RadioJobResult::Succeeded);
    const auto& flash = rig.radio->flash();
    // Every byte from the user area's start to the chip's end reads 0xFF, whatever the first pass
    // dropped.
    EXPECT_TRUE(std::all_of(flash.begin() + kUserDatabaseStart, flash.end(), [](uint8_t b) { return b == 0xFF; }));
    // More than the area's 240 sectors, because the dropped erases were repeated.
    EXPECT_GT(rig.Erases(), 240);
    EXPECT_TRUE(rig.host.HasLine(" sector 00110000 is not blank: erasing it again after a 1000 ms wait (try 1 of 3) "));
    EXPECT_EQ(rig.host.lines.back(), kUserAreaErasedLine);
    // The first KiB of every sector is read back, and again after each repeated erase.
    Lines commands = rig.radio->Commands();
    // One 1 KiB read per erase command: 240 for the first pass plus one per repeated erase, the
    // same number as Erases().
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "UPLOAD 1 1024"), 240 + (rig.Erases() - 240));
  }
  {
    FlashRig rig(150);
    // Sector 0x200000 ignores every erase, so its three tries all fail and the job stops.
    rig.radio->faults().spi_erase_ignored = [](uint32_t sector) { return sector == 0x200000; };
    EXPECT_EQ(rig.session.EraseUserDatabaseJob(), RadioJobResult::Failed);
    EXPECT_TRUE(rig.host.HasLine(" error: sector 00200000 is still not blank after 3 tries "));
    EXPECT_EQ(rig.prompter.Last(),
              std::string("Failed to erase the flash chip. \r\n\nThe SPI flash sector at 0x00200000 could not be "
                          "erased after 3 tries. \r\n\n") +
                  kUserDatabaseErasePartlyDone);
    // The area summary is logged only when the job gets through every sector.
    EXPECT_FALSE(rig.host.HasLine(kUserAreaErasedLine));
  }
}

TEST(SpiFlash, TheBusyChipIgnoresErasesAndWritesOnTheClock) {
  FlashRig rig(600);
  ASSERT_TRUE(rig.session.OpenRadio());
  ASSERT_TRUE(rig.session.RadioCommand(0x91, 0x01));
  std::vector<uint8_t> data(16, 0x5A);
  struct Step {
    const char* what;
    uint32_t wait_before;
    bool erase;
    uint32_t address;
    bool taken;
  };
  // The first erase at 0 ms keeps the chip busy until 600 ms, so the erase at 100 ms and the write
  // at 200 ms are dropped, while the write at 700 ms and the erase right after it are taken.
  const Step steps[] = {
      {"erase", 0, true, 0x100000, true},
      {"erase while busy", 100, true, 0x110000, false},
      {"write while busy", 100, false, 0x100000, false},
      {"write when done", 500, false, 0x100000, true},
      {"erase when done", 0, true, 0x110000, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    rig.clock.SleepMs(s.wait_before);
    uint64_t ignored = rig.radio->ignored_spi_commands();
    // Both calls must return true even when the chip drops the command: the drop shows only in the
    // ignored counter and the flash bytes.
    ASSERT_TRUE(s.erase ? rig.session.EraseFlashSector(s.address, 0)
                        : rig.session.WriteFlashBlock(s.address, static_cast<uint16_t>(data.size()), data.data()));
    // A step was taken exactly when the ignored counter did not move.
    EXPECT_EQ(rig.radio->ignored_spi_commands() == ignored, s.taken);
    uint8_t first = rig.radio->flash()[s.address];
    // A taken erase gives 0xFF and a taken write 0x5A; a dropped erase at 0x110000 leaves the zero
    // fill, and a dropped write at 0x100000 leaves the 0xFF of the first step's erase.
    EXPECT_EQ(first, s.taken ? (s.erase ? 0xFF : 0x5A) : (s.erase ? 0x00 : 0xFF));
  }
  rig.session.CloseRadio(true);
}

}  // namespace
}  // namespace varnholt::test
