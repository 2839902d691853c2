// The identity texts of the Basic page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "codeplug/BasicInfo.h"
#include "codeplug/ChannelBlock.h"
#include "harness/TestSupport.h"

namespace varnholt {
namespace {

TEST(BasicInfo, TextsFromTheImage) {
  Workspace workspace;
  test::LoadBlank(workspace, kMDUV390);
  Codeplug& s = workspace.slot_list[0];
  // The copy shows that reading leaves the image unchanged.
  auto before = s.image;
  // On the blank UV390 template, every text field reads empty, band A is code 2 and band B is code
  // 0.
  BasicInfoTexts empty = ReadBasicInfoTexts(s);
  EXPECT_EQ(empty.serial_number, "");
  EXPECT_EQ(empty.last_programmed, "2026.01.15  12:00:00");  // when the templates were made
  EXPECT_EQ(empty.hardware_version, "");
  EXPECT_EQ(empty.mcu_version, "");
  EXPECT_EQ(empty.device_id, "");
  EXPECT_EQ(empty.band_a, 2);
  EXPECT_EQ(empty.band_b, 0);
  EXPECT_EQ(s.image, before) << "reading never writes";

  // Known bytes go to each field's offset; the expected texts below fix how each one is formatted.
  const uint8_t date[7] = {0x20, 0x18, 0x08, 0x12, 0x14, 0x34, 0x05};
  std::memcpy(s.image.data() + kLastProgrammedOffset, date, 7);
  const uint8_t version[4] = {0x00, 0x01, 0x03, 0x07};
  std::memcpy(s.image.data() + kCpsVersionOffset, version, 4);
  std::memcpy(s.image.data() + kHardwareVersionOffset, version, 4);
  const uint8_t mcu[4] = {'D', 0x01, 0x23, 0x4A};
  std::memcpy(s.image.data() + kMcuVersionOffset, mcu, 4);
  // The rest of the 16-byte array is zero-filled.
  const uint8_t serial[16] = {'A', 'B', 0x01, 'C', 0x90, '1', 0x00, 'Z'};
  std::memcpy(s.image.data() + kSerialNumberOffset, serial, 16);
  const uint8_t id_number[5] = {0x39, 0x30, 0x00, 0x00, 0x00};  // 12345
  std::memcpy(s.image.data() + kDeviceIdNumberOffset, id_number, 5);
  // The expected device ID is these seven characters reversed, followed by the number zero-padded
  // to 13 digits: "GFEDCBA" + "0000000012345".
  std::memcpy(s.image.data() + kDeviceIdCharsOffset, "ABCDEFG", 7);

  BasicInfoTexts t = ReadBasicInfoTexts(s);
  EXPECT_EQ(t.last_programmed, "2018.08.12  14:34:05");
  EXPECT_EQ(t.cps_version, "V01.37");
  EXPECT_EQ(t.hardware_version, "V01.37");
  EXPECT_EQ(t.mcu_version, "D012.34:");
  EXPECT_EQ(t.serial_number, "ABC1") << "control and high bytes skipped, stops at 0x00";
  EXPECT_EQ(t.device_id, "GFEDCBA0000000012345");
}

// Each band code with the limit bytes it stores; band B of a dual-band radio alike.
TEST(BasicInfo, StoreBandWritesTheCodeAndItsLimits) {
  struct Case {
    int code;
    const char* range;
    uint8_t limits[4];
  };
  const Case cases[] = {{0, "136-174", {0x60, 0x13, 0x40, 0x17}},
                        {1, "350-400", {0x00, 0x35, 0x00, 0x40}},
                        {2, "400-480", {0x00, 0x40, 0x00, 0x48}},
                        {3, "450-520", {0x00, 0x45, 0x00, 0x52}}};
  // Each code must round-trip through its range text.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    EXPECT_EQ(BandCodeFromRange(c.range), c.code);
    EXPECT_EQ(BandRangeText(c.code), c.range);
    // A fresh workspace per case keeps earlier writes out of expected.
    Workspace workspace;
    test::LoadBlank(workspace, kMDUV390);
    Codeplug& s = workspace.slot_list[0];
    // Only five bytes may change for band B: the code at 0x137 and four limit bytes from 0x13D.
    // Band A uses 0x136 and 0x139.
    std::vector<uint8_t> expected = s.image;
    expected[0x137] = static_cast<uint8_t>(c.code);
    std::copy(c.limits, c.limits + 4, expected.begin() + 0x13D);
    ASSERT_TRUE(StoreBand(s, 1, c.code));
    EXPECT_EQ(s.image, expected) << "band B: code and limits, nothing else";
    ASSERT_TRUE(StoreBand(s, 0, c.code));
    EXPECT_EQ(s.image[0x136], c.code);
    EXPECT_TRUE(std::equal(c.limits, c.limits + 4, s.image.begin() + 0x139));
  }
  // Parsing accepts only the four exact strings; spaces, a trailing space or a partial range give
  // -1.
  for (const char* bad : {"", "136", "136-175", "400 - 480", "400-480 "}) EXPECT_EQ(BandCodeFromRange(bad), -1) << bad;
  Workspace workspace;
  test::LoadBlank(workspace, kMD380);
  const std::vector<uint8_t> before = workspace.slot_list[0].image;
  // Code 4 and band index 2 are refused, and the MD380 image stays unchanged.
  EXPECT_FALSE(StoreBand(workspace.slot_list[0], 0, 4));
  EXPECT_FALSE(StoreBand(workspace.slot_list[0], 2, 0));
  EXPECT_EQ(workspace.slot_list[0].image, before);
}

TEST(BasicInfo, NewCodeplugInABandAndTheChannelsOutsideIt) {
  Workspace workspace;
  test::FakeUi ui;
  // The band argument 0 makes band A code 0, and new channels then default to a frequency inside
  // that band.
  ASSERT_EQ(NewCodeplug(workspace, kMD380, ui.ui(), 0), 0);
  Codeplug& s = workspace.slot_list[0];
  EXPECT_EQ(ReadBasicInfoTexts(s).band_a, 0);
  InitChannelRecord(s, 0, u"VHF");
  EXPECT_EQ(ChannelFrequencyText(s, 0, false, '.'), "145.00000") << "the default channel follows the band";
  InitChannelRecord(s, 1, u"Also VHF");
  // With band A code 0, both channels lie inside the bands. With code 2, both lie outside.
  EXPECT_EQ(CountChannelsOutsideBands(s, 0, 0xFF), 0);
  EXPECT_EQ(CountChannelsOutsideBands(s, 2, 0xFF), 2);
  // Channel 1's second frequency moves to 146 MHz, which is still outside band 2. The count stays
  // 2 because a channel is counted once however many of its frequencies are out.
  SetChannelFrequencyText(s, std::vector<int>{1}, true, "146");
  EXPECT_EQ(CountChannelsOutsideBands(s, 2, 0xFF), 2) << "one channel counts once";
}

}  // namespace
}  // namespace varnholt
