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

// Just after the March equinox L is close to 360 and C positive: the true
// longitude passes 360, the Earth sits at that less 180, and only the final
// normalisation brings the Sun's longitude back.
TEST(SunTest, AboveThreeSixtyAroundTheTwentiethOfMarch) {
  BirthData birth = Birth(1, 12, 0, 21, 3, 1976, 40, 75);
  ChartRecord chart;
  ComputeTimeScales(birth, chart);
  const SunWork s = ComputeSun(chart);
  ASSERT_GT(chart.sunTrueLongitude, 360);
  EXPECT_LT(chart.sunTrueLongitude, 362);
  EXPECT_GT(s.equationOfCentre, 0);
  EXPECT_EQ(chart.earthHelioLongitude, chart.sunTrueLongitude - 180);
  NormaliseSunAndMoon(chart);
  EXPECT_EQ(chart.geoLongitude[kSun], chart.sunTrueLongitude - 360);
}

// Far in the future the perihelion has passed the equinox: just after it C
// is negative and the true longitude falls a little below 0; the final
// normalisation brings it into 0..360.
TEST(SunTest, BelowZeroAroundTheEquinoxInTheYear9999) {
  BirthData birth = Birth(1, 0, 0, 19, 3, 9999, 40, 75);
  ChartRecord chart;
  ComputeTimeScales(birth, chart);
  const SunWork s = ComputeSun(chart);
  ASSERT_LT(chart.sunTrueLongitude, 0);
  EXPECT_GT(chart.sunTrueLongitude, -2);
  EXPECT_LT(s.equationOfCentre, 0);
  EXPECT_EQ(chart.earthHelioLongitude, chart.sunTrueLongitude + 180);
  NormaliseSunAndMoon(chart);
  EXPECT_EQ(chart.geoLongitude[kSun], chart.sunTrueLongitude + 360);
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
  for (const Case c : {Case{0, 0}, Case{360, 0}, Case{725, 5}, Case{-90, 270}, Case{-720, 0},
                       Case{-1, 359}}) {
    EXPECT_NEAR(reduce360(c.x), c.reduced, 1e-9) << c.x;
  }
}

}  // namespace
