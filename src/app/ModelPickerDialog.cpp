/*
 * Lists the radios New can make a codeplug for and lets the user pick one in a small frameless
 * modal window. NewModelChoices holds one static table that both the picker and the New menu read.
 * On each showing the combo box is refilled from that table, and each item carries its table index
 * as data. OK turns that index back into the table entry. PickAt sizes and places the window, runs
 * it modally and returns the entry only when it was accepted; otherwise it returns a default
 * choice, whose model 0 callers read as cancelled.
 */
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

const std::vector<NewModelChoice>& NewModelChoices() {
  // MD380 and MD390 appear twice, once per band with its own band code; the dual-band radios carry
  // -1 and keep their template's bands.
  static const std::vector<NewModelChoice> choices = {
      {1, 2, "MD380 400-480 MHz"}, {1, 0, "MD380 136-174 MHz"}, {2, 2, "MD390 400-480 MHz"},
      {2, 0, "MD390 136-174 MHz"}, {3, -1, "MD-UV380"},         {4, -1, "MD-UV390"},
      {5, -1, "MD9600"},           {6, -1, "MD2017"},           {7, -1, "DM1701"},
  };
  return choices;
}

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
    int i = combo_->currentData().toInt();
    const std::vector<NewModelChoice>& all = NewModelChoices();
    // The item data is an index into the table; an index outside it gives a default choice with
    // model 0, the same as cancelling.
    chosen_ = i >= 0 && i < static_cast<int>(all.size()) ? all[static_cast<size_t>(i)] : NewModelChoice{};
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    chosen_ = {};
    reject();
  });
  // Escape and the window manager's close reject without passing through the Cancel button, so the
  // choice is cleared here as well.
  connect(this, &QDialog::rejected, this, [this] { chosen_ = {}; });
}

void ModelPickerDialog::showEvent(QShowEvent* event) {
  // Refilled on every showing: first item selected, choice reset.
  combo_->clear();
  const std::vector<NewModelChoice>& all = NewModelChoices();
  for (size_t i = 0; i < all.size(); ++i) combo_->addItem(QString::fromLatin1(all[i].caption), static_cast<int>(i));
  combo_->setCurrentIndex(0);
  int widest = 0;
  for (int i = 0; i < combo_->count(); ++i)
    widest = std::max(widest, combo_->fontMetrics().horizontalAdvance(combo_->itemText(i) + " "));
  // The pop-up list is widened to the longest caption plus a scroll bar, so that no caption is cut
  // off even when the list needs scrolling.
  combo_->view()->setMinimumWidth(widest + combo_->view()->verticalScrollBar()->sizeHint().width());
  chosen_ = {};
  combo_->setFocus();
  QDialog::showEvent(event);
}

NewModelChoice ModelPickerDialog::PickAt(const QPoint& position) {
  adjustSize();
  move(position);
  chosen_ = {};
  // chosen_ is only meaningful after Accepted; any other result gives model 0 whatever chosen_
  // holds.
  return exec() == QDialog::Accepted ? chosen_ : NewModelChoice{};
}

}  // namespace varnholt
