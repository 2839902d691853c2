// The "DTMF" page: three tabs ("System", "Encode", "Decode"), each one fixed list whose cells
// are edited in place: drop-down lists for values, a digit box for DTMF strings.
#pragma once

#include <vector>

#include "editors/EditorPage.h"

class QLineEdit;
class QTabWidget;

namespace varnholt {

class ColumnChooser;
class RecordListView;
class RecordTableModel;

class DtmfPage : public EditorPage {
  Q_OBJECT
 public:
  explicit DtmfPage(PageContext& ctx, QWidget* parent = nullptr);
  void Reload() override;
  void RefreshPage() override;

  enum class List { System, Encode, Decode };
  void LoadDtmf(bool repaint);
  // Opens the editor of a cell (double click; Enter on the Encode list).
  void BeginCellEdit(List list, int row, int column);
  // Stores (commit) or discards the open digit box.
  void EndCellEdit(bool commit);

  RecordListView* systemList() const { return lists_[0]; }
  RecordListView* encodeList() const { return lists_[1]; }
  RecordListView* decodeList() const { return lists_[2]; }
  QLineEdit* digitEditor() const { return digits_; }
  QTabWidget* tabs() const { return tabs_; }
  // The System list's columns shown; the main window keeps the choice in the settings file.
  ColumnChooser* systemColumns() const { return system_columns_; }

  enum SystemColumn {
    kSysNo = 0,
    kSideTone,
    kPttId,
    kGroupCode,
    kNextSequence,
    kAutoReset,
    kKeyUp,
    kKeyDown,
    kFirstDelay,
    kFirstTime,
    kDuration,
    kInterval,
    kStarHash,
    kDKey,
    kSysColumns
  };
  enum EncodeColumn { kEncNo = 0, kMessage };
  enum DecodeColumn { kDecNo = 0, kResponse, kDecodeType, kAck, kRevert, kDtmfId, kAckDelay };

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString CellText(List list, int row, int column) const;
  void OnChoice(List list, int row, int column, int value);
  RecordListView* view(List list) const { return lists_[static_cast<int>(list)]; }

  QTabWidget* tabs_ = nullptr;
  RecordTableModel* models_[3] = {};
  RecordListView* lists_[3] = {};
  QLineEdit* digits_ = nullptr;
  ColumnChooser* system_columns_ = nullptr;
  List edit_list_ = List::System;
  int edit_row_ = -1;
  int edit_column_ = -1;
};

}  // namespace varnholt
