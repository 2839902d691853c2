// Shared pieces of varnholt-cli: command registration, terminal implementations of the core's
// interfaces, JSON output.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "formats/ChannelCsv.h"
#include "support/UserInterfaces.h"
#include "workspace/CodeplugFile.h"
#include "workspace/Workspace.h"

namespace varnholt::cli {

// Questions go to the terminal when stdin is one; otherwise they are answered No unless
// --yes was given. Messages go to stderr.
class TerminalPrompter final : public Prompter {
 public:
  bool assume_yes = false;
  bool AskYesNo(const std::string& text, PromptIcon icon) override;
  void Error(const std::string& text) override;
  void Warning(const std::string& text) override;
  void Info(const std::string& text) override;
};

// Progress as a single updating line on stderr, drawn only when stderr is a terminal; it is
// cleared when the work ends. Notices (a wait for another process) are a line of their own,
// also when redirected.
class TerminalProgress final : public ProgressSink {
 public:
  TerminalProgress();
  void Notice(const std::string& text);
  void ShowStatus(const std::string& text, int position, int maximum) override;
  void SetProgress(int position, int maximum) override;
  void HideProgress() override;

 private:
  void Draw();
  std::string text_;
  int position_ = 0;
  int maximum_ = 0;
  bool shown_ = false;
  bool terminal_ = false;
};

class OptionKeyboard final : public KeyboardState {
 public:
  bool ctrl_alt = false;
  bool CtrlAndAltHeld() override { return ctrl_alt; }
};

struct Context {
  Workspace workspace;
  TerminalPrompter prompter;
  TerminalProgress progress;
  NoBeeper beeper;
  OptionKeyboard keyboard;
  bool json = false;
  FileOpsUi ui() { return FileOpsUi{prompter, beeper, keyboard}; }
};

using Handler = int (*)(Context& ctx, const std::vector<std::string>& args);

struct Command {
  const char* name;
  const char* usage;
  Handler run;
};

// Commands register themselves from their own source files.
struct Registrar {
  Registrar(const char* name, const char* usage, Handler run);
};
const std::vector<Command>& Commands();

// Opens a codeplug into slot 0 exactly as the Open button does; prints the error and returns
// false on failure.
bool OpenForCommand(Context& ctx, const std::string& path);

// Exit codes.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

int UsageError(const char* usage);

// Where a command's own report goes: standard error when the file it writes is standard output
// ("-"), so the written data stays clean.
std::FILE* ReportStream(const std::string& out);

// True, after printing why, when `out` is the same file (device and inode) as one of the
// command's inputs: writing it would destroy what is being read.
bool OutputIsInput(Context& ctx, const std::string& out, std::initializer_list<std::string> inputs);

// ---- JSON ----
std::string JsonString(std::string_view utf8);

class JsonObject {
 public:
  JsonObject& Add(std::string_view key, std::string_view value);
  JsonObject& Add(std::string_view key, const char* value) { return Add(key, std::string_view(value)); }
  JsonObject& Add(std::string_view key, long long value);
  JsonObject& Add(std::string_view key, int value) { return Add(key, static_cast<long long>(value)); }
  JsonObject& Add(std::string_view key, bool value);
  JsonObject& AddRaw(std::string_view key, std::string_view json);
  JsonObject& AddNull(std::string_view key);
  std::string str() const { return "{" + body_ + "}"; }

 private:
  void Key(std::string_view key);
  std::string body_;
};

std::string JsonArray(const std::vector<std::string>& items_json);

// Adds "changed" (channel, field, from, to) and "skipped_lines" of an import to a JSON object,
// and prints the same as lines of text.
void AddImportDetails(JsonObject& o, const ImportCounts& counts);
void PrintImportDetails(std::FILE* out, const ImportCounts& counts);
std::string JsonIntArray(const std::vector<int>& values);

}  // namespace varnholt::cli
