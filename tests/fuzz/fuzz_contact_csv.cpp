// Contact import in both formats: any bytes into a blank codeplug; the first byte picks the
// format and the class.
#include <cstdint>
#include <span>

#include "codeplug/Codeplug.h"
#include "codeplug/ContactCsv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varnholt;
  static CCommon common;
  static c_codeplug blank[2];
  static bool ready = false;
  if (!ready) {
    for (int k = 0; k < 2; ++k) {
      const std::vector<uint8_t>& t = common.Template(k ? TemplateId::BLANK_UV390 : TemplateId::BLANK_MD390);
      common.SetCodeplug(k, k ? kMDUV390 : kMD390, "", t.data(), static_cast<long long>(t.size()));
      blank[k] = *common.Slot(k);
    }
    ready = true;
  }
  uint8_t pick = size > 0 ? data[0] : 0;
  c_codeplug s = blank[pick & 1];
  ImportCounts counts;
  std::span<const uint8_t> bytes(data, size);
  ImportContactsFromBytes(s, (pick & 2) ? ContactFormat::Text : ContactFormat::Csv, size > 0 ? bytes.subspan(1) : bytes,
                          nullptr, counts);
  return 0;
}
