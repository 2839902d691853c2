// The machinery of a database browser, without widgets: a view index (positions into an entry
// vector) that a filter fills and a sort orders, and the sort state a column click changes.
//
// A browser over some entry type supplies a filter predicate and a sort key per column; this
// header does the rest fast enough for a few hundred thousand entries: text keys are compared
// through an 8-byte case-folded prefix first, so most comparisons touch no text.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varnholt {

// Sort state of a list: the tag of the sorted column and the direction.
struct BrowserSort {
  int tag = 1;
  bool descending = false;
  // A click on a column header: the same column flips the direction, another sorts ascending.
  void Click(int column_tag) {
    if (column_tag == tag) {
      descending = !descending;
    } else {
      tag = column_tag;
      descending = false;
    }
  }
};

inline char FoldAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

// Compares without regard to the case of the letters a to z, byte by byte otherwise.
inline int CompareFolded(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(FoldAscii(a[i]));
    const auto y = static_cast<unsigned char>(FoldAscii(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// The first eight folded bytes as a number that orders like CompareFolded does.
inline uint64_t FoldedPrefix(std::string_view s) {
  uint64_t key = 0;
  for (size_t i = 0; i < 8; ++i) key = (key << 8) | (i < s.size() ? static_cast<unsigned char>(FoldAscii(s[i])) : 0u);
  return key;
}

// Keeps, in vector order, the positions of the entries `keep` accepts.
template <class Entry, class Keep>
void FilterIndex(const std::vector<Entry>& entries, Keep keep, std::vector<int32_t>& index) {
  index.clear();
  if (index.capacity() < entries.size()) index.reserve(entries.size() + 1000);
  for (size_t i = 0; i < entries.size(); ++i)
    if (keep(entries[i], i)) index.push_back(static_cast<int32_t>(i));
}

// Orders the index by a text key (case of a-z ignored). TextOf(position) -> string_view.
// The first 32 folded bytes become four numbers, which order every text of a database field
// (at most 31 bytes) exactly; longer texts fall back to a full comparison on a tie.
template <class TextOf>
void SortIndexByText(std::vector<int32_t>& index, TextOf text_of, bool descending) {
  struct Keyed {
    uint64_t k[4];
    int32_t position;
  };
  std::vector<Keyed> keyed(index.size());
  for (size_t i = 0; i < index.size(); ++i) {
    const std::string_view t = text_of(index[i]);
    Keyed& x = keyed[i];
    for (size_t w = 0; w < 4; ++w) x.k[w] = FoldedPrefix(t.size() > w * 8 ? t.substr(w * 8) : std::string_view());
    x.position = index[i];
  }
  auto less = [&](const Keyed& a, const Keyed& b) {
    for (size_t w = 0; w < 4; ++w)
      if (a.k[w] != b.k[w]) return a.k[w] < b.k[w];
    const std::string_view x = text_of(a.position);
    const std::string_view y = text_of(b.position);
    if (x.size() <= 32 && y.size() <= 32) return false;
    return CompareFolded(x.size() > 32 ? x.substr(32) : std::string_view(),
                         y.size() > 32 ? y.substr(32) : std::string_view()) < 0;
  };
  if (descending)
    std::sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) { return less(b, a); });
  else
    std::sort(keyed.begin(), keyed.end(), less);
  for (size_t i = 0; i < index.size(); ++i) index[i] = keyed[i].position;
}

// Orders the index by a numeric key. KeyOf(position) -> an integer or a floating value.
template <class KeyOf>
void SortIndexByNumber(std::vector<int32_t>& index, KeyOf key_of, bool descending) {
  using Key = decltype(key_of(int32_t{}));
  std::vector<std::pair<Key, int32_t>> keyed(index.size());
  for (size_t i = 0; i < index.size(); ++i) keyed[i] = {key_of(index[i]), index[i]};
  if (descending)
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return b.first < a.first; });
  else
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < index.size(); ++i) index[i] = keyed[i].second;
}

// A lower-cased search text per entry, laid end to end so one pass finds every entry that
// contains a needle. Fields are joined with 0x01 and entries end with 0x02, so a match never
// spans two fields.
class SearchHaystack {
 public:
  void Clear() {
    text_.clear();
    starts_.clear();
  }
  // Call once per entry, in order, with the entry's search fields already lower-cased.
  void BeginEntry() { starts_.push_back(static_cast<uint32_t>(text_.size())); }
  void AddField(std::string_view field) {
    text_.append(field);
    text_ += '\x01';
  }
  void EndEntry() { text_.back() = '\x02'; }
  size_t size() const { return starts_.size(); }
  // Marks hit[i] for every entry whose fields contain the needle.
  void Find(std::string_view needle, std::vector<uint8_t>& hit) const {
    hit.assign(starts_.size(), needle.empty() ? 1 : 0);
    if (needle.empty() || starts_.empty()) return;
    const std::boyer_moore_horspool_searcher searcher(needle.begin(), needle.end());
    auto from = text_.begin();
    while (true) {
      auto found = std::search(from, text_.end(), searcher);
      if (found == text_.end()) break;
      const auto pos = static_cast<uint32_t>(found - text_.begin());
      const size_t entry =
          static_cast<size_t>(std::upper_bound(starts_.begin(), starts_.end(), pos) - starts_.begin()) - 1;
      hit[entry] = 1;
      if (entry + 1 >= starts_.size()) break;
      from = text_.begin() + starts_[entry + 1];
    }
  }

 private:
  std::string text_;
  std::vector<uint32_t> starts_;
};

}  // namespace varnholt
