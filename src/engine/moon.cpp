// Moon: longitude from the main periodic terms, phase angle, parallax,
// distance from the Earth and (roughly) from the Sun.
#include <cmath>

#include "engine/engine.h"

MoonWork ComputeMoon(const SunWork& sun, ChartRecord& chart) {
  const double t = chart.centuries;
  const double degreesPerRadian = chart.degreesPerRadian;
  MoonWork w;
  w.meanLongitude = reduce360(270.434164 + 481267.8831 * t);
  w.meanAnomaly = reduce360(296.104608 + 477198.8491 * t);
  w.elongation = reduce360(350.737486 + 445267.1142 * t);

  // Each angle goes to radians first; multiples and sums are formed there.
  const double mm = w.meanAnomaly / degreesPerRadian;
  const double d = w.elongation / degreesPerRadian;
  const double nu = sun.trueAnomaly / degreesPerRadian;

  double& longitude = chart.moonLongitude;
  longitude = w.meanLongitude + Single(6.28875f) * std::sin(mm) +
              Single(1.274018f) * std::sin(2 * d - mm) + Single(0.685309f) * std::sin(2 * d) +
              Single(0.213616f) * std::sin(2 * mm);

  w.eFactor = static_cast<float>(1 - Single(0.002495f) * t - Single(0.00000752f) * t * t);
  // F is kept unreduced in a single, so it is coarse for any date far from
  // 1900 (about 1/32 degree around 1976); sin 2F takes it as stored.
  w.argumentF = static_cast<float>(11.250889 + 483202.0251 * t);
  const double e = w.eFactor;
  const double f = w.argumentF / degreesPerRadian;

  longitude =
      longitude - Single(0.185596f) * e * std::sin(nu) - Single(0.114336f) * std::sin(2 * f);
  longitude = longitude + Single(0.058793f) * std::sin(2 * d - 2 * mm) +
              Single(0.057212f) * e * std::sin(2 * d - nu - mm);
  longitude = longitude + Single(0.05332f) * std::sin(2 * d + mm);
  longitude = longitude + Single(0.045874f) * e * std::sin(2 * d - nu) +
              Single(0.041024f) * e * std::sin(mm - nu) - Single(0.034718f) * std::sin(d) -
              Single(0.030465f) * e * std::sin(nu + mm);

  // 180 at new moon, 270 at first quarter, 360 (or 0) at full moon.
  float& phase = chart.moonPhaseAngle;
  phase = static_cast<float>(180 - chart.sunTrueLongitude + longitude);
  if (phase > 360) phase -= 360;
  if (phase < 0) phase += 360;

  w.parallax = static_cast<float>((Single(0.950724f) + Single(0.051818f) * std::cos(mm) +
                                   Single(0.009531f) * std::cos(2 * d - mm) +
                                   Single(0.007843f) * std::cos(2 * d) +
                                   Single(0.002824f) * std::cos(2 * mm)) /
                                  degreesPerRadian);

  // The Earth's radius (km) over the sine of the parallax, in AU of 149 600 000 km.
  chart.geoDistance[kMoon] = static_cast<float>(
      Single(6378.14f) / (std::sin(static_cast<double>(w.parallax)) * 149600000.0));
  chart.helioDistance[kMoon] =
      std::cos(phase / degreesPerRadian) * chart.geoDistance[kMoon] + sun.distance;
  chart.geoDistance[kSun] = static_cast<float>(sun.distance);
  return w;
}

// Longitude of the Moon's ascending node (degrees, 0..360) at T centuries.
double MoonNodeLongitude(double centuries) {
  const double t = centuries;
  const double node = 259.183275 - Single(1934.142f) * t + Single(0.002078f) * t * t;
  return (node / 360 - std::floor(node / 360)) * 360;
}

void SetMoonOrbit(ChartRecord& chart) {
  chart.nodeLongitude[kMoon] = MoonNodeLongitude(chart.centuries);
  chart.eccentricity[kMoon] = Single(0.0549f);
  chart.inclination[kMoon] = Single(5.14533f);
}
