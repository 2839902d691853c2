/*
 * Runs the CLI binary at VARNHOLT_CLI_PATH as a child process with posix_spawn, feeding stdin from
 * a file and sending stdout and stderr to files in a temporary folder. It waits for the child,
 * then reads both output files back into the result. The child's environment is this process's
 * environment with the extra entries added.
 */
#include "support/CliRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "support/TestSupport.h"

extern char** environ;

namespace varnholt::test {

CliResult RunCli(const std::vector<std::string>& args, const std::vector<std::string>& env,
                 const std::string& stdin_text) {
  TempDir dir;
  std::string out_path = dir.file("out"), err_path = dir.file("err"), in_path = dir.file("in");
  {
    // The inner scope closes the stream, so the text is flushed to disk before the child opens the
    // file.
    std::ofstream in(in_path, std::ios::binary);
    in << stdin_text;
  }
  // The child gets descriptors 0, 1 and 2 from files rather than pipes, so it can never block on a
  // full pipe while the parent waits.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, in_path.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

  std::vector<std::string> argv_strings = {VARNHOLT_CLI_PATH};
  argv_strings.insert(argv_strings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argv_strings) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::vector<std::string> env_strings;
  for (char** e = environ; *e; ++e) env_strings.emplace_back(*e);
  // The extra entries come after the inherited ones.
  env_strings.insert(env_strings.end(), env.begin(), env.end());
  std::vector<char*> envp;
  for (auto& e : env_strings) envp.push_back(e.data());
  envp.push_back(nullptr);

  CliResult r;
  pid_t pid = 0;
  // If the spawn fails, exit_code stays -1 and peak_rss_kib stays 0, but the output files are
  // still read.
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    r.peak_rss_kib = usage.ru_maxrss;
    // A child killed by a signal is reported as a shell would report it: SIGKILL (9) gives 137.
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  auto slurp = [](const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  };
  r.out = slurp(out_path);
  r.err = slurp(err_path);
  return r;
}

}  // namespace varnholt::test
