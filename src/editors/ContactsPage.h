// The "Digi Contacts" page: the contact table with in-place editing, add, insert, move and
// delete keeping every reference right, and search. The right half is kept for the DMR ID
// database browser.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>

#include "editors/EditorPage.h"
#include "editors/ListPage.h"
#include "editors/RecordTransfer.h"

namespace varnholt {

class ContactsPage : public EditorPage {
  Q_OBJECT
 public:
  explicit ContactsPage(PageContext& ctx, QWidget* parent = nullptr);
  void Reload() override;
  void RefreshPage() override;

  // Columns of the contact list.
  enum Column { kHiddenColumn = 0, kNumberColumn, kNameColumn, kIdColumn, kTypeColumn, kRxToneColumn };

  // The page's operations (buttons, menu, keys).
  int AddContactClick(bool insert);
  void DeleteSelectedContacts();
  void MoveSelectedContacts(int places);
  void SetSelectedCallType(int type);
  void SetSelectedRxTone(bool on);
  void SearchContacts();
  // In-place editing of a cell: the name and the ID get an edit box, the type steps and the rx
  // tone toggles at once.
  void EditCell(int row, int column);
  void CommitCellEdit(bool store);
  // Import / Export buttons and the popup's Copy / Paste.
  void ExportClick();
  void ImportClick();
  void CopyClick();
  void PasteClick();

  // The file dialogs behind Import and Export (tests replace it).
  FileChooser chooseFile;

  // For tests.
  RecordListView* contactList() const { return list_; }
  RecordTableModel* contactModel() const { return model_; }
  QLabel* titleLabel() const { return title_; }
  QPushButton* addButton() const { return add_; }
  QPushButton* insertButton() const { return insert_; }
  QPushButton* deleteButton() const { return delete_; }
  QPushButton* moveUpButton() const { return up_; }
  QPushButton* moveUp10Button() const { return up10_; }
  QPushButton* moveDownButton() const { return down_; }
  QPushButton* moveDown10Button() const { return down10_; }
  QPushButton* importButton() const { return import_; }
  QPushButton* exportButton() const { return export_; }
  QLineEdit* searchBox() const { return search_; }
  QLineEdit* idEditor() const { return id_editor_; }
  QWidget* databasePanel() const { return database_panel_; }
  QMenu* popupMenu() const { return menu_; }
  PageTicker* ticker() const { return ticker_; }
  TickDelay* searchDelay() const { return search_delay_; }
  DeferredRefresh* refresher() const { return refresh_; }
  // Applies the enabling rules to the popup menu (also done before it shows).
  void UpdateMenu();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString CellText(int row, int column) const;
  void OnRefresh(bool recount, int show_index);
  void UpdateTitle(bool after_refresh);
  void UpdateButtons();
  void SelectOnly(int row);

  QLabel* title_ = nullptr;
  RecordTableModel* model_ = nullptr;
  RecordListView* list_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* insert_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* up_ = nullptr;
  QPushButton* up10_ = nullptr;
  QPushButton* down_ = nullptr;
  QPushButton* down10_ = nullptr;
  QPushButton* import_ = nullptr;
  QPushButton* export_ = nullptr;
  QLineEdit* search_ = nullptr;
  QLineEdit* id_editor_ = nullptr;
  int id_editor_row_ = -1;
  QWidget* database_panel_ = nullptr;
  QMenu* menu_ = nullptr;
  QAction* copy_action_ = nullptr;
  QAction* paste_action_ = nullptr;
  QAction* add_action_ = nullptr;
  QAction* insert_action_ = nullptr;
  QAction* delete_action_ = nullptr;
  QAction* select_all_action_ = nullptr;
  QAction* unselect_all_action_ = nullptr;
  QAction* move_up_action_ = nullptr;
  QAction* move_down_action_ = nullptr;
  std::vector<QAction*> set_actions_;
  PageTicker* ticker_ = nullptr;
  TickDelay* search_delay_ = nullptr;
  DeferredRefresh* refresh_ = nullptr;
};

}  // namespace varnholt
