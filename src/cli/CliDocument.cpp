// export, build, convert, diff: the codeplug as a YAML or JSON document, codeplugs moved to
// another model, and the differences between two codeplugs.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/CliSupport.h"
#include "codeplug/AtomicFile.h"
#include "codeplug/CodeplugDocument.h"
#include "codeplug/CsvText.h"
#include "codeplug/DocumentFields.h"
#include "codeplug/Encodings.h"

namespace varnholt::cli {
namespace {

constexpr const char* kExportUsage = "export IN OUT.yaml [--json]   (OUT - writes to standard output)";
constexpr const char* kBuildUsage = "build DOC.yaml OUT [--model MODEL] [--onto BASE]";
constexpr const char* kConvertUsage = "convert IN OUT --model MODEL [--strict]";
constexpr const char* kDiffUsage = "diff [--json] A B   (exit 0 same, 1 different)";

// Splits "--name VALUE" options from the arguments; false on an unknown option or a missing value.
bool TakeOptions(std::vector<std::string>& args, const std::vector<std::string>& with_value,
                 const std::vector<std::string>& flags, std::vector<std::pair<std::string, std::string>>& out) {
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
      bool valued = std::find(with_value.begin(), with_value.end(), a) != with_value.end();
      bool flag = std::find(flags.begin(), flags.end(), a) != flags.end();
      if (!valued && !flag) {
        std::fprintf(stderr, "varnholt-cli: unknown option '%s'\n", a.c_str());
        return false;
      }
      if (valued) {
        if (i + 1 >= args.size()) {
          std::fprintf(stderr, "varnholt-cli: option '%s' needs a value\n", a.c_str());
          return false;
        }
        out.emplace_back(a, args[++i]);
      } else {
        out.emplace_back(a, "");
      }
      continue;
    }
    rest.push_back(a);
  }
  args = std::move(rest);
  return true;
}

std::string Option(const std::vector<std::pair<std::string, std::string>>& opts, const std::string& name) {
  for (const auto& [k, v] : opts)
    if (k == name) return v;
  return {};
}
bool HasOption(const std::vector<std::pair<std::string, std::string>>& opts, const std::string& name) {
  for (const auto& [k, v] : opts)
    if (k == name) return true;
  return false;
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Puts an image into slot 0 and saves it as Save does (the password question, raw memory for
// .bin and .img names, the previous file kept on failure).
bool SaveImage(Context& ctx, int model, std::vector<uint8_t>&& image, const std::string& path) {
  if (ctx.workspace.SetCodeplug(0, model, "", std::move(image)) < 0) {
    ctx.prompter.Error("Failed to set codeplug .. \n\n" + path);
    return false;
  }
  return SaveCodeplug(ctx.workspace, 0, path, ctx.ui()) == 0;
}

int Export(Context& ctx, const std::vector<std::string>& args) {
  if (args.size() != 2) return UsageError(kExportUsage);
  if (!OpenForCommand(ctx, args[0])) return kExitFailure;
  const Codeplug& s = ctx.workspace.slot_list[0];
  const std::string& out = args[1];
  const bool json = ctx.json || EndsWith(ToLowerAscii(out), ".json");
  DocumentNode doc = ExportCodeplugDocument(s, ctx.workspace, {ctx.workspace.decimal_sign, false});
  std::string text = WriteDocument(doc, json ? DocumentFormat::Json : DocumentFormat::Yaml, DocumentHeader(s));
  if (out == "-") {
    std::fwrite(text.data(), 1, text.size(), stdout);
    return kExitOk;
  }
  if (WriteFileAtomically(out, text) != WriteFileResult::Ok) {
    ctx.prompter.Error("Could not write the document to " + out);
    return kExitFailure;
  }
  return kExitOk;
}

// Reads a document file; prints the errors and returns false on failure.
bool ReadDocumentFile(Context& ctx, const std::string& path, std::string& text) {
  std::vector<uint8_t> bytes;
  if (path == "-") {
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, stdin)) > 0) {
      bytes.insert(bytes.end(), buf, buf + n);
      if (bytes.size() > kMaxImportFileSize) break;
    }
  } else {
    switch (ReadWholeFile(path, bytes, kMaxImportFileSize)) {
      case ReadFileResult::Ok:
        break;
      case ReadFileResult::Missing:
        ctx.prompter.Error("Could not open the document " + path + " (no such file)");
        return false;
      case ReadFileResult::TooLarge:
        ctx.prompter.Error("The document " + path + " is larger than 64 MiB");
        return false;
      default:
        ctx.prompter.Error("Could not read the document " + path);
        return false;
    }
  }
  if (bytes.size() > kMaxImportFileSize) {
    ctx.prompter.Error("The document " + path + " is larger than 64 MiB");
    return false;
  }
  text.assign(bytes.begin(), bytes.end());
  return true;
}

void PrintProblems(const std::vector<DocumentProblem>& problems, const std::string& file, const char* prefix) {
  for (const DocumentProblem& p : problems) std::fprintf(stderr, "%s%s\n", prefix, p.Text(file).c_str());
}

int Build(Context& ctx, const std::vector<std::string>& given) {
  std::vector<std::string> args = given;
  std::vector<std::pair<std::string, std::string>> opts;
  if (!TakeOptions(args, {"--model", "--onto"}, {}, opts) || args.size() != 2) return UsageError(kBuildUsage);
  BuildOptions options;
  if (HasOption(opts, "--model")) {
    options.model = ModelFromName(Option(opts, "--model"));
    if (!options.model) {
      ctx.prompter.Error("Unknown radio type: " + Option(opts, "--model"));
      return kExitUsage;
    }
  }
  if (HasOption(opts, "--onto")) {
    if (!OpenForCommand(ctx, Option(opts, "--onto"))) return kExitFailure;
    options.onto = &ctx.workspace.slot_list[0];
  }
  std::string text;
  if (!ReadDocumentFile(ctx, args[0], text)) return kExitFailure;
  BuildResult r = BuildCodeplugDocumentText(text, ctx.workspace, options);
  PrintProblems(r.notes, args[0], "note: ");
  if (!r.ok) {
    PrintProblems(r.errors, args[0], "error: ");
    std::fprintf(stderr, "nothing written\n");
    return kExitFailure;
  }
  if (!SaveImage(ctx, r.model, std::move(r.image), args[1])) return kExitFailure;
  return kExitOk;
}

Registrar export_cmd("export", kExportUsage, Export);
Registrar build_cmd("build", kBuildUsage, Build);

}  // namespace
}  // namespace varnholt::cli
