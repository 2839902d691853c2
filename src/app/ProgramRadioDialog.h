// The "Program Radio" window: finds the radio on USB and runs the radio jobs for a slot.
//
// A job runs on a worker thread so that the window keeps repainting its log and progress bar and
// stays responsive; every job control is disabled meanwhile. The job talks to the window through
// queued calls (log lines, progress, button states) and runs whatever touches the codeplug slots
// or asks the person something on the window's thread, waiting for it.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "editors/PageContext.h"
#include "radio/RadioSession.h"
#include "radio/UsbDevice.h"
#include "radio/UserDatabaseJob.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QThread;
class QTimer;

namespace varnholt {

// Asked before the jobs that destroy what the radio holds, once the radio has named its model;
// No is the default. In English here; the window asks in its language (tr() of the text).
inline constexpr const char* kEraseUserDatabaseQuestion = QT_TRANSLATE_NOOP(
    "varnholt::ProgramRadioDialog",
    "Erase the user database in the radio? \n\nEverything in the radio's SPI flash from 1 MiB (0x100000) to the "
    "end of the chip is erased: the call signs and names the radio shows for DMR IDs are lost until a user "
    "database is written again. The codeplug and the firmware are not touched.");
inline constexpr const char* kEraseUvUserDatabaseQuestion = QT_TRANSLATE_NOOP(
    "varnholt::ProgramRadioDialog",
    "Erase the user database in the radio? \n\nThe radio's memory from 0x200000 to 0xFFFFFF, where its user "
    "database lies, is erased and an empty list put in its place: the call signs and names the radio shows for DMR "
    "IDs are lost until a user database is written again. The codeplug and the firmware are not touched.");
// %1: the firmware file's name.
inline constexpr const char* kWriteFirmwareQuestion = QT_TRANSLATE_NOOP(
    "varnholt::ProgramRadioDialog",
    "Write the firmware %1 to the radio? \n\nThe firmware now in the radio is erased and replaced by this file; "
    "it cannot be read back first. The codeplug and the user database are not touched. Do not switch the radio "
    "off or unplug it until the log says done.");
inline constexpr const char* kCancelQuestion =
    QT_TRANSLATE_NOOP("varnholt::ProgramRadioDialog", "Cancel the job? It stops after the block it is working on.");
inline constexpr const char* kJobAlreadyFinishedMessage =
    QT_TRANSLATE_NOOP("varnholt::ProgramRadioDialog",
                      "The job had already finished, so nothing was cancelled. The log shows how it ended.");

class ProgramRadioDialog : public QDialog {
  Q_OBJECT
 public:
  // The radios of MakeDefaultUsbBus (the simulated one when VARNHOLT_SIMULATED_RADIO is set).
  explicit ProgramRadioDialog(PageContext& ctx, QWidget* parent = nullptr);
  ProgramRadioDialog(PageContext& ctx, std::unique_ptr<UsbBus> bus, QWidget* parent = nullptr);
  ~ProgramRadioDialog() override;

  // True while a radio job runs; the main window refuses to close meanwhile.
  bool IsBusy() const { return busy_; }
  // Shows the window modally for a slot, where it was last left.
  void ShowForSlot(int slot);
  // Sets the slot the jobs work on and its label, without showing the window.
  void SetSlot(int slot);
  int SlotIndex() const { return slot_; }
  QString FirmwareDirectory() const { return firmware_directory_; }
  void SetFirmwareDirectory(const QString& dir) { firmware_directory_ = dir; }
  RadioSession& Session() { return *session_; }

  // File choosers; the defaults show file dialogs. An empty answer cancels.
  std::function<QString(const QString& folder)> choose_firmware_file;
  std::function<QString()> choose_dump_file;
  // What "Write User Database" writes, asked once the chip's size is known; the default shows
  // UserDatabaseSubsetDialog. Nothing (nullopt) stops before erasing.
  UserDatabaseChooser choose_user_database;

 public slots:
  // One pass of the device scan (also run every 500 ms while the window shows).
  void ScanUsbDevices();
  void UpdateButtons();

 signals:
  // A codeplug read from the radio was put into the slot.
  void CodeplugRead(int slot);
  // A job has ended and the window is idle again.
  void JobFinished();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  class JobHost;
  void BuildWindow();
  // consequence: what a cancel leaves behind, said in the cancel question.
  void RunJob(std::function<void()> job, const QString& consequence = {});
  void JobDone();
  // Asks whether to cancel the running job (lead: text in front of the question).
  enum class CancelAnswer { Declined, Requested, AlreadyFinished };
  CancelAnswer AskToCancel(const QString& lead);
  void CancelClick();
  void EraseUserDatabaseClick();
  bool SelectedDevice(UsbDeviceInfo& out) const;
  bool SyncSelection();
  bool MayClose();
  void AppendLog(const QString& line);
  void FitDropDownWidth();
  void QueryClick();
  void RebootClick();
  void WriteFirmwareClick();
  void WriteDatabaseClick();

  PageContext& ctx_;
  std::unique_ptr<UsbBus> bus_;
  std::unique_ptr<JobHost> host_;
  std::unique_ptr<RadioSession> session_;
  std::unique_ptr<QThread> worker_;
  bool busy_ = false;
  bool closing_ = false;
  bool close_after_job_ = false;  // a close cancelled the job; close when it has ended
  int job_number_ = 0;            // counts the jobs started, to tell a finished one from a new one
  QString cancel_consequence_;
  QByteArray placement_;  // where the window was when it was last hidden
  int slot_ = -1;
  QString firmware_directory_;
  // The devices the box items stand for (the box is not rebuilt while it is dropped down).
  std::vector<UsbDeviceInfo> shown_devices_;

  QTimer* scan_timer_ = nullptr;
  QLabel* CodeplugLabel = nullptr;
  QPushButton* CloseBitBtn = nullptr;
  QComboBox* USBDeviceComboBox = nullptr;
  QPushButton* QueryUSBDeviceButton = nullptr;
  QPushButton* RebootButton = nullptr;
  QPushButton* ReadFirmwareBitBtn = nullptr;
  QPushButton* ReadCodeplugRadioBitBtn = nullptr;
  QPushButton* SaveFlashChipBitBtn = nullptr;
  QPushButton* EraseUserDatabaseBitBtn = nullptr;
  QPushButton* WriteFirmwareBitBtn = nullptr;
  QPushButton* WriteCodeplugRadioBitBtn = nullptr;
  QPushButton* WriteFlashChipBitBtn = nullptr;
  QPushButton* WriteDatabaseRadioBitBtn = nullptr;
  QCheckBox* VerifyCheckBox = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QPushButton* CancelJobButton = nullptr;
  QPushButton* ClearButton = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
};

}  // namespace varnholt
