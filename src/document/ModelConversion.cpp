#include "document/ModelConversion.h"

#include "document/DocumentFields.h"
#include "support/Translate.h"

namespace varnholt {

ConversionResult ConvertCodeplug(const Codeplug& source, int target_model, const TemplateStore& templates) {
  ConversionResult result;
  result.model = target_model;
  if (!source.loaded() || !IsKnownModel(source.model)) {
    result.errors.push_back({0, 0, "", VT("ModelConversion", "no codeplug to convert")});
    return result;
  }
  if (!IsKnownModel(target_model)) {
    result.errors.push_back({0, 0, "", VT("ModelConversion", "unknown model")});
    return result;
  }
  // Every value is given, defaults too: the target's defaults are not the source's (a channel at
  // low power stays at low power). Values that were only the source's default and that the
  // target has no place for are left out without a word.
  DocumentNode doc = ExportCodeplugDocument(source, templates, {'.', true});
  BuildOptions options;
  options.model = target_model;
  options.convert = true;
  BuildResult built = BuildCodeplugDocument(doc, templates, options);
  for (const DocumentProblem& p : built.notes) result.losses.push_back(p.Text());
  if (!built.ok) {
    result.errors = std::move(built.errors);
    return result;
  }
  result.image = std::move(built.image);
  result.ok = true;
  return result;
}

}  // namespace varnholt
