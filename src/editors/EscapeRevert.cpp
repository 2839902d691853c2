#include "editors/EscapeRevert.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "editors/EditorPage.h"
#include "workspace/UndoHistory.h"

namespace varnholt {

EscapeRevert::EscapeRevert(QLineEdit* field, std::function<Codeplug*()> slot)
    : QObject(field), field_(field), slot_(std::move(slot)) {
  field_->installEventFilter(this);
  // Runs after the field's own handler has written the key's change.
  connect(field_, &QLineEdit::textEdited, this, [this] {
    const Codeplug* s = slot_();
    if (s && s == begun_for_ && before_key_.size() == s->image.size())
      for (const ByteChange& c : DiffBytes(before_key_.data(), s->image.data(), s->image.size(), 0))
        for (size_t i = 0; i < c.before.size(); ++i) stored_.emplace(c.offset + i, c.before[i]);
    before_key_.clear();
  });
}

void EscapeRevert::Begin() {
  restart_ = false;
  begun_for_ = slot_();
  text_ = field_->text();
  stored_.clear();
  before_key_.clear();
}

bool EscapeRevert::eventFilter(QObject* watched, QEvent* event) {
  if (watched != field_) return false;
  switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      // A menu of the field (its context menu) takes the focus only for a moment.
      if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) restart_ = true;
      break;
    case QEvent::KeyPress:
    case QEvent::ContextMenu:
    case QEvent::Drop: {
      if (restart_) Begin();
      if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier) return Revert();
        // Enter finishes the edit: what it leaves stored is what the next Esc goes back to.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) restart_ = true;
      }
      const Codeplug* s = slot_();
      if (s && s == begun_for_)
        before_key_ = s->image;
      else
        before_key_.clear();
      break;
    }
    default:
      break;
  }
  return false;
}

bool EscapeRevert::Revert() {
  if (stored_.empty() && field_->text() == text_) return false;  // nothing typed: the window's Esc
  if (Codeplug* s = slot_(); s && s == begun_for_)
    for (const auto& [offset, value] : stored_)
      if (offset < s->image.size()) s->image[offset] = value;
  stored_.clear();
  {
    QSignalBlocker block(field_);
    field_->setText(text_);
  }
  // What follows the field on its page (an offset, a list column) shows the stored values too.
  for (QWidget* w = field_->parentWidget(); w; w = w->parentWidget())
    if (auto* page = qobject_cast<EditorPage*>(w)) {
      page->RefreshPage();
      break;
    }
  return true;
}

}  // namespace varnholt
