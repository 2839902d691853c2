// The identity texts of the Basic page.
#include <gtest/gtest.h>

#include <cstring>

#include "codeplug/BasicInfo.h"
#include "support/TestSupport.h"

namespace varnholt {
namespace {

TEST(BasicInfo, TextsFromTheImage) {
  Workspace workspace;
  test::LoadBlank(workspace, kMDUV390);
  Codeplug& s = workspace.slot_list[0];
  auto before = s.image;
  BasicInfoTexts empty = ReadBasicInfoTexts(s);
  EXPECT_EQ(empty.serial_number, "");
  EXPECT_EQ(empty.last_programmed, "2026.01.15  12:00:00");  // when the templates were made
  EXPECT_EQ(empty.hardware_version, "");
  EXPECT_EQ(empty.mcu_version, "");
  EXPECT_EQ(empty.device_id, "");
  EXPECT_EQ(empty.band_a, 2);
  EXPECT_EQ(empty.band_b, 0);
  EXPECT_EQ(s.image, before) << "reading never writes";

  const uint8_t date[7] = {0x20, 0x18, 0x08, 0x12, 0x14, 0x34, 0x05};
  std::memcpy(s.image.data() + kLastProgrammedOffset, date, 7);
  const uint8_t version[4] = {0x00, 0x01, 0x03, 0x07};
  std::memcpy(s.image.data() + kCpsVersionOffset, version, 4);
  std::memcpy(s.image.data() + kHardwareVersionOffset, version, 4);
  const uint8_t mcu[4] = {'D', 0x01, 0x23, 0x4A};
  std::memcpy(s.image.data() + kMcuVersionOffset, mcu, 4);
  const uint8_t serial[16] = {'A', 'B', 0x01, 'C', 0x90, '1', 0x00, 'Z'};
  std::memcpy(s.image.data() + kSerialNumberOffset, serial, 16);
  const uint8_t id_number[5] = {0x39, 0x30, 0x00, 0x00, 0x00};  // 12345
  std::memcpy(s.image.data() + kDeviceIdNumberOffset, id_number, 5);
  std::memcpy(s.image.data() + kDeviceIdCharsOffset, "ABCDEFG", 7);

  BasicInfoTexts t = ReadBasicInfoTexts(s);
  EXPECT_EQ(t.last_programmed, "2018.08.12  14:34:05");
  EXPECT_EQ(t.cps_version, "V01.37");
  EXPECT_EQ(t.hardware_version, "V01.37");
  EXPECT_EQ(t.mcu_version, "D012.34:");
  EXPECT_EQ(t.serial_number, "ABC1") << "control and high bytes skipped, stops at 0x00";
  EXPECT_EQ(t.device_id, "GFEDCBA0000000012345");
}

}  // namespace
}  // namespace varnholt
