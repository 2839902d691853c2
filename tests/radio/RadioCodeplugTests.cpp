// Reading and writing codeplugs, end to end against the simulated radio.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "codeplug/BlankTemplates.h"
#include "radio/RadioTestSupport.h"

namespace varnholt::test {
namespace {

using Lines = std::vector<std::string>;

// A fault that matches the n-th request with this text (1-based).
std::function<bool(const SimulatedRequest&)> Nth(const char* text, int n) {
  // The counter lives in a shared_ptr, so every copy of the returned function counts together.
  // Only requests with the matching text are counted, so Nth("UPLOAD 0 32", 3) fires on the third
  // such upload and never again.
  auto seen = std::make_shared<int>(0);
  return [text, n, seen](const SimulatedRequest& r) { return r.text == text && ++*seen == n; };
}

std::string Block(int n) {
  return std::to_string(n);
}

// Builds the transcript a successful write must produce: opening, programming mode, four erase
// commands and the address pointer, then one DNLOAD per block numbered from 2. The block count
// rounds up: 0x40000 bytes in 1024-byte blocks give 256 blocks (2 to 257), and in 1000-byte blocks
// 263 (2 to 264).
Lines ExpectedWriteCommands(int block_size = 1024, bool verify = true) {
  Lines c = OpenRadioCommands(true);
  Append(c, ProgrammingModeCommands());
  Append(c, {"DNLOAD 0 [41 00 00 00 00]", "DNLOAD 0 [41 00 00 01 00]", "DNLOAD 0 [41 00 00 02 00]",
             "DNLOAD 0 [41 00 00 03 00]", "DNLOAD 0 [21 00 00 00 00]"});
  int blocks = (0x40000 + block_size - 1) / block_size;
  for (int n = 2; n < blocks + 2; ++n) c.push_back("DNLOAD " + Block(n) + " " + std::to_string(block_size));
  if (verify) {
    // Read back from the start; the last block only as far as the memory goes.
    c.push_back("DNLOAD 0 [21 00 00 00 00]");
    // The verify reads each block back at full size except the last. With 1000-byte blocks, block
    // 264 starts at 262000, so it reads 0x40000 - 262000 = 144 bytes.
    for (int n = 2; n < blocks + 2; ++n)
      c.push_back("UPLOAD " + Block(n) + " " + std::to_string(std::min(block_size, 0x40000 - (n - 2) * block_size)));
  }
  Append(c, RebootCommands());
  return c;
}

// Uses plain division, which matches the job only for block sizes that divide 0x40000; the job
// refuses other sizes.
Lines ExpectedReadCommands(int block_size = 1024) {
  Lines c = OpenRadioCommands(true);
  Append(c, ProgrammingModeCommands());
  c.push_back("DNLOAD 0 [21 00 00 00 00]");
  for (int n = 2; n < 0x40000 / block_size + 2; ++n)
    c.push_back("UPLOAD " + Block(n) + " " + std::to_string(block_size));
  Append(c, RebootCommands());
  return c;
}

// After every job: device closed, lock free, settle wait done.
void ExpectJobEnded(RadioRig& rig) {
  EXPECT_FALSE(rig.session.IsDeviceOpen());
  EXPECT_FALSE(rig.radio->is_open());
  // The lock is tried from a separate thread, so that a lock still held by the test's own thread
  // shows as taken.
  std::thread([&] {
    EXPECT_TRUE(rig.session.job_lock.try_lock());
    rig.session.job_lock.unlock();
  }).join();
  EXPECT_GE(rig.session.settle_timer.ElapsedMs(), 5000u);
}

class RadioCodeplug : public ::testing::Test {
 protected:
  Workspace workspace;
  RadioRig rig;
};

TEST_F(RadioCodeplug, RealCodeplugsGoToTheRadioAndComeBackTheSame) {
  for (const std::string& name : MdClassCodeplugs()) {
    SCOPED_TRACE(name);
    // A fresh rig per codeplug, hiding the fixture's, so each write starts on an unused radio.
    // Slot 1 is emptied so the read lands in a free slot.
    RadioRig rig;
    LoadReal(workspace, name, 0);
    workspace.SetCodeplug(1, kNoModel, "", nullptr, 0);
    std::vector<uint8_t> original = workspace.slot_list[0].image;

    ASSERT_EQ(rig.session.WriteCodeplugJob(workspace, 0), RadioJobResult::Succeeded);
    EXPECT_EQ(rig.radio->codeplug(), RadioMemoryOf(original));
    EXPECT_EQ(workspace.slot_list[0].image, original);  // a write leaves the image alone
    EXPECT_EQ(rig.CommandsSinceOpen(), ExpectedWriteCommands());
    EXPECT_EQ(rig.radio->restarts(), 1);
    ExpectJobEnded(rig);
    EXPECT_EQ(rig.prompter.shown.size(), 0u);
    EXPECT_EQ(rig.beeper.beeps, 0);

    // Log and transcript are cleared so the read's lines and commands are checked on their own.
    rig.host.lines.clear();
    rig.radio->ClearTranscript();
    ASSERT_EQ(rig.session.ReadCodeplugJob(workspace, 1), RadioJobResult::Succeeded);
    const Codeplug& read = workspace.slot_list[1];
    ASSERT_EQ(read.image.size(), kSmallImageSize);
    EXPECT_EQ(RadioMemoryOf(read.image), RadioMemoryOf(original));
    // The model the radio named (an MD-380 answers "DR780"), in the header as its files have it.
    EXPECT_EQ(read.model, kMD380);
    EXPECT_EQ(read.file_name, "");
    // The expected header is the first 0x225 bytes of the blank MD-390 template, with its 16 bytes
    // at 0x125 replaced by the name the radio gave, a zero and 0xFF padding.
    std::vector<uint8_t> header = workspace.Template(TemplateId::BLANK_MD390);
    header.resize(0x225);
    const uint8_t dr780[16] = {'D', 'R', '7', '8', '0', 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    std::copy(dr780, dr780 + 16, header.begin() + 0x125);
    EXPECT_TRUE(std::equal(header.begin(), header.end(), read.image.begin()));
    EXPECT_EQ(rig.host.read_slots, std::vector<int>{1});
    EXPECT_EQ(rig.CommandsSinceOpen(), ExpectedReadCommands());
    ExpectJobEnded(rig);
    int start = rig.host.Find("read codeplug ");
    ASSERT_GE(start, 0);
    // The read's " done " is the line right before the reboot line, and the reboot's own " done "
    // is the last line.
    EXPECT_EQ(rig.host.Find(" done ", start) + 1, rig.host.Find("rebooting the radio .. ", start));
    EXPECT_EQ(rig.host.lines.back(), " done ");
    // The progress must reach its maximum at some point during the read.
    EXPECT_EQ(*std::max_element(rig.host.progress.begin(), rig.host.progress.end()), kRadioProgressMaximum);
  }
}

TEST_F(RadioCodeplug, WriteLogAndStatusPolls) {
  LoadReal(workspace, "echicken_default1.rdt", 0);
  ASSERT_EQ(rig.session.WriteCodeplugJob(workspace, 0), RadioJobResult::Succeeded);
  int start = rig.host.Find("write codeplug .. ");
  ASSERT_GE(start, 0);
  EXPECT_EQ(
      Lines(rig.host.lines.begin() + start, rig.host.lines.end()),
      (Lines{"write codeplug .. ", " done ", "verify codeplug .. ", " done ", "rebooting the radio .. ", " done "}));
  // After a download the status is asked until the work is done, before any clearing; the
  // clearing in dfuDNLOAD-IDLE answers dfuERROR/errUNKNOWN and the next one leads back to idle.
  // An upload needs no second status.
  auto t = rig.radio->Transcript();
  // After each DNLOAD this exact run of six status requests and clears must follow, and after each
  // UPLOAD five. The loop below compares the lines directly after every transfer.
  const Lines after_download = {"GETSTATUS", "GETSTATUS", "CLRSTATUS", "GETSTATUS", "CLRSTATUS", "GETSTATUS"};
  const Lines after_upload = {"GETSTATUS", "CLRSTATUS", "GETSTATUS", "CLRSTATUS", "GETSTATUS"};
  int downloads = 0, uploads = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    bool download = t[i].rfind("DNLOAD ", 0) == 0, upload = t[i].rfind("UPLOAD ", 0) == 0;
    if (!download && !upload) continue;
    const Lines& polls = download ? after_download : after_upload;
    if (t[i] == "UPLOAD 2 5") continue;  // the read-protection probe asks the status itself
    // Keeps the slice below inside the transcript; a transfer too close to the end stops the test.
    ASSERT_LT(i + polls.size(), t.size()) << t[i];
    EXPECT_EQ(Lines(t.begin() + i + 1, t.begin() + i + 1 + polls.size()), polls) << t[i];
    (download ? downloads : uploads) += 1;
  }
  EXPECT_EQ(downloads, 2 + 5 + 1 + 4 + 1 + 256 + 1 + 1);  // probe, queries, modes, erase, pointers, blocks, restart
  EXPECT_EQ(uploads, 5 + 1 + 256);
}

TEST_F(RadioCodeplug, VerifyFindsTheFirstDifferenceAndCanBeLeftOut) {
  LoadReal(workspace, "echicken_default1.rdt", 0);
  // The radio drops one bit of block 0x47 on its way into memory.
  rig.radio->faults().error_if = nullptr;
  auto& radio = *rig.radio;
  // The flip happens at the first "UPLOAD 2 1024", which is the verify's first read, after all
  // blocks are written. 0x11C05 / 0x400 = 0x47, and the verify must report exactly that address.
  rig.radio->faults().fail_if = [&radio](const SimulatedRequest& r) {
    if (r.text == "UPLOAD 2 1024") radio.codeplug()[0x11C05] ^= 0x10;
    return false;
  };
  EXPECT_EQ(rig.session.WriteCodeplugJob(workspace, 0), RadioJobResult::Failed);
  int line = rig.host.Find(" error: verify failed at address 0x11C05 ");
  // GT rather than GE, so lines[line - 1] exists.
  ASSERT_GT(line, 0);
  EXPECT_EQ(rig.host.lines[line - 1], "verify codeplug .. ");
  // The message says the write itself was complete.
  EXPECT_EQ(rig.prompter.Last(),
            "Could not write the codeplug \r\n\nThe codeplug was written completely, but reading it back found a "
            "difference at address 0x11C05 of the radio memory: write it again.");

  // A second rig writes the same image with verify left out: the blocks are followed directly by
  // the reboot, with no read back.
  RadioRig quick;
  EXPECT_EQ(quick.session.WriteCodeplugJob(workspace, 0, false), RadioJobResult::Succeeded);
  EXPECT_EQ(quick.CommandsSinceOpen(), ExpectedWriteCommands(1024, false));
  EXPECT_FALSE(quick.host.HasLine("verify codeplug .. "));
}

TEST_F(RadioCodeplug, ReadsInWholeBlocksOfTheDevicesSize) {
  std::vector<uint8_t> pattern(0x40000);
  // Each byte depends on its offset and on its 1 KiB block number, so a block stored at the wrong
  // offset gives a different image.
  for (size_t i = 0; i < pattern.size(); ++i) pattern[i] = static_cast<uint8_t>(i * 13 + (i >> 10));
  for (int block_size : {512, 2048, 4096}) {
    SCOPED_TRACE(block_size);
    // The third argument is the radio's block size; 512, 2048 and 4096 all divide 0x40000.
    RadioRig rig(SimulatedRadio::Mode::Normal, 0x1000000, static_cast<uint16_t>(block_size));
    rig.radio->codeplug() = pattern;
    // The fixture's workspace is reused for every size, so slot 2 is emptied before each read.
    workspace.SetCodeplug(2, kNoModel, "", nullptr, 0);
    ASSERT_EQ(rig.session.ReadCodeplugJob(workspace, 2), RadioJobResult::Succeeded);
    EXPECT_EQ(RadioMemoryOf(workspace.slot_list[2].image), pattern);
    EXPECT_EQ(rig.CommandsSinceOpen(), ExpectedReadCommands(block_size));
  }
}

TEST_F(RadioCodeplug, WritesAnyBlockSizeAndPadsTheLastBlock) {
  // 1000 does not divide 0x40000. A write accepts it by padding, and a read refuses it.
  RadioRig rig(SimulatedRadio::Mode::Normal, 0x1000000, 1000);
  LoadReal(workspace, "yeyus_usa_codeplug.rdt", 0);
  ASSERT_EQ(rig.session.WriteCodeplugJob(workspace, 0), RadioJobResult::Succeeded);
  EXPECT_EQ(rig.radio->codeplug(), RadioMemoryOf(workspace.slot_list[0].image));
  EXPECT_EQ(rig.CommandsSinceOpen(), ExpectedWriteCommands(1000));
  // 263 blocks: the last holds 144 codeplug bytes and 856 bytes of 0xFF.
  const SimulatedRequest* last = nullptr;
  // Request 1 is the DFU download. The last written block has value 264, the 263rd block counting
  // from 2.
  for (const auto& r : rig.radio->requests())
    if (r.request == 1 && r.value == 264) last = &r;
  ASSERT_NE(last, nullptr);
  ASSERT_EQ(last->data.size(), 1000u);
  EXPECT_TRUE(
      std::equal(last->data.begin(), last->data.begin() + 144, workspace.slot_list[0].image.begin() + 0x225 + 262000));
  EXPECT_TRUE(std::all_of(last->data.begin() + 144, last->data.end(), [](uint8_t b) { return b == 0xFF; }));
}

TEST_F(RadioCodeplug, ABareMemoryImageIsWrittenUnchanged) {
  std::vector<uint8_t> bare(0x40000);
  for (size_t i = 0; i < bare.size(); ++i) bare[i] = static_cast<uint8_t>(i ^ (i >> 8));
  ASSERT_TRUE(rig.session.OpenRadio());
  // WriteCodeplugCore needs the device opened by OpenRadio first. It takes the bytes with no file
  // header, so the radio memory must equal them exactly.
  ASSERT_TRUE(rig.session.WriteCodeplugCore(bare.data(), bare.size()));
  EXPECT_EQ(rig.radio->codeplug(), bare);
}

TEST_F(RadioCodeplug, ReadFailuresLeaveTheSlotAndRestartTheRadio) {
  struct Case {
    const char* name;
    std::function<void(SimulatedRadio&)> fault;
    const char* last_line;  // the core's failing step
    bool restart_reaches_radio;
    bool stopped_answering = false;
  };
  // Builds a matcher for one exact transcript text. Each case installs its fault on a fresh radio.
  auto text_is = [](const char* t) { return [t](const SimulatedRequest& r) { return r.text == t; }; };
  const Case cases[] = {
      {"programming mode refused", [&](SimulatedRadio& r) { r.faults().fail_if = text_is("DNLOAD 0 [91 01]"); },
       " error 1 ", true},
      {"answer to a query refused", [&](SimulatedRadio& r) { r.faults().fail_if = Nth("UPLOAD 0 32", 3); }, " error 4 ",
       true},
      {"block refused", [&](SimulatedRadio& r) { r.faults().fail_if = text_is("UPLOAD 100 1024"); },
       " error: reading block ", true},
      {"short block", [&](SimulatedRadio& r) { r.faults().short_if = text_is("UPLOAD 257 1024"); },
       " error: reading block ", true},
      {"unplugged mid-transfer", [&](SimulatedRadio& r) { r.faults().disconnect_if = text_is("UPLOAD 130 1024"); },
       " error: reading block ", false},
      // A radio that hangs cannot be told to restart either.
      {"query never done",
       [&](SimulatedRadio& r) {
         // The query whose data is A2 07 never leaves the busy state. The session gives up, and no
         // restart reaches the still busy radio.
         r.faults().busy_if = [](const SimulatedRequest& q) { return q.data == std::vector<uint8_t>{0xA2, 0x07}; };
       },
       " error 6 ", false, true},
      {"read protected", [&](SimulatedRadio& r) { r.faults().read_protected = true; }, " error: reading block ", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RadioRig rig;
    LoadReal(workspace, "echicken_default1.rdt", 1);
    std::vector<uint8_t> before = workspace.slot_list[1].image;
    c.fault(*rig.radio);
    EXPECT_EQ(rig.session.ReadCodeplugJob(workspace, 1), RadioJobResult::Failed);
    int reboot = rig.host.Find("rebooting the radio .. ");
    ASSERT_GT(reboot, 0);
    // The line before the reboot line names the failed step, so the reboot is reached after every
    // kind of failure.
    EXPECT_EQ(rig.host.lines[reboot - 1], c.last_line);
    EXPECT_EQ(rig.prompter.shown.size(), 1u);
    EXPECT_EQ(rig.prompter.Last(), c.stopped_answering
                                       ? std::string(kReadFailedMessage) +
                                             " \r\n\nThe radio stopped answering: it was still busy after 5 s. Nothing "
                                             "was stored; the radio is unchanged."
                                       : kReadFailedMessage);
    EXPECT_EQ(rig.beeper.beeps, 1);
    // A failed read leaves slot 1's image and file name as they were loaded.
    EXPECT_EQ(workspace.slot_list[1].image, before);
    EXPECT_EQ(workspace.slot_list[1].file_name, TestDataPath("codeplugs/echicken_default1.rdt"));
    EXPECT_TRUE(rig.host.read_slots.empty());
    EXPECT_EQ(rig.Sent("DNLOAD 0 [91 05]"), c.restart_reaches_radio);
    ExpectJobEnded(rig);
  }
}

TEST_F(RadioCodeplug, AQueryErrorOrAnAnswerOfAnotherLengthDoesNotStopAReadOrWrite) {
  LoadReal(workspace, "yeyus_04_Oct_2017.rdt", 0);
  // Three faults that must not stop a job: a query answered with an error state, one answer
  // shorter than expected and one longer.
  auto faults = [](SimulatedRadio& r) {
    r.faults().error_if = [](const SimulatedRequest& q) { return q.data == std::vector<uint8_t>{0xA2, 0x03}; };
    r.faults().query_answers[0x02] = {0x11, 0x22};                    // 4 expected
    r.faults().query_answers[0x04] = std::vector<uint8_t>(12, 0x33);  // 8 expected
  };
  RadioRig writer;
  faults(*writer.radio);
  ASSERT_EQ(writer.session.WriteCodeplugJob(workspace, 0), RadioJobResult::Succeeded);
  EXPECT_EQ(writer.radio->codeplug(), RadioMemoryOf(workspace.slot_list[0].image));
  // The error is cleared and logged; the answers are taken and shown, a short one padded.
  int error = writer.host.Find(" radio reported an error: errWRITE (status 3) ");
  ASSERT_GT(error, writer.host.Find("write codeplug .. "));
  // In the log a short answer is padded with zeros to the expected length, and a long one is shown
  // in full.
  EXPECT_TRUE(writer.host.HasLine(" query A2 02 answered 2 bytes, 4 expected: 11 22 00 00 "));
  EXPECT_TRUE(writer.host.HasLine(" query A2 04 answered 12 bytes, 8 expected: 33 33 33 33 33 33 33 33 33 33 33 33 "));
  EXPECT_TRUE(writer.prompter.shown.empty());

  RadioRig reader;
  // The reader's radio starts with the memory the writer produced, so the read can be compared
  // with the written image.
  reader.radio->codeplug() = writer.radio->codeplug();
  faults(*reader.radio);
  ASSERT_EQ(reader.session.ReadCodeplugJob(workspace, 1), RadioJobResult::Succeeded);
  EXPECT_EQ(RadioMemoryOf(workspace.slot_list[1].image), RadioMemoryOf(workspace.slot_list[0].image));
  EXPECT_TRUE(reader.host.HasLine(" radio reported an error: errWRITE (status 3) "));
}

TEST_F(RadioCodeplug, ReadRefusesABlockSizeThatDoesNotDivideTheMemory) {
  // 0x40000 / 1000 leaves a remainder, so the read stops before the first block upload and slot 0
  // stays empty.
  RadioRig rig(SimulatedRadio::Mode::Normal, 0x1000000, 1000);
  EXPECT_EQ(rig.session.ReadCodeplugJob(workspace, 0), RadioJobResult::Failed);
  EXPECT_TRUE(rig.host.HasLine(" error: block size 1000 does not divide the codeplug memory "));
  EXPECT_FALSE(rig.Sent("UPLOAD 2 1000"));
  EXPECT_FALSE(workspace.slot_list[0].loaded());
}

TEST_F(RadioCodeplug, ReadIntoAnUnsavedSlotAsksFirst) {
  LoadReal(workspace, "echicken_default1.rdt", 0);
  workspace.slot_list[0].image[0x2000] ^= 1;
  std::vector<uint8_t> before = workspace.slot_list[0].image;
  // The scripted No ends the job before the device is opened. With Yes, the same call reads over
  // the changed image.
  rig.prompter.answers = {false};
  EXPECT_EQ(rig.session.ReadCodeplugJob(workspace, 0), RadioJobResult::NotStarted);
  ASSERT_EQ(rig.prompter.shown.size(), 1u);
  EXPECT_EQ(rig.prompter.shown[0].kind, "ask");
  EXPECT_EQ(rig.prompter.shown[0].text, "Unsaved code plug. \n\nDiscard it ? ");
  EXPECT_EQ(rig.beeper.beeps, 1);
  EXPECT_TRUE(rig.radio->Transcript().empty());  // the device was not even opened
  EXPECT_EQ(workspace.slot_list[0].image, before);

  rig.prompter.answers = {true};
  EXPECT_EQ(rig.session.ReadCodeplugJob(workspace, 0), RadioJobResult::Succeeded);
  EXPECT_EQ(RadioMemoryOf(workspace.slot_list[0].image), rig.radio->codeplug());
}

TEST_F(RadioCodeplug, AFirmwareModeRadioIsRefusedForCodeplugs) {
  RadioRig fw(SimulatedRadio::Mode::FirmwareUpdate);
  LoadReal(workspace, "echicken_default1.rdt", 0);
  EXPECT_EQ(fw.session.ReadCodeplugJob(workspace, 1), RadioJobResult::Failed);
  EXPECT_EQ(fw.session.WriteCodeplugJob(workspace, 0), RadioJobResult::Failed);
  ASSERT_EQ(fw.prompter.shown.size(), 2u);
  EXPECT_EQ(fw.prompter.shown[0].text, kNeedNormalModeMessage);
  EXPECT_EQ(fw.prompter.shown[1].text, kNeedNormalModeMessage);
  EXPECT_EQ(fw.beeper.beeps, 2);
  // The firmware-mode radio gets neither a block upload nor a programming-mode command: only
  // opening, ABORT and CLOSE.
  auto t = fw.radio->Transcript();
  for (const auto& line : t) {
    EXPECT_EQ(line.rfind("UPLOAD 2 1024", 0), std::string::npos);
    EXPECT_EQ(line.rfind("DNLOAD 0 [91", 0), std::string::npos);
  }
  Lines expected = OpenRadioCommands(false);
  expected.push_back("ABORT");
  expected.push_back("CLOSE");
  EXPECT_EQ(fw.CommandsSinceOpen(), expected);
  EXPECT_FALSE(workspace.slot_list[1].loaded());
  EXPECT_FALSE(fw.session.IsDeviceOpen());
}

// Every failure restarts the radio and says what it now holds: nothing erased, or erased and
// incomplete (and why, when the radio stopped answering).
TEST_F(RadioCodeplug, WriteFailuresRestartTheRadioAndSayWhatItHolds) {
  // Failures before an erase takes effect leave the radio unchanged. Failures from the erase on
  // leave it erased and incomplete.
  const std::string unchanged = "Nothing was erased: the radio is unchanged.";
  const std::string incomplete = "The radio was erased and now holds an incomplete codeplug: write it again.";
  struct Case {
    const char* name;
    std::function<void(SimulatedRadio&)> fault;
    const char* last_line;
    bool restart_reaches_radio;
    std::string holds;
  };
  auto text_is = [](const char* t) { return [t](const SimulatedRequest& r) { return r.text == t; }; };
  const Case cases[] = {
      {"programming mode refused", [&](SimulatedRadio& r) { r.faults().fail_if = text_is("DNLOAD 0 [91 01]"); },
       " error: entering programming mode ", true, unchanged},
      {"answer to a query refused", [&](SimulatedRadio& r) { r.faults().fail_if = Nth("UPLOAD 0 32", 3); }, " error 3 ",
       true, unchanged},
      {"unplugged at the first erase",
       [&](SimulatedRadio& r) { r.faults().disconnect_if = text_is("DNLOAD 0 [41 00 00 00 00]"); },
       " error: block erase 0 ", false, unchanged},
      {"erase refused",
       [&](SimulatedRadio& r) {
         r.faults().error_if = [](const SimulatedRequest& q) {
           return q.data == std::vector<uint8_t>{0x41, 0x00, 0x00, 0x02, 0x00};
         };
       },
       " error: block erase 2 ", true, incomplete},
      {"address pointer refused",
       [&](SimulatedRadio& r) {
         // seen is copied into the mutable lambda, so the count lives in the stored fault; it
         // fires on the second address-pointer download.
         int seen = 0;
         r.faults().fail_if = [seen](const SimulatedRequest& q) mutable {
           return q.text == "DNLOAD 0 [21 00 00 00 00]" && ++seen == 2;
         };
       },
       " error: address pointer ", true, incomplete},
      {"block refused", [&](SimulatedRadio& r) { r.faults().fail_if = text_is("DNLOAD 77 1024"); },
       " error: writing block ", true, incomplete},
      {"error state after a block",
       [&](SimulatedRadio& r) { r.faults().error_if = [](const SimulatedRequest& q) { return q.value == 40; }; },
       " error: writing block ", true, incomplete},
      {"block never done",
       [&](SimulatedRadio& r) { r.faults().busy_if = [](const SimulatedRequest& q) { return q.value == 50; }; },
       " error: writing block ", false, "The radio stopped answering: it was still busy after 5 s. " + incomplete},
      {"unplugged mid-transfer", [&](SimulatedRadio& r) { r.faults().disconnect_if = text_is("DNLOAD 200 1024"); },
       " error: writing block ", false, incomplete},
  };
  // The image is loaded once, and every case gets a fresh rig and so a fresh radio.
  LoadReal(workspace, "yeyus_04_Oct_2017.rdt", 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RadioRig rig;
    c.fault(*rig.radio);
    EXPECT_EQ(rig.session.WriteCodeplugJob(workspace, 0), RadioJobResult::Failed);
    int reboot = rig.host.Find("rebooting the radio .. ");
    ASSERT_GT(reboot, 0);
    EXPECT_EQ(rig.host.lines[reboot - 1], c.last_line);
    EXPECT_EQ(rig.prompter.Last(), "Could not write the codeplug \r\n\n" + c.holds);
    EXPECT_EQ(rig.beeper.beeps, 1);
    // The restart reaches the radio except when it was unplugged or still busy.
    EXPECT_EQ(rig.Sent("DNLOAD 0 [91 05]"), c.restart_reaches_radio);
    ExpectJobEnded(rig);
  }
}

TEST_F(RadioCodeplug, AnErrorStateBehindAWrittenBlockIsLogged) {
  LoadReal(workspace, "yeyus_04_Oct_2017.rdt", 0);
  // The status after the block with value 40 is an error. The log names that error on the line
  // right before the failing step.
  rig.radio->faults().error_if = [](const SimulatedRequest& q) { return q.value == 40; };
  EXPECT_EQ(rig.session.WriteCodeplugJob(workspace, 0), RadioJobResult::Failed);
  int line = rig.host.Find(" radio reported an error: errWRITE (status 3) ");
  ASSERT_GE(line, 0);
  EXPECT_EQ(rig.host.lines[line + 1], " error: writing block ");
}

TEST_F(RadioCodeplug, AUvImageIsRefusedBeforeAnyErase) {
  // A blank UV codeplug against the rig's default radio, which reports an MD-380. The job sends
  // the model query but stops before the first erase, restarts the radio and leaves its memory all
  // 0xFF.
  LoadBlank(workspace, kMDUV390, 3);
  EXPECT_EQ(rig.session.WriteCodeplugJob(workspace, 3), RadioJobResult::Failed);
  EXPECT_EQ(rig.host.Find(" error: the radio is an MD-380, the codeplug is for the MD-UV390 (UV class) "),
            rig.host.Find("write codeplug .. ") + 1);
  EXPECT_EQ(rig.prompter.Last(),
            "This codeplug is for the MD-UV390 (UV class), but the radio is an MD-380 (MD-380 class). \r\n\nA "
            "codeplug never fits a radio of the other class. Nothing was written.");
  EXPECT_TRUE(rig.Sent("DNLOAD 0 [A2 01]"));
  EXPECT_FALSE(rig.Sent("DNLOAD 0 [41 00 00 00 00]"));
  EXPECT_TRUE(rig.Sent("DNLOAD 0 [91 05]"));
  EXPECT_TRUE(
      std::all_of(rig.radio->codeplug().begin(), rig.radio->codeplug().end(), [](uint8_t b) { return b == 0xFF; }));
}

TEST_F(RadioCodeplug, JobsDoNothingWhileADeviceIsOpenOrWithoutAnImage) {
  // Slot 0 is empty and slot 9 does not exist, so neither job starts.
  EXPECT_EQ(rig.session.WriteCodeplugJob(workspace, 0), RadioJobResult::NotStarted);  // empty slot
  EXPECT_EQ(rig.session.ReadCodeplugJob(workspace, 9), RadioJobResult::NotStarted);   // no such slot
  LoadReal(workspace, "echicken_default1.rdt", 0);
  // While OpenRadio holds the device, every job refuses to start and sends nothing, as the
  // unchanged transcript size shows.
  ASSERT_TRUE(rig.session.OpenRadio());
  size_t requests = rig.radio->Transcript().size();
  EXPECT_EQ(rig.session.WriteCodeplugJob(workspace, 0), RadioJobResult::NotStarted);
  EXPECT_EQ(rig.session.ReadCodeplugJob(workspace, 1), RadioJobResult::NotStarted);
  EXPECT_EQ(rig.session.QueryJob(), RadioJobResult::NotStarted);
  EXPECT_EQ(rig.radio->Transcript().size(), requests);
}

TEST_F(RadioCodeplug, QueryAndRebootJobs) {
  // QueryJob opens, reads the descriptors and closes, with no restart.
  EXPECT_EQ(rig.session.QueryJob(), RadioJobResult::Succeeded);
  Lines expected = OpenRadioCommands(true);
  Append(expected, {"ABORT", "CLOSE"});
  EXPECT_EQ(rig.CommandsSinceOpen(), expected);
  EXPECT_TRUE(rig.host.HasLine("desc 4: DFU Config"));
  EXPECT_FALSE(rig.session.IsDeviceOpen());
  EXPECT_EQ(rig.radio->restarts(), 0);

  rig.radio->ClearTranscript();
  rig.host.lines.clear();
  uint64_t start = rig.clock.now;
  EXPECT_EQ(rig.session.RebootJob(), RadioJobResult::Succeeded);
  // A reboot without programming mode: after the status checks the radio gets an empty download
  // and restarts, and the job waits at least 5000 ms on the rig's clock.
  EXPECT_EQ(rig.radio->Transcript(), (Lines{"OPEN", "GET_DESCRIPTOR device", "GET_DESCRIPTOR config 0", "GETSTATUS",
                                            "GETSTATUS", "GETSTATE", "DNLOAD 0 []", "GETSTATUS", "RESTART", "CLOSE"}));
  EXPECT_EQ(rig.host.lines, (Lines{"rebooting the radio ..", " done "}));
  EXPECT_EQ(rig.radio->restarts(), 1);
  EXPECT_GE(rig.clock.now - start, 5000u);

  // With no device selected, the reboot does not start.
  rig.session.selected_device = -1;
  EXPECT_EQ(rig.session.RebootJob(), RadioJobResult::NotStarted);
}

TEST(RadioPersistence, AWriteFromOneRadioIsReadByTheNext) {
  TempDir dir;
  Workspace workspace;
  LoadReal(workspace, "yeyus_usa_codeplug.rdt", 0);
  {
    // The first rig lives only in this block, so its radio is gone before the second one reads the
    // same storage folder.
    RadioRig first;
    first.radio->SetStorageDirectory(dir.file("radio"));
    ASSERT_EQ(first.session.WriteCodeplugJob(workspace, 0), RadioJobResult::Succeeded);
  }
  EXPECT_EQ(ReadFileBytes(dir.file("radio/codeplug.bin")), RadioMemoryOf(workspace.slot_list[0].image));
  RadioRig second;
  second.radio->SetStorageDirectory(dir.file("radio"));
  ASSERT_EQ(second.session.ReadCodeplugJob(workspace, 1), RadioJobResult::Succeeded);
  EXPECT_EQ(RadioMemoryOf(workspace.slot_list[1].image), RadioMemoryOf(workspace.slot_list[0].image));
  // Nothing but the three files, no temporary files left.
  int files = 0;
  // Every file in the folder must have one of the three known names.
  for (const auto& e : std::filesystem::directory_iterator(dir.path() / "radio")) {
    ++files;
    EXPECT_TRUE(e.path().filename() == "codeplug.bin" || e.path().filename() == "spiflash.bin" ||
                e.path().filename() == "firmware.bin")
        << e.path();
  }
  EXPECT_EQ(files, 1);  // only the codeplug memory changed
}

}  // namespace
}  // namespace varnholt::test
