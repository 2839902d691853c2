// What protects the user's work in the main window: Esc cancels what has the focus before it
// closes anything, closing offers to save, a save declined at the password warning says so,
// opening says what it tidied, and what the status bar says stays there to be read.
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "app/TabStrip.h"
#include "app/UndoController.h"
#include "codeplug/ChannelBlock.h"
#include "editors/ChannelsPage.h"
#include "editors/ContactsPage.h"
#include "editors/DmrIdBrowser.h"
#include "editors/ListPage.h"
#include "editors/RepeatersPage.h"
#include "gui/GuiFixture.h"
#include "gui/MainWindowFixture.h"

namespace varnholt {
namespace {

using namespace test;

struct Guards : ::testing::Test {
  TempDir dir;
  MainWindowHarness h{dir.file("varnholt.ini")};

  MainWindow& Start() {
    MainWindow& w = h.Start();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    return w;
  }
  // A copy of a real codeplug opened into the selected slot as Open does.
  void Open(MainWindow& w, const char* name) {
    std::string copy = dir.file(name);
    std::filesystem::copy_file(TestDataPath(std::string("codeplugs/") + name), copy,
                               std::filesystem::copy_options::overwrite_existing);
    h.dialogs.open_names = {QString::fromStdString(copy)};
    w.OpenCommand();
    ASSERT_TRUE(h.workspace.SelectedSlot()->loaded());
  }
  template <typename Page>
  Page* Show(MainWindow& w, int index) {
    w.pageControl()->setCurrentIndex(index);
    Settle();
    return static_cast<Page*>(w.page(index));
  }
  // Esc as the user presses it: to the widget with the focus.
  static void Esc(QWidget* focus) {
    QTest::keyClick(focus, Qt::Key_Escape);
    Settle();
  }
};

TEST_F(Guards, EscCancelsWhatHasTheFocusAndClosesOnlyWhenNothingTookIt) {
  MainWindow& w = Start();
  Open(w, "yeyus_usa_codeplug.rdt");  // opens unmodified: closing asks nothing
  ASSERT_FALSE(h.workspace.IsModified(0));
  const std::vector<uint8_t> before = h.workspace.slot_list[0].image;

  // The in-place name editor: Esc cancels the edit.
  auto* channels = Show<ChannelsPage>(w, kPageChannels);
  RecordListView* list = channels->listView();
  ClickRow(list, 0);
  QTest::keyClick(list, Qt::Key_Return);
  ASSERT_TRUE(list->nameEditOpen());
  QTest::keyClicks(list->nameEditor(), "Renamed");
  Esc(list->nameEditor());
  EXPECT_FALSE(list->nameEditOpen());
  EXPECT_TRUE(w.isVisible());

  // The search boxes of the channel, contact, DMR ID and repeater lists: Esc clears the text.
  auto* contacts = Show<ContactsPage>(w, kPageContacts);
  auto* repeaters = Show<RepeatersPage>(w, kPageRepeaters);
  QLineEdit* boxes[] = {channels->findChild<QLineEdit*>("SearchBox1"), contacts->searchBox(),
                        contacts->findChild<DmrIdBrowser*>()->searchBox(), repeaters->searchBox()};
  const int pages[] = {kPageChannels, kPageContacts, kPageContacts, kPageRepeaters};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(boxes[i], nullptr);
    Show<QWidget>(w, pages[i]);
    boxes[i]->setFocus();
    QTest::keyClicks(boxes[i], "abc");
    Esc(boxes[i]);
    EXPECT_EQ(boxes[i]->text(), "");
    EXPECT_TRUE(w.isVisible());
  }

  // A menu: Esc closes the menu, not the window.
  QMenu* menu = w.settingsMenu();
  menu->popup(w.mapToGlobal(QPoint(40, 40)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  Esc(menu);
  EXPECT_FALSE(menu->isVisible());
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(h.workspace.slot_list[0].image, before) << "nothing was stored on the way";

  // Nothing takes it: the window closes, as Exit would.
  Show<QWidget>(w, kPageChannels);
  list->setFocus();
  Esc(list);
  EXPECT_FALSE(w.isVisible());
}

// A form field stores as it is typed; Esc takes the typing back and does nothing else. After
// Enter the edit is done, and Esc is the window's again.
TEST_F(Guards, EscInAFormFieldTakesTheTypingBack) {
  MainWindow& w = Start();
  Open(w, "yeyus_usa_codeplug.rdt");
  const std::vector<uint8_t> before = h.workspace.slot_list[0].image;

  QWidget* general = Show<QWidget>(w, kPageGeneral);
  auto* name = general->findChild<QLineEdit*>("RadioNameEdit");
  ASSERT_NE(name, nullptr);
  const QString shown = name->text();
  QTest::mouseClick(name, Qt::LeftButton);
  QTest::keyClicks(name, "XY");
  ASSERT_NE(h.workspace.slot_list[0].image, before) << "the field stores as it is typed";
  Esc(name);
  EXPECT_EQ(name->text(), shown);
  EXPECT_EQ(h.workspace.slot_list[0].image, before);
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(h.prompter.shown.empty()) << h.prompter.Last();
  w.undo()->CommitNow();
  EXPECT_FALSE(w.undo()->CanUndo()) << "the typing and its cancelling leave no step";

  auto* channels = Show<ChannelsPage>(w, kPageChannels);
  ClickRow(channels->listView(), 0);
  channels->refresher()->flush();
  auto* rx = channels->findChild<QLineEdit*>("RxFrequencyEdit");
  auto* offset = channels->findChild<QLabel*>("OffsetFrequencyLabel");
  const QString freq = rx->text();
  const QString shift = offset->text();
  QTest::mouseClick(rx, Qt::LeftButton);
  rx->selectAll();
  QTest::keyClicks(rx, "439.1");
  Esc(rx);
  EXPECT_EQ(rx->text(), freq);
  EXPECT_EQ(offset->text(), shift);
  EXPECT_EQ(h.workspace.slot_list[0].image, before);
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(h.prompter.shown.empty()) << h.prompter.Last();

  rx->selectAll();
  QTest::keyClicks(rx, "439.1");
  QTest::keyClick(rx, Qt::Key_Return);
  Esc(rx);  // the close question, answered by closing it
  EXPECT_EQ(rx->text(), "439.10000");
  EXPECT_EQ(h.prompter.Count("choose"), 1);
  EXPECT_TRUE(w.isVisible());
}

// An outcome stays in the status bar while a hover tip comes and goes, and until the next
// command or edit; Save says where it saved.
TEST_F(Guards, StatusNotesOutlastHoverTipsAndGoAtTheNextAction) {
  MainWindow& w = Start();
  Open(w, "barc_BARC_ver1.6.0.rdt");
  const QString tidied = "barc_BARC_ver1.6.0.rdt: names tidied: 1 trailing blank removed";
  ASSERT_EQ(w.statusBar()->currentMessage(), tidied);
  QToolButton* save = w.toolButton("SaveToolButton");
  QTest::mouseMove(save, QPoint(8, 8));
  Settle();
  EXPECT_EQ(w.statusBar()->currentMessage(), "Save to codeplug file") << "the hover tip shows";
  QTest::mouseMove(w.page(kPageBasic), QPoint(20, 20));
  Settle();
  EXPECT_EQ(w.statusBar()->currentMessage(), tidied) << "and gives the note back";

  QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
  const QString saved = "Saved as " + QString::fromStdString(dir.file("barc_BARC_ver1.6.0.rdt"));
  EXPECT_EQ(w.statusBar()->currentMessage(), saved);
  QTest::mouseMove(save, QPoint(8, 8));
  QTest::mouseMove(w.page(kPageBasic), QPoint(20, 20));
  Settle();
  EXPECT_EQ(w.statusBar()->currentMessage(), saved);

  // Looking around keeps it; an edit is the next action.
  QWidget* general = Show<QWidget>(w, kPageGeneral);
  EXPECT_EQ(w.statusBar()->currentMessage(), saved);
  auto* name = general->findChild<QLineEdit*>("RadioNameEdit");
  QTest::mouseClick(name, Qt::LeftButton);
  QTest::keyClicks(name, "Z");
  w.undo()->CommitNow();
  EXPECT_EQ(w.statusBar()->currentMessage(), "");
  EXPECT_EQ(w.note(), "");
}

TEST_F(Guards, ClosingWithUnsavedChangesOffersSaveDiscardCancel) {
  MainWindow& w = Start();
  w.NewCommand(kMD380);  // new: unsaved, and it carries the factory radio password
  const std::string question =
      "Save the changes to the new codeplug in slot 1 before closing? [Save] [Discard] [Cancel]";

  h.prompter.choices = {2};  // Cancel
  EXPECT_FALSE(h.Close());
  EXPECT_EQ(h.prompter.shown.back().kind, "choose");
  EXPECT_EQ(h.prompter.shown.back().text, question);

  // Save: a new codeplug asks for its name; the password warning's default (No, what Enter
  // gives) leaves it unsaved, the window open and a note where the user looks.
  h.prompter.choices = {0};
  h.prompter.answers = {false};
  h.dialogs.save_names = {QString::fromStdString(dir.file("new.rdt"))};
  EXPECT_FALSE(h.Close());
  EXPECT_FALSE(std::filesystem::exists(dir.file("new.rdt")));
  EXPECT_EQ(h.prompter.shown.back().text, kPasswordWarning);
  EXPECT_EQ(w.statusBar()->currentMessage(), "Not saved");
  EXPECT_TRUE(w.isVisible());

  // Save, Yes to the warning: saved, and the window closes.
  h.prompter.choices = {0};
  h.prompter.answers = {true};
  h.dialogs.save_names = {QString::fromStdString(dir.file("new.rdt"))};
  EXPECT_TRUE(h.Close());
  EXPECT_TRUE(std::filesystem::exists(dir.file("new.rdt")));
  EXPECT_FALSE(h.workspace.IsModified(0));
}

TEST_F(Guards, SaveDeclinedAtThePasswordWarningSaysNotSavedAndDiscardCloses) {
  MainWindow& w = Start();
  w.NewCommand(kMD390);
  w.statusBar()->clearMessage();
  h.prompter.answers = {false};
  h.dialogs.save_names = {QString::fromStdString(dir.file("p.rdt"))};
  QTest::mouseClick(w.toolButton("SaveAsToolButton"), Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_EQ(h.prompter.shown.back().text, kPasswordWarning);
  EXPECT_EQ(w.statusBar()->currentMessage(), "Not saved");
  EXPECT_FALSE(std::filesystem::exists(dir.file("p.rdt")));

  h.prompter.answers = {true};
  h.dialogs.save_names = {QString::fromStdString(dir.file("p.rdt"))};
  QTest::mouseClick(w.toolButton("SaveAsToolButton"), Qt::LeftButton, {}, QPoint(8, 8));
  ASSERT_TRUE(std::filesystem::exists(dir.file("p.rdt")));
  h.workspace.slot_list[0].image[h.workspace.slot_list[0].channels + 40] ^= 1;  // a change
  w.statusBar()->clearMessage();
  h.prompter.answers = {false};
  QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);  // Save, declined at the warning
  EXPECT_EQ(w.statusBar()->currentMessage(), "Not saved");
  h.prompter.choices = {1};  // Discard
  EXPECT_TRUE(h.Close());
}

TEST_F(Guards, OpeningSaysWhatTheNameTidyingChanged) {
  MainWindow& w = Start();
  Open(w, "barc_BARC_ver1.6.0.rdt");
  EXPECT_TRUE(h.workspace.IsModified(0)) << "a trailing blank was removed";
  EXPECT_EQ(w.statusBar()->currentMessage(), "barc_BARC_ver1.6.0.rdt: names tidied: 1 trailing blank removed");
  w.statusBar()->clearMessage();
  w.SelectSlot(1);
  Open(w, "yeyus_usa_codeplug.rdt");
  EXPECT_FALSE(h.workspace.IsModified(1));
  EXPECT_EQ(w.statusBar()->currentMessage(), "") << "nothing tidied, nothing to say";
  // Reload says it again.
  w.SelectSlot(0);
  h.prompter.answers = {true};  // discard the tidying
  QTest::keyClick(&w, Qt::Key_F5);
  EXPECT_EQ(w.statusBar()->currentMessage(), "barc_BARC_ver1.6.0.rdt: names tidied: 1 trailing blank removed");
}

}  // namespace
}  // namespace varnholt
