// The shared list machinery on its own: member list pairs, deferred refresh, titles.
#include <QPushButton>

#include "editors/ListPage.h"
#include "gui/GuiFixture.h"

namespace varnholt {
namespace {

using namespace test;

// Two record lists sit side by side on a bare widget, with no page around them, and each is paired
// with the other for drag and drop. The available list gets ten rows and the member list three.
struct Pair {
  QWidget root;
  RecordTableModel* available_model;
  RecordTableModel* member_model;
  RecordListView* available;
  RecordListView* members;
  Pair() {
    // Column 0 shows the one-based row number. Every other column reads Item followed by the
    // zero-based row.
    auto cell = [](int row, int col) {
      return col == 0 ? QString::number(row + 1) : QStringLiteral("Item %1").arg(row);
    };
    available_model = new RecordTableModel({"No.", "Name"}, cell, &root);
    member_model = new RecordTableModel({"No.", "Name"}, cell, &root);
    available = new RecordListView(&root);
    members = new RecordListView(&root);
    available->setModel(available_model);
    members->setModel(member_model);
    // Pairing goes both ways, so each list is set up as the other's drag-and-drop partner.
    available->pairForDragAndDrop(members);
    members->pairForDragAndDrop(available);
    available->setGeometry(0, 0, 300, 400);
    members->setGeometry(300, 0, 300, 400);
    available_model->setRowCount(10);
    member_model->setRowCount(3);
    root.resize(600, 400);
    root.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&root));
  }
};

TEST(ListPage, DraggableListsStillSelectByDragging) {
  Pair p;
  EXPECT_TRUE(p.available->model()->flags(p.available->model()->index(0, 0)) & Qt::ItemIsDragEnabled);
  // Rows can be dragged, yet a press on unselected row 2 and a move to row 5 selects rows 2 to 5
  // instead of starting a drag.
  DragSelect(p.available, 2, 5, 0);
  EXPECT_EQ(SelectedRows(p.available), (std::vector<int>{2, 3, 4, 5}));
  // A press on a selected row is the start of a drag, not a new selection.
  QTest::mousePress(p.available->viewport(), Qt::LeftButton, {}, CellCenter(p.available, 3, 0));
  // No anchor is set, so the press did not begin a new range selection.
  EXPECT_EQ(p.available->dragAnchor(), -1);
  // The release ends the press, so no mouse button is left held down.
  QTest::mouseRelease(p.available->viewport(), Qt::LeftButton, {}, CellCenter(p.available, 3, 0));
}

TEST(ListPage, RowCountChangesKeepTheRowsThatStay) {
  Pair p;
  // Rows 1, 2 and 8 are selected. Shrinking to five rows drops row 8, and growing again to seven
  // does not bring it back.
  SelectRows(p.available, {1, 2, 8}, 2);
  p.available_model->setRowCount(5);
  EXPECT_EQ(SelectedRows(p.available), (std::vector<int>{1, 2}));
  p.available_model->setRowCount(7);
  EXPECT_EQ(SelectedRows(p.available), (std::vector<int>{1, 2}));
  // Select all then covers all seven rows.
  SelectAllItems(p.available);
  EXPECT_EQ(SelectedRows(p.available).size(), 7u);
  UnselectAllItems(p.available);
  EXPECT_TRUE(SelectedRows(p.available).empty());
}

TEST(ListPage, DeferredRefreshMergesPosts) {
  int runs = 0;
  bool rebuilt = false;
  int scrolled = -1;
  // The callback records how often it ran and with which arguments.
  DeferredRefresh r([&](bool rebuild, int scroll) {
    ++runs;
    rebuilt = rebuild;
    scrolled = scroll;
  });
  // Three posts come before the event loop runs, and nothing runs until Settle. Then there is one
  // run, with rebuild true and scroll 4 from the middle post, which the later plain post does not
  // undo.
  r.post();
  r.post(true, 4);
  r.post();
  EXPECT_EQ(runs, 0);
  Settle();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(rebuilt);
  EXPECT_EQ(scrolled, 4);
}

TEST(ListPage, TitlesAndNameFilters) {
  // A used list shows its count and limit, plus the selection count when that is non-zero, each
  // part ending in spaces. An unused list shows the limit-only form, here with the full stop
  // option.
  EXPECT_EQ(ListTitle("Channels", true, 5, 1000, 2), "Channels  used 5 of 1000  2 selected ");
  EXPECT_EQ(ListTitle("Channels", true, 12, 1000, 0), "Channels  used 12 of 1000 ");
  EXPECT_EQ(ListTitle("Groups", false, 0, 250, 0, {.full_stop = true}), "Groups .. up to 250. ");
  // NoHighOrQuotes refuses the bar and the double quote. NoHigh allows the bar, refuses character
  // 0xE9 and accepts character 8.
  EXPECT_TRUE(NameCharacterAccepted(QChar('a'), NameFilter::NoHighOrQuotes));
  EXPECT_FALSE(NameCharacterAccepted(QChar('|'), NameFilter::NoHighOrQuotes));
  EXPECT_FALSE(NameCharacterAccepted(QChar('"'), NameFilter::NoHighOrQuotes));
  EXPECT_TRUE(NameCharacterAccepted(QChar('|'), NameFilter::NoHigh));
  EXPECT_FALSE(NameCharacterAccepted(QChar(0xE9), NameFilter::NoHigh));
  EXPECT_TRUE(NameCharacterAccepted(QChar(8), NameFilter::NoHigh));
}

TEST(ListPage, TickDelayRunsAfterOneSecondOfTicks) {
  PageTicker ticker;
  int runs = 0;
  // A 1000 ms delay on the ticker. Restarting it sets the ticker running.
  TickDelay delay(&ticker, 1000, [&] { ++runs; });
  delay.restart();
  EXPECT_TRUE(ticker.running());
  // After 40 ticks the restart begins the wait again. Forty more ticks are still too few, and the
  // 41st tick after the restart runs the action once and lets the ticker stop.
  for (int i = 0; i < 40; ++i) ticker.tick();
  delay.restart();  // typing again starts the second over
  for (int i = 0; i < 40; ++i) ticker.tick();
  EXPECT_EQ(runs, 0);
  ticker.tick();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(ticker.running());
}

}  // namespace
}  // namespace varnholt
