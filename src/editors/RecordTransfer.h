// Records between codeplugs and files for the record pages: the private clipboard formats (one
// MIME type per record kind) and the file choosers of Import and Export.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "editors/PageContext.h"
#include "formats/ClipboardPayload.h"

class QWidget;

namespace varnholt {

// "application/x-tyt_code_plug_channel_entry" ...
QString ClipboardMimeType(RecordKind kind);
// Whether the clipboard offers records of this kind.
bool ClipboardOffers(RecordKind kind);
// Copies the given list rows of the selected slot to the clipboard.
void CopyRecordsToClipboard(const Codeplug& slot, RecordKind kind, const std::vector<int>& rows);
// Pastes the clipboard's records of this kind into the slot; shows the failure through the
// prompter. Returns the number pasted (first receives the first index) or a negative code.
int PasteRecordsFromClipboard(PageContext& ctx, Codeplug& slot, RecordKind kind, int* first);

// Ctrl+C and Ctrl+V on a record list run the page's Copy and Paste (Paste only when the
// clipboard offers the kind).
void AddCopyPasteKeys(QWidget* list, RecordKind kind, std::function<void()> copy, std::function<void()> paste);

// A file chooser: save or open, a caption, the starting folder, the filters and the filter
// initially chosen. Returns the path (empty when cancelled) and the filter index chosen.
struct FileChoice {
  QString path;
  int filter = 0;
};
using FileChooser = std::function<FileChoice(bool save, const QString& caption, const QString& folder,
                                             const QStringList& filters, int initial_filter)>;
// The standard file dialogs.
FileChooser DialogFileChooser(QWidget* parent);
// Where Import and Export start: the folder of the slot's file, else the home folder.
QString TransferFolder(const Codeplug* slot);
// Appends `extension` (".csv") unless the name already ends in it, ignoring case.
QString WithExtension(const QString& path, const QString& extension);

}  // namespace varnholt
