// House cusps: Placidus by iteration on the semi-arc, and equal houses in
// 30-degree steps from the ascendant. Every stored intermediate value is a
// single; the arithmetic between stores is double.
#include <cmath>

#include "engine/engine.h"

namespace {

const double kTanObliquity = Single(0.43369f);  // the semi-arc factor
const double kCosObliquity = Single(0.91744f);  // right ascension to longitude
const double kHalfPi = Single(1.570796f);       // arc cosine as half pi minus arc sine
const double kTolerance = Single(0.01f);        // degrees, end of each iteration
// The iteration ends within about 20 steps inside the latitude limit; this
// only keeps absurd input (a huge sidereal time) from looping for ever.
constexpr int kMaxSteps = 1000;

// The record's own single constant, so that every conversion uses it.
struct Angles {
  double k;  // degrees per radian
  double Radians(double degrees) const { return degrees / k; }
  double Degrees(double radians) const { return radians * k; }
  // Ecliptic longitude of a right ascension, degrees -90..90.
  float Longitude(double rightAscension) const {
    return static_cast<float>(
        Degrees(std::atan(std::tan(Radians(rightAscension)) / kCosObliquity)));
  }
};

// Each cusp of the lower half from the one across the circle, in this order.
struct OppositeCusp {
  int cusp, across;
};
constexpr OppositeCusp kOppositeCusps[] = {{4, 10}, {7, 1}, {5, 11}, {6, 12}, {8, 2}, {9, 3}};

enum class Branch { upper, lower };

// The four intermediate cusps: each a fixed-point iteration on the right
// ascension R, started at the midheaven's right ascension plus `offset`.
struct IntermediateCusp {
  int cusp;
  float offset;
  double divisor;
  Branch branch;
};
constexpr IntermediateCusp kIntermediateCusps[] = {
    {11, 30, 3, Branch::upper},
    {12, 60, 1.5, Branch::upper},
    {2, 120, 1.5, Branch::lower},
    {3, 150, 3, Branch::lower},
};
constexpr int kIntermediates = 4;

// The ecliptic longitude of an intermediate cusp from its right ascension.
float CuspLongitude(const Angles& angles, float rightAscension, Branch branch) {
  float lambda = angles.Longitude(rightAscension);
  if (branch == Branch::upper) {
    if (lambda < 0) lambda += 360.0f;
  } else {
    // A negative value stays for now; the range reduction brings it in.
    if (lambda > 0) lambda += 180.0f;
  }
  return lambda;
}

// The four iterations side by side, one step of each in turn, so that their
// math calls overlap; each stops at its own tolerance exactly as it would
// alone, and its longitude is taken at once, beside the steps of the others.
// Writes the four cusps.
void IntermediateCusps(const Angles& angles, float ramcDegrees, float factor,
                       std::array<float, 14>& cusp) {
  std::array<float, kIntermediates> r{}, next{};
  std::array<bool, kIntermediates> done{};
  for (int n = 0; n < kIntermediates; ++n) {
    r[n] = static_cast<float>(double(ramcDegrees) + kIntermediateCusps[n].offset);
    next[n] = r[n];
  }
  int running = kIntermediates;
  for (int step = 0; step < kMaxSteps && running > 0; ++step) {
    for (int n = 0; n < kIntermediates; ++n) {
      if (done[n]) continue;
      const IntermediateCusp& c = kIntermediateCusps[n];
      const double sign = c.branch == Branch::upper ? -1 : 1;
      const auto x = static_cast<float>(sign * std::sin(angles.Radians(r[n])) * factor);
      // arc cosine of x, as half pi minus the arc sine written with atan
      const double arc =
          angles.Degrees(kHalfPi - std::atan(x / std::sqrt(1.0 - double(x) * x))) / c.divisor;
      next[n] = static_cast<float>(c.branch == Branch::upper ? arc + ramcDegrees
                                                             : 180.0 - arc + ramcDegrees);
      if (std::fabs(double(next[n]) - r[n]) <= kTolerance) {
        done[n] = true;
        --running;
        cusp[c.cusp] = CuspLongitude(angles, next[n], c.branch);
      } else {
        r[n] = next[n];
      }
    }
  }
  // Only absurd input runs out of steps.
  for (int n = 0; n < kIntermediates; ++n) {
    const IntermediateCusp& c = kIntermediateCusps[n];
    if (!done[n]) cusp[c.cusp] = CuspLongitude(angles, next[n], c.branch);
  }
}

// Puts a cusp into the quadrant of the cusp before it: 60 to 300 degrees
// away means it landed on the wrong side of the circle.
void cuspFlip(float& cusp, float reference) {
  const double apart = std::fabs(double(cusp) - reference);
  if (apart >= 60 && apart <= 300) {
    cusp += 180.0f;
    if (cusp > 360) cusp -= 360.0f;
  }
}

// One correction each way: values end in 0..360, and 360.0 stays 360.0.
void ReduceCusps(std::array<float, 14>& cusps) {
  for (int h = 1; h <= 12; ++h) {
    if (cusps[h] < 0) cusps[h] += 360.0f;
    if (cusps[h] > 360) cusps[h] -= 360.0f;
  }
}

void DegreesInSign(const std::array<float, 14>& cusps, std::array<float, 13>& degrees) {
  for (int h = 1; h <= 12; ++h) {
    const int sign = signOfLongitude(cusps[h]);
    degrees[h] = sign == 0 ? cusps[h] : cusps[h] - 30.0f * static_cast<float>(sign - 1);
  }
}

}  // namespace

// The sign from the quotient by 30. On a boundary, or just below one where
// the quotient rounds up onto it, that is the sign above: one back. (The
// rounded quotient never falls below a boundary the longitude is above.)
int signOfLongitude(double longitude) {
  if (!(longitude >= 0 && longitude <= 360)) return 0;
  const int k = static_cast<int>(longitude / 30) + 1;
  return k > 1 && longitude <= 30.0 * (k - 1) ? k - 1 : k;
}

bool ComputeHouses(const ChartRecord& chart, float latitude, HouseCusps& cusps) {
  if (std::fabs(latitude) > kHouseLatitudeLimit) return false;

  const Angles angles{chart.degreesPerRadian};
  const auto ramcDegrees = static_cast<float>(double(chart.localSiderealTime) * 360 / 24);
  const auto factor = static_cast<float>(kTanObliquity * std::tan(angles.Radians(latitude)));
  auto& cusp = cusps.placidusCusp;

  cusp[1] = chart.ascendant;

  // The midheaven, brought into the quadrant that belongs with the ascendant.
  float mc = angles.Longitude(ramcDegrees);
  if (mc < 0) mc += 360.0f;
  if (mc > 360) mc -= 360.0f;
  const float a = chart.ascendant;
  if (a > mc && double(a) - mc > 120) mc += 180.0f;
  if (a < mc && double(mc) - a < 120) mc += 180.0f;
  if (mc > 360) mc -= 360.0f;
  cusp[10] = mc;

  IntermediateCusps(angles, ramcDegrees, factor, cusp);

  // The order matters: each cusp is judged against the one before it as
  // already corrected.
  cuspFlip(cusp[2], cusp[1]);
  cuspFlip(cusp[3], cusp[2]);
  cuspFlip(cusp[11], cusp[10]);
  cuspFlip(cusp[12], cusp[11]);

  for (const auto& [opposite, h] : kOppositeCusps) cusp[opposite] = cusp[h] + 180.0f;

  auto& equal = cusps.equalCusp;
  equal[1] = cusp[1];
  for (int h = 2; h <= 12; ++h) equal[h] = static_cast<float>((h - 1) * 30 + double(equal[1]));

  ReduceCusps(cusp);
  ReduceCusps(equal);
  DegreesInSign(cusp, cusps.placidusDegreeInSign);
  DegreesInSign(equal, cusps.equalDegreeInSign);
  cusp[13] = cusp[1];
  equal[13] = equal[1];
  return true;
}
