// A job cancelled because the window or the program is closed: it ends at a block boundary,
// says so, stores nothing and restarts the radio only where that is safe.
#include <gtest/gtest.h>

#include "databases/DmrIdDatabase.h"
#include "harness/RealSizeUserList.h"
#include "radio/RadioTestSupport.h"
#include "radio/UserDatabaseJob.h"

namespace varnholt::test {
namespace {

// Cancels the session when the radio sees the request with this text.
void CancelAt(RadioRig& rig, const std::string& text) {
  RadioSession* session = &rig.session;
  rig.radio->faults().fail_if = [session, text](const SimulatedRequest& r) {
    if (r.text == text) session->RequestCancel();
    return false;
  };
}

TEST(RadioCancel, JobsEndAtABlockBoundary) {
  struct Case {
    const char* name;
    SimulatedRadio::Mode mode;
    std::string cancel_at;
    std::string next_block;  // never sent
    const char* message;
    bool restart;  // the radio is told to restart (or to leave its bootloader)
    const char* radio = SimulatedRadio::kModelMd380;
    const char* file = "echicken_default1.rdt";
  };
  const Case cases[] = {
      {"read", SimulatedRadio::Mode::Normal, "UPLOAD 50 1024", "UPLOAD 51 1024", kReadCancelledMessage, true},
      // Cancelled while the radio is asked for its model: nothing is erased.
      {"write before the erase", SimulatedRadio::Mode::Normal, "DNLOAD 0 [A2 07]", "DNLOAD 0 [41 00 00 00 00]",
       kWriteCancelledBeforeEraseMessage, true},
      {"write between the erases", SimulatedRadio::Mode::Normal, "DNLOAD 0 [41 00 00 01 00]",
       "DNLOAD 0 [41 00 00 02 00]", kWriteCancelledMessage, true},
      {"UV write before the erase", SimulatedRadio::Mode::Normal, "DNLOAD 0 [A2 01]", "DNLOAD 0 [41 00 00 00 00]",
       kWriteCancelledBeforeEraseMessage, true, SimulatedRadio::kModelMdUv390, "barc_BARC_ver1.6.0.rdt"},
      {"UV write between the erases", SimulatedRadio::Mode::Normal, "DNLOAD 0 [41 00 00 11 00]",
       "DNLOAD 0 [41 00 00 12 00]", kWriteCancelledMessage, true, SimulatedRadio::kModelMdUv390,
       "barc_BARC_ver1.6.0.rdt"},
      {"write", SimulatedRadio::Mode::Normal, "DNLOAD 100 1024", "DNLOAD 101 1024", kWriteCancelledMessage, true},
      // The write was complete: the message says so.
      {"verify", SimulatedRadio::Mode::Normal, "UPLOAD 9 1024", "UPLOAD 10 1024", kVerifyCancelledMessage, true},
      {"firmware before the erase", SimulatedRadio::Mode::FirmwareUpdate, "DNLOAD 0 [91 31]",
       "DNLOAD 0 [41 00 C0 00 08]", kFirmwareCancelledMessage, true},
      // With the old firmware gone, leaving the bootloader would start half a firmware.
      {"firmware after the erase", SimulatedRadio::Mode::FirmwareUpdate, "DNLOAD 7 1024", "DNLOAD 8 1024",
       kFirmwareCancelledMessage, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Workspace workspace;
    RadioRig rig(c.mode);
    rig.radio->SetModel(c.radio);
    std::fill(rig.radio->codeplug().begin(), rig.radio->codeplug().end(), 0x5A);  // what the radio held
    LoadReal(workspace, c.file, 0);
    std::vector<uint8_t> before = workspace.slot_list[0].image;
    rig.prompter.answers = {true};  // discard the slot's changes, were there any
    CancelAt(rig, c.cancel_at);
    std::string name = c.name;
    RadioJobResult result = name == "read" ? rig.session.ReadCodeplugJob(workspace, 0)
                            : name.rfind("firmware", 0) == 0
                                ? rig.session.WriteFirmwareJob(MakeFirmwareFile(MakeFirmwareBody(40000)))
                                : rig.session.WriteCodeplugJob(workspace, 0);
    EXPECT_EQ(result, RadioJobResult::Cancelled);
    EXPECT_TRUE(rig.Sent(c.cancel_at));
    EXPECT_FALSE(rig.Sent(c.next_block));
    EXPECT_TRUE(rig.host.HasLine(kCancelledLogLine));
    EXPECT_EQ(rig.prompter.Last(), c.message);
    bool restarted = c.mode == SimulatedRadio::Mode::Normal ? rig.Sent("DNLOAD 0 [91 05]") : rig.Sent("DNLOAD 0 []");
    EXPECT_EQ(restarted, c.restart);
    if (!c.restart) {
      EXPECT_TRUE(rig.host.HasLine("the radio stays in firmware mode "));
      EXPECT_EQ(rig.radio->GetMode(), SimulatedRadio::Mode::FirmwareUpdate);
    }
    if (std::string(c.message) == kWriteCancelledBeforeEraseMessage)
      EXPECT_TRUE(
          std::all_of(rig.radio->codeplug().begin(), rig.radio->codeplug().end(), [](uint8_t b) { return b == 0x5A; }));
    EXPECT_EQ(workspace.slot_list[0].image, before);  // a cancelled read stores nothing
    EXPECT_TRUE(rig.host.read_slots.empty());
    EXPECT_FALSE(rig.session.IsDeviceOpen());
  }
}

TEST(RadioCancel, AHangingRadioIsLeftSoonAfterTheCancel) {
  Workspace workspace;
  RadioRig rig;
  rig.radio->faults().busy_if = [](const SimulatedRequest& r) { return r.value == 30; };
  CancelAt(rig, "DNLOAD 30 1024");
  LoadReal(workspace, "echicken_default1.rdt", 0);
  uint64_t start = rig.clock.now;
  EXPECT_EQ(rig.session.WriteCodeplugJob(workspace, 0), RadioJobResult::Cancelled);
  // Not the 500 s a status wait may take, and the settle wait was left out.
  EXPECT_LT(rig.clock.now - start, 30000u);
}

// A user database write that stops: the message says whether the radio's old database was
// touched and how to put it right.
TEST(RadioCancel, AStoppedUserDatabaseWriteSaysWhatTheRadioHolds) {
  DmrIdDatabase database;
  database.Assign(RealSizeUserList(VARNHOLT_TEST_DATA, 654));
  const std::string partly = std::string(" \r\n\n") + kUserDatabasePartlyErased;
  const std::string untouched = " \r\n\nNothing was erased: the radio keeps its user database.";
  struct Case {
    const char* name;
    bool cancel;
    std::function<bool(const SimulatedRequest&, int& programming_modes)> at;
    RadioJobResult result;
    std::string message;
    bool erased;
    bool unplug = false;  // the fault pulls the plug instead of refusing the request
  };
  const Case cases[] = {
      {"cancelled while writing", true,
       [](const SimulatedRequest& r, int&) {
         const uint8_t write_at_100800[5] = {0x04, 0x00, 0x08, 0x10, 0x00};
         return r.value == 1 && r.data.size() > 5 && std::equal(write_at_100800, write_at_100800 + 5, r.data.begin());
       },
       RadioJobResult::Cancelled, kUserDatabaseCancelledMessage + partly, true},
      {"cancelled before the erase", true, [](const SimulatedRequest& r, int&) { return r.text == "DNLOAD 0 [A2 01]"; },
       RadioJobResult::Cancelled, kUserDatabaseCancelledMessage + untouched, false},
      {"failed before the erase", false,
       [](const SimulatedRequest& r, int& modes) { return r.text == "DNLOAD 0 [91 01]" && ++modes == 2; },
       RadioJobResult::Failed, "Failed to write the database." + untouched, false},
      // The erase never reached the chip: nothing was erased.
      {"unplugged at the first erase", false,
       [](const SimulatedRequest& r, int&) { return r.text == "DNLOAD 1 [03 00 00 10 00]"; }, RadioJobResult::Failed,
       "Failed to write the database." + untouched, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RadioRig rig;
    rig.radio->SetPollTimeouts(0, 0);
    RadioSession* session = &rig.session;
    auto modes = std::make_shared<int>(0);
    auto hook = [session, c, modes](const SimulatedRequest& r) {
      if (!c.at(r, *modes)) return false;
      if (c.cancel) session->RequestCancel();
      return !c.cancel;
    };
    if (c.unplug)
      rig.radio->faults().disconnect_if = hook;
    else
      rig.radio->faults().fail_if = hook;
    EXPECT_EQ(WriteUserDatabaseJob(rig.session, rig.host, rig.prompter, rig.beeper, database), c.result);
    EXPECT_EQ(rig.prompter.Last(), c.message);
    EXPECT_EQ(rig.Sent("DNLOAD 1 [03 00 00 10 00]"), c.erased);
    EXPECT_EQ(rig.host.HasLine(kCancelledLogLine), c.cancel);
    EXPECT_EQ(rig.Sent("DNLOAD 0 [91 05]"), !c.unplug);  // the radio restarts
    if (c.erased) {
      // The block the cancel came with is written, the next one is not.
      EXPECT_NE(rig.radio->flash()[0x100800], 0xFF);
      EXPECT_EQ(rig.radio->flash()[0x100C00], 0xFF);
    }
  }
}

}  // namespace
}  // namespace varnholt::test
