// Contact import in both formats: any bytes into a blank codeplug; the first byte picks the
// format and the class.
#include <cstdint>
#include <span>

#include "formats/ContactCsv.h"
#include "workspace/Workspace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varnholt;
  static Workspace workspace;
  static Codeplug blank[2];
  static bool ready = false;
  if (!ready) {
    for (int k = 0; k < 2; ++k) {
      const std::vector<uint8_t>& t = workspace.Template(k ? TemplateId::BLANK_UV390 : TemplateId::BLANK_MD390);
      workspace.SetCodeplug(k, k ? kMDUV390 : kMD390, "", t.data(), static_cast<long long>(t.size()));
      blank[k] = *workspace.Slot(k);
    }
    ready = true;
  }
  uint8_t pick = size > 0 ? data[0] : 0;
  Codeplug s = blank[pick & 1];
  ImportCounts counts;
  std::span<const uint8_t> bytes(data, size);
  ImportContactsFromBytes(s, (pick & 2) ? ContactFormat::Text : ContactFormat::Csv, size > 0 ? bytes.subspan(1) : bytes,
                          nullptr, counts);
  return 0;
}
