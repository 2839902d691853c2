// Contacts and the lists on a full UV-class codeplug: deleting a contact with every reference
// renumbered, and normalising the names of a full image after opening.
#include <benchmark/benchmark.h>

#include <string>

#include "codeplug/BlankTemplates.h"
#include "codeplug/ChannelBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/RxGroupBlock.h"
#include "codeplug/ScanListBlock.h"
#include "codeplug/ZoneBlock.h"
#include "workspace/CodeplugFile.h"

namespace varnholt {
namespace {

// 10000 contacts, 3000 digital channels each naming a contact and a group list, 250 full
// group lists, zones and scan lists. Names carry blanks so that normalising has work to do.
void FillFullUv(Workspace& workspace) {
  std::vector<uint8_t> blank = BuildBlankTemplate(TemplateId::BLANK_UV390);
  workspace.SetCodeplug(0, kMDUV390, "bench.rdt", blank.data(), static_cast<long long>(blank.size()));
  Codeplug& s = workspace.slot_list[0];
  for (int i = 0; i < ContactCapacity(s); ++i) {
    uint8_t* rec = ContactRecord(s, i);
    MakeContactRecord(rec, Utf8ToUtf16("Contact " + std::to_string(i + 1)));
    WriteU16(rec + kContactNameOffset, u' ');  // a leading blank
    WriteField(rec, contact_fields::kDmrId, static_cast<uint32_t>(1000 + i));
  }
  for (int i = 0; i < s.channel_count; ++i) {
    InitChannelRecord(s, i, Utf8ToUtf16("Channel " + std::to_string(i + 1)));
    uint8_t* rec = ChannelRecord(s, i);
    WriteField(rec, channel_fields::kMode, 2);
    WriteU16(rec + 6, static_cast<uint16_t>(1 + (i * 7) % 10000));
    rec[12] = static_cast<uint8_t>(1 + i % 250);
  }
  for (int g = 0; g < 250; ++g) {
    InitGroupRecord(s, g, Utf8ToUtf16("Group " + std::to_string(g + 1)));
    uint8_t* rec = RxGroupRecord(s, g);
    for (int m = 0; m < 32; ++m)
      WriteU16(rec + kRxGroupMembersOffset + 2 * m, static_cast<uint16_t>(1 + (g * 32 + m) % 10000));
    InitZoneRecord(s, g, Utf8ToUtf16("Zone " + std::to_string(g + 1)));
    InitScanListRecord(s, g, Utf8ToUtf16("Scan " + std::to_string(g + 1)));
  }
  for (int k = 0; k < 10; ++k) WriteU16(s.image.data() + 0x2351 + 2 * k, static_cast<uint16_t>(100 + k));
}

void BM_DeleteContactWithReferences(benchmark::State& state) {
  Workspace workspace;
  FillFullUv(workspace);
  Codeplug& s = workspace.slot_list[0];
  const std::vector<uint8_t> full = s.image;
  for (auto _ : state) {
    DeleteContact(s, 1, nullptr);  // the first: every reference above it moves
    benchmark::ClobberMemory();
    state.PauseTiming();
    s.image = full;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DeleteContactWithReferences)->Unit(benchmark::kMillisecond);

void BM_NormaliseFullUvImage(benchmark::State& state) {
  Workspace workspace;
  FillFullUv(workspace);
  Codeplug& s = workspace.slot_list[0];
  const std::vector<uint8_t> full = s.image;
  for (auto _ : state) {
    NormaliseNames(workspace, 0);
    benchmark::ClobberMemory();
    state.PauseTiming();
    s.image = full;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_NormaliseFullUvImage)->Unit(benchmark::kMillisecond);

// The worst case: a gap near the start of every list, so every list is closed up and every
// reference renumbered.
void BM_NormaliseFullUvImageWithGaps(benchmark::State& state) {
  Workspace workspace;
  FillFullUv(workspace);
  Codeplug& s = workspace.slot_list[0];
  InitChannelRecord(s, 1, u"");
  MakeContactRecord(ContactRecord(s, 1), u"");
  InitGroupRecord(s, 1, u"");
  InitScanListRecord(s, 1, u"");
  const std::vector<uint8_t> gapped = s.image;
  for (auto _ : state) {
    NormaliseNames(workspace, 0);
    benchmark::ClobberMemory();
    state.PauseTiming();
    s.image = gapped;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_NormaliseFullUvImageWithGaps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnholt

BENCHMARK_MAIN();
