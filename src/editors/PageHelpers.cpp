#include "editors/PageHelpers.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <optional>

namespace varnholt {

namespace {

// Captions the core makes from a number, by the pattern a translation gives them.
[[maybe_unused]] const char* const kNumberCaptions[] = {
    QT_TRANSLATE_NOOP("Caption", "%1 sec"),
    QT_TRANSLATE_NOOP("Caption", "%1 secs"),
    QT_TRANSLATE_NOOP("Caption", "%1 min"),
    QT_TRANSLATE_NOOP("Caption", "%1 mins"),
    QT_TRANSLATE_NOOP("Caption", "%1 deg"),
    QT_TRANSLATE_NOOP("Caption", "%1 .. high sensitivity"),
    QT_TRANSLATE_NOOP("Caption", "%1 .. low sensitivity"),
    QT_TRANSLATE_NOOP("Caption", "utc %1 hour"),
    QT_TRANSLATE_NOOP("Caption", "Unknown %1"),
    QT_TRANSLATE_NOOP("Caption", "Encode %1"),
};

std::optional<QString> Translated(const QString& english) {
  const QByteArray source = english.toUtf8();
  const QString shown = QCoreApplication::translate("Caption", source.constData());
  if (shown == english) return std::nullopt;
  return shown;
}

}  // namespace

QString Caption(const QString& english) {
  if (english.trimmed().isEmpty()) return english;
  if (std::optional<QString> shown = Translated(english)) return *shown;
  // The blanks around a caption line texts up in a list; the catalogue has the caption without them.
  qsizetype first = 0, end = english.size();
  while (first < end && english[first].isSpace()) ++first;
  while (end > first && english[end - 1].isSpace()) --end;
  const QString lead = english.left(first), trail = english.mid(end);
  const QString text = english.mid(first, end - first);
  if (text.size() != english.size())
    if (std::optional<QString> shown = Translated(text)) return lead + *shown + trail;
  // One number in the caption: its pattern, with the blanks before the number going with it.
  static const QRegularExpression number(QStringLiteral(R"((\s*)([-+]?\d+(?:[.,]\d+)?)(?![\w.,]))"));
  QRegularExpressionMatchIterator it = number.globalMatch(text);
  if (!it.hasNext()) return english;
  QRegularExpressionMatch m = it.next();
  if (it.hasNext()) return english;
  QString blanks = m.captured(1);
  QString before = text.left(m.capturedStart(0));
  if (!blanks.isEmpty() && !before.isEmpty()) {
    before += blanks.front();  // the one blank that belongs to the words
    blanks.remove(0, 1);
  }
  const QString pattern = before + QStringLiteral("%1") + text.mid(m.capturedEnd(0));
  if (std::optional<QString> shown = Translated(pattern)) return lead + shown->arg(blanks + m.captured(2)) + trail;
  return english;
}

}  // namespace varnholt
