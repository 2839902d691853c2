// The "Scan lists" page.
#pragma once

#include "editors/EditorPage.h"

class QLabel;

namespace varnholt {

class TScanListsForm : public EditorPage {
  Q_OBJECT
 public:
  explicit TScanListsForm(AppContext& ctx, QWidget* parent = nullptr);
  void Reload() override;

 private:
  QLabel* notice_ = nullptr;
};

}  // namespace varnholt
