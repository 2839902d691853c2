#include "editors/EmergencySystemUnit.h"

#include <QLabel>
#include <QVBoxLayout>

namespace varnholt {

TEmergencySystemForm::TEmergencySystemForm(AppContext& ctx, QWidget* parent) : EditorPage(ctx, parent) {
  auto* layout = new QVBoxLayout(this);
  notice_ = new QLabel(tr("Emergency systems: this page is not available in this version yet."), this);
  notice_->setAlignment(Qt::AlignCenter);
  layout->addWidget(notice_);
}

void TEmergencySystemForm::Reload() { setEnabled(slot() != nullptr); }

}  // namespace varnholt
