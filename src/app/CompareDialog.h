// The "Compare codeplugs" window: the differences between two slots by block, record and field,
// filtered by block; a double-click goes to the record in the slot that has it.
#pragma once

#include <QDialog>
#include <vector>

#include "document/CodeplugDiff.h"

class QComboBox;
class QLabel;
class QTreeWidget;

namespace varnholt {

class CompareDialog : public QDialog {
  Q_OBJECT
 public:
  explicit CompareDialog(QWidget* parent = nullptr);
  // Shows how the current slot differs from the other: `diffs` lead from the other slot to the
  // current one, so a record only the current slot has is "added". The current slot's column
  // comes first; the names head the columns.
  void ShowDifferences(int current, int other, const QString& name_current, const QString& name_other,
                       std::vector<Difference> diffs);

  QTreeWidget* differencesList() const { return list_; }
  QComboBox* blockFilter() const { return filter_; }
  QLabel* summary() const { return summary_; }
  const std::vector<Difference>& differences() const { return diffs_; }

 signals:
  // The user asked to see a difference: the slot, the document block ("channels") and the
  // record's index in that slot (-1: the block as a whole); the current slot's record when it
  // has one.
  void GoTo(int slot, const QString& block, int record);

 private:
  void Fill();

  QComboBox* filter_;
  QTreeWidget* list_;
  QLabel* summary_;
  std::vector<Difference> diffs_;
  int current_ = 0;
  int other_ = 1;
};

}  // namespace varnholt
