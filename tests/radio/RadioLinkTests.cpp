// The link as a radio we have never seen may need it: the memory's alternate setting chosen from
// the descriptors, a pause after the radio's own commands, a known model before anything is
// erased, one progress bar through a whole job, and a word when what is written is not the file.
#include <gtest/gtest.h>

#include <cstdlib>

#include "databases/DmrIdDatabase.h"
#include "radio/RadioTestSupport.h"
#include "radio/UserDatabaseJob.h"
#include "harness/RealSizeUserList.h"

namespace varnholt::test {
namespace {

using Lines = std::vector<std::string>;

const DmrIdDatabase& SmallList() {
  static DmrIdDatabase db;
  if (db.empty()) db.Assign(RealSizeUserList(VARNHOLT_TEST_DATA, 654));
  return db;
}

// A radio whose DFU interface offers alternate setting 0 only takes every job there.
TEST(RadioLink, ARadioWithOneAlternateSettingTakesEveryJob) {
  struct Case {
    const char* name;
    const char* radio;
    SimulatedRadio::Mode mode;
    std::function<RadioJobResult(RadioRig&, Workspace&)> job;
  };
  auto write_read = [](const char* file) {
    return [file](RadioRig& rig, Workspace& workspace) {
      LoadReal(workspace, file, 0);
      RadioJobResult r = rig.session.WriteCodeplugJob(workspace, 0);
      if (r != RadioJobResult::Succeeded) return r;
      return rig.session.ReadCodeplugJob(workspace, 1);
    };
  };
  auto write_userdb = [](RadioRig& rig, Workspace&) {
    return WriteUserDatabaseJob(rig.session, rig.host, rig.prompter, rig.beeper, SmallList());
  };
  const Case cases[] = {
      {"query", "DR780", SimulatedRadio::Mode::Normal,
       [](RadioRig& rig, Workspace&) { return rig.session.QueryJob(); }},
      {"MD-380 codeplug", "DR780", SimulatedRadio::Mode::Normal, write_read("echicken_default1.rdt")},
      {"UV codeplug", "MD-UV390", SimulatedRadio::Mode::Normal, write_read("barc_BARC_ver1.6.0.rdt")},
      {"flash dump", "DR780", SimulatedRadio::Mode::Normal,
       [](RadioRig& rig, Workspace&) { return rig.session.ReadFlashChipJob(); }},
      {"MD-380 user database", "DR780", SimulatedRadio::Mode::Normal, write_userdb},
      {"UV user database", "2017", SimulatedRadio::Mode::Normal, write_userdb},
      {"MD-380 user database erase", "DR780", SimulatedRadio::Mode::Normal,
       [](RadioRig& rig, Workspace&) { return rig.session.EraseUserDatabaseJob(); }},
      {"UV user database erase", "MD9600", SimulatedRadio::Mode::Normal,
       [](RadioRig& rig, Workspace&) { return rig.session.EraseUserDatabaseJob(); }},
      {"firmware", "DR780", SimulatedRadio::Mode::FirmwareUpdate,
       [](RadioRig& rig, Workspace&) {
         return rig.session.WriteFirmwareJob(MakeFirmwareFile(MakeFirmwareBody(40000)));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RadioRig rig(c.mode);
    rig.radio->SetModel(c.radio);
    rig.radio->SetAlternateSettings(1);
    rig.radio->SetPollTimeouts(0, 0);
    Workspace workspace;
    EXPECT_EQ(c.job(rig, workspace), RadioJobResult::Succeeded) << rig.prompter.Last();
    EXPECT_TRUE(rig.host.HasLine("memory on alternate setting 0 (the interface offers 1) "));
    EXPECT_FALSE(rig.Sent("SET_INTERFACE 0 1 -> request refused"));
    EXPECT_TRUE(rig.prompter.shown.empty()) << rig.prompter.Last();
    if (std::string(c.name).find("codeplug") != std::string::npos)
      EXPECT_EQ(workspace.slot_list[1].image.size(), workspace.slot_list[0].image.size());
  }
}

// After each 0x91 and 0xA2 command the radio is left alone for the pause before the next
// request; the pause costs time on the clock, no requests.
TEST(RadioLink, ThePauseAfterTheRadiosOwnCommands) {
  auto run = [](uint32_t pause, uint64_t& requests, uint64_t& ms, std::vector<SimulatedRequest>& transcript) {
    Workspace workspace;
    RadioRig rig;
    rig.session.command_pause_ms = pause;
    const uint64_t start = rig.clock.now;
    EXPECT_EQ(rig.session.ReadCodeplugJob(workspace, 0), RadioJobResult::Succeeded);
    requests = rig.radio->request_count();
    ms = rig.clock.now - start;
    transcript = rig.radio->requests();
  };
  uint64_t requests = 0, ms = 0, requests0 = 0, ms0 = 0;
  std::vector<SimulatedRequest> t, t0;
  run(100, requests, ms, t);
  run(0, requests0, ms0, t0);
  // Programming mode, five queries and the restart: seven commands.
  EXPECT_EQ(requests, requests0);
  EXPECT_EQ(ms - ms0, 7 * 100u);
  int commands = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    const std::string& text = t[i].text;
    if (text.rfind("DNLOAD 0 [91", 0) != 0 && text.rfind("DNLOAD 0 [A2", 0) != 0) continue;
    ++commands;
    size_t last_poll = i, next = i + 1;
    while (next < t.size() && (t[next].text == "GETSTATUS" || t[next].text == "CLRSTATUS")) last_poll = next++;
    ASSERT_LT(next, t.size()) << text;
    EXPECT_GE(t[next].at_ms - t[last_poll].at_ms, 100u) << text << " then " << t[next].text;
  }
  EXPECT_EQ(commands, 7);
}

TEST(RadioLink, ThePauseFromTheEnvironment) {
  struct Case {
    const char* value;
    uint32_t pause;
  };
  for (const Case& c : {Case{"250", 250}, Case{"0", 0}, Case{"5000", 5000}, Case{"5001", 40}, Case{"-1", 40},
                        Case{"fast", 40}, Case{"", 40}}) {
    SCOPED_TRACE(c.value);
    ::setenv("VARNHOLT_RADIO_COMMAND_PAUSE_MS", c.value, 1);
    EXPECT_EQ(CommandPauseFromEnvironment(40), c.pause);
  }
  ::unsetenv("VARNHOLT_RADIO_COMMAND_PAUSE_MS");
  EXPECT_EQ(CommandPauseFromEnvironment(40), 40u);
}

// Jobs that write or erase run only on a radio that names a model we know; the others stop
// before the first erase and say what the radio answered.
TEST(RadioLink, AnUnknownRadioIsNotErased) {
  struct Case {
    const char* name;
    std::function<void(SimulatedRadio&)> radio;
    std::string said;
  };
  const Case cases[] = {
      {"another model", [](SimulatedRadio& r) { r.SetModel("RT3S"); }, "The radio answered \"RT3S\" when asked"},
      {"no answer",
       [](SimulatedRadio& r) {
         r.faults().fail_if = [](const SimulatedRequest& q) { return q.text == "UPLOAD 0 32"; };
       },
       "The radio did not say which model it is."},
  };
  struct Job {
    const char* name;
    SimulatedRadio::Mode mode;
    std::function<RadioJobResult(RadioRig&)> run;
    const char* work;
  };
  const Job jobs[] = {
      {"write-userdb", SimulatedRadio::Mode::Normal,
       [](RadioRig& rig) { return WriteUserDatabaseJob(rig.session, rig.host, rig.prompter, rig.beeper, SmallList()); },
       "writes the user database"},
      {"erase-userdb", SimulatedRadio::Mode::Normal, [](RadioRig& rig) { return rig.session.EraseUserDatabaseJob(); },
       "erases the user database"},
      {"firmware", SimulatedRadio::Mode::FirmwareUpdate,
       [](RadioRig& rig) { return rig.session.WriteFirmwareJob(MakeFirmwareFile(MakeFirmwareBody(4000))); },
       "writes firmware"},
  };
  for (const Case& c : cases) {
    for (const Job& job : jobs) {
      // Firmware fails on an unanswered query before it looks at the model (as it always has).
      if (std::string(c.name) == "no answer" && std::string(job.name) == "firmware") continue;
      SCOPED_TRACE(std::string(c.name) + ", " + job.name);
      RadioRig rig(job.mode);
      c.radio(*rig.radio);
      EXPECT_EQ(job.run(rig), RadioJobResult::Failed);
      ASSERT_EQ(rig.prompter.Count("error"), 1);
      EXPECT_EQ(rig.prompter.Last().rfind(c.said, 0), 0u) << rig.prompter.Last();
      EXPECT_NE(rig.prompter.Last().find(std::string("Varnholt ") + job.work + " only on "), std::string::npos);
      EXPECT_NE(rig.prompter.Last().find("nothing was erased or written."), std::string::npos);
      for (const std::string& command : rig.radio->Commands()) {
        EXPECT_NE(command.rfind("DNLOAD 1 [03", 0), 0u) << command;
        EXPECT_NE(command.rfind("DNLOAD 0 [41", 0), 0u) << command;
        EXPECT_NE(command, "DNLOAD 0 [91 31]");
      }
    }
  }
}

// One bar through the whole job: it moves during the erase and runs on through the write, the
// check and the read, never back, to the end.
TEST(RadioLink, ProgressMovesThroughEveryPhase) {
  struct Case {
    const char* radio;
    const char* file;
    const char* first_block;
  };
  for (const Case& c : {Case{"DR780", "echicken_default1.rdt", "DNLOAD 2 1024"},
                        Case{"MD-UV390", "barc_BARC_ver1.6.0.rdt", "DNLOAD 2 1024"}}) {
    SCOPED_TRACE(c.radio);
    Workspace workspace;
    RadioRig rig;
    rig.radio->SetModel(c.radio);
    LoadReal(workspace, c.file, 0);
    RecordingHost* host = &rig.host;
    auto at_first_block = std::make_shared<int>(-1);
    rig.radio->faults().fail_if = [host, at_first_block, c](const SimulatedRequest& r) {
      if (r.text == c.first_block && *at_first_block < 0)
        *at_first_block = host->progress.empty() ? 0 : host->progress.back();
      return false;
    };
    for (int job = 0; job < 2; ++job) {
      SCOPED_TRACE(job == 0 ? "write" : "read");
      rig.host.progress.clear();
      ASSERT_EQ(job == 0 ? rig.session.WriteCodeplugJob(workspace, 0) : rig.session.ReadCodeplugJob(workspace, 1),
                RadioJobResult::Succeeded);
      const std::vector<int>& p = rig.host.progress;
      ASSERT_GE(p.size(), 3u);
      EXPECT_EQ(p.back(), 0);  // the restart resets it
      EXPECT_EQ(p[p.size() - 2], kRadioProgressMaximum);
      EXPECT_TRUE(std::is_sorted(p.begin(), p.end() - 1));
      EXPECT_GT(std::count_if(p.begin(), p.end(), [](int v) { return v > 0; }), 100);
    }
    EXPECT_GT(*at_first_block, 0);  // the erases moved it
  }
}

// What goes to the radio is the codeplug as it is open; the log says when that is not the file.
TEST(RadioLink, AWriteSaysWhenItIsNotTheFilesBytes) {
  struct Case {
    const char* file;
    const char* radio;
  };
  for (const Case& c : {Case{"echicken_default1.rdt", "DR780"}, Case{"barc_BARC_ver1.6.0.rdt", "MD-UV390"}}) {
    SCOPED_TRACE(c.file);
    Workspace workspace;
    LoadReal(workspace, c.file, 0);
    std::vector<uint8_t> on_disk, opened;
    const std::vector<uint8_t> file = ReadFileBytes(TestDataPath(std::string("codeplugs/") + c.file));
    ASSERT_NE(RadioMemoryFromImage(file.data(), file.size(), on_disk), nullptr);
    ASSERT_NE(RadioMemoryFromImage(workspace.slot_list[0].image.data(), workspace.slot_list[0].image.size(), opened),
              nullptr);
    size_t differing = 0;
    for (size_t i = 0; i < opened.size(); ++i) differing += opened[i] != on_disk[i];
    RadioRig rig;
    rig.radio->SetModel(c.radio);
    ASSERT_EQ(rig.session.WriteCodeplugJob(workspace, 0), RadioJobResult::Succeeded);
    EXPECT_EQ(rig.radio->RadioMemory(), opened);  // as opened, names tidied
    const std::string line = " the codeplug goes to the radio as it is open here, which differs from " +
                             std::string(c.file) + " in " + std::to_string(differing) +
                             (differing == 1 ? " byte" : " bytes") +
                             " of the radio memory (names tidied and lists closed up when it was opened, or "
                             "changes not saved) ";
    EXPECT_EQ(rig.host.HasLine(line), differing > 0);
    if (differing == 0)
      for (const std::string& l : rig.host.lines) EXPECT_EQ(l.find("differs from"), std::string::npos) << l;
  }
}

}  // namespace
}  // namespace varnholt::test
