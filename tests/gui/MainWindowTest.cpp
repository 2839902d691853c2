// The main window driven as a person would: toolbar, menus, prompts, slots, settings.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <cstring>
#include <filesystem>

#include "app/DocumentCommands.h"
#include "app/HelpWindows.h"
#include "app/ModelPickerDialog.h"
#include "app/ProgramRadioDialog.h"
#include "app/SettingsDialog.h"
#include "app/TabStrip.h"
#include "editors/BasicPage.h"
#include "editors/ToggleSwitch.h"
#include "gui/MainWindowFixture.h"
#include "gui/SettingsPagesShots.h"
#include "support/IniFile.h"
#include "workspace/CodeplugFile.h"

namespace varnholt {
namespace {

using test::MainWindowHarness;
using test::TempDir;

// Resolves a file under the test data's codeplugs directory. Tests open it in place only when
// nothing is saved back; tests that save, or that check the remembered directory, open a copy in
// the temporary directory instead.
std::string RealPlug(const char* name) {
  return test::TestDataPath(std::string("codeplugs/") + name);
}

// Compares against the action's full text, mnemonic ampersand included, so "&New" and "New" do not
// match. Returns nullptr when no action in the menu has that text.
QAction* MenuAction(QMenu* menu, const QString& text) {
  for (QAction* a : menu->actions())
    if (a->text() == text) return a;
  return nullptr;
}

// A failed ASSERT here returns from this helper only. The calling test records the failure and
// goes on to its next line. The click lands at (8, 8), inside the button, rather than at its
// centre.
void Click(MainWindow& w, const char* button) {
  QToolButton* b = w.toolButton(button);
  ASSERT_NE(b, nullptr) << button;
  ASSERT_TRUE(b->isEnabled()) << button;
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, 8));
}

// Each test gets a fresh temporary directory and settings path. Tests build their own harnesses on
// `ini`, so one test can start a second window on the settings the first one wrote.
class MainWindowTest : public ::testing::Test {
 protected:
  TempDir dir;
  std::string ini = dir.file("varnholt.ini");
};

TEST_F(MainWindowTest, StartsWithToolbarSixteenTabsAndAnEmptySlot) {
  MainWindowHarness h(ini);
  MainWindow& w = h.Start();
  // Listed in page-index order. The ASSERT below stops the test before the loop when the window
  // has a different page count.
  const char* tabs[] = {"Basic",
                        "General",
                        "Menus",
                        "Buttons",
                        "Digi Text Msg",
                        "Digi Voice Encryption",
                        "Digi Emergency Systems",
                        "Digi Contacts",
                        "Digi Repeaters",
                        "Digi Rx Groups",
                        "Zones",
                        "Scan Lists",
                        "Channels",
                        "DTMF",
                        "GPS",
                        "VFO"};
  ASSERT_EQ(w.pageControl()->count(), kPageCount);
  for (int i = 0; i < kPageCount; ++i) {
    EXPECT_EQ(w.pageControl()->tabText(i), tabs[i]);
    EXPECT_NE(w.page(i), nullptr);
  }
  // The ampersand marks the mnemonic. Exit's text is padded with blanks, and the comparison
  // includes them.
  EXPECT_EQ(w.toolButton("NewToolButton")->text(), "&New");
  EXPECT_EQ(w.toolButton("ExitToolButton")->text(), "   E&xit   ");
  // An empty slot takes a codeplug read from the radio; the button says so.
  EXPECT_EQ(w.toolButton("RadioToolButton")->toolTip(),
            "Read/Write directly from/to the radio \nThe selected slot is empty: Read Codeplug fills it with the "
            "radio's codeplug.");
  // With no codeplug, Save has nothing to write, while Radio stays usable because reading fills
  // the empty slot.
  EXPECT_FALSE(w.pagesVisible()) << "no codeplug: the pages are hidden";
  EXPECT_FALSE(w.toolButton("SaveToolButton")->isEnabled());
  EXPECT_TRUE(w.toolButton("RadioToolButton")->isEnabled());
  EXPECT_TRUE(w.slotButton(0)->isChecked());
  // Only the prefix is fixed; the compile stamp after it varies from build to build.
  EXPECT_TRUE(w.windowTitle().startsWith("Varnholt v0.1.0 by Brenvik   compiled ")) << w.windowTitle().toStdString();
  EXPECT_GE(w.minimumWidth(), 970);
}

TEST_F(MainWindowTest, NewFromMenuForEachModelAndBand) {
  MainWindowHarness h(ini);
  MainWindow& w = h.Start();
  // `band_a` is what the test expects both at image byte 0x136 and as the A band combo's data.
  // Single-band entries expect 2, as the 400-480 MHz entries do.
  const struct {
    const char* item;
    int model;
    int band_a;
  } items[] = {{"MD380 400-480 MHz", kMD380, 2}, {"MD380 136-174 MHz", kMD380, 0}, {"MD390 400-480 MHz", kMD390, 2},
               {"MD390 136-174 MHz", kMD390, 0}, {"MD-UV380", kMDUV380, 2},        {"MD-UV390", kMDUV390, 2},
               {"MD9600", kMD9600, 2},           {"MD2017", kMD2017, 2},           {"DM1701", kDM1701, 2}};
  // 9 radios + 1 separator + Cancel = 11 actions.
  EXPECT_EQ(w.newMenu()->actions().size(), 11) << "nine radios, a separator, Cancel";
  for (const auto& item : items) {
    SCOPED_TRACE(item.item);
    // One yes is queued for each item. On the first item the slot is empty, so nothing asks and
    // the answer is never taken; each later item asks once, which gives the 8 counted below.
    h.prompter.answers = {true};  // discard the previous new codeplug
    QAction* a = MenuAction(w.newMenu(), item.item);
    ASSERT_NE(a, nullptr);
    a->trigger();
    const Codeplug& s = h.workspace.slot_list[0];
    EXPECT_EQ(s.model, item.model);
    EXPECT_EQ(s.image[0x136], item.band_a);
    EXPECT_TRUE(w.pagesVisible());
    EXPECT_EQ(w.pageControl()->currentIndex(), kPageBasic);
    EXPECT_TRUE(w.toolButton("SaveToolButton")->isEnabled());
    EXPECT_TRUE(w.toolButton("RadioToolButton")->isEnabled()) << item.model;  // both classes go over USB
    EXPECT_EQ(w.toolButton("RadioToolButton")->toolTip(), "Read/Write directly from/to the radio ");
    // The VFO tab shows exactly when the model is UV-class, whichever item created it.
    EXPECT_EQ(w.pageControl()->isTabVisible(kPageVFO), IsUvClass(item.model)) << item.model;
    auto* basic = static_cast<BasicPage*>(w.page(kPageBasic));
    EXPECT_EQ(basic->ModelNameComboBox()->currentData().toInt(), item.model);
    EXPECT_EQ(basic->FrequencyRangeAComboBox()->currentData().toInt(), item.band_a);
  }
  // Only the first New had nothing to discard.
  EXPECT_EQ(h.prompter.Count("ask"), 8);
  // The picker's choice of band reaches the codeplug as well.
  h.prompter.answers = {true};
  // ScriptedDialogs pops one model and one band per picker call, so this New gets MD390 with band
  // 0 rather than the template's band.
  h.dialogs.models = {kMD390};
  h.dialogs.bands = {0};
  Click(w, "NewToolButton");
  EXPECT_EQ(h.workspace.slot_list[0].model, kMD390);
  EXPECT_EQ(h.workspace.slot_list[0].image[0x136], 0);
}

TEST_F(MainWindowTest, NewButtonUsesThePickerAndDiscardPromptProtectsChanges) {
  MainWindowHarness h(ini);
  MainWindow& w = h.Start();
  // Only one model is queued. After the first click the deque is empty, so any later picker call
  // returns a default NewModelChoice, as a cancelled picker would.
  h.dialogs.models = {kMDUV390};
  Click(w, "NewToolButton");
  EXPECT_EQ(h.workspace.slot_list[0].model, kMDUV390);
  EXPECT_EQ(h.prompter.Count("ask"), 0);
  // Modified: the question comes first, with a beep; No keeps the codeplug.
  h.prompter.answers = {false};
  Click(w, "NewToolButton");
  EXPECT_EQ(h.prompter.Count("ask"), 1);
  EXPECT_EQ(h.prompter.shown.back().text, "Unsaved code plug. \n\nDiscard it ? ");
  EXPECT_EQ(h.beeper.beeps, 1);
  EXPECT_EQ(h.dialogs.picker_calls, 1) << "declining stops before the picker";
  EXPECT_EQ(h.workspace.slot_list[0].model, kMDUV390);
  // Cancelling the picker changes nothing.
  h.prompter.answers = {true};
  // Discard is accepted, but the picker now returns its default choice, so the slot keeps its
  // codeplug.
  Click(w, "NewToolButton");
  EXPECT_EQ(h.dialogs.picker_calls, 2);
  EXPECT_EQ(h.workspace.slot_list[0].model, kMDUV390);
}

TEST_F(MainWindowTest, OpenSaveAsExtensionsReloadAndClose) {
  MainWindowHarness h(ini);
  MainWindow& w = h.Start();
  // The file is copied so that the remembered codeplug directory is the temporary directory and
  // later saves stay inside it.
  std::string copy = dir.file("barc.rdt");
  std::filesystem::copy_file(RealPlug("barc_BARC_ver1.6.0.rdt"), copy);
  h.dialogs.open_names = {QString::fromStdString(copy)};
  Click(w, "OpenToolButton");
  ASSERT_EQ(h.workspace.slot_list[0].model, kMDUV390);
  EXPECT_EQ(w.codeplugDirectory().toStdString(), dir.path().string());
  EXPECT_TRUE(w.windowTitle().endsWith("   " + QString::fromStdString(copy) + " "));
  EXPECT_EQ(w.slotButton(0)->toolTip().toStdString(), copy);
  auto* basic = static_cast<BasicPage*>(w.page(kPageBasic));
  EXPECT_EQ(basic->FrequencyRangeAComboBox()->currentText(), "400MHz .. 480MHz ");
  EXPECT_EQ(basic->FrequencyRangeBComboBox()->currentText(), "136MHz .. 174MHz ");

  // Save As: no extension gets ".rdt"; ".bin" is raw radio memory, which a UV-class codeplug
  // does not have; ".INI" is the text export.
  h.prompter.answers = {true, true, true, true};
  h.dialogs.save_names = {QString::fromStdString(dir.file("plain")), QString::fromStdString(dir.file("b.bin")),
                          QString::fromStdString(dir.file("export.INI"))};
  Click(w, "SaveAsToolButton");
  EXPECT_TRUE(std::filesystem::exists(dir.file("plain.rdt")));
  EXPECT_EQ(h.workspace.slot_list[0].file_name, dir.file("plain.rdt"));
  Click(w, "SaveAsToolButton");
  // ".bin" is refused for this UV-class codeplug: no file appears, and the prompt explains the
  // refusal.
  EXPECT_FALSE(std::filesystem::exists(dir.file("b.bin")));
  EXPECT_NE(h.prompter.Last().find("Only an MD-380-class codeplug"), std::string::npos) << h.prompter.Last();
  Click(w, "SaveAsToolButton");
  // The text export is written, but the slot still names plain.rdt, so Save keeps going to the
  // codeplug file.
  EXPECT_EQ(h.workspace.slot_list[0].file_name, dir.file("plain.rdt")) << "the text export keeps the file name";
  std::vector<uint8_t> exported = test::ReadFileBytes(dir.file("export.INI"));
  // rfind at position 0 is a starts-with test: the export begins with a header naming the slot's
  // file.
  EXPECT_EQ(std::string(exported.begin(), exported.end()).rfind("# plain.rdt\n#\n# ", 0), 0u);
  EXPECT_FALSE(h.workspace.IsModified(0));

  // Reload of an unmodified slot asks nothing.
  int asked = h.prompter.Count("ask");
  Click(w, "ReloadToolButton");
  EXPECT_EQ(h.prompter.Count("ask"), asked);
  EXPECT_EQ(h.workspace.slot_list[0].model, kMDUV390);

  // Close empties the slot, hides the pages and drops the slot's key from the settings.
  Click(w, "CloseToolButton");
  EXPECT_FALSE(h.workspace.slot_list[0].loaded());
  EXPECT_FALSE(w.pagesVisible());
  EXPECT_FALSE(w.toolButton("SaveToolButton")->isEnabled());
  // Closing removes the File0 key, so the next start does not reopen the slot.
  EXPECT_FALSE(IniFile::Load(ini).Get("CodePlug", "File0").has_value());
}

TEST_F(MainWindowTest, OpenErrorsAndSaveWithoutFileName) {
  MainWindowHarness h(ini);
  MainWindow& w = h.Start();
  std::string bad = dir.file("bad.rdt");
  // A file of 100 zero bytes fails the size check before its content is looked at. The message
  // lists the sizes the loader accepts, and the slot stays empty.
  test::WriteFileBytes(bad, std::vector<uint8_t>(100, 0));
  h.dialogs.open_names = {QString::fromStdString(bad)};
  Click(w, "OpenToolButton");
  EXPECT_EQ(h.prompter.Last(), "Code plug file size error ..\n\n" + bad +
                                   "\nThe file holds 100 bytes; a codeplug file holds 262709 or 852533 bytes (262144 "
                                   "for raw radio memory).");
  EXPECT_FALSE(h.workspace.slot_list[0].loaded());

  // A new codeplug has no file name, which is what disables Reload below.
  MenuAction(w.newMenu(), "MD390 400-480 MHz")->trigger();
  // A new codeplug has no file to reload: Reload is greyed out and F5 asks nothing.
  EXPECT_FALSE(w.toolButton("ReloadToolButton")->isEnabled());
  EXPECT_FALSE(w.fileAction("ReloadAction")->isEnabled());
  const size_t shown = h.prompter.shown.size();
  // The window must be active for the F5 and Ctrl+S key clicks to reach its shortcuts.
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTest::keyClick(&w, Qt::Key_F5);
  EXPECT_EQ(h.prompter.shown.size(), shown);
  // Save asks for the name as Save As does (after the factory password's warning).
  h.dialogs.save_names = {QString::fromStdString(dir.file("fresh"))};
  h.prompter.answers = {true};
  QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(std::filesystem::exists(dir.file("fresh.rdt")));
  EXPECT_EQ(h.workspace.slot_list[0].file_name, dir.file("fresh.rdt"));
  // After the save the slot has a file name, so Reload becomes usable.
  EXPECT_TRUE(w.toolButton("ReloadToolButton")->isEnabled());
}

// The File menu holds the toolbar's file commands (the same actions, with their shortcuts)
// before the document commands, and Exit last.
TEST_F(MainWindowTest, FileMenuSharesTheToolbarsCommands) {
  MainWindowHarness h(ini);
  MainWindow& w = h.Start();
  QMenu* file = w.documents()->fileMenu();
  QStringList items;
  for (QAction* a : file->actions())
    if (!a->isSeparator()) items << a->text();
  // At least nine items must exist, so that the first seven and a distinct last item can be
  // checked.
  ASSERT_GE(items.size(), 9);
  EXPECT_EQ(items.mid(0, 7),
            (QStringList{"&New...", "&Open...", "Open &Recent", "&Reload", "&Save", "Save &As...", "&Close"}));
  EXPECT_EQ(items.last(), "E&xit");
  // Each name yields both "<name>Action" and "<name>ToolButton". The button's default action is
  // the same QAction as the menu's, so enabling one enables the other.
  for (const char* name : {"New", "Open", "Reload", "Save", "SaveAs", "Close", "Exit"}) {
    QAction* a = w.fileAction(QString(name) + "Action");
    ASSERT_NE(a, nullptr) << name;
    EXPECT_TRUE(file->actions().contains(a)) << name;
    EXPECT_EQ(w.toolButton(QString(name) + "ToolButton")->defaultAction(), a) << name;
  }
  EXPECT_EQ(w.fileAction("OpenAction")->shortcut(), QKeySequence(QKeySequence::Open));
  EXPECT_EQ(w.fileAction("ExitAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
  EXPECT_FALSE(w.fileAction("SaveAction")->isEnabled()) << "nothing to save yet";

  // The menu item opens as the button does.
  h.dialogs.open_names = {QString::fromStdString(RealPlug("yeyus_usa_codeplug.rdt"))};
  w.fileAction("OpenAction")->trigger();
  EXPECT_EQ(h.workspace.slot_list[0].model, kMD380);
  EXPECT_TRUE(w.fileAction("SaveAction")->isEnabled());
  EXPECT_TRUE(w.toolButton("SaveToolButton")->isEnabled());
  // Exit closes the window at once because the opened codeplug is unmodified.
  w.fileAction("ExitAction")->trigger();
  EXPECT_FALSE(w.isVisible());
}

// A double click on the toolbar beside its buttons opens the Settings window.
TEST_F(MainWindowTest, DoubleClickOnTheToolbarOpensSettings) {
  MainWindowHarness h(ini);
  MainWindow& w = h.Start();
  auto* bar = w.findChild<QToolBar*>("ToolBar");
  ASSERT_NE(bar, nullptr);
  // A point four pixels inside the right edge at mid-height. The ASSERT makes sure no button sits
  // there, so the double click lands on the toolbar itself.
  QPoint empty(bar->width() - 4, bar->height() / 2);
  ASSERT_EQ(bar->childAt(empty), nullptr) << "the toolbar has room beside its buttons";
  EXPECT_FALSE(w.settingsDialog()->isVisible());
  QTest::mouseDClick(bar, Qt::LeftButton, {}, empty);
  EXPECT_TRUE(w.settingsDialog()->isVisible());
  // A double click on a button is the button's.
  w.settingsDialog()->close();
  // The slot button takes this double click, and the Settings window stays closed.
  QTest::mouseDClick(w.slotButton(1), Qt::LeftButton);
  EXPECT_FALSE(w.settingsDialog()->isVisible());
}

TEST_F(MainWindowTest, SlotsKeepTheirCodeplugsAndDriveVfoAndRadio) {
  MainWindowHarness h(ini);
  MainWindow& w = h.Start();
  h.dialogs.open_names = {QString::fromStdString(RealPlug("barc_BARC_ver1.6.0.rdt"))};
  Click(w, "OpenToolButton");
  // Slot 1 is empty, so switching to it hides the pages.
  QTest::mouseClick(w.slotButton(1), Qt::LeftButton);
  EXPECT_EQ(h.workspace.selected_slot, 1);
  EXPECT_FALSE(w.pagesVisible());
  h.dialogs.open_names = {QString::fromStdString(RealPlug("yeyus_usa_codeplug.rdt"))};
  Click(w, "OpenToolButton");
  // Slot 1 now holds the MD380 file, which has no VFO tab. Returning to slot 0's UV-class codeplug
  // shows the tab again.
  EXPECT_FALSE(w.pageControl()->isTabVisible(kPageVFO));
  EXPECT_TRUE(w.toolButton("RadioToolButton")->isEnabled());
  QTest::mouseClick(w.slotButton(0), Qt::LeftButton);
  EXPECT_TRUE(w.pageControl()->isTabVisible(kPageVFO));
  EXPECT_TRUE(w.toolButton("RadioToolButton")->isEnabled());
  EXPECT_EQ(h.prompter.Count("ask"), 0) << "switching slots never asks";
  EXPECT_EQ(h.workspace.slot_list[1].model, kMD380);
}

// A newcomer with no codeplug yet reads the radio: Radio works on an empty slot and Read Codeplug
// fills it with the radio's own model; writing waits for a codeplug and says so.
TEST_F(MainWindowTest, RadioReadsIntoAnEmptySlot) {
  ::setenv("VARNHOLT_SIMULATED_RADIO", "1", 1);
  ::setenv("VARNHOLT_SIMULATED_RADIO_MODEL", "MD-UV390", 1);
  // The simulated-radio variables are unset right after Start, so they affect only what happens
  // while the window is built and started.
  MainWindowHarness h(ini);
  MainWindow& w = h.Start();
  ::unsetenv("VARNHOLT_SIMULATED_RADIO");
  ::unsetenv("VARNHOLT_SIMULATED_RADIO_MODEL");
  // The dialog already exists as a child of the window before Radio shows it.
  auto* dialog = w.findChild<ProgramRadioDialog*>();
  ASSERT_NE(dialog, nullptr);
  // A zero-delay timer fires only once the event loop runs, which is after Click below has opened
  // the dialog. The lambda drives the dialog and closes it with Esc, and the checks after Click
  // rely on the dialog having run by then.
  QTimer::singleShot(0, dialog, [&] {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
    // Picks up the simulated MD-UV390 radio the environment asked for.
    dialog->ScanUsbDevices();
    auto* write = dialog->findChild<QPushButton*>("WriteCodeplugRadioBitBtn");
    EXPECT_FALSE(write->isEnabled());
    EXPECT_TRUE(write->toolTip().contains("Greyed out: the slot is empty.")) << write->toolTip().toStdString();
    QSignalSpy finished(dialog, &ProgramRadioDialog::JobFinished);
    QTest::mouseClick(dialog->findChild<QPushButton*>("ReadCodeplugRadioBitBtn"), Qt::LeftButton);
    // The read runs as a job; JobFinished is awaited for up to 20 s before Write is checked again.
    EXPECT_TRUE(finished.wait(20000));
    EXPECT_TRUE(write->isEnabled());
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  Click(w, "RadioToolButton");
  EXPECT_EQ(h.workspace.slot_list[0].model, kMDUV390);
  EXPECT_TRUE(w.pagesVisible());
  EXPECT_TRUE(w.pageControl()->isTabVisible(kPageVFO));
  EXPECT_TRUE(h.prompter.shown.empty()) << h.prompter.Last();
}

TEST_F(MainWindowTest, ExitAsksOncePerModifiedSlotAndSettingsPersist) {
  // The UV-class file has names with trailing blanks, so opening it would count as a change:
  // use a copy that was opened and saved once.
  std::string uv = dir.file("barc.rdt");
  {
    // Builds the saved copy with its own workspace and fake UI, outside any window. A return of 0
    // is what this test takes for success in both calls.
    Workspace workspace;
    test::FakeUi ui;
    ui.prompter.answers = {true};
    ASSERT_EQ(OpenCodeplugFile(workspace, 0, RealPlug("barc_BARC_ver1.6.0.rdt"), true, ui.ui()), 0);
    ASSERT_EQ(SaveCodeplug(workspace, 0, uv, ui.ui()), 0);
  }
  {
    MainWindowHarness h(ini);
    MainWindow& w = h.Start();
    for (int slot : {0, 1, 2, 3}) {
      w.SelectSlot(slot);
      // slot % 2 gives the UV copy to slots 0 and 2 and the MD380 file to slots 1 and 3.
      h.dialogs.open_names = {QString::fromStdString(slot % 2 ? RealPlug("yeyus_usa_codeplug.rdt") : uv)};
      Click(w, "OpenToolButton");
    }
    // Flipping one bit marks slot index 2, the one the user sees as slot 3, as modified.
    h.workspace.slot_list[2].image[0x40235 + 40] ^= 0x01;  // slot 3 modified
    h.prompter.choices = {2};                              // Cancel
    EXPECT_FALSE(h.Close());
    // Only one slot is modified, so Close asks once, naming that slot's file.
    ASSERT_EQ(h.prompter.Count("choose"), 1);
    EXPECT_EQ(h.prompter.shown.back().text, "Save the changes to barc.rdt before closing? [Save] [Discard] [Cancel]");
    EXPECT_TRUE(w.isVisible());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(h.workspace.slot_list[i].loaded());
    // The decimal sign changes how numbers are shown; the title's version keeps its full stops.
    w.SetDecimalSign(',');
    EXPECT_TRUE(w.windowTitle().contains("v0.1.0")) << "a version is no number: the sign leaves it alone";
    w.pageControl()->setCurrentIndex(kPageGPS);
    h.prompter.choices = {1};  // Discard
    // Discard closes without saving slot 2's change; the settings written on the way out are what
    // the second window reads.
    EXPECT_TRUE(h.Close());
  }
  // The next start reopens all four and remembers the sign, slot and tab.
  MainWindowHarness again(ini);
  MainWindow& w = again.Start();
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(again.workspace.slot_list[i].loaded()) << i;
  EXPECT_EQ(again.workspace.decimal_sign, ',');
  // Slot 3 was the last one selected in the opening loop.
  EXPECT_EQ(again.workspace.selected_slot, 3);
  EXPECT_TRUE(w.slotButton(3)->isChecked());
  EXPECT_EQ(w.pageControl()->currentIndex(), kPageGPS);
  // The bit flip was discarded, so slot 2 reopens unmodified from the saved file.
  EXPECT_FALSE(again.workspace.IsModified(2)) << "reopened from the file";
  EXPECT_EQ(again.workspace.slot_list[2].file_name, uv);
}

TEST_F(MainWindowTest, IniSelectedIsClampedAndUnopenableFilesAreKept) {
  test::WriteFileBytes(ini, {});
  std::string text =
      "[CodePlug]\nSelected=7\nFile3=" + dir.file("gone.rdt") + "\nFile0=" + RealPlug("echicken_default1.rdt") + "\n";
  test::WriteFileBytes(ini, std::vector<uint8_t>(text.begin(), text.end()));
  MainWindowHarness h(ini);
  MainWindow& w = h.Start();
  // Selected=7 is clamped to the last slot, 3.
  EXPECT_EQ(h.workspace.selected_slot, 3);
  EXPECT_TRUE(w.slotButton(3)->isChecked());
  EXPECT_TRUE(h.prompter.shown.empty()) << "start-up reopens silently";
  EXPECT_FALSE(h.workspace.slot_list[3].loaded());
  // The missing file leaves slot 3 empty but keeps its name, which is why Reload stays enabled.
  EXPECT_EQ(h.workspace.slot_list[3].file_name, dir.file("gone.rdt"));
  EXPECT_TRUE(w.toolButton("ReloadToolButton")->isEnabled());
  EXPECT_TRUE(h.workspace.slot_list[0].loaded());
  w.SaveSettings();
  // Saving the settings keeps the unopenable file's key rather than dropping it.
  EXPECT_EQ(IniFile::Load(ini).GetString("CodePlug", "File3", ""), dir.file("gone.rdt"));
  test::WriteFileBytes(ini, std::vector<uint8_t>(text.begin(), text.end()));
  // Selected=-2 is below range and is clamped up to slot 0.
  text = "[CodePlug]\nSelected=-2\n";
  test::WriteFileBytes(ini, std::vector<uint8_t>(text.begin(), text.end()));
  MainWindowHarness h2(ini);
  h2.Start();
  EXPECT_EQ(h2.workspace.selected_slot, 0);
}

TEST_F(MainWindowTest, SettingsWindowAndPopup) {
  MainWindowHarness h(ini);
  MainWindow& w = h.Start();
  w.ShowSettingsWindow();
  SettingsDialog* s = w.settingsDialog();
  ASSERT_TRUE(s->isVisible());
  QLineEdit* https = s->UrlEdit(kUrlHttpsDmrId);
  // The box shows the location with one leading blank.
  EXPECT_EQ(https->text().toStdString(), " " + DefaultUrls()[kUrlHttpsDmrId]);
  https->selectAll();
  // The blanks around the typed text are trimmed, and the location is stored as it is typed,
  // without any confirmation.
  QTest::keyClicks(https, "  https://ids.example.net/users.csv  ");
  EXPECT_EQ(h.workspace.urls[kUrlHttpsDmrId], "https://ids.example.net/users.csv");
  // Clicking the toggle switches the decimal sign to a comma at once.
  QTest::mouseClick(s->DPToggleSwitch(), Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_EQ(h.workspace.decimal_sign, ',');
  EXPECT_TRUE(w.windowTitle().contains("v0.1.0")) << "the comma is for numbers, not for the version";
  EXPECT_FALSE(w.windowTitle().contains("v0,1,0"));
  // Default fills the box but does not by itself change the stored location.
  QTest::mouseClick(s->DefaultButton(kUrlHttpsDmrId), Qt::LeftButton);
  EXPECT_EQ(https->text().toStdString(), " " + DefaultUrls()[kUrlHttpsDmrId]);
  EXPECT_EQ(h.workspace.urls[kUrlHttpsDmrId], "https://ids.example.net/users.csv");
  // Closing the Settings window writes both values to the ini under the keys checked below.
  s->close();
  EXPECT_EQ(IniFile::Load(ini).GetString("URL", "URL_HTTPS_DMR_ID_Database", ""), "https://ids.example.net/users.csv");
  EXPECT_EQ(IniFile::Load(ini).GetString("Misc", "DecimapPoint", ""), ",");

  // Popup: beep switched on sounds at once; the menu shows the current state.
  h.workspace.warning_beep = false;
  QAction* beep = MenuAction(w.settingsMenu(), "Warning beep");
  beep->trigger();
  EXPECT_TRUE(h.workspace.warning_beep);
  EXPECT_EQ(h.beeper.beeps, 1);
  EXPECT_TRUE(s->WarningBeepToggleSwitch()->isChecked()) << "an open Settings window follows";
  // This menu item sets the full stop back, and the open Settings window's toggle follows it.
  MenuAction(w.settingsMenu(), "Show decimal point as a Full Stop 0.00")->trigger();
  EXPECT_EQ(h.workspace.decimal_sign, '.');
  EXPECT_FALSE(s->DPToggleSwitch()->isChecked());
}

TEST_F(MainWindowTest, StyleChosenInSettingsIsAppliedAndSaved) {
  MainWindowHarness h(ini);
  MainWindow& w = h.Start();
  w.ShowSettingsWindow();
  QListWidget* list = w.settingsDialog()->GUIStyleListBox();
  ASSERT_GT(list->count(), 0);
  QListWidgetItem* fusion = nullptr;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->text() == "Fusion") fusion = list->item(i);
  ASSERT_NE(fusion, nullptr);
  // Clicks the centre of the Fusion row inside the list's viewport. The choice is saved to the ini
  // at once, with no need to close the dialog.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(fusion).center());
  EXPECT_EQ(IniFile::Load(ini).GetString("Misc", "Style", ""), "Fusion");
}

TEST_F(MainWindowTest, StatusBarProgress) {
  MainWindowHarness h(ini);
  MainWindow& w = h.Start();
  EXPECT_FALSE(w.progressBar()->isVisible());
  // Value 5 of maximum 10; the two blanks on each side of the text show as one.
  w.progress().ShowStatus("  Reading  ", 5, 10);
  EXPECT_TRUE(w.progressBar()->isVisible());
  EXPECT_EQ(w.progressBar()->value(), 5);
  EXPECT_EQ(w.progressBar()->maximum(), 10);
  EXPECT_EQ(w.statusText()->text(), " Reading ");
  // Moves the bar to 7 without changing the maximum of 10.
  w.progress().SetProgress(7, 0);
  EXPECT_EQ(w.progressBar()->value(), 7);
  // Hiding the progress also clears the status text.
  w.progress().HideProgress();
  EXPECT_FALSE(w.progressBar()->isVisible());
  EXPECT_EQ(w.statusText()->text(), "");
}

TEST_F(MainWindowTest, BasicPageNeverWritesAndTp660ShowsNoModel) {
  MainWindowHarness h(ini);
  h.keyboard.ctrl_alt = true;
  MainWindow& w = h.Start();
  std::vector<uint8_t> tp = h.workspace.Template(TemplateId::BLANK_MD390);
  // Six bytes copy "TP660" with its terminating NUL over the blank MD390 template's model string.
  std::memcpy(tp.data() + kModelStringOffset, "TP660", 6);
  test::WriteFileBytes(dir.file("tp.rdt"), tp);
  h.dialogs.open_names = {QString::fromStdString(dir.file("tp.rdt"))};
  Click(w, "OpenToolButton");
  ASSERT_EQ(h.workspace.slot_list[0].model, kTP660);
  EXPECT_FALSE(w.toolButton("RadioToolButton")->isEnabled());
  EXPECT_EQ(w.toolButton("RadioToolButton")->toolTip(),
            "Read/Write directly from/to the radio \nGreyed out: TP660 codeplugs are not read or written over USB.");
  auto* basic = static_cast<BasicPage*>(w.page(kPageBasic));
  // TP660 is not among the combo's entries, so nothing is selected.
  EXPECT_EQ(basic->ModelNameComboBox()->currentIndex(), -1);
  EXPECT_FALSE(w.pageControl()->isTabVisible(kPageVFO));
  auto before = h.workspace.slot_list[0].image;
  // Repeated refreshes and a programmatic change of the band combo must leave the image byte for
  // byte the same and the slot unmodified.
  for (int i = 0; i < 3; ++i) w.RefreshAllPages();
  basic->FrequencyRangeAComboBox()->setCurrentIndex(0);  // shown only: a band is stored when the user picks it
  EXPECT_EQ(h.workspace.slot_list[0].image, before);
  EXPECT_FALSE(h.workspace.IsModified(0));
}

// The New menu and the model picker name the radios alike (the picker with its trailing blank).
TEST_F(MainWindowTest, NewMenuAndModelPickerNameTheModelsAlike) {
  MainWindowHarness h(ini);
  MainWindow& w = h.Start();
  QStringList menu;
  for (QAction* a : w.newMenu()->actions())
    if (!a->isSeparator() && a->text() != "Cancel") menu << a->text();
  ModelPickerDialog picker;
  QStringList offered;
  // The timer fires inside PickAt's dialog loop: it reads the offered entries and then dismisses
  // the picker with Esc.
  QTimer::singleShot(0, [&] {
    QComboBox* combo = picker.RadioTypeComboBox();
    // The picker's texts carry a trailing blank, which is trimmed before comparing.
    for (int i = 0; i < combo->count(); ++i) offered << combo->itemText(i).trimmed();
    QTest::keyClick(&picker, Qt::Key_Escape);
  });
  picker.PickAt(QPoint(30, 30));
  EXPECT_EQ(menu, offered);
  EXPECT_EQ(menu.size(), 9);  // MD-380 and MD-390 in two bands each
}

// F1 lists the keys; the list names every key the window answers. Help > About shows the
// version with full stops whatever the decimal sign.
TEST_F(MainWindowTest, HelpMenuListsTheKeysAndTellsAbout) {
  MainWindowHarness h(ini);
  MainWindow& w = h.Start();
  // The comma is set first so that About has to show the version with full stops in spite of it.
  w.SetDecimalSign(',');
  QTest::keyClick(&w, Qt::Key_F1);
  auto* keys = w.findChild<KeyboardShortcutsDialog*>("KeyboardShortcutsDialog");
  ASSERT_NE(keys, nullptr);
  EXPECT_TRUE(keys->isVisible());
  EXPECT_FALSE(keys->isModal());
  QStringList listed;
  for (int r = 0; r < keys->table()->rowCount(); ++r)
    if (QTableWidgetItem* item = keys->table()->item(r, 0)) listed << item->text();
  // Saves a screenshot of the key list dialog as keyboard-shortcuts.png.
  test::SaveShot(*keys, "keyboard-shortcuts.png");
  EXPECT_TRUE(listed.contains("F1"));
  EXPECT_TRUE(listed.contains("Ctrl+S"));
  // A key counts as listed when it equals any key of any KeyboardShortcut entry.
  auto known = [](const QKeySequence& key) {
    for (const KeyboardShortcut& k : KeyboardShortcuts())
      for (const QKeySequence& listed_key : k.keys)
        if (listed_key == key) return true;
    return false;
  };
  // Every QShortcut and every shortcut of every QAction under the window must appear in the list,
  // so a new key cannot be added without listing it.
  for (QShortcut* s : w.findChildren<QShortcut*>())
    EXPECT_TRUE(known(s->key())) << s->key().toString().toStdString() << " is missing from the list";
  for (QAction* a : w.findChildren<QAction*>())
    for (const QKeySequence& key : a->shortcuts())
      EXPECT_TRUE(known(key)) << key.toString().toStdString() << " (" << a->text().toStdString() << ") is missing";

  QAction* about = MenuAction(w.helpMenu(), "About Varnholt");
  ASSERT_NE(about, nullptr);
  about->trigger();
  auto* box = w.findChild<QMessageBox*>("AboutBox");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->windowTitle(), "About Varnholt");
  EXPECT_TRUE(box->text().contains("<b>Varnholt</b> 0.1.0")) << box->text().toStdString();
  box->close();
}

// At the window's first size the Buttons page shows its one-touch list's last caption whole.
TEST_F(MainWindowTest, ButtonsPageShowsItsCaptionsWhole) {
  MainWindowHarness h(ini);
  MainWindow& w = h.Start();
  // Resized to the window's default size, the size at which captions must fit.
  w.resize(MainWindow::kDefaultWidth, MainWindow::kDefaultHeight);
  ASSERT_TRUE(w.OpenFileCommand(QString::fromStdString(RealPlug("yeyus_usa_codeplug.rdt"))));
  w.pageControl()->setCurrentIndex(kPageButtons);
  // Lets the page lay out its table before the header sections are measured.
  QApplication::processEvents();
  auto* list = w.page(kPageButtons)->findChild<QTableWidget*>("OneTouchAccessListView");
  ASSERT_NE(list, nullptr);
  QHeaderView* header = list->horizontalHeader();
  // Each column must start inside the viewport, end within its width, and be at least as wide as
  // its caption's text.
  for (int c = 0; c < list->columnCount(); ++c) {
    const QString caption = list->horizontalHeaderItem(c)->text();
    EXPECT_GE(header->sectionViewportPosition(c), 0) << caption.toStdString();
    EXPECT_LE(header->sectionViewportPosition(c) + header->sectionSize(c), list->viewport()->width())
        << caption.toStdString();
    EXPECT_GE(header->sectionSize(c), header->fontMetrics().horizontalAdvance(caption)) << caption.toStdString();
  }
}

TEST(ModelPicker, FillsTheListAndReturnsTheChoice) {
  ModelPickerDialog picker;
  // The timer runs once PickAt has shown the dialog and is waiting for an answer.
  QTimer::singleShot(0, [&] {
    QComboBox* combo = picker.RadioTypeComboBox();
    EXPECT_EQ(combo->count(), 9);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(combo->itemText(0), "MD380 400-480 MHz");
    EXPECT_EQ(combo->itemText(3), "MD390 136-174 MHz");
    EXPECT_EQ(combo->itemText(5), "MD-UV390");
    // Entry 3, MD390 136-174 MHz, gives MD390 with band 0, the same value the New menu's 136-174
    // MHz items expect.
    combo->setCurrentIndex(3);
    QTest::mouseClick(picker.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
  });
  NewModelChoice vhf = picker.PickAt(QPoint(30, 30));
  EXPECT_EQ(vhf.model, kMD390);
  EXPECT_EQ(vhf.band, 0);
  QTimer::singleShot(0, [&] {
    // Entry 5, MD-UV390, has no band in its name and returns band -1.
    picker.RadioTypeComboBox()->setCurrentIndex(5);
    QTest::mouseClick(picker.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
  });
  NewModelChoice uv = picker.PickAt(QPoint(30, 30));
  EXPECT_EQ(uv.model, kMDUV390);
  EXPECT_EQ(uv.band, -1);
  // Esc cancels the picker, which returns model 0.
  QTimer::singleShot(0, [&] { QTest::keyClick(&picker, Qt::Key_Escape); });
  EXPECT_EQ(picker.PickAt(QPoint(30, 30)).model, 0);
}

}  // namespace
}  // namespace varnholt
