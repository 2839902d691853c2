// A full UV-class codeplug for the channel benchmarks: 3000 channels in use, 250 zones with
// 64 channels in each bank and 250 scan lists with 31 members each.
#pragma once

#include <string>
#include <vector>

#include "codeplug/ChannelBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/References.h"
#include "support/UserInterfaces.h"
#include "workspace/CodeplugFile.h"
#include "workspace/Workspace.h"

namespace varnholt::bench {

// Says yes to every question and counts how often it was asked; errors, warnings and information
// are dropped.
class YesPrompter final : public Prompter {
 public:
  int asked = 0;
  bool AskYesNo(const std::string&, PromptIcon) override {
    ++asked;
    return true;
  }
  void Error(const std::string&) override {}
  void Warning(const std::string&) override {}
  void Info(const std::string&) override {}
};

// Builds a new MD-UV390 codeplug in slot 0 through NewCodeplug, names every channel, and gives
// every third channel (0, 3, 6, …) mode 1 and the rest mode 2. Each zone gets a name and 64
// members in each bank, and each scan list gets a name and 31 members. All member numbers are
// 1-based and run from 1 to 3000.
inline void FillFullUvCodeplug(Workspace& workspace) {
  NoBeeper beeper;
  NoKeyboard keyboard;
  YesPrompter prompter;
  workspace.selected_slot = 0;
  NewCodeplug(workspace, kMDUV390, FileOpsUi{prompter, beeper, keyboard});
  Codeplug& s = *workspace.Slot(0);
  for (int i = 0; i < s.channel_count; ++i) {
    InitChannelRecord(s, i, Utf8ToUtf16("Channel " + std::to_string(i + 1)));
    WriteField(ChannelRecord(s, i), channel_fields::kMode, i % 3 == 0 ? 1 : 2);
  }
  // HolderByName results are dereferenced without a check, so these three names must be known.
  const ReferenceHolder& bank_a = *HolderByName("zone bank A");
  const ReferenceHolder& bank_b = *HolderByName("zone bank B");
  const ReferenceHolder& scan = *HolderByName("scan list members");
  for (int z = 0; z < s.zone_count; ++z) {
    // Zone records are addressed 64 bytes apart from s.zones, and scan list records 104 bytes
    // apart from s.scan_lists.
    WriteNameField(s.image.data() + s.zones + 64 * z, Utf8ToUtf16("Zone " + std::to_string(z + 1)));
    std::vector<uint16_t> a(64), b(64);
    for (int k = 0; k < 64; ++k) {
      // Example: z = 2, k = 1 gives (22 + 47) % 3000 + 1 = 70. No member repeats within a bank,
      // because 47 × 63 and 43 × 63 both stay below 3000.
      a[k] = static_cast<uint16_t>((z * 11 + k * 47) % 3000 + 1);
      b[k] = static_cast<uint16_t>((z * 17 + k * 43 + 5) % 3000 + 1);
    }
    WriteMembers(s, bank_a, z, a);
    WriteMembers(s, bank_b, z, b);
  }
  for (int l = 0; l < s.scan_list_count; ++l) {
    WriteNameField(s.image.data() + s.scan_lists + 104 * l, Utf8ToUtf16("Scan " + std::to_string(l + 1)));
    std::vector<uint16_t> m(31);
    // The 31 members of a list are distinct, because 97 × 30 = 2910 is below 3000.
    for (int k = 0; k < 31; ++k) m[k] = static_cast<uint16_t>((l * 13 + k * 97) % 3000 + 1);
    WriteMembers(s, scan, l, m);
    // Also stores the first member at byte 32 of the list's record.
    WriteU16(s.image.data() + s.scan_lists + 104 * l + 32, m[0]);
  }
}

// 1000 selected channels spread over the list (every other one from 500).
inline std::vector<int> SpreadSelection() {
  std::vector<int> sel;
  // The selection runs 500, 502, …, 2498.
  for (int i = 0; i < 1000; ++i) sel.push_back(500 + 2 * i);
  return sel;
}

// 100 selected channels spread over the list.
inline std::vector<int> HundredSelection() {
  std::vector<int> sel;
  // The selection runs 10, 39, 68, …, 2881.
  for (int i = 0; i < 100; ++i) sel.push_back(10 + 29 * i);
  return sel;
}

}  // namespace varnholt::bench
