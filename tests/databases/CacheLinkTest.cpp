// Database caches behind symbolic links, for both caches: a link is followed to its target by
// the readers as by the writers; a target that cannot be reached is an error naming it, and
// nothing is written anywhere.
#include <gtest/gtest.h>

#include <filesystem>

#include "databases/CacheStore.h"
#include "databases/DmrIdDatabase.h"
#include "databases/RepeaterDatabase.h"
#include "harness/TestSupport.h"

namespace varnholt {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// One database kind: a few entries, and a change that adds one more.
template <class Database>
struct Kind;

template <>
struct Kind<DmrIdDatabase> {
  static void Fill(DmrIdDatabase& db, int32_t id) {
    ASSERT_EQ(db.ImportDatabaseText(kImportDetect, std::to_string(id) + ",Q9ZA,Ann,X,Y,Spain,DMR\n").result, 0);
  }
};

template <>
struct Kind<RepeaterDatabase> {
  static void Fill(RepeaterDatabase& db, int32_t id) {
    ASSERT_EQ(db.ImportRepeaterText(std::to_string(id) + ",DB0XY,Berlin,Berlin,Germany,438.5,1,-7.6\n").rc, 0);
  }
};

template <class Database>
class CacheLinks : public ::testing::Test {
 protected:
  using Store = CacheStore<Database>;
  // Adds `id` under the lock, as every change does.
  CacheUpdateStatus Add(Store& store, int32_t id) {
    return store.Apply(
        [id](Database& db) {
          Kind<Database>::Fill(db, id);
          return true;
        },
        clock_);
  }
  // A cache of one entry written to `path` (a plain file).
  void WriteCache(const std::string& path, int32_t id) {
    Store store(path, "database");
    ASSERT_TRUE(Add(store, id).ok);
  }
  SystemClock clock_;
};

using Databases = ::testing::Types<DmrIdDatabase, RepeaterDatabase>;
TYPED_TEST_SUITE(CacheLinks, Databases);

TYPED_TEST(CacheLinks, ALinkIsFollowedByReadersAndWriters) {
  TempDir dir;
  fs::create_directories(dir.file("real"));
  const std::string target = dir.file("real/cache.dat");
  const std::string link = dir.file("cache.dat");
  this->WriteCache(target, 1000001);
  fs::create_symlink("real/cache.dat", link);

  typename TestFixture::Store store(link, "database");
  CacheLoad load = store.Load(this->clock_);
  EXPECT_EQ(load.status, CacheStatus::Loaded);
  EXPECT_EQ(store.database().size(), 1u);
  ASSERT_TRUE(this->Add(store, 1000002).ok);
  EXPECT_TRUE(fs::is_symlink(link));
  TypeParam back;
  ASSERT_EQ(LoadCache(back, target).status, CacheStatus::Loaded);
  EXPECT_EQ(back.size(), 2u);

  // A damaged target is set aside beside itself; the link stays and leads to the next cache.
  std::vector<uint8_t> bytes = test::ReadFileBytes(target);
  bytes.back() ^= 1;
  test::WriteFileBytes(target, bytes);
  typename TestFixture::Store again(link, "database");
  load = again.Load(this->clock_);
  EXPECT_EQ(load.status, CacheStatus::Damaged);
  EXPECT_EQ(load.damaged_path, target + ".damaged");
  EXPECT_EQ(test::ReadFileBytes(target + ".damaged"), bytes);
  EXPECT_TRUE(fs::is_symlink(link));
  ASSERT_TRUE(this->Add(again, 1000003).ok);
  EXPECT_TRUE(fs::is_symlink(link));
  ASSERT_EQ(LoadCache(back, target).status, CacheStatus::Loaded);
  EXPECT_EQ(back.size(), 1u);
}

// A link whose target does not exist yet, in a folder that does, stands for a missing cache that
// the first change creates through the link.
TYPED_TEST(CacheLinks, ADanglingLinkIntoAFolderIsAMissingCache) {
  TempDir dir;
  fs::create_directories(dir.file("real"));
  const std::string link = dir.file("cache.dat");
  fs::create_symlink("real/cache.dat", link);
  typename TestFixture::Store store(link, "database");
  EXPECT_EQ(store.Load(this->clock_).status, CacheStatus::Missing);
  ASSERT_TRUE(this->Add(store, 1000001).ok);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(fs::is_regular_file(dir.file("real/cache.dat")));
}

TYPED_TEST(CacheLinks, ATargetThatCannotBeReachedIsAnErrorAndNothingIsWritten) {
  struct Case {
    const char* what;
    const char* link_to;
    const char* says;
  };
  const Case cases[] = {
      {"missing folder", "nowhere/cache.dat", "nowhere/cache.dat, whose folder"},
      {"loop", "other", "a loop of links"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::string link = dir.file("cache.dat");
    fs::create_symlink(c.link_to, link);
    fs::create_symlink("cache.dat", dir.file("other"));
    typename TestFixture::Store store(link, "database");
    const CacheLoad load = store.Load(this->clock_);
    EXPECT_EQ(load.status, CacheStatus::Unreadable) << c.what;
    EXPECT_NE(load.Message().find(c.says), std::string::npos) << c.what << ": " << load.Message();
    const CacheUpdateStatus update = this->Add(store, 1000001);
    EXPECT_FALSE(update.ok) << c.what;
    EXPECT_NE(update.error.find(c.says), std::string::npos) << c.what << ": " << update.error;
    // The link is as it was, and nothing else is there but the lock.
    EXPECT_TRUE(fs::is_symlink(link)) << c.what;
    EXPECT_EQ(fs::read_symlink(link), c.link_to) << c.what;
    EXPECT_FALSE(fs::exists(dir.file("nowhere"))) << c.what;
    for (const auto& e : fs::directory_iterator(dir.path())) {
      const std::string name = e.path().filename().string();
      EXPECT_TRUE(name == "cache.dat" || name == "other" || name == "cache.dat.lock") << c.what << ": " << name;
    }
  }
}

}  // namespace
}  // namespace varnholt
