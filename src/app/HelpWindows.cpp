#include "app/HelpWindows.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "support/BuildInfo.h"

namespace varnholt {

QString KeyboardShortcut::KeysText() const {
  if (!shown.isEmpty()) return shown;
  QStringList parts;
  for (const QKeySequence& k : keys) parts << k.toString(QKeySequence::NativeText);
  return parts.join(QStringLiteral(", "));
}

const std::vector<KeyboardShortcut>& KeyboardShortcuts() {
  using K = QKeySequence;
  auto standard = [](K::StandardKey key) {
    std::vector<K> keys;
    for (const K& k : K::keyBindings(key)) keys.push_back(k);
    return keys;
  };
  static const std::vector<KeyboardShortcut> rows = {
      {"Window", {K(Qt::Key_F1)}, {}, QObject::tr("This list of keyboard shortcuts")},
      {"Window", standard(K::New), {}, QObject::tr("New codeplug (asks for the radio type)")},
      {"Window", standard(K::Open), {}, QObject::tr("Open a codeplug file")},
      {"Window", {K(Qt::Key_F5)}, {}, QObject::tr("Reload the codeplug file")},
      {"Window", standard(K::Save), {}, QObject::tr("Save the codeplug")},
      {"Window", {K(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, {}, QObject::tr("Save the codeplug as")},
      {"Window", standard(K::Close), {}, QObject::tr("Close the codeplug")},
      {"Window", {K(Qt::CTRL | Qt::Key_Q)}, {}, QObject::tr("Exit the program")},
      {"Window",
       {K(Qt::CTRL | Qt::Key_1), K(Qt::CTRL | Qt::Key_2), K(Qt::CTRL | Qt::Key_3), K(Qt::CTRL | Qt::Key_4)},
       {},
       QObject::tr("Select codeplug slot 1, 2, 3 or 4")},
      {"Window",
       {K(Qt::CTRL | Qt::Key_Tab), K(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)},
       QObject::tr("Ctrl+Tab, Ctrl+Shift+Tab"),
       QObject::tr("Next or previous page")},
      {"Window", {K(Qt::CTRL | Qt::Key_Z)}, {}, QObject::tr("Undo")},
      {"Window", {K(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), K(Qt::CTRL | Qt::Key_Y)}, {}, QObject::tr("Redo")},
      {"Window", {K(Qt::Key_Escape)}, {}, QObject::tr("Cancel the edit in progress; else close the window")},
      {"Window",
       {},
       QObject::tr("Alt+underlined letter"),
       QObject::tr("The toolbar's commands: New, Open, Reload, Save, Save As, Close, Radio, Exit")},
      {"Lists", {K(Qt::Key_Return)}, QObject::tr("Enter, double click"), QObject::tr("Edit the name in place")},
      {"Lists", {}, QObject::tr("Enter / Esc in the name"), QObject::tr("Keep / drop the edited name")},
      {"Lists", {K(Qt::Key_Delete)}, {}, QObject::tr("Delete the selected records")},
      {"Lists",
       {K(Qt::CTRL | Qt::Key_Up), K(Qt::CTRL | Qt::Key_Down)},
       {},
       QObject::tr("Move the selected records one place up or down (with Shift: ten places)")},
      {"Lists", standard(K::Copy), {}, QObject::tr("Copy the selected records")},
      {"Lists", standard(K::Paste), {}, QObject::tr("Paste records")},
      {"Lists", standard(K::SelectAll), {}, QObject::tr("Select all")},
      {"Lists", {}, QObject::tr("Shift+click, Ctrl+click, drag"), QObject::tr("Select a range, add to the selection")},
      {"Lists",
       {},
       QObject::tr("Click on a column caption"),
       QObject::tr("Sort by that column (Channels, Digi Contacts database, Digi Repeaters)")},
      {"Lists", {K(Qt::Key_Return)}, QObject::tr("Enter in a search box"), QObject::tr("Search at once")},
  };
  return rows;
}

KeyboardShortcutsDialog::KeyboardShortcutsDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("KeyboardShortcutsDialog");
  setWindowTitle(tr("Keyboard shortcuts"));
  auto* v = new QVBoxLayout(this);
  table_ = new QTableWidget(this);
  table_->setColumnCount(2);
  table_->setHorizontalHeaderLabels({tr("Keys"), tr("Action")});
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setShowGrid(false);
  table_->setFocusPolicy(Qt::NoFocus);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->setWordWrap(false);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  const char* group = nullptr;
  for (const KeyboardShortcut& k : KeyboardShortcuts()) {
    if (!group || QString::fromLatin1(group) != QString::fromLatin1(k.group)) {
      group = k.group;
      const int row = table_->rowCount();
      table_->insertRow(row);
      auto* heading = new QTableWidgetItem(QString::fromLatin1(group));
      QFont f = heading->font();
      f.setBold(true);
      heading->setFont(f);
      table_->setItem(row, 0, heading);
      table_->setSpan(row, 0, 1, 2);
    }
    const int row = table_->rowCount();
    table_->insertRow(row);
    table_->setItem(row, 0, new QTableWidgetItem(k.KeysText()));
    table_->setItem(row, 1, new QTableWidgetItem(k.what));
  }
  table_->resizeColumnToContents(0);
  table_->setColumnWidth(0, table_->columnWidth(0) + 16);
  table_->resizeColumnToContents(1);
  v->addWidget(table_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  v->addWidget(buttons);
  const int width = table_->columnWidth(0) + table_->columnWidth(1) + 2 * table_->frameWidth() + 40;
  resize(std::max(width, 560), 600);
}

namespace {
// "Dec 13 2026, commit 0123456789ab": the release date (or SOURCE_DATE_EPOCH's) and the commit.
QString BuildText() {
  QString text = QString::fromStdString(BuildDateText());
  if (!BuildCommit().empty())
    text += QObject::tr(", commit %1")
                .arg(QString::fromUtf8(BuildCommit().data(), static_cast<qsizetype>(BuildCommit().size())));
  return text;
}
}  // namespace

QString AboutText(const QString& version) {
  return QObject::tr(
             "<p><b>Varnholt</b> %1</p>"
             "<p>Codeplug editor for DMR radios of the MD-380 family: MD-380, MD-390, MD-UV380, "
             "MD-UV390, MD-9600, MD-2017, DM-1701 and TP660. It edits codeplug files, reads and writes "
             "them over USB, and fills contacts and channels from the DMR ID and repeater databases.</p>"
             "<p>by Brenvik, %2, Qt %3</p>"
             "<p>Free software under the GNU General Public License, version 3 or later.</p>")
      .arg(version, BuildText(), QString::fromLatin1(qVersion()));
}

}  // namespace varnholt
