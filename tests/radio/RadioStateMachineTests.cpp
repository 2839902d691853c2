// The simulated radio's DFU state machine, request by request, as an STM32 DfuSe stack answers.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "radio/RadioTestSupport.h"

namespace varnholt::test {
namespace {

// One request of a case and what it must return; any op name the loop does not know leaves rc at
// kUsbOther, so that step fails.
struct Step {
  const char* op;  // dn: address pointer command, dn0: zero-length download, up, gs, cs, ab, state
  int rc;          // kUsbOk or kUsbStall
  int shown;       // the state a GETSTATUS or GETSTATE answers with; -1: not asked
};

// One scenario, run on a fresh rig; state and status are read from the simulator itself after the
// last step, not from the radio's answers.
struct Case {
  const char* name;
  bool work_fails;
  std::vector<Step> steps;
  int state;   // after the last step
  int status;  // after the last step
};

TEST(RadioStateMachine, AnswersLikeTheStack) {
  const int ok = kUsbOk, stall = kUsbStall;
  // Every case starts from a newly opened and configured device, so each sequence begins in the
  // same state.
  const Case cases[] = {
      {"clearing outside dfuERROR is an error", false, {{"cs", ok, -1}}, kDfuError, 0x0E},
      {"clearing in dfuERROR leads to idle", false, {{"cs", ok, -1}, {"cs", ok, -1}}, kDfuIdle, 0},
      {"the first status after a download is busy, the next idle",
       false,
       {{"dn", ok, -1}, {"gs", ok, kDfuDnbusy}, {"gs", ok, kDfuDnloadIdle}},
       kDfuDnloadIdle,
       0},
      {"a download right after a single status stalls",
       false,
       {{"dn", ok, -1}, {"gs", ok, kDfuDnbusy}, {"dn", stall, -1}},
       kDfuDnloadSync,
       0},
      {"clearing after a single status",
       false,
       {{"dn", ok, -1}, {"gs", ok, kDfuDnbusy}, {"cs", ok, -1}},
       kDfuError,
       0x0E},
      {"a download in dfuDNLOAD-IDLE is taken",
       false,
       {{"dn", ok, -1}, {"gs", ok, kDfuDnbusy}, {"gs", ok, kDfuDnloadIdle}, {"dn", ok, -1}},
       kDfuDnloadSync,
       0},
      {"an upload in dfuDNLOAD-IDLE stalls",
       false,
       {{"dn", ok, -1}, {"gs", ok, kDfuDnbusy}, {"gs", ok, kDfuDnloadIdle}, {"up", stall, -1}},
       kDfuDnloadIdle,
       0},
      {"a download in dfuUPLOAD-IDLE stalls",
       false,
       {{"up", ok, -1}, {"dn", stall, -1}, {"state", ok, kDfuUploadIdle}},
       kDfuUploadIdle,
       0},
      {"uploads follow each other", false, {{"up", ok, -1}, {"up", ok, -1}}, kDfuUploadIdle, 0},
      {"abort from dfuDNLOAD-IDLE",
       false,
       {{"dn", ok, -1}, {"gs", ok, kDfuDnbusy}, {"gs", ok, kDfuDnloadIdle}, {"ab", ok, -1}},
       kDfuIdle,
       0},
      {"abort from dfuDNLOAD-SYNC", false, {{"dn", ok, -1}, {"ab", ok, -1}}, kDfuIdle, 0},
      {"abort from dfuUPLOAD-IDLE", false, {{"up", ok, -1}, {"ab", ok, -1}}, kDfuIdle, 0},
      {"abort does nothing in dfuERROR", false, {{"cs", ok, -1}, {"ab", ok, -1}}, kDfuError, 0x0E},
      {"a download in dfuERROR stalls",
       false,
       {{"cs", ok, -1}, {"dn", stall, -1}, {"dn0", stall, -1}},
       kDfuError,
       0x0E},
      {"the outcome of failed work shows on the second status",
       true,
       {{"dn", ok, -1}, {"gs", ok, kDfuDnbusy}, {"gs", ok, kDfuError}},
       kDfuError,
       0x03},
      {"clearing right after the busy answer hides failed work",
       true,
       {{"dn", ok, -1}, {"gs", ok, kDfuDnbusy}, {"cs", ok, -1}},
       kDfuIdle,
       0},
      {"a zero-length download in dfuDNLOAD-IDLE starts manifestation",
       false,
       {{"dn", ok, -1}, {"gs", ok, kDfuDnbusy}, {"gs", ok, kDfuDnloadIdle}, {"dn0", ok, -1}},
       kDfuManifestSync,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RadioRig rig;
    // With error_if true for every request, all work the device takes on fails, which the cases
    // see on the status poll after the busy answer.
    if (c.work_fails) rig.radio->faults().error_if = [](const SimulatedRequest&) { return true; };
    DfuProtocol dfu(rig.bus);
    ASSERT_EQ(dfu.Open("sim:1"), kUsbOk);
    // Configuration, interface and alternate setting are chosen before any request;
    // ManifestationEndsTheConnection below skips this.
    ASSERT_EQ(dfu.SelectConfiguration(0, 0, 1), kUsbOk);
    for (const Step& s : c.steps) {
      SCOPED_TRACE(s.op);
      std::string op = s.op;
      uint8_t status[6] = {};
      // Five bytes, the first followed by four zeros, sent for dn and also used as the target of
      // up.
      uint8_t buffer[5] = {0x21, 0, 0, 0, 0};
      // Stays kUsbOther for an unknown op, which matches neither kUsbOk nor kUsbStall.
      int rc = kUsbOther;
      int shown = -1;
      if (op == "dn") rc = dfu.Download(buffer, 5, 0);
      if (op == "dn0") rc = dfu.Download(nullptr, 0, 0);
      // Uploads ask for five bytes at block 2.
      if (op == "up") rc = dfu.Upload(buffer, 5, 2);
      if (op == "cs") rc = dfu.ClearStatus();
      if (op == "ab") rc = dfu.Abort();
      if (op == "gs") {
        rc = dfu.GetStatus(status);
        // Byte 4 of the six-byte GETSTATUS answer is the device state, as the DFU standard lays it
        // out.
        shown = status[4];
      }
      if (op == "state") {
        uint8_t state = 0;
        rc = dfu.GetState(state);
        shown = state;
      }
      EXPECT_EQ(rc, s.rc);
      EXPECT_EQ(shown, s.shown);
    }
    // The simulator's own state and status, which no answer in the steps has to show.
    EXPECT_EQ(rig.radio->dfu_state(), c.state);
    EXPECT_EQ(rig.radio->dfu_status(), c.status);
  }
}

// No configuration is selected and a zero-length download goes out at once; the status poll after
// it reports manifestation, the connection is then closed and the simulator counts one restart.
TEST(RadioStateMachine, ManifestationEndsTheConnection) {
  RadioRig rig;
  DfuProtocol dfu(rig.bus);
  ASSERT_EQ(dfu.Open("sim:1"), kUsbOk);
  ASSERT_EQ(dfu.Download(nullptr, 0, 0), kUsbOk);
  uint8_t status[6];
  ASSERT_EQ(dfu.GetStatus(status), kUsbOk);
  EXPECT_EQ(status[4], kDfuManifest);
  EXPECT_FALSE(dfu.IsOpen());
  EXPECT_EQ(rig.radio->restarts(), 1);
}

// The transcript file: one line per control transfer, in a fixed format.
TEST(RadioTranscript, OneLinePerControlTransfer) {
  TempDir dir;
  RadioRig rig;
  // Every control transfer of the query job goes to this file while the name is set; the empty
  // name on the next line ends it before the file is read.
  rig.radio->SetTranscriptFile(dir.file("t.txt"));
  ASSERT_EQ(rig.session.QueryJob(), RadioJobResult::Succeeded);
  rig.radio->SetTranscriptFile("");
  std::ifstream in(dir.file("t.txt"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The query job makes at least 20 transfers; the checks below index into the first seven.
  ASSERT_GE(lines.size(), 20u);
  // Direction, two two-digit hex fields, two four-digit ones, length, outcome and data in hex; 18
  // bytes came back but only the first 16, 32 hex digits, are shown.
  EXPECT_EQ(lines[0], "IN 80 06 0100 0000 18 ok 1201000200000040830411df00020102");
  EXPECT_EQ(lines[2], "OUT 00 09 0001 0000 0 ok -");
  EXPECT_EQ(lines[3], "OUT 01 0b 0001 0000 0 ok -");
  EXPECT_EQ(lines[4], "IN a1 03 0000 0000 6 ok 000000000200");
  EXPECT_EQ(lines[5], "OUT 21 04 0000 0000 0 ok -");
  // The status poll after the preceding OUT answers with other first and fifth bytes than the poll
  // before it.
  EXPECT_EQ(lines[6], "IN a1 03 0000 0000 6 ok 0e0000000a00");
  auto has = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
  EXPECT_TRUE(has("OUT 21 01 0000 0000 5 ok 2100000000"));
  EXPECT_TRUE(has("IN a1 03 0000 0000 6 ok 000500000400"));  // busy for 5 ms
  // A stalled transfer shows "-" for its data.
  EXPECT_TRUE(has("IN 80 06 0307 0409 255 stall -"));        // string 7 does not exist
  // Every line has the eight fields.
  for (const std::string& l : lines) {
    std::istringstream fields(l);
    std::vector<std::string> f;
    for (std::string w; fields >> w;) f.push_back(w);
    // Splitting on whitespace must give exactly eight fields, so no field holds a blank.
    ASSERT_EQ(f.size(), 8u) << l;
    EXPECT_TRUE(f[0] == "IN" || f[0] == "OUT") << l;
    EXPECT_EQ(f[1].size(), 2u);
    EXPECT_EQ(f[3].size(), 4u);
    EXPECT_TRUE(f[6] == "ok" || f[6] == "stall") << l;
    // At most 32 hex digits, that is 16 data bytes per line.
    EXPECT_LE(f[7].size(), 32u) << l;
  }
}

}  // namespace
}  // namespace varnholt::test
