// The "Digi Emergency Systems" page: the radio-wide remote monitor and wake-up settings, the
// three decode switches and the list of up to 32 emergency systems, edited in place.
#pragma once

#include <vector>

#include "editors/EditorPage.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace varnholt {

class DeferredRefresh;
class PageTicker;
class RecordListView;
class RecordTableModel;
class ToggleSwitch;

class EmergencySystemsPage : public EditorPage {
  Q_OBJECT
 public:
  explicit EmergencySystemsPage(PageContext& ctx, QWidget* parent = nullptr);
  void Reload() override;
  void RefreshPage() override;

  // Refreshes the page; recount rebuilds the list, show_row is made visible (-1 none).
  void LoadEmergencySystems(bool recount, int show_row = -1);
  void AddEmergencySystem(bool insert);
  void DeleteSelectedEmergencySystems();
  void MoveSelectedEmergencySystems(int distance);
  // Opens the in-place editor of a cell (double click).
  void BeginCellEdit(int row, int column);

  RecordListView* listView() const { return list_; }
  QLabel* titleLabel() const { return title_; }
  DeferredRefresh* refresher() const { return refresh_; }
  PageTicker* ticker() const { return ticker_; }

  enum Column { kNo = 0, kName, kAlarmType, kAlarmMode, kRevertChannel, kImpolite, kPolite, kHotMic, kColumns };

 private:
  QString CellText(int row, int column) const;
  std::vector<int> Selected() const;
  void OnChoice(int row, int column, int value);
  void OnName(int row, const QString& text);

  RecordTableModel* model_ = nullptr;
  RecordListView* list_ = nullptr;
  QLabel* title_ = nullptr;
  ToggleSwitch* switches_[3] = {};
  QComboBox* duration_ = nullptr;
  QComboBox* timeout_ = nullptr;
  QComboBox* limit_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* insert_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* up_ = nullptr;
  QPushButton* down_ = nullptr;
  PageTicker* ticker_ = nullptr;
  DeferredRefresh* refresh_ = nullptr;
};

}  // namespace varnholt
