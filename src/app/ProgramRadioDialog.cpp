/*
 * Runs radio jobs from a modal window: reading and writing codeplugs, writing firmware, erasing or
 * writing the user database, and dumping the flash chip. Each job runs on its own worker thread
 * through a RadioSession. JobHost is the session's view of the window: it posts log lines,
 * progress and button updates to the window's thread, and runs callbacks there while the job
 * waits. RunJob marks the window busy and starts the thread; JobDone, queued from the thread's
 * finished signal, clears busy, refreshes the slot label and closes the window if a close was
 * waiting on the job. While the window is visible a timer rescans USB devices, and every way of
 * closing goes through MayClose, which can offer to cancel the running job.
 */
#include "app/ProgramRadioDialog.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <atomic>

#include "app/CheckDialog.h"
#include "app/UserDatabaseSubsetDialog.h"
#include "databases/DmrIdStore.h"
#include "radio/FirmwareImage.h"
#include "radio/UserDatabaseJob.h"

namespace varnholt {

namespace {
// Milliseconds between device scans: the list is rescanned twice a second while the window is
// visible.
constexpr int kScanPeriodMs = 500;
}  // namespace

// What a job running on the worker thread sees of the window.
class ProgramRadioDialog::JobHost final : public RadioJobHost {
 public:
  explicit JobHost(ProgramRadioDialog& form) : form_(form) {}

  // Called on the worker thread: the text is copied into a QString there, and the widget is
  // touched only by the queued lambda on the window's thread.
  void Log(const std::string& line) override {
    QString text = QString::fromStdString(line);
    QMetaObject::invokeMethod(
        &form_, [f = &form_, text] { f->AppendLog(text); }, Qt::QueuedConnection);
  }
  void Progress(int position) override {
    QMetaObject::invokeMethod(
        &form_, [f = &form_, position] { f->ProgressBar1->setValue(position); }, Qt::QueuedConnection);
  }
  // Runs fn on the window's thread and waits for it to finish. From that thread itself it runs fn
  // directly, because a blocking queued call there would deadlock. Once closing is set it returns
  // without running fn. Capturing fn by reference holds only because the blocking connection waits
  // until the lambda has run.
  void OnOwnerThread(const std::function<void()>& fn) override {
    if (QThread::currentThread() == form_.thread()) {
      fn();
      return;
    }
    if (closing) return;
    QMetaObject::invokeMethod(
        &form_,
        [this, &fn] {
          // Checked again on the window's thread: closing may have been set between queuing the
          // call and running it.
          if (!closing) fn();
        },
        Qt::BlockingQueuedConnection);
  }
  void ButtonsChanged() override {
    QMetaObject::invokeMethod(
        &form_, [f = &form_] { f->UpdateButtons(); }, Qt::QueuedConnection);
  }
  // Called through OnOwnerThread.
  void CodeplugRead(int slot) override { emit form_.CodeplugRead(slot); }
  // With no chooser set the name is empty.
  std::string ChooseFlashDumpFile() override {
    return form_.choose_dump_file ? form_.choose_dump_file().toStdString() : std::string();
  }

  // Set when the window goes away: the job no longer waits for the window's thread.
  std::atomic<bool> closing{false};

 private:
  ProgramRadioDialog& form_;
};

ProgramRadioDialog::ProgramRadioDialog(PageContext& ctx, QWidget* parent)
    : ProgramRadioDialog(ctx, MakeDefaultUsbBus(), parent) {}

// session_ is given *bus_ and *host_, so both must outlive it; the destructor resets session_
// explicitly before either member is destroyed.
ProgramRadioDialog::ProgramRadioDialog(PageContext& ctx, std::unique_ptr<UsbBus> bus, QWidget* parent)
    : QDialog(parent), ctx_(ctx), bus_(std::move(bus)) {
  host_ = std::make_unique<JobHost>(*this);
  session_ = std::make_unique<RadioSession>(*bus_, ctx_.clock, *host_, ctx_.prompter, ctx_.beeper);
  // Both choosers are replaceable fields; these defaults ask with Qt file dialogs.
  choose_firmware_file = [this](const QString& folder) {
    return QFileDialog::getOpenFileName(this, tr("Write Firmware"), folder,
                                        tr("Firmware files (*.bin);;All files (*)"));
  };
  choose_dump_file = [this] {
    QFileDialog dialog(this, tr("Save SPI flash chip"), QString(), tr("Binary files (*.bin);;All files (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("bin");
    // Empty when the dialog is cancelled or returns no file.
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                   : QString();
  };
  BuildWindow();
  scan_timer_ = new QTimer(this);
  scan_timer_->setInterval(kScanPeriodMs);
  connect(scan_timer_, &QTimer::timeout, this, &ProgramRadioDialog::ScanUsbDevices);
  UpdateButtons();
}

// Order matters. The flags are set first, so that JobHost stops running callbacks and the session
// sees the close. Then cancel is requested, and only then does the destructor wait. A blocking
// queued call that is already posted still needs this thread's event loop to return, even though
// closing makes it skip fn; that is why events are pumped while waiting. User input is excluded so
// that no click can start anything new.
ProgramRadioDialog::~ProgramRadioDialog() {
  closing_ = true;
  host_->closing = true;
  session_->closing = true;
  session_->RequestCancel();
  if (worker_) {
    // The job may be waiting for this thread; let it through until it has ended.
    while (!worker_->wait(10)) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    worker_.reset();
  }
  session_.reset();
}

void ProgramRadioDialog::BuildWindow() {
  setWindowTitle(tr("Program Radio"));
  setObjectName("ProgramRadioDialog");
  // The width is fixed and only the height can grow; the log takes the extra height.
  setFixedWidth(509);
  setMinimumHeight(330);
  resize(509, 420);

  auto button = [this](const char* name, const QString& caption, const QString& hint) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setAutoDefault(false);
    return b;
  };

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  CodeplugLabel = new QLabel(tr(" No Codeplug loaded "), this);
  CodeplugLabel->setObjectName("CodeplugLabel");
  CloseBitBtn = button("CloseBitBtn", tr("Close"), tr("Close this window"));
  top->addWidget(CodeplugLabel, 1);
  top->addWidget(CloseBitBtn);
  layout->addLayout(top);

  auto* device_row = new QHBoxLayout;
  auto* label = new QLabel(tr("Radio "), this);
  label->setObjectName("Label1");
  USBDeviceComboBox = new QComboBox(this);
  USBDeviceComboBox->setObjectName("USBDeviceComboBox");
  USBDeviceComboBox->setToolTip(tr("Select the radio to read/write "));
  USBDeviceComboBox->setEnabled(false);
  label->setBuddy(USBDeviceComboBox);
  QueryUSBDeviceButton = button("QueryUSBDeviceButton", "?", tr("Query the selected USB device "));
  QueryUSBDeviceButton->setFixedWidth(32);
  RebootButton = button("RebootButton", tr("Reboot"), tr("Reboots the radio"));
  device_row->addWidget(label);
  device_row->addWidget(USBDeviceComboBox, 1);
  device_row->addWidget(QueryUSBDeviceButton);
  device_row->addWidget(RebootButton);
  layout->addLayout(device_row);

  auto* grid = new QGridLayout;
  ReadFirmwareBitBtn =
      button("ReadFirmwareBitBtn", tr("Read Firmware"), tr("Read and save the current radios firmware"));
  ReadCodeplugRadioBitBtn = button("ReadCodeplugRadioBitBtn", tr("Read Codeplug"), tr("Read codeplug from the radio"));
  SaveFlashChipBitBtn = button("SaveFlashChipBitBtn", tr("Read Flash Chip"),
                               tr("Reads and saves the entire contents of the SPI flash chip"));
  // Known to work on MD-380-class radios only; the jobs ask the radio and refuse the others.
  const QString md380_only =
      "\n" + tr("MD-380 and MD-390 only: a UV-class radio is refused before anything is erased.");
  // The user database goes where the radio's model keeps it.
  const QString not_dm1701 =
      "\n" + tr("MD-380, MD-390 and the UV-class radios but the DM-1701, each in the form its firmware reads; the "
                "radio is asked for its model first.");
  EraseUserDatabaseBitBtn =
      button("EraseUserDatabaseBitBtn", tr("Erase User Database"), tr("Erase the large user database") + not_dm1701);
  WriteFirmwareBitBtn =
      button("WriteFirmwareBitBtn", tr("Write Firmware"), tr("Write new firmware to the radio") + md380_only);
  WriteCodeplugRadioBitBtn =
      button("WriteCodeplugRadioBitBtn", tr("Write Codeplug"), tr("Write codeplug to the radio"));
  ReadCodeplugRadioBitBtn->setToolTip(ReadCodeplugRadioBitBtn->toolTip() + "\n" +
                                      tr("Fills the slot with the codeplug of the model the radio names."));
  WriteFlashChipBitBtn =
      button("WriteFlashChipBitBtn", tr("Write Flash Chip"),
             tr("WARNING !!     Writes the entire contents of the SPI flash chip from a previously saved file "));
  WriteDatabaseRadioBitBtn = button("WriteDatabaseRadioBitBtn", tr("Write User Database"),
                                    tr("Write the large database to the radio  ") + not_dm1701);
  grid->addWidget(ReadFirmwareBitBtn, 0, 0);
  grid->addWidget(ReadCodeplugRadioBitBtn, 0, 1);
  grid->addWidget(SaveFlashChipBitBtn, 0, 2);
  grid->addWidget(EraseUserDatabaseBitBtn, 0, 3);
  grid->addWidget(WriteFirmwareBitBtn, 1, 0);
  grid->addWidget(WriteCodeplugRadioBitBtn, 1, 1);
  grid->addWidget(WriteFlashChipBitBtn, 1, 2);
  grid->addWidget(WriteDatabaseRadioBitBtn, 1, 3);
  layout->addLayout(grid);

  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  // JobHost::Progress sets positions on this same scale directly.
  ProgressBar1->setRange(0, kRadioProgressMaximum);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);
  VerifyCheckBox = new QCheckBox(tr("&Verify after writing"), this);
  VerifyCheckBox->setObjectName("VerifyCheckBox");
  VerifyCheckBox->setToolTip(tr("Read the codeplug back after writing it and compare"));
  VerifyCheckBox->setChecked(true);
  layout->addWidget(VerifyCheckBox);

  CancelJobButton =
      button("CancelJobButton", tr("Cancel"), tr("Stop the running job after the block it is working on"));
  ClearButton = button("ClearButton", tr("Clear"), tr("Clears the text below"));
  auto* progress_row = new QHBoxLayout;
  progress_row->addWidget(ProgressBar1, 1);
  progress_row->addWidget(CancelJobButton);
  progress_row->addWidget(ClearButton);
  layout->addLayout(progress_row);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setReadOnly(true);
  Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));  // the header values line up
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  layout->addWidget(Memo1, 1);

  connect(CloseBitBtn, &QPushButton::clicked, this, [this] { close(); });
  connect(ClearButton, &QPushButton::clicked, Memo1, &QPlainTextEdit::clear);
  connect(CancelJobButton, &QPushButton::clicked, this, &ProgramRadioDialog::CancelClick);
  connect(QueryUSBDeviceButton, &QPushButton::clicked, this, &ProgramRadioDialog::QueryClick);
  connect(RebootButton, &QPushButton::clicked, this, &ProgramRadioDialog::RebootClick);
  // activated fires only on the user's choice, not on setCurrentIndex, so picking a device queries
  // it at once. The query still goes through RunJob, which points the session at the device first.
  connect(USBDeviceComboBox, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
    UpdateButtons();
    QueryClick();
  });
  // Emitted from the worker through OnOwnerThread; the label is refreshed only when the read was
  // for the slot this window shows.
  connect(this, &ProgramRadioDialog::CodeplugRead, this, [this](int slot) {
    if (slot == slot_) SetSlot(slot);
  });
  connect(ReadCodeplugRadioBitBtn, &QPushButton::clicked, this, [this] {
    // The slot is copied at click time, so a later SetSlot cannot change which slot the running
    // job fills.
    int slot = slot_;
    RunJob([this, slot] { session_->ReadCodeplugJob(ctx_.workspace, slot); }, tr("Nothing is read into the slot."));
  });
  connect(WriteCodeplugRadioBitBtn, &QPushButton::clicked, this, [this] {
    int slot = slot_;
    // When CheckBeforeWrite returns false no job starts; its lines go to this window's log.
    if (!CheckBeforeWrite(ctx_, slot, [this](const QString& line) { AppendLog(line); })) return;
    // Widgets are read here on the window's thread and passed by value; the worker never reads
    // them.
    bool verify = VerifyCheckBox->isChecked();
    RunJob([this, slot, verify] { session_->WriteCodeplugJob(ctx_.workspace, slot, verify); },
           tr("Before the erase the radio stays as it is; once erased, it is left with an incomplete codeplug until "
              "it is written again."));
  });
  connect(SaveFlashChipBitBtn, &QPushButton::clicked, this,
          [this] { RunJob([this] { session_->ReadFlashChipJob(); }, tr("Nothing is saved.")); });
  connect(EraseUserDatabaseBitBtn, &QPushButton::clicked, this, &ProgramRadioDialog::EraseUserDatabaseClick);
  connect(WriteFirmwareBitBtn, &QPushButton::clicked, this, &ProgramRadioDialog::WriteFirmwareClick);
  connect(WriteDatabaseRadioBitBtn, &QPushButton::clicked, this, &ProgramRadioDialog::WriteDatabaseClick);

  WriteDatabaseRadioBitBtn->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(WriteDatabaseRadioBitBtn, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu menu(this);
    QAction* website = menu.addAction(tr("Go to database &website"));
    menu.addAction(tr("&Cancel"));
    if (menu.exec(WriteDatabaseRadioBitBtn->mapToGlobal(at)) == website) {
      // Only the scheme, host and port of the configured address are opened; the path, query and
      // fragment are dropped.
      QUrl url(QString::fromStdString(ctx_.workspace.urls[kUrlHttpsDmrId]));
      QDesktopServices::openUrl(url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment));
    }
  });
}

void ProgramRadioDialog::ShowForSlot(int slot) {
  // An out-of-range slot leaves the window unshown.
  if (slot < 0 || slot >= static_cast<int>(ctx_.workspace.slot_list.size())) return;
  SetSlot(slot);
  // Back where it was left: placed anew (centred on the main window) each time, it crept down
  // by the height of its title bar under some window managers.
  if (!placement_.isEmpty()) restoreGeometry(placement_);
  // Modal: this returns once MayClose has let the window close.
  exec();
}

void ProgramRadioDialog::SetSlot(int slot) {
  if (slot < 0 || slot >= static_cast<int>(ctx_.workspace.slot_list.size())) return;
  slot_ = slot;
  const Codeplug& s = ctx_.workspace.slot_list[slot];
  // Only the file's name is shown, without its folder.
  QString name = QFileInfo(QString::fromStdString(s.file_name)).fileName().trimmed();
  QString number = QString::number(slot + 1);
  // A codeplug read from the radio (or made new) holds an image but has no file yet.
  if (name.isEmpty()) name = s.image.empty() ? tr("empty") : tr("not saved yet");
  CodeplugLabel->setText(" " + tr("Codeplug %1 .. %2").arg(number, name) + " ");
  UpdateButtons();
}

// ---- device list ----

void ProgramRadioDialog::ScanUsbDevices() {
  // Skipped while a job runs, while closing or while hidden; a running job uses the device
  // meanwhile.
  if (closing_ || busy_ || !isVisible()) return;
  if (!session_->ScanUsbDevices()) return;
  const std::vector<UsbDeviceInfo>& devices = session_->usb_devices;
  // Nothing found and nothing shown: the box is left as it is.
  if (devices.empty() && USBDeviceComboBox->count() == 0) return;
  // Signals are blocked so that refilling the box does not fire activated and start a query.
  QSignalBlocker block(USBDeviceComboBox);
  // While a device is open the box is locked, and its contents are left alone.
  if (!isVisible() || session_->IsDeviceOpen()) {
    USBDeviceComboBox->setEnabled(false);
    return;
  }
  // Someone choosing an entry is never disturbed.
  if (USBDeviceComboBox->view()->isVisible()) return;
  // The item to select is worked out from the current text before clear() throws it away, so a
  // selection can survive the refill.
  int chosen = ChooseDeviceItem(devices, USBDeviceComboBox->currentText().toStdString());
  USBDeviceComboBox->clear();
  // Item data indexes this snapshot, not the session's list, which later scans replace.
  shown_devices_ = devices;
  for (size_t i = 0; i < devices.size(); ++i)
    USBDeviceComboBox->addItem(QString::fromStdString(DeviceItemText(devices[i])) + " ", static_cast<int>(i));
  if (USBDeviceComboBox->count() > 0) USBDeviceComboBox->setCurrentIndex(chosen);
  // The box is enabled only with more than one entry; with a single one there is nothing to
  // choose.
  USBDeviceComboBox->setEnabled(USBDeviceComboBox->count() > 1);
  FitDropDownWidth();
  UsbDeviceInfo selected;
  if (SelectedDevice(selected)) session_->SetDevicePath(selected.path);
  SyncSelection();
  UpdateButtons();
}

void ProgramRadioDialog::FitDropDownWidth() {
  QFontMetrics metrics(USBDeviceComboBox->font());
  int widest = 0;
  for (int i = 0; i < USBDeviceComboBox->count(); ++i)
    widest = std::max(widest, metrics.horizontalAdvance(USBDeviceComboBox->itemText(i) + " "));
  // More items than fit on screen bring a scroll bar, so its width is added.
  if (USBDeviceComboBox->count() > USBDeviceComboBox->maxVisibleItems())
    widest += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  USBDeviceComboBox->view()->setMinimumWidth(widest);
}

bool ProgramRadioDialog::SelectedDevice(UsbDeviceInfo& out) const {
  int item = USBDeviceComboBox->currentIndex();
  if (item < 0) return false;
  bool ok = false;
  int index = USBDeviceComboBox->itemData(item).toInt(&ok);
  // Data that is not a number, or that falls outside the snapshot, counts as no selection.
  if (!ok || index < 0 || index >= static_cast<int>(shown_devices_.size())) return false;
  out = shown_devices_[index];
  return true;
}

// Points the session at the device the box shows as selected; false when it is gone.
bool ProgramRadioDialog::SyncSelection() {
  UsbDeviceInfo d;
  // The index is reset first, so a vanished device leaves -1 rather than a stale index. Devices
  // are matched by path because the session's list may have been rescanned since the box was
  // filled. For example, box item 0 may now sit at index 1 of the session's list.
  session_->selected_device = -1;
  if (!SelectedDevice(d)) return false;
  const auto& devices = session_->usb_devices;
  for (size_t i = 0; i < devices.size(); ++i) {
    if (devices[i].path == d.path) {
      session_->selected_device = static_cast<int>(i);
      return true;
    }
  }
  return false;
}

void ProgramRadioDialog::UpdateButtons() {
  UsbDeviceInfo d;
  bool selectable = !busy_ && !session_->IsDeviceOpen() && SelectedDevice(d);
  const Codeplug* slot = ctx_.workspace.Slot(slot_);
  USBDeviceComboBox->setEnabled(selectable && USBDeviceComboBox->count() > 1);
  QueryUSBDeviceButton->setEnabled(selectable);
  RebootButton->setEnabled(selectable && !session_->DevicePath().empty());
  ReadCodeplugRadioBitBtn->setEnabled(selectable);
  WriteDatabaseRadioBitBtn->setEnabled(selectable);
  EraseUserDatabaseBitBtn->setEnabled(selectable);
  SaveFlashChipBitBtn->setEnabled(selectable);
  WriteFirmwareBitBtn->setEnabled(selectable);
  const bool has_codeplug = slot && !slot->image.empty();
  WriteCodeplugRadioBitBtn->setEnabled(selectable && has_codeplug);
  // A greyed-out button says why: the slot has nothing to write yet.
  WriteCodeplugRadioBitBtn->setToolTip(
      has_codeplug ? tr("Write codeplug to the radio")
                   : tr("Write codeplug to the radio") + "\n" +
                         tr("Greyed out: the slot is empty. Read the radio's codeplug, or open or make one, first."));
  VerifyCheckBox->setEnabled(!busy_);
  // Cancel is enabled only while a job runs and no cancel has been requested yet.
  CancelJobButton->setEnabled(busy_ && !session_->CancelRequested());
  ReadFirmwareBitBtn->setEnabled(false);
  WriteFlashChipBitBtn->setEnabled(false);
}

// ---- jobs ----

void ProgramRadioDialog::RunJob(std::function<void()> job, const QString& consequence) {
  // Ignored while a job runs, while closing, or while a device is open.
  if (busy_ || closing_ || session_->IsDeviceOpen()) return;
  // If the chosen device has vanished since it was picked, no job starts and the buttons are
  // refreshed to show that.
  if (!SyncSelection()) {
    UpdateButtons();
    return;
  }
  busy_ = true;
  // The job number lets AskToCancel tell whether the job its question was about is still the one
  // running.
  ++job_number_;
  cancel_consequence_ = consequence;
  session_->ResetCancel();
  session_->command_pause_ms = CommandPauseFromEnvironment(ctx_.workspace.radio_command_pause_ms);
  UpdateButtons();
  // worker_ owns the thread. finished is queued, so JobDone runs on the window's thread.
  worker_.reset(QThread::create(std::move(job)));
  connect(worker_.get(), &QThread::finished, this, &ProgramRadioDialog::JobDone, Qt::QueuedConnection);
  worker_->start();
}

void ProgramRadioDialog::JobDone() {
  if (!worker_ || closing_) return;  // the destructor waits for the worker itself
  // finished is emitted from the thread just before it ends; wait makes sure it has ended before
  // the QThread is deleted.
  worker_->wait();
  worker_.reset();
  busy_ = false;
  SetSlot(slot_);  // a read may have filled the slot
  UpdateButtons();
  emit JobFinished();
  // A close that MayClose put off while the job ran happens here, once the job has ended.
  if (close_after_job_) {
    close_after_job_ = false;
    close();
  }
}

ProgramRadioDialog::CancelAnswer ProgramRadioDialog::AskToCancel(const QString& lead) {
  // The question is modal, and the job keeps running while it is open. Both busy_ and the job
  // number are compared afterwards, so a job that ended or was replaced is not cancelled by
  // mistake.
  const int job = job_number_;
  QString question = lead + tr(kCancelQuestion);
  if (!cancel_consequence_.isEmpty()) question += " " + cancel_consequence_;
  if (!ctx_.prompter.AskYesNo(question.toStdString(), PromptIcon::Question)) return CancelAnswer::Declined;
  // The job may have ended while the question was open.
  if (!busy_ || job != job_number_) {
    ctx_.prompter.Info(tr(kJobAlreadyFinishedMessage).toStdString());
    return CancelAnswer::AlreadyFinished;
  }
  session_->RequestCancel();
  AppendLog(tr("cancelling: the job stops after the block it is working on .. "));
  UpdateButtons();
  return CancelAnswer::Requested;
}

void ProgramRadioDialog::CancelClick() {
  // Ignored when nothing runs or a cancel is already pending; the button is disabled in both cases
  // too.
  if (!busy_ || session_->CancelRequested()) return;
  AskToCancel({});
}

void ProgramRadioDialog::EraseUserDatabaseClick() {
  if (busy_ || session_->IsDeviceOpen()) return;
  // Asked once the radio has named its model: the question says what is erased on that radio.
  auto confirm = [this](bool uv_class) {
    const QString question = uv_class ? tr(kEraseUvUserDatabaseQuestion) : tr(kEraseUserDatabaseQuestion);
    return ctx_.prompter.AskYesNo(question.toStdString(), PromptIcon::Warning);
  };
  RunJob([this, confirm] { session_->EraseUserDatabaseJob(confirm); },
         tr("Before the erase the radio stays as it is; once begun, the user database area is left partly erased."));
}

void ProgramRadioDialog::QueryClick() {
  RunJob([this] { session_->QueryJob(); });
}

void ProgramRadioDialog::RebootClick() {
  // Reboot needs a device path; without one nothing starts, and the button is disabled as well.
  if (session_->DevicePath().empty()) return;
  RunJob([this] { session_->RebootJob(); });
}

void ProgramRadioDialog::WriteFirmwareClick() {
  if (busy_ || session_->IsDeviceOpen()) return;
  // The file is asked for once the radio has said it is in firmware mode and which model it is,
  // so that a radio the firmware is not for is refused before any question. The file is checked
  // completely before anything is sent that changes the radio.
  RadioSession::FirmwareChooser choose = [this]() -> std::shared_ptr<const std::vector<uint8_t>> {
    QString path = choose_firmware_file ? choose_firmware_file(firmware_directory_).trimmed() : QString();
    if (path.isEmpty()) return nullptr;
    // The folder is remembered, so the next firmware write starts there.
    firmware_directory_ = QFileInfo(path).absolutePath();
    auto file = std::make_shared<std::vector<uint8_t>>();
    if (!ReadFirmwareFile(path.toStdString(), *file, ctx_.prompter)) return nullptr;
    ctx_.beeper.Tone(800, 500);
    const QString question = tr(kWriteFirmwareQuestion).arg("\"" + QFileInfo(path).fileName() + "\"");
    if (!ctx_.prompter.AskYesNo(question.toStdString(), PromptIcon::Warning)) return nullptr;
    return file;
  };
  RunJob([this, choose] { session_->WriteFirmwareJob(choose); },
         tr("Once the old firmware is erased, the radio stays in firmware mode until a firmware is written."));
}

void ProgramRadioDialog::WriteDatabaseClick() {
  if (busy_ || session_->IsDeviceOpen()) return;
  // The chooser and the job refer to the store's database by reference, not as a copy, so it must
  // stay in place until the job ends.
  const DmrIdDatabase& database = DmrIdStoreOf(ctx_.workspace).database();
  if (database.empty()) {
    ctx_.prompter.Info(QCoreApplication::translate("Caption", kNoDatabaseMessage).toStdString());
    return;
  }
  UserDatabaseChooser choose = [this, &database](const UserDatabaseImage& all, const UserDatabaseTarget& target) {
    // A chooser set on the field replaces the subset dialog.
    if (choose_user_database) return choose_user_database(all, target);
    UserDatabaseSubsetDialog dialog(all, target, database, DatabaseListCountryFilter(), this);
    // nullopt means the subset dialog was cancelled.
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.Filter()) : std::nullopt;
  };
  RunJob([this, &database,
          choose] { WriteUserDatabaseJob(*session_, *host_, ctx_.prompter, ctx_.beeper, database, choose); },
         tr("Before the erase the radio stays as it is; once begun, its user database is left partly erased until "
            "it is written again."));
}

void ProgramRadioDialog::AppendLog(const QString& line) {
  Memo1->appendPlainText(line);
  // The log is scrolled to its end so that the newest line is visible.
  Memo1->verticalScrollBar()->setValue(Memo1->verticalScrollBar()->maximum());
}

// ---- showing and closing ----

bool ProgramRadioDialog::MayClose() {
  // Closing again after a cancel was requested does not ask again; the window stays until JobDone
  // closes it. For example: Cancel is clicked, then Close is clicked, then the job ends at its
  // block and the window closes.
  if (busy_ && session_->CancelRequested() && !close_after_job_) {
    // Cancelled already: the window closes once the job has ended.
    close_after_job_ = true;
    return false;
  }
  if (busy_ || session_->IsDeviceOpen()) {
    ctx_.beeper.Tone(800, 500);
    // A device is open with no job, or a close is already waiting for the job: only the busy
    // message is shown.
    if (!busy_ || close_after_job_) {
      ctx_.prompter.Info(QCoreApplication::translate("Caption", kBusyMessage).toStdString());
      return false;
    }
    switch (AskToCancel(QCoreApplication::translate("Caption", kBusyMessage) + "\n\n")) {
      case CancelAnswer::Requested:
        // The job ends at a block boundary; the window closes once it has.
        close_after_job_ = true;
        return false;
      case CancelAnswer::Declined:
        return false;
      case CancelAnswer::AlreadyFinished:
        // Nothing left to wait for: close as asked.
        if (busy_ || session_->IsDeviceOpen()) return false;
        break;
    }
  }
  // The radio is closed and slot_ is cleared; ShowForSlot sets it again on the next showing.
  session_->CloseRadio(true);
  slot_ = -1;
  return true;
}

void ProgramRadioDialog::closeEvent(QCloseEvent* event) {
  if (!MayClose()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

// Escape arrives here rather than at closeEvent, so it is routed through MayClose as well.
void ProgramRadioDialog::reject() {
  if (MayClose()) QDialog::reject();
}

void ProgramRadioDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  scan_timer_->start();
  // The first scan is queued right after showing, instead of waiting a whole timer period.
  QTimer::singleShot(0, this, &ProgramRadioDialog::ScanUsbDevices);
}

void ProgramRadioDialog::hideEvent(QHideEvent* event) {
  // The geometry is saved on every hide, so that ShowForSlot can put the window back where it was.
  placement_ = saveGeometry();
  scan_timer_->stop();
  QDialog::hideEvent(event);
}

}  // namespace varnholt
