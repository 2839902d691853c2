// The DMR ID database commands as a user runs them, whole processes of varnholt-cli on a cache of
// 1,000,000 users: `db lookup` of one and of a hundred IDs, and `db import` of the 1,000,000
// users into an empty and into a full cache.
//
// Counters: peak_mb is the command's peak resident memory; for the imports, floor_ms is the time
// to read the input and to write and sync a file of the cache's size (the best of seven), best_ms
// the import's best time and x_floor the one over the other, cpu_ms the import's best user and
// system time. Best times, because a machine shared with other work only ever makes a run slower.
//
// VARNHOLT_CLI in the environment names another varnholt-cli to measure (an older build).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kUsers = 1000000;

const fs::path& Work() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("varnholt-bench-commands-" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

// The registry's users CSV with 1,000,000 users, ascending IDs.
const std::string& UsersCsv() {
  static const std::string path = [] {
    const char* countries[] = {"United States", "Germany",        "France", "Poland", "Czech Republic", "Brazil",
                               "Japan",         "United Kingdom", "Italy",  "Spain",  "Canada",         "Australia"};
    std::string p = (Work() / "users_1m.csv").string();
    FILE* f = std::fopen(p.c_str(), "w");
    std::fputs("RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY\n", f);
    for (int i = 0; i < kUsers; ++i)
      std::fprintf(f, "%d,Q%dAB%c,Name%d,Surname%d,City%d,State%d,%s\n", 1000001 + i, i % 10, 'A' + i % 26, i, i % 997,
                   i % 5003, i % 61, countries[i % 12]);
    std::fclose(f);
    return p;
  }();
  return path;
}

struct Run {
  int exit_code = -1;
  long peak_kib = 0;
  double seconds = 0;
  double cpu_seconds = 0;  // user and system time
};

Run Cli(std::vector<std::string> args) {
  const char* other = std::getenv("VARNHOLT_CLI");
  args.insert(args.begin(), other && *other ? other : VARNHOLT_CLI_PATH);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  Run r;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.peak_kib = usage.ru_maxrss;
    r.cpu_seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                    static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  }
  posix_spawn_file_actions_destroy(&fa);
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return r;
}

std::string Data(const std::string& name) {
  return (Work() / name).string();
}

// A data folder holding the 1,000,000 users.
const std::string& FullData() {
  static const std::string dir = [] {
    std::string d = Data("full");
    Cli({"db", "import", UsersCsv(), "--data-dir", d});
    return d;
  }();
  return dir;
}

// Reading the input and writing and syncing a file of the cache's size: what no import can beat.
double FloorSeconds() {
  static const double seconds = [] {
    const auto cache = fs::file_size(fs::path(FullData()) / "dmr_database.dat");
    double best = 1e9;
    std::vector<char> buf(1 << 20);
    for (int round = 0; round < 7; ++round) {
      const auto start = std::chrono::steady_clock::now();
      FILE* in = std::fopen(UsersCsv().c_str(), "rb");
      while (std::fread(buf.data(), 1, buf.size(), in) > 0) {
      }
      std::fclose(in);
      const std::string out = Data("floor.dat");
      const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      for (uintmax_t left = cache; left > 0;) {
        const size_t n = static_cast<size_t>(std::min<uintmax_t>(left, buf.size()));
        if (::write(fd, buf.data(), n) != static_cast<ssize_t>(n)) break;
        left -= n;
      }
      ::fsync(fd);
      ::close(fd);
      fs::remove(out);
      best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
  }();
  return seconds;
}

void Report(benchmark::State& state, long peak_kib) {
  state.counters["peak_mb"] = benchmark::Counter(static_cast<double>(peak_kib) / 1024.0);
}

void Lookup(benchmark::State& state, int ids) {
  std::vector<std::string> args = {"db", "lookup"};
  for (int i = 0; i < ids; ++i) args.push_back(std::to_string(1000001 + (i * 9973) % kUsers));
  args.insert(args.end(), {"--data-dir", FullData()});
  long peak = 0;
  for (auto _ : state) {
    const Run r = Cli(args);
    if (r.exit_code != 0) state.SkipWithError("lookup failed");
    peak = std::max(peak, r.peak_kib);
  }
  Report(state, peak);
}

void BM_LookupOneId(benchmark::State& state) {
  Lookup(state, 1);
}
BENCHMARK(BM_LookupOneId)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_LookupHundredIds(benchmark::State& state) {
  Lookup(state, 100);
}
BENCHMARK(BM_LookupHundredIds)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void Import(benchmark::State& state, bool full) {
  const std::string dir = Data("import");
  long peak = 0;
  double best = 1e9;
  double best_cpu = 1e9;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(dir);
    if (full) fs::copy(FullData(), dir);
    state.ResumeTiming();
    const Run r = Cli({"db", "import", UsersCsv(), "--data-dir", dir});
    if (r.exit_code != 0) state.SkipWithError("import failed");
    peak = std::max(peak, r.peak_kib);
    best = std::min(best, r.seconds);
    best_cpu = std::min(best_cpu, r.cpu_seconds);
  }
  Report(state, peak);
  state.counters["floor_ms"] = benchmark::Counter(FloorSeconds() * 1e3);
  state.counters["best_ms"] = benchmark::Counter(best * 1e3);
  state.counters["x_floor"] = benchmark::Counter(best / FloorSeconds());
  state.counters["cpu_ms"] = benchmark::Counter(best_cpu * 1e3);
}

void BM_ImportIntoEmptyCache(benchmark::State& state) {
  Import(state, false);
}
BENCHMARK(BM_ImportIntoEmptyCache)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(7);

void BM_ImportIntoFullCache(benchmark::State& state) {
  Import(state, true);
}
BENCHMARK(BM_ImportIntoFullCache)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(7);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove_all(Work(), ec);
  return 0;
}
