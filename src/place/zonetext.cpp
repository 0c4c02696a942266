// Offsets and instants as text: no time-zone data needed, only the
// calendar of the date library's header.
#include <date/date.h>

#include <chrono>
#include <cmath>
#include <cstdio>

#include "place/place.h"

namespace {

using Seconds = std::chrono::seconds;

// Builds the calendar day from the typed year, month and day; month and day are cast to unsigned
// only because the date library's month and day types take unsigned values.
date::local_days DayOf(const LocalClock& clock) {
  return date::local_days{date::year{clock.year} / static_cast<unsigned>(clock.month) /
                          static_cast<unsigned>(clock.day)};
}

}  // namespace

// Rounds the size of the offset to whole seconds and then splits it. For example, -19800 gives
// "-05:30", or "-0530" when compact; 20145 gives "+05:35:45", while compact drops the seconds and
// gives "+0535". An offset that rounds to zero, such as -0.3, gets '+', so it reads "+00:00"
// rather than "-00:00".
std::string OffsetText(double offsetSeconds, bool compact) {
  const long total = std::lround(std::fabs(offsetSeconds));
  const char sign = offsetSeconds < 0 && total != 0 ? '-' : '+';
  const long hours = total / 3600, minutes = total / 60 % 60, seconds = total % 60;
  char text[24];
  if (compact) {
    std::snprintf(text, sizeof text, "%c%02ld%02ld", sign, hours, minutes);
  } else if (seconds != 0) {
    std::snprintf(text, sizeof text, "%c%02ld:%02ld:%02ld", sign, hours, minutes, seconds);
  } else {
    std::snprintf(text, sizeof text, "%c%02ld:%02ld", sign, hours, minutes);
  }
  return text;
}

// Treats the wall clock as if it were UT and then subtracts the offset. For example, 2000-01-01
// 01:00 at +7200 gives 1999-12-31T23:00:00Z. The clock's own seconds are not read, so seconds in
// the result come only from the offset.
std::string UniversalTimeText(const LocalClock& clock, double offsetSeconds) {
  const date::sys_seconds local{
      (DayOf(clock) + std::chrono::hours{clock.hour} + std::chrono::minutes{clock.minute})
          .time_since_epoch()};
  const date::sys_seconds ut = local - Seconds{std::lround(offsetSeconds)};
  // floor, unlike truncation, keeps the time of day non-negative for instants before 1970.
  const auto day = date::floor<date::days>(ut);
  const date::year_month_day ymd(day);
  const date::hh_mm_ss<Seconds> time(ut - day);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}
