// What users expect of a Linux desktop program, and faults found by trying the program as a new
// user would: the check window, recent files, drop, command-line files, keys, window geometry,
// context menus and the mouse wheel.
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QWheelEvent>
#include <filesystem>

#include "app/CheckDialog.h"
#include "app/TabStrip.h"
#include "app/UndoController.h"
#include "codeplug/ChannelBlock.h"
#include "editors/BasicPage.h"
#include "editors/ChannelsPage.h"
#include "editors/ListPage.h"
#include "editors/ZonesPage.h"
#include "gui/GuiFixture.h"
#include "gui/MainWindowFixture.h"
#include "support/IniFile.h"

namespace varnholt {
namespace {

using namespace test;

// Each test gets its own temporary directory and settings file, so recent files and geometry never
// carry over between tests.
struct Desktop : ::testing::Test {
  TempDir dir;
  std::string ini = dir.file("varnholt.ini");
  // Copies a named test codeplug into the temporary directory, so opening and saving never touch
  // the shared test data.
  std::string Copy(const char* name) {
    std::string copy = dir.file(name);
    std::filesystem::copy_file(TestDataPath(std::string("codeplugs/") + name), copy);
    return copy;
  }
  // Returns the texts of the non-separator actions, in menu order.
  static QStringList MenuTexts(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions())
      if (!a->isSeparator()) out << a->text();
    return out;
  }
};

TEST_F(Desktop, CheckWindowListsFindingsAndADoubleClickGoesToTheRecord) {
  MainWindowHarness h(ini);
  MainWindow& w = h.Start();
  // `open_names` queues the paths the stubbed open dialog will return, one for each OpenCommand.
  h.dialogs.open_names = {QString::fromStdString(Copy("yeyus_usa_codeplug.rdt"))};
  w.OpenCommand();
  QTest::mouseClick(w.toolButton("CheckToolButton"), Qt::LeftButton);
  CheckDialog* form = w.checkDialog();
  ASSERT_TRUE(form->isVisible());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  QTreeWidget* list = form->findingsList();
  // The tree has one top-level row for each finding the dialog holds.
  ASSERT_EQ(list->topLevelItemCount(), static_cast<int>(form->findings().size()));
  EXPECT_TRUE(form->summary()->text().startsWith("Slot 1: 3 error(s), "));
  QTreeWidgetItem* error = nullptr;
  // Stops at the first row whose severity text is "Error".
  for (int i = 0; i < list->topLevelItemCount() && !error; ++i)
    if (list->topLevelItem(i)->text(0) == "Error") error = list->topLevelItem(i);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->text(1), "Digi Rx Groups");
  // Scrolling first makes the item's rectangle visible, so a click at its centre lands on it.
  list->scrollToItem(error);
  QRect r = list->visualItemRect(error);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
  // A single click selects the item, and the double click then goes to the page and record of the
  // finding.
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
  Settle();
  EXPECT_EQ(w.pageControl()->currentIndex(), kPageRxGroups);
  auto* groups = static_cast<MemberListPage*>(w.page(kPageRxGroups));
  EXPECT_EQ(SelectedRows(groups->recordList()), std::vector<int>{0});
}

TEST_F(Desktop, WriteWithErrorsAsksFirstAndWarningsOnlyInform) {
  GuiFixture f;
  LoadReal(f.workspace, "yeyus_usa_codeplug.rdt");
  QStringList log;
  auto to_log = [&](const QString& line) { log << line; };
  // The prompter's reply, here No, makes CheckBeforeWrite return false.
  EXPECT_FALSE(CheckBeforeWrite(f.ctx, 0, to_log)) << "No to the question: nothing is written";
  ASSERT_EQ(f.prompter.Count("ask"), 1);
  EXPECT_EQ(
      f.prompter.Last().rfind("The codeplug check found 3 errors the radio may trip over:\n\nDigi Rx Groups: ", 0), 0u);
  f.prompter.answers = {true};
  EXPECT_TRUE(CheckBeforeWrite(f.ctx, 0, to_log));

  // This codeplug has warnings only, so the check asks nothing. The question count stays at 2, one
  // from each earlier call, and the warnings go to the log as a single line.
  LoadReal(f.workspace, "yeyus_MD2017-G0NEF-UK.rdt", 1);  // warnings only
  EXPECT_TRUE(CheckBeforeWrite(f.ctx, 1, to_log));
  EXPECT_EQ(f.prompter.Count("ask"), 2);
  ASSERT_EQ(log.size(), 1);
  EXPECT_TRUE(log[0].contains("warning(s)"));
}

TEST_F(Desktop, RecentFilesAreKeptInOrderAndReopenFromTheMenu) {
  std::string a = Copy("echicken_default1.rdt"), b = Copy("yeyus_04_Oct_2017.rdt");
  {
    MainWindowHarness h(ini);
    MainWindow& w = h.Start();
    EXPECT_EQ(MenuTexts(w.recentMenu()), QStringList{"No recent files"});
    // Opening a, b and then a again leaves {a, b}. The reopened file moves to the top and is not
    // listed twice.
    h.dialogs.open_names = {QString::fromStdString(a), QString::fromStdString(b), QString::fromStdString(a)};
    w.OpenCommand();
    w.OpenCommand();
    w.OpenCommand();  // opened again: moves to the top, not listed twice
    EXPECT_EQ(w.recentFiles(), (QStringList{QString::fromStdString(a), QString::fromStdString(b)}));
    // Entries are numbered from 1 with a mnemonic ampersand, followed by two spaces and the full
    // path.
    EXPECT_EQ(MenuTexts(w.recentMenu()).first(), "&1  " + QString::fromStdString(a));
    EXPECT_EQ(w.toolButton("OpenToolButton")->menu(), w.recentMenu());
    // Closing writes the list to the settings file, which the check below reads back.
    h.Close();
  }
  EXPECT_EQ(IniFile::Load(ini).GetString("Recent", "File2", ""), b);
  MainWindowHarness h(ini);
  MainWindow& w = h.Start();
  ASSERT_EQ(w.recentFiles().size(), 2);
  // Action 1 is b. Opening it loads b into slot 0 and moves it to the top.
  w.recentMenu()->actions().at(1)->trigger();
  EXPECT_EQ(h.workspace.slot_list[0].file_name, b);
  EXPECT_EQ(w.recentFiles().first().toStdString(), b);
}

TEST_F(Desktop, DroppedFileAndCommandLineFilesOpenIntoSlots) {
  std::string a = Copy("echicken_default1.rdt"), b = Copy("barc_BARC_ver1.6.0.rdt");
  MainWindowHarness h(ini);
  // The window is built by hand instead of through Start, so the command-line files are set before
  // it is shown.
  h.window = std::make_unique<MainWindow>(h.workspace, h.prompter, h.beeper, h.keyboard, h.clock, h.dialogs,
                                          MainWindowOptions{QString::fromStdString(ini), "/tmp"});
  h.window->SetCommandLineFiles(
      {QString::fromStdString(a), QString::fromStdString(b), dir.file("missing.rdt").c_str()});
  h.window->show();
  // Startup opens the files after show, so the test waits up to 5 s for it to finish.
  ASSERT_TRUE(QTest::qWaitFor([&] { return h.window->StartupDone(); }, 5000));
  MainWindow& w = *h.window;
  EXPECT_EQ(h.workspace.slot_list[0].file_name, a);
  EXPECT_EQ(h.workspace.slot_list[1].file_name, b);
  EXPECT_FALSE(h.workspace.slot_list[2].loaded());
  EXPECT_NE(h.prompter.Last().find("The file does not exist."), std::string::npos);

  w.SelectSlot(3);
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(b))});
  // The drop is delivered only when the window accepts the drag-enter.
  QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &drop);
  Settle();
  EXPECT_EQ(h.workspace.slot_list[3].file_name, b);
  EXPECT_TRUE(w.pagesVisible());
}

TEST_F(Desktop, CtrlShiftSIsSaveAsOnEveryDesktop) {
  MainWindowHarness h(ini);
  MainWindow& w = h.Start();
  w.NewCommand(kMD390);
  // The new codeplug raises a question about its programming password, and true answers it.
  h.prompter.answers = {true};  // the new MD-380-class codeplug has a programming password
  h.dialogs.save_names = {QString::fromStdString(dir.file("new.rdt"))};
  QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  // Each save dialog consumes one queued name, so an empty queue shows the dialog was asked.
  EXPECT_TRUE(h.dialogs.save_names.empty()) << "the save dialog was asked";
  EXPECT_EQ(h.workspace.slot_list[0].file_name, dir.file("new.rdt"));
  EXPECT_EQ(w.slotButton(0)->text(), "1");
}

TEST_F(Desktop, GeometryIsSavedAsTheFrameAndKeptOnTheScreen) {
  {
    // Stored geometry far off screen and larger than any screen tests how the window clamps it on
    // start.
    IniFile f;
    f.SetInt("MainForm", "Left", 100000);
    f.SetInt("MainForm", "Top", -500);
    f.SetInt("MainForm", "Width", 20000);
    f.SetInt("MainForm", "Height", 20000);
    f.Save(ini);
  }
  MainWindowHarness h(ini);
  MainWindow& w = h.Start();
  QRect avail = w.screen()->availableGeometry();
  // Size is capped by the available screen, but never below 970 × 545.
  EXPECT_LE(w.width(), std::max(970, avail.width()));
  EXPECT_LE(w.height(), std::max(545, avail.height()));
  EXPECT_GE(w.pos().y(), avail.top());
  // The left edge lies no further right than where the window still fits on the screen.
  EXPECT_LE(w.pos().x(), std::max(avail.left(), avail.right() + 1 - w.width()));
  w.move(40, 60);
  w.SaveSettings();
  IniFile saved = IniFile::Load(ini);
  // Left and Top must match pos(), the frame position that move() takes, so a restart puts the
  // window back where it was.
  EXPECT_EQ(saved.GetInt("MainForm", "Left", -1), w.pos().x()) << "the frame's position, restored by move()";
  EXPECT_EQ(saved.GetInt("MainForm", "Top", -1), w.pos().y());
}

TEST_F(Desktop, RightClickInAListOpensItsOwnMenuNeverTheSettingsMenu) {
  MainWindowHarness h(ini);
  MainWindow& w = h.Start();
  h.dialogs.open_names = {QString::fromStdString(Copy("barc_BARC_ver1.6.0.rdt"))};
  w.OpenCommand();
  // Sends a context-menu event at (10, 10) of the target, as a right mouse click would.
  auto right_click = [](QWidget* target) {
    QPoint p(10, 10);
    QContextMenuEvent e(QContextMenuEvent::Mouse, p, target->mapToGlobal(p));
    QApplication::sendEvent(target, &e);
    Settle();
  };
  w.pageControl()->setCurrentIndex(kPageChannels);
  auto* channels = static_cast<ChannelsPage*>(w.page(kPageChannels));
  right_click(channels->listView()->viewport());
  EXPECT_TRUE(channels->popupMenu()->menu()->isVisible());
  EXPECT_FALSE(w.settingsMenu()->isVisible());
  // Menus are hidden after each check, so the next check starts with none open.
  channels->popupMenu()->menu()->hide();

  w.pageControl()->setCurrentIndex(kPageZones);
  auto* zones = static_cast<ZonesPage*>(w.page(kPageZones));
  // A list with no menu of its own must not let the event fall through to the window's settings
  // menu.
  right_click(zones->availableList()->viewport());  // a list without a menu of its own
  EXPECT_FALSE(w.settingsMenu()->isVisible());
  right_click(w.pageControl()->tabButton(0));  // the tabs keep the settings menu
  EXPECT_TRUE(w.settingsMenu()->isVisible());
  w.settingsMenu()->hide();
  EXPECT_EQ(zones->memberList()->model()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "Mode")
      << "the member panes' third column shows the channel mode";
}

TEST_F(Desktop, TheWheelChangesOnlyTheFocusedControl) {
  MainWindowHarness h(ini);
  MainWindow& w = h.Start();
  h.dialogs.open_names = {QString::fromStdString(Copy("barc_BARC_ver1.6.0.rdt"))};
  w.OpenCommand();
  w.pageControl()->setCurrentIndex(kPageChannels);
  auto* channels = static_cast<ChannelsPage*>(w.page(kPageChannels));
  ClickRow(channels->listView(), 0);
  // Flushing the refresher makes the editor controls show row 0 before they are read.
  channels->refresher()->flush();
  auto* ctcss = channels->findChild<QComboBox*>("CTCSS_DCS_DecodeComboBox");
  ASSERT_NE(ctcss, nullptr);
  // The image snapshot shows whether a wheel event changed the codeplug, not just the combo box.
  std::vector<uint8_t> before = h.workspace.slot_list[0].image;
  int index = ctcss->currentIndex();
  auto wheel = [&] {
    QPointF p(5, 5);
    // An angle delta of -120 is one wheel notch downward.
    QWheelEvent e(p, ctcss->mapToGlobal(p), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(ctcss, &e);
    Settle();
  };
  channels->listView()->setFocus();
  wheel();
  EXPECT_EQ(ctcss->currentIndex(), index);
  EXPECT_EQ(h.workspace.slot_list[0].image, before) << "a control the wheel passes over stays as it was";
  // StrongFocus takes focus by click or Tab but not by wheel.
  EXPECT_EQ(ctcss->focusPolicy(), Qt::StrongFocus) << "and the wheel does not give it the focus";
  ctcss->setFocus();
  wheel();
  EXPECT_NE(ctcss->currentIndex(), index) << "with the focus it takes the wheel";
}

TEST_F(Desktop, EmptySlotTextNamesOnlyWhatWorksThere) {
  MainWindowHarness h(ini);
  MainWindow& w = h.Start();
  auto* text = w.findChild<QLabel*>("EmptyState");
  ASSERT_NE(text, nullptr);
  // An empty slot takes a codeplug read from a radio.
  EXPECT_TRUE(w.toolButton("RadioToolButton")->isEnabled());
  EXPECT_TRUE(text->text().contains("<b>Radio</b> to read the codeplug of a radio")) << text->text().toStdString();
  EXPECT_TRUE(text->text().contains("<b>Open</b>"));
}

TEST_F(Desktop, ClampedFrequencySaysSoInTheStatusBar) {
  MainWindowHarness h(ini);
  MainWindow& w = h.Start();
  w.activateWindow();
  // setFocus and Tab move keyboard focus as a user's would only in an active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.NewCommand(kMD390);  // one band, 400-480 MHz
  w.pageControl()->setCurrentIndex(kPageChannels);
  auto* channels = static_cast<ChannelsPage*>(w.page(kPageChannels));
  ClickRow(channels->listView(), 0);
  channels->refresher()->flush();
  auto* rx = channels->findChild<QLineEdit*>("RxFrequencyEdit");
  auto* tx = channels->findChild<QLineEdit*>("TxFrequencyEdit");
  auto* offset = channels->findChild<QLabel*>("OffsetFrequencyLabel");
  rx->setFocus();
  rx->selectAll();
  QTest::keyClicks(rx, "500");
  QTest::keyClick(rx, Qt::Key_Return);
  // This model has one band, 400 to 480 MHz, so 500 is clamped to 480 and the status bar says so.
  EXPECT_EQ(rx->text(), "480.00000");
  EXPECT_EQ(w.statusBar()->currentMessage(), "500 MHz is outside the radio's bands: 480.00000 MHz was stored instead");
  w.statusBar()->clearMessage();
  rx->selectAll();
  // A value inside the band, even with a leading zero, is stored as typed and leaves the status
  // bar empty.
  QTest::keyClicks(rx, "0438.5");  // in the band, leading zero and all: nothing to say
  QTest::keyClick(rx, Qt::Key_Return);
  EXPECT_EQ(rx->text(), "438.50000");
  EXPECT_EQ(w.statusBar()->currentMessage(), "");

  // Tab commits as Enter does: the box and the offset show what was stored at once.
  tx->setFocus();
  tx->selectAll();
  QTest::keyClicks(tx, "430");
  // Tab commits the TX value of 430 before focus moves on.
  QTest::keyClick(tx, Qt::Key_Tab);
  rx->setFocus();
  rx->selectAll();
  QTest::keyClicks(rx, "145.5");
  QTest::keyClick(rx, Qt::Key_Tab);
  EXPECT_EQ(rx->text(), "400.00000");
  // The offset is worked out from the stored values, TX 430 minus RX 400 = +30, not from the 145.5
  // that was typed.
  EXPECT_EQ(offset->text(), "+30.00000") << "from the stored values, not from 145.5";
  EXPECT_EQ(w.statusBar()->currentMessage(),
            "145.5 MHz is outside the radio's bands: 400.00000 MHz was stored instead");
  EXPECT_EQ(ChannelFrequencyText(h.workspace.slot_list[0], 0, false, '.'), "400.00000");
  // Leaving the box with the mouse commits too.
  tx->setFocus();
  tx->selectAll();
  QTest::keyClicks(tx, "9");
  // Clicking the list takes focus from the box and commits "9", which is clamped to 400. TX then
  // equals RX, and after the flush no offset is shown.
  ClickRow(channels->listView(), 0);
  EXPECT_EQ(tx->text(), "400.00000");
  EXPECT_EQ(ChannelFrequencyText(h.workspace.slot_list[0], 0, true, '.'), "400.00000");
  channels->refresher()->flush();
  EXPECT_EQ(offset->text(), "") << "no offset";

  // The VFO page shares the boxes and their commit.
  w.SelectSlot(1);
  w.NewCommand(kMDUV390);  // 400-480 and 136-174 MHz
  w.pageControl()->setCurrentIndex(kPageVFO);
  Settle();
  QWidget* vfo = w.page(kPageVFO);
  auto* vrx = vfo->findChild<QLineEdit*>("RxFrequencyEdit");
  vrx->setFocus();
  vrx->selectAll();
  // 300 lies between this model's two bands, and the test expects 400 to be stored.
  QTest::keyClicks(vrx, "300");
  QTest::keyClick(vrx, Qt::Key_Tab);
  EXPECT_EQ(vrx->text(), "400.00000");
  EXPECT_EQ(w.statusBar()->currentMessage(), "300 MHz is outside the radio's bands: 400.00000 MHz was stored instead");
}

TEST(BasicPage, DeviceIdShowsPrintableCharactersOnly) {
  // The literal is split so that \x01 is not read together with E as one hex escape. The length 7
  // keeps the embedded NUL in the string.
  EXPECT_EQ(PrintableText(QString::fromLatin1("AB\0CD\x01"
                                              "E",
                                              7)),
            "ABCDE");
  // Spaces count as printable and are kept.
  EXPECT_EQ(PrintableText("2017  000123"), "2017  000123");
}

}  // namespace
}  // namespace varnholt
