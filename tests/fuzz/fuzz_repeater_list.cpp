// The repeater list import (every layout, quoting across lines) followed by the cache checks on
// the bytes the database would write, and the same input read as a cache file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "databases/RepeaterDatabase.h"
#include "databases/RepeaterLocation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  varnholt::RepeaterDatabase db;
  varnholt::RepeaterImportOptions opt;
  opt.debug = true;
  opt.decimal_sign = size > 0 && (data[0] & 1) ? ',' : '.';
  db.ImportRepeaterText(text, opt);
  for (const auto& e : db.entries())
    if (!varnholt::CheckRepeaterEntry(e).empty()) __builtin_trap();
  varnholt::ParsePosition(text, opt.decimal_sign);

  static const std::string path =
      (std::filesystem::temp_directory_path() / ("fuzz_repeater_cache_" + std::to_string(::getpid()))).string();
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    if (size > 0) std::fwrite(data, 1, size, f);  // an empty input may come with no buffer
    std::fclose(f);
    varnholt::RepeaterDatabase cached;
    cached.LoadRepeaterDatabaseFile(path);
    std::filesystem::remove(path);
    std::filesystem::remove(path + ".damaged");
  }
  return 0;
}
