// The window in another language (a made-up catalogue): captions of the core's tables show
// translated, and what the window stores or decides never depends on a text it shows.
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "app/CheckDialog.h"
#include "app/HelpWindows.h"
#include "app/TabStrip.h"
#include "app/UndoController.h"
#include "codeplug/GeneralSettingsBlock.h"
#include "editors/ChannelsPage.h"
#include "editors/GeneralPage.h"
#include "editors/GroupListsPage.h"
#include "editors/ListPage.h"
#include "editors/PageHelpers.h"
#include "editors/ZonesPage.h"
#include "gui/FakeCatalogue.h"
#include "gui/GuiFixture.h"
#include "gui/MainWindowFixture.h"

namespace varnholt {
namespace {

using namespace test;

// A caption is found by its text, without the blanks around it, or by its pattern when a
// number is in it; what the catalogue does not have stays as it is.
TEST(Captions, TranslatedByTextOrByThePatternOfTheirNumber) {
  FakeCatalogue catalogue({{"Caption", "None", "Keine"},
                           {"Caption", "Group call", "Gruppenruf"},
                           {"Caption", "%1 secs", "%1 s"},
                           {"Caption", "utc %1 hour", "UTC %1 Std."},
                           {"Caption", "Unknown %1", "Unbekannt %1"}});
  const std::pair<const char*, const char*> cases[] = {
      {"None", "Keine"},
      {"None ", "Keine "},  // the blank that lines a list up stays
      {" Group call", " Gruppenruf"},
      {"30 secs", "30 s"},
      {"1200 secs ", "1200 s "},
      {"utc +10 hour", "UTC +10 Std."},
      {"utc  -5 hour", "UTC  -5 Std."},  // the padding before a one-digit hour goes with the number
      {"Unknown 3", "Unbekannt 3"},
      {"300 ms", "300 ms"},  // no pattern for it: as it is
      {"DB0ABC", "DB0ABC"},
      {"1 secs 2 secs", "1 secs 2 secs"},  // two numbers: no pattern
      {"", ""},
      {"   ", "   "},
  };
  for (const auto& [english, shown] : cases) EXPECT_EQ(Caption(english), QString::fromUtf8(shown)) << english;
}

TEST(Captions, StayEnglishWithoutACatalogue) {
  EXPECT_EQ(Caption("None "), "None ");
  EXPECT_EQ(Caption("30 secs"), "30 secs");
}

// The member lists' third column says a channel's mode on the channel pages and a contact's ID
// on the group page, whatever the lists' titles say in the language.
TEST(TranslatedWindow, MemberListsNameTheirThirdColumnByTheirPage) {
  FakeCatalogue catalogue({{"varnholt::ZonesPage", "Channel Members", "Mitglieder"},
                           {"varnholt::ZonesPage", "Mode", "Betriebsart"},
                           {"varnholt::GroupListsPage", "Contact Members", "Channel-Mitglieder"},
                           {"varnholt::RecordListView", "Digital", "Digitalfunk"}});
  GuiFixture f;
  f.Blank(kMD390);
  ZonesPage zones(f.ctx);
  GroupListsPage groups(f.ctx);
  EXPECT_EQ(zones.memberList()->model()->headerData(2, Qt::Horizontal).toString(), "Betriebsart");
  EXPECT_EQ(zones.availableList()->model()->headerData(2, Qt::Horizontal).toString(), "Betriebsart");
  EXPECT_EQ(groups.memberList()->model()->headerData(2, Qt::Horizontal).toString(), "ID");
  EXPECT_EQ(ChannelModeName(2, QStringLiteral("?%1")), "Digitalfunk");
  EXPECT_EQ(ChannelModeName(7, QStringLiteral("?%1")), "?7");
}

// A setting's list shows its items translated and stores the item's code.
TEST(TranslatedWindow, SettingListsShowCaptionsTranslatedAndStoreCodes) {
  FakeCatalogue catalogue(
      {{"Caption", "None", "Keine"}, {"Caption", "Digital", "Digitalton"}, {"Caption", "Analogue", "Analogton"}});
  GuiFixture f;
  f.Blank(kMD390);
  GeneralPage page(f.ctx);
  Show(page);
  page.Reload();
  auto* tone = page.findChild<QComboBox*>("TalkPermitToneComboBox");
  ASSERT_NE(tone, nullptr);
  EXPECT_EQ(tone->itemText(0), "Keine");
  EXPECT_EQ(tone->itemText(1), "Digitalton");
  const int analogue = tone->findText("Analogton");
  ASSERT_GE(analogue, 0);
  tone->setCurrentIndex(analogue);
  emit tone->activated(analogue);
  EXPECT_EQ(ReadSettingValue(f.slot(), general_settings::kTalkPermitTone), 2u);
}

struct TranslatedMainWindow : ::testing::Test {
  TempDir dir;
  MainWindowHarness h{dir.file("varnholt.ini")};
};

// The codeplug check names pages in English; the window finds them under their translated tabs.
TEST_F(TranslatedMainWindow, GoesToACheckedPageWhateverItsTabSays) {
  FakeCatalogue catalogue({{"varnholt::MainWindow", "Channels", "Kanäle"}, {"varnholt::MainWindow", "Zones", "Zonen"}});
  MainWindow& w = h.Start();
  w.NewCommand(kMD390);
  EXPECT_EQ(w.pageControl()->tabText(kPageChannels), "Kanäle");
  EXPECT_EQ(ShownPage("Zones"), "Zonen");
  EXPECT_EQ(ShownPage("Digi Contacts"), "Digi Contacts");
  EXPECT_EQ(ShownPage("No such page"), "No such page");
  w.GoToRecord("Channels", 0);
  Settle();
  EXPECT_EQ(w.pageControl()->currentIndex(), kPageChannels);
  w.GoToRecord("Zones", -1);
  EXPECT_EQ(w.pageControl()->currentIndex(), kPageZones);
}

// A step names what was deleted and how many, whatever the Delete button says.
TEST_F(TranslatedMainWindow, UndoCountsWhatATranslatedDeleteButtonDeleted) {
  FakeCatalogue catalogue({{"varnholt::ChannelsPage", "Delete", "Löschen"},
                           {"varnholt::UndoController", "delete", "löschen"},
                           {"varnholt::UndoController", "channels", "Kanäle"},
                           {"varnholt::UndoController", "%1 %2 %3", "%2 %3 %1"},
                           {"varnholt::UndoController", "Undo %1", "%1 rückgängig"}});
  MainWindow& w = h.Start();
  std::string copy = dir.file("barc.rdt");
  std::filesystem::copy_file(TestDataPath("codeplugs/barc_BARC_ver1.6.0.rdt"), copy);
  h.dialogs.open_names = {QString::fromStdString(copy)};
  w.OpenCommand();
  w.pageControl()->setCurrentIndex(kPageChannels);
  Settle();
  auto* page = static_cast<ChannelsPage*>(w.page(kPageChannels));
  ClickRow(page->listView(), 2);
  ClickRow(page->listView(), 4, Qt::ShiftModifier);
  h.prompter.answers = std::deque<bool>(10, true);
  auto* button = page->findChild<QPushButton*>("DeleteButton");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "Löschen");
  QTest::mouseClick(button, Qt::LeftButton);
  for (int i = 0; i < 4; ++i) QApplication::processEvents();
  EXPECT_EQ(w.undoAction()->text(), "3 Kanäle löschen rückgängig");
}

// Key names follow the desktop's language (Qt's own catalogue names the keys).
TEST_F(TranslatedMainWindow, ShortcutsListAndTipsNameKeysInTheLanguage) {
  FakeCatalogue catalogue({{"QShortcut", "Ctrl", "Strg"}, {"QShortcut", "Shift", "Umschalt"}});
  MainWindow& w = h.Start();
  QStringList shown;
  for (const KeyboardShortcut& k : KeyboardShortcuts()) shown << k.KeysText();
  EXPECT_TRUE(shown.contains("Strg+S")) << shown.join(" | ").toStdString();
  EXPECT_TRUE(shown.contains("Strg+Tab, Strg+Umschalt+Tab")) << shown.join(" | ").toStdString();
  EXPECT_TRUE(shown.contains("Umschalt+click, Strg+click, drag")) << shown.join(" | ").toStdString();
  EXPECT_TRUE(w.toolButton("UndoToolButton")->toolTip().endsWith("(Strg+Z)"))
      << w.toolButton("UndoToolButton")->toolTip().toStdString();
}

}  // namespace
}  // namespace varnholt
