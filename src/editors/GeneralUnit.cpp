/*
 * Builds a page that only shows a centered notice, and each Reload enables it only while slot()
 * returns a codeplug.
 */
#include "editors/GeneralUnit.h"

#include <QLabel>
#include <QVBoxLayout>

namespace varnholt {

TGeneralForm::TGeneralForm(AppContext& ctx, QWidget* parent) : EditorPage(ctx, parent) {
  auto* layout = new QVBoxLayout(this);
  notice_ = new QLabel(tr("General settings: this page is not available in this version yet."), this);
  notice_->setAlignment(Qt::AlignCenter);
  layout->addWidget(notice_);
}

void TGeneralForm::Reload() { setEnabled(slot() != nullptr); }

}  // namespace varnholt
