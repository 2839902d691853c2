// The user database against the simulated radio with a 16 MiB chip and no poll time: write-userdb
// of a real-size list (34545 entries) and of a small one (654) into the SPI flash of an MD-380,
// of the real-size list and of the largest the UV-class list takes (122197) into the memory of an
// MD-UV390, and erase-userdb of both. Counters: requests sent and the simulated seconds the job
// takes on the injected clock (with the default pause after the radio's commands); CPU time is
// the benchmark's own. Last, the image build of 1,000,000 users in both forms.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "RadioBenchSupport.h"
#include "databases/DmrIdDatabase.h"
#include "harness/RealSizeUserList.h"
#include "radio/RadioSession.h"
#include "radio/SimulatedRadio.h"
#include "radio/UserDatabaseJob.h"
#include "radio/UvUserDatabaseImage.h"

using namespace varnholt;

namespace {

using bench::Quiet;
using bench::StepClock;

struct Rig {
  explicit Rig(const char* model = SimulatedRadio::kModelMd380)
      : radio(bus.Add(std::make_shared<SimulatedRadio>(SimulatedRadio::Mode::Normal, 0x1000000))) {
    radio->SetModel(model);
    radio->SetPollTimeouts(0, 0);
    radio->SetClock(&clock);  // the chip's busy time runs on it (typical chip: 150 ms)
    session.ScanUsbDevices();
    session.selected_device = 0;
  }
  StepClock clock;
  Quiet quiet;
  NoBeeper beeper;
  SimulatedBus bus{0};
  std::shared_ptr<SimulatedRadio> radio;
  RadioSession session{bus, clock, quiet, quiet, beeper};
};

const DmrIdDatabase& List(size_t count) {
  static std::map<size_t, DmrIdDatabase> lists;
  DmrIdDatabase& db = lists[count];
  if (db.empty()) db.Assign(test::RealSizeUserList(VARNHOLT_TEST_DATA, count));
  return db;
}

void Report(benchmark::State& state, Rig& rig, uint64_t requests, uint64_t start_ms) {
  state.counters["requests"] = static_cast<double>(requests);
  state.counters["simulated_s"] = static_cast<double>(rig.clock.now - start_ms) / 1000.0;
}

// The requests of the erase, the write and the read-back themselves: from the first SPI erase to
// the status polls after the last SPI read. The rest is opening, asking and restarting the radio.
double TransferShare(const SimulatedRadio& radio) {
  const auto& t = radio.requests();
  size_t first = t.size(), last = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    if (first == t.size() && t[i].text.rfind("DNLOAD 1 [03 ", 0) == 0) first = i;
    if (t[i].text.rfind("UPLOAD 1 ", 0) == 0) last = i;
  }
  if (first >= last) return 0;
  size_t end = last + 1;
  while (end < t.size() && (t[end].text == "GETSTATUS" || t[end].text == "CLRSTATUS")) ++end;
  return static_cast<double>(end - first);
}

// Arguments: entries, the chip's busy time after an erase in ms.
void BM_WriteUserDatabase(benchmark::State& state) {
  const DmrIdDatabase& db = List(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    Rig rig;
    rig.radio->SetSpiBusyMs(static_cast<uint32_t>(state.range(1)));
    uint64_t before = rig.radio->request_count(), start = rig.clock.now;
    if (WriteUserDatabaseJob(rig.session, rig.quiet, rig.quiet, rig.beeper, db) != RadioJobResult::Succeeded)
      state.SkipWithError(rig.quiet.error.c_str());
    Report(state, rig, rig.radio->request_count() - before, start);
    const double share = TransferShare(*rig.radio);
    if (share > 0)
      state.counters["requests_per_transfer_request"] =
          static_cast<double>(rig.radio->request_count() - before) / share;
  }
}
BENCHMARK(BM_WriteUserDatabase)
    ->Args({654, 150})
    ->Args({34545, 150})
    ->Args({34545, 2000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_EraseUserDatabase(benchmark::State& state) {
  for (auto _ : state) {
    Rig rig;
    uint64_t before = rig.radio->request_count(), start = rig.clock.now;
    if (rig.session.EraseUserDatabaseJob() != RadioJobResult::Succeeded) state.SkipWithError("erase failed");
    Report(state, rig, rig.radio->request_count() - before, start);
  }
}
BENCHMARK(BM_EraseUserDatabase)->Iterations(1)->Unit(benchmark::kMillisecond);

// The UV-class list into the memory of an MD-UV390, which asks for its usual poll times (5 ms a
// block, 1 s a sector erase, done by the bootloader before it answers). Argument: entries.
void BM_WriteUvUserDatabase(benchmark::State& state) {
  const DmrIdDatabase& db = List(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    Rig rig(SimulatedRadio::kModelMdUv390);
    rig.radio->SetPollTimeouts(SimulatedRadio::kDataPollMs, SimulatedRadio::kErasePollMs);
    uint64_t before = rig.radio->request_count(), start = rig.clock.now;
    if (WriteUserDatabaseJob(rig.session, rig.quiet, rig.quiet, rig.beeper, db) != RadioJobResult::Succeeded)
      state.SkipWithError(rig.quiet.error.c_str());
    Report(state, rig, rig.radio->request_count() - before, start);
    state.counters["entries"] = static_cast<double>(BuildUvUserDatabaseImage(db.entries()).written);
  }
}
BENCHMARK(BM_WriteUvUserDatabase)->Arg(34545)->Arg(122197)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_EraseUvUserDatabase(benchmark::State& state) {
  for (auto _ : state) {
    Rig rig(SimulatedRadio::kModelMdUv390);
    rig.radio->SetPollTimeouts(SimulatedRadio::kDataPollMs, SimulatedRadio::kErasePollMs);
    uint64_t before = rig.radio->request_count(), start = rig.clock.now;
    if (rig.session.EraseUserDatabaseJob() != RadioJobResult::Succeeded) state.SkipWithError("erase failed");
    Report(state, rig, rig.radio->request_count() - before, start);
  }
}
BENCHMARK(BM_EraseUvUserDatabase)->Iterations(1)->Unit(benchmark::kMillisecond);

// The image of 1,000,000 users (the real rows repeated under ascending IDs). Argument: 0 the
// MD-380 text list for a 16 MiB chip, 1 the UV-class list.
void BM_BuildUserDatabaseImage1M(benchmark::State& state) {
  static const std::vector<DmrIdEntry> users = test::RealSizeUserList(VARNHOLT_TEST_DATA, 1000000);
  const UserDatabaseTarget target{state.range(0) ? UserDatabaseFormat::UvMemory : UserDatabaseFormat::SpiFlashText,
                                  0x1000000};
  size_t written = 0, bytes = 0;
  for (auto _ : state) {
    UserDatabaseImage image = BuildUserDatabaseImage(target, users);
    written = image.written;
    bytes = image.bytes.size();
    benchmark::DoNotOptimize(image.bytes.data());
  }
  state.SetLabel(state.range(0) ? "UV class" : "MD-380 text");
  state.counters["entries_written"] = static_cast<double>(written);
  state.counters["image_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BuildUserDatabaseImage1M)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
