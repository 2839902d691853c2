// radio list | query | read | write | firmware | reboot | dump-flash: the radio jobs from a terminal,
// with the log lines the Program Radio window shows and progress on stderr.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <memory>

#include "cli/CliDatabase.h"
#include "cli/CliSupport.h"
#include "workspace/ProgramSettings.h"
#include "radio/FirmwareImage.h"
#include "radio/RadioSession.h"
#include "radio/UsbDevice.h"

namespace varnholt::cli {
namespace {

constexpr const char* kUsage =
    "radio list | query | read OUT.rdt | write IN.rdt [--no-verify] | firmware FILE.bin | reboot | "
    "dump-flash OUT.bin | write-userdb [--country C]... | erase-userdb  [--device PATH]";

// Ctrl+C ends the job at the next block boundary; a second one ends the program at once.
RadioSession* g_session = nullptr;
// The first interrupt only asks the running session to cancel. It then restores the default
// action, so a second interrupt ends the process. With no session set, the first one just restores
// the default.
extern "C" void OnInterrupt(int) {
  if (g_session) g_session->RequestCancel();
  std::signal(SIGINT, SIG_DFL);
}

// Clears the handler's session when the job is over.
struct InterruptGuard {
  // The session is stored before the handler is installed, so the handler never finds the pointer
  // unset while a job runs.
  explicit InterruptGuard(RadioSession& session) {
    g_session = &session;
    std::signal(SIGINT, OnInterrupt);
  }
  // The default action comes back before the pointer is cleared. Copying is deleted because two
  // guards would restore the signal twice.
  ~InterruptGuard() {
    std::signal(SIGINT, SIG_DFL);
    g_session = nullptr;
  }
  InterruptGuard(const InterruptGuard&) = delete;
  InterruptGuard& operator=(const InterruptGuard&) = delete;
};

// Log lines and a percentage on stderr; a log line ends the percentage line first.
class TerminalJobHost final : public RadioJobHost {
 public:
  std::string dump_path;
  void Log(const std::string& line) override {
    EndProgressLine();
    std::fprintf(stderr, "%s\n", line.c_str());
  }
  // The percentage is position * 100 / kRadioProgressMaximum. When stderr is not a terminal, a
  // line is printed only when the tenth grows: going from 38 to 41 prints "progress  40%". On a
  // terminal, "\r" rewrites one line, and an unchanged percentage that is already shown is
  // skipped.
  void Progress(int position) override {
    int percent = position * 100 / kRadioProgressMaximum;
    if (percent == 0) {  // a bar reset says nothing
      percent_ = 0;
      return;
    }
    if (!terminal_) {
      // Into a file or pipe: a line per tenth, no carriage returns.
      if (percent / 10 > percent_ / 10) std::fprintf(stderr, "progress %3d%%\n", percent / 10 * 10);
      percent_ = percent;
      return;
    }
    if (percent == percent_ && progress_shown_) return;
    percent_ = percent;
    std::fprintf(stderr, "\rprogress %3d%%", percent);
    std::fflush(stderr);
    progress_shown_ = true;
  }
  // ReadFlashChipJob asks for the file here. Radio sets dump_path before it starts that job.
  std::string ChooseFlashDumpFile() override { return dump_path; }
  void EndProgressLine() {
    if (progress_shown_) std::fprintf(stderr, "\n");
    progress_shown_ = false;
  }
  ~TerminalJobHost() override { EndProgressLine(); }

 private:
  int percent_ = 0;
  bool progress_shown_ = false;
  // isatty is checked once, when the host is built.
  bool terminal_ = ::isatty(STDERR_FILENO) != 0;
};

// The pause after the radio's own commands, as the desktop program's settings give it.
uint32_t CommandPauseSetting() {
  ProgramSettings defaults;
  const std::string path = SettingsPath();
  // Without a settings path, the default pause from ProgramSettings is used. The result is then
  // passed to CommandPauseFromEnvironment.
  if (path.empty()) return defaults.radio_command_pause_ms;
  return ReadProgramSettings(IniFile::Load(path), defaults).radio_command_pause_ms;
}

int ExitFor(RadioJobResult r) {
  return r == RadioJobResult::Succeeded ? kExitOk : kExitFailure;
}

std::string DeviceJson(const UsbDeviceInfo& d) {
  JsonObject o;
  o.Add("path", d.path).Add("location", d.location).Add("description", d.description);
  o.Add("manufacturer", d.manufacturer).Add("service", d.service);
  return o.str();
}

// Chooses the radio: the one --device names, else the only one there is.
bool SelectRadio(Context& ctx, RadioSession& session, const std::string& device) {
  if (!device.empty()) {
    if (session.SelectDevicePath(device)) return true;
    ctx.prompter.Error("No radio at " + device + ". 'varnholt-cli radio list' shows the radios found.");
    return false;
  }
  if (session.usb_devices.empty()) {
    ctx.prompter.Error(
        "No radio found. Connect the radio with its programming cable and switch it on; on Linux the udev rule " +
        std::string(kUdevRuleName) + " must be installed.");
    return false;
  }
  if (session.usb_devices.size() > 1) {
    std::string list;
    for (const auto& d : session.usb_devices) list += "\n  " + d.path + "  (" + d.location + ")";
    ctx.prompter.Error("Several radios are connected; choose one with --device PATH:" + list);
    return false;
  }
  return session.SelectDevicePath(session.usb_devices[0].path);
}

int Radio(Context& ctx, const std::vector<std::string>& args) {
  std::vector<std::string> words;
  std::string device;
  bool verify = true;
  std::vector<std::string> countries;
  // Options may appear anywhere among the words. --country may repeat, and --device takes "PATH"
  // or "=PATH"; substr(9) skips the nine characters of "--device=".
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--no-verify") {
      verify = false;
    } else if (args[i] == "--country") {
      if (i + 1 >= args.size()) return UsageError(kUsage);
      countries.push_back(args[++i]);
    } else if (args[i] == "--device") {
      if (i + 1 >= args.size()) return UsageError(kUsage);
      device = args[++i];
    } else if (args[i].rfind("--device=", 0) == 0) {
      device = args[i].substr(9);
    } else {
      words.push_back(args[i]);
    }
  }
  if (words.empty()) return UsageError(kUsage);
  const std::string& sub = words[0];
  // read, write, firmware and dump-flash take one file; the single-word jobs take none. An unknown
  // word has wanted 1 but is not single, so it gets the usage error.
  size_t wanted = (sub == "read" || sub == "write" || sub == "firmware" || sub == "dump-flash") ? 2 : 1;
  const bool single =
      sub == "list" || sub == "query" || sub == "reboot" || sub == "write-userdb" || sub == "erase-userdb";
  if ((!single && wanted == 1) || words.size() != wanted) return UsageError(kUsage);
  // --no-verify is accepted only with write, and --country only with write-userdb.
  if (!verify && sub != "write") return UsageError(kUsage);
  if (!countries.empty() && sub != "write-userdb") return UsageError(kUsage);

  // The firmware file is checked before the radio is touched.
  std::vector<uint8_t> firmware;
  // The firmware file is read and the codeplug opened before the USB bus is scanned, so a bad file
  // fails without the radio being touched.
  if (sub == "firmware" && !ReadFirmwareFile(words[1], firmware, ctx.prompter)) return kExitFailure;
  if (sub == "write" && !OpenForCommand(ctx, words[1])) return kExitFailure;

  std::unique_ptr<UsbBus> bus = MakeDefaultUsbBus();
  SystemClock clock;
  TerminalJobHost host;
  RadioSession session(*bus, clock, host, ctx.prompter, ctx.beeper);
  session.command_pause_ms = CommandPauseFromEnvironment(CommandPauseSetting());
  session.ScanUsbDevices();

  // list needs no selected radio. Finding none prints a note on stderr but still exits with
  // success.
  if (sub == "list") {
    if (ctx.json) {
      std::vector<std::string> items;
      for (const auto& d : session.usb_devices) items.push_back(DeviceJson(d));
      std::printf("%s\n", JsonArray(items).c_str());
    } else {
      for (const auto& d : session.usb_devices)
        std::printf("%s\t%s\t%s\n", d.path.c_str(), d.location.c_str(), d.description.c_str());
      if (session.usb_devices.empty()) std::fprintf(stderr, "no radio found\n");
    }
    return kExitOk;
  }
  if (!SelectRadio(ctx, session, device)) return kExitFailure;
  // The guard is set only after a radio is chosen, so Ctrl+C cancels only the jobs below.
  InterruptGuard interrupt(session);

  if (sub == "query") return ExitFor(session.QueryJob());
  if (sub == "reboot") return ExitFor(session.RebootJob());
  if (sub == "erase-userdb") return ExitFor(session.EraseUserDatabaseJob());
  if (sub == "write-userdb") return WriteUserDatabaseCommand(ctx, session, host, countries);
  if (sub == "firmware") return ExitFor(session.WriteFirmwareJob(firmware));
  if (sub == "write") return ExitFor(session.WriteCodeplugJob(ctx.workspace, 0, verify));
  if (sub == "dump-flash") {
    host.dump_path = words[1];
    return ExitFor(session.ReadFlashChipJob());
  }
  // read
  ctx.workspace.SetCodeplug(0, kNoModel, "", nullptr, 0);
  if (session.ReadCodeplugJob(ctx.workspace, 0) != RadioJobResult::Succeeded) return kExitFailure;
  // The progress line is ended first, so the save messages begin on a fresh line.
  host.EndProgressLine();
  // Here any nonzero result from SaveCodeplug counts as failure.
  if (SaveCodeplug(ctx.workspace, 0, words[1], ctx.ui()) != 0) {
    ctx.prompter.Error("The codeplug read from the radio was not saved to " + words[1]);
    return kExitFailure;
  }
  std::fprintf(stderr, "codeplug saved to %s\n", words[1].c_str());
  return kExitOk;
}

const Registrar kRadio("radio", kUsage, Radio);

}  // namespace
}  // namespace varnholt::cli
