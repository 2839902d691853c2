// The "Zones" page.
#pragma once

#include "editors/EditorPage.h"

class QLabel;

namespace varnholt {

class TZonesForm : public EditorPage {
  Q_OBJECT
 public:
  explicit TZonesForm(AppContext& ctx, QWidget* parent = nullptr);
  void Reload() override;

 private:
  QLabel* notice_ = nullptr;
};

}  // namespace varnholt
