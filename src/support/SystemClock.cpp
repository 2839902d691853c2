/*
 * Implements SystemClock on the steady clock, so NowMs never goes back when the wall clock is set.
 * SleepMs blocks the calling thread.
 */
#include <chrono>
#include <thread>

#include "support/UserInterfaces.h"

namespace varnholt {

uint64_t SystemClock::NowMs() {
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void SystemClock::SleepMs(uint32_t milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace varnholt
