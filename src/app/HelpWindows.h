// The Help menu's windows: the list of keyboard shortcuts (F1) and About. Both stay open beside
// the main window without blocking it.
#pragma once

#include <QDialog>
#include <QKeySequence>
#include <QString>
#include <vector>

class QTableWidget;

namespace varnholt {

// One line of the shortcuts list: its keys (shown joined by ", " unless `shown` says it better)
// and what they do. A key added to the window or the lists gets a line here; a test compares
// this table with the window's shortcuts.
struct KeyboardShortcut {
  const char* group;  // in English; the list shows it translated
  std::vector<QKeySequence> keys;
  QString shown;
  QString what;
  QString KeysText() const;
};
std::vector<KeyboardShortcut> KeyboardShortcuts();

class KeyboardShortcutsDialog : public QDialog {
  Q_OBJECT
 public:
  explicit KeyboardShortcutsDialog(QWidget* parent = nullptr);
  QTableWidget* table() const { return table_; }

 private:
  QTableWidget* table_ = nullptr;
};

// The About box's text: program, version, what it is for, build and Qt version.
QString AboutText(const QString& version);

}  // namespace varnholt
