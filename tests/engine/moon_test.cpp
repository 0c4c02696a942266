/*
 * Checks the Moon's calculation for one instant against printed reference figures, and checks the
 * final correction that brings the Sun's and Moon's longitudes into range. ComputeMoon takes
 * ComputeSun's result, so the Sun comes first. NormaliseSunAndMoon then turns moonLongitude and
 * sunTrueLongitude into the record's geoLongitude entries.
 */
#include <gtest/gtest.h>

#include "engine/support.h"

namespace {

TEST(MoonTest, BicentennialAfternoonUniversalTime) {
  ChartRecord chart;
  // centuries is set directly, so no time-scale step is needed before ComputeSun.
  chart.centuries = 0.765067875879746;
  chart.degreesPerRadian = kDegreesPerRadian;
  const SunWork sun = ComputeSun(chart);
  const MoonWork m = ComputeMoon(sun, chart);
  NormaliseSunAndMoon(chart);
  ExpectAllPrinted({
      {"L'", m.meanLongitude, "193.031216"},
      {"M'", m.meanAnomaly, "345.614461"},
      {"D", m.elongation, "90.302746"},
      {"E", m.eFactor, "0.99808675"},
      {"F", m.argumentF, "369693.59"},
      {"longitude", chart.geoLongitude[kMoon], "191.08781"},
      {"moonPhaseAngle", chart.moonPhaseAngle, "268.36545"},
      {"parallax", m.parallax, "0.017214941"},
      {"parallax in degrees", m.parallax * 57.29578, "0.98634"},
      {"geoDistance", chart.geoDistance[kMoon], "0.0024767283"},
      {"distance in km", chart.geoDistance[kMoon] * 149600000.0, "370519"},
      {"helioDistance", chart.helioDistance[kMoon], "1.01664845"},
  });
  // The record keeps the Sun's distance narrowed to a single.
  EXPECT_EQ(chart.geoDistance[kSun], static_cast<float>(sun.distance));
}

// The Moon's longitude may leave the periodic terms slightly below 0 or
// above 360; one correction brings it back. So does the Sun's, which falls
// below 0 only far in the future.
TEST(MoonTest, FinalNormalisation) {
  struct Case {
    double moon, normalised;
  };
  // -0.5 comes up by 360 and 360.5 goes down by 360. Both 0 and 360 are kept as they are, so both
  // ends of the range are accepted.
  for (const Case c :
       {Case{-0.5, 359.5}, Case{360.5, 0.5}, Case{360, 360}, Case{0, 0}, Case{191.25, 191.25}}) {
    ChartRecord chart;
    chart.moonLongitude = c.moon;
    // With the Sun at -0.25 in every case, each run also checks that the Sun is brought up to
    // 359.75.
    chart.sunTrueLongitude = -0.25;
    NormaliseSunAndMoon(chart);
    EXPECT_NEAR(chart.geoLongitude[kMoon], c.normalised, 1e-12) << c.moon;
    EXPECT_EQ(chart.geoLongitude[kSun], 359.75);
  }
}

}  // namespace
