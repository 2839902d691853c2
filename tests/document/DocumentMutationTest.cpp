// Mutated real codeplugs: names no editor writes, references to records not in use, values no
// caption names and random bits. Whatever the image holds, its document builds back into the
// same bytes, and a diff against the unmutated codeplug is never empty.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "codeplug/BasicInfo.h"
#include "codeplug/ButtonsBlock.h"
#include "codeplug/ChannelBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/GeneralSettingsBlock.h"
#include "codeplug/GpsBlock.h"
#include "codeplug/RxGroupBlock.h"
#include "codeplug/TextMessageBlock.h"
#include "codeplug/ZoneBlock.h"
#include "document/CodeplugDiff.h"
#include "document/CodeplugDocument.h"
#include "harness/TestSupport.h"
#include "workspace/Workspace.h"

namespace varnholt {
namespace {

// Pairs a label, which every failure message carries, with the change made to a copy of the
// codeplug.
struct Mutation {
  std::string what;
  std::function<void(Codeplug&)> apply;
};

// Writes exactly `units` UTF-16 units of 2 bytes each, starting at offset. Text beyond `units` is
// cut off, and units beyond the text are filled with 0. For example, "A  " with 16 units writes
// 'A', ' ', ' ' and then 13 zeros. A 16-unit text in a 16-unit field is left with no terminator at
// all.
void WriteUnitsAt(Codeplug& s, size_t offset, std::u16string_view text, int units) {
  for (int i = 0; i < units; ++i)
    WriteU16(s.image.data() + offset + 2 * i, i < static_cast<int>(text.size()) ? text[i] : 0);
}

// Offsets into the image of the first record's name of each named list, and of two settings.
struct NamePlace {
  const char* what;
  // This is a function of the codeplug because list blocks sit where each image's block map puts
  // them (s.channels, s.contacts), while settings sit at fixed constants.
  size_t (*offset)(const Codeplug&);
  int units;
};
// Mutations hands out these six places in turns.
const NamePlace kNamePlaces[] = {
    {"channel name", [](const Codeplug& s) { return s.channels + kChannelNameOffset; }, 16},
    {"contact name", [](const Codeplug& s) { return s.contacts + kContactNameOffset; }, 16},
    {"zone name", [](const Codeplug& s) { return s.zones; }, 16},
    {"text message", [](const Codeplug& s) { return s.text_messages; }, kTextMessageUnits},
    {"radio name", [](const Codeplug&) { return kRadioNameOffset; }, 16},
    {"intro line", [](const Codeplug&) { return kIntroLine1Offset; }, 10},
};

// Reads the counts of channels and contacts in use once from the unmutated codeplug and captures
// them in the lambdas. The seed shifts which name goes to which place and also seeds the random
// bits, so each file gets its own set that can be reproduced.
std::vector<Mutation> Mutations(const Codeplug& s, uint32_t seed) {
  std::vector<Mutation> out;
  // Names: characters YAML may not carry unescaped, terminators and halves of pairs inside the
  // text, blanks an editor trims, a full field without a terminator.
  const std::u16string names[] = {u"A\u0080B",     u"A\u009fB",         u"A\ufffeB",   u"A\uffffB", u"A\xd800 B",
                                  u"A\U0001F600B", u"A\u0007B",         u"A\ufeffB",   u"A\u2028B", u"\u00a0A",
                                  u"A  ",          u"WWWWWWWWWWWWWWWW", u"\u00c4rger", u"\uffffA"};
  // Each name in one place, the places taking turns (a different turn for each file).
  size_t k = seed;
  // There are 14 names over 6 places. With seed 1 the first name goes to the contact name, the
  // second to the zone name, and so on with wrap-around, so each place gets two or three names.
  for (const std::u16string& n : names) {
    const NamePlace& p = kNamePlaces[k++ % std::size(kNamePlaces)];
    // The lambda captures p and n by value because it runs after the loop has ended.
    out.push_back({std::string(p.what) + " " + Utf16ToUtf8(n),
                   [p, n](Codeplug& c) { WriteUnitsAt(c, p.offset(c), n, p.units); }});
  }
  // References to records that are not in use, and past the block.
  const int channels = ChannelUsedCount(s), contacts = CountContacts(s);
  namespace cf = channel_fields;
  // Builds a mutation that stores v in the given bit width at field_offset of channel record 0. It
  // goes through WriteField with a FieldDef made on the spot rather than a named field.
  auto channel = [](int field_offset, int bits, uint32_t v) {
    return [=](Codeplug& c) {
      WriteField(ChannelRecord(c, 0),
                 FieldDef{"x", static_cast<uint16_t>(field_offset), 0, static_cast<uint8_t>(bits), ""}, v);
    };
  };
  // A number key that points five past the last contact in use.
  out.push_back({"number key past the contacts in use", [contacts](Codeplug& c) {
                   WriteU16(c.image.data() + c.buttons + kNumberKeyOffset, static_cast<uint16_t>(contacts + 5));
                 }});
  out.push_back({"one-touch contact past the contacts in use", [contacts](Codeplug& c) {
                   // Changes the first one-touch entry. It sets byte 0 to the value its comment
                   // names as a digital call and puts the contact number in bytes 2 and 3.
                   uint8_t* e = OneTouchEntry(c, 0);
                   e[0] = 0x10;  // digital call
                   WriteU16(e + 2, static_cast<uint16_t>(contacts + 2));
                 }});
  out.push_back({"channel contact past the contacts in use", channel(6, 16, static_cast<uint32_t>(contacts + 3))});
  out.push_back({"channel group list 250", channel(12, 8, 250)});
  // This and the next mutation set the first member of zone 0 to a channel out of range.
  out.push_back({"zone member past the channels in use", [channels](Codeplug& c) {
                   WriteU16(ZoneRecord(c, 0) + kZoneMembersOffset, static_cast<uint16_t>(channels + 2));
                 }});
  out.push_back({"zone member 0xffff", [](Codeplug& c) { WriteU16(ZoneRecord(c, 0) + kZoneMembersOffset, 0xFFFF); }});
  out.push_back({"group list member past the contacts in use", [contacts](Codeplug& c) {
                   // The write happens only when the first group list record is non-null.
                   // Otherwise the mutation changes nothing and the test skips it by the
                   // comparison of saved images.
                   if (RxGroupRecord(c, 0))
                     WriteU16(RxGroupRecord(c, 0) + kRxGroupMembersOffset, static_cast<uint16_t>(contacts + 1));
                 }});
  out.push_back({"GPS revert channel past the channels in use",
                 [channels](Codeplug& c) { WriteU16(GpsEntry(c, 0), static_cast<uint16_t>(channels + 1)); }});
  // Values no caption names.
  out.push_back({"channel byte 15", channel(15, 8, 0xAB)});
  out.push_back({"channel receive frequency not BCD", channel(16, 32, 0x0445FFFA)});
  out.push_back({"channel transmit frequency 0", channel(20, 32, 0)});
  out.push_back({"channel tone 0x1234", channel(24, 16, 0x1234)});
  out.push_back({"channel tone 0", channel(26, 16, 0)});
  out.push_back({"channel byte 0 all ones", channel(0, 8, 0xFF)});
  out.push_back({"channel time-out 200", channel(8, 8, 200)});
  // The XOR flips the top bit whatever byte 13 held before, so the record always changes.
  out.push_back({"channel byte 13 bit 7", [](Codeplug& c) { ChannelRecord(c, 0)[13] ^= 0x80; }});
  out.push_back({"radio ID 16777216", [](Codeplug& c) { WriteU32(c.image.data() + 0x22A9, 16777216); }});
  out.push_back({"radio ID all ones", [](Codeplug& c) { WriteU32(c.image.data() + 0x22A9, 0xFFFFFFFF); }});
  // 0x38 is 0b111000, so the OR sets bits 3 to 5 and that three-bit value reads 7 whatever it was.
  out.push_back({"mic level 7", [](Codeplug& c) { c.image[0x2305] |= 0x38; }});
  out.push_back({"backlight byte", [](Codeplug& c) { c.image[0x22BA] = 0xFF; }});
  out.push_back({"button byte", [](Codeplug& c) { c.image[c.buttons + 1] = 0xEE; }});
  out.push_back({"band A 9", [](Codeplug& c) { c.image[kBasicInfoOffset + 1] = 9; }});
  // Random bits: half in the records in use, half anywhere but the file's CRC.
  std::mt19937 rng(seed);
  // In small images the random offsets stop at kSuffixCrcOffset, so they never land in the CRC
  // that Resaved recomputes; in other images any byte can be hit.
  const size_t end = s.image.size() == kSmallImageSize ? kSuffixCrcOffset : s.image.size();
  for (int i = 0; i < 10; ++i) {
    size_t at;
    if (i % 2 == 0) {
      // Even turns pick a byte inside the channel records in use, which is channels *
      // kChannelRecordSize bytes from s.channels.
      at = s.channels + rng() % (static_cast<size_t>(channels) * kChannelRecordSize);
    } else {
      at = rng() % end;
    }
    // Picks one bit, from 1 << 0 up to 1 << 7.
    uint8_t bit = static_cast<uint8_t>(1u << (rng() % 8));
    char what[64];
    // The label gives the bit and the offset, for example "bit 0x04 at image 0x0012ab", so a
    // failure can be repeated by hand.
    std::snprintf(what, sizeof what, "bit 0x%02x at image 0x%06zx", bit, at);
    out.push_back({what, [at, bit](Codeplug& c) { c.image[at] ^= bit; }});
  }
  return out;
}

// Compares images as they would be saved. Small images get their suffix CRC recomputed, so an
// image can differ from another only in what a save keeps.
std::vector<uint8_t> Resaved(const Codeplug& s) {
  std::vector<uint8_t> im = s.image;
  if (im.size() == kSmallImageSize) StoreSuffixCrc(im);
  return im;
}

// For each real file the original document is exported once. Each mutant is then exported, written
// as YAML, built back from that text and checked both byte for byte and by diff.
TEST(DocumentMutation, EveryMutantOfTheRealCodeplugsComesBackAndDiffersFromTheOriginal) {
  Workspace ws;
  // The seed goes up per file, so the name places rotate and the random bits differ between files.
  uint32_t seed = 1;
  for (const std::string& name : test::RealCodeplugNames()) {
    test::LoadReal(ws, name);
    // A copy is taken because the next LoadReal replaces slot 0.
    const Codeplug original = ws.slot_list[0];
    const DocumentNode original_doc = ExportCodeplugDocument(original, ws);
    for (const Mutation& m : Mutations(original, seed++)) {
      Codeplug c = original;
      m.apply(c);
      // Mutations that leave the saved image unchanged are skipped, such as a name equal to the
      // one already stored or a null group list record.
      if (Resaved(c) == Resaved(original)) continue;
      const std::string what = name + ", " + m.what;
      DocumentNode doc = ExportCodeplugDocument(c, ws);
      // The build goes through text, so both the YAML writer and the reader are part of the round
      // trip.
      BuildResult r = BuildCodeplugDocumentText(WriteDocument(doc, DocumentFormat::Yaml), ws);
      if (!r.ok) {
        // The errors list may be empty, so the first error is printed only when one exists.
        ADD_FAILURE() << what << ": " << (r.errors.empty() ? "" : r.errors[0].Text());
        continue;
      }
      EXPECT_TRUE(r.image == Resaved(c)) << what << ": the built image differs";
      // The bytes differ from the original, so the document diff must report something.
      EXPECT_FALSE(DiffDocuments(original_doc, doc, ws).empty()) << what << ": no difference found";
    }
  }
}

}  // namespace
}  // namespace varnholt
