/*
 * Implements the shared command-line plumbing: terminal versions of the core's prompt and progress
 * interfaces, a command registry that static Registrar objects fill before main runs, helpers that
 * open a codeplug or check output paths, and a small JSON writer. Questions, messages, progress
 * and notices all go to stderr, so stdout carries only command results. JsonObject, JsonArray and
 * JsonIntArray return text fragments that callers nest, and AddRaw and JsonArray insert their
 * inputs as already-formed JSON. The import helpers give the same changes and skipped lines either
 * as JSON arrays or as indented text lines.
 */
#include "cli/CliSupport.h"

#include <unistd.h>

#include <iostream>

#include "support/AtomicFile.h"

namespace varnholt::cli {

// The question is always printed first. --yes answers before any input is read, and a stdin that
// is not a terminal answers No, so scripts never block waiting for input. The icon is ignored.
bool TerminalPrompter::AskYesNo(const std::string& text, PromptIcon) {
  std::fprintf(stderr, "%s\n", text.c_str());
  if (assume_yes) {
    std::fprintf(stderr, "[Yes/No] Yes (--yes)\n");
    return true;
  }
  if (!::isatty(STDIN_FILENO)) {
    std::fprintf(stderr, "[Yes/No] No (not a terminal; give --yes to answer Yes)\n");
    return false;
  }
  std::fprintf(stderr, "[y/N] ");
  std::fflush(stderr);
  std::string answer;
  // End of input counts as No. Only the five exact spellings below mean Yes; an empty line or " y"
  // gives the default No.
  if (!std::getline(std::cin, answer)) return false;
  return answer == "y" || answer == "Y" || answer == "yes" || answer == "Yes" || answer == "YES";
}

void TerminalPrompter::Error(const std::string& text) {
  std::fprintf(stderr, "error: %s\n", text.c_str());
}
void TerminalPrompter::Warning(const std::string& text) {
  std::fprintf(stderr, "warning: %s\n", text.c_str());
}
void TerminalPrompter::Info(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
}

// Whether stderr is a terminal is checked once here; Draw relies on this flag for the whole run.
TerminalProgress::TerminalProgress() : terminal_(::isatty(STDERR_FILENO) != 0) {}

void TerminalProgress::Notice(const std::string& text) {
  // Erases the partly drawn progress line (carriage return, then erase to end of line) so the
  // notice starts at column 0. The next Draw writes the bar again below it.
  if (shown_) std::fprintf(stderr, "\r\033[K");
  shown_ = false;
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
}

void TerminalProgress::ShowStatus(const std::string& text, int position, int maximum) {
  // An empty text keeps the previous label and a maximum of zero or less keeps the previous
  // maximum, so callers can update only the position.
  if (!text.empty()) text_ = text;
  if (maximum > 0) maximum_ = maximum;
  position_ = position;
  Draw();
}

void TerminalProgress::SetProgress(int position, int maximum) {
  if (maximum > 0) maximum_ = maximum;
  position_ = position;
  Draw();
}

void TerminalProgress::HideProgress() {
  if (shown_) std::fprintf(stderr, "\r\033[K");
  shown_ = false;
  text_.clear();
  position_ = maximum_ = 0;
}

void TerminalProgress::Draw() {
  // Redirected output gets only the result, not a stream of carriage returns.
  if (!terminal_) return;
  // The product is taken in long long so that 100 times a large position cannot overflow int. For
  // example, position 3 of maximum 8 gives 300 / 8 = 37 and draws " 37%".
  int percent = maximum_ > 0 ? static_cast<int>(100LL * position_ / maximum_) : 0;
  std::fprintf(stderr, "\r%s %3d%%", text_.c_str(), percent);
  std::fflush(stderr);
  shown_ = true;
}

namespace {
// A function-local static is built on first use, so Registrar objects in other files can register
// during static initialisation whatever order those files are initialised in.
std::vector<Command>& Registry() {
  static std::vector<Command> commands;
  return commands;
}
}  // namespace

Registrar::Registrar(const char* name, const char* usage, Handler run) {
  Registry().push_back({name, usage, run});
}
const std::vector<Command>& Commands() {
  return Registry();
}

bool OpenForCommand(Context& ctx, const std::string& path) {
  // A code of -2 prints the no-such-file message here; any other negative code returns false
  // without printing anything in this function.
  int rc = OpenCodeplugFile(ctx.workspace, 0, path, true, ctx.ui());
  if (rc == -2) ctx.prompter.Error("Could not open the code plug file ..\n\n" + path + "\n\n(no such file)");
  if (rc < 0) return false;
  // On success the opened slot 0 becomes the selected slot for the command.
  ctx.workspace.selected_slot = 0;
  return true;
}

std::FILE* ReportStream(const std::string& out) {
  return IsStreamPath(out) ? stderr : stdout;
}

bool OutputIsInput(Context& ctx, const std::string& out, std::initializer_list<std::string> inputs) {
  for (const std::string& in : inputs) {
    // Inputs are checked in order and the first match is reported; the check stops there.
    if (!IsSameFile(out, in)) continue;
    ctx.prompter.Error("The output " + out + " is the input " + in +
                       "; writing it would destroy what is being read. Nothing was written.");
    return true;
  }
  return false;
}

int UsageError(const char* usage) {
  std::fprintf(stderr, "usage: varnholt-cli %s\n", usage);
  return kExitUsage;
}

namespace {
// Appends a quoted JSON string; runs of plain characters are copied at once.
void AppendJsonString(std::string& out, std::string_view s) {
  out += '"';
  size_t plain = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // Bytes 0x20 and above, other than the quote and backslash, stay in the pending run. This
    // includes bytes of 0x80 and above, so UTF-8 text passes through unchanged.
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    // Copies the pending plain run before the escape; plain then marks where the next run starts.
    out.append(s.data() + plain, i - plain);
    plain = i + 1;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default: {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04x", c);
        out += buf;
      }
    }
  }
  out.append(s.data() + plain, s.size() - plain);
  out += '"';
}
}  // namespace

std::string JsonString(std::string_view s) {
  std::string out;
  AppendJsonString(out, s);
  return out;
}

void JsonObject::Key(std::string_view key) {
  // Every pair except the first is preceded by a comma and a space. The key is escaped like a
  // string value.
  if (!body_.empty()) body_ += ", ";
  AppendJsonString(body_, key);
  body_ += ": ";
}
JsonObject& JsonObject::Add(std::string_view key, std::string_view value) {
  Key(key);
  AppendJsonString(body_, value);
  return *this;
}
JsonObject& JsonObject::Add(std::string_view key, long long value) {
  Key(key);
  body_ += std::to_string(value);
  return *this;
}
JsonObject& JsonObject::Add(std::string_view key, bool value) {
  Key(key);
  body_ += value ? "true" : "false";
  return *this;
}
// The json text is inserted as it is, so it must already be valid JSON, for example the output of
// JsonArray or str().
JsonObject& JsonObject::AddRaw(std::string_view key, std::string_view json) {
  Key(key);
  body_ += json;
  return *this;
}
JsonObject& JsonObject::AddNull(std::string_view key) {
  Key(key);
  body_ += "null";
  return *this;
}

std::string JsonArray(const std::vector<std::string>& items) {
  size_t total = 2;
  // Reserves two bytes for the brackets and three per item for the ",\n " separator, which is one
  // more than the final item needs. Items are raw JSON; for example, a and b give "[a,\n b]".
  for (const std::string& item : items) total += item.size() + 3;
  std::string out;
  out.reserve(total);
  out += "[";
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += ",\n ";
    out += items[i];
  }
  return out + "]";
}

std::string JsonIntArray(const std::vector<int>& values) {
  std::string out = "[";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) out += ", ";
    out += std::to_string(values[i]);
  }
  return out + "]";
}

void AddImportDetails(JsonObject& o, const ImportCounts& counts) {
  std::vector<std::string> changed;
  for (const ImportedValueChange& c : counts.changed)
    changed.push_back(
        JsonObject().Add("channel", c.record).Add("field", c.field).Add("from", c.from).Add("to", c.to).str());
  std::vector<std::string> skipped;
  for (const std::string& l : counts.skipped_lines) skipped.push_back(JsonString(l));
  // Both keys are always added; an import without changes or skipped lines gives "[]" for each.
  o.AddRaw("changed", JsonArray(changed)).AddRaw("skipped_lines", JsonArray(skipped));
}

void PrintImportDetails(std::FILE* out, const ImportCounts& counts) {
  for (const ImportedValueChange& c : counts.changed) std::fprintf(out, "  changed: %s\n", c.Text().c_str());
  for (const std::string& l : counts.skipped_lines) std::fprintf(out, "  skipped: %s\n", l.c_str());
}

}  // namespace varnholt::cli
