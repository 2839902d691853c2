#include "editors/MenusUnit.h"

#include <QLabel>
#include <QVBoxLayout>

namespace varnholt {

TMenusForm::TMenusForm(AppContext& ctx, QWidget* parent) : EditorPage(ctx, parent) {
  auto* layout = new QVBoxLayout(this);
  notice_ = new QLabel(tr("Menus: this page is not available in this version yet."), this);
  notice_->setAlignment(Qt::AlignCenter);
  layout->addWidget(notice_);
}

void TMenusForm::Reload() { setEnabled(slot() != nullptr); }

}  // namespace varnholt
