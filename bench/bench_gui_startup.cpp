// Start-up to a painted main window with four UV-class codeplugs reopened from the settings.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "app/MainWindow.h"
#include "codeplug/IniFile.h"

namespace {
// Answers no to every question and drops all messages, so start-up never waits on a prompt.
class Quiet final : public varnholt::Prompter {
 public:
  bool AskYesNo(const std::string&, varnholt::PromptIcon) override { return false; }
  void Error(const std::string&) override {}
  void Warning(const std::string&) override {}
  void Info(const std::string&) override {}
};
// Every file dialog returns an empty name and the model picker returns a default choice.
class NoDialogs final : public varnholt::MainDialogs {
 public:
  QString OpenFileName(QWidget*, const QString&) override { return {}; }
  QString SaveFileName(QWidget*, const QString&) override { return {}; }
  varnholt::NewModelChoice PickModel(QWidget*, const QPoint&) override { return {}; }
};
}  // namespace

// Writes an ini that lists the same codeplug four times under CodePlug File0 to File3. Each round
// then builds a fresh Workspace and MainWindow from that ini, spins the event loop until start-up
// is done, repaints, and hides the window outside the timing.
static void BM_StartupWithFourUvCodeplugs(benchmark::State& state) {
  using namespace varnholt;
  // QTemporaryDir removes its folder when the benchmark function returns. The window receives the
  // folder's path as well.
  QTemporaryDir dir;
  std::string ini_path = QDir(dir.path()).filePath("varnholt.ini").toStdString();
  std::string plug = std::string(VARNHOLT_TEST_DATA) + "/codeplugs/barc_BARC_ver1.6.0.rdt";
  IniFile ini;
  for (int i = 0; i < 4; ++i) ini.Set("CodePlug", "File" + std::to_string(i), plug);
  ini.Save(ini_path);
  for (auto _ : state) {
    // The templates are built by Workspace before the window: part of start-up.
    Workspace workspace;
    Quiet prompter;
    NoBeeper beeper;
    NoKeyboard keyboard;
    SystemClock clock;
    NoDialogs dialogs;
    MainWindow window(workspace, prompter, beeper, keyboard, clock, dialogs,
                      MainWindowOptions{QString::fromStdString(ini_path), dir.path()});
    window.show();
    while (!window.StartupDone()) QCoreApplication::processEvents(QEventLoop::AllEvents);
    window.repaint();
    QCoreApplication::processEvents();
    state.PauseTiming();
    window.hide();
    state.ResumeTiming();
  }
}
// Runs a fixed ten rounds, each one a full start-up.
BENCHMARK(BM_StartupWithFourUvCodeplugs)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Test mode makes QStandardPaths answer with test locations instead of the user's own.
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  QApplication::setApplicationName("Varnholt");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
