// Contact files: the INI-like ".txt" format ([CONTACTS], count=, then a [ContactN] group of
// name, call type, DMR ID and rx tone per contact) and the ".csv" format (ID, name, call type
// text, rx tone "Yes"/"No", five empty fields). The extension picks the format.
#pragma once

#include <span>
#include <string>

#include "codeplug/Codeplug.h"
#include "formats/ChannelCsv.h"
#include "support/UserInterfaces.h"

namespace varnholt {

enum class ContactFormat { Unknown, Text, Csv };
// By the last four characters of the file name, upper-cased: ".TXT" or ".CSV".
ContactFormat ContactFormatOf(const std::string& path);

// Call type from a CSV text: the list's own texts ("-", "Group call" ... "Unknown", and
// "Unknown 7" for code 7), then the texts containing "group call", "private call", "all call",
// "dispatch call", "pc call"; anything else 0.
int CallTypeFromText(std::string_view text);
// The text exported for a call type (the list's text; "Unknown 7" for code 7 so it reads back).
std::string CallTypeExportText(uint32_t code);

std::string ContactFileText(const Codeplug& slot, ContactFormat format, int* count = nullptr);

// Number of contacts written, or -1 no codeplug, -2 name shorter than 5 characters, -3 unknown
// extension, -4 file not created, -5 write failed. Failures are shown through the prompter.
int ExportContacts(const Codeplug& slot, const std::string& path, Prompter* ui);

// Number of contacts imported (updated or appended), or -1 no codeplug, -2 name shorter than 5
// characters, -3 unknown extension or file not opened, -4 a CSV line with fewer than 4 fields
// before any contact was imported, -8 read failed, -9 a line far longer than a contact line
// (nothing imported). A short CSV line after some contacts were
// imported stops the import with its message and returns what was imported.
int ImportContacts(Codeplug& slot, const std::string& path, Prompter* ui, ImportCounts* counts = nullptr);
int ImportContactsFromBytes(Codeplug& slot, ContactFormat format, std::span<const uint8_t> bytes, Prompter* ui,
                            ImportCounts& counts, const std::string& path = std::string());

std::string ContactExportMessage(int result, const std::string& path);
std::string ContactImportMessage(int result, const ImportCounts& counts, const std::string& path);

}  // namespace varnholt
