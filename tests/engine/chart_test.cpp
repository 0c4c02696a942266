#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/support.h"

namespace {

ChartRecord Compute(const BirthData& birth) { return computeChart(birth); }

// The whole computation in its order lands the reference figures in the
// record, and leaves the Sun's and Moon's longitudes normalised.
TEST(ChartTest, BicentennialRecord) {
  const BirthData birth = Bicentennial();
  const ChartRecord chart = computeChart(birth);
  EXPECT_FLOAT_EQ(chart.clockMinutes, 0.3f);
  EXPECT_EQ(chart.utDay, 4.6041665f);
  EXPECT_EQ(birth.day, 4);  // the birth as typed is only read
  EXPECT_EQ(birth.minute, 30);
  EXPECT_EQ(chart.geoDistance[kSun], 1.0167191f);
  ExpectAllPrinted({
      {"ascendant", chart.ascendant, "160.2431"},
      {"localSiderealTime", chart.localSiderealTime, "4.348197"},
      {"Sun", chart.geoLongitude[kSun], "102.722367"},
      {"Moon", chart.geoLongitude[kMoon], "191.08781"},
      {"moonPhaseAngle", chart.moonPhaseAngle, "268.36545"},
      {"Mercury", chart.geoLongitude[kMercury], "90.024523"},
      {"Pluto", chart.geoDistance[kPluto], "30.605055"},
  });
}

// A chart computed into a record that held another chart is the fresh
// chart in everything the engine fills, the Moon's orbit, houses and pairs
// included; slots no body uses keep what they held.
TEST(ChartTest, ComputedOverAnotherChartIsTheFreshChart) {
  const ChartRecord fresh = Compute(Bicentennial());
  ChartRecord chart = Compute(Birth(8, 23, 59, 31, 12, 1899, -70, -151.2f));  // no houses
  for (BodyArrayD* a : {&chart.helioDistance, &chart.helioLongitude, &chart.nodeLongitude,
                        &chart.eccentricity, &chart.inclination}) {
    (*a)[kSun] = -7;
  }
  computeChart(Bicentennial(), chart);
  for (int b = kMercury; b <= kMoon; ++b) {
    const auto i = static_cast<std::size_t>(b);
    EXPECT_EQ(chart.geoLongitude[i], fresh.geoLongitude[i]) << b;
    EXPECT_EQ(chart.geoDistance[i], fresh.geoDistance[i]) << b;
    EXPECT_EQ(chart.helioDistance[i], b == kSun ? -7 : fresh.helioDistance[i]) << b;
    EXPECT_EQ(chart.nodeLongitude[i], b == kSun ? -7 : fresh.nodeLongitude[i]) << b;
  }
  EXPECT_EQ(chart.nodeLongitude[kMoon], MoonNodeLongitude(fresh.centuries));
  EXPECT_EQ(chart.eccentricity[kMoon], Single(0.0549f));
  EXPECT_TRUE(chart.hasHouses);
  EXPECT_EQ(chart.houses.placidusCusp, fresh.houses.placidusCusp);
  EXPECT_EQ(chart.aspectCodes, fresh.aspectCodes);
  EXPECT_EQ(chart.inConjunction, fresh.inConjunction);
  // And back beyond 66 degrees: no houses, the cusps of the chart before gone.
  computeChart(Birth(8, 23, 59, 31, 12, 1899, -70, -151.2f), chart);
  EXPECT_FALSE(chart.hasHouses);
  EXPECT_EQ(chart.houses.placidusCusp[1], 0);
}

// Beyond 66 degrees of latitude the chart has no houses, and its cusps stay
// zero; 66 itself has them.
TEST(ChartTest, HousesUpToLatitude66) {
  for (const float latitude : {66.0f, -66.0f, 66.01f, -70.0f}) {
    const ChartRecord chart = Compute(Birth(3, 10, 30, 4, 7, 1976, latitude, 75));
    const bool expected = std::fabs(latitude) <= 66;
    EXPECT_EQ(chart.hasHouses, expected) << latitude;
    EXPECT_EQ(chart.houses.placidusCusp[1] != 0, expected) << latitude;
  }
}

// With the Sun just past 360, a planet standing a little west of it keeps a
// longitude above 360 after the one subtraction: Saturn on 1908 March 21.
TEST(ChartTest, PlanetJustWestOfTheSunPastThreeSixtyStaysAboveThreeSixty) {
  const ChartRecord chart = Compute(Birth(1, 12, 0, 21, 3, 1908, 40, 75));
  ASSERT_GT(chart.sunTrueLongitude, 360);
  EXPECT_GT(chart.geoLongitude[kSaturn], 360);
  EXPECT_LT(chart.geoLongitude[kSaturn], chart.sunTrueLongitude);
  EXPECT_LT(chart.geoLongitude[kSun], 1);
}

// With the Sun a little below 0 (far future years only), a planet just
// east of it would come out below 0 too; it is brought up by 360.
TEST(ChartTest, PlanetJustEastOfTheSunBelowZeroComesUpBy360) {
  struct Case {
    BirthData birth;
    BodyIndex body;
  } const cases[] = {
      {Birth(1, 16, 0, 20, 3, 6782, 40, 75), kVenus},
      {Birth(1, 10, 0, 20, 3, 6789, 40, 75), kJupiter},
      {Birth(1, 4, 0, 20, 3, 6908, 40, 75), kMercury},
      {Birth(1, 20, 0, 20, 3, 7022, 40, 75), kPluto},
  };
  for (const Case& c : cases) {
    const ChartRecord chart = Compute(c.birth);
    ASSERT_LT(chart.sunTrueLongitude, 0) << c.birth.year;
    EXPECT_GT(chart.geoLongitude[c.body], chart.sunTrueLongitude + 360) << c.birth.year;
    EXPECT_LT(chart.geoLongitude[c.body], 360) << c.birth.year;
    EXPECT_GT(chart.geoLongitude[kSun], 358) << c.birth.year;
  }
}

// Every year the form's four digits can hold, 0000 to 9999, gives a chart
// whose every figure is finite and inside the range its page is laid out
// for. The March dates catch the Sun on either side of 0 (or 360).
TEST(ChartTest, EveryFourDigitYearGivesFiguresInRange) {
  struct Date {
    float day, month, hour;
  } const dates[] = {{1, 1, 0},   {18, 3, 14}, {19, 3, 20}, {20, 3, 8},
                     {21, 3, 12}, {30, 6, 6},  {15, 10, 23}};
  const auto inRange = [](double x, double low, double high) { return x >= low && x <= high; };
  int failures = 0;
  for (int year = 0; year <= 9999 && failures < 5; ++year) {
    for (const Date& d : dates) {
      BirthData birth = Birth(3, d.hour, 30, d.day, d.month, static_cast<float>(year), 40, 75);
      const ChartRecord c = Compute(birth);
      bool ok = inRange(c.ascendant, 0, 360) && inRange(c.localSiderealTime, 0, 24) &&
                inRange(c.moonPhaseAngle, 0, 360) && inRange(c.julianDay, 1721000, 5374000) &&
                inRange(c.earthEccentricity, 0, 1) && inRange(c.geoDistance[kSun], 0.98, 1.02) &&
                inRange(c.geoDistance[kMoon], 0.002, 0.003);
      for (int b = kMercury; b <= kMoon; ++b) {
        // Planets may pass 360 by the Sun's small excess, as in every era.
        ok = ok && inRange(c.geoLongitude[b], 0, b <= kPluto ? 362 : 360);
      }
      for (int b = kMercury; b <= kPluto; ++b) {
        ok = ok && inRange(c.helioLongitude[b], 0, 360) && inRange(c.geoDistance[b], 0.1, 60) &&
             inRange(c.helioDistance[b], 0.1, 60) && inRange(c.eccentricity[b], 0.001, 0.3) &&
             inRange(c.inclination[b], 0.1, 20) && inRange(c.nodeLongitude[b], 0, 360);
      }
      if (!ok) {
        ++failures;
        ADD_FAILURE() << "year " << year << " month " << d.month << " day " << d.day;
      }
    }
  }
}

bool AllFinite(const ChartRecord& c) {
  bool finite = std::isfinite(c.ascendant) && std::isfinite(c.localSiderealTime) &&
                std::isfinite(c.moonPhaseAngle) && std::isfinite(c.julianDay);
  for (int b = kMercury; b <= kMoon; ++b) {
    const auto i = static_cast<std::size_t>(b);
    finite = finite && std::isfinite(c.geoLongitude[i]) && std::isfinite(c.geoDistance[i]);
  }
  return finite;
}

// Whatever the form hands over, the computation returns: no trap, no
// endless loop, no read outside a table (the sanitizer build runs this too).
// Odd but finite fields of plausible size still give a finite chart. The
// rows marked false hold a NaN, an infinity or a value so large that the
// chart cannot be finite; they prove only that such input returns.
TEST(ChartTest, AnyBirthDataReturns) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    BirthData birth;
    bool finite;
  };
  const Case cases[] = {
      {"all zero", Birth(0, 0, 0, 0, 0, 0, 0, 0), true},
      {"month 0", Birth(1, 12, 0, 15, 0, 1976, 40, 75), true},
      {"month 99", Birth(1, 12, 0, 15, 99, 1976, 40, 75), true},
      {"latitude 1000", Birth(1, 12, 0, 15, 6, 1976, 1000, 75), true},
      {"latitude 90", Birth(1, 12, 0, 15, 6, 1976, 90, 75), true},
      {"longitude 99999", Birth(1, 12, 0, 15, 6, 1976, 40, 99999), true},
      {"minute 75, day 99", Birth(5, 99, 75, 99, 6, 1976, 40, 75), true},
      {"negative everything", Birth(-9, -99, -99, -99, -9, -9999, -99, -999), true},
      {"zone NaN", Birth(kNaN, 12, 0, 15, 6, 1976, 40, 75), true},
      {"latitude NaN", Birth(1, 12, 0, 15, 6, 1976, kNaN, 75), false},
      {"year NaN", Birth(1, 12, 0, 15, 6, kNaN, 40, 75), false},
      {"all NaN", Birth(kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN), false},
      {"all infinite", Birth(kInf, kInf, kInf, kInf, kInf, kInf, kInf, kInf), false},
      {"all minus infinite", Birth(-kInf, -kInf, -kInf, -kInf, -kInf, -kInf, -kInf, -kInf), false},
      {"year 1E30", Birth(1, 12, 0, 15, 6, 1E30f, 40, 75), false},
      {"all 1E30", Birth(1E30f, 1E30f, 1E30f, 1E30f, 1E30f, 1E30f, 1E30f, 1E30f), false},
      {"all -1E30", Birth(-1E30f, -1E30f, -1E30f, -1E30f, -1E30f, -1E30f, -1E30f, -1E30f), false},
      {"largest single", Birth(1, 3.4E38f, 3.4E38f, 3.4E38f, 3.4E38f, 3.4E38f, 3.4E38f, 3.4E38f),
       false},
  };
  for (const Case& c : cases) {
    const ChartRecord chart = Compute(c.birth);
    if (c.finite) {
      EXPECT_TRUE(AllFinite(chart)) << c.what;
    }
  }
}

}  // namespace
