// The undo history and the codeplug check on a full UV-class codeplug.
#include <benchmark/benchmark.h>

#include "ChannelsBenchFixture.h"
#include "codeplug/CodeplugCheck.h"
#include "codeplug/ContactBlock.h"
#include "workspace/UndoHistory.h"

namespace varnholt::bench {
namespace {

// Channels, zones and scan lists of the channel benchmarks, plus 10000 contacts and 250 group
// lists of 32 members.
Workspace& Full() {
  // The workspace is built once and shared by every benchmark in this file. The benchmarks that
  // change it restore its image afterwards.
  static Workspace workspace;
  static bool made = false;
  if (!made) {
    FillFullUvCodeplug(workspace);
    Codeplug& s = *workspace.Slot(0);
    for (int i = 0; i < s.contact_count; ++i) {
      uint8_t* rec = ContactRecord(s, i);
      // Contact i gets the name "Contact i+1" and ID 1000000+i; for example, i = 0 gives "Contact
      // 1" with ID 1000000.
      MakeContactRecord(rec, Utf8ToUtf16("Contact " + std::to_string(i + 1)));
      WriteField(rec, contact_fields::kDmrId, static_cast<uint32_t>(1000000 + i));
    }
    const ReferenceHolder& members = *HolderByName("receive group list members");
    for (int g = 0; g < s.rx_group_count; ++g) {
      // Group records sit 96 bytes apart from s.rx_groups.
      WriteNameField(s.image.data() + s.rx_groups + 96 * g, Utf8ToUtf16("Group " + std::to_string(g + 1)));
      std::vector<uint16_t> m(32);
      // Members fall in 1..10000. For g = 1 and k = 2, (7 + 622) % 10000 + 1 gives 630.
      for (int k = 0; k < 32; ++k) m[k] = static_cast<uint16_t>((g * 7 + k * 311) % 10000 + 1);
      WriteMembers(s, members, g, m);
    }
    for (int i = 0; i < s.channel_count; ++i) {
      // Channel 10250 refers to contact 10250 % 10000 + 1 = 251 and group 10250 % 250 + 1 = 1.
      WriteField(ChannelRecord(s, i), channel_fields::kContact, static_cast<uint32_t>(i % 10000 + 1));
      WriteField(ChannelRecord(s, i), channel_fields::kRxGroup, static_cast<uint32_t>(i % 250 + 1));
      // Both fields get the same value, stepping 12.5 kHz from 430 MHz and repeating every 800
      // channels.
      EncodeFrequency(430000000 + 12500 * static_cast<uint32_t>(i % 800), ChannelRecord(s, i) + 16);
      EncodeFrequency(430000000 + 12500 * static_cast<uint32_t>(i % 800), ChannelRecord(s, i) + 20);
    }
    WriteU32(s.image.data() + kRadioDmrIdOffset, 2620001);
    made = true;
  }
  return workspace;
}

void BM_CheckFullUvCodeplug(benchmark::State& state) {
  const Codeplug& s = *Full().Slot(0);
  size_t findings = 0;
  for (auto _ : state) {
    auto f = CheckCodeplug(s);
    // Only the count from the last pass is kept for the counter.
    findings = f.size();
    benchmark::DoNotOptimize(f);
  }
  state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_CheckFullUvCodeplug)->Unit(benchmark::kMillisecond);

// Recording a step: the image is compared with the shadow after every user action.
void BM_CommitDeleteHundredChannels(benchmark::State& state) {
  Workspace& workspace = Full();
  Codeplug& s = *workspace.Slot(0);
  std::vector<uint8_t> pristine = s.image;
  UndoHistory h;
  for (auto _ : state) {
    // Restoring the image, resetting the history and deleting run paused. Only Commit is timed,
    // against a history holding no step.
    state.PauseTiming();
    s.image = pristine;
    h.Reset(s.image);
    std::vector<int> sel = HundredSelection();
    DeleteSelectedChannels(s, sel, nullptr);
    state.ResumeTiming();
    h.Commit(s.image, "delete 100 channels");
  }
  // This is the memory of the single step left by the last pass.
  state.counters["step_bytes"] = static_cast<double>(h.MemoryUsed());
  // Restores the full image so later benchmarks see it unchanged.
  s.image = pristine;
}
BENCHMARK(BM_CommitDeleteHundredChannels)->Unit(benchmark::kMillisecond);

// 200 single-field edits (a channel's time-out, a name, a contact ID in turn): the memory the
// steps hold, against 1 MB.
void BM_TwoHundredSingleFieldSteps(benchmark::State& state) {
  Workspace& workspace = Full();
  Codeplug& s = *workspace.Slot(0);
  std::vector<uint8_t> pristine = s.image;
  size_t memory = 0;
  for (auto _ : state) {
    // Unlike the commit benchmark, the restore and the history reset are timed here too.
    s.image = pristine;
    UndoHistory h;
    h.Reset(s.image);
    for (int i = 0; i < 200; ++i) {
      // The edits cycle: a channel time-out, a channel name, then a contact ID. The highest
      // indices reached are channel 199 × 13 = 2587 and contact 199 × 41 = 8159.
      switch (i % 3) {
        case 0:
          WriteField(ChannelRecord(s, i * 13), channel_fields::kTxTimeout, static_cast<uint32_t>(i % 60));
          break;
        case 1:
          WriteNameField(ChannelRecord(s, i * 13) + kChannelNameOffset, Utf8ToUtf16("Edited " + std::to_string(i)));
          break;
        default:
          WriteField(ContactRecord(s, i * 41), contact_fields::kDmrId, static_cast<uint32_t>(3100000 + i));
          break;
      }
      // Committing after each edit leaves 200 steps in the history.
      h.Commit(s.image, "edit channel");
    }
    memory = h.MemoryUsed();
    benchmark::DoNotOptimize(memory);
  }
  state.counters["steps_memory_bytes"] = static_cast<double>(memory);
  // Puts back the image the shared workspace held before this benchmark.
  s.image = pristine;
}
BENCHMARK(BM_TwoHundredSingleFieldSteps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnholt::bench

BENCHMARK_MAIN();
