// The repeater database at the size of today's public lists: importing 20000 repeaters, one
// search keystroke in the browser, adding 500 repeaters as channels, deleting half the list and
// loading the cache.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "codeplug/BlankTemplates.h"
#include "codeplug/ChannelBlock.h"
#include "codeplug/Encodings.h"
#include "databases/RepeaterBrowser.h"
#include "databases/RepeaterChannels.h"
#include "databases/RepeaterDatabase.h"
#include "workspace/Workspace.h"

namespace varnholt {
namespace {

// Today's layout, with quoted map information of a few hundred bytes on every fourth line.
std::string MakeList(int count) {
  // Builds a CSV text with one header row and `count` data rows, each giving the fifteen fields in
  // header order. For example, row 23 gets callsign DB23X, country Germany (23 % 6 = 5 picks index
  // 5, Brazil; row 24 picks Germany), colour code 7 and frequency "4" + "33" + ".1" + "3" + "250"
  // = 433.13250.
  std::string text =
      "callsign,city,state,country,assigned,color_code,frequency,id,ipsc_network,locator,map,map_info,offset,"
      "trustee,ts_linked\n";
  const char* countries[] = {"Germany", "United States", "Greece", "Netherlands", "Japan", "Brazil"};
  for (int i = 0; i < count; ++i) {
    // Ids step by 7 from 100000, so every row gets a distinct id; for example, row 3 gets 100021.
    int id = 100000 + i * 7;
    // Only every fourth row (i % 4 == 0) carries the quoted text, and the others leave that field
    // empty. The commas inside the quotes must not split the field for the column count to stay
    // right.
    std::string info = i % 4 == 0 ? "\"Time Slot 1 - TG 91 World Wide<br>Time Slot 2 - TG 9 Local, "
                                    "contact the trustee for details<br>Static: 262, 263, 2621, 2622\""
                                  : "";
    text += "DB" + std::to_string(i) + "X,Town " + std::to_string(i % 997) + ",State " + std::to_string(i % 50) + "," +
            countries[i % 6] + ",Peer," + std::to_string(i % 16) + ",4" + std::to_string(30 + i % 10) + ".1" +
            std::to_string(i % 10) + "250," + std::to_string(id) + ",BrandMeister," + std::to_string(id) + ",1," +
            info + ",-7.600,DL" + std::to_string(i % 1000) + "ABC,TS1 TS2\n";
  }
  return text;
}

const std::string& List20000() {
  // The 20000-row text is built on the first call and reused by every benchmark after that.
  static const std::string text = MakeList(20000);
  return text;
}

void BM_ImportRepeaters20000(benchmark::State& state) {
  for (auto _ : state) {
    // A new database each iteration, so every import starts from an empty list.
    RepeaterDatabase db;
    RepeaterImportResult r = db.ImportRepeaterText(List20000());
    benchmark::DoNotOptimize(r.added);
  }
}
BENCHMARK(BM_ImportRepeaters20000)->Unit(benchmark::kMillisecond);

void BM_SearchKeystroke20000(benchmark::State& state) {
  RepeaterDatabase db;
  db.ImportRepeaterText(List20000());
  RepeaterBrowser view(db);
  // The sort column is set and Refresh run once before the loop, so each iteration measures only a
  // change of search text and the refresh that follows it.
  view.ClickColumn(kRepeaterTagCallsign);
  view.Refresh();  // search texts built once, when the database changes
  const char* typed[] = {"d", "db", "db1", "db12"};
  // k keeps counting across iterations, so the text cycles d, db, db1, db12, d, and so on, and
  // each keystroke differs from the one before.
  size_t k = 0;
  for (auto _ : state) {
    view.SetSearchText(typed[k++ % 4]);
    view.Refresh();
    benchmark::DoNotOptimize(view.rows());
  }
}
BENCHMARK(BM_SearchKeystroke20000)->Unit(benchmark::kMillisecond);

void BM_AddRepeatersAsChannels500(benchmark::State& state) {
  RepeaterDatabase db;
  db.ImportRepeaterText(MakeList(500));
  std::vector<int32_t> ids;
  // Every imported repeater's id is passed to the add call.
  for (const auto& e : db.entries()) ids.push_back(e.id);
  Workspace workspace;
  std::vector<uint8_t> blank = BuildBlankTemplate(TemplateId::BLANK_UV390);
  workspace.SetCodeplug(0, kMDUV390, "bench.rdt", blank.data(), static_cast<long long>(blank.size()));
  Codeplug& s = workspace.slot_list[0];
  s.image[0x136] = 0xFF;  // no band limits: every repeater is taken
  s.image[0x137] = 0xFF;
  // A snapshot taken after the band-limit bytes are set; it is restored outside the timing before
  // each run, so every iteration adds into the same starting image.
  const std::vector<uint8_t> image = s.image;
  for (auto _ : state) {
    state.PauseTiming();
    s.image = image;
    state.ResumeTiming();
    AddRepeatersResult r = AddRepeatersToChannels(s, db, ids, u"Bench");
    // For these 500 repeaters the check expects 1000 channels, which is two per repeater.
    if (r.channels_added != 1000) state.SkipWithError("not every repeater was added");
  }
}
BENCHMARK(BM_AddRepeatersAsChannels500)->Unit(benchmark::kMillisecond);

void BM_DeleteHalfOf20000(benchmark::State& state) {
  RepeaterDatabase full;
  full.ImportRepeaterText(List20000());
  std::vector<int32_t> ids;
  // The ids of every second entry by index, which is 10000 of the 20000.
  for (size_t i = 0; i < full.size(); i += 2) ids.push_back(full[i].id);
  for (auto _ : state) {
    state.PauseTiming();
    // DeleteRepeaters changes the database, so each iteration deletes from an untimed fresh copy
    // of the full list.
    RepeaterDatabase db = full;
    state.ResumeTiming();
    benchmark::DoNotOptimize(db.DeleteRepeaters(ids));
  }
}
BENCHMARK(BM_DeleteHalfOf20000)->Unit(benchmark::kMillisecond);

void BM_LoadCache20000(benchmark::State& state) {
  RepeaterDatabase db;
  db.ImportRepeaterText(List20000());
  std::string path = (std::filesystem::temp_directory_path() / "varnholt_bench_repeaters.dat").string();
  // The file is written once, outside the loop, so only loading is timed; it is removed after the
  // last iteration.
  db.SaveRepeaterDatabaseFile(path);
  for (auto _ : state) {
    // A new database for each load, so no entries carry over from the previous one.
    RepeaterDatabase back;
    benchmark::DoNotOptimize(back.LoadRepeaterDatabaseFile(path).entries);
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_LoadCache20000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnholt

BENCHMARK_MAIN();
