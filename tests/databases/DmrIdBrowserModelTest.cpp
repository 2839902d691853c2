/*
 * Tests the DMR ID browser model and adding entries to a codeplug's contacts. The fixture fills a
 * DmrIdDatabase with five entries. Refresh filters them by a country item and a search text into
 * `model.index()`, which holds positions in `db.entries()`, and `sort.Click` followed by `Sort`
 * reorders that index. `Ids` turns the index back into IDs so each step can be compared. After
 * `Assign` replaces the entries, the test calls `Invalidate` before the next `Refresh`.
 */
#include <gtest/gtest.h>

#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "databases/DmrIdBrowserModel.h"
#include "harness/TestSupport.h"

namespace varnholt {
namespace {

// Builds a test entry. A negative `days` marks an ID as never heard, and in that case `order` is
// forced to 0, so Entry(1123, ...) gets days -1 and order 0.
DmrIdEntry Entry(int32_t id, const char* call, const char* name, const char* country, int32_t days = -1,
                 int32_t order = 0) {
  DmrIdEntry e = MakeDmrIdEntry(id);
  SetEntryText(e.callsign, call);
  SetEntryText(e.name, name);
  SetEntryText(e.country, country);
  e.last_heard_days = days;
  e.last_heard_order = days >= 0 ? order : 0;
  return e;
}

class BrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The data is chosen so filters and sorts can be told apart: 1001 and 1200 have names that
    // differ only in case up to byte 8 and their countries differ only in case, and both 1123 and
    // 3123 contain "123".
    db.Assign({Entry(1001, "B2", "zed abcdefghZ", "Spain", 2, 0), Entry(1123, "a1", "Łódź Ann", "Poland"),
               Entry(1200, "C3", "ZED ABCDEFGHa", "spain", 0, 1), Entry(2000, "D4", "Bo", "Chile", 0, 0),
               Entry(3123, "E5", "Cy", "Spain")});
  }
  // The index holds positions in `db.entries()`, not IDs, so each position is looked up to get the
  // ID the test compares.
  std::vector<int32_t> Ids() {
    std::vector<int32_t> ids;
    for (int32_t p : model.index()) ids.push_back(db.entries()[static_cast<size_t>(p)].id);
    return ids;
  }
  DmrIdDatabase db;
  DmrIdBrowserModel model;
};

TEST_F(BrowserTest, CountryAndSearchFilters) {
  struct Case {
    const char* country;
    const char* search;
    std::vector<int32_t> ids;
  };
  // Country items carry a trailing space, as `CountryItems` returns them. An empty country applies
  // no country filter: in the "123" case, 1123 (Poland) and 3123 (Spain) both match.
  const Case cases[] = {
      {"All ", "", {1001, 1123, 1200, 2000, 3123}},
      {"Spain ", "", {1001, 1200, 3123}},  // either spelling of the country
      {"", "123", {1123, 3123}},           // the ID
      {"All ", " ŁÓDŹ ", {1123}},          // any script, any case
      {"Spain ", "zed", {1001, 1200}},
      {"Spain ", "bo", {}},
      {"Atlantis ", "", {}},
      {"", "d4", {2000}},
  };
  for (const Case& c : cases) {
    model.Refresh(db, c.country, c.search);
    EXPECT_EQ(Ids(), c.ids) << c.country << "/" << c.search;
  }
  // With the Spain filter, `index()[1]` is 2, the position of 1200 in the whole database. Column 0
  // shows that position counted from one, padded to " 3".
  model.Refresh(db, "Spain ", "");
  // "No." shows the position in the whole database.
  EXPECT_EQ(DmrIdCellText(db.entries()[2], model.index()[1], 0), " 3");
  db.Assign({Entry(5, "X", "Newcomer", "Spain")});
  // The test marks the model stale after replacing the entries and before refreshing from them.
  model.Invalidate();
  model.Refresh(db, "", "newcomer");
  EXPECT_EQ(Ids(), (std::vector<int32_t>{5}));
}

TEST_F(BrowserTest, SortsByAnyColumn) {
  model.Refresh(db, "", "");
  struct Step {
    int click;
    std::vector<int32_t> ids;
  };
  // Clicking the sorted column again reverses the direction, and a newly clicked column starts
  // ascending. For the days column, ascending puts 2000 (0 days, order 0), 1200 (0, 1) and 1001
  // (2, 0) first, then the never-heard 1123 and 3123.
  const Step steps[] = {
      {2, {1123, 1001, 1200, 2000, 3123}},  // call sign, a-z without regard to case
      {2, {3123, 2000, 1200, 1001, 1123}},  // the same column again: descending
      {3, {2000, 3123, 1200, 1001, 1123}},  // name: "...a" before "...Z" past 8 bytes; Ł after Z
      {1, {1001, 1123, 1200, 2000, 3123}},
      {1, {3123, 2000, 1200, 1123, 1001}},
      // Heard IDs first by days then order, the others after them by ID in the same direction.
      {kDaysLhTag, {2000, 1200, 1001, 1123, 3123}},
      {kDaysLhTag, {1001, 1200, 2000, 3123, 1123}},
  };
  for (const Step& s : steps) {
    model.sort.Click(s.click);
    model.Sort(db);
    EXPECT_EQ(Ids(), s.ids) << s.click << (model.sort.descending ? " descending" : "");
  }
  // The days column shows the stored days for a heard entry (1001 has 2) and nothing for 1123,
  // which was never heard.
  EXPECT_EQ(DmrIdCellText(db.entries()[0], 0, kDaysLhTag), "2");
  EXPECT_EQ(DmrIdCellText(db.entries()[1], 1, kDaysLhTag), "");
}

TEST_F(BrowserTest, TitlesAndCountryItems) {
  // The third argument picks the plain total or the "2 of 5 selected" form.
  EXPECT_EQ(DmrIdTitle(5, 0, true), "DMR Ham Database   5 ");
  EXPECT_EQ(DmrIdTitle(5, 2, false), "DMR Ham Database  2 of 5 selected ");
  // "All " comes first, then each country once in sorted order, with "Spain" and "spain" merged
  // into one item.
  EXPECT_EQ(CountryItems(db), (std::vector<std::string>{"All ", "Chile ", "Poland ", "Spain "}));
}

TEST(DmrIdToContacts, NamesIdsAndPlaceInFrontOfTheSameId) {
  Workspace workspace;
  test::LoadBlank(workspace, kMD380);
  Codeplug& slot = *workspace.Slot(0);
  DmrIdEntry alpha = Entry(1234567, "Q9ZZ", "Alpha Bravo", "X");
  DmrIdEntry bare = Entry(7654321, "Q9ZY", "", "X");
  ASSERT_EQ(AddEntriesToContacts(slot, {&alpha, &bare}), 2);
  // The two new contacts are the last two, so `base` is the first of them. Each contact is named
  // by its call sign plus the first word of the name, or the call sign alone when the name is
  // empty.
  const int base = CountContacts(slot) - 2;
  EXPECT_EQ(ContactName(slot, base, false), u"Q9ZZ Alpha");
  EXPECT_EQ(ContactId(slot, base), 1234567u);
  EXPECT_EQ(ContactCallType(slot, base), static_cast<uint32_t>(kPrivateCall));
  EXPECT_EQ(ContactName(slot, base + 1, false), u"Q9ZY");

  DmrIdEntry again = Entry(7654321, "Q9ZY", "Yankee Zulu", "X");
  // Adding an ID that is already present inserts the new contact directly in front of the old one,
  // which moves from base + 1 to base + 2.
  ASSERT_EQ(AddEntriesToContacts(slot, {&again}), 1);
  EXPECT_EQ(ContactName(slot, base + 1, false), u"Q9ZY Yankee");
  EXPECT_EQ(ContactName(slot, base + 2, false), u"Q9ZY");
}

}  // namespace
}  // namespace varnholt
