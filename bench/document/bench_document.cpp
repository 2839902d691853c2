// The codeplug document on the fullest MD-UV390 codeplug: 3000 channels, 10000 contacts and
// every zone, scan list, group list, emergency system and text message filled. Export (tree and
// YAML text), build (text to image), the differences of two such codeplugs, and conversion; and
// the build of documents far larger than any codeplug.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "codeplug/ChannelBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/EmergencySystemBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/References.h"
#include "codeplug/RxGroupBlock.h"
#include "codeplug/ScanListBlock.h"
#include "codeplug/TextMessageBlock.h"
#include "codeplug/ZoneBlock.h"
#include "document/CodeplugDiff.h"
#include "document/CodeplugDocument.h"
#include "document/ModelConversion.h"
#include "workspace/Workspace.h"

namespace varnholt {
namespace {

namespace cf = channel_fields;

// Builds an MD-UV390 image with every table filled. Contact i gets DMR id 2000000 + i, and every
// fifth contact is a private call. One channel in three (i % 3 == 0) is analog with a tone on
// receive and transmit. The others are digital, with references that stay in range: contact
// 1..10000, and receive group and scan list 1..250, which matches the 250 lists filled below.
// Receive starts at 430 MHz and transmit at 438 MHz, stepping 12.5 kHz, so channel index 2 gets
// 430025000 and 438025000.
Codeplug Fullest(const Workspace& ws) {
  Codeplug s = DocumentTemplate(ws, kMDUV390);
  for (int i = 0; i < ContactCapacity(s); ++i) {
    uint8_t* rec = ContactRecord(s, i);
    MakeContactRecord(rec, Utf8ToUtf16("TG " + std::to_string(i + 1)));
    WriteField(rec, contact_fields::kDmrId, static_cast<uint32_t>(2000000 + i));
    if (i % 5 == 0) WriteField(rec, contact_fields::kCallType, kPrivateCall);
  }
  for (int i = 0; i < s.channel_count; ++i) {
    InitChannelRecord(s, i, Utf8ToUtf16("Channel " + std::to_string(i + 1)));
    uint8_t* rec = ChannelRecord(s, i);
    bool digital = i % 3 != 0;
    WriteField(rec, cf::kMode, digital ? 2 : 1);
    EncodeFrequency(430000000u + static_cast<uint32_t>(i) * 12500u, rec + cf::kRxFreq.offset);
    EncodeFrequency(438000000u + static_cast<uint32_t>(i) * 12500u, rec + cf::kTxFreq.offset);
    if (digital) {
      WriteField(rec, cf::kColourCode, static_cast<uint32_t>(i % 16));
      WriteField(rec, cf::kTimeSlot, 1 + static_cast<uint32_t>(i % 2));
      WriteField(rec, cf::kContact, static_cast<uint32_t>(1 + (i * 7) % 10000));
      WriteField(rec, cf::kRxGroup, static_cast<uint32_t>(1 + i % 250));
    } else {
      WriteField(rec, cf::kRxTone, EncodeToneCode(885));
      WriteField(rec, cf::kTxTone, EncodeToneCode(885));
    }
    WriteField(rec, cf::kScanList, static_cast<uint32_t>(1 + i % 250));
  }
  // Each holder is looked up by name and dereferenced without a check, so these names must exist.
  const ReferenceHolder& bank_a = *HolderByName("zone bank A");
  const ReferenceHolder& bank_b = *HolderByName("zone bank B");
  const ReferenceHolder& scan = *HolderByName("scan list members");
  const ReferenceHolder& group = *HolderByName("receive group list members");
  // 250 zones, scan lists and group lists. Zone members in both banks are channel numbers 1..3000,
  // for example zone 0, slot 1 in bank A gets 47 % 3000 + 1 = 48. Scan lists take 31 channels
  // each, and group lists take 32 contacts from 1..10000.
  for (int z = 0; z < 250; ++z) {
    InitZoneRecord(s, z, Utf8ToUtf16("Zone " + std::to_string(z + 1)));
    std::vector<uint16_t> a(64), b(64);
    for (int k = 0; k < 64; ++k) {
      a[k] = static_cast<uint16_t>((z * 11 + k * 47) % 3000 + 1);
      b[k] = static_cast<uint16_t>((z * 17 + k * 43 + 5) % 3000 + 1);
    }
    WriteMembers(s, bank_a, z, a);
    WriteMembers(s, bank_b, z, b);
    InitScanListRecord(s, z, Utf8ToUtf16("Scan " + std::to_string(z + 1)));
    std::vector<uint16_t> m(31);
    for (int k = 0; k < 31; ++k) m[k] = static_cast<uint16_t>((z * 13 + k * 97) % 3000 + 1);
    WriteMembers(s, scan, z, m);
    InitGroupRecord(s, z, Utf8ToUtf16("Group " + std::to_string(z + 1)));
    std::vector<uint16_t> g(32);
    for (int k = 0; k < 32; ++k) g[k] = static_cast<uint16_t>((z * 29 + k * 31) % 10000 + 1);
    WriteMembers(s, group, z, g);
  }
  for (int e = 0; e < kEmergencySystemCount; ++e)
    MakeEmergencySystem(s, e, Utf8ToUtf16("System " + std::to_string(e + 1)));
  // Text messages are numbered from 1, not 0, so the loop runs 1..kTextMessageCount.
  for (int m = 1; m <= kTextMessageCount; ++m) SetTextMessage(s, m, Utf8ToUtf16("Message number " + std::to_string(m)));
  return s;
}

// Holds the shared inputs: the full codeplug, a copy of it with three small edits for the diff,
// and the full codeplug's YAML text for the build benchmarks.
struct Fixture {
  Workspace ws;
  Codeplug full;
  Codeplug changed;
  std::string yaml;
  // Members are built in declaration order, so ws exists before Fullest(ws) uses it, and changed
  // is copied from full only after full is complete.
  Fixture() : full(Fullest(ws)), changed(full) {
    // A few differences: one frequency, one contact renamed, two channels swapped in a zone.
    EncodeFrequency(439012500u, ChannelRecord(changed, 17) + cf::kRxFreq.offset);
    WriteNameField(ContactRecord(changed, 99) + kContactNameOffset, u"Renamed");
    // Reads, edits and writes back zone 3's bank A list, so the swap of its first two channels
    // lands in the image.
    std::vector<uint16_t> a = ReadMembers(changed, *HolderByName("zone bank A"), 3);
    std::swap(a[0], a[1]);
    WriteMembers(changed, *HolderByName("zone bank A"), 3, a);
    yaml = WriteDocument(ExportCodeplugDocument(full, ws), DocumentFormat::Yaml, DocumentHeader(full));
  }
};

Fixture& Shared() {
  // Built on first use, so its long setup runs once and every benchmark in the process shares it.
  static Fixture f;
  return f;
}

void BM_Export(benchmark::State& state) {
  Fixture& f = Shared();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text =
        WriteDocument(ExportCodeplugDocument(f.full, f.ws), DocumentFormat::Yaml, DocumentHeader(f.full));
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  // Reports the YAML size from the last iteration; every iteration exports the same codeplug.
  state.counters["yaml_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond);

void BM_Build(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    BuildResult r = BuildCodeplugDocumentText(f.yaml, f.ws);
    // A failed build marks the benchmark as an error instead of timing a failure path.
    if (!r.ok) state.SkipWithError("build failed");
    benchmark::DoNotOptimize(r.image.data());
  }
}
BENCHMARK(BM_Build)->Unit(benchmark::kMillisecond);

// The two halves of a build: reading the text into a tree, and the image from the tree.
void BM_BuildParseOnly(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    DocumentParseResult r = ParseDocument(f.yaml);
    benchmark::DoNotOptimize(r.root.entries.data());
  }
}
BENCHMARK(BM_BuildParseOnly)->Unit(benchmark::kMillisecond);

void BM_BuildFromTree(benchmark::State& state) {
  Fixture& f = Shared();
  // Parsed once outside the loop, so only the tree-to-image step is timed.
  DocumentNode tree = ParseDocument(f.yaml).root;
  for (auto _ : state) {
    BuildResult r = BuildCodeplugDocument(tree, f.ws);
    benchmark::DoNotOptimize(r.image.data());
  }
}
BENCHMARK(BM_BuildFromTree)->Unit(benchmark::kMillisecond);

void BM_Diff(benchmark::State& state) {
  Fixture& f = Shared();
  size_t n = 0;
  for (auto _ : state) {
    std::vector<Difference> d = DiffCodeplugs(f.full, f.changed, f.ws);
    n = d.size();
    benchmark::DoNotOptimize(d.data());
  }
  state.counters["differences"] = static_cast<double>(n);
}
BENCHMARK(BM_Diff)->Unit(benchmark::kMillisecond);

void BM_Convert(benchmark::State& state) {
  Fixture& f = Shared();
  // range(0) is the target model; the benchmark runs once for DM1701 and once for MD380, and it
  // reports how many losses the conversion listed.
  const int target = static_cast<int>(state.range(0));
  size_t losses = 0;
  for (auto _ : state) {
    ConversionResult r = ConvertCodeplug(f.full, target, f.ws);
    losses = r.losses.size();
    benchmark::DoNotOptimize(r.image.data());
  }
  state.counters["losses"] = static_cast<double>(losses);
}
BENCHMARK(BM_Convert)->Arg(kDM1701)->Arg(kMD380)->Unit(benchmark::kMillisecond);

// Documents far beyond any codeplug, each just under the 64 MiB a document may have: 62 MB of
// text messages, a zone of 31 million members, a million raw entries. Each must fail at once;
// peak memory is measured on the command line (bench/measure_stress.sh).
std::string HugeDocument(int kind) {
  // Builds a document just under 64 MiB in one of three shapes, chosen by kind: 0 repeats text
  // message lines until 62 MiB (62 << 20 = 65011712 bytes); 1 gives a single zone 31,000,000
  // references to channel C (one, then 30,999,999 ",C"); any other value gives 1,000,000 raw
  // entries.
  std::string text = "model: MD380\n";
  if (kind == 0) {
    text += "text_messages:\n";
    while (text.size() < (62u << 20)) text += "  - Message number 1234567\n";
  } else if (kind == 1) {
    text += "channels: [{name: C}]\nzones:\n  - name: Z\n    channels: [C";
    // About 62 MiB is reserved up front, so the 31 million appends don't keep reallocating the
    // string.
    text.reserve(62u << 20);
    for (int i = 1; i < 31000000; ++i) text += ",C";
    text += "]\n";
  } else {
    text += "raw:\n";
    char line[32];
    for (int i = 0; i < 1000000; ++i) {
      // The addresses run from 0x225 to 0x225 + 999999, which stays below 0x1000000, so "%06x"
      // always gives six digits and each line fits in the 32-byte buffer.
      std::snprintf(line, sizeof line, "  0x%06x: \"01\"\n", 0x225 + i);
      text += line;
    }
  }
  return text;
}

void BM_BuildHugeDocument(benchmark::State& state) {
  Fixture& f = Shared();
  // The huge text is built once per argument, outside the loop, so only the build is timed.
  const std::string text = HugeDocument(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    BuildResult r = BuildCodeplugDocumentText(text, f.ws);
    // A successful build counts as the error here, since each of these documents must be rejected.
    if (r.ok) state.SkipWithError("a huge document was built");
    benchmark::DoNotOptimize(r.errors.data());
  }
  // The size is reported in MiB (divided by 1 << 20).
  state.counters["document_mb"] = static_cast<double>(text.size()) / (1 << 20);
}
BENCHMARK(BM_BuildHugeDocument)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnholt

BENCHMARK_MAIN();
