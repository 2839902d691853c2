/*
 * Turns user input on the main window into named undo steps, one history per workspace slot. The
 * application-wide event filter hands each qualifying key press, click, wheel turn, Space release
 * or drop to NoteInput. NoteInput commits what the previous input changed, records the new input
 * as the trigger (widget, verb, typing key, selection count) and schedules a commit two event-loop
 * turns later. CommitPending keeps retrying on a 50 ms timer while a modal loop runs. CommitNow
 * compares each slot's image with its history's shadow, commits any difference under the label
 * LabelFor builds, and clears the trigger. Undo and Redo commit first, apply the selected slot's
 * history to its image, fill applied_ and run the changed-image callback.
 */
#include "app/UndoController.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include "editors/EditorPage.h"
#include "editors/ListPage.h"

namespace varnholt {

namespace {

// Matches an EditorPage subclass by its meta-object class name; the nouns are only marked with
// QT_TRANSLATE_NOOP here and are passed through tr in LabelFor, under the UndoController context.
struct PageNoun {
  const char* page_class;
  const char* singular;
  const char* plural;
};
// Nouns by page class; a page not listed is named by its tab's subject.
const PageNoun kNouns[] = {
    {"varnholt::ChannelsPage", QT_TRANSLATE_NOOP("varnholt::UndoController", "channel"),
     QT_TRANSLATE_NOOP("varnholt::UndoController", "channels")},
    {"varnholt::ContactsPage", QT_TRANSLATE_NOOP("varnholt::UndoController", "contact"),
     QT_TRANSLATE_NOOP("varnholt::UndoController", "contacts")},
    {"varnholt::ZonesPage", QT_TRANSLATE_NOOP("varnholt::UndoController", "zone"),
     QT_TRANSLATE_NOOP("varnholt::UndoController", "zones")},
    {"varnholt::ScanListsPage", QT_TRANSLATE_NOOP("varnholt::UndoController", "scan list"),
     QT_TRANSLATE_NOOP("varnholt::UndoController", "scan lists")},
    {"varnholt::GroupListsPage", QT_TRANSLATE_NOOP("varnholt::UndoController", "group list"),
     QT_TRANSLATE_NOOP("varnholt::UndoController", "group lists")},
    {"varnholt::TextMessagesPage", QT_TRANSLATE_NOOP("varnholt::UndoController", "text message"),
     QT_TRANSLATE_NOOP("varnholt::UndoController", "text messages")},
    {"varnholt::EmergencySystemsPage", QT_TRANSLATE_NOOP("varnholt::UndoController", "emergency system"),
     QT_TRANSLATE_NOOP("varnholt::UndoController", "emergency systems")},
    {"varnholt::PrivacyKeysPage", QT_TRANSLATE_NOOP("varnholt::UndoController", "privacy key"),
     QT_TRANSLATE_NOOP("varnholt::UndoController", "privacy keys")},
    {"varnholt::BasicPage", QT_TRANSLATE_NOOP("varnholt::UndoController", "basic information"),
     QT_TRANSLATE_NOOP("varnholt::UndoController", "basic information")},
    {"varnholt::GeneralPage", QT_TRANSLATE_NOOP("varnholt::UndoController", "general settings"),
     QT_TRANSLATE_NOOP("varnholt::UndoController", "general settings")},
    {"varnholt::MenusPage", QT_TRANSLATE_NOOP("varnholt::UndoController", "menu settings"),
     QT_TRANSLATE_NOOP("varnholt::UndoController", "menu settings")},
    {"varnholt::ButtonsPage", QT_TRANSLATE_NOOP("varnholt::UndoController", "button settings"),
     QT_TRANSLATE_NOOP("varnholt::UndoController", "button settings")},
    {"varnholt::DtmfPage", QT_TRANSLATE_NOOP("varnholt::UndoController", "DTMF settings"),
     QT_TRANSLATE_NOOP("varnholt::UndoController", "DTMF settings")},
    {"varnholt::GpsPage", QT_TRANSLATE_NOOP("varnholt::UndoController", "GPS settings"),
     QT_TRANSLATE_NOOP("varnholt::UndoController", "GPS settings")},
    {"varnholt::VfoPage", QT_TRANSLATE_NOOP("varnholt::UndoController", "VFO"),
     QT_TRANSLATE_NOOP("varnholt::UndoController", "VFOs")},
    {"varnholt::RepeatersPage", QT_TRANSLATE_NOOP("varnholt::UndoController", "channel"),
     QT_TRANSLATE_NOOP("varnholt::UndoController", "channels")},
};

// The verbs the controller names steps by itself (a key, a drop); what a button or a menu item
// says is taken as the window shows it.
const char* const kDragAndDrop = QT_TRANSLATE_NOOP("varnholt::UndoController", "drag and drop");
// LabelFor passes a verb through tr only when IsOwnVerb finds it in this list, so any new verb
// that KeyVerb or NoteInput returns must be listed here as well, or its label stays untranslated.
const char* const kOwnVerbs[] = {
    QT_TRANSLATE_NOOP("varnholt::UndoController", "change"), QT_TRANSLATE_NOOP("varnholt::UndoController", "edit"),
    QT_TRANSLATE_NOOP("varnholt::UndoController", "paste"),  QT_TRANSLATE_NOOP("varnholt::UndoController", "cut"),
    QT_TRANSLATE_NOOP("varnholt::UndoController", "copy"),   QT_TRANSLATE_NOOP("varnholt::UndoController", "delete"),
    QT_TRANSLATE_NOOP("varnholt::UndoController", "move"),   kDragAndDrop,
};

// An exact, case-sensitive match against the untranslated source strings, so a caption taken from
// a button or menu item never matches and is used as it stands.
bool IsOwnVerb(const QString& verb) {
  for (const char* v : kOwnVerbs)
    if (verb == QLatin1String(v)) return true;
  return false;
}

// Walks up from w itself to the nearest EditorPage ancestor; returns null for a null w or for a
// widget outside every page, which leaves the step with no noun and an empty origin.
EditorPage* PageOf(QWidget* w) {
  while (w) {
    if (auto* p = qobject_cast<EditorPage*>(w)) return p;
    w = w->parentWidget();
  }
  return nullptr;
}

// Spin boxes count as text fields, so digits typed into one number field merge into a single step
// just like typing in a line edit.
bool IsTextField(QWidget* w) {
  return qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
         qobject_cast<QTextEdit*>(w);
}

QString Plain(QString text) {
  text.remove('&');
  return text.simplified();
}

bool IsModifierKey(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
      return true;
    default:
      return false;
  }
}

// Keys that only move the caret or the selection inside a text.
bool IsCaretKey(int key) {
  return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End;
}

// Spin boxes are left out here, so Left, Right, Home and End in a spin box are not skipped by
// NoteInput: they end a typing run there.
bool IsPlainTextField(QWidget* w) {
  return qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w);
}

// Text a key types: printable characters, whatever modifiers produced them (Shift, AltGr).
bool TypesText(const QKeyEvent* k) {
  // The key's text is what it produced; keys with no text (arrows, function keys) fail, and so
  // does a control character such as the one a Ctrl+letter chord yields.
  const QString t = k->text();
  if (t.isEmpty()) return false;
  for (QChar c : t)
    if (!c.isPrint()) return false;
  return true;
}

// Paste and Cut are checked through the platform's key sequences before plain Delete. Ctrl+Up or
// Ctrl+Down gives "move", and every other key, including Enter, gives "change". In a text field,
// Delete is already taken as typing ("edit") before this is reached.
QString KeyVerb(const QKeyEvent* k) {
  if (k->matches(QKeySequence::Paste)) return "paste";
  if (k->matches(QKeySequence::Cut)) return "cut";
  if (k->key() == Qt::Key_Delete) return "delete";
  if ((k->modifiers() & Qt::ControlModifier) && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) return "move";
  return "change";
}

}  // namespace

UndoController::UndoController(Workspace& workspace, QWidget* window, std::function<void()> changed_image,
                               QObject* parent)
    : QObject(parent), workspace_(workspace), window_(window), changed_image_(std::move(changed_image)) {
  // A single-shot 50 ms timer that CommitPending restarts while a modal loop is open, polling
  // until that loop has ended.
  retry_ = new QTimer(this);
  retry_->setSingleShot(true);
  retry_->setInterval(50);
  connect(retry_, &QTimer::timeout, this, &UndoController::CommitPending);
  // Installed on qApp so that events for every object pass through eventFilter before their
  // receiver sees them; ResetAll then starts every history from the current images.
  qApp->installEventFilter(this);
  ResetAll();
}

UndoController::~UndoController() {
  // qApp can already be gone when the controller outlives the application object.
  if (qApp) qApp->removeEventFilter(this);
}

// A slot that Workspace::Slot reports as absent is left alone; otherwise its history restarts from
// the slot's current image and listeners are told.
void UndoController::Reset(int slot) {
  const Codeplug* s = workspace_.Slot(slot);
  if (!s) return;
  histories_[static_cast<size_t>(slot)].Reset(s->image);
  emit HistoryChanged();
}

// Commits nothing itself, so pending user changes must go through CommitNow before the save, as
// the header describes. No signal is emitted because no step is added.
void UndoController::Saved(int slot) {
  const Codeplug* s = workspace_.Slot(slot);
  if (!s) return;
  histories_[static_cast<size_t>(slot)].Absorb(s->image);
}

void UndoController::ResetAll() {
  for (int i = 0; i < 4; ++i)
    histories_[static_cast<size_t>(i)].Reset(workspace_.slot_list[static_cast<size_t>(i)].image);
  // A trigger noted before the images were replaced must not name changes that come later.
  trigger_ = {};
  emit HistoryChanged();
}

bool UndoController::InModalLoop() const {
  // The main loop is level 1 (0 in tests, which drive events without one); anything deeper is
  // a question box, a menu or a dialog still running inside the user's command.
  return QThread::currentThread()->loopLevel() > 1 || QApplication::activeModalWidget() != nullptr ||
         QApplication::activePopupWidget() != nullptr;
}

bool UndoController::Concerns(QWidget* w) const {
  // The main window, its menus and the windows it owns (a browser adding contacts, a dialog).
  for (int depth = 0; w && window_ && depth < 8; ++depth) {
    QWidget* top = w->window();
    if (top == window_) return true;
    w = top->parentWidget();
  }
  return false;
}

bool UndoController::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride: {
      // The program's undo wins over a text field's own, so that Ctrl+Z means one thing.
      auto* k = static_cast<QKeyEvent*>(event);
      // Returning true keeps the override from the focused widget, so a text field cannot claim
      // Ctrl+Z for its own undo and the window's shortcut fires. This covers only widgets whose
      // top-level is the main window itself.
      if ((k->matches(QKeySequence::Undo) || k->matches(QKeySequence::Redo) ||
           k->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           k->keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)) &&
          watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == window_)
        return true;  // not accepted: the shortcut runs
      break;
    }
    case QEvent::KeyRelease: {
      // Buttons and switches act when Space is released.
      auto* k = static_cast<QKeyEvent*>(event);
      // Auto-repeated releases are skipped so that holding Space counts once; a Space release on
      // anything but a button is ignored.
      if (k->key() == Qt::Key_Space && !k->isAutoRepeat() && qobject_cast<QAbstractButton*>(watched) &&
          Concerns(static_cast<QWidget*>(watched)))
        NoteInput(static_cast<QWidget*>(watched), event);
      break;
    }
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Drop:
      if (watched->isWidgetType() && Concerns(static_cast<QWidget*>(watched)))
        NoteInput(static_cast<QWidget*>(watched), event);
      break;
    default:
      break;
  }
  return false;
}

// Sets the verb from the key, menu item or button, then either starts a new trigger or, when a
// trigger is still pending inside a modal loop, only reschedules the commit. This lets a command
// that opens questions become one step named by the input that started it.
void UndoController::NoteInput(QWidget* receiver, QEvent* event) {
  QWidget* focus = QApplication::focusWidget();
  if (event->type() == QEvent::KeyPress) {
    // A modifier on its own, or moving the caret inside a text, changes nothing and must not
    // split what is being typed into several steps.
    int key = static_cast<QKeyEvent*>(event)->key();
    // Returns before anything is committed or sealed, so the typing run stays open.
    if (IsModifierKey(key) || (focus && IsPlainTextField(focus) && IsCaretKey(key))) return;
  }
  // An event reaches the filter once for each widget it propagates through; the first counts.
  bool modal = InModalLoop();
  // Outside a modal loop, what the previous input changed is committed under the previous trigger
  // before this input can change anything. Inside one, the pending trigger is kept.
  if (!modal) CommitPending();

  uint64_t typing_key = 0;
  QString verb = "change";
  if (event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    // Esc in a field takes back what was typed there: it joins the typing, and a run that ends
    // where it began leaves no step.
    bool editing_key =
        TypesText(k) || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete || k->key() == Qt::Key_Escape;
    // Ctrl+Backspace deletes a word: still typing. Ctrl+V and the like are commands of their own.
    if (focus && IsTextField(focus) && editing_key) {
      // The focused widget's address is the key under which typing into the same field merges in
      // UndoHistory::Commit; 0 means not typing.
      typing_key = reinterpret_cast<quintptr>(focus);
      verb = "edit";
    } else {
      verb = KeyVerb(k);
    }
  } else if (event->type() == QEvent::Drop) {
    verb = QString::fromLatin1(kDragAndDrop);
  }
  // Any input that is not typing ends the open typing runs in all histories, so typing in the same
  // field afterwards starts a new step.
  if (typing_key == 0)
    for (UndoHistory& h : histories_) h.Seal();

  QWidget* source = receiver;
  bool from_menu = false;
  // In a menu only a release on an action names a step; a press, or a release outside any action,
  // returns without a trigger. Precedence is undoLabel, then undoVerb, then the item text
  // lowercased, e.g. "&Delete Rows" becomes "delete rows". source becomes the menu's parent so
  // PageOf finds the page a context menu belongs to.
  if (auto* menu = qobject_cast<QMenu*>(receiver)) {
    from_menu = true;
    if (event->type() == QEvent::MouseButtonRelease) {
      QAction* a = menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      if (!a) return;
      QVariant named = a->property("undoLabel");
      QVariant own = a->property("undoVerb");
      verb = named.isValid() ? named.toString() : own.isValid() ? own.toString() : Plain(a->text()).toLower();
      source = menu->parentWidget();
    } else {
      return;
    }
  } else if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonPress) {
    // Walks up from the receiver to the first button below the main window; only that button is
    // considered. A caption such as "Add Row" gives "add Row", with the tooltip used when the
    // caption is empty. Checkable buttons and check boxes keep the verb "change".
    for (QWidget* w = receiver; w && w != window_; w = w->parentWidget()) {
      if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        QVariant named = b->property("undoLabel");
        QVariant own = b->property("undoVerb");
        if (named.isValid()) {
          verb = named.toString();
        } else if (own.isValid()) {
          verb = own.toString();
        } else if (!b->isCheckable() && !qobject_cast<QCheckBox*>(b)) {
          QString text = Plain(b->text());
          if (text.isEmpty()) text = Plain(b->toolTip());
          if (!text.isEmpty()) verb = text.left(1).toLower() + text.mid(1);
        }
        break;
      }
    }
  }
  // A menu item replaces a pending trigger, so the item chosen names the step rather than the
  // click that opened the menu, which a popup holds open as a modal loop.
  if (trigger_.set && !from_menu) {
    ScheduleCommit();
    return;
  }
  trigger_.set = true;
  trigger_.widget = source;
  trigger_.verb = verb;
  trigger_.typing_key = typing_key;
  // inputs_ grows only when a trigger is recorded; StepRecorded later reports this number.
  trigger_.input = ++inputs_;
  trigger_.selected = 0;
  // The selection count is read now, before the input's handler runs and can change the selection.
  if (EditorPage* page = PageOf(source))
    if (RecordListView* list = MainRecordList(page)) trigger_.selected = static_cast<int>(SelectedRows(list).size());
  ScheduleCommit();
}

void UndoController::ScheduleCommit() {
  // scheduled_ keeps at most one pair of posted calls outstanding. The first posted call posts the
  // second, so work that the input's handler queued meanwhile runs before the images are compared.
  if (scheduled_) return;
  scheduled_ = true;
  // Two turns of the event loop: what the handler of the input queued runs first.
  QMetaObject::invokeMethod(
      this,
      [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
              scheduled_ = false;
              CommitPending();
            },
            Qt::QueuedConnection);
      },
      Qt::QueuedConnection);
}

void UndoController::CommitPending() {
  // Each call restarts the 50 ms timer, so commits keep waiting until no modal loop, modal widget
  // or popup is active.
  if (InModalLoop()) {
    retry_->start();
    return;
  }
  CommitNow();
}

void UndoController::CommitNow() {
  bool changed = false;
  QString label;
  for (size_t i = 0; i < histories_.size(); ++i) {
    const std::vector<uint8_t>& image = workspace_.slot_list[i].image;
    UndoHistory& h = histories_[i];
    // The size comparison is a cheap first test before the full byte comparison; unchanged slots
    // are skipped.
    if (image.size() == h.shadow().size() && image == h.shadow()) continue;
    // The label is built once and shared by every slot this input changed.
    if (label.isEmpty()) label = LabelFor(trigger_);
    std::string origin;
    if (EditorPage* page = PageOf(trigger_.widget)) origin = page->metaObject()->className();
    changed |= h.Commit(image, label.toStdString(), trigger_.typing_key, origin);
  }
  const quint64 input = trigger_.input;
  // The trigger is cleared even when nothing changed, so the next input always starts fresh.
  trigger_ = {};
  if (changed) {
    emit HistoryChanged();
    emit StepRecorded(input);
  }
}

QString UndoController::LabelFor(const Trigger& t) const {
  // Examples: verb "delete" on ChannelsPage with 3 rows selected gives "delete 3 channels", and
  // with 1 row "delete channel". A verb containing a space, such as "drag and drop" or a caption
  // "Add row", gets no noun.
  const QString key = t.verb.isEmpty() ? QStringLiteral("change") : t.verb;
  // A verb of the controller's own is translated here; a caption is already.
  const QString verb = IsOwnVerb(key) ? tr(key.toUtf8().constData()) : key;
  const PageNoun* noun = nullptr;
  if (EditorPage* page = PageOf(t.widget))
    for (const PageNoun& n : kNouns)
      if (qstrcmp(page->metaObject()->className(), n.page_class) == 0) noun = &n;
  if (!noun || key.contains(' ')) return verb;
  bool counted = key == "delete" || key == "move" || key == "cut" || key == "copy";
  // A count appears only for delete, move, cut and copy, and only when more than one row was
  // selected.
  if (counted && t.selected > 1)
    return tr("%1 %2 %3", "undo step: verb, count, plural noun").arg(verb).arg(t.selected).arg(tr(noun->plural));
  return tr("%1 %2", "undo step: verb, noun").arg(verb, tr(noun->singular));
}

// Both checks look only at the selected slot's history.
bool UndoController::CanUndo() const {
  return histories_[static_cast<size_t>(workspace_.selected_slot)].CanUndo();
}
bool UndoController::CanRedo() const {
  return histories_[static_cast<size_t>(workspace_.selected_slot)].CanRedo();
}

QString UndoController::UndoText() const {
  const UndoHistory& h = histories_[static_cast<size_t>(workspace_.selected_slot)];
  return h.CanUndo() ? tr("Undo %1").arg(QString::fromStdString(h.UndoLabel())) : tr("Undo");
}

QString UndoController::RedoText() const {
  const UndoHistory& h = histories_[static_cast<size_t>(workspace_.selected_slot)];
  return h.CanRedo() ? tr("Redo %1").arg(QString::fromStdString(h.RedoLabel())) : tr("Redo");
}

bool UndoController::Undo() {
  return Apply(true);
}

bool UndoController::Redo() {
  return Apply(false);
}

bool UndoController::Apply(bool undo) {
  // Committing first turns an edit not yet recorded into its own step, so that step is what gets
  // undone.
  CommitNow();
  Codeplug* s = workspace_.SelectedSlot();
  UndoHistory& h = histories_[static_cast<size_t>(workspace_.selected_slot)];
  if (!s || !(undo ? h.Undo(s->image) : h.Redo(s->image))) return false;
  // The step just applied now waits on the other side.
  const UndoStep* step = undo ? h.NextRedo() : h.NextUndo();
  applied_ = {};
  applied_.undone = undo;
  if (step) {
    applied_.label = QString::fromStdString(step->label);
    applied_.origin = QString::fromStdString(step->origin);
    for (const ByteChange& c : step->changes) applied_.ranges.push_back({c.offset, c.before.size()});
  }
  // The image is refreshed before HistoryChanged so menus are updated against the new state.
  if (changed_image_) changed_image_();
  emit HistoryChanged();
  return true;
}

}  // namespace varnholt
