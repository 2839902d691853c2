// The "Check codeplug" window: the findings of CodeplugCheck for the selected slot, a
// double-click taking the user to the page and record; and the check before a radio write.
#pragma once

#include <QDialog>
#include <functional>

#include "codeplug/CodeplugCheck.h"
#include "editors/PageContext.h"

class QLabel;
class QTreeWidget;

namespace varnholt {

class CheckDialog : public QDialog {
  Q_OBJECT
 public:
  explicit CheckDialog(PageContext& ctx, QWidget* parent = nullptr);
  // Runs the check on the selected slot and shows the window.
  void RunCheck();
  QTreeWidget* findingsList() const { return list_; }
  QLabel* summary() const { return summary_; }
  const std::vector<CheckFinding>& findings() const { return findings_; }

 signals:
  // The user asked to see a finding: the page's tab caption and the 0-based record (-1 none).
  void GoTo(const QString& page, int record);

 private:
  PageContext& ctx_;
  QTreeWidget* list_;
  QLabel* summary_;
  std::vector<CheckFinding> findings_;
};

// The check before a write to the radio: with errors the user is asked whether to write anyway
// (false: do not write); warnings only go to `log`.
bool CheckBeforeWrite(PageContext& ctx, int slot, const std::function<void(const QString&)>& log);

// The question asked before a write with errors.
std::string CheckWriteQuestion(const std::vector<CheckFinding>& findings);
// A finding's page (its English tab caption) as the window names it.
QString ShownPage(const std::string& page);

}  // namespace varnholt
