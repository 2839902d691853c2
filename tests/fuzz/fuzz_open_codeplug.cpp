// Opening a codeplug image: recognition, validation, the slot's block map and the name pass.
// The input is laid over a blank image of the class its first byte picks, so that the fuzzer
// reaches the model string, header and records without having to produce 852533 bytes.
#include <cstdint>
#include <cstring>
#include <vector>

#include "codeplug/BasicInfo.h"
#include "codeplug/Encodings.h"
#include "workspace/CodeplugFile.h"
#include "workspace/Workspace.h"

namespace {
class NoPrompts final : public varnholt::Prompter {
 public:
  bool AskYesNo(const std::string&, varnholt::PromptIcon) override { return false; }
  void Error(const std::string&) override {}
  void Warning(const std::string&) override {}
  void Info(const std::string&) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varnholt;
  static Workspace workspace;
  NoPrompts prompts;
  NoBeeper beeper;
  NoKeyboard keyboard;
  FileOpsUi ui{prompts, beeper, keyboard};

  bool large = size > 0 && (data[0] & 1);
  std::vector<uint8_t> image = workspace.Template(large ? TemplateId::BLANK_UV390 : TemplateId::BLANK_MD390);
  if (size > 1) {
    // First part of the input covers the container and identity header; the rest is spread
    // over the image in strides so that every block gets some of it.
    size_t head = std::min<size_t>(size - 1, 0x240);
    std::memcpy(image.data(), data + 1, head);
    size_t stride = image.size() / (size > head + 1 ? size - head - 1 : 1);
    for (size_t i = head + 1, pos = 0x240; i < size && pos < image.size(); ++i, pos += stride) image[pos] = data[i];
  }
  if (OpenCodeplugImage(workspace, 0, "fuzz.rdt", image, true, ui) == 0) {
    const Codeplug& s = workspace.slot_list[0];
    (void)ReadBasicInfoTexts(s);
    (void)CountUsedRecords(s.at(s.channels), s.channel_count, 64, 32);
    (void)CountUsedRecords(s.at(s.contacts), s.contact_count, 36, 4);
    workspace.IsModified(0);
    workspace.HasPasswords(0);
  }
  return 0;
}
