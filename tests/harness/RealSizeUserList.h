// A DMR ID list of the real register's size (34545 entries) made of real rows: the two real
// user lists in tests/data/databases, repeated under new ascending IDs, with accented and
// non-Latin names in 320 of them as the real list has. For the user database tests and
// benchmarks; shared by both, so header-only.
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "databases/DmrIdDatabase.h"

namespace varnholt::test {

// One user of a hand-made list.
inline DmrIdEntry UserEntry(int32_t id, const char* call, const char* name, const char* city, const char* state,
                           const char* country) {
  DmrIdEntry e = MakeDmrIdEntry(id);
  SetEntryText(e.callsign, call);
  SetEntryText(e.name, name);
  SetEntryText(e.city, city);
  SetEntryText(e.state, state);
  SetEntryText(e.country, country);
  return e;
}

inline constexpr size_t kRealListSize = 34545;
inline constexpr size_t kRealListMultiByteLines = 320;

// data_dir: the folder holding databases/sample_*_users_200.csv. Empty on a read failure.
inline std::vector<DmrIdEntry> RealSizeUserList(const std::string& data_dir, size_t count = kRealListSize) {
  std::vector<DmrIdEntry> rows;
  for (const char* name : {"/databases/sample_md380tools_users_200.csv", "/databases/sample_radioid_user_200.csv"}) {
    std::ifstream in(data_dir + name, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    DmrIdDatabase db;
    db.ImportDatabaseText(kImportDetect, text);
    rows.insert(rows.end(), db.entries().begin(), db.entries().end());
  }
  if (rows.empty()) return {};
  static const char* const kNames[] = {"José Müller", "Søren Ærø",       "Łukasz Żółć", "Иван Петров",
                                       "Straße",      "François Garçon", "Ωμέγα",       "Ágnes Őrsi"};
  std::vector<DmrIdEntry> out;
  out.reserve(count);
  const size_t every = count / kRealListMultiByteLines;
  for (size_t i = 0; i < count; ++i) {
    DmrIdEntry e = rows[i % rows.size()];
    e.id = static_cast<int32_t>(1000000 + i);
    if (i % every == every / 2 && i / every < kRealListMultiByteLines)
      SetEntryText(e.name, kNames[(i / every) % (sizeof kNames / sizeof kNames[0])]);
    out.push_back(e);
  }
  return out;
}

}  // namespace varnholt::test
