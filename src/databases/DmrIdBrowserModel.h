// The DMR ID database list as data: its columns, the country filter and search, the sort by any
// column (with "Days LH" ordering the heard IDs first), the titles, and turning a selection into
// contacts. The Digi Contacts page shows it in a virtual table.
#pragma once

#include <string>
#include <vector>

#include "databases/BrowserModel.h"
#include "databases/DmrIdDatabase.h"

namespace varnholt {

class Codeplug;

struct DmrIdColumn {
  const char* caption;
  int tag;
};
// "No.", "DMR ID", "Callsign", "Name", "Days LH", "Town/City", "County/State", "Country".
const std::vector<DmrIdColumn>& DmrIdColumns();
inline constexpr int kDaysLhTag = 7;

// The text of a cell for the entry at database position `position`.
std::string DmrIdCellText(const DmrIdEntry& e, int position, int tag);

class DmrIdBrowserModel {
 public:
  // The database changed: the next refresh rebuilds the search texts.
  void Invalidate() { haystack_.Clear(); }
  // Builds the search texts of a database (on any thread), and takes those another model built
  // for the database this one shows next, so a large database costs the window nothing.
  void Prepare(const DmrIdDatabase& db) { BuildHaystack(db); }
  void TakePrepared(DmrIdBrowserModel& other);
  // Filters and sorts. country: the selector's text ("All " or empty for none); search: the box.
  void Refresh(const DmrIdDatabase& db, const std::string& country, const std::string& search);
  // Sorts the current index again (after a column click).
  void Sort(const DmrIdDatabase& db);

  const std::vector<int32_t>& index() const { return index_; }
  int count() const { return static_cast<int>(index_.size()); }
  BrowserSort sort;

 private:
  void BuildHaystack(const DmrIdDatabase& db);
  std::vector<int32_t> index_;
  SearchHaystack haystack_;
  std::vector<uint16_t> country_starts_;  // where the country begins in each entry's search text
  std::vector<std::string> lowered_countries_;
  std::vector<uint32_t> country_of_;  // per entry: index into lowered_countries_
  std::vector<uint8_t> hit_;
};

// The title line: "DMR Ham Database   n " or "... s of n selected ".
std::string DmrIdTitle(int count, int selected, bool on_refresh);

// The country selector's items: "All " and then each country followed by a blank.
std::vector<std::string> CountryItems(const DmrIdDatabase& db);

// Adds the entries as private-call contacts named "CALL Firstname"; an ID already held goes in
// front of the contact that has it. Returns how many were added (fewer when the table fills).
int AddEntriesToContacts(Codeplug& slot, const std::vector<const DmrIdEntry*>& entries);

}  // namespace varnholt
