// The "Program Radio" window: finds the radio on USB and runs the radio jobs for a slot.
#pragma once

#include <QDialog>
#include <QString>

#include "app/AppContext.h"

namespace varnholt {

class TProgramRadioForm : public QDialog {
  Q_OBJECT
 public:
  explicit TProgramRadioForm(AppContext& ctx, QWidget* parent = nullptr);

  // True while a radio job runs; the main window refuses to close meanwhile.
  bool IsBusy() const { return busy_; }
  // Shows the window modally for a slot.
  void ShowForSlot(int slot);
  QString FirmwareDirectory() const { return firmware_directory_; }
  void SetFirmwareDirectory(const QString& dir) { firmware_directory_ = dir; }

 signals:
  // A codeplug read from the radio was put into the slot.
  void CodeplugRead(int slot);

 private:
  AppContext& ctx_;
  bool busy_ = false;
  int slot_ = 0;
  QString firmware_directory_;
};

}  // namespace varnholt
