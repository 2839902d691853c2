#include "editors/GroupsUnit.h"

#include <QLabel>
#include <QVBoxLayout>

namespace varnholt {

TGroupsForm::TGroupsForm(AppContext& ctx, QWidget* parent) : EditorPage(ctx, parent) {
  auto* layout = new QVBoxLayout(this);
  notice_ = new QLabel(tr("Receive group lists: this page is not available in this version yet."), this);
  notice_->setAlignment(Qt::AlignCenter);
  layout->addWidget(notice_);
}

void TGroupsForm::Reload() { setEnabled(slot() != nullptr); }

}  // namespace varnholt
