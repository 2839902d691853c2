// The blank templates hold data only where the factory codeplugs do.
#include <gtest/gtest.h>

#include <cstring>

#include "codeplug/BasicInfo.h"
#include "codeplug/BlankTemplates.h"
#include "workspace/CodeplugFile.h"

namespace varnholt {
namespace {

// Both ends are inclusive, so {0x125, 0x13C} covers 24 bytes.
struct Range {
  size_t first, last;  // inclusive image offsets
};

// Where each template holds bytes other than 0xFF (besides the container header and suffix).
const std::vector<Range> kSmallRanges = {
    {0x125, 0x13C}, {0x2226, 0x5BE4}, {0x5C95, 0x2EA24}, {0x30225, 0x305A2}, {0x3EE65, 0x3EF5A}};
// These ranges are shared by the four larger templates. The first range ends at 0x140 rather than
// 0x13C because those templates also fill the last four of the 28 header bytes checked below,
// where the MD390 row has 0xff.
const std::vector<Range> kUvRanges = {{0x125, 0x140},     {0x2226, 0x5BE4},   {0x5C95, 0x619C},   {0xEE45, 0x1F014},
                                      {0x2F125, 0x2F185}, {0x30225, 0x305A2}, {0x31225, 0x3ECE4}, {0x3EE65, 0x3EF5A},
                                      {0x40235, 0x6F034}, {0x70235, 0xC8074}};

// Ranges whose blocks are not built yet: they may still be all 0xFF. Remove a range from here
// when its blocks add their defaults to the template builder.
const std::vector<Range> kPending = {};

// A range counts as pending only if both ends match an entry exactly. A pending range is still
// used to bound the stray-byte check, but its endpoints are not required to be filled. With
// kPending empty, this always returns false.
bool IsPending(Range r) {
  for (Range p : kPending)
    if (p.first == r.first && p.last == r.last) return true;
  return false;
}

// The template must have the expected size, and every non-0xFF byte must fall in the header, the
// 16-byte suffix or one of the ranges. Each non-pending range must start and end on a non-0xFF
// byte, so the ranges are tight at both ends. The image must also pass validation.
void CheckTemplate(TemplateId id, const std::vector<Range>& ranges) {
  std::vector<uint8_t> im = BuildBlankTemplate(id);
  ASSERT_EQ(im.size(), TemplateSize(id));
  auto inside = [&](size_t off) {
    if (off < 0x125) return true;                                       // container header
    if (off >= kSuffixOffset && off < kSuffixOffset + 16) return true;  // suffix
    for (Range r : ranges)
      if (off >= r.first && off <= r.last) return true;
    return false;
  };
  for (size_t off = 0; off < im.size(); ++off)
    if (im[off] != 0xFF) ASSERT_TRUE(inside(off)) << "non-0xFF byte at 0x" << std::hex << off;
  for (Range r : ranges) {
    if (IsPending(r)) continue;
    EXPECT_NE(im[r.first], 0xFF) << "range starts at 0x" << std::hex << r.first;
    EXPECT_NE(im[r.last], 0xFF) << "range ends at 0x" << std::hex << r.last;
  }
  EXPECT_EQ(ValidateCodeplugImage(im.data(), static_cast<long long>(im.size())), 0);
  // Only large images are checked here: their final 16 bytes must stay erased.
  if (im.size() == kLargeImageSize)
    for (size_t off = im.size() - 16; off < im.size(); ++off) EXPECT_EQ(im[off], 0xFF);
}

TEST(Templates, NonBlankBytesLieInTheirRanges) {
  CheckTemplate(TemplateId::BLANK_MD390, kSmallRanges);
  for (TemplateId id :
       {TemplateId::BLANK_UV390, TemplateId::BLANK_MD9600, TemplateId::BLANK_MD2017, TemplateId::BLANK_DM1701})
    CheckTemplate(id, kUvRanges);
}

// For each model, 28 bytes from 0x125 are compared with the table. The container checks that
// follow are the same for every template, and the model string read back must be recognised as the
// template's model.
TEST(Templates, HeaderModelStringAndBasicInformation) {
  struct Expect {
    TemplateId id;
    std::vector<uint8_t> bytes;  // image 0x125-0x140
  };
  const Expect expects[] = {
      {TemplateId::BLANK_MD390, {0x4d, 0x44, 0x33, 0x39, 0x30, 0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                 0xff, 0xff, 0x20, 0x02, 0xff, 0x52, 0x00, 0x40, 0x00, 0x48, 0xff, 0xff, 0xff, 0xff}},
      {TemplateId::BLANK_UV390, {0x4d, 0x44, 0x2d, 0x55, 0x56, 0x33, 0x39, 0x30, 0x00, 0xff, 0xff, 0xff, 0xff, 0xff,
                                 0xff, 0xff, 0x23, 0x02, 0x00, 0x52, 0x00, 0x40, 0x00, 0x48, 0x60, 0x13, 0x40, 0x17}},
      {TemplateId::BLANK_MD9600, {0x4d, 0x44, 0x39, 0x36, 0x30, 0x30, 0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                  0xff, 0xff, 0x30, 0x02, 0x00, 0x52, 0x00, 0x40, 0x00, 0x48, 0x60, 0x13, 0x40, 0x17}},
      {TemplateId::BLANK_MD2017, {0x32, 0x30, 0x31, 0x37, 0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                  0xff, 0xff, 0x21, 0x02, 0x00, 0x52, 0x00, 0x40, 0x00, 0x48, 0x60, 0x13, 0x40, 0x17}},
      {TemplateId::BLANK_DM1701, {0x44, 0x4d, 0x2d, 0x31, 0x37, 0x30, 0x31, 0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                  0xff, 0xff, 0x22, 0x02, 0x00, 0x57, 0x00, 0x40, 0x00, 0x48, 0x60, 0x13, 0x40, 0x17}},
  };
  for (const Expect& e : expects) {
    std::vector<uint8_t> im = BuildBlankTemplate(e.id);
    // std::equal compares the 28 expected bytes with the image from 0x125 on. The id cast to int
    // identifies which template failed.
    EXPECT_TRUE(std::equal(e.bytes.begin(), e.bytes.end(), im.begin() + 0x125)) << static_cast<int>(e.id);
    EXPECT_EQ(std::memcmp(im.data(), "DfuSe", 5), 0);
    EXPECT_EQ(std::memcmp(im.data() + 0x16, "SPI Flash : M25P16", 18), 0);
    // 0x16 + 18 = 0x28, so this checks for a zero byte just after the 18-character flash string.
    EXPECT_EQ(im[0x16 + 18], 0);
    const uint8_t suffix[12] = {0x00, 0x02, 0x11, 0xDF, 0x83, 0x04, 0x1A, 0x01, 'U', 'F', 'D', 16};
    EXPECT_EQ(std::memcmp(im.data() + kSuffixOffset, suffix, 12), 0);
    EXPECT_EQ(RecogniseModel(ReadModelString(im.data(), im.size()), false), TemplateModel(e.id));
  }
}

}  // namespace
}  // namespace varnholt
