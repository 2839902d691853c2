// The repeater list's filter, search, sort, cell texts, and positions with distances.
#include <gtest/gtest.h>

#include <cstdio>

#include "codeplug/DtmfBlock.h"
#include "codeplug/Encodings.h"
#include "databases/RepeaterBrowser.h"
#include "databases/RepeaterLocation.h"
#include "harness/TestSupport.h"

namespace varnholt {
namespace {

// Each test starts from four repeaters with deliberate quirks: a lower-case call sign in Berlin, a
// lower-case country in Hamburg, and Paris with offset 0 and position 0/0.
class RepeaterBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db.ImportRepeaterText(
        "num;dmrid;callsign;qrg;shift;cc;mix;ctcss;net;city;cnty;country;ctry;lat;lon;longcall\n"
        "1;262100;db0ber;438.5;-7.6;1;;;BM;Berlin;BE;Germany;DE;52.52;13.40;\n"
        "2;262123;DB0HAM;439.1;-7.6;2;;;BM;Hamburg;HH;germany;DE;53.55;9.99;\n"
        "3;235001;GB7LO;439.5;-9;3;;;BM;London;LDN;United Kingdom;UK;51.51;-0.13;\n"
        "4;208001;F5ZZZ;439.2;0;4;;;BM;Paris;IDF;France;FR;0;0;\n");
    ASSERT_EQ(db.size(), 4u);
  }
  // Reads IDs in display order, so a comparison checks both which repeaters are shown and their
  // order.
  std::vector<int32_t> Ids() {
    std::vector<int32_t> ids;
    for (int r = 0; r < browser.rows(); ++r) ids.push_back(browser.IdOf(r));
    return ids;
  }
  RepeaterDatabase db;
  // Declared after db, so db is built first, because members are initialised in declaration order.
  RepeaterBrowser browser{db};
};

TEST_F(RepeaterBrowserTest, CountryFilterAndSearch) {
  struct Case {
    const char* country;
    const char* search;
    std::vector<int32_t> ids;
  };
  // Expected IDs are in ascending ID order, the browser's order before any column is clicked;
  // "438,5" finds nothing with the default full-stop sign.
  const Case cases[] = {
      {"All ", "", {208001, 235001, 262100, 262123}},
      {"Germany ", "", {262100, 262123}},  // the country matches whatever its case
      {"All ", "123", {262123}},
      {"All ", "438.5", {262100}},
      {"All ", "438,5", {}},
      {"All ", "  HAMBURG ", {262123}},
      {"All ", "-7.60000", {262100, 262123}},
      {"Germany", "lon", {}},
      {"All ",
       "ber\x01"
       "bm",
       {}},  // never runs across two texts
  };
  for (const Case& c : cases) {
    browser.SetCountryFilter(c.country);
    browser.SetSearchText(c.search);
    browser.Refresh();
    EXPECT_EQ(Ids(), c.ids) << c.country << "/" << c.search;
  }
  // Filtered, "No." shows the place in the whole database.
  browser.SetCountryFilter("Germany ");
  browser.SetSearchText("");
  browser.Refresh();
  // Berlin is first in the filtered list but third in the whole database by ID, after 208001 and
  // 235001, hence " 3".
  EXPECT_EQ(browser.CellText(0, kRepeaterTagNumber, '.'), " 3");
}

TEST_F(RepeaterBrowserTest, SortByColumnsAndDistance) {
  // The call sign sort ignores case, so db0ber sorts as DB0BER; a second click on the same column
  // reverses the order.
  browser.ClickColumn(kRepeaterTagCallsign);
  browser.Refresh();
  EXPECT_EQ(Ids(), (std::vector<int32_t>{262100, 262123, 208001, 235001}));  // DB0BER before DB0HAM, F5, GB7
  browser.ClickColumn(kRepeaterTagCallsign);
  browser.Refresh();
  EXPECT_EQ(Ids(), (std::vector<int32_t>{235001, 208001, 262123, 262100}));
  browser.ClickColumn(kRepeaterTagTx);
  EXPECT_FALSE(browser.descending());
  // Nearest first from Hamburg; Paris has no coordinates and stays last both ways.
  browser.SetPosition(GeoPosition{53.55, 9.99});
  browser.ClickColumn(kRepeaterTagDistance);
  browser.Refresh();
  // Hamburg is the set position, so its distance is zero and it comes first.
  EXPECT_EQ(Ids(), (std::vector<int32_t>{262123, 262100, 235001, 208001}));
  browser.ClickColumn(kRepeaterTagDistance);
  browser.Refresh();
  EXPECT_EQ(Ids(), (std::vector<int32_t>{235001, 262100, 262123, 208001}));
  EXPECT_EQ(browser.CellText(3, kRepeaterTagDistance, '.'), "");
  // Descending puts Paris at row 3 with no distance text, and Hamburg at row 2 with "0.0".
  EXPECT_EQ(browser.CellText(2, kRepeaterTagDistance, '.'), "0.0");
}

TEST_F(RepeaterBrowserTest, CellTextsUseTheDecimalSign) {
  browser.Refresh();  // by ID: 208001, 235001, 262100, 262123
  // Row 2 is Berlin; its Rx is 438.5 - 7.6 = 430.9 MHz, shown below.
  EXPECT_EQ(browser.CellText(2, kRepeaterTagTx, ','), " 438,50000");
  EXPECT_EQ(browser.CellText(2, kRepeaterTagOffset, ','), " -7,600");
  EXPECT_EQ(browser.CellText(2, kRepeaterTagRx, '.'), " 430.90000");
  EXPECT_EQ(browser.CellText(2, kRepeaterTagColourCode, '.'), " 1");
  EXPECT_EQ(browser.CellText(2, kRepeaterTagLatitude, '.'), " 52.520000");
  EXPECT_EQ(browser.CellText(2, kRepeaterTagLongitude, '.'), "  13.400000");
  // Row 0 is Paris, whose offset 0 shows as an empty cell.
  EXPECT_EQ(browser.CellText(0, kRepeaterTagOffset, '.'), "");
  EXPECT_EQ(browser.CellText(0, kRepeaterTagLatitude, '.'), "");  // 0/0 is unknown
  EXPECT_EQ(browser.CellText(0, kRepeaterTagDistance, '.'), "");  // no position set
  // A cached entry may have no frequency: no Tx and Rx texts.
  std::vector<RepeaterEntry> entries = db.entries();
  entries[0].frequency = 0;
  // No Refresh follows, so the checks expect row 0 to show the reassigned entry at once.
  ASSERT_TRUE(db.Assign(entries));
  EXPECT_EQ(browser.CellText(0, kRepeaterTagTx, '.'), "");
  EXPECT_EQ(browser.CellText(0, kRepeaterTagRx, '.'), "");
  // With no selection the title gives only the count; otherwise it gives the selected count of the
  // total.
  EXPECT_EQ(RepeaterListTitle(4, 0), "DMR amateur repeater list 4 ");
  EXPECT_EQ(RepeaterListTitle(4, 2), "DMR amateur repeater list  2 of 4 selected ");
}

// Under a comma-decimal locale (as Qt sets it from a German session) every number is still
// shown with the sign the user chose, the search finds "438.5" whatever that sign, and "438,5"
// as well where the comma is chosen; the codeplug's tone, offset and DTMF texts keep their
// full stop.
TEST_F(RepeaterBrowserTest, NumbersNeverTakeTheLocalesDecimalSign) {
  test::CommaDecimalLocale comma;
  if (!comma.ok()) GTEST_SKIP() << "localedef could not make a comma-decimal locale";
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  // Confirms that the C library now formats with a comma, so the checks below prove the browser
  // ignores the locale.
  ASSERT_STREQ(probe, "1,5");  // the locale is in force
  browser.Refresh();
  EXPECT_EQ(browser.CellText(2, kRepeaterTagTx, '.'), " 438.50000");
  EXPECT_EQ(browser.CellText(2, kRepeaterTagOffset, '.'), " -7.600");
  EXPECT_EQ(browser.CellText(2, kRepeaterTagLatitude, '.'), " 52.520000");
  EXPECT_EQ(browser.CellText(2, kRepeaterTagTx, ','), " 438,50000");
  struct Case {
    char sign;
    const char* search;
    std::vector<int32_t> ids;
  };
  // With '.' only the full-stop spelling matches; with ',' both spellings match, and "-7,6" finds
  // both repeaters with offset -7.6.
  for (const Case& c : {Case{'.', "438.5", {262100}}, Case{'.', "438,5", {}}, Case{',', "438.5", {262100}},
                        Case{',', "438,5", {262100}}, Case{',', "-7,6", {262100, 262123}}}) {
    browser.SetDecimalSign(c.sign);
    browser.SetSearchText(c.search);
    browser.Refresh();
    EXPECT_EQ(Ids(), c.ids) << c.sign << " " << c.search;
  }
  // The second frequency minus the first, 431.0 - 438.5 = -7.5, written with a full stop.
  EXPECT_EQ(FormatOffsetText("438.50000", "431.00000", '.'), "-7.50000");
  EXPECT_EQ(FormatDecimal(88.5, 1) + " Hz", "88.5 Hz");
  EXPECT_EQ(NextSequenceText(5), "0.5");
  bool found = false;
  for (const auto& tone : ToneTable()) found |= tone.text == "88.5 Hz";
  EXPECT_TRUE(found);
}

TEST_F(RepeaterBrowserTest, CountryListKeepsTheFirstSpellingOnce) {
  // Each country appears once, sorted, in the spelling of its first row: "Germany" from Berlin,
  // not "germany" from Hamburg.
  EXPECT_EQ(db.BuildCountryList(), (std::vector<std::string>{"France", "Germany", "United Kingdom"}));
}

TEST(RepeaterLocation, Locators) {
  struct Case {
    const char* text;
    bool valid;
    double lat, lon;
  };
  // A short locator gives the centre of its square: JO spans 0-20 E and 50-60 N, centre 10, 55;
  // JO62 spans 12-14 E and 52-53 N, centre 13, 52.5; qm then adds 16 subsquares of 5' and 12 of
  // 2.5', centre 13.375, 52.520833.
  const Case cases[] = {
      {"JO62", true, 52.5, 13.0},
      {"jo62qm", true, 52.520833, 13.375},
      {"IO91wm", true, 51.520833, -0.125},
      {"AA00aa", true, -89.979167, -179.958333},
      {"RR99xx", true, 89.979167, 179.958333},
      {"JO", true, 55.0, 10.0},
      {"JO62qm55", true, 52.522917, 13.379167},
      {"JS62", false, 0, 0},
      {"JO6", false, 0, 0},
      {"JOAB", false, 0, 0},
      {"JO62zz", false, 0, 0},
      {"", false, 0, 0},
  };
  // Invalid cases cover a field letter past R, an odd length, letters where digits belong, a
  // subsquare past X and the empty string.
  for (const Case& c : cases) {
    auto at = ParseMaidenhead(c.text);
    ASSERT_EQ(at.has_value(), c.valid) << c.text;
    if (!c.valid) continue;
    EXPECT_NEAR(at->latitude, c.lat, 1e-5) << c.text;
    EXPECT_NEAR(at->longitude, c.lon, 1e-5) << c.text;
  }
  // Formatting gives six characters with an upper-case subsquare.
  EXPECT_EQ(FormatMaidenhead({52.52, 13.40}), "JO62QM");
  EXPECT_EQ(FormatMaidenhead({-33.86, 151.21}), "QF56OD");
}

TEST(RepeaterLocation, TypedPositions) {
  struct Case {
    const char* text;
    char sign;
    bool valid;
    double lat, lon;
  };
  // Latitude and longitude may be split by a comma, a comma and space, a space or a semicolon;
  // with ',' as the decimal sign "52,52,13,40" has no single split and fails.
  const Case cases[] = {
      {"52.52,13.40", '.', true, 52.52, 13.40},
      {"52.52, 13.40", '.', true, 52.52, 13.40},
      {"-33.9 151.2", '.', true, -33.9, 151.2},
      {"52,52;13,40", ',', true, 52.52, 13.40},
      {"52,52 13,4", ',', true, 52.52, 13.4},
      {"JO62qm", ',', true, 52.520833, 13.375},
      {"91,0", '.', false, 0, 0},
      {"10,181", '.', false, 0, 0},
      {"nan,1", '.', false, 0, 0},
      {"1,2,3", '.', false, 0, 0},
      {"52,52,13,40", ',', false, 0, 0},
      {"", '.', false, 0, 0},
  };
  // Rejections also cover latitude 91, longitude 181, NaN and three numbers.
  for (const Case& c : cases) {
    auto at = ParsePosition(c.text, c.sign);
    ASSERT_EQ(at.has_value(), c.valid) << c.text;
    if (!c.valid) continue;
    EXPECT_NEAR(at->latitude, c.lat, 1e-5) << c.text;
    EXPECT_NEAR(at->longitude, c.lon, 1e-5) << c.text;
  }
}

TEST(RepeaterLocation, GreatCircleDistances) {
  EXPECT_NEAR(DistanceKm({51.5074, -0.1278}, {48.8566, 2.3522}), 343.5, 1.0);  // London - Paris
  // One degree of longitude on the equator is about 111.2 km, on whichever side of the date line
  // the points lie.
  EXPECT_NEAR(DistanceKm({0, 179.5}, {0, -179.5}), 111.2, 0.2);                // across the date line
  // Pole to pole is half the Earth's circumference, about 20015 km.
  EXPECT_NEAR(DistanceKm({90, 0}, {-90, 0}), 20015.1, 1.0);
  EXPECT_EQ(DistanceKm({10, 10}, {10, 10}), 0.0);
}

}  // namespace
}  // namespace varnholt
