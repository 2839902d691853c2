#include "editors/ListPage.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDataStream>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>

namespace varnholt {

// ---------------------------------------------------------------- RecordTableModel

RecordTableModel::RecordTableModel(QStringList headers, CellText cell, QObject* parent)
    : QAbstractTableModel(parent), headers_(std::move(headers)), cell_(std::move(cell)) {}

void RecordTableModel::setRowCount(int rows) {
  rows = std::max(rows, 0);
  if (rows != rows_) {
    order_.clear();
    row_of_.clear();
  }
  // Growing or shrinking at the end keeps the scroll position and the rows that stay.
  if (rows > rows_) {
    beginInsertRows({}, rows_, rows - 1);
    rows_ = rows;
    endInsertRows();
  } else if (rows < rows_) {
    beginRemoveRows({}, rows, rows_ - 1);
    rows_ = rows;
    endRemoveRows();
  }
  invalidate();
}

void RecordTableModel::invalidate() {
  if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1), {Qt::DisplayRole});
}

void RecordTableModel::setOrder(std::vector<int> order) {
  // Only a permutation of the rows is taken; anything else falls back to record order.
  std::vector<int> row_of(order.size(), -1);
  bool valid = static_cast<int>(order.size()) == rows_;
  for (size_t r = 0; valid && r < order.size(); ++r) {
    const int record = order[r];
    valid = record >= 0 && record < rows_ && row_of[static_cast<size_t>(record)] < 0;
    if (valid) row_of[static_cast<size_t>(record)] = static_cast<int>(r);
  }
  bool identity = true;
  for (size_t r = 0; valid && identity && r < order.size(); ++r) identity = order[r] == static_cast<int>(r);
  if (!valid || identity) {
    order.clear();
    row_of.clear();
  }
  order_ = std::move(order);
  row_of_ = std::move(row_of);
  invalidate();
}

int RecordTableModel::recordAt(int row) const {
  if (row < 0 || row >= rows_) return -1;
  return order_.empty() ? row : order_[static_cast<size_t>(row)];
}

int RecordTableModel::rowOf(int record) const {
  if (record < 0 || record >= rows_) return -1;
  return row_of_.empty() ? record : row_of_[static_cast<size_t>(record)];
}

int RecordTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}
int RecordTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_) return {};
  if (role == Qt::DisplayRole) return cell_(recordAt(index.row()), index.column());
  return {};
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < headers_.size())
    return headers_[section];
  return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags RecordTableModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (drag_ && index.isValid()) f |= Qt::ItemIsDragEnabled;
  return f;
}

QStringList RecordTableModel::mimeTypes() const {
  return {QString::fromLatin1(kRowsMimeType)};
}

QMimeData* RecordTableModel::mimeData(const QModelIndexList& indexes) const {
  std::vector<int> rows;
  for (const QModelIndex& i : indexes) rows.push_back(i.row());
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out << static_cast<qint32>(rows.size());
  for (int r : rows) out << static_cast<qint32>(r);
  auto* m = new QMimeData;
  m->setData(QString::fromLatin1(kRowsMimeType), bytes);
  return m;
}

// ---------------------------------------------------------------- RecordListView

bool NameCharacterAccepted(QChar c, NameFilter filter) {
  if (c.unicode() < 32) return true;  // control characters (Backspace ...) pass
  if (c.unicode() >= 128) return false;
  if (filter == NameFilter::NoHighOrQuotes && (c == QLatin1Char('|') || c == QLatin1Char('"'))) return false;
  return true;
}

RecordListView::RecordListView(QWidget* parent) : QTableView(parent) {
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setShowGrid(false);
  setWordWrap(false);
  setTabKeyNavigation(false);
  // A list without a menu of its own shows none, rather than its parents' (the settings menu).
  setContextMenuPolicy(Qt::PreventContextMenu);
  verticalHeader()->hide();
  // Fixed row heights: the view never measures thousands of rows.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  horizontalHeader()->setStretchLastSection(true);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
}

QSize RecordListView::sizeHint() const {
  QSize hint = QTableView::sizeHint();
  if (preferred_width_ > 0) hint.setWidth(preferred_width_);
  return hint;
}

void RecordListView::enableNameEditing(int column, NameFilter filter, int max_length) {
  name_column_ = column;
  filter_ = filter;
  max_length_ = max_length;
}

bool RecordListView::BeginNameEdit(int row) {
  if (name_column_ < 0 || !model() || row < 0 || row >= model()->rowCount()) return false;
  if (nameEditOpen()) EndNameEdit(true);
  if (!editor_) {
    editor_ = new QLineEdit(viewport());
    editor_->setObjectName("NameEditor");
    editor_->installEventFilter(this);
    editor_->hide();
  }
  QModelIndex idx = model()->index(row, name_column_);
  scrollTo(idx);
  editor_row_ = row;
  editor_->setMaxLength(max_length_);
  editor_->setGeometry(visualRect(idx));
  editor_->setText(model()->data(idx, Qt::DisplayRole).toString().trimmed());
  editor_->show();
  editor_->setFocus();
  editor_->selectAll();
  return true;
}

void RecordListView::EndNameEdit(bool commit) {
  if (!editor_ || editor_row_ < 0) return;
  int row = editor_row_;
  editor_row_ = -1;  // before hiding: hiding moves the focus, which commits again
  QString text = editor_->text().trimmed();
  bool had_focus = editor_->hasFocus();
  editor_->hide();
  if (had_focus) setFocus();
  if (commit && (empty_commits_ || !text.isEmpty())) emit nameCommitted(row, text);
}

bool RecordListView::BeginChoiceEdit(int row, int column, const std::vector<std::pair<QString, int>>& items,
                                     int current) {
  if (!model() || row < 0 || row >= model()->rowCount() || column < 0 || column >= model()->columnCount()) return false;
  if (nameEditOpen()) EndNameEdit(true);
  if (choiceEditOpen()) EndChoiceEdit(true);
  if (!chooser_) {
    chooser_ = new FittingComboBox(viewport());
    chooser_->setObjectName("ChoiceEditor");
    chooser_->installEventFilter(this);
    chooser_->hide();
    connect(chooser_, &QComboBox::activated, this, [this] { EndChoiceEdit(true); });
  }
  QModelIndex idx = model()->index(row, column);
  scrollTo(idx);
  chooser_row_ = row;
  chooser_column_ = column;
  {
    QSignalBlocker b(chooser_);
    chooser_->clear();
    for (const auto& [text, value] : items) chooser_->addItem(text, value);
    chooser_->setCurrentIndex(chooser_->findData(current));
  }
  chooser_->setGeometry(visualRect(idx));
  chooser_->show();
  chooser_->setFocus();
  return true;
}

void RecordListView::EndChoiceEdit(bool commit) {
  if (!chooser_ || chooser_row_ < 0) return;
  int row = chooser_row_, column = chooser_column_;
  chooser_row_ = chooser_column_ = -1;
  int index = chooser_->currentIndex();
  int value = index >= 0 ? chooser_->itemData(index).toInt() : 0;
  bool had_focus = chooser_->hasFocus();
  chooser_->hidePopup();
  chooser_->hide();
  if (had_focus) setFocus();
  if (commit && index >= 0) emit choiceCommitted(row, column, value);
}

bool RecordListView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == chooser_ && chooser_row_ >= 0) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      EndChoiceEdit(false);
      return true;
    }
    // Opening its own list moves the focus into the list: that is not leaving.
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
      EndChoiceEdit(true);
  }
  if (watched == editor_ && editor_row_ >= 0) {
    if (event->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(event);
      if (k->key() == Qt::Key_Escape) {
        EndNameEdit(false);
        return true;
      }
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        EndNameEdit(true);
        return true;
      }
      const QString t = k->text();
      if (!t.isEmpty() && !(k->modifiers() & Qt::ControlModifier))
        for (QChar c : t)
          if (!NameCharacterAccepted(c, filter_)) return true;  // refused
    } else if (event->type() == QEvent::FocusOut) {
      EndNameEdit(true);
    }
  }
  return QTableView::eventFilter(watched, event);
}

void RecordListView::scrollContentsBy(int dx, int dy) {
  if (dy != 0 && nameEditOpen()) EndNameEdit(true);
  if (dy != 0 && choiceEditOpen()) EndChoiceEdit(true);
  QTableView::scrollContentsBy(dx, dy);
}

void RecordListView::keyPressEvent(QKeyEvent* event) {
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      std::vector<int> rows = SelectedRows(this);
      if (rows.size() == 1) BeginNameEdit(rows[0]);
      emit enterPressed();
      event->accept();
      return;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (ctrl) {
        int d = shift ? 10 : 1;
        emit moveRequested(event->key() == Qt::Key_Up ? d : -d);
        event->accept();
        return;
      }
      break;
    case Qt::Key_Delete:
      emit deleteRequested();
      event->accept();
      return;
    default:
      break;
  }
  QTableView::keyPressEvent(event);
}

void RecordListView::mouseDoubleClickEvent(QMouseEvent* event) {
  QModelIndex idx = indexAt(event->position().toPoint());
  if (idx.isValid() && idx.column() == name_column_ && event->button() == Qt::LeftButton) {
    BeginNameEdit(idx.row());
    event->accept();
    return;
  }
  QTableView::mouseDoubleClickEvent(event);
}

void RecordListView::mousePressEvent(QMouseEvent* event) {
  anchor_ = -1;
  const QPoint pos = event->position().toPoint();
  const int row = rowAt(pos.y());
  if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier && row >= 0 && !nameEditOpen()) {
    // A press on a selected row of a draggable list may start a drag; elsewhere it anchors
    // a drag selection.
    bool selected = selectionModel() && selectionModel()->isRowSelected(row, QModelIndex());
    if (!(dragEnabled() && selected)) anchor_ = row;
  }
  QTableView::mousePressEvent(event);
}

void RecordListView::mouseMoveEvent(QMouseEvent* event) {
  if (anchor_ >= 0 && (event->buttons() & Qt::LeftButton) && !nameEditOpen() && model()) {
    int rows = model()->rowCount();
    int y = event->position().toPoint().y();
    int row = rowAt(y);
    if (row < 0) row = y < 0 ? std::max(TopVisibleRow(this) - 1, 0) : rows - 1;
    row = std::clamp(row, 0, rows - 1);
    std::vector<int> range;
    for (int r = std::min(anchor_, row); r <= std::max(anchor_, row); ++r) range.push_back(r);
    QItemSelection sel(model()->index(range.front(), 0), model()->index(range.back(), model()->columnCount() - 1));
    selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    selectionModel()->setCurrentIndex(model()->index(row, 0), QItemSelectionModel::NoUpdate);
    scrollTo(model()->index(row, 0));
    event->accept();
    return;
  }
  QTableView::mouseMoveEvent(event);
}

void RecordListView::mouseReleaseEvent(QMouseEvent* event) {
  anchor_ = -1;
  QTableView::mouseReleaseEvent(event);
}

void RecordListView::pairForDragAndDrop(RecordListView* partner, bool accept_drops) {
  partner_ = partner;
  accept_drops_ = accept_drops;
  setDragEnabled(true);
  setDragDropMode(accept_drops ? QAbstractItemView::DragDrop : QAbstractItemView::DragOnly);
  setDefaultDropAction(Qt::CopyAction);
  setDropIndicatorShown(false);
  setAcceptDrops(accept_drops);
  if (auto* m = qobject_cast<RecordTableModel*>(model())) m->setDragEnabled(true);
}

bool RecordListView::acceptsDrag(QDropEvent* event) const {
  return accept_drops_ && partner_ && event->source() == partner_.data() &&
         event->mimeData()->hasFormat(QString::fromLatin1(kRowsMimeType));
}

void RecordListView::dragEnterEvent(QDragEnterEvent* event) {
  if (acceptsDrag(event)) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void RecordListView::dragMoveEvent(QDragMoveEvent* event) {
  if (acceptsDrag(event)) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void RecordListView::dropEvent(QDropEvent* event) {
  if (!acceptsDrag(event)) {
    event->ignore();
    return;
  }
  QByteArray bytes = event->mimeData()->data(QString::fromLatin1(kRowsMimeType));
  QDataStream in(bytes);
  qint32 n = 0;
  in >> n;
  std::vector<int> rows;
  for (qint32 i = 0; i < n && !in.atEnd() && i < 100000; ++i) {
    qint32 r = 0;
    in >> r;
    rows.push_back(r);
  }
  event->setDropAction(Qt::CopyAction);
  event->accept();
  emit rowsDropped(partner_.data(), rows);
}

void RecordListView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  QTableView::selectionChanged(selected, deselected);
  emit selectionChangedByUser();
}

// ---------------------------------------------------------------- selection helpers

namespace {
void Repaint(QAbstractItemView* view) {
  view->viewport()->update();
}
}  // namespace

void SelectAllItems(QAbstractItemView* view) {
  QAbstractItemModel* m = view->model();
  if (!m || m->rowCount() == 0) return;
  {
    QSignalBlocker b(view->selectionModel());
    view->selectionModel()->select(QItemSelection(m->index(0, 0), m->index(m->rowCount() - 1, m->columnCount() - 1)),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  Repaint(view);
}

void UnselectAllItems(QAbstractItemView* view) {
  if (!view->selectionModel()) return;
  {
    QSignalBlocker b(view->selectionModel());
    view->selectionModel()->clearSelection();
  }
  Repaint(view);
}

std::vector<int> SelectedRows(const QAbstractItemView* view) {
  std::vector<int> rows;
  if (!view->selectionModel()) return rows;
  for (const QItemSelectionRange& r : view->selectionModel()->selection())
    for (int i = r.top(); i <= r.bottom(); ++i) rows.push_back(i);
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

void SelectRows(QAbstractItemView* view, const std::vector<int>& rows_in, int current) {
  QAbstractItemModel* m = view->model();
  if (!m || !view->selectionModel()) return;
  std::vector<int> rows;
  for (int r : rows_in)
    if (r >= 0 && r < m->rowCount()) rows.push_back(r);
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  QItemSelection sel;
  const int last_col = m->columnCount() - 1;
  for (size_t i = 0; i < rows.size();) {
    size_t j = i;
    while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1) ++j;
    sel.select(m->index(rows[i], 0), m->index(rows[j], last_col));
    i = j + 1;
  }
  {
    QSignalBlocker b(view->selectionModel());
    view->selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (current >= 0 && current < m->rowCount())
      view->selectionModel()->setCurrentIndex(m->index(current, 0), QItemSelectionModel::NoUpdate);
  }
  Repaint(view);
}

void ScrollToItem(QTableView* view, int row) {
  if (!view->model() || row < 0) return;
  // One scroll step per row: the scroll bar's own maximum keeps the last page full.
  view->verticalScrollBar()->setValue(row);
}

RecordListView* MainRecordList(QWidget* page) {
  if (!page) return nullptr;
  const QList<RecordListView*> lists = page->findChildren<RecordListView*>();
  for (RecordListView* l : lists)
    if (l->contextMenuPolicy() == Qt::CustomContextMenu) return l;
  return lists.isEmpty() ? nullptr : lists.first();
}

int TopVisibleRow(const QTableView* view) {
  int r = view->rowAt(0);
  return r < 0 ? 0 : r;
}

void FitDropDownWidth(QComboBox* box) {
  QFontMetrics fm(box->view()->font());
  int widest = 0;
  for (int i = 0; i < box->count(); ++i) widest = std::max(widest, fm.horizontalAdvance(box->itemText(i)));
  int w = widest + fm.horizontalAdvance(QLatin1Char(' ')) + 2 * box->view()->frameWidth() + 8;
  if (box->count() > box->maxVisibleItems()) w += box->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  box->view()->setMinimumWidth(std::max(w, box->width()));
}

void FittingComboBox::showPopup() {
  FitDropDownWidth(this);
  QComboBox::showPopup();
}

QString ListTitle(const QString& title, bool loaded, int used, int max, int selected, const ListTitleStyle& style) {
  // A wide title has its blank inside the name's place, so that one sentence serves both.
  const QString name = style.wide_title ? title + QLatin1Char(' ') : title;
  if (!loaded)
    return style.full_stop ? QCoreApplication::translate("varnholt::RecordListView", "%1 .. up to %2. ")
                                 .arg(title, QString::number(max))
                           : QCoreApplication::translate("varnholt::RecordListView", "%1 .. up to %2 ")
                                 .arg(title, QString::number(max));
  QString t = QCoreApplication::translate("varnholt::RecordListView", "%1  used %2 of %3 ")
                  .arg(name, QString::number(used), QString::number(max));
  if (selected > 0)
    t += (style.wide_selected ? QStringLiteral("  ") : QStringLiteral(" ")) +
         QCoreApplication::translate("varnholt::RecordListView", "%n selected ", nullptr, selected);
  return t;
}

QString ChannelModeName(uint32_t mode, const QString& unknown) {
  switch (mode) {
    case 0:
      return QCoreApplication::translate("varnholt::RecordListView", "Auto");
    case 1:
      return QCoreApplication::translate("varnholt::RecordListView", "Analogue");
    case 2:
      return QCoreApplication::translate("varnholt::RecordListView", "Digital");
    default:
      return QString(unknown).arg(mode);
  }
}

// ---------------------------------------------------------------- PageTicker, MoveRepeater, TickDelay

PageTicker::PageTicker(QObject* parent) : QObject(parent) {
  timer_.setInterval(kIntervalMs);
  connect(&timer_, &QTimer::timeout, this, &PageTicker::tick);
}

void PageTicker::addClient(std::function<bool()> on_tick) {
  clients_.push_back(std::move(on_tick));
}

void PageTicker::wake() {
  if (!timer_.isActive()) timer_.start();
}

void PageTicker::tick() {
  bool busy = false;
  // Index loop: a client may add clients while it runs.
  for (size_t i = 0; i < clients_.size(); ++i) busy = clients_[i]() || busy;
  if (!busy) timer_.stop();
}

std::function<Qt::KeyboardModifiers()>& MoveRepeater::Modifiers() {
  static std::function<Qt::KeyboardModifiers()> f = [] { return QGuiApplication::queryKeyboardModifiers(); };
  return f;
}

MoveRepeater::MoveRepeater(QAbstractButton* button, PageTicker* ticker, int distance, int shift_distance,
                           std::function<void(int)> move, Click click)
    : QObject(button),
      button_(button),
      ticker_(ticker),
      distance_(distance),
      shift_distance_(shift_distance),
      move_(std::move(move)),
      click_(click) {
  connect(button_, &QAbstractButton::pressed, this, [this] {
    counter_ = kFirstDelayTicks;
    ticker_->wake();
  });
  connect(button_, &QAbstractButton::released, this, [this] { counter_ = -1; });
  connect(button_, &QAbstractButton::clicked, this,
          [this] { move_(click_ == Click::Plain ? distance_ : distanceNow()); });
  ticker_->addClient([this] { return onTick(); });
}

int MoveRepeater::distanceNow() const {
  return (Modifiers()() & Qt::ShiftModifier) ? shift_distance_ : distance_;
}

bool MoveRepeater::onTick() {
  if (counter_ < 0) return false;
  if (!button_->isDown() || !button_->isEnabled()) {
    counter_ = -1;
    return false;
  }
  if (--counter_ <= 0) {
    counter_ = kRepeatTicks;
    move_(distanceNow());
  }
  return counter_ >= 0;
}

TickDelay::TickDelay(PageTicker* ticker, int delay_ms, std::function<void()> run)
    : QObject(ticker),
      ticker_(ticker),
      ticks_((delay_ms + PageTicker::kIntervalMs) / PageTicker::kIntervalMs),
      run_(std::move(run)) {
  ticker_->addClient([this] {
    if (remaining_ < 0) return false;
    if (--remaining_ <= 0) {
      fire();
      return false;
    }
    return true;
  });
}

void TickDelay::restart() {
  remaining_ = ticks_;
  ticker_->wake();
}

void TickDelay::fire() {
  remaining_ = -1;
  run_();
}

// ---------------------------------------------------------------- DeferredRefresh

DeferredRefresh::DeferredRefresh(Handler handler, QObject* parent) : QObject(parent), handler_(std::move(handler)) {}

void DeferredRefresh::post(bool rebuild, int scroll_to) {
  rebuild_ = rebuild_ || rebuild;
  if (scroll_to >= 0) scroll_to_ = scroll_to;
  if (pending_) return;
  pending_ = true;
  QMetaObject::invokeMethod(
      this, [this] { flush(); }, Qt::QueuedConnection);
}

void DeferredRefresh::flush() {
  if (!pending_) return;
  pending_ = false;
  bool rebuild = rebuild_;
  int scroll_to = scroll_to_;
  rebuild_ = false;
  scroll_to_ = -1;
  handler_(rebuild, scroll_to);
}

// ---------------------------------------------------------------- ColumnChooser

ColumnChooser::ColumnChooser(QTableView* view, std::vector<int> hidden_at_first)
    : QObject(view), view_(view), menu_(new QMenu(view)) {
  menu_->setObjectName("ColumnMenu");
  QHeaderView* header = view_->horizontalHeader();
  header->setContextMenuPolicy(Qt::CustomContextMenu);
  header->setToolTip(tr("Right-click a column caption to choose the columns shown"));
  connect(header, &QWidget::customContextMenuRequested, this, [this, header](const QPoint& at) {
    Fill();
    menu_->popup(header->mapToGlobal(at));
  });
  for (int c : hidden_at_first) view_->setColumnHidden(c, true);
}

void ColumnChooser::Fill() {
  menu_->clear();
  QAbstractItemModel* model = view_->model();
  if (!model) return;
  for (int c = 1; c < model->columnCount(); ++c) {
    QAction* a = menu_->addAction(model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    a->setCheckable(true);
    a->setChecked(!view_->isColumnHidden(c));
    connect(a, &QAction::toggled, this, [this, c](bool on) { setColumnShown(c, on); });
  }
}

void ColumnChooser::setColumnShown(int column, bool shown) {
  if (column <= 0 || !view_->model() || column >= view_->model()->columnCount()) return;
  if (view_->isColumnHidden(column) == !shown) return;
  view_->setColumnHidden(column, !shown);
  emit changed();
}

QString ColumnChooser::hiddenText() const {
  QStringList hidden;
  const int columns = view_->model() ? view_->model()->columnCount() : 0;
  for (int c = 1; c < columns; ++c)
    if (view_->isColumnHidden(c)) hidden << QString::number(c);
  return hidden.join(QLatin1Char(','));
}

void ColumnChooser::setHiddenText(const QString& text) {
  const int columns = view_->model() ? view_->model()->columnCount() : 0;
  std::vector<bool> hide(static_cast<size_t>(columns), false);
  for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool ok = false;
    const int c = part.trimmed().toInt(&ok);
    if (ok && c > 0 && c < columns) hide[static_cast<size_t>(c)] = true;
  }
  bool any = false;
  for (int c = 1; c < columns; ++c) {
    if (view_->isColumnHidden(c) == hide[static_cast<size_t>(c)]) continue;
    view_->setColumnHidden(c, hide[static_cast<size_t>(c)]);
    any = true;
  }
  if (any) emit changed();
}

// ---------------------------------------------------------------- RecordMenu

RecordMenu::RecordMenu(QWidget* parent) : QObject(parent), menu_(new QMenu(parent)) {
  copy = menu_->addAction(tr("Copy"));
  paste = menu_->addAction(tr("Paste"));
  menu_->addSeparator();
  add = menu_->addAction(tr("Add"));
  insert = menu_->addAction(tr("Insert"));
  remove = menu_->addAction(tr("Delete"));
  remove->setProperty("undoVerb", QStringLiteral("delete"));  // the step counts what it deleted
  menu_->addSeparator();
  selectAll = menu_->addAction(tr("Select all"));
  unselectAll = menu_->addAction(tr("Unselect all"));
  menu_->addSeparator();
  cancel = menu_->addAction(tr("Cancel"));
  connect(cancel, &QAction::triggered, menu_, &QMenu::close);
}

QAction* RecordMenu::addSelectionAction(const QString& text) {
  auto* a = new QAction(text, menu_);
  menu_->insertAction(unselectAll, a);
  extra_selections_.push_back(a);
  return a;
}

void RecordMenu::update(const State& s) {
  if (!s.loaded) {
    for (QAction* a : menu_->actions()) a->setEnabled(a == selectAll || a == cancel);
    return;
  }
  copy->setEnabled(s.selected > 0);
  paste->setEnabled(s.clipboard_has_format && !s.full);
  add->setEnabled(!s.full);
  insert->setEnabled(!s.full);
  remove->setEnabled(s.selected > 0);
  unselectAll->setEnabled(s.selected > 0);
  selectAll->setEnabled(s.selected < s.items);
  for (QAction* a : extra_selections_) a->setEnabled(s.items > 0);
  cancel->setEnabled(true);
}

}  // namespace varnholt
