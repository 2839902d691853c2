// The "Digital contacts" page.
#pragma once

#include "editors/EditorPage.h"

class QLabel;

namespace varnholt {

class TDigitalContactsForm : public EditorPage {
  Q_OBJECT
 public:
  explicit TDigitalContactsForm(AppContext& ctx, QWidget* parent = nullptr);
  void Reload() override;

 private:
  QLabel* notice_ = nullptr;
};

}  // namespace varnholt
