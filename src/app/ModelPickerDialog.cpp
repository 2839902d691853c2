#include "app/ModelPickerDialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "codeplug/Codeplug.h"

namespace varnholt {

ModelPickerDialog::ModelPickerDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint), combo_(new QComboBox(this)) {
  setObjectName("RadioModelForm");
  auto* frame = new QVBoxLayout(this);
  auto* label = new QLabel(tr("Select the radio type .. "), this);
  combo_->setObjectName("RadioTypeComboBox");
  frame->addWidget(label);
  frame->addWidget(combo_);
  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(tr("OK"), this);
  ok->setObjectName("OKButton");
  ok->setDefault(true);
  auto* cancel = new QPushButton(tr("Cancel"), this);
  cancel->setObjectName("CancelButton");
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  frame->addLayout(buttons);
  setStyleSheet("#RadioModelForm { border: 1px solid palette(mid); }");
  connect(ok, &QPushButton::clicked, this, [this] {
    code_ = combo_->currentData().toInt();
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    code_ = 0;
    reject();
  });
  connect(this, &QDialog::rejected, this, [this] { code_ = 0; });
}

void ModelPickerDialog::showEvent(QShowEvent* event) {
  // Refilled on every showing: first item selected, choice reset.
  combo_->clear();
  for (int model = kMD380; model <= kDM1701; ++model)
    combo_->addItem(QString::fromStdString(NewModelName(model)) + " ", model);
  combo_->setCurrentIndex(0);
  int widest = 0;
  for (int i = 0; i < combo_->count(); ++i)
    widest = std::max(widest, combo_->fontMetrics().horizontalAdvance(combo_->itemText(i) + " "));
  combo_->view()->setMinimumWidth(widest + combo_->view()->verticalScrollBar()->sizeHint().width());
  code_ = 0;
  combo_->setFocus();
  QDialog::showEvent(event);
}

int ModelPickerDialog::PickAt(const QPoint& position) {
  adjustSize();
  move(position);
  code_ = 0;
  return exec() == QDialog::Accepted ? code_ : 0;
}

}  // namespace varnholt
