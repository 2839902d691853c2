// Value encodings: frequencies with the band clamp, tones, names, DTMF digits, field access.
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "codeplug/Encodings.h"
#include "codeplug/FieldTable.h"

namespace varnholt {
namespace {

// Returns the 4 stored bytes for a frequency in Hz, so a test can compare them with an expected
// array.
std::array<uint8_t, 4> Bcd(uint32_t hz) {
  std::array<uint8_t, 4> b{};
  EncodeFrequency(hz, b.data());
  return b;
}

TEST(Frequency, EncodeAndFormat) {
  // The stored value is Hz/10 written as 8 BCD digits, least significant pair first. For example,
  // 438500000 gives 43850000, the pairs 43 85 00 00, which are stored as 00 00 85 43.
  EXPECT_EQ(Bcd(438500000), (std::array<uint8_t, 4>{0x00, 0x00, 0x85, 0x43}));
  EXPECT_EQ(Bcd(145000000), (std::array<uint8_t, 4>{0x00, 0x00, 0x50, 0x14}));
  EXPECT_EQ(Bcd(146552500), (std::array<uint8_t, 4>{0x50, 0x52, 0x65, 0x14}));
  EXPECT_EQ(Bcd(146525000), (std::array<uint8_t, 4>{0x00, 0x25, 0x65, 0x14}));
  EXPECT_EQ(Bcd(438123456), Bcd(438123450)) << "the 1 Hz digit is dropped";
  // Any value above the 8-digit range is stored as the largest one, 999999990, rather than
  // wrapping around.
  EXPECT_EQ(Bcd(4000000000u), Bcd(999999990)) << "clamped, not wrapped";
  auto b = Bcd(438500000);
  EXPECT_EQ(FormatFrequency(b.data(), '.'), "438.50000");
  EXPECT_EQ(FormatFrequency(b.data(), ','), "438,50000");
  const uint8_t erased[4] = {0xFF, 0xFF, 0xFF, 0xFF};
  // An erased field of all 0xFF shows as question marks in the same layout and decodes to no
  // value.
  EXPECT_EQ(FormatFrequency(erased, '.'), "???.?????");
  EXPECT_FALSE(DecodeFrequency(erased).has_value());
  EXPECT_EQ(DecodeFrequency(b.data()), 438500000u);
}

// band_a and band_b are copied into bytes 1 and 2 of the band info that ParseFrequencyText reads.
// hz is the expected result, or nullopt when the text gives no number.
struct ParseCase {
  const char* text;
  int model;
  uint8_t band_a, band_b;
  std::optional<uint32_t> hz;
};

TEST(Frequency, TextEntryWithBandClamp) {
  // The expected values show the rules. Digits after the Hz place are dropped. A value outside the
  // band is set to the nearer band limit, and the limits count as inside. Stray characters are
  // skipped, and text of any length saturates instead of overflowing. Band B counts only for some
  // model values, and 0xFF band codes fall back to the range that can be encoded.
  const ParseCase cases[] = {
      {"438.5", 2, 2, 0xFF, 438500000},
      {"438,5", 2, 2, 0xFF, 438500000},
      {"438.500000", 2, 2, 0xFF, 438500000},
      {"438.1234567", 2, 2, 0xFF, 438123456},  // stored as 438.12345 after encoding
      {"4", 2, 2, 0xFF, 400000000},            // single band UHF: below -> lower limit
      {"500", 2, 2, 0xFF, 480000000},          // above -> upper limit
      {"145", 1, 0, 0xFF, 145000000},
      {"300", 4, 0, 2, 174000000},  // dual band 0+2: in neither, >= 136 -> upper of A
      {"100", 4, 0, 2, 136000000},
      {"420", 4, 0, 2, 420000000},
      {"174", 4, 0, 2, 174000000},  // limits included
      {"400", 4, 2, 0, 400000000},
      {"150", 4, 2, 0, 150000000},  // band B accepted on dual-band radios
      {"150", 2, 2, 0, 400000000},  // but not on single-band ones
      {" 43x8.5 MHz", 2, 2, 0xFF, 438500000},
      {"", 2, 2, 0xFF, std::nullopt},
      {"abc", 2, 2, 0xFF, std::nullopt},
      {"99999999999999999999999", 2, 2, 0xFF, 480000000},  // no overflow
      {"1.2.3", 2, 2, 0xFF, 400000000},
      {"430", 2, 0xFF, 0xFF, 430000000},  // erased band code: representable range
      {"99999999999", 2, 0xFF, 0xFF, 999999990},
  };
  for (const ParseCase& c : cases) {
    // Byte 0 is fixed at 0x20 and the remaining nine bytes are zero. Only the two band codes
    // change from case to case.
    uint8_t info[12] = {0x20, c.band_a, c.band_b};
    EXPECT_EQ(ParseFrequencyText(c.text, c.model, info), c.hz) << '"' << c.text << '"';
  }
}

TEST(Frequency, KeyFilterAndOffset) {
  // Digits, backspace and the first decimal separator are accepted. A second separator and letters
  // are refused.
  EXPECT_TRUE(FrequencyKeyAccepted('4', "43"));
  EXPECT_TRUE(FrequencyKeyAccepted('\b', "43.5"));
  EXPECT_TRUE(FrequencyKeyAccepted('.', "438"));
  EXPECT_FALSE(FrequencyKeyAccepted(',', "438.5"));
  EXPECT_FALSE(FrequencyKeyAccepted('a', ""));
  // The offset is the second frequency minus the first, signed and written with the given
  // separator. It is empty when the two are equal or either one does not parse.
  EXPECT_EQ(FormatOffsetText("438.50000", "443.50000", '.'), "+5.00000");
  EXPECT_EQ(FormatOffsetText("145,60000", "145,00000", ','), "-0,60000");
  EXPECT_EQ(FormatOffsetText("145.60000", "145.60000", '.'), "");
  EXPECT_EQ(FormatOffsetText("???.?????", "145.60000", '.'), "");
  EXPECT_EQ(FormatOffsetText("", "145.60000", '.'), "");
}

TEST(Tones, TableCodesAndTexts) {
  const auto& t = ToneTable();
  // Index 0 is None (0xFFFF). Indices 1 to 50 hold CTCSS codes, which are the tone in tenths of Hz
  // as BCD: 0x0670 is 67.0 Hz. From index 51 come DCS codes with 0x8000 set, and their inverted
  // forms have 0xC000 set.
  ASSERT_EQ(t.size(), 259u);
  EXPECT_EQ(t[0].text, "None");
  EXPECT_EQ(t[0].code, 0xFFFF);
  EXPECT_EQ(t[1].code, 0x0670);
  EXPECT_EQ(t[1].text, "67.0 Hz");
  EXPECT_EQ(t[50].code, 0x2541);
  EXPECT_EQ(ToneText(0x0885), "88.5 Hz");
  EXPECT_EQ(t[51].code, 0x8023);
  EXPECT_EQ(t[51].text, "D 23");
  EXPECT_EQ(ToneText(0x8754), "D 754");
  EXPECT_EQ(ToneText(0xC023), "D 23 inv");
  EXPECT_EQ(t[258].text, "D 754 inv");
  // Code 0 is taken as index 0, meaning no tone. A code not in the table gives index -1 and empty
  // text.
  EXPECT_EQ(ToneIndex(0x0000), 0) << "0 reads as no tone";
  EXPECT_EQ(ToneIndex(0x1234), -1);
  EXPECT_EQ(ToneText(0x1234), "");
  // 12023 encodes as the inverted D 23 code. A negative input gives 0.
  EXPECT_EQ(EncodeToneCode(12000 + 23), 0xC023);
  EXPECT_EQ(EncodeToneCode(-5), 0x0000);
}

TEST(Names, WriteAndRead) {
  uint8_t field[32];
  // Blanks around the name are trimmed first. The name is then cut to 16 UTF-16 units that fill
  // all 32 bytes, with no terminator.
  WriteNameField(field, u"  ABCDEFGHIJKLMNOPQRST ");
  EXPECT_EQ(ReadNameField(field), u"ABCDEFGHIJKLMNOP");
  EXPECT_EQ(ReadU16(field + 30), u'P') << "16 units, no terminator";
  WriteNameField(field, u"abc");
  EXPECT_EQ(ReadU16(field + 4), u'c');
  // A shorter name is padded with zero units up to 16.
  for (int i = 3; i < 16; ++i) EXPECT_EQ(ReadU16(field + 2 * i), 0) << i;

  for (int i = 0; i < 16; ++i) WriteU16(field + 2 * i, 0x0020);
  // A name made only of blanks still marks the record as used. With index 7 it reads as the
  // placeholder no_name-7, and without an index it reads as empty.
  EXPECT_TRUE(IsRecordUsed(field));
  EXPECT_EQ(ReadNameField(field, 7), u"no_name-7");
  EXPECT_EQ(ReadNameField(field), u"");

  std::fill(field, field + 32, 0xFF);
  // An all-0xFF field is unused but still gives the placeholder. An all-zero field is unused and
  // reads as empty even when an index is given.
  EXPECT_FALSE(IsRecordUsed(field));
  EXPECT_EQ(ReadNameField(field, 7), u"no_name-7");
  std::fill(field, field + 32, 0x00);
  EXPECT_FALSE(IsRecordUsed(field));
  EXPECT_EQ(ReadNameField(field, 7), u"");

  // Text ends at the first 0x0000 or 0xFFFF.
  WriteNameField(field, u"AB");
  WriteU16(field + 6, 'Z');
  // Reading stops at the zero unit at position 2, so the Z written at unit 3 is never seen.
  EXPECT_EQ(ReadNameField(field), u"AB");
  EXPECT_EQ(Utf16ToUtf8(u"Z\u00fcrich \u2603"), "Z\xC3\xBCrich \xE2\x98\x83");
  EXPECT_EQ(Utf8ToUtf16("Z\xC3\xBCrich"), u"Z\u00fcrich");
  // A byte that is not valid UTF-8 becomes U+FFFD.
  EXPECT_EQ(Utf8ToUtf16("\xFF"), u"\uFFFD");
}

TEST(Names, CountUsedStopsAtFirstUnused) {
  uint8_t block[4 * 40];
  std::fill(block, block + sizeof block, 0xFF);
  WriteNameField(block + 0, u"A");
  WriteNameField(block + 40, u"B");
  WriteNameField(block + 120, u"D");
  // Records A and B are used and record 2 is erased, so counting stops at 2 and D at record 3 is
  // not counted. A null block counts 0.
  EXPECT_EQ(CountUsedRecords(block, 4, 40, 0), 2);
  EXPECT_EQ(CountUsedRecords(nullptr, 4, 40, 0), 0);
}

TEST(Dtmf, PackAndUnpack) {
  uint8_t count = 0, digits[15];
  // The x is dropped, leaving 5 digits stored two to a byte with the first digit in the low nibble
  // ("12" gives 0x21). Unused nibbles and bytes are filled with ones.
  WriteDtmfDigits(&count, digits, "12a#x*");
  EXPECT_EQ(count, 5);
  EXPECT_EQ(digits[0], 0x21);
  EXPECT_EQ(digits[1], 0xFA);
  EXPECT_EQ(digits[2], 0xFE);
  EXPECT_EQ(digits[3], 0xFF);
  // Letters are read back in upper case, and count limits how many digits are read.
  EXPECT_EQ(ReadDtmfDigits(&count, digits), "12A#*");
  WriteDtmfDigits(&count, digits, std::string(40, '7'));
  // Forty digits are cut to 30, the most that 15 bytes can hold.
  EXPECT_EQ(count, 30);
  count = 200;
  EXPECT_EQ(ReadDtmfDigits(&count, digits).size(), 30u) << "an out-of-range count reads at most 30";
}

TEST(DmrId, ClampedTo24Bits) {
  uint8_t id[3];
  WriteDmrId24(id, 2620001);
  EXPECT_EQ(ReadDmrId24(id), 2620001u);
  // An ID wider than 24 bits is stored as kMaxDmrId, not masked.
  WriteDmrId24(id, 99999999999ull);
  EXPECT_EQ(ReadDmrId24(id), kMaxDmrId);
}

TEST(Integers, SaturateInsteadOfOverflow) {
  // Blanks around the number are allowed. Overflow gives the long long maximum. Trailing junk,
  // empty text and a lone minus sign give no value.
  EXPECT_EQ(ParseIntegerSaturated(" 42 "), 42);
  EXPECT_EQ(ParseIntegerSaturated("-7"), -7);
  EXPECT_EQ(ParseIntegerSaturated("999999999999999999999999"), std::numeric_limits<long long>::max());
  EXPECT_FALSE(ParseIntegerSaturated("4x").has_value());
  EXPECT_FALSE(ParseIntegerSaturated("").has_value());
  EXPECT_FALSE(ParseIntegerSaturated("-").has_value());
}

// Each FieldDef gives a byte offset, a bit offset and a width in bits. A write changes only those
// bits and keeps the rest of the byte.
TEST(FieldTable, ReadModifyWriteKeepsOtherBits) {
  constexpr FieldDef kMode{"mode", 0, 0, 2, ""};
  constexpr FieldDef kColour{"colour", 1, 4, 4, ""};
  constexpr FieldDef kWide{"wide", 2, 4, 12, ""};  // crosses a byte boundary
  constexpr FieldDef kWord{"word", 4, 0, 32, ""};
  uint8_t rec[8] = {0xFF, 0x0F, 0xFF, 0xFF, 0, 0, 0, 0};
  WriteField(rec, kMode, 2);
  // Writing 2 into the low 2 bits of 0xFF gives 0xFE. Writing 0xA into bits 4 to 7 of 0x0F gives
  // 0xAF.
  EXPECT_EQ(rec[0], 0xFE);
  WriteField(rec, kColour, 0xA);
  EXPECT_EQ(rec[1], 0xAF);
  WriteField(rec, kWide, 0x123);
  // The 12-bit value 0x123 spans two bytes: its low digit 3 goes into the high nibble of byte 2,
  // making 0x3F, and 0x12 fills byte 3.
  EXPECT_EQ(rec[2], 0x3F);
  EXPECT_EQ(rec[3], 0x12 | 0x00);
  EXPECT_EQ(ReadField(rec, kWide), 0x123u);
  WriteField(rec, kMode, 7);  // masked to the width
  // 7 is masked to the 2-bit width and reads back as 3.
  EXPECT_EQ(ReadField(rec, kMode), 3u);
  WriteField(rec, kWord, 0xDEADBEEF);
  EXPECT_EQ(ReadField(rec, kWord), 0xDEADBEEFu);
  std::span<uint8_t> shortRecord(rec, 5);
  // A 32-bit field at offset 4 does not fit in a 5-byte span. The write returns false and the read
  // gives 0.
  EXPECT_FALSE(WriteField(shortRecord, kWord, 1));
  EXPECT_EQ(ReadField(std::span<const uint8_t>(rec, 5), kWord), 0u);
}

}  // namespace
}  // namespace varnholt
