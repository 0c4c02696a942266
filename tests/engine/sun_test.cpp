#include <gtest/gtest.h>

#include "engine/support.h"

namespace {

ChartRecord AtCenturies(double t) {
  ChartRecord chart;
  chart.centuries = t;
  chart.degreesPerRadian = kDegreesPerRadian;
  return chart;
}

TEST(SunTest, BicentennialAfternoonUniversalTime) {
  ChartRecord chart = AtCenturies(0.765067875879746);
  const SunWork s = ComputeSun(chart);
  ExpectAllPrinted({
      {"L", s.meanLongitude, "102.728665"},
      {"M", s.meanAnomaly, "180.192267"},
      {"e", chart.earthEccentricity, "0.0167189862"},
      {"C", s.equationOfCentre, "-0.0062973"},
      {"sunTrueLongitude", chart.sunTrueLongitude, "102.722367"},
      {"R", s.distance, "1.01671910"},
      {"earthHelioLongitude", chart.earthHelioLongitude, "282.722367"},
  });
}

// Just after the March equinox L is close to 360. In our era C is positive
// there and the true longitude passes 360; far in the future (the year 9999
// here) the perihelion has moved past the equinox, C is negative and the
// true longitude falls a little below 0. The Earth sits 180 away either
// way, and only the final normalisation brings the Sun into 0..360.
TEST(SunTest, OutOfRangeJustAfterTheMarchEquinox) {
  struct Case {
    BirthData birth;
    double turn;  // what the normalisation adds: -360 or +360
  } const cases[] = {
      {Birth(1, 12, 0, 21, 3, 1976, 40, 75), -360},
      {Birth(1, 0, 0, 19, 3, 9999, 40, 75), 360},
  };
  for (Case c : cases) {
    ChartRecord chart;
    ComputeTimeScales(c.birth, chart);
    const SunWork s = ComputeSun(chart);
    const bool above = c.turn < 0;
    // How far outside 0..360 the true longitude lies.
    const double excess = above ? chart.sunTrueLongitude - 360 : -chart.sunTrueLongitude;
    ASSERT_GT(excess, 0) << c.birth.year;
    EXPECT_LT(excess, 2) << c.birth.year;
    EXPECT_EQ(s.equationOfCentre > 0, above) << c.birth.year;
    EXPECT_EQ(chart.earthHelioLongitude, chart.sunTrueLongitude + c.turn / 2) << c.birth.year;
    NormaliseSunAndMoon(chart);
    EXPECT_EQ(chart.geoLongitude[kSun], chart.sunTrueLongitude + c.turn) << c.birth.year;
  }
}

// Negative T enters every polynomial as it is; the mean elements still
// reduce into 0 to 360.
TEST(SunTest, BeforeNineteenHundredMeanElementsStayInRange) {
  for (const double t : {-0.3, -4.5, -9.0}) {
    ChartRecord chart = AtCenturies(t);
    const SunWork s = ComputeSun(chart);
    EXPECT_GE(s.meanLongitude, 0) << t;
    EXPECT_LT(s.meanLongitude, 360) << t;
    EXPECT_GE(s.meanAnomaly, 0) << t;
    EXPECT_LT(s.meanAnomaly, 360) << t;
  }
}

TEST(SunTest, ReduceThreeSixty) {
  struct Case {
    double x, reduced;
  };
  for (const Case c :
       {Case{0, 0}, Case{360, 0}, Case{725, 5}, Case{-90, 270}, Case{-720, 0}, Case{-1, 359}}) {
    EXPECT_NEAR(reduce360(c.x), c.reduced, 1e-9) << c.x;
  }
}

}  // namespace
