// Positions on the earth: Maidenhead locators, typed positions and great-circle distances, for
// the repeater list's "km" column and the nearest-first sort.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnholt {

struct GeoPosition {
  double latitude = 0;   // degrees, -90 to 90
  double longitude = 0;  // degrees, east positive
};

// A decimal number written with '.' or the preferred decimal sign, read without the locale.
// Refuses infinities, not-a-number and anything but an optional sign, digits, one decimal sign
// and an exponent.
std::optional<double> ParseDecimalNumber(std::string_view text, char decimal_sign);

// A Maidenhead locator of 2, 4, 6 or 8 characters ("JO62", "JO62qm"); the centre of its square.
std::optional<GeoPosition> ParseMaidenhead(std::string_view text);
// The six-character locator of a position ("JO62QM").
std::string FormatMaidenhead(const GeoPosition& at);

// A position typed by the user: "LAT,LON", "LAT LON", "LAT;LON" (the preferred decimal sign may
// stand for the point; with a comma as sign separate the two with ';' or a blank) or a locator.
std::optional<GeoPosition> ParsePosition(std::string_view text, char decimal_sign = '.');

// Great-circle distance on a sphere of the earth's mean radius, in km.
double DistanceKm(const GeoPosition& a, const GeoPosition& b);

}  // namespace varnholt
