#include "databases/RepeaterLocation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

namespace varnholt {

namespace {
std::string_view TrimView(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}
char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
}  // namespace

std::optional<double> ParseDecimalNumber(std::string_view text, char decimal_sign) {
  std::string t(TrimView(text));
  if (t.empty()) return std::nullopt;
  if (decimal_sign != '.')
    for (char& c : t)
      if (c == decimal_sign) c = '.';
  const char* first = t.data();
  const char* last = t.data() + t.size();
  if (*first == '+') ++first;
  if (first == last) return std::nullopt;
  // from_chars alone would also take "inf" and "nan".
  for (const char* p = first; p != last; ++p)
    if (!((*p >= '0' && *p <= '9') || *p == '.' || *p == '-' || *p == '+' || *p == 'e' || *p == 'E'))
      return std::nullopt;
  if (*first == '+') return std::nullopt;
  double v = 0;
  auto [ptr, ec] = std::from_chars(first, last, v);
  if (ec != std::errc() || ptr != last || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<GeoPosition> ParseMaidenhead(std::string_view text) {
  std::string_view t = TrimView(text);
  if (t.size() != 2 && t.size() != 4 && t.size() != 6 && t.size() != 8) return std::nullopt;
  double lon = -180.0, lat = -90.0;
  double lon_step = 20.0, lat_step = 10.0;
  for (size_t pair = 0; pair < t.size() / 2; ++pair) {
    char a = Upper(t[2 * pair]), b = Upper(t[2 * pair + 1]);
    int x, y;
    if (pair % 2 == 1) {  // digits 0-9
      if (a < '0' || a > '9' || b < '0' || b > '9') return std::nullopt;
      x = a - '0';
      y = b - '0';
      if (pair > 0) {
        lon_step /= 10.0;
        lat_step /= 10.0;
      }
    } else {  // letters: A-R for the field, A-X below it
      char top = pair == 0 ? 'R' : 'X';
      if (a < 'A' || a > top || b < 'A' || b > top) return std::nullopt;
      x = a - 'A';
      y = b - 'A';
      if (pair > 0) {
        lon_step /= 24.0;
        lat_step /= 24.0;
      }
    }
    lon += x * lon_step;
    lat += y * lat_step;
  }
  return GeoPosition{lat + lat_step / 2.0, lon + lon_step / 2.0};
}

std::string FormatMaidenhead(const GeoPosition& at) {
  double lon = std::fmod(at.longitude + 180.0, 360.0);
  if (lon < 0) lon += 360.0;
  double lat = std::clamp(at.latitude + 90.0, 0.0, 179.999999);
  std::string out;
  int fx = static_cast<int>(lon / 20.0), fy = static_cast<int>(lat / 10.0);
  out += static_cast<char>('A' + fx);
  out += static_cast<char>('A' + fy);
  lon -= fx * 20.0;
  lat -= fy * 10.0;
  int sx = static_cast<int>(lon / 2.0), sy = static_cast<int>(lat);
  out += static_cast<char>('0' + sx);
  out += static_cast<char>('0' + sy);
  lon -= sx * 2.0;
  lat -= sy;
  out += static_cast<char>('A' + std::min(23, static_cast<int>(lon * 12.0)));
  out += static_cast<char>('A' + std::min(23, static_cast<int>(lat * 24.0)));
  return out;
}

std::optional<GeoPosition> ParsePosition(std::string_view text, char decimal_sign) {
  std::string_view t = TrimView(text);
  if (t.empty()) return std::nullopt;
  if (auto loc = ParseMaidenhead(t)) return loc;
  // Split into two numbers: at ';', else at blanks, else at ','.
  std::vector<std::string> parts;
  auto split = [&parts, t](char sep) {
    parts.clear();
    size_t start = 0;
    while (start <= t.size()) {
      size_t at = t.find(sep, start);
      std::string_view piece = t.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
      piece = TrimView(piece);
      if (!piece.empty()) parts.emplace_back(piece);
      if (at == std::string_view::npos) break;
      start = at + 1;
    }
  };
  if (t.find(';') != std::string_view::npos) {
    split(';');
  } else if (t.find(' ') != std::string_view::npos) {
    split(' ');
    for (std::string& p : parts)
      if (!p.empty() && p.back() == ',') p.pop_back();
  } else if (decimal_sign != ',') {
    split(',');
  }
  if (parts.size() != 2) return std::nullopt;
  auto lat = ParseDecimalNumber(parts[0], decimal_sign);
  auto lon = ParseDecimalNumber(parts[1], decimal_sign);
  if (!lat || !lon || *lat < -90.0 || *lat > 90.0 || *lon < -180.0 || *lon > 180.0) return std::nullopt;
  return GeoPosition{*lat, *lon};
}

double DistanceKm(const GeoPosition& a, const GeoPosition& b) {
  constexpr double kEarthRadiusKm = 6371.0088;
  constexpr double kRad = std::numbers::pi / 180.0;
  double dlat = (b.latitude - a.latitude) * kRad;
  double dlon = (b.longitude - a.longitude) * kRad;
  double h = std::sin(dlat / 2) * std::sin(dlat / 2) +
             std::cos(a.latitude * kRad) * std::cos(b.latitude * kRad) * std::sin(dlon / 2) * std::sin(dlon / 2);
  return 2.0 * kEarthRadiusKm * std::asin(std::min(1.0, std::sqrt(h)));
}

}  // namespace varnholt
