// The model picker used by New: a small caption-less window with a list of radio types.
#pragma once

#include <QDialog>

class QComboBox;

namespace varnholt {

class ModelPickerDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ModelPickerDialog(QWidget* parent = nullptr);
  // Shows the picker modally at a screen position; returns the chosen model code, 0 when
  // cancelled.
  int PickAt(const QPoint& position);
  int chosenCode() const { return code_; }
  QComboBox* RadioTypeComboBox() const { return combo_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QComboBox* combo_;
  int code_ = 0;
};

}  // namespace varnholt
