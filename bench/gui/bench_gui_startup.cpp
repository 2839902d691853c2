// Start-up to a painted main window with four UV-class codeplugs reopened from the settings.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstring>

#include "app/MainWindow.h"
#include "databases/DmrIdDatabase.h"
#include "databases/RepeaterDatabase.h"
#include "editors/DmrIdBrowser.h"
#include "editors/RepeatersPage.h"
#include "support/IniFile.h"

namespace {
// Stands in for the prompter during start-up. Every yes/no question is answered no, and errors,
// warnings and infos are dropped, so no message box can block a timed start-up.
class Quiet final : public varnholt::Prompter {
 public:
  bool AskYesNo(const std::string&, varnholt::PromptIcon) override { return false; }
  void Error(const std::string&) override {}
  void Warning(const std::string&) override {}
  void Info(const std::string&) override {}
};
// File dialogs return an empty QString and PickModel returns a value-initialised choice, so no
// modal dialog opens while the window starts.
class NoDialogs final : public varnholt::MainDialogs {
 public:
  QString OpenFileName(QWidget*, const QString&) override { return {}; }
  QString SaveFileName(QWidget*, const QString&) override { return {}; }
  varnholt::NewModelChoice PickModel(QWidget*, const QPoint&) override { return {}; }
};

// The window with quiet services, shown and through its start-up.
struct StartedWindow {
  // Members are built in declaration order, so the services exist before window, which is declared
  // last and receives them by reference. Moving window above them would hand it unbuilt objects.
  StartedWindow(varnholt::Workspace& workspace, const std::string& ini_path, const QString& dir)
      : window(workspace, prompter, beeper, keyboard, clock, dialogs,
               varnholt::MainWindowOptions{QString::fromStdString(ini_path), dir}) {
    // The window is shown before waiting. The loop spins without a time limit until StartupDone is
    // true, so a start-up that never finishes stops the benchmark here.
    window.show();
    while (!window.StartupDone()) QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  Quiet prompter;
  varnholt::NoBeeper beeper;
  varnholt::NoKeyboard keyboard;
  varnholt::SystemClock clock;
  NoDialogs dialogs;
  varnholt::MainWindow window;
};
}  // namespace

// Each pass builds a fresh Workspace and window from an INI that lists one codeplug four times. It
// is timed up to the first repaint, and the destructors at the end of the pass run while timing is
// on.
static void BM_StartupWithFourUvCodeplugs(benchmark::State& state) {
  using namespace varnholt;
  QTemporaryDir dir;
  std::string ini_path = QDir(dir.path()).filePath("varnholt.ini").toStdString();
  std::string plug = std::string(VARNHOLT_TEST_DATA) + "/codeplugs/barc_BARC_ver1.6.0.rdt";
  IniFile ini;
  // The keys File0 to File3 in section CodePlug all name the same file, so four slots reopen it.
  for (int i = 0; i < 4; ++i) ini.Set("CodePlug", "File" + std::to_string(i), plug);
  ini.Save(ini_path);
  for (auto _ : state) {
    // The templates are built by Workspace before the window: part of start-up.
    Workspace workspace;
    StartedWindow started(workspace, ini_path, dir.path());
    MainWindow& window = started.window;
    // repaint paints at once, and processEvents then handles whatever the paint queued.
    window.repaint();
    QCoreApplication::processEvents();
    // Only hiding the window is left out of the time.
    state.PauseTiming();
    window.hide();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartupWithFourUvCodeplugs)->Unit(benchmark::kMillisecond)->Iterations(10);

// A data folder holding a 1,000,000-entry DMR ID cache and a 20,000-repeater cache, made once.
static QString LargeCacheFolder() {
  // Both statics live until program exit, so the caches are written once and shared by every run.
  // The lambda runs on the first call only.
  static QTemporaryDir dir;
  static bool made = [] {
    using namespace varnholt;
    std::vector<DmrIdEntry> users;
    users.reserve(1000000);
    for (int i = 0; i < 1000000; ++i) {
      DmrIdEntry e = MakeDmrIdEntry(1000001 + i);
      // For i = 27 the callsign is "Q7ABB": 27 % 10 gives 7, and 27 % 26 gives 1, which makes 'B'.
      SetEntryText(e.callsign, "Q" + std::to_string(i % 10) + "AB" + static_cast<char>('A' + i % 26));
      SetEntryText(e.name, "Name" + std::to_string(i));
      SetEntryText(e.city, "City" + std::to_string(i % 5003));
      // Entries whose i divides by 3 get "United States"; the other two thirds get "Germany".
      SetEntryText(e.country, i % 3 ? "Germany" : "United States");
      users.push_back(e);
    }
    DmrIdDatabase db;
    db.Assign(std::move(users));
    db.SaveDmrDatabaseFile(DmrDatabasePath(dir.path().toStdString()));
    std::vector<RepeaterEntry> repeaters(20000);
    for (int i = 0; i < 20000; ++i) {
      RepeaterEntry& r = repeaters[static_cast<size_t>(i)];
      // Zeroing the record first means every field not set below is zero in the saved file.
      std::memset(&r, 0, sizeof r);
      r.id = 100000 + i;
      SetEntryText(r.callsign, "R" + std::to_string(i) + "XY");
      SetEntryText(r.country, i % 2 ? "Germany" : "Poland");
      // Channels repeat every 2000 entries in 12.5 kHz steps. For example, i = 2001 gives
      // 430000000 + 1 × 12500 = 430012500.
      r.frequency = 430000000 + (i % 2000) * 12500;
      r.offset = -7600000;
    }
    RepeaterDatabase rdb;
    rdb.Assign(std::move(repeaters));
    rdb.SaveRepeaterDatabaseFile((dir.path() + "/" + kRepeaterCacheFileName).toStdString());
    return true;
  }();
  (void)made;
  return dir.path();
}

// From the window's construction to an event loop that answers at once (a zero timer fires),
// with the two database pages holding large caches. The caches' arrival is reported apart, with
// the longest time the event loop did not come round meanwhile.
static void BM_StartupWithLargeCaches(benchmark::State& state) {
  using namespace varnholt;
  // The cache folder is built before the loop, so its cost is never timed.
  const QString data = LargeCacheFolder();
  QTemporaryDir dir;
  const std::string ini_path = QDir(dir.path()).filePath("varnholt.ini").toStdString();
  // arrived_ms is summed and later averaged, while stall_ms keeps the largest value seen over all
  // passes.
  double arrived_ms = 0;
  double stall_ms = 0;
  for (auto _ : state) {
    // The clock starts before the Workspace, so the arrival time includes window start-up and not
    // only loading the caches.
    QElapsedTimer clock_from_start;
    clock_from_start.start();
    Workspace workspace;
    workspace.data_directory = data.toStdString();
    StartedWindow started(workspace, ini_path, dir.path());
    MainWindow& window = started.window;
    bool answered = false;
    // A zero timer fires only once the event loop dispatches events again, so answered marks the
    // moment the loop responds.
    QTimer::singleShot(0, &window, [&answered] { answered = true; });
    while (!answered) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    state.PauseTiming();
    auto* users = window.findChild<DmrIdBrowser*>();
    auto* repeaters = window.findChild<RepeatersPage*>();
    // While the caches arrive, the longest time the event loop does not come round.
    QElapsedTimer since_tick;
    since_tick.start();
    QTimer ticker;
    // The ticker fires every 1 ms and records the time since its last tick. A 40 ms block in
    // loading therefore shows as a tick gap of about 40.
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { stall_ms = std::max(stall_ms, static_cast<double>(since_tick.restart())); });
    ticker.start();
    // Each call handles events for at most 50 ms before both load flags are checked again.
    while (!users->DatabaseLoaded() || !repeaters->DatabaseLoaded())
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    arrived_ms += static_cast<double>(clock_from_start.elapsed());
    ticker.stop();
    window.hide();
    state.ResumeTiming();
  }
  state.counters["caches_arrived_ms"] = arrived_ms / static_cast<double>(state.iterations());
  state.counters["longest_stall_ms"] = stall_ms;
}
BENCHMARK(BM_StartupWithLargeCaches)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
  // Uses the offscreen platform unless one is already set, so the benchmark runs without a
  // display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Test mode points the standard writable locations at test folders, keeping real user settings
  // out of the run.
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  QApplication::setApplicationName("Varnholt");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
