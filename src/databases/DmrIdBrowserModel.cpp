/*
 * Turns a DMR ID database into the rows the browser shows. Each entry's searchable texts are
 * lowered once into a haystack. A refresh then filters database positions by search hit and by
 * country into index_, and a sort reorders that index by the chosen column. Countries are kept
 * once per stored spelling in lowered_countries_, and country_of_ maps each entry to its spelling,
 * so the country filter compares numbers per entry. Refresh rebuilds the haystack itself whenever
 * its size differs from the database's, so an invalidated model builds it again on the next
 * refresh.
 */
#include "databases/DmrIdBrowserModel.h"

#include <charconv>
#include <cstring>
#include <unordered_map>

#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "databases/DatabaseText.h"
#include "support/Translate.h"

namespace varnholt {

namespace {
// The first item of the country selector, shown in the person's language.
constexpr const char* kAllCountriesItem = VN("Caption", "All ");
}  // namespace

// Built once, on the first call. The second member is the tag that DmrIdCellText and Sort switch
// on, so "Days LH" sits fifth on screen but keeps tag 7.
const std::vector<DmrIdColumn>& DmrIdColumns() {
  static const std::vector<DmrIdColumn> columns = {
      {VN("Caption", "No."), 0},          {VN("Caption", "DMR ID"), 1},  {VN("Caption", "Callsign"), 2},
      {VN("Caption", "Name"), 3},         {VN("Caption", "Days LH"), 7}, {VN("Caption", "Town/City"), 4},
      {VN("Caption", "County/State"), 5}, {VN("Caption", "Country"), 6},
  };
  return columns;
}

std::string DmrIdCellText(const DmrIdEntry& e, int position, int tag) {
  switch (tag) {
    case 0:
      // Rows are numbered from 1 with a leading blank: position 0 reads " 1".
      return " " + std::to_string(position + 1);
    case 1:
      return std::to_string(e.id);
    case 2:
      return std::string(EntryText(e.callsign));
    case 3:
      return std::string(EntryText(e.name));
    case 4:
      return std::string(EntryText(e.city));
    case 5:
      return std::string(EntryText(e.state));
    case 6:
      return std::string(EntryText(e.country));
    case kDaysLhTag:
      // A negative day count marks an ID never heard, shown as an empty cell.
      return e.last_heard_days >= 0 ? std::to_string(e.last_heard_days) : std::string();
    default:
      return {};
  }
}

void DmrIdBrowserModel::BuildHaystack(const DmrIdDatabase& db) {
  // Each entry adds, in this order, its ID in digits, callsign, name, city, state and lowered
  // country. country_of_ is filled by database position, the same position the filter in Refresh
  // reads.
  haystack_.Clear();
  country_of_.assign(db.size(), 0);
  lowered_countries_.clear();
  // Keys are views into the database's own country fields, which outlive this loop, so there is
  // one index per distinct stored spelling.
  std::unordered_map<std::string_view, uint32_t> country_ids;  // by the stored spelling
  std::vector<std::string> spellings;
  spellings.reserve(256);
  char digits[16];
  const auto& entries = db.entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    const DmrIdEntry& e = entries[i];
    haystack_.BeginEntry();
    haystack_.AddField(
        std::string_view(digits, static_cast<size_t>(std::to_chars(digits, digits + 16, e.id).ptr - digits)));
    const std::string_view country = EntryText(e.country);
    // A spelling seen first gets the next index and its lowered form; later entries with the same
    // spelling reuse both.
    auto [it, fresh] = country_ids.try_emplace(country, static_cast<uint32_t>(lowered_countries_.size()));
    if (fresh) lowered_countries_.push_back(LowerUtf8(country));
    country_of_[i] = it->second;
    for (std::string_view f : {EntryText(e.callsign), EntryText(e.name), EntryText(e.city), EntryText(e.state)}) {
      // Plain ASCII is lowered in place; only other text needs the full mapping.
      bool ascii = true;
      for (char c : f) ascii &= static_cast<unsigned char>(c) < 0x80;
      if (ascii) {
        char buf[kDatabaseTextSize];
        // ASCII capitals move up by 32 to lower case, e.g. 'D' (68) becomes 'd' (100).
        for (size_t k = 0; k < f.size(); ++k) buf[k] = f[k] >= 'A' && f[k] <= 'Z' ? static_cast<char>(f[k] + 32) : f[k];
        haystack_.AddField(std::string_view(buf, f.size()));
      } else {
        haystack_.AddField(LowerUtf8(f));
      }
    }
    haystack_.AddField(lowered_countries_[it->second]);
    haystack_.EndEntry();
  }
}

void DmrIdBrowserModel::TakePrepared(DmrIdBrowserModel& other) {
  // Moves the other model's search data in and clears that model's haystack, so it rebuilds before
  // its own next refresh. index_, hit_ and sort stay as they were.
  haystack_ = std::move(other.haystack_);
  country_starts_ = std::move(other.country_starts_);
  lowered_countries_ = std::move(other.lowered_countries_);
  country_of_ = std::move(other.country_of_);
  other.Invalidate();
}

void DmrIdBrowserModel::Refresh(const DmrIdDatabase& db, const std::string& country, const std::string& search) {
  // The size mismatch is the rebuild trigger: an invalidated haystack is empty, so any non-empty
  // database rebuilds it.
  if (haystack_.size() != db.size()) BuildHaystack(db);
  std::string f = LowerUtf8(TrimView(country));
  // Both the literal "all" and the translated first selector item mean no country filter. The
  // trailing blank of selector items is trimmed away before comparing.
  if (f == "all" || (!f.empty() && f == LowerUtf8(TrimView(Translate("Caption", kAllCountriesItem))))) f.clear();
  std::string t = LowerUtf8(TrimView(search));
  std::erase_if(t, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
  // The country becomes an index once, so the walk compares numbers.
  int64_t wanted = -1;
  if (!f.empty()) {
    wanted = -2;  // a country nobody has
    for (size_t i = 0; i < lowered_countries_.size(); ++i)
      if (lowered_countries_[i] == f) {
        wanted = static_cast<int64_t>(i);
        break;
      }
  }
  // Fills hit_ for the lowered search text; the filter below reads it by database position.
  haystack_.Find(t, hit_);
  // Several spellings of one country lower to the same text: match by text, not by index.
  std::vector<uint8_t> country_match;
  if (wanted >= 0) {
    country_match.assign(lowered_countries_.size(), 0);
    // Example: stored "Germany" and "GERMANY" get indices 0 and 1, but both lower to "germany".
    // Both are marked, so a filter for either keeps the entries of both.
    for (size_t i = 0; i < lowered_countries_.size(); ++i) country_match[i] = lowered_countries_[i] == f;
  }
  FilterIndex(
      db.entries(),
      [&](const DmrIdEntry&, size_t i) {
        if (!hit_[i]) return false;
        // -1 means no country filter; -2 means a country no entry has, so nothing passes.
        if (wanted == -1) return true;
        if (wanted == -2) return false;
        return country_match[country_of_[i]] != 0;
      },
      index_);
  // Sort runs on every refresh, so the filtered index always follows the current sort column.
  Sort(db);
}

void DmrIdBrowserModel::Sort(const DmrIdDatabase& db) {
  const auto& e = db.entries();
  auto text = [&](auto member) {
    // Yields a key function that reads the given text member of the entry at a position.
    return [&e, member](int32_t p) { return EntryText(e[static_cast<size_t>(p)].*member); };
  };
  switch (sort.tag) {
    case 2:
      SortIndexByText(index_, text(&DmrIdEntry::callsign), sort.descending);
      break;
    case 3:
      SortIndexByText(index_, text(&DmrIdEntry::name), sort.descending);
      break;
    case 4:
      SortIndexByText(index_, text(&DmrIdEntry::city), sort.descending);
      break;
    case 5:
      SortIndexByText(index_, text(&DmrIdEntry::state), sort.descending);
      break;
    case 6:
      SortIndexByText(index_, text(&DmrIdEntry::country), sort.descending);
      break;
    case kDaysLhTag: {
      // Heard IDs first by (days, order) in the chosen direction; then the rest by ID.
      auto heard_end = std::stable_partition(index_.begin(), index_.end(),
                                             [&](int32_t p) { return e[static_cast<size_t>(p)].last_heard_days >= 0; });
      std::vector<int32_t> heard(index_.begin(), heard_end);
      std::vector<int32_t> rest(heard_end, index_.end());
      SortIndexByNumber(
          heard,
          [&](int32_t p) {
            const DmrIdEntry& x = e[static_cast<size_t>(p)];
            // Days fill the high 32 bits and the order the low ones, so days decide first: days 3
            // order 5 gives 3·2^32+5, which is below days 4 order 0.
            return (static_cast<int64_t>(x.last_heard_days) << 32) | static_cast<uint32_t>(x.last_heard_order);
          },
          sort.descending);
      SortIndexByNumber(
          rest, [&](int32_t p) { return e[static_cast<size_t>(p)].id; }, sort.descending);
      // Heard positions are written back at the front and the rest after them, whichever direction
      // is chosen.
      std::copy(heard.begin(), heard.end(), index_.begin());
      std::copy(rest.begin(), rest.end(), index_.begin() + static_cast<ptrdiff_t>(heard.size()));
      break;
    }
    default:
      // The database is held in ID order, so positions order like IDs.
      if (sort.descending)
        std::sort(index_.begin(), index_.end(), std::greater<>());
      else
        std::sort(index_.begin(), index_.end());
      break;
  }
}

// A selection of zero or less shows only the count.
std::string DmrIdTitle(int count, int selected, bool on_refresh) {
  // After a refresh the title has one blank more after its name.
  if (selected <= 0)
    return FormatText(
        on_refresh ? VT("DmrIdBrowser", "DMR Ham Database   %1 ") : VT("DmrIdBrowser", "DMR Ham Database  %1 "),
        {std::to_string(count)});
  return FormatText(on_refresh ? VT("DmrIdBrowser", "DMR Ham Database   %1 of %2 selected ")
                               : VT("DmrIdBrowser", "DMR Ham Database  %1 of %2 selected "),
                    {std::to_string(selected), std::to_string(count)});
}

std::vector<std::string> CountryItems(const DmrIdDatabase& db) {
  std::vector<std::string> items{Translate("Caption", kAllCountriesItem)};
  // The appended blank is trimmed again by Refresh, so a picked item still matches its country.
  for (const std::string& c : db.Countries()) items.push_back(c + " ");
  return items;
}

int AddEntriesToContacts(Codeplug& slot, const std::vector<const DmrIdEntry*>& entries) {
  int added = 0;
  for (const DmrIdEntry* e : entries) {
    uint8_t record[kContactRecordSize];
    std::memset(record, 0, sizeof record);
    // Only 24 bits of the ID go into the record, stored low byte first: 2621001 (0x27FE49) becomes
    // 0x49, 0xFE, 0x27.
    const uint32_t id = static_cast<uint32_t>(e->id) & 0xFFFFFF;
    record[0] = static_cast<uint8_t>(id);
    record[1] = static_cast<uint8_t>(id >> 8);
    record[2] = static_cast<uint8_t>(id >> 16);
    record[3] = 0xC2;  // private call, bits 6 and 7 set
    std::string_view first = TrimView(EntryText(e->name));
    // Keeps the first word of the name: "John Smith" with callsign "DL1ABC" gives "DL1ABC John".
    // An empty name leaves only the callsign.
    first = TrimView(first.substr(0, first.find(' ')));
    std::string name(EntryText(e->callsign));
    if (!first.empty()) name += " " + std::string(first);
    WriteNameField(record + kContactNameOffset, Utf8ToUtf16(name));
    // A contact with the same ID: the new one goes in front of it.
    int position = -1;
    const int capacity = ContactCapacity(slot);
    for (int i = 0; i < capacity; ++i) {
      const uint8_t* r = ContactRecord(slot, i);
      const uint16_t unit = static_cast<uint16_t>(r[kContactNameOffset] | (r[kContactNameOffset + 1] << 8));
      // A first name unit of 0x0000 or 0xFFFF marks an empty slot, which is skipped before its ID
      // is compared.
      if (unit == 0x0000 || unit == 0xFFFF) continue;
      if (ContactId(slot, i) == id) {
        position = i;
        break;
      }
    }
    // The position is -1 when no contact holds the ID. A negative result from AddContact ends the
    // loop, so added counts only contacts actually stored.
    if (AddContact(slot, position, record) < 0) break;
    ++added;
  }
  return added;
}

}  // namespace varnholt
