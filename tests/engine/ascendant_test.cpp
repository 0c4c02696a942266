#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/support.h"

namespace {

struct Rising {
  ChartRecord chart;
  AscendantWork w;
};

Rising RunAscendant(float localSiderealTime, float latitude) {
  Rising r;
  r.chart.localSiderealTime = localSiderealTime;
  r.chart.degreesPerRadian = kDegreesPerRadian;
  BirthData birth;
  birth.latitude = latitude;
  r.w = ComputeAscendant(birth, r.chart);
  return r;
}

TEST(AscendantTest, BicentennialAtFortyNorth) {
  // The sidereal time as the time scales store it, not the rounded 4.348197.
  BirthData birth = Bicentennial();
  ChartRecord chart;
  ComputeTimeScales(birth, chart);
  const AscendantWork w = ComputeAscendant(birth, chart);
  ExpectAllPrinted({
      {"x", w.x, "0.41908827"},
      {"y", w.y, "-1.1668177"},
      {"ascendant", chart.ascendant, "160.2431"},
  });
}

// The quadrant rules put the ascendant where its sine has the sign of x and
// its cosine the sign of y, north and south, through the whole day.
TEST(AscendantTest, QuadrantFollowsTheSignsOfXAndY) {
  for (const float latitude : {-60.0f, -33.9f, -5.0f, 0.0f, 5.0f, 40.0f, 66.0f}) {
    for (float hours = 0.25f; hours < 24; hours += 0.5f) {
      const Rising r = RunAscendant(hours, latitude);
      double expected = std::atan2(r.w.x, r.w.y) * 180 / std::numbers::pi;
      if (expected < 0) expected += 360;
      EXPECT_NEAR(r.chart.ascendant, expected, 1e-3) << latitude << " " << hours;
      EXPECT_GE(r.chart.ascendant, 0);
      EXPECT_LE(r.chart.ascendant, 360);
    }
  }
}

// At the equator the ascendant runs a quarter turn ahead of the sidereal
// time as an angle.
TEST(AscendantTest, EquatorFollowsSiderealTime) {
  struct Case {
    float hours;
    double ascendant;
  };
  for (const Case c : {Case{6, 180}, Case{12, 270}, Case{18, 0}}) {
    const Rising r = RunAscendant(c.hours, 0);
    EXPECT_NEAR(std::remainder(r.chart.ascendant - c.ascendant, 360.0), 0, 1e-3) << c.hours;
  }
}

// y exactly zero (equator, sidereal time 0): the quotient is undefined and
// the ascendant takes its limit, 90 degrees for x > 0.
TEST(AscendantTest, ZeroDenominatorTakesTheLimit) {
  const Rising r = RunAscendant(0, 0);
  ASSERT_EQ(r.w.y, 0);
  EXPECT_GT(r.w.x, 0);
  EXPECT_EQ(r.chart.ascendant, 90);
}

}  // namespace
