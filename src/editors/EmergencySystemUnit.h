// The "Emergency systems" page.
#pragma once

#include "editors/EditorPage.h"

class QLabel;

namespace varnholt {

class TEmergencySystemForm : public EditorPage {
  Q_OBJECT
 public:
  explicit TEmergencySystemForm(AppContext& ctx, QWidget* parent = nullptr);
  void Reload() override;

 private:
  QLabel* notice_ = nullptr;
};

}  // namespace varnholt
