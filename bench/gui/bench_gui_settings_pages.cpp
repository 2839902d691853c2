// The VFO page's reload on a UV-class codeplug with 10000 contacts in use (its contact,
// group list and emergency system selectors are refilled), showing a VFO record, and the GPS
// page's contact drop-down over the same table.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QStandardPaths>

#include "codeplug/BlankTemplates.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/GpsBlock.h"
#include "editors/GpsPage.h"
#include "editors/PageContext.h"
#include "editors/VfoPage.h"

namespace {
using namespace varnholt;

// AskYesNo always answers no, and errors, warnings and notes are dropped.
class Quiet final : public Prompter {
 public:
  bool AskYesNo(const std::string&, PromptIcon) override { return false; }
  void Error(const std::string&) override {}
  void Warning(const std::string&) override {}
  void Info(const std::string&) override {}
};

// Builds an MD-UV390 codeplug with every contact record named and shows a VFO page on it. The GPS
// benchmark reads the same codeplug directly, without a page. ctx must come after the members it
// refers to, and vfo after ctx.
struct Pages {
  Workspace workspace;
  Quiet prompter;
  SilentProgress progress;
  NoBeeper beeper;
  NoKeyboard keyboard;
  SystemClock clock;
  PageContext ctx{workspace, prompter, progress, beeper, keyboard, clock};
  VfoPage vfo{ctx};

  Pages() {
    std::vector<uint8_t> blank = BuildBlankTemplate(TemplateId::BLANK_UV390);
    workspace.SetCodeplug(0, kMDUV390, "bench.rdt", blank.data(), static_cast<long long>(blank.size()));
    Codeplug& s = workspace.slot_list[0];
    for (int i = 0; i < ContactCapacity(s); ++i)
      MakeContactRecord(ContactRecord(s, i), Utf8ToUtf16("Contact " + std::to_string(i + 1)));
    vfo.resize(1400, 900);
    vfo.show();
    QApplication::processEvents();
  }
};

void BM_ReloadVfoPage10000Contacts(benchmark::State& state) {
  Pages p;
  for (auto _ : state) {
    p.vfo.Reload();
    QApplication::processEvents();  // the record is shown from a queued call
  }
  // Checked after the loop: the contact selector must hold one more item than the 10000 contacts.
  auto* box = p.vfo.findChild<QComboBox*>(QStringLiteral("ContactNameComboBox"));
  if (!box || box->count() != 10001) state.SkipWithError("contact selector not filled");
}
BENCHMARK(BM_ReloadVfoPage10000Contacts)->Unit(benchmark::kMillisecond);

void BM_ShowVfoRecord(benchmark::State& state) {
  Pages p;
  // One reload, with its queued call processed, before timing, so each iteration measures only
  // ShowVfo on a page that is already filled.
  p.vfo.Reload();
  QApplication::processEvents();
  for (auto _ : state) p.vfo.ShowVfo(false);
}
BENCHMARK(BM_ShowVfoRecord)->Unit(benchmark::kMicrosecond);

void BM_GpsContactItems10000(benchmark::State& state) {
  Pages p;
  // Builds the GPS contact item list from slot 0's full contact table on each iteration.
  for (auto _ : state) benchmark::DoNotOptimize(GpsContactItems(p.workspace.slot_list[0]).size());
}
BENCHMARK(BM_GpsContactItems10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Test mode keeps Qt's standard locations away from the user's real ones during the run.
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
