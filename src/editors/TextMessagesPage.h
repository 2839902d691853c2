// The "Digi Text Msg" page: the 50 preset text messages as a packed list, edited in place,
// with Add, Insert and Delete keeping the one-touch button references right.
#pragma once

#include <vector>

#include "editors/EditorPage.h"

class QLabel;
class QPushButton;

namespace varnholt {

class DeferredRefresh;
class RecordListView;
class RecordTableModel;

class TextMessagesPage : public EditorPage {
  Q_OBJECT
 public:
  explicit TextMessagesPage(PageContext& ctx, QWidget* parent = nullptr);
  void Reload() override;
  void RefreshPage() override;

  // Title and buttons; recount rebuilds the list.
  void LoadTextMessages(bool recount);
  // Add (append) or insert at the selected row (the top visible row without a selection).
  void AddTextMessage(bool insert);
  void DeleteSelectedTextMessages();

  RecordListView* listView() const { return list_; }
  QLabel* titleLabel() const { return title_; }
  DeferredRefresh* refresher() const { return refresh_; }

  enum Column { kNo = 0, kMessage, kColumns };

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString CellText(int row, int column) const;
  void OnCommit(int row, const QString& text);
  void SelectAndFocus(int row);

  RecordTableModel* model_ = nullptr;
  RecordListView* list_ = nullptr;
  QLabel* title_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* insert_ = nullptr;
  QPushButton* delete_ = nullptr;
  DeferredRefresh* refresh_ = nullptr;
};

}  // namespace varnholt
