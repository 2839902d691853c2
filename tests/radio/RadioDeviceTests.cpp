// Opening and examining the radio, the status waits and the DFU layer, against the simulated radio.
#include <gtest/gtest.h>

#include <thread>

#include "radio/RadioSession.h"
#include "radio/RadioTestSupport.h"
#include "radio/SimulatedRadio.h"

namespace varnholt::test {
namespace {

using Lines = std::vector<std::string>;

// Expected host log of a successful open of the default simulated radio, entry by entry. Blank
// entries separate the groups, and the trailing spaces are part of the expected text, so the
// equality check fails if the session's formatting changes by even one space.
const Lines kOpenLogNormal = {"",
                              "Opening sim:1 ",
                              "",
                              "block size: 1024 ",
                              "memory on alternate setting 1 (the interface offers 2) ",
                              "",
                              "vid: 0x0483 ",
                              "pid: 0xDF11 ",
                              "ver: 2.00 ",
                              "",
                              "unit is not read protected ",
                              "",
                              "desc 1: Varnholt",
                              "desc 2: Simulated Radio",
                              "desc 3: SIM000000001",
                              "desc 4: DFU Config",
                              "desc 5: SPI Flash",
                              "desc 6: Codeplug Memory",
                              "",
                              "SPI flash chip: 16777216 bytes, W25Q128FV",
                              ""};

// The default rig binds a session to one simulated radio in normal mode. The test checks the whole
// open: the log, the session fields and the exact requests the radio received. It then checks that
// closing frees the transfer buffer and closes the device.
TEST(RadioOpen, NormalRadioIsExaminedAndLogged) {
  RadioRig rig;
  ASSERT_TRUE(rig.session.OpenRadio());
  EXPECT_EQ(rig.host.lines, kOpenLogNormal);
  EXPECT_TRUE(rig.session.IsNormalMode());
  EXPECT_FALSE(rig.session.read_protected);
  EXPECT_EQ(rig.session.BlockSize(), 1024);
  // The transfer buffer takes the block size the radio reported, 1024 here, so it is allocated
  // during the open.
  EXPECT_EQ(rig.session.transfer_buffer.size(), 1024u);
  // 0x1000000 is 16777216 bytes, the figure printed in the log's SPI flash line.
  EXPECT_EQ(rig.session.flash_size, 0x1000000);
  EXPECT_EQ(rig.session.alternate_count, 2);
  // Commands() is compared in full, so any added, dropped or reordered request fails the test. The
  // string descriptor reads stop at index 7, the first one the radio refuses.
  EXPECT_EQ(rig.radio->Commands(),
            (Lines{"OPEN", "GET_DESCRIPTOR device", "GET_DESCRIPTOR config 0",
                   // read-protection probe on alternate 1
                   "SET_CONFIGURATION 1", "SET_INTERFACE 0 1", "DNLOAD 0 [21 00 00 00 00]", "UPLOAD 2 5",
                   "SET_CONFIGURATION 1", "SET_INTERFACE 0 0", "SET_CONFIGURATION 1", "SET_INTERFACE 0 0",
                   "GET_DESCRIPTOR string 0", "GET_DESCRIPTOR string 1", "GET_DESCRIPTOR string 2",
                   "GET_DESCRIPTOR string 3", "GET_DESCRIPTOR string 4", "GET_DESCRIPTOR string 5",
                   "GET_DESCRIPTOR string 6", "GET_DESCRIPTOR string 7 -> request refused",
                   // flash identification
                   "DNLOAD 1 [05]", "UPLOAD 1 4"}));
  EXPECT_TRUE(rig.session.IsDeviceOpen());
  // After the close, CLOSE must be the last transcript entry, so no request follows it.
  rig.session.CloseRadio(true);
  EXPECT_FALSE(rig.session.IsDeviceOpen());
  EXPECT_TRUE(rig.session.transfer_buffer.empty());
  EXPECT_EQ(rig.radio->Transcript().back(), "CLOSE");
}

// An index of -1, or 5 when only one device is listed, makes OpenRadio return false without
// writing to the log. A second open while a device is already open also returns false and adds no
// log lines.
TEST(RadioOpen, NothingHappensWithoutASelectedDeviceOrWithADeviceOpen) {
  RadioRig rig;
  rig.session.selected_device = -1;
  EXPECT_FALSE(rig.session.OpenRadio());
  rig.session.selected_device = 5;
  EXPECT_FALSE(rig.session.OpenRadio());
  EXPECT_TRUE(rig.host.lines.empty());
  rig.session.selected_device = 0;
  ASSERT_TRUE(rig.session.OpenRadio());
  // Log length after the first open, compared after the refused second open.
  size_t lines = rig.host.lines.size();
  EXPECT_FALSE(rig.session.OpenRadio());
  EXPECT_EQ(rig.host.lines.size(), lines);
}

// Each case changes the simulated functional descriptor: a zero transfer size and the DFU version.
// In every case the block size stays 1024. "invalid block size" is logged only when the size is
// zero, and the vendor lines appear only with version 0x011A. Version 0x0110 alone draws the
// bad-version line, and version 0 draws neither.
TEST(RadioOpen, FunctionalDescriptorVariants) {
  struct Case {
    const char* name;
    bool zero_transfer_size;
    uint16_t version;
    bool invalid_block_line;
    bool vendor_lines;
    bool bad_version_line;
  };
  const Case cases[] = {
      {"1.1A", false, 0x011A, false, true, false},
      {"zero transfer size", true, 0x011A, true, true, false},
      {"DFU 1.1", false, 0x0110, false, false, true},
      {"no version", false, 0x0000, false, false, false},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE tags every failure in this pass with the case name, because all cases share one
    // loop body.
    SCOPED_TRACE(c.name);
    RadioRig rig;
    rig.radio->faults().zero_transfer_size = c.zero_transfer_size;
    rig.radio->faults().dfu_version = c.version;
    ASSERT_TRUE(rig.session.OpenRadio());
    EXPECT_EQ(rig.host.HasLine(" invalid block size "), c.invalid_block_line);
    EXPECT_EQ(rig.session.BlockSize(), 1024);
    EXPECT_EQ(rig.host.HasLine("vid: 0x0483 "), c.vendor_lines);
    EXPECT_EQ(rig.host.HasLine("Bad DFU protocol version. Should be 1.1A "), c.bad_version_line);
  }
}

// A read-protected radio is still opened, but it is flagged and logged. The probe's expected error
// must not surface as a radio error line.
TEST(RadioOpen, ReadProtectionAndFirmwareMode) {
  RadioRig rig;
  rig.radio->faults().read_protected = true;
  ASSERT_TRUE(rig.session.OpenRadio());
  EXPECT_TRUE(rig.session.read_protected);
  EXPECT_TRUE(rig.host.HasLine("unit is READ PROTECTED "));
  // The expected error state of the probe is not reported as a radio error.
  for (const auto& l : rig.host.lines) EXPECT_EQ(l.find("radio reported an error"), std::string::npos) << l;

  // A radio in firmware-update mode opens but is not in normal mode. The flash identification
  // request is never sent, so flash_size stays 0, and descriptor 4 reads "Firmware Update".
  RadioRig fw(SimulatedRadio::Mode::FirmwareUpdate);
  ASSERT_TRUE(fw.session.OpenRadio());
  EXPECT_FALSE(fw.session.IsNormalMode());
  EXPECT_EQ(fw.session.flash_size, 0);
  EXPECT_FALSE(fw.Sent("DNLOAD 1 [05]"));
  EXPECT_TRUE(fw.host.HasLine("desc 4: Firmware Update"));
}

// The simulated radio answers the flash identification with c.id, and the session derives the
// flash size and name from it. Two different IDs give the same 16 MB name and a third gives 1 MB.
// The last two leave the size at 0, print no "SPI flash chip:" line and carry an explanatory name.
TEST(RadioOpen, FlashIdentification) {
  struct Case {
    uint32_t id;
    int32_t size;
    std::string name_prefix;
    bool size_line;
  };
  const Case cases[] = {{0xEF4018, 0x1000000, "W25Q128FV", true},
                        {0x10DC01, 0x1000000, "W25Q128FV", true},
                        {0xEF4014, 0x100000, "W25Q80BL", true},
                        {0x70F101, 0, "Bad LibUSB connection.", false},
                        {0x123456, 0, "Unknown SPI flash: 123456, please report", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    RadioRig rig;
    rig.radio->faults().flash_id = c.id;
    ASSERT_TRUE(rig.session.OpenRadio());
    EXPECT_EQ(rig.session.flash_size, c.size);
    // rfind(prefix, 0) == 0 is a starts-with test, so the name may continue after the expected
    // prefix.
    EXPECT_EQ(rig.session.flash_name.rfind(c.name_prefix, 0), 0u) << rig.session.flash_name;
    bool has_size_line = std::any_of(rig.host.lines.begin(), rig.host.lines.end(),
                                     [](const std::string& l) { return l.rfind("SPI flash chip: ", 0) == 0; });
    EXPECT_EQ(has_size_line, c.size_line);
  }
}

// Descriptors from a device are outside input: lengths are checked before anything is read.
TEST(RadioOpen, MalformedDescriptorsAreRejectedOrBounded) {
  // A valid nine-byte functional descriptor, used as the baseline that the other cases change.
  const std::vector<uint8_t> good_functional = {9, 0x21, 0x0B, 0xFF, 0x00, 0x00, 0x04, 0x1A, 0x01};
  // Builds a configuration descriptor from the 27 fixed header bytes and the tail. It then
  // rewrites the total-length field at bytes 2 and 3, low byte first, as the real size plus
  // total_adjust. Example: 27 + 9 = 36 gives d[2]=36, d[3]=0. An adjust of 300 gives 336, so
  // d[2]=0x50 and d[3]=0x01. A negative adjust works through unsigned wrap-around: 36 + (-4) gives
  // 32.
  auto config = [&](std::vector<uint8_t> tail, int total_adjust = 0) {
    static const uint8_t kHead[] = {9,    2, 0, 0, 1, 1, 4, 0xC0, 50, 9,    4, 0, 0, 0,
                                    0xFE, 1, 2, 5, 9, 4, 0, 1,    0,  0xFE, 1, 2, 6};
    // Built in one go: gcc 12 at -O2 warns falsely about appending to a full vector.
    std::vector<uint8_t> d(sizeof kHead + tail.size());
    std::copy(std::begin(kHead), std::end(kHead), d.begin());
    std::copy(tail.begin(), tail.end(), d.begin() + sizeof kHead);
    size_t total = d.size() + total_adjust;
    d[2] = static_cast<uint8_t>(total & 0xFF);
    d[3] = static_cast<uint8_t>(total >> 8);
    return d;
  };
  struct Case {
    const char* name;
    std::optional<std::vector<uint8_t>> device;
    std::optional<std::vector<uint8_t>> config;
    const char* failing_line;  // nullptr: the open succeeds
  };
  // long_functional claims twelve bytes and really carries them, so only its length differs from
  // the expected nine. zero_length claims no bytes at all, and overrunning claims 200 bytes while
  // only five follow.
  std::vector<uint8_t> long_functional = good_functional;
  long_functional[0] = 12;
  long_functional.insert(long_functional.end(), {0, 0, 0});
  std::vector<uint8_t> zero_length = {0, 0x21, 0x0B};
  std::vector<uint8_t> overrunning = {200, 0x21, 0x0B, 0xFF, 0x00};
  // Device overrides: the short descriptor claims 18 bytes but delivers 10, and 18 bytes of 2
  // carry the wrong type byte. A total length larger than the answer still opens. A total length
  // cut by 4 bytes leaves the functional descriptor incomplete, so the open fails.
  const Case cases[] = {
      {"good", std::nullopt, config(good_functional), nullptr},
      {"short device descriptor", std::vector<uint8_t>{18, 1, 0, 2, 0, 0, 0, 64, 0x83, 0x04}, std::nullopt,
       " open failed "},
      {"device descriptor of the wrong type", std::vector<uint8_t>(18, 2), std::nullopt, " open failed "},
      {"no configuration header", std::nullopt, std::vector<uint8_t>{9, 2, 0}, " open failed "},
      {"functional descriptor longer than nine bytes", std::nullopt, config(long_functional),
       " get dfu descriptor failed "},
      {"descriptor of length zero", std::nullopt, config(zero_length), " get dfu descriptor failed "},
      {"descriptor running past the end", std::nullopt, config(overrunning), " get dfu descriptor failed "},
      {"total length beyond the answer", std::nullopt, config(good_functional, 300), nullptr},
      {"total length cutting the functional descriptor", std::nullopt, config(good_functional, -4),
       " get dfu descriptor failed "},
      {"no interface", std::nullopt, std::vector<uint8_t>{9, 2, 9, 0, 0, 1, 0, 0xC0, 50},
       " get dfu descriptor failed "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RadioRig rig;
    rig.radio->faults().device_descriptor = c.device;
    rig.radio->faults().config_descriptor = c.config;
    // Whether the open succeeds or fails on the named last log line, CloseRadio must leave the
    // simulated device closed.
    bool opened = rig.session.OpenRadio();
    EXPECT_EQ(opened, c.failing_line == nullptr);
    if (c.failing_line) {
      EXPECT_EQ(rig.host.lines.back(), c.failing_line);
    }
    rig.session.CloseRadio(true);
    EXPECT_FALSE(rig.radio->is_open());
  }
}

// string_descriptors[i] holds descriptor i+1, as the "desc N" prefixes show. The overrides cover
// one rule each: the length byte is held to the bytes received, an odd last byte is dropped, and a
// wrong type gives an empty entry. A control character becomes '?', and an empty descriptor gives
// an empty entry.
TEST(RadioOpen, StringDescriptorsAreBoundedAndCleaned) {
  RadioRig rig;
  auto& s = rig.radio->faults().string_descriptors;
  s[1] = {200, 3, 'A', 0, 'B', 0};         // claims more than arrived
  s[2] = {7, 3, 'C', 0, 'D', 0, 'E'};      // odd length: the half unit is dropped
  s[3] = {6, 1, 'X', 0, 'Y', 0};           // not a string descriptor
  s[5] = {8, 3, 'a', 0, '\n', 0, 'b', 0};  // a line break from the device
  s[6] = {2, 3};                           // empty
  std::vector<uint8_t> long_text = {254, 3};
  // 2 header bytes plus 126 two-byte units make 254, matching the length byte. In UTF-8 each
  // U+00E9 also takes two bytes, giving 252 bytes of text.
  for (int i = 0; i < 126; ++i) long_text.insert(long_text.end(), {0xE9, 0x00});  // 126 x U+00E9
  s[7] = long_text;
  ASSERT_TRUE(rig.session.OpenRadio());
  EXPECT_EQ(rig.session.string_descriptors[0], "desc 1: AB");
  EXPECT_EQ(rig.session.string_descriptors[1], "desc 2: CD");
  EXPECT_EQ(rig.session.string_descriptors[2], "");
  EXPECT_EQ(rig.session.string_descriptors[4], "desc 5: a?b");
  EXPECT_EQ(rig.session.string_descriptors[5], "");
  // 126 two-byte characters cut to whole characters within 255 bytes.
  EXPECT_EQ(rig.session.string_descriptors[6].size(), std::string("desc 7: ").size() + 252);
}

// A radio that cannot be opened is said in a message, with what went wrong, not only in the log.
TEST(RadioOpen, OpenFailuresShowAMessage) {
  struct Case {
    const char* name;
    std::function<void(SimulatedRadio&)> fault;
    const char* log_line;
    std::string message;
  };
  // Advice appended to every message except the permission one, which gives its own instructions.
  const std::string advice =
      ". \r\n\nNothing was written to it. Unplug the radio, switch it off and on again, plug it in and try once more.";
  // Access denied and busy come from the open call itself. The refused alternate setting comes
  // from fail_if on SET_INTERFACE 0 1, and the stuck radio never reaches idle. The last two log
  // the same line but show different messages.
  const Case cases[] = {
      {"permission denied", [](SimulatedRadio& r) { r.faults().open_error = kUsbAccessDenied; },
       " permission denied: install the udev rule 60-varnholt-dfu.rules and plug the radio in again ",
       "Permission denied opening the radio sim:1.\n\nInstall the udev rule 60-varnholt-dfu.rules (see "
       "docs/radio.md), then unplug the radio and plug it in again."},
      {"in use", [](SimulatedRadio& r) { r.faults().open_error = kUsbBusy; },
       " the radio is in use by another program ",
       "Could not open the radio sim:1: the radio is in use by another program; close that program first" + advice},
      {"alternate setting refused",
       [](SimulatedRadio& r) {
         r.faults().fail_if = [](const SimulatedRequest& q) { return q.text == "SET_INTERFACE 0 1"; };
       },
       " error: select current config ",
       "Could not open the radio sim:1: it refused alternate setting 1 of its DFU interface" + advice},
      {"stuck", [](SimulatedRadio& r) { r.faults().never_idle = true; }, " error: select current config ",
       "Could not open the radio sim:1: it stopped answering" + advice},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RadioRig rig;
    c.fault(*rig.radio);
    // QueryJob performs the open, so the failure must raise exactly one error prompt and leave the
    // device closed.
    EXPECT_EQ(rig.session.QueryJob(), RadioJobResult::Failed);
    EXPECT_TRUE(rig.host.HasLine(c.log_line));
    ASSERT_EQ(rig.prompter.Count("error"), 1);
    EXPECT_EQ(rig.prompter.Last(), c.message);
    EXPECT_FALSE(rig.session.IsDeviceOpen());
    Workspace workspace;
    // A later codeplug read fails the same way and raises the same message a second time.
    EXPECT_EQ(rig.session.ReadCodeplugJob(workspace, 0), RadioJobResult::Failed);
    EXPECT_EQ(rig.prompter.Count("error"), 2);
    EXPECT_EQ(rig.prompter.Last(), c.message);
  }
}

// A download on alternate 0 is followed by status polls until the radio reports idle. The
// transcript shows two GETSTATUS requests, then two rounds of CLRSTATUS and GETSTATUS.
TEST(RadioWaits, DownloadAndWaitPollsUntilIdle) {
  RadioRig rig;
  ASSERT_TRUE(rig.session.OpenRadio());
  rig.radio->ClearTranscript();
  uint64_t before = rig.clock.now;
  uint8_t cmd[2] = {0x91, 0x01};
  // Afterwards the fake clock must have moved on at least kDataPollMs, which shows the session
  // slept between polls instead of spinning.
  EXPECT_TRUE(rig.session.DownloadAndWait(cmd, 2, 0));
  EXPECT_EQ(rig.radio->Transcript(),
            (Lines{"DNLOAD 0 [91 01]", "GETSTATUS", "GETSTATUS", "CLRSTATUS", "GETSTATUS", "CLRSTATUS", "GETSTATUS"}));
  EXPECT_TRUE(rig.radio->programming_mode());
  EXPECT_EQ(rig.radio->dfu_state(), kDfuIdle);
  // The device was left alone for the time its busy answer named.
  EXPECT_GE(rig.clock.now - before, SimulatedRadio::kDataPollMs);

  // An erase names about a second.
  before = rig.clock.now;
  // Alternate 1 is selected before the erase; the erase's busy answer must cost at least
  // kErasePollMs of clock time.
  ASSERT_TRUE(rig.session.SelectAlternateAndWait(0, 0, 1));
  EXPECT_TRUE(rig.session.EraseBlock(0));
  EXPECT_GE(rig.clock.now - before, SimulatedRadio::kErasePollMs);
}

// A radio that stays busy is given a few times the time it asks for (5 s at least, 30 s at
// most), not for ever; the wait says so.
TEST(RadioWaits, ARadioThatStaysBusyIsGivenUpAfterAFewTimesItsPollTime) {
  struct Case {
    uint32_t announced_ms;
    uint64_t limit_ms;
  };
  // Worked limits: 2000 ms times four gives 8000. 100 ms times four would be 400, raised to the
  // 5000 floor, and 20000 times four would be 80000, capped at 30000.
  for (const Case& c : {Case{100, 5000}, Case{2000, 8000}, Case{20000, 30000}}) {
    SCOPED_TRACE(c.announced_ms);
    RadioRig rig;
    // With no pause between commands, the measured time is the busy wait alone.
    rig.session.command_pause_ms = 0;
    ASSERT_TRUE(rig.session.OpenRadio());
    rig.radio->faults().never_idle = true;
    rig.radio->faults().stuck_poll_ms = c.announced_ms;
    rig.radio->ClearTranscript();
    uint64_t before = rig.clock.now;
    EXPECT_FALSE(rig.session.RadioCommand(0x91, 0x01));
    EXPECT_GE(rig.clock.now - before, c.limit_ms);
    EXPECT_LE(rig.clock.now - before, c.limit_ms + 1000);  // polls at most a second apart
    // limit_ms / 1000 gives the whole seconds printed: 5, 8 and 30.
    EXPECT_TRUE(rig.host.HasLine(" error: the radio stopped answering: still busy after " +
                                 std::to_string(c.limit_ms / 1000) + " s "));
    EXPECT_EQ(rig.session.FailureReason(),
              "The radio stopped answering: it was still busy after " + std::to_string(c.limit_ms / 1000) + " s.");
    // It waited for the radio's poll time between polls, not in a tight loop, and never cleared
    // a radio at work.
    EXPECT_LE(rig.Count("GETSTATUS"), 52);
    EXPECT_EQ(rig.Count("CLRSTATUS"), 0);
  }
}

// What a wait makes of each status: a real device error fails the step with a log line, the
// echo of our own clearing does not.
TEST(RadioWaits, DeviceErrorsFailTheStep) {
  // Every case first opens the radio, selects alternate 1 and runs one command cleanly. Only then
  // does setup install error_if, and the log is cleared, so only the step under test can meet the
  // error or write lines.
  struct Case {
    const char* name;
    std::function<void(RadioRig&)> setup;
    std::function<bool(RadioSession&)> step;
    bool ok;
    Lines lines;
  };
  auto erase_fails = [](RadioRig& rig) {
    rig.radio->faults().error_if = [](const SimulatedRequest& r) { return r.value == 0 && r.data[0] == 0x41; };
  };
  auto command_fails = [](RadioRig& rig) {
    rig.radio->faults().error_if = [](const SimulatedRequest& r) { return r.value == 0 && r.data[0] == 0x91; };
  };
  const Case cases[] = {
      {"erase ends in errWRITE",
       erase_fails,
       [](RadioSession& s) { return s.EraseBlock(0); },
       false,
       {" radio reported an error: errWRITE (status 3) "}},
      {"radio command ends in errWRITE",
       command_fails,
       [](RadioSession& s) { return s.RadioCommand(0x91, 0x01); },
       false,
       {" radio reported an error: errWRITE (status 3) "}},
      {"an error left from before is cleared quietly by selecting the setting",
       erase_fails,
       [](RadioSession& s) {
         // The first erase fails and logs one line. Its result is ignored, because the case checks
         // that selecting the setting clears the leftover error quietly and the second erase fails
         // on its own.
         s.EraseBlock(0);
         return s.SelectAlternateAndWait(0, 0, 1) && s.EraseBlock(0x10000);
       },
       false,
       {" radio reported an error: errWRITE (status 3) ", " radio reported an error: errWRITE (status 3) "}},
      {"upload after a clean wait",
       [](RadioRig&) {},
       [](RadioSession& s) {
         uint8_t a[5];
         // Setting the address pointer and then uploading five bytes must succeed and log nothing.
         return s.SetAddressPointer(0) && s.UploadAndWait(a, 5, 2);
       },
       true,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RadioRig rig;
    ASSERT_TRUE(rig.session.OpenRadio());
    ASSERT_TRUE(rig.session.SelectAlternateAndWait(0, 0, 1));
    ASSERT_TRUE(rig.session.RadioCommand(0x91, 0x01));
    c.setup(rig);
    rig.host.lines.clear();
    EXPECT_EQ(c.step(rig.session), c.ok);
    EXPECT_EQ(rig.host.lines, c.lines);
  }
}

// DfuProtocol is used directly on the bus. After a zero-length download, the status reads manifest
// and the protocol is no longer open. Abort then reports not open, and the radio has restarted
// once. An empty path gives kUsbInvalidParam and an unknown one kUsbNotFound.
TEST(RadioDfu, ManifestationLetsTheDeviceGo) {
  RadioRig rig;
  DfuProtocol dfu(rig.bus);
  uint8_t status[6];
  EXPECT_EQ(dfu.GetStatus(status), kUsbNotOpen);
  ASSERT_EQ(dfu.Open("sim:1"), kUsbOk);
  EXPECT_EQ(dfu.Download(nullptr, 0, 0), kUsbOk);
  EXPECT_EQ(dfu.GetStatus(status), kUsbOk);
  EXPECT_EQ(status[4], kDfuManifest);
  EXPECT_FALSE(dfu.IsOpen());
  EXPECT_EQ(dfu.Abort(), kUsbNotOpen);
  EXPECT_EQ(rig.radio->restarts(), 1);
  EXPECT_EQ(dfu.Open(""), kUsbInvalidParam);
  EXPECT_EQ(dfu.Open("sim:7"), kUsbNotFound);
}

// When the radio sends back fewer bytes than asked for, Upload returns kUsbShortAnswer. The
// radio's state is still idle afterwards.
TEST(RadioDfu, UploadNeedsTheWholeAnswer) {
  RadioRig rig;
  rig.radio->faults().short_answers = true;
  DfuProtocol dfu(rig.bus);
  ASSERT_EQ(dfu.Open("sim:1"), kUsbOk);
  uint8_t buf[8];
  EXPECT_EQ(dfu.Upload(buf, 3, 0), kUsbShortAnswer);
  uint8_t state = 99;
  EXPECT_EQ(dfu.GetState(state), kUsbOk);
  EXPECT_EQ(state, kDfuIdle);
}

// A block of 1024 bytes of 0xFF reaches the radio as no request at all. A block of 0x5A goes as
// one DNLOAD of 1033 bytes, nine more than the data, lands at the given flash address and reads
// back unchanged.
TEST(RadioFlashCommands, AnErasedBlockIsNotSent) {
  RadioRig rig;
  ASSERT_TRUE(rig.session.OpenRadio());
  ASSERT_TRUE(rig.session.RadioCommand(0x91, 0x01));
  rig.radio->ClearTranscript();
  std::vector<uint8_t> blank(1024, 0xFF);
  EXPECT_TRUE(rig.session.WriteFlashBlock(0x100000, 1024, blank.data()));
  EXPECT_TRUE(rig.radio->Transcript().empty());
  std::vector<uint8_t> data(1024, 0x5A);
  EXPECT_TRUE(rig.session.WriteFlashBlock(0x100400, 1024, data.data()));
  EXPECT_EQ(rig.radio->Commands(), (Lines{"DNLOAD 1 1033"}));
  EXPECT_EQ(rig.radio->flash()[0x100400], 0x5A);
  std::vector<uint8_t> back(1024);
  EXPECT_TRUE(rig.session.ReadFlashBlock(0x100400, back.data(), 1024));
  EXPECT_EQ(back, data);
}

// Once a select has failed, commands and further selects keep failing even after the fault is
// removed. Only closing and reopening makes the radio usable again.
TEST(RadioDfu, SelectingAnAlternateThatFailsLeavesTheDeviceUnusable) {
  RadioRig rig;
  ASSERT_TRUE(rig.session.OpenRadio());
  rig.radio->faults().fail_if = [](const SimulatedRequest& r) { return r.text == "SET_INTERFACE 0 1"; };
  EXPECT_FALSE(rig.session.SelectAlternateAndWait(0, 0, 1));
  rig.radio->faults().fail_if = nullptr;
  EXPECT_FALSE(rig.session.RadioCommand(0x91, 0x01));
  EXPECT_FALSE(rig.session.SelectAlternateAndWait(0, 0, 0));
  rig.session.CloseRadio(true);
  ASSERT_TRUE(rig.session.OpenRadio());
  EXPECT_TRUE(rig.session.RadioCommand(0x91, 0x01));
}

// The rig starts with one simulated device listed. A second device added to the bus only appears
// after a successful scan.
TEST(RadioScan, ListsTheRadiosAndSkipsWhileAJobHoldsTheLock) {
  RadioRig rig;
  ASSERT_EQ(rig.session.usb_devices.size(), 1u);
  EXPECT_EQ(rig.session.usb_devices[0].path, "sim:1");
  rig.bus.Add(std::make_shared<SimulatedRadio>());
  // The scan runs on a second thread while the first holds job_lock, so it meets the lock held by
  // another thread. It returns false and leaves the list unchanged.
  std::thread([&] {
    std::unique_lock lock(rig.session.job_lock);
    std::thread([&] { EXPECT_FALSE(rig.session.ScanUsbDevices()); }).join();
  }).join();
  EXPECT_EQ(rig.session.usb_devices.size(), 1u);
  EXPECT_TRUE(rig.session.ScanUsbDevices());
  EXPECT_EQ(rig.session.usb_devices.size(), 2u);
  // Not while a device is open.
  ASSERT_TRUE(rig.session.OpenRadio());
  EXPECT_FALSE(rig.session.ScanUsbDevices());
}

// The remembered text is compared with location and path, ignoring case and surrounding spaces. An
// empty list gives -1, and a text that matches no entry falls back to the first one.
TEST(RadioScan, TheRememberedEntryStaysSelected) {
  UsbDeviceInfo a, b;
  a.location = "bus 1 port 2";
  a.path = "usb:1-2";
  b.location = "bus 1 port 3";
  b.path = "usb:1-3";
  EXPECT_EQ(ChooseDeviceItem({}, "x"), -1);
  EXPECT_EQ(ChooseDeviceItem({a, b}, "  BUS 1 PORT 3 usb:1-3 "), 1);
  EXPECT_EQ(ChooseDeviceItem({a, b}, "bus 1 port 9 usb:1-9"), 0);
  EXPECT_EQ(ChooseDeviceItem({a}, "bus 1 port 3 usb:1-3"), 0);
}

// Stopwatch reads time only from the clock it is given: a 1500 ms fake sleep reads 1.5 s, and
// Start sets the elapsed time back to 0.
TEST(RadioTiming, StopwatchReadsTheInjectedClock) {
  FakeClock clock;
  Stopwatch tick(clock);
  clock.SleepMs(1500);
  EXPECT_DOUBLE_EQ(tick.ElapsedSeconds(), 1.5);
  tick.Start();
  EXPECT_EQ(tick.ElapsedMs(), 0u);
}

// On the real libusb bus every listed path starts with "usb:". A path that is not on the bus gives
// kUsbNotFound and leaves the transport null. DfuProtocol's open of that path fails too and leaves
// it closed.
TEST(LibUsb, ListsOnlyRadiosAndOpensNothingUnknown) {
  auto bus = MakeLibUsbBus();
  for (const auto& d : bus->Scan()) EXPECT_EQ(d.path.rfind("usb:", 0), 0u);
  std::unique_ptr<UsbTransport> t;
  EXPECT_EQ(bus->Open("usb:250-9.9.9", t), kUsbNotFound);
  EXPECT_EQ(t, nullptr);
  DfuProtocol dfu(*bus);
  EXPECT_NE(dfu.Open("usb:250-9.9.9"), kUsbOk);
  EXPECT_FALSE(dfu.IsOpen());
}

}  // namespace
}  // namespace varnholt::test
