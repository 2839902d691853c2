// The "Channels" page: the channel list with add, insert, delete, move and search, and every
// field of the selected channels. Edits go into every selected channel at once; showing a
// selection never writes.
//
// The list can be sorted by any column (a click on its header). Sorting is a view order over the
// records: the image keeps its order, selections and operations work on records, and moving is
// only offered in channel order ("Chan" ascending), where up and down mean what they show.
#pragma once

#include <QString>
#include <vector>

#include "editors/ChannelRecordEditor.h"
#include "editors/EditorPage.h"
#include "editors/RecordTransfer.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QStringListModel;
class QWidget;

namespace varnholt {

struct FieldDef;
class DeferredRefresh;
class PageTicker;
class RecordListView;
class RecordMenu;
class RecordTableModel;
class TickDelay;
class ToggleSwitch;

class ChannelsPage : public EditorPage {
  Q_OBJECT
 public:
  explicit ChannelsPage(PageContext& ctx, QWidget* parent = nullptr);
  ~ChannelsPage() override;

  // Columns of the channel list.
  enum Column {
    kHiddenColumn = 0,
    kChanColumn,
    kNameColumn,
    kModeColumn,
    kRxColumn,
    kTxColumn,
    kSlotColumn,
    kContactColumn,  // the transmit contact, else the receive group list
    kColumnCount
  };

  void Reload() override;
  void RefreshPage() override;
  void RedisplayFrequencies() override;

  // Model-dependent scales and selectors for the slot's model class.
  void ApplyModelLayout();
  // Emergency system, scan list, contact and receive group list selectors from their blocks.
  void FillReferenceSelectors();
  // Counters, buttons and every control from the selected channels; rebuild recounts the list.
  void ShowSelectedChannels(bool rebuild = false, int scroll_to = -1);

  // The page's operations (buttons, keys and menu call these).
  void AddOrInsertChannel(bool add);
  void DeleteSelectedChannels();
  void MoveSelectedChannels(int distance);
  void SelectAllAnalogueChannels();
  void SelectAllDigitalChannels();
  void RunSearch();
  // Sorts the list by a column; the "Chan" column ascending is channel order.
  void SortBy(int column, bool descending);
  int sortColumn() const { return sort_column_; }
  bool sortDescending() const { return sort_descending_; }
  bool inChannelOrder() const { return sort_column_ == kChanColumn && !sort_descending_; }
  // Export / Import buttons and the popup's Copy / Paste.
  void ExportClick();
  void ImportClick();
  void CopyClick();
  void PasteClick();

  // The file dialogs behind Export and Import (tests replace it).
  FileChooser chooseFile;

  // For the main window's tests and the page tests.
  RecordListView* listView() const { return list_; }
  RecordTableModel* listModel() const { return model_; }
  QLabel* titleLabel() const { return title_; }
  RecordMenu* popupMenu() const { return menu_; }
  DeferredRefresh* refresher() const { return refresh_; }
  PageTicker* ticker() const { return ticker_; }
  // Applies the popup menu's enabling rules (run before it shows).
  void UpdatePopupMenu();

 private:
  using Editor = ChannelRecordEditor;

  void BuildControls();

  // Selected channels (records, ascending) and the list's current one (-1 none).
  std::vector<int> Selected() const;
  int CurrentChannel() const;
  // Selects these channels; `current` becomes the current one when >= 0.
  void SelectChannels(const std::vector<int>& records, int current = -1);
  // The list's row of a channel, -1 when it has none.
  int RowOf(int record) const;
  // Recounts the list and applies the sort to it (callers select afterwards).
  void Recount();
  // Sorts again when the order changed, keeping the selection on the same channels.
  void Resort(const std::vector<int>& keep, int current);
  std::vector<int> SortedOrder() const;
  QString CellText(int record, int column) const;
  QString ContactOrGroupText(int record) const;
  bool NameMatchesSearch(int record) const;
  void UpdateMoveHints();
  void ShowControls(const std::vector<int>& sel);
  void ShowAdmitCriteria(const std::vector<int>& sel);
  void ShowSlider(const Editor::SliderBinding& b, const std::vector<int>& sel);
  void ShowFrequencies(const std::vector<int>& sel);
  QString StoredFrequencyText(const Codeplug& s, const std::vector<int>& sel, bool transmit) const;
  void UpdateOffsetLabel();
  void UpdateButtons(const std::vector<int>& sel);

  void OnToggle(const Editor::ToggleBinding& b, bool on);
  void OnCombo(const Editor::ComboBinding& b, int index);
  void OnSlider(const Editor::SliderBinding& b, int position);
  void OnFrequencyEdited(bool transmit, const QString& text);
  void OnNameCommitted(int row, const QString& text);
  // An edit changed what the list shows: repaint it, and sort again when sorted.
  void ListColumnsChanged();

  RecordTableModel* model_ = nullptr;
  RecordListView* list_ = nullptr;
  QLabel* title_ = nullptr;
  ChannelRecordEditor* editors_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* insert_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* up1_ = nullptr;
  QPushButton* down1_ = nullptr;
  QPushButton* up10_ = nullptr;
  QPushButton* down10_ = nullptr;
  QLineEdit* search_ = nullptr;
  QStringListModel* emergency_names_ = nullptr;
  QStringListModel* scan_list_names_ = nullptr;
  QStringListModel* contact_names_ = nullptr;
  QStringListModel* group_names_ = nullptr;
  RecordMenu* menu_ = nullptr;
  PageTicker* ticker_ = nullptr;
  TickDelay* search_delay_ = nullptr;
  DeferredRefresh* refresh_ = nullptr;
  QString search_text_;    // trimmed, lower case
  int layout_class_ = -1;  // 0 MD-380 class, 1 UV class, -1 none applied
  int max_channels_ = 1000;
  bool showing_ = false;
  int sort_column_ = kChanColumn;
  bool sort_descending_ = false;
  bool sort_stale_ = false;  // an edit changed what the list shows: sort at the next refresh
};

}  // namespace varnholt
