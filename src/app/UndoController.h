// Undo and redo for every page without code of their own.
//
// An application event filter notes each user input aimed at the main window (a key, a click,
// a wheel turn, a drop). Once that input and whatever it queued have been handled, the images
// of the slots are compared with each history's shadow and any difference becomes one step
// (UndoHistory). The step's name comes from what the user pressed: the button's caption, the
// menu item, the key, with the page's record noun ("delete 3 channels"); an action or button
// may carry a "undoLabel" property to name its step exactly, or an "undoVerb" property ("delete")
// to be named as that key would be whatever its caption says in the window's language. Keys typed into one text field
// merge into one step, whatever modifiers they are typed with; a modifier pressed alone or a
// caret movement inside the field neither starts nor ends a step. Buttons and switches act when
// Space is released, so that release counts as input too. Commits wait while a modal loop (a
// question, a menu) is running, so a command that asks questions still makes one step. Each
// step remembers the page it was made on, so that undo and redo can show it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "codeplug/ImagePlace.h"
#include "workspace/UndoHistory.h"
#include "workspace/Workspace.h"

class QWidget;
class QTimer;

namespace varnholt {

class UndoController : public QObject {
  Q_OBJECT
 public:
  // `window`: input aimed at it (or at its menus) counts; `changed_image`: runs after an undo
  // or redo changed an image (the main window's RefreshAllPages).
  UndoController(Workspace& workspace, QWidget* window, std::function<void()> changed_image, QObject* parent = nullptr);
  ~UndoController() override;

  // A fresh history for a slot whose image was replaced (Open, Reload, New, Close, radio read).
  void Reset(int slot);
  void ResetAll();
  // A save rewrote bytes of the image (the suffix CRC): recorded changes first, then the
  // program's own bytes join the shadow without a step.
  void Saved(int slot);
  // Records what changed since the last step now (tests; before undo, redo and saving).
  void CommitNow();

  // What the last Undo() or Redo() applied: its name, the page class it was made on (empty when
  // made outside a page) and the byte ranges it changed.
  struct AppliedStep {
    bool undone = false;
    QString label;
    QString origin;
    std::vector<ByteRange> ranges;
  };
  // True when a step was applied; lastApplied() then describes it.
  bool Undo();
  bool Redo();
  const AppliedStep& lastApplied() const { return applied_; }
  bool CanUndo() const;
  bool CanRedo() const;
  // "Undo delete 3 channels" / "Undo" when nothing is to be undone.
  QString UndoText() const;
  QString RedoText() const;
  const UndoHistory& history(int slot) const { return histories_[static_cast<size_t>(slot)]; }
  // Counts the user's inputs: the number of the latest one.
  quint64 inputSerial() const { return inputs_; }

 signals:
  // The history of some slot changed: menus and buttons update.
  void HistoryChanged();
  // A user input (numbered as inputSerial() counts) changed an image and became a step.
  void StepRecorded(quint64 input);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Trigger {
    bool set = false;
    QPointer<QWidget> widget;
    QString verb;
    int selected = 0;
    uint64_t typing_key = 0;
    quint64 input = 0;
  };
  bool Concerns(QWidget* w) const;
  void NoteInput(QWidget* receiver, QEvent* event);
  void ScheduleCommit();
  void CommitPending();
  QString LabelFor(const Trigger& t) const;
  bool InModalLoop() const;
  bool Apply(bool undo);

  Workspace& workspace_;
  QPointer<QWidget> window_;
  std::function<void()> changed_image_;
  std::array<UndoHistory, 4> histories_;
  Trigger trigger_;
  AppliedStep applied_;
  bool scheduled_ = false;
  quint64 inputs_ = 0;
  QTimer* retry_ = nullptr;
};

}  // namespace varnholt
