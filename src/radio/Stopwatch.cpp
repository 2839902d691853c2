/*
 * Sets and reads the start time under one lock, measuring on the injected clock.
 */
#include "radio/Stopwatch.h"

namespace varnholt {

void Stopwatch::Start() {
  std::lock_guard<std::mutex> guard(mutex_);
  start_ = clock_.NowMs();
}

uint64_t Stopwatch::ElapsedMs() const {
  std::lock_guard<std::mutex> guard(mutex_);
  uint64_t now = clock_.NowMs();
  // A clock that reads earlier than the start gives 0, not a wrapped unsigned value.
  return now >= start_ ? now - start_ : 0;
}

}  // namespace varnholt
