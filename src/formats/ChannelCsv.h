// The channel CSV file: 52 columns, one channel per line after a header of column keys. The
// columns are the channel field table's CSV keys in file order, each with its export width and
// its import rule. Import replaces channels of the same name in place (the k-th line of a name
// the k-th channel of that name), keeping what no column names, and appends the rest on the
// default record; a CHIRP channel list is recognised by its
// header and imported through the same rules.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "codeplug/Codeplug.h"
#include "codeplug/FieldTable.h"
#include "support/UserInterfaces.h"

namespace varnholt {

inline constexpr int kChannelCsvColumns = 52;

// How an imported value outside [low, high] is treated.
enum class CsvRule : uint8_t {
  Name,       // column 0
  Frequency,  // 10 Hz units, clamped to the radio's bands
  Reject,     // the line is rejected
  Otherwise,  // the value `otherwise` is stored
  InUse,      // 1 .. records in use of `target`, else 0
  Clamp,      // clamped to [low, high]
};
enum class CsvTarget : uint8_t { None, ScanList, Contact, RxGroup, EmergencySystem };

struct ChannelCsvColumn {
  const FieldDef* field;  // its csv member is the column key
  uint8_t width;          // printf width inside the quotes (0: none)
  CsvRule rule;
  int64_t low;
  int64_t high;
  uint32_t otherwise;
  CsvTarget target;
};
// The 52 columns in file order.
std::span<const ChannelCsvColumn> ChannelCsvColumns();
// The header line, keys in double quotes or bare.
std::string ChannelCsvHeader(bool quoted = true);

// A value an import stored differently from the file: a frequency outside the radio's bands,
// a number outside its field's range, a reference to a record not in use.
struct ImportedValueChange {
  std::string record;        // the channel's name
  std::string field;         // the column key ("rx freq")
  std::string from;          // as the file had it
  std::string to;            // as stored
  std::string Text() const;  // channel "UHF 1": rx freq 476.42500 -> 174.00000
};

// What an import did, for messages and the command line.
struct ImportCounts {
  int replaced = 0;
  int appended = 0;
  int skipped = 0;             // lines after the header that stored nothing
  int references_cleared = 0;  // contact, list or system numbers naming records not in use
  bool chirp = false;          // the file was a CHIRP channel list
  bool header_found = false;
  std::vector<ImportedValueChange> changed;  // every value stored otherwise than the file gave it
  std::vector<std::string> skipped_lines;    // why each skipped line was skipped ("line 4: ...")
};

// The whole file's text for the channels in use (every record of the block, gaps skipped).
std::string ChannelCsvText(const Codeplug& slot, int* count = nullptr);

// Number of channels written, or -1 no codeplug, -2 no file name, -3 file not created,
// -5 a line not written. With a prompter the failure is shown. The previous file is kept on
// failure.
int ExportChannels(const Codeplug& slot, const std::string& path, Prompter* ui);

// Number of channels stored, or -1 no codeplug, -2 no file name, -3 file missing, -4 file not
// opened, -5 too large, -6 not read, -7 a line far longer than a channel line (nothing stored).
// A header error shows its message and stores nothing (0).
int ImportChannels(Codeplug& slot, const std::string& path, Prompter* ui, ImportCounts* counts = nullptr);
// The same on bytes already read.
int ImportChannelsFromBytes(Codeplug& slot, std::span<const uint8_t> bytes, Prompter* ui, ImportCounts& counts);

// The page's closing messages ("Exported %d channels to .. ", "Imported %d channels from .. "
// with what was replaced, appended and skipped and the references cleared, or the failure
// texts).
std::string ChannelExportMessage(int result, const std::string& path);
std::string ChannelImportMessage(int result, const ImportCounts& counts, const std::string& path);
// The values an import changed and the lines it skipped, at most `most` of each, each list under
// its heading after a blank line; empty when there are none.
std::string ImportDetailsText(const ImportCounts& counts, size_t most);

// Where imported channel records go: a record whose name matches channels in use replaces the
// k-th of them for the k-th record of that name; others go into the first free record.
class ChannelImportTarget {
 public:
  explicit ChannelImportTarget(Codeplug& slot);
  struct Place {
    uint8_t* record = nullptr;  // null when the block is full and nothing matched
    bool replacing = false;     // a channel in use, else a free record
  };
  // Claims the record for the next imported channel of this name and counts it as replaced or
  // appended.
  Place Claim(std::u16string_view name, ImportCounts& counts);
  // The channel in use that the next Claim of this name would replace; null when it would
  // append.
  const uint8_t* Replaced(std::u16string_view name) const;
  // Stores a whole record. False when the block is full and nothing matched (it is dropped).
  bool Store(const uint8_t* record, ImportCounts& counts);

 private:
  Codeplug& slot_;
  struct Named {
    std::vector<int> channels;  // channels in use of this (lower-cased) name, in block order
    size_t lines = 0;           // records of this name stored so far
  };
  std::unordered_map<std::u16string, Named> by_name_;
  int next_free_ = 0;
};

}  // namespace varnholt
