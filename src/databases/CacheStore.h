// A database together with its cache file, updated only under the cache's lock.
//
// `Database` provides (found by argument-dependent look-up):
//   CacheLoad LoadCache(Database&, const std::string& path);   // the database empty unless Loaded
//   bool SaveCache(const Database&, const std::string& path, std::string& error);
//
// Updates may run on any thread through Run(): it works on the database as the cache holds it at
// that moment (re-read when another process replaced the file, else a copy of `base`), and hands
// the result back for the owner's thread to Adopt(). Nothing is saved over a cache that could not
// be read; a damaged cache is set aside (renamed) and the update starts from an empty database.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "databases/CacheFile.h"

namespace varnholt {

// What an update did.
struct CacheUpdateStatus {
  bool ok = false;         // the change ran and, when it asked to, was saved
  bool saved = false;      // the cache file was written
  bool cancelled = false;  // the wait for the lock was cancelled
  std::string error;       // why nothing was saved
  std::string notice;      // a damaged cache met on the way, to say once
  size_t entries = 0;      // in the database the change ran on, after it, saved or not
};

template <class Database>
class CacheStore {
 public:
  CacheStore(std::string path, std::string what) : path_(std::move(path)), what_(std::move(what)) {}

  const std::string& path() const { return path_; }
  const std::string& what() const { return what_; }
  const Database& database() const { return database_; }
  // Whether database() is what the cache held at stamp() (false after a failed read).
  bool current() const { return current_; }
  const FileStamp& stamp() const { return stamp_; }

  // Reads the cache. A damaged one is set aside under the lock (unless another process replaced
  // it meanwhile, when the new file is read instead).
  CacheLoad Load(Clock& clock, ProgressSink* progress = nullptr) {
    Result r = ReadFresh(path_, what_, clock, progress, nullptr);
    database_ = std::move(*r.database);
    stamp_ = r.stamp;
    // A damaged file that could not be set aside must not be saved over.
    current_ = r.load.usable() || !r.load.damaged_path.empty();
    return r.load;
  }

  struct Update {
    CacheUpdateStatus status;
    std::unique_ptr<Database> database;  // the database as saved (null when nothing was saved)
    FileStamp stamp;
  };
  using Change = std::function<bool(Database&)>;  // true: save the database

  // The read-modify-write under the lock. `base` (with the stamp it was read at) saves reading
  // an unchanged cache again; pass null to always read it.
  static Update Run(const std::string& path, const std::string& what, const Database* base, const FileStamp& base_stamp,
                    const Change& change, Clock& clock, ProgressSink* progress, const std::atomic<bool>* cancel) {
    Update u;
    std::unique_ptr<CacheLock> lock =
        CacheLock::Acquire(path, clock, progress, CacheWaitingText(what), cancel, u.status.error);
    if (!lock) {
      u.status.cancelled = cancel && cancel->load();
      return u;
    }
    FileStamp now = StampOf(path);
    if (base && now == base_stamp) {
      u.database = std::make_unique<Database>(*base);
    } else {
      u.database = std::make_unique<Database>();
      CacheLoad load = LoadCache(*u.database, path);
      load.what = what;
      if (load.status == CacheStatus::Unreadable) {
        u.status.error = load.Message() + " " + VT("CacheFile", "Nothing was changed.");
        u.database.reset();
        return u;
      }
      if (load.status == CacheStatus::Damaged) {
        load.damaged_path = SetCacheAside(path);
        u.status.notice = load.Message();
        if (load.damaged_path.empty()) {
          u.status.error = u.status.notice;
          u.database.reset();
          return u;
        }
      }
    }
    const bool save = change(*u.database);
    u.status.entries = u.database->size();
    if (!save) {
      // Nothing to save; a change that gave up may have left part of its work behind.
      u.database.reset();
      u.status.ok = true;
      return u;
    }
    if (!SaveCache(*u.database, path, u.status.error)) {
      u.database.reset();
      return u;
    }
    u.status.saved = true;
    u.stamp = StampOf(path);
    u.status.ok = true;
    return u;
  }

  // Runs an update from this store's database and adopts its result (on the owner's thread).
  CacheUpdateStatus Apply(const Change& change, Clock& clock, ProgressSink* progress = nullptr,
                          const std::atomic<bool>* cancel = nullptr) {
    Update u = Run(path_, what_, current_ ? &database_ : nullptr, stamp_, change, clock, progress, cancel);
    Adopt(u);
    return u.status;
  }

  // Takes the result of an update that ran elsewhere.
  void Adopt(Update& u) {
    if (!u.database) return;
    database_ = std::move(*u.database);
    u.database.reset();
    stamp_ = u.stamp;
    current_ = true;
  }
  // Takes a database read elsewhere (a start-up load on a worker thread).
  void Adopt(Database&& database, const FileStamp& stamp, bool current) {
    database_ = std::move(database);
    stamp_ = stamp;
    current_ = current;
  }

  struct Result {
    CacheLoad load;
    std::unique_ptr<Database> database;
    FileStamp stamp;
  };
  // Reads the cache for showing; runs on any thread.
  static Result ReadFresh(const std::string& path, const std::string& what, Clock& clock, ProgressSink* progress,
                          const std::atomic<bool>* cancel) {
    Result r;
    r.database = std::make_unique<Database>();
    r.stamp = StampOf(path);
    r.load = LoadCache(*r.database, path);
    r.load.what = what;
    if (r.load.status != CacheStatus::Damaged) return r;
    // Set it aside under the lock, and only if it is still the file found damaged.
    std::string error;
    std::unique_ptr<CacheLock> lock = CacheLock::Acquire(path, clock, progress, CacheWaitingText(what), cancel, error);
    if (!lock) return r;
    if (StampOf(path) != r.stamp) {
      *r.database = Database();
      r.stamp = StampOf(path);
      r.load = LoadCache(*r.database, path);
      r.load.what = what;
      if (r.load.status != CacheStatus::Damaged) return r;
    }
    r.load.damaged_path = SetCacheAside(path);
    r.stamp = StampOf(path);
    return r;
  }

 private:
  std::string path_;
  std::string what_;
  Database database_;
  FileStamp stamp_;
  bool current_ = false;
};

}  // namespace varnholt
