// The "Menus" page.
#pragma once

#include "editors/EditorPage.h"

class QLabel;

namespace varnholt {

class TMenusForm : public EditorPage {
  Q_OBJECT
 public:
  explicit TMenusForm(AppContext& ctx, QWidget* parent = nullptr);
  void Reload() override;

 private:
  QLabel* notice_ = nullptr;
};

}  // namespace varnholt
