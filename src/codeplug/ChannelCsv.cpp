/*
 * Converts the channel block to and from a quoted CSV list whose columns follow the kColumns
 * table: first the name, then one column per channel field. Export walks the used records and
 * prints each field as a number, and each frequency as its eight BCD digits. Import finds the
 * header, or hands a CHIRP list to ImportChirpLines, and checks every value of a line against its
 * column's rule before ChannelImportTarget gives it a record. That target is built once per import
 * from the names already in use, so a known name overwrites those channels in order and other
 * lines fill free records from the start of the block.
 */
#include "codeplug/ChannelCsv.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "codeplug/AtomicFile.h"
#include "codeplug/ChannelBlock.h"
#include "codeplug/ChirpCsv.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/CsvText.h"
#include "codeplug/EmergencySystemBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/RxGroupBlock.h"
#include "codeplug/ScanListBlock.h"

namespace varnholt {

namespace cf = channel_fields;

namespace {

// The row order is the CSV column order. IsHeader compares column c with row c's csv text, export
// prints rows 1 onward after the quoted name, and import reads field c of a line through row c, so
// inserting or moving a row changes the file format.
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

// Upper limit for an InUse column: on import, a reference above the number of records in use in
// its block is cleared. CsvTarget::None gives 0.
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
  // Removing '"' keeps the name from closing its quoted field early. Trimming runs before the cut
  // and the padding, so "  Home " becomes "Home" followed by 12 blanks.
  std::u16string n = ChannelName(s, index, true);
  std::erase_if(n, [](char16_t c) { return c == u'"' || c == u'|'; });
  n = TrimUtf16(n);
  if (n.size() > kNameUnits) n.resize(kNameUnits);
  if (n.size() < kNameUnits) n.append(kNameUnits - n.size(), u' ');
  return Utf16ToUtf8(n);
}

// Every value is written as a quoted field. Numeric columns are right-aligned to the column's
// width by "%*u", so width 0 adds no blanks and width 3 turns 5 into "  5". A frequency prints its
// four stored bytes from byte 3 down to byte 0, high nibble first, so bytes 00 50 45 14 give
// "14455000".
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

// Frequency in 10 Hz units, clamped like a typed frequency, stored as BCD.
void StoreFrequency(const Codeplug& s, uint8_t* field, long long units) {
  // Clamping to eight decimal digits before multiplying by 10 keeps the product in range and turns
  // negative input into 0. For example, 123456789 becomes 99999999, which is 999999990 Hz before
  // ClampToBands. The band bytes are read only when the image reaches offset 0x137; otherwise 0xFF
  // is passed for both.
  units = std::clamp<long long>(units, 0, 99999999);
  uint8_t band_a = s.image.size() > 0x137 ? s.image[0x136] : 0xFF;
  uint8_t band_b = s.image.size() > 0x137 ? s.image[0x137] : 0xFF;
  uint32_t hz = ClampToBands(static_cast<uint64_t>(units) * 10, s.model, band_a, band_b);
  EncodeFrequency(hz, field);
}

bool IsHeader(const std::vector<std::string>& fields) {
  // The header must have exactly the column count, although the search that finds it accepts any
  // line with at least that many fields, so a header with an extra column is reported as invalid.
  // Fields are lowercased before comparing, so with the table's lowercase csv names any letter
  // case in the file matches.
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

// Only records whose name field counts as used are written, so free records inside the block are
// skipped without ending the list. When nothing is loaded, the count is still set (to 0) and the
// text holds just the header.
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

// Returns the number of channels written, -1 without a loaded codeplug or channel block, -2 for an
// empty path, -3 when the file can't be created and -5 when writing fails. The whole text is built
// before WriteFileAtomically is called.
int ExportChannels(const Codeplug& s, const std::string& path, Prompter* ui) {
  if (!s.loaded() || !s.channels) return -1;
  if (path.empty()) return -2;
  int n = 0;
  std::string text = ChannelCsvText(s, &n);
  switch (WriteFileAtomically(path, text)) {
    case WriteFileResult::Ok:
      return n;
    case WriteFileResult::CreateFailed:
      Show(ui, "Could not create the file ..\n\n" + path);
      return -3;
    case WriteFileResult::WriteFailed:
      Show(ui, "Could not write to the file ..\n\n" + path);
      return -5;
  }
  return -5;
}

// ---------------------------------------------------------------- storing imported records

ChannelImportTarget::ChannelImportTarget(Codeplug& s) : slot_(s) {
  // Existing used channels are indexed by their LowerName key in record order, so a repeated name
  // maps to a list of indices.
  for (int i = 0; i < s.channel_count; ++i) {
    const uint8_t* r = ChannelRecord(s, i);
    if (!r || !IsRecordUsed(r + kChannelNameOffset)) continue;
    by_name_[LowerName(ReadNameField(r + kChannelNameOffset))].channels.push_back(i);
  }
}

// The k-th line with a name, counted per key in `lines`, replaces the k-th existing channel with
// that key. Once those run out, the line takes the next unused record from next_free_, which only
// moves forward. With "Home" in records 3 and 9, three "Home" lines go to 3, 9 and the first free
// record. A null record means the block is full, yet the line still counts against its name.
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

// Copies a whole 64-byte record into the claimed place, or returns false when no record is left.
// Claim updates the counts.
bool ChannelImportTarget::Store(const uint8_t* record, ImportCounts& counts) {
  Place p = Claim(ReadNameField(record + kChannelNameOffset), counts);
  if (!p.record) return false;
  std::memcpy(p.record, record, kChannelRecordSize);
  return true;
}

// ---------------------------------------------------------------- import

int ImportChannelsFromBytes(Codeplug& s, std::span<const uint8_t> bytes, Prompter* ui, ImportCounts& counts) {
  // Returns the number of channels stored. It returns -1 without a loaded codeplug or channel
  // block, or when the block does not fit the image; -7 for a too-long line; 0 when no valid
  // header is found. A CHIRP list returns ImportChirpLines's result.
  counts = ImportCounts{};
  if (!s.loaded() || !s.channels || !ChannelRecord(s, s.channel_count - 1)) return -1;
  TextLineReader lines(bytes);
  if (lines.FindTooLongLine()) {
    if (ui) ui->Error(TooLongLineMessage(lines, "a channel list"));
    return -7;
  }

  std::vector<std::string> fields;
  TextLine line;
  // A CHIRP channel list starts with its own header.
  bool header = false;
  // Lines with fewer fields than columns are skipped; the first line with at least that many
  // becomes the header candidate.
  while (lines.Next(line)) {
    SplitCsvFields(line.text, fields);
    if (IsChirpHeader(fields)) {
      counts.chirp = true;
      counts.header_found = true;
      // Unread gives the CHIRP header line back, so ImportChirpLines reads the list from its
      // header.
      lines.Unread();
      return ImportChirpLines(s, lines, counts);
    }
    if (fields.size() >= static_cast<size_t>(kChannelCsvColumns)) {
      header = true;
      break;
    }
  }
  if (!header) {
    if (ui) ui->Error("The file holds no line of channel column names.");
    return 0;
  }
  if (!IsHeader(fields)) {
    if (ui) ui->Error("error: invalid header line on line " + std::to_string(line.number) + ".");
    return 0;
  }
  counts.header_found = true;

  int in_use[5] = {0};
  for (CsvTarget t : {CsvTarget::ScanList, CsvTarget::Contact, CsvTarget::RxGroup, CsvTarget::EmergencySystem})
    in_use[static_cast<int>(t)] = InUseCount(s, t);
  const std::vector<uint8_t> blank = DefaultChannelRecord(s, u"");
  uint8_t name_field[2 * kNameUnits];
  uint32_t stored_values[kChannelCsvColumns] = {};
  std::vector<long long> values;
  ChannelImportTarget target(s);
  int stored = 0;

  while (lines.Next(line)) {
    bool complete = SplitCsvFields(line.text, fields);
    // A line is rejected if it holds a NUL, if SplitCsvFields does not report it complete, if it
    // has too few fields, or if its name is empty. Every field after the name, including extra
    // ones, must parse as an integer.
    bool ok = !line.nul && complete && fields.size() >= static_cast<size_t>(kChannelCsvColumns) && !fields[0].empty();
    values.assign(fields.size(), 0);
    for (size_t c = 1; ok && c < fields.size(); ++c) {
      std::optional<long long> v = ParseIntegerSaturated(fields[c]);
      if (!v)
        ok = false;
      else
        values[c] = *v;
    }
    if (ok) {
      WriteNameField(name_field, Utf8ToUtf16(CutToUnits(fields[0], kNameUnits)));
      ok = IsRecordUsed(name_field);
    }
    // Every value is checked before a record is claimed: a rejected line changes nothing.
    int cleared = 0;
    // Reject fails the line when a value is out of range, Otherwise stores the column's fallback,
    // Clamp pins the value to the range, and InUse keeps only 1 up to the block's in-use count.
    // With 120 contacts in use, a contact of 130 stores 0 and counts one cleared reference; a
    // contact of 0 stores 0 without counting.
    for (int c = 1; ok && c < kChannelCsvColumns; ++c) {
      const ChannelCsvColumn& col = kColumns[c];
      long long v = values[c];
      bool in_range = v >= col.low && v <= col.high;
      switch (col.rule) {
        case CsvRule::Reject:
          if (!in_range) ok = false;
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
      stored_values[c] = static_cast<uint32_t>(v);
    }
    ChannelImportTarget::Place place;
    // Claim runs only for accepted lines, so a rejected line neither changes a record nor uses up
    // a same-name slot.
    if (ok) place = target.Claim(ReadNameField(name_field), counts);
    if (!place.record) {
      ++counts.skipped;
      continue;
    }
    // A replaced channel keeps what no column names (unknown bits, the DCDM switch); a new one
    // starts from the default record.
    uint8_t* r = place.record;
    if (!place.replacing) std::memcpy(r, blank.data(), kChannelRecordSize);
    std::memcpy(r + kChannelNameOffset, name_field, sizeof name_field);
    for (int c = 1; c < kChannelCsvColumns; ++c) {
      const ChannelCsvColumn& col = kColumns[c];
      // Frequencies use the raw parsed value rather than stored_values, leaving all clamping to
      // StoreFrequency.
      if (col.rule == CsvRule::Frequency)
        StoreFrequency(s, r + col.field->offset, values[c]);
      else
        WriteField(r, *col.field, stored_values[c]);
    }
    counts.references_cleared += cleared;
    ++stored;
  }
  return stored;
}

// The counts are reset before any check, so a caller's counts never keep a previous run's numbers.
// Returns -1 without a loaded codeplug or channel block, -2 for an empty path, -3 to -6 for the
// read failures below, and otherwise ImportChannelsFromBytes's result.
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
      Show(ui, "Could not open the file ..\n\n" + path);
      return -3;
    case ReadFileResult::OpenFailed:
    case ReadFileResult::NotRegular:
      Show(ui, "Could not open the file ..\n\n" + path);
      return -4;
    case ReadFileResult::TooLarge:
      Show(ui, "The file is too large to hold channels ..\n\n" + path);
      return -5;
    case ReadFileResult::ReadFailed:
      Show(ui, "Could not read the file ..\n\n" + path);
      return -6;
  }
  return ImportChannelsFromBytes(s, bytes, ui, counts);
}

std::string ChannelExportMessage(int result, const std::string& path) {
  if (result < 1) return "Failed to export channels too .. \n\n" + path;
  return "Exported " + std::to_string(result) + " channels too .. \n\n" + path;
}

std::string ChannelImportMessage(int result, const ImportCounts& counts, const std::string& path) {
  std::string skipped;
  if (counts.skipped > 0) skipped = "(" + std::to_string(counts.skipped) + " lines skipped)";
  if (result < 1) return "Failed to import channels from .. " + skipped + "\n\n" + path;
  std::string text = "Imported " + std::to_string(result) + " channels from .. \n\n" + path + "\n\n" +
                     std::to_string(counts.replaced) + " replaced, " + std::to_string(counts.appended) + " appended, " +
                     std::to_string(counts.skipped) + " lines skipped.";
  if (counts.references_cleared > 0)
    text +=
        "\n" + std::to_string(counts.references_cleared) +
        (counts.references_cleared == 1 ? " reference was cleared: it named" : " references were cleared: they named") +
        " a contact, list or emergency system not in use in this codeplug.";
  return text;
}

}  // namespace varnholt
