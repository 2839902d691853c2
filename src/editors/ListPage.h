// The list machinery every record page shares: a virtual record list that reads the image on
// demand, title counters, the in-place name editor with its character filter, the keyboard
// (Enter, Ctrl+Up/Down with Shift, Delete), move buttons with auto-repeat, drag selection,
// available and member lists with drag and drop between them, the popup menu rules and the
// deferred refresh.
//
// How a page uses it:
//   1. Make a RecordTableModel and give it the column headers and a cell function
//      (record, column) -> text that reads the image; call setRowCount() whenever the number of
//      records in use may have changed (the "rebuild"), invalidate() when only texts changed.
//      A sortable list sets a view order with setOrder() and maps rows to records itself.
//   2. Show it in a RecordListView (multi-selection, whole rows, no built-in editing). Connect
//      its signals: enterPressed -> BeginNameEdit, moveRequested(distance) -> the page's move,
//      deleteRequested -> the page's delete, nameCommitted(row, text) -> write the name.
//      Call enableNameEditing(column, filter) to allow the in-place editor on a column.
//   3. For member pages, make two more views and pair them with pairForDragAndDrop(); drops
//      arrive as rowsDropped(source_view, rows) on the receiving view. Member arrays are
//      changed in core with AddMembers / RemoveMembersAt / CompactMembers (References.h) and
//      MovePlan (RecordOrder.h).
//   4. Create a PageTicker (the page's 25 ms timer) and one MoveRepeater per move button:
//      a click moves by the button's distance (Shift: its shift distance), holding it repeats
//      after 16 ticks and then every 3.
//   5. Post refreshes with DeferredRefresh::post(rebuild, scroll_to); its handler runs once per
//      turn of the event loop and merges what was posted.
//   6. Build the popup with RecordMenu and call its update() before it shows.
// Helpers: SelectAllItems, UnselectAllItems, SelectedRows, SelectRows, ScrollToItem,
// FitDropDownWidth, ListTitle.
#pragma once

#include <QAbstractTableModel>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <vector>

class QAbstractButton;
class QAction;

namespace varnholt {

// ---------------------------------------------------------------- virtual model

class RecordTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using CellText = std::function<QString(int row, int column)>;
  RecordTableModel(QStringList headers, CellText cell, QObject* parent = nullptr);

  // The item count; resets the model only when it changes, otherwise just repaints.
  void setRowCount(int rows);
  // Texts changed (the image was edited): repaint what is visible.
  void invalidate();

  // A view order over the records: row r shows record order[r]. Empty (the default) is record
  // order. The cell function is called with the record, not the row; callers map selections
  // with recordAt() / rowOf(). setRowCount() to another length drops the order.
  void setOrder(std::vector<int> order);
  bool ordered() const { return !order_.empty(); }
  int recordAt(int row) const;  // -1 outside the list
  int rowOf(int record) const;  // -1 outside the list

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Drag support: the rows travel as a private MIME type; the source view is checked on drop.
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  Qt::DropActions supportedDropActions() const override { return Qt::MoveAction | Qt::CopyAction; }
  void setDragEnabled(bool on) { drag_ = on; }

 private:
  QStringList headers_;
  CellText cell_;
  int rows_ = 0;
  std::vector<int> order_;   // row -> record; empty: the same
  std::vector<int> row_of_;  // record -> row, beside order_
  bool drag_ = false;
};

inline constexpr const char* kRowsMimeType = "application/x-varnholt-list-rows";

// ---------------------------------------------------------------- the list view

// Typed characters the name editor refuses.
enum class NameFilter {
  NoHighOrQuotes,  // codes 128 and above, "|" and the double quote (channels, zones, scan lists)
  NoHigh,          // codes 128 and above only (receive group lists)
};
bool NameCharacterAccepted(QChar c, NameFilter filter);

class RecordListView : public QTableView {
  Q_OBJECT
 public:
  explicit RecordListView(QWidget* parent = nullptr);

  // Column of the in-place name editor (-1: none), at most `max_length` characters.
  void enableNameEditing(int column, NameFilter filter, int max_length = 16);
  // Whether an emptied editor still commits (the page then supplies a default text).
  void setEmptyNameCommits(bool on) { empty_commits_ = on; }
  // Opens the editor on a row (any open editor is committed first). Returns false when there
  // is no such row or editing is off.
  bool BeginNameEdit(int row);
  // Commits (true) or cancels the open editor.
  void EndNameEdit(bool commit);
  bool nameEditOpen() const { return editor_ != nullptr && editor_->isVisible(); }
  QLineEdit* nameEditor() const { return editor_; }

  // A drop-down list over a cell (other columns edited in place): items are (text, value);
  // the item carrying `current` is selected. Choosing an item, leaving the list or scrolling
  // commits; Escape cancels.
  bool BeginChoiceEdit(int row, int column, const std::vector<std::pair<QString, int>>& items, int current);
  void EndChoiceEdit(bool commit);
  bool choiceEditOpen() const { return chooser_ != nullptr && chooser_->isVisible(); }
  QComboBox* choiceEditor() const { return chooser_; }

  // Drag and drop between an available and a member list: each accepts drops only from its
  // partner. Drag selection still works when the press lands on an unselected row.
  void pairForDragAndDrop(RecordListView* partner, bool accept_drops = true);
  // Drag selection of the mouse (anchor row, -1 when none).
  int dragAnchor() const { return anchor_; }
  // The width a layout or splitter should give the list first (0: Qt's default).
  void setPreferredWidth(int width) {
    preferred_width_ = width;
    updateGeometry();
  }
  QSize sizeHint() const override;

 signals:
  void enterPressed();
  void moveRequested(int distance);  // Ctrl+Up / Ctrl+Down, 1 or with Shift 10; positive up
  void deleteRequested();
  void nameCommitted(int row, const QString& text);  // trimmed; empty only with setEmptyNameCommits
  void choiceCommitted(int row, int column, int value);
  void rowsDropped(RecordListView* source, const std::vector<int>& rows);
  void selectionChangedByUser();  // any selection change; pages post a refresh

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

 private:
  bool acceptsDrag(QDropEvent* event) const;

  int name_column_ = -1;
  NameFilter filter_ = NameFilter::NoHighOrQuotes;
  int max_length_ = 16;
  bool empty_commits_ = false;
  QLineEdit* editor_ = nullptr;
  int editor_row_ = -1;
  QComboBox* chooser_ = nullptr;
  int chooser_row_ = -1;
  int chooser_column_ = -1;
  QPointer<RecordListView> partner_;
  bool accept_drops_ = false;
  int anchor_ = -1;
  int preferred_width_ = 0;
};

// ---------------------------------------------------------------- selection helpers

// Selects / deselects every item with the view's selection signals held back, then reattached.
void SelectAllItems(QAbstractItemView* view);
void UnselectAllItems(QAbstractItemView* view);
// Selected rows, ascending.
std::vector<int> SelectedRows(const QAbstractItemView* view);
// Selects exactly these rows (signals held back); `current` becomes the current row when >= 0.
void SelectRows(QAbstractItemView* view, const std::vector<int>& rows, int current = -1);
// Scrolls so that `row` comes to the top, limited so that the last page stays full.
void ScrollToItem(QTableView* view, int row);
// The record list of a page: the list with a popup menu of its own (the member and available
// lists have none), else the first list; null when the page has no list.
RecordListView* MainRecordList(QWidget* page);
// Topmost visible row (0 when the list is empty).
int TopVisibleRow(const QTableView* view);
// Widens the drop-down list of a selector to its widest item (plus a scroll bar when needed).
void FitDropDownWidth(QComboBox* box);
// A combo box that fits its drop-down width each time it opens.
class FittingComboBox : public QComboBox {
  Q_OBJECT
 public:
  using QComboBox::QComboBox;
  void showPopup() override;
};

// How a list's title spaces its counters: some pages leave one blank more before "used" or
// before the selected count, and without a codeplug the group and message lists end in a
// full stop.
struct ListTitleStyle {
  bool wide_title = false;     // "<title>   used" rather than "<title>  used"
  bool wide_selected = false;  // "of max   k selected " rather than "of max  k selected "
  bool full_stop = false;      // "<title> .. up to max. " rather than "<title> .. up to max "
};
// "<title>  used n of max " and, when something is selected, "k selected "; without a codeplug
// "<title> .. up to max ". Each part is one sentence of the catalogue with its numbers as
// placeholders.
QString ListTitle(const QString& title, bool loaded, int used, int max, int selected, const ListTitleStyle& style = {});

// A channel's mode as the lists show it: "Auto", "Analogue", "Digital", or for any other stored
// value `unknown` with the value as %1 ("Unknown %1").
QString ChannelModeName(uint32_t mode, const QString& unknown);

// ---------------------------------------------------------------- column menu

// The columns a wide list shows, chosen in a menu on its header (right button; the header's
// tooltip says so). The first column always shows; the columns hidden at first leave a small
// screen room for the others. The choice is kept as text ("3,12,13") in the settings file.
class ColumnChooser : public QObject {
  Q_OBJECT
 public:
  ColumnChooser(QTableView* view, std::vector<int> hidden_at_first);
  QMenu* menu() const { return menu_; }
  // The hidden columns, ascending, as numbers joined by commas; and back, ignoring what names
  // no column (the choice of an older version with fewer columns).
  QString hiddenText() const;
  void setHiddenText(const QString& text);
  void setColumnShown(int column, bool shown);

 signals:
  void changed();

 private:
  void Fill();
  QTableView* view_;
  QMenu* menu_;
};

// ---------------------------------------------------------------- timer, repeat, refresh

// The page's 25 ms timer. It runs only while something counts (a held move button, a search
// waiting for its delay). Tests call tick() directly.
class PageTicker : public QObject {
  Q_OBJECT
 public:
  static constexpr int kIntervalMs = 25;
  explicit PageTicker(QObject* parent = nullptr);
  // Registers a tick handler that returns whether it still needs ticks.
  void addClient(std::function<bool()> on_tick);
  // Starts the timer (a client has something to count).
  void wake();
  void tick();
  bool running() const { return timer_.isActive(); }

 private:
  QTimer timer_;
  std::vector<std::function<bool()>> clients_;
};

// Auto-repeat of one move button: a click moves by `distance` (or `shift_distance` with Shift
// held, unless the click is Click::Plain); holding the left button moves again after 16 ticks,
// then every 3 ticks, reading Shift at each repeat, until the button is released or disabled.
class MoveRepeater : public QObject {
  Q_OBJECT
 public:
  static constexpr int kFirstDelayTicks = 16;
  static constexpr int kRepeatTicks = 3;
  enum class Click { ReadsShift, Plain };
  MoveRepeater(QAbstractButton* button, PageTicker* ticker, int distance, int shift_distance,
               std::function<void(int)> move, Click click = Click::ReadsShift);
  // Where Shift is read; tests replace it.
  static std::function<Qt::KeyboardModifiers()>& Modifiers();
  int counter() const { return counter_; }

 private:
  bool onTick();
  int distanceNow() const;

  QAbstractButton* button_;
  PageTicker* ticker_;
  int distance_;
  int shift_distance_;
  std::function<void(int)> move_;
  Click click_;
  int counter_ = -1;
};

// A countdown on the page ticker: restart() arms it, `run` fires after the delay
// ((delay + interval) / interval ticks: 41 for one second), fire() runs it at once.
class TickDelay : public QObject {
  Q_OBJECT
 public:
  TickDelay(PageTicker* ticker, int delay_ms, std::function<void()> run);
  void restart();
  void fire();
  void cancel() { remaining_ = -1; }
  bool pending() const { return remaining_ >= 0; }

 private:
  PageTicker* ticker_;
  int ticks_;
  std::function<void()> run_;
  int remaining_ = -1;
};

// The private "refresh" message of a page: posts merge until the queued call runs.
class DeferredRefresh : public QObject {
  Q_OBJECT
 public:
  // rebuild: recount the record list; scroll_to: row to bring to the top (-1 none).
  using Handler = std::function<void(bool rebuild, int scroll_to)>;
  explicit DeferredRefresh(Handler handler, QObject* parent = nullptr);
  void post(bool rebuild = false, int scroll_to = -1);
  // Runs a pending refresh now (tests, and before reading the page's state).
  void flush();
  bool pending() const { return pending_; }

 private:
  Handler handler_;
  bool pending_ = false;
  bool rebuild_ = false;
  int scroll_to_ = -1;
};

// ---------------------------------------------------------------- popup menu

// The record list's popup: Copy, Paste, Add, Insert, Delete, [extra actions], Select all,
// [extra selections], Unselect all, Cancel. update() applies the enabling rules.
class RecordMenu : public QObject {
  Q_OBJECT
 public:
  explicit RecordMenu(QWidget* parent);
  QMenu* menu() const { return menu_; }
  QAction* copy = nullptr;
  QAction* paste = nullptr;
  QAction* add = nullptr;
  QAction* insert = nullptr;
  QAction* remove = nullptr;
  QAction* selectAll = nullptr;
  QAction* unselectAll = nullptr;
  QAction* cancel = nullptr;
  // Adds an action after "Select all" (e.g. "Select all analogue channels").
  QAction* addSelectionAction(const QString& text);

  struct State {
    bool loaded = false;
    int items = 0;
    int selected = 0;
    bool full = false;
    bool clipboard_has_format = false;
  };
  void update(const State& s);

 private:
  QMenu* menu_;
  std::vector<QAction*> extra_selections_;
};

}  // namespace varnholt
