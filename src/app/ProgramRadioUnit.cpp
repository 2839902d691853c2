#include "app/ProgramRadioUnit.h"

#include <QLabel>
#include <QVBoxLayout>

namespace varnholt {

TProgramRadioForm::TProgramRadioForm(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setWindowTitle("Program Radio");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("Radio programming is not available in this version yet."), this));
}

void TProgramRadioForm::ShowForSlot(int slot) {
  slot_ = slot;
  exec();
}

}  // namespace varnholt
