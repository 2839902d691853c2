// The "GPS" page: the 16 GPS systems in one list whose cells are edited in place with a
// drop-down of channels, intervals or contacts.
#pragma once

#include "editors/EditorPage.h"

class QLabel;

namespace varnholt {

class RecordListView;
class RecordTableModel;

class GpsPage : public EditorPage {
  Q_OBJECT
 public:
  explicit GpsPage(PageContext& ctx, QWidget* parent = nullptr);
  void Reload() override;
  void RefreshPage() override;

  // The page's content is hidden for radios without GPS.
  void LoadGpsPage();
  void ShowGpsList();
  // Opens the selector of a cell (double click); the "GPS" column opens nothing.
  void BeginCellEdit(int row, int column);

  RecordListView* listView() const { return list_; }
  QWidget* content() const { return content_; }

  enum Column { kHidden = 0, kGps, kRevertChannel, kInterval, kContact, kColumns };

 private:
  QString CellText(int row, int column) const;
  void OnChoice(int row, int column, int value);

  QWidget* content_ = nullptr;
  RecordTableModel* model_ = nullptr;
  RecordListView* list_ = nullptr;
};

}  // namespace varnholt
