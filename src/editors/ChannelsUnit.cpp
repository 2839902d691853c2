#include "editors/ChannelsUnit.h"

#include <QLabel>
#include <QVBoxLayout>

namespace varnholt {

TChannelsForm::TChannelsForm(AppContext& ctx, QWidget* parent) : EditorPage(ctx, parent) {
  auto* layout = new QVBoxLayout(this);
  notice_ = new QLabel(tr("Channels: this page is not available in this version yet."), this);
  notice_->setAlignment(Qt::AlignCenter);
  layout->addWidget(notice_);
}

void TChannelsForm::Reload() { setEnabled(slot() != nullptr); }

}  // namespace varnholt
