#include "app/QtServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace varnholt {

namespace {
QMessageBox::Icon ToQt(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::Question:
      return QMessageBox::Question;
    case PromptIcon::Warning:
      return QMessageBox::Warning;
    case PromptIcon::Information:
      return QMessageBox::Information;
    case PromptIcon::Error:
      return QMessageBox::Critical;
  }
  return QMessageBox::Question;
}

void Show(QWidget* parent, const QString& caption, QMessageBox::Icon icon, const std::string& text) {
  QMessageBox box(icon, caption, QString::fromStdString(text), QMessageBox::Ok, parent);
  box.exec();
}
}  // namespace

bool QtPrompter::AskYesNo(const std::string& text, PromptIcon icon) {
  QMessageBox box(ToQt(icon), caption_, QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No, parent_);
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

int QtPrompter::AskChoice(const std::string& text, const std::vector<std::string>& choices, int default_choice,
                          PromptIcon icon) {
  QMessageBox box(ToQt(icon), caption_, QString::fromStdString(text), QMessageBox::NoButton, parent_);
  std::vector<QPushButton*> buttons;
  for (const std::string& c : choices)
    buttons.push_back(box.addButton(QString::fromStdString(c), QMessageBox::ActionRole));
  if (default_choice >= 0 && default_choice < static_cast<int>(buttons.size()))
    box.setDefaultButton(buttons[static_cast<size_t>(default_choice)]);
  box.exec();
  for (size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) return static_cast<int>(i);
  return -1;
}

void QtPrompter::Error(const std::string& text) {
  Show(parent_, caption_, QMessageBox::Critical, text);
}
void QtPrompter::Warning(const std::string& text) {
  Show(parent_, caption_, QMessageBox::Warning, text);
}
void QtPrompter::Info(const std::string& text) {
  Show(parent_, caption_, QMessageBox::Information, text);
}
void QtPrompter::CaptionedError(const std::string& caption, const std::string& text) {
  Show(parent_, QString::fromStdString(caption), QMessageBox::Critical, text);
}

void QtPrompter::ShowTimedMessage(const std::string& text, PromptIcon kind, int seconds) {
  if (seconds <= 0) {
    Show(parent_, caption_, ToQt(kind), text);
    return;
  }
  QMessageBox box(ToQt(kind), caption_, QString::fromStdString(text), QMessageBox::Ok, parent_);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  QAbstractButton* ok = box.button(QMessageBox::Ok);
  int left = seconds;
  auto caption = [&] { ok->setText(QCoreApplication::translate("varnholt::QtPrompter", " OK %1 ").arg(left)); };
  caption();
  QTimer tick;
  tick.setInterval(1000);
  QObject::connect(&tick, &QTimer::timeout, &box, [&] {
    if (--left <= 0)
      box.accept();
    else
      caption();
  });
  tick.start();
  box.exec();
}

void QtBeeper::Beep() {
  QApplication::beep();
}

bool QtKeyboard::CtrlAndAltHeld() {
  Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
  return (m & Qt::ControlModifier) && (m & Qt::AltModifier);
}

}  // namespace varnholt
