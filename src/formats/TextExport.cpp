/*
 * Builds a short text summary of a slot from fixed image offsets and writes it through the atomic
 * writer. CodeplugTextExport joins the header, basic and general sections in that order. Each
 * image read is bounded by the image size and falls back to "Unknown", an empty name, ID -1 or VOX
 * 255.
 */
#include "formats/TextExport.h"

#include <cstdio>

#include "codeplug/Encodings.h"
#include "support/AtomicFile.h"

namespace varnholt {

namespace {

// Fixed image offsets of the values the export reads (basic information and general settings).
constexpr size_t kBandAOffset = 0x136;
constexpr size_t kBandBOffset = 0x137;
constexpr size_t kRadioNameOffset = 0x22D5;
constexpr size_t kDmrIdOffset = 0x22A9;
constexpr size_t kVoxOffset = 0x22B0;

// KeyLine("DMR_ID", "1234") gives DMR_ID = "1234" and a newline; the value goes in as given.
std::string KeyLine(const char* key, const std::string& value) {
  std::string line(key);
  line.append(" = \"").append(value).append("\"\n");
  return line;
}

// A byte outside the image reads as 0xFF, and any code above 3 reads as "Unknown".
std::string BandText(const Codeplug& s, size_t offset) {
  static const char* kBands[4] = {"136MHz .. 174MHz", "350MHz .. 400MHz", "400MHz .. 480MHz", "450MHz .. 520MHz"};
  uint8_t code = offset < s.image.size() ? s.image[offset] : 0xFF;
  return code < 4 ? kBands[code] : "Unknown";
}

// kTP660 is always "Unknown", as is any model without a short name.
std::string RadioTypeText(int model) {
  std::string name = model == kTP660 ? "" : ModelShortName(model);
  return name.empty() ? "Unknown" : name;
}

std::string BaseName(const std::string& path) {
  size_t cut = path.find_last_of("/\\");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

}  // namespace

std::string FormatExportTime(const std::tm& t) {
  static const char* kDays[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  static const char* kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};
  char buf[96];
  // The modulo keeps out-of-range fields inside the tables: tm_mon -1 gives (-1 % 12 + 12) % 12 =
  // 11, which is December.
  std::snprintf(buf, sizeof buf, "%s %d %s %d  %02d:%02d:%02d", kDays[(t.tm_wday % 7 + 7) % 7], t.tm_mday,
                kMonths[(t.tm_mon % 12 + 12) % 12], t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
  return buf;
}

std::string ExportHeaderLines(const Codeplug& s, const std::tm& local_time) {
  std::string out = "# " + BaseName(s.file_name) + "\n#\n";
  out += "# " + FormatExportTime(local_time) + "\n\n";
  return out;
}

std::string ExportBasicSection(const Codeplug& s) {
  std::string out = "# Basic settings\n";
  out += KeyLine("Radio_Type", RadioTypeText(s.model));
  out += KeyLine("Frequency_Range_A", BandText(s, kBandAOffset));
  // The single-band models and the DM-1701 have no second band line.
  if (s.model != kMD380 && s.model != kMD390 && s.model != kDM1701)
    out += KeyLine("Frequency_Range_B", BandText(s, kBandBOffset));
  out += "\n";
  return out;
}

std::string ExportGeneralSection(const Codeplug& s) {
  std::string out = "# General settings\n";
  std::u16string name;
  // 32 bytes hold 16 UTF-16 units. The name stops at the first 0x0000 or 0xFFFF unit.
  if (kRadioNameOffset + 32 <= s.image.size()) {
    const uint8_t* p = s.image.data() + kRadioNameOffset;
    for (int i = 0; i < 16; ++i) {
      char16_t c = static_cast<char16_t>(ReadU16(p + 2 * i));
      if (c == 0x0000 || c == 0xFFFF) break;
      name.push_back(c);
    }
  }
  out += KeyLine("Radio_Name", Utf16ToUtf8(name));
  // The stored value is read as signed, so 0xFFFFFFFF prints as -1, the same as an image too short
  // to hold it.
  int32_t id = kDmrIdOffset + 4 <= s.image.size() ? static_cast<int32_t>(ReadU32(s.image.data() + kDmrIdOffset)) : -1;
  out += KeyLine("DMR_ID", std::to_string(id));
  int vox = kVoxOffset < s.image.size() ? s.image[kVoxOffset] : 0xFF;
  out += KeyLine("VOX_Sensitivity", std::to_string(vox));
  return out;
}

std::string CodeplugTextExport(const Codeplug& s, const std::tm& local_time) {
  return ExportHeaderLines(s, local_time) + ExportBasicSection(s) + ExportGeneralSection(s);
}

int ExportCodeplugText(const Codeplug* s, const std::string& path, const std::tm& local_time) {
  if (!s) return -1;
  if (s->image.empty()) return -2;
  // Blanks around the path are trimmed, and a path that is blank returns -3.
  std::string trimmed = TrimAscii(path);
  if (trimmed.empty()) return -3;
  std::string text = CodeplugTextExport(*s, local_time);
  return WriteFileAtomically(trimmed, text) == WriteFileResult::Ok ? 0 : -4;
}

}  // namespace varnholt
