// The VFO records of the UV-class radios.
#include <gtest/gtest.h>

#include <cstring>

#include "codeplug/Encodings.h"
#include "codeplug/ScanListBlock.h"
#include "codeplug/VfoBlock.h"
#include "harness/TestSupport.h"

namespace varnholt {
namespace {

namespace cf = channel_fields;

// r(i) returns the VFO record in slot 0's codeplug, which is null for models without VFO records.
struct Vfos {
  Workspace workspace;
  explicit Vfos(int model) { test::LoadBlank(workspace, model); }
  Codeplug& s() { return workspace.slot_list[0]; }
  uint8_t* r(int i) { return VfoRecord(s(), i); }
  // Copies exactly 4 bytes, so `b` needs at least four.
  void SetBcd(int i, size_t off, std::vector<uint8_t> b) { std::memcpy(r(i) + off, b.data(), 4); }
};

// The first 33 bytes of both VFO records are compared with `head`, and every byte after them up to
// kVfoRecordSize must be 0xFF. The MD9600's second record differs in the 4 bytes at 16 and at 20,
// and the DM1701 has 0xFF at byte 15.
TEST(Vfo, BlankTemplateRecords) {
  const std::vector<uint8_t> head = {0x61, 0x14, 0x00, 0xE0, 0x24, 0xC0, 0x00, 0x00, 0x04, 0x00, 0x00,
                                     0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00,
                                     0x00, 0x40, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00};
  for (int model : {kMDUV390, kMD9600, kMD2017, kDM1701}) {
    Vfos v(model);
    for (int i = 0; i < 2; ++i) {
      std::vector<uint8_t> want = head;
      if (model == kMD9600 && i == 1)
        for (size_t off : {16u, 20u})
          std::copy_n(std::vector<uint8_t>{0, 0, 0x60, 0x13}.begin(), 4, want.begin() + off);
      if (model == kDM1701) want[15] = 0xFF;
      EXPECT_EQ(std::vector<uint8_t>(v.r(i), v.r(i) + 33), want) << model << " VFO " << i;
      for (size_t b = 33; b < kVfoRecordSize; ++b) EXPECT_EQ(v.r(i)[b], 0xFF);
    }
  }
  Vfos small(kMD390);
  EXPECT_EQ(VfoRecord(small.s(), 0), nullptr);
  EXPECT_FALSE(VfoPageEnabled(&small.s()));
}

TEST(Vfo, PageEditsCodes3To7Only) {
  Vfos v(kMDUV390);
  EXPECT_TRUE(VfoPageEnabled(&v.s()));
  v.s().model = kTP660;  // has the block but no page
  // The block map is recomputed after the model change, and the record is still found while the
  // page turns off.
  ComputeBlockMap(v.s());
  EXPECT_NE(VfoRecord(v.s(), 1), nullptr);
  EXPECT_FALSE(VfoPageEnabled(&v.s()));
  EXPECT_FALSE(VfoPageEnabled(nullptr));
}

TEST(Vfo, FrequencyTexts) {
  Vfos v(kMDUV390);
  v.SetBcd(0, 16, {0x01, 0, 0, 0});
  // Bytes 16 to 19 hold the receive frequency, and both 01 00 00 00 and all zeros show an empty
  // box. The transmit bytes 20 to 23 are still as the template left them, so they show "400,00000"
  // with the ',' separator.
  EXPECT_EQ(VfoFrequencyText(v.r(0), false, '.'), "") << "01 00 00 00 shows an empty box";
  v.SetBcd(0, 16, {0, 0, 0, 0});
  EXPECT_EQ(VfoFrequencyText(v.r(0), false, '.'), "");
  EXPECT_EQ(VfoFrequencyText(v.r(0), true, ','), "400,00000");
  v.SetBcd(0, 20, {0xFF, 0xFF, 0xFF, 0xFF});
  std::vector<uint8_t> before = v.s().image;
  // Reading the erased transmit frequency returns text and leaves the image unchanged.
  EXPECT_FALSE(VfoFrequencyText(v.r(0), true, '.').empty()) << "an erased frequency is shown, not hidden";
  EXPECT_EQ(v.s().image, before);
}

TEST(Vfo, TypedFrequencyIsClampedIntoTheShownRecordOnly) {
  Vfos v(kMDUV390);
  v.s().image[0x136] = 0;  // band A 136-174 MHz
  v.s().image[0x137] = 2;  // band B 400-480 MHz
  std::vector<uint8_t> other(v.r(0), v.r(0) + kVfoRecordSize);
  // "300" lies outside both bands, so it is clamped to 174000000, the top of band A. Only VFO 1 is
  // written. Empty text returns nullopt.
  EXPECT_EQ(SetVfoFrequencyText(v.s(), 1, false, "300"), 174000000u);
  EXPECT_EQ(VfoFrequencyText(v.r(1), false, '.'), "174.00000");
  EXPECT_EQ(std::vector<uint8_t>(v.r(0), v.r(0) + kVfoRecordSize), other);
  EXPECT_EQ(SetVfoFrequencyText(v.s(), 1, false, ""), std::nullopt);
}

TEST(Vfo, SwapAndCopyFrequencies) {
  Vfos v(kMDUV390);
  SetVfoFrequencyText(v.s(), 0, false, "145.5");
  SetVfoFrequencyText(v.s(), 0, true, "145");
  VfoSwapRxTx(v.s(), 0);
  std::string rx = VfoFrequencyText(v.r(0), false, '.'), tx = VfoFrequencyText(v.r(0), true, '.');
  EXPECT_EQ(rx, "145.00000");
  EXPECT_EQ(tx, "145.50000");
  // The offset is transmit minus receive: 145.50000 − 145.00000 = +0.50000.
  EXPECT_EQ(FormatOffsetText(rx, tx, '.'), "+0.50000");
  VfoCopyRxToTx(v.s(), 0);
  EXPECT_EQ(VfoFrequencyText(v.r(0), true, '.'), "145.00000");
  SetVfoFrequencyText(v.s(), 0, true, "146");
  VfoCopyTxToRx(v.s(), 0);
  EXPECT_EQ(VfoFrequencyText(v.r(0), false, '.'), "146.00000");
}

TEST(Vfo, SelectorValuesAndBitFields) {
  Vfos v(kMDUV390);
  // Argument 2 drops value 2, argument 1 drops value 3, and 0 keeps all four.
  EXPECT_EQ(VfoAdmitCriteriaValues(2), (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(VfoAdmitCriteriaValues(1), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(VfoAdmitCriteriaValues(0), (std::vector<int>{0, 1, 2, 3}));
  v.r(0)[32] = 0xF0;
  WriteField(v.r(0), vfo_fields::kFrequencyStep, 9);
  // The step goes into the low nibble, so 0xF0 with 9 gives 0xF9 and the high nibble stays. Step
  // 10 has no text.
  EXPECT_EQ(v.r(0)[32], 0xF9);
  EXPECT_EQ(FrequencyStepText(9), "50kHz ");
  EXPECT_EQ(FrequencyStepText(10), "");
  v.r(1)[2] = 0xC0;
  WritePrivacySelectorValue(v.r(1), 102);
  // Writing 102 into 0xC0 gives 0xD2 and keeps the top bits of 0xC0. Writing 0 restores 0xC0.
  EXPECT_EQ(v.r(1)[2], 0xD2);
  WritePrivacySelectorValue(v.r(1), 0);
  EXPECT_EQ(v.r(1)[2], 0xC0);
  v.r(1)[2] = 0x37;  // mode 3, key 7
  EXPECT_EQ(VfoPrivacySelectorValue(v.r(1)), 7u);
  WriteField(v.r(1), cf::kBandwidth, 2);
  // Bandwidth 2 adds 0x08 to byte 0 of VFO 1, turning 0x61 into 0x69, and VFO 0 keeps 0x61.
  EXPECT_EQ(v.r(1)[0], 0x69);
  EXPECT_EQ(v.r(0)[0], 0x61);
}

// Byte 11 of a VFO holds a scan-list number, as it does in channels. Deleting list 2 clears VFO
// 0's reference and lowers VFO 1's 3 to 2. No channel names the list, so nothing is asked.
TEST(Vfo, ScanListReferencesFollowWithoutBeingAskedAbout) {
  Vfos v(kMDUV390);
  test::ScriptedPrompter prompter;
  for (int i = 0; i < 3; ++i) InitScanListRecord(v.s(), i, Utf8ToUtf16("S" + std::to_string(i + 1)));
  v.r(0)[11] = 2;
  v.r(1)[11] = 3;
  EXPECT_EQ(DeleteScanList(v.s(), 2, &prompter), 0);
  EXPECT_EQ(prompter.Count("ask"), 0) << "the question counts channels only";
  EXPECT_EQ(v.r(0)[11], 0);
  EXPECT_EQ(v.r(1)[11], 2);
}

}  // namespace
}  // namespace varnholt
