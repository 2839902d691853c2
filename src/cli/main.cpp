// varnholt-cli: the codeplug core from a terminal.
#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/CliHelp.h"
#include "cli/CliSupport.h"

using namespace varnholt::cli;

int main(int argc, char** argv) {
  // Codeplug images are large, short-lived buffers: keep them on the heap instead of a fresh
  // mapping each (every mapping is faulted in and unmapped again within one run).
  mallopt(M_MMAP_THRESHOLD, 16 << 20);
  mallopt(M_TOP_PAD, 4 << 20);
  Context ctx;
  std::vector<std::string> args;
  std::string command;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--json") {
      ctx.json = true;
    } else if (a == "--yes" || a == "-y") {
      ctx.prompter.assume_yes = true;
    } else if (a == "--ctrl-alt") {
      ctx.keyboard.ctrl_alt = true;
    } else if (a == "--help" || a == "-h") {
      // After a command, its own help.
      const CommandHelp* help = command.empty() ? nullptr : FindCommandHelp(command);
      if (help)
        PrintCommandHelp(stdout, *help);
      else
        PrintOverview(stdout);
      return kExitOk;
    } else if (a == "--version") {
      std::printf("varnholt-cli %d.%d.%d\n", VARNHOLT_VERSION_MAJOR, VARNHOLT_VERSION_MINOR, VARNHOLT_VERSION_PATCH);
      return kExitOk;
    } else if (command.empty()) {
      command = a;
    } else {
      args.push_back(a);
    }
  }
  if (command.empty()) {
    PrintOverview(stderr);
    return kExitUsage;
  }
  // Two-word commands ("radio list") are registered under their first word.
  for (const Command& c : Commands())
    if (command == c.name) return c.run(ctx, args);
  std::fprintf(stderr, "varnholt-cli: unknown command '%s'\n\n", command.c_str());
  PrintOverview(stderr);
  return kExitUsage;
}
