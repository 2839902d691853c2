// Undo and redo driven as a person would: edits on the channel, contact and zone pages, then
// the Edit menu's items, the toolbar buttons and the keys.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "app/TabStrip.h"
#include "app/UndoController.h"
#include "codeplug/ChannelBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/ZoneBlock.h"
#include "editors/ChannelsPage.h"
#include "editors/ContactsPage.h"
#include "editors/GeneralPage.h"
#include "editors/ListPage.h"
#include "editors/ToggleSwitch.h"
#include "editors/ZonesPage.h"
#include "gui/GuiFixture.h"
#include "gui/MainWindowFixture.h"

namespace varnholt {
namespace {

using namespace test;

// Main window with its settings file in a temporary directory. w is set by Open, so each test
// calls Open first.
struct UndoWindow : ::testing::Test {
  TempDir dir;
  MainWindowHarness h{dir.file("varnholt.ini")};
  MainWindow* w = nullptr;

  // Opens a copy of a real codeplug into slot 1, as the Open button does.
  void Open(const char* name) {
    w = &h.Start();
    std::string copy = dir.file(name);
    // A copy is opened so that SaveCommand writes into the temporary directory and leaves the test
    // data alone.
    std::filesystem::copy_file(TestDataPath(std::string("codeplugs/") + name), copy);
    h.dialogs.open_names = {QString::fromStdString(copy)};
    w->OpenCommand();
    // The opened codeplug lands in slot_list[0], the slot the window labels "1".
    ASSERT_TRUE(h.workspace.slot_list[0].loaded());
    // Opening may tidy the names; saved, the slot starts unmodified.
    h.prompter.answers = {true};
    // The queued yes answers the save's question. Afterwards the slot is unmodified, so any later
    // modified mark comes from the test's own edits.
    w->SaveCommand();
    ASSERT_FALSE(h.workspace.IsModified(0));
    h.prompter.answers.clear();
  }
  template <typename Page>
  Page* Show(int index) {
    // Settle lets the page reload before it is returned; the static_cast assumes the tab at index
    // holds a Page.
    w->pageControl()->setCurrentIndex(index);
    Settle();
    return static_cast<Page*>(w->page(index));
  }
  // The input's handler and what it queued run first; then the step is recorded.
  void Flush() {
    // Four passes, because an edit's handler may queue work that queues more before the step is
    // recorded.
    for (int i = 0; i < 4; ++i) QApplication::processEvents();
  }
  // A live reference to slot 0's bytes; tests copy it to keep a snapshot.
  std::vector<uint8_t>& image() { return h.workspace.slot_list[0].image; }
  QString UndoText() { return w->undoAction()->text(); }
  QString RedoText() { return w->redoAction()->text(); }
};

TEST_F(UndoWindow, DeletingChannelsIsOneStepUndoneAndRedoneByEveryKey) {
  Open("barc_BARC_ver1.6.0.rdt");
  auto* page = Show<ChannelsPage>(kPageChannels);
  RecordListView* list = page->listView();
  const std::vector<uint8_t> saved = image();
  EXPECT_FALSE(w->undoAction()->isEnabled());
  EXPECT_EQ(UndoText(), "Undo");
  EXPECT_EQ(w->slotButton(0)->text(), "1");

  ClickRow(list, 2);
  // Rows 2 to 4, three channels.
  ClickRow(list, 4, Qt::ShiftModifier);
  // Ten yeses cover each question the deletion may raise.
  h.prompter.answers = std::deque<bool>(10, true);  // channels in zones: delete anyway
  QTest::keyClick(list, Qt::Key_Delete);
  Flush();
  const std::vector<uint8_t> deleted = image();
  ASSERT_NE(deleted, saved);
  EXPECT_EQ(UndoText(), "Undo delete 3 channels");
  EXPECT_TRUE(w->toolButton("UndoToolButton")->isEnabled());
  EXPECT_EQ(w->slotButton(0)->text(), "1*");
  EXPECT_EQ(w->modifiedLabel()->text(), " Unsaved changes in slot 1 ");
  // All three channels form one step.
  EXPECT_EQ(w->undo()->history(0).UndoCount(), 1u);

  QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
  Flush();
  EXPECT_EQ(image(), saved);
  // Undoing back to the saved bytes also clears the modified state and the star on the slot
  // button.
  EXPECT_FALSE(h.workspace.IsModified(0)) << "back at the saved state";
  EXPECT_EQ(w->slotButton(0)->text(), "1");
  EXPECT_EQ(w->modifiedLabel()->text(), "");
  // The row count matches the restored codeplug, so the page reloaded after the undo.
  EXPECT_EQ(list->model()->rowCount(), ChannelUsedCount(h.workspace.slot_list[0])) << "the page was refreshed";
  EXPECT_EQ(RedoText(), "Redo delete 3 channels");

  // Ctrl+Y redoes, the toolbar button undoes and Ctrl+Shift+Z redoes again. Each must land exactly
  // on the saved or deleted bytes.
  QTest::keyClick(list, Qt::Key_Y, Qt::ControlModifier);
  Flush();
  EXPECT_EQ(image(), deleted);
  QTest::mouseClick(w->toolButton("UndoToolButton"), Qt::LeftButton);
  Flush();
  EXPECT_EQ(image(), saved);
  QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  Flush();
  EXPECT_EQ(image(), deleted);
  // Still a single step, with nothing left to redo.
  EXPECT_EQ(w->undo()->history(0).UndoCount(), 1u);
  EXPECT_FALSE(w->redoAction()->isEnabled());
}

// The settings pages hold no undo code: what they write is picked up all the same.
TEST_F(UndoWindow, ASettingsPageJoinsTheHistoryWithoutCodeOfItsOwn) {
  Open("barc_BARC_ver1.6.0.rdt");
  auto* page = Show<GeneralPage>(kPageGeneral);
  const std::vector<uint8_t> before = image();
  auto* name = page->findChild<QLineEdit*>("RadioNameEdit");
  ASSERT_NE(name, nullptr);
  name->setFocus();
  name->selectAll();
  QTest::keyClicks(name, "G0ABC");
  Flush();
  ASSERT_NE(image(), before);
  // Five keystrokes collapse into one step.
  EXPECT_EQ(w->undo()->history(0).UndoCount(), 1u);
  EXPECT_TRUE(h.workspace.IsModified(0));

  QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
  Flush();
  EXPECT_EQ(image(), before);
  EXPECT_FALSE(h.workspace.IsModified(0)) << "back at the saved bytes";
  // The field is reloaded from the undone bytes.
  EXPECT_NE(name->text(), "G0ABC") << "the page shows the undone value";
  QTest::keyClick(name, Qt::Key_Y, Qt::ControlModifier);
  Flush();
  EXPECT_EQ(name->text(), "G0ABC");
}

TEST_F(UndoWindow, TypingIntoAFieldIsOneStepAndCtrlZInTheFieldUndoesIt) {
  Open("barc_BARC_ver1.6.0.rdt");
  auto* page = Show<ChannelsPage>(kPageChannels);
  ClickRow(page->listView(), 0);
  page->refresher()->flush();
  const std::vector<uint8_t> before = image();
  auto* rx = page->findChild<QLineEdit*>("RxFrequencyEdit");
  QString shown = rx->text();
  rx->setFocus();
  rx->selectAll();
  QTest::keyClicks(rx, "0438.5");  // a leading zero is read past
  Flush();
  // The typed value reaches byte 16 of channel 0's record.
  EXPECT_EQ(ReadU32(ChannelRecord(h.workspace.slot_list[0], 0) + 16), 0x43850000u);
  EXPECT_EQ(w->undo()->history(0).UndoCount(), 1u) << "six keys, one step";
  EXPECT_EQ(UndoText(), "Undo edit channel");

  QTest::keyClick(rx, Qt::Key_Z, Qt::ControlModifier);  // the program's undo, not the field's
  Flush();
  EXPECT_EQ(image(), before);
  ClickRow(page->listView(), 0);
  page->refresher()->flush();
  // After the undo and a reselect, the field shows its original text again.
  EXPECT_EQ(rx->text(), shown);

  // A click elsewhere ends the run: typing again in the same field is a new step.
  rx->setFocus();
  rx->selectAll();
  QTest::keyClicks(rx, "439");
  Flush();
  ClickRow(page->listView(), 0);
  page->refresher()->flush();
  rx->setFocus();
  rx->selectAll();
  QTest::keyClicks(rx, "1");
  Flush();
  // The first run was undone, so these two runs are the only steps: two.
  EXPECT_EQ(w->undo()->history(0).UndoCount(), 2u);
}

TEST_F(UndoWindow, ContactDeleteUndoneAndOpenNewCloseStartAfresh) {
  Open("yeyus_04_Oct_2017.rdt");
  auto* page = Show<ContactsPage>(kPageContacts);
  const std::vector<uint8_t> saved = image();
  std::string first = Utf16ToUtf8(ContactName(h.workspace.slot_list[0], 0, false));
  // Deleting contact 0 moves another contact into row 0, which the ASSERT checks.
  ClickRow(page->contactList(), 0);
  h.prompter.answers = {true};
  QTest::keyClick(page->contactList(), Qt::Key_Delete);
  Flush();
  ASSERT_NE(Utf16ToUtf8(ContactName(h.workspace.slot_list[0], 0, false)), first);
  EXPECT_EQ(UndoText(), "Undo delete contact");
  // The Edit menu's first action is Undo.
  w->editMenu()->actions().at(0)->trigger();  // Edit > Undo
  Flush();
  EXPECT_EQ(image(), saved);
  EXPECT_EQ(Utf16ToUtf8(ContactName(h.workspace.slot_list[0], 0, false)), first);

  // Reload and New replace the image: nothing is left to undo or redo.
  w->redoAction()->trigger();
  Flush();
  ASSERT_TRUE(w->undo()->CanUndo());
  h.prompter.answers = {true};  // discard the change
  // Reload replaces the image after the queued yes discards the redone change, which clears both
  // undo and redo.
  w->ReloadCommand();
  EXPECT_FALSE(w->undo()->CanUndo());
  EXPECT_FALSE(w->undo()->CanRedo());
  w->NewCommand(kMD390);
  EXPECT_FALSE(w->undo()->CanUndo());
  // New leaves the slot marked modified because its image was never saved.
  EXPECT_EQ(w->slotButton(0)->text(), "1*") << "a new codeplug has never been saved";
}

TEST_F(UndoWindow, ZoneInsertAndRenameAreStepsOfTheirOwn) {
  Open("yeyus_04_Oct_2017.rdt");
  auto* page = Show<ZonesPage>(kPageZones);
  RecordListView* zones = page->recordList();
  const std::vector<uint8_t> saved = image();
  int count = CountZones(h.workspace.slot_list[0]);
  ClickRow(zones, 0);
  // With row 0 selected, Insert adds one zone as one step.
  QTest::mouseClick(page->insertButton(), Qt::LeftButton);
  Flush();
  EXPECT_EQ(CountZones(h.workspace.slot_list[0]), count + 1);
  EXPECT_EQ(UndoText(), "Undo insert zone");
  const std::vector<uint8_t> inserted = image();

  ClickRow(zones, 0);
  // Return on a selected zone opens the in-place name editor.
  QTest::keyClick(zones, Qt::Key_Return);
  ASSERT_TRUE(zones->nameEditOpen());
  zones->nameEditor()->selectAll();
  QTest::keyClicks(zones->nameEditor(), "Home");
  QTest::keyClick(zones->nameEditor(), Qt::Key_Return);
  Flush();
  EXPECT_EQ(Utf16ToUtf8(ReadNameField(ZoneRecord(h.workspace.slot_list[0], 0))), "Home");
  // The insert and the rename remain separate steps.
  EXPECT_EQ(w->undo()->history(0).UndoCount(), 2u);

  // Each UndoCommand restores one snapshot, first the inserted state and then the saved one, and
  // the list shrinks back to count.
  w->UndoCommand();
  EXPECT_EQ(image(), inserted);
  w->UndoCommand();
  EXPECT_EQ(image(), saved);
  EXPECT_EQ(zones->model()->rowCount(), count);
}

TEST_F(UndoWindow, EachSlotKeepsItsOwnHistory) {
  Open("barc_BARC_ver1.6.0.rdt");
  // The second slot gets a new codeplug; the window's undo follows the selected slot's history.
  w->SelectSlot(1);
  w->NewCommand(kMD390);
  auto* page = Show<ChannelsPage>(kPageChannels);
  QTest::mouseClick(page->findChild<QPushButton*>("AddButton"), Qt::LeftButton);
  Flush();
  EXPECT_EQ(UndoText(), "Undo add channel");
  EXPECT_TRUE(w->undo()->CanUndo());
  w->SelectSlot(0);
  // slot_list[0] has had no edit since its save.
  EXPECT_FALSE(w->undo()->CanUndo()) << "slot 1 has no steps";
  EXPECT_EQ(UndoText(), "Undo");
  w->SelectSlot(1);
  EXPECT_TRUE(w->undo()->CanUndo());
  // Only the second slot carries the modified mark.
  EXPECT_EQ(w->slotButton(1)->text(), "2*");
  EXPECT_EQ(w->slotButton(0)->text(), "1");
}

// Shift for the capitals, a caret movement, AltGr: one field, one step.
TEST_F(UndoWindow, ModifiersAndCaretKeysDoNotSplitTyping) {
  Open("barc_BARC_ver1.6.0.rdt");
  auto* page = Show<GeneralPage>(kPageGeneral);
  const std::vector<uint8_t> before = image();
  auto* name = page->findChild<QLineEdit*>("RadioNameEdit");
  name->setFocus();
  name->selectAll();
  // The field is emptied first; that keystroke belongs to the same run.
  QTest::keyClick(name, Qt::Key_Delete);
  for (char c : std::string("HELO")) {
    // Shift is pressed and released around each capital, with a flush after it, as a real keyboard
    // sends them; none of these events may start a new step.
    QTest::keyPress(name, Qt::Key_Shift);
    QTest::keyClick(name, c, Qt::ShiftModifier);
    QTest::keyRelease(name, Qt::Key_Shift, Qt::ShiftModifier);
    Flush();
  }
  // Left moves the caret before the O, so L and @ go between L and O: HELO becomes HELL@O.
  QTest::keyClick(name, Qt::Key_Left);
  QTest::keyClick(name, 'L', Qt::ShiftModifier);
  QKeyEvent at(QEvent::KeyPress, Qt::Key_At, Qt::GroupSwitchModifier, QStringLiteral("@"));  // AltGr+Q
  QApplication::sendEvent(name, &at);
  Flush();
  EXPECT_EQ(name->text(), "HELL@O");
  EXPECT_EQ(w->undo()->history(0).UndoCount(), 1u) << "typing into one field is one step";
  w->UndoCommand();
  // One undo returns all of it, including the emptying.
  EXPECT_EQ(image(), before);
}

// Undo and redo show the page and the records they changed, and name the step.
TEST_F(UndoWindow, UndoShowsThePageAndRecordsItChanged) {
  Open("barc_BARC_ver1.6.0.rdt");
  auto* general = Show<GeneralPage>(kPageGeneral);
  auto* name = general->findChild<QLineEdit*>("RadioNameEdit");
  name->setFocus();
  name->selectAll();
  QTest::keyClicks(name, "G0ABC");
  Flush();
  auto* channels = Show<ChannelsPage>(kPageChannels);
  RecordListView* list = channels->listView();
  ClickRow(list, 5);
  // Ctrl-click adds row 7, so rows 5 and 7 are selected.
  ClickRow(list, 7, Qt::ControlModifier);
  channels->refresher()->flush();
  auto* squelch = channels->findChild<QSlider*>("SquelchLevelTrackBar");
  squelch->setFocus();
  // One step right on the squelch slider changes both selected channels as a single step.
  QTest::keyClick(squelch, Qt::Key_Right);
  Flush();
  EXPECT_EQ(UndoText(), "Undo change channel");

  // From the zones page: the channels page comes back with channels 6 and 8 selected.
  auto* zones = Show<ZonesPage>(kPageZones);
  QTest::keyClick(zones->recordList(), Qt::Key_Z, Qt::ControlModifier);
  Flush();
  EXPECT_EQ(w->pageControl()->currentIndex(), kPageChannels);
  EXPECT_EQ(SelectedRows(list), (std::vector<int>{5, 7}));
  EXPECT_EQ(w->statusBar()->currentMessage(), "Undone: change channel");

  // The next undo is the radio name: the General page shows it.
  Show<ZonesPage>(kPageZones);
  // The radio name step is next, and undoing it switches to the General page.
  w->UndoCommand();
  Flush();
  EXPECT_EQ(w->pageControl()->currentIndex(), kPageGeneral);
  EXPECT_EQ(w->statusBar()->currentMessage(), "Undone: edit general settings");
  EXPECT_NE(name->text(), "G0ABC");

  // Redo twice from the zones page: back to the channels, with the same selection.
  Show<ZonesPage>(kPageZones);
  // The first redo replays the name and the second replays the squelch change, so the window ends
  // on the channels page.
  w->RedoCommand();
  w->RedoCommand();
  Flush();
  EXPECT_EQ(w->pageControl()->currentIndex(), kPageChannels);
  EXPECT_EQ(SelectedRows(list), (std::vector<int>{5, 7}));
  EXPECT_EQ(w->statusBar()->currentMessage(), "Redone: change channel");
}

// Switches act on the release of Space; the step and the modified mark come at once.
TEST_F(UndoWindow, ASwitchToggledWithSpaceJoinsTheHistoryAtOnce) {
  Open("barc_BARC_ver1.6.0.rdt");
  auto* page = Show<GeneralPage>(kPageGeneral);
  const std::vector<uint8_t> before = image();
  auto* leds = page->findChild<ToggleSwitch*>("LEDsToggleSwitch");
  ASSERT_NE(leds, nullptr);
  leds->setFocus();
  // A single press and release of Space toggles the switch; the usual flush then records the step.
  QTest::keyClick(leds, Qt::Key_Space);
  Flush();
  ASSERT_NE(image(), before);
  EXPECT_EQ(w->undo()->history(0).UndoCount(), 1u);
  EXPECT_EQ(UndoText(), "Undo change general settings");
  EXPECT_EQ(w->slotButton(0)->text(), "1*");
  w->UndoCommand();
  EXPECT_EQ(image(), before);
}

}  // namespace
}  // namespace varnholt
