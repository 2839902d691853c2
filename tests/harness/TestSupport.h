// Helpers shared by the tests: scripted fakes of the core's interfaces, temporary folders and
// the real codeplugs in tests/data.
#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "support/UserInterfaces.h"
#include "workspace/CodeplugFile.h"
#include "workspace/Workspace.h"

namespace varnholt::test {

// Records every message; answers questions from a script (No when the script is empty).
class ScriptedPrompter final : public Prompter {
 public:
  struct Shown {
    std::string kind;  // "ask", "choose", "error", "warning", "info"
    std::string text;
    int seconds = 0;  // how long a message stays before it closes itself; 0: until OK
  };
  std::deque<bool> answers;
  std::deque<int> choices;  // answers to AskChoice (-1 when empty: closed)
  std::vector<Shown> shown;

  bool AskYesNo(const std::string& text, PromptIcon) override;
  int AskChoice(const std::string& text, const std::vector<std::string>& buttons, int, PromptIcon) override;
  void Error(const std::string& text) override { shown.push_back({"error", text}); }
  void Warning(const std::string& text) override { shown.push_back({"warning", text}); }
  void Info(const std::string& text) override { shown.push_back({"info", text}); }
  void CaptionedError(const std::string& caption, const std::string& text) override {
    shown.push_back({"error", text});
    last_caption = caption;
  }
  void ShowTimedMessage(const std::string& text, PromptIcon kind, int seconds) override;
  std::string last_caption;  // of the last captioned error
  int Count(const std::string& kind) const;
  std::string Last() const { return shown.empty() ? std::string() : shown.back().text; }
};

class CountingBeeper final : public Beeper {
 public:
  int beeps = 0;
  void Beep() override { ++beeps; }
};

class FakeKeyboard final : public KeyboardState {
 public:
  bool ctrl_alt = false;
  bool CtrlAndAltHeld() override { return ctrl_alt; }
};

// Time that passes only when someone sleeps.
class FakeClock final : public Clock {
 public:
  uint64_t now = 1000;
  uint64_t slept = 0;
  uint64_t NowMs() override { return now; }
  void SleepMs(uint32_t ms) override {
    now += ms;
    slept += ms;
  }
};

class RecordingProgress final : public ProgressSink {
 public:
  std::vector<std::string> statuses;
  int position = 0, maximum = 0, hides = 0;
  bool visible = false;
  void ShowStatus(const std::string& text, int pos, int max) override;
  void SetProgress(int pos, int max) override;
  void HideProgress() override;
};

// Bundles the fakes the file operations need.
struct FakeUi {
  ScriptedPrompter prompter;
  CountingBeeper beeper;
  FakeKeyboard keyboard;
  FileOpsUi ui() { return FileOpsUi{prompter, beeper, keyboard}; }
};

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// A locale whose decimal sign is a comma, as desktop sessions in much of Europe have it, made
// with localedef in a temporary folder (no installed locale is needed). While the object lives
// the C library formats numbers with it: in this thread, or (MakeGlobal) in the whole process,
// as a Qt application does at start. ok() is false where localedef is not available.
class CommaDecimalLocale {
 public:
  CommaDecimalLocale();
  ~CommaDecimalLocale();
  CommaDecimalLocale(const CommaDecimalLocale&) = delete;
  CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;
  bool ok() const { return locale_ != nullptr; }
  bool MakeGlobal();

 private:
  TempDir dir_;
  void* locale_ = nullptr;  // locale_t
  bool global_ = false;
};

std::string TestDataPath(const std::string& relative);
// The five real codeplugs in tests/data/codeplugs, by file name.
std::vector<std::string> RealCodeplugNames();
std::vector<uint8_t> ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// A new codeplug of a model loaded into slot `slot` of `workspace`.
void LoadBlank(Workspace& workspace, int model, int slot = 0);
// A real codeplug opened into slot `slot` exactly as Open does.
void LoadReal(Workspace& workspace, const std::string& name, int slot = 0);

}  // namespace varnholt::test
