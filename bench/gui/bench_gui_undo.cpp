// Undo and redo of deleting 100 channels on a full UV-class codeplug in the main window, with
// every page refreshed as after any undo.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "ChannelsBenchFixture.h"
#include "app/MainWindow.h"
#include "app/TabStrip.h"
#include "app/UndoController.h"

namespace varnholt::bench {
namespace {

// Time stands at 0 and SleepMs returns at once, so nothing in the window waits on real time.
class StillClock final : public Clock {
 public:
  uint64_t NowMs() override { return 0; }
  void SleepMs(uint32_t) override {}
};

class NoDialogs final : public MainDialogs {
 public:
  QString OpenFileName(QWidget*, const QString&) override { return {}; }
  QString SaveFileName(QWidget*, const QString&) override { return {}; }
  NewModelChoice PickModel(QWidget*, const QPoint&) override { return {}; }
};

// dir, workspace and the services are declared before window, so they are built before it and
// destroyed after it.
struct WindowUnderTest {
  QTemporaryDir dir;
  Workspace workspace;
  YesPrompter prompter;
  NoBeeper beeper;
  NoKeyboard keyboard;
  StillClock clock;
  NoDialogs dialogs;
  std::unique_ptr<MainWindow> window;
  std::vector<uint8_t> pristine;
  std::vector<uint8_t> deleted;

  // The order sets up one undo step. Start-up ends, the codeplug is filled and copied to pristine,
  // history is reset, then 100 channels are deleted, copied to deleted and committed. Undo then
  // yields pristine and Redo yields deleted.
  WindowUnderTest() {
    window = std::make_unique<MainWindow>(workspace, prompter, beeper, keyboard, clock, dialogs,
                                          MainWindowOptions{dir.filePath("varnholt.ini"), dir.path()});
    window->resize(1200, 800);
    window->show();
    while (!window->StartupDone()) QApplication::processEvents();
    FillFullUvCodeplug(workspace);
    pristine = workspace.Slot(0)->image;
    // Resetting after the fill makes the filled image the base of the history, so the fill is not
    // itself a step.
    window->undo()->Reset(0);
    window->pageControl()->setCurrentIndex(kPageChannels);
    window->RefreshAllPages();
    QApplication::processEvents();
    std::vector<int> sel = HundredSelection();
    DeleteSelectedChannels(*workspace.Slot(0), sel, nullptr);
    deleted = workspace.Slot(0)->image;
    // Records the delete now, so the history holds it before any benchmark calls Undo.
    window->undo()->CommitNow();
  }
  void Settle() {
    // Three passes give refreshes queued by the previous pass a turn to run.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
};

// Made on first use and destroyed by main() while the QApplication still exists (a
// function-local static would outlive it and crash the program at exit).
std::unique_ptr<WindowUnderTest> fixture;
WindowUnderTest& Window() {
  // The fixture is built on the first call, so both benchmarks share one window and one history.
  if (!fixture) fixture = std::make_unique<WindowUnderTest>();
  return *fixture;
}
void ReleaseFixture() {
  fixture.reset();
}

// Undo and its refresh are timed. The check and the Redo run paused, so each pass starts again
// from the deleted image.
void BM_UndoDeleteHundredChannelsWithRefresh(benchmark::State& state) {
  WindowUnderTest& w = Window();
  for (auto _ : state) {
    w.window->undo()->Undo();
    w.Settle();
    state.PauseTiming();
    if (w.workspace.Slot(0)->image != w.pristine) state.SkipWithError("undo did not restore the image");
    w.window->undo()->Redo();
    w.Settle();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_UndoDeleteHundredChannelsWithRefresh)->Unit(benchmark::kMillisecond);

// This mirrors the undo benchmark: Undo runs paused and only Redo with its refresh is timed, so
// each pass redoes the same step.
void BM_RedoDeleteHundredChannelsWithRefresh(benchmark::State& state) {
  WindowUnderTest& w = Window();
  for (auto _ : state) {
    state.PauseTiming();
    w.window->undo()->Undo();
    w.Settle();
    state.ResumeTiming();
    w.window->undo()->Redo();
    w.Settle();
    state.PauseTiming();
    if (w.workspace.Slot(0)->image != w.deleted) state.SkipWithError("redo did not repeat the delete");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RedoDeleteHundredChannelsWithRefresh)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnholt::bench

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The fixture is released here, before app leaves scope at return.
  varnholt::bench::ReleaseFixture();
  return 0;
}
