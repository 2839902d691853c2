// Radio jobs against the simulated radio with no latency: a full codeplug write (verified by
// reading it back) plus a read, for an MD-380-class and a UV-class codeplug, the number of
// requests each job sends (counters, from the radio's request count), and what the pause after
// the radio's own commands costs each job in requests and simulated seconds.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "harness/RealSizeUserList.h"
#include "RadioBenchSupport.h"
#include "databases/DmrIdDatabase.h"
#include "radio/RadioSession.h"
#include "radio/SimulatedRadio.h"
#include "radio/UserDatabaseJob.h"
#include "workspace/CodeplugFile.h"
#include "workspace/Workspace.h"

using namespace varnholt;

namespace {

using bench::Quiet;
using bench::StepClock;

struct Rig {
  explicit Rig(SimulatedRadio::Mode mode = SimulatedRadio::Mode::Normal, uint32_t flash = 0x100000,
               const char* model = SimulatedRadio::kModelMd380, const char* file = "yeyus_usa_codeplug.rdt")
      : radio(bus.Add(std::make_shared<SimulatedRadio>(mode, flash))) {
    radio->SetModel(model);
    session.ScanUsbDevices();
    session.selected_device = 0;
    NoKeyboard keyboard;
    OpenCodeplugFile(workspace, 0, std::string(VARNHOLT_TEST_DATA) + "/codeplugs/" + file, false,
                     FileOpsUi{quiet, beeper, keyboard});
  }
  StepClock clock;
  Quiet quiet;
  NoBeeper beeper;
  SimulatedBus bus{5000};
  std::shared_ptr<SimulatedRadio> radio;
  RadioSession session{bus, clock, quiet, quiet, beeper};
  Workspace workspace;
};

// Write + verify + read of one codeplug. Bytes processed: the radio memory, three times (written,
// read back, read), so CPU per byte compares across the classes; requests per KiB likewise.
void WriteVerifyRead(benchmark::State& state, Rig& rig) {
  const uint64_t memory = rig.radio->RadioMemory().size();
  uint64_t requests = 0;
  for (auto _ : state) {
    rig.radio->ClearTranscript();
    rig.workspace.SetCodeplug(1, kNoModel, "", nullptr, 0);
    uint64_t before = rig.radio->request_count();
    bool ok = rig.session.WriteCodeplugJob(rig.workspace, 0) == RadioJobResult::Succeeded &&
              rig.session.ReadCodeplugJob(rig.workspace, 1) == RadioJobResult::Succeeded;
    if (!ok) state.SkipWithError("job failed");
    requests = rig.radio->request_count() - before;
    benchmark::DoNotOptimize(rig.workspace.slot_list[1].image.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 3 * memory));
  state.counters["requests"] = static_cast<double>(requests);
  state.counters["requests_per_KiB"] = static_cast<double>(requests) * 1024.0 / static_cast<double>(3 * memory);
}

void BM_CodeplugWriteAndReadBack(benchmark::State& state) {
  Rig rig;
  WriteVerifyRead(state, rig);
}
BENCHMARK(BM_CodeplugWriteAndReadBack)->Unit(benchmark::kMillisecond);

// The same for a UV-class codeplug (0xD0000 bytes in two flash ranges) and an MD-UV390.
void BM_UvCodeplugWriteAndReadBack(benchmark::State& state) {
  Rig rig(SimulatedRadio::Mode::Normal, 0x100000, SimulatedRadio::kModelMdUv390, "barc_BARC_ver1.6.0.rdt");
  WriteVerifyRead(state, rig);
}
BENCHMARK(BM_UvCodeplugWriteAndReadBack)->Unit(benchmark::kMillisecond);

// The share of the verify: the same write without it.
void BM_CodeplugWriteWithoutVerify(benchmark::State& state) {
  Rig rig;
  for (auto _ : state) {
    rig.radio->ClearTranscript();
    if (rig.session.WriteCodeplugJob(rig.workspace, 0, false) != RadioJobResult::Succeeded)
      state.SkipWithError("job failed");
  }
}
BENCHMARK(BM_CodeplugWriteWithoutVerify)->Unit(benchmark::kMillisecond);

// Requests per job, as counters (one run of each job).
void BM_RequestsPerJob(benchmark::State& state) {
  for (auto _ : state) {
    Rig rig;
    auto count = [&](auto job) {
      uint64_t before = rig.radio->request_count();
      job();
      return static_cast<double>(rig.radio->request_count() - before);
    };
    state.counters["query"] = count([&] { rig.session.QueryJob(); });
    state.counters["write_codeplug"] = count([&] { rig.session.WriteCodeplugJob(rig.workspace, 0); });
    state.counters["write_codeplug_no_verify"] = count([&] { rig.session.WriteCodeplugJob(rig.workspace, 0, false); });
    state.counters["read_codeplug"] = count([&] { rig.session.ReadCodeplugJob(rig.workspace, 1); });
    state.counters["reboot"] = count([&] { rig.session.RebootJob(); });
    state.counters["dump_flash_1MiB"] = count([&] { rig.session.ReadFlashChipJob(); });

    Rig uv(SimulatedRadio::Mode::Normal, 0x100000, SimulatedRadio::kModelMdUv390, "barc_BARC_ver1.6.0.rdt");
    uint64_t at = uv.radio->request_count();
    uv.session.WriteCodeplugJob(uv.workspace, 0);
    state.counters["write_codeplug_uv"] = static_cast<double>(uv.radio->request_count() - at);
    at = uv.radio->request_count();
    uv.session.ReadCodeplugJob(uv.workspace, 1);
    state.counters["read_codeplug_uv"] = static_cast<double>(uv.radio->request_count() - at);

    Rig big(SimulatedRadio::Mode::Normal, 0x1000000);
    uint64_t before = big.radio->request_count();
    big.session.EraseUserDatabaseJob();
    state.counters["erase_userdb_16MiB"] = static_cast<double>(big.radio->request_count() - before);

    Rig fw(SimulatedRadio::Mode::FirmwareUpdate);
    std::vector<uint8_t> file(256, 0xFF);
    const uint8_t head[48] = {'O',  'u',  't',  'S',  'e',  'c',  'u',  'r',  'i',  't',  'y',  'B',
                              'i',  'n',  0,    0,    'J',  'S',  'T',  '5',  '1',  0,    0,    0xFF,
                              0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x30, 0x02, 0x00, 0x30,
                              0x00, 0x40, 0x00, 0x47, 0,    0,    0,    0,    0,    0,    0,    0};
    std::copy(head, head + 48, file.begin());
    const uint32_t body = 0xF4000;
    const uint32_t fields[3] = {1, 0x0800C000, body};
    for (int f = 0; f < 3; ++f)
      for (int i = 0; i < 4; ++i) file[124 + 4 * f + i] = static_cast<uint8_t>(fields[f] >> (8 * i));
    for (uint32_t i = 0; i < body; ++i) file.push_back(static_cast<uint8_t>(i * 7 + 1));
    std::vector<uint8_t> footer(256, 0xFF);
    const char end[] = "OutputBinDataEnd";
    std::copy(end, end + 16, footer.begin() + 240);
    file.insert(file.end(), footer.begin(), footer.end());
    before = fw.radio->request_count();
    if (fw.session.WriteFirmwareJob(file) != RadioJobResult::Succeeded) state.SkipWithError("firmware failed");
    state.counters["write_firmware_full"] = static_cast<double>(fw.radio->request_count() - before);
  }
}
BENCHMARK(BM_RequestsPerJob)->Iterations(1)->Unit(benchmark::kMillisecond);

// One job with the pause after the radio's commands at 0 and at its default, on a radio that asks
// for its usual poll times (5 ms a block, 1 s an erase) and a 16 MiB chip busy 150 ms after an
// erase. Counters: requests (the same with and without), simulated seconds with and without the
// pause, and the pause's share. Argument: the job.
void BM_CommandPauseCost(benchmark::State& state) {
  static const DmrIdDatabase list = [] {
    DmrIdDatabase db;
    db.Assign(test::RealSizeUserList(VARNHOLT_TEST_DATA, 654));
    return db;
  }();
  struct Job {
    const char* name;
    const char* model;
    const char* file;
    std::function<void(Rig&)> run;
  };
  const char* md380 = SimulatedRadio::kModelMd380;
  const char* uv = SimulatedRadio::kModelMdUv390;
  const char* small = "yeyus_usa_codeplug.rdt";
  const char* large = "barc_BARC_ver1.6.0.rdt";
  auto read = [](Rig& r) { r.session.ReadCodeplugJob(r.workspace, 1); };
  auto write = [](Rig& r) { r.session.WriteCodeplugJob(r.workspace, 0); };
  auto write_userdb = [](Rig& r) { WriteUserDatabaseJob(r.session, r.quiet, r.quiet, r.beeper, list); };
  auto erase_userdb = [](Rig& r) { r.session.EraseUserDatabaseJob(); };
  const Job jobs[] = {
      {"read codeplug, MD-380 class", md380, small, read},
      {"write and verify codeplug, MD-380 class", md380, small, write},
      {"read codeplug, UV class", uv, large, read},
      {"write and verify codeplug, UV class", uv, large, write},
      {"write user database (654), MD-380 class", md380, small, write_userdb},
      {"write user database (654), UV class", uv, large, write_userdb},
      {"erase user database, MD-380 class", md380, small, erase_userdb},
      {"erase user database, UV class", uv, large, erase_userdb},
  };
  const Job& job = jobs[state.range(0)];
  for (auto _ : state) {
    double seconds[2] = {0, 0}, requests[2] = {0, 0};
    for (int with = 0; with < 2; ++with) {
      Rig rig(SimulatedRadio::Mode::Normal, 0x1000000, job.model, job.file);
      rig.radio->SetClock(&rig.clock);
      rig.session.command_pause_ms = with ? kDefaultCommandPauseMs : 0;
      const uint64_t before = rig.radio->request_count(), start = rig.clock.now;
      job.run(rig);
      if (!rig.quiet.error.empty()) state.SkipWithError(rig.quiet.error.c_str());
      requests[with] = static_cast<double>(rig.radio->request_count() - before);
      // Without the settle wait after the job, which is the same either way.
      seconds[with] = static_cast<double>(rig.clock.now - start - rig.session.settle_ms) / 1000.0;
    }
    state.counters["requests"] = requests[1];
    state.counters["extra_requests"] = requests[1] - requests[0];
    state.counters["s_without_pause"] = seconds[0];
    state.counters["s_with_pause"] = seconds[1];
    state.counters["pause_s"] = seconds[1] - seconds[0];
  }
  state.SetLabel(job.name);
}
BENCHMARK(BM_CommandPauseCost)->DenseRange(0, 7)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
