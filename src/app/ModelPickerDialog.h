// The model picker used by New: a small caption-less window with a list of radio types.
#pragma once

#include <QDialog>
#include <vector>

class QComboBox;

namespace varnholt {

// A radio New can make a codeplug for. MD-380 and MD-390 radios are made for one band, so they
// are offered once per band; the dual-band radios keep their template's bands (band -1).
struct NewModelChoice {
  int model = 0;  // 0: nothing chosen
  int band = -1;  // band A code, -1 for the template's
  const char* caption = "";
};
// The choices in the order the picker and the New menu list them.
const std::vector<NewModelChoice>& NewModelChoices();

class ModelPickerDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ModelPickerDialog(QWidget* parent = nullptr);
  // Shows the picker modally at a screen position; returns the choice, model 0 when cancelled.
  NewModelChoice PickAt(const QPoint& position);
  NewModelChoice chosen() const { return chosen_; }
  QComboBox* RadioTypeComboBox() const { return combo_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QComboBox* combo_;
  NewModelChoice chosen_;
};

}  // namespace varnholt
