/*
 * Reads and writes a slot's contacts as the INI-like text list or the CSV list. ExportContacts
 * writes the text that ContactFileText builds through the atomic writer. ImportContacts reads the
 * whole file, ImportContactsFromBytes turns away input with overlong lines, and then ImportText or
 * ImportCsv parses it. Each valid contact passes through one ContactSink, which updates the
 * matching record or appends after the records in use. The parsers and the sink all record results
 * in the shared ImportCounts, and failures are shown only when a prompter is given.
 */
#include "formats/ContactCsv.h"

#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "support/AtomicFile.h"
#include "support/CsvText.h"
#include "support/Translate.h"

namespace varnholt {

namespace ct = contact_fields;

namespace {

void Show(Prompter* ui, const std::string& text) {
  if (ui) ui->Error(text);
}

// The name as exported: no double quotes (nor "|" in the text format), trimmed, 16 units.
std::string ExportName(const Codeplug& s, int index, bool text_format) {
  // Double quotes would break the quoted field, and the text format also loses "|". The name is
  // trimmed before it is cut to kNameUnits.
  std::u16string n = ReadNameField(ContactRecord(s, index) + kContactNameOffset);
  std::erase_if(n, [text_format](char16_t c) { return c == u'"' || (text_format && c == u'|'); });
  n = TrimUtf16(n);
  if (n.size() > kNameUnits) n.resize(kNameUnits);
  return Utf16ToUtf8(n);
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

// Bits 6-7 are always set, bit 5 holds rx tone and bits 0-2 the call type. For example, call type
// 2 with rx tone gives 0xC0 | 0x20 | 2 = 0xE2, and a call type above 7 loses its high bits.
uint8_t Flags(int call_type, bool rx_tone) {
  return static_cast<uint8_t>(0xC0 | (rx_tone ? 0x20 : 0) | (call_type & 7));
}

// Writes or appends contacts. A contact is found by its ID (and name, for the CSV format); the
// k-th imported contact of a key updates the k-th record of that key and only further ones
// append, so a codeplug holding the same ID twice reads back whole.
class ContactSink {
 public:
  // Indexes every contact already in use by its key, keeping record indices in ascending order so
  // that repeated keys are matched first to last.
  ContactSink(Codeplug& s, ImportCounts& counts, bool match_name)
      : s_(s), counts_(counts), match_name_(match_name), n_(CountContacts(s)), capacity_(ContactCapacity(s)) {
    for (int i = 0; i < n_; ++i)
      keys_[Key(ContactId(s, i), ReadNameField(ContactRecord(s, i) + kContactNameOffset))].records.push_back(i);
  }

  // The ID is never rewritten on update because it is part of the key. For example, a codeplug
  // with ID 91 at records 4 and 9, in the text format: the first imported 91 rewrites record 4,
  // the second rewrites record 9, and a third appends. Appended records are not added to keys_, so
  // every further line with that key appends again.
  bool Put(uint32_t id, const std::u16string& name, int call_type, bool rx_tone) {
    Keyed& k = keys_[Key(id, name)];
    size_t line = k.lines++;
    if (line < k.records.size()) {
      uint8_t* r = ContactRecord(s_, k.records[line]);
      r[3] = static_cast<uint8_t>((r[3] & 0x18) | Flags(call_type, rx_tone));  // bits 3-4 are not ours
      WriteNameField(r + kContactNameOffset, name);
      ++counts_.replaced;
      return true;
    }
    // When the list is full, the contact is counted as skipped and false tells the caller to note
    // the line.
    if (n_ >= capacity_) {
      ++counts_.skipped;
      return false;
    }
    uint8_t* r = ContactRecord(s_, n_);
    MakeContactRecord(r, name);
    WriteDmrId24(r, id);
    r[3] = Flags(call_type, rx_tone);
    ++n_;
    ++counts_.appended;
    return true;
  }

 private:
  struct Keyed {
    std::vector<int> records;
    size_t lines = 0;
  };
  // The 24-bit ID goes in as two 16-bit units ahead of the name, so 0x12D687 gives {0x0012,
  // 0xD687}. Without match_name_ the key is the ID alone, which makes the text format match by ID
  // only.
  std::u16string Key(uint32_t id, const std::u16string& name) const {
    std::u16string key{static_cast<char16_t>(id >> 16), static_cast<char16_t>(id & 0xFFFF)};
    if (match_name_) key += name;
    return key;
  }

  Codeplug& s_;
  ImportCounts& counts_;
  bool match_name_;
  int n_;
  int capacity_;
  std::unordered_map<std::u16string, Keyed> keys_;
};

// The UTF-8 text is trimmed and cut to the name's unit count before conversion, then trimmed again
// because the cut can end on a space.
std::u16string ImportedName(std::string_view text) {
  return TrimUtf16(Utf8ToUtf16(CutToUnits(TrimAscii(text), kNameUnits)));
}

// A number written with digits only: IDs and call types are never signed ("-0" is no ID).
std::optional<long long> ParseDigits(std::string_view raw) {
  // Nine digits at most keeps the value far from overflow. A sign, an inner space or any other
  // character is refused.
  const std::string text = TrimAscii(raw);
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return ParseIntegerSaturated(text);
}

// Returns 0 unless the first line is "[CONTACTS]" and the second is "COUNT=" with a number of at
// least 1, in any case. That number is only checked; the groups actually present decide what is
// read. Each "[ContactN]" must be followed directly by 0= name, 1= call type 0-7, 2= DMR ID and 3=
// rx tone, and lines between groups are ignored.
int ImportText(Codeplug& s, TextLineReader& lines, ImportCounts& counts) {
  TextLine line;
  if (!lines.Next(line) || ToUpperAscii(line.text) != "[CONTACTS]") return 0;
  if (!lines.Next(line)) return 0;
  std::string count_line = ToUpperAscii(line.text);
  if (!StartsWith(count_line, "COUNT=")) return 0;
  std::optional<long long> declared = ParseIntegerSaturated(std::string_view(count_line).substr(6));
  if (!declared || *declared < 1) return 0;

  ContactSink sink(s, counts, false);
  int imported = 0;
  // "[Contact12]" passes because the text between "[CONTACT" and "]" is "12". "[CONTACTS]" fails
  // because "S" is no number.
  auto opens_group = [](std::string_view text) {
    std::string u = ToUpperAscii(text);
    if (!StartsWith(u, "[CONTACT") || u.size() < 10 || u.back() != ']') return false;
    return ParseIntegerSaturated(std::string_view(u).substr(8, u.size() - 9)).has_value();
  };
  auto value = [](const TextLine& l, char key) -> std::optional<std::string> {
    if (l.nul || l.text.size() < 2 || l.text[0] != key || l.text[1] != '=') return std::nullopt;
    return TrimAscii(l.text.substr(2));
  };
  while (lines.Next(line)) {
    if (!opens_group(line.text)) continue;
    const int group_line = line.number;
    std::u16string name;
    long long type = -1, id = -1, tone = 0;
    bool complete = false;
    for (int k = 0; k < 4 && lines.Next(line); ++k) {
      std::optional<std::string> v = value(line, static_cast<char>('0' + k));
      bool fits = v.has_value();
      if (fits && k == 0) {
        name = ImportedName(*v);
        fits = !name.empty();
      } else if (fits && k == 3) {
        // Rx tone accepts any integer, signs included; only a value above 0 turns it on.
        std::optional<long long> n = ParseIntegerSaturated(*v);
        fits = n.has_value();
        if (fits) tone = *n;
      } else if (fits) {
        std::optional<long long> n = ParseDigits(*v);
        fits = n.has_value();
        // The assignment inside the test keeps the parsed value and limits call types to three
        // bits.
        if (fits && k == 1) fits = (type = *n) <= 7;
        if (fits && k == 2) fits = (id = *n) <= kMaxDmrId;
      }
      if (!fits) {
        // A line that opens the next group starts it instead of being lost with this one.
        if (opens_group(line.text)) lines.Unread();
        break;
      }
      complete = k == 3;
    }
    if (!complete) {
      ++counts.skipped;
      counts.skipped_lines.push_back(
          FormatText(VT("ContactCsv", "line %1: the contact's 0= to 3= lines are not all there or not valid"),
                     {std::to_string(group_line)}));
      continue;
    }
    // When Put fails, the sink has already counted the skip, so only the line's message is added
    // here.
    if (sink.Put(static_cast<uint32_t>(id), name, static_cast<int>(type), tone > 0))
      ++imported;
    else
      counts.skipped_lines.push_back(
          FormatText(VT("ContactCsv", "line %1: no free contact left"), {std::to_string(group_line)}));
  }
  return imported;
}

// Contacts match by ID and name here, so a contact whose name changed is appended rather than
// updating the old record. Each bad line is skipped alone, with its line number.
int ImportCsv(Codeplug& s, TextLineReader& lines, Prompter* ui, ImportCounts& counts, const std::string& path) {
  ContactSink sink(s, counts, true);
  int imported = 0;
  std::vector<std::string> fields;
  TextLine line;
  int short_lines = 0;
  auto skip = [&counts, &line](const std::string& why) {
    ++counts.skipped;
    counts.skipped_lines.push_back(FormatText(VT("ContactCsv", "line %1: %2"), {std::to_string(line.number), why}));
  };
  while (lines.Next(line)) {
    // A line reading just "contacts", in any case, is a header line and is neither imported nor
    // counted.
    if (ToLowerAscii(line.text) == "contacts") continue;
    // An empty last field is a field: "5","TG5","Group call","" holds four.
    const bool complete = SplitCsvFields(line.text, fields, true);
    // A line holding NUL bytes is not text (a UTF-16 file without its byte order mark).
    if (line.nul) {
      skip(VT("ContactCsv", "not text"));
      continue;
    }
    if (!complete) {
      skip(VT("ContactCsv", "a quote is not closed"));
      continue;
    }
    if (fields.size() < 4) {
      // A malformed line costs only itself; the rest of the list is still read.
      ++short_lines;
      skip(FormatText(
          fields.size() == 1
              ? VT("ContactCsv", "%1 field where at least 4 belong (\"1\",\"TG1 WW\",\"Private Call\",\"No\")")
              : VT("ContactCsv", "%1 fields where at least 4 belong (\"1\",\"TG1 WW\",\"Private Call\",\"No\")"),
          {std::to_string(fields.size())}));
      continue;
    }
    // The ID must be digits only and no greater than kMaxDmrId.
    std::optional<long long> id = ParseDigits(fields[0]);
    if (!id || *id > kMaxDmrId) {
      skip(fields[0].empty() ? VT("ContactCsv", "no DMR ID")
                             : FormatText(VT("ContactCsv", "\"%1\" is not a DMR ID (1 to 16777215)"), {fields[0]}));
      continue;
    }
    std::u16string name = ImportedName(fields[1]);
    if (name.empty()) name.push_back(u'-');
    std::string tone = ToLowerAscii(fields[3]);
    // Rx tone is on only when the field contains "yes" and not "no". "Yes" gives true; "No", ""
    // and "yes/no" give false.
    bool rx_tone = tone.find("no") == std::string::npos && tone.find("yes") != std::string::npos;
    if (sink.Put(static_cast<uint32_t>(*id), name, CallTypeFromText(fields[2]), rx_tone))
      ++imported;
    else
      counts.skipped_lines.push_back(
          FormatText(VT("ContactCsv", "line %1: no free contact left"), {std::to_string(line.number)}));
  }
  // Returns -4 only when nothing was imported and at least one line was too short. Otherwise the
  // count is returned, possibly 0, and short lines appear only in counts.
  if (imported == 0 && short_lines > 0) {
    Show(ui, FormatText(VT("ContactCsv",
                           "Must be at least the 4 first params on each line ..\n\n"
                           "Example: \"1\",\"TG1 WW\",\"Private Call\",\"No\" .. %1"),
                        {path}));
    return -4;
  }
  return imported;
}

}  // namespace

ContactFormat ContactFormatOf(const std::string& path) {
  if (path.size() < 4) return ContactFormat::Unknown;
  std::string ext = ToUpperAscii(path.substr(path.size() - 4));
  if (ext == ".TXT") return ContactFormat::Text;
  if (ext == ".CSV") return ContactFormat::Csv;
  return ContactFormat::Unknown;
}

// Exact matches with the export texts of codes 0-7 come first, so an exported text reads back to
// the first code that exports it. Substrings are tried next, in order: group 1, private 2, all 3,
// dispatch 4, pc 5. For example, "My group call list" finds "group call" and gives 1.
int CallTypeFromText(std::string_view text) {
  std::string t = ToLowerAscii(TrimAscii(text));
  for (uint32_t code = 0; code < 8; ++code)
    if (t == ToLowerAscii(CallTypeExportText(code))) return static_cast<int>(code);
  if (t == "unknown 6") return 6;
  static const char* const kSpellings[] = {"group call", "private call", "all call", "dispatch call", "pc call"};
  for (int i = 0; i < 5; ++i)
    if (t.find(kSpellings[i]) != std::string::npos) return i + 1;
  return 0;
}

std::string CallTypeExportText(uint32_t code) {
  code &= 7;
  return code == 7 ? "Unknown 7" : CallTypeText(code);
}

// With no codeplug loaded the list is empty, but the text format still gets its header with
// count=0. Groups are numbered from 1. Each CSV line holds four quoted values followed by five
// empty quoted fields, and CSV output has no header line.
std::string ContactFileText(const Codeplug& s, ContactFormat format, int* count) {
  const int n = s.loaded() ? CountContacts(s) : 0;
  std::string out;
  out.reserve(static_cast<size_t>(n) * 64 + 32);
  auto add = [&out](std::initializer_list<std::string_view> parts) {
    for (std::string_view p : parts) out.append(p);
  };
  if (format == ContactFormat::Text) add({"[CONTACTS]\ncount=", std::to_string(n), "\n"});
  for (int i = 0; i < n; ++i) {
    std::string id = std::to_string(ContactId(s, i));
    uint32_t type = ContactCallType(s, i);
    bool tone = ContactRxTone(s, i);
    if (format == ContactFormat::Text) {
      add({"[Contact", std::to_string(i + 1), "]\n0=", ExportName(s, i, true), "\n1=", std::to_string(type), "\n2=", id,
           "\n3=", tone ? "1" : "0", "\n"});
    } else {
      add({"\"", id, "\",\"", ExportName(s, i, false), "\",\"", CallTypeExportText(type), "\",\"", tone ? "Yes" : "No",
           "\",\"\",\"\",\"\",\"\",\"\"\n"});
    }
  }
  if (count) *count = n;
  return out;
}

int ExportContacts(const Codeplug& s, const std::string& path, Prompter* ui) {
  // Returns -1 also when the slot has no contacts block. A path of four characters or fewer, such
  // as ".csv" alone, returns -2.
  if (!s.loaded() || !s.contacts) return -1;
  if (path.size() < 5) return -2;
  ContactFormat format = ContactFormatOf(path);
  if (format == ContactFormat::Unknown) {
    Show(ui, VT("ContactCsv", "Don't know what format you want them exporting to (only .txt or .csv)"));
    return -3;
  }
  int n = 0;
  std::string text = ContactFileText(s, format, &n);
  switch (WriteFileAtomically(path, text)) {
    case WriteFileResult::Ok:
      return n;
    case WriteFileResult::CreateFailed:
      Show(ui, WithWriteFailureReason(VT("ContactCsv", "Could not create the file")));
      return -4;
    case WriteFileResult::WriteFailed:
      Show(ui, WithWriteFailureReason(VT("ContactCsv", "Could not write to the file")));
      return -5;
  }
  return -5;
}

int ImportContactsFromBytes(Codeplug& s, ContactFormat format, std::span<const uint8_t> bytes, Prompter* ui,
                            ImportCounts& counts, const std::string& path) {
  counts = ImportCounts{};
  // Refuses a slot whose contact capacity is zero or whose last record cannot be reached, before
  // any line is read.
  if (!s.loaded() || ContactCapacity(s) <= 0 || !ContactRecord(s, ContactCapacity(s) - 1)) return -1;
  TextLineReader lines(bytes);
  // Line lengths are checked over the whole input before any parsing, so such a file changes
  // nothing.
  if (lines.FindTooLongLine()) {
    Show(ui, FormatTooLongLine(VT("ContactCsv", "Line %1 is longer than %2 bytes: the file is not a contact list."),
                               lines));
    return -9;
  }
  if (format == ContactFormat::Text) return ImportText(s, lines, counts);
  if (format == ContactFormat::Csv) return ImportCsv(s, lines, ui, counts, path);
  return -3;
}

// Without counts_out, the counts go into a local that is discarded. Missing, unopenable,
// non-regular and oversized files all return -3, and a failed read returns -8.
int ImportContacts(Codeplug& s, const std::string& path, Prompter* ui, ImportCounts* counts_out) {
  ImportCounts local;
  ImportCounts& counts = counts_out ? *counts_out : local;
  counts = ImportCounts{};
  if (!s.loaded() || !s.contacts) return -1;
  if (path.size() < 5) return -2;
  ContactFormat format = ContactFormatOf(path);
  if (format == ContactFormat::Unknown) {
    Show(ui, VT("ContactCsv", "Don't know what format you want them importing from (only .txt or .csv)"));
    return -3;
  }
  std::vector<uint8_t> bytes;
  switch (ReadWholeFile(path, bytes, kMaxImportFileSize)) {
    case ReadFileResult::Ok:
      break;
    case ReadFileResult::Missing:
    case ReadFileResult::OpenFailed:
    case ReadFileResult::NotRegular:
      Show(ui, FormatText(VT("ContactCsv", "Could not open %1"), {path}));
      return -3;
    case ReadFileResult::TooLarge:
      Show(ui, FormatText(VT("ContactCsv", "The file is too large to hold contacts: %1"), {path}));
      return -3;
    case ReadFileResult::ReadFailed:
      Show(ui, FormatText(VT("ContactCsv", "Could not read %1"), {path}));
      return -8;
  }
  return ImportContactsFromBytes(s, format, bytes, ui, counts, path);
}

std::string ContactExportMessage(int result, const std::string& path) {
  if (result < 1) return FormatText(VT("ContactCsv", "Failed to export contacts to .. \n\n%1"), {path});
  return FormatText(VT("ContactCsv", "Exported %1 contacts to .. \n\n%2"), {std::to_string(result), path});
}

// Skipped lines are mentioned only when there were some, and the details from the counts follow
// the message.
std::string ContactImportMessage(int result, const ImportCounts& counts, const std::string& path) {
  const std::string skipped = std::to_string(counts.skipped), imported = std::to_string(result);
  std::string text;
  if (result < 1)
    text = counts.skipped > 0
               ? FormatText(VT("ContactCsv", "Failed to import contacts from .. (%1 lines skipped)\n\n%2"),
                            {skipped, path})
               : FormatText(VT("ContactCsv", "Failed to import contacts from .. \n\n%1"), {path});
  else
    text = counts.skipped > 0 ? FormatText(VT("ContactCsv", "Imported %1 contacts from .. (%2 lines skipped)\n\n%3"),
                                           {imported, skipped, path})
                              : FormatText(VT("ContactCsv", "Imported %1 contacts from .. \n\n%2"), {imported, path});
  return text + ImportDetailsText(counts, 20);
}

}  // namespace varnholt
