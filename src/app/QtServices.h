// Qt implementations of the core's people-facing interfaces.
#pragma once

#include <QString>

#include "support/UserInterfaces.h"

class QWidget;

namespace varnholt {

// Message boxes with the application title as caption and No as the default answer.
class QtPrompter final : public Prompter {
 public:
  explicit QtPrompter(QString caption) : caption_(std::move(caption)) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  bool AskYesNo(const std::string& text, PromptIcon icon) override;
  int AskChoice(const std::string& text, const std::vector<std::string>& choices, int default_choice,
                PromptIcon icon) override;
  void Error(const std::string& text) override;
  void Warning(const std::string& text) override;
  void Info(const std::string& text) override;
  void CaptionedError(const std::string& caption, const std::string& text) override;
  void ShowTimedMessage(const std::string& text, PromptIcon kind, int seconds) override;

 private:
  QString caption_;
  QWidget* parent_ = nullptr;
};

// The warning tone. Without a sound library of our own the desktop's bell is used.
class QtBeeper final : public Beeper {
 public:
  void Beep() override;
};

class QtKeyboard final : public KeyboardState {
 public:
  bool CtrlAndAltHeld() override;
};

}  // namespace varnholt
