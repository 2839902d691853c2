// The "Channels" page.
#pragma once

#include "editors/EditorPage.h"

class QLabel;

namespace varnholt {

class TChannelsForm : public EditorPage {
  Q_OBJECT
 public:
  explicit TChannelsForm(AppContext& ctx, QWidget* parent = nullptr);
  void Reload() override;

 private:
  QLabel* notice_ = nullptr;
};

}  // namespace varnholt
