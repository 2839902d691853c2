// The repeater list as the browser shows it, without widgets: the view index over the database
// (country filter, search text, sort by any column, nearest first by distance from the user's
// position), the cell texts and the title.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "databases/RepeaterDatabase.h"
#include "databases/RepeaterLocation.h"
#include "support/Translate.h"

namespace varnholt {

// Column tags: the sort key each column stands for.
enum RepeaterTag : int {
  kRepeaterTagNumber = 0,
  kRepeaterTagId = 1,
  kRepeaterTagCallsign = 2,
  kRepeaterTagTx = 3,
  kRepeaterTagOffset = 4,
  kRepeaterTagRx = 5,
  kRepeaterTagColourCode = 6,
  kRepeaterTagTimeSlot = 7,
  kRepeaterTagCity = 8,
  kRepeaterTagState = 9,
  kRepeaterTagCountry = 10,
  kRepeaterTagAssigned = 11,
  kRepeaterTagTrustee = 12,
  kRepeaterTagNetwork = 15,
  kRepeaterTagLatitude = 16,
  kRepeaterTagLongitude = 17,
  kRepeaterTagDistance = 18,
};

struct RepeaterColumn {
  const char* caption;
  int tag;
};
// The list's columns in display order.
const std::vector<RepeaterColumn>& RepeaterColumns();

// "All " heads the country selector; every country follows with one blank appended. The window
// shows it through QCoreApplication::translate("Caption", ...).
inline constexpr const char* kAllCountries = VN("Caption", "All ");

// "DMR amateur repeater list " n " " or "DMR amateur repeater list  " s " of " n " selected ".
std::string RepeaterListTitle(int items, int selected);

class RepeaterBrowser {
 public:
  explicit RepeaterBrowser(const RepeaterDatabase& db) : db_(db) {}

  // The database changed: search texts are rebuilt on the next Refresh.
  void DatabaseChanged() { stale_ = true; }

  // Selector text ("All " or a country with its blank); trimmed and compared without case.
  void SetCountryFilter(std::string_view text);
  void SetSearchText(std::string_view text);
  void SetPosition(std::optional<GeoPosition> at) { position_ = at; }
  // The preferred decimal sign: frequencies are found as typed with it as well as with a full
  // stop.
  void SetDecimalSign(char sign) {
    if (sign != decimal_sign_) stale_ = true;
    decimal_sign_ = sign;
  }
  const std::optional<GeoPosition>& position() const { return position_; }

  // A click on a column header: the same column again turns the order round, another one sorts
  // ascending by it.
  void ClickColumn(int tag);
  void SetSort(int tag, bool descending) {
    sort_tag_ = tag;
    descending_ = descending;
  }
  int sortTag() const { return sort_tag_; }
  bool descending() const { return descending_; }

  // Filters and sorts into the view index.
  void Refresh();
  const std::vector<int>& index() const { return index_; }
  int rows() const { return static_cast<int>(index_.size()); }
  // Database position of a row, -1 outside.
  int PositionOf(int row) const { return row >= 0 && row < rows() ? index_[static_cast<size_t>(row)] : -1; }
  int32_t IdOf(int row) const;

  // Cell text of a row's entry; numbers use the decimal sign given.
  std::string CellText(int row, int tag, char decimal_sign) const;
  // Distance of a database entry from the user's position, when both are known.
  std::optional<double> DistanceKmOf(int position) const;

 private:
  void BuildSearchTexts();
  bool Less(int a, int b) const;

  const RepeaterDatabase& db_;
  std::string country_;
  std::string search_;
  std::optional<GeoPosition> position_;
  int sort_tag_ = kRepeaterTagId;
  bool descending_ = false;
  std::vector<int> index_;
  bool stale_ = true;
  char decimal_sign_ = '.';
  std::string haystack_;                // lower-cased search texts of every entry, joined
  std::vector<size_t> haystack_start_;  // entry i spans [start[i], start[i + 1])
  std::vector<double> distance_;        // per entry during a distance sort; < 0 unknown
};

}  // namespace varnholt
