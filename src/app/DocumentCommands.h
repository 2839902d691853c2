// The File menu's document commands: export a slot as a YAML or JSON document, import a
// document into a free slot, convert a slot to another model into a free slot (showing what was
// not carried), and compare two slots.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <memory>

class QAction;
class QDialog;
class QMenu;
class QPlainTextEdit;

namespace varnholt {

class CompareDialog;
class MainWindow;

// File names, the model and the slot to compare with, replaceable so that tests can answer.
class DocumentDialogs {
 public:
  virtual ~DocumentDialogs() = default;
  // Empty when cancelled.
  virtual QString OpenDocumentName(QWidget* parent, const QString& directory) = 0;
  virtual QString SaveDocumentName(QWidget* parent, const QString& start) = 0;
  // Model code, 0 when cancelled.
  virtual int PickModel(QWidget* parent, const QString& title) = 0;
  // Index into `choices`, -1 when cancelled.
  virtual int PickSlot(QWidget* parent, const QStringList& choices) = 0;
};

class QtDocumentDialogs final : public DocumentDialogs {
 public:
  QString OpenDocumentName(QWidget* parent, const QString& directory) override;
  QString SaveDocumentName(QWidget* parent, const QString& start) override;
  int PickModel(QWidget* parent, const QString& title) override;
  int PickSlot(QWidget* parent, const QStringList& choices) override;
};

class DocumentCommands : public QObject {
  Q_OBJECT
 public:
  // Adds the File menu in front of the window's other menus.
  explicit DocumentCommands(MainWindow& window);
  ~DocumentCommands() override;

  void SetDialogs(DocumentDialogs* dialogs) { dialogs_ = dialogs; }

  void ExportCommand();
  void ImportCommand();
  void ConvertCommand();
  void CompareCommand();

  QMenu* fileMenu() const { return menu_; }
  CompareDialog* compareDialog() const { return compare_; }
  // The list of what a conversion did not carry (nullptr before the first conversion).
  QDialog* conversionReport() const { return report_; }
  QPlainTextEdit* conversionReportText() const { return reportText_; }

 private:
  // The first slot that holds no codeplug, -1 (after telling the user) when all four do.
  int FreeSlot();
  // Puts a built image into a slot and shows it, as New does.
  void Place(int slot, int model, std::vector<uint8_t>&& image, const QString& what);
  void UpdateActions();
  QString SlotName(int slot) const;

  MainWindow& window_;
  std::unique_ptr<QtDocumentDialogs> qt_dialogs_;
  DocumentDialogs* dialogs_;
  QMenu* menu_ = nullptr;
  QAction* export_ = nullptr;
  QAction* convert_ = nullptr;
  QAction* compare_action_ = nullptr;
  CompareDialog* compare_ = nullptr;
  QDialog* report_ = nullptr;
  QPlainTextEdit* reportText_ = nullptr;
  QString directory_;
};

}  // namespace varnholt
