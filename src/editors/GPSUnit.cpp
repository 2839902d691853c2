/*
 * Builds a page that only shows a centered notice, and each Reload enables it only while slot()
 * returns a codeplug.
 */
#include "editors/GPSUnit.h"

#include <QLabel>
#include <QVBoxLayout>

namespace varnholt {

TGPSForm::TGPSForm(AppContext& ctx, QWidget* parent) : EditorPage(ctx, parent) {
  auto* layout = new QVBoxLayout(this);
  notice_ = new QLabel(tr("GPS: this page is not available in this version yet."), this);
  notice_->setAlignment(Qt::AlignCenter);
  layout->addWidget(notice_);
}

void TGPSForm::Reload() { setEnabled(slot() != nullptr); }

}  // namespace varnholt
