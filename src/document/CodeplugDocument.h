// The codeplug as a document: the whole image written as a tree that people read, keep in git
// and edit by hand or by script, and the image built back from such a tree.
//
// A document names a model and holds blocks (general, channels, zones ...). Records list only
// the fields that differ from the model's default record and refer to other records by name
// ("Name#2" for the second record of a name); unused records are not written. A value no
// caption names is written as the number its field stores ("0x1e"). What no field names is
// carried as "raw": XOR masks against what the fields alone would build, in a record (offsets
// within the record), for a whole list (the bits most of its records share, at the top under
// the block's key) or at the top (image offsets: unused records, unknown areas). Building the
// export of a codeplug gives back the image a save would write, byte for byte, whatever the
// image holds.
//
// A document may hold only some blocks: it then builds onto the model's blank template, or onto
// a given codeplug whose other blocks stay as they are (their references to replaced records
// follow the records by name).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "codeplug/BlankTemplates.h"
#include "codeplug/Codeplug.h"
#include "document/DocumentNode.h"

namespace varnholt {

inline constexpr int kDocumentVersion = 1;

struct DocumentOptions {
  char decimal_sign = '.';
  // List every field, also those equal to the default (marked `implied`): for comparing and
  // converting, not for writing.
  bool all_fields = false;
};

// A problem found while building: where it stands in the text (0 when it has no place there,
// such as a record taken from the codeplug built onto) and which record it concerns.
struct DocumentProblem {
  uint32_t line = 0;
  uint32_t column = 0;
  std::string record;  // "channel \"Local 1\"", "general", "gps 3"; empty for the document
  std::string message;
  // "FILE:LINE:COLUMN: record: message" (parts that are empty are left out).
  std::string Text(std::string_view file = {}) const;
};

// The image a document of the model starts from: the model's blank template carrying the
// model's own model string, with its block map.
Codeplug DocumentTemplate(const TemplateStore& templates, int model);

// The document of a loaded codeplug.
DocumentNode ExportCodeplugDocument(const Codeplug& slot, const TemplateStore& templates,
                                    const DocumentOptions& options = {});
// Every value a document of the model leaves out: the template's settings and entries, and for
// each list the fields of its default record (a map in place of the list).
DocumentNode DocumentDefaults(int model, const TemplateStore& templates, char decimal_sign = '.');
// Comment lines for the top of a YAML document.
std::string DocumentHeader(const Codeplug& slot);

struct BuildOptions {
  int model = kNoModel;            // when the document names no model; must agree when it does
  const Codeplug* onto = nullptr;  // build onto this codeplug instead of the blank template
  // Conversion: what the model cannot hold is noted and left out instead of failing the build.
  bool convert = false;
  // A frequency in MHz outside the model's bands is a warning and kept, not an error.
  bool outside_bands = false;
};

struct BuildResult {
  bool ok = false;
  int model = kNoModel;
  std::vector<uint8_t> image;             // empty unless ok
  std::vector<DocumentProblem> errors;    // the build failed (at most 100 are kept)
  size_t errors_left_out = 0;             // errors beyond those kept
  bool model_missing = false;             // the document names no model and none was given
  std::vector<DocumentProblem> notes;     // what was left out: dropped references, losses
  std::vector<DocumentProblem> warnings;  // kept although doubtful (options.outside_bands)
  // "... and 17 more" when errors were left out, else "".
  std::string MoreErrorsText() const;
};

BuildResult BuildCodeplugDocument(const DocumentNode& document, const TemplateStore& templates,
                                  const BuildOptions& options = {});

// Reads a document file (YAML or JSON; UTF-8, else Windows-1252) and builds it. Syntax errors
// come back as one error with its line and column.
BuildResult BuildCodeplugDocumentText(std::string_view text, const TemplateStore& templates,
                                      const BuildOptions& options = {});

}  // namespace varnholt
