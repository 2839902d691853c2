// Pasting a clipboard block: any bytes offered as each record kind, into codeplugs of both
// classes holding a few records. Nothing may be read outside the block.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "formats/ClipboardPayload.h"
#include "workspace/Workspace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varnholt;
  static Workspace workspace;
  static Codeplug blank[2];
  // The codeplugs pasted into: made once, and only their images are put back before each paste.
  // (A fresh copy of each per paste cost ten large allocations an input, and the sanitizer maps
  // every large allocation anew: the fuzzer ran at a few dozen inputs a second.)
  static Codeplug work[2];
  static bool ready = false;
  if (!ready) {
    for (int k = 0; k < 2; ++k) {
      const std::vector<uint8_t>& t = workspace.Template(k ? TemplateId::BLANK_UV390 : TemplateId::BLANK_MD390);
      workspace.SetCodeplug(k, k ? kMDUV390 : kMD390, "", t.data(), static_cast<long long>(t.size()));
      blank[k] = *workspace.Slot(k);
      work[k] = blank[k];
    }
    ready = true;
  }
  // Copied into a heap block of exactly the input's size, so reading past it is caught.
  std::vector<uint8_t> block(data, data + size);
  for (int k = 0; k < 2; ++k) {
    for (RecordKind kind :
         {RecordKind::Channel, RecordKind::Zone, RecordKind::ScanList, RecordKind::RxGroup, RecordKind::Contact}) {
      Codeplug& s = work[k];
      std::copy(blank[k].image.begin(), blank[k].image.end(), s.image.begin());
      // Give the input the kind's own format number so the records are reached.
      if (block.size() >= 4) {
        uint32_t n = ClipboardFormatNumber(kind);
        for (int i = 0; i < 4; ++i) block[i] = static_cast<uint8_t>(n >> (8 * i));
      }
      PasteRecords(s, kind, block);
    }
  }
  return 0;
}
