// Opening an 852533-byte codeplug: read, recognise, validate, set the slot.
#include <benchmark/benchmark.h>

#include "workspace/CodeplugFile.h"
#include "workspace/Workspace.h"

namespace {
// Answers no to every question, so any prompt raised while opening takes its no branch without
// blocking.
class Quiet final : public varnholt::Prompter {
 public:
  bool AskYesNo(const std::string&, varnholt::PromptIcon) override { return false; }
  void Error(const std::string&) override {}
  void Warning(const std::string&) override {}
  void Info(const std::string&) override {}
};
}  // namespace

// The workspace lives across all passes, so each open lands in a slot that may already hold this
// codeplug.
static void BM_OpenUvCodeplug(benchmark::State& state) {
  using namespace varnholt;
  Workspace workspace;
  Quiet prompter;
  NoBeeper beeper;
  NoKeyboard keyboard;
  std::string path = std::string(VARNHOLT_TEST_DATA) + "/codeplugs/barc_BARC_ver1.6.0.rdt";
  for (auto _ : state) {
    // The target slot cycles 0, 1, 2, 3 with the pass count. After the first four passes, each
    // open replaces a codeplug already in its slot.
    int rc = OpenCodeplugFile(workspace, static_cast<int>(state.iterations() % 4), path, true,
                              FileOpsUi{prompter, beeper, keyboard});
    // Any nonzero return code marks the run as failed.
    if (rc != 0) state.SkipWithError("open failed");
    benchmark::DoNotOptimize(workspace.slot_list[0].image.data());
  }
}
BENCHMARK(BM_OpenUvCodeplug)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Each pass constructs a Workspace and reads all kTemplateCount templates, so building them is
// timed.
static void BM_BuildTemplates(benchmark::State& state) {
  for (auto _ : state) {
    varnholt::Workspace workspace;
    for (int i = 0; i < varnholt::kTemplateCount; ++i)
      benchmark::DoNotOptimize(workspace.Template(static_cast<varnholt::TemplateId>(i)).data());
  }
}
BENCHMARK(BM_BuildTemplates)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
