#include <gtest/gtest.h>

#include "engine/support.h"

namespace {

struct Sky {
  ChartRecord chart;
  PlanetWork work;
};

// The steps up to the planets, keeping the planets' working values.
Sky RunToPlanets(BirthData birth) {
  Sky sky;
  ElementTables elements;
  LoadElementTables(elements);
  ComputeTimeScales(birth, sky.chart);
  ComputeAscendant(birth, sky.chart);
  const SunWork sun = ComputeSun(sky.chart);
  ComputeMoon(sun, sky.chart);
  ComputePlanets(elements, sun, sky.chart, sky.work);
  return sky;
}

TEST(PlanetsTest, BicentennialTable) {
  const Sky sky = RunToPlanets(Bicentennial());
  const ChartRecord& c = sky.chart;
  const PlanetWork& w = sky.work;
  struct Row {
    int b;
    const char *e, *l, *m, *bigE, *r, *helio, *geo, *rho;
  };
  const Row rows[] = {
      {kMercury, "0.205630", "55.989085", "338.899159", "333.674485", "0.315755", "44.968815",
       "90.024523", "1.214905"},
      {kJupiter, "0.048460", "41.137383", "27.083351", "28.404125", "4.980796", "43.815286",
       "52.802571", "5.574186"},
      {kSaturn, "0.055628", "122.200895", "30.347476", "32.038252", "9.104190", "125.613375",
       "123.357722", "10.048589"},
      {kNeptune, "0.008982", "253.185831", "205.368427", "205.149719", "30.354372", "252.761441",
       "251.774111", "29.478212"},
      {kPluto, "0.250236", "204.581648", "340.421408", "334.176699", "30.555225", "190.780345",
       "188.791378", "30.605055"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.b);
    const auto b = static_cast<std::size_t>(row.b);
    ExpectAllPrinted({
        {"e", c.eccentricity[b], row.e},
        {"L", w.meanLongitude[b], row.l},
        {"M", w.meanAnomaly[b], row.m},
        {"E", w.eccentricAnomaly[b], row.bigE},
        {"r", c.helioDistance[b], row.r},
        {"l", c.helioLongitude[b], row.helio},
        {"geoLongitude", c.geoLongitude[b], row.geo},
        {"geoDistance", c.geoDistance[b], row.rho},
    });
  }
  ExpectAllPrinted({
      {"Venus", c.geoLongitude[kVenus], "107.245218"},
      {"Mars", c.geoLongitude[kMars], "148.570696"},
      {"Uranus", c.geoLongitude[kUranus], "212.972852"},
  });
}

// Neptune's anomaly from its longitude falls below -360 when L is under
// about 48 degrees (about 1861 to 1883 and 2025 to 2047): it takes both
// additions of 360.
TEST(PlanetsTest, NeptuneNeedsTwoTurnsAddedInEighteenSeventyAndTwentyThirty) {
  for (const float year : {1870.0f, 2030.0f}) {
    const Sky sky = RunToPlanets(Birth(1, 12, 0, 1, 6, year, 40, 75));
    const ChartRecord& c = sky.chart;
    const double l = sky.work.meanLongitude[kNeptune];
    EXPECT_LT(l, 48) << year;
    const double fromL = l - c.nodeLongitude[kNeptune] - 276.045975 - 0.3256394 * c.centuries;
    ASSERT_LT(fromL, -360) << year;
    EXPECT_NEAR(sky.work.meanAnomaly[kNeptune], fromL + 720, 1e-6) << year;
    EXPECT_GE(sky.work.meanAnomaly[kNeptune], 0) << year;
  }
}

// The arc tangent by quadrant, with the limits for a zero denominator
// (cos u = 0 for the heliocentric longitude, x = 0 for the geocentric).
TEST(PlanetsTest, QuadrantArcTangent) {
  struct Case {
    double numerator, denominator, sign, angle;
  };
  const Case cases[] = {
      {1, 1, 1, 45},       {1, -1, 1, 135},    {-1, -1, -1, 225},
      {-1, 1, -1, 315},    {0, 1, 0, 0},  // u = 0: no correction, l is the node itself
      {1, 0, 1, 90},       {1, -0.0, 1, 90},   {-1, 0, -1, 270},
      {-1, -0.0, -1, 270}, {1e-300, -1, 0, 0},  // the single numerator underflowed: no correction
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(QuadrantArcTangent(c.numerator, c.denominator, c.sign, kDegreesPerRadian), c.angle,
                1e-4)
        << c.numerator << " / " << c.denominator;
  }
}

}  // namespace
