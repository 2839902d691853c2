// The user database of the UV-class radios: its image, byte for byte, and the write and erase
// jobs against the simulated radios of each UV model.
#include <gtest/gtest.h>

#include <cstring>

#include "databases/DmrIdDatabase.h"
#include "radio/RadioTestSupport.h"
#include "radio/UserDatabaseJob.h"
#include "radio/UvUserDatabaseImage.h"
#include "harness/RealSizeUserList.h"

namespace varnholt::test {
namespace {

// An entry as the radio reads it: ID, 0xFF, call sign and text, zero-padded.
std::vector<uint8_t> EntryBytes(uint32_t id, const std::string& call, const std::string& text) {
  std::vector<uint8_t> e(120, 0x00);
  e[0] = id & 0xFF;
  e[1] = (id >> 8) & 0xFF;
  e[2] = (id >> 16) & 0xFF;
  e[3] = 0xFF;
  std::memcpy(&e[4], call.data(), call.size());
  std::memcpy(&e[20], text.data(), text.size());
  return e;
}

TEST(UvUserDatabaseImage, ASmallListByteForByte) {
  // Two runs of IDs share bits 23..12 (0x12D, then 0x12E from 0x12E000), a third starts far away.
  const std::vector<DmrIdEntry> entries = {
      UserEntry(1234567, "DL1ABC", "Hans M\xC3\xBCller", "Berlin", "Berlin", "Germany"),  // 0x12D687
      UserEntry(1234568, "DL2XYZ", "Doe, John", "St. Paul,MN", "", "United States"),
      UserEntry(0x12DFFF, "PA3Q", "Ann", "", "", "Netherlands"),
      UserEntry(0x12E000, "SP9ABC", "\xC5\x81ukasz \xD0\x98", "Krak\xC3\xB3w", "Ma\xC5\x82opolskie", "Poland"),
      UserEntry(3100000, "VK2LONG", "Abcdefghijklmnopqrstuvwxyzabcde", "Abcdefghijklmnopqrstuvwxyzabcde",
            "Abcdefghijklmnopqrstuvwxyzabcde", "Abcdefghijklmnopqrstuvwxyzabcde"),  // 0x2F4D60
  };
  std::vector<uint8_t> expected(17 * 1024, 0xFF);         // 3 + 0x4000 + 5 x 120 = 16987 bytes, in 1 KiB
  const uint8_t head[3 + 12] = {0x00, 0x00, 0x05,         // five entries
                                0x12, 0xD0, 0x00, 0x01,   // run 0x12D from entry 1
                                0x12, 0xE0, 0x00, 0x04,   // run 0x12E from entry 4
                                0x2F, 0x40, 0x00, 0x05};  // run 0x2F4 from entry 5
  std::copy(std::begin(head), std::end(head), expected.begin());
  const std::vector<std::vector<uint8_t>> rows = {
      EntryBytes(1234567, "DL1ABC", "Hans Muller,Berlin,Berlin,Germany,"),
      EntryBytes(1234568, "DL2XYZ", "Doe  John,St. Paul MN,,United States,"),
      EntryBytes(0x12DFFF, "PA3Q", "Ann,,,Netherlands,"),
      EntryBytes(0x12E000, "SP9ABC", "Lukasz  ,Krakow,Malopolskie,Poland,"),
      // 128 bytes cut to 99: the state gives way first.
      EntryBytes(3100000, "VK2LONG",
                 "Abcdefghijklmnopqrstuvwxyzabcde,Abcdefghijklmnopqrstuvwxyzabcde,Ab,"
                 "Abcdefghijklmnopqrstuvwxyzabcde,"),
  };
  for (size_t i = 0; i < rows.size(); ++i)
    std::copy(rows[i].begin(), rows[i].end(), expected.begin() + 0x4003 + i * 120);

  const UserDatabaseImage image = BuildUvUserDatabaseImage(entries);
  EXPECT_EQ(image.written, 5u);
  EXPECT_EQ(image.considered, 5u);
  ASSERT_EQ(image.bytes.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(image.bytes[i], expected[i]) << "at 0x" << std::hex << i;
  EXPECT_EQ(UvUserDatabaseFitText(image), "5 of 5 entries fit in the radio's user database (at most 122197)");

  // A subset, and entries in another order, give the same sorted list.
  const UserDatabaseImage poland =
      BuildUvUserDatabaseImage(entries, [](const DmrIdEntry& e) { return std::string(e.country) == "Poland"; });
  EXPECT_EQ(poland.written, 1u);
  EXPECT_EQ(poland.considered, 1u);
  EXPECT_EQ(std::vector<uint8_t>(poland.bytes.begin(), poland.bytes.begin() + 11),
            (std::vector<uint8_t>{0x00, 0x00, 0x01, 0x12, 0xE0, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF}));
  std::vector<DmrIdEntry> reversed(entries.rbegin(), entries.rend());
  EXPECT_EQ(BuildUvUserDatabaseImage(reversed).bytes, image.bytes);
}

// Entry numbers beyond 16 bits go into the low nibble of an index item's second byte; the list
// stops at 122197 entries, the last of them ending just below 0x1000000.
TEST(UvUserDatabaseImage, LargeEntryNumbersAndTheLimit) {
  std::vector<DmrIdEntry> entries;
  for (int32_t i = 0; i < 122200; ++i) entries.push_back(UserEntry(1000000 + i, "N0CALL", "", "", "", ""));
  const UserDatabaseImage image = BuildUvUserDatabaseImage(entries);
  EXPECT_EQ(image.written, 122197u);
  EXPECT_EQ(image.considered, 122200u);
  EXPECT_EQ(image.bytes.size(), 0x1000000u - 0x200000u);  // exactly the region
  EXPECT_EQ(std::vector<uint8_t>(image.bytes.begin(), image.bytes.begin() + 3),
            (std::vector<uint8_t>{0x01, 0xDD, 0x55}));  // 122197
  EXPECT_EQ(UvUserDatabaseFitText(image), "122197 of 122200 entries fit in the radio's user database (at most 122197)");
  // Runs start where an ID is a multiple of 4096; entry n holds ID 999999 + n.
  size_t item = 3;
  for (uint32_t n = 1; n <= 122197; ++n) {
    const uint32_t id = 999999 + n;
    if (n > 1 && id % 4096 != 0) continue;
    const uint8_t want[4] = {static_cast<uint8_t>(id >> 16), static_cast<uint8_t>(((id >> 8) & 0xF0) | (n >> 16)),
                             static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)};
    ASSERT_TRUE(std::equal(want, want + 4, image.bytes.begin() + item)) << "entry " << n;
    item += 4;
  }
  EXPECT_EQ(image.bytes[item], 0xFF);
  // The last entry, then the 0xFF up to the end.
  const size_t last = 0x4003 + 122196 * 120;
  EXPECT_EQ(image.bytes[last], (1000000 + 122196) & 0xFF);
  EXPECT_EQ(last + 120, 0xE00000u - 37);
  EXPECT_TRUE(std::all_of(image.bytes.begin() + last + 120, image.bytes.end(), [](uint8_t b) { return b == 0xFF; }));
}

struct UvRig : RadioRig {
  explicit UvRig(const char* model) {
    radio->SetModel(model);
    radio->SetPollTimeouts(0, 0);
    // What the radio held: a codeplug and an old user database.
    std::fill(radio->codeplug().begin(), radio->codeplug().end(), 0x5A);
    std::fill(radio->userdb().begin(), radio->userdb().end(), 0x00);
  }
  RadioJobResult Write(const DmrIdDatabase& db) { return WriteUserDatabaseJob(session, host, prompter, beeper, db); }
  bool CodeplugUntouched() const {
    return std::all_of(radio->codeplug().begin(), radio->codeplug().end(), [](uint8_t b) { return b == 0x5A; });
  }
  int Erases() const {
    int n = 0;
    for (const std::string& c : radio->Commands()) n += c.rfind("DNLOAD 0 [41 ", 0) == 0;
    return n;
  }
};

const DmrIdDatabase& RealSizeList() {
  static DmrIdDatabase db;
  if (db.empty()) db.Assign(RealSizeUserList(VARNHOLT_TEST_DATA));
  return db;
}

TEST(UvUserDatabaseJob, TheRealSizeListGoesToEveryUvModelAndReadsBackIdentical) {
  const DmrIdDatabase& db = RealSizeList();
  const UserDatabaseImage image = BuildUvUserDatabaseImage(db.entries());
  ASSERT_EQ(image.written, kRealListSize);
  const size_t sectors = (image.bytes.size() + 0xFFFF) / 0x10000;
  for (const char* model : {"MD-UV380", "MD-UV390", "2017", "MD9600"}) {
    SCOPED_TRACE(model);
    UvRig rig(model);
    ASSERT_EQ(rig.Write(db), RadioJobResult::Succeeded) << rig.prompter.Last();
    const auto& region = rig.radio->userdb();
    EXPECT_TRUE(std::equal(image.bytes.begin(), image.bytes.end(), region.begin()));
    // Only the sectors the list covers were erased; the old data behind them stays.
    EXPECT_EQ(rig.Erases(), static_cast<int>(sectors));
    EXPECT_EQ(region[sectors * 0x10000], 0x00);
    EXPECT_TRUE(rig.CodeplugUntouched());
    EXPECT_TRUE(rig.host.HasLine("34545 of 34545 entries fit in the radio's user database (at most 122197)"));
    EXPECT_TRUE(rig.host.HasLine("erased " + std::to_string(sectors) + " sectors, " +
                                 std::to_string(sectors * 0x10000) + " bytes from 00200000 to " +
                                 Hex8(static_cast<uint32_t>(0x200000 + sectors * 0x10000 - 1))));
    EXPECT_TRUE(rig.host.HasLine("read back and compared: the memory holds the image (" + std::to_string(sectors) +
                                 " sectors)"));
    EXPECT_TRUE(rig.host.HasLine("User database written: 34545 entries"));
    // Through the codeplug's DFU numbering: 0x200000 is block 2050; the pointer is 0 first.
    EXPECT_TRUE(rig.Sent("DNLOAD 0 [41 00 00 20 00]"));
    EXPECT_TRUE(rig.Sent("DNLOAD 2050 1024"));
    EXPECT_TRUE(rig.Sent("UPLOAD 2050 1024"));
    EXPECT_TRUE(rig.Sent("DNLOAD 0 [91 05]"));
    EXPECT_TRUE(rig.prompter.shown.empty());
  }
}

TEST(UvUserDatabaseJob, ABlockTheMemoryDroppedIsWrittenAgain) {
  // A block whose data the memory did not keep (block 2100, 0x20C800): read back, found, erased
  // and written again.
  UvRig rig("MD-UV390");
  auto& radio = *rig.radio;
  auto spoiled = std::make_shared<bool>(false);
  rig.radio->faults().fail_if = [&radio, spoiled](const SimulatedRequest& r) {
    if (!*spoiled && r.text == "UPLOAD 2100 1024") {
      radio.userdb()[0xC800 + 7] ^= 0x01;  // it reads back wrong the first time
      *spoiled = true;
    }
    return false;
  };
  ASSERT_EQ(rig.Write(RealSizeList()), RadioJobResult::Succeeded) << rig.prompter.Last();
  EXPECT_TRUE(
      rig.host.HasLine(" sector 00200000 differs: erasing and writing it again after a 1000 ms wait (try 1 of 3) "));
  EXPECT_TRUE(rig.host.HasLine(" sector 00200000 now holds its data "));
  const UserDatabaseImage image = BuildUvUserDatabaseImage(RealSizeList().entries());
  EXPECT_TRUE(std::equal(image.bytes.begin(), image.bytes.end(), rig.radio->userdb().begin()));
}

// The DM-1701 is not known to keep a user database there: refused before anything is erased,
// on writing and on erasing; a cancel before the first erase changes nothing.
TEST(UvUserDatabaseJob, RefusalsAndACancelBeforeTheErase) {
  DmrIdDatabase small;
  small.Assign(RealSizeUserList(VARNHOLT_TEST_DATA, 654));
  {
    UvRig rig("DM-1701");
    EXPECT_EQ(rig.Write(small), RadioJobResult::Failed);
    EXPECT_EQ(rig.prompter.Last(), std::string("The radio is a DM-1701. ") + kUserDatabaseNotForDm1701Message);
    EXPECT_EQ(rig.Erases(), 0);
    EXPECT_TRUE(rig.Sent("DNLOAD 0 [91 05]"));
    EXPECT_TRUE(rig.CodeplugUntouched());
  }
  {
    UvRig rig("MD-UV380");
    RadioSession* session = &rig.session;
    rig.radio->faults().fail_if = [session](const SimulatedRequest& r) {
      if (r.text == "DNLOAD 0 [A2 01]") session->RequestCancel();
      return false;
    };
    EXPECT_EQ(rig.Write(small), RadioJobResult::Cancelled);
    EXPECT_EQ(rig.prompter.Last(), std::string(kUserDatabaseCancelledMessage) +
                                       " \r\n\nNothing was erased: the radio keeps its user database.");
    EXPECT_EQ(rig.Erases(), 0);
    EXPECT_TRUE(std::all_of(rig.radio->userdb().begin(), rig.radio->userdb().end(), [](uint8_t b) { return b == 0; }));
  }
}

// Erase User Database on a UV radio: the whole region, checked, then an empty list; the question
// comes after the model is known and says what is erased there.
TEST(UvUserDatabaseJob, EraseLeavesAnEmptyList) {
  UvRig rig("MD9600");
  std::vector<bool> asked;
  auto confirm = [&](bool uv) {
    asked.push_back(uv);
    EXPECT_TRUE(rig.Sent("DNLOAD 0 [A2 01]"));  // the model was asked first
    return true;
  };
  ASSERT_EQ(rig.session.EraseUserDatabaseJob(confirm), RadioJobResult::Succeeded) << rig.prompter.Last();
  EXPECT_EQ(asked, std::vector<bool>{true});
  EXPECT_EQ(rig.Erases(), 224);
  const auto& region = rig.radio->userdb();
  EXPECT_EQ(std::vector<uint8_t>(region.begin(), region.begin() + 4), (std::vector<uint8_t>{0, 0, 0, 0xFF}));
  EXPECT_TRUE(std::all_of(region.begin() + 3, region.end(), [](uint8_t b) { return b == 0xFF; }));
  EXPECT_TRUE(rig.CodeplugUntouched());
  EXPECT_EQ(rig.host.lines.back(),
            "User database erased: 224 sectors, 14680064 bytes from 00200000 to 00FFFFFF, and an empty list written; "
            "the codeplug was not touched ");

  // No leaves the radio as it was.
  UvRig no("MD-UV390");
  EXPECT_EQ(no.session.EraseUserDatabaseJob([](bool) { return false; }), RadioJobResult::NotStarted);
  EXPECT_EQ(no.Erases(), 0);
  EXPECT_TRUE(no.prompter.shown.empty());
  EXPECT_TRUE(no.Sent("DNLOAD 0 [91 05]"));
}

}  // namespace
}  // namespace varnholt::test
