/*
 * Turns the ISO build date into a "Mon D YYYY" text, giving the ISO text back unchanged when it is
 * not ten characters of digits and dashes with a valid month and day.
 */
#include "support/BuildInfo.h"

namespace varnholt {

std::string BuildDateText() {
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::string_view iso = BuildDate();
  auto digits = [&](size_t from, size_t count) {
    int value = 0;
    for (size_t i = from; i < from + count; ++i) {
      if (iso[i] < '0' || iso[i] > '9') return -1;
      value = value * 10 + (iso[i] - '0');
    }
    return value;
  };
  if (iso.size() != 10 || iso[4] != '-' || iso[7] != '-') return std::string(iso);
  const int month = digits(5, 2);
  const int day = digits(8, 2);
  if (digits(0, 4) < 0 || month < 1 || month > 12 || day < 1 || day > 31) return std::string(iso);
  // The day goes through to_string, so "05" becomes "5" without its leading zero.
  return std::string(kMonths[month - 1]) + " " + std::to_string(day) + " " + std::string(iso.substr(0, 4));
}

}  // namespace varnholt
