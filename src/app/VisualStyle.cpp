/*
 * Lists the available Qt styles, applies one chosen by case-insensitive name, and remembers the
 * factory's spelling for ActiveVisualStyle. Each applied style is wrapped in a proxy that fixes
 * the tooltip delays and leaves every other hint to the base style.
 */
#include "app/VisualStyle.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>

namespace varnholt {

namespace {
// Hints come up after 100 ms and stay for 20 seconds, whatever the style.
class HintTimingStyle final : public QProxyStyle {
 public:
  explicit HintTimingStyle(QStyle* base) : QProxyStyle(base) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* ret) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return 100;
    if (hint == SH_ToolTip_FallAsleepDelay) return 20000;
    return QProxyStyle::styleHint(hint, option, widget, ret);
  }
};

// Stays empty until ApplyVisualStyle succeeds; ActiveVisualStyle then reports it instead of the
// platform's style.
QString& ActiveName() {
  static QString name;
  return name;
}
}  // namespace

QStringList VisualStyleNames() {
  QStringList names = QStyleFactory::keys();
  names.sort(Qt::CaseInsensitive);
  return names;
}

bool ApplyVisualStyle(const QString& name) {
  QString match;
  for (const QString& k : QStyleFactory::keys())
    if (k.compare(name, Qt::CaseInsensitive) == 0) match = k;
  if (match.isEmpty()) return false;
  QStyle* base = QStyleFactory::create(match);
  if (!base) return false;
  // QApplication takes ownership of the proxy, and the proxy owns the base style.
  QApplication::setStyle(new HintTimingStyle(base));
  ActiveName() = match;
  return true;
}

QString ActiveVisualStyle() {
  if (ActiveName().isEmpty()) {
    // The style the platform chose before the program applied one.
    QString current = QApplication::style() ? QApplication::style()->name() : QString();
    for (const QString& k : QStyleFactory::keys())
      if (k.compare(current, Qt::CaseInsensitive) == 0) return k;
    return current;
  }
  return ActiveName();
}

}  // namespace varnholt
