/*
 * Builds and runs the application's main window, plus two small helpers: a status-bar progress
 * display and the stock file dialogs. The constructor creates the file actions, toolbar, central
 * area, status bar and menus in a fixed order, because later steps look up the widgets and actions
 * that earlier steps made by their object names. It then wires in the settings, radio, undo and
 * check windows and queues DeferredStartup, which opens the slots' saved files, builds the editor
 * pages and opens command-line files. Commands read and change the shared Workspace, mainly its
 * selected_slot and slot_list. They call the workspace's open, save and close functions and then
 * RefreshAllPages, which re-syncs every page, the caption, the slot buttons and the enabled state
 * of the actions. Settings travel through an INI file; ReadSettings keeps the loaded values so
 * that SaveSettings writes back the fields this window does not own.
 */
#include "app/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <functional>

#include "app/CheckDialog.h"
#include "app/DocumentCommands.h"
#include "app/HelpWindows.h"
#include "app/ModelPickerDialog.h"
#include "app/ProgramRadioDialog.h"
#include "app/SettingsDialog.h"
#include "app/TabStrip.h"
#include "app/UndoController.h"
#include "app/VisualStyle.h"
#include "app/WheelGuard.h"
#include "codeplug/ImagePlace.h"
#include "editors/BasicPage.h"
#include "editors/ButtonsPage.h"
#include "editors/ChannelsPage.h"
#include "editors/ContactsPage.h"
#include "editors/DmrIdBrowser.h"
#include "editors/DtmfPage.h"
#include "editors/EmergencySystemsPage.h"
#include "editors/GeneralPage.h"
#include "editors/GpsPage.h"
#include "editors/GroupListsPage.h"
#include "editors/ListPage.h"
#include "editors/MenusPage.h"
#include "editors/PageHelpers.h"
#include "editors/PrivacyKeysPage.h"
#include "editors/RepeatersPage.h"
#include "editors/ScanListsPage.h"
#include "editors/TextMessagesPage.h"
#include "editors/VfoPage.h"
#include "editors/ZonesPage.h"
#include "formats/TextExport.h"
#include "support/BuildInfo.h"
#include "support/IniFile.h"
#include "workspace/Workspace.h"

namespace varnholt {

namespace {
// The English captions are what the codeplug check names a page by.
const char* const kTabCaptions[kPageCount] = {QT_TRANSLATE_NOOP("varnholt::MainWindow", "Basic"),
                                              QT_TRANSLATE_NOOP("varnholt::MainWindow", "General"),
                                              QT_TRANSLATE_NOOP("varnholt::MainWindow", "Menus"),
                                              QT_TRANSLATE_NOOP("varnholt::MainWindow", "Buttons"),
                                              QT_TRANSLATE_NOOP("varnholt::MainWindow", "Digi Text Msg"),
                                              QT_TRANSLATE_NOOP("varnholt::MainWindow", "Digi Voice Encryption"),
                                              QT_TRANSLATE_NOOP("varnholt::MainWindow", "Digi Emergency Systems"),
                                              QT_TRANSLATE_NOOP("varnholt::MainWindow", "Digi Contacts"),
                                              QT_TRANSLATE_NOOP("varnholt::MainWindow", "Digi Repeaters"),
                                              QT_TRANSLATE_NOOP("varnholt::MainWindow", "Digi Rx Groups"),
                                              QT_TRANSLATE_NOOP("varnholt::MainWindow", "Zones"),
                                              QT_TRANSLATE_NOOP("varnholt::MainWindow", "Scan Lists"),
                                              QT_TRANSLATE_NOOP("varnholt::MainWindow", "Channels"),
                                              QT_TRANSLATE_NOOP("varnholt::MainWindow", "DTMF"),
                                              QT_TRANSLATE_NOOP("varnholt::MainWindow", "GPS"),
                                              QT_TRANSLATE_NOOP("varnholt::MainWindow", "VFO")};

// Converts a std::string to a QString; QString::fromStdString reads the bytes as UTF-8.
QString ToQ(const std::string& s) {
  return QString::fromStdString(s);
}
std::string ToStd(const QString& s) {
  return s.toStdString();
}
}  // namespace

namespace {
// The settings file's keys for the columns the wide lists show.
constexpr const char* kColumnsSection = "Columns";
constexpr const char* kRepeaterColumnsKey = "RepeaterListHidden";
constexpr const char* kDtmfColumnsKey = "DtmfSystemListHidden";
}  // namespace

// Returns the untranslated caption for a page index, or an empty caption for an index outside
// 0..kPageCount-1.
const char* EnglishPageCaption(int page) {
  return page >= 0 && page < kPageCount ? kTabCaptions[page] : "";
}

// QT_TRANSLATE_NOOP only marks the captions for extraction, so they are translated here at run
// time; the context string must be the same one used in kTabCaptions.
QString PageCaption(int page) {
  return QCoreApplication::translate("varnholt::MainWindow", EnglishPageCaption(page));
}

// Matches against the untranslated captions, so a page named by the codeplug check maps back to
// its index whatever the interface language. Returns -1 when no caption matches, and GoToPage
// ignores that.
int PageOfEnglishCaption(const QString& caption) {
  for (int i = 0; i < kPageCount; ++i)
    if (caption == QLatin1String(kTabCaptions[i])) return i;
  return -1;
}

// ------------------------------------------------------------------ dialogs

QString QtMainDialogs::OpenFileName(QWidget* parent, const QString& directory) {
  // Returns an empty string when the user cancels; OpenCommand takes that as "do nothing".
  return QFileDialog::getOpenFileName(
      parent, QCoreApplication::translate("varnholt::MainWindow", "Open codeplug"), directory,
      QCoreApplication::translate("varnholt::MainWindow",
                                  "Codeplug files (*.rdt);;Raw radio memory (*.bin *.img);;All files (*)"));
}

// Uses a dialog object rather than the static helper so that the default suffix can follow the
// filter the user picks.
QString QtMainDialogs::SaveFileName(QWidget* parent, const QString& start) {
  QFileDialog dialog(
      parent, QCoreApplication::translate("varnholt::MainWindow", "Save codeplug as"), start,
      QCoreApplication::translate("varnholt::MainWindow",
                                  "Codeplug files (*.rdt);;.bin (raw radio memory) (*.bin);;Text export (*.ini);;"
                                  "All files (*)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("rdt");
  // The suffix by the filter's place in the list, not by its (translated) text.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
    // Only the first three filters have a suffix; "All files" and anything else fall back to rdt.
    static const char* const kSuffixes[] = {"rdt", "bin", "ini"};
    // The match is on the filter's text as it stands in the dialog's own list, so it holds in any
    // language.
    const qsizetype at = dialog.nameFilters().indexOf(filter);
    dialog.setDefaultSuffix(at >= 0 && at < 3 ? kSuffixes[at] : "rdt");
  });
  // Prefills the current file name when the codeplug already has one.
  if (!start.isEmpty()) dialog.selectFile(start);
  // A cancel, or an accept with no file, gives an empty string, which SaveAsCommand treats as
  // cancel.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().first();
}

// Opens the model picker at the given screen position; NewCommand treats a returned model of 0 as
// cancel.
NewModelChoice QtMainDialogs::PickModel(QWidget* parent, const QPoint& position) {
  ModelPickerDialog picker(parent);
  return picker.PickAt(position);
}

// ------------------------------------------------------------------ status display

void StatusProgress::ShowStatus(const std::string& text, int position, int maximum) {
  // Before Attach has handed over the widgets, every status call does nothing.
  if (!bar_) return;
  bar_->setVisible(true);
  // A maximum of zero or less keeps the bar's current maximum.
  if (maximum > 0 && maximum != bar_->maximum()) bar_->setMaximum(maximum);
  if (position != bar_->value()) bar_->setValue(position);
  // repaint(), unlike update(), paints at once without waiting for the event loop.
  bar_->repaint();
  // Blank text leaves the previous status text on show.
  QString t = ToQ(text).trimmed();
  if (!t.isEmpty()) {
    text_->setText(" " + t + " ");
    text_->repaint();
  }
}

// Shows and repaints the bar only when the maximum or the position really changed, so repeated
// calls with the same values cost little.
void StatusProgress::SetProgress(int position, int maximum) {
  if (!bar_) return;
  bool changed = false;
  if (maximum > 0 && maximum != bar_->maximum()) {
    bar_->setMaximum(maximum);
    changed = true;
  }
  if (position != bar_->value()) {
    bar_->setValue(position);
    changed = true;
  }
  if (changed) {
    bar_->setVisible(true);
    bar_->repaint();
  }
}

// Resets the bar to zero before hiding it, so the next ShowStatus does not start from an old
// position.
void StatusProgress::HideProgress() {
  if (!bar_) return;
  bar_->setValue(0);
  bar_->setVisible(false);
  text_->clear();
}

// ------------------------------------------------------------------ construction

MainWindow::MainWindow(Workspace& workspace, Prompter& prompter, Beeper& beeper, KeyboardState& keyboard, Clock& clock,
                       MainDialogs& dialogs, MainWindowOptions options, QWidget* parent)
    : QMainWindow(parent),
      workspace_(workspace),
      progress_(std::make_unique<StatusProgress>()),
      ctx_{workspace, prompter, *progress_, beeper, keyboard, clock},
      dialogs_(dialogs),
      options_(std::move(options)) {
  setObjectName("MainForm");
  // Kept the same as the 970 x 545 floor that ReadSettings applies to the saved window size.
  setMinimumSize(970, 545);
  // The application name, trimmed, becomes the caption's leading text; a blank name falls back to
  // a fixed one.
  workspace_.caption = ToStd(QApplication::applicationName().trimmed());
  if (workspace_.caption.empty()) workspace_.caption = "Varnholt";
  // Set before ReadSettings, which loads from this path.
  workspace_.ini_path = ToStd(options_.ini_path);

  // File actions come first: the toolbar's command buttons take them as default actions and look
  // them up by object name.
  BuildFileActions();
  BuildToolbar();
  BuildCentralArea();
  BuildStatusBar();
  // BuildMenus runs after BuildToolbar because it attaches menus to tool buttons found by name,
  // and it creates recentMenu_, which BuildFileMenu needs later.
  BuildMenus();
  setAcceptDrops(true);
  new WheelGuard(this);

  // Start-up defaults; ReadSettings overwrites both folders with the saved ones.
  codeplugDir_ = options_.executable_dir;
  firmwareDir_ = options_.executable_dir;
  ReadSettings();

  settings_ = new SettingsDialog(workspace_, this);
  connect(settings_, &SettingsDialog::SettingsChanged, this, &MainWindow::SettingsChangedByWindow);
  connect(settings_, &SettingsDialog::BeepRequested, this, [this] { ctx_.beeper.Beep(); });
  radio_ = new ProgramRadioDialog(ctx_, this);
  // A codeplug read from the radio changes the image, so every page reloads.
  connect(radio_, &ProgramRadioDialog::CodeplugRead, this, [this](int) { RefreshAllPages(); });
  // A read from the radio replaces the image, as Open does.
  undo_ = new UndoController(
      workspace_, this, [this] { RefreshAllPages(); }, this);
  // The read slot's history restarts, so an undo cannot step back past the read.
  connect(radio_, &ProgramRadioDialog::CodeplugRead, undo_, [this](int slot) { undo_->Reset(slot); });
  // Any change in history updates the Undo/Redo captions and enabled states, and the unsaved marks
  // on the slot buttons.
  connect(undo_, &UndoController::HistoryChanged, this, [this] {
    UpdateUndoActions();
    UpdateModifiedMarks();
  });
  checkDialog_ = new CheckDialog(ctx_, this);
  // The check window names a page by its English caption and a record number; GoToRecord turns
  // that into a tab and a selection.
  connect(checkDialog_, &CheckDialog::GoTo, this, &MainWindow::GoToRecord);
  // Runs after undo_ exists, so that the UpdateUndoActions at its end sets real enabled states
  // instead of returning early.
  BuildEditCommands();
  // BuildFileMenu needs the document commands' File menu, so it runs after this line.
  documents_ = new DocumentCommands(*this);
  BuildFileMenu();
  connect(undo_, &UndoController::StepRecorded, this, [this](quint64 input) {
    // An edit made after the note was shown is the next action: the note has had its time.
    if (input > note_input_) ClearNote();
  });

  // DeferredStartup is queued, so it runs once the event loop has started. Until then the editor
  // pages do not exist and pages_ holds null entries.
  UpdateCaption();
  UpdateEmptyState();
  QMetaObject::invokeMethod(this, &MainWindow::DeferredStartup, Qt::QueuedConnection);
}

// Each entry is set to null after its delete, so code that checks pages_ during the rest of the
// teardown sees no dangling page.
MainWindow::~MainWindow() {
  // Pages go in reverse tab order before the rest of the window.
  for (int i = kPageCount - 1; i >= 0; --i) {
    delete pages_[i];
    pages_[i] = nullptr;
  }
}

void MainWindow::BuildFileActions() {
  // One row per file command: object name, menu and button captions, hint, icon, keys and handler.
  struct Command {
    const char* name;
    QString menu_text;
    QString button_text;
    QString hint;
    QStyle::StandardPixmap icon;
    QList<QKeySequence> keys;
    std::function<void()> run;
  };
  const Command commands[] = {
      {"NewAction", tr("&New..."), tr("&New"), tr("Create a new codeplug"), QStyle::SP_FileIcon,
       QKeySequence::keyBindings(QKeySequence::New), [this] { NewCommand(); }},
      {"OpenAction", tr("&Open..."), tr("&Open"), tr("Open a codeplug file"), QStyle::SP_DialogOpenButton,
       QKeySequence::keyBindings(QKeySequence::Open), [this] { OpenCommand(); }},
      {"ReloadAction",
       tr("&Reload"),
       tr("&Reload"),
       tr("Reload the codeplug file"),
       QStyle::SP_BrowserReload,
       {QKeySequence(Qt::Key_F5)},
       [this] { ReloadCommand(); }},
      {"SaveAction", tr("&Save"), tr("&Save"), tr("Save to codeplug file"), QStyle::SP_DialogSaveButton,
       QKeySequence::keyBindings(QKeySequence::Save), [this] { SaveCommand(); }},
      {"SaveAsAction",
       tr("Save &As..."),
       tr("Save &As"),
       tr("Save to a different codeplug file"),
       QStyle::SP_DriveFDIcon,
       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
       [this] { SaveAsCommand(); }},
      {"CloseAction", tr("&Close"), tr("&Close"), tr("Close the codeplug"), QStyle::SP_DialogCloseButton,
       QKeySequence::keyBindings(QKeySequence::Close), [this] { CloseCommand(); }},
      {"ExitAction",
       tr("E&xit"),
       tr("   E&xit   "),
       tr("Exit the program"),
       QStyle::SP_DialogCancelButton,
       {QKeySequence(Qt::CTRL | Qt::Key_Q)},
       [this] { close(); }},
  };
  for (const Command& c : commands) {
    // The window is the parent, so fileAction can find each action as a direct child by its object
    // name.
    auto* a = new QAction(style()->standardIcon(c.icon), c.menu_text, this);
    a->setObjectName(c.name);
    a->setIconText(c.button_text);
    a->setToolTip(c.hint);
    a->setStatusTip(c.hint);
    // setShortcuts takes the platform's full list of bindings for the standard keys (New, Open,
    // Save, Close).
    a->setShortcuts(c.keys);
    connect(a, &QAction::triggered, this, c.run);
  }
}

// Searches only the window's direct children and returns null for an unknown name.
QAction* MainWindow::fileAction(const QString& objectName) const {
  return findChild<QAction*>(objectName, Qt::FindDirectChildrenOnly);
}

void MainWindow::BuildFileMenu() {
  // In front of the document commands, as desktop programs order their File menus.
  QMenu* menu = documents_->fileMenu();
  // Commands are inserted before the menu's first existing entry; with an empty menu, insertion
  // before null appends.
  QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().first();
  // The resulting order is New, Open, Open Recent, Reload, Save, Save As, Close, a separator, the
  // document commands, another separator, Exit.
  for (const char* name : {"NewAction", "OpenAction"}) menu->insertAction(first, fileAction(name));
  QAction* recent = menu->insertMenu(first, recentMenu_);
  recent->setText(tr("Open &Recent"));
  recent->setObjectName("OpenRecentAction");
  for (const char* name : {"ReloadAction", "SaveAction", "SaveAsAction", "CloseAction"})
    menu->insertAction(first, fileAction(name));
  menu->insertSeparator(first);
  menu->addSeparator();
  menu->addAction(fileAction("ExitAction"));
}

void MainWindow::BuildToolbar() {
  auto* bar = addToolBar(tr("Commands"));
  bar->setObjectName("ToolBar");
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  bar->setContextMenuPolicy(Qt::PreventContextMenu);
  QStyle* st = style();

  // Makes a button that has its own click handler rather than an action behind it.
  auto addButton = [&](const char* name, const QString& caption, const QString& hint, QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(bar);
    b->setObjectName(name);
    b->setText(caption);
    b->setToolTip(hint);
    b->setStatusTip(hint);
    b->setIcon(st->standardIcon(icon));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->addWidget(b);
    return b;
  };

  // The file commands are the File menu's actions; the buttons show them with their captions.
  auto addCommand = [&](const char* name, const char* action) {
    auto* b = new QToolButton(bar);
    b->setObjectName(name);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setDefaultAction(fileAction(action));
    bar->addWidget(b);
    return b;
  };
  // The split button gets its menu of models in BuildMenus.
  addCommand("NewToolButton", "NewAction")->setPopupMode(QToolButton::MenuButtonPopup);
  addCommand("OpenToolButton", "OpenAction");
  addCommand("ReloadToolButton", "ReloadAction");
  addCommand("SaveToolButton", "SaveAction");
  addCommand("SaveAsToolButton", "SaveAsAction");
  addCommand("CloseToolButton", "CloseAction");
  bar->addSeparator();
  connect(addButton("UndoToolButton", tr("Undo"), tr("Undo"), QStyle::SP_ArrowBack), &QToolButton::clicked, this,
          &MainWindow::UndoCommand);
  connect(addButton("RedoToolButton", tr("Redo"), tr("Redo"), QStyle::SP_ArrowForward), &QToolButton::clicked, this,
          &MainWindow::RedoCommand);
  bar->addSeparator();

  // An exclusive group whose ids 0 to 3 are slot indices; idClicked passes the id straight to
  // SelectSlot.
  slotGroup_ = new QButtonGroup(this);
  slotGroup_->setExclusive(true);
  for (int i = 0; i < 4; ++i) {
    auto* b = new QToolButton(bar);
    b->setObjectName(QString("Codeplug%1ToolButton").arg(i + 1));
    b->setText(QString::number(i + 1));
    b->setCheckable(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumSize(40, 40);
    QFont f = b->font();
    f.setBold(true);
    // The slot digits are bold and 1.3 times the normal point size.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    b->setFont(f);
    slotGroup_->addButton(b, i);
    slotButtons_[i] = b;
    bar->addWidget(b);
  }
  // Slot 1 starts checked; DeferredStartup checks the saved slot once the files are open.
  slotButtons_[0]->setChecked(true);
  connect(slotGroup_, &QButtonGroup::idClicked, this, &MainWindow::SelectSlot);
  bar->addSeparator();

  connect(addButton("CheckToolButton", tr("Check"), tr("Check codeplug: what the radio would trip over"),
                    QStyle::SP_DialogApplyButton),
          &QToolButton::clicked, this, &MainWindow::CheckCommand);
  connect(
      addButton("RadioToolButton", tr("Rad&io"), tr("Read/Write directly from/to the radio "), QStyle::SP_DriveNetIcon),
      &QToolButton::clicked, this, &MainWindow::RadioCommand);
  bar->addSeparator();
  auto* settingsButton =
      addButton("SettingsToolButton", tr("Settings"), tr("Program settings "), QStyle::SP_FileDialogDetailedView);
  settingsButton->setPopupMode(QToolButton::MenuButtonPopup);
  connect(settingsButton, &QToolButton::clicked, this, &MainWindow::ShowSettingsWindow);
  bar->addSeparator();
  addCommand("ExitToolButton", "ExitAction");
  // A double click beside the buttons opens the Settings window.
  bar->installEventFilter(this);

  for (int i = 0; i < 4; ++i) {
    // Ctrl+1 to Ctrl+4 select slots 0 to 3; Key_1 + i works because the digit key codes follow one
    // another.
    auto* sc = new QShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + i)), this);
    connect(sc, &QShortcut::activated, this, [this, i] { SelectSlot(i); });
  }
  // Esc closes the window only when nothing inside took it (see keyPressEvent).
}

void MainWindow::BuildMenus() {
  newMenu_ = new QMenu(this);
  newMenu_->setObjectName("NewCodeplugPopupMenu");
  // One entry per model choice; each creates a codeplug for that model and band, with no picker.
  for (const NewModelChoice& c : NewModelChoices()) {
    QAction* a = newMenu_->addAction(QString::fromLatin1(c.caption));
    connect(a, &QAction::triggered, this, [this, c] { NewCommand(c.model, c.band); });
  }
  newMenu_->addSeparator();
  // This entry has no handler: choosing it only closes the menu.
  newMenu_->addAction(tr("Cancel"));
  toolButton("NewToolButton")->setMenu(newMenu_);

  settingsMenu_ = new QMenu(this);
  settingsMenu_->setObjectName("SettingsPopupMenu");
  // QActionGroup is exclusive by default, so only one decimal-sign entry can be checked.
  auto* group = new QActionGroup(this);
  fullStopAction_ = settingsMenu_->addAction(tr("Show decimal point as a Full Stop 0.00"));
  commaAction_ = settingsMenu_->addAction(tr("Show decimal point as a Comma 0,00"));
  for (QAction* a : {fullStopAction_, commaAction_}) {
    a->setCheckable(true);
    group->addAction(a);
  }
  connect(fullStopAction_, &QAction::triggered, this, [this] { SetDecimalSign('.'); });
  connect(commaAction_, &QAction::triggered, this, [this] { SetDecimalSign(','); });
  settingsMenu_->addSeparator();
  beepAction_ = settingsMenu_->addAction(tr("Warning beep"));
  beepAction_->setCheckable(true);
  connect(beepAction_, &QAction::triggered, this, &MainWindow::ToggleWarningBeep);
  settingsMenu_->addSeparator();
  connect(settingsMenu_->addAction(tr("Settings window")), &QAction::triggered, this, &MainWindow::ShowSettingsWindow);
  settingsMenu_->addSeparator();
  // The settings menu's Cancel entry saves the current settings.
  connect(settingsMenu_->addAction(tr("Cancel")), &QAction::triggered, this, &MainWindow::SaveSettings);
  // The checks are set from the workspace each time the menu opens, because the Settings window
  // can change the same values.
  connect(settingsMenu_, &QMenu::aboutToShow, this, [this] {
    beepAction_->setChecked(workspace_.warning_beep);
    (workspace_.decimal_sign == ',' ? commaAction_ : fullStopAction_)->setChecked(true);
  });
  toolButton("SettingsToolButton")->setMenu(settingsMenu_);

  recentMenu_ = new QMenu(this);
  recentMenu_->setObjectName("RecentFilesMenu");
  toolButton("OpenToolButton")->setPopupMode(QToolButton::MenuButtonPopup);
  toolButton("OpenToolButton")->setMenu(recentMenu_);
  // recentFiles_ is still empty here, so the menu shows its placeholder until ReadSettings fills
  // the list and rebuilds it.
  RebuildRecentMenu();
}

void MainWindow::BuildEditCommands() {
  undoAction_ = new QAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Undo"), this);
  undoAction_->setObjectName("UndoAction");
  undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  redoAction_ = new QAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("Redo"), this);
  redoAction_->setObjectName("RedoAction");
  // Redo answers to both Ctrl+Shift+Z and Ctrl+Y.
  redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  connect(undoAction_, &QAction::triggered, this, &MainWindow::UndoCommand);
  connect(redoAction_, &QAction::triggered, this, &MainWindow::RedoCommand);
  auto* check = new QAction(style()->standardIcon(QStyle::SP_DialogApplyButton), tr("Check codeplug"), this);
  check->setObjectName("CheckAction");
  connect(check, &QAction::triggered, this, &MainWindow::CheckCommand);

  editMenu_ = menuBar()->addMenu(tr("&Edit"));
  editMenu_->setObjectName("EditMenu");
  editMenu_->addAction(undoAction_);
  editMenu_->addAction(redoAction_);
  editMenu_->addSeparator();
  editMenu_->addAction(check);

  helpMenu_ = menuBar()->addMenu(tr("&Help"));
  helpMenu_->setObjectName("HelpMenu");
  QAction* keys = helpMenu_->addAction(tr("Keyboard shortcuts"), this, &MainWindow::ShowKeyboardShortcuts);
  keys->setObjectName("KeyboardShortcutsAction");
  keys->setShortcut(QKeySequence(Qt::Key_F1));
  // An application-wide shortcut, so F1 also works while another window of this program has the
  // focus.
  keys->setShortcutContext(Qt::ApplicationShortcut);
  QAction* about = helpMenu_->addAction(tr("About Varnholt"), this, &MainWindow::ShowAbout);
  about->setObjectName("AboutAction");
  UpdateUndoActions();
}

void MainWindow::ShowKeyboardShortcuts() {
  // Created on first use and then reused; later calls only bring it to the front.
  if (!shortcutsDialog_) shortcutsDialog_ = new KeyboardShortcutsDialog(this);
  shortcutsDialog_->show();
  shortcutsDialog_->raise();
  shortcutsDialog_->activateWindow();
}

void MainWindow::ShowAbout() {
  // The About box is made once, non-modal, so the main window stays usable while it is open.
  if (!aboutBox_) {
    aboutBox_ = new QMessageBox(QMessageBox::Information, tr("About Varnholt"), AboutText(VersionText()),
                                QMessageBox::Ok, this);
    aboutBox_->setObjectName("AboutBox");
    aboutBox_->setTextFormat(Qt::RichText);
    aboutBox_->setModal(false);
  }
  aboutBox_->show();
  aboutBox_->raise();
}

void MainWindow::UpdateUndoActions() {
  // Called during construction before the undo controller or the actions exist.
  if (!undo_ || !undoAction_) return;
  undoAction_->setText(undo_->UndoText());
  undoAction_->setEnabled(undo_->CanUndo());
  redoAction_->setText(undo_->RedoText());
  redoAction_->setEnabled(undo_->CanRedo());
  // The keys as the desktop names them, in its language.
  if (QToolButton* b = toolButton("UndoToolButton")) {
    b->setEnabled(undo_->CanUndo());
    b->setToolTip(
        QStringLiteral("%1 (%2)").arg(undo_->UndoText(), undoAction_->shortcut().toString(QKeySequence::NativeText)));
  }
  if (QToolButton* b = toolButton("RedoToolButton")) {
    b->setEnabled(undo_->CanRedo());
    b->setToolTip(
        QStringLiteral("%1 (%2)").arg(undo_->RedoText(), redoAction_->shortcut().toString(QKeySequence::NativeText)));
  }
}

void MainWindow::UpdateModifiedMarks() {
  QStringList modified;
  // Each modified slot gets an asterisk after its number, for example "2*".
  for (int i = 0; i < 4; ++i) {
    bool m = workspace_.IsModified(i);
    slotButtons_[i]->setText(QString::number(i + 1) + (m ? "*" : ""));
    if (m) modified << QString::number(i + 1);
  }
  if (!modifiedLabel_) return;
  // With slots 1 and 3 modified the label reads "Unsaved changes in slots 1, 3"; with none it is
  // empty.
  modifiedLabel_->setText(modified.isEmpty() ? QString()
                                             : (modified.size() == 1 ? tr(" Unsaved changes in slot %1 ")
                                                                     : tr(" Unsaved changes in slots %1 "))
                                                   .arg(modified.join(", ")));
}

void MainWindow::AddRecentFile(const QString& file) {
  // Paths are stored absolute, so the same file opened by two relative names counts once.
  QString path = QFileInfo(file).absoluteFilePath();
  // Removing first and then prepending moves a reopened file to the top without duplicating it;
  // the list keeps at most 10 entries.
  recentFiles_.removeAll(path);
  recentFiles_.prepend(path);
  while (recentFiles_.size() > 10) recentFiles_.removeLast();
  RebuildRecentMenu();
}

void MainWindow::RebuildRecentMenu() {
  if (!recentMenu_) return;
  recentMenu_->clear();
  if (recentFiles_.isEmpty()) {
    recentMenu_->addAction(tr("No recent files"))->setEnabled(false);
    return;
  }
  for (int i = 0; i < recentFiles_.size(); ++i) {
    QString file = recentFiles_[i];
    // Entries 1 to 9 get their digit as mnemonic and the tenth gets 0; each & in the path is
    // doubled so it shows as text and is not taken as a mnemonic.
    QString text = QString("&%1  %2").arg(i + 1 == 10 ? 0 : i + 1).arg(QString(file).replace('&', "&&"));
    QAction* a = recentMenu_->addAction(text);
    a->setToolTip(file);
    // The path is captured by value, because the list can be rebuilt while the menu still exists.
    connect(a, &QAction::triggered, this, [this, file] { OpenFileCommand(file); });
  }
  recentMenu_->addSeparator();
  // Clearing the list saves at once, so the empty list survives a crash or a refused close.
  connect(recentMenu_->addAction(tr("Clear list")), &QAction::triggered, this, [this] {
    recentFiles_.clear();
    RebuildRecentMenu();
    SaveSettings();
  });
}

void MainWindow::BuildStatusBar() {
  progressBar_ = new QProgressBar(this);
  progressBar_->setObjectName("ProgressBar");
  progressBar_->setFixedWidth(200);
  progressBar_->setTextVisible(false);
  progressBar_->setVisible(false);
  statusText_ = new QLabel(this);
  statusText_->setObjectName("StatusText");
  // Panel 0 keeps its 200 pixels whether or not the bar shows.
  auto* panel0 = new QWidget(this);
  // A fixed 204-pixel panel holds the 200-pixel bar, so the status text does not jump sideways
  // when the bar appears or hides.
  panel0->setFixedWidth(204);
  auto* l = new QHBoxLayout(panel0);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(progressBar_);
  l->addStretch(1);
  statusBar()->addWidget(panel0);
  statusBar()->addWidget(statusText_, 1);
  modifiedLabel_ = new QLabel(this);
  modifiedLabel_->setObjectName("ModifiedSlots");
  statusBar()->addPermanentWidget(modifiedLabel_);
  statusBar()->setSizeGripEnabled(true);
  // From here on, status calls made through the context's progress object reach these two widgets.
  progress_->Attach(progressBar_, statusText_);
}

void MainWindow::BuildCentralArea() {
  // The stack holds the empty-slot message and the tab strip; UpdateEmptyState chooses which one
  // shows.
  central_ = new QStackedWidget(this);
  emptyState_ = new QLabel(central_);
  emptyState_->setObjectName("EmptyState");
  emptyState_->setAlignment(Qt::AlignCenter);
  emptyState_->setWordWrap(true);
  emptyState_->setTextFormat(Qt::RichText);
  central_->addWidget(emptyState_);

  QStringList captions;
  for (int i = 0; i < kPageCount; ++i) captions << PageCaption(i);
  tabs_ = new TabStrip(captions, 8, central_);
  tabs_->setObjectName("PageControl");
  tabs_->setContextMenuPolicy(Qt::CustomContextMenu);
  // Right-clicks outside every page, such as on the tab headers, open the settings menu.
  connect(tabs_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    // Inside a page the page's own controls decide; the settings menu belongs to the tabs.
    QWidget* hit = tabs_->childAt(p);
    for (int i = 0; i < tabs_->count(); ++i) {
      QWidget* page = tabs_->page(i);
      if (page && hit && (page == hit || page->isAncestorOf(hit))) return;
    }
    settingsMenu_->popup(tabs_->mapToGlobal(p));
  });
  connect(tabs_, &TabStrip::currentChanged, this, &MainWindow::OnTabChanged);
  central_->addWidget(tabs_);
  setCentralWidget(central_);

  // Ctrl+Tab and Ctrl+Shift+Tab step through the tabs.
  auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
  connect(next, &QShortcut::activated, this, [this] { tabs_->stepTab(+1); });
  auto* prev = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
  connect(prev, &QShortcut::activated, this, [this] { tabs_->stepTab(-1); });
}

// Searches recursively, unlike fileAction, because the buttons are children of the toolbar, not of
// the window.
QToolButton* MainWindow::toolButton(const QString& objectName) const {
  return findChild<QToolButton*>(objectName);
}

// ------------------------------------------------------------------ settings

void MainWindow::ReadSettings() {
  ProgramSettings defaults;
  // Wide enough for the channel list's columns beside the channel's fields, and for both lists
  // of the Digi Contacts page.
  defaults.window = {geometry().top(), geometry().left(), kDefaultWidth, kDefaultHeight};
  // Centres a default-sized window on the primary screen, shrunk to fit it. For example, on an
  // available area 1280 wide that is narrower than the default width, the width becomes 1280 and
  // left becomes the area's left edge.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect avail = screen->availableGeometry();
    defaults.window.width = std::min(kDefaultWidth, avail.width());
    defaults.window.height = std::min(kDefaultHeight, avail.height());
    defaults.window.left = avail.left() + (avail.width() - defaults.window.width) / 2;
    defaults.window.top = avail.top() + (avail.height() - defaults.window.height) / 2;
  }
  defaults.codeplug_path = ToStd(options_.executable_dir);
  defaults.firmware_path = ToStd(options_.executable_dir);
  defaults.decimal_sign = workspace_.decimal_sign;
  defaults.warning_beep = workspace_.warning_beep;
  defaults.style = ToStd(ActiveVisualStyle());
  defaults.tab = 0;

  IniFile ini = IniFile::Load(workspace_.ini_path);
  // ReadProgramSettings is given the defaults built above.
  ProgramSettings s = ReadProgramSettings(ini, defaults);
  // Kept so that SaveSettings writes back fields this window never changes, and so that
  // DeferredStartup can restore the tab and the DMR ID country.
  loaded_settings_ = s;

  // The saved position is the frame's (pos()), the size the client area's; both are kept on a
  // screen so that the window neither creeps nor opens out of reach.
  QRect avail(s.window.left, s.window.top, s.window.width, s.window.height);
  QScreen* screen = QGuiApplication::screenAt(QPoint(s.window.left, s.window.top));
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (screen) avail = screen->availableGeometry();
  // A saved width of 3000 on a 1920-wide area becomes 1920; a saved 500 becomes 970. The minimum
  // wins over the screen size on very small screens.
  int w = std::max(970, std::min(s.window.width, avail.width()));
  int h = std::max(545, std::min(s.window.height, avail.height()));
  // Keeps the window on its screen. For example, with an area spanning 0..1279, w = 1000 and a
  // saved left of 900, the upper bound is 280, so left becomes 280. The max keeps the bounds
  // ordered when the window is wider than the area.
  int left = std::clamp(s.window.left, avail.left(), std::max(avail.left(), avail.right() + 1 - w));
  int top = std::clamp(s.window.top, avail.top(), std::max(avail.top(), avail.bottom() + 1 - h));
  resize(w, h);
  move(left, top);
  workspace_.selected_slot = s.selected_slot;
  // Only the file names are restored here; DeferredStartup opens the files.
  for (int i = 0; i < 4; ++i) workspace_.slot_list[i].file_name = s.slot_files[i];
  codeplugDir_ = ToQ(s.codeplug_path);
  firmwareDir_ = ToQ(s.firmware_path);
  workspace_.urls = s.urls;
  workspace_.decimal_sign = s.decimal_sign;
  workspace_.warning_beep = s.warning_beep;
  // The columns the wide lists show (ColumnChooser); without the keys they start as they are made.
  if (auto text = ini.Get(kColumnsSection, kRepeaterColumnsKey)) repeaterColumns_ = ToQ(*text);
  if (auto text = ini.Get(kColumnsSection, kDtmfColumnsKey)) dtmfColumns_ = ToQ(*text);
  recentFiles_.clear();
  // Reads Recent/File1 to File10 and skips blank entries, so gaps in the file do not leave empty
  // menu rows.
  for (int i = 1; i <= 10; ++i) {
    std::string f = ini.GetString("Recent", "File" + std::to_string(i), "");
    if (!f.empty()) recentFiles_ << ToQ(f);
  }
  RebuildRecentMenu();
  workspace_.user_position = s.user_position;
  workspace_.language = s.language;
  workspace_.radio_command_pause_ms = s.radio_command_pause_ms;
  // The style is applied only when it differs, ignoring case, from the one already active.
  if (!s.style.empty() && ToQ(s.style).compare(ActiveVisualStyle(), Qt::CaseInsensitive) != 0)
    ApplyVisualStyle(ToQ(s.style));
}

void MainWindow::SaveSettings() {
  // Starts from the values loaded at start-up, so fields this window never changes are written
  // back as they were read.
  ProgramSettings s = loaded_settings_;
  // Stores the frame position from pos() and the client size, in the same top, left, width, height
  // order that ReadSettings reads.
  s.window = {pos().y(), pos().x(), width(), height()};
  s.selected_slot = workspace_.selected_slot;
  for (int i = 0; i < 4; ++i) s.slot_files[i] = workspace_.slot_list[i].file_name;
  s.codeplug_path = ToStd(codeplugDir_);
  // The radio dialog's firmware folder wins when there is one; a blank answer falls back to the
  // folder kept by this window.
  s.firmware_path = ToStd(radio_ ? radio_->FirmwareDirectory() : firmwareDir_);
  if (s.firmware_path.empty()) s.firmware_path = ToStd(firmwareDir_);
  s.urls = workspace_.urls;
  s.decimal_sign = workspace_.decimal_sign;
  s.warning_beep = workspace_.warning_beep;
  s.user_position = workspace_.user_position;
  s.language = workspace_.language;
  s.radio_command_pause_ms = workspace_.radio_command_pause_ms;
  s.style = ToStd(ActiveVisualStyle());
  // Before start-up finishes, the tab strip has not yet been set from the settings, so the loaded
  // tab is kept.
  if (startup_done_) s.tab = tabs_->currentIndex();
  if (auto* browser = findChild<DmrIdBrowser*>()) s.country = ToStd(browser->GetCountryFilter());
  // Without an INI path nothing is written; the values gathered above are dropped.
  if (workspace_.ini_path.empty()) return;
  // Creates the settings file's folder when it is missing.
  QDir().mkpath(QFileInfo(ToQ(workspace_.ini_path)).absolutePath());
  IniFile out = WriteProgramSettings(s);
  for (int i = 0; i < recentFiles_.size(); ++i)
    out.Set("Recent", "File" + std::to_string(i + 1), ToStd(recentFiles_[i]));
  // While the pages exist, their live column choices replace the values read at start-up; before
  // CreatePages, those read values are written back unchanged.
  if (auto* repeaters = qobject_cast<RepeatersPage*>(pages_[kPageRepeaters]))
    repeaterColumns_ = repeaters->columnChooser()->hiddenText();
  if (auto* dtmf = qobject_cast<DtmfPage*>(pages_[kPageDTMF])) dtmfColumns_ = dtmf->systemColumns()->hiddenText();
  if (repeaterColumns_) out.Set(kColumnsSection, kRepeaterColumnsKey, ToStd(*repeaterColumns_));
  if (dtmfColumns_) out.Set(kColumnsSection, kDtmfColumnsKey, ToStd(*dtmfColumns_));
  out.Save(workspace_.ini_path);
}

void MainWindow::SettingsChangedByWindow() {
  UpdateCaption();
  // A change of decimal sign in the Settings window has to show in every frequency field.
  RedisplayFrequencies();
  SaveSettings();
}

void MainWindow::RedisplayFrequencies() {
  for (EditorPage* p : pages_)
    if (p) p->RedisplayFrequencies();
}

// ------------------------------------------------------------------ start-up

void MainWindow::DeferredStartup() {
  UpdateCaption();
  // Paints the window with its caption before the possibly slow file opens that follow.
  repaint();
  NameTidying tidied_selected;
  // The open result is not checked here: a slot that fails to open keeps its file name and no
  // image, and UpdateEmptyState then says so.
  for (int i = 0; i < 4; ++i)
    if (!workspace_.slot_list[i].file_name.empty()) {
      NameTidying tidied;
      OpenCodeplugFile(workspace_, i, workspace_.slot_list[i].file_name, false, ctx_.fileUi(), &tidied);
      // Only the tidying of the selected slot is reported, once the pages are shown.
      if (i == workspace_.selected_slot) tidied_selected = tidied;
    }
  // History starts after every open, so opening a file cannot be undone.
  undo_->ResetAll();
  UpdateCaption();
  // Pages are built only now, after the slots hold their images.
  CreatePages();
  // The saved tab is used only when it is a valid page index and is not already current.
  if (loaded_settings_.tab >= 0 && loaded_settings_.tab < kPageCount && loaded_settings_.tab != tabs_->currentIndex())
    tabs_->setCurrentIndex(loaded_settings_.tab);
  // Set before SelectSlot so that any settings save from here on records the live tab.
  startup_done_ = true;
  slotButtons_[workspace_.selected_slot]->setChecked(true);
  SelectSlot(workspace_.selected_slot);
  NoteTidying(ToQ(workspace_.SelectedSlot()->file_name), tidied_selected);
  // Command-line files come after the saved slots and fill slots from the selected one onward,
  // replacing what those slots held.
  OpenCommandLineFiles();
  emit StartupFinished();
}

void MainWindow::CreatePages() {
  // The order must match kTabCaptions and the kPage constants, because pages_ is indexed by those
  // constants.
  EditorPage* created[kPageCount] = {new BasicPage(ctx_),
                                     new GeneralPage(ctx_),
                                     new MenusPage(ctx_),
                                     new ButtonsPage(ctx_),
                                     new TextMessagesPage(ctx_),
                                     new PrivacyKeysPage(ctx_),
                                     new EmergencySystemsPage(ctx_),
                                     new ContactsPage(ctx_),
                                     new RepeatersPage(ctx_),
                                     new GroupListsPage(ctx_),
                                     new ZonesPage(ctx_),
                                     new ScanListsPage(ctx_),
                                     new ChannelsPage(ctx_),
                                     new DtmfPage(ctx_),
                                     new GpsPage(ctx_),
                                     new VfoPage(ctx_)};
  for (int i = 0; i < kPageCount; ++i) {
    pages_[i] = created[i];
    // Pages are named Page_0 to Page_15 by their tab index.
    pages_[i]->setObjectName(QString("Page_%1").arg(i));
    tabs_->setPage(i, pages_[i]);
  }
  if (tabs_->currentIndex() < 0) tabs_->setCurrentIndex(kPageBasic);
  auto* repeaters = qobject_cast<RepeatersPage*>(pages_[kPageRepeaters]);
  auto* dtmf = qobject_cast<DtmfPage*>(pages_[kPageDTMF]);
  // Saved column choices are applied before the change signals are connected, so applying them
  // does not trigger a save.
  if (repeaterColumns_) repeaters->columnChooser()->setHiddenText(*repeaterColumns_);
  if (dtmfColumns_) dtmf->systemColumns()->setHiddenText(*dtmfColumns_);
  // Every later column change is saved at once.
  for (ColumnChooser* chooser : {repeaters->columnChooser(), dtmf->systemColumns()})
    connect(chooser, &ColumnChooser::changed, this, &MainWindow::SaveSettings);
  // The DMR ID list's country is selected once its database has loaded.
  if (auto* browser = findChild<DmrIdBrowser*>(); browser && loaded_settings_.country)
    browser->SetCountryFilter(ToQ(*loaded_settings_.country));
}

// ------------------------------------------------------------------ refresh

bool MainWindow::pagesVisible() const {
  // True only while the tab strip, not the empty-slot message, is showing.
  return central_->currentWidget() == tabs_;
}

void MainWindow::UpdateEmptyState() {
  const Codeplug* s = workspace_.SelectedSlot();
  bool loaded = s && s->loaded();
  if (!loaded) {
    QString text = tr("<p style='font-size:14pt'>Slot %1 holds no codeplug.</p>"
                      "<p>Use <b>New</b> to start from a blank codeplug or <b>Open</b> to load an .rdt file "
                      "(or drop one on this window), or <b>Radio</b> to read the codeplug of a radio.</p>")
                       .arg(workspace_.selected_slot + 1);
    // A slot that has a file name but no loaded codeplug is one whose file failed to open, so the
    // message adds the file and how to retry.
    if (s && !s->file_name.empty())
      text += tr("<p>The file <i>%1</i> could not be opened. Use <b>Reload</b> to try again.</p>")
                  .arg(ToQ(s->file_name).toHtmlEscaped());
    emptyState_->setText(text);
  }
  // The cast gives both branches of the conditional one type, QWidget*.
  central_->setCurrentWidget(loaded ? static_cast<QWidget*>(tabs_) : emptyState_);
}

void MainWindow::UpdateSlotHints() {
  for (int i = 0; i < 4; ++i) {
    QString path = ToQ(workspace_.slot_list[i].file_name);
    QString hint = path;
    // No image and no path gives "empty"; no image with a path gives "not loaded"; an image
    // without a path gives "new codeplug"; otherwise the tooltip is the path.
    if (workspace_.slot_list[i].image.empty())
      hint = path.isEmpty() ? tr("Slot %1: empty").arg(i + 1) : tr("%1 (not loaded)").arg(path);
    else if (path.isEmpty())
      hint = tr("Slot %1: new codeplug, not saved yet").arg(i + 1);
    slotButtons_[i]->setToolTip(hint);
  }
}

void MainWindow::RefreshAllPages() {
  const Codeplug* s = workspace_.SelectedSlot();
  UpdateEmptyState();
  UpdateCaption();
  // Model 0 stands in when the workspace has no selected slot.
  int model = s ? s->model : 0;
  // Every model but the TP660 is read and written over USB, and an empty slot takes what is read
  // from the radio; a greyed-out button says why.
  const bool radio = model == kNoModel || (IsKnownModel(model) && model != kTP660);
  QString radioHint = tr("Read/Write directly from/to the radio ");
  if (model == kNoModel)
    radioHint += "\n" + tr("The selected slot is empty: Read Codeplug fills it with the radio's codeplug.");
  else if (!radio)
    radioHint += "\n" + tr("Greyed out: TP660 codeplugs are not read or written over USB.");
  toolButton("RadioToolButton")->setEnabled(radio);
  toolButton("RadioToolButton")->setToolTip(radioHint);
  UpdateFileActions();
  UpdateSlotHints();
  // The VFO tab is hidden for three models and shown for other loaded ones; model 0 leaves its
  // visibility as it was.
  if (model == kMD380 || model == kMD390 || model == kTP660)
    tabs_->setTabVisible(kPageVFO, false);
  else if (model != 0)
    tabs_->setTabVisible(kPageVFO, true);
  // Every created page except Repeaters reloads from the image; OnTabChanged skips Repeaters as
  // well.
  for (int i = 0; i < kPageCount; ++i)
    if (i != kPageRepeaters && pages_[i]) pages_[i]->Reload();
  // Refreshes the page on show even when the tab did not change, since currentChanged does not
  // fire then.
  OnTabChanged(tabs_->currentIndex());
  UpdateUndoActions();
  UpdateModifiedMarks();
}

void MainWindow::UpdateFileActions() {
  const Codeplug* s = workspace_.SelectedSlot();
  bool hasImage = s && !s->image.empty();
  // Save, Save As and Close need an image in the selected slot.
  for (const char* name : {"SaveAction", "SaveAsAction", "CloseAction"}) fileAction(name)->setEnabled(hasImage);
  // Reload needs a file: a codeplug never saved has none. It also serves a slot whose file could
  // not be opened at start-up.
  fileAction("ReloadAction")->setEnabled(s && !s->file_name.empty());
}

void MainWindow::OnTabChanged(int index) {
  if (index < 0 || index >= kPageCount || !pages_[index]) return;
  // Painting is switched off while the page refreshes, so the intermediate states are never drawn.
  setUpdatesEnabled(false);
  if (index != kPageRepeaters) pages_[index]->RefreshPage();
  setUpdatesEnabled(true);
}

QString MainWindow::VersionText() {
  // A version is no number: full stops whatever the decimal sign setting.
  return QString("%1.%2.%3").arg(VARNHOLT_VERSION_MAJOR).arg(VARNHOLT_VERSION_MINOR).arg(VARNHOLT_VERSION_PATCH);
}

void MainWindow::UpdateCaption() {
  // The release's date and the commit stand where a build's clock time would make two builds of
  // one commit differ.
  QString caption = tr("%1 v%2 by Brenvik   compiled %3 %4  ")
                        .arg(ToQ(workspace_.caption), VersionText(), QString::fromStdString(BuildDateText()),
                             QString::fromUtf8(BuildCommit().data(), static_cast<qsizetype>(BuildCommit().size())));
  const Codeplug* s = workspace_.SelectedSlot();
  if (s && !s->file_name.empty())
    caption += "   " + ToQ(s->file_name) + " ";
  else
    caption += " ";
  setWindowTitle(caption);
}

// ------------------------------------------------------------------ commands

bool MainWindow::ConfirmDiscard() {
  // Only the selected slot is asked about; without unsaved changes there is no question. A No
  // answer cancels the command that asked.
  if (!workspace_.IsModified(workspace_.selected_slot)) return true;
  WarningBeep(workspace_, ctx_.beeper);
  return ctx_.prompter.AskYesNo(DiscardQuestionText(), PromptIcon::Question);
}

void MainWindow::NewCommand() {
  ClearNote();
  if (!ConfirmDiscard()) return;
  QPoint pos = QCursor::pos();
  // The window's top-left corner plus 20 pixels is used when the cursor position comes back as (0,
  // 0).
  if (pos.isNull()) pos = geometry().topLeft() + QPoint(20, 20);
  NewModelChoice choice = dialogs_.PickModel(this, pos);
  // A model of 0 means the picker was cancelled.
  if (choice.model == 0) return;
  // NewCodeplug returns 0 on success; on failure the pages still refresh, to show whatever the
  // slot now holds.
  if (NewCodeplug(workspace_, choice.model, ctx_.fileUi(), choice.band) == 0)
    AfterNewCodeplug();
  else
    RefreshAllPages();
}

void MainWindow::NewCommand(int model, int band) {
  ClearNote();
  if (!ConfirmDiscard()) return;
  if (NewCodeplug(workspace_, model, ctx_.fileUi(), band) == 0)
    AfterNewCodeplug();
  else
    RefreshAllPages();
}

void MainWindow::AfterNewCodeplug() {
  undo_->Reset(workspace_.selected_slot);
  // A new codeplug makes the GPS tab visible, and editing starts on the Basic page.
  tabs_->setTabVisible(kPageGPS, true);
  tabs_->setCurrentIndex(kPageBasic);
  RefreshAllPages();
}

void MainWindow::OpenCommand() {
  ClearNote();
  if (!ConfirmDiscard()) return;
  QString file = dialogs_.OpenFileName(this, codeplugDir_);
  if (file.isEmpty()) return;
  // The folder is remembered even if the open then fails, so the next dialog starts in it.
  codeplugDir_ = QFileInfo(file).absolutePath();
  NameTidying tidied;
  if (OpenCodeplugFile(workspace_, workspace_.selected_slot, ToStd(file), true, ctx_.fileUi(), &tidied) == 0)
    AfterOpen(workspace_.selected_slot, file, tidied);
}

// Returns true only when the file opened; used by the recent-files menu and by drag and drop.
bool MainWindow::OpenFileCommand(const QString& file) {
  ClearNote();
  if (!ConfirmDiscard()) return false;
  codeplugDir_ = QFileInfo(file).absolutePath();
  std::string name = ToStd(file);
  NameTidying tidied;
  int rc = OpenCodeplugFile(workspace_, workspace_.selected_slot, name, true, ctx_.fileUi(), &tidied);
  // Code -2 means the file is missing and gets its own message here; any other non-zero code just
  // returns false.
  if (rc == -2) ctx_.prompter.Error(ToStd(FileMissingText(file)));
  if (rc != 0) return false;
  AfterOpen(workspace_.selected_slot, file, tidied);
  return true;
}

void MainWindow::AfterOpen(int slot, const QString& file, const NameTidying& tidied) {
  // The slot's history restarts, so undo cannot reach back to the codeplug the file replaced.
  undo_->Reset(slot);
  AddRecentFile(file);
  // Only the selected slot's pages are refreshed; for another slot, only its button mark and
  // tooltip change.
  if (slot == workspace_.selected_slot) {
    tabs_->setCurrentIndex(kPageBasic);
    RefreshAllPages();
  } else {
    UpdateModifiedMarks();
    UpdateSlotHints();
  }
  SaveSettings();
  NoteTidying(file, tidied);
  // A file exactly kRawMemorySize bytes long gets an extra note saying how it was read; any
  // tidying note is joined after it with "; ".
  if (QFileInfo(file).size() == static_cast<qint64>(kRawMemorySize)) {
    QString raw = tr("%1: raw radio memory (262144 bytes), opened as an MD390 codeplug as a radio read would build it")
                      .arg(QFileInfo(file).fileName());
    ShowNote(note_.isEmpty() ? raw : raw + "; " + note_);
  }
}

void MainWindow::NoteTidying(const QString& file, const NameTidying& tidied) {
  // Tidied names are why a file counts as modified the moment it is opened: say so.
  if (tidied.any())
    ShowNote(tr("%1: %2", "file name: the names tidied").arg(QFileInfo(file).fileName(), ToQ(NameTidyingText(tidied))));
}

// Stores the undo controller's input serial at the time the note is shown; the StepRecorded
// handler clears the note once a later input records a step.
void MainWindow::ShowNote(const QString& text) {
  note_ = text.trimmed();
  // Zero is used while the undo controller does not exist yet.
  note_input_ = undo_ ? undo_->inputSerial() : 0;
  if (note_.isEmpty())
    statusBar()->clearMessage();
  else
    statusBar()->showMessage(note_);
}

void MainWindow::ClearNote() {
  note_.clear();
  statusBar()->clearMessage();
}

void MainWindow::OpenCommandLineFiles() {
  const QStringList& files = command_line_files_;
  // Up to four files go into slots counted on from the selected one, wrapping round. For example,
  // with slot 2 selected and three files, the slots used are 2, 3 and 0.
  for (int k = 0; k < files.size(); ++k) {
    if (k >= 4) {
      // Six files give "2 files were not opened": everything past the fourth is counted, and the
      // loop stops.
      ctx_.prompter.Warning(
          ToStd((files.size() == 5 ? tr("Only four codeplugs can be open at once; 1 file was not opened.")
                                   : tr("Only four codeplugs can be open at once; %1 files were not opened."))
                    .arg(files.size() - 4)));
      break;
    }
    int slot = (workspace_.selected_slot + k) % 4;
    QString file = QFileInfo(files[k]).absoluteFilePath();
    std::string name = ToStd(file);
    NameTidying tidied;
    int rc = OpenCodeplugFile(workspace_, slot, name, true, ctx_.fileUi(), &tidied);
    if (rc == -2) ctx_.prompter.Error(ToStd(FileMissingText(file)));
    // A file that fails is skipped; the remaining files still go to their own slots.
    if (rc != 0) continue;
    if (slot == workspace_.selected_slot) NoteTidying(file, tidied);
    codeplugDir_ = QFileInfo(file).absolutePath();
    undo_->Reset(slot);
    AddRecentFile(file);
  }
  // One refresh and one settings save after all files, rather than one per file.
  if (!files.isEmpty()) {
    RefreshAllPages();
    SaveSettings();
  }
}

void MainWindow::ReloadCommand() {
  Codeplug* s = workspace_.SelectedSlot();
  // A codeplug never saved has no file to reload (the command is greyed out).
  if (!s || s->file_name.empty()) return;
  ClearNote();
  if (!ConfirmDiscard()) return;
  // A copy of the name, used after the open for the error message and the tidying note.
  std::string name = s->file_name;
  NameTidying tidied;
  int rc = OpenCodeplugFile(workspace_, workspace_.selected_slot, name, true, ctx_.fileUi(), &tidied);
  if (rc == -2) ctx_.prompter.Error(ToStd(FileMissingText(ToQ(name))));
  if (rc == 0) {
    undo_->Reset(workspace_.selected_slot);
    RefreshAllPages();
    NoteTidying(ToQ(name), tidied);
  }
}

void MainWindow::SaveCommand() {
  Codeplug* s = workspace_.SelectedSlot();
  // Reachable by the keyboard shortcut even when the action is disabled, so the check is repeated
  // here.
  if (!s || s->image.empty()) {
    ctx_.prompter.Error(ToStd(tr("No codeplug to save")));
    return;
  }
  // A codeplug that has no file yet is saved as Save As does: asking for the name.
  SaveSelectedSlot();
}

// Returns true when the slot was written. For a slot with no file, Save As runs, and success is
// judged by whether the slot is still marked modified, so a text export or a cancelled dialog
// counts as not saved.
bool MainWindow::SaveSelectedSlot() {
  Codeplug* s = workspace_.SelectedSlot();
  if (!s || s->image.empty()) return false;
  if (s->file_name.empty()) {
    SaveAsCommand();
    return !workspace_.IsModified(workspace_.selected_slot);
  }
  // The undo controller commits before the write and is told of the save after it succeeds.
  undo_->CommitNow();
  ClearNote();
  int rc = SaveCodeplug(workspace_, workspace_.selected_slot, s->file_name, ctx_.fileUi());
  if (rc == 0) {
    undo_->Saved(workspace_.selected_slot);
    UpdateCaption();
    UpdateModifiedMarks();
    ShowNote(tr("Saved as %1").arg(ToQ(s->file_name)));
    return true;
  }
  // Enter on the password warning answers No: the save did not happen, and that must show.
  if (rc == -3) ShowNote(tr("Not saved"));
  return false;
}

// Saves under a chosen name. rdt, bin and img write the codeplug; ini writes a text export; any
// other suffix gets ".rdt" appended.
void MainWindow::SaveAsCommand() {
  Codeplug* s = workspace_.SelectedSlot();
  if (!s || s->image.empty()) {
    ctx_.prompter.Error(ToStd(tr("No codeplug to save")));
    return;
  }
  ClearNote();
  QString start = s->file_name.empty() ? codeplugDir_ : ToQ(s->file_name);
  QString chosen = dialogs_.SaveFileName(this, start);
  if (chosen.isEmpty()) return;
  codeplugDir_ = QFileInfo(chosen).absolutePath();
  QString ext = QFileInfo(chosen).suffix().toLower();
  QString path = chosen;
  // For example, "plug" becomes "plug.rdt" and "plug.txt" becomes "plug.txt.rdt".
  if (ext != "rdt" && ext != "ini" && ext != "bin" && ext != "img") {
    path += ".rdt";
    ext = "rdt";
    // The dialog confirmed the name it was given, not this one.
    if (QFileInfo::exists(path) &&
        !ctx_.prompter.AskYesNo(ToStd(tr("%1 already exists.\n\nReplace it ?").arg(path)), PromptIcon::Warning))
      return;
  }
  if (ext == "rdt" || ext == "bin" || ext == "img") {
    undo_->CommitNow();
    int rc = SaveCodeplug(workspace_, workspace_.selected_slot, ToStd(path), ctx_.fileUi());
    if (rc == 0) {
      undo_->Saved(workspace_.selected_slot);
      // The slot takes the new name only after a successful write of the codeplug.
      s->file_name = ToStd(path);
      AddRecentFile(path);
      UpdateModifiedMarks();
      UpdateCaption();
      UpdateSlotHints();
      UpdateFileActions();
      SaveSettings();
      ShowNote(tr("Saved as %1").arg(path));
    } else if (rc == -3) {
      ShowNote(tr("Not saved"));
    }
  } else if (SaveCodeplugText(workspace_, workspace_.selected_slot, ToStd(path), ctx_.fileUi()) == 0) {
    ShowNote(tr("Text export saved as %1").arg(path));
  }
}

void MainWindow::CloseCommand() {
  Codeplug* s = workspace_.SelectedSlot();
  if (!s || s->image.empty()) return;
  ClearNote();
  if (!ConfirmDiscard()) return;
  // Model 0 with an empty name and no data empties the slot; history and pages follow only when
  // that succeeds.
  if (workspace_.SetCodeplug(workspace_.selected_slot, 0, "", nullptr, 0) == 0) {
    undo_->Reset(workspace_.selected_slot);
    SaveSettings();
    RefreshAllPages();
  }
}

void MainWindow::SelectSlot(int slot) {
  // Only slots 0 to 3 exist; other values are ignored.
  if (slot < 0 || slot > 3) return;
  // A note belongs to the slot it was shown for, so it goes when another slot is selected.
  if (slot != workspace_.selected_slot) ClearNote();
  // Checks the button as well, because this also runs from the Ctrl+digit shortcuts and at
  // start-up, not only from a click.
  slotButtons_[slot]->setChecked(true);
  workspace_.selected_slot = slot;
  RefreshAllPages();
}

void MainWindow::RadioCommand() {
  // The Radio button toggles the radio window: a second press closes it.
  if (radio_->isVisible()) {
    radio_->close();
    return;
  }
  radio_->SetFirmwareDirectory(firmwareDir_);
  radio_->ShowForSlot(workspace_.selected_slot);
  // The firmware folder is read back after the call, so any folder the user picked there is kept.
  firmwareDir_ = radio_->FirmwareDirectory();
}

void MainWindow::SetDecimalSign(char sign) {
  // The settings window is told to show the new value without being opened, and the settings are
  // saved at once.
  workspace_.decimal_sign = sign;
  UpdateCaption();
  RedisplayFrequencies();
  settings_->ShowSettings(this, false);
  SaveSettings();
}

void MainWindow::ToggleWarningBeep() {
  workspace_.warning_beep = !workspace_.warning_beep;
  // Turning the warning beep on plays it once as a sample.
  if (workspace_.warning_beep) ctx_.beeper.Beep();
  settings_->ShowSettings(this, false);
  SaveSettings();
}

void MainWindow::ShowSettingsWindow() {
  settings_->ShowSettings(this, true);
}

void MainWindow::UndoCommand() {
  // Only a step that was really applied gets the note and the jump to its page.
  if (undo_->Undo()) ShowAppliedStep();
}
void MainWindow::RedoCommand() {
  if (undo_->Redo()) ShowAppliedStep();
}

namespace {
// The page that edits each part of the image.
int PageForArea(ImageArea area) {
  // Repeaters maps to no area, so AreaOfPage returns None for that page.
  switch (area) {
    case ImageArea::Basic:
      return kPageBasic;
    case ImageArea::General:
      return kPageGeneral;
    case ImageArea::Menus:
      return kPageMenus;
    case ImageArea::Buttons:
      return kPageButtons;
    case ImageArea::TextMessages:
      return kPageTextMessages;
    case ImageArea::PrivacyKeys:
      return kPageVoiceEncryption;
    case ImageArea::EmergencySystems:
      return kPageEmergencySystems;
    case ImageArea::Contacts:
      return kPageContacts;
    case ImageArea::RxGroups:
      return kPageRxGroups;
    case ImageArea::Zones:
      return kPageZones;
    case ImageArea::ScanLists:
      return kPageScanLists;
    case ImageArea::Channels:
      return kPageChannels;
    case ImageArea::Dtmf:
      return kPageDTMF;
    case ImageArea::Gps:
      return kPageGPS;
    case ImageArea::Vfo:
      return kPageVFO;
    case ImageArea::None:
      break;
  }
  return -1;
}

// Walks the enum values from Basic to Vfo, which relies on those values running without gaps; a
// page with no area gives None.
ImageArea AreaOfPage(int page) {
  for (int a = static_cast<int>(ImageArea::Basic); a <= static_cast<int>(ImageArea::Vfo); ++a)
    if (PageForArea(static_cast<ImageArea>(a)) == page) return static_cast<ImageArea>(a);
  return ImageArea::None;
}
}  // namespace

void MainWindow::ShowAppliedStep() {
  const UndoController::AppliedStep& step = undo_->lastApplied();
  const Codeplug* s = workspace_.SelectedSlot();
  // The note names the step and whether it was undone or redone; the page jump below needs a
  // loaded codeplug.
  ShowNote((step.undone ? tr("Undone: %1") : tr("Redone: %1")).arg(step.label));
  if (!s || !s->loaded()) return;
  // The page the step was made on; where that page edits none of the changed bytes (a list
  // filled from a browser), the page of the first changed byte.
  int page = -1;
  // Pages are matched by class name against the step's origin; if several matched, the last would
  // win.
  for (int i = 0; i < kPageCount; ++i)
    if (pages_[i] && step.origin == QLatin1String(pages_[i]->metaObject()->className())) page = i;
  auto touches = [&](int p) {
    ImageArea area = AreaOfPage(p);
    for (const ByteRange& r : step.ranges)
      if (LocateImageOffset(*s, r.offset).area == area) return true;
    return false;
  };
  // With no origin page, or one that owns none of the changed bytes, the first range that falls in
  // a page's area decides.
  if (page < 0 || !touches(page))
    for (const ByteRange& r : step.ranges)
      if (int p = PageForArea(LocateImageOffset(*s, r.offset).area); p >= 0) {
        page = p;
        break;
      }
  // A hidden tab, such as VFO for some models, is not switched to.
  if (page < 0 || !pages_[page] || !tabs_->isTabVisible(page)) return;
  tabs_->setCurrentIndex(page);
  std::vector<int> rows = RecordsTouched(*s, AreaOfPage(page), step.ranges);
  if (!rows.empty()) SelectRowsLater(pages_[page], rows);
}

void MainWindow::SelectRowsLater(EditorPage* page, const std::vector<int>& rows) {
  // The page rebuilds its list in a queued refresh; the rows are selected after it.
  QPointer<EditorPage> target = page;
  QMetaObject::invokeMethod(
      this,
      [target, rows] {
        if (!target) return;
        // The QPointer skips the work if the page was deleted before the queued call ran.
        RecordListView* list = MainRecordList(target);
        if (!list || !list->model()) return;
        std::vector<int> shown;
        // Rows past the end of the rebuilt list are dropped; if none remain, the selection stays
        // as it was.
        for (int r : rows)
          if (r < list->model()->rowCount()) shown.push_back(r);
        if (shown.empty()) return;
        list->selectionModel()->clearSelection();
        for (int r : shown)
          list->selectionModel()->select(list->model()->index(r, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // The current index moves with NoUpdate, so the rows selected above stay selected.
        list->selectionModel()->setCurrentIndex(list->model()->index(shown.front(), 1), QItemSelectionModel::NoUpdate);
        list->scrollTo(list->model()->index(shown.front(), 1));
      },
      Qt::QueuedConnection);
}

void MainWindow::CheckCommand() {
  // Commits any pending edit step first.
  undo_->CommitNow();
  checkDialog_->RunCheck();
}

void MainWindow::GoToRecord(const QString& page, int record) {
  // An unknown caption gives -1, and GoToPage then does nothing.
  GoToPage(PageOfEnglishCaption(page), record);
}

void MainWindow::GoToPage(int page, int record) {
  if (page < 0 || page >= kPageCount || !pages_[page]) return;
  tabs_->setCurrentIndex(page);
  activateWindow();
  // A negative record only switches the tab.
  if (record < 0) return;
  // The page rebuilds its list in a queued refresh; the record is selected after it.
  QPointer<EditorPage> target = pages_[page];
  QMetaObject::invokeMethod(
      this,
      [target, record] {
        if (!target) return;
        RecordListView* list = MainRecordList(target);
        // A record number past the list's row count is ignored.
        if (!list || !list->model() || record >= list->model()->rowCount()) return;
        // A sorted list shows the record on another row.
        int row = record;
        // rowOf maps the record to the row it shows on; -1 means it is not shown, and nothing is
        // selected.
        if (auto* records = qobject_cast<RecordTableModel*>(list->model())) row = records->rowOf(record);
        if (row < 0) return;
        QModelIndex index = list->model()->index(row, 1);
        list->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // Not the view's setCurrentIndex: with Ctrl held it would toggle the selection off.
        list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        list->scrollTo(index);
        list->setFocus();
      },
      Qt::QueuedConnection);
}

// ------------------------------------------------------------------ window

void MainWindow::closeEvent(QCloseEvent* event) {
  // Settings are saved first, even when the close is then refused.
  SaveSettings();
  // A close during a radio transfer is refused with a message.
  if (radio_ && radio_->IsBusy()) {
    ctx_.prompter.Info(ToStd(tr("Currently busy reading/writing with the radio. ")));
    event->ignore();
    return;
  }
  for (int i = 0; i < 4; ++i) {
    if (!workspace_.IsModified(i)) continue;
    WarningBeep(workspace_, ctx_.beeper);
    // Asks once per modified slot: Save, Discard or Cancel.
    int answer = ctx_.prompter.AskChoice(
        ToStd(tr("Save the changes to %1 before closing?").arg(SlotNameForQuestion(i))),
        {ToStd(tr("Save")), ToStd(tr("Discard")), ToStd(tr("Cancel"))}, 2, PromptIcon::Question);
    // Discard moves on to the next slot; a successful save also moves on. Cancel, a failed or
    // cancelled save, or any other answer refuses the close.
    if (answer == 1) continue;
    if (answer == 0) {
      // The slot is shown while it is saved (Save As may ask for a name).
      if (workspace_.selected_slot != i) SelectSlot(i);
      if (SaveSelectedSlot()) continue;
    }
    event->ignore();
    return;
  }
  // The settings window is hidden once the close is accepted.
  settings_->hide();
  event->accept();
}

QString MainWindow::FileMissingText(const QString& file) {
  return tr("Could not open the code plug file ..\n\n%1\nThe file does not exist.").arg(file);
}

QString MainWindow::SlotNameForQuestion(int slot) const {
  // The slot index is not checked; callers pass 0 to 3.
  const std::string& file = workspace_.slot_list[static_cast<size_t>(slot)].file_name;
  if (file.empty()) return tr("the new codeplug in slot %1").arg(slot + 1);
  return QFileInfo(ToQ(file)).fileName();
}

bool MainWindow::event(QEvent* event) {
  // A hover tip shows in the status bar while the mouse is over its control; the note it
  // covered comes back afterwards.
  if (event->type() == QEvent::StatusTip) {
    // An empty tip means the mouse left the control, so any note it covered is shown again.
    const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
    if (!tip.isEmpty())
      statusBar()->showMessage(tip);
    else if (!note_.isEmpty())
      statusBar()->showMessage(note_);
    else
      statusBar()->clearMessage();
    // Handled here entirely; the base class is not called for status tips.
    return true;
  }
  return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // A double click on the toolbar, outside its buttons, opens the Settings window.
  if (event->type() == QEvent::MouseButtonDblClick && qobject_cast<QToolBar*>(watched)) {
    ShowSettingsWindow();
    return true;
  }
  if (event->type() == QEvent::Resize)
    if (auto* bar = qobject_cast<QToolBar*>(watched)) FitToolbar(bar);
  return QMainWindow::eventFilter(watched, event);
}

// A window too narrow for the captions under the toolbar's icons (a small screen, a language with
// long words) shows the icons alone, their captions in the tooltips and the menus, rather than
// hiding the last buttons behind the toolbar's arrow.
void MainWindow::FitToolbar(QToolBar* bar) {
  QList<QToolButton*> buttons;
  for (QToolButton* b : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
    // Qt's overflow arrow and the icon-less slot buttons are left alone, so the slot digits always
    // show.
    if (b->objectName() == QLatin1String("qt_toolbar_ext_button") || b->icon().isNull()) continue;
    buttons << b;
  }
  auto setStyle = [&buttons](Qt::ToolButtonStyle style) {
    for (QToolButton* b : buttons) b->setToolButtonStyle(style);
  };
  // Captions are put back first, so a widened window brings them back; icons alone are used only
  // when the captioned bar does not fit.
  setStyle(Qt::ToolButtonTextUnderIcon);
  if (bar->sizeHint().width() > bar->width()) setStyle(Qt::ToolButtonIconOnly);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // Esc reaches the window only when what has the focus did not take it (a cell or name editor
  // cancels its edit, a menu closes itself). A search box with text clears it first.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    auto* search = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    event->accept();
    // A search box with a clear button takes the first Esc; when ClearSearchOnEscape reports it
    // handled the key, the window stays open.
    if (search && search->isClearButtonEnabled() && ClearSearchOnEscape(search)) return;
    close();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  const QMimeData* data = event->mimeData();
  // Only a drag whose first URL is a local file is accepted.
  if (data && data->hasUrls() && !data->urls().isEmpty() && data->urls().first().isLocalFile())
    event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QMimeData* data = event->mimeData();
  // Only the first dropped file is opened; the rest are ignored.
  if (!data || !data->hasUrls() || data->urls().isEmpty() || !data->urls().first().isLocalFile()) return;
  event->acceptProposedAction();
  QString file = data->urls().first().toLocalFile();
  // The question and the open run after the drop, not inside the drag-and-drop loop.
  QMetaObject::invokeMethod(
      this, [this, file] { OpenFileCommand(file); }, Qt::QueuedConnection);
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // The flag stops the move below from re-entering this check; moves before the window is shown
  // are not corrected.
  if (correcting_position_ || !isVisible()) return;
  QScreen* screen = this->screen();
  if (!screen) return;
  // The title bar never goes above the screen or so low that it cannot be grabbed.
  int top = frameGeometry().top();
  int minTop = screen->virtualGeometry().top();
  // The title bar must stay at least 80 pixels above the bottom of the screen's available area.
  int maxTop = screen->availableGeometry().bottom() - 80;
  // For example, with an available area ending at 1039, maxTop is 959, so a window dragged to a
  // top of 1000 is moved back to 959. The max keeps the bounds ordered on very short screens.
  int wanted = std::clamp(top, minTop, std::max(minTop, maxTop));
  if (wanted != top) {
    correcting_position_ = true;
    move(frameGeometry().left(), wanted);
    correcting_position_ = false;
  }
}

}  // namespace varnholt
