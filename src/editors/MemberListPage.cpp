/*
 * A member list editor: a record list on the left (one-based number and an in-place editable name)
 * and one or two bank panels on the right, each pairing an available list with the member list of
 * the one selected record. Actions change the codeplug returned by slot() through core calls, then
 * post a refresh; OnRefresh recounts the record model, rewrites the title, and FillBank recomputes
 * member_numbers and available_numbers, which the bank models' cell functions read by row.
 * UpdateButtons derives every enabled state from the selections and capacities. BuildPage must run
 * before anything posts or flushes a refresh, since it creates the views the refresh handler
 * touches.
 */
#include "editors/MemberListPage.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

#include "codeplug/Encodings.h"
#include "codeplug/MemberEdit.h"
#include "editors/PageHelpers.h"
#include "editors/RecordTransfer.h"

namespace varnholt {

// max_banks is clamped to 1..2 (3 gives 2, 0 gives 1), so banks_ is only indexed below max_banks_;
// the ticker and refresh exist from here, the views only after BuildPage.
MemberListPage::MemberListPage(PageContext& ctx, Texts texts, int max_banks, QWidget* parent)
    : EditorPage(ctx, parent), texts_(std::move(texts)), max_banks_(std::clamp(max_banks, 1, 2)) {
  ticker_ = new PageTicker(this);
  refresh_ = new DeferredRefresh([this](bool rebuild, int scroll_to) { OnRefresh(rebuild, scroll_to); }, this);
}

// Does nothing without a codeplug or a selection.
void MemberListPage::CopyClick() {
  Codeplug* s = slot();
  std::vector<int> sel = selectedRecords();
  if (!s || sel.empty()) return;
  CopyRecordsToClipboard(*s, ClipboardKind(), sel);
}

// An open name edit is committed before the records change under it.
void MemberListPage::PasteClick() {
  Codeplug* s = slot();
  if (!s) return;
  records_->EndNameEdit(true);
  int first = -1;
  int n = PasteRecordsFromClipboard(ctx_, *s, ClipboardKind(), &first);
  if (n <= 0) return;
  // The model is recounted before selecting so the pasted rows exist; rows first..first+n-1 are
  // selected, e.g. first 4 and n 3 selects 4, 5 and 6 with 4 current.
  records_model_->setRowCount(RecordCount(*s));
  std::vector<int> rows;
  for (int i = 0; i < n; ++i) rows.push_back(first + i);
  SelectRows(records_, rows, first);
  // Flushed at once; a paste at row 0 does not scroll, because OnRefresh scrolls only for rows
  // above 0.
  refresh_->post(true, first);
  refresh_->flush();
}

namespace {
QPushButton* ArrowButton(const QString& text, const QString& hint, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setToolTip(hint);
  // The button does not become the default button when focused, so Enter is not turned into its
  // click.
  b->setAutoDefault(false);
  return b;
}

// An arrow between or beside two lists needs no more room than its arrow.
QPushButton* SmallArrowButton(const QString& text, const QString& hint, QWidget* parent) {
  QPushButton* b = ArrowButton(text, hint, parent);
  // The width is the arrow's text advance plus 28 pixels of margin.
  b->setFixedWidth(b->fontMetrics().horizontalAdvance(text) + 28);
  return b;
}

void SetUpView(RecordListView* view, RecordTableModel* model) {
  view->setModel(model);
  view->verticalHeader()->hide();
  // Rows are one font height plus 4 pixels; the row header is hidden.
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
  view->horizontalHeader()->setStretchLastSection(true);
}

// Number and mode (or DMR ID) columns as wide as their widest text, the name taking the rest:
// the list needs no sideways scrolling however narrow the window.
void FitMemberColumns(RecordListView* view, const QString& third_caption, const QString& unknown_mode) {
  // Each fixed column gets the widest of its sample texts plus 16 pixels; stretching the last
  // section is turned off so that the middle (name) column is the one that stretches.
  const QFontMetrics fm = view->fontMetrics();
  QHeaderView* header = view->horizontalHeader();
  auto width = [&](std::initializer_list<QString> texts) {
    int w = 0;
    for (const QString& t : texts) w = std::max(w, fm.horizontalAdvance(t));
    return w + 16;
  };
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Fixed);
  header->setSectionResizeMode(1, QHeaderView::Stretch);
  header->setSectionResizeMode(2, QHeaderView::Fixed);
  view->setColumnWidth(0, width({view->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("9999")}));
  view->setColumnWidth(2, width({third_caption, ChannelModeName(0, {}), ChannelModeName(1, {}), ChannelModeName(2, {}),
                                 unknown_mode, QStringLiteral("16777215")}));
}
}  // namespace

void MemberListPage::BuildPage(QWidget* extra) {
  auto* outer = new QHBoxLayout(this);
  auto* split = new QSplitter(Qt::Horizontal, this);
  outer->addWidget(split);

  // Record list.
  auto* left = new QWidget(split);
  auto* lv = new QVBoxLayout(left);
  lv->setContentsMargins(0, 0, 0, 0);
  title_ = new QLabel(left);
  lv->addWidget(title_);
  // Column 0 is an empty one-pixel column; column 1 shows the record one-based (row 0 shows 1);
  // column 2 reads the name field, empty when the record has none. No view order is set, so the
  // row is the record.
  records_model_ = new RecordTableModel(
      {QString(), tr("No."), tr("Name")},
      [this](int row, int column) -> QString {
        Codeplug* s = slot();
        if (!s) return {};
        if (column == 1) return QString::number(row + 1);
        if (column == 2) {
          const uint8_t* name = RecordNameField(*s, row);
          return name ? QString::fromStdU16String(ReadNameField(name, row + 1)) : QString();
        }
        return {};
      },
      this);
  records_ = new RecordListView(left);
  SetUpView(records_, records_model_);
  records_->setColumnWidth(0, 1);
  records_->setColumnWidth(1, 50);
  // Wide enough for a number and a 16-character name; the member lists beside it get the rest.
  records_->setPreferredWidth(50 + records_->fontMetrics().horizontalAdvance(SampleText("North America 16")) + 40);
  // The name editor uses the page's filter with the default limit of 16 characters.
  records_->enableNameEditing(2, texts_.name_filter);
  lv->addWidget(records_, 1);
  auto* buttons = new QHBoxLayout();
  add_ = ArrowButton(tr("Add"), tr("Add a new entry after the last one"), left);
  insert_ = ArrowButton(tr("Insert"), tr("Insert a new entry before the selected one"), left);
  delete_ = ArrowButton(tr("Delete"), tr("Delete the selected entries"), left);
  delete_->setProperty("undoVerb", QStringLiteral("delete"));
  up_ = SmallArrowButton(QStringLiteral("\u25B2"), tr("Move entry up by 1 place"), left);
  down_ = SmallArrowButton(QStringLiteral("\u25BC"), tr("Move entry down by 1 place"), left);
  for (QPushButton* b : {add_, insert_, delete_, up_, down_}) buttons->addWidget(b);
  lv->addLayout(buttons);
  split->addWidget(left);

  // One or two available/member pairs.
  auto* right = new QWidget(split);
  auto* rv = new QVBoxLayout(right);
  rv->setContentsMargins(0, 0, 0, 0);
  bank_splitter_ = new QSplitter(Qt::Vertical, right);
  const QString third = texts_.target_column;
  // The widest mode a list may show: a stored value without a name.
  const QString unknown_mode = tr("Unknown %1").arg(3);
  for (int b = 0; b < max_banks_; ++b) {
    Bank& bank = banks_[b];
    bank.panel = new QWidget(bank_splitter_);
    auto* pv = new QVBoxLayout(bank.panel);
    pv->setContentsMargins(0, 0, 0, 0);
    if (!texts_.bank_titles[b].isEmpty()) pv->addWidget(new QLabel(texts_.bank_titles[b], bank.panel));
    auto* row = new QHBoxLayout();
    auto* av = new QVBoxLayout();
    av->addWidget(new QLabel(texts_.available_title, bank.panel));
    // Each bank's cell functions capture b by value, so each model reads its own bank's vectors.
    bank.available_model = new RecordTableModel(
        {tr("No."), tr("Name"), third}, [this, b](int r, int column) { return MemberText(b, r, column, false); }, this);
    bank.available = new RecordListView(bank.panel);
    SetUpView(bank.available, bank.available_model);
    bank.available_model->setDragEnabled(true);
    FitMemberColumns(bank.available, third, unknown_mode);
    av->addWidget(bank.available, 1);
    row->addLayout(av, 1);
    auto* arrows = new QVBoxLayout();
    arrows->addStretch();
    bank.add = SmallArrowButton(QStringLiteral("\u25B6"), tr("Add the selected entries to the members"), bank.panel);
    bank.remove = SmallArrowButton(QStringLiteral("\u25C0"), tr("Remove the selected members"), bank.panel);
    arrows->addWidget(bank.add);
    arrows->addWidget(bank.remove);
    arrows->addStretch();
    row->addLayout(arrows);
    auto* mv = new QVBoxLayout();
    bank.title = new QLabel(bank.panel);
    mv->addWidget(bank.title);
    bank.member_model = new RecordTableModel(
        {tr("No."), tr("Name"), third}, [this, b](int r, int column) { return MemberText(b, r, column, true); }, this);
    bank.members = new RecordListView(bank.panel);
    SetUpView(bank.members, bank.member_model);
    bank.member_model->setDragEnabled(true);
    FitMemberColumns(bank.members, third, unknown_mode);
    mv->addWidget(bank.members, 1);
    row->addLayout(mv, 1);
    auto* moves = new QVBoxLayout();
    moves->addStretch();
    bank.up = SmallArrowButton(QStringLiteral("\u25B2"), tr("Move entry up by 1 place"), bank.panel);
    bank.down = SmallArrowButton(QStringLiteral("\u25BC"), tr("Move entry down by 1 place"), bank.panel);
    moves->addWidget(bank.up);
    moves->addWidget(bank.down);
    moves->addStretch();
    row->addLayout(moves);
    pv->addLayout(row, 1);
    bank_splitter_->addWidget(bank.panel);

    // Only the first bank takes drops; a second bank is filled with its buttons.
    bank.available->pairForDragAndDrop(bank.members, b == 0);
    bank.members->pairForDragAndDrop(bank.available, b == 0);
    // A drop on the members from the same bank's available list adds those rows; a drop on the
    // available list from its members removes them; drops from any other view are ignored by the
    // source check.
    connect(bank.members, &RecordListView::rowsDropped, this,
            [this, b](RecordListView* source, const std::vector<int>& rows) {
              if (source == banks_[b].available) AddAvailableRows(b, rows);
            });
    connect(bank.available, &RecordListView::rowsDropped, this,
            [this, b](RecordListView* source, const std::vector<int>& rows) {
              if (source == banks_[b].members) RemoveMemberRows(b, rows);
            });
    // A double-click acts on the whole selection, not only the clicked row.
    connect(bank.available, &QAbstractItemView::doubleClicked, this,
            [this, b](const QModelIndex&) { AddSelectedToMembers(b); });
    connect(bank.members, &QAbstractItemView::doubleClicked, this,
            [this, b](const QModelIndex&) { RemoveSelectedMembers(b); });
    connect(bank.add, &QPushButton::clicked, this, [this, b] { AddSelectedToMembers(b); });
    connect(bank.remove, &QPushButton::clicked, this, [this, b] { RemoveSelectedMembers(b); });
    connect(bank.members, &RecordListView::moveRequested, this, [this, b](int d) { MoveSelectedMembers(b, d); });
    // Selection changes in the bank lists only re-enable buttons; the member numbers themselves
    // are unchanged.
    connect(bank.available, &RecordListView::selectionChangedByUser, this, [this] { UpdateButtons(); });
    connect(bank.members, &RecordListView::selectionChangedByUser, this, [this] { UpdateButtons(); });
    // A click here moves one place whatever the keyboard holds; only the repeat reads Shift.
    new MoveRepeater(
        bank.up, ticker_, 1, 10, [this, b](int d) { MoveSelectedMembers(b, d); }, MoveRepeater::Click::Plain);
    new MoveRepeater(
        bank.down, ticker_, -1, -10, [this, b](int d) { MoveSelectedMembers(b, d); }, MoveRepeater::Click::Plain);
  }
  rv->addWidget(bank_splitter_, 1);
  if (extra) rv->addWidget(extra);
  split->addWidget(right);
  // The record list gets one share of extra width, the banks three.
  split->setStretchFactor(0, 1);
  split->setStretchFactor(1, 3);

  connect(add_, &QPushButton::clicked, this, [this] { AddRecord(); });
  connect(insert_, &QPushButton::clicked, this, [this] { InsertRecord(); });
  connect(delete_, &QPushButton::clicked, this, [this] { DeleteSelectedRecords(); });
  // Up moves by +1 (positive is up), down by -1; a held button repeats with 10 or -10 when Shift
  // is down.
  new MoveRepeater(
      up_, ticker_, 1, 10, [this](int d) { MoveSelectedRecords(d); }, MoveRepeater::Click::Plain);
  new MoveRepeater(
      down_, ticker_, -1, -10, [this](int d) { MoveSelectedRecords(d); }, MoveRepeater::Click::Plain);
  connect(records_, &RecordListView::moveRequested, this, [this](int d) { MoveSelectedRecords(d); });
  connect(records_, &RecordListView::deleteRequested, this, [this] { DeleteSelectedRecords(); });
  // A different record selection posts a refresh so the banks refill for the newly selected
  // record.
  connect(records_, &RecordListView::selectionChangedByUser, this, [this] { refresh_->post(false); });
  // The row is the record index; without a codeplug or a name field the text is dropped silently.
  connect(records_, &RecordListView::nameCommitted, this, [this](int row, const QString& text) {
    Codeplug* s = slot();
    uint8_t* name = s ? RecordNameField(*s, row) : nullptr;
    if (!name) return;
    WriteNameField(name, text.toStdU16String());
    refresh_->post(false);
  });

  menu_ = new RecordMenu(this);
  connect(menu_->copy, &QAction::triggered, this, [this] { CopyClick(); });
  connect(menu_->paste, &QAction::triggered, this, [this] { PasteClick(); });
  AddCopyPasteKeys(
      records_, ClipboardKind(), [this] { CopyClick(); }, [this] { PasteClick(); });
  connect(menu_->add, &QAction::triggered, this, [this] { AddRecord(); });
  connect(menu_->insert, &QAction::triggered, this, [this] { InsertRecord(); });
  connect(menu_->remove, &QAction::triggered, this, [this] { DeleteSelectedRecords(); });
  // SelectAllItems and UnselectAllItems hold the view's signals back, so selectionChangedByUser
  // does not fire and the refresh is posted here.
  connect(menu_->selectAll, &QAction::triggered, this, [this] {
    SelectAllItems(records_);
    refresh_->post(false);
  });
  connect(menu_->unselectAll, &QAction::triggered, this, [this] {
    UnselectAllItems(records_);
    refresh_->post(false);
  });
  records_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(records_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    // The enabling rules are applied just before the menu pops up.
    UpdateMenu();
    menu_->menu()->popup(records_->viewport()->mapToGlobal(pos));
  });
}

// Bank rows map to target numbers through member_numbers or available_numbers; a row outside the
// vector (e.g. a repaint before the model is resized) gives empty text. Column 0 shows the number,
// 1 its name, 2 its ID.
QString MemberListPage::MemberText(int bank, int row, int column, bool member) const {
  Codeplug* s = slot();
  const std::vector<int>& numbers = member ? banks_[bank].member_numbers : banks_[bank].available_numbers;
  if (!s || row < 0 || row >= static_cast<int>(numbers.size())) return {};
  int number = numbers[row];
  switch (column) {
    case 0:
      return QString::number(number);
    case 1:
      return TargetName(*s, number);
    case 2:
      return TargetId(*s, number);
  }
  return {};
}

void MemberListPage::Reload() {
  // The open edit is cancelled, not committed, and every selection is cleared so no row from the
  // previous content stays selected.
  records_->EndNameEdit(false);
  UnselectAllItems(records_);
  for (int b = 0; b < max_banks_; ++b) {
    UnselectAllItems(banks_[b].available);
    UnselectAllItems(banks_[b].members);
  }
  SlotReloaded(slot());
  // Rebuilt and run now rather than at the next turn of the event loop.
  refresh_->post(true, -1);
  refresh_->flush();
}

void MemberListPage::RefreshPage() {
  refresh_->post(true, -1);
  refresh_->flush();
}

void MemberListPage::OnRefresh(bool rebuild, int scroll_to) {
  Codeplug* s = slot();
  // Painting is held off until the models, titles and buttons all agree.
  setUpdatesEnabled(false);
  if (!s) {
    records_model_->setRowCount(0);
  } else if (rebuild) {
    records_model_->setRowCount(RecordCount(*s));
  } else {
    records_model_->invalidate();
  }
  // Both 0 and -1 leave the scroll position alone.
  if (scroll_to > 0) ScrollToItem(records_, scroll_to);
  std::vector<int> sel = selectedRecords();
  int cap = s ? RecordCapacity(*s) : texts_.max_without_codeplug;
  title_->setText(ListTitle(texts_.record_title, s != nullptr, listLength(), cap, static_cast<int>(sel.size()),
                            {.full_stop = texts_.full_stop}));
  // The banks show members only when exactly one record is selected; otherwise record is -1 and
  // they are cleared.
  int record = s && sel.size() == 1 ? sel[0] : -1;
  int banks = s ? BankCount(*s) : 1;
  for (int b = 0; b < max_banks_; ++b) {
    // Banks beyond the codeplug's bank count are hidden and filled with -1, which empties them.
    banks_[b].panel->setVisible(b < banks);
    FillBank(b, s, b < banks ? record : -1);
  }
  SelectionShown(s, sel);
  UpdateButtons();
  setUpdatesEnabled(true);
}

// A bank with capacity 0 is treated like no selected record. Without a codeplug the title shows
// the page's capacity in its "up to" form.
void MemberListPage::FillBank(int b, Codeplug* s, int record) {
  Bank& bank = banks_[b];
  int cap = s ? BankCapacity(*s, b) : 0;
  if (!s || record < 0 || cap == 0) {
    bank.member_numbers.clear();
    bank.available_numbers.clear();
    if (!s) cap = texts_.members_without_codeplug;
    bank.title->setText(ListTitle(texts_.member_title, false, 0, cap, 0));
  } else {
    bank.member_numbers = ShownMembers(*s, BankHolder(b), record);
    bank.available_numbers = Available(*s, record, b);
    bank.title->setText(ListTitle(texts_.member_title, true, static_cast<int>(bank.member_numbers.size()), cap, 0));
  }
  // setRowCount resets only when the count changes, so invalidate() is needed for a same-length
  // list whose numbers changed.
  bank.member_model->setRowCount(static_cast<int>(bank.member_numbers.size()));
  bank.member_model->invalidate();
  bank.available_model->setRowCount(static_cast<int>(bank.available_numbers.size()));
  bank.available_model->invalidate();
  bool on = s && record >= 0;
  bank.available->setEnabled(on);
  bank.members->setEnabled(on);
  bank.title->setEnabled(on);
}

void MemberListPage::UpdateButtons() {
  Codeplug* s = slot();
  std::vector<int> sel = selectedRecords();
  int n = listLength();
  bool loaded = s != nullptr;
  // The short-circuit keeps RecordCapacity from being called without a codeplug.
  bool full = !loaded || n >= RecordCapacity(*s);
  records_->setEnabled(loaded);
  add_->setEnabled(loaded && !full);
  insert_->setEnabled(loaded && !full);
  delete_->setEnabled(loaded && !sel.empty());
  // Up is off when the first selected row is 0, down when the last selected row is the last; e.g.
  // with 5 records and rows {2, 4} selected, down is off.
  up_->setEnabled(loaded && !sel.empty() && sel.front() != 0);
  down_->setEnabled(loaded && !sel.empty() && sel.back() != n - 1);
  bool one = loaded && sel.size() == 1;
  for (int b = 0; b < max_banks_; ++b) {
    Bank& bank = banks_[b];
    std::vector<int> avail = SelectedRows(bank.available);
    std::vector<int> members = SelectedRows(bank.members);
    int m = static_cast<int>(bank.member_numbers.size());
    int cap = loaded ? BankCapacity(*s, b) : 0;
    // Adding also needs room: m members must be below the bank's capacity.
    bank.add->setEnabled(one && !avail.empty() && m < cap);
    bank.remove->setEnabled(one && !members.empty());
    bank.up->setEnabled(one && !members.empty() && members.front() != 0);
    bank.down->setEnabled(one && !members.empty() && members.back() != m - 1);
  }
}

void MemberListPage::UpdateMenu() {
  Codeplug* s = slot();
  RecordMenu::State st;
  st.loaded = s != nullptr;
  st.items = listLength();
  st.selected = static_cast<int>(selectedRecords().size());
  st.full = !s || st.items >= RecordCapacity(*s);
  st.clipboard_has_format = ClipboardOffers(ClipboardKind());
  menu_->update(st);
}

// The model is recounted first so that the new row exists before it is selected and scrolled to.
void MemberListPage::SelectOnly(int row) {
  Codeplug* s = slot();
  if (s) records_model_->setRowCount(RecordCount(*s));
  SelectRows(records_, {row}, row);
  records_->scrollTo(records_model_->index(row, 1));
  records_->setFocus();
  refresh_->post(false);
}

void MemberListPage::AddRecord() {
  Codeplug* s = slot();
  if (!s) return;
  records_->EndNameEdit(true);
  // -1 appends; a negative result means nothing was inserted, and only the buttons are updated.
  int index = InsertBlockRecord(*s, -1);
  if (index < 0) {
    UpdateButtons();
    return;
  }
  SelectOnly(index);
}

void MemberListPage::InsertRecord() {
  Codeplug* s = slot();
  if (!s) return;
  records_->EndNameEdit(true);
  std::vector<int> sel = selectedRecords();
  // Inserts before the first selected row, else before the top visible row; on an empty list -1,
  // the same as Add.
  int at = !sel.empty() ? sel.front() : (listLength() > 0 ? TopVisibleRow(records_) : -1);
  int index = InsertBlockRecord(*s, at);
  if (index < 0) {
    UpdateButtons();
    return;
  }
  SelectOnly(index);
}

void MemberListPage::DeleteSelectedRecords() {
  Codeplug* s = slot();
  std::vector<int> sel = selectedRecords();
  if (!s || sel.empty()) return;
  records_->EndNameEdit(true);
  // The top row is kept so the view does not jump after the deletion.
  int top = TopVisibleRow(records_);
  int last = sel.back();
  bool any = false;
  // Deleting from the highest row down keeps the lower indices valid; DeleteBlockRecord takes a
  // one-based number and returns 0 on success, e.g. selection {1, 3} deletes number 4, then number
  // 2.
  for (auto it = sel.rbegin(); it != sel.rend(); ++it)
    if (DeleteBlockRecord(*s, *it + 1, &ctx_.prompter) == 0) any = true;
  if (!any) return;
  records_model_->setRowCount(RecordCount(*s));
  ScrollToItem(records_, top);
  int n = listLength();
  if (n > 0) {
    // The row at the old last selection is selected, clamped to the new end: 6 records, delete {2,
    // 5}, n becomes 4 and row min(5, 3) = 3 is selected.
    int row = std::min(last, n - 1);
    SelectRows(records_, {row}, row);
  } else {
    UnselectAllItems(records_);
  }
  refresh_->post(false);
}

void MemberListPage::MoveSelectedRecords(int distance) {
  Codeplug* s = slot();
  std::vector<int> sel = selectedRecords();
  if (!s || sel.empty()) return;
  records_->EndNameEdit(true);
  MovePlan plan = MoveBlockRecords(*s, listLength(), sel, distance);
  // A plan distance of 0 means nothing moved.
  if (plan.distance == 0) return;
  // The focus is the moved block's leading edge: its first row when moving up, its last when
  // moving down.
  int focus = distance > 0 ? plan.selected.front() : plan.selected.back();
  SelectRows(records_, plan.selected, focus);
  records_->scrollTo(records_model_->index(focus, 1));
  records_model_->invalidate();
  refresh_->post(false);
}

void MemberListPage::AddSelectedToMembers(int b) {
  AddAvailableRows(b, SelectedRows(banks_[b].available));
}

void MemberListPage::RemoveSelectedMembers(int b) {
  RemoveMemberRows(b, SelectedRows(banks_[b].members));
}

void MemberListPage::AddAvailableRows(int b, const std::vector<int>& rows) {
  Codeplug* s = slot();
  std::vector<int> sel = selectedRecords();
  // b >= BankCount guards a hidden second bank; rows from a drop or a selection that fall outside
  // the available list are skipped.
  if (!s || sel.size() != 1 || b >= BankCount(*s)) return;
  std::vector<int> numbers;
  for (int row : rows)
    if (row >= 0 && row < static_cast<int>(banks_[b].available_numbers.size()))
      numbers.push_back(banks_[b].available_numbers[row]);
  if (numbers.empty()) return;
  AddMembersTo(*s, BankHolder(b), sel[0], numbers);
  // The available selection is cleared because the refresh refills the list, which then holds
  // different numbers.
  UnselectAllItems(banks_[b].available);
  refresh_->post(false);
}

void MemberListPage::RemoveMemberRows(int b, const std::vector<int>& rows) {
  Codeplug* s = slot();
  std::vector<int> sel = selectedRecords();
  // The member rows are handed to RemoveMembersFrom as given.
  if (!s || sel.size() != 1 || b >= BankCount(*s) || rows.empty()) return;
  RemoveMembersFrom(*s, BankHolder(b), sel[0], rows);
  UnselectAllItems(banks_[b].members);
  refresh_->post(false);
}

void MemberListPage::MoveSelectedMembers(int b, int distance) {
  Codeplug* s = slot();
  std::vector<int> sel = selectedRecords();
  if (!s || sel.size() != 1 || b >= BankCount(*s)) return;
  std::vector<int> rows = SelectedRows(banks_[b].members);
  if (rows.empty()) return;
  MovePlan plan = MoveSelectedMembersOf(*s, BankHolder(b), sel[0], rows, distance);
  if (plan.distance == 0) return;
  // The refresh runs before selecting, so member_numbers already hold the new order when the moved
  // rows are selected and scrolled to.
  refresh_->post(false);
  refresh_->flush();
  int focus = distance > 0 ? plan.selected.front() : plan.selected.back();
  SelectRows(banks_[b].members, plan.selected, focus);
  banks_[b].members->scrollTo(banks_[b].member_model->index(focus, 0));
  // SelectRows holds signals back, so the buttons are updated here for the new selection.
  UpdateButtons();
}

}  // namespace varnholt
