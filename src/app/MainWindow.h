// The main window: toolbar with the file commands and the four slot buttons, the sixteen
// pages, the status bar with its progress bar, start-up and shut-down.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "app/ModelPickerDialog.h"
#include "editors/PageContext.h"
#include "workspace/ProgramSettings.h"

class QAction;
class QButtonGroup;
class QLabel;
class QMenu;
class QMessageBox;
class QDialog;
class QProgressBar;
class QStackedWidget;
class QToolButton;
class QDragEnterEvent;
class QKeyEvent;
class QDropEvent;

namespace varnholt {

class EditorPage;
class TabStrip;
class ProgramRadioDialog;
class SettingsDialog;
class CheckDialog;
class DocumentCommands;
class UndoController;

// File dialogs and the model picker, replaceable so that tests can answer them.
class MainDialogs {
 public:
  virtual ~MainDialogs() = default;
  // Empty when cancelled.
  virtual QString OpenFileName(QWidget* parent, const QString& directory) = 0;
  virtual QString SaveFileName(QWidget* parent, const QString& start) = 0;
  // The radio (and for single-band radios its band); model 0 when cancelled.
  virtual NewModelChoice PickModel(QWidget* parent, const QPoint& position) = 0;
};

class QtMainDialogs final : public MainDialogs {
 public:
  QString OpenFileName(QWidget* parent, const QString& directory) override;
  QString SaveFileName(QWidget* parent, const QString& start) override;
  NewModelChoice PickModel(QWidget* parent, const QPoint& position) override;
};

// Tab indices, in tab order.
enum PageIndex {
  kPageBasic = 0,
  kPageGeneral,
  kPageMenus,
  kPageButtons,
  kPageTextMessages,
  kPageVoiceEncryption,
  kPageEmergencySystems,
  kPageContacts,
  kPageRepeaters,
  kPageRxGroups,
  kPageZones,
  kPageScanLists,
  kPageChannels,
  kPageDTMF,
  kPageGPS,
  kPageVFO,
  kPageCount
};

// A page's tab caption: in English as the codeplug check and other programs name the page, and
// as the window shows it.
const char* EnglishPageCaption(int page);
QString PageCaption(int page);
// The page an English tab caption names (the check's findings), -1 when none.
int PageOfEnglishCaption(const QString& caption);

struct MainWindowOptions {
  QString ini_path;        // settings file
  QString executable_dir;  // default folders
};

// The status bar's progress display, shared with every long operation.
class StatusProgress final : public ProgressSink {
 public:
  void Attach(QProgressBar* bar, QLabel* text) {
    bar_ = bar;
    text_ = text;
  }
  void ShowStatus(const std::string& text, int position, int maximum) override;
  void SetProgress(int position, int maximum) override;
  void HideProgress() override;

 private:
  QProgressBar* bar_ = nullptr;
  QLabel* text_ = nullptr;
};

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // The first start's window size (smaller screens get their size).
  static constexpr int kDefaultWidth = 1320;
  static constexpr int kDefaultHeight = 760;

  MainWindow(Workspace& workspace, Prompter& prompter, Beeper& beeper, KeyboardState& keyboard, Clock& clock,
             MainDialogs& dialogs, MainWindowOptions options, QWidget* parent = nullptr);
  ~MainWindow() override;

  PageContext& context() { return ctx_; }
  ProgressSink& progress() { return *progress_; }

  void RefreshAllPages();
  // Codeplugs named on the command line: opened after the start-up reopen (call before it runs).
  void SetCommandLineFiles(const QStringList& files) { command_line_files_ = files; }
  void UpdateCaption();
  // "0.1.0": the program's version as the caption and the About box show it.
  static QString VersionText();
  void SaveSettings();
  bool StartupDone() const { return startup_done_; }

  // Commands, as the toolbar runs them.
  void NewCommand();                          // the button: model picker
  void NewCommand(int model, int band = -1);  // a menu item
  void OpenCommand();
  void ReloadCommand();
  void SaveCommand();
  void SaveAsCommand();
  void CloseCommand();
  void SelectSlot(int slot);
  void RadioCommand();
  void SetDecimalSign(char sign);
  void ToggleWarningBeep();
  void ShowSettingsWindow();
  void UndoCommand();
  void RedoCommand();
  void CheckCommand();
  // Opens a file into the selected slot as Open does, after the discard question.
  bool OpenFileCommand(const QString& file);
  // Goes to a page by its English tab caption ("Channels") and selects a record of its list
  // (-1: none).
  void GoToRecord(const QString& page, int record);
  void GoToPage(int page, int record);
  // An outcome in the status bar (what an undo did, what opening tidied, where a save went). It
  // stays until the user's next command or edit; a hover tip shows over it and gives it back.
  Q_INVOKABLE void ShowNote(const QString& text);
  QString note() const { return note_; }

  // For tests and the tab handling.
  TabStrip* pageControl() const { return tabs_; }
  EditorPage* page(int index) const { return pages_[index]; }
  QToolButton* toolButton(const QString& objectName) const;
  // The File menu's commands, shared with the toolbar ("OpenAction", "ExitAction" ...).
  QAction* fileAction(const QString& objectName) const;
  QToolButton* slotButton(int slot) const { return slotButtons_[slot]; }
  QMenu* newMenu() const { return newMenu_; }
  QMenu* settingsMenu() const { return settingsMenu_; }
  SettingsDialog* settingsDialog() const { return settings_; }
  ProgramRadioDialog* programRadioDialog() const { return radio_; }
  QProgressBar* progressBar() const { return progressBar_; }
  QLabel* statusText() const { return statusText_; }
  QString codeplugDirectory() const { return codeplugDir_; }
  bool pagesVisible() const;
  UndoController* undo() const { return undo_; }
  QAction* undoAction() const { return undoAction_; }
  QAction* redoAction() const { return redoAction_; }
  QMenu* editMenu() const { return editMenu_; }
  QMenu* helpMenu() const { return helpMenu_; }
  // Help: the keyboard shortcuts list (F1) and About, both beside the window.
  void ShowKeyboardShortcuts();
  void ShowAbout();
  QMenu* recentMenu() const { return recentMenu_; }
  QStringList recentFiles() const { return recentFiles_; }
  QLabel* modifiedLabel() const { return modifiedLabel_; }
  CheckDialog* checkDialog() const { return checkDialog_; }
  DocumentCommands* documents() const { return documents_; }

 signals:
  void StartupFinished();

 protected:
  bool event(QEvent* event) override;
  void FitToolbar(QToolBar* bar);
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildFileActions();
  void BuildToolbar();
  void BuildMenus();
  void BuildFileMenu();
  void ClearNote();
  // The close question's name for a slot: its file's name, or what it is when it has none.
  QString SlotNameForQuestion(int slot) const;
  // The error for a file that is not there.
  static QString FileMissingText(const QString& file);
  void BuildStatusBar();
  void BuildCentralArea();
  void ReadSettings();
  void DeferredStartup();
  void CreatePages();
  void OnTabChanged(int index);
  bool ConfirmDiscard();
  void AfterNewCodeplug();
  void UpdateSlotHints();
  void UpdateFileActions();
  void SettingsChangedByWindow();
  void RedisplayFrequencies();
  void UpdateEmptyState();
  void BuildEditCommands();
  void UpdateUndoActions();
  void UpdateModifiedMarks();
  void AddRecentFile(const QString& file);
  void RebuildRecentMenu();
  void AfterOpen(int slot, const QString& file, const NameTidying& tidied);
  void NoteTidying(const QString& file, const NameTidying& tidied);
  void ShowAppliedStep();
  void SelectRowsLater(EditorPage* page, const std::vector<int>& rows);
  // Saves the selected slot as Save does (Save As when it has no file name yet); true when saved.
  bool SaveSelectedSlot();
  void OpenCommandLineFiles();

  Workspace& workspace_;
  std::unique_ptr<StatusProgress> progress_;
  PageContext ctx_;
  MainDialogs& dialogs_;
  MainWindowOptions options_;
  ProgramSettings loaded_settings_;

  QString codeplugDir_;
  QString firmwareDir_;
  bool startup_done_ = false;
  bool correcting_position_ = false;

  QStackedWidget* central_ = nullptr;
  QLabel* emptyState_ = nullptr;
  TabStrip* tabs_ = nullptr;
  // The hidden columns of the repeater and DTMF system lists, as the settings file keeps them
  // (nullopt: the file names none, the lists start as they are made).
  std::optional<QString> repeaterColumns_;
  std::optional<QString> dtmfColumns_;
  std::array<EditorPage*, kPageCount> pages_{};
  std::array<QToolButton*, 4> slotButtons_{};
  QButtonGroup* slotGroup_ = nullptr;
  QMenu* newMenu_ = nullptr;
  QMenu* settingsMenu_ = nullptr;
  QAction* fullStopAction_ = nullptr;
  QAction* commaAction_ = nullptr;
  QAction* beepAction_ = nullptr;
  QProgressBar* progressBar_ = nullptr;
  QLabel* statusText_ = nullptr;
  SettingsDialog* settings_ = nullptr;
  ProgramRadioDialog* radio_ = nullptr;
  UndoController* undo_ = nullptr;
  CheckDialog* checkDialog_ = nullptr;
  DocumentCommands* documents_ = nullptr;
  QMenu* editMenu_ = nullptr;
  QMenu* helpMenu_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QDialog* shortcutsDialog_ = nullptr;
  QMessageBox* aboutBox_ = nullptr;
  QAction* undoAction_ = nullptr;
  QAction* redoAction_ = nullptr;
  QLabel* modifiedLabel_ = nullptr;
  QStringList recentFiles_;
  QStringList command_line_files_;
  QString note_;
  quint64 note_input_ = 0;  // the user input during which the note was shown
};

}  // namespace varnholt
