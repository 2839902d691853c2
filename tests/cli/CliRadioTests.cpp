// varnholt-cli radio ...: the radio jobs from a terminal, against the simulated radio kept in a folder.
#include <gtest/gtest.h>

#include <sstream>

#include "../radio/RadioTestSupport.h"
#include "support/CliRunner.h"
#include "support/TestSupport.h"

namespace varnholt::test {
namespace {

class CliRadio : public ::testing::Test {
 protected:
  // Runs the command line with the simulated radio kept in the test's folder.
  CliResult Cli(const std::vector<std::string>& args, std::vector<std::string> env = {}) {
    env.insert(env.begin(), {"VARNHOLT_SIMULATED_RADIO=" + dir.file("radio"), "VARNHOLT_SIMULATED_RADIO_SETTLE_MS=0"});
    return RunCli(args, env);
  }
  TempDir dir;
};

TEST_F(CliRadio, ListsTheSimulatedRadio) {
  CliResult r = Cli({"radio", "list"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "sim:1\tsimulated\tSimulated radio\n");
  r = Cli({"--json", "radio", "list"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_NE(r.out.find("\"path\": \"sim:1\""), std::string::npos) << r.out;
}

TEST_F(CliRadio, ListsNothingCleanlyWithoutARadio) {
  CliResult r = RunCli({"radio", "list"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // Only radios are listed, and on a machine without one nothing at all.
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);) EXPECT_EQ(line.rfind("usb:", 0), 0u) << line;
  if (r.out.empty()) {
    EXPECT_EQ(r.err, "no radio found\n");
  }
  r = RunCli({"radio", "query", "--device", "usb:250-9"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("No radio at usb:250-9."), std::string::npos) << r.err;
}

TEST_F(CliRadio, RealCodeplugsRoundTripThroughTwoProcesses) {
  for (const std::string& name : MdClassCodeplugs()) {
    SCOPED_TRACE(name);
    std::string in = TestDataPath("codeplugs/" + name);
    CliResult w = Cli({"radio", "write", in});
    ASSERT_EQ(w.exit_code, 0) << w.err;
    EXPECT_NE(w.err.find("\nwrite codeplug .. \n"), std::string::npos) << w.err;
    EXPECT_NE(w.err.find("\nrebooting the radio .. \n done \n"), std::string::npos);
    EXPECT_NE(w.err.find("progress 100%"), std::string::npos);

    CliResult r = Cli({"--yes", "radio", "read", dir.file("back.rdt")});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.err.find("\nread codeplug \n"), std::string::npos);
    std::vector<uint8_t> original = ReadFileBytes(in);
    std::vector<uint8_t> back = ReadFileBytes(dir.file("back.rdt"));
    ASSERT_EQ(back.size(), kSmallImageSize);
    EXPECT_EQ(RadioMemoryOf(back), RadioMemoryOf(original));
  }
}

TEST_F(CliRadio, ChoosingTheRadio) {
  CliResult r = Cli({"radio", "query", "--device", "sim:1"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.err.find("desc 4: DFU Config"), std::string::npos);
  r = Cli({"radio", "query", "--device=sim:2"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("No radio at sim:2."), std::string::npos);
}

TEST_F(CliRadio, FirmwareRebootAndFlashDump) {
  std::vector<uint8_t> body = MakeFirmwareBody(30000);
  WriteFileBytes(dir.file("fw.bin"), MakeFirmwareFile(body));
  CliResult r = Cli({"radio", "firmware", dir.file("fw.bin")});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("You need to have the radio in firmware mode."), std::string::npos) << r.err;

  r = Cli({"radio", "firmware", dir.file("fw.bin")}, {"VARNHOLT_SIMULATED_RADIO_MODE=firmware"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.err.find("****   DO NOT SWITCH THE RADIO OFF OR UNPLUG IT UNTIL DONE !!"), std::string::npos);
  std::vector<uint8_t> area = ReadFileBytes(dir.file("radio/firmware.bin"));
  ASSERT_EQ(area.size(), 0xF4000u);
  EXPECT_TRUE(std::equal(body.begin(), body.end(), area.begin()));

  WriteFileBytes(dir.file("fw.txt"), MakeFirmwareFile(body));
  r = Cli({"radio", "firmware", dir.file("fw.txt")}, {"VARNHOLT_SIMULATED_RADIO_MODE=firmware"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("Unknown file type."), std::string::npos);

  r = Cli({"radio", "reboot"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.err.find("rebooting the radio ..\n done \n"), std::string::npos) << r.err;

  r = Cli({"radio", "dump-flash", dir.file("flash.bin")}, {"VARNHOLT_SIMULATED_RADIO_FLASH=1"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(ReadFileBytes(dir.file("flash.bin")), std::vector<uint8_t>(0x100000, 0xFF));
}

TEST_F(CliRadio, BadRequests) {
  EXPECT_EQ(Cli({"radio"}).exit_code, 2);
  EXPECT_EQ(Cli({"radio", "read"}).exit_code, 2);
  EXPECT_EQ(Cli({"radio", "list", "extra"}).exit_code, 2);
  EXPECT_EQ(Cli({"radio", "query", "--device"}).exit_code, 2);
  EXPECT_EQ(Cli({"radio", "fly"}).exit_code, 2);
  CliResult r = Cli({"radio", "write", TestDataPath("codeplugs/barc_BARC_ver1.6.0.rdt")});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("\n error: incorrect codeplug size \n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Could not write the codeplug"), std::string::npos);
  r = Cli({"radio", "write", dir.file("missing.rdt")});
  EXPECT_EQ(r.exit_code, 1);
}

}  // namespace
}  // namespace varnholt::test
