// Whole-process time of varnholt-cli: start, open, print, exit, as a shell loop runs it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "codeplug/BlankTemplates.h"
#include "codeplug/ChannelBlock.h"
#include "codeplug/Codeplug.h"
#include "codeplug/Encodings.h"

// Passed to posix_spawn so the child inherits this process's environment.
extern char** environ;

namespace {

// Spawns args[0] with stdout sent to /dev/null and stderr left alone, then waits for it. Returns
// the exit code, or -1 if the spawn failed or the child did not exit normally.
int Run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  // posix_spawn takes char* const[], so const_cast is used. The strings live in args, which
  // outlives the spawn.
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  // posix_spawn does not search PATH, so args[0] must be a path to the program.
  int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A UV-class codeplug with 1500 channels, written once.
const std::string& ChannelsFile() {
  // The lambda runs once, on the first call; later calls return the same path without writing the
  // file again.
  static const std::string path = [] {
    using namespace varnholt;
    Codeplug s;
    s.model = kMDUV390;
    s.image = BuildBlankTemplate(TemplateId::BLANK_UV390);
    ComputeBlockMap(s);
    for (int i = 0; i < 1500; ++i) InitChannelRecord(s, i, Utf8ToUtf16("Channel " + std::to_string(i + 1)));
    std::string p = (std::filesystem::temp_directory_path() / "varnholt_bench_1500.rdt").string();
    FILE* f = std::fopen(p.c_str(), "wb");
    std::fwrite(s.image.data(), 1, s.image.size(), f);
    std::fclose(f);
    return p;
  }();
  return path;
}

// Sums the user and system time of reaped children in milliseconds. For example, 1 s plus 250000
// µs gives 1000 + 250 = 1250 ms.
double ChildCpuMs() {
  rusage u{};
  getrusage(RUSAGE_CHILDREN, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// Wall time is what a shell loop waits; child_cpu_ms (user + system time of the program) is the
// same figure without the waits for a busy machine's processors.
void Measure(benchmark::State& state, const std::vector<std::string>& args) {
  double cpu_before = ChildCpuMs();
  for (auto _ : state)
    if (Run(args) != 0) state.SkipWithError("varnholt-cli failed");
  // The growth in children's CPU time over the loop, divided by the iteration count, gives the CPU
  // time of one run.
  state.counters["child_cpu_ms"] =
      benchmark::Counter((ChildCpuMs() - cpu_before) / static_cast<double>(state.iterations()));
}

}  // namespace

static void BM_CliHelp(benchmark::State& state) {
  Measure(state, {VARNHOLT_CLI_PATH, "--help"});
}
// Uses real time, because the work runs in the child and this process's own CPU time stays near
// zero.
BENCHMARK(BM_CliHelp)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_CliInfoUv(benchmark::State& state) {
  Measure(state, {VARNHOLT_CLI_PATH, "info", std::string(VARNHOLT_TEST_DATA) + "/codeplugs/barc_BARC_ver1.6.0.rdt"});
}
BENCHMARK(BM_CliInfoUv)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_CliChannelsJson1500(benchmark::State& state) {
  Measure(state, {VARNHOLT_CLI_PATH, "channels", "--json", ChannelsFile()});
}
BENCHMARK(BM_CliChannelsJson1500)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_CliSettingsJson(benchmark::State& state) {
  Measure(state, {VARNHOLT_CLI_PATH, "settings", "--json",
                  std::string(VARNHOLT_TEST_DATA) + "/codeplugs/barc_BARC_ver1.6.0.rdt"});
}
BENCHMARK(BM_CliSettingsJson)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
