// A time stamp on the injected clock, as the radio jobs use it for polls and settle waits.
#pragma once

#include <cstdint>
#include <mutex>

#include "support/UserInterfaces.h"

namespace varnholt {

// Guarded by its own lock so that one thread may start it while another reads it.
class Stopwatch {
 public:
  explicit Stopwatch(Clock& clock) : clock_(clock), start_(clock.NowMs()) {}
  void Start();
  uint64_t ElapsedMs() const;
  double ElapsedSeconds() const { return static_cast<double>(ElapsedMs()) / 1000.0; }

 private:
  Clock& clock_;
  mutable std::mutex mutex_;
  uint64_t start_;
};

}  // namespace varnholt
