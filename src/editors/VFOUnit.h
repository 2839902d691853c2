// The "VFO" page.
#pragma once

#include "editors/EditorPage.h"

class QLabel;

namespace varnholt {

class TVFOForm : public EditorPage {
  Q_OBJECT
 public:
  explicit TVFOForm(AppContext& ctx, QWidget* parent = nullptr);
  void Reload() override;

 private:
  QLabel* notice_ = nullptr;
};

}  // namespace varnholt
