// Planet positions: elements at the birth instant, Kepler's equation, the
// heliocentric place, then the geocentric longitude and distance.
#include <cmath>

#include "engine/engine.h"

namespace {

// Pluto's mean longitude moves linearly with the Julian Day: 360 degrees
// per 90467.3125 days from JD 2437200.5 (all three exact singles).
double PlutoLongitudeTerm(double julianDay) { return (julianDay - 2437200.5) * 360 / 90467.3125; }

// Uranus, Neptune and Pluto take their mean anomaly from L (not reduced).
double AnomalyFromLongitude(int body, double l, double node, double t) {
  switch (body) {
    case kUranus: return l - node - 98.071581 - Single(0.985765f) * t;
    case kNeptune: return l - node - 276.045975 - Single(0.3256394f) * t;
    default: return l - 224.16024;
  }
}

// e, L, i, node and M at T; Jupiter and Saturn with their periodic terms.
void EvaluateElements(int b, const ElementTables& elements, const PerturbationTerms& terms,
                      ChartRecord& chart, PlanetWork& w) {
  const double t = chart.centuries;
  const double e = EvaluateElement(elements.eccentricity[b], t);
  chart.eccentricity[b] = e;

  // Only Jupiter and Saturn are corrected, each with its own eccentricity.
  double longitudeCorrection = 0;
  double anomalyCorrection = 0;
  if (b == kJupiter) {
    const Perturbations c = ComputePerturbations(terms, e);
    longitudeCorrection = c.jupiterLongitudeCorrection;
    anomalyCorrection = c.jupiterAnomalyCorrection;
  } else if (b == kSaturn) {
    const Perturbations c = ComputePerturbations(terms, e);
    longitudeCorrection = c.saturnLongitudeCorrection;
    anomalyCorrection = c.saturnAnomalyCorrection;
  }

  double l = EvaluateElement(elements.meanLongitude[b], t) + longitudeCorrection;
  if (b == kPluto) l += PlutoLongitudeTerm(chart.julianDay);
  l = reduce360(l);
  w.meanLongitude[b] = l;

  const double node = EvaluateElement(elements.nodeLongitude[b], t);
  chart.inclination[b] = EvaluateElement(elements.inclination[b], t);
  chart.nodeLongitude[b] = node;

  double m = reduce360(EvaluateElement(elements.meanAnomaly[b], t) + anomalyCorrection);
  if (b >= kUranus) m = AnomalyFromLongitude(b, l, node, t);
  // Neptune's can lie below -360 (L under about 48 degrees): two rounds.
  if (m < 0) m += 360;
  if (m < 0) m += 360;
  w.meanAnomaly[b] = m;
  w.semiMajorAxis[b] = elements.semiMajorAxis[b];
}

// Kepler's equation in degrees: always six rounds, no convergence test.
// Each round is taken for all eight planets before the next, so that their
// sines (independent of one another) overlap; per planet the operations and
// their order are those of one planet solved alone.
void EccentricAnomalies(const ChartRecord& chart, PlanetWork& w) {
  const double degreesPerRadian = chart.degreesPerRadian;
  std::array<double, 11>& anomaly = w.eccentricAnomaly;
  for (int b = kMercury; b <= kPluto; ++b) anomaly[b] = w.meanAnomaly[b];
  for (int round = 0; round < 6; ++round) {
    for (int b = kMercury; b <= kPluto; ++b) {
      anomaly[b] = w.meanAnomaly[b] + chart.eccentricity[b] *
                                          std::sin(anomaly[b] / degreesPerRadian) *
                                          degreesPerRadian;
    }
  }
}

// nu (0 to 360) and the radius vector r.
void TrueAnomaly(int b, ChartRecord& chart, PlanetWork& w) {
  const double degreesPerRadian = chart.degreesPerRadian;
  const double e = chart.eccentricity[b];
  const double bigE = w.eccentricAnomaly[b];
  const double t = std::sqrt((1 + e) / (1 - e)) * std::tan(bigE / (2 * degreesPerRadian));
  double nu = std::atan(t) * degreesPerRadian * 2;
  if (nu < 0) nu += 360;
  if (nu > 360) nu -= 360;
  w.trueAnomaly[b] = nu;
  chart.helioDistance[b] = w.semiMajorAxis[b] * (1 - e * std::cos(bigE / degreesPerRadian));
}

// Heliocentric longitude (0 to 360) and latitude (radians).
void PlaceInOrbit(int b, ChartRecord& chart, PlanetWork& w) {
  const double degreesPerRadian = chart.degreesPerRadian;
  const double node = chart.nodeLongitude[b];
  const double u = w.meanLongitude[b] + w.trueAnomaly[b] - w.meanAnomaly[b] - node;
  w.argumentOfLatitude[b] = u;
  const double sinU = std::sin(u / degreesPerRadian);
  const double i = chart.inclination[b] / degreesPerRadian;

  // The quotient is taken in double, its quadrant by the numerator as a single.
  const double numerator = std::cos(i) * sinU;
  double l = QuadrantArcTangent(numerator, std::cos(u / degreesPerRadian),
                                static_cast<float>(numerator), chart.degreesPerRadian);
  l += node;
  if (l > 360) l -= 360;
  chart.helioLongitude[b] = l;

  // The latitude stays in radians: it only ever enters cos psi.
  const double sinLatitude = sinU * std::sin(i);
  w.helioLatitude[b] = std::atan(sinLatitude / std::sqrt(1 - sinLatitude * sinLatitude));
}

// Geocentric longitude from the heliocentric place and the Sun, and the
// distance from the Earth (AU, rounded to single).
void ViewFromEarth(int b, const SunWork& sun, ChartRecord& chart, const PlanetWork& w) {
  const double degreesPerRadian = chart.degreesPerRadian;
  const double sunLongitude = chart.sunTrueLongitude;
  const double bigR = sun.distance;
  const double r = chart.helioDistance[b];
  const double cosPsi = std::cos(w.helioLatitude[b]);
  const double fromSun =
      chart.helioLongitude[b] / degreesPerRadian - sunLongitude / degreesPerRadian;
  const double y = r * cosPsi * std::sin(fromSun);
  const double x = r * cosPsi * std::cos(fromSun) + bigR;
  // With the Sun just past 360, a planet close west of it stays above 360
  // after the one subtraction; the value goes on as it is. With the Sun a
  // little below 0 (far-future years only), a planet just east of it comes
  // out below 0 and is brought up by one turn.
  double lambda = QuadrantArcTangent(y, x, y, chart.degreesPerRadian) + sunLongitude;
  if (lambda > 360) lambda -= 360;
  if (lambda < 0) lambda += 360;
  chart.geoLongitude[b] = lambda;

  const double fromEarth =
      chart.helioLongitude[b] / degreesPerRadian - chart.earthHelioLongitude / degreesPerRadian;
  chart.geoDistance[b] = static_cast<float>(
      std::sqrt(bigR * bigR + r * r - 2 * r * cosPsi * std::cos(fromEarth) * bigR));
}

}  // namespace

// Phase by phase, each for all eight planets: the elements, Kepler's
// equation, the true anomalies, the places in orbit, the view from the Earth.
// The planets do not depend on one another, so the math calls of one phase
// overlap instead of waiting in one long chain per planet.
void ComputePlanets(const ElementTables& elements, const SunWork& sun, ChartRecord& chart,
                    PlanetWork& work) {
  const PerturbationTerms terms = ComputePerturbationTerms(chart.centuries, chart.degreesPerRadian);
  for (int b = kMercury; b <= kPluto; ++b) EvaluateElements(b, elements, terms, chart, work);
  EccentricAnomalies(chart, work);
  for (int b = kMercury; b <= kPluto; ++b) TrueAnomaly(b, chart, work);
  for (int b = kMercury; b <= kPluto; ++b) PlaceInOrbit(b, chart, work);
  for (int b = kMercury; b <= kPluto; ++b) ViewFromEarth(b, sun, chart, work);
}
