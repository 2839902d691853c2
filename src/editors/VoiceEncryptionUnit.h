// The "Privacy keys" page.
#pragma once

#include "editors/EditorPage.h"

class QLabel;

namespace varnholt {

class TVoiceEncryptionForm : public EditorPage {
  Q_OBJECT
 public:
  explicit TVoiceEncryptionForm(AppContext& ctx, QWidget* parent = nullptr);
  void Reload() override;

 private:
  QLabel* notice_ = nullptr;
};

}  // namespace varnholt
