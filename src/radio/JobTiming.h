// The job lock holder and the time stamps of the radio jobs.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "codeplug/UserInterfaces.h"

namespace varnholt {

// A time stamp on the injected clock, guarded by its own lock so that one thread may start it
// while another reads it.
class CHighResolutionTick {
 public:
  explicit CHighResolutionTick(Clock& clock) : clock_(clock), start_(clock.NowMs()) {}
  void Start();
  uint64_t ElapsedMs() const;
  double ElapsedSeconds() const { return static_cast<double>(ElapsedMs()) / 1000.0; }

 private:
  Clock& clock_;
  mutable std::mutex mutex_;
  uint64_t start_;
};

// Scoped holder of a job lock: counts its entries and leaves what it still holds when destroyed.
class CCriticalSection {
 public:
  explicit CCriticalSection(std::recursive_mutex& lock) : lock_(&lock) {}
  ~CCriticalSection();
  CCriticalSection(const CCriticalSection&) = delete;
  CCriticalSection& operator=(const CCriticalSection&) = delete;

  void Enter();
  // Takes the lock only when that needs no waiting.
  bool TryEnter();
  // Leaves once; does nothing when not entered.
  void Leave();
  int Count() const { return count_.load(); }

 private:
  std::recursive_mutex* lock_;
  std::atomic<int> count_{0};
};

}  // namespace varnholt
