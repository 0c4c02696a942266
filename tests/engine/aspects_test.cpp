// Oppositions, conjunctions and aspect codes of pairs of longitudes.
#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {

struct PairCase {
  double a, b;
  bool opposition, conjunction;
  const char* code;
};

// Each case is tried in both orders.
constexpr PairCase kPairs[] = {
    {30, 210, true, false, "Op"},   // 180
    {100, 105, false, true, "Co"},  // exactly 5: both tests include it
    {100, 104, false, true, "Co"},
    {100, 105.01, false, false, "-"},
    {100, 275, false, false, "Op"},  // exactly 175: no opposition, but "Op"
    {100, 285, false, false, "Op"},  // exactly 185
    {100, 275.01, true, false, "Op"},
    {10, 190, true, false, "Op"},
    {50, 95, false, false, "Ss"},   // 45
    {50, 90, false, false, "Ss"},   // exactly 40
    {50, 100, false, false, "Ss"},  // exactly 50
    {50, 102, false, false, "-"},   // 52: between the bands
    {0, 55, false, false, "Sx"},
    {0, 65, false, false, "Sx"},
    {0, 70, false, false, "-"},
    {0, 85, false, false, "Sq"},
    {0, 95, false, false, "Sq"},
    {0, 115, false, false, "Tr"},
    {0, 125, false, false, "Tr"},
    {0, 145, false, false, "Qu"},
    {0, 155, false, false, "Qu"},
    {0, 160, false, false, "-"},
    {0, 0, false, true, "Co"},
    // Across 0 degrees the short way round counts.
    {358, 2, false, true, "Co"},     // 4, not 356
    {357, 2, false, true, "Co"},     // exactly 5 across 0
    {10, 250, false, false, "Tr"},   // 120, not 240
    {350, 165, false, false, "Op"},  // 185 plain, 175 the short way: no opposition
    {355, 176, true, false, "Op"},   // 179
    {0, 360, false, true, "Co"},
};

TEST(Aspects, PairTestsAndCodesInBothOrders) {
  for (const PairCase& c : kPairs) {
    for (const auto& [a, b] : {std::pair{c.a, c.b}, std::pair{c.b, c.a}}) {
      EXPECT_EQ(InOpposition(a, b), c.opposition) << a << " " << b;
      EXPECT_EQ(InConjunction(a, b), c.conjunction) << a << " " << b;
      EXPECT_EQ(aspectCode(static_cast<float>(a), static_cast<float>(b)), c.code) << a << " " << b;
    }
  }
}

TEST(Aspects, PageTestsUseDoublesTableUsesSingles) {
  // 5 plus a little less than a single can hold: a conjunction only when
  // measured as singles, where the difference rounds to exactly 5.
  const double a = 100, b = 105.0000001;
  EXPECT_FALSE(InConjunction(a, b));
  EXPECT_EQ(aspectCode(static_cast<float>(a), static_cast<float>(b)), "Co");
}

TEST(Aspects, DifferenceOfSinglesIsExact) {
  // 0.3f and 5.3f lie 5.00000018 apart: just outside the conjunction band.
  // Subtracted as singles, the difference would round to exactly 5.
  const struct {
    float a, b;
    std::string_view code;
  } cases[] = {{0.3f, 5.3f, "-"}, {0.3f, 95.3f, "-"}, {0.3f, 125.3f, "-"}, {0.1f, 50.1f, "Ss"}};
  for (const auto& c : cases) {
    EXPECT_EQ(aspectCode(c.a, c.b), c.code) << c.a << " " << c.b;
    EXPECT_EQ(aspectCode(c.b, c.a), c.code) << c.b << " " << c.a;
  }
}

TEST(Aspects, AspectOrderPutsSunAndMoonFirst) {
  ChartRecord chart;
  for (int body = 1; body <= kBodies; ++body) chart.geoLongitude[body] = 10.0 * body + 0.1;
  const BodyArrayF order = AspectLongitudes(chart);
  const float expected[kBodies + 1] = {0,     90.1f, 100.1f, 10.1f, 20.1f, 30.1f,
                                       40.1f, 50.1f, 60.1f,  70.1f, 80.1f};
  for (int position = 1; position <= kBodies; ++position) {
    EXPECT_EQ(order[position], expected[position]) << position;
  }
}

}  // namespace
