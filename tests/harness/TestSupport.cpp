#include "harness/TestSupport.h"

#include <gtest/gtest.h>
#include <locale.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <random>

namespace varnholt::test {

bool ScriptedPrompter::AskYesNo(const std::string& text, PromptIcon) {
  shown.push_back({"ask", text});
  if (answers.empty()) return false;
  bool a = answers.front();
  answers.pop_front();
  return a;
}

int ScriptedPrompter::AskChoice(const std::string& text, const std::vector<std::string>& buttons, int, PromptIcon) {
  std::string named = text;
  // Button labels are appended in brackets, so one string records both the question and the
  // answers offered.
  for (const std::string& b : buttons) named += " [" + b + "]";
  shown.push_back({"choose", named});
  if (choices.empty()) return -1;
  int c = choices.front();
  choices.pop_front();
  return c;
}

void ScriptedPrompter::ShowTimedMessage(const std::string& text, PromptIcon kind, int seconds) {
  const char* k = kind == PromptIcon::Error ? "error" : kind == PromptIcon::Warning ? "warning" : "info";
  // A non-positive duration is logged as 0.
  shown.push_back({k, text, seconds > 0 ? seconds : 0});
}

int ScriptedPrompter::Count(const std::string& kind) const {
  int n = 0;
  for (const auto& s : shown) n += s.kind == kind;
  return n;
}

void RecordingProgress::ShowStatus(const std::string& text, int pos, int max) {
  statuses.push_back(text);
  position = pos;
  // A maximum of 0 or less keeps the previous one.
  if (max > 0) maximum = max;
  visible = true;
}
void RecordingProgress::SetProgress(int pos, int max) {
  position = pos;
  if (max > 0) maximum = max;
  visible = true;
}
void RecordingProgress::HideProgress() {
  position = 0;
  visible = false;
  ++hides;
}

TempDir::TempDir() {
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  // create_directory returns false when the name already exists, so a new random suffix is tried
  // until one is free.
  for (;;) {
    path_ = base / ("varnholt-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    if (std::filesystem::create_directory(path_)) break;
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  // Owner rights are restored first so remove_all can clear folders a test made read-only; errors
  // are ignored through ec.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

CommaDecimalLocale::CommaDecimalLocale() {
  {
    std::ofstream source(dir_.file("source"));
    // Decimal point U+002C is a comma and thousands separator U+002E a full stop.
    source << "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\ngrouping 3;3\nEND LC_NUMERIC\n";
  }
  // Only the number category; the others are left out on purpose (-c), which keeps it quick.
  const std::string command = "localedef -c -i '" + dir_.file("source") + "' -f ANSI_X3.4-1968 '" +
                              dir_.file("varnholtcomma") + "' >/dev/null 2>&1";
  // Only a failure to start the shell returns here; if localedef itself fails, newlocale below
  // returns null.
  if (std::system(command.c_str()) == -1) return;
  ::setenv("LOCPATH", dir_.path().c_str(), 1);
  locale_ = ::newlocale(LC_NUMERIC_MASK, "varnholtcomma", static_cast<locale_t>(0));
  // uselocale changes only the calling thread; MakeGlobal sets the process-wide numeric category
  // as well.
  if (locale_) ::uselocale(static_cast<locale_t>(locale_));
}

bool CommaDecimalLocale::MakeGlobal() {
  global_ = ok() && std::setlocale(LC_NUMERIC, "varnholtcomma") != nullptr;
  return global_;
}

CommaDecimalLocale::~CommaDecimalLocale() {
  // The destructor undoes both: the global category goes back to "C" and the thread returns to the
  // global locale before the object is freed.
  if (global_) std::setlocale(LC_NUMERIC, "C");
  if (locale_) {
    ::uselocale(LC_GLOBAL_LOCALE);
    ::freelocale(static_cast<locale_t>(locale_));
  }
  ::unsetenv("LOCPATH");
}

std::string TestDataPath(const std::string& relative) {
  return std::string(VARNHOLT_TEST_DATA) + "/" + relative;
}

std::vector<std::string> RealCodeplugNames() {
  return {"barc_BARC_ver1.6.0.rdt", "echicken_default1.rdt", "yeyus_04_Oct_2017.rdt", "yeyus_MD2017-G0NEF-UK.rdt",
          "yeyus_usa_codeplug.rdt"};
}

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void LoadBlank(Workspace& workspace, int model, int slot) {
  FakeUi ui;
  int saved = workspace.selected_slot;
  workspace.selected_slot = slot;
  // NewCodeplug builds into the selected slot, so the requested slot is selected for the call and
  // the previous choice restored afterwards.
  ASSERT_EQ(NewCodeplug(workspace, model, ui.ui()), 0);
  workspace.selected_slot = saved;
}

void LoadReal(Workspace& workspace, const std::string& name, int slot) {
  FakeUi ui;
  ASSERT_EQ(OpenCodeplugFile(workspace, slot, TestDataPath("codeplugs/" + name), true, ui.ui()), 0) << name;
}

}  // namespace varnholt::test
