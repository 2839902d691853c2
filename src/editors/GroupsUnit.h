// The "Receive group lists" page.
#pragma once

#include "editors/EditorPage.h"

class QLabel;

namespace varnholt {

class TGroupsForm : public EditorPage {
  Q_OBJECT
 public:
  explicit TGroupsForm(AppContext& ctx, QWidget* parent = nullptr);
  void Reload() override;

 private:
  QLabel* notice_ = nullptr;
};

}  // namespace varnholt
