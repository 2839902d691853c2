// settings, set: the radio-wide settings from a terminal, by the keys of the setting tables.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "cli/CliSupport.h"
#include "codeplug/ButtonsBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/GeneralSettingsBlock.h"
#include "codeplug/MenusBlock.h"

namespace varnholt::cli {
namespace {

constexpr const char* kSettingsUsage = "settings [--json] FILE";
constexpr const char* kSetUsage = "set [--yes] IN OUT KEY=VALUE...";

// Every setting the slot's model has, in page order: general, buttons, menus.
std::vector<const SettingDef*> SettingsOf(int model) {
  std::vector<const SettingDef*> out;
  for (const SettingDef& d : kGeneralSettings)
    if (SettingApplies(d, model)) out.push_back(&d);
  for (const SettingDef& d : ButtonSettings(model)) out.push_back(&d);
  for (const SettingDef& d : MenuSettings()) out.push_back(&d);
  return out;
}

// A linear search over the same order as SettingsOf, so the first key found wins. It returns
// nullptr when the model has no such key.
const SettingDef* FindKey(int model, std::string_view key) {
  for (const SettingDef* d : SettingsOf(model))
    if (d->key == key) return d;
  return nullptr;
}

// "number_key_0" ... "number_key_9": the key's index, or -1.
int NumberKeyIndex(std::string_view key) {
  constexpr std::string_view stem = "number_key_";
  // Example: "number_key_7" has the stem plus one character and gives 7. "number_key_10" is one
  // character too long and gives -1.
  if (key.size() != stem.size() + 1 || key.substr(0, stem.size()) != stem) return -1;
  char c = key.back();
  return c >= '0' && c <= '9' ? c - '0' : -1;
}

// Uses cells 1 to 4 of the one-touch row; cell 0 is not read here.
std::string OneTouchJson(const Codeplug& s, int k) {
  auto cells = OneTouchRowTexts(s, k);
  JsonObject o;
  o.Add("mode", Utf16ToUtf8(cells[1]));
  o.Add("contact", Utf16ToUtf8(cells[2]));
  o.Add("call_type", Utf16ToUtf8(cells[3]));
  o.Add("message", Utf16ToUtf8(cells[4]));
  return o.str();
}

// Takes exactly one file. In JSON, Number settings are written as integers, DmrId settings as an
// integer or null when their text is blank, and all others as text. The number keys and one-touch
// rows follow the table settings.
int Settings(Context& ctx, const std::vector<std::string>& args) {
  if (args.size() != 1) return UsageError(kSettingsUsage);
  if (!OpenForCommand(ctx, args[0])) return kExitFailure;
  const Codeplug& s = ctx.workspace.slot_list[0];
  std::vector<const SettingDef*> defs = SettingsOf(s.model);
  if (ctx.json) {
    JsonObject o;
    for (const SettingDef* d : defs) {
      std::string text = SettingText(s, *d);
      if (d->kind == SettingKind::Number)
        o.Add(d->key, static_cast<long long>(ReadSettingValue(s, *d)));
      else if (d->kind == SettingKind::DmrId && text.empty())
        o.AddNull(d->key);
      else if (d->kind == SettingKind::DmrId)
        o.Add(d->key, std::stoll(text));
      else
        o.Add(d->key, text);
    }
    for (int k = 0; k < kNumberKeyCount; ++k)
      o.Add("number_key_" + std::to_string(k), static_cast<long long>(NumberKeyContact(s, k)));
    std::vector<std::string> touches;
    for (int k = 0; k < kOneTouchCount; ++k) touches.push_back(OneTouchJson(s, k));
    o.AddRaw("one_touch", JsonArray(touches));
    std::printf("%s\n", o.str().c_str());
    return kExitOk;
  }
  for (const SettingDef* d : defs) std::printf("%-27s %s\n", std::string(d->key).c_str(), SettingText(s, *d).c_str());
  for (int k = 0; k < kNumberKeyCount; ++k)
    std::printf("number_key_%d                %d %s\n", k, NumberKeyContact(s, k),
                Utf16ToUtf8(NumberKeyText(s, k)).c_str());
  for (int k = 0; k < kOneTouchCount; ++k) {
    auto cells = OneTouchRowTexts(s, k);
    // One-touch rows are numbered from 1 while number keys start at 0. Empty cells after the mode
    // are left out of the line.
    std::printf("one_touch_%d                 %s", k + 1, Utf16ToUtf8(cells[1]).c_str());
    for (int c = 2; c < 5; ++c)
      if (!cells[c].empty()) std::printf(" | %s", Utf16ToUtf8(cells[c]).c_str());
    std::printf("\n");
  }
  return kExitOk;
}

// Reads the file raw into a buffer the size of the slot's current image. A short read, or any byte
// beyond that size, fails. The bytes are then loaded back into slot 0 with the same model and file
// name.
bool ReloadUntouched(Context& ctx, const std::string& path) {
  Codeplug& s = ctx.workspace.slot_list[0];
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> raw(s.image.size());
  if (!in.read(reinterpret_cast<char*>(raw.data()), static_cast<std::streamsize>(raw.size())) ||
      in.peek() != std::char_traits<char>::eof()) {
    ctx.prompter.Error("Could not read the file ..\n\n" + path);
    return false;
  }
  // The name and model are copied into locals before slot 0, which s refers to, is handed to
  // SetCodeplug.
  std::string name = s.file_name;
  int model = s.model;
  return ctx.workspace.SetCodeplug(0, model, name, raw.data(), static_cast<long long>(raw.size())) == 0;
}

// Expects IN OUT KEY=VALUE.... Each assignment needs an '=' and a non-empty key, so "=5" is
// rejected while "key=" passes with an empty value. All pairs are applied to slot 0 before
// anything is saved.
int Set(Context& ctx, const std::vector<std::string>& args) {
  if (args.size() < 3) return UsageError(kSetUsage);
  // Check the shape of every assignment before touching any file.
  for (size_t i = 2; i < args.size(); ++i)
    if (args[i].find('=') == std::string::npos || args[i].front() == '=') {
      std::fprintf(stderr, "varnholt-cli: '%s' is not KEY=VALUE\n", args[i].c_str());
      return UsageError(kSetUsage);
    }
  if (!OpenForCommand(ctx, args[0])) return kExitFailure;
  // Opening tidies names; `set` must change only the fields it names, so it edits the bytes
  // exactly as they are in the file.
  if (!ReloadUntouched(ctx, args[0])) return kExitFailure;
  Codeplug& s = ctx.workspace.slot_list[0];
  int unknown = 0, bad = 0;
  for (size_t i = 2; i < args.size(); ++i) {
    size_t eq = args[i].find('=');
    std::string key = args[i].substr(0, eq);
    std::string value = args[i].substr(eq + 1);
    // number_key_N keys are handled before the table lookup. The value must be 0 for none or a
    // contact number up to the codeplug's contact capacity.
    if (int nk = NumberKeyIndex(key); nk >= 0) {
      std::optional<long long> n = ParseIntegerSaturated(value);
      int cap = ContactCapacity(s);
      if (!n || *n < 0 || *n > cap) {
        std::fprintf(stderr, "%s: \"%s\" is not accepted; give a contact number from 1 to %d, or 0 for none\n",
                     key.c_str(), value.c_str(), cap);
        ++bad;
        continue;
      }
      SetNumberKeyContact(s, nk, static_cast<int>(*n));
      continue;
    }
    const SettingDef* d = FindKey(s.model, key);
    if (!d) {
      std::fprintf(stderr, "varnholt-cli: unknown setting '%s' for the %s; `settings FILE` lists the keys\n",
                   key.c_str(), ModelShortName(s.model).c_str());
      // Unknown keys and bad values are counted and the loop goes on, so every problem is reported
      // in one run.
      ++unknown;
      continue;
    }
    SettingResult r = ApplySettingText(s, *d, value);
    if (!r.ok) ++bad;
    // ApplySettingText may return a message even when it succeeds, and that message is printed
    // too.
    if (!r.message.empty()) std::fprintf(stderr, "%s\n", r.message.c_str());
  }
  if (unknown || bad) {
    std::fprintf(stderr, "varnholt-cli: nothing written\n");
    // Nothing is saved when any pair failed. Unknown keys alone give the usage exit; any rejected
    // value gives a failure, e.g. one unknown key plus one bad value exits as a failure.
    return unknown && !bad ? kExitUsage : kExitFailure;
  }
  if (SaveCodeplug(ctx.workspace, 0, args[1], ctx.ui()) < 0) return kExitFailure;
  return kExitOk;
}

// Both commands are registered when static objects are constructed.
Registrar settings_cmd("settings", kSettingsUsage, Settings);
Registrar set_cmd("set", kSetUsage, Set);

}  // namespace
}  // namespace varnholt::cli
