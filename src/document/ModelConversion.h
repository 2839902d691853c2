// Moving a codeplug to another model through its document: every record, setting and list is
// written into the target model's blank template, and what the target cannot hold is listed,
// one line each, never dropped silently: channels outside its bands, fields of the other model
// class, records beyond its capacity, members beyond a list's size, settings it does not have.
#pragma once

#include <string>
#include <vector>

#include "codeplug/BlankTemplates.h"
#include "codeplug/Codeplug.h"
#include "document/CodeplugDocument.h"

namespace varnholt {

struct ConversionResult {
  bool ok = false;
  int model = kNoModel;
  std::vector<uint8_t> image;           // the target model's image (empty unless ok)
  std::vector<std::string> losses;      // what was not carried, one line each
  std::vector<DocumentProblem> errors;  // why nothing was built
};

// Converts a loaded codeplug to `target_model` (any model, the same one included).
ConversionResult ConvertCodeplug(const Codeplug& source, int target_model, const TemplateStore& templates);

}  // namespace varnholt
