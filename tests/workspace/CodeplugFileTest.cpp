// Opening, validating, creating and saving codeplugs, and the slot lifecycle.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "codeplug/BlankTemplates.h"
#include "codeplug/Encodings.h"
#include "harness/TestSupport.h"
#include "workspace/CodeplugFile.h"
#include "workspace/Workspace.h"

namespace varnholt {
namespace {

using test::FakeUi;
using test::ReadFileBytes;
using test::TempDir;
using test::WriteFileBytes;

// Builds a whole codeplug image of the given class and writes the model string into the 16 bytes
// at kModelStringOffset. The field is first filled with 0xFF, then the text is copied, then a
// single 0 ends it when it is shorter than 16. Any size other than kSmallImageSize gives the UV390
// blank, so the large-file cases need no template of their own.
std::vector<uint8_t> ImageWithModel(size_t size, const std::string& model) {
  std::vector<uint8_t> im =
      BuildBlankTemplate(size == kSmallImageSize ? TemplateId::BLANK_MD390 : TemplateId::BLANK_UV390);
  std::memset(im.data() + kModelStringOffset, 0xFF, 16);
  std::memcpy(im.data() + kModelStringOffset, model.data(), model.size());
  if (model.size() < 16) im[kModelStringOffset + model.size()] = 0;
  return im;
}

// One row of the open test. The file's bytes come from its size and model string, ctrl_alt says
// whether the modifier keys are held during the open, and the sign of expected tells success from
// failure.
struct OpenCase {
  const char* label;
  size_t size;
  std::string model;
  bool ctrl_alt;
  int expected;  // model code when > 0, else the error code
};

class OpenModelTest : public ::testing::TestWithParam<OpenCase> {};

TEST_P(OpenModelTest, RecognisesModelOrRefuses) {
  const OpenCase& c = GetParam();
  TempDir dir;
  std::string path = dir.file("plug.rdt");
  WriteFileBytes(path, ImageWithModel(c.size, c.model));
  Workspace workspace;
  test::LoadBlank(workspace, kMD390, 0);
  std::vector<uint8_t> before = workspace.slot_list[0].image;
  FakeUi ui;
  ui.keyboard.ctrl_alt = c.ctrl_alt;
  // The fourth argument asks for error messages, so each failure below must show exactly one error
  // prompt and each success none.
  int rc = OpenCodeplugFile(workspace, 0, path, true, ui.ui());
  if (c.expected > 0) {
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(workspace.slot_list[0].model, c.expected);
    EXPECT_EQ(workspace.slot_list[0].file_name, path);
    EXPECT_FALSE(workspace.IsModified(0));
    EXPECT_TRUE(ui.prompter.shown.empty());
  } else {
    EXPECT_EQ(rc, c.expected);
    EXPECT_EQ(workspace.slot_list[0].image, before) << "a failed open must leave the slot alone";
    EXPECT_EQ(workspace.slot_list[0].model, kMD390);
    // rfind at position 0 below is a starts-with test: the generic message for the code, path and
    // model string must open the prompt, and an extra reason may follow it.
    ASSERT_EQ(ui.prompter.Count("error"), 1);
    // The message keeps its text; a reason may follow on a line of its own.
    EXPECT_EQ(ui.prompter.Last().rfind(OpenErrorMessage(c.expected, path, c.model), 0), 0u) << ui.prompter.Last();
  }
}

// Matching starts at the model string's first character and ignores case and trailing text, so
// md-uv390 and MD390XYZ are accepted and XMD390 is not. DR780 gives the MD380 code. TP660 is only
// taken while ctrl_alt is held, otherwise it is an unknown model (-9). A model string of the other
// size class gives -5, the same code as a file of wrong length.
INSTANTIATE_TEST_SUITE_P(Models, OpenModelTest,
                         ::testing::Values(OpenCase{"DR780", kSmallImageSize, "DR780", false, kMD380},
                                           OpenCase{"MD390", kSmallImageSize, "MD390", false, kMD390},
                                           OpenCase{"lowercase_uv390", kLargeImageSize, "md-uv390", false, kMDUV390},
                                           OpenCase{"uv380", kLargeImageSize, "MD-UV380", false, kMDUV380},
                                           OpenCase{"md9600", kLargeImageSize, "MD9600", false, kMD9600},
                                           OpenCase{"md2017", kLargeImageSize, "2017", false, kMD2017},
                                           OpenCase{"dm1701", kLargeImageSize, "DM-1701", false, kDM1701},
                                           OpenCase{"prefix_match", kSmallImageSize, "MD390XYZ", false, kMD390},
                                           OpenCase{"char_before", kSmallImageSize, "XMD390", false, -9},
                                           OpenCase{"tp660_without_keys", kSmallImageSize, "TP660", false, -9},
                                           OpenCase{"tp660_with_keys", kSmallImageSize, "TP660", true, kTP660},
                                           OpenCase{"uv_string_in_small_file", kSmallImageSize, "MD-UV390", false, -5},
                                           OpenCase{"small_string_in_uv_file", kLargeImageSize, "MD390", false, -5}),
                         [](const auto& info) { return std::string(info.param.label); });

// A TP660 opened into an empty slot gets the small block map: channels at 0x1F025, 1000 channels,
// two VFOs at 0x2F125 and no zone extensions. The MD390 load in SetCodeplugRules keeps vfos at 0
// instead.
TEST(OpenCodeplugFile, Tp660GetsSmallBlockMapWithVfos) {
  TempDir dir;
  std::string path = dir.file("tp.rdt");
  WriteFileBytes(path, ImageWithModel(kSmallImageSize, "TP660"));
  Workspace workspace;
  FakeUi ui;
  ui.keyboard.ctrl_alt = true;
  ASSERT_EQ(OpenCodeplugFile(workspace, 1, path, true, ui.ui()), 0);
  const Codeplug& s = workspace.slot_list[1];
  EXPECT_EQ(s.channels, 0x1F025u);
  EXPECT_EQ(s.channel_count, 1000);
  EXPECT_EQ(s.vfo_count, 2);
  EXPECT_EQ(s.vfos, 0x2F125u);
  EXPECT_EQ(s.zone_extensions, 0u);
}

// Each case writes a file that fails a different check and opens it over a loaded DM1701 in slot
// 2. The slot's bytes and model must survive, and the single error prompt must name the path and
// carry the case's reason. Every DfuSe header fault shares the code -10 here, while
// ValidateCodeplugImage tells them apart.
TEST(OpenCodeplugFile, BadFilesGiveTheirMessageAndKeepTheSlot) {
  TempDir dir;
  auto good = ImageWithModel(kSmallImageSize, "MD390");
  struct Case {
    const char* label;
    std::function<std::string()> make;
    int expected;
    const char* reason;  // the second line of the message
  };
  std::vector<Case> cases = {
      {"wrong size",
       [&] {
         auto p = dir.file("short.rdt");
         // 1000 bytes match no accepted length, so the size check fails with -5 before the header
         // is read.
         WriteFileBytes(p, std::vector<uint8_t>(1000, 0));
         return p;
       },
       -5, "The file holds 1000 bytes; a codeplug file holds 262709 or 852533 bytes (262144 for raw radio memory)."},
      {"empty",
       [&] {
         auto p = dir.file("empty.rdt");
         // Zero bytes get their own code, -4, ahead of the size check.
         WriteFileBytes(p, {});
         return p;
       },
       -4, "The file is empty."},
      {"folder",
       [&] {
         auto p = dir.file("folder.rdt");
         // A folder at the path is refused with -3 before anything is read.
         std::filesystem::create_directory(p);
         return p;
       },
       -3, "It is a folder, not a file."},
      // Opening a named pipe would wait for a writer for ever: refused before it is opened.
      {"named pipe",
       [&] {
         auto p = dir.file("pipe.rdt");
         ::mkfifo(p.c_str(), 0600);
         return p;
       },
       -3, "It is a named pipe, not a file."},
      {"bad signature",
       [&] {
         auto im = good;
         // 'X' replaces the first byte of the DfuSe prefix, so the signature check fails.
         im[0] = 'X';
         auto p = dir.file("sig.rdt");
         WriteFileBytes(p, im);
         return p;
       },
       -10, "The DfuSe signature is missing."},
      {"bad version",
       [&] {
         auto im = good;
         // Byte 5 holds the DfuSe format version, and 2 is rejected.
         im[5] = 2;
         auto p = dir.file("ver.rdt");
         WriteFileBytes(p, im);
         return p;
       },
       -10, "The DfuSe format version is not 1."},
      {"bad dfu size",
       [&] {
         auto im = good;
         // Zeroing byte 6 changes the stored DFU image size so that it no longer equals 262437.
         im[6] = 0;
         auto p = dir.file("dfu.rdt");
         WriteFileBytes(p, im);
         return p;
       },
       -10, "The DFU image size is not 262437."},
      {"two targets",
       [&] {
         auto im = good;
         // Byte 10 holds the target count, and two targets are refused.
         im[10] = 2;
         auto p = dir.file("tgt.rdt");
         WriteFileBytes(p, im);
         return p;
       },
       -10, "The number of DFU targets is not 1."},
      {"foreign model",
       [&] {
         auto p = dir.file("foreign.rdt");
         // A model outside the supported list gives -9 and a reason that lists the accepted
         // models.
         WriteFileBytes(p, ImageWithModel(kSmallImageSize, "GD77"));
         return p;
       },
       -9, "MD380, MD390, UV380, UV390, MD9600, MD2017 & DM1701 only. "},
      {"binary model string",
       [&] {
         auto p = dir.file("bin.rdt");
         // Bytes outside printable ASCII in the model string show up in the message as \x escapes,
         // as the expected reason text shows.
         WriteFileBytes(p, ImageWithModel(kSmallImageSize, "AB\x7F\xC3z"));
         return p;
       },
       -9, "Unknown codeplug type (AB\\x7F\\xC3z) .."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Workspace workspace;
    test::LoadBlank(workspace, kDM1701, 2);
    auto before = workspace.slot_list[2].image;
    FakeUi ui;
    std::string path = c.make();
    EXPECT_EQ(OpenCodeplugFile(workspace, 2, path, true, ui.ui()), c.expected);
    EXPECT_EQ(workspace.slot_list[2].image, before);
    EXPECT_EQ(workspace.slot_list[2].model, kDM1701);
    ASSERT_EQ(ui.prompter.Count("error"), 1);
    // Only the first 12 characters of the generic message for the code are compared as a prefix.
    // The path and the reason are then looked for anywhere in the prompt.
    EXPECT_EQ(ui.prompter.Last().rfind(OpenErrorMessage(c.expected, path).substr(0, 12), 0), 0u) << ui.prompter.Last();
    EXPECT_NE(ui.prompter.Last().find(path), std::string::npos);
    EXPECT_NE(ui.prompter.Last().find(c.reason), std::string::npos) << ui.prompter.Last();
  }
}

// A file of kRawMemorySize bytes with no DfuSe header is taken as raw radio memory. It is laid
// over an MD-390 blank at kRadioMemoryOffset, and the slot becomes an unmodified MD390.
TEST(OpenCodeplugFile, RawRadioMemoryOpensAsARadioReadBuildsItsImage) {
  TempDir dir;
  Workspace workspace;
  std::vector<uint8_t> memory(kRawMemorySize);
  // i * 7 + (i >> 11) gives bytes that vary with position and also shift every 2048 bytes, so a
  // copy placed at the wrong offset would show in the comparison.
  for (size_t i = 0; i < memory.size(); ++i) memory[i] = static_cast<uint8_t>(i * 7 + (i >> 11));
  std::string path = dir.file("dump.bin");
  WriteFileBytes(path, memory);
  FakeUi ui;
  ASSERT_EQ(OpenCodeplugFile(workspace, 1, path, true, ui.ui()), 0);
  const Codeplug& s = workspace.slot_list[1];
  // The MD-390 blank with the memory laid over radio addresses 0..0x3FFFF, and nothing else.
  std::vector<uint8_t> expected = workspace.Template(TemplateId::BLANK_MD390);
  std::copy(memory.begin(), memory.end(), expected.begin() + kRadioMemoryOffset);
  EXPECT_EQ(s.image, expected);
  EXPECT_EQ(s.model, kMD390);
  EXPECT_EQ(s.channels, 0x1F025u);
  EXPECT_FALSE(workspace.IsModified(1));

  // Saved to a .bin name it is raw memory again; to .rdt a whole codeplug file.
  std::string back = dir.file("BACK.IMG");
  ui.prompter.answers = {true, true};  // the pattern sets the password bytes
  ASSERT_EQ(SaveCodeplug(workspace, 1, back, ui.ui()), 0);
  EXPECT_EQ(ReadFileBytes(back), memory);
  // Saved to .rdt, the same slot gives a full file of kSmallImageSize bytes.
  ASSERT_EQ(SaveCodeplug(workspace, 1, dir.file("full.rdt"), ui.ui()), 0);
  EXPECT_EQ(ReadFileBytes(dir.file("full.rdt")).size(), kSmallImageSize);

  // A UV-class codeplug has no raw form: refused, nothing written.
  test::LoadBlank(workspace, kMDUV390, 2);
  // -2 is the refusal code, and the message names the MD-380 class as the one with a raw form.
  EXPECT_EQ(SaveCodeplug(workspace, 2, dir.file("uv.bin"), ui.ui()), -2);
  EXPECT_FALSE(std::filesystem::exists(dir.file("uv.bin")));
  EXPECT_NE(ui.prompter.Last().find("MD-380-class"), std::string::npos);
}

// A missing file returns -2 with no prompt even though reporting is on. Slots 4 and -1 lie outside
// the workspace and give -1 before the file is read.
TEST(OpenCodeplugFile, MissingFileIsSilentAndBadSlotRefused) {
  Workspace workspace;
  FakeUi ui;
  EXPECT_EQ(OpenCodeplugFile(workspace, 0, "/nonexistent/folder/x.rdt", true, ui.ui()), -2);
  EXPECT_EQ(OpenCodeplugFile(workspace, 4, test::TestDataPath("codeplugs/echicken_default1.rdt"), true, ui.ui()), -1);
  EXPECT_EQ(OpenCodeplugFile(workspace, -1, test::TestDataPath("codeplugs/echicken_default1.rdt"), true, ui.ui()), -1);
  EXPECT_TRUE(ui.prompter.shown.empty());
}

TEST(OpenCodeplugFile, SilentWhenNotReporting) {
  TempDir dir;
  std::string path = dir.file("short.rdt");
  WriteFileBytes(path, std::vector<uint8_t>(10, 0));
  Workspace workspace;
  FakeUi ui;
  // With reporting off, the wrong-size file still gives -5 but no prompt is shown.
  EXPECT_EQ(OpenCodeplugFile(workspace, 0, path, false, ui.ui()), -5);
  EXPECT_TRUE(ui.prompter.shown.empty());
}

// The expected codes show the order of checks: a null pointer or a nonpositive length gives -1, a
// length that is neither raw memory nor a codeplug size gives -2, and then the DfuSe prefix is
// checked. A raw-memory buffer of zeros passes on its length alone.
TEST(ValidateCodeplugImage, Codes) {
  auto small = BuildBlankTemplate(TemplateId::BLANK_MD390);
  auto large = BuildBlankTemplate(TemplateId::BLANK_UV390);
  std::vector<uint8_t> raw(kRawMemorySize, 0x00);
  EXPECT_EQ(ValidateCodeplugImage(nullptr, 10), -1);
  EXPECT_EQ(ValidateCodeplugImage(small.data(), 0), -1);
  EXPECT_EQ(ValidateCodeplugImage(small.data(), -5), -1);
  EXPECT_EQ(ValidateCodeplugImage(small.data(), 1000), -2);
  EXPECT_EQ(ValidateCodeplugImage(raw.data(), static_cast<long long>(raw.size())), 0);
  EXPECT_EQ(ValidateCodeplugImage(small.data(), static_cast<long long>(small.size())), 0);
  EXPECT_EQ(ValidateCodeplugImage(large.data(), static_cast<long long>(large.size())), 0);
  struct Patch {
    size_t offset;
    uint8_t value;
    int expected;
  };
  // Each patch hits one field of the DfuSe prefix. Bytes 0 and 4 of the signature give -3, and
  // since 'd' and 'E' fail the check is case-sensitive. The version byte gives -4, bytes 6 and 9
  // of the image size give -5 and the target count gives -6. A changed byte at kSuffixCrcOffset
  // still gives 0, so the suffix CRC is not verified here.
  for (Patch p : {Patch{0, 'd', -3}, Patch{4, 'E', -3}, Patch{5, 0, -4}, Patch{6, 0x26, -5}, Patch{9, 1, -5},
                  Patch{10, 0, -6}, Patch{kSuffixCrcOffset, 0x55, 0}}) {
    auto im = small;
    im[p.offset] = p.value;
    EXPECT_EQ(ValidateCodeplugImage(im.data(), static_cast<long long>(im.size())), p.expected) << p.offset;
  }
}

// 0xCBF43926 is the well-known CRC-32 check value of "123456789". SuffixCrc returns its bitwise
// complement, so it runs the standard algorithm but skips the final XOR with 0xFFFFFFFF.
TEST(SuffixCrc, MatchesStandardCrc32WithoutFinalInversion) {
  const char* text = "123456789";
  EXPECT_EQ(SuffixCrc(reinterpret_cast<const uint8_t*>(text), 9), ~0xCBF43926u);
}

// SetCodeplug refuses a slot outside 0..3, a length that is not the image size and a model of the
// other size class. Each returns -1 and leaves the slot untouched. A null image with model 0
// empties the slot and clears its name and offsets.
TEST(Slots, SetCodeplugRules) {
  Workspace workspace;
  auto small = workspace.Template(TemplateId::BLANK_MD390);
  EXPECT_EQ(workspace.SetCodeplug(4, kMD390, "", small.data(), static_cast<long long>(small.size())), -1);
  EXPECT_EQ(workspace.SetCodeplug(-1, kMD390, "", small.data(), static_cast<long long>(small.size())), -1);
  ASSERT_EQ(workspace.SetCodeplug(0, kMD390, "a.rdt", small.data(), static_cast<long long>(small.size())), 0);
  // A wrong length, or a size of the other class, leaves the slot as it was.
  EXPECT_EQ(workspace.SetCodeplug(0, kMD390, "b.rdt", small.data(), 1000), -1);
  EXPECT_EQ(workspace.SetCodeplug(0, kMDUV390, "b.rdt", small.data(), static_cast<long long>(small.size())), -1);
  EXPECT_EQ(workspace.slot_list[0].file_name, "a.rdt");
  EXPECT_EQ(workspace.slot_list[0].channels, 0x1F025u);
  EXPECT_EQ(workspace.slot_list[0].vfos, 0u);
  // Emptying.
  ASSERT_EQ(workspace.SetCodeplug(0, 0, "", nullptr, 0), 0);
  EXPECT_FALSE(workspace.slot_list[0].loaded());
  EXPECT_EQ(workspace.slot_list[0].channels, 0u);
  EXPECT_EQ(workspace.slot_list[0].file_name, "");
  // UV block map.
  auto uv = workspace.Template(TemplateId::BLANK_MD2017);
  // A UV-class load fills the larger block map; these are the offsets and counts SetCodeplug
  // derives for the MD2017 blank.
  ASSERT_EQ(workspace.SetCodeplug(3, kMD2017, "", uv.data(), static_cast<long long>(uv.size())), 0);
  const Codeplug& s = workspace.slot_list[3];
  EXPECT_EQ(s.contacts, 0x70235u);
  EXPECT_EQ(s.contact_count, 10000);
  EXPECT_EQ(s.channels, 0x40235u);
  EXPECT_EQ(s.channel_count, 3000);
  EXPECT_EQ(s.zone_members, 64);
  EXPECT_EQ(s.zone_extensions, 0x31225u);
  EXPECT_EQ(s.vfo_count, 2);
  EXPECT_EQ(s.dtmf, 0x30225u);
  EXPECT_EQ(s.gps_systems, 0x3EE65u);
  EXPECT_EQ(s.emergency_systems, 0x5C95u);
}

// The name and image passed in are the slot's own fields, so SetCodeplug has to read them before
// it resets the slot. The result keeps the name and the edited byte and changes only the model.
TEST(Slots, SetCodeplugFromTheSlotsOwnNameAndBytes) {
  Workspace workspace;
  test::LoadBlank(workspace, kMD390);
  Codeplug& s = workspace.slot_list[0];
  s.file_name = "kept.rdt";
  s.image[0x1F025 + 40] = 0x12;
  std::vector<uint8_t> expected = s.image;
  ASSERT_EQ(workspace.SetCodeplug(0, kMD380, s.file_name, s.image.data(), static_cast<long long>(s.image.size())), 0);
  EXPECT_EQ(s.file_name, "kept.rdt");
  EXPECT_EQ(s.image, expected);
  EXPECT_EQ(s.model, kMD380);
}

// IsModified is false for an empty or out-of-range slot and true for a new codeplug without a
// file. Once the slot has a file name it follows the bytes, so undoing an edit by hand clears it
// again.
TEST(Slots, ModifiedLifecycle) {
  Workspace workspace;
  TempDir dir;
  FakeUi ui;
  EXPECT_FALSE(workspace.IsModified(0));
  EXPECT_FALSE(workspace.IsModified(9));
  ASSERT_EQ(NewCodeplug(workspace, kMD380, ui.ui()), 0);
  EXPECT_TRUE(workspace.IsModified(0)) << "a new codeplug has no file yet";
  // A new MD380 codeplug carries the model string MD390.
  EXPECT_EQ(ReadModelString(workspace.slot_list[0].image.data(), workspace.slot_list[0].image.size()), "MD390");
  std::string path = dir.file("new.rdt");
  // The factory MD-380-class codeplug carries a radio programming password: Save asks first.
  ui.prompter.answers = {true};
  ASSERT_EQ(SaveCodeplug(workspace, 0, path, ui.ui()), 0);
  EXPECT_EQ(ui.prompter.Count("ask"), 1);
  // The test sets the file name itself after saving, then checks that IsModified compares the
  // bytes.
  workspace.slot_list[0].file_name = path;
  EXPECT_FALSE(workspace.IsModified(0));
  workspace.slot_list[0].image[0x1F025 + 40] ^= 1;
  EXPECT_TRUE(workspace.IsModified(0));
  workspace.slot_list[0].image[0x1F025 + 40] ^= 1;
  EXPECT_FALSE(workspace.IsModified(0));
  ASSERT_EQ(workspace.SetCodeplug(0, 0, "", nullptr, 0), 0);
  EXPECT_FALSE(workspace.IsModified(0));
}

// Model codes from kMD380 to kTP660 are walked as one unbroken range. Each new codeplug is its
// template unchanged and has the model's image size. Code 9 is refused with a message and leaves
// slot 0 empty.
TEST(Slots, NewCodeplugForEveryModel) {
  for (int model = kMD380; model <= kTP660; ++model) {
    Workspace workspace;
    FakeUi ui;
    ASSERT_EQ(NewCodeplug(workspace, model, ui.ui()), 0);
    const Codeplug& s = workspace.slot_list[0];
    EXPECT_EQ(s.model, model);
    EXPECT_EQ(s.image.size(), ImageSizeForModel(model));
    EXPECT_EQ(s.image, workspace.Template(TemplateForModel(model))) << "a new codeplug is the template verbatim";
  }
  Workspace workspace;
  FakeUi ui;
  EXPECT_EQ(NewCodeplug(workspace, 9, ui.ui()), -1);
  EXPECT_EQ(ui.prompter.Last(), "Unknown radio type.");
  EXPECT_FALSE(workspace.slot_list[0].loaded());
}

// HasPasswords looks at the bytes at 0x22A6, 0x22C5 and 0x22C1. With all three at 0xFF it reports
// none, and another value in any one of them is enough to report a password. The image is restored
// after each patch so that each case stands alone, and an empty slot reports none.
TEST(Slots, HasPasswords) {
  Workspace workspace;
  test::LoadBlank(workspace, kMD390);
  auto& im = workspace.slot_list[0].image;
  im[0x22A6] = 0xFF;
  im[0x22C5] = 0xFF;
  im[0x22C1] = 0xFF;
  EXPECT_FALSE(workspace.HasPasswords(0));
  struct Patch {
    size_t offset;
    uint8_t value;
  };
  for (Patch p : {Patch{0x22A6, 0xDF}, Patch{0x22C5, 0x12}, Patch{0x22C1, 0x00}}) {
    auto saved = im;
    im[p.offset] = p.value;
    EXPECT_TRUE(workspace.HasPasswords(0)) << std::hex << p.offset;
    im = saved;
  }
  EXPECT_FALSE(workspace.HasPasswords(1));
}

// The first answer, false, declines the save: it returns -3 and writes no file, after one beep and
// the password warning. The second save takes the answer true and writes. With warning_beep off
// the question still comes, but the beep count stays at 2.
TEST(SaveCodeplug, PasswordWarningBeepsAsksAndRespectsTheAnswer) {
  Workspace workspace;
  test::LoadBlank(workspace, kMD390);
  workspace.slot_list[0].image[0x22C5] = 0x01;
  TempDir dir;
  std::string path = dir.file("p.rdt");
  FakeUi ui;
  ui.prompter.answers = {false, true};
  EXPECT_EQ(SaveCodeplug(workspace, 0, path, ui.ui()), -3) << "declined";
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(ui.beeper.beeps, 1);
  EXPECT_EQ(ui.prompter.shown.back().text, kPasswordWarning);
  EXPECT_EQ(SaveCodeplug(workspace, 0, path, ui.ui()), 0);
  EXPECT_TRUE(std::filesystem::exists(path));
  workspace.warning_beep = false;
  ui.prompter.answers = {true};
  EXPECT_EQ(SaveCodeplug(workspace, 0, path, ui.ui()), 0);
  EXPECT_EQ(ui.beeper.beeps, 2) << "no beep while the preference is off";
}

// WriteCodeplugFile returns -1 for a slot out of range, -2 for an empty slot, -3 for a blank path
// and -4 for a target it cannot write. Otherwise it returns the number of bytes written.
TEST(WriteCodeplugFile, ResultsAndSafeReplacement) {
  Workspace workspace;
  TempDir dir;
  EXPECT_EQ(workspace.WriteCodeplugFile(0, dir.file("x.rdt")), -2);
  EXPECT_EQ(workspace.WriteCodeplugFile(7, dir.file("x.rdt")), -1);
  test::LoadBlank(workspace, kMD390);
  EXPECT_EQ(workspace.WriteCodeplugFile(0, "   "), -3);
  EXPECT_EQ(workspace.WriteCodeplugFile(0, dir.file("missing/x.rdt")), -4);
  // White space around the path is trimmed.
  EXPECT_EQ(workspace.WriteCodeplugFile(0, "  " + dir.file("t.rdt") + " "), static_cast<long long>(kSmallImageSize));
  EXPECT_EQ(ReadFileBytes(dir.file("t.rdt")), workspace.slot_list[0].image);
  // A target that cannot be replaced (a folder) is refused before anything is written.
  std::filesystem::create_directory(dir.file("busy.rdt"));
  std::filesystem::create_directory(dir.file("busy.rdt/inner"));
  EXPECT_EQ(workspace.WriteCodeplugFile(0, dir.file("busy.rdt")), -4);
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("busy.rdt/inner")));
  // Counting regular files shows that the refused write into busy.rdt left no temporary file in
  // the folder.
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) files += e.is_regular_file();
  EXPECT_EQ(files, 1) << "only t.rdt";
}

// Writing through a symbolic link replaces the target's contents, the link stays a link, and the
// target keeps its 0600 mode.
TEST(WriteCodeplugFile, KeepsPermissionsAndFollowsLinks) {
  Workspace workspace;
  TempDir dir;
  test::LoadBlank(workspace, kMD390);
  std::string target = dir.file("real.rdt");
  WriteFileBytes(target, {1, 2, 3});
  ::chmod(target.c_str(), 0600);
  std::filesystem::create_symlink(target, dir.file("link.rdt"));
  ASSERT_GT(workspace.WriteCodeplugFile(0, dir.file("link.rdt")), 0);
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.rdt")));
  EXPECT_EQ(ReadFileBytes(target).size(), kSmallImageSize);
  struct stat st {};
  ::stat(target.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// Each sample file must open with its model and save back unchanged. For small images the bytes
// from kSuffixCrcOffset on are left out of the comparison, because saving recomputes the CRC over
// everything before them, as the last check confirms. Large images are compared whole.
TEST(RealCodeplugs, OpenWithTheirModelsAndResaveChangesOnlyTheCrc) {
  struct Expect {
    const char* name;
    int model;
  };
  for (Expect e : {Expect{"yeyus_usa_codeplug.rdt", kMD380}, Expect{"yeyus_04_Oct_2017.rdt", kMD390},
                   Expect{"echicken_default1.rdt", kMD380}, Expect{"yeyus_MD2017-G0NEF-UK.rdt", kMD2017},
                   Expect{"barc_BARC_ver1.6.0.rdt", kMDUV390}}) {
    SCOPED_TRACE(e.name);
    Workspace workspace;
    FakeUi ui;
    ui.prompter.answers = {true, true};
    std::string source = test::TestDataPath(std::string("codeplugs/") + e.name);
    ASSERT_EQ(OpenCodeplugFile(workspace, 0, source, true, ui.ui()), 0);
    EXPECT_EQ(workspace.slot_list[0].model, e.model);
    // Opening puts names into canonical form, so the saved file is compared with the opened image.
    std::vector<uint8_t> original = workspace.slot_list[0].image;
    TempDir dir;
    std::string out = dir.file("out.rdt");
    ASSERT_EQ(SaveCodeplug(workspace, 0, out, ui.ui()), 0);
    auto saved = ReadFileBytes(out);
    ASSERT_EQ(original.size(), saved.size());
    size_t compare_to = original.size() == kSmallImageSize ? kSuffixCrcOffset : original.size();
    EXPECT_TRUE(std::equal(original.begin(), original.begin() + static_cast<long>(compare_to), saved.begin()));
    if (original.size() == kSmallImageSize) {
      EXPECT_EQ(ReadU32(saved.data() + kSuffixCrcOffset), SuffixCrc(saved.data(), kSuffixCrcOffset));
    }
  }
}

}  // namespace
}  // namespace varnholt
