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
  // Shows the differences of slot `a` (left) and slot `b` (right); the names head the columns.
  void ShowDifferences(int a, int b, const QString& name_a, const QString& name_b, std::vector<Difference> diffs);

  QTreeWidget* differencesList() const { return list_; }
  QComboBox* blockFilter() const { return filter_; }
  QLabel* summary() const { return summary_; }
  const std::vector<Difference>& differences() const { return diffs_; }

 signals:
  // The user asked to see a difference: the slot, the document block ("channels") and the
  // record's index in that slot (-1: the block as a whole).
  void GoTo(int slot, const QString& block, int record);

 private:
  void Fill();

  QComboBox* filter_;
  QTreeWidget* list_;
  QLabel* summary_;
  std::vector<Difference> diffs_;
  int slot_a_ = 0;
  int slot_b_ = 1;
};

}  // namespace varnholt
