// The "Buttons" page.
#pragma once

#include "editors/EditorPage.h"

class QLabel;

namespace varnholt {

class TButtonsForm : public EditorPage {
  Q_OBJECT
 public:
  explicit TButtonsForm(AppContext& ctx, QWidget* parent = nullptr);
  void Reload() override;

 private:
  QLabel* notice_ = nullptr;
};

}  // namespace varnholt
