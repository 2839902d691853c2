// Runs varnholt-cli as a user would and captures what it prints.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "harness/TestSupport.h"

namespace varnholt::test {

// Whether a run's peak memory says anything about the program. AddressSanitizer keeps freed memory
// in quarantine and shadows every allocation, so its figures say nothing about ours.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kMemoryIsMeasured = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kMemoryIsMeasured = false;
#else
inline constexpr bool kMemoryIsMeasured = true;
#endif
#else
inline constexpr bool kMemoryIsMeasured = true;
#endif

struct CliResult {
  int exit_code = -1;
  std::string out;
  std::string err;
  long peak_rss_kib = 0;  // the run's peak resident memory
};

// Arguments are passed without a shell. `env` entries are NAME=VALUE added to the environment.
CliResult RunCli(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                 const std::string& stdin_text = "");

// A run of varnholt-cli in the background, for tests of two programs at once.
class CliProcess {
 public:
  explicit CliProcess(const std::vector<std::string>& args, const std::vector<std::string>& env = {});
  ~CliProcess();
  CliProcess(const CliProcess&) = delete;
  CliProcess& operator=(const CliProcess&) = delete;
  // What it has written to stderr so far.
  std::string ErrSoFar() const;
  // Whether it has ended (without waiting).
  bool Ended();
  CliResult Wait();

 private:
  std::unique_ptr<TempDir> dir_;
  int pid_ = -1;
  bool waited_ = false;
  CliResult result_;
};

}  // namespace varnholt::test
