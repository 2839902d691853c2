// The "GPS" page.
#pragma once

#include "editors/EditorPage.h"

class QLabel;

namespace varnholt {

// An EditorPage whose only widget is the notice label; it writes nothing into the codeplug.
class TGPSForm : public EditorPage {
  Q_OBJECT
 public:
  explicit TGPSForm(AppContext& ctx, QWidget* parent = nullptr);
  void Reload() override;

 private:
  QLabel* notice_ = nullptr;
};

}  // namespace varnholt
