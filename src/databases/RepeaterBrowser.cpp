/*
 * Builds the repeater list view from the database without any widgets. The setters store a
 * trimmed, lower-cased country filter and search text, and the sort column and direction. Refresh
 * turns these into index_, a list of database positions: it rebuilds the joined search texts when
 * needed, keeps only entries that match both filters, and then sorts them. CellText, IdOf and
 * PositionOf then map a view row back to its database entry. Call Refresh after any setter and
 * before reading rows; until then index_ still reflects the old settings.
 */
#include "databases/RepeaterBrowser.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "codeplug/Encodings.h"
#include "support/Translate.h"

namespace varnholt {

namespace {

// Only the ASCII letters A to Z are folded; every other byte, including each byte of a UTF-8
// sequence, is left unchanged.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Strips control bytes and blanks from both ends, so "  All " becomes "all".
std::string LowerTrimmed(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  std::string out(s);
  for (char& c : out) c = Lower(c);
  return out;
}

// Texts compare as bytes with the letters a to z folded.
int CompareText(std::string_view a, std::string_view b) {
  // Compares the shared prefix first, then length: "abc" against "ABCD" has an equal prefix of 3,
  // so the shorter text sorts first and the result is -1.
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(Lower(a[i])), y = static_cast<unsigned char>(Lower(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

template <typename T>
int Compare(T a, T b) {
  // Only operator< is used, so any pair where neither value is less than the other gives 0.
  return a < b ? -1 : b < a ? 1 : 0;
}

}  // namespace

const std::vector<RepeaterColumn>& RepeaterColumns() {
  // Built once on the first call. kRepeaterTagTimeSlot and kRepeaterTagAssigned have no column
  // here, although Less and CellText both handle them.
  static const std::vector<RepeaterColumn> columns = {
      {VN("Caption", "No."), kRepeaterTagNumber},
      {VN("Caption", "DMR ID"), kRepeaterTagId},
      {VN("Caption", "Callsign"), kRepeaterTagCallsign},
      {VN("Caption", "Tx MHz"), kRepeaterTagTx},
      {VN("Caption", "Offset MHz"), kRepeaterTagOffset},
      {VN("Caption", "Rx MHz"), kRepeaterTagRx},
      {VN("Caption", "Colour code"), kRepeaterTagColourCode},
      {VN("Caption", "Town/City"), kRepeaterTagCity},
      {VN("Caption", "County/State"), kRepeaterTagState},
      {VN("Caption", "Country"), kRepeaterTagCountry},
      {VN("Caption", "km"), kRepeaterTagDistance},
      {VN("Caption", "Trustee"), kRepeaterTagTrustee},
      {VN("Caption", "IP site connect"), kRepeaterTagNetwork},
      {VN("Caption", "Latitude"), kRepeaterTagLatitude},
      {VN("Caption", "Longitude"), kRepeaterTagLongitude},
  };
  return columns;
}

std::string RepeaterListTitle(int items, int selected) {
  // A selection of zero or less gives the short title, which shows only the item count.
  if (selected <= 0) return FormatText(VT("RepeaterBrowser", "DMR amateur repeater list %1 "), {std::to_string(items)});
  return FormatText(VT("RepeaterBrowser", "DMR amateur repeater list  %1 of %2 selected "),
                    {std::to_string(selected), std::to_string(items)});
}

void RepeaterBrowser::SetCountryFilter(std::string_view text) {
  // Both the literal English "all" and the translated "All " caption clear the filter, so an empty
  // country_ means no country filter.
  country_ = LowerTrimmed(text);
  // The selector shows "All " in the person's language; the English word is taken as well.
  if (country_ == "all" || (!country_.empty() && country_ == LowerTrimmed(Translate("Caption", kAllCountries))))
    country_.clear();
}

void RepeaterBrowser::SetSearchText(std::string_view text) {
  search_ = LowerTrimmed(text);
}

void RepeaterBrowser::ClickColumn(int tag) {
  // A second click on the sort column only flips the direction; the sort column itself stays the
  // same.
  if (tag == sort_tag_) {
    descending_ = !descending_;
  } else {
    sort_tag_ = tag;
    descending_ = false;
  }
}

int32_t RepeaterBrowser::IdOf(int row) const {
  int p = PositionOf(row);
  // A row outside the view gives ID 0.
  return p < 0 ? 0 : db_[static_cast<size_t>(p)].id;
}

// Joins the lower-cased fields of every entry into one string, ending each field with '\x01'.
// haystack_start_ gets one offset per entry plus a final end offset, so Refresh can read entry i
// as the range from start[i] to start[i + 1].
void RepeaterBrowser::BuildSearchTexts() {
  haystack_.clear();
  haystack_start_.clear();
  haystack_start_.reserve(db_.size() + 1);
  char buf[64];
  auto add = [this](std::string_view s) {
    for (char c : s) haystack_ += Lower(c);
    haystack_ += '\x01';  // a search text never holds it, so no match runs across two texts
  };
  for (const auto& e : db_.entries()) {
    haystack_start_.push_back(haystack_.size());
    std::snprintf(buf, sizeof buf, "%d", e.id);
    add(buf);
    add(EntryText(e.callsign));
    add(EntryText(e.city));
    add(EntryText(e.state));
    add(EntryText(e.country));
    add(EntryText(e.assigned));
    add(EntryText(e.time_slot));
    add(EntryText(e.trustee));
    add(EntryText(e.map_info));
    add(EntryText(e.network));
    // Frequencies are found as written with a full stop, and with the preferred sign.
    for (double mhz : {e.frequency / 1000000.0, e.offset / 1000000.0}) {
      add(FormatDecimal(mhz, 5));
      // With ',' as the preferred sign, each frequency is added a second time using that sign, so
      // either way of typing it matches.
      if (decimal_sign_ != '.') add(FormatDecimal(mhz, 5, decimal_sign_));
    }
    std::snprintf(buf, sizeof buf, "%d", e.colour_code);
    add(buf);
  }
  haystack_start_.push_back(haystack_.size());
  stale_ = false;
}

std::optional<double> RepeaterBrowser::DistanceKmOf(int position) const {
  // Returns nothing when no user position is set or when the position is outside the database.
  if (!position_ || position < 0 || static_cast<size_t>(position) >= db_.size()) return std::nullopt;
  const auto& e = db_[static_cast<size_t>(position)];
  if (!HasCoordinates(e)) return std::nullopt;
  return DistanceKm(*position_, GeoPosition{e.latitude, e.longitude});
}

bool RepeaterBrowser::Less(int pa, int pb) const {
  const auto& a = db_[static_cast<size_t>(pa)];
  const auto& b = db_[static_cast<size_t>(pb)];
  // c is negative, zero or positive like a three-way compare. Equal keys return false in both
  // directions, so stable_sort keeps those entries in database (ID) order.
  int c = 0;
  switch (sort_tag_) {
    case kRepeaterTagCallsign:
      c = CompareText(EntryText(a.callsign), EntryText(b.callsign));
      break;
    case kRepeaterTagTx:
      c = Compare(a.frequency, b.frequency);
      break;
    case kRepeaterTagOffset:
      c = Compare(a.offset, b.offset);
      break;
    case kRepeaterTagRx:
      // The sum is done in 64 bits, because a negative offset added to the frequency gives the
      // receive frequency shown in the Rx column.
      c = Compare(static_cast<int64_t>(a.frequency) + a.offset, static_cast<int64_t>(b.frequency) + b.offset);
      break;
    case kRepeaterTagColourCode:
      c = Compare(a.colour_code, b.colour_code);
      break;
    case kRepeaterTagTimeSlot:
      c = CompareText(EntryText(a.time_slot), EntryText(b.time_slot));
      break;
    case kRepeaterTagCity:
      c = CompareText(EntryText(a.city), EntryText(b.city));
      break;
    case kRepeaterTagState:
      c = CompareText(EntryText(a.state), EntryText(b.state));
      break;
    case kRepeaterTagCountry:
      c = CompareText(EntryText(a.country), EntryText(b.country));
      break;
    case kRepeaterTagAssigned:
      c = CompareText(EntryText(a.assigned), EntryText(b.assigned));
      break;
    case kRepeaterTagTrustee:
      c = CompareText(EntryText(a.trustee), EntryText(b.trustee));
      break;
    case kRepeaterTagNetwork:
      c = CompareText(EntryText(a.network), EntryText(b.network));
      break;
    case kRepeaterTagLatitude:
      c = Compare(a.latitude, b.latitude);
      break;
    case kRepeaterTagLongitude:
      c = Compare(a.longitude, b.longitude);
      break;
    case kRepeaterTagDistance: {
      // Unknown distances come last in both directions.
      double da = distance_[static_cast<size_t>(pa)], dbb = distance_[static_cast<size_t>(pb)];
      // This returns before the descending flip, so an entry with a known distance always comes
      // before an unknown one. With da = 3.2 and dbb = -1, a comes first in either direction.
      if ((da < 0) != (dbb < 0)) return dbb < 0;
      if (da < 0) return false;
      c = Compare(da, dbb);
      break;
    }
    // The Number and ID columns, and any unlisted tag, sort by ID.
    default:
      c = Compare(a.id, b.id);
      break;
  }
  return descending_ ? c > 0 : c < 0;
}

void RepeaterBrowser::Refresh() {
  // The texts are also rebuilt when the database size has changed without a call to
  // DatabaseChanged. Without that, haystack_start_[i + 1] could read past its end.
  if (stale_ || haystack_start_.size() != db_.size() + 1) BuildSearchTexts();
  index_.clear();
  index_.reserve(db_.size());
  const size_t n = db_.size();
  for (size_t i = 0; i < n; ++i) {
    const auto& e = db_[i];
    if (!country_.empty()) {
      std::string_view c = EntryText(e.country);
      // The country must match in length and in every case-folded byte; country_ is already lower
      // case.
      if (c.size() != country_.size()) continue;
      bool same = true;
      for (size_t k = 0; k < c.size() && same; ++k) same = Lower(c[k]) == country_[k];
      if (!same) continue;
    }
    if (!search_.empty()) {
      const char* hay = haystack_.data() + haystack_start_[i];
      size_t len = haystack_start_[i + 1] - haystack_start_[i];
      // The search is a substring search inside this entry's range only. The '\x01' field ends
      // stop a match from joining two fields.
      if (!memmem(hay, len, search_.data(), search_.size())) continue;
    }
    index_.push_back(static_cast<int>(i));
  }
  if (sort_tag_ == kRepeaterTagDistance) {
    // Sized to the whole database and indexed by position. Only the entries that passed the
    // filters get a computed distance; all others keep -1, meaning unknown.
    distance_.assign(n, -1.0);
    for (int p : index_) distance_[static_cast<size_t>(p)] = DistanceKmOf(p).value_or(-1.0);
  }
  // Database order is ID order: when the sort is by ID it is already done.
  if (sort_tag_ == kRepeaterTagNumber || sort_tag_ == kRepeaterTagId) {
    if (descending_) std::reverse(index_.begin(), index_.end());
  } else {
    std::stable_sort(index_.begin(), index_.end(), [this](int a, int b) { return Less(a, b); });
  }
}

std::string RepeaterBrowser::CellText(int row, int tag, char sign) const {
  int p = PositionOf(row);
  if (p < 0) return {};
  const auto& e = db_[static_cast<size_t>(p)];
  char buf[64];
  switch (tag) {
    case kRepeaterTagNumber:
      // The Number column shows the database position plus one, with a leading blank, not the view
      // row.
      std::snprintf(buf, sizeof buf, " %d", p + 1);
      return buf;
    case kRepeaterTagId:
      return std::to_string(e.id);
    case kRepeaterTagCallsign:
      return std::string(EntryText(e.callsign));
    case kRepeaterTagTx:
      // A frequency below 1 Hz means the entry has none, so the cell is left empty.
      return e.frequency < 1 ? std::string() : FormatDecimal(e.frequency / 1000000.0, 5, sign, 10);
    case kRepeaterTagOffset:
      // An offset of zero is shown as an empty cell.
      return e.offset == 0 ? std::string() : FormatDecimal(e.offset / 1000000.0, 3, sign, 7, true);
    case kRepeaterTagRx:
      return e.frequency < 1 ? std::string()
                             : FormatDecimal((static_cast<double>(e.frequency) + e.offset) / 1000000.0, 5, sign, 10);
    case kRepeaterTagColourCode:
      // The colour code is right-aligned to two characters.
      std::snprintf(buf, sizeof buf, "%2d", e.colour_code);
      return buf;
    case kRepeaterTagTimeSlot:
      return std::string(EntryText(e.time_slot));
    case kRepeaterTagCity:
      return std::string(EntryText(e.city));
    case kRepeaterTagState:
      return std::string(EntryText(e.state));
    case kRepeaterTagCountry:
      return std::string(EntryText(e.country));
    case kRepeaterTagAssigned:
      return std::string(EntryText(e.assigned));
    case kRepeaterTagTrustee:
      return std::string(EntryText(e.trustee));
    case kRepeaterTagNetwork:
      return std::string(EntryText(e.network));
    case kRepeaterTagLatitude:
      return HasCoordinates(e) ? FormatDecimal(e.latitude, 6, sign, 10) : std::string();
    case kRepeaterTagLongitude:
      return HasCoordinates(e) ? FormatDecimal(e.longitude, 6, sign, 11) : std::string();
    case kRepeaterTagDistance: {
      auto d = DistanceKmOf(p);
      return d ? FormatDecimal(*d, 1, sign) : std::string();
    }
    default:
      return {};
  }
}

}  // namespace varnholt
