#include "harness/CliRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "harness/TestSupport.h"

extern char** environ;

namespace varnholt::test {

namespace {

std::string Slurp(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// GNU time measures a program's peak memory from a small process of its own. Measured from this
// one, the figure would include this test program's own peak: a child started from it shares its
// memory until it runs the program, and the kernel counts that towards the child's peak.
constexpr const char* kTime = "/usr/bin/time";

// Starts the program with stdin, stdout and stderr on files in `dir`; the process id, or -1.
// With `measure`, through GNU time (where it is installed), which writes the peak to "rss".
pid_t Spawn(const TempDir& dir, const std::vector<std::string>& args, const std::vector<std::string>& env,
            const std::string& stdin_text, bool measure) {
  {
    std::ofstream in(dir.file("in"), std::ios::binary);
    in << stdin_text;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, dir.file("in").c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, dir.file("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, dir.file("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

  std::vector<std::string> argv_strings;
  if (measure && ::access(kTime, X_OK) == 0) argv_strings = {kTime, "-f", "%M", "-o", dir.file("rss")};
  argv_strings.push_back(VARNHOLT_CLI_PATH);
  argv_strings.insert(argv_strings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argv_strings) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::vector<std::string> env_strings;
  for (char** e = environ; *e; ++e) env_strings.emplace_back(*e);
  env_strings.insert(env_strings.end(), env.begin(), env.end());
  std::vector<char*> envp;
  for (auto& e : env_strings) envp.push_back(e.data());
  envp.push_back(nullptr);

  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

void Reap(pid_t pid, int options, CliResult& r, bool& done) {
  int status = 0;
  struct rusage usage {};
  if (wait4(pid, &status, options, &usage) != pid) return;
  done = true;
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.peak_rss_kib = usage.ru_maxrss;
}

}  // namespace

CliResult RunCli(const std::vector<std::string>& args, const std::vector<std::string>& env,
                 const std::string& stdin_text) {
  TempDir dir;
  CliResult r;
  const pid_t pid = Spawn(dir, args, env, stdin_text, true);
  bool done = false;
  if (pid > 0) Reap(pid, 0, r, done);
  r.out = Slurp(dir.file("out"));
  r.err = Slurp(dir.file("err"));
  // The last line of GNU time's report (a line about the exit status may come first).
  std::string rss = Slurp(dir.file("rss"));
  while (!rss.empty() && rss.back() == '\n') rss.pop_back();
  if (!rss.empty())
    r.peak_rss_kib = std::atol(rss.c_str() + (rss.rfind('\n') == std::string::npos ? 0 : rss.rfind('\n') + 1));
  return r;
}

CliProcess::CliProcess(const std::vector<std::string>& args, const std::vector<std::string>& env)
    : dir_(std::make_unique<TempDir>()) {
  pid_ = Spawn(*dir_, args, env, "", false);
  waited_ = pid_ <= 0;
}

CliProcess::~CliProcess() {
  Wait();
}

std::string CliProcess::ErrSoFar() const {
  return Slurp(dir_->file("err"));
}

bool CliProcess::Ended() {
  if (!waited_) Reap(pid_, WNOHANG, result_, waited_);
  return waited_;
}

CliResult CliProcess::Wait() {
  if (!waited_) Reap(pid_, 0, result_, waited_);
  result_.out = Slurp(dir_->file("out"));
  result_.err = Slurp(dir_->file("err"));
  return result_;
}

}  // namespace varnholt::test
