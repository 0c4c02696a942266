// Sun: true geocentric longitude, distance, the Earth's eccentricity and
// heliocentric longitude.
#include <cmath>

#include "engine/engine.h"

SunWork ComputeSun(ChartRecord& chart) {
  const double t = chart.centuries;
  const double degreesPerRadian = chart.degreesPerRadian;
  SunWork s;
  s.meanLongitude = reduce360(279.69668 + 36000.76892 * t + Single(0.0003025f) * t * t);
  s.meanAnomaly = reduce360(358.47583 + 35999.04975 * t - Single(0.00015f) * t * t -
                            Single(0.0000033f) * t * t * t);
  const double e = Single(0.01675104f) - Single(0.0000418f) * t - Single(0.000000126f) * t * t;
  chart.earthEccentricity = e;

  // Multiples of M are taken after the conversion to radians.
  const double m = s.meanAnomaly / degreesPerRadian;
  s.equationOfCentre =
      (Single(1.91946f) - Single(0.004789f) * t - Single(0.000014f) * t * t) * std::sin(m) +
      (Single(0.020094f) - Single(0.0001f) * t) * std::sin(2 * m) +
      Single(0.000293f) * std::sin(3 * m);

  // Left unreduced: just after the March equinox it lies a little above 360.
  chart.sunTrueLongitude = s.meanLongitude + s.equationOfCentre;
  s.trueAnomaly = s.meanAnomaly + s.equationOfCentre;
  s.distance = 1.0000002 * (1 - e * e) / (1 + e * std::cos(s.trueAnomaly / degreesPerRadian));

  chart.earthHelioLongitude =
      chart.sunTrueLongitude > 180 ? chart.sunTrueLongitude - 180 : chart.sunTrueLongitude + 180;
  return s;
}
