#include "formats/ChannelCsv.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "codeplug/ChannelBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/EmergencySystemBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/RxGroupBlock.h"
#include "codeplug/ScanListBlock.h"
#include "formats/ChirpCsv.h"
#include "support/AtomicFile.h"
#include "support/CsvText.h"
#include "support/Translate.h"

namespace varnholt {

namespace cf = channel_fields;

namespace {

constexpr ChannelCsvColumn kColumns[kChannelCsvColumns] = {
    {&cf::kName, 0, CsvRule::Name, 0, 0, 0, CsvTarget::None},
    {&cf::kMode, 0, CsvRule::Reject, 0, 3, 0, CsvTarget::None},
    {&cf::kRxFreq, 0, CsvRule::Frequency, 0, 0, 0, CsvTarget::None},
    {&cf::kTxFreq, 0, CsvRule::Frequency, 0, 0, 0, CsvTarget::None},
    {&cf::kBandwidth, 0, CsvRule::Reject, 0, 3, 0, CsvTarget::None},
    {&cf::kAutoScan, 0, CsvRule::Reject, 0, 1, 0, CsvTarget::None},
    {&cf::kSquelchMode, 0, CsvRule::Reject, 0, 1, 0, CsvTarget::None},
    {&cf::kLoneWorker, 0, CsvRule::Reject, 0, 1, 0, CsvTarget::None},
    {&cf::kTalkAround, 0, CsvRule::Reject, 0, 1, 0, CsvTarget::None},
    {&cf::kRxOnly, 0, CsvRule::Reject, 0, 1, 0, CsvTarget::None},
    {&cf::kTimeSlot, 0, CsvRule::Reject, 0, 3, 0, CsvTarget::None},
    {&cf::kColourCode, 2, CsvRule::Reject, 0, 15, 0, CsvTarget::None},
    {&cf::kPrivateCallConfirmed, 0, CsvRule::Reject, 0, 1, 0, CsvTarget::None},
    {&cf::kDataCallConfirmed, 0, CsvRule::Reject, 0, 1, 0, CsvTarget::None},
    {&cf::kPrivacyMode, 0, CsvRule::Reject, 0, 3, 0, CsvTarget::None},
    {&cf::kPrivacyKey, 2, CsvRule::Reject, 0, 15, 0, CsvTarget::None},
    {&cf::kEmergencyAlarmAck, 0, CsvRule::Reject, 0, 1, 0, CsvTarget::None},
    {&cf::kCompressedUdpHeader, 0, CsvRule::Reject, 0, 1, 0, CsvTarget::None},
    {&cf::kDisplayPttId, 0, CsvRule::Reject, 0, 1, 0, CsvTarget::None},
    {&cf::kReverseBurst, 0, CsvRule::Reject, 0, 1, 0, CsvTarget::None},
    {&cf::kQtReverse, 0, CsvRule::Reject, 0, 1, 0, CsvTarget::None},
    {&cf::kVox, 0, CsvRule::Reject, 0, 1, 0, CsvTarget::None},
    {&cf::kGpsSystem, 2, CsvRule::Reject, 0, 31, 0, CsvTarget::None},
    {&cf::kAdmitCriteria, 0, CsvRule::Reject, 0, 3, 0, CsvTarget::None},
    {&cf::kRxRelFreq, 0, CsvRule::Otherwise, 0, 3, 0, CsvTarget::None},
    {&cf::kTxRelFreq, 0, CsvRule::Otherwise, 1, 3, 0, CsvTarget::None},
    {&cf::kTxPower, 0, CsvRule::Otherwise, 1, 1, 0, CsvTarget::None},
    {&cf::kScanList, 3, CsvRule::InUse, 0, 0, 0, CsvTarget::ScanList},
    {&cf::kContact, 5, CsvRule::InUse, 0, 0, 0, CsvTarget::Contact},
    {&cf::kRxGroup, 3, CsvRule::InUse, 0, 0, 0, CsvTarget::RxGroup},
    {&cf::kEmergencySystem, 3, CsvRule::InUse, 0, 0, 0, CsvTarget::EmergencySystem},
    {&cf::kTxTimeout, 3, CsvRule::Otherwise, 0, 255, 4, CsvTarget::None},
    {&cf::kRekeyDelay, 3, CsvRule::Otherwise, 1, 255, 0, CsvTarget::None},
    {&cf::kDecode1, 0, CsvRule::Otherwise, 1, 1, 0, CsvTarget::None},
    {&cf::kDecode2, 0, CsvRule::Otherwise, 1, 1, 0, CsvTarget::None},
    {&cf::kDecode3, 0, CsvRule::Otherwise, 1, 1, 0, CsvTarget::None},
    {&cf::kDecode4, 0, CsvRule::Otherwise, 1, 1, 0, CsvTarget::None},
    {&cf::kDecode5, 0, CsvRule::Otherwise, 1, 1, 0, CsvTarget::None},
    {&cf::kDecode6, 0, CsvRule::Otherwise, 1, 1, 0, CsvTarget::None},
    {&cf::kDecode7, 0, CsvRule::Otherwise, 1, 1, 0, CsvTarget::None},
    {&cf::kDecode8, 0, CsvRule::Otherwise, 1, 1, 0, CsvTarget::None},
    {&cf::kTxSignalling, 3, CsvRule::Otherwise, 1, 255, 0, CsvTarget::None},
    {&cf::kRxSignalling, 3, CsvRule::Otherwise, 1, 255, 0, CsvTarget::None},
    {&cf::kRxTone, 5, CsvRule::Otherwise, 1, 65535, 0, CsvTarget::None},
    {&cf::kTxTone, 5, CsvRule::Otherwise, 1, 65535, 0, CsvTarget::None},
    {&cf::kTxGpsInfo, 0, CsvRule::Otherwise, 1, 1, 0, CsvTarget::None},
    {&cf::kRxGpsInfo, 0, CsvRule::Otherwise, 1, 1, 0, CsvTarget::None},
    {&cf::kInCallCriteria, 0, CsvRule::Otherwise, 1, 3, 0, CsvTarget::None},
    {&cf::kSquelchLevel, 0, CsvRule::Clamp, 0, 255, 0, CsvTarget::None},
    {&cf::kTxPowerLevel, 0, CsvRule::Otherwise, 1, 3, 0, CsvTarget::None},
    {&cf::kQtReverse2, 0, CsvRule::Otherwise, 1, 3, 0, CsvTarget::None},
    {&cf::kNonQt, 0, CsvRule::Otherwise, 1, 3, 0, CsvTarget::None},
};

int InUseCount(const Codeplug& s, CsvTarget t) {
  switch (t) {
    case CsvTarget::ScanList:
      return CountScanLists(s);
    case CsvTarget::Contact:
      return CountContacts(s);
    case CsvTarget::RxGroup:
      return CountRxGroups(s);
    case CsvTarget::EmergencySystem:
      return EmergencySystemUsedCount(s);
    case CsvTarget::None:
      break;
  }
  return 0;
}

// The name as exported: with its number when blank, without '"' and '|', trimmed, padded with
// blanks to 16 units.
std::string ExportName(const Codeplug& s, int index) {
  std::u16string n = ChannelName(s, index, true);
  std::erase_if(n, [](char16_t c) { return c == u'"' || c == u'|'; });
  n = TrimUtf16(n);
  if (n.size() > kNameUnits) n.resize(kNameUnits);
  if (n.size() < kNameUnits) n.append(kNameUnits - n.size(), u' ');
  return Utf16ToUtf8(n);
}

void AppendChannelLine(std::string& out, const Codeplug& s, int index) {
  const uint8_t* r = ChannelRecord(s, index);
  out += '"';
  out += ExportName(s, index);
  out += '"';
  char buf[32];
  for (int c = 1; c < kChannelCsvColumns; ++c) {
    const ChannelCsvColumn& col = kColumns[c];
    if (col.rule == CsvRule::Frequency) {
      const uint8_t* p = r + col.field->offset;
      char digits[9];
      for (int i = 0; i < 4; ++i) {
        digits[2 * i] = static_cast<char>(0x30 + (p[3 - i] >> 4));
        digits[2 * i + 1] = static_cast<char>(0x30 + (p[3 - i] & 0x0F));
      }
      digits[8] = 0;
      std::snprintf(buf, sizeof buf, ",\"%s\"", digits);
    } else {
      std::snprintf(buf, sizeof buf, ",\"%*u\"", col.width, ReadField(r, *col.field));
    }
    out += buf;
  }
  out += '\n';
}

void Show(Prompter* ui, const std::string& text) {
  if (ui) ui->Error(text);
}

std::string MegahertzText(uint64_t hz) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%llu.%05llu", static_cast<unsigned long long>(hz / 1000000),
                static_cast<unsigned long long>(hz % 1000000 / 10));
  return buf;
}

// A frequency in 10 Hz units as the file gives it: clamped to the radio's bands like a typed
// frequency, unless it is what the replaced record already holds (a channel the vendor's
// software put outside the band the basic block names is kept as the radio holds it).
uint32_t ImportedFrequency(const Codeplug& s, long long units, const uint8_t* current) {
  units = std::clamp<long long>(units, 0, 99999999);
  const uint64_t given = static_cast<uint64_t>(units) * 10;
  if (current) {
    std::optional<uint32_t> held = DecodeFrequency(current);
    if (held && *held == given) return *held;
  }
  uint8_t band_a = s.image.size() > 0x137 ? s.image[0x136] : 0xFF;
  uint8_t band_b = s.image.size() > 0x137 ? s.image[0x137] : 0xFF;
  return ClampToBands(given, s.model, band_a, band_b);
}

bool IsHeader(const std::vector<std::string>& fields) {
  if (fields.size() != static_cast<size_t>(kChannelCsvColumns)) return false;
  for (int c = 0; c < kChannelCsvColumns; ++c)
    if (ToLowerAscii(fields[c]) != kColumns[c].field->csv) return false;
  return true;
}

}  // namespace

std::span<const ChannelCsvColumn> ChannelCsvColumns() {
  return kColumns;
}

std::string ChannelCsvHeader(bool quoted) {
  std::string h;
  for (int c = 0; c < kChannelCsvColumns; ++c) {
    if (c) h += ',';
    if (quoted) h += '"';
    h += kColumns[c].field->csv;
    if (quoted) h += '"';
  }
  return h;
}

std::string ChannelCsvText(const Codeplug& s, int* count) {
  std::string out = ChannelCsvHeader(true) + "\n";
  int n = 0;
  if (s.loaded()) {
    out.reserve(out.size() + static_cast<size_t>(s.channel_count) * 200);
    for (int i = 0; i < s.channel_count; ++i) {
      const uint8_t* r = ChannelRecord(s, i);
      if (!r || !IsRecordUsed(r + kChannelNameOffset)) continue;
      AppendChannelLine(out, s, i);
      ++n;
    }
  }
  if (count) *count = n;
  return out;
}

int ExportChannels(const Codeplug& s, const std::string& path, Prompter* ui) {
  if (!s.loaded() || !s.channels) return -1;
  if (path.empty()) return -2;
  int n = 0;
  std::string text = ChannelCsvText(s, &n);
  switch (WriteFileAtomically(path, text)) {
    case WriteFileResult::Ok:
      return n;
    case WriteFileResult::CreateFailed:
      Show(ui, WithWriteFailureReason(FormatText(VT("ChannelCsv", "Could not create the file ..\n\n%1"), {path})));
      return -3;
    case WriteFileResult::WriteFailed:
      Show(ui, WithWriteFailureReason(FormatText(VT("ChannelCsv", "Could not write to the file ..\n\n%1"), {path})));
      return -5;
  }
  return -5;
}

// ---------------------------------------------------------------- storing imported records

ChannelImportTarget::ChannelImportTarget(Codeplug& s) : slot_(s) {
  for (int i = 0; i < s.channel_count; ++i) {
    const uint8_t* r = ChannelRecord(s, i);
    if (!r || !IsRecordUsed(r + kChannelNameOffset)) continue;
    by_name_[LowerName(ReadNameField(r + kChannelNameOffset))].channels.push_back(i);
  }
}

const uint8_t* ChannelImportTarget::Replaced(std::u16string_view name) const {
  auto it = by_name_.find(LowerName(name));
  if (it == by_name_.end() || it->second.lines >= it->second.channels.size()) return nullptr;
  return ChannelRecord(static_cast<const Codeplug&>(slot_), it->second.channels[it->second.lines]);
}

ChannelImportTarget::Place ChannelImportTarget::Claim(std::u16string_view name, ImportCounts& counts) {
  Named& named = by_name_[LowerName(name)];
  size_t k = named.lines++;
  if (k < named.channels.size()) {
    ++counts.replaced;
    return {ChannelRecord(slot_, named.channels[k]), true};
  }
  while (next_free_ < slot_.channel_count) {
    uint8_t* r = ChannelRecord(slot_, next_free_++);
    if (r && !IsRecordUsed(r + kChannelNameOffset)) {
      ++counts.appended;
      return {r, false};
    }
  }
  return {};
}

bool ChannelImportTarget::Store(const uint8_t* record, ImportCounts& counts) {
  Place p = Claim(ReadNameField(record + kChannelNameOffset), counts);
  if (!p.record) return false;
  std::memcpy(p.record, record, kChannelRecordSize);
  return true;
}

// ---------------------------------------------------------------- import

int ImportChannelsFromBytes(Codeplug& s, std::span<const uint8_t> bytes, Prompter* ui, ImportCounts& counts) {
  counts = ImportCounts{};
  if (!s.loaded() || !s.channels || !ChannelRecord(s, s.channel_count - 1)) return -1;
  TextLineReader lines(bytes);
  if (lines.FindTooLongLine()) {
    if (ui)
      ui->Error(FormatTooLongLine(VT("ChannelCsv", "Line %1 is longer than %2 bytes: the file is not a channel list."),
                                  lines));
    return -7;
  }

  std::vector<std::string> fields;
  TextLine line;
  // A CHIRP channel list starts with its own header.
  bool header = false;
  while (lines.Next(line)) {
    SplitCsvFields(line.text, fields);
    if (IsChirpHeader(fields)) {
      counts.chirp = true;
      counts.header_found = true;
      lines.Unread();
      return ImportChirpLines(s, lines, counts);
    }
    if (fields.size() >= static_cast<size_t>(kChannelCsvColumns)) {
      header = true;
      break;
    }
  }
  if (!header) {
    if (ui) ui->Error(VT("ChannelCsv", "The file holds no line of channel column names."));
    return 0;
  }
  if (!IsHeader(fields)) {
    if (ui) ui->Error(FormatText(VT("ChannelCsv", "Invalid header line on line %1."), {std::to_string(line.number)}));
    return 0;
  }
  counts.header_found = true;

  int in_use[5] = {0};
  for (CsvTarget t : {CsvTarget::ScanList, CsvTarget::Contact, CsvTarget::RxGroup, CsvTarget::EmergencySystem})
    in_use[static_cast<int>(t)] = InUseCount(s, t);
  const std::vector<uint8_t> blank = DefaultChannelRecord(s, u"");
  uint8_t name_field[2 * kNameUnits];
  uint32_t stored_values[kChannelCsvColumns] = {};
  uint32_t stored_hz[kChannelCsvColumns] = {};
  std::vector<long long> values;
  std::vector<ImportedValueChange> line_changes;
  ChannelImportTarget target(s);
  int stored = 0;

  while (lines.Next(line)) {
    const bool complete = SplitCsvFields(line.text, fields);
    std::string reason;  // why the line stores nothing
    if (line.nul)
      reason = VT("ChannelCsv", "not text");
    else if (!complete)
      reason = VT("ChannelCsv", "a quote is not closed");
    else if (fields.size() < static_cast<size_t>(kChannelCsvColumns))
      reason = FormatText(VT("ChannelCsv", "%1 fields where 52 belong"), {std::to_string(fields.size())});
    values.assign(fields.size(), 0);
    for (size_t c = 1; reason.empty() && c < fields.size(); ++c) {
      std::optional<long long> v = ParseIntegerSaturated(fields[c]);
      if (!v)
        reason =
            c < static_cast<size_t>(kChannelCsvColumns)
                ? FormatText(VT("ChannelCsv", "%1 \"%2\" is not a number"), {kColumns[c].field->csv, fields[c]})
                : FormatText(VT("ChannelCsv", "field %1 \"%2\" is not a number"), {std::to_string(c + 1), fields[c]});
      else
        values[c] = *v;
    }
    if (reason.empty()) {
      WriteNameField(name_field, Utf8ToUtf16(CutToUnits(fields[0], kNameUnits)));
      if (!IsRecordUsed(name_field)) reason = VT("ChannelCsv", "no name");
    }
    bool ok = reason.empty();
    // Every value is checked before a record is claimed: a rejected line changes nothing. A
    // value the replaced channel already holds is kept as it is, so an exported list imports
    // back without a change.
    int cleared = 0;
    line_changes.clear();
    const uint8_t* current = ok ? target.Replaced(ReadNameField(name_field)) : nullptr;
    for (int c = 1; ok && c < kChannelCsvColumns; ++c) {
      const ChannelCsvColumn& col = kColumns[c];
      long long v = values[c];
      if (col.rule == CsvRule::Frequency) {
        const uint32_t hz = ImportedFrequency(s, v, current ? current + col.field->offset : nullptr);
        stored_hz[c] = hz;
        const long long given = std::clamp<long long>(v, 0, 99999999);
        if (static_cast<long long>(hz) != given * 10)
          line_changes.push_back(
              {"", std::string(col.field->csv), MegahertzText(static_cast<uint64_t>(given) * 10), MegahertzText(hz)});
        continue;
      }
      if (current && v == static_cast<long long>(ReadField(current, *col.field))) {
        stored_values[c] = static_cast<uint32_t>(v);
        continue;
      }
      bool in_range = v >= col.low && v <= col.high;
      switch (col.rule) {
        case CsvRule::Reject:
          if (!in_range) {
            ok = false;
            reason = FormatText(VT("ChannelCsv", "%1 %2 is outside %3 to %4"),
                                {col.field->csv, std::to_string(v), std::to_string(col.low), std::to_string(col.high)});
          }
          break;
        case CsvRule::Otherwise:
          if (!in_range) v = col.otherwise;
          break;
        case CsvRule::InUse:
          if (v < 1 || v > in_use[static_cast<int>(col.target)]) {
            if (v != 0) ++cleared;
            v = 0;
          }
          break;
        case CsvRule::Clamp:
          v = std::clamp<long long>(v, col.low, col.high);
          break;
        case CsvRule::Frequency:
        case CsvRule::Name:
          break;
      }
      if (v != values[c])
        line_changes.push_back({"", std::string(col.field->csv), std::to_string(values[c]), std::to_string(v)});
      stored_values[c] = static_cast<uint32_t>(v);
    }
    ChannelImportTarget::Place place;
    if (ok) {
      place = target.Claim(ReadNameField(name_field), counts);
      if (!place.record) reason = VT("ChannelCsv", "no free channel left");
    }
    if (!place.record) {
      ++counts.skipped;
      counts.skipped_lines.push_back(
          FormatText(VT("ChannelCsv", "line %1: %2"), {std::to_string(line.number), reason}));
      continue;
    }
    const std::string record_name = Utf16ToUtf8(ReadNameField(name_field));
    for (ImportedValueChange& change : line_changes) {
      change.record = record_name;
      counts.changed.push_back(std::move(change));
    }
    // A replaced channel keeps what no column names (unknown bits, the DCDM switch); a new one
    // starts from the default record.
    uint8_t* r = place.record;
    if (!place.replacing) std::memcpy(r, blank.data(), kChannelRecordSize);
    std::memcpy(r + kChannelNameOffset, name_field, sizeof name_field);
    for (int c = 1; c < kChannelCsvColumns; ++c) {
      const ChannelCsvColumn& col = kColumns[c];
      if (col.rule == CsvRule::Frequency)
        EncodeFrequency(stored_hz[c], r + col.field->offset);
      else
        WriteField(r, *col.field, stored_values[c]);
    }
    counts.references_cleared += cleared;
    ++stored;
  }
  return stored;
}

int ImportChannels(Codeplug& s, const std::string& path, Prompter* ui, ImportCounts* counts_out) {
  ImportCounts local;
  ImportCounts& counts = counts_out ? *counts_out : local;
  counts = ImportCounts{};
  if (!s.loaded() || !s.channels) return -1;
  if (path.empty()) return -2;
  std::vector<uint8_t> bytes;
  switch (ReadWholeFile(path, bytes, kMaxImportFileSize)) {
    case ReadFileResult::Ok:
      break;
    case ReadFileResult::Missing:
      Show(ui, FormatText(VT("ChannelCsv", "Could not open the file ..\n\n%1"), {path}));
      return -3;
    case ReadFileResult::OpenFailed:
    case ReadFileResult::NotRegular:
      Show(ui, FormatText(VT("ChannelCsv", "Could not open the file ..\n\n%1"), {path}));
      return -4;
    case ReadFileResult::TooLarge:
      Show(ui, FormatText(VT("ChannelCsv", "The file is too large to hold channels ..\n\n%1"), {path}));
      return -5;
    case ReadFileResult::ReadFailed:
      Show(ui, FormatText(VT("ChannelCsv", "Could not read the file ..\n\n%1"), {path}));
      return -6;
  }
  return ImportChannelsFromBytes(s, bytes, ui, counts);
}

std::string ChannelExportMessage(int result, const std::string& path) {
  if (result < 1) return FormatText(VT("ChannelCsv", "Failed to export channels to .. \n\n%1"), {path});
  return FormatText(VT("ChannelCsv", "Exported %1 channels to .. \n\n%2"), {std::to_string(result), path});
}

std::string ChannelImportMessage(int result, const ImportCounts& counts, const std::string& path) {
  if (result < 1) {
    if (counts.skipped > 0)
      return FormatText(VT("ChannelCsv", "Failed to import channels from .. (%1 lines skipped)\n\n%2"),
                        {std::to_string(counts.skipped), path});
    return FormatText(VT("ChannelCsv", "Failed to import channels from .. \n\n%1"), {path});
  }
  std::string text =
      FormatText(VT("ChannelCsv", "Imported %1 channels from .. \n\n%2\n\n%3 replaced, %4 appended, %5 lines skipped."),
                 {std::to_string(result), path, std::to_string(counts.replaced), std::to_string(counts.appended),
                  std::to_string(counts.skipped)});
  if (counts.references_cleared == 1)
    text += "\n" + FormatText(VT("ChannelCsv",
                                 "%1 reference was cleared: it named a contact, list or emergency "
                                 "system not in use in this codeplug."),
                              {std::to_string(counts.references_cleared)});
  else if (counts.references_cleared > 1)
    text += "\n" + FormatText(VT("ChannelCsv",
                                 "%1 references were cleared: they named a contact, list or emergency "
                                 "system not in use in this codeplug."),
                              {std::to_string(counts.references_cleared)});
  return text + ImportDetailsText(counts, 20);
}

std::string ImportedValueChange::Text() const {
  return FormatText(VT("ChannelCsv", "channel \"%1\": %2 %3 -> %4"), {record, field, from, to});
}

std::string ImportDetailsText(const ImportCounts& counts, size_t most) {
  std::string text;
  auto list = [&text, most](const std::string& heading, const auto& items, auto line_of) {
    if (items.empty()) return;
    text += "\n\n" + heading;
    const size_t shown = std::min(items.size(), most);
    for (size_t i = 0; i < shown; ++i) text += "\n" + line_of(items[i]);
    if (items.size() > shown)
      text += "\n" + FormatText(VT("ChannelCsv", "... and %1 more"), {std::to_string(items.size() - shown)});
  };
  if (!counts.changed.empty())
    list(VT("ChannelCsv", "Stored otherwise than the file gave them:"), counts.changed,
         [](const ImportedValueChange& c) { return c.Text(); });
  if (!counts.skipped_lines.empty())
    list(VT("ChannelCsv", "Skipped:"), counts.skipped_lines, [](const std::string& l) { return l; });
  return text;
}

}  // namespace varnholt
