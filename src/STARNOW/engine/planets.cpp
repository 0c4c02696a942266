// Planet positions: elements at the birth instant, Kepler's equation,
// heliocentric place, then geocentric longitude and distance.
#include <cmath>

#include "STARNOW/engine/single.h"
#include "STARNOW/starnow.h"

namespace {

// Pluto's mean longitude moves linearly with the Julian Day: 360 degrees
// per 90467.3125 days from JD 2437200.5 (all three exact singles).
double PlutoLongitudeTerm(double julianDay) {
  return (julianDay - 2437200.5) * 360 / 90467.3125;
}

// Uranus, Neptune and Pluto take their mean anomaly from L (not reduced).
double AnomalyFromLongitude(int body, double l, double node, double t) {
  switch (body) {
    case kUranus: return l - node - 98.071581 - Single(0.985765f) * t;
    case kNeptune: return l - node - 276.045975 - Single(0.3256394f) * t;
    default: return l - 224.16024;
  }
}

// Kepler's equation in degrees, always six rounds, no convergence test.
double EccentricAnomaly(double m, double e, double degreesPerRadian) {
  double anomaly = m;
  for (int round = 0; round < 6; ++round) {
    anomaly = m + e * std::sin(anomaly / degreesPerRadian) * degreesPerRadian;
  }
  return anomaly;
}

double TrueAnomaly(double eccentricAnomaly, double e, double degreesPerRadian) {
  const double t =
      std::sqrt((1 + e) / (1 - e)) * std::tan(eccentricAnomaly / (2 * degreesPerRadian));
  double nu = std::atan(t) * degreesPerRadian * 2;
  if (nu < 0) nu += 360;
  if (nu > 360) nu -= 360;
  return nu;
}

// One body's heliocentric place and geocentric longitude.
void ComputePlanet(int b, const ElementTables& elements, const PerturbationTerms& terms,
                   const SunWork& sun, ChartRecord& chart, PlanetWork& w) {
  const double t = chart.centuries;
  const double degreesPerRadian = chart.degreesPerRadian;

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

  const double i = EvaluateElement(elements.inclination[b], t);
  const double node = EvaluateElement(elements.nodeLongitude[b], t);
  chart.inclination[b] = i;
  chart.nodeLongitude[b] = node;

  double m = EvaluateElement(elements.meanAnomaly[b], t) + anomalyCorrection;
  m = reduce360(m);
  if (b >= kUranus) m = AnomalyFromLongitude(b, l, node, t);
  // Neptune's can lie below -360 (L under about 48 degrees): two rounds.
  if (m < 0) m += 360;
  if (m < 0) m += 360;
  w.meanAnomaly[b] = m;

  const double a = elements.semiMajorAxis[b];
  w.semiMajorAxis[b] = a;
  const double bigE = EccentricAnomaly(m, e, degreesPerRadian);
  w.eccentricAnomaly[b] = bigE;
  const double nu = TrueAnomaly(bigE, e, degreesPerRadian);
  w.trueAnomaly[b] = nu;
  const double r = a * (1 - e * std::cos(bigE / degreesPerRadian));
  chart.helioDistance[b] = r;

  const double u = l + nu - m - node;
  w.argumentOfLatitude[b] = u;
  const double sinU = std::sin(u / degreesPerRadian);
  const double sinI = std::sin(i / degreesPerRadian);
  // The quadrant goes by the numerator as a single, the quotient by the double.
  const double numerator = std::cos(i / degreesPerRadian) * sinU;
  double helioLongitude = QuadrantArcTangent(numerator, std::cos(u / degreesPerRadian),
                                             static_cast<float>(numerator), chart.degreesPerRadian);
  helioLongitude += node;
  if (helioLongitude > 360) helioLongitude -= 360;
  chart.helioLongitude[b] = helioLongitude;

  // Latitude stays in radians: it only enters cos psi.
  const double sinLatitude = sinU * sinI;
  const double psi = std::atan(sinLatitude / std::sqrt(1 - sinLatitude * sinLatitude));
  w.helioLatitude[b] = psi;

  const double fromSun = helioLongitude / degreesPerRadian - chart.sunTrueLongitude / degreesPerRadian;
  const double y = r * std::cos(psi) * std::sin(fromSun);
  const double x = r * std::cos(psi) * std::cos(fromSun) + sun.distance;
  // With the Sun just past 360, a planet close west of it can end above 360
  // after the one subtraction; the value goes on as it is.
  double geoLongitude = QuadrantArcTangent(y, x, y, chart.degreesPerRadian) + chart.sunTrueLongitude;
  if (geoLongitude > 360) geoLongitude -= 360;
  chart.geoLongitude[b] = geoLongitude;
}

// Distance from the Earth, AU, rounded to single.
float GeocentricDistance(double r, double psi, double helioLongitude, const SunWork& sun,
                         const ChartRecord& chart) {
  const double degreesPerRadian = chart.degreesPerRadian;
  const double bigR = sun.distance;
  const double fromEarth =
      helioLongitude / degreesPerRadian - chart.earthHelioLongitude / degreesPerRadian;
  return static_cast<float>(
      std::sqrt(bigR * bigR + r * r - 2 * r * std::cos(psi) * std::cos(fromEarth) * bigR));
}

}  // namespace

void ComputePlanets(const ElementTables& elements, const SunWork& sun, ChartRecord& chart,
                    PlanetWork& work) {
  const PerturbationTerms terms = ComputePerturbationTerms(chart.centuries, chart.degreesPerRadian);
  for (int b = kMercury; b <= kPluto; ++b) ComputePlanet(b, elements, terms, sun, chart, work);
  for (int b = kMercury; b <= kPluto; ++b) {
    chart.geoDistance[b] =
        GeocentricDistance(chart.helioDistance[b], work.helioLatitude[b], chart.helioLongitude[b], sun, chart);
  }
}
