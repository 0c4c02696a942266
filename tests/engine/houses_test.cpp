// House cusps: Placidus and equal, the latitude limit, the sign rule.
#include <gtest/gtest.h>

#include "console/console.h"  // the table's one-decimal form of a cusp
#include "engine/engine.h"

namespace {

ChartRecord Chart(float ascendant, float siderealHours) {
  ChartRecord chart;
  chart.ascendant = ascendant;
  chart.localSiderealTime = siderealHours;
  chart.degreesPerRadian = 57.29578f;
  return chart;
}

// A cusp as the table of houses prints it, without the padding.
std::string OneDecimal(float value) {
  std::string text = FormattedText("###.#", value);
  return text.substr(text.find_first_not_of(' '));
}

struct CuspCase {
  float latitude;
  float ascendant;
  std::array<const char*, 13> placidus;  // cusps 1..12 to one decimal
};

TEST(HouseCusps, PlacidusAtSiderealTimeZero) {
  const CuspCase cases[] = {
      {0,
       90.0f,
       {"", "90.0", "117.9", "147.8", "180.0", "212.2", "242.1", "270.0", "297.9", "327.8", "0.0",
        "32.2", "62.1"}},
      {40,
       108.5f,
       {"", "108.5", "128.3", "151.1", "180.0", "216.2", "254.9", "288.5", "308.3", "331.1", "0.0",
        "36.2", "74.9"}},
  };
  for (const CuspCase& c : cases) {
    HouseCusps cusps;
    ASSERT_TRUE(ComputeHouses(Chart(c.ascendant, 0), c.latitude, cusps));
    for (int h = 1; h <= 12; ++h) {
      EXPECT_EQ(OneDecimal(cusps.placidusCusp[h]), c.placidus[h])
          << "latitude " << c.latitude << " cusp " << h;
    }
    EXPECT_EQ(cusps.placidusCusp[13], cusps.placidusCusp[1]);
  }
}

TEST(HouseCusps, EqualHousesKeep360) {
  HouseCusps cusps;
  ASSERT_TRUE(ComputeHouses(Chart(90, 0), 0, cusps));
  const float expected[13] = {0, 90, 120, 150, 180, 210, 240, 270, 300, 330, 360, 30, 60};
  for (int h = 1; h <= 12; ++h) EXPECT_EQ(cusps.equalCusp[h], expected[h]) << "cusp " << h;
  EXPECT_EQ(cusps.equalCusp[13], 90);
  // Every one lies on a sign boundary, where the lower sign wins: 360.0 is
  // 30 degrees into Pisces, 30.0 30 degrees into Aries, and so on.
  for (int h = 1; h <= 12; ++h) EXPECT_EQ(cusps.equalDegreeInSign[h], 30) << "cusp " << h;
}

TEST(HouseCusps, DegreesInSignTakeTheLowerSign) {
  HouseCusps cusps;
  ASSERT_TRUE(ComputeHouses(Chart(108.5f, 0), 40, cusps));
  for (int h = 1; h <= 12; ++h) {
    const int sign = signOfLongitude(cusps.placidusCusp[h]);
    ASSERT_GE(sign, 1);
    EXPECT_EQ(cusps.placidusDegreeInSign[h], cusps.placidusCusp[h] - 30.0f * (sign - 1)) << h;
    EXPECT_GE(cusps.placidusDegreeInSign[h], 0);
    EXPECT_LE(cusps.placidusDegreeInSign[h], 30);
  }
  EXPECT_EQ(OneDecimal(cusps.placidusDegreeInSign[1]), "18.5");  // 108.5 in Cancer
}

TEST(HouseCusps, LatitudeLimit) {
  const struct {
    float latitude;
    bool houses;
  } cases[] = {{66.0f, true},    {-66.0f, true}, {65.99f, true}, {66.01f, false},
               {-66.01f, false}, {-70, false},   {70, false},    {1000, false}};
  for (const auto& c : cases) {
    HouseCusps cusps;
    cusps.placidusCusp[1] = -1;
    EXPECT_EQ(ComputeHouses(Chart(100, 6), c.latitude, cusps), c.houses) << c.latitude;
    // Refused: the cusps are left as they were.
    if (!c.houses) {
      EXPECT_EQ(cusps.placidusCusp[1], -1);
    } else {
      for (int h = 1; h <= 13; ++h) {
        EXPECT_GE(cusps.placidusCusp[h], 0) << c.latitude << " cusp " << h;
        EXPECT_LE(cusps.placidusCusp[h], 360) << c.latitude << " cusp " << h;
      }
    }
  }
}

TEST(HouseCusps, AscendantIsNotChanged) {
  const ChartRecord chart = Chart(250.25f, 17.5f);
  HouseCusps cusps;
  ASSERT_TRUE(ComputeHouses(chart, 51.5f, cusps));
  EXPECT_EQ(chart.ascendant, 250.25f);
  EXPECT_EQ(cusps.placidusCusp[1], 250.25f);
  EXPECT_EQ(cusps.equalCusp[1], 250.25f);
}

TEST(HouseCusps, EveryCuspInRangeAroundTheDay) {
  // Sidereal times round the clock at high and low latitudes, with the
  // ascendant far from the midheaven either way: all cusps stay in 0..360.
  for (float latitude : {-66.0f, -40.0f, 0.0f, 23.5f, 55.0f, 66.0f}) {
    for (int step = 0; step < 96; ++step) {
      const float hours = static_cast<float>(step) / 4;
      for (float ascendant : {0.0f, 95.0f, 180.0f, 275.0f, 360.0f}) {
        HouseCusps cusps;
        ASSERT_TRUE(ComputeHouses(Chart(ascendant, hours), latitude, cusps));
        for (int h = 1; h <= 13; ++h) {
          ASSERT_GE(cusps.placidusCusp[h], 0) << latitude << " " << hours << " " << h;
          ASSERT_LE(cusps.placidusCusp[h], 360) << latitude << " " << hours << " " << h;
          ASSERT_GE(cusps.equalCusp[h], 0);
          ASSERT_LE(cusps.equalCusp[h], 360);
        }
      }
    }
  }
}

TEST(HouseCusps, IterationEndsWhereItCannotSettle) {
  // At 10000 hours the right ascension is so large that single steps jump
  // between two values for ever; the step guard ends the iteration.
  HouseCusps cusps;
  EXPECT_TRUE(ComputeHouses(Chart(100, 10000), 66, cusps));
}

TEST(SignOfLongitude, LowerSignWinsOnABoundary) {
  const struct {
    double longitude;
    int sign;
  } cases[] = {{0, 1},       {30, 1},   {30.5, 2}, {60, 2},   {299.99, 10},
               {359.96, 12}, {360, 12}, {-0.1, 0}, {360.1, 0}};
  for (const auto& c : cases) EXPECT_EQ(signOfLongitude(c.longitude), c.sign) << c.longitude;
}

}  // namespace
