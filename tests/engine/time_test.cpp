#include <gtest/gtest.h>

#include <cmath>

#include "engine/support.h"

namespace {

struct Scales {
  BirthData birth;
  ChartRecord chart;
  TimeScales t;
};

Scales RunTimeScales(const BirthData& birth) {
  Scales s{birth, {}, {}};
  s.t = ComputeTimeScales(s.birth, s.chart);
  return s;
}

TEST(TimeScalesTest, NineteenHundredJanuaryFirst) {
  const Scales s = RunTimeScales(Birth(1, 0, 0, 1, 1, 1900, 0, 0));
  EXPECT_EQ(s.t.shiftedYear, 1899);
  EXPECT_EQ(s.t.shiftedMonth, 13);
  EXPECT_EQ(s.chart.julianDay, 2415020.5);
  EXPECT_EQ(s.chart.centuries, 1.3689253935660506E-05);
  ExpectAllPrinted({{"sidereal time", s.chart.localSiderealTime, "6.67892"}});
}

TEST(TimeScalesTest, BicentennialMorningInEasternDaylightTime) {
  const Scales s = RunTimeScales(Bicentennial());
  EXPECT_EQ(s.chart.utDay, 4.6041665f);
  EXPECT_FLOAT_EQ(s.chart.clockMinutes, 0.3f);
  EXPECT_EQ(s.birth.day, 4);
  EXPECT_EQ(s.birth.minute, 30);
  EXPECT_EQ(s.t.julianDayAt0h, 2442963.5);
  EXPECT_EQ(s.chart.degreesPerRadian, 57.29578f);
  ExpectAllPrinted({
      {"julianDay", s.chart.julianDay, "2442964.1041665077"},
      {"centuries", s.chart.centuries, "0.765067875879746"},
      {"greenwichSiderealTime", s.t.greenwichSiderealTime, "9.348198"},
      {"localSiderealTime", s.chart.localSiderealTime, "4.348197"},
  });
  // The stored single the ascendant works from.
  EXPECT_EQ(s.chart.localSiderealTime, 4.3481974601745605f);
}

// The calendar: January and February belong to the year before, and the
// Gregorian rule holds for every date, those before 1582 too. Expected
// Julian Days are those of the proleptic Gregorian calendar at 0 h UT.
TEST(TimeScalesTest, JulianDayAtMidnightOfGregorianDates) {
  struct Case {
    float day, month, year;
    double julianDay;
  };
  const Case cases[] = {
      {29, 2, 2000, 2451603.5},  // leap day
      {1, 1, 1977, 2443144.5},  {15, 6, 1870, 2404228.5}, {10, 2, 1500, 2268963.5},
      {4, 10, 1582, 2299149.5},  // still a Julian-calendar date, counted as Gregorian
      {1, 1, 1000, 2086302.5},
  };
  for (const Case& c : cases) {
    const Scales s = RunTimeScales(Birth(1, 0, 0, c.day, c.month, c.year, 0, 0));
    EXPECT_EQ(s.chart.julianDay, c.julianDay) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(s.t.julianDayAt0h, c.julianDay);
  }
}

TEST(TimeScalesTest, BeforeNineteenHundredCenturiesAreNegativeAndSiderealTimeInRange) {
  for (const float year : {1870.0f, 1500.0f, 1000.0f}) {
    const Scales s = RunTimeScales(Birth(1, 6, 0, 15, 6, year, 0, 0));
    EXPECT_LT(s.chart.centuries, 0) << year;
    EXPECT_GE(s.t.greenwichSiderealTime, 0) << year;
    EXPECT_LE(s.t.greenwichSiderealTime, 24) << year;
    EXPECT_GE(s.chart.localSiderealTime, 0) << year;
    EXPECT_LE(s.chart.localSiderealTime, 24) << year;
  }
}

// Late evening in a western zone: the UT day runs past the month's end, and
// the Julian Day is still that of the next morning in UT.
TEST(TimeScalesTest, WesternEveningRunsPastTheMonthsEnd) {
  const Scales s = RunTimeScales(Birth(2, 22, 0, 31, 12, 1976, 40, 75));
  EXPECT_EQ(s.chart.utDay, 32.125f);
  EXPECT_EQ(s.birth.day, 31);
  EXPECT_EQ(s.chart.julianDay, 2443144.625);  // 1977 January 1, 3 h UT
  EXPECT_EQ(s.t.julianDayAt0h, 2443144.5);
}

// Every zone adds its own number of hours to the clock time.
TEST(TimeScalesTest, ZoneOffsets) {
  const double hoursAdded[] = {0, 0, 5, 4, 6, 5, 7, 6, 8, 7};
  for (int zone = 1; zone <= 9; ++zone) {
    const Scales s = RunTimeScales(Birth(static_cast<float>(zone), 12, 0, 10, 5, 1990, 0, 0));
    EXPECT_NEAR(s.chart.julianDay, 2448021.5 + (12 + hoursAdded[zone]) / 24, 1e-6) << zone;
  }
}

// An unknown zone (empty field, fraction, out of range) drops the time of
// day: the computation runs for 0 h UT of the typed date.
TEST(TimeScalesTest, UnknownZoneMeansMidnightUniversalTime) {
  for (const float zone : {0.0f, 2.5f, 10.0f, -3.0f, NAN}) {
    const Scales s = RunTimeScales(Birth(zone, 14, 30, 4, 7, 1976, 40, 75));
    EXPECT_EQ(s.chart.utDay, 4) << zone;
    EXPECT_EQ(s.chart.julianDay, 2442963.5) << zone;
    EXPECT_FLOAT_EQ(s.chart.clockMinutes, 0.3f) << zone;
  }
}

// Each correction of the local sidereal time runs once: a longitude beyond
// 180 degrees can leave it outside 0 to 24.
TEST(TimeScalesTest, LocalSiderealTimeIsCorrectedOnceEachWay) {
  const Scales east = RunTimeScales(Birth(1, 0, 0, 1, 1, 1900, 0, -200));  // 6.679 + 13.333
  EXPECT_NEAR(east.chart.localSiderealTime, 6.67892 + 200.0 / 15, 1e-4);
  const Scales farWest = RunTimeScales(Birth(1, 0, 0, 1, 1, 1900, 0, 500));  // 6.679 - 33.333 + 24
  EXPECT_LT(farWest.chart.localSiderealTime, 0);
  const Scales farEast = RunTimeScales(Birth(1, 0, 0, 1, 1, 1900, 0, -500));  // 6.679 + 33.333 - 24
  EXPECT_GT(farEast.chart.localSiderealTime, 0);
  EXPECT_LT(farEast.chart.localSiderealTime, 24);
  const Scales veryFarEast =
      RunTimeScales(Birth(1, 0, 0, 1, 1, 1900, 0, -700));  // 6.679 + 46.667 - 24
  EXPECT_GT(veryFarEast.chart.localSiderealTime, 24);
}

}  // namespace
