#include "app/HelpWindows.h"

#include <QCoreApplication>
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

namespace {
// The list's texts, in the dialog's context.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(varnholt::KeyboardShortcutsDialog)
};

// Key names as the desktop writes them, in its language ("Ctrl+S", "Strg+S").
QString KeyName(const QKeySequence& key) {
  return key.toString(QKeySequence::NativeText);
}
// A modifier's name alone ("Shift", "Strg"): the name of the modifier with a letter, less the
// letter and its joining "+".
QString ModifierName(Qt::Modifier modifier) {
  QString name = KeyName(QKeySequence(modifier | Qt::Key_A));
  name.chop(2);
  return name;
}
}  // namespace

std::vector<KeyboardShortcut> KeyboardShortcuts() {
  using K = QKeySequence;
  auto standard = [](K::StandardKey key) {
    std::vector<K> keys;
    for (const K& k : K::keyBindings(key)) keys.push_back(k);
    return keys;
  };
  const char* const window = QT_TRANSLATE_NOOP("varnholt::KeyboardShortcutsDialog", "Window");
  const char* const lists = QT_TRANSLATE_NOOP("varnholt::KeyboardShortcutsDialog", "Lists");
  const QString enter = KeyName(K(Qt::Key_Enter));
  // Made at each call: the texts follow the language installed.
  return {
      {window, {K(Qt::Key_F1)}, {}, Texts::tr("This list of keyboard shortcuts")},
      {window, standard(K::New), {}, Texts::tr("New codeplug (asks for the radio type)")},
      {window, standard(K::Open), {}, Texts::tr("Open a codeplug file")},
      {window, {K(Qt::Key_F5)}, {}, Texts::tr("Reload the codeplug file")},
      {window, standard(K::Save), {}, Texts::tr("Save the codeplug")},
      {window, {K(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, {}, Texts::tr("Save the codeplug as")},
      {window, standard(K::Close), {}, Texts::tr("Close the codeplug")},
      {window, {K(Qt::CTRL | Qt::Key_Q)}, {}, Texts::tr("Exit the program")},
      {window,
       {K(Qt::CTRL | Qt::Key_1), K(Qt::CTRL | Qt::Key_2), K(Qt::CTRL | Qt::Key_3), K(Qt::CTRL | Qt::Key_4)},
       {},
       Texts::tr("Select codeplug slot 1, 2, 3 or 4")},
      // Shift+Tab arrives as Backtab, a name nobody presses.
      {window,
       {K(Qt::CTRL | Qt::Key_Tab), K(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)},
       QStringLiteral("%1, %2").arg(KeyName(K(Qt::CTRL | Qt::Key_Tab)), KeyName(K(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab))),
       Texts::tr("Next or previous page")},
      {window, {K(Qt::CTRL | Qt::Key_Z)}, {}, Texts::tr("Undo")},
      {window, {K(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), K(Qt::CTRL | Qt::Key_Y)}, {}, Texts::tr("Redo")},
      {window,
       {K(Qt::Key_Escape)},
       {},
       QCoreApplication::translate("varnholt::KeyboardShortcutsDialog",
                                   "Cancel the edit in progress; else close the window")},
      {window,
       {},
       Texts::tr("%1+underlined letter").arg(ModifierName(Qt::ALT)),
       QCoreApplication::translate("varnholt::KeyboardShortcutsDialog",
                                   "The toolbar's commands: New, Open, Reload, Save, Save As, Close, Radio, Exit")},
      {lists, {K(Qt::Key_Return)}, Texts::tr("%1, double click").arg(enter), Texts::tr("Edit the name in place")},
      {lists,
       {},
       Texts::tr("%1 / %2 in the name").arg(enter, KeyName(K(Qt::Key_Escape))),
       Texts::tr("Keep / drop the edited name")},
      {lists, {K(Qt::Key_Delete)}, {}, Texts::tr("Delete the selected records")},
      {lists,
       {K(Qt::CTRL | Qt::Key_Up), K(Qt::CTRL | Qt::Key_Down)},
       {},
       QCoreApplication::translate("varnholt::KeyboardShortcutsDialog",
                                   "Move the selected records one place up or down (with Shift: ten places)")},
      {lists, standard(K::Copy), {}, Texts::tr("Copy the selected records")},
      {lists, standard(K::Paste), {}, Texts::tr("Paste records")},
      {lists, standard(K::SelectAll), {}, Texts::tr("Select all")},
      {lists,
       {},
       Texts::tr("%1+click, %2+click, drag").arg(ModifierName(Qt::SHIFT), ModifierName(Qt::CTRL)),
       Texts::tr("Select a range, add to the selection")},
      {lists,
       {},
       Texts::tr("Click on a column caption"),
       QCoreApplication::translate("varnholt::KeyboardShortcutsDialog",
                                   "Sort by that column (Channels, Digi Contacts database, Digi Repeaters)")},
      {lists, {K(Qt::Key_Return)}, Texts::tr("%1 in a search box").arg(enter), Texts::tr("Search at once")},
  };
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
    if (!group || qstrcmp(group, k.group) != 0) {
      group = k.group;
      const int row = table_->rowCount();
      table_->insertRow(row);
      auto* heading = new QTableWidgetItem(tr(group));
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
  return QCoreApplication::translate(
             "varnholt::KeyboardShortcutsDialog",
             "<p><b>Varnholt</b> %1</p>"
             "<p>Codeplug editor for DMR radios of the MD-380 family: MD-380, MD-390, MD-UV380, "
             "MD-UV390, MD-9600, MD-2017, DM-1701 and TP660. It edits codeplug files, reads and writes "
             "them over USB, and fills contacts and channels from the DMR ID and repeater databases.</p>"
             "<p>by Brenvik, %2, Qt %3</p>"
             "<p>Free software under the GNU General Public License, version 3 or later.</p>")
      .arg(version, BuildText(), QString::fromLatin1(qVersion()));
}

}  // namespace varnholt
