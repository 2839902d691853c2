#include "editors/ZonesUnit.h"

#include <QLabel>
#include <QVBoxLayout>

namespace varnholt {

TZonesForm::TZonesForm(AppContext& ctx, QWidget* parent) : EditorPage(ctx, parent) {
  auto* layout = new QVBoxLayout(this);
  notice_ = new QLabel(tr("Zones: this page is not available in this version yet."), this);
  notice_->setAlignment(Qt::AlignCenter);
  layout->addWidget(notice_);
}

void TZonesForm::Reload() { setEnabled(slot() != nullptr); }

}  // namespace varnholt
