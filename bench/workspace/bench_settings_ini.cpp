// Reading and writing the settings INI when one section holds very many keys (a file grown by
// hand or by another program): every look-up must stay cheap.
#include <benchmark/benchmark.h>

#include <string>

#include "support/IniFile.h"
#include "workspace/ProgramSettings.h"

static std::string ManyKeys(int n) {
  std::string text = "[MainForm]\nTop=10\nLeft=10\nWidth=1000\nHeight=700\n[Contacts]\n";
  for (int i = 0; i < n; ++i) text += "Key" + std::to_string(i) + "=Value" + std::to_string(i) + "\n";
  return text;
}

static void BM_ReadSettingsFromManyKeys(benchmark::State& state) {
  using namespace varnholt;
  const std::string text = ManyKeys(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    IniFile ini = IniFile::Parse(text);
    ProgramSettings settings = ReadProgramSettings(ini, ProgramSettings{});
    ini.Set("Contacts", "Country", "Germany");
    benchmark::DoNotOptimize(settings);
    benchmark::DoNotOptimize(ini.Serialise());
  }
}
BENCHMARK(BM_ReadSettingsFromManyKeys)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
