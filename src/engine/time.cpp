// Time scales: UT day, Julian Day, centuries since 1900 January 0.5,
// Greenwich and local sidereal time.
#include <array>
#include <cmath>

#include "engine/engine.h"

namespace {

// Fraction of a day added to the local clock time to give UT, by zone code.
constexpr std::array<float, 10> kZoneOffsetDays = {
    0.0f,          // (no zone 0)
    0.0f,          // 1 GMT
    5.0f / 24.0f,  // 2 EST
    4.0f / 24.0f,  // 3 EDT
    0.25f,         // 4 CST
    5.0f / 24.0f,  // 5 CDT
    7.0f / 24.0f,  // 6 MST
    0.25f,         // 7 MDT
    8.0f / 24.0f,  // 8 PST
    7.0f / 24.0f,  // 9 PDT
};

// Julian Day of a shifted year and month at the given (fractional) day.
// The month term m*c + c is floor(30.6001 (m + 1)) for every month.
double JulianDayOf(const TimeScales& t, double day) {
  const double c = Single(30.6001f);
  const double y = t.shiftedYear;
  const double m = t.shiftedMonth;
  return std::floor(y * 365.25) + std::floor(m * c + c) + day + 1720994.5 + t.gregorianB;
}

double CenturiesOf(double julianDay) { return (julianDay - 2415020.0) / 36525; }

}  // namespace

std::optional<double> ZoneCodeOffsetDays(float zone) {
  for (int k = 1; k <= 9; ++k) {
    if (zone == static_cast<float>(k)) return kZoneOffsetDays[k];
  }
  return std::nullopt;
}

TimeScales ComputeTimeScales(const BirthData& birth, ChartRecord& chart) {
  TimeScales t;
  chart.clockMinutes = static_cast<float>(birth.minute / 100.0);
  t.clockTime = static_cast<float>(static_cast<double>(birth.hour) + chart.clockMinutes);

  // Without a known zone the time of day is dropped: 0 h UT of the typed date.
  chart.utDay = birth.day;
  const std::optional<double> offset =
      birth.zoneOffsetDays ? birth.zoneOffsetDays : ZoneCodeOffsetDays(birth.zone);
  if (offset) {
    const double h = t.clockTime;
    const double wholeHours = std::floor(h);
    chart.utDay =
        static_cast<float>(wholeHours / 24 + birth.day + (h - wholeHours) * 100 / 1440 + *offset);
  }

  // January and February count as months 13 and 14 of the year before.
  if (birth.month > 2) {
    t.shiftedYear = birth.year;
    t.shiftedMonth = birth.month;
  } else {
    t.shiftedYear = static_cast<float>(birth.year - 1.0);
    t.shiftedMonth = static_cast<float>(birth.month + 12.0);
  }
  // Gregorian correction for every date, those before 1582 included.
  t.centuryA = std::floor(t.shiftedYear / 100.0);
  t.gregorianB = 2 - t.centuryA + std::floor(t.centuryA / 4);

  const double utDay = chart.utDay;
  chart.julianDay = JulianDayOf(t, utDay);
  t.julianDayAt0h = JulianDayOf(t, std::floor(utDay));
  chart.centuries = CenturiesOf(chart.julianDay);
  t.centuriesAt0h = CenturiesOf(t.julianDayAt0h);

  // Sidereal time at 0 h UT, as a fraction of a day, then in hours.
  const double t0 = t.centuriesAt0h;
  double g = 0.276919398 + 100.0021359 * t0 + Single(0.000001075f) * t0 * t0;
  g = (g - std::floor(g)) * 24;

  t.greenwichSiderealTime = (utDay - std::floor(utDay)) * 24 * 1.002737908 + g;
  if (t.greenwichSiderealTime > 24) t.greenwichSiderealTime -= 24;

  // One correction each way: longitudes beyond 180 can leave it outside 0..24.
  chart.localSiderealTime =
      static_cast<float>(-static_cast<double>(birth.longitude) / 15 + t.greenwichSiderealTime);
  if (chart.localSiderealTime > 24) chart.localSiderealTime -= 24;
  if (chart.localSiderealTime < 0) chart.localSiderealTime += 24;

  chart.degreesPerRadian = kDegreesPerRadian;
  return t;
}
