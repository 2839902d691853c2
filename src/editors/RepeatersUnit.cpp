#include "editors/RepeatersUnit.h"

#include <QLabel>
#include <QVBoxLayout>

namespace varnholt {

TRepeatersForm::TRepeatersForm(AppContext& ctx, QWidget* parent) : EditorPage(ctx, parent) {
  auto* layout = new QVBoxLayout(this);
  notice_ = new QLabel(tr("Repeaters: this page is not available in this version yet."), this);
  notice_->setAlignment(Qt::AlignCenter);
  layout->addWidget(notice_);
}

void TRepeatersForm::Reload() { setEnabled(slot() != nullptr); }

}  // namespace varnholt
