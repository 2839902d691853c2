// The "Buttons" page: the side buttons of the model's panel for a short and a long press, the
// long-press time, the six one-touch access entries and the ten number-key contacts.
#pragma once

#include <QList>
#include <QPair>
#include <functional>

#include "editors/EditorPage.h"

class QComboBox;
class QGroupBox;
class QTableWidget;

namespace varnholt {

struct SettingDef;

class ButtonsPage : public EditorPage {
  Q_OBJECT
 public:
  explicit ButtonsPage(PageContext& ctx, QWidget* parent = nullptr);
  void Reload() override;

  QTableWidget* oneTouchList() const { return oneTouch_; }
  QTableWidget* numberKeyList() const { return numberKeys_; }
  // The drop-down editor open over a cell, or nullptr.
  QComboBox* cellEditor() const { return editor_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LoadLists();
  void OpenOneTouchEditor(int row, int column);
  void OpenNumberKeyEditor(int row);
  // Puts a drop-down over a cell; `commit` runs with the chosen item's data when the user
  // chooses one. Nothing is written when the editor closes without a choice.
  void OpenEditor(QTableWidget* table, int row, int column, const QList<QPair<QString, int>>& items, int current,
                  std::function<void(int)> commit);
  void CloseEditor();

  QGroupBox* panels_[4] = {};
  QList<QPair<const SettingDef*, QComboBox*>> buttonLists_[4];
  QComboBox* longPress_ = nullptr;
  QTableWidget* oneTouch_ = nullptr;
  QTableWidget* numberKeys_ = nullptr;
  QComboBox* editor_ = nullptr;
  QTableWidget* editorTable_ = nullptr;
  int editorRow_ = -1, editorColumn_ = -1;
};

}  // namespace varnholt
