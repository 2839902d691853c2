#include "editors/ContactsPage.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "editors/DmrIdBrowser.h"
#include "editors/PageHelpers.h"
#include "formats/ContactCsv.h"

namespace varnholt {

namespace {
QPushButton* Button(const QString& text, const QString& hint, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setToolTip(hint);
  b->setAutoDefault(false);
  return b;
}
constexpr int kCapacityWithoutCodeplug = 10000;
}  // namespace

ContactsPage::ContactsPage(PageContext& ctx, QWidget* parent) : EditorPage(ctx, parent) {
  ticker_ = new PageTicker(this);
  refresh_ = new DeferredRefresh([this](bool recount, int show) { OnRefresh(recount, show); }, this);
  search_delay_ = new TickDelay(ticker_, 1000, [this] { SearchContacts(); });

  auto* outer = new QHBoxLayout(this);
  auto* split = new QSplitter(Qt::Horizontal, this);
  split->setObjectName("ContactsSplitter");
  // Neither list can be dragged away, nor narrower than its buttons.
  split->setChildrenCollapsible(false);
  outer->addWidget(split);

  auto* left = new QWidget(split);
  auto* lv = new QVBoxLayout(left);
  lv->setContentsMargins(0, 0, 0, 0);
  auto* top = new QHBoxLayout();
  title_ = new QLabel(left);
  top->addWidget(title_, 1);
  search_ = new QLineEdit(left);
  search_->setPlaceholderText(tr("Search"));
  search_->setToolTip(tr("Filter contact list"));
  search_->setClearButtonEnabled(true);
  search_->installEventFilter(this);
  top->addWidget(search_);
  lv->addLayout(top);

  model_ = new RecordTableModel(
      {QString(), tr("No."), tr("Name"), tr("DMR ID"), tr("Type"), tr("Rx Tone")},
      [this](int row, int column) { return CellText(row, column); }, this);
  list_ = new RecordListView(left);
  list_->setModel(model_);
  list_->verticalHeader()->hide();
  list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 4);
  list_->horizontalHeader()->setStretchLastSection(true);
  list_->setColumnHidden(kHiddenColumn, true);
  // Columns as wide as their usual texts; the pane asks for that much of the splitter.
  const QFontMetrics fm = list_->fontMetrics();
  // A usual 16-character name; every call type; the caption where it is wider than its cells.
  QStringList types;
  for (int type : {kGroupCall, kPrivateCall, kAllCall}) types << Caption(CallTypeText(type));
  const std::pair<Column, QStringList> widths[] = {{kNumberColumn, {QStringLiteral("10000")}},
                                                   {kNameColumn, {SampleText("Massachusetts 12")}},
                                                   {kIdColumn, {QStringLiteral("16777215")}},
                                                   {kTypeColumn, types},
                                                   {kRxToneColumn, {tr("Rx Tone"), tr("Yes")}}};
  int list_width = 2 * list_->frameWidth() + list_->verticalScrollBar()->sizeHint().width() + 4;
  for (const auto& [column, samples] : widths) {
    int w = 0;
    for (const QString& sample : samples) w = std::max(w, fm.horizontalAdvance(sample));
    list_->setColumnWidth(column, w + 16);
    list_width += list_->columnWidth(column);
  }
  list_->setPreferredWidth(list_width);
  list_->enableNameEditing(kNameColumn, NameFilter::NoHighOrQuotes, 16);
  lv->addWidget(list_, 1);

  // Two rows, so that the pane stays narrow; Import, Export and Delete name the contacts, as
  // the database beside has buttons of the same kind.
  auto* buttons = new QHBoxLayout();
  add_ = Button(tr("Add"), tr("Add a new contact after the last one"), left);
  insert_ = Button(tr("Insert"), tr("Insert a new contact before the selected one"), left);
  delete_ = Button(tr("Delete contacts"), tr("Delete the selected contacts"), left);
  delete_->setObjectName("DeleteContactsButton");
  up_ = Button(QStringLiteral("\u25B2"), tr("Move entry up by 1 place"), left);
  up10_ = Button(QStringLiteral("\u25B2\u25B2"), tr("Move entry up by 10 places"), left);
  down_ = Button(QStringLiteral("\u25BC"), tr("Move entry down by 1 place"), left);
  down10_ = Button(QStringLiteral("\u25BC\u25BC"), tr("Move entry down by 10 places"), left);
  import_ = Button(tr("Import contacts.."), tr("Import contacts from a file"), left);
  import_->setObjectName("ImportContactsButton");
  export_ = Button(tr("Export contacts.."), tr("Export the contacts to a file"), left);
  export_->setObjectName("ExportContactsButton");
  for (QPushButton* b : {add_, insert_, delete_}) buttons->addWidget(b);
  for (QPushButton* b : {up_, up10_, down_, down10_}) {
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("\u25B2\u25B2")) + 20);
    buttons->addWidget(b);
  }
  buttons->addStretch();
  auto* files = new QHBoxLayout();
  files->addWidget(import_);
  files->addWidget(export_);
  files->addStretch();
  lv->addLayout(buttons);
  lv->addLayout(files);
  split->addWidget(left);

  // The DMR ID database browser; what it adds to the contacts shows at once.
  auto* browser = new DmrIdBrowser(ctx, split);
  database_panel_ = browser;
  connect(browser, &DmrIdBrowser::contactsAdded, this, [this] { refresh_->post(true, -1); });
  split->addWidget(database_panel_);
  // Each pane first gets what its columns need; more room goes to the database's columns.
  split->setStretchFactor(0, 0);
  split->setStretchFactor(1, 1);

  id_editor_ = new QLineEdit(list_->viewport());
  id_editor_->setMaxLength(8);
  id_editor_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), id_editor_));
  id_editor_->hide();
  id_editor_->installEventFilter(this);

  connect(add_, &QPushButton::clicked, this, [this] { AddContactClick(false); });
  connect(insert_, &QPushButton::clicked, this, [this] { AddContactClick(true); });
  connect(delete_, &QPushButton::clicked, this, [this] { DeleteSelectedContacts(); });
  new MoveRepeater(up_, ticker_, 1, 10, [this](int d) { MoveSelectedContacts(d); });
  new MoveRepeater(up10_, ticker_, 10, 100, [this](int d) { MoveSelectedContacts(d); });
  new MoveRepeater(down_, ticker_, -1, -10, [this](int d) { MoveSelectedContacts(d); });
  new MoveRepeater(down10_, ticker_, -10, -100, [this](int d) { MoveSelectedContacts(d); });
  chooseFile = DialogFileChooser(this);
  connect(import_, &QPushButton::clicked, this, [this] { ImportClick(); });
  connect(export_, &QPushButton::clicked, this, [this] { ExportClick(); });
  connect(search_, &QLineEdit::textChanged, this, [this] { search_delay_->restart(); });

  connect(list_, &RecordListView::moveRequested, this, [this](int d) { MoveSelectedContacts(d); });
  connect(list_, &RecordListView::deleteRequested, this, [this] { DeleteSelectedContacts(); });
  connect(list_, &RecordListView::nameCommitted, this, [this](int row, const QString& text) {
    Codeplug* s = slot();
    if (s && SetContactName(*s, row, text.toStdU16String())) model_->invalidate();
  });
  connect(list_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    if (index.column() != kNameColumn) EditCell(index.row(), index.column());
  });
  connect(list_, &RecordListView::selectionChangedByUser, this, [this] {
    UpdateTitle(false);
    UpdateButtons();
  });

  menu_ = new QMenu(this);
  copy_action_ = menu_->addAction(tr("Copy"));
  paste_action_ = menu_->addAction(tr("Paste"));
  menu_->addSeparator();
  add_action_ = menu_->addAction(tr("&Add"));
  insert_action_ = menu_->addAction(tr("Insert"));
  delete_action_ = menu_->addAction(tr("Delete"));
  delete_action_->setProperty("undoVerb", QStringLiteral("delete"));
  menu_->addSeparator();
  const std::pair<QString, std::function<void()>> sets[] = {
      {tr("Set Selected to Group Call"), [this] { SetSelectedCallType(kGroupCall); }},
      {tr("Set Selected to Private Call"), [this] { SetSelectedCallType(kPrivateCall); }},
      {tr("Set Selected to All Call"), [this] { SetSelectedCallType(kAllCall); }},
      {tr("Set Selected to No Rx Tone"), [this] { SetSelectedRxTone(false); }},
      {tr("Set Selected to Rx Tone"), [this] { SetSelectedRxTone(true); }},
  };
  for (const auto& [text, run] : sets) {
    QAction* a = menu_->addAction(text);
    connect(a, &QAction::triggered, this, run);
    set_actions_.push_back(a);
  }
  menu_->addSeparator();
  move_up_action_ = menu_->addAction(tr("Move Selected Up"));
  move_down_action_ = menu_->addAction(tr("Move Selected Down"));
  menu_->addSeparator();
  select_all_action_ = menu_->addAction(tr("Select All"));
  unselect_all_action_ = menu_->addAction(tr("Unselect All"));
  connect(copy_action_, &QAction::triggered, this, [this] { CopyClick(); });
  connect(paste_action_, &QAction::triggered, this, [this] { PasteClick(); });
  AddCopyPasteKeys(
      list_, RecordKind::Contact, [this] { CopyClick(); }, [this] { PasteClick(); });
  connect(add_action_, &QAction::triggered, this, [this] { AddContactClick(false); });
  connect(insert_action_, &QAction::triggered, this, [this] { AddContactClick(true); });
  connect(delete_action_, &QAction::triggered, this, [this] { DeleteSelectedContacts(); });
  connect(move_up_action_, &QAction::triggered, this, [this] { MoveSelectedContacts(1); });
  connect(move_down_action_, &QAction::triggered, this, [this] { MoveSelectedContacts(-1); });
  connect(select_all_action_, &QAction::triggered, this, [this] {
    SelectAllItems(list_);
    refresh_->post(false);
  });
  connect(unselect_all_action_, &QAction::triggered, this, [this] {
    UnselectAllItems(list_);
    refresh_->post(false);
  });
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    UpdateMenu();
    menu_->popup(list_->viewport()->mapToGlobal(pos));
  });
}

namespace {
// Made at each use: the texts follow the language installed.
QStringList ContactFilters() {
  return {QCoreApplication::translate("varnholt::ContactsPage", "Text files (*.txt)"),
          QCoreApplication::translate("varnholt::ContactsPage", "CSV files (*.csv)"),
          QCoreApplication::translate("varnholt::ContactsPage", "All files (*)")};
}
}  // namespace

void ContactsPage::ExportClick() {
  Codeplug* s = slot();
  if (!s) return;
  FileChoice c = chooseFile(true, tr("Export contacts"), TransferFolder(s), ContactFilters(), 0);
  if (c.path.isEmpty()) return;
  if (c.filter == 0) c.path = WithExtension(c.path, QStringLiteral(".txt"));
  if (c.filter == 1) c.path = WithExtension(c.path, QStringLiteral(".csv"));
  const std::string path = c.path.toStdString();
  int n = ExportContacts(*s, path, &ctx_.prompter);
  if (n < 1)
    ctx_.prompter.Error(ContactExportMessage(n, path));
  else
    ctx_.prompter.Info(ContactExportMessage(n, path));
}

void ContactsPage::ImportClick() {
  Codeplug* s = slot();
  if (!s) return;
  FileChoice c = chooseFile(false, tr("Import contacts"), TransferFolder(s), ContactFilters(), 1);
  if (c.path.isEmpty()) return;
  CommitCellEdit(true);
  list_->EndNameEdit(true);
  const std::string path = c.path.toStdString();
  ImportCounts counts;
  int n = ImportContacts(*s, path, &ctx_.prompter, &counts);
  if (n < 1) {
    ctx_.prompter.Error(ContactImportMessage(n, counts, path));
    return;
  }
  refresh_->post(true, 0);
  refresh_->flush();
  ctx_.prompter.Info(ContactImportMessage(n, counts, path));
}

void ContactsPage::CopyClick() {
  Codeplug* s = slot();
  std::vector<int> sel = SelectedRows(list_);
  if (!s || sel.empty()) return;
  CopyRecordsToClipboard(*s, RecordKind::Contact, sel);
}

void ContactsPage::PasteClick() {
  Codeplug* s = slot();
  if (!s) return;
  CommitCellEdit(true);
  list_->EndNameEdit(true);
  int first = -1;
  int n = PasteRecordsFromClipboard(ctx_, *s, RecordKind::Contact, &first);
  if (n <= 0) return;
  model_->setRowCount(CountContacts(*s));
  std::vector<int> rows;
  for (int i = 0; i < n; ++i) rows.push_back(first + i);
  SelectRows(list_, rows, first);
  list_->scrollTo(model_->index(first, kNumberColumn));
  UpdateTitle(true);
  UpdateButtons();
}

QString ContactsPage::CellText(int row, int column) const {
  Codeplug* s = slot();
  if (!s || !ContactRecord(*s, row)) return {};
  switch (column) {
    case kNumberColumn:
      return QString::number(row + 1);
    case kNameColumn:
      return QString::fromStdU16String(ContactName(*s, row, true));
    case kIdColumn:
      return QString::number(ContactId(*s, row));
    case kTypeColumn:
      return Caption(CallTypeText(ContactCallType(*s, row)));
    case kRxToneColumn:
      return ContactRxTone(*s, row) ? tr("Yes") : QString();
  }
  return {};
}

void ContactsPage::Reload() {
  CommitCellEdit(false);
  list_->EndNameEdit(false);
  UnselectAllItems(list_);
  refresh_->post(true, 0);
  refresh_->flush();
}

void ContactsPage::RefreshPage() {
  refresh_->post(true, -1);
  refresh_->flush();
}

void ContactsPage::OnRefresh(bool recount, int show_index) {
  Codeplug* s = slot();
  if (!s) {
    model_->setRowCount(0);
  } else if (recount) {
    model_->setRowCount(CountContacts(*s));
  } else {
    model_->invalidate();
  }
  if (show_index > 0) ScrollToItem(list_, show_index);
  UpdateTitle(true);
  UpdateButtons();
}

void ContactsPage::UpdateTitle(bool after_refresh) {
  Codeplug* s = slot();
  int cap = s ? ContactCapacity(*s) : kCapacityWithoutCodeplug;
  // After a refresh or a search the title has three blanks before "used", after a selection
  // change two.
  title_->setText(ListTitle(tr("Contacts"), s != nullptr, model_->rowCount(), cap,
                            static_cast<int>(SelectedRows(list_).size()), {.wide_title = after_refresh}));
}

void ContactsPage::UpdateButtons() {
  Codeplug* s = slot();
  bool loaded = s != nullptr;
  int n = model_->rowCount();
  std::vector<int> sel = SelectedRows(list_);
  bool room = loaded && n < ContactCapacity(*s);
  list_->setEnabled(loaded);
  search_->setEnabled(loaded);
  import_->setEnabled(loaded);
  export_->setEnabled(loaded && n > 0);
  add_->setEnabled(room);
  insert_->setEnabled(room);
  delete_->setEnabled(loaded && !sel.empty());
  bool up = loaded && !sel.empty() && sel.front() != 0;
  bool down = loaded && !sel.empty() && sel.back() != n - 1;
  up_->setEnabled(up);
  up10_->setEnabled(up);
  down_->setEnabled(down);
  down10_->setEnabled(down);
}

void ContactsPage::UpdateMenu() {
  Codeplug* s = slot();
  bool loaded = s != nullptr;
  int n = model_->rowCount();
  int selected = static_cast<int>(SelectedRows(list_).size());
  bool room = loaded && n < ContactCapacity(*s);
  copy_action_->setEnabled(selected > 0);
  paste_action_->setEnabled(room && ClipboardOffers(RecordKind::Contact));
  add_action_->setEnabled(room);
  insert_action_->setEnabled(room);
  delete_action_->setEnabled(selected > 0);
  for (QAction* a : set_actions_) a->setEnabled(selected > 0);
  move_up_action_->setEnabled(selected > 0);
  move_down_action_->setEnabled(selected > 0);
  unselect_all_action_->setEnabled(selected > 0);
  select_all_action_->setEnabled(loaded && selected < n);
}

void ContactsPage::SelectOnly(int row) {
  Codeplug* s = slot();
  if (s) model_->setRowCount(CountContacts(*s));
  UnselectAllItems(list_);
  SelectRows(list_, {row}, row);
  list_->scrollTo(model_->index(row, kNumberColumn));
  if (list_->isVisible()) list_->setFocus();
  UpdateTitle(true);
  UpdateButtons();
}

int ContactsPage::AddContactClick(bool insert) {
  Codeplug* s = slot();
  if (!s) return -1;
  CommitCellEdit(true);
  list_->EndNameEdit(true);
  int position = -1;
  if (insert) {
    std::vector<int> sel = SelectedRows(list_);
    position = !sel.empty() ? sel.front() : (model_->rowCount() > 0 ? TopVisibleRow(list_) : -1);
  }
  int index = AddContact(*s, position);
  if (index == -2) {
    add_->setEnabled(false);
    insert_->setEnabled(false);
    return index;
  }
  if (index >= 0) SelectOnly(index);
  return index;
}

void ContactsPage::DeleteSelectedContacts() {
  Codeplug* s = slot();
  std::vector<int> sel = SelectedRows(list_);
  if (!s || sel.empty()) return;
  CommitCellEdit(true);
  list_->EndNameEdit(true);
  int top = TopVisibleRow(list_);
  int last = sel.back();
  int deleted = 0;
  for (auto it = sel.rbegin(); it != sel.rend(); ++it) {
    int rc = DeleteContact(*s, *it + 1, &ctx_.prompter);
    if (rc < -1) break;  // the user refused: the rest stay
    if (rc == 0) ++deleted;
  }
  if (deleted == 0) return;
  model_->setRowCount(CountContacts(*s));
  model_->invalidate();
  ScrollToItem(list_, top);
  UnselectAllItems(list_);
  int n = model_->rowCount();
  if (n > 0) {
    int row = std::min(last, n - 1);
    SelectRows(list_, {row}, row);
  }
  UpdateTitle(true);
  UpdateButtons();
}

void ContactsPage::MoveSelectedContacts(int places) {
  Codeplug* s = slot();
  std::vector<int> sel = SelectedRows(list_);
  if (!s || sel.empty()) return;
  CommitCellEdit(true);
  list_->EndNameEdit(true);
  MovePlan plan = varnholt::MoveSelectedContacts(*s, model_->rowCount(), sel, places);
  if (plan.distance == 0) return;
  int focus = places > 0 ? plan.selected.front() : plan.selected.back();
  SelectRows(list_, plan.selected, focus);
  list_->scrollTo(model_->index(focus, kNumberColumn));
  model_->invalidate();
  if (list_->isVisible()) list_->setFocus();
  UpdateTitle(false);
  UpdateButtons();
}

void ContactsPage::SetSelectedCallType(int type) {
  Codeplug* s = slot();
  if (!s) return;
  for (int row : SelectedRows(list_)) SetContactCallType(*s, row, type);
  model_->invalidate();
}

void ContactsPage::SetSelectedRxTone(bool on) {
  Codeplug* s = slot();
  if (!s) return;
  for (int row : SelectedRows(list_)) SetContactRxTone(*s, row, on);
  model_->invalidate();
}

void ContactsPage::SearchContacts() {
  search_delay_->cancel();
  if (!slot()) return;
  QString text = search_->text().trimmed().toLower();
  if (text.isEmpty()) {
    UnselectAllItems(list_);
  } else {
    std::vector<int> rows;
    int n = model_->rowCount();
    for (int row = 0; row < n; ++row) {
      for (int column = kNumberColumn; column <= kRxToneColumn; ++column) {
        if (CellText(row, column).trimmed().toLower().contains(text)) {
          rows.push_back(row);
          break;
        }
      }
    }
    UnselectAllItems(list_);
    if (!rows.empty()) {
      SelectRows(list_, rows, rows.front());
      ScrollToItem(list_, std::max(0, rows.front() - 3));
    }
  }
  UpdateTitle(true);
  UpdateButtons();
}

void ContactsPage::EditCell(int row, int column) {
  Codeplug* s = slot();
  if (!s || row < 0 || row >= model_->rowCount()) return;
  CommitCellEdit(true);
  switch (column) {
    case kNameColumn:
      list_->BeginNameEdit(row);
      return;
    case kIdColumn: {
      QRect cell = list_->visualRect(model_->index(row, kIdColumn));
      id_editor_row_ = row;
      id_editor_->setGeometry(cell);
      id_editor_->setText(QString::number(ContactId(*s, row)));
      id_editor_->show();
      id_editor_->setFocus();
      id_editor_->selectAll();
      return;
    }
    case kTypeColumn:
      StepContactCallType(*s, row);
      model_->invalidate();
      return;
    case kRxToneColumn:
      SetContactRxTone(*s, row, !ContactRxTone(*s, row));
      model_->invalidate();
      return;
  }
}

void ContactsPage::CommitCellEdit(bool store) {
  if (id_editor_row_ < 0) return;
  int row = id_editor_row_;
  id_editor_row_ = -1;  // first, so the focus change below does not commit twice
  Codeplug* s = slot();
  if (store && s) SetContactIdText(*s, row, id_editor_->text().toStdString());
  id_editor_->hide();
  model_->invalidate();
  if (list_->isVisible()) list_->setFocus();
}

bool ContactsPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == id_editor_) {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Escape) {
        CommitCellEdit(false);
        return true;
      }
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        CommitCellEdit(true);
        return true;
      }
    } else if (event->type() == QEvent::FocusOut) {
      CommitCellEdit(true);
    }
  } else if (watched == search_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) return ClearSearchOnEscape(search_);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      SearchContacts();
      if (!SelectedRows(list_).empty()) list_->setFocus();
      return true;
    }
  }
  return EditorPage::eventFilter(watched, event);
}

}  // namespace varnholt
