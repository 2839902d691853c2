// The "Repeaters" page.
#pragma once

#include "editors/EditorPage.h"

class QLabel;

namespace varnholt {

class TRepeatersForm : public EditorPage {
  Q_OBJECT
 public:
  explicit TRepeatersForm(AppContext& ctx, QWidget* parent = nullptr);
  void Reload() override;

 private:
  QLabel* notice_ = nullptr;
};

}  // namespace varnholt
