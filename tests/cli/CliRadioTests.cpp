// varnholt-cli radio ...: the radio jobs from a terminal, against the simulated radio kept in a folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "../radio/RadioTestSupport.h"
#include "support/TestSupport.h"

namespace varnholt::test {
namespace {

struct CliRun {
  int rc = -1;
  std::string out, err;
};

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

class CliRadio : public ::testing::Test {
 protected:
  // Runs the command line with the simulated radio in the test's folder (env: extra variables).
  CliRun Cli(const std::string& args, const std::string& env = "") {
    CliRun r;
    std::string cmd = "cd " + Quote(dir.path().string()) + " && env VARNHOLT_SIMULATED_RADIO=" +
                      Quote(dir.file("radio")) + " VARNHOLT_SIMULATED_RADIO_SETTLE_MS=0 " + env + " " +
                      Quote(VARNHOLT_CLI_PATH) + " " + args + " >out.txt 2>err.txt </dev/null";
    int status = std::system(cmd.c_str());
    r.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadText(dir.file("out.txt"));
    r.err = ReadText(dir.file("err.txt"));
    return r;
  }
  TempDir dir;
};

TEST_F(CliRadio, ListsTheSimulatedRadio) {
  CliRun r = Cli("radio list");
  EXPECT_EQ(r.rc, 0) << r.err;
  EXPECT_EQ(r.out, "sim:1\tsimulated\tSimulated radio\n");
  r = Cli("--json radio list");
  EXPECT_EQ(r.rc, 0);
  EXPECT_NE(r.out.find("\"path\": \"sim:1\""), std::string::npos) << r.out;
}

TEST_F(CliRadio, ListsNothingCleanlyWithoutARadio) {
  CliRun r = Cli("radio list", "VARNHOLT_SIMULATED_RADIO=");
  EXPECT_EQ(r.rc, 0) << r.err;
  // Only radios are listed, and on a machine without one nothing at all.
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);) EXPECT_EQ(line.rfind("usb:", 0), 0u) << line;
  if (r.out.empty()) {
    EXPECT_EQ(r.err, "no radio found\n");
  }
  r = Cli("radio query --device usb:250-9", "VARNHOLT_SIMULATED_RADIO=");
  EXPECT_EQ(r.rc, 1);
  EXPECT_NE(r.err.find("No radio at usb:250-9."), std::string::npos) << r.err;
}

TEST_F(CliRadio, RealCodeplugsRoundTripThroughTwoProcesses) {
  for (const std::string& name : MdClassCodeplugs()) {
    SCOPED_TRACE(name);
    std::string in = TestDataPath("codeplugs/" + name);
    CliRun w = Cli("radio write " + Quote(in));
    ASSERT_EQ(w.rc, 0) << w.err;
    EXPECT_NE(w.err.find("\nwrite codeplug .. \n"), std::string::npos) << w.err;
    EXPECT_NE(w.err.find("\nrebooting the radio .. \n done \n"), std::string::npos);
    EXPECT_NE(w.err.find("progress 100%"), std::string::npos);

    CliRun r = Cli("--yes radio read back.rdt");
    ASSERT_EQ(r.rc, 0) << r.err;
    EXPECT_NE(r.err.find("\nread codeplug \n"), std::string::npos);
    std::vector<uint8_t> original = ReadFileBytes(in);
    std::vector<uint8_t> back = ReadFileBytes(dir.file("back.rdt"));
    ASSERT_EQ(back.size(), kSmallImageSize);
    EXPECT_EQ(RadioMemoryOf(back), RadioMemoryOf(original));
  }
}

TEST_F(CliRadio, ChoosingTheRadio) {
  CliRun r = Cli("radio query --device sim:1");
  EXPECT_EQ(r.rc, 0) << r.err;
  EXPECT_NE(r.err.find("desc 4: DFU Config"), std::string::npos);
  r = Cli("radio query --device=sim:2");
  EXPECT_EQ(r.rc, 1);
  EXPECT_NE(r.err.find("No radio at sim:2."), std::string::npos);
}

TEST_F(CliRadio, FirmwareRebootAndFlashDump) {
  std::vector<uint8_t> body = MakeFirmwareBody(30000);
  WriteFileBytes(dir.file("fw.bin"), MakeFirmwareFile(body));
  CliRun r = Cli("radio firmware fw.bin");
  EXPECT_EQ(r.rc, 1);
  EXPECT_NE(r.err.find("You need to have the radio in firmware mode."), std::string::npos) << r.err;

  r = Cli("radio firmware fw.bin", "VARNHOLT_SIMULATED_RADIO_MODE=firmware");
  ASSERT_EQ(r.rc, 0) << r.err;
  EXPECT_NE(r.err.find("****   DO NOT SWITCH THE RADIO OFF OR UNPLUG IT UNTIL DONE !!"), std::string::npos);
  std::vector<uint8_t> area = ReadFileBytes(dir.file("radio/firmware.bin"));
  ASSERT_EQ(area.size(), 0xF4000u);
  EXPECT_TRUE(std::equal(body.begin(), body.end(), area.begin()));

  WriteFileBytes(dir.file("fw.txt"), MakeFirmwareFile(body));
  r = Cli("radio firmware fw.txt", "VARNHOLT_SIMULATED_RADIO_MODE=firmware");
  EXPECT_EQ(r.rc, 1);
  EXPECT_NE(r.err.find("Unknown file type."), std::string::npos);

  r = Cli("radio reboot");
  EXPECT_EQ(r.rc, 0) << r.err;
  EXPECT_NE(r.err.find("rebooting the radio ..\n done \n"), std::string::npos) << r.err;

  r = Cli("radio dump-flash flash.bin", "VARNHOLT_SIMULATED_RADIO_FLASH=1");
  EXPECT_EQ(r.rc, 0) << r.err;
  EXPECT_EQ(ReadFileBytes(dir.file("flash.bin")), std::vector<uint8_t>(0x100000, 0xFF));
}

TEST_F(CliRadio, BadRequests) {
  EXPECT_EQ(Cli("radio").rc, 2);
  EXPECT_EQ(Cli("radio read").rc, 2);
  EXPECT_EQ(Cli("radio list extra").rc, 2);
  EXPECT_EQ(Cli("radio query --device").rc, 2);
  EXPECT_EQ(Cli("radio fly").rc, 2);
  CliRun r = Cli("radio write " + Quote(TestDataPath("codeplugs/barc_BARC_ver1.6.0.rdt")));
  EXPECT_EQ(r.rc, 1);
  EXPECT_NE(r.err.find("\n error: incorrect codeplug size \n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Could not write the codeplug"), std::string::npos);
  r = Cli("radio write missing.rdt");
  EXPECT_EQ(r.rc, 1);
}

}  // namespace
}  // namespace varnholt::test
