#include "editors/VFOUnit.h"

#include <QLabel>
#include <QVBoxLayout>

namespace varnholt {

TVFOForm::TVFOForm(AppContext& ctx, QWidget* parent) : EditorPage(ctx, parent) {
  auto* layout = new QVBoxLayout(this);
  notice_ = new QLabel(tr("VFO: this page is not available in this version yet."), this);
  notice_->setAlignment(Qt::AlignCenter);
  layout->addWidget(notice_);
}

void TVFOForm::Reload() { setEnabled(slot() != nullptr); }

}  // namespace varnholt
