// Runs varnholt-cli as a user would and captures what it prints.
#pragma once

#include <string>
#include <vector>

namespace varnholt::test {

struct CliResult {
  int exit_code = -1;
  std::string out;
  std::string err;
  long peak_rss_kib = 0;  // the run's peak resident memory
};

// Arguments are passed without a shell. `env` entries are NAME=VALUE added to the environment.
CliResult RunCli(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                 const std::string& stdin_text = "");

}  // namespace varnholt::test
