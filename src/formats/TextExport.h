// The codeplug text export: a short human-readable summary of a slot (source file, time of
// export, model and bands, radio name, DMR ID and VOX sensitivity) written when Save As is
// given a ".ini" name. Nothing reads it back.
#pragma once

#include <ctime>
#include <string>

#include "codeplug/Codeplug.h"

namespace varnholt {

// Each section is one function so that further sections plug in beside these.
std::string ExportHeaderLines(const Codeplug& slot, const std::tm& local_time);
std::string ExportBasicSection(const Codeplug& slot);
std::string ExportGeneralSection(const Codeplug& slot);

// The whole text: header, basic settings, general settings, lines ended by "\n", UTF-8.
std::string CodeplugTextExport(const Codeplug& slot, const std::tm& local_time);

// "Sunday 13 December 2026  02:17:44".
std::string FormatExportTime(const std::tm& local_time);

// Writes the text export of `slot` (through the atomic writer) with the given local time.
// 0 done; -1 no such slot, -2 empty image, -3 empty path, -4 the file could not be written.
// (Save As with a ".ini" name is SaveCodeplugText, with the program's state.)
int ExportCodeplugText(const Codeplug* slot, const std::string& path, const std::tm& local_time);

}  // namespace varnholt
