#include "editors/RecordTransfer.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QShortcut>

namespace varnholt {

QString ClipboardMimeType(RecordKind kind) {
  return QStringLiteral("application/x-") + QString::fromLatin1(ClipboardFormatName(kind));
}

bool ClipboardOffers(RecordKind kind) {
  const QMimeData* m = QApplication::clipboard()->mimeData();
  return m && m->hasFormat(ClipboardMimeType(kind));
}

void CopyRecordsToClipboard(const Codeplug& slot, RecordKind kind, const std::vector<int>& rows) {
  std::vector<uint8_t> block = CopyRecords(slot, kind, rows);
  auto* m = new QMimeData;
  m->setData(ClipboardMimeType(kind),
             QByteArray(reinterpret_cast<const char*>(block.data()), static_cast<qsizetype>(block.size())));
  QApplication::clipboard()->setMimeData(m);
}

int PasteRecordsFromClipboard(PageContext& ctx, Codeplug& slot, RecordKind kind, int* first) {
  const QMimeData* m = QApplication::clipboard()->mimeData();
  if (!m || !m->hasFormat(ClipboardMimeType(kind))) {
    ctx.prompter.Error(
        QCoreApplication::translate("varnholt::RecordTransfer", "Error: could not get the clipboard data. ")
            .toStdString());
    return -2;
  }
  const QByteArray bytes = m->data(ClipboardMimeType(kind));
  int n = PasteRecords(
      slot, kind,
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())),
      first);
  if (n < 0) {
    std::string text = PasteErrorMessage(n);
    if (!text.empty()) ctx.prompter.Error(text);
    // A block that is not ours is taken off the clipboard, so Paste stops offering it.
    if (n == -2) QApplication::clipboard()->clear();
  }
  return n;
}

void AddCopyPasteKeys(QWidget* list, RecordKind kind, std::function<void()> copy, std::function<void()> paste) {
  new QShortcut(QKeySequence::Copy, list, std::move(copy), Qt::WidgetShortcut);
  new QShortcut(
      QKeySequence::Paste, list,
      [kind, paste = std::move(paste)] {
        if (ClipboardOffers(kind)) paste();
      },
      Qt::WidgetShortcut);
}

FileChooser DialogFileChooser(QWidget* parent) {
  return [parent](bool save, const QString& caption, const QString& folder, const QStringList& filters, int initial) {
    QString selected = initial >= 0 && initial < filters.size() ? filters[initial] : QString();
    const QString joined = filters.join(QStringLiteral(";;"));
    FileChoice c;
    c.path = save ? QFileDialog::getSaveFileName(parent, caption, folder, joined, &selected)
                  : QFileDialog::getOpenFileName(parent, caption, folder, joined, &selected);
    c.filter = std::max<int>(0, static_cast<int>(filters.indexOf(selected)));
    return c;
  };
}

QString TransferFolder(const Codeplug* slot) {
  if (slot && !slot->file_name.empty()) {
    QFileInfo info(QString::fromStdString(slot->file_name));
    if (info.dir().exists()) return info.absolutePath();
  }
  return QDir::homePath();
}

QString WithExtension(const QString& path, const QString& extension) {
  return path.endsWith(extension, Qt::CaseInsensitive) ? path : path + extension;
}

}  // namespace varnholt
