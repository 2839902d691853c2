// The DMR ID database's readers: the first input byte picks the import mode (or the cache file
// loader); the rest is the document. Whatever is accepted must leave the database sorted and
// unique, and its user database image inside the radio's region.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "databases/DmrIdDatabase.h"
#include "radio/UserDatabaseImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varnholt;
  if (size == 0) return 0;
  const int selector = data[0] % 5;
  const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
  DmrIdDatabase db;
  db.ImportDatabaseText(kImportDetect, "1000001,Q9ZA,Alpha,X,Y,Spain,DMR\n3000001,Q9ZB,Bravo,X,Y,Chile,DMR\n");
  if (selector < 4) {
    db.ImportDatabaseText(selector, body);
  } else {
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("varnholt-fuzz-cache-" + std::to_string(::getpid()) + ".dat"))
            .string();
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
      std::fwrite(body.data(), 1, body.size(), f);
      std::fclose(f);
    }
    db.LoadDmrDatabaseFile(path);
    std::filesystem::remove(path);
  }
  for (size_t i = 1; i < db.size(); ++i)
    if (db.entries()[i - 1].id >= db.entries()[i].id) std::abort();
  const UserDatabaseImage image = BuildUserDatabaseImage(db.entries(), 0x100000 + 4096);
  if (image.bytes.size() > 4096) std::abort();
  return 0;
}
