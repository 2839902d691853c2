// The Program Radio window driven as a person would, against the simulated radio.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "app/ProgramRadioDialog.h"
#include "app/UserDatabaseSubsetDialog.h"
#include "codeplug/BasicInfo.h"
#include "databases/DmrIdStore.h"
#include "editors/BasicPage.h"
#include "harness/TestSupport.h"
#include "radio/RadioTestSupport.h"
#include "radio/SimulatedRadio.h"
#include "radio/UserDatabaseJob.h"
#include "workspace/CodeplugFile.h"

namespace varnholt::test {
namespace {

// A clock whose long sleeps wait until the test lets them through: holds a job in the middle.
// Short ones (a radio at work on a block) pass.
class GateClock final : public Clock {
 public:
  uint64_t NowMs() override {
    std::lock_guard<std::mutex> g(m_);
    return now_;
  }
  void SleepMs(uint32_t ms) override {
    std::unique_lock<std::mutex> l(m_);
    if (ms < 50) {
      now_ += ms;
      return;
    }
    sleeping_ = true;
    cv_.notify_all();
    cv_.wait(l, [&] { return open_; });
    now_ += ms;
  }
  bool Sleeping() {
    std::lock_guard<std::mutex> g(m_);
    return sleeping_;
  }
  void Open() {
    std::lock_guard<std::mutex> g(m_);
    open_ = true;
    cv_.notify_all();
  }
  // Holds the next job again.
  void Close() {
    std::lock_guard<std::mutex> g(m_);
    open_ = sleeping_ = false;
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  uint64_t now_ = 1000;
  bool sleeping_ = false, open_ = false;
};

// The scripted person, who may first wait for something before answering a question (the job
// ending while the question is open).
class HookedPrompter final : public Prompter {
 public:
  explicit HookedPrompter(ScriptedPrompter& inner) : inner_(inner) {}
  std::function<void()> before_answer;
  std::vector<PromptIcon> icons;
  bool AskYesNo(const std::string& text, PromptIcon icon) override {
    icons.push_back(icon);
    if (before_answer) before_answer();
    return inner_.AskYesNo(text, icon);
  }
  void Error(const std::string& text) override { inner_.Error(text); }
  void Warning(const std::string& text) override { inner_.Warning(text); }
  void Info(const std::string& text) override { inner_.Info(text); }

 private:
  ScriptedPrompter& inner_;
};

bool Sent(const SimulatedRadio& radio, const std::string& text) {
  const auto commands = radio.Commands();
  return std::find(commands.begin(), commands.end(), text) != commands.end();
}

const char* const kJobButtons[] = {
    "QueryUSBDeviceButton",    "RebootButton",        "ReadCodeplugRadioBitBtn",  "SaveFlashChipBitBtn",
    "EraseUserDatabaseBitBtn", "WriteFirmwareBitBtn", "WriteCodeplugRadioBitBtn", "WriteDatabaseRadioBitBtn"};

class ProgramRadioTest : public ::testing::Test {
 protected:
  // The window over a bus with `radios` simulated radios.
  void Make(SimulatedRadio::Mode mode = SimulatedRadio::Mode::Normal, int radios = 1, Clock* clock = nullptr,
            QWidget* parent = nullptr, uint32_t flash = 0x100000) {
    auto bus = std::make_unique<SimulatedBus>(5000);
    for (int i = 0; i < radios; ++i) this->radios.push_back(bus->Add(std::make_shared<SimulatedRadio>(mode, flash)));
    // The jobs' pauses after the radio's commands would hold a gated clock; they are tested on
    // the radio session itself.
    workspace.radio_command_pause_ms = 0;
    ctx = std::make_unique<PageContext>(
        PageContext{workspace, hooked, progress, beeper, keyboard, clock ? *clock : fake_clock});
    form = std::make_unique<ProgramRadioDialog>(*ctx, std::move(bus), parent);
  }
  // The 200 users of a real list as the window's DMR ID database.
  void StoreSampleDatabase() {
    DmrIdDatabase db;
    const auto csv = ReadFileBytes(TestDataPath("databases/sample_md380tools_users_200.csv"));
    db.ImportDatabaseText(kImportDetect, std::string(csv.begin(), csv.end()));
    ASSERT_TRUE(DmrIdStoreOf(workspace)
                    .Apply(
                        [&db](DmrIdDatabase& cached) {
                          cached = std::move(db);
                          return true;
                        },
                        fake_clock)
                    .saved);
  }
  void ShowFor(int slot) {
    form->SetSlot(slot);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->ScanUsbDevices();
  }
  QPushButton* Button(const char* name) { return form->findChild<QPushButton*>(name); }
  QComboBox* Box() { return form->findChild<QComboBox*>("USBDeviceComboBox"); }
  QString Log() { return form->findChild<QPlainTextEdit*>("Memo1")->toPlainText(); }
  // Clicks a job button and waits until the window is idle again.
  void RunJob(const char* button) {
    QPushButton* b = Button(button);
    ASSERT_NE(b, nullptr) << button;
    ASSERT_TRUE(b->isEnabled()) << button;
    QSignalSpy finished(form.get(), &ProgramRadioDialog::JobFinished);
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(form->IsBusy());
    ASSERT_TRUE(finished.wait(20000)) << button;
    EXPECT_FALSE(form->IsBusy());
  }
  std::vector<uint8_t> Memory(int slot) {
    const auto& im = workspace.slot_list[slot].image;
    return std::vector<uint8_t>(im.begin() + 0x225, im.begin() + 0x225 + 0x40000);
  }

  Workspace workspace;
  ScriptedPrompter prompter;
  HookedPrompter hooked{prompter};
  RecordingProgress progress;
  CountingBeeper beeper;
  FakeKeyboard keyboard;
  FakeClock fake_clock;
  std::unique_ptr<PageContext> ctx;
  std::vector<std::shared_ptr<SimulatedRadio>> radios;
  std::unique_ptr<QWidget> owner;  // the main window, when a test needs one; outlives the form
  std::unique_ptr<ProgramRadioDialog> form;
};

TEST_F(ProgramRadioTest, ControlsFollowTheDeviceListAndTheSlot) {
  Make();
  LoadReal(workspace, "echicken_default1.rdt", 0);
  EXPECT_EQ(form->windowTitle(), "Program Radio");
  EXPECT_EQ(form->findChild<QLabel*>("CodeplugLabel")->text(), " No Codeplug loaded ");
  auto* bar = form->findChild<QProgressBar*>("ProgressBar1");
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 200);
  for (const char* b : kJobButtons) EXPECT_FALSE(Button(b)->isEnabled()) << b;  // nothing found yet

  ShowFor(2);
  EXPECT_EQ(form->findChild<QLabel*>("CodeplugLabel")->text(), " Codeplug 3 .. empty ");
  ASSERT_EQ(Box()->count(), 1);
  EXPECT_EQ(Box()->currentText(), "simulated sim:1 ");
  EXPECT_FALSE(Box()->isEnabled());  // nothing to choose
  EXPECT_TRUE(Button("ReadCodeplugRadioBitBtn")->isEnabled());
  EXPECT_FALSE(Button("WriteCodeplugRadioBitBtn")->isEnabled());  // the slot is empty
  EXPECT_FALSE(Button("ReadFirmwareBitBtn")->isEnabled());
  EXPECT_FALSE(Button("WriteFlashChipBitBtn")->isEnabled());

  form->SetSlot(0);
  EXPECT_EQ(form->findChild<QLabel*>("CodeplugLabel")->text(), " Codeplug 1 .. echicken_default1.rdt ");
  EXPECT_TRUE(Button("WriteCodeplugRadioBitBtn")->isEnabled());
  EXPECT_TRUE(Button("RebootButton")->isEnabled());
}

TEST_F(ProgramRadioTest, RealCodeplugsGoToTheRadioAndComeBack) {
  Make();
  QSignalSpy read(form.get(), &ProgramRadioDialog::CodeplugRead);
  for (const char* name : {"echicken_default1.rdt", "yeyus_04_Oct_2017.rdt", "yeyus_usa_codeplug.rdt"}) {
    SCOPED_TRACE(name);
    LoadReal(workspace, name, 0);
    workspace.SetCodeplug(1, kNoModel, "", nullptr, 0);
    ShowFor(0);
    // The check before the write asks only about the file with errors (group list members
    // that are not in use); Yes writes it anyway.
    bool has_errors = std::string(name) == "yeyus_usa_codeplug.rdt";
    prompter.answers = {true};
    RunJob("WriteCodeplugRadioBitBtn");
    EXPECT_EQ(prompter.Count("ask"), has_errors ? 1 : 0);
    prompter.shown.clear();
    prompter.answers.clear();
    EXPECT_EQ(radios[0]->codeplug(), Memory(0));
    EXPECT_TRUE(
        Log().contains("write codeplug .. \n done \nverify codeplug .. \n done \nrebooting the radio .. \n done "));

    form->SetSlot(1);
    EXPECT_EQ(form->findChild<QLabel*>("CodeplugLabel")->text(), " Codeplug 2 .. empty ");
    RunJob("ReadCodeplugRadioBitBtn");
    // The slot now holds what was read, which has no file yet.
    EXPECT_EQ(form->findChild<QLabel*>("CodeplugLabel")->text(), " Codeplug 2 .. not saved yet ");
    EXPECT_EQ(Memory(1), Memory(0));
    EXPECT_EQ(workspace.slot_list[1].model, kMD380);  // what the radio named
    ASSERT_GE(read.count(), 1);
    EXPECT_EQ(read.takeLast().at(0).toInt(), 1);
    EXPECT_EQ(form->findChild<QProgressBar*>("ProgressBar1")->value(), 0);  // reset by the restart
    EXPECT_TRUE(prompter.shown.empty());
    for (const char* b : kJobButtons) EXPECT_TRUE(Button(b)->isEnabled()) << b;
  }
  // Without the check box the write is not read back.
  auto* verify = form->findChild<QCheckBox*>("VerifyCheckBox");
  ASSERT_NE(verify, nullptr);
  EXPECT_TRUE(verify->isChecked());
  QTest::mouseClick(verify, Qt::LeftButton, {}, QPoint(6, verify->height() / 2));
  EXPECT_FALSE(verify->isChecked());
  form->SetSlot(0);
  QTest::mouseClick(Button("ClearButton"), Qt::LeftButton);
  prompter.answers = {true};  // slot 0 holds yeyus_usa, whose check finds errors
  RunJob("WriteCodeplugRadioBitBtn");
  EXPECT_TRUE(Log().contains("write codeplug .. \n done \nrebooting the radio .. \n done "));
  EXPECT_FALSE(Log().contains("verify"));
}

// The radio memory of a UV-class image: 0x225-0x40224, then the extension 0x40235-0xD0234.
std::vector<uint8_t> UvMemory(const std::vector<uint8_t>& im) {
  std::vector<uint8_t> m(0xD0000);
  std::copy(im.begin() + 0x225, im.begin() + 0x40225, m.begin());
  std::copy(im.begin() + 0x40235, im.begin() + 0xD0235, m.begin() + 0x40000);
  return m;
}

TEST_F(ProgramRadioTest, UvCodeplugsGoToTheRadioTheyFitAndComeBack) {
  Make();
  int check_asks = 0;  // whether the check before the write asked about the last file
  struct Case {
    const char* file;
    const char* radio;
    int model;
  };
  for (const Case& c :
       {Case{"barc_BARC_ver1.6.0.rdt", "MD-UV390", kMDUV390}, Case{"yeyus_MD2017-G0NEF-UK.rdt", "2017", kMD2017}}) {
    SCOPED_TRACE(c.file);
    radios[0]->SetModel(c.radio);
    LoadReal(workspace, c.file, 0);
    workspace.SetCodeplug(1, kNoModel, "", nullptr, 0);
    ShowFor(0);
    QTest::mouseClick(Button("ClearButton"), Qt::LeftButton);
    prompter.answers = {true};  // the check before the write may ask about what it found
    RunJob("WriteCodeplugRadioBitBtn");
    for (const auto& shown : prompter.shown) EXPECT_EQ(shown.text.find("anyway"), std::string::npos) << shown.text;
    check_asks = prompter.Count("ask");
    EXPECT_EQ(prompter.Count("error"), 0);
    prompter.shown.clear();
    prompter.answers.clear();
    EXPECT_EQ(radios[0]->RadioMemory(), UvMemory(workspace.slot_list[0].image));
    EXPECT_TRUE(
        Log().contains("write codeplug .. \n done \nverify codeplug .. \n done \nrebooting the radio .. \n done "));

    form->SetSlot(1);
    RunJob("ReadCodeplugRadioBitBtn");
    EXPECT_EQ(form->findChild<QLabel*>("CodeplugLabel")->text(), " Codeplug 2 .. not saved yet ");
    ASSERT_EQ(workspace.slot_list[1].image.size(), kLargeImageSize);
    EXPECT_EQ(workspace.slot_list[1].model, c.model);
    EXPECT_EQ(UvMemory(workspace.slot_list[1].image), UvMemory(workspace.slot_list[0].image));
    EXPECT_TRUE(prompter.shown.empty());
  }
  if (QString dir = qEnvironmentVariable("VARNHOLT_SHOT_DIR"); !dir.isEmpty())
    form->grab().save(QDir(dir).filePath("program-radio-uv.png"));

  // An MD-2017 codeplug for the MD-UV390 in the radio: asked, and No leaves the radio alone.
  radios[0]->SetModel("MD-UV390");
  LoadReal(workspace, "yeyus_MD2017-G0NEF-UK.rdt", 0);
  form->SetSlot(0);
  prompter.answers = {false};
  if (check_asks) prompter.answers.push_front(true);
  RunJob("WriteCodeplugRadioBitBtn");
  ASSERT_FALSE(prompter.shown.empty());
  EXPECT_EQ(prompter.shown.back().kind, "ask");
  EXPECT_NE(prompter.shown.back().text.find("Write it anyway?"), std::string::npos);
  EXPECT_EQ(prompter.Count("error"), 0);
  EXPECT_TRUE(Log().contains(" not written: the codeplug is for the MD-2017, the radio is an MD-UV390 "));
  EXPECT_TRUE(
      std::all_of(radios[0]->codeplug().begin(), radios[0]->codeplug().end(), [](uint8_t b) { return b == 0xFF; }));
  // The firmware and user database buttons say what they are known to work on.
  EXPECT_TRUE(Button("WriteFirmwareBitBtn")->toolTip().contains("MD-380 and MD-390 only"));
  EXPECT_TRUE(Button("WriteDatabaseRadioBitBtn")->toolTip().contains("UV-class radios but the DM-1701"));
  EXPECT_TRUE(Button("EraseUserDatabaseBitBtn")->toolTip().contains("UV-class radios but the DM-1701"));
}

TEST_F(ProgramRadioTest, AJobLeavesTheWindowResponsive) {
  GateClock clock;
  Make(SimulatedRadio::Mode::Normal, 1, &clock);
  radios[0]->SetPollTimeouts(1, 1);
  LoadReal(workspace, "yeyus_04_Oct_2017.rdt", 0);
  radios[0]->faults().busy_if = [](const SimulatedRequest& r) { return r.value == 10; };
  ShowFor(0);
  QSignalSpy finished(form.get(), &ProgramRadioDialog::JobFinished);
  QTest::mouseClick(Button("WriteCodeplugRadioBitBtn"), Qt::LeftButton);
  // The job now waits for the radio; the window keeps running and shows how far it got.
  ASSERT_TRUE(QTest::qWaitFor([&] { return clock.Sleeping(); }, 10000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Log().contains("write codeplug .. "); }, 5000));
  EXPECT_GT(form->findChild<QProgressBar*>("ProgressBar1")->value(), 0);
  EXPECT_TRUE(form->IsBusy());
  for (const char* b : kJobButtons) EXPECT_FALSE(Button(b)->isEnabled()) << b;
  EXPECT_FALSE(Box()->isEnabled());
  // Closing asks whether to cancel the job; No keeps it running.
  QTest::mouseClick(Button("CloseBitBtn"), Qt::LeftButton);
  EXPECT_TRUE(form->isVisible());
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.shown[0].kind, "ask");
  EXPECT_EQ(prompter.Last().rfind("Currently busy reading/writing with the radio. ", 0), 0u);
  EXPECT_EQ(beeper.beeps, 1);
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(form->Session().CancelRequested());
  // A scan does nothing meanwhile.
  radios[0]->Unplug();
  form->ScanUsbDevices();
  EXPECT_EQ(Box()->count(), 1);
  radios[0]->Reconnect();

  clock.Open();
  ASSERT_TRUE(finished.wait(20000));
  EXPECT_TRUE(Log().contains(" error: writing block "));
  EXPECT_EQ(prompter.Last(),
            "Could not write the codeplug \r\n\nThe radio stopped answering: it was still busy after 5 s. The radio "
            "was erased and now holds an incomplete codeplug: write it again.");
  EXPECT_TRUE(Button("WriteCodeplugRadioBitBtn")->isEnabled());
}

// Closing the window during a job and answering Yes: the job stops after the block it works on,
// says so, and the window closes once it has ended.
TEST_F(ProgramRadioTest, ClosingDuringAJobCancelsIt) {
  GateClock clock;
  Make(SimulatedRadio::Mode::Normal, 1, &clock);
  radios[0]->SetPollTimeouts(100, 100);  // the first download the radio works on holds the job
  LoadReal(workspace, "echicken_default1.rdt", 0);
  workspace.SetCodeplug(1, kNoModel, "", nullptr, 0);
  ShowFor(1);
  QSignalSpy finished(form.get(), &ProgramRadioDialog::JobFinished);
  QTest::mouseClick(Button("ReadCodeplugRadioBitBtn"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return clock.Sleeping(); }, 10000));
  prompter.answers = {true};
  QTest::mouseClick(Button("CloseBitBtn"), Qt::LeftButton);
  EXPECT_TRUE(form->isVisible());  // not before the job has ended
  EXPECT_TRUE(form->Session().CancelRequested());
  clock.Open();
  ASSERT_TRUE(finished.wait(20000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }, 5000));
  EXPECT_TRUE(Log().contains("\n cancelled \n")) << Log().toStdString();
  EXPECT_EQ(prompter.Last(), kReadCancelledMessage);
  EXPECT_FALSE(workspace.slot_list[1].loaded());  // nothing stored
  auto commands = radios[0]->Commands();
  EXPECT_EQ(std::count(commands.begin(), commands.end(), "UPLOAD 2 1024"), 0);
  EXPECT_EQ(std::count(commands.begin(), commands.end(), "DNLOAD 0 [91 05]"), 1);
}

// The program ends during a job: the window goes away at once and the job stops behind it.
TEST_F(ProgramRadioTest, DestroyingTheWindowDuringAJobStopsIt) {
  GateClock clock;
  Make(SimulatedRadio::Mode::Normal, 1, &clock);
  radios[0]->SetPollTimeouts(1, 100);  // held at the first erase
  LoadReal(workspace, "echicken_default1.rdt", 0);
  ShowFor(0);
  QTest::mouseClick(Button("WriteCodeplugRadioBitBtn"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return clock.Sleeping(); }, 10000));
  std::thread opener([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    clock.Open();
  });
  form.reset();
  opener.join();
  EXPECT_FALSE(radios[0]->is_open());
  auto commands = radios[0]->Commands();
  EXPECT_EQ(std::count(commands.begin(), commands.end(), "DNLOAD 2 1024"), 0);
  EXPECT_EQ(std::count(commands.begin(), commands.end(), "DNLOAD 0 [91 05]"), 1);  // the radio restarts
  EXPECT_TRUE(prompter.shown.empty());  // no window left to show a message in
}

TEST_F(ProgramRadioTest, ReadAsksBeforeDiscardingAndRefusesTheWrongMode) {
  Make(SimulatedRadio::Mode::FirmwareUpdate);
  LoadReal(workspace, "echicken_default1.rdt", 0);
  workspace.slot_list[0].image[0x3000] ^= 0x10;
  std::vector<uint8_t> before = workspace.slot_list[0].image;
  ShowFor(0);
  prompter.answers = {false};
  RunJob("ReadCodeplugRadioBitBtn");
  EXPECT_EQ(prompter.shown.back().text, "Unsaved code plug. \n\nDiscard it ? ");
  EXPECT_TRUE(radios[0]->Transcript().empty());
  prompter.answers = {true};
  RunJob("ReadCodeplugRadioBitBtn");
  EXPECT_EQ(prompter.Last(), kNeedNormalModeMessage);
  EXPECT_EQ(workspace.slot_list[0].image, before);
  EXPECT_EQ(beeper.beeps, 3);  // two before the questions, one before the message
}

TEST_F(ProgramRadioTest, WritesFirmwareFromTheChosenFile) {
  Make(SimulatedRadio::Mode::FirmwareUpdate);
  TempDir dir;
  std::vector<uint8_t> body(5000);
  for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<uint8_t>(i * 3);
  std::vector<uint8_t> file(256, 0xFF);
  const uint8_t head[48] = {'O',  'u',  't',  'S',  'e',  'c',  'u',  'r',  'i',  't',  'y',  'B',
                            'i',  'n',  0,    0,    'J',  'S',  'T',  '5',  '1',  0,    0,    0xFF,
                            0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x30, 0x02, 0x00, 0x30,
                            0x00, 0x40, 0x00, 0x47, 0,    0,    0,    0,    0,    0,    0,    0};
  std::copy(head, head + 48, file.begin());
  const uint32_t fields[3] = {1, 0x0800C000, static_cast<uint32_t>(body.size())};
  for (int f = 0; f < 3; ++f)
    for (int i = 0; i < 4; ++i) file[124 + 4 * f + i] = static_cast<uint8_t>(fields[f] >> (8 * i));
  file.insert(file.end(), body.begin(), body.end());
  std::vector<uint8_t> footer(256, 0xFF);
  const char end[] = "OutputBinDataEnd";
  std::copy(end, end + 16, footer.begin() + 240);
  file.insert(file.end(), footer.begin(), footer.end());
  WriteFileBytes(dir.file("new.bin"), file);

  QString asked_in;
  QString answer;
  int chooser_calls = 0;
  form->choose_firmware_file = [&](const QString& folder) {
    ++chooser_calls;
    asked_in = folder;
    return answer;
  };
  form->SetFirmwareDirectory("/somewhere");
  ShowFor(0);
  // The file is asked for once the radio has named its model; cancelled, nothing is written and
  // the radio stays in its bootloader.
  RunJob("WriteFirmwareBitBtn");
  EXPECT_EQ(asked_in, "/somewhere");
  EXPECT_TRUE(Sent(*radios[0], "DNLOAD 0 [A2 01]"));
  EXPECT_TRUE(prompter.shown.empty());
  EXPECT_EQ(radios[0]->GetMode(), SimulatedRadio::Mode::FirmwareUpdate);

  // Asked, naming the file and what is lost; No (the default) leaves the radio alone.
  answer = QString::fromStdString(dir.file("new.bin"));
  const std::vector<uint8_t> old_firmware = radios[0]->firmware();
  RunJob("WriteFirmwareBitBtn");
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.shown[0].kind, "ask");
  EXPECT_EQ(prompter.Last(), QString(kWriteFirmwareQuestion).arg("\"new.bin\"").toStdString());
  EXPECT_NE(prompter.Last().find("The firmware now in the radio is erased"), std::string::npos);
  EXPECT_EQ(hooked.icons.back(), PromptIcon::Warning);
  EXPECT_FALSE(Sent(*radios[0], "DNLOAD 0 [91 31]"));
  EXPECT_EQ(radios[0]->firmware(), old_firmware);

  prompter.shown.clear();
  prompter.answers = {true};
  RunJob("WriteFirmwareBitBtn");
  EXPECT_TRUE(std::equal(body.begin(), body.end(), radios[0]->firmware().begin()));
  EXPECT_EQ(form->FirmwareDirectory(), QString::fromStdString(dir.path().string()));
  EXPECT_TRUE(Log().contains("****   DO NOT SWITCH THE RADIO OFF OR UNPLUG IT UNTIL DONE !!"));
  EXPECT_EQ(prompter.shown.size(), 1u);  // the question only

  radios[0]->SetMode(SimulatedRadio::Mode::FirmwareUpdate);
  answer = QString::fromStdString(dir.file("missing.bin"));
  RunJob("WriteFirmwareBitBtn");
  EXPECT_EQ(prompter.Last(), "Could not open the firmware file .. \r\n\n" + dir.file("missing.bin"));
  EXPECT_EQ(chooser_calls, 4);
}

// Write Firmware on a radio in normal mode asks it for its model before anything else: a UV-class
// radio is refused at once, an MD-380 is to be restarted in firmware mode; no file is asked for.
TEST_F(ProgramRadioTest, FirmwareAsksTheModelBeforeAnyQuestion) {
  Make();
  int chooser_calls = 0;
  form->choose_firmware_file = [&](const QString&) {
    ++chooser_calls;
    return QString("/nowhere/fw.bin");
  };
  ShowFor(0);
  for (const char* radio : {"MD-UV390", "DR780"}) {
    SCOPED_TRACE(radio);
    radios[0]->SetModel(radio);
    prompter.shown.clear();
    RunJob("WriteFirmwareBitBtn");
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].kind, "error");
    EXPECT_EQ(prompter.Last(), std::string(radio) == "DR780"
                                   ? std::string(kNeedFirmwareModeMessage)
                                   : std::string("The radio is an MD-UV390. ") + kFirmwareNotForUvMessage);
  }
  EXPECT_EQ(chooser_calls, 0);
}

TEST_F(ProgramRadioTest, TheDeviceListFollowsTheBus) {
  Make(SimulatedRadio::Mode::Normal, 2);
  ShowFor(0);
  ASSERT_EQ(Box()->count(), 2);
  EXPECT_TRUE(Box()->isEnabled());
  EXPECT_EQ(Box()->currentIndex(), 0);
  Box()->setCurrentIndex(1);  // the user's choice survives the next scans
  form->ScanUsbDevices();
  EXPECT_EQ(Box()->currentText(), "simulated sim:2 ");

  // Not rebuilt while dropped down.
  Box()->showPopup();
  radios[1]->Unplug();
  form->ScanUsbDevices();
  EXPECT_EQ(Box()->count(), 2);
  Box()->hidePopup();

  // The chosen radio went away: the first is selected and there is nothing to choose.
  form->ScanUsbDevices();
  ASSERT_EQ(Box()->count(), 1);
  EXPECT_EQ(Box()->currentText(), "simulated sim:1 ");
  EXPECT_FALSE(Box()->isEnabled());

  // No radio: the box is cleared and every device button disabled; the path is kept.
  radios[0]->Unplug();
  form->ScanUsbDevices();
  EXPECT_EQ(Box()->count(), 0);
  EXPECT_FALSE(Box()->isEnabled());
  for (const char* b : kJobButtons) EXPECT_FALSE(Button(b)->isEnabled()) << b;
  EXPECT_EQ(form->Session().DevicePath(), "sim:1");

  // Plugged in again: found by the periodic scan.
  radios[1]->Reconnect();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Box()->count() == 1; }, 3000));
  EXPECT_EQ(Box()->currentText(), "simulated sim:2 ");
  EXPECT_TRUE(Button("ReadCodeplugRadioBitBtn")->isEnabled());
}

TEST_F(ProgramRadioTest, ChoosingARadioQueriesIt) {
  Make(SimulatedRadio::Mode::Normal, 2);
  ShowFor(0);
  QSignalSpy finished(form.get(), &ProgramRadioDialog::JobFinished);
  Box()->setCurrentIndex(1);
  emit Box()->activated(1);
  ASSERT_TRUE(finished.wait(10000));
  EXPECT_TRUE(Log().contains("Opening sim:2 "));
  EXPECT_TRUE(Log().contains("desc 4: DFU Config"));
  EXPECT_TRUE(radios[0]->Transcript().empty());
  EXPECT_FALSE(form->Session().IsDeviceOpen());

  RunJob("QueryUSBDeviceButton");
  EXPECT_EQ(Log().count("Opening sim:2 "), 2);
  QTest::mouseClick(Button("ClearButton"), Qt::LeftButton);
  EXPECT_TRUE(Log().isEmpty());
}

TEST_F(ProgramRadioTest, FlashChipButtonsAndTheUserDatabase) {
  Make();
  TempDir dir;
  std::fill(radios[0]->flash().begin(), radios[0]->flash().end(), 0x42);
  form->choose_dump_file = [&] { return QString::fromStdString(dir.file("chip.bin")); };
  ShowFor(0);
  RunJob("SaveFlashChipBitBtn");
  EXPECT_EQ(ReadFileBytes(dir.file("chip.bin")), radios[0]->flash());
  EXPECT_TRUE(Log().contains("Entire SPI flash chip saved to .. "));

  prompter.answers = {true};
  RunJob("EraseUserDatabaseBitBtn");  // a 1 MiB chip holds no user database
  EXPECT_TRUE(Log().contains("Nothing erased: the flash chip has no user database area "));
  EXPECT_EQ(radios[0]->flash()[0], 0x42);

  QTest::mouseClick(Button("WriteDatabaseRadioBitBtn"), Qt::LeftButton);
  EXPECT_FALSE(form->IsBusy());
  EXPECT_EQ(prompter.shown.back().kind, "info");
  EXPECT_EQ(prompter.Last(), kNoDatabaseMessage);  // nothing imported yet
}

TEST_F(ProgramRadioTest, RebootAndClose) {
  Make();
  ShowFor(0);
  RunJob("RebootButton");
  EXPECT_TRUE(Log().contains("rebooting the radio ..\n done "));
  EXPECT_EQ(radios[0]->restarts(), 1);
  EXPECT_GE(fake_clock.slept, 5000u);
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->SlotIndex(), -1);
  EXPECT_TRUE(prompter.shown.empty());
}

// A codeplug read from the radio names the model the radio answered, on the Basic page and in
// the file it is saved to; the dates are the ones in the radio's memory.
TEST_F(ProgramRadioTest, AReadShowsTheModelTheRadioNamed) {
  Make();
  TempDir dir;
  struct Case {
    const char* answer;
    const char* shown;
    int model;
  };
  for (const Case& c : {Case{"DR780", "DR780 (MD-380)", kMD380}, Case{"MD390", "MD390 (MD-390)", kMD390}}) {
    SCOPED_TRACE(c.answer);
    radios[0]->SetModel(c.answer);
    LoadReal(workspace, "echicken_default1.rdt", 0);
    radios[0]->codeplug() = Memory(0);
    workspace.SetCodeplug(1, kNoModel, "", nullptr, 0);
    ShowFor(1);
    RunJob("ReadCodeplugRadioBitBtn");
    ASSERT_TRUE(workspace.slot_list[1].loaded());
    EXPECT_EQ(workspace.slot_list[1].model, c.model);

    BasicPage page(*ctx);
    workspace.selected_slot = 1;
    page.Reload();
    EXPECT_EQ(page.ModelNameComboBox()->currentText(), c.shown);
    EXPECT_EQ(page.LastProgrammedEdit()->text(), "2017.10.06  10:41:35");  // from the radio, not the template

    // Saved and opened again: the same model.
    const std::string path = dir.file(std::string(c.answer) + ".rdt");
    FakeUi ui;
    ui.prompter.answers = {true, true};  // the password warning, should the codeplug hold passwords
    ASSERT_EQ(SaveCodeplug(workspace, 1, path, ui.ui()), 0);
    ASSERT_EQ(OpenCodeplugFile(workspace, 2, path, true, ui.ui()), 0);
    EXPECT_EQ(workspace.slot_list[2].model, c.model);
    workspace.selected_slot = 2;
    page.Reload();
    EXPECT_EQ(page.ModelNameComboBox()->currentText(), c.shown);
    EXPECT_EQ(page.LastProgrammedEdit()->text(), "2017.10.06  10:41:35");
  }
}

// Erase User Database asks the radio for its model, then asks (No by default) what that radio
// loses, then says which part it erased; a DM-1701 is refused before any question.
TEST_F(ProgramRadioTest, EraseUserDatabaseAsksAndSaysWhatItErased) {
  Make(SimulatedRadio::Mode::Normal, 1, nullptr, nullptr, 0x1000000);
  radios[0]->SetClock(&fake_clock);
  std::fill(radios[0]->flash().begin(), radios[0]->flash().end(), 0x42);
  ShowFor(0);
  bool model_asked_first = false;
  hooked.before_answer = [&] { model_asked_first = Sent(*radios[0], "DNLOAD 0 [A2 01]"); };
  RunJob("EraseUserDatabaseBitBtn");
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.shown[0].kind, "ask");
  EXPECT_EQ(prompter.Last(), kEraseUserDatabaseQuestion);
  EXPECT_EQ(hooked.icons.back(), PromptIcon::Warning);
  EXPECT_TRUE(model_asked_first);
  EXPECT_FALSE(Sent(*radios[0], "DNLOAD 1 [03 00 00 10 00]"));
  EXPECT_TRUE(Log().contains("Nothing erased: the radio is unchanged "));

  prompter.answers = {true};
  RunJob("EraseUserDatabaseBitBtn");
  EXPECT_TRUE(
      Log().contains("User database area erased: 240 sectors, 15728640 bytes from 00100000 to 00FFFFFF; "
                     "the chip's first 1 MiB was not touched "))
      << Log().toStdString();
  EXPECT_FALSE(Log().contains("Entire SPI flash chip"));
  const auto& flash = radios[0]->flash();
  EXPECT_TRUE(std::all_of(flash.begin(), flash.begin() + 0x100000, [](uint8_t b) { return b == 0x42; }));
  EXPECT_TRUE(std::all_of(flash.begin() + 0x100000, flash.end(), [](uint8_t b) { return b == 0xFF; }));
  EXPECT_EQ(prompter.shown.size(), 2u);  // no message after a success

  // A UV-class radio is asked about its own region; a DM-1701 is refused without a question.
  radios[0]->SetModel("MD-UV390");
  prompter.shown.clear();
  RunJob("EraseUserDatabaseBitBtn");
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.Last(), kEraseUvUserDatabaseQuestion);
  radios[0]->SetModel("DM-1701");
  prompter.shown.clear();
  RunJob("EraseUserDatabaseBitBtn");
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.shown[0].kind, "error");
  EXPECT_EQ(prompter.Last(), std::string("The radio is a DM-1701. ") + kUserDatabaseNotForDm1701Message);
}

// The Cancel button stops the running job after the block it works on; the window stays open.
TEST_F(ProgramRadioTest, TheCancelButtonStopsTheJob) {
  GateClock clock;
  Make(SimulatedRadio::Mode::Normal, 1, &clock);
  radios[0]->SetPollTimeouts(1, 1);
  radios[0]->faults().busy_if = [](const SimulatedRequest& r) { return r.value == 120; };
  LoadReal(workspace, "echicken_default1.rdt", 0);
  ShowFor(0);
  QPushButton* cancel = Button("CancelJobButton");
  ASSERT_NE(cancel, nullptr);
  EXPECT_TRUE(cancel->isVisible());
  EXPECT_FALSE(cancel->isEnabled());  // nothing to cancel
  QSignalSpy finished(form.get(), &ProgramRadioDialog::JobFinished);
  QTest::mouseClick(Button("WriteCodeplugRadioBitBtn"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return clock.Sleeping(); }, 10000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->findChild<QProgressBar*>("ProgressBar1")->value() > 0; }, 5000));
  EXPECT_TRUE(cancel->isEnabled());
  if (QString dir = qEnvironmentVariable("VARNHOLT_SHOT_DIR"); !dir.isEmpty())
    form->grab().save(QDir(dir).filePath("program-radio-cancel.png"));

  // No keeps the job running.
  QTest::mouseClick(cancel, Qt::LeftButton);
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.Last(),
            std::string(kCancelQuestion) +
                " Before the erase the radio stays as it is; once erased, it is left with an incomplete codeplug "
                "until it is written again.");
  EXPECT_FALSE(form->Session().CancelRequested());
  EXPECT_TRUE(cancel->isEnabled());

  prompter.answers = {true};
  cancel->setFocus();
  QTest::keyClick(cancel, Qt::Key_Space);
  EXPECT_TRUE(form->Session().CancelRequested());
  EXPECT_FALSE(cancel->isEnabled());
  EXPECT_TRUE(Log().contains("cancelling: the job stops after the block it is working on .. "));
  clock.Open();
  ASSERT_TRUE(finished.wait(20000));
  EXPECT_TRUE(Log().contains("\n cancelled \n")) << Log().toStdString();
  EXPECT_EQ(prompter.Last(), kWriteCancelledMessage);
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(cancel->isEnabled());
  EXPECT_TRUE(Button("WriteCodeplugRadioBitBtn")->isEnabled());
  auto commands = radios[0]->Commands();
  EXPECT_EQ(std::count(commands.begin(), commands.end(), "DNLOAD 121 1024"), 0);
}

// A Yes to "Cancel the job?" that comes after the job ended cancels nothing and says so; asked
// by closing the window, the window then closes.
TEST_F(ProgramRadioTest, ACancelAnsweredAfterTheJobEndedSaysItHadFinished) {
  GateClock clock;
  Make(SimulatedRadio::Mode::Normal, 1, &clock);
  radios[0]->SetPollTimeouts(100, 100);
  LoadReal(workspace, "echicken_default1.rdt", 0);
  radios[0]->codeplug() = Memory(0);
  ShowFor(1);
  QSignalSpy finished(form.get(), &ProgramRadioDialog::JobFinished);
  // The person takes long to answer: the job ends meanwhile.
  hooked.before_answer = [&] {
    clock.Open();
    EXPECT_TRUE(finished.wait(20000));
    EXPECT_FALSE(form->IsBusy());
  };
  int slot = 1;
  for (const char* asker : {"CancelJobButton", "CloseBitBtn"}) {
    SCOPED_TRACE(asker);
    workspace.SetCodeplug(slot, kNoModel, "", nullptr, 0);  // a read asks nothing about an empty slot
    form->SetSlot(slot);
    clock.Close();
    prompter.shown.clear();
    prompter.answers = {true};
    QTest::mouseClick(Button("ReadCodeplugRadioBitBtn"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return clock.Sleeping(); }, 10000));
    QTest::mouseClick(Button(asker), Qt::LeftButton);
    ASSERT_EQ(prompter.shown.size(), 2u);
    EXPECT_EQ(prompter.shown[0].kind, "ask");
    EXPECT_EQ(prompter.shown[1].kind, "info");
    EXPECT_EQ(prompter.Last(), kJobAlreadyFinishedMessage);
    EXPECT_FALSE(form->Session().CancelRequested());
    EXPECT_FALSE(Log().contains(" cancelled "));
    EXPECT_EQ(Memory(slot), Memory(0));  // the read went through
    ++slot;
  }
  EXPECT_FALSE(form->isVisible());  // closing was asked for
}

// A user database write cancelled from the window says the radio's database is partly erased and
// how to restore it.
TEST_F(ProgramRadioTest, ACancelledUserDatabaseWriteSaysHowToRestoreIt) {
  GateClock clock;
  Make(SimulatedRadio::Mode::Normal, 1, &clock, nullptr, 0x1000000);
  radios[0]->SetPollTimeouts(1, 1);
  radios[0]->SetClock(&clock);
  TempDir dir;
  workspace.data_directory = dir.path().string();
  StoreSampleDatabase();
  form->choose_user_database = [](const UserDatabaseImage&, const UserDatabaseTarget&) {
    return std::optional<std::function<bool(const DmrIdEntry&)>>(std::function<bool(const DmrIdEntry&)>());
  };
  ShowFor(0);
  QSignalSpy finished(form.get(), &ProgramRadioDialog::JobFinished);
  QTest::mouseClick(Button("WriteDatabaseRadioBitBtn"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return clock.Sleeping(); }, 10000));  // after the first sector's erase
  prompter.answers = {true};
  QTest::mouseClick(Button("CancelJobButton"), Qt::LeftButton);
  EXPECT_EQ(prompter.Last(), std::string(kCancelQuestion) +
                                 " Before the erase the radio stays as it is; once begun, its user database is left "
                                 "partly erased until it is written again.");
  clock.Open();
  ASSERT_TRUE(finished.wait(20000));
  EXPECT_EQ(prompter.shown.back().kind, "error");
  EXPECT_EQ(prompter.Last(), std::string(kUserDatabaseCancelledMessage) + " \r\n\n" + kUserDatabasePartlyErased);
  EXPECT_NE(prompter.Last().find("write the user database again"), std::string::npos);
}

// A radio whose interface offers alternate setting 0 alone takes every job of the window.
TEST_F(ProgramRadioTest, EveryJobOnARadioWithOneAlternateSetting) {
  Make(SimulatedRadio::Mode::Normal, 1, nullptr, nullptr, 0x1000000);
  radios[0]->SetAlternateSettings(1);
  radios[0]->SetPollTimeouts(0, 0);
  radios[0]->SetClock(&fake_clock);
  TempDir dir;
  workspace.data_directory = dir.path().string();
  StoreSampleDatabase();
  form->choose_dump_file = [&] { return QString::fromStdString(dir.file("chip.bin")); };
  form->choose_user_database = [](const UserDatabaseImage&, const UserDatabaseTarget&) {
    return std::optional<std::function<bool(const DmrIdEntry&)>>(std::function<bool(const DmrIdEntry&)>());
  };
  LoadReal(workspace, "barc_BARC_ver1.6.0.rdt", 0);
  LoadReal(workspace, "echicken_default1.rdt", 2);
  for (const char* radio : {"DR780", "MD-UV390"}) {
    SCOPED_TRACE(radio);
    radios[0]->SetModel(radio);
    workspace.SetCodeplug(1, kNoModel, "", nullptr, 0);
    ShowFor(std::string(radio) == "DR780" ? 2 : 0);
    QTest::mouseClick(Button("ClearButton"), Qt::LeftButton);
    for (const char* button : {"QueryUSBDeviceButton", "WriteCodeplugRadioBitBtn", "SaveFlashChipBitBtn",
                               "WriteDatabaseRadioBitBtn", "EraseUserDatabaseBitBtn"}) {
      SCOPED_TRACE(button);
      prompter.answers = {true, true};  // the check before the write, the erase question
      RunJob(button);
      EXPECT_EQ(prompter.Count("error"), 0) << prompter.Last();
    }
    form->SetSlot(1);
    RunJob("ReadCodeplugRadioBitBtn");
    EXPECT_TRUE(workspace.slot_list[1].loaded());
    EXPECT_EQ(prompter.Count("error"), 0) << prompter.Last();
    EXPECT_TRUE(Log().contains("memory on alternate setting 0 (the interface offers 1) "));
  }
  // And firmware, in firmware-update mode.
  radios[0]->SetModel("DR780");
  radios[0]->SetMode(SimulatedRadio::Mode::FirmwareUpdate);
  const std::vector<uint8_t> body = MakeFirmwareBody(20000);
  WriteFileBytes(dir.file("fw.bin"), MakeFirmwareFile(body));
  form->choose_firmware_file = [&](const QString&) { return QString::fromStdString(dir.file("fw.bin")); };
  prompter.answers = {true};
  RunJob("WriteFirmwareBitBtn");
  EXPECT_EQ(prompter.Count("error"), 0) << prompter.Last();
  EXPECT_TRUE(std::equal(body.begin(), body.end(), radios[0]->firmware().begin()));
}

// A radio that cannot be opened is said in a message box, not only in the log.
TEST_F(ProgramRadioTest, ARadioThatCannotBeOpenedIsSaidInAMessage) {
  Make();
  radios[0]->faults().fail_if = [](const SimulatedRequest& r) { return r.text == "SET_INTERFACE 0 1"; };
  ShowFor(0);
  for (const char* button : {"QueryUSBDeviceButton", "ReadCodeplugRadioBitBtn"}) {
    SCOPED_TRACE(button);
    prompter.shown.clear();
    RunJob(button);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].kind, "error");
    EXPECT_EQ(prompter.Last().rfind("Could not open the radio sim:1: it refused alternate setting 1 of its DFU "
                                    "interface.",
                                    0),
              0u)
        << prompter.Last();
  }
}

// The bar runs once through a write and its check, never back, to the end.
TEST_F(ProgramRadioTest, TheProgressBarRunsThroughTheWholeWrite) {
  Make();
  LoadReal(workspace, "echicken_default1.rdt", 0);
  ShowFor(0);
  auto* bar = form->findChild<QProgressBar*>("ProgressBar1");
  std::vector<int> values;
  QObject::connect(bar, &QProgressBar::valueChanged, form.get(), [&](int v) { values.push_back(v); });
  RunJob("WriteCodeplugRadioBitBtn");
  ASSERT_GE(values.size(), 3u);
  EXPECT_EQ(values.back(), 0);  // reset once the radio restarts
  EXPECT_EQ(values[values.size() - 2], kRadioProgressMaximum);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end() - 1));
  EXPECT_GT(values.size(), 150u);
}

// Write User Database on a UV-class radio: asked with the count for that radio's list, written
// into its memory from 0x200000.
TEST_F(ProgramRadioTest, TheUserDatabaseOfAUvRadio) {
  Make(SimulatedRadio::Mode::Normal, 1, nullptr, nullptr, 0x1000000);
  radios[0]->SetModel(SimulatedRadio::kModelMd2017);
  TempDir dir;
  workspace.data_directory = dir.path().string();
  DmrIdDatabase db;
  const auto csv = ReadFileBytes(TestDataPath("databases/sample_radioid_user_200.csv"));
  db.ImportDatabaseText(kImportDetect, std::string(csv.begin(), csv.end()));
  ASSERT_TRUE(DmrIdStoreOf(workspace)
                  .Apply(
                      [&db](DmrIdDatabase& cached) {
                        cached = std::move(db);
                        return true;
                      },
                      fake_clock)
                  .saved);
  std::string fit;
  form->choose_user_database = [&](const UserDatabaseImage& all, const UserDatabaseTarget& target) {
    EXPECT_EQ(target.format, UserDatabaseFormat::UvMemory);
    fit = UserDatabaseFitText(all, target);
    UserDatabaseSubsetDialog dialog(all, target, DmrIdStoreOf(workspace).database(), "Germany", form.get());
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.fitLabel()->text().toStdString(), fit);
    if (QString shots = qEnvironmentVariable("VARNHOLT_SHOT_DIR"); !shots.isEmpty())
      dialog.grab().save(QDir(shots).filePath("user-database-uv.png"));
    return std::optional<std::function<bool(const DmrIdEntry&)>>(std::function<bool(const DmrIdEntry&)>());
  };
  ShowFor(0);
  RunJob("WriteDatabaseRadioBitBtn");
  EXPECT_EQ(fit, "200 of 200 entries fit in the radio's user database (at most 122197)");
  EXPECT_TRUE(prompter.shown.empty()) << prompter.Last();
  const UserDatabaseImage image = BuildUvUserDatabaseImage(DmrIdStoreOf(workspace).database().entries());
  EXPECT_TRUE(std::equal(image.bytes.begin(), image.bytes.end(), radios[0]->userdb().begin()));
  EXPECT_TRUE(Log().contains("User database written: 200 entries"));
}

// Opened from the main window again and again, the window comes back where it was left.
TEST_F(ProgramRadioTest, TheWindowKeepsItsPlaceWhenReopened) {
  owner = std::make_unique<QWidget>();
  owner->resize(900, 700);
  owner->move(40, 40);
  owner->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(owner.get()));
  Make(SimulatedRadio::Mode::Normal, 1, nullptr, owner.get());
  LoadReal(workspace, "echicken_default1.rdt", 0);
  std::vector<QPoint> seen;
  // Shows the window as the Radio button does; `then` runs while it is open, Esc closes it.
  auto open = [&](const std::function<void()>& then) {
    QTimer::singleShot(0, form.get(), [&, then] {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
      // Under a window manager (QT_QPA_PLATFORM=xcb, where the window used to creep down by the
      // height of its title bar) the frame is placed a little later.
      if (QGuiApplication::platformName() != "offscreen") QTest::qWait(300);
      seen.push_back(form->pos());
      if (then) then();
      QTest::keyClick(form.get(), Qt::Key_Escape);
    });
    form->ShowForSlot(0);
  };
  open({});
  open({});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1], seen[0]);
  const QPoint moved = seen[0] + QPoint(60, 45);
  open([&] {
    form->move(moved);  // dragged by its title bar
    if (QGuiApplication::platformName() != "offscreen") QTest::qWait(300);
  });
  open({});
  open({});
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[3], moved);
  EXPECT_EQ(seen[4], moved);
}

}  // namespace
}  // namespace varnholt::test
