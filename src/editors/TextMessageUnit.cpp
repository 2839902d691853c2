#include "editors/TextMessageUnit.h"

#include <QLabel>
#include <QVBoxLayout>

namespace varnholt {

TTextMessageForm::TTextMessageForm(AppContext& ctx, QWidget* parent) : EditorPage(ctx, parent) {
  auto* layout = new QVBoxLayout(this);
  notice_ = new QLabel(tr("Text messages: this page is not available in this version yet."), this);
  notice_->setAlignment(Qt::AlignCenter);
  layout->addWidget(notice_);
}

void TTextMessageForm::Reload() { setEnabled(slot() != nullptr); }

}  // namespace varnholt
