// The "DTMF" page.
#pragma once

#include "editors/EditorPage.h"

class QLabel;

namespace varnholt {

class TDTMFForm : public EditorPage {
  Q_OBJECT
 public:
  explicit TDTMFForm(AppContext& ctx, QWidget* parent = nullptr);
  void Reload() override;

 private:
  QLabel* notice_ = nullptr;
};

}  // namespace varnholt
