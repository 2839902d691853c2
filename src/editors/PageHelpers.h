// Small pieces the editor pages share: core text to QString, core captions in the window's
// language, their buttons, status bar notes and the frequency boxes' key filter.
#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QObject>
#include <QPushButton>
#include <QStatusBar>
#include <QString>
#include <string>
#include <string_view>

#include "codeplug/Encodings.h"

namespace varnholt {

inline QString Q(const std::u16string& s) {
  return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}
inline QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// A caption of a core table ("None", "Group call", "Continuous" ...), which files and the
// command line read in English, as the window shows it: in the window's language (the
// catalogues' "Caption" context). A caption made with a number ("30 secs", "Unknown 3") is
// translated by its pattern ("%1 secs", "Unknown %1"). Blanks around a caption stay. Only for
// showing: what is stored is decided by an item's code, never by this text.
QString Caption(const QString& english);
inline QString Caption(const std::string& english) {
  return Caption(QString::fromStdString(english));
}
inline QString Caption(std::string_view english) {
  return Caption(QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size())));
}
inline QString Caption(const char* english) {
  return Caption(QString::fromUtf8(english));
}
inline QString Caption(const std::u16string& english) {
  return Caption(Q(english));
}

// A sample of what a list's column holds (a name, a place), to measure the column by; never
// shown, so never translated.
inline QString SampleText(const char* text) {
  return QString::fromUtf8(text);
}

// A page's push button with its object name and tooltip; Enter in the page never presses it.
inline QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QString& hint) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setToolTip(hint);
  b->setAutoDefault(false);
  return b;
}

// A note in the main window's status bar where the user looks (a value stored otherwise than it
// was typed, a character refused, what stays readable after a message box closed). The window's
// ShowNote keeps it until the user's next action; a plain main window shows it as a message.
// Nothing happens outside a main window.
inline void ShowStatusNote(QWidget* from, const QString& text) {
  auto* main = from ? qobject_cast<QMainWindow*>(from->window()) : nullptr;
  if (!main) return;
  if (!QMetaObject::invokeMethod(main, "ShowNote", Qt::DirectConnection, Q_ARG(QString, text)))
    main->statusBar()->showMessage(text.trimmed());
}

// Esc in a search box: a text is cleared (the pages follow textChanged, as for the box's clear
// button) and the key is taken (true); an empty box leaves the key to the window.
inline bool ClearSearchOnEscape(QLineEdit* search) {
  if (!search || search->text().isEmpty()) return false;
  search->clear();
  return true;
}

// Keeps typed characters out of a frequency box unless the key filter lets them in.
class FrequencyKeyFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(event);
      auto* edit = qobject_cast<QLineEdit*>(watched);
      const QString t = k->text();
      if (edit && !t.isEmpty() && !(k->modifiers() & Qt::ControlModifier)) {
        std::string current = edit->text().toStdString();
        for (QChar c : t)
          if (!FrequencyKeyAccepted(c.unicode(), current)) return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace varnholt
