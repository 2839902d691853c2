// The "General settings" page.
#pragma once

#include "editors/EditorPage.h"

class QLabel;

namespace varnholt {

class TGeneralForm : public EditorPage {
  Q_OBJECT
 public:
  explicit TGeneralForm(AppContext& ctx, QWidget* parent = nullptr);
  void Reload() override;

 private:
  QLabel* notice_ = nullptr;
};

}  // namespace varnholt
