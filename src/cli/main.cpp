// varnholt-cli: the codeplug core from a terminal.
#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/CliSupport.h"

using namespace varnholt::cli;

namespace {
void PrintUsage(FILE* out) {
  std::fprintf(out,
               "usage: varnholt-cli [--json] [--yes] [--ctrl-alt] COMMAND ARGS...\n"
               "       varnholt-cli --help | --version\n"
               "\n"
               "Codeplug editor for the MD-380 family of DMR radios, for the terminal and scripts. Reads and\n"
               "writes the radios over USB and keeps the DMR ID and repeater databases.\n"
               "\n"
               "An output file named - is standard output (the command's own report then goes to standard\n"
               "error). Named pipes, devices and /dev/stdout are written straight through; other files are\n"
               "replaced whole, never half-written, and symbolic links are followed. An output that is the\n"
               "command's own input is refused, except where rewriting it is the job (resave, set, imports\n"
               "into the codeplug, repeaters add).\n"
               "\n"
               "commands:\n");
  for (const Command& c : Commands()) std::fprintf(out, "  %s\n", c.usage);
  std::fprintf(out,
               "\noptions:\n"
               "  --json      machine-readable output where a command offers it\n"
               "  --yes       answer Yes to every question (otherwise No when not on a terminal)\n"
               "  --ctrl-alt  open files as if Ctrl and Alt were held (recognises TP660 codeplugs)\n"
               "  --help      print this help and exit\n"
               "  --version   print the version and exit\n");
}
}  // namespace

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
      PrintUsage(stdout);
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
    PrintUsage(stderr);
    return kExitUsage;
  }
  // Two-word commands ("radio list") are registered under their first word.
  for (const Command& c : Commands())
    if (command == c.name) return c.run(ctx, args);
  std::fprintf(stderr, "varnholt-cli: unknown command '%s'\n\n", command.c_str());
  PrintUsage(stderr);
  return kExitUsage;
}
