// What the radio benchmarks share: a clock that moves only when a job sleeps, and a person who
// answers yes and keeps the last error.
#pragma once

#include <cstdint>
#include <string>

#include "radio/RadioSession.h"
#include "support/UserInterfaces.h"

namespace varnholt::bench {

class StepClock final : public Clock {
 public:
  uint64_t NowMs() override { return now; }
  void SleepMs(uint32_t ms) override { now += ms; }
  uint64_t now = 0;
};

class Quiet final : public Prompter, public RadioJobHost {
 public:
  bool AskYesNo(const std::string&, PromptIcon) override { return true; }
  void Error(const std::string& text) override { error = text; }
  void Warning(const std::string&) override {}
  void Info(const std::string&) override {}
  void Log(const std::string&) override {}
  void Progress(int) override {}
  std::string error;
};

}  // namespace varnholt::bench
