#include "editors/PrivacyKeysPage.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "codeplug/PrivacyKeyBlock.h"

namespace varnholt {

namespace {

// The in-place key editor: hexadecimal digits only, at most the key's length. Enter commits,
// Esc cancels and leaving commits (the view's own editor handling).
class KeyDelegate : public QStyledItemDelegate {
 public:
  KeyDelegate(std::function<Codeplug*()> slot, bool enhanced, QObject* parent)
      : QStyledItemDelegate(parent), slot_(std::move(slot)), enhanced_(enhanced) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
    auto* e = new QLineEdit(parent);
    e->setObjectName("KeyEditor");
    int digits = enhanced_ ? 32 : 4;
    e->setMaxLength(digits);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9A-Fa-f]*"), e));
    e->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    return e;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    static_cast<QLineEdit*>(editor)->setText(index.data().toString());
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    Codeplug* s = slot_();
    if (!s) return;
    std::string text = static_cast<QLineEdit*>(editor)->text().toStdString();
    int entry = index.row();
    bool ok = enhanced_ ? SetEnhancedKeyText(*s, entry, text) : SetBasicKeyText(*s, entry, text);
    (void)ok;  // text that cannot be read changes nothing; the cell shows what is stored
    std::string shown = enhanced_ ? EnhancedKeyText(*s, entry) : BasicKeyText(*s, entry);
    model->setData(index, QString::fromStdString(shown));
  }

 private:
  std::function<Codeplug*()> slot_;
  bool enhanced_;
};

// A key list whose open editor commits when the rows scroll, as the record lists' editors do:
// the editor would otherwise scroll away with its typed key, and a later Esc would lose it.
class KeyTable : public QTableWidget {
 public:
  using QTableWidget::QTableWidget;

 protected:
  void scrollContentsBy(int dx, int dy) override {
    if (dy != 0 && state() == QAbstractItemView::EditingState)
      for (auto* editor : viewport()->findChildren<QLineEdit*>(QStringLiteral("KeyEditor")))
        if (editor->isVisible()) {
          commitData(editor);
          closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    QTableWidget::scrollContentsBy(dx, dy);
  }
};

}  // namespace

PrivacyKeysPage::PrivacyKeysPage(PageContext& ctx, QWidget* parent) : EditorPage(ctx, parent) {
  setWindowTitle(tr("Voice Encryption"));
  basicTitle_ = new QLabel(tr("Basic Encryption Keys "), this);
  enhancedTitle_ = new QLabel(tr("Enhanced Encryption Keys "), this);
  basic_ = MakeList("BasicKeysListView", kBasicKeyCount, false);
  enhanced_ = MakeList("EnhancedKeysListView", kEnhancedKeyCount, true);
  basic_->setMaximumWidth(240);
  enhanced_->setMinimumWidth(380);

  auto* left = new QVBoxLayout;
  left->addWidget(basicTitle_);
  left->addWidget(basic_, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(enhancedTitle_);
  right->addWidget(enhanced_, 1);
  auto* outer = new QHBoxLayout(this);
  outer->addLayout(left);
  outer->addLayout(right);
  outer->addStretch(1);
}

QTableWidget* PrivacyKeysPage::MakeList(const char* name, int rows, bool enhanced) {
  auto* t = new KeyTable(rows, 2, this);
  t->setObjectName(name);
  t->setHorizontalHeaderLabels({tr("No."), tr("Key")});
  t->verticalHeader()->hide();
  t->setColumnWidth(0, 40);
  t->horizontalHeader()->setStretchLastSection(true);
  t->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::ExtendedSelection);
  t->setEditTriggers(QAbstractItemView::DoubleClicked);
  t->setItemDelegateForColumn(1, new KeyDelegate([this] { return slot(); }, enhanced, t));
  t->installEventFilter(this);
  // A double click anywhere on a row edits its key.
  connect(t, &QTableWidget::cellDoubleClicked, t, [t](int row, int column) {
    if (column == 0) t->editItem(t->item(row, 1));
  });
  return t;
}

bool PrivacyKeysPage::eventFilter(QObject* watched, QEvent* event) {
  auto* t = qobject_cast<QTableWidget*>(watched);
  if (t && event->type() == QEvent::KeyPress) {
    int key = static_cast<QKeyEvent*>(event)->key();
    QList<QTableWidgetSelectionRange> ranges = t->selectedRanges();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && ranges.size() == 1 && ranges[0].rowCount() == 1) {
      t->editItem(t->item(ranges[0].topRow(), 1));
      return true;
    }
  }
  return EditorPage::eventFilter(watched, event);
}

void PrivacyKeysPage::Reload() {
  Codeplug* s = slot();
  setEnabled(s != nullptr);
  for (auto [t, enhanced] : {std::pair{basic_, false}, std::pair{enhanced_, true}}) {
    for (int r = 0; r < t->rowCount(); ++r) {
      auto* no = new QTableWidgetItem(QString::number(r + 1));
      no->setFlags(no->flags() & ~Qt::ItemIsEditable);
      t->setItem(r, 0, no);
      std::string key = !s ? "" : enhanced ? EnhancedKeyText(*s, r) : BasicKeyText(*s, r);
      t->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(key)));
    }
  }
  bool showEnhanced = s && EnhancedKeysShown(*s);
  enhancedTitle_->setVisible(showEnhanced);
  enhanced_->setVisible(showEnhanced);
}

}  // namespace varnholt
