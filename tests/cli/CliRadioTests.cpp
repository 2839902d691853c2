// varnholt-cli radio ...: the radio jobs from a terminal, against the simulated radio kept in a folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <thread>

// The test's own environment, copied for the child started with posix_spawn in
// InterruptCancelsTheJob.
extern char** environ;

#include "../radio/RadioTestSupport.h"
#include "harness/CliRunner.h"
#include "harness/TestSupport.h"

namespace varnholt::test {
namespace {

// Fixture with a temporary folder; each Cli call points the simulated radio at dir/radio, so what
// one call leaves there is seen by the next until the folder is removed.
class CliRadio : public ::testing::Test {
 protected:
  // Runs the command line with the simulated radio kept in the test's folder.
  CliResult Cli(const std::vector<std::string>& args, std::vector<std::string> env = {}) {
    // The simulated radio lives in the test's folder with every delay at zero; the caller's
    // entries are placed after these.
    env.insert(env.begin(), {"VARNHOLT_SIMULATED_RADIO=" + dir.file("radio"), "VARNHOLT_SIMULATED_RADIO_SETTLE_MS=0",
                             "VARNHOLT_SIMULATED_RADIO_POLL_MS=0", "VARNHOLT_RADIO_COMMAND_PAUSE_MS=0"});
    return RunCli(args, env);
  }
  TempDir dir;
};

TEST_F(CliRadio, ListsTheSimulatedRadio) {
  CliResult r = Cli({"radio", "list"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // Tab-separated path, kind and description.
  EXPECT_EQ(r.out, "sim:1\tsimulated\tSimulated radio\n");
  r = Cli({"--json", "radio", "list"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_NE(r.out.find("\"path\": \"sim:1\""), std::string::npos) << r.out;
}

TEST_F(CliRadio, ListsNothingCleanlyWithoutARadio) {
  // Without the simulated radio, so only real USB devices can be listed.
  CliResult r = RunCli({"radio", "list"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // Only radios are listed, and on a machine without one nothing at all.
  std::istringstream lines(r.out);
  // A line passes only if it starts with "usb:"; rfind at position 0 checks the prefix.
  for (std::string line; std::getline(lines, line);) EXPECT_EQ(line.rfind("usb:", 0), 0u) << line;
  if (r.out.empty()) {
    EXPECT_EQ(r.err, "no radio found\n");
  }
  // A USB path with no radio behind it fails with exit code 1 and names the path.
  r = RunCli({"radio", "query", "--device", "usb:250-9"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("No radio at usb:250-9."), std::string::npos) << r.err;
}

TEST_F(CliRadio, RealCodeplugsRoundTripThroughTwoProcesses) {
  for (const std::string& name : MdClassCodeplugs()) {
    SCOPED_TRACE(name);
    std::string in = TestDataPath("codeplugs/" + name);
    // Each codeplug is written by one process and read by another, so the data reaches the read
    // only through the simulated radio in the folder.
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
    // The read-back is compared through RadioMemoryOf rather than byte for byte with the file.
    ASSERT_EQ(back.size(), kSmallImageSize);
    EXPECT_EQ(RadioMemoryOf(back), RadioMemoryOf(original));
  }
}

TEST_F(CliRadio, UvCodeplugsRoundTripAndTheirTranscriptsShowBothRanges) {
  struct Case {
    const char* file;
    const char* model;  // as VARNHOLT_SIMULATED_RADIO_MODEL takes it
  };
  for (const Case& c : {Case{"barc_BARC_ver1.6.0.rdt", "MD-UV390"}, Case{"yeyus_MD2017-G0NEF-UK.rdt", "MD-2017"}}) {
    SCOPED_TRACE(c.file);
    const std::string model = std::string("VARNHOLT_SIMULATED_RADIO_MODEL=") + c.model;
    const std::string transcript = dir.file(std::string(c.model) + ".txt");
    std::string in = TestDataPath(std::string("codeplugs/") + c.file);
    CliResult w = Cli({"radio", "write", in}, {model, "VARNHOLT_SIMULATED_RADIO_TRANSCRIPT=" + transcript});
    ASSERT_EQ(w.exit_code, 0) << w.err;
    EXPECT_NE(w.err.find("\nverify codeplug .. \n"), std::string::npos) << w.err;
    // The erase of both ranges and the first block of each, in the transcript's fixed format.
    std::ifstream t(transcript);
    std::string text((std::istreambuf_iterator<char>(t)), std::istreambuf_iterator<char>());
    // Four 5-byte downloads on block 0 and the first 1024-byte blocks of each range, then one
    // upload, as the transcript writes them.
    for (const char* line :
         {"OUT 21 01 0000 0000 5 ok 4100000000", "OUT 21 01 0000 0000 5 ok 4100000300",
          "OUT 21 01 0000 0000 5 ok 4100001100", "OUT 21 01 0000 0000 5 ok 4100001d00", "OUT 21 01 0002 0000 1024 ok ",
          "OUT 21 01 0101 0000 1024 ok ", "OUT 21 01 0442 0000 1024 ok ", "OUT 21 01 0681 0000 1024 ok ",
          "IN a1 02 0442 0000 1024 ok "})
      EXPECT_NE(text.find(line), std::string::npos) << line;
    // Block 0x0101 is present and 0x0102 absent, so the first range ends at 0x0101.
    EXPECT_EQ(text.find("OUT 21 01 0102 0000 1024"), std::string::npos);  // nothing between the ranges
    EXPECT_EQ(text.find("OUT 21 01 0682 0000 1024"), std::string::npos);  // nor past the memory

    CliResult r = Cli({"--yes", "radio", "read", dir.file("back.rdt")}, {model});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // What went to the radio: the file as Open makes it (names normalised).
    ASSERT_EQ(Cli({"--yes", "resave", in, dir.file("opened.rdt")}).exit_code, 0);
    std::vector<uint8_t> original = ReadFileBytes(dir.file("opened.rdt"));
    std::vector<uint8_t> back = ReadFileBytes(dir.file("back.rdt"));
    ASSERT_EQ(back.size(), kLargeImageSize);
    // Bytes below 0x225 and the 16 bytes from 0x40225 to 0x40235 are left out; everything else
    // must match the resaved file.
    EXPECT_TRUE(std::equal(back.begin() + 0x225, back.begin() + 0x40225, original.begin() + 0x225));
    EXPECT_TRUE(std::equal(back.begin() + 0x40235, back.end(), original.begin() + 0x40235));
    // Each case starts with an empty simulated radio.
    std::filesystem::remove_all(dir.file("radio"));
  }
  // Another UV model in the radio: asked, and without a terminal the answer is No.
  CliResult w = Cli({"radio", "write", TestDataPath("codeplugs/yeyus_MD2017-G0NEF-UK.rdt")},
                    {"VARNHOLT_SIMULATED_RADIO_MODEL=DM-1701"});
  // Without a terminal the prompt is answered No, so the write ends with 1 before any erase.
  EXPECT_EQ(w.exit_code, 1);
  EXPECT_NE(w.err.find("but the radio is a DM-1701."), std::string::npos) << w.err;
  EXPECT_NE(w.err.find("[Yes/No] No"), std::string::npos);
  EXPECT_EQ(w.err.find("erase"), std::string::npos);
  // An unknown answer is named.
  w = Cli({"radio", "write", TestDataPath("codeplugs/barc_BARC_ver1.6.0.rdt")},
          {"VARNHOLT_SIMULATED_RADIO_MODEL=XR-42"});
  EXPECT_EQ(w.exit_code, 1);
  EXPECT_NE(w.err.find("The radio answered \"XR-42\" when asked for its model."), std::string::npos) << w.err;
  // The user database is not tried on a DM-1701, nor on a radio that names no model we know.
  w = Cli({"radio", "erase-userdb"}, {"VARNHOLT_SIMULATED_RADIO_MODEL=DM-1701"});
  EXPECT_EQ(w.exit_code, 1);
  EXPECT_NE(w.err.find("The radio is a DM-1701. The DM-1701 is not known to keep a user database"), std::string::npos)
      << w.err;
  w = Cli({"radio", "erase-userdb"}, {"VARNHOLT_SIMULATED_RADIO_MODEL=RT3S"});
  EXPECT_EQ(w.exit_code, 1);
  EXPECT_NE(w.err.find("The radio answered \"RT3S\" when asked for its model. Varnholt erases the user database only "
                       "on"),
            std::string::npos)
      << w.err;
  // Nothing is erased when the model is refused.
  EXPECT_EQ(w.err.find("erasing"), std::string::npos);
}

// A radio whose DFU interface offers alternate setting 0 alone takes every job.
TEST_F(CliRadio, EveryJobOnARadioWithOneAlternateSetting) {
  // The user database the write-userdb jobs send is imported first into the test's data folder.
  const std::string data = "VARNHOLT_DATA_DIR=" + dir.file("data");
  ASSERT_EQ(Cli({"db", "import", TestDataPath("databases/sample_md380tools_users_200.csv")}, {data}).exit_code, 0);
  WriteFileBytes(dir.file("fw.bin"), MakeFirmwareFile(MakeFirmwareBody(30000)));
  struct Job {
    std::vector<std::string> args;
    std::vector<std::string> env;
  };
  const std::string uv = "VARNHOLT_SIMULATED_RADIO_MODEL=MD-UV390";
  const Job jobs[] = {
      {{"radio", "query"}, {}},
      {{"radio", "write", TestDataPath("codeplugs/echicken_default1.rdt")}, {}},
      {{"--yes", "radio", "read", dir.file("back.rdt")}, {}},
      {{"radio", "write", TestDataPath("codeplugs/barc_BARC_ver1.6.0.rdt")}, {uv}},
      {{"--yes", "radio", "read", dir.file("back-uv.rdt")}, {uv}},
      {{"radio", "dump-flash", dir.file("flash.bin")}, {"VARNHOLT_SIMULATED_RADIO_FLASH=1"}},
      {{"radio", "write-userdb"}, {data}},
      // A 1 MiB chip: identified on the memory's setting, nothing to erase (which takes minutes).
      {{"radio", "erase-userdb"}, {"VARNHOLT_SIMULATED_RADIO_FLASH=1"}},
      {{"radio", "write-userdb"}, {data, uv}},
      {{"radio", "erase-userdb"}, {uv}},
      {{"radio", "firmware", dir.file("fw.bin")}, {"VARNHOLT_SIMULATED_RADIO_MODE=firmware"}},
  };
  for (const Job& job : jobs) {
    // Labels a case with its subcommand: args[2] when "--yes" comes first, else args[1].
    SCOPED_TRACE(job.args[1] == "radio" ? job.args[2] : job.args[1]);
    std::vector<std::string> env = job.env;
    // Every job runs with one alternate setting, and the simulated radio is cleared after each.
    env.push_back("VARNHOLT_SIMULATED_RADIO_ALT_SETTINGS=1");
    CliResult r = Cli(job.args, env);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    // Each job must log that it used setting 0 and that the interface offers only one.
    EXPECT_NE(r.err.find("\nmemory on alternate setting 0 (the interface offers 1) \n"), std::string::npos);
    std::filesystem::remove_all(dir.file("radio"));
  }
}

// The UV-class list goes into the radio memory from 0x200000 (kept in userdb.bin), exactly as
// db image makes it for the model; an erase leaves an empty list.
TEST_F(CliRadio, TheUvUserDatabaseOnTheRadioAndInAFile) {
  const std::string data = "VARNHOLT_DATA_DIR=" + dir.file("data");
  const std::string model = "VARNHOLT_SIMULATED_RADIO_MODEL=MD-UV390";
  ASSERT_EQ(Cli({"db", "import", TestDataPath("databases/sample_radioid_user_200.csv")}, {data}).exit_code, 0);
  CliResult r = Cli({"db", "image", dir.file("uv.bin"), "--model", "MD-UV390"}, {data});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // The number before " of 200" is left open; the limit shown for this model is 122197.
  EXPECT_NE(r.err.find(" of 200 entries fit in the radio's user database (at most 122197); "), std::string::npos)
      << r.err;
  const std::vector<uint8_t> image = ReadFileBytes(dir.file("uv.bin"));
  // The image must be longer than 0x4003 bytes and a whole number of 1024-byte blocks.
  ASSERT_GT(image.size(), 0x4003u);
  EXPECT_EQ(image.size() % 1024, 0u);

  r = Cli({"radio", "write-userdb"}, {data, model});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // One 64 KiB sector is erased from 0x200000, and the read-back compares that one sector.
  EXPECT_NE(r.err.find("\nerased 1 sector, 65536 bytes from 00200000 to 0020FFFF\n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("\nread back and compared: the memory holds the image (1 sector)\n"), std::string::npos);
  std::vector<uint8_t> region = ReadFileBytes(dir.file("radio/userdb.bin"));
  // userdb.bin holds 0xE00000 bytes starting at 0x200000, so the image must sit at its start.
  ASSERT_EQ(region.size(), 0xE00000u);
  EXPECT_TRUE(std::equal(image.begin(), image.end(), region.begin()));
  // The codeplug memory was not touched (the radio held none).
  EXPECT_FALSE(std::filesystem::exists(dir.file("radio/codeplug.bin")));

  r = Cli({"radio", "erase-userdb"}, {model});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  region = ReadFileBytes(dir.file("radio/userdb.bin"));
  EXPECT_EQ(std::vector<uint8_t>(region.begin(), region.begin() + 4), (std::vector<uint8_t>{0, 0, 0, 0xFF}));

  // An unsupported model fails with 1, an unknown model name is a usage error with 2, and db info
  // takes no --model at all.
  EXPECT_EQ(Cli({"db", "image", dir.file("x.bin"), "--model", "DM-1701"}, {data}).exit_code, 1);
  EXPECT_EQ(Cli({"db", "image", dir.file("x.bin"), "--model", "XR-9"}, {data}).exit_code, 2);
  EXPECT_EQ(Cli({"db", "info", "--model", "MD-UV390"}, {data}).exit_code, 2);
}

// A firmware file that is not one is refused before the radio is opened; a codeplug goes to the
// radio as it is open, and the log says how it differs from the file.
TEST_F(CliRadio, TheFileIsCheckedAndNamedBeforeTheRadio) {
  std::vector<uint8_t> random(50000);
  // Deterministic filler that does not begin as a firmware file; i = 1 gives byte 131.
  for (size_t i = 0; i < random.size(); ++i) random[i] = static_cast<uint8_t>(i * 131 + (i >> 7));
  WriteFileBytes(dir.file("random.bin"), random);
  CliResult r = Cli({"radio", "firmware", dir.file("random.bin")}, {"VARNHOLT_SIMULATED_RADIO_MODE=firmware"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("The firmware file cannot be written: it does not begin as a firmware file for these radios "
                       "does."),
            std::string::npos)
      << r.err;
  // The absence of "Opening" shows the radio was never opened.
  EXPECT_EQ(r.err.find("Opening"), std::string::npos);

  r = Cli({"radio", "write", TestDataPath("codeplugs/barc_BARC_ver1.6.0.rdt")},
          {"VARNHOLT_SIMULATED_RADIO_MODEL=MD-UV390"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.err.find(" the codeplug goes to the radio as it is open here, which differs from "
                       "barc_BARC_ver1.6.0.rdt in "),
            std::string::npos)
      << r.err;
}

TEST_F(CliRadio, WriteUserDatabaseReadsItBackAndTheRadioHoldsTheAsciiImage) {
  const std::string data = "VARNHOLT_DATA_DIR=" + dir.file("data");
  CliResult r = Cli({"db", "import", TestDataPath("databases/sample_md380tools_users_200.csv")}, {data});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  r = Cli({"radio", "write-userdb"}, {data});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.err.find("\nerased 1 sector, 65536 bytes from 00100000 to 0010FFFF\n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("\nreading the user database back .. \n"), std::string::npos);
  EXPECT_NE(r.err.find("\nread back and compared: the flash holds the image (1 sector)\n"), std::string::npos);
  // What the radio holds: a header line and the 201 entries, all ASCII, every line ending in LF.
  std::vector<uint8_t> flash = ReadFileBytes(dir.file("radio/spiflash.bin"));
  ASSERT_EQ(flash.size(), 0x1000000u);
  // One 64 KiB sector from 0x100000; the text ends at the first pair of zero bytes.
  std::string text(flash.begin() + 0x100000, flash.begin() + 0x110000);
  text.resize(text.find(std::string(2, '\0')));
  // 202 line ends: the header line plus 201 entry lines.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 202);
  EXPECT_EQ(text.find('\r'), std::string::npos);
  EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c == '\n' || (c >= 0x20 && c < 0x7F); }));
  // The header is the byte count of the text after its own line: a header "5000" means 5000 bytes
  // follow its LF.
  EXPECT_EQ(text.substr(0, text.find('\n')), std::to_string(text.size() - text.find('\n') - 1));
}

// An independent model of the DFU 1.1 / DfuSe states, replaying a transcript file line by line:
// every answer must be what the stack gives in the state the requests before it left.
struct TranscriptModel {
  // state and status use the DFU 1.1 numbers: 2 dfuIDLE, 3 dfuDNLOAD-SYNC, 4 dfuDNBUSY, 5
  // dfuDNLOAD-IDLE, 6 dfuMANIFEST-SYNC, 7 dfuMANIFEST, 9 dfuUPLOAD-IDLE, 10 dfuERROR; the replay
  // starts in dfuIDLE with status OK.
  int state = 2, status = 0;
  bool pending = false;                // a download not yet reported busy
  bool upload_length_unknown = false;  // an upload whose line cannot say whether it was short
  int line = 0;
  std::string error;

  bool Fail(const std::string& why, const std::string& text) {
    // Only the first failure is kept, prefixed with its line number; Fail always returns false so
    // callers can return it directly.
    if (error.empty()) error = "line " + std::to_string(line) + ": " + why + ": " + text;
    return false;
  }
  // Value of the i-th byte in a hex string: i = 4 reads characters 8 and 9.
  static int Byte(const std::string& hex, size_t i) { return std::stoi(hex.substr(2 * i, 2), nullptr, 16); }

  bool Replay(const std::string& text) {
    ++line;
    std::istringstream in(text);
    std::string dir, type, request, value, index, length, outcome, data;
    // Eight whitespace-separated fields: direction, request type, request, value, index, length,
    // outcome, data; a line with fewer fails.
    if (!(in >> dir >> type >> request >> value >> index >> length >> outcome >> data)) return Fail("fields", text);
    bool ok = outcome == "ok";
    // Fails when the outcome is not the one the model expects: a stall where the request should be
    // taken, or success where it should stall.
    auto expect_ok = [&](bool allowed) { return ok == allowed || Fail(allowed ? "stalled" : "not stalled", text); };
    // Only class requests to the interface (0x21 out, 0xA1 in) move the DFU state.
    if (type != "21" && type != "a1") return true;  // standard requests leave the DFU state alone
    int len = std::stoi(length);
    if (request == "01") {  // DNLOAD
      // A download is taken only in dfuIDLE or dfuDNLOAD-IDLE and must stall anywhere else.
      bool takes = state == 2 || state == 5;
      if (!expect_ok(takes)) return false;
      if (ok) {
        // A zero-length download starts manifestation; any other goes to dfuDNLOAD-SYNC with the
        // busy report still owed.
        state = len > 0 ? 3 : 6;
        pending = len > 0;
      }
    } else if (request == "02") {  // UPLOAD
      bool takes = state == 2 || state == 9;
      if (!expect_ok(takes)) return false;
      // An answer shorter than asked ends the upload in dfuIDLE; since a line shows at most 16
      // bytes, a request of 8 with 8 shown stays in dfuUPLOAD-IDLE, while one of 1024 with 16
      // shown cannot be judged.
      if (ok) state = data == "-" || static_cast<int>(data.size()) / 2 < std::min(len, 16) ? 2 : 9;
      // The line shows 16 bytes at most: a longer answer may still have been short of wLength.
      upload_length_unknown = ok && len > 16 && data.size() == 32;
    } else if (request == "03") {  // GETSTATUS
      // A status answer is six bytes, twelve hex characters: byte 0 is bStatus and byte 4 bState.
      if (!expect_ok(true) || data.size() != 12) return Fail("status", text);
      int shown_status = Byte(data, 0), shown = Byte(data, 4);
      if (state == 3 && pending) {
        // The first status after a download must report dfuDNBUSY with status OK.
        if (shown != 4 || shown_status != 0) return Fail("expected dfuDNBUSY", text);
        pending = false;  // the work is done after this answer
      } else if (state == 3) {
        if (shown == 5) {
          state = 5;
        } else if (shown == 10 && shown_status != 0 && shown_status != 0x0E) {
          state = 10;  // the work failed
          status = shown_status;
        } else {
          return Fail("expected dfuDNLOAD-IDLE", text);
        }
      } else if (state == 6) {
        if (shown != 7) return Fail("expected dfuMANIFEST", text);
        // After dfuMANIFEST the model expects the device back in dfuIDLE with status OK.
        state = 2;  // the device leaves and comes back
        status = 0;
      } else if (upload_length_unknown && (shown == 2 || shown == 9) && shown_status == status) {
        state = shown;
        upload_length_unknown = false;
      } else if (shown != state || shown_status != status) {
        return Fail("expected state " + std::to_string(state) + " status " + std::to_string(status), text);
      }
    } else if (request == "04") {  // CLRSTATUS
      upload_length_unknown = false;
      if (!expect_ok(true)) return false;
      // Clearing in dfuERROR returns to dfuIDLE; in any other state the model moves to dfuERROR
      // with status 0x0E and drops the owed busy report.
      if (state == 10) {
        state = 2;
        status = 0;
      } else {
        state = 10;
        status = 0x0E;
        pending = false;
      }
    } else if (request == "05") {  // GETSTATE
      // GETSTATE must answer exactly the model's state.
      if (!expect_ok(true) || Byte(data, 0) != state) return Fail("state", text);
    } else if (request == "06") {  // ABORT
      if (!expect_ok(true)) return false;
      // ABORT returns these states to dfuIDLE; any other state, dfuERROR among them, is left as it
      // is.
      if (state == 2 || state == 3 || state == 5 || state == 6 || state == 9) {
        state = 2;
        pending = false;
      }
    }
    return true;
  }
};

TEST_F(CliRadio, TranscriptsOfEveryJobFollowTheStateMachine) {
  WriteFileBytes(dir.file("fw.bin"), MakeFirmwareFile(MakeFirmwareBody(60000)));
  struct Job {
    std::vector<std::string> args;
    std::vector<std::string> env;
    int min_lines;
  };
  // min_lines is a floor for each transcript's length, so a job that sent almost nothing still
  // fails.
  const Job jobs[] = {
      {{"radio", "query"}, {}, 60},
      {{"radio", "write", TestDataPath("codeplugs/yeyus_usa_codeplug.rdt")}, {}, 3000},
      {{"--yes", "radio", "read", dir.file("back.rdt")}, {}, 1500},
      {{"radio", "dump-flash", dir.file("flash.bin")}, {"VARNHOLT_SIMULATED_RADIO_FLASH=1"}, 10000},
      {{"radio", "reboot"}, {}, 7},
      {{"radio", "firmware", dir.file("fw.bin")}, {"VARNHOLT_SIMULATED_RADIO_MODE=firmware"}, 500},
  };
  int n = 0;
  for (const Job& job : jobs) {
    SCOPED_TRACE(job.args[1] == "radio" ? job.args[2] : job.args[1]);
    // Each job writes its own transcript, t1.txt, t2.txt and so on.
    std::string file = dir.file("t" + std::to_string(++n) + ".txt");
    std::vector<std::string> env = job.env;
    env.push_back("VARNHOLT_SIMULATED_RADIO_TRANSCRIPT=" + file);
    CliResult r = Cli(job.args, env);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    std::ifstream in(file);
    TranscriptModel model;
    std::map<std::string, int> requests;
    for (std::string line; std::getline(in, line);) {
      // Replay stops at the first line the model rejects; the reason stays in model.error.
      if (!model.Replay(line)) break;
      // Counts lines by their first three fields, such as "OUT 21 04" for a CLRSTATUS.
      ++requests[line.substr(0, line.find(' ', line.find(' ', line.find(' ') + 1) + 1))];
    }
    EXPECT_EQ(model.error, "");
    EXPECT_GE(model.line, job.min_lines);
    if (job.args[1] != "reboot") EXPECT_GT(requests["OUT 21 04"], 0);  // waits clear the status
  }
}

TEST_F(CliRadio, WriteWithoutVerifyAndTheWrongBootloader) {
  std::string in = TestDataPath("codeplugs/echicken_default1.rdt");
  // --no-verify drops the verify step, and without it the verify runs.
  CliResult w = Cli({"radio", "write", "--no-verify", in});
  ASSERT_EQ(w.exit_code, 0) << w.err;
  EXPECT_EQ(w.err.find("verify codeplug"), std::string::npos);
  w = Cli({"radio", "write", in});
  ASSERT_EQ(w.exit_code, 0) << w.err;
  EXPECT_NE(w.err.find("\nverify codeplug .. \n"), std::string::npos) << w.err;
  // --no-verify belongs to write only; on query it is a usage error.
  EXPECT_EQ(Cli({"radio", "query", "--no-verify"}).exit_code, 2);

  WriteFileBytes(dir.file("fw.bin"), MakeFirmwareFile(MakeFirmwareBody(30000)));
  // A plain STM32 bootloader in the simulated radio is refused before the old firmware is erased.
  CliResult r = Cli({"radio", "firmware", dir.file("fw.bin")}, {"VARNHOLT_SIMULATED_RADIO_MODE=stm32"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("not the radio's bootloader"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("erasing old firmware"), std::string::npos);
}

// Ctrl+C during a write: the job stops at a block boundary, says so and exits with 1.
TEST_F(CliRadio, InterruptCancelsTheJob) {
  std::string err_path = dir.file("err");
  std::vector<std::string> strings = {VARNHOLT_CLI_PATH, "radio", "write", "--no-verify",
                                      TestDataPath("codeplugs/echicken_default1.rdt")};
  std::vector<char*> argv;
  // argv and envp point into strings and env_strings, which must outlive posix_spawn.
  for (auto& a : strings) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_strings;
  // The child inherits the test's environment with the simulated radio settings appended.
  for (char** e = environ; *e; ++e) env_strings.emplace_back(*e);
  // A slow radio: 20 ms for every block.
  for (std::string e :
       {"VARNHOLT_SIMULATED_RADIO=" + dir.file("radio"), std::string("VARNHOLT_SIMULATED_RADIO_SETTLE_MS=0"),
        std::string("VARNHOLT_SIMULATED_RADIO_POLL_MS=20")})
    env_strings.push_back(e);
  std::vector<char*> envp;
  for (auto& e : env_strings) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's standard error goes to a file the test can read while it runs.
  posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  auto err = [&] {
    std::ifstream in(err_path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  };
  // Waits up to 500 polls of 20 ms, 10 seconds, for the write to start, then 300 ms more so some
  // blocks are written before SIGINT.
  for (int i = 0; i < 500 && err().find("write codeplug .. ") == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  kill(pid, SIGINT);
  int status = 0;
  waitpid(pid, &status, 0);
  // The job must end through its own exit, not be killed by the signal, and exit with 1.
  ASSERT_TRUE(WIFEXITED(status)) << err();
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::string text = err();
  EXPECT_NE(text.find("\n cancelled \n"), std::string::npos) << text;
  EXPECT_NE(text.find("Writing the codeplug was cancelled."), std::string::npos) << text;
  // The radio is still rebooted after the cancel.
  EXPECT_NE(text.find("rebooting the radio .. "), std::string::npos) << text;
}

TEST_F(CliRadio, ChoosingTheRadio) {
  CliResult r = Cli({"radio", "query", "--device", "sim:1"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.err.find("desc 4: DFU Config"), std::string::npos);
  // The --device=path form is read like --device path; a path no radio answers exits with 1.
  r = Cli({"radio", "query", "--device=sim:2"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("No radio at sim:2."), std::string::npos);
}

TEST_F(CliRadio, FirmwareRebootAndFlashDump) {
  std::vector<uint8_t> body = MakeFirmwareBody(30000);
  WriteFileBytes(dir.file("fw.bin"), MakeFirmwareFile(body));
  // Without firmware mode the firmware job is refused.
  CliResult r = Cli({"radio", "firmware", dir.file("fw.bin")});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("You need to have the radio in firmware mode."), std::string::npos) << r.err;

  r = Cli({"radio", "firmware", dir.file("fw.bin")}, {"VARNHOLT_SIMULATED_RADIO_MODE=firmware"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.err.find("****   DO NOT SWITCH THE RADIO OFF OR UNPLUG IT UNTIL DONE !!"), std::string::npos);
  std::vector<uint8_t> area = ReadFileBytes(dir.file("radio/firmware.bin"));
  // The firmware area file is 0xF4000 bytes and must start with the body.
  ASSERT_EQ(area.size(), 0xF4000u);
  EXPECT_TRUE(std::equal(body.begin(), body.end(), area.begin()));

  WriteFileBytes(dir.file("fw.txt"), MakeFirmwareFile(body));
  // The same bytes under a .txt name are refused, so the file type is judged by the name's
  // extension.
  r = Cli({"radio", "firmware", dir.file("fw.txt")}, {"VARNHOLT_SIMULATED_RADIO_MODE=firmware"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("Unknown file type."), std::string::npos);

  r = Cli({"radio", "reboot"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // reboot logs its own form, without the space before the newline that write shows.
  EXPECT_NE(r.err.find("rebooting the radio ..\n done \n"), std::string::npos) << r.err;

  r = Cli({"radio", "dump-flash", dir.file("flash.bin")}, {"VARNHOLT_SIMULATED_RADIO_FLASH=1"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // A fresh simulated flash of 1 MiB reads back as all 0xFF.
  EXPECT_EQ(ReadFileBytes(dir.file("flash.bin")), std::vector<uint8_t>(0x100000, 0xFF));
}

TEST_F(CliRadio, BadRequests) {
  // Usage errors exit with 2; refusals at run time exit with 1.
  EXPECT_EQ(Cli({"radio"}).exit_code, 2);
  EXPECT_EQ(Cli({"radio", "read"}).exit_code, 2);
  EXPECT_EQ(Cli({"radio", "list", "extra"}).exit_code, 2);
  EXPECT_EQ(Cli({"radio", "query", "--device"}).exit_code, 2);
  EXPECT_EQ(Cli({"radio", "fly"}).exit_code, 2);
  // A UV codeplug for the MD-380 in the radio is refused before anything is erased.
  CliResult r = Cli({"radio", "write", TestDataPath("codeplugs/barc_BARC_ver1.6.0.rdt")});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("\n error: the radio is an MD-380, the codeplug is for the MD-UV390 (UV class) \n"),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("A codeplug never fits a radio of the other class. Nothing was written."), std::string::npos);
  // A missing codeplug file fails with 1.
  r = Cli({"radio", "write", dir.file("missing.rdt")});
  EXPECT_EQ(r.exit_code, 1);
}

}  // namespace
}  // namespace varnholt::test
