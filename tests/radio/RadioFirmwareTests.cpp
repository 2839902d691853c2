// Firmware file checks and the firmware job, the SPI flash dump and erase jobs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "radio/FirmwareImage.h"
#include "radio/RadioTestSupport.h"
#include "radio/UserDatabaseJob.h"

namespace varnholt::test {
namespace {

using Lines = std::vector<std::string>;

Lines HeaderLines(uint32_t model, uint32_t base, int size) {
  char a[64], b[64], c[64];
  std::snprintf(a, sizeof a, "  radio model: %08X ", model);
  std::snprintf(b, sizeof b, " base address: %08X ", base);
  std::snprintf(c, sizeof c, "         size: %d ", size);
  return {a, b, c, ""};
}

// Each case builds a file, runs CheckFirmwareImage on it with a block size, and compares the whole
// log. An accepted file logs only the three header lines and a blank one; a refused file adds one
// error line after them, or logs only that line when the file is too short to hold a header.
TEST(FirmwareCheck, HeaderFooterAndSizes) {
  struct Case {
    const char* name;
    std::function<std::vector<uint8_t>()> file;
    int block_size;
    const char* error;  // nullptr: accepted
    bool header_lines;
  };
  auto valid = [](size_t body) { return MakeFirmwareFile(MakeFirmwareBody(body)); };
  // Builds a case that flips the lowest bit of one byte in a valid file with a 4096-byte body. A
  // negative position counts from the end.
  auto corrupt = [valid](long at) {
    return [valid, at] {
      auto f = valid(4096);
      // For example, at = -1 picks the last byte (f.size() - 1), and at = -100 picks f.size() -
      // 100.
      f[at < 0 ? f.size() + at : static_cast<size_t>(at)] ^= 0x01;
      return f;
    };
  };
  // Reading the cases together: the body must be longer than one block (1025 bytes passes, while
  // 1024 and 0 fail). 999424 body bytes exactly fill the flash, and one more byte is refused. A
  // block size of 1000 does not fit the sectors, but 4096 does.
  const Case cases[] = {
      {"valid", [&] { return valid(1025); }, 1024, nullptr, true},
      {"model 0xFFFFFFFF", [&] { return MakeFirmwareFile(MakeFirmwareBody(2000), 0xFFFFFFFF); }, 1024, nullptr, true},
      {"model 2", [&] { return MakeFirmwareFile(MakeFirmwareBody(2000), 2); }, 1024,
       " error: invalid firmware radio model ", true},
      {"base 0x08000000", [&] { return MakeFirmwareFile(MakeFirmwareBody(2000), 1, 0x08000000); }, 1024,
       " error: invalid firmware base address ", true},
      {"body of one block", [&] { return valid(1024); }, 1024, " error: firmware file is too small ", true},
      {"empty body", [&] { return valid(0); }, 1024, " error: firmware file is too small ", true},
      {"shorter than header and footer", [&] { return std::vector<uint8_t>(511, 0xFF); }, 1024,
       " error: firmware file is too small ", false},
      {"a few bytes", [&] { return std::vector<uint8_t>(3, 0x4F); }, 1024, " error: firmware file is too small ",
       false},
      {"nothing", [&] { return std::vector<uint8_t>(); }, 1024, " error: firmware file is too small ", false},
      {"magic", corrupt(3), 1024, " error: invalid firmware header magic string ", true},
      {"jst", corrupt(25), 1024, " error: invalid firmware header jst string ", true},
      {"foo", corrupt(40), 1024, " error: invalid firmware header foo value ", true},
      {"ff-1", corrupt(100), 1024, " error: invalid firmware header ff-1 ", true},
      {"ff-2", corrupt(200), 1024, " error: invalid firmware header ff-2 ", true},
      {"footer ff", corrupt(-100), 1024, " error: invalid firmware footer ff ", true},
      {"footer magic", corrupt(-1), 1024, " error: invalid firmware footer magic string ", true},
      {"size field",
       [&] {
         auto f = valid(3000);
         // This overwrites the low byte of the little-endian size field at offset 132. 3000 is
         // 0x0BB8, so the field no longer matches the body.
         f[132] = 0x10;
         return f;
       },
       1024, " error: invalid firmware size ", true},
      {"the whole flash", [&] { return valid(999424); }, 1024, nullptr, true},
      {"a byte more than the flash", [&] { return valid(999425); }, 1024,
       " error: firmware too large for the radio's flash ", true},
      {"blocks straddling sectors", [&] { return valid(5000); }, 1000,
       " error: block size does not fit the flash sectors ", true},
      {"4 KiB blocks", [&] { return valid(9000); }, 4096, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // c.file() is called afresh for each case, so a corrupting case never changes a file that
    // another case uses.
    std::vector<uint8_t> f = c.file();
    FirmwareCheck check = CheckFirmwareImage(f.data(), f.size(), c.block_size);
    EXPECT_EQ(check.ok, c.error == nullptr);
    Lines expected;
    if (c.header_lines) {
      // The expected header is read back from the file's own bytes, so a corrupted file is still
      // expected to echo whatever it holds. The top byte is widened to uint32_t before the 24-bit
      // shift.
      uint32_t model = f[124] | (f[125] << 8) | (f[126] << 16) | (static_cast<uint32_t>(f[127]) << 24);
      uint32_t base = f[128] | (f[129] << 8) | (f[130] << 16) | (static_cast<uint32_t>(f[131]) << 24);
      int size = f[132] | (f[133] << 8) | (f[134] << 16) | (f[135] << 24);
      expected = HeaderLines(model, base, size);
    }
    if (c.error) expected.push_back(c.error);
    EXPECT_EQ(check.log, expected);
    if (check.ok) {
      // The header and footer together take 512 bytes, so an accepted file's body is whatever is
      // left after them.
      EXPECT_EQ(check.body_length, f.size() - 512);
    }
  }
}

// Writes the same firmware under several names, plus an empty file and a directory, and checks
// which of them ReadFirmwareFile reads. On success, out holds the file's bytes and nothing is
// shown. On failure, out stays empty and exactly one error is shown.
TEST(FirmwareFile, ReadingTheFile) {
  TempDir dir;
  auto firmware = MakeFirmwareFile(MakeFirmwareBody(3000));
  WriteFileBytes(dir.file("fw.BIN"), firmware);
  // The extension test looks at the end of the name: ".BIN" is accepted in capitals, but a name
  // that only contains ".bin" somewhere else is refused.
  WriteFileBytes(dir.file("fw.bin.txt"), firmware);
  WriteFileBytes(dir.file("empty.bin"), {});
  // The directory has a .bin name, so it gets past the extension test and fails at the open, with
  // the same message as a missing file.
  std::filesystem::create_directory(dir.path() / "folder.bin");
  struct Case {
    std::string path;
    std::string message;  // empty: read
  };
  const Case cases[] = {
      {dir.file("fw.BIN"), ""},
      {dir.file("fw.bin.txt"), "Unknown file type. Only .bin files are used .. \n\n" + dir.file("fw.bin.txt")},
      {dir.file("empty.bin"), "File size error. "},
      {dir.file("missing.bin"), "Could not open the firmware file .. \r\n\n" + dir.file("missing.bin")},
      {dir.file("folder.bin"), "Could not open the firmware file .. \r\n\n" + dir.file("folder.bin")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ScriptedPrompter prompter;
    std::vector<uint8_t> out;
    EXPECT_EQ(ReadFirmwareFile(c.path, out, prompter), c.message.empty());
    if (c.message.empty()) {
      EXPECT_EQ(out, firmware);
      EXPECT_TRUE(prompter.shown.empty());
    } else {
      EXPECT_TRUE(out.empty());
      ASSERT_EQ(prompter.shown.size(), 1u);
      EXPECT_EQ(prompter.shown[0].kind, "error");
      EXPECT_EQ(prompter.shown[0].text, c.message);
    }
  }
}

// Builds the commands expected from the first OPEN on. The sequence is: open and programming mode,
// then one erase command per sector, then for each sector the body reaches, a pointer to its
// address followed by its blocks, and finally abort, reopen and restart.
Lines ExpectedFirmwareCommands(const std::vector<uint8_t>& body) {
  Lines c = OpenRadioCommands(false);
  Append(c, ProgrammingModeCommands());
  c.push_back("DNLOAD 0 [91 31]");
  // These are the nine sector addresses with the lowest byte first, in the same order the pointer
  // lines below use. For example, 00 C0 00 08 is 0x0800C000.
  for (const char* a : {"00 C0 00 08", "00 00 01 08", "00 00 02 08", "00 00 04 08", "00 00 06 08", "00 00 08 08",
                        "00 00 0A 08", "00 00 0C 08", "00 00 0E 08"})
    c.push_back(std::string("DNLOAD 0 [41 ") + a + "]");
  size_t written = 0;
  for (const FirmwareSector& s : FirmwareSectors()) {
    // Sectors beyond the end of the body get no pointer line at all.
    if (written >= body.size()) break;
    char pointer[64];
    std::snprintf(pointer, sizeof pointer, "DNLOAD 0 [21 %02X %02X %02X %02X]", s.address & 0xFF,
                  (s.address >> 8) & 0xFF, (s.address >> 16) & 0xFF, s.address >> 24);
    c.push_back(pointer);
    // Block numbers restart at 2 in each sector. The loop stops when the sector's size is used up
    // or the body ends. For example, body block 3 of sector 0 is block number 5. A shorter last
    // chunk is still listed as 1024.
    for (int n = 2; written < body.size() && static_cast<uint32_t>(n - 2) * 1024 < s.size; ++n) {
      size_t chunk = std::min<size_t>(1024, body.size() - written);
      bool blank =
          std::all_of(body.begin() + written, body.begin() + written + chunk, [](uint8_t b) { return b == 0xFF; });
      // A chunk that is all 0xFF is skipped. Its sector was erased just before, so it already
      // reads 0xFF.
      if (!blank) c.push_back("DNLOAD " + std::to_string(n) + " 1024");
      written += chunk;
    }
  }
  Append(c, {"ABORT", "CLOSE", "OPEN", "GET_DESCRIPTOR device", "GET_DESCRIPTOR config 0", "GETSTATE", "DNLOAD 0 []",
             "RESTART", "CLOSE"});
  return c;
}

TEST(FirmwareJob, WritesTheBodyAndLeavesFirmwareMode) {
  RadioRig rig(SimulatedRadio::Mode::FirmwareUpdate);
  std::vector<uint8_t> body = MakeFirmwareBody(40000);
  ASSERT_EQ(rig.session.WriteFirmwareJob(MakeFirmwareFile(body)), RadioJobResult::Succeeded);
  const auto& area = rig.radio->firmware();
  // The body lands at the start of the firmware area, and every byte after it reads 0xFF.
  EXPECT_TRUE(std::equal(body.begin(), body.end(), area.begin()));
  EXPECT_TRUE(std::all_of(area.begin() + body.size(), area.end(), [](uint8_t b) { return b == 0xFF; }));
  EXPECT_EQ(rig.CommandsSinceOpen().size(), 7u);  // the reset opened the radio once more
  auto commands = rig.radio->Commands();
  // The comparison starts at the first OPEN, so the rig's setup requests before it are left out.
  auto first_open = std::find(commands.begin(), commands.end(), "OPEN");
  EXPECT_EQ(Lines(first_open, commands.end()), ExpectedFirmwareCommands(body));
  // 40 blocks less the two erased ones (body blocks 3 and 4: block numbers 5 and 6 of sector 0).
  EXPECT_EQ(
      std::count_if(commands.begin(), commands.end(),
                    [](const std::string& c) { return c.size() > 5 && c.compare(c.size() - 5, 5, " 1024") == 0; }),
      38);
  EXPECT_EQ(rig.radio->GetMode(), SimulatedRadio::Mode::Normal);
  EXPECT_EQ(rig.radio->restarts(), 1);
  int start = rig.host.Find("****   DO NOT SWITCH THE RADIO OFF OR UNPLUG IT UNTIL DONE !!");
  ASSERT_GT(start, 0);
  Lines expected = {"****   DO NOT SWITCH THE RADIO OFF OR UNPLUG IT UNTIL DONE !!", "", ""};
  // These are MakeFirmwareFile's defaults: model 1, base 0x0800C000, and the 40000-byte body as
  // the size.
  Append(expected, HeaderLines(1, 0x0800C000, 40000));
  Append(expected, {"erasing old firmware .. ", " done ", "writing new firmware .. ", " done ",
                    "rebooting the radio ..", " done "});
  EXPECT_EQ(Lines(rig.host.lines.begin() + start, rig.host.lines.end()), expected);
  EXPECT_TRUE(rig.prompter.shown.empty());
  EXPECT_FALSE(rig.session.IsDeviceOpen());
  // After the device is closed, the settle timer must have run at least 5000 ms.
  EXPECT_GE(rig.session.settle_timer.ElapsedMs(), 5000u);
}

// A radio in normal mode is asked for its model before the person is sent to restart it in
// firmware mode: a UV-class radio is refused at once.
TEST(FirmwareJob, ANormalModeRadioIsAskedItsModelFirst) {
  struct Case {
    const char* radio;
    std::string message;
  };
  // An MD-UV390 is named in the message in front of the UV refusal, while a DR780 is just told to
  // restart the radio in firmware mode.
  const Case cases[] = {{"DR780", kNeedFirmwareModeMessage},
                        {"MD-UV390", std::string("The radio is an MD-UV390. ") + kFirmwareNotForUvMessage}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radio);
    RadioRig rig;
    rig.radio->SetModel(c.radio);
    EXPECT_EQ(rig.session.WriteFirmwareJob(MakeFirmwareFile(MakeFirmwareBody(4000))), RadioJobResult::Failed);
    ASSERT_EQ(rig.prompter.shown.size(), 1u);
    EXPECT_EQ(rig.prompter.Last(), c.message);
    EXPECT_EQ(rig.beeper.beeps, 1);
    Lines expected = OpenRadioCommands(true);
    // The model query runs on alternate setting 1 and the radio goes back to setting 0 before the
    // reboot. Nothing is erased or written.
    Append(expected, {"SET_CONFIGURATION 1", "SET_INTERFACE 0 1", "DNLOAD 0 [91 01]", "DNLOAD 0 [A2 01]", "UPLOAD 0 32",
                      "SET_CONFIGURATION 1", "SET_INTERFACE 0 0"});
    Append(expected, RebootCommands());
    EXPECT_EQ(rig.CommandsSinceOpen(), expected);
  }
}

// A file that is not a firmware the radio can take is refused before the radio is opened, with
// what is wrong with it.
TEST(FirmwareJob, ABadFileIsRefusedBeforeTheRadioIsTouched) {
  std::vector<uint8_t> random(60000);
  // These are deterministic bytes, so every run checks the same content.
  for (size_t i = 0; i < random.size(); ++i) random[i] = static_cast<uint8_t>((i * 2654435761u) >> 13);
  const std::vector<uint8_t> good = MakeFirmwareFile(MakeFirmwareBody(70000));
  // The first 50000 bytes of a good file keep a valid start but lose the footer.
  std::vector<uint8_t> truncated(good.begin(), good.begin() + 50000);
  std::vector<uint8_t> wrongly_ended = good;
  // The last 16 bytes are overwritten with text that differs from "OutputBinDataEnd" only in its
  // final character. copy_n copies no terminating null.
  std::copy_n("OutputBinDataEnX", 16, wrongly_ended.end() - 16);
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    const char* problem;
    std::string read_message = "";  // what reading the file says, where that differs
  };
  const Case cases[] = {
      {"random", random, "it does not begin as a firmware file for these radios does"},
      {"truncated", truncated,
       "it does not end as a firmware file does (with \"OutputBinDataEnd\"): it may be cut short"},
      {"wrongly ended", wrongly_ended,
       "it does not end as a firmware file does (with \"OutputBinDataEnd\"): it may be cut short"},
      {"wrong base address", MakeFirmwareFile(MakeFirmwareBody(2000), 1, 0x08000000),
       "its firmware is meant for address 0x08000000, not for 0x0800C000 where the radio's firmware begins"},
      {"too large for the flash", MakeFirmwareFile(MakeFirmwareBody(999425)),
       "its firmware (999425 bytes) is larger than the radio's firmware flash (999424 bytes)",
       // Its size alone says so.
       "The firmware file is too large: 999937 bytes, where a firmware file for these radios holds at most 999936. "
       "\r\n\nNothing was sent to the radio."},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RadioRig rig(SimulatedRadio::Mode::FirmwareUpdate);
    EXPECT_EQ(rig.session.WriteFirmwareJob(c.file), RadioJobResult::Failed);
    // An empty transcript means the radio got no request at all, not even an open.
    EXPECT_TRUE(rig.radio->Transcript().empty());
    const std::string message =
        std::string("The firmware file cannot be written: ") + c.problem + ". \r\n\nNothing was sent to the radio.";
    EXPECT_EQ(rig.prompter.Last(), message);
    // The window reads the file the same way, before it asks anything.
    WriteFileBytes(dir.file("fw.bin"), c.file);
    ScriptedPrompter prompter;
    std::vector<uint8_t> out;
    EXPECT_FALSE(ReadFirmwareFile(dir.file("fw.bin"), out, prompter));
    // The reading path shows the same problem text, or its own size message, followed by the
    // file's path.
    EXPECT_EQ(prompter.Last(), (c.read_message.empty() ? message : c.read_message) + " \r\n\n" + dir.file("fw.bin"));
  }
  // A huge file is not even read.
  const std::string huge = dir.file("huge.bin");
  { std::ofstream(huge).put('x'); }
  // This extends the one-byte file to 200 << 20 = 209715200 bytes without writing them. Reading it
  // would take that much memory, so the size alone has to stop ReadFirmwareFile.
  ASSERT_EQ(::truncate(huge.c_str(), 200 << 20), 0);
  ScriptedPrompter prompter;
  std::vector<uint8_t> out;
  EXPECT_FALSE(ReadFirmwareFile(huge, out, prompter));
  EXPECT_EQ(prompter.Last(),
            "The firmware file is too large: 209715200 bytes, where a firmware file for these radios "
            "holds at most 999936. \r\n\nNothing was sent to the radio. \r\n\n" +
                huge);
}

// Nth(text, n): a fault that matches the n-th request with this text (1-based).
std::function<bool(const SimulatedRequest&)> Nth(const char* text, int n) {
  // The counter sits in a shared_ptr, so every copy of the returned std::function counts the same
  // requests. Because of the &&, only requests with the matching text advance it, and only the
  // n-th match returns true.
  auto seen = std::make_shared<int>(0);
  return [text, n, seen](const SimulatedRequest& r) { return r.text == text && ++*seen == n; };
}

// Each case injects one fault into an otherwise good write. `erased` says whether the first sector
// erase had been sent when the fault struck. That decides between a reset to the old firmware and
// staying in the bootloader.
TEST(FirmwareJob, FailuresBeforeTheEraseEndWithAResetAfterItInTheBootloader) {
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    std::function<void(SimulatedRadio&)> fault;
    const char* last_line;
    bool erased;
  };
  auto text_is = [](const char* t) { return [t](const SimulatedRequest& r) { return r.text == t; }; };
  auto good = MakeFirmwareFile(MakeFirmwareBody(70000));
  const Case cases[] = {
      {"programming mode refused", good, [&](SimulatedRadio& r) { r.faults().fail_if = text_is("DNLOAD 0 [91 01]"); },
       " error: programming mode ", false},
      {"query answer refused", good, [&](SimulatedRadio& r) { r.faults().fail_if = Nth("UPLOAD 0 32", 1); },
       " error 1 ", false},
      {"query refused", good, [&](SimulatedRadio& r) { r.faults().fail_if = text_is("DNLOAD 0 [A2 03]"); }, " error 4 ",
       false},
      {"later query answer refused", good, [&](SimulatedRadio& r) { r.faults().fail_if = Nth("UPLOAD 0 32", 4); },
       " error 7 ", false},
      {"erase command refused", good, [&](SimulatedRadio& r) { r.faults().fail_if = text_is("DNLOAD 0 [91 31]"); },
       " error 10 ", false},
      {"sector erase fails", good,
       [&](SimulatedRadio& r) { r.faults().fail_if = text_is("DNLOAD 0 [41 00 00 02 08]"); },
       " error: erasing block 0x08020000 ", true},
      {"block refused mid-sector", good, [&](SimulatedRadio& r) { r.faults().fail_if = text_is("DNLOAD 20 1024"); },
       " error: writing block ", true},
      {"error state after a block", good,
       [&](SimulatedRadio& r) { r.faults().error_if = [](const SimulatedRequest& q) { return q.value == 33; }; },
       " error: writing block ", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RadioRig rig(SimulatedRadio::Mode::FirmwareUpdate);
    // Zeroing the area lets the checks below tell untouched old firmware (0x00) from erased flash
    // (0xFF).
    std::fill(rig.radio->firmware().begin(), rig.radio->firmware().end(), 0x00);  // the old firmware
    // Each case installs its fault before the job starts, so the fault can act on the very first
    // matching request.
    if (c.fault) c.fault(*rig.radio);
    EXPECT_EQ(rig.session.WriteFirmwareJob(c.file), RadioJobResult::Failed);
    EXPECT_EQ(rig.beeper.beeps, 1);
    EXPECT_EQ(rig.Sent("DNLOAD 0 [41 00 C0 00 08]"), c.erased);
    EXPECT_FALSE(rig.session.IsDeviceOpen());
    if (!c.erased) {
      // Nothing erased: the radio leaves its bootloader and starts the old firmware.
      int reset = rig.host.Find("rebooting the radio ..");
      ASSERT_GT(reset, 0);
      // The error line is logged just before the reboot line.
      EXPECT_EQ(rig.host.lines[reset - 1], c.last_line);
      EXPECT_EQ(rig.prompter.Last(), kFirmwareFailedMessage);
      EXPECT_EQ(rig.radio->firmware()[0], 0x00);
      // The reset is attempted; a radio left in its error state refuses it and stays in firmware mode.
      EXPECT_TRUE(rig.Sent("DNLOAD 0 []") || rig.Sent("DNLOAD 0 [] -> request refused"));
    } else {
      // Half the firmware is gone: no leave-DFU request, the radio stays in its bootloader.
      int stays = rig.host.Find("the radio stays in firmware mode ");
      ASSERT_GT(stays, 0);
      EXPECT_EQ(rig.host.lines[stays - 1], c.last_line);
      EXPECT_FALSE(rig.host.HasLine("rebooting the radio .."));
      EXPECT_FALSE(rig.Sent("DNLOAD 0 []"));
      EXPECT_EQ(rig.radio->GetMode(), SimulatedRadio::Mode::FirmwareUpdate);
      EXPECT_EQ(rig.radio->restarts(), 0);
      EXPECT_EQ(rig.prompter.Last(), kFirmwareStrandedMessage);
      // The stranded message must tell the person to run Write Firmware again.
      EXPECT_NE(rig.prompter.Last().find("start Write Firmware again"), std::string::npos);
    }
  }
}

TEST(FirmwareJob, AQueryErrorOrAnAnswerOfAnotherLengthDoesNotStopTheWrite) {
  RadioRig rig(SimulatedRadio::Mode::FirmwareUpdate);
  // Both faults only add log lines: the query that enters its error state and the query answered
  // with 20 bytes instead of 16. The whole 6000-byte body still ends up written.
  rig.radio->faults().error_if = [](const SimulatedRequest& q) { return q.data == std::vector<uint8_t>{0xA2, 0x04}; };
  rig.radio->faults().query_answers[0x07] = std::vector<uint8_t>(20, 0x5A);
  std::vector<uint8_t> body = MakeFirmwareBody(6000);
  ASSERT_EQ(rig.session.WriteFirmwareJob(MakeFirmwareFile(body)), RadioJobResult::Succeeded);
  EXPECT_TRUE(rig.host.HasLine(" radio reported an error: errWRITE (status 3) "));
  EXPECT_TRUE(rig.host.HasLine(
      " query A2 07 answered 20 bytes, 16 expected: 5A 5A 5A 5A 5A 5A 5A 5A 5A 5A 5A 5A 5A 5A 5A 5A 5A 5A 5A 5A "));
  EXPECT_TRUE(std::equal(body.begin(), body.end(), rig.radio->firmware().begin()));
}

TEST(FlashJobs, DumpTheWholeChip) {
  // The rig is given a flash of 0x100000 bytes (1 MiB), so the dump is 1024 uploads of 1024 bytes.
  RadioRig rig(SimulatedRadio::Mode::Normal, 0x100000);
  for (size_t i = 0; i < rig.radio->flash().size(); ++i)
    rig.radio->flash()[i] = static_cast<uint8_t>(i * 31 + (i >> 12));
  TempDir dir;
  rig.host.dump_file = "  " + dir.file("flash.bin") + " ";
  ASSERT_EQ(rig.session.ReadFlashChipJob(), RadioJobResult::Succeeded);
  EXPECT_EQ(ReadFileBytes(dir.file("flash.bin")), rig.radio->flash());
  Lines commands = rig.CommandsSinceOpen();
  Lines expected = OpenRadioCommands(true);
  expected.push_back("DNLOAD 0 [91 01]");
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), commands.begin()));
  // The first read request follows programming mode directly, and each read is followed by its
  // upload.
  EXPECT_EQ(commands[expected.size()], "DNLOAD 1 [01 00 00 00 00]");
  EXPECT_EQ(commands[expected.size() + 1], "UPLOAD 1 1024");
  // 1024 uploads times 1024 bytes equals the 1048576 bytes named in the log line.
  EXPECT_EQ(std::count(commands.begin(), commands.end(), "UPLOAD 1 1024"), 1024 + 0);
  int start = rig.host.Find("reading SPI flash chip .. 00000000 1048576 ");
  ASSERT_GE(start, 0);
  EXPECT_EQ(Lines(rig.host.lines.begin() + start, rig.host.lines.end()),
            (Lines{"reading SPI flash chip .. 00000000 1048576 ", " done ", "rebooting the radio .. ", " done ",
                   "Entire SPI flash chip saved to .. \r\n\n  " + dir.file("flash.bin")}));
  // The file is asked for only after the radio was told to restart.
  EXPECT_EQ(rig.host.dump_questions, 1);
  EXPECT_TRUE(rig.Sent("DNLOAD 0 [91 05]"));
}

TEST(FlashJobs, DumpCancelledOrUnwritableOrFailing) {
  {
    RadioRig rig(SimulatedRadio::Mode::Normal, 0x100000);
    // An empty name counts as a cancel: the job still succeeds and shows nothing, after asking
    // once.
    rig.host.dump_file = "";
    EXPECT_EQ(rig.session.ReadFlashChipJob(), RadioJobResult::Succeeded);
    EXPECT_EQ(rig.host.dump_questions, 1);
    EXPECT_TRUE(rig.prompter.shown.empty());
  }
  {
    RadioRig rig(SimulatedRadio::Mode::Normal, 0x100000);
    TempDir dir;
    // The missing parent folder is named in the message, with the system's error text.
    rig.host.dump_file = dir.file("no/such/folder/flash.bin");
    EXPECT_EQ(rig.session.ReadFlashChipJob(), RadioJobResult::Failed);
    EXPECT_EQ(rig.prompter.Last(), "Could not create file .. \r\n\n" + dir.file("no/such/folder/flash.bin") +
                                       "\n\nCould not create a file in " + dir.file("no/such/folder") +
                                       ": No such file or directory");
  }
  {
    RadioRig rig(SimulatedRadio::Mode::Normal, 0x100000);
    rig.radio->faults().fail_if = [](const SimulatedRequest& r) { return r.text == "DNLOAD 1 [01 00 04 00 00]"; };
    EXPECT_EQ(rig.session.ReadFlashChipJob(), RadioJobResult::Failed);
    // A read that fails partway logs its error before the reboot, and no file is asked for.
    EXPECT_EQ(rig.host.lines[rig.host.Find("rebooting the radio .. ") - 1], " error: read flash ");
    EXPECT_EQ(rig.prompter.Last(), "Error reading the SPI flash chip.");
    EXPECT_EQ(rig.host.dump_questions, 0);
  }
  {
    RadioRig rig(SimulatedRadio::Mode::FirmwareUpdate);
    EXPECT_EQ(rig.session.ReadFlashChipJob(), RadioJobResult::Failed);
    EXPECT_EQ(rig.prompter.Last(), kNeedNormalModeMessage);
  }
  {
    RadioRig rig;
    // An unknown flash ID gives no chip size, and the job stops before programming mode is
    // entered.
    rig.radio->faults().flash_id = 0x123456;
    EXPECT_EQ(rig.session.ReadFlashChipJob(), RadioJobResult::Failed);
    EXPECT_EQ(rig.prompter.Last(), "No flash chip size.");
    EXPECT_FALSE(rig.Sent("DNLOAD 0 [91 01]"));
  }
}

// The default rig's flash runs past 0x100000. The job erases from 0x00100000 for 15728640 bytes
// and leaves the first 1 MiB untouched.
TEST(FlashJobs, EraseTheUserDatabaseArea) {
  RadioRig rig;
  std::fill(rig.radio->flash().begin(), rig.radio->flash().end(), 0x00);
  uint64_t slept = rig.clock.slept;
  ASSERT_EQ(rig.session.EraseUserDatabaseJob(), RadioJobResult::Succeeded);
  const auto& flash = rig.radio->flash();
  EXPECT_TRUE(std::all_of(flash.begin(), flash.begin() + 0x100000, [](uint8_t b) { return b == 0x00; }));
  EXPECT_TRUE(std::all_of(flash.begin() + 0x100000, flash.end(), [](uint8_t b) { return b == 0xFF; }));
  Lines commands = rig.CommandsSinceOpen();
  // There are 240 erase commands over 15728640 bytes, which is 65536 bytes each. The first and
  // last addresses are checked just below.
  EXPECT_EQ(std::count_if(commands.begin(), commands.end(),
                          [](const std::string& c) { return c.rfind("DNLOAD 1 [03 ", 0) == 0; }),
            240);
  EXPECT_TRUE(rig.Sent("DNLOAD 1 [03 00 00 10 00]"));
  EXPECT_TRUE(rig.Sent("DNLOAD 1 [03 00 00 FF 00]"));
  // The simulated clock must advance at least 500 ms per erase command, 120000 ms in all.
  EXPECT_GE(rig.clock.slept - slept, 240u * 500);
  int start = rig.host.Find("erasing SPI flash chip sectors .. 00100000 15728640 ");
  ASSERT_GE(start, 0);
  EXPECT_EQ(Lines(rig.host.lines.begin() + start, rig.host.lines.end()),
            (Lines{"erasing SPI flash chip sectors .. 00100000 15728640 ", " done ", "checking the erased sectors .. ",
                   " done ", "rebooting the radio .. ", " done ", kUserAreaErasedLine}));

  // On a 1 MiB chip there is no area above 0x100000, so nothing is erased and the job still
  // succeeds.
  RadioRig small(SimulatedRadio::Mode::Normal, 0x100000);
  ASSERT_EQ(small.session.EraseUserDatabaseJob(), RadioJobResult::Succeeded);
  EXPECT_FALSE(small.Sent("DNLOAD 1 [03 00 00 10 00]"));
  EXPECT_TRUE(small.host.HasLine("Nothing erased: the flash chip has no user database area "));

  RadioRig failing;
  // The erase at the second address fails, so the first 64 KiB are already gone. The message says
  // the erase was partly done, and the erased line is never logged.
  failing.radio->faults().fail_if = [](const SimulatedRequest& r) { return r.text == "DNLOAD 1 [03 00 00 20 00]"; };
  EXPECT_EQ(failing.session.EraseUserDatabaseJob(), RadioJobResult::Failed);
  EXPECT_TRUE(failing.host.HasLine(" error: erasing block "));
  EXPECT_FALSE(failing.host.HasLine(kUserAreaErasedLine));
  EXPECT_EQ(failing.prompter.Last(),
            std::string("Failed to erase the flash chip. \r\n\n") + kUserDatabaseErasePartlyDone);
}

}  // namespace
}  // namespace varnholt::test

namespace varnholt::test {
namespace {

// Builds the same pointer line that ExpectedFirmwareCommands builds, with the address's lowest
// byte first.
std::string PointerCommand(uint32_t a) {
  char text[64];
  std::snprintf(text, sizeof text, "DNLOAD 0 [21 %02X %02X %02X %02X]", a & 0xFF, (a >> 8) & 0xFF, (a >> 16) & 0xFF,
                a >> 24);
  return text;
}

// A 900 KiB body (921600 bytes) reaches the last sector. Each sector must receive a pointer to its
// own address, hold its part of the body at that address minus the firmware base, and keep 0xFF in
// the rest.
TEST(FirmwareJob, ARealSizeBodyReachesEverySectorAtItsAddress) {
  RadioRig rig(SimulatedRadio::Mode::FirmwareUpdate);
  std::fill(rig.radio->firmware().begin(), rig.radio->firmware().end(), 0x00);  // the old firmware
  std::vector<uint8_t> body = MakeFirmwareBody(900 * 1024);
  ASSERT_EQ(rig.session.WriteFirmwareJob(MakeFirmwareFile(body)), RadioJobResult::Succeeded);
  const auto& area = rig.radio->firmware();
  size_t offset = 0;
  for (const FirmwareSector& s : FirmwareSectors()) {
    SCOPED_TRACE(s.address);
    ASSERT_LT(offset, body.size());  // 900 KiB reach into the last sector
    EXPECT_EQ(offset, s.address - SimulatedRadio::kFirmwareBase);
    EXPECT_TRUE(rig.Sent(PointerCommand(s.address)));
    // For the last sector, n is only what remains of the body, and the rest of that sector must
    // stay erased.
    size_t n = std::min<size_t>(s.size, body.size() - offset);
    EXPECT_TRUE(std::equal(body.begin() + offset, body.begin() + offset + n, area.begin() + offset));
    // The rest of the sector was erased and stays so.
    EXPECT_TRUE(
        std::all_of(area.begin() + offset + n, area.begin() + offset + s.size, [](uint8_t b) { return b == 0xFF; }));
    offset += s.size;
  }
  EXPECT_EQ(rig.radio->GetMode(), SimulatedRadio::Mode::Normal);  // it left the bootloader
}

// After an open on the radio's bootloader, the log shows the manufacturer descriptor and
// IsRadioBootloader holds.
TEST(FirmwareJob, OnlyTheRadiosBootloaderIsWrittenTo) {
  RadioRig radio(SimulatedRadio::Mode::FirmwareUpdate);
  ASSERT_TRUE(radio.session.OpenRadio());
  EXPECT_TRUE(radio.host.HasLine("desc 1: AnyRoad Technology"));
  EXPECT_TRUE(radio.session.IsRadioBootloader());

  // The STM32's own ROM bootloader at the same USB ID is refused before anything is erased.
  RadioRig rom(SimulatedRadio::Mode::SystemBootloader);
  std::fill(rom.radio->firmware().begin(), rom.radio->firmware().end(), 0x00);
  EXPECT_EQ(rom.session.WriteFirmwareJob(MakeFirmwareFile(MakeFirmwareBody(4000))), RadioJobResult::Failed);
  EXPECT_TRUE(rom.host.HasLine(" error: not the radio's bootloader (manufacturer \"STMicroelectronics\") "));
  EXPECT_EQ(rom.prompter.Last(), kNotRadioBootloaderMessage);
  EXPECT_EQ(rom.beeper.beeps, 1);
  // Nothing was downloaded but the read-protection probe of the open.
  for (const std::string& c : rom.CommandsSinceOpen())
    if (c.rfind("DNLOAD", 0) == 0) EXPECT_EQ(c, "DNLOAD 0 [21 00 00 00 00]");
  EXPECT_EQ(rom.CommandsSinceOpen().back(), "CLOSE");
  EXPECT_EQ(rom.radio->firmware()[0], 0x00);
  EXPECT_EQ(rom.radio->restarts(), 0);
  EXPECT_FALSE(rom.session.IsDeviceOpen());
}

}  // namespace
}  // namespace varnholt::test
