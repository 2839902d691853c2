// export, build, convert, diff: the codeplug as a YAML or JSON document, codeplugs moved to
// another model, and the differences between two codeplugs.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/CliSupport.h"
#include "codeplug/Encodings.h"
#include "document/CodeplugDiff.h"
#include "document/CodeplugDocument.h"
#include "document/DocumentFields.h"
#include "document/ModelConversion.h"
#include "support/AtomicFile.h"
#include "support/CsvText.h"
#include "workspace/CodeplugFile.h"

namespace varnholt::cli {
namespace {

// The same usage text goes to UsageError on a wrong argument count and to the Registrar at the end
// of this file. The help overview prints it as the usage line of a command that has no help entry.
constexpr const char* kExportUsage = "export IN OUT.yaml [--json]   (OUT - writes to standard output)";
// Build's usage line is split over two literals only for width; the compiler joins them into one
// string.
constexpr const char* kBuildUsage =
    "build DOC.yaml OUT [--model MODEL] [--onto BASE] [--allow-outside-bands]   (YAML or JSON; DOC - reads standard "
    "input)";
constexpr const char* kConvertUsage = "convert [--json] IN OUT --model MODEL [--strict]   (lists what OUT cannot hold)";
constexpr const char* kDiffUsage = "diff [--json] A B   (codeplugs or documents; exit 0 same, 1 different, 2 trouble)";

// Splits "--name VALUE" options from the arguments; false on an unknown option or a missing value.
bool TakeOptions(std::vector<std::string>& args, const std::vector<std::string>& with_value,
                 const std::vector<std::string>& flags, std::vector<std::pair<std::string, std::string>>& out) {
  // Words that are not options are collected here in their order. They replace args only on
  // success; on failure args is left as given, and out may already hold the options taken before
  // the bad one.
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // A word is an option only if it has something after the two dashes, so "-" (standard input or
    // output) and a bare "--" stay ordinary arguments.
    if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
      // A name may appear in both lists; valued is tested first, so it then takes a value.
      bool valued = std::find(with_value.begin(), with_value.end(), a) != with_value.end();
      bool flag = std::find(flags.begin(), flags.end(), a) != flags.end();
      if (!valued && !flag) {
        std::fprintf(stderr, "varnholt-cli: unknown option '%s'\n", a.c_str());
        return false;
      }
      if (valued) {
        // A valued option as the last word has nothing to take, e.g. "build doc.yaml out.rdt
        // --model".
        if (i + 1 >= args.size()) {
          std::fprintf(stderr, "varnholt-cli: option '%s' needs a value\n", a.c_str());
          return false;
        }
        // The next word is taken as the value whatever it looks like, and ++i skips it so the loop
        // does not read it again as an argument or option.
        out.emplace_back(a, args[++i]);
      } else {
        // A flag is stored with an empty value, so Option returns "" for it just as for an absent
        // name; only HasOption tells the two apart.
        out.emplace_back(a, "");
      }
      continue;
    }
    rest.push_back(a);
  }
  args = std::move(rest);
  return true;
}

// Returns the value of the first pair with this name, so a repeated option yields its first value;
// empty when the name is absent.
std::string Option(const std::vector<std::pair<std::string, std::string>>& opts, const std::string& name) {
  for (const auto& [k, v] : opts)
    if (k == name) return v;
  return {};
}
// Tells a given flag or an option given with an empty value from an absent one, which Option
// cannot.
bool HasOption(const std::vector<std::pair<std::string, std::string>>& opts, const std::string& name) {
  for (const auto& [k, v] : opts)
    if (k == name) return true;
  return false;
}

bool EndsWith(const std::string& s, const std::string& tail) {
  // The size test comes first so that s.size() - tail.size() cannot wrap around. The match is
  // case-sensitive, so callers lowercase the path first.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Puts an image into slot 0 and saves it as Save does (the password question, raw memory for
// .bin and .img names, the previous file kept on failure).
bool SaveImage(Context& ctx, int model, std::vector<uint8_t>&& image, const std::string& path) {
  // A negative result from SetCodeplug is the failure case. The image is moved into the workspace,
  // so it cannot be used after this call.
  if (ctx.workspace.SetCodeplug(0, model, "", std::move(image)) < 0) {
    ctx.prompter.Error("Failed to set codeplug .. \n\n" + path);
    return false;
  }
  // SaveCodeplug reports success as 0; any other result means the file was not saved.
  return SaveCodeplug(ctx.workspace, 0, path, ctx.ui()) == 0;
}

// Writes the codeplug in IN as one document to OUT, in YAML or in JSON, and returns the process
// exit status.
int Export(Context& ctx, const std::vector<std::string>& args) {
  if (args.size() != 2) return UsageError(kExportUsage);
  // The output is checked against the input before anything is opened, so a refused command leaves
  // both files as they were.
  if (OutputIsInput(ctx, args[1], {args[0]})) return kExitFailure;
  if (!OpenForCommand(ctx, args[0])) return kExitFailure;
  const Codeplug& s = ctx.workspace.slot_list[0];
  const std::string& out = args[1];
  // The document carries the radio's passwords as they are: the same question as Save. Written
  // to standard output with the answer given (git's textconv), nothing but the document is
  // printed.
  const bool quiet = out == "-" && ctx.prompter.assume_yes;
  if (ctx.workspace.HasPasswords(0) && !quiet) {
    FileOpsUi ui = ctx.ui();
    WarningBeep(ctx.workspace, ui.beeper);
    if (!ui.prompter.AskYesNo(kPasswordWarning, PromptIcon::Warning)) {
      std::fprintf(stderr, "Not exported.\n");
      return kExitFailure;
    }
  }
  // JSON is chosen by the global --json or by a ".json" name in any case; e.g. "Club.JSON" is
  // lowercased to "club.json" and gives JSON.
  const bool json = ctx.json || EndsWith(ToLowerAscii(out), ".json");
  DocumentNode doc = ExportCodeplugDocument(s, ctx.workspace, {ctx.workspace.decimal_sign, false});
  // DocumentHeader(s) goes into the written text together with the document tree, in the chosen
  // format.
  std::string text = WriteDocument(doc, json ? DocumentFormat::Json : DocumentFormat::Yaml, DocumentHeader(s));
  // The whole text is built in memory first and handed to WriteFileAtomically in one call.
  if (WriteFileAtomically(out, text) != WriteFileResult::Ok) {
    ctx.prompter.Error(WithWriteFailureReason("Could not write the document to " + out));
    return kExitFailure;
  }
  return kExitOk;
}

// Reads a document file; prints the errors and returns false on failure.
bool ReadDocumentFile(Context& ctx, const std::string& path, std::vector<uint8_t>& bytes) {
  // Standard input is read in chunks of 64 KiB. The loop stops as soon as the total passes
  // kMaxImportFileSize, so at most one chunk beyond the limit is ever held.
  if (path == "-") {
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, stdin)) > 0) {
      bytes.insert(bytes.end(), buf, buf + n);
      if (bytes.size() > kMaxImportFileSize) break;
    }
  } else {
    // ReadWholeFile is given the same limit, so an oversized file ends as TooLarge rather than
    // being read in full.
    switch (ReadWholeFile(path, bytes, kMaxImportFileSize)) {
      case ReadFileResult::Ok:
        break;
      case ReadFileResult::Missing:
        ctx.prompter.Error("Could not open the document " + path + " (no such file)");
        return false;
      case ReadFileResult::TooLarge:
        ctx.prompter.Error("The document " + path + " is larger than 64 MiB");
        return false;
      // Any other read result gets the general message.
      default:
        ctx.prompter.Error("Could not read the document " + path);
        return false;
    }
  }
  // Only the standard-input path can reach this check with too many bytes; for a named file the
  // TooLarge case above has already returned.
  if (bytes.size() > kMaxImportFileSize) {
    ctx.prompter.Error("The document " + path + " is larger than 64 MiB");
    return false;
  }
  return true;
}

// A view over the bytes without a copy. It stays valid only while the vector lives and is not
// changed, which holds for each call below.
std::string_view Text(const std::vector<uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Prints each problem on its own line of standard error, after the prefix. Each line is made by
// the problem's Text with the file name.
void PrintProblems(const std::vector<DocumentProblem>& problems, const std::string& file, const char* prefix) {
  for (const DocumentProblem& p : problems) std::fprintf(stderr, "%s%s\n", prefix, p.Text(file).c_str());
}

// The errors of a failed build, the ones left out counted at the end.
void PrintErrors(const BuildResult& r, const std::string& file) {
  // Only the errors held in the result are listed; the count of those left out follows on one more
  // error line.
  PrintProblems(r.errors, file, "error: ");
  if (r.errors_left_out) std::fprintf(stderr, "error: %s\n", r.MoreErrorsText().c_str());
}

int Build(Context& ctx, const std::vector<std::string>& given) {
  std::vector<std::string> args = given;
  std::vector<std::pair<std::string, std::string>> opts;
  // Options may stand anywhere among the words; e.g. "build --model MD380 doc.yaml out.rdt" leaves
  // the two paths in order. Exactly two must remain.
  if (!TakeOptions(args, {"--model", "--onto"}, {"--allow-outside-bands"}, opts) || args.size() != 2)
    return UsageError(kBuildUsage);
  // Building onto a codeplug and writing it back is an edit in place; over the document, not.
  if (OutputIsInput(ctx, args[1], {args[0]})) return kExitFailure;
  BuildOptions options;
  // ModelFromName returns 0 for a name it does not know, and that is reported as wrong usage.
  if (HasOption(opts, "--model")) {
    options.model = ModelFromName(Option(opts, "--model"));
    if (!options.model) {
      ctx.prompter.Error("Unknown radio type: " + Option(opts, "--model"));
      return kExitUsage;
    }
  }
  // The base codeplug is opened into slot 0, and options.onto points at that slot. The slot must
  // stay as it is until the build below has finished.
  if (HasOption(opts, "--onto")) {
    if (!OpenForCommand(ctx, Option(opts, "--onto"))) return kExitFailure;
    options.onto = &ctx.workspace.slot_list[0];
  }
  options.outside_bands = HasOption(opts, "--allow-outside-bands");
  // The document bytes are read only after all options have been checked and the base has been
  // opened.
  std::vector<uint8_t> text;
  if (!ReadDocumentFile(ctx, args[0], text)) return kExitFailure;
  BuildResult r = BuildCodeplugDocumentText(Text(text), ctx.workspace, options);
  // Notes and warnings are printed whether or not the build succeeds, and before any errors.
  PrintProblems(r.notes, args[0], "note: ");
  PrintProblems(r.warnings, args[0], "warning: ");
  if (!r.ok) {
    PrintErrors(r, args[0]);
    std::fprintf(stderr, "nothing written\n");
    return kExitFailure;
  }
  // Saving puts the built image into slot 0 over the --onto base. By this point the build no
  // longer needs that base.
  if (!SaveImage(ctx, r.model, std::move(r.image), args[1])) return kExitFailure;
  return kExitOk;
}

// Whether diff reads a path as a document, judged by a .yaml, .yml or .json ending in any case.
bool IsDocumentPath(const std::string& path) {
  std::string lower = ToLowerAscii(path);
  return EndsWith(lower, ".yaml") || EndsWith(lower, ".yml") || EndsWith(lower, ".json");
}

// A codeplug file opened as Open does, or a document built onto its model's template, into a
// slot. Prints why on failure.
bool LoadForDiff(Context& ctx, const std::string& path, int slot) {
  // Any other name is opened as a codeplug file. Only the result -2 gets the "no such file"
  // message here.
  if (!IsDocumentPath(path)) {
    int rc = OpenCodeplugFile(ctx.workspace, slot, path, true, ctx.ui());
    if (rc == -2) ctx.prompter.Error("Could not open the code plug file ..\n\n" + path + "\n\n(no such file)");
    return rc == 0;
  }
  std::vector<uint8_t> text;
  if (!ReadDocumentFile(ctx, path, text)) return false;
  // Without options, a document is built onto the blank template of the model it names.
  BuildResult r = BuildCodeplugDocumentText(Text(text), ctx.workspace);
  if (!r.ok) {
    PrintErrors(r, path);
    return false;
  }
  // Unlike SaveImage, which accepts any result that is not negative, this requires exactly 0 from
  // SetCodeplug.
  return ctx.workspace.SetCodeplug(slot, r.model, path, std::move(r.image)) == 0;
}

int DiffCommand(Context& ctx, const std::vector<std::string>& args) {
  // As diff(1): 0 the same, 1 different, 2 trouble.
  if (args.size() != 2) return UsageError(kDiffUsage);
  // A failure on either side gives exit status 2. A is loaded first, so B is not read at all when
  // A fails.
  if (!LoadForDiff(ctx, args[0], 0) || !LoadForDiff(ctx, args[1], 1)) return kExitUsage;
  // Both slots are compared; the result holds one entry for each difference.
  std::vector<Difference> diffs = DiffCodeplugs(ctx.workspace.slot_list[0], ctx.workspace.slot_list[1], ctx.workspace);
  if (ctx.json) {
    std::vector<std::string> items;
    items.reserve(diffs.size());
    for (const Difference& d : diffs) {
      JsonObject o;
      // Each difference becomes one flat object, in the field order the help names for diff
      // --json.
      o.Add("change", DifferenceKindName(d.kind)).Add("block", d.block).Add("record", d.record).Add("field", d.field);
      o.Add("before", d.before).Add("after", d.after);
      // Indices count from 0 and are printed counting from 1; e.g. index_a 4 gives number_a 5. A
      // negative index means the record is missing on that side and gives JSON null.
      if (d.index_a >= 0)
        o.Add("number_a", d.index_a + 1);
      else
        o.AddNull("number_a");
      if (d.index_b >= 0)
        o.Add("number_b", d.index_b + 1);
      else
        o.AddNull("number_b");
      items.push_back(o.str());
    }
    std::printf("%s\n", JsonArray(items).c_str());
  } else {
    for (const Difference& d : diffs) std::printf("%s\n", d.Text().c_str());
  }
  // Differences give exit status 1, the same value as an ordinary failure; an empty list gives 0.
  return diffs.empty() ? kExitOk : kExitFailure;
}

int Convert(Context& ctx, const std::vector<std::string>& given) {
  std::vector<std::string> args = given;
  std::vector<std::pair<std::string, std::string>> opts;
  // --model is the one option convert cannot do without, so leaving it out is wrong usage like a
  // wrong argument count.
  if (!TakeOptions(args, {"--model"}, {"--strict"}, opts) || args.size() != 2 || !HasOption(opts, "--model"))
    return UsageError(kConvertUsage);
  int model = ModelFromName(Option(opts, "--model"));
  if (!model) {
    ctx.prompter.Error("Unknown radio type: " + Option(opts, "--model"));
    return kExitUsage;
  }
  // The model name is checked before the output-is-input test and before the file is opened.
  if (OutputIsInput(ctx, args[1], {args[0]})) return kExitFailure;
  if (!OpenForCommand(ctx, args[0])) return kExitFailure;
  ConversionResult r = ConvertCodeplug(ctx.workspace.slot_list[0], model, ctx.workspace);
  if (ctx.json) {
    std::vector<std::string> items;
    for (const std::string& l : r.losses) items.push_back(JsonString(l));
    // The report goes to the stream ReportStream chooses for the output name, apart from the
    // printed codeplug.
    std::fprintf(ReportStream(args[1]), "%s\n",
                 JsonObject().AddRaw("losses", JsonArray(items)).Add("file", args[1]).str().c_str());
  } else {
    // Without --json, each loss is one plain line on the same stream.
    for (const std::string& l : r.losses) std::fprintf(ReportStream(args[1]), "%s\n", l.c_str());
  }
  // The losses have already been reported by the time errors end the command, so a failed
  // conversion lists both.
  if (!r.ok) {
    PrintProblems(r.errors, args[0], "error: ");
    return kExitFailure;
  }
  // With --strict, a single loss is enough to refuse writing, even when the conversion itself
  // succeeded.
  if (HasOption(opts, "--strict") && !r.losses.empty()) {
    // The count picks the noun: 1 gives "1 loss", 3 gives "3 losses".
    ctx.prompter.Error(std::to_string(r.losses.size()) + (r.losses.size() == 1 ? " loss" : " losses") +
                       " (--strict); nothing written");
    return kExitFailure;
  }
  if (!SaveImage(ctx, r.model, std::move(r.image), args[1])) return kExitFailure;
  return kExitOk;
}

// These objects live at namespace scope and are built before main runs, which puts the four
// commands into the list Commands() returns.
Registrar export_cmd("export", kExportUsage, Export);
Registrar convert_cmd("convert", kConvertUsage, Convert);
Registrar diff_cmd("diff", kDiffUsage, DiffCommand);
Registrar build_cmd("build", kBuildUsage, Build);

}  // namespace
}  // namespace varnholt::cli
