// Interfaces through which the core reaches a person or the passage of time.
// The GUI implements them with Qt, the CLI with the terminal, tests with scripted fakes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace varnholt {

enum class PromptIcon { Question, Warning, Information, Error };

class Prompter {
 public:
  virtual ~Prompter() = default;
  // Yes/No question with No as the default answer. Returns true only for Yes.
  virtual bool AskYesNo(const std::string& text, PromptIcon icon = PromptIcon::Question) = 0;
  virtual void Error(const std::string& text) = 0;
  virtual void Warning(const std::string& text) = 0;
  virtual void Info(const std::string& text) = 0;
  // A question answered by one of several buttons, `choices` in their order (the GUI's "Save",
  // "Discard", "Cancel"); the button of `default_choice` is the default. Returns the index
  // chosen, or -1 when the question was closed without an answer. Where nobody can be asked
  // the answer is -1.
  virtual int AskChoice(const std::string& text, const std::vector<std::string>& choices, int default_choice,
                        PromptIcon icon = PromptIcon::Question) {
    (void)text;
    (void)choices;
    (void)default_choice;
    (void)icon;
    return -1;
  }
  // An error box with a caption of its own ("Error" for the password checks); an ordinary error
  // where captions do not show.
  virtual void CaptionedError(const std::string& caption, const std::string& text) {
    (void)caption;
    Error(text);
  }
  // A message that closes itself after `seconds`, counting down on its OK button; with
  // `seconds` <= 0 it waits for OK. Where nothing can count down it is an ordinary message.
  virtual void ShowTimedMessage(const std::string& text, PromptIcon kind, int seconds) {
    (void)seconds;
    if (kind == PromptIcon::Error)
      Error(text);
    else if (kind == PromptIcon::Warning)
      Warning(text);
    else
      Info(text);
  }
};

// Progress of a long operation: a step text and a position.
class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  virtual void ShowStatus(const std::string& text, int position, int maximum) = 0;
  virtual void SetProgress(int position, int maximum) = 0;
  virtual void HideProgress() = 0;
};

// The 440 Hz, 100 ms warning tone.
class Beeper {
 public:
  virtual ~Beeper() = default;
  virtual void Beep() = 0;
  // Another tone (the Program Radio window also uses 800 Hz for 500 ms); the warning tone where
  // an implementation has no other.
  virtual void Tone(int /*frequency_hz*/, int /*duration_ms*/) { Beep(); }
};

// The modifier keys, sampled when a codeplug file is recognised (Ctrl+Alt selects the TP660).
class KeyboardState {
 public:
  virtual ~KeyboardState() = default;
  virtual bool CtrlAndAltHeld() = 0;
};

// Milliseconds since an arbitrary start, and waiting.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual uint64_t NowMs() = 0;
  virtual void SleepMs(uint32_t milliseconds) = 0;
};

// Line-by-line log of a radio job.
class RadioLog {
 public:
  virtual ~RadioLog() = default;
  virtual void Line(const std::string& text) = 0;
};

// Implementations that do nothing, for callers that have no person to ask.
class SilentProgress final : public ProgressSink {
 public:
  void ShowStatus(const std::string&, int, int) override {}
  void SetProgress(int, int) override {}
  void HideProgress() override {}
};

class NoKeyboard final : public KeyboardState {
 public:
  bool CtrlAndAltHeld() override { return false; }
};

class NoBeeper final : public Beeper {
 public:
  void Beep() override {}
};

// Wall clock from std::chrono::steady_clock.
class SystemClock final : public Clock {
 public:
  uint64_t NowMs() override;
  void SleepMs(uint32_t milliseconds) override;
};

}  // namespace varnholt
