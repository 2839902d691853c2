// The window on a small screen (1024 x 700: a small laptop, or a window beside a terminal):
// every page of every kind of radio shows all of its controls without a sideways scroll bar,
// the tab row stays where it is when another tab is chosen, and the wide lists keep the
// columns chosen in their column menus.
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "app/TabStrip.h"
#include "editors/DtmfPage.h"
#include "editors/EditorPage.h"
#include "editors/ListPage.h"
#include "editors/RepeatersPage.h"
#include "gui/GuiFixture.h"
#include "gui/LayoutCheck.h"
#include "gui/MainWindowFixture.h"
#include "gui/SettingsPagesShots.h"

namespace varnholt {
namespace {

using namespace test;

TEST(SmallScreen, EveryPageFitsWithoutSidewaysScrollingOrCutControls) {
  TempDir dir;
  MainWindowHarness h(dir.file("varnholt.ini"));
  MainWindow& w = h.Start();
  w.resize(1024, 700);
  Settle();
  struct Plug {
    const char* file;  // a real codeplug, or nullptr for a new one of `model`
    int model;
  };
  // Each button panel, both zone layouts, the VFO page and the Dual Band panel.
  const Plug plugs[] = {
      {"barc_BARC_ver1.6.0.rdt", 0}, {"yeyus_usa_codeplug.rdt", 0}, {nullptr, kMD2017}, {nullptr, kMD9600}};
  for (const Plug& plug : plugs) {
    SCOPED_TRACE(plug.file ? plug.file : NewModelName(plug.model));
    h.prompter.answers = {true, true};
    if (plug.file)
      ASSERT_TRUE(w.OpenFileCommand(QString::fromStdString(TestDataPath(std::string("codeplugs/") + plug.file))));
    else
      w.NewCommand(plug.model);
    for (int i = 0; i < kPageCount; ++i) {
      if (!w.pageControl()->isTabVisible(i)) continue;
      ShowPage(w, i);
      EXPECT_EQ(Joined(LayoutProblems(&w)), "") << w.pageControl()->tabText(i).toStdString();
      // Pictures of the UV-class pages, to look at (with VARNHOLT_SHOTS_DIR set).
      if (plug.file && std::string(plug.file) == "barc_BARC_ver1.6.0.rdt") {
        const std::string name =
            "small-screen-" + w.pageControl()->tabText(i).toLower().replace(' ', '-').toStdString();
        SaveShot(w, (name + ".png").c_str());
      }
    }
  }
}

// The tab captions stay where they are whichever tab is chosen (the chosen one is bold).
TEST(SmallScreen, TabRowStaysPutWhenTheTabChanges) {
  TempDir dir;
  MainWindowHarness h(dir.file("varnholt.ini"));
  MainWindow& w = h.Start();
  w.NewCommand(kMDUV390);
  for (QSize size : {QSize(MainWindow::kDefaultWidth, MainWindow::kDefaultHeight), QSize(1024, 700)}) {
    w.resize(size);
    Settle();
    std::vector<QRect> first;
    for (int i = 0; i < kPageCount; ++i) {
      QTest::mouseClick(w.pageControl()->tabButton(i), Qt::LeftButton);
      Settle();
      std::vector<QRect> now;
      for (int t = 0; t < kPageCount; ++t) now.push_back(w.pageControl()->tabButton(t)->geometry());
      if (first.empty()) first = now;
      for (int t = 0; t < kPageCount; ++t)
        EXPECT_EQ(now[t], first[t]) << size.width() << ": tab " << t << " with tab " << i << " chosen";
    }
  }
}

// The repeater and DTMF system lists show what their column menus chose, also after a restart.
TEST(SmallScreen, WideListsKeepTheColumnsChosenInTheirMenus) {
  TempDir dir;
  const std::string ini = dir.file("varnholt.ini");
  auto choose = [](QTableView* list, ColumnChooser* chooser, const QString& caption) {
    QHeaderView* header = list->horizontalHeader();
    emit header->customContextMenuRequested(QPoint(4, 4));
    Settle();
    for (QAction* a : chooser->menu()->actions())
      if (a->text() == caption) {
        a->trigger();
        chooser->menu()->close();
        return;
      }
    ADD_FAILURE() << caption.toStdString() << " is not in the column menu";
  };
  {
    MainWindowHarness h(ini);
    MainWindow& w = h.Start();
    auto* repeaters = static_cast<RepeatersPage*>(w.page(kPageRepeaters));
    auto* dtmf = static_cast<DtmfPage*>(w.page(kPageDTMF));
    // At first: the offset and the coordinates in the menu, the digit timings too.
    EXPECT_TRUE(repeaters->listView()->isColumnHidden(4));
    EXPECT_TRUE(repeaters->listView()->isColumnHidden(13));
    EXPECT_FALSE(repeaters->listView()->isColumnHidden(3));
    EXPECT_TRUE(dtmf->systemList()->isColumnHidden(DtmfPage::kDuration));
    EXPECT_FALSE(dtmf->systemList()->isColumnHidden(DtmfPage::kDKey));
    choose(repeaters->listView(), repeaters->columnChooser(), "Offset MHz");
    choose(repeaters->listView(), repeaters->columnChooser(), "Country");
    choose(dtmf->systemList(), dtmf->systemColumns(), "Digit Duration Time");
    EXPECT_FALSE(repeaters->listView()->isColumnHidden(4));
    EXPECT_TRUE(repeaters->listView()->isColumnHidden(9));
    EXPECT_FALSE(dtmf->systemList()->isColumnHidden(DtmfPage::kDuration));
    EXPECT_TRUE(h.Close());
  }
  MainWindowHarness h(ini);
  MainWindow& w = h.Start();
  auto* repeaters = static_cast<RepeatersPage*>(w.page(kPageRepeaters));
  auto* dtmf = static_cast<DtmfPage*>(w.page(kPageDTMF));
  EXPECT_FALSE(repeaters->listView()->isColumnHidden(4));
  EXPECT_TRUE(repeaters->listView()->isColumnHidden(9));
  EXPECT_TRUE(repeaters->listView()->isColumnHidden(13));
  EXPECT_FALSE(dtmf->systemList()->isColumnHidden(DtmfPage::kDuration));
  EXPECT_TRUE(dtmf->systemList()->isColumnHidden(DtmfPage::kInterval));
  // A choice from another version naming columns that are not there is taken for what it names.
  repeaters->columnChooser()->setHiddenText(QStringLiteral("4,99,x,,-1,0"));
  EXPECT_EQ(repeaters->columnChooser()->hiddenText(), "4");
  EXPECT_FALSE(repeaters->listView()->isColumnHidden(0));
}

}  // namespace
}  // namespace varnholt
