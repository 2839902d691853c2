/*
 * Shows the differences between two slots in a filterable list. ShowDifferences takes the diff
 * list, heads the value columns with the slot names, writes the summary, rebuilds the block filter
 * from the blocks the diffs name, and calls Fill. Fill lists the diffs of the chosen block, with
 * the current slot's value before the other's. Each row keeps its index into diffs_, so activating
 * a row maps back to its Difference and emits GoTo for the slot that holds the record. Changing
 * the filter only refills the list from diffs_.
 */
#include "app/CompareDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace varnholt {

namespace {
QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// The field column: what changed about the record.
QString FieldText(const Difference& d) {
  // Whole-record kinds name no field, and member kinds add the member's name. Changed ends up with
  // the bare field name after the switch.
  switch (d.kind) {
    case Difference::Kind::Added:
      return QCoreApplication::translate("varnholt::CompareDialog", "(added)");
    case Difference::Kind::Removed:
      return QCoreApplication::translate("varnholt::CompareDialog", "(removed)");
    case Difference::Kind::Moved:
      return QCoreApplication::translate("varnholt::CompareDialog", "(position)");
    case Difference::Kind::MemberAdded:
      return QCoreApplication::translate("varnholt::CompareDialog", "%1 (added)").arg(Q(d.field));
    case Difference::Kind::MemberRemoved:
      return QCoreApplication::translate("varnholt::CompareDialog", "%1 (removed)").arg(Q(d.field));
    case Difference::Kind::Changed:
      break;
  }
  return Q(d.field);
}
}  // namespace

// Builds the widgets only; headers, summary and filter entries are set by each ShowDifferences
// call.
CompareDialog::CompareDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("CompareCodeplugsForm");
  setWindowTitle(tr("Compare codeplugs"));
  resize(860, 460);
  auto* layout = new QVBoxLayout(this);
  summary_ = new QLabel(this);
  summary_->setObjectName("CompareSummary");
  layout->addWidget(summary_);
  auto* row = new QHBoxLayout;
  auto* label = new QLabel(tr("&Block "), this);
  filter_ = new QComboBox(this);
  filter_->setObjectName("BlockFilterComboBox");
  label->setBuddy(filter_);
  row->addWidget(label);
  row->addWidget(filter_);
  row->addStretch(1);
  layout->addLayout(row);
  list_ = new QTreeWidget(this);
  list_->setObjectName("DifferencesList");
  list_->setRootIsDecorated(false);
  list_->setAlternatingRowColors(true);
  list_->setUniformRowHeights(true);
  list_->header()->setStretchLastSection(true);
  layout->addWidget(list_, 1);
  layout->addWidget(new QLabel(tr("Double-click a difference to go to its page and record."), this));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  // Picking another block refills the list from the stored diffs_.
  connect(filter_, &QComboBox::currentIndexChanged, this, [this] { Fill(); });
  auto activate = [this](QTreeWidgetItem* item) {
    if (!item) return;
    int i = item->data(0, Qt::UserRole).toInt();
    if (i < 0 || i >= static_cast<int>(diffs_.size())) return;
    // For example, a record that only the other slot has (index_b -1, index_a 3) goes to the other
    // slot's record 3. Anything else goes to the current slot, possibly with -1 for the block as a
    // whole.
    const Difference& d = diffs_[static_cast<size_t>(i)];
    // The record in the slot that has it: the current one unless only the other has it.
    if (d.index_b >= 0 || d.index_a < 0)
      emit GoTo(current_, Q(d.block), d.index_b);
    else
      emit GoTo(other_, Q(d.block), d.index_a);
  };
  connect(list_, &QTreeWidget::itemDoubleClicked, this, [activate](QTreeWidgetItem* item, int) { activate(item); });
  connect(list_, &QTreeWidget::itemActivated, this, [activate](QTreeWidgetItem* item, int) { activate(item); });
}

void CompareDialog::ShowDifferences(int current, int other, const QString& name_current, const QString& name_other,
                                    std::vector<Difference> diffs) {
  current_ = current;
  other_ = other;
  diffs_ = std::move(diffs);
  // The last two headers follow the order Fill writes values in: current slot, then other slot.
  list_->setHeaderLabels({tr("Block"), tr("Record"), tr("Field"), name_current, name_other});
  if (diffs_.empty())
    summary_->setText(tr("%1 and %2 hold the same codeplug.").arg(name_current, name_other));
  else
    summary_->setText(tr("%n difference(s) between %1 and %2.", nullptr, static_cast<int>(diffs_.size()))
                          .arg(name_current, name_other));
  // The blocker keeps clear, addItem and setCurrentIndex from firing currentIndexChanged, so Fill
  // runs once, explicitly, below.
  QSignalBlocker block(filter_);
  filter_->clear();
  // "All blocks" carries an empty string, which Fill reads as no filter.
  filter_->addItem(tr("All blocks"), QString());
  // Each block is added once, in the order of its first difference; findData skips blocks already
  // listed.
  for (const Difference& d : diffs_)
    if (filter_->findData(Q(d.block)) < 0) filter_->addItem(Q(d.block), Q(d.block));
  filter_->setCurrentIndex(0);
  Fill();
  show();
  raise();
}

void CompareDialog::Fill() {
  list_->clear();
  const QString only = filter_->currentData().toString();
  QList<QTreeWidgetItem*> items;
  for (size_t i = 0; i < diffs_.size(); ++i) {
    const Difference& d = diffs_[i];
    if (!only.isEmpty() && Q(d.block) != only) continue;
    // The current slot's value first: a difference leads from the other slot to this one.
    QString here = Q(d.after), there = Q(d.before);
    // The side that has the record reads "present"; the other side keeps its before or after text.
    if (d.kind == Difference::Kind::Added) here = tr("present");
    if (d.kind == Difference::Kind::Removed) there = tr("present");
    // Moved rows show positions. For example, before 4 and after 7 show "number 7" for the current
    // slot and "number 4" for the other.
    if (d.kind == Difference::Kind::Moved) {
      here = tr("number %1").arg(Q(d.after));
      there = tr("number %1").arg(Q(d.before));
    }
    auto* item = new QTreeWidgetItem({Q(d.block), Q(d.record), FieldText(d), here, there});
    item->setData(0, Qt::UserRole, static_cast<int>(i));
    item->setToolTip(1, Q(d.Text()));
    items.push_back(item);
  }
  // Items are built without a parent and added in one call.
  list_->addTopLevelItems(items);
  // Only the first four columns are fitted to their contents; the last, the other slot's value,
  // stretches to the width that is left.
  for (int c = 0; c < 4; ++c) list_->resizeColumnToContents(c);
}

}  // namespace varnholt
