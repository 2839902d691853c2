// The zone, scan list and receive group list pages: a record list on the left and, for the
// selected record, one or two pairs of available and member lists. Built on the shared list
// machinery; each page supplies its block's operations and texts.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <span>
#include <vector>

#include "codeplug/RecordOrder.h"
#include "codeplug/References.h"
#include "editors/EditorPage.h"
#include "editors/ListPage.h"
#include "formats/ClipboardPayload.h"

namespace varnholt {

class MemberListPage : public EditorPage {
  Q_OBJECT
 public:
  void Reload() override;
  void RefreshPage() override;

  // For tests and the pages' own handlers.
  RecordListView* recordList() const { return records_; }
  RecordListView* availableList(int bank = 0) const { return banks_[bank].available; }
  RecordListView* memberList(int bank = 0) const { return banks_[bank].members; }
  QLabel* titleLabel() const { return title_; }
  QLabel* memberTitleLabel(int bank = 0) const { return banks_[bank].title; }
  QPushButton* addButton() const { return add_; }
  QPushButton* insertButton() const { return insert_; }
  QPushButton* deleteButton() const { return delete_; }
  QPushButton* moveUpButton() const { return up_; }
  QPushButton* moveDownButton() const { return down_; }
  QPushButton* addMemberButton(int bank = 0) const { return banks_[bank].add; }
  QPushButton* removeMemberButton(int bank = 0) const { return banks_[bank].remove; }
  QPushButton* memberUpButton(int bank = 0) const { return banks_[bank].up; }
  QPushButton* memberDownButton(int bank = 0) const { return banks_[bank].down; }
  QWidget* bankPanel(int bank) const { return banks_[bank].panel; }
  RecordMenu* popup() const { return menu_; }
  PageTicker* ticker() const { return ticker_; }
  DeferredRefresh* refresher() const { return refresh_; }

  // The operations behind the buttons, menu items and keys.
  void AddRecord();
  void InsertRecord();
  void DeleteSelectedRecords();
  void MoveSelectedRecords(int distance);
  void AddSelectedToMembers(int bank);
  void RemoveSelectedMembers(int bank);
  // Rows of the available list added / rows of the member list removed (a drop).
  void AddAvailableRows(int bank, const std::vector<int>& rows);
  void RemoveMemberRows(int bank, const std::vector<int>& rows);
  void MoveSelectedMembers(int bank, int distance);
  // The popup's Copy and Paste of whole records.
  void CopyClick();
  void PasteClick();

 protected:
  struct Texts {
    QString record_title;     // "Zones"
    bool full_stop = false;   // without a codeplug the title ends "up to max. " rather than "up to max "
    QString member_title;     // "Channel Members"
    QString target_column;    // the member lists' third column: a channel's "Mode", a contact's "ID"
    QString available_title;  // "Available Channels "
    QString bank_titles[2];   // captions over each bank when there are two, else empty
    NameFilter name_filter;
    int max_without_codeplug = 250;     // the block size the title names without a codeplug
    int members_without_codeplug = 32;  // the member capacity it names
  };
  MemberListPage(PageContext& ctx, Texts texts, int max_banks, QWidget* parent);
  // Builds the widgets; called by the page's constructor once its hooks work. `extra` goes
  // under the member lists (the scan list selectors).
  void BuildPage(QWidget* extra = nullptr);

  // ---- the block, supplied by each page ----
  virtual int RecordCapacity(const Codeplug& s) const = 0;
  virtual int RecordCount(const Codeplug& s) const = 0;
  virtual const uint8_t* RecordNameField(const Codeplug& s, int index) const = 0;
  virtual uint8_t* RecordNameField(Codeplug& s, int index) = 0;
  virtual int InsertBlockRecord(Codeplug& s, int index) = 0;
  // 0 deleted, below 0 declined or invalid.
  virtual int DeleteBlockRecord(Codeplug& s, int number, Prompter* ask) = 0;
  virtual MovePlan MoveBlockRecords(Codeplug& s, int items, std::span<const int> selected, int distance) = 0;
  // Banks of the slot's model (1, or 2 for zones with an extension block).
  virtual int BankCount(const Codeplug& s) const {
    (void)s;
    return 1;
  }
  virtual const ReferenceHolder& BankHolder(int bank) const = 0;
  virtual int BankCapacity(const Codeplug& s, int bank) const = 0;
  virtual std::vector<int> Available(const Codeplug& s, int record, int bank) const = 0;
  // Name (with its number) and "ID" column of a target record.
  virtual QString TargetName(const Codeplug& s, int number) const = 0;
  virtual QString TargetId(const Codeplug& s, int number) const = 0;
  // After the lists were refreshed (selectors that follow the selection).
  virtual void SelectionShown(Codeplug* s, const std::vector<int>& selected) {
    (void)s;
    (void)selected;
  }
  virtual void SlotReloaded(Codeplug* s) { (void)s; }
  // The kind of record the page copies and pastes.
  virtual RecordKind ClipboardKind() const = 0;

  std::vector<int> selectedRecords() const { return SelectedRows(records_); }
  int listLength() const { return records_model_->rowCount(); }

 private:
  struct Bank {
    QWidget* panel = nullptr;
    QLabel* title = nullptr;
    RecordTableModel* available_model = nullptr;
    RecordTableModel* member_model = nullptr;
    RecordListView* available = nullptr;
    RecordListView* members = nullptr;
    QPushButton* add = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* up = nullptr;
    QPushButton* down = nullptr;
    std::vector<int> available_numbers;
    std::vector<int> member_numbers;
  };

  void OnRefresh(bool rebuild, int scroll_to);
  void FillBank(int bank, Codeplug* s, int record);
  void UpdateButtons();
  void UpdateMenu();
  QString MemberText(int bank, int row, int column, bool member) const;
  void SelectOnly(int row);

  Texts texts_;
  int max_banks_;
  QLabel* title_ = nullptr;
  RecordTableModel* records_model_ = nullptr;
  RecordListView* records_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* insert_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* up_ = nullptr;
  QPushButton* down_ = nullptr;
  QSplitter* bank_splitter_ = nullptr;
  Bank banks_[2];
  RecordMenu* menu_ = nullptr;
  PageTicker* ticker_ = nullptr;
  DeferredRefresh* refresh_ = nullptr;
};

}  // namespace varnholt
