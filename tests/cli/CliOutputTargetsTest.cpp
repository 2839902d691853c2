// Where varnholt-cli writes: named pipes, device nodes, standard output, links, and outputs that
// are the command's own input. Device nodes and pipes are made in the test's folder; nothing
// here touches a file under /dev.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "harness/CliRunner.h"
#include "harness/TestSupport.h"

namespace varnholt::test {
namespace {

namespace fs = std::filesystem;

// Reads a named pipe while a command writes it, from before the command starts until it ends.
class PipeReader {
 public:
  explicit PipeReader(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    thread_ = std::thread([this] {
      char buf[65536];
      while (true) {
        pollfd p{fd_, POLLIN, 0};
        ::poll(&p, 1, 20);
        const ssize_t n = ::read(fd_, buf, sizeof buf);
        if (n > 0) {
          bytes_.append(buf, static_cast<size_t>(n));
          continue;
        }
        // No writer (yet, or any more): stop once the command has ended.
        if (done_) break;
        if (n == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    });
  }
  ~PipeReader() { Finish(); }
  const std::string& Finish() {
    if (thread_.joinable()) {
      done_ = true;
      thread_.join();
      ::close(fd_);
    }
    return bytes_;
  }

 private:
  int fd_ = -1;
  std::atomic<bool> done_{false};
  std::string bytes_;
  std::thread thread_;
};

std::string FileText(const std::string& path) {
  std::vector<uint8_t> b = ReadFileBytes(path);
  return std::string(b.begin(), b.end());
}

class CliOutputTargets : public ::testing::Test {
 protected:
  void SetUp() override {
    in = dir.file("in.rdt");
    fs::copy_file(TestDataPath("codeplugs/yeyus_usa_codeplug.rdt"), in);
    data = dir.file("data");
    ASSERT_EQ(Run({"channels", "export", in, dir.file("channels.csv")}).exit_code, 0);
    ASSERT_EQ(Run({"contacts", "export", in, dir.file("contacts.csv")}).exit_code, 0);
    ASSERT_EQ(Run({"--yes", "export", in, dir.file("doc.yaml")}).exit_code, 0);
    ASSERT_EQ(
        Run({"db", "import", TestDataPath("databases/sample_md380tools_users_200.csv"), "--data-dir", data}).exit_code,
        0);
    ASSERT_EQ(
        Run({"repeaters", "import", TestDataPath("databases/md380tools_repeaters.csv"), "--data-dir", data}).exit_code,
        0);
    ASSERT_EQ(Run({"radio", "write", in}).exit_code, 0);
  }

  CliResult Run(const std::vector<std::string>& args) {
    return RunCli(
        args, {"VARNHOLT_SIMULATED_RADIO=" + dir.file("radio"), "VARNHOLT_SIMULATED_RADIO_SETTLE_MS=0",
               "VARNHOLT_SIMULATED_RADIO_POLL_MS=0", "VARNHOLT_SIMULATED_RADIO_FLASH=1", "VARNHOLT_DATA_DIR=" + data});
  }

  // Every command that writes a file, with OUT where the file goes.
  std::vector<std::vector<std::string>> WritingCommands() const {
    return {
        {"--yes", "new", "MD380", "OUT"},
        {"--yes", "resave", in, "OUT"},
        {"--yes", "set", in, "OUT", "radio_name=PA3XYZ"},
        {"--yes", "export-text", in, "OUT"},
        {"channels", "export", in, "OUT"},
        {"--yes", "channels", "import", in, dir.file("channels.csv"), "OUT"},
        {"contacts", "export", in, "OUT"},
        {"--yes", "contacts", "import", in, dir.file("contacts.csv"), "OUT"},
        {"--yes", "export", in, "OUT"},
        {"--yes", "build", dir.file("doc.yaml"), "OUT"},
        {"--yes", "convert", in, "OUT", "--model", "MD390"},
        {"db", "image", "OUT"},
        {"--yes", "repeaters", "add", in, "OUT", "202100"},
        {"--yes", "radio", "read", "OUT"},
        {"radio", "dump-flash", "OUT"},
    };
  }

  static std::vector<std::string> With(std::vector<std::string> args, const std::string& out) {
    for (std::string& a : args)
      if (a == "OUT") a = out;
    return args;
  }

  static std::string Name(const std::vector<std::string>& args) {
    std::string n;
    for (const std::string& a : args)
      if (a.rfind("--", 0) != 0 && a.find('/') == std::string::npos) n += (n.empty() ? "" : " ") + a;
    return n;
  }

  TempDir dir;
  std::string in;
  std::string data;
};

// What a command writes to a regular file, for comparing the other targets with. The text
// summary carries the time of the export, so only its size is compared.
bool SameOutput(const std::vector<std::string>& args, const std::string& expected, const std::string& got) {
  const bool timed = std::find(args.begin(), args.end(), "export-text") != args.end();
  return timed ? expected.size() == got.size() : expected == got;
}

TEST_F(CliOutputTargets, PipesDevicesAndStandardOutputAreWrittenNeverReplaced) {
  const bool can_make_devices = [&] {
    const std::string probe = dir.file("probe");
    const bool ok = ::mknod(probe.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
    ::unlink(probe.c_str());
    return ok;
  }();
  for (const auto& command : WritingCommands()) {
    SCOPED_TRACE(Name(command));
    const std::string regular = dir.file("regular.csv");
    fs::remove(regular);
    CliResult r = Run(With(command, regular));
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::string expected = FileText(regular);
    ASSERT_FALSE(expected.empty());

    // A named pipe gets the bytes and stays a pipe.
    const std::string pipe = dir.file("pipe.csv");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    {
      PipeReader reader(pipe);
      r = Run(With(command, pipe));
      EXPECT_EQ(r.exit_code, 0) << r.err;
      EXPECT_TRUE(SameOutput(command, expected, reader.Finish()));
    }
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
    fs::remove(pipe);

    // A character device node (the null device, made here) stays a device node.
    if (can_make_devices) {
      const std::string device = dir.file("null.csv");
      ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
      r = Run(With(command, device));
      EXPECT_EQ(r.exit_code, 0) << r.err;
      EXPECT_TRUE(fs::is_character_file(fs::symlink_status(device)));
      fs::remove(device);
    }

    // "-" is standard output, with the command's own report on standard error.
    r = Run(With(command, "-"));
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_TRUE(SameOutput(command, expected, r.out)) << r.out.size() << " bytes, not " << expected.size();
    EXPECT_FALSE(fs::exists(dir.file("-")));
  }
  if (!can_make_devices) GTEST_SKIP() << "device nodes need root: only pipes and standard output were tried";
}

TEST_F(CliOutputTargets, AnOutputThatIsTheInputIsRefusedUnlessRewritingIsTheJob) {
  const std::string csv = dir.file("channels.csv");
  const std::string doc = dir.file("doc.yaml");
  fs::create_symlink(in, dir.file("link.rdt"));
  struct Case {
    std::vector<std::string> args;
    std::string destroyed;  // the file that must stay as it was; empty when the run may write
  };
  const std::vector<Case> cases = {
      {{"--yes", "export", in, in}, in},
      {{"--yes", "export", in, dir.file("link.rdt")}, in},  // the same file by another name
      {{"--yes", "build", doc, doc}, doc},
      {{"--yes", "convert", in, in, "--model", "MD390"}, in},
      {{"channels", "export", in, in}, in},
      {{"contacts", "export", in, in}, in},
      {{"--yes", "export-text", in, in}, in},
      {{"--yes", "channels", "import", in, csv, csv}, csv},
      {{"--yes", "contacts", "import", in, csv, csv}, csv},
      {{"db", "image", dir.file("data/dmr_database.dat")}, dir.file("data/dmr_database.dat")},
      // Rewriting in place is these commands' job.
      {{"--yes", "resave", in, in}, ""},
      {{"--yes", "set", in, in, "radio_name=PA3XYZ"}, ""},
      {{"--yes", "channels", "import", in, csv, in}, ""},
      {{"--yes", "build", doc, in, "--onto", in}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.args));
    const std::string before = c.destroyed.empty() ? "" : FileText(c.destroyed);
    CliResult r = Run(c.args);
    if (c.destroyed.empty()) {
      EXPECT_EQ(r.exit_code, 0) << r.err;
      continue;
    }
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("is the input"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Nothing was written."), std::string::npos) << r.err;
    EXPECT_EQ(FileText(c.destroyed), before);
  }
}

TEST_F(CliOutputTargets, LinksAreFollowedAndABrokenOneIsNeverReplaced) {
  // A link to a file that exists, and one to a file not yet made in a folder that exists:
  // both are written through, and stay links.
  const std::string target = dir.file("real.rdt");
  fs::create_symlink(target, dir.file("to-new.rdt"));
  CliResult r = Run({"--yes", "resave", in, dir.file("to-new.rdt")});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(fs::is_symlink(dir.file("to-new.rdt")));
  EXPECT_EQ(ReadFileBytes(target).size(), 262709u);
  r = Run({"--yes", "set", in, dir.file("to-new.rdt"), "radio_name=LINKED"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(fs::is_symlink(dir.file("to-new.rdt")));

  // A link whose target's folder is missing, and a loop of links: an error that names the
  // target, and the links stay as they were.
  fs::create_symlink(dir.file("gone/real.rdt"), dir.file("dangling.rdt"));
  fs::create_symlink(dir.file("loop-b.rdt"), dir.file("loop-a.rdt"));
  fs::create_symlink(dir.file("loop-a.rdt"), dir.file("loop-b.rdt"));
  struct Case {
    std::string link;
    std::string says;
  };
  for (const Case& c : {Case{dir.file("dangling.rdt"), dir.file("gone/real.rdt")},
                        Case{dir.file("loop-a.rdt"), "too many levels of symbolic links"}}) {
    for (const auto& command : {std::vector<std::string>{"--yes", "resave", in, c.link},
                                std::vector<std::string>{"--yes", "export", in, c.link},
                                std::vector<std::string>{"channels", "export", in, c.link}}) {
      SCOPED_TRACE(Name(command));
      r = Run(command);
      EXPECT_EQ(r.exit_code, 1);
      EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
      EXPECT_TRUE(fs::is_symlink(c.link));
    }
  }
  EXPECT_FALSE(fs::exists(dir.file("gone")));
}

}  // namespace
}  // namespace varnholt::test
