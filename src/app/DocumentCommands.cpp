/*
 * Adds the File menu's document commands to the main window and runs them on the workspace's
 * slots. Every file name, model and slot choice goes through dialogs_, which points at the owned
 * Qt implementation unless SetDialogs replaces it. Export writes the selected slot as YAML or
 * JSON. Import and conversion build a new image and hand it to Place, which fills the lowest free
 * slot, resets its undo history and selects it. Compare diffs the selected slot against another
 * loaded one in the single CompareDialog, whose GoTo signal becomes a slot switch and a page jump
 * here.
 */
#include "app/DocumentCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QVBoxLayout>

#include "app/CompareDialog.h"
#include "app/MainWindow.h"
#include "app/ModelPickerDialog.h"
#include "app/TabStrip.h"
#include "app/UndoController.h"
#include "document/CodeplugDiff.h"
#include "document/CodeplugDocument.h"
#include "document/DocumentFields.h"
#include "document/ModelConversion.h"
#include "support/AtomicFile.h"
#include "support/CsvText.h"
#include "workspace/CodeplugFile.h"

namespace varnholt {

namespace {
QString Q(const std::string& s) {
  return QString::fromStdString(s);
}
std::string S(const QString& s) {
  return s.toStdString();
}

// The page that shows a document block.
int PageOfBlock(const QString& block) {
  // Maps a block name to its page constant. A name missing from the table gives -1, and the
  // compare GoTo handler then does nothing.
  static const std::pair<const char*, int> kPages[] = {{"basic", kPageBasic},
                                                       {"general", kPageGeneral},
                                                       {"menus", kPageMenus},
                                                       {"buttons", kPageButtons},
                                                       {"text_messages", kPageTextMessages},
                                                       {"privacy_keys", kPageVoiceEncryption},
                                                       {"emergency", kPageEmergencySystems},
                                                       {"contacts", kPageContacts},
                                                       {"group_lists", kPageRxGroups},
                                                       {"zones", kPageZones},
                                                       {"scan_lists", kPageScanLists},
                                                       {"channels", kPageChannels},
                                                       {"dtmf", kPageDTMF},
                                                       {"gps", kPageGPS},
                                                       {"vfo", kPageVFO}};
  for (const auto& [key, page] : kPages)
    if (block == key) return page;
  return -1;
}

}  // namespace

// ------------------------------------------------------------------ dialogs

QString QtDocumentDialogs::OpenDocumentName(QWidget* parent, const QString& directory) {
  return QFileDialog::getOpenFileName(
      parent, QCoreApplication::translate("varnholt::DocumentCommands", "Import codeplug document"), directory,
      QCoreApplication::translate("varnholt::DocumentCommands",
                                  "Codeplug documents (*.yaml *.yml *.json);;All files (*)"));
}

QString QtDocumentDialogs::SaveDocumentName(QWidget* parent, const QString& start) {
  // The dialog opens in the folder of `start`, and selectFile fills in its name.
  QFileDialog dialog(parent, QCoreApplication::translate("varnholt::DocumentCommands", "Export codeplug document"),
                     QFileInfo(start).absolutePath(),
                     QCoreApplication::translate("varnholt::DocumentCommands",
                                                 "YAML documents (*.yaml *.yml);;JSON documents (*.json)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("yaml");
  // The suffix by the filter's place in the list, not by its (translated) text.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
    // Filter index 1 is the JSON entry; any other filter gives yaml, so a name typed without a
    // suffix gets the type of the chosen filter.
    dialog.setDefaultSuffix(dialog.nameFilters().indexOf(filter) == 1 ? "json" : "yaml");
  });
  dialog.selectFile(start);
  // Cancelling or selecting nothing gives an empty string, which callers treat as cancel.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().first();
}

int QtDocumentDialogs::PickModel(QWidget* parent, const QString& title) {
  ModelPickerDialog picker(parent);
  picker.setWindowTitle(title);
  // The picker opens at the mouse pointer; callers treat a model of 0 as cancel.
  return picker.PickAt(QCursor::pos()).model;
}

int QtDocumentDialogs::PickSlot(QWidget* parent, const QStringList& choices) {
  bool ok = false;
  QString chosen = QInputDialog::getItem(
      parent, QCoreApplication::translate("varnholt::DocumentCommands", "Compare with"),
      QCoreApplication::translate("varnholt::DocumentCommands", "Compare the codeplug with"), choices, 0, false, &ok);
  // Gives -1 when the input dialog is cancelled, else the chosen entry's position in `choices`.
  return ok ? static_cast<int>(choices.indexOf(chosen)) : -1;
}

// ------------------------------------------------------------------ commands

DocumentCommands::DocumentCommands(MainWindow& window)
    : QObject(&window),
      window_(window),
      qt_dialogs_(std::make_unique<QtDocumentDialogs>()),
      dialogs_(qt_dialogs_.get()) {
  // Both file dialogs start in this folder; every file chosen for export or import replaces it
  // with that file's folder.
  directory_ = window.codeplugDirectory();
  menu_ = new QMenu(tr("&File"), &window);
  menu_->setObjectName("FileMenu");
  export_ = menu_->addAction(tr("Export codeplug document.."), this, &DocumentCommands::ExportCommand);
  export_->setObjectName("ExportDocumentAction");
  QAction* import = menu_->addAction(tr("Import codeplug document.."), this, &DocumentCommands::ImportCommand);
  import->setObjectName("ImportDocumentAction");
  menu_->addSeparator();
  convert_ = menu_->addAction(tr("Convert to model.."), this, &DocumentCommands::ConvertCommand);
  convert_->setObjectName("ConvertToModelAction");
  compare_action_ = menu_->addAction(tr("Compare with.."), this, &DocumentCommands::CompareCommand);
  compare_action_->setObjectName("CompareWithAction");
  QMenuBar* bar = window.menuBar();
  QList<QAction*> menus = bar->actions();
  // The File menu goes in front of the first existing menu, or is appended when the bar has none.
  bar->insertMenu(menus.isEmpty() ? nullptr : menus.first(), menu_);
  // Action states are worked out each time the menu opens, not when slots change.
  connect(menu_, &QMenu::aboutToShow, this, &DocumentCommands::UpdateActions);

  compare_ = new CompareDialog(&window);
  // The slot is switched only when it differs from the selected one; the page then opens at the
  // record, where -1 means the block as a whole.
  connect(compare_, &CompareDialog::GoTo, this, [this](int slot, const QString& block, int record) {
    int page = PageOfBlock(block);
    if (page < 0) return;
    if (window_.context().workspace.selected_slot != slot) window_.SelectSlot(slot);
    window_.GoToPage(page, record);
  });
}

DocumentCommands::~DocumentCommands() = default;

QString DocumentCommands::SlotName(int slot) const {
  const Codeplug* s = window_.context().workspace.Slot(slot);
  // An empty slot shows only its 1-based number. A loaded one adds its file name, or "new" when it
  // has none, and its model; slot index 1 with no file reads "Slot 2 (new, ...)".
  if (!s || !s->loaded()) return tr("Slot %1").arg(slot + 1);
  QString file = s->file_name.empty() ? tr("new") : QFileInfo(Q(s->file_name)).fileName();
  return tr("Slot %1 (%2, %3)", "slot number (file name, model)").arg(slot + 1).arg(file, Q(ModelName(s->model)));
}

void DocumentCommands::UpdateActions() {
  const Workspace& ws = window_.context().workspace;
  bool loaded = window_.context().loadedSlot() != nullptr;
  int others = 0;
  // Compare needs at least one loaded slot besides the selected one, among the four.
  for (int i = 0; i < 4; ++i)
    if (i != ws.selected_slot && ws.Slot(i)->loaded()) ++others;
  export_->setEnabled(loaded);
  convert_->setEnabled(loaded);
  compare_action_->setEnabled(loaded && others > 0);
}

int DocumentCommands::FreeSlot() {
  Workspace& ws = window_.context().workspace;
  // Slots are tried from 0 upward, so the lowest empty one is used.
  for (int i = 0; i < 4; ++i)
    if (!ws.Slot(i)->loaded()) return i;
  window_.context().prompter.Error(S(tr("All four slots hold a codeplug.\n\nClose one to make room, then try again.")));
  return -1;
}

void DocumentCommands::Place(int slot, int model, std::vector<uint8_t>&& image, const QString& what) {
  Workspace& ws = window_.context().workspace;
  // The new codeplug gets an empty file name, so SlotName shows it as "new". A negative result
  // stops here with an error, before undo or selection are touched.
  if (ws.SetCodeplug(slot, model, "", std::move(image)) < 0) {
    window_.context().prompter.Error(S(tr("Failed to set codeplug .. ")));
    return;
  }
  // Undo for that slot is reset so no step can lead back to what the slot held before.
  window_.undo()->Reset(slot);
  window_.SelectSlot(slot);
  // `what` still holds a %1 for the slot, because callers fill their own values first. For
  // example, "Imported a.yaml into slot %1" becomes "Imported a.yaml into slot 3" for slot index
  // 2.
  window_.ShowNote(what.arg(slot + 1));
}

void DocumentCommands::ExportCommand() {
  const Codeplug* s = window_.context().loadedSlot();
  if (!s) return;
  // The document carries the radio's passwords as they are: the same question as Save.
  PageContext& ctx = window_.context();
  // A slot with passwords needs the user's consent first; answering no ends the export with only a
  // note.
  if (ctx.workspace.HasPasswords(ctx.workspace.selected_slot)) {
    WarningBeep(ctx.workspace, ctx.beeper);
    if (!ctx.prompter.AskYesNo(PasswordWarningText(), PromptIcon::Warning)) {
      window_.ShowNote(tr("Not exported"));
      return;
    }
  }
  // The suggested name is the slot file's base name plus .yaml in the last folder used, or
  // "codeplug.yaml" when the slot has no file name.
  QString start = QFileInfo(Q(s->file_name)).completeBaseName();
  if (start.isEmpty()) start = "codeplug";
  QString path = dialogs_->SaveDocumentName(&window_, directory_ + "/" + start + ".yaml");
  if (path.isEmpty()) return;
  directory_ = QFileInfo(path).absolutePath();
  // The format follows the suffix of the chosen name; anything other than .json is written as
  // YAML.
  const bool json = QFileInfo(path).suffix().toLower() == "json";
  DocumentNode doc =
      ExportCodeplugDocument(*s, window_.context().workspace, {window_.context().workspace.decimal_sign});
  std::string text = WriteDocument(doc, json ? DocumentFormat::Json : DocumentFormat::Yaml, DocumentHeader(*s));
  // For any result other than Ok, the user sees the path with the failure reason, and the export
  // note is not shown.
  if (WriteFileAtomically(S(path), text) != WriteFileResult::Ok) {
    window_.context().prompter.Error(WithWriteFailureReason(S(tr("Could not write the document\n\n%1").arg(path))));
    return;
  }
  window_.ShowNote(tr("Exported to %1").arg(path));
}

void DocumentCommands::ImportCommand() {
  QString path = dialogs_->OpenDocumentName(&window_, directory_);
  if (path.isEmpty()) return;
  directory_ = QFileInfo(path).absolutePath();
  Prompter& prompter = window_.context().prompter;
  std::vector<uint8_t> bytes;
  // Reading is capped at kMaxImportFileSize; a file that cannot be read ends the import with an
  // error.
  if (ReadWholeFile(S(path), bytes, kMaxImportFileSize) != ReadFileResult::Ok) {
    prompter.Error(S(tr("Could not read the document\n\n%1").arg(path)));
    return;
  }
  // The view points into `bytes`, which lives until the function returns, so it stays valid
  // through both build attempts.
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const Workspace& ws = window_.context().workspace;
  BuildResult r = BuildCodeplugDocumentText(text, ws);
  // A document that names no model is built for the model the user picks.
  if (!r.ok && r.model_missing) {
    int model = dialogs_->PickModel(&window_, tr("Model of the document"));
    if (model == 0) return;
    BuildOptions options;
    options.model = model;
    r = BuildCodeplugDocumentText(text, ws, options);
  }
  if (!r.ok) {
    QString lines;
    // At most twelve errors are listed. The rest, plus errors_left_out, are counted: 15 errors
    // with 4 left out give 12 lines and "... and 7 more".
    const size_t shown = std::min<size_t>(r.errors.size(), 12);
    for (size_t i = 0; i < shown; ++i) lines += "\n" + Q(r.errors[i].Text(S(QFileInfo(path).fileName())));
    const size_t more = r.errors.size() - shown + r.errors_left_out;
    if (more) lines += tr("\n... and %1 more").arg(more);
    prompter.Error(S(tr("The document could not be imported; nothing was changed.\n%1").arg(lines)));
    return;
  }
  // A free slot is looked for only after a successful build, so a document that fails never needs
  // one.
  int slot = FreeSlot();
  if (slot < 0) return;
  Place(slot, r.model, std::move(r.image), tr("Imported %1 into slot %2").arg(QFileInfo(path).fileName(), "%1"));
}

void DocumentCommands::ConvertCommand() {
  const Codeplug* s = window_.context().loadedSlot();
  if (!s) return;
  const int from = window_.context().workspace.selected_slot;
  int model = dialogs_->PickModel(&window_, tr("Convert to model"));
  if (model == 0) return;
  ConversionResult r = ConvertCodeplug(*s, model, window_.context().workspace);
  if (!r.ok) {
    window_.context().prompter.Error(
        S(tr("The codeplug could not be converted: %1").arg(r.errors.empty() ? QString() : Q(r.errors[0].Text()))));
    return;
  }
  int slot = FreeSlot();
  if (slot < 0) return;
  // The source name is taken before Place, which selects the target slot.
  const QString source = SlotName(from);
  Place(slot, model, std::move(r.image), tr("Converted to %1 into slot %2").arg(Q(ModelName(model)), "%1"));

  // The report dialog is built once and reused; each conversion refills its title, summary and
  // list.
  if (!report_) {
    report_ = new QDialog(&window_);
    report_->setObjectName("ConversionReportForm");
    report_->resize(760, 380);
    auto* layout = new QVBoxLayout(report_);
    auto* label = new QLabel(report_);
    label->setObjectName("ConversionSummary");
    label->setWordWrap(true);
    layout->addWidget(label);
    reportText_ = new QPlainTextEdit(report_);
    reportText_->setObjectName("ConversionLosses");
    reportText_->setReadOnly(true);
    reportText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);  // long lines wrap, never cut
    reportText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(reportText_, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, report_);
    connect(buttons, &QDialogButtonBox::rejected, report_, &QDialog::close);
    layout->addWidget(buttons);
  }
  report_->setWindowTitle(tr("Converted to %1").arg(Q(ModelName(model))));
  // The summary label is found by its object name, since only the text edit is kept in a member.
  auto* label = report_->findChild<QLabel*>("ConversionSummary");
  if (r.losses.empty())
    label->setText(tr("%1 was converted to the %2 into slot %3 with nothing left out.")
                       .arg(source, Q(ModelName(model)))
                       .arg(slot + 1));
  else
    label->setText(
        tr("%1 was converted to the %2 into slot %3. Not carried (%n):", nullptr, static_cast<int>(r.losses.size()))
            .arg(source, Q(ModelName(model)))
            .arg(slot + 1));
  QString text;
  for (const std::string& l : r.losses) text += Q(l) + "\n";
  reportText_->setPlainText(text);
  // With nothing lost, the text area is hidden and only the summary shows.
  reportText_->setVisible(!r.losses.empty());
  report_->show();
  report_->raise();
}

void DocumentCommands::CompareCommand() {
  const Workspace& ws = window_.context().workspace;
  const Codeplug* s = window_.context().loadedSlot();
  if (!s) return;
  const int a = ws.selected_slot;
  std::vector<int> candidates;
  QStringList names;
  for (int i = 0; i < 4; ++i) {
    // Candidates are the loaded slots other than the selected one; `names` stays parallel to them,
    // so PickSlot's index selects from both.
    if (i == a || !ws.Slot(i)->loaded()) continue;
    candidates.push_back(i);
    names << SlotName(i);
  }
  if (candidates.empty()) {
    window_.context().prompter.Info(S(tr("Open a second codeplug in another slot to compare it with this one.")));
    return;
  }
  // With one other loaded slot it is used without asking. Otherwise a pick outside the candidates,
  // including -1 on cancel, ends the command.
  int pick = candidates.size() == 1 ? 0 : dialogs_->PickSlot(&window_, names);
  if (pick < 0 || pick >= static_cast<int>(candidates.size())) return;
  // DiffCodeplugs gets the other slot first and the selected slot second.
  const int b = candidates[static_cast<size_t>(pick)];
  // From the current slot's side: what it has that the other has not is "added".
  compare_->ShowDifferences(a, b, SlotName(a), SlotName(b), DiffCodeplugs(*ws.Slot(b), *s, ws));
}

}  // namespace varnholt
