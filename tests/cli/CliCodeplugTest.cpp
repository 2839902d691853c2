// varnholt-cli info, new and resave, run as a user would.
#include <gtest/gtest.h>

#include <filesystem>

#include "harness/CliRunner.h"
#include "harness/TestSupport.h"
#include "workspace/CodeplugFile.h"
#include "workspace/Workspace.h"

namespace varnholt {
namespace {

using test::RunCli;
using test::TestDataPath;

TEST(CliInfo, JsonForEachRealCodeplug) {
  struct Expect {
    const char* name;
    const char* json;
  };
  // Each string must appear as one unbroken piece of the JSON, so its fields must be adjacent and
  // in this order. Fields outside the string are not checked.
  const Expect expects[] = {
      {"yeyus_usa_codeplug.rdt",
       "\"model_code\": 1, \"model_name\": \"MD380\", \"model_string\": \"DR780\", \"size\": 262709, \"valid\": true, "
       "\"band_a\": 2, \"band_b\": null, \"channels\": 79, \"contacts\": 78"},
      {"yeyus_04_Oct_2017.rdt", "\"model_code\": 2, \"model_name\": \"MD390\""},
      {"yeyus_MD2017-G0NEF-UK.rdt", "\"model_code\": 6, \"model_name\": \"MD2017\""},
      {"barc_BARC_ver1.6.0.rdt",
       "\"model_code\": 4, \"model_name\": \"UV390\", \"model_string\": \"MD-UV390\", \"size\": 852533, \"valid\": "
       "true, \"band_a\": 2, \"band_b\": 0, \"channels\": 130, \"contacts\": 33"},
  };
  for (const Expect& e : expects) {
    auto r = RunCli({"info", "--json", TestDataPath(std::string("codeplugs/") + e.name)});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.out.find(e.json), std::string::npos) << r.out;
  }
  auto r = RunCli({"info", TestDataPath("codeplugs/yeyus_MD2017-G0NEF-UK.rdt")});
  // The plain-text form of info for the same kind of data.
  EXPECT_NE(r.out.find("channels:    1151 of 3000"), std::string::npos) << r.out;
}

TEST(CliNew, EveryPickerModelGivesItsTemplate) {
  test::TempDir dir;
  // The order matters: position i is model code i + 1, which TemplateForModel maps to a template.
  const char* models[] = {"MD380", "MD390", "MD-UV380", "MD-UV390", "MD9600", "MD2017", "DM1701"};
  // Workspace is a TemplateStore, so it supplies the blank templates to compare against.
  Workspace workspace;
  for (int i = 0; i < 7; ++i) {
    std::string out = dir.file(std::string(models[i]) + ".rdt");
    // The MD-380-class factory codeplug carries a radio programming password: saving asks.
    auto r = RunCli({"--yes", "new", models[i], out});
    ASSERT_EQ(r.exit_code, 0) << models[i] << r.err;
    auto bytes = test::ReadFileBytes(out);
    auto expected = workspace.Template(TemplateForModel(i + 1));
    // Small images are written with their suffix CRC updated, so the expected template gets the
    // same update.
    StoreSuffixCrc(expected);
    if (bytes.size() == kSmallImageSize) {
      EXPECT_EQ(bytes, expected) << models[i];
    } else {
      // The template is fetched again because expected was changed in place by StoreSuffixCrc.
      EXPECT_EQ(bytes, workspace.Template(TemplateForModel(i + 1))) << models[i];
    }
  }
  // A model name not in the list is refused with the message below.
  auto bad = RunCli({"new", "GD77", dir.file("x.rdt")});
  EXPECT_NE(bad.exit_code, 0);
  EXPECT_NE(bad.err.find("Unknown radio type."), std::string::npos);
}

TEST(CliNew, BandChoosesTheSingleBandRadiosRange) {
  test::TempDir dir;
  std::string vhf = dir.file("vhf.rdt");
  auto r = RunCli({"--yes", "new", "MD380", vhf, "--band", "136-174"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  auto bytes = test::ReadFileBytes(vhf);
  ASSERT_EQ(bytes.size(), kSmallImageSize);
  // Byte 0x136 holds the range's index in the option list: 0 for 136-174 here and 3 for 450-520
  // below.
  EXPECT_EQ(bytes[0x136], 0);
  EXPECT_EQ(bytes[0x139], 0x60);
  EXPECT_EQ(bytes[0x13A], 0x13);
  EXPECT_EQ(bytes[0x13B], 0x40);
  EXPECT_EQ(bytes[0x13C], 0x17);
  auto info = RunCli({"info", vhf});
  EXPECT_NE(info.out.find("band A:      0 136MHz .. 174MHz"), std::string::npos) << info.out;
  // The option may come before the positional arguments in --band=VALUE form, and the model name
  // is matched without regard to case.
  ASSERT_EQ(RunCli({"--yes", "new", "--band=450-520", "md390", dir.file("u.rdt")}).exit_code, 0);
  EXPECT_EQ(test::ReadFileBytes(dir.file("u.rdt"))[0x136], 3);

  // Wrong usage: an unknown range, a dual-band radio, a missing value, an unknown option.
  for (std::vector<std::string> args : {std::vector<std::string>{"new", "MD380", "x.rdt", "--band", "144-146"},
                                        {"new", "MD-UV390", "x.rdt", "--band", "136-174"},
                                        {"new", "MD380", "x.rdt", "--band"},
                                        {"new", "MD380", "x.rdt", "--bands", "136-174"}}) {
    // Puts OUT in the temporary directory so the existence check below means something.
    args[2] = dir.file(args[2]);
    auto bad = RunCli(args);
    // Each wrong usage exits with 2 and prints the list of valid ranges.
    EXPECT_EQ(bad.exit_code, 2) << args[3];
    EXPECT_NE(bad.err.find("--band 136-174|350-400|400-480|450-520"), std::string::npos) << bad.err;
    // A usage error leaves no output file behind.
    EXPECT_FALSE(std::filesystem::exists(args[2]));
  }
  auto help = RunCli({"--help"});
  EXPECT_NE(help.out.find("new MODEL OUT [--band 136-174|350-400|400-480|450-520]"), std::string::npos) << help.out;
}

TEST(CliResave, OpensAndSavesLikeTheWindow) {
  test::TempDir dir;
  std::string in = TestDataPath("codeplugs/yeyus_04_Oct_2017.rdt");
  std::string out = dir.file("out.rdt");
  // This codeplug carries passwords: without --yes and without a terminal the answer is No.
  auto declined = RunCli({"resave", in, out});
  EXPECT_NE(declined.exit_code, 0);
  EXPECT_NE(declined.err.find(kPasswordWarning), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(out));
  auto r = RunCli({"--yes", "resave", in, out});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  auto a = test::ReadFileBytes(in), b = test::ReadFileBytes(out);
  ASSERT_EQ(a.size(), b.size());
  // The bytes before kSuffixCrcOffset must match. The suffix CRC part may differ, since saving
  // recomputes it.
  EXPECT_TRUE(std::equal(a.begin(), a.begin() + kSuffixCrcOffset, b.begin()));
}

TEST(CliErrors, SameTextsAsTheWindowAndNonZeroStatus) {
  test::TempDir dir;
  std::string shortFile = dir.file("short.rdt");
  // A 100-byte file is too short to be a codeplug. It must give the same text as
  // OpenErrorMessage(-5, path).
  test::WriteFileBytes(shortFile, std::vector<uint8_t>(100, 0));
  auto r = RunCli({"info", shortFile});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(OpenErrorMessage(-5, shortFile)), std::string::npos) << r.err;
  // On an error nothing is printed to standard output.
  EXPECT_TRUE(r.out.empty());
  auto missing = RunCli({"info", dir.file("none.rdt")});
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_NE(missing.err.find("Could not open the code plug file"), std::string::npos);
  auto usage = RunCli({"info"});
  EXPECT_EQ(usage.exit_code, 2);
  auto unknown = RunCli({"frobnicate"});
  EXPECT_EQ(unknown.exit_code, 2);
  // The parent directory does not exist, so the write fails with exit 1 rather than the usage code
  // 2.
  auto write = RunCli({"--yes", "new", "MD390", dir.file("missing/dir/x.rdt")});
  EXPECT_EQ(write.exit_code, 1);
  EXPECT_NE(write.err.find("Could not write codeplug to file"), std::string::npos);
}

}  // namespace
}  // namespace varnholt
