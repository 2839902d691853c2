#include "editors/TextMessagesPage.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "codeplug/TextMessageBlock.h"
#include "editors/ListPage.h"
#include "editors/PageHelpers.h"

namespace varnholt {

namespace {}  // namespace

TextMessagesPage::TextMessagesPage(PageContext& ctx, QWidget* parent) : EditorPage(ctx, parent) {
  setObjectName("TextMessageForm");
  refresh_ = new DeferredRefresh([this](bool recount, int) { LoadTextMessages(recount); }, this);

  auto* heading = new QLabel(tr("Digital Text Message"), this);
  QFont f = heading->font();
  f.setBold(true);
  heading->setFont(f);
  title_ = new QLabel(this);
  title_->setObjectName("TitleLabel");

  model_ = new RecordTableModel(
      {tr("No."), tr("Message")}, [this](int row, int col) { return CellText(row, col); }, this);
  list_ = new RecordListView(this);
  list_->setObjectName("ListView");
  list_->setModel(model_);
  list_->enableNameEditing(kMessage, NameFilter::NoHighOrQuotes, kTextMessageUnits);
  list_->setEmptyNameCommits(true);
  list_->setColumnWidth(kNo, 40);
  list_->horizontalHeader()->setSectionResizeMode(kNo, QHeaderView::Fixed);
  list_->horizontalHeader()->setStretchLastSection(true);
  list_->horizontalHeader()->setMinimumSectionSize(40);
  list_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  list_->viewport()->installEventFilter(this);
  connect(list_, &RecordListView::selectionChangedByUser, this, [this] { refresh_->post(); });
  connect(list_, &RecordListView::nameCommitted, this, &TextMessagesPage::OnCommit);
  connect(list_, &RecordListView::deleteRequested, this, &TextMessagesPage::DeleteSelectedTextMessages);
  // The number belongs to its message: a double click on it edits the message as well.
  connect(list_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    if (index.column() == kNo) list_->BeginNameEdit(index.row());
  });

  auto button = [this](const char* name, const QString& text, const QString& hint) {
    return MakeButton(this, name, text, hint);
  };
  add_ = button("AddButton", tr("Add"), tr("Add a text message after the last one"));
  insert_ = button("InsertButton", tr("Insert"), tr("Insert a text message before the selected one"));
  delete_ = button("DeleteButton", tr("Delete"), tr("Delete the selected text messages"));
  delete_->setProperty("undoVerb", QStringLiteral("delete"));
  connect(add_, &QPushButton::clicked, this, [this] { AddTextMessage(false); });
  connect(insert_, &QPushButton::clicked, this, [this] { AddTextMessage(true); });
  connect(delete_, &QPushButton::clicked, this, &TextMessagesPage::DeleteSelectedTextMessages);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {add_, insert_, delete_}) buttons->addWidget(b);
  buttons->addStretch(1);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(heading);
  outer->addWidget(title_);
  outer->addWidget(list_, 1);
  outer->addLayout(buttons);
  LoadTextMessages(true);
}

void TextMessagesPage::Reload() {
  list_->EndNameEdit(false);
  UnselectAllItems(list_);
  LoadTextMessages(true);
}

void TextMessagesPage::RefreshPage() {
  LoadTextMessages(true);
}

QString TextMessagesPage::CellText(int row, int column) const {
  Codeplug* s = slot();
  if (!s) return {};
  if (column == kNo) return QString::number(row + 1);
  if (column == kMessage) return Q(ReadTextMessage(*s, row + 1));
  return {};
}

void TextMessagesPage::LoadTextMessages(bool recount) {
  Codeplug* s = slot();
  const bool loaded = s && TextMessageRecord(*s, 1) != nullptr;
  setEnabled(loaded);
  if (recount)
    model_->setRowCount(loaded ? TextMessageUsedCount(*s) : 0);
  else
    model_->invalidate();
  const int rows = model_->rowCount();
  const int selected = loaded ? static_cast<int>(SelectedRows(list_).size()) : 0;
  title_->setText(ListTitle(tr("Text Messages"), loaded, rows, kTextMessageCount, selected,
                            {.wide_title = true, .wide_selected = true, .full_stop = true}));
  add_->setEnabled(loaded && rows < kTextMessageCount);
  insert_->setEnabled(loaded && rows < kTextMessageCount);
  delete_->setEnabled(loaded && selected > 0);
}

void TextMessagesPage::SelectAndFocus(int row) {
  SelectRows(list_, {row}, row);
  list_->scrollTo(model_->index(row, kMessage));
  list_->setFocus();
}

void TextMessagesPage::AddTextMessage(bool insert) {
  Codeplug* s = slot();
  if (!s) return;
  list_->EndNameEdit(true);
  int position = -1;
  if (insert) {
    std::vector<int> sel = SelectedRows(list_);
    position = sel.empty() ? TopVisibleRow(list_) : sel.front();
  }
  int rc = varnholt::AddTextMessage(*s, position, u"");
  if (rc < 0) {
    add_->setEnabled(false);
    insert_->setEnabled(false);
    return;
  }
  model_->setRowCount(TextMessageUsedCount(*s));
  SelectAndFocus(rc);
  LoadTextMessages(false);
}

void TextMessagesPage::DeleteSelectedTextMessages() {
  Codeplug* s = slot();
  std::vector<int> sel = SelectedRows(list_);
  if (!s || sel.empty()) return;
  list_->EndNameEdit(true);
  const int top = TopVisibleRow(list_);
  int deleted = varnholt::DeleteSelectedTextMessages(*s, sel, &ctx_.prompter);
  if (deleted == 0) return;
  model_->setRowCount(TextMessageUsedCount(*s));
  ScrollToItem(list_, std::min(top, model_->rowCount() - 1));
  UnselectAllItems(list_);
  SelectAndFocus(std::min(sel.back(), model_->rowCount() - 1));
  LoadTextMessages(false);
}

void TextMessagesPage::OnCommit(int row, const QString& text) {
  Codeplug* s = slot();
  if (!s) return;
  if (CommitTextMessage(*s, row + 1, text.toStdU16String())) model_->invalidate();
}

bool TextMessagesPage::eventFilter(QObject* watched, QEvent* event) {
  // A double click below the last row appends a message and opens the editor on it.
  if (watched == list_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    auto* m = static_cast<QMouseEvent*>(event);
    Codeplug* s = slot();
    if (s && m->button() == Qt::LeftButton && list_->rowAt(m->position().toPoint().y()) < 0) {
      if (model_->rowCount() < kTextMessageCount) {
        AddTextMessage(false);
        list_->BeginNameEdit(model_->rowCount() - 1);
      }
      return true;
    }
  }
  return EditorPage::eventFilter(watched, event);
}

}  // namespace varnholt
