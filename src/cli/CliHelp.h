// The help of varnholt-cli: one entry per command with its forms, what it does, its arguments,
// options, exit status and examples. `varnholt-cli --help` and `help COMMAND` print it, and the
// manual page and the shell completion are made from it (`help --man`, `help --table`), so the
// three cannot drift apart. A registered command without an entry here fails those two, and
// with them the build of the manual page.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt::cli {

struct HelpEntry {
  std::string term;  // "--device PATH", "MODEL", a key, an example's command line
  std::string text;
};

struct HelpSection {
  std::string title;  // "arguments", "options", "keys", "exit status", "examples"
  std::vector<HelpEntry> entries;
};

struct CommandHelp {
  std::string name;
  std::string summary;                   // what the command does, in a line
  std::vector<std::string> forms;        // after "varnholt-cli ": "radio read OUT.rdt [--device PATH]"
  std::vector<std::string> description;  // paragraphs
  std::vector<HelpSection> sections;
  // What completes an argument or option value the forms name, where the name alone does not
  // say: "f" any file, "f:rdt|bin" files of these types, "d" a folder, "w:A|B" these words,
  // "-" nothing. Names with an extension (OUT.csv) complete files of that type; FILE, IN, OUT,
  // PATH and PEM any file; DIR a folder; other names nothing.
  std::vector<std::pair<std::string, std::string>> completes;

  const HelpSection* Section(std::string_view title) const;
};

// Every command's help, in the order the overview lists them.
const std::vector<CommandHelp>& CommandHelps();
const CommandHelp* FindCommandHelp(std::string_view name);

// The overview `varnholt-cli --help` prints.
void PrintOverview(std::FILE* out);
// The help of one command; the overview's usage line when there is none.
void PrintCommandHelp(std::FILE* out, const CommandHelp& help);

}  // namespace varnholt::cli
