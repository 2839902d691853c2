// The "Basic" page: model, bands, serial number, versions, last-programmed date and device
// identifier of the codeplug in the selected slot. It displays, and it stores a band chosen in
// a band list (code and limits) once the user has confirmed it.
#pragma once

#include "editors/EditorPage.h"

class QComboBox;
class QGroupBox;
class QLineEdit;

namespace varnholt {

// Only the printable characters of a text (for identity fields read from the image).
QString PrintableText(const QString& text);

class BasicPage : public EditorPage {
  Q_OBJECT
 public:
  explicit BasicPage(PageContext& ctx, QWidget* parent = nullptr);
  void Reload() override;

  QComboBox* ModelNameComboBox() const { return model_; }
  QComboBox* FrequencyRangeAComboBox() const { return bandA_; }
  QComboBox* FrequencyRangeBComboBox() const { return bandB_; }
  QLineEdit* SerialNumberEdit() const { return serial_; }
  QLineEdit* LastProgrammedEdit() const { return lastProgrammed_; }
  QLineEdit* HardwareVersionEdit() const { return hardware_; }
  QLineEdit* MCUVersionEdit() const { return mcu_; }
  QLineEdit* CPSVersionEdit() const { return cps_; }
  QLineEdit* DeviceIDEdit() const { return deviceId_; }

 private:
  void Load();
  void OnBandChosen(int which, int index);

  QGroupBox* box_;
  QComboBox* model_;
  QComboBox* bandA_;
  QComboBox* bandB_;
  QLineEdit* serial_;
  QLineEdit* lastProgrammed_;
  QLineEdit* hardware_;
  QLineEdit* mcu_;
  QLineEdit* cps_;
  QLineEdit* deviceId_;
};

}  // namespace varnholt
