// The engine against its earlier one-planet-at-a-time form: every field of
// the chart, the planets' and the ascendant's working values and the house
// cusps must carry the same bits, and the signs and aspect codes must be the
// same, for random births over years 1 to 9999. SC_IDENTITY_CHARTS sets how
// many (default 5000; run a few hundred thousand after any change to the
// engine's arithmetic).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "engine/reference_engine.h"
#include "engine/support.h"

namespace {

// Values are compared by their bits, not with ==. Two NaNs with the same bits count as equal,
// while 0.0 and -0.0 count as different.
std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }
std::uint32_t Bits(float x) { return std::bit_cast<std::uint32_t>(x); }

// Collects the names of the fields whose bits differ.
struct Differences {
  // Stays empty while nothing differs. Each entry starts with a space so the whole string can
  // follow "differs in" in the failure message.
  std::string names;
  template <typename T>
  void Check(const char* name, T a, T b) {
    if (Bits(a) != Bits(b)) names += std::string(" ") + name;
  }
  // Arrays get this overload. Each differing element is named with its index, for example "
  // geoLongitude[3]".
  template <typename T, std::size_t N>
  void Check(const char* name, const std::array<T, N>& a, const std::array<T, N>& b) {
    for (std::size_t i = 0; i < N; ++i) {
      if (Bits(a[i]) != Bits(b[i]))
        names += std::string(" ") + name + "[" + std::to_string(i) + "]";
    }
  }
};

// The scalar and body-array fields of the record are checked here. hasHouses, the cusps and the
// aspect codes are checked further down in the test.
Differences Compare(const ChartRecord& a, const ChartRecord& b) {
  Differences d;
  d.Check("ascendant", a.ascendant, b.ascendant);
  d.Check("centuries", a.centuries, b.centuries);
  d.Check("geoLongitude", a.geoLongitude, b.geoLongitude);
  d.Check("localSiderealTime", a.localSiderealTime, b.localSiderealTime);
  d.Check("degreesPerRadian", a.degreesPerRadian, b.degreesPerRadian);
  d.Check("moonPhaseAngle", a.moonPhaseAngle, b.moonPhaseAngle);
  d.Check("sunTrueLongitude", a.sunTrueLongitude, b.sunTrueLongitude);
  d.Check("utDay", a.utDay, b.utDay);
  d.Check("clockMinutes", a.clockMinutes, b.clockMinutes);
  d.Check("geoDistance", a.geoDistance, b.geoDistance);
  d.Check("nodeLongitude", a.nodeLongitude, b.nodeLongitude);
  d.Check("helioDistance", a.helioDistance, b.helioDistance);
  d.Check("helioLongitude", a.helioLongitude, b.helioLongitude);
  d.Check("eccentricity", a.eccentricity, b.eccentricity);
  d.Check("earthEccentricity", a.earthEccentricity, b.earthEccentricity);
  d.Check("moonLongitude", a.moonLongitude, b.moonLongitude);
  d.Check("julianDay", a.julianDay, b.julianDay);
  d.Check("inclination", a.inclination, b.inclination);
  d.Check("earthHelioLongitude", a.earthHelioLongitude, b.earthHelioLongitude);
  return d;
}

// These overloads append to an existing Differences, so every mismatch for one chart ends up in a
// single message.
void Compare(Differences& d, const PlanetWork& a, const PlanetWork& b) {
  d.Check("meanLongitude", a.meanLongitude, b.meanLongitude);
  d.Check("semiMajorAxis", a.semiMajorAxis, b.semiMajorAxis);
  d.Check("meanAnomaly", a.meanAnomaly, b.meanAnomaly);
  d.Check("eccentricAnomaly", a.eccentricAnomaly, b.eccentricAnomaly);
  d.Check("trueAnomaly", a.trueAnomaly, b.trueAnomaly);
  d.Check("argumentOfLatitude", a.argumentOfLatitude, b.argumentOfLatitude);
  d.Check("helioLatitude", a.helioLatitude, b.helioLatitude);
}

void Compare(Differences& d, const AscendantWork& a, const AscendantWork& b) {
  d.Check("ramcDegrees", a.ramcDegrees, b.ramcDegrees);
  d.Check("x", a.x, b.x);
  d.Check("y", a.y, b.y);
}

void Compare(Differences& d, const HouseCusps& a, const HouseCusps& b) {
  d.Check("placidusCusp", a.placidusCusp, b.placidusCusp);
  d.Check("equalCusp", a.equalCusp, b.equalCusp);
  d.Check("placidusDegreeInSign", a.placidusDegreeInSign, b.placidusDegreeInSign);
  d.Check("equalDegreeInSign", a.equalDegreeInSign, b.equalDegreeInSign);
}

// Births as a user could type them, some zones unknown, latitudes past the
// house limit included.
BirthData RandomBirth(std::mt19937_64& random) {
  // A whole number drawn evenly from low to high, both ends included, returned as a float.
  const auto whole = [&random](int low, int high) {
    return static_cast<float>(std::uniform_int_distribution<int>(low, high)(random));
  };
  // Draws an integer from low*100 to high*100 and divides by 100. For (-70, 70) that gives -70.00
  // to 70.00 in steps of 0.01, which reaches past the 66-degree house limit.
  const auto hundredths = [&random](int low, int high) {
    return static_cast<float>(std::uniform_int_distribution<int>(low * 100, high * 100)(random)) /
           100;
  };
  // Day 31 is drawn for every month, so dates such as 31.2 are tried too.
  return Birth(whole(0, 10), whole(0, 23), whole(0, 59), whole(1, 31), whole(1, 12), whole(1, 9999),
               hundredths(-70, 70), hundredths(-180, 180));
}

// Separations on and next to every band's ends and every multiple of 15, and
// longitudes outside 0..360, give the same code as the bands tried in order.
TEST(EngineIdentityTest, AspectCodesAtTheBandEnds) {
  // Includes longitudes outside 0..360. At 1e30 adding the edge leaves the float unchanged, so
  // that row compares equal longitudes.
  const float others[] = {0, 0.5f, 200, 359.75f, 360, 361.5f, -3, -400, 1e30f};
  // Every multiple of 5 from -10 to 375, which covers each band end such as 40, 50, 175 and 185.
  for (int edge = -10; edge <= 375; edge += 5) {
    for (float b : others) {
      const float a = b + static_cast<float>(edge);
      // Each separation is also tried one float below and one float above, in both argument
      // orders.
      for (float x : {std::nextafter(a, -1e38f), a, std::nextafter(a, 1e38f)}) {
        EXPECT_EQ(aspectCode(x, b), reference::aspectCode(x, b)) << x << " " << b;
        EXPECT_EQ(aspectCode(b, x), reference::aspectCode(b, x)) << b << " " << x;
      }
    }
  }
  // A NaN longitude must give the same code as the reference.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(aspectCode(nan, 10), reference::aspectCode(nan, 10));
}

// Longitudes on and next to every sign boundary, and outside 0..360.
TEST(EngineIdentityTest, SignsAtTheBoundaries) {
  // Every multiple of 30 from -30 to 390, including the boundaries below 0 and above 360.
  for (int boundary = -30; boundary <= 390; boundary += 30) {
    // Offsets of 1e-9, 1e-8 and so on up to 0.1 on either side, next to the adjacent doubles.
    for (double at = boundary, step = 1e-9; step < 1; step *= 10) {
      for (double x :
           {std::nextafter(at, -1e300), at, std::nextafter(at, 1e300), at - step, at + step}) {
        EXPECT_EQ(signOfLongitude(x), reference::signOfLongitude(x)) << x;
      }
    }
  }
  // NaN, huge and tiny magnitudes, and a float just below 360 widened to double.
  for (double x :
       {std::numeric_limits<double>::quiet_NaN(), 1e300, -1e300, 359.99999f + 0.0, 1e-300}) {
    EXPECT_EQ(signOfLongitude(x), reference::signOfLongitude(x)) << x;
  }
}

int ChartCount() {
  const char* text = std::getenv("SC_IDENTITY_CHARTS");
  // Unset, zero, negative or unparsable text (atoi gives 0) all fall back to 5000.
  return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : 5000;
}

TEST(EngineIdentityTest, SameBitsAsTheOnePlanetAtATimeForm) {
  ElementTables elements;
  LoadElementTables(elements);
  // The fixed seed gives the same births on every run, so a failing chart number can be
  // reproduced.
  std::mt19937_64 random(17760704);
  const int charts = ChartCount();
  int failures = 0;
  // Stops after 10 failing charts to keep the output short.
  for (int n = 0; n < charts && failures < 10; ++n) {
    const BirthData typed = RandomBirth(random);

    const BirthData& birth = typed;
    ChartRecord chart;
    // Both sequences call the steps in the same order. Only the ascendant, planets, houses, signs
    // and aspect codes come from the reference namespace; the other steps are shared, so a
    // mismatch points at one of those five.
    ComputeTimeScales(birth, chart);
    const AscendantWork ascendant = ComputeAscendant(birth, chart);
    const SunWork sun = ComputeSun(chart);
    ComputeMoon(sun, chart);
    PlanetWork planets;
    ComputePlanets(elements, sun, chart, planets);
    NormaliseSunAndMoon(chart);
    SetMoonOrbit(chart);

    const BirthData& referenceBirth = typed;
    ChartRecord expected;
    ComputeTimeScales(referenceBirth, expected);
    const AscendantWork expectedAscendant = reference::ComputeAscendant(referenceBirth, expected);
    const SunWork expectedSun = ComputeSun(expected);
    ComputeMoon(expectedSun, expected);
    PlanetWork expectedPlanets;
    reference::ComputePlanets(elements, expectedSun, expected, expectedPlanets);
    NormaliseSunAndMoon(expected);
    SetMoonOrbit(expected);

    // The whole computation in one call, as the program makes it.
    const ChartRecord whole = computeChart(typed);

    Differences d = Compare(chart, expected);
    // A field that differs in both the stepwise and the single-call record appears twice in the
    // names.
    d.names += Compare(whole, expected).names;
    Compare(d, planets, expectedPlanets);
    Compare(d, ascendant, expectedAscendant);

    HouseCusps cusps, expectedCusps;
    // Refusing houses must happen for the same latitudes in both forms, not only give equal cusps.
    const bool houses = ComputeHouses(chart, typed.latitude, cusps);
    if (houses != reference::ComputeHouses(expected, typed.latitude, expectedCusps)) {
      d.names += " houses";
    }
    // This runs even when both refuse, so whatever the refused calls leave in the cusps must match
    // too.
    Compare(d, cusps, expectedCusps);
    if (whole.hasHouses != houses) d.names += " whole houses";
    // The record's cusps are compared only when houses were computed. On refusal they stay zero,
    // as chart_test shows.
    if (houses) Compare(d, whole.houses, expectedCusps);

    // Both functions get the same longitude, so any mismatch here is in the sign rule alone.
    for (int b = 1; b <= kBodies; ++b) {
      if (signOfLongitude(chart.geoLongitude[b]) !=
          reference::signOfLongitude(chart.geoLongitude[b])) {
        d.names += " sign " + std::to_string(b);
      }
    }

    // AspectLongitudes gives singles in aspect order. Each pair a<b is checked once, both for the
    // function and for the table in the single-call record.
    const BodyArrayF longitudes = AspectLongitudes(chart);
    for (int a = 1; a < kBodies; ++a) {
      for (int b = a + 1; b <= kBodies; ++b) {
        const std::string_view code = reference::aspectCode(longitudes[a], longitudes[b]);
        if (aspectCode(longitudes[a], longitudes[b]) != code || whole.aspectCodes[a][b] != code) {
          d.names += " aspect " + std::to_string(a) + "-" + std::to_string(b);
        }
      }
    }

    if (!d.names.empty()) {
      ++failures;
      // Prints the typed birth so the failing chart can be run again by hand.
      ADD_FAILURE() << "chart " << n << ": " << typed.day << "." << typed.month << "." << typed.year
                    << " " << typed.hour << "h" << typed.minute << " zone " << typed.zone << " at "
                    << typed.latitude << ", " << typed.longitude << " differs in" << d.names;
    }
  }
}

}  // namespace
