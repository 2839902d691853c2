// The text export written by Save As "*.ini".
#include <gtest/gtest.h>

#include "codeplug/Encodings.h"
#include "formats/TextExport.h"
#include "harness/TestSupport.h"
#include "workspace/CodeplugFile.h"

namespace varnholt {
namespace {

std::tm Sunday() {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 11;
  t.tm_mday = 6;
  t.tm_wday = 0;
  t.tm_hour = 9;
  t.tm_min = 5;
  t.tm_sec = 7;
  return t;
}

struct Exported {
  Workspace workspace;
  explicit Exported(int model) { test::LoadBlank(workspace, model); }
  Codeplug& s() { return workspace.slot_list[0]; }
  void General(const std::u16string& name, uint32_t id, uint8_t vox) {
    WriteNameField(s().image.data() + 0x22D5, name);
    WriteU32(s().image.data() + 0x22A9, id);
    s().image[0x22B0] = vox;
  }
};

TEST(TextExport, LinesOfAnMd390Codeplug) {
  Exported e(kMD390);
  e.s().file_name = "/home/op/codeplugs/club.rdt";
  e.s().image[0x136] = 2;
  e.General(u"Station Ä", 2345678, 3);
  EXPECT_EQ(CodeplugTextExport(e.s(), Sunday()),
            "# club.rdt\n"
            "#\n"
            "# Sunday 6 December 2026  09:05:07\n"
            "\n"
            "# Basic settings\n"
            "Radio_Type = \"MD390\"\n"
            "Frequency_Range_A = \"400MHz .. 480MHz\"\n"
            "\n"
            "# General settings\n"
            "Radio_Name = \"Station Ä\"\n"
            "DMR_ID = \"2345678\"\n"
            "VOX_Sensitivity = \"3\"\n");
}

TEST(TextExport, BandLinesByModel) {
  struct Case {
    int model;
    uint8_t band_b;
    const char* band_b_line;  // nullptr: no line
  };
  const Case cases[] = {
      {kMD380, 0, nullptr},
      {kMDUV390, 0, "Frequency_Range_B = \"136MHz .. 174MHz\"\n"},
      {kMD2017, 7, "Frequency_Range_B = \"Unknown\"\n"},
      {kDM1701, 0, nullptr},
  };
  for (const Case& c : cases) {
    Exported e(IsUvClass(c.model) ? kMDUV390 : kMD390);
    e.s().model = c.model;
    e.s().image[0x137] = c.band_b;
    std::string text = ExportBasicSection(e.s());
    EXPECT_EQ(text.find("Frequency_Range_B") != std::string::npos, c.band_b_line != nullptr) << c.model;
    if (c.band_b_line) EXPECT_NE(text.find(c.band_b_line), std::string::npos) << text;
  }
}

TEST(TextExport, ErasedValuesAndTheWrittenFile) {
  Exported e(kMDUV390);
  e.General(u"", 0xFFFFFFFF, 0xFF);
  std::string general = ExportGeneralSection(e.s());
  EXPECT_NE(general.find("Radio_Name = \"\"\n"), std::string::npos);
  EXPECT_NE(general.find("DMR_ID = \"-1\"\n"), std::string::npos);
  EXPECT_NE(general.find("VOX_Sensitivity = \"255\"\n"), std::string::npos);

  test::TempDir dir;
  std::vector<uint8_t> image = e.s().image;
  const bool modified = e.workspace.IsModified(0);
  EXPECT_EQ(ExportCodeplugText(e.workspace, 0, "  " + dir.file("out.ini") + " "), 0);
  std::vector<uint8_t> bytes = test::ReadFileBytes(dir.file("out.ini"));
  std::string text(bytes.begin(), bytes.end());
  EXPECT_EQ(text.rfind("# \n#\n# ", 0), 0u) << "a codeplug never saved has an empty file name line";
  EXPECT_EQ(text.substr(text.find("\n\n") + 2), ExportBasicSection(e.s()) + general);
  EXPECT_EQ(e.s().image, image);
  EXPECT_EQ(e.s().file_name, "");
  EXPECT_EQ(e.workspace.IsModified(0), modified);

  EXPECT_EQ(ExportCodeplugText(e.workspace, 7, dir.file("x.ini")), -1);
  EXPECT_EQ(ExportCodeplugText(e.workspace, 1, dir.file("x.ini")), -2);
  EXPECT_EQ(ExportCodeplugText(e.workspace, 0, "   "), -3);
  EXPECT_EQ(ExportCodeplugText(e.workspace, 0, dir.file("missing/x.ini")), -4);
}

}  // namespace
}  // namespace varnholt
