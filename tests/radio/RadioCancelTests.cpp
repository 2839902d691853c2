// A job cancelled because the window or the program is closed: it ends at a block boundary,
// says so, stores nothing and restarts the radio only where that is safe.
#include <gtest/gtest.h>

#include "radio/RadioTestSupport.h"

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
  };
  const Case cases[] = {
      {"read", SimulatedRadio::Mode::Normal, "UPLOAD 50 1024", "UPLOAD 51 1024", kReadCancelledMessage, true},
      {"write", SimulatedRadio::Mode::Normal, "DNLOAD 100 1024", "DNLOAD 101 1024", kWriteCancelledMessage, true},
      {"verify", SimulatedRadio::Mode::Normal, "UPLOAD 9 1024", "UPLOAD 10 1024", kWriteCancelledMessage, true},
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
    LoadReal(workspace, "echicken_default1.rdt", 0);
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

}  // namespace
}  // namespace varnholt::test
