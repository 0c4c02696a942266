// Ascendant: the ecliptic longitude rising on the eastern horizon.
#include <cmath>

#include "engine/engine.h"

namespace {
// Obliquity of the ecliptic, degrees, fixed for every date.
constexpr double kObliquity = Single(23.442f);

// Its sine and cosine, taken once with the single 57.29578 every chart
// record carries; a record with another constant gets its own.
struct SineCosine {
  double sin, cos;
};
SineCosine ObliquitySineCosine(double degreesPerRadian) {
  const double obliquity = kObliquity / degreesPerRadian;
  return {std::sin(obliquity), std::cos(obliquity)};
}
const SineCosine kFixedObliquity = ObliquitySineCosine(kDegreesPerRadian);
}  // namespace

AscendantWork ComputeAscendant(const BirthData& birth, ChartRecord& chart) {
  const double degreesPerRadian = chart.degreesPerRadian;
  const SineCosine obliquity = degreesPerRadian == kDegreesPerRadian
                                   ? kFixedObliquity
                                   : ObliquitySineCosine(degreesPerRadian);
  AscendantWork w;
  w.ramcDegrees = static_cast<float>(static_cast<double>(chart.localSiderealTime) * 360 / 24);
  const double ramc = w.ramcDegrees / degreesPerRadian;
  w.x = static_cast<float>(std::cos(ramc));
  w.y = static_cast<float>(-(obliquity.sin * std::tan(birth.latitude / degreesPerRadian) +
                             obliquity.cos * std::sin(ramc)));

  // Single precision throughout, rounded at each store.
  float ascendant = 0;
  if (w.y == 0) {
    // x / y runs off to infinity: the limit is 90 for x > 0, 270 for x < 0.
    ascendant = w.x < 0 ? 270.0f : 90.0f;
  } else {
    ascendant = static_cast<float>(std::atan(static_cast<double>(w.x) / w.y));
    ascendant = static_cast<float>(ascendant * degreesPerRadian);
    if (ascendant < 0 && w.x < 0) {
      ascendant += 360;
    } else if (ascendant < 0 && w.x > 0) {
      ascendant += 180;
    } else if (ascendant > 0 && w.x < 0) {
      ascendant += 180;
    }
  }
  if (ascendant > 360) ascendant -= 360;
  if (ascendant < 0) ascendant += 360;
  chart.ascendant = ascendant;
  return w;
}
