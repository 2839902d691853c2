// Deleting from a full block, in every list: the record freed at the end is reset to the
// empty record, never left as a copy of the one before it.
#include <gtest/gtest.h>

#include <functional>

#include "codeplug/ChannelBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/ListFixture.h"
#include "codeplug/RxGroupBlock.h"
#include "codeplug/ScanListBlock.h"
#include "codeplug/ZoneBlock.h"

namespace varnholt::test {
namespace {

// Describes one list so that a single test loop can fill and delete in each list. remove takes the
// 1-based record number.
struct Block {
  const char* name;
  std::function<int(const Codeplug&)> capacity;
  std::function<uint8_t*(Codeplug&, int)> record;
  size_t name_offset;
  std::function<void(Codeplug&, int, std::u16string_view)> init;
  std::function<int(Codeplug&, int)> remove;  // 1-based number
};

// Channels take their capacity from the slot's channel_count and the other lists from their
// capacity functions. The zone delete takes no prompter, while the others are passed nullptr.
std::vector<Block> Blocks() {
  return {
      {"channels", [](const Codeplug& s) { return s.channel_count; },
       [](Codeplug& s, int i) { return ChannelRecord(s, i); }, kChannelNameOffset,
       [](Codeplug& s, int i, std::u16string_view n) { InitChannelRecord(s, i, n); },
       [](Codeplug& s, int n) { return DeleteChannel(s, n, nullptr); }},
      {"contacts", [](const Codeplug& s) { return ContactCapacity(s); },
       [](Codeplug& s, int i) { return ContactRecord(s, i); }, kContactNameOffset,
       [](Codeplug& s, int i, std::u16string_view n) { MakeContactRecord(ContactRecord(s, i), n); },
       [](Codeplug& s, int n) { return DeleteContact(s, n, nullptr); }},
      {"zones", [](const Codeplug& s) { return ZoneCapacity(s); }, [](Codeplug& s, int i) { return ZoneRecord(s, i); },
       0, [](Codeplug& s, int i, std::u16string_view n) { InitZoneRecord(s, i, n); },
       [](Codeplug& s, int n) { return DeleteZone(s, n); }},
      {"scan lists", [](const Codeplug& s) { return ScanListCapacity(s); },
       [](Codeplug& s, int i) { return ScanListRecord(s, i); }, 0,
       [](Codeplug& s, int i, std::u16string_view n) { InitScanListRecord(s, i, n); },
       [](Codeplug& s, int n) { return DeleteScanList(s, n, nullptr); }},
      {"group lists", [](const Codeplug& s) { return RxGroupCapacity(s); },
       [](Codeplug& s, int i) { return RxGroupRecord(s, i); }, 0,
       [](Codeplug& s, int i, std::u16string_view n) { InitGroupRecord(s, i, n); },
       [](Codeplug& s, int n) { return DeleteGroupList(s, n, nullptr); }},
  };
}

std::string NameOf(Codeplug& s, const Block& b, int i) {
  return Utf16ToUtf8(ReadNameField(b.record(s, i) + b.name_offset));
}

// Each list is filled to capacity with R1 to Rn. The test deletes either the last record or the
// first and then checks that the freed last slot reads as unused.
TEST(FullBlockDelete, TheFreedLastRecordIsResetInEveryList) {
  for (int model : {kMD390, kMDUV390}) {
    for (const Block& b : Blocks()) {
      SCOPED_TRACE(std::string(b.name) + " " + ModelShortName(model));
      for (bool delete_last : {true, false}) {
        ListFixture f(model);
        int n = b.capacity(f.s());
        // At least two records are needed so that index n-2 exists.
        ASSERT_GT(n, 1);
        for (int i = 0; i < n; ++i) b.init(f.s(), i, Utf8ToUtf16("R" + std::to_string(i + 1)));
        ASSERT_EQ(b.remove(f.s(), delete_last ? n : 1), 0);
        EXPECT_FALSE(IsRecordUsed(b.record(f.s(), n - 1) + b.name_offset))
            << "the last record holds " << NameOf(f.s(), b, n - 1);
        // Deleting number n leaves R(n-1) at index n-2. Deleting number 1 shifts the rest up one
        // place, so index n-2 holds Rn and index 0 holds R2.
        EXPECT_EQ(NameOf(f.s(), b, n - 2), "R" + std::to_string(delete_last ? n - 1 : n));
        EXPECT_EQ(NameOf(f.s(), b, 0), delete_last ? "R1" : "R2");
      }
    }
  }
}

}  // namespace
}  // namespace varnholt::test
