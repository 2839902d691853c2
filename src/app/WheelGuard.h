// Keeps the mouse wheel from changing controls it merely passes over while a page scrolls: a
// combo box, spin box or slider takes the wheel only when it has the keyboard focus; otherwise
// the wheel goes on to the scroll area around it.
#pragma once

#include <QObject>

class QWidget;

namespace varnholt {

class WheelGuard : public QObject {
  Q_OBJECT
 public:
  explicit WheelGuard(QObject* parent = nullptr);
  ~WheelGuard() override;
  // The control a wheel event on `w` would change (w or the box around its line edit), or null.
  static QWidget* GuardedControl(QWidget* w);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace varnholt
