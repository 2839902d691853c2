#include "app/WheelGuard.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QWheelEvent>

namespace varnholt {

WheelGuard::WheelGuard(QObject* parent) : QObject(parent) {
  qApp->installEventFilter(this);
}

WheelGuard::~WheelGuard() {
  if (qApp) qApp->removeEventFilter(this);
}

QWidget* WheelGuard::GuardedControl(QWidget* w) {
  for (int depth = 0; w && depth < 2; ++depth, w = w->parentWidget()) {
    if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)) return w;
    if (qobject_cast<QAbstractSlider*>(w) && !qobject_cast<QScrollBar*>(w)) return w;
  }
  return nullptr;
}

bool WheelGuard::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) return false;
  auto* w = static_cast<QWidget*>(watched);
  if (event->type() == QEvent::Polish) {
    // A wheel turn must not give these controls the focus either.
    if (QWidget* c = GuardedControl(w); c == w && (c->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
      c->setFocusPolicy(Qt::StrongFocus);
    return false;
  }
  if (event->type() != QEvent::Wheel) return false;
  QWidget* control = GuardedControl(w);
  if (!control) return false;
  QWidget* focus = QApplication::focusWidget();
  if (focus && (focus == control || control->isAncestorOf(focus))) return false;
  // Not accepted and not delivered: the application passes it to the parent, so the page scrolls.
  event->ignore();
  return true;
}

}  // namespace varnholt
