#include "editors/DigitalContactsUnit.h"

#include <QLabel>
#include <QVBoxLayout>

namespace varnholt {

TDigitalContactsForm::TDigitalContactsForm(AppContext& ctx, QWidget* parent) : EditorPage(ctx, parent) {
  auto* layout = new QVBoxLayout(this);
  notice_ = new QLabel(tr("Digital contacts: this page is not available in this version yet."), this);
  notice_->setAlignment(Qt::AlignCenter);
  layout->addWidget(notice_);
}

void TDigitalContactsForm::Reload() { setEnabled(slot() != nullptr); }

}  // namespace varnholt
