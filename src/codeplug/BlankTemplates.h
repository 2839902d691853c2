// The five blank codeplug templates, built in code. New codeplugs are copies of these.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

#include "codeplug/Codeplug.h"

namespace varnholt {

// Builds a complete blank image: container header and suffix, model string and basic
// information, and the empty records and defaults of every block.
std::vector<uint8_t> BuildBlankTemplate(TemplateId id);

// Image size of a template.
size_t TemplateSize(TemplateId id);
// The model code whose block map describes a template (MD-390 for the MD-380-class one).
int TemplateModel(TemplateId id);

// The blank templates, each built when first asked for (New, a read from the radio), not at
// start-up. The program's state holds one; the codeplug document and the conversions take it
// wherever they need a model's blank image.
class TemplateStore {
 public:
  const std::vector<uint8_t>& Template(TemplateId id) const;

 private:
  mutable std::array<std::vector<uint8_t>, kTemplateCount> templates_;
  mutable std::array<std::once_flag, kTemplateCount> template_built_;
};

// Writes the DfuSe container header (0x000-0x124) and the suffix at 0x40225, CRC included.
void WriteContainerHeader(std::vector<uint8_t>& image);
void WriteContainerSuffix(std::vector<uint8_t>& image);

}  // namespace varnholt
