// Channel and contact files: importing 3000 channels into an empty UV-class codeplug,
// exporting 3000 channels to a file, importing 10000 contacts.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "ChannelsBenchFixture.h"
#include "codeplug/ContactBlock.h"
#include "formats/ChannelCsv.h"
#include "formats/ContactCsv.h"
#include "workspace/Workspace.h"

namespace {

using namespace varnholt;

// Creates a new MD-UV390 codeplug through the normal new-file path, with a prompter that answers
// yes. It returns a copy of slot 0, because the workspace is destroyed on return.
Codeplug EmptyUv() {
  Workspace workspace;
  bench::YesPrompter prompter;
  NoBeeper beeper;
  NoKeyboard keyboard;
  NewCodeplug(workspace, kMDUV390, FileOpsUi{prompter, beeper, keyboard});
  return *workspace.Slot(0);
}

// A view over the string's bytes with no copy; it is valid only while the string lives and is not
// changed.
std::span<const uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

void BM_ImportChannelCsv3000(benchmark::State& state) {
  Workspace full;
  bench::FillFullUvCodeplug(full);
  // The CSV comes from exporting the full fixture codeplug, so a complete import gives 3000
  // channels.
  const std::string text = ChannelCsvText(*full.Slot(0));
  const Codeplug empty = EmptyUv();
  for (auto _ : state) {
    state.PauseTiming();
    // Each iteration imports into an untimed copy of the empty codeplug, so every run starts with
    // no channels.
    Codeplug s = empty;
    state.ResumeTiming();
    ImportCounts counts;
    int n = ImportChannelsFromBytes(s, Bytes(text), nullptr, counts);
    if (n != 3000) state.SkipWithError("not every channel was imported");
  }
}
BENCHMARK(BM_ImportChannelCsv3000)->Unit(benchmark::kMillisecond);

void BM_ExportChannels3000(benchmark::State& state) {
  Workspace full;
  bench::FillFullUvCodeplug(full);
  const std::string path = (std::filesystem::temp_directory_path() / "varnholt_bench_channels.csv").string();
  for (auto _ : state) {
    // Every iteration writes the same temporary path; the file is deleted once, after the loop.
    int n = ExportChannels(*full.Slot(0), path, nullptr);
    if (n != 3000) state.SkipWithError("export failed");
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_ExportChannels3000)->Unit(benchmark::kMillisecond);

void BM_ImportContacts10000(benchmark::State& state) {
  std::string csv;
  // Each line has nine quoted fields, with DMR ids 2000000 + i and names Contact i.
  for (int i = 0; i < 10000; ++i)
    csv += "\"" + std::to_string(2000000 + i) + "\",\"Contact " + std::to_string(i) +
           "\",\"Private call\",\"No\",\"\",\"\",\"\",\"\",\"\"\n";
  Codeplug empty = EmptyUv();
  // Every contact record is set up with an empty name once, before the loop, so each iteration's
  // copy starts from identical records.
  for (int i = 0; i < ContactCapacity(empty); ++i) MakeContactRecord(ContactRecord(empty, i), u"");
  for (auto _ : state) {
    state.PauseTiming();
    Codeplug s = empty;
    state.ResumeTiming();
    ImportCounts counts;
    int n = ImportContactsFromBytes(s, ContactFormat::Csv, Bytes(csv), nullptr, counts);
    if (n != 10000) state.SkipWithError("not every contact was imported");
  }
}
BENCHMARK(BM_ImportContacts10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
