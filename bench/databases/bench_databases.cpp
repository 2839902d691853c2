// The DMR ID database with 250000 users made from the shapes of the real samples: imports,
// cache load, the browser's search and sort, deletion, and the radio's user database image.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "databases/DmrIdBrowserModel.h"
#include "databases/DmrIdDatabase.h"
#include "radio/UserDatabaseImage.h"

namespace varnholt {
namespace {

constexpr int kUsers = 250000;

// Reads the sample CSV and skips the header. Each line is split at every comma, with no handling
// of quotes. getline drops a trailing empty cell, so rows are padded to 7 cells to keep r[1] to
// r[5] readable.
std::vector<std::vector<std::string>> SampleRows() {
  std::ifstream in(std::string(VARNHOLT_TEST_DATA) + "/databases/sample_radioid_user_200.csv");
  std::vector<std::vector<std::string>> rows;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::stringstream ss(line);
    std::string cell;
    while (std::getline(ss, cell, ',')) f.push_back(cell);
    while (f.size() < 7) f.emplace_back();
    rows.push_back(f);
  }
  return rows;
}

const char* kCountries[] = {"United States", "Germany", "Poland", "Netherlands", "Greece", "Brazil",
                            "Japan",         "Canada",  "Italy",  "Spain",       "France", "Australia"};

// Holds the same users twice, as CSV text and as JSON text.
struct Generated {
  std::string csv;
  std::string json;
};

// Built once. User i takes sample row i mod the row count and gets ID 1000000 + 37 × i; for
// example, i = 2 gives 1000074. The callsign is the sample's second cell followed by i % 1000, and
// the country is one of the 12 names picked by i % 12.
const Generated& Users() {
  static const Generated g = [] {
    Generated out;
    auto rows = SampleRows();
    out.csv = "RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY\n";
    out.json = "{\"users\":[";
    for (int i = 0; i < kUsers; ++i) {
      const auto& r = rows[static_cast<size_t>(i) % rows.size()];
      // The largest ID is 1000000 + 37 × 249999 = 10249963, well inside int.
      const int id = 1000000 + i * 37;
      const std::string call = r[1] + std::to_string(i % 1000);
      const std::string country = kCountries[i % 12];
      out.csv +=
          std::to_string(id) + "," + call + "," + r[2] + "," + r[3] + "," + r[4] + "," + r[5] + "," + country + "\n";
      if (i) out.json += ",";
      out.json += "{\"fname\":\"" + r[2] + "\",\"surname\":\"" + r[3] + "\",\"radio_id\":" + std::to_string(id) +
                  ",\"callsign\":\"" + call + "\",\"city\":\"" + r[4] + "\",\"state\":\"" + r[5] + "\",\"country\":\"" +
                  country + "\",\"remarks\":\"DMR\"}";
    }
    out.json += "],\"count\":" + std::to_string(kUsers) + "}";
    return out;
  }();
  return g;
}

// Builds the path under a per-process folder in the temp directory. Every call creates the folder
// if it is missing, which also covers a folder removed in between.
std::string TempCache() {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("varnholt-bench-" + std::to_string(::getpid())) / "dmr_database.dat")
          .string();
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  return path;
}

// Imported once and shared as const. Benchmarks that change the data work on a copy.
const DmrIdDatabase& Database() {
  static const DmrIdDatabase db = [] {
    DmrIdDatabase d;
    d.ImportDatabaseText(kImportDetect, Users().csv);
    return d;
  }();
  return db;
}

// Each round imports into a fresh database, checks the count and writes the cache file, all within
// the timing.
void BM_ImportCsvAndSave(benchmark::State& state) {
  const std::string& text = Users().csv;
  for (auto _ : state) {
    DmrIdDatabase db;
    ImportReport r = db.ImportDatabaseText(kImportDetect, text);
    if (r.imported != kUsers) state.SkipWithError("wrong count");
    db.SaveDmrDatabaseFile(TempCache());
  }
}
BENCHMARK(BM_ImportCsvAndSave)->Unit(benchmark::kMillisecond);

void BM_ImportJsonAndSave(benchmark::State& state) {
  const std::string& text = Users().json;
  for (auto _ : state) {
    DmrIdDatabase db;
    ImportReport r = db.ImportDatabaseText(kImportDetect, text);
    if (r.imported != kUsers) state.SkipWithError("wrong count");
    db.SaveDmrDatabaseFile(TempCache());
  }
}
BENCHMARK(BM_ImportJsonAndSave)->Unit(benchmark::kMillisecond);

void BM_CacheLoad(benchmark::State& state) {
  // The cache file is written once, outside the loop, so only the load is timed.
  Database().SaveDmrDatabaseFile(TempCache());
  for (auto _ : state) {
    DmrIdDatabase db;
    if (db.LoadDmrDatabaseFile(TempCache()) != kUsers) state.SkipWithError("load failed");
  }
}
BENCHMARK(BM_CacheLoad)->Unit(benchmark::kMillisecond);

void BM_SearchKeystroke(benchmark::State& state) {
  DmrIdBrowserModel model;
  // With the texts built here, the loop times only the search step.
  model.Refresh(Database(), "All ", "");  // search texts built once per database change
  const char* typed[] = {"s", "sq", "sq7", "sq7l", "kraków", "12345"};
  size_t i = 0;
  for (auto _ : state) {
    // Cycles through six texts, so the rounds keep changing the search.
    model.Refresh(Database(), "All ", typed[i++ % 6]);
    benchmark::DoNotOptimize(model.count());
  }
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond);

void BM_SearchTextsFirstBuild(benchmark::State& state) {
  for (auto _ : state) {
    // A new model each round builds the search texts from scratch every time.
    DmrIdBrowserModel model;
    model.Refresh(Database(), "All ", "x");
  }
}
BENCHMARK(BM_SearchTextsFirstBuild)->Unit(benchmark::kMillisecond);

void BM_SortByName(benchmark::State& state) {
  DmrIdBrowserModel model;
  model.Refresh(Database(), "All ", "");
  for (auto _ : state) {
    // Resets the sort state, so every round clicks from the same start.
    model.sort = BrowserSort{};
    model.sort.Click(3);
    model.Sort(Database());
    model.sort.Click(1);
    state.PauseTiming();
    model.Sort(Database());  // back to ID order, so every round sorts the same input
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SortByName)->Unit(benchmark::kMillisecond);

void BM_Delete100000(benchmark::State& state) {
  std::vector<int32_t> ids;
  // Takes the entries at i and i + 2 for every fifth i, which is 2 of every 5: 0, 2, 5, 7, 10, ….
  for (size_t i = 0; i < Database().size(); i += 5) {
    ids.push_back(Database().entries()[i].id);
    if (i + 2 < Database().size()) ids.push_back(Database().entries()[i + 2].id);
  }
  // With 250000 entries the loop yields exactly 50000 × 2 = 100000 IDs.
  ids.resize(100000);
  for (auto _ : state) {
    state.PauseTiming();
    // The copy is made outside the timing, because DeleteIds changes the database.
    DmrIdDatabase db = Database();
    state.ResumeTiming();
    if (db.DeleteIds(ids) != 100000) state.SkipWithError("wrong count");
  }
}
BENCHMARK(BM_Delete100000)->Unit(benchmark::kMillisecond);

void BM_SaveCache(benchmark::State& state) {
  // Saves the shared database over the same file each round.
  for (auto _ : state) Database().SaveDmrDatabaseFile(TempCache());
}
BENCHMARK(BM_SaveCache)->Unit(benchmark::kMillisecond);

void BM_BuildUserDatabaseImage(benchmark::State& state) {
  for (auto _ : state) {
    UserDatabaseImage image = BuildUserDatabaseImage(Database().entries(), 0x1000000);
    benchmark::DoNotOptimize(image.bytes.data());
  }
  // The entries counter comes from one extra build after the loop, using the same size argument.
  state.counters["entries"] = static_cast<double>(BuildUserDatabaseImage(Database().entries(), 0x1000000).written);
}
BENCHMARK(BM_BuildUserDatabaseImage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnholt

BENCHMARK_MAIN();
