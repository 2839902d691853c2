/*
 * Two small helpers: a millisecond stopwatch on the injected clock guarded by its own mutex, and a
 * counter of recursive-mutex entries that the destructor unwinds.
 */
#include "radio/JobTiming.h"

namespace varnholt {

void CHighResolutionTick::Start() {
  std::lock_guard<std::mutex> guard(mutex_);
  start_ = clock_.NowMs();
}

uint64_t CHighResolutionTick::ElapsedMs() const {
  std::lock_guard<std::mutex> guard(mutex_);
  uint64_t now = clock_.NowMs();
  // A clock that went back yields 0 instead of wrapping.
  return now >= start_ ? now - start_ : 0;
}

CCriticalSection::~CCriticalSection() {
  while (count_.load() > 0) Leave();
}

void CCriticalSection::Enter() {
  lock_->lock();
  ++count_;
}

bool CCriticalSection::TryEnter() {
  if (!lock_->try_lock()) return false;
  ++count_;
  return true;
}

void CCriticalSection::Leave() {
  if (count_.load() <= 0) return;
  --count_;
  lock_->unlock();
}

}  // namespace varnholt
