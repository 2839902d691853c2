#include "editors/ScanListsUnit.h"

#include <QLabel>
#include <QVBoxLayout>

namespace varnholt {

TScanListsForm::TScanListsForm(AppContext& ctx, QWidget* parent) : EditorPage(ctx, parent) {
  auto* layout = new QVBoxLayout(this);
  notice_ = new QLabel(tr("Scan lists: this page is not available in this version yet."), this);
  notice_->setAlignment(Qt::AlignCenter);
  layout->addWidget(notice_);
}

void TScanListsForm::Reload() { setEnabled(slot() != nullptr); }

}  // namespace varnholt
