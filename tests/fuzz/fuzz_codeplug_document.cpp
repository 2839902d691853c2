// Codeplug documents: any bytes read as YAML or JSON and built onto a blank codeplug of the
// model the document names (an MD-380 when it names none). A build must never crash, write
// outside the image, or succeed with an image of the wrong size.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "document/CodeplugDocument.h"
#include "workspace/Workspace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varnholt;
  static Workspace workspace;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  BuildOptions options;
  options.model = kNoModel;
  BuildResult r = BuildCodeplugDocumentText(text, workspace, options);
  if (!r.ok) {
    options.model = kMD380;
    r = BuildCodeplugDocumentText(text, workspace, options);
  }
  if (r.ok && r.image.size() != ImageSizeForModel(r.model)) std::abort();
  return 0;
}
