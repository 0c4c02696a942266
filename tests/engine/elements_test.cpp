#include <gtest/gtest.h>

#include "engine/support.h"

namespace {

// At 1900 January 0.5 (T = 0) every element is its constant term, and the
// planets' positions follow from those alone.
TEST(ElementsTest, AtTheEpochEveryElementIsItsConstantTerm) {
  ElementTables elements;
  LoadElementTables(elements);
  struct Row {
    int body;
    double l, e, i, node, a;
  };
  const Row rows[] = {
      {kMercury, 178.179078, 0.20561421, 7.002881, 47.145944, 0.3870986},
      {kVenus, 342.767053, 0.00682069, 3.393631, 75.779647, 0.7233316},
      {kMars, 293.737334, 0.09331289, 1.850333, 48.786442, 1.5236883},
      {kJupiter, 238.049257, 0.04833475, 1.308736, 99.443414, 5.202561},
      {kSaturn, 266.564377, 0.05589232, 2.492519, 112.790414, 9.554746},
      {kUranus, 243.49747, 0.0463444, 0.772464, 73.477111, 19.21814},
      {kNeptune, 84.957994, 0.00897704, 1.779242, 130.681389, 30.10957},
      {kPluto, 181.64632, 0.250236, 17.1699, 109.88562, 39.43871},
  };
  for (const Row& r : rows) {
    const auto b = static_cast<std::size_t>(r.body);
    // Singles differ from the decimal in the eighth digit or so.
    EXPECT_NEAR(EvaluateElement(elements.meanLongitude[b], 0), r.l, 1e-12) << r.body;
    EXPECT_NEAR(EvaluateElement(elements.eccentricity[b], 0), r.e, 1e-7 * r.e) << r.body;
    EXPECT_NEAR(EvaluateElement(elements.inclination[b], 0), r.i, 1e-7 * r.i) << r.body;
    EXPECT_NEAR(EvaluateElement(elements.nodeLongitude[b], 0), r.node, 1e-12) << r.body;
    EXPECT_NEAR(elements.semiMajorAxis[b], r.a, 1e-7 * r.a) << r.body;
  }
}

// Pluto's e, i, node and a do not move with T; its mean anomaly follows its
// mean longitude one for one, and its longitude carries a term linear in the
// Julian Day, -88.26370 degrees at the epoch.
TEST(ElementsTest, PlutosElementsAndExtraTerm) {
  ElementTables elements;
  LoadElementTables(elements);
  for (const double t : {-3.0, 0.0, 0.77, 2.5}) {
    EXPECT_EQ(EvaluateElement(elements.eccentricity[kPluto], t), Single(0.250236f));
    EXPECT_EQ(EvaluateElement(elements.inclination[kPluto], t), Single(17.1699f));
    EXPECT_EQ(EvaluateElement(elements.nodeLongitude[kPluto], t), 109.88562);
    EXPECT_EQ(EvaluateElement(elements.meanLongitude[kPluto], t), 181.64632);
  }

  ChartRecord chart;
  chart.centuries = 0;
  chart.julianDay = 2415020.0;
  chart.degreesPerRadian = kDegreesPerRadian;
  const SunWork sun = ComputeSun(chart);
  PlanetWork work;
  ComputePlanets(elements, sun, chart, work);
  ExpectAllPrinted({{"Pluto L at the epoch", work.meanLongitude[kPluto] - 181.64632, "-88.26370"}});
  EXPECT_NEAR(work.meanAnomaly[kPluto], work.meanLongitude[kPluto] - 224.16024 + 360, 1e-9);
}

// Loading again restores the constant tables over any change to the working
// arrays.
TEST(ElementsTest, LoadingRestoresTheWorkingArrays) {
  ElementTables elements;
  LoadElementTables(elements);
  const ElementTables fresh = elements;
  elements.meanLongitude[kMars].c1 = 0;
  elements.semiMajorAxis[kSaturn] = 1;
  elements.eccentricity[0].c0 = 7;
  LoadElementTables(elements);
  EXPECT_EQ(elements.meanLongitude[kMars].c1, fresh.meanLongitude[kMars].c1);
  EXPECT_EQ(elements.semiMajorAxis[kSaturn], fresh.semiMajorAxis[kSaturn]);
  EXPECT_EQ(elements.eccentricity[0].c0, 0);
}

}  // namespace
