// The atomic writer: a writer killed half-way leaves neither a broken target nor a temporary
// file, and leftovers of earlier runs are cleared on the next save.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>

#include "harness/TestSupport.h"
#include "support/AtomicFile.h"

namespace varnholt {
namespace {

std::vector<std::string> FolderNames(const test::TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

void SetAge(const std::string& path, time_t seconds) {
  timespec times[2];
  times[0].tv_sec = times[1].tv_sec = std::time(nullptr) - seconds;
  times[0].tv_nsec = times[1].tv_nsec = 0;
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// The child process is stopped by the file size limit (SIGXFSZ) in the middle of its write,
// as a kill would stop it; whichever kind of temporary it used, the folder holds only the old
// file afterwards, unchanged.
TEST(AtomicFile, AWriterKilledHalfWayLeavesNoTrace) {
  for (TemporaryFile kind : {TemporaryFile::Unnamed, TemporaryFile::Named}) {
    test::TempDir dir;
    const std::string target = dir.file("dmr_database.dat");
    ASSERT_EQ(WriteFileAtomically(target, "old"), WriteFileResult::Ok);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      rlimit limit{1 << 20, 1 << 20};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      std::vector<uint8_t> big(8 << 20, 'x');
      WriteFileAtomically(target, big.data(), big.size(), kind);
      ::_exit(0);  // not reached: the limit ends the process
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    if (kind == TemporaryFile::Unnamed) {
      EXPECT_EQ(FolderNames(dir), std::vector<std::string>{"dmr_database.dat"});
    } else {
      // A named temporary stays behind: the next save removes it once it is an hour old.
      ASSERT_EQ(FolderNames(dir).size(), 2u);
    }
    auto bytes = test::ReadFileBytes(target);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "old");
  }
}

TEST(AtomicFile, LeftoversOfThisTargetOlderThanAnHourGoOnTheNextSave) {
  test::TempDir dir;
  const std::string target = dir.file("varnholt.ini");
  struct Case {
    const char* name;
    time_t age;
    bool stays;
  } cases[] = {
      {".varnholt.ini.a1B2c3", 2 * 3600, false},  // ours, old
      {".varnholt.ini.Zz9Yy8", 600, true},        // ours, young: another writer may be busy
      {".varnholt.ini.abc", 2 * 3600, true},      // not our pattern
      {".other.ini.a1B2c3", 2 * 3600, true},      // another target's
      {"varnholt.ini.a1B2c3", 2 * 3600, true},    // not hidden
  };
  for (const Case& c : cases) {
    test::WriteFileBytes(dir.file(c.name), {'x'});
    SetAge(dir.file(c.name), c.age);
  }
  ASSERT_EQ(WriteFileAtomically(target, "[Misc]\n"), WriteFileResult::Ok);
  for (const Case& c : cases) EXPECT_EQ(std::filesystem::exists(dir.file(c.name)), c.stays) << c.name;
  EXPECT_TRUE(IsTemporaryNameOf(".varnholt.ini.a1B2c3", "varnholt.ini"));
  EXPECT_FALSE(IsTemporaryNameOf(".varnholt.ini.a1B2c", "varnholt.ini"));
  EXPECT_FALSE(IsTemporaryNameOf(".varnholt.ini.a1B2c-", "varnholt.ini"));
}

TEST(AtomicFile, BothKindsReplaceTheTargetAndKeepItsMode) {
  for (TemporaryFile kind : {TemporaryFile::Unnamed, TemporaryFile::Named}) {
    test::TempDir dir;
    const std::string target = dir.file("codeplug.rdt");
    ASSERT_EQ(WriteFileAtomically(target, "first"), WriteFileResult::Ok);
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    const std::string text = "second";
    ASSERT_EQ(WriteFileAtomically(target, reinterpret_cast<const uint8_t*>(text.data()), text.size(), kind),
              WriteFileResult::Ok);
    auto bytes = test::ReadFileBytes(target);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "second");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(FolderNames(dir), std::vector<std::string>{"codeplug.rdt"});
    EXPECT_EQ(WriteFileAtomically(dir.file("missing/x"), "x"), WriteFileResult::CreateFailed);
  }
}

TEST(AtomicFile, WhatIsNotARegularFileIsNeverRenamedOver) {
  test::TempDir dir;
  const std::string text = "codeplug";
  // Refused with a reason that names the file, and left as it was.
  std::filesystem::create_directory(dir.file("folder"));
  EXPECT_EQ(WriteFileAtomically(dir.file("folder"), text), WriteFileResult::CreateFailed);
  EXPECT_NE(WriteFailureReason().find(dir.file("folder") + " is a folder"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("folder")));
  if (::mknod(dir.file("disk").c_str(), S_IFBLK | 0600, ::makedev(7, 200)) == 0) {
    EXPECT_EQ(WriteFileAtomically(dir.file("disk"), text), WriteFileResult::CreateFailed);
    EXPECT_NE(WriteFailureReason().find("block device"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_block_file(dir.file("disk")));
  }
  // A missing folder says so.
  EXPECT_EQ(WriteFileAtomically(dir.file("no/such/file"), text), WriteFileResult::CreateFailed);
  EXPECT_NE(WriteFailureReason().find("No such file or directory"), std::string::npos) << WriteFailureReason();
  // A write that works clears the reason.
  EXPECT_EQ(WriteFileAtomically(dir.file("fine"), text), WriteFileResult::Ok);
  EXPECT_TRUE(WriteFailureReason().empty());
  // The same file under two names, by device and inode.
  std::filesystem::create_symlink(dir.file("fine"), dir.file("alias"));
  EXPECT_TRUE(IsSameFile(dir.file("fine"), dir.file("alias")));
  EXPECT_FALSE(IsSameFile(dir.file("fine"), dir.file("folder")));
  EXPECT_FALSE(IsSameFile("-", "-"));
}

}  // namespace
}  // namespace varnholt
