// The channel page's contact selector on a UV-class codeplug with 10000 contacts: filling it
// from the contact table, and filling it and opening its drop-down.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QStandardPaths>

#include "codeplug/BlankTemplates.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "editors/ChannelsPage.h"
#include "editors/PageContext.h"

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

struct Page {
  Workspace workspace;
  Quiet prompter;
  SilentProgress progress;
  NoBeeper beeper;
  NoKeyboard keyboard;
  SystemClock clock;
  PageContext ctx{workspace, prompter, progress, beeper, keyboard, clock};
  ChannelsPage form{ctx};

  Page() {
    std::vector<uint8_t> blank = BuildBlankTemplate(TemplateId::BLANK_UV390);
    workspace.SetCodeplug(0, kMDUV390, "bench.rdt", blank.data(), static_cast<long long>(blank.size()));
    Codeplug& s = workspace.slot_list[0];
    for (int i = 0; i < ContactCapacity(s); ++i)
      MakeContactRecord(ContactRecord(s, i), Utf8ToUtf16("Contact " + std::to_string(i + 1)));
    form.resize(1400, 900);
    form.show();
    form.Reload();
    QApplication::processEvents();
  }
  // Looked up by object name, so it returns null if the page has no combo box with that name.
  QComboBox* selector() { return form.findChild<QComboBox*>(QStringLiteral("ContactNameComboBox")); }
};

void BM_FillContactSelector10000(benchmark::State& state) {
  Page page;
  // The selector must hold one more item than the 10000 contacts; otherwise the run is marked as
  // an error.
  if (!page.selector() || page.selector()->count() != 10001) state.SkipWithError("selector not filled");
  for (auto _ : state) {
    // Refills every reference selector, including the 10000-entry contact list, on each iteration.
    page.form.FillReferenceSelectors();
    benchmark::DoNotOptimize(page.selector()->count());
  }
}
BENCHMARK(BM_FillContactSelector10000)->Unit(benchmark::kMillisecond);

void BM_OpenContactSelector10000(benchmark::State& state) {
  Page page;
  QComboBox* box = page.selector();
  if (!box) state.SkipWithError("no selector");
  for (auto _ : state) {
    page.form.FillReferenceSelectors();
    box->showPopup();
    QApplication::processEvents();
    state.PauseTiming();
    // The popup is closed outside the timing, so each timed step fills and opens a closed
    // selector.
    box->hidePopup();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
// Fixed at 20 iterations.
BENCHMARK(BM_OpenContactSelector10000)->Unit(benchmark::kMillisecond)->Iterations(20);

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
