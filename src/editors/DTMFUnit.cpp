#include "editors/DTMFUnit.h"

#include <QLabel>
#include <QVBoxLayout>

namespace varnholt {

TDTMFForm::TDTMFForm(AppContext& ctx, QWidget* parent) : EditorPage(ctx, parent) {
  auto* layout = new QVBoxLayout(this);
  notice_ = new QLabel(tr("DTMF: this page is not available in this version yet."), this);
  notice_->setAlignment(Qt::AlignCenter);
  layout->addWidget(notice_);
}

void TDTMFForm::Reload() { setEnabled(slot() != nullptr); }

}  // namespace varnholt
