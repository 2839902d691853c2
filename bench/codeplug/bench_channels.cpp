// Channel block operations on a full UV-class codeplug, every reference renumbered.
#include <benchmark/benchmark.h>

#include "ChannelsBenchFixture.h"

namespace varnholt::bench {
namespace {

// Keeps a filled workspace and a copy of slot 0's image, so every round can start from the same
// codeplug.
struct Full {
  Workspace workspace;
  std::vector<uint8_t> pristine;
  Full() {
    FillFullUvCodeplug(workspace);
    pristine = workspace.Slot(0)->image;
  }
  Codeplug& s() { return *workspace.Slot(0); }
};

// The static is filled on first use and shared by every benchmark in this process, so each one
// restores the image before it changes it.
Full& Plug() {
  static Full f;
  return f;
}

void BM_DeleteHundredSelectedAnsweringYes(benchmark::State& state) {
  Full& f = Plug();
  std::vector<int> sel = HundredSelection();
  YesPrompter yes;
  for (auto _ : state) {
    state.PauseTiming();
    f.s().image = f.pristine;
    state.ResumeTiming();
    int deleted = DeleteSelectedChannels(f.s(), sel, &yes);
    benchmark::DoNotOptimize(deleted);
  }
}
BENCHMARK(BM_DeleteHundredSelectedAnsweringYes)->Unit(benchmark::kMillisecond);

void BM_MoveThousandSelectedByTen(benchmark::State& state) {
  Full& f = Plug();
  std::vector<int> sel = SpreadSelection();
  for (auto _ : state) {
    state.PauseTiming();
    f.s().image = f.pristine;
    state.ResumeTiming();
    // state.range(0) is the move distance, 10 or -10 from the Arg registrations.
    MovePlan plan = MoveSelectedChannels(f.s(), sel, state.range(0));
    benchmark::DoNotOptimize(plan.distance);
  }
}
BENCHMARK(BM_MoveThousandSelectedByTen)->Arg(10)->Arg(-10)->Unit(benchmark::kMillisecond);

void BM_TypeFrequencyIntoAllChannels(benchmark::State& state) {
  Full& f = Plug();
  // Selects all 3000 channels, indices 0 to 2999.
  std::vector<int> all(3000);
  for (int i = 0; i < 3000; ++i) all[i] = i;
  for (auto _ : state) {
    // The image is not restored, so later rounds write the same text over what the first round
    // wrote.
    auto hz = SetChannelFrequencyText(f.s(), all, false, "438.5");
    benchmark::DoNotOptimize(hz);
  }
}
BENCHMARK(BM_TypeFrequencyIntoAllChannels)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace varnholt::bench

BENCHMARK_MAIN();
