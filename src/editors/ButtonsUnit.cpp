#include "editors/ButtonsUnit.h"

#include <QLabel>
#include <QVBoxLayout>

namespace varnholt {

TButtonsForm::TButtonsForm(AppContext& ctx, QWidget* parent) : EditorPage(ctx, parent) {
  auto* layout = new QVBoxLayout(this);
  notice_ = new QLabel(tr("Buttons: this page is not available in this version yet."), this);
  notice_->setAlignment(Qt::AlignCenter);
  layout->addWidget(notice_);
}

void TButtonsForm::Reload() { setEnabled(slot() != nullptr); }

}  // namespace varnholt
