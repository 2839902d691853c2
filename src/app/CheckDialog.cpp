/*
 * Builds the Check codeplug window and the check run before a radio write, both driven by
 * CheckCodeplug on one slot. RunCheck replaces findings_ with a fresh result and rebuilds the
 * list. Each row stores its index into findings_, so a double-click or activation can look up the
 * finding and emit GoTo with its page and record. CheckBeforeWrite runs the same check without the
 * window: errors make it beep and ask through the prompter with CheckWriteQuestion, while warnings
 * only reach the log callback.
 */
#include "app/CheckDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/MainWindow.h"

namespace varnholt {

// Only builds the widgets; the list stays empty until RunCheck runs, which the Check again button
// also calls.
CheckDialog::CheckDialog(PageContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName("CheckCodeplugForm");
  setWindowTitle(tr("Check codeplug"));
  resize(760, 420);
  auto* layout = new QVBoxLayout(this);
  summary_ = new QLabel(this);
  summary_->setObjectName("CheckSummary");
  layout->addWidget(summary_);
  list_ = new QTreeWidget(this);
  list_->setObjectName("CheckFindings");
  list_->setRootIsDecorated(false);
  list_->setAlternatingRowColors(true);
  list_->setHeaderLabels({tr("Severity"), tr("Page"), tr("Finding")});
  list_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  list_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  list_->header()->setStretchLastSection(true);
  layout->addWidget(list_, 1);
  auto* hint = new QLabel(tr("Double-click a finding to go to its page and record."), this);
  layout->addWidget(hint);
  auto* buttons = new QDialogButtonBox(this);
  auto* again = buttons->addButton(tr("Check again"), QDialogButtonBox::ActionRole);
  buttons->addButton(QDialogButtonBox::Close);
  layout->addWidget(buttons);
  connect(again, &QPushButton::clicked, this, &CheckDialog::RunCheck);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  // A row carries its index into findings_ as column 0's UserRole data; an index outside findings_
  // is dropped instead of emitting GoTo.
  auto activate = [this](QTreeWidgetItem* item) {
    if (!item) return;
    int i = item->data(0, Qt::UserRole).toInt();
    if (i < 0 || i >= static_cast<int>(findings_.size())) return;
    emit GoTo(QString::fromStdString(findings_[static_cast<size_t>(i)].page), findings_[static_cast<size_t>(i)].record);
  };
  // Double-click and activation share one handler; the clicked column does not matter.
  connect(list_, &QTreeWidget::itemDoubleClicked, this, [activate](QTreeWidgetItem* item, int) { activate(item); });
  connect(list_, &QTreeWidget::itemActivated, this, [activate](QTreeWidgetItem* item, int) { activate(item); });
}

void CheckDialog::RunCheck() {
  // Clearing first deletes the old rows, so no row is left holding an index into the findings_
  // about to be replaced.
  list_->clear();
  const Codeplug* s = ctx_.loadedSlot();
  // With no loaded slot, findings_ becomes empty and the summary below says the slot holds
  // nothing.
  findings_ = s ? CheckCodeplug(*s) : std::vector<CheckFinding>{};
  int errors = 0, warnings = 0;
  QIcon errorIcon = style()->standardIcon(QStyle::SP_MessageBoxCritical);
  QIcon warningIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
  for (size_t i = 0; i < findings_.size(); ++i) {
    const CheckFinding& f = findings_[i];
    bool error = f.severity == CheckSeverity::Error;
    (error ? errors : warnings)++;
    auto* item = new QTreeWidgetItem(
        list_, {error ? tr("Error") : tr("Warning"), ShownPage(f.page), QString::fromStdString(f.text)});
    item->setIcon(0, error ? errorIcon : warningIcon);
    item->setData(0, Qt::UserRole, static_cast<int>(i));
  }
  // Slot numbers are shown 1-based: selected_slot 0 reads as "Slot 1".
  if (!s)
    summary_->setText(tr("Slot %1 holds no codeplug.").arg(ctx_.workspace.selected_slot + 1));
  else if (findings_.empty())
    summary_->setText(
        tr("Slot %1: nothing found that the radio would trip over.").arg(ctx_.workspace.selected_slot + 1));
  else
    summary_->setText(tr("Slot %1: %2 error(s), %3 warning(s). A write with errors asks first.")
                          .arg(ctx_.workspace.selected_slot + 1)
                          .arg(errors)
                          .arg(warnings));
  // The same dialog object is reused, so a later run brings the open window forward instead of
  // opening another.
  show();
  raise();
}

// Looks the English caption up among the pages; a caption that matches no page (index -1) is shown
// unchanged.
QString ShownPage(const std::string& page) {
  const QString english = QString::fromStdString(page);
  const int index = PageOfEnglishCaption(english);
  return index >= 0 ? PageCaption(index) : english;
}

// Counts every error but lists only the first eight, one per line; warnings are skipped. For
// example, 11 errors give eight lines and then "... and 3 more".
std::string CheckWriteQuestion(const std::vector<CheckFinding>& findings) {
  int errors = 0;
  QString lines;
  for (const CheckFinding& f : findings) {
    if (f.severity != CheckSeverity::Error) continue;
    if (++errors <= 8)
      lines += "\n" + QCoreApplication::translate("varnholt::CheckDialog", "%1: %2", "page: finding")
                          .arg(ShownPage(f.page), QString::fromStdString(f.text));
  }
  // The singular text takes only the lines; the plural takes the count first, then the lines.
  QString text = errors == 1
                     ? QCoreApplication::translate("varnholt::CheckDialog",
                                                   "The codeplug check found 1 error the radio may trip over:\n%1")
                           .arg(lines)
                     : QCoreApplication::translate("varnholt::CheckDialog",
                                                   "The codeplug check found %1 errors the radio may trip over:\n%2")
                           .arg(errors)
                           .arg(lines);
  if (errors > 8)
    text += QCoreApplication::translate("varnholt::CheckDialog", "\n... and %1 more (Check codeplug lists them all).")
                .arg(errors - 8);
  return (text + QCoreApplication::translate("varnholt::CheckDialog", "\n\nWrite the codeplug to the radio anyway ?"))
      .toStdString();
}

// A missing or unloaded slot lets the write go ahead unchecked. The function returns false only
// when there are errors and the user answers no.
bool CheckBeforeWrite(PageContext& ctx, int slot, const std::function<void(const QString&)>& log) {
  const Codeplug* s = ctx.workspace.Slot(slot);
  if (!s || !s->loaded()) return true;
  std::vector<CheckFinding> findings = CheckCodeplug(*s);
  if (HasErrors(findings)) {
    WarningBeep(ctx.workspace, ctx.beeper);
    if (!ctx.prompter.AskYesNo(CheckWriteQuestion(findings), PromptIcon::Warning)) return false;
  } else if (!findings.empty() && log) {
    log(QCoreApplication::translate("varnholt::CheckDialog", " codeplug check: %n warning(s), see Check codeplug ",
                                    nullptr, static_cast<int>(findings.size())));
  }
  return true;
}

}  // namespace varnholt
