// The five blank codeplug templates, built in code. New codeplugs are copies of these.
#pragma once

#include <cstdint>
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

// Writes the DfuSe container header (0x000-0x124) and the suffix at 0x40225, CRC included.
void WriteContainerHeader(std::vector<uint8_t>& image);
void WriteContainerSuffix(std::vector<uint8_t>& image);

}  // namespace varnholt
