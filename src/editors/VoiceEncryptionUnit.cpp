#include "editors/VoiceEncryptionUnit.h"

#include <QLabel>
#include <QVBoxLayout>

namespace varnholt {

TVoiceEncryptionForm::TVoiceEncryptionForm(AppContext& ctx, QWidget* parent) : EditorPage(ctx, parent) {
  auto* layout = new QVBoxLayout(this);
  notice_ = new QLabel(tr("Privacy keys: this page is not available in this version yet."), this);
  notice_->setAlignment(Qt::AlignCenter);
  layout->addWidget(notice_);
}

void TVoiceEncryptionForm::Reload() { setEnabled(slot() != nullptr); }

}  // namespace varnholt
