// The "Text messages" page.
#pragma once

#include "editors/EditorPage.h"

class QLabel;

namespace varnholt {

class TTextMessageForm : public EditorPage {
  Q_OBJECT
 public:
  explicit TTextMessageForm(AppContext& ctx, QWidget* parent = nullptr);
  void Reload() override;

 private:
  QLabel* notice_ = nullptr;
};

}  // namespace varnholt
