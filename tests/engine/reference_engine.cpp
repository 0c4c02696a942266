// The planets, the ascendant, the house cusps, the signs and the aspect
// codes exactly as the engine computed them before the planets were worked
// phase by phase, the sines and cosines of fixed angles were kept, the
// Placidus cusps iterated side by side and the signs and aspect bands looked
// up. The engine must give the same bits as these, chart for chart.
#include "engine/reference_engine.h"

#include <cmath>

namespace reference {

// --- planets ----------------------------------------------------------------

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
double EccentricAnomaly(double m, double e, double degreesPerRadian) {
  double anomaly = m;
  for (int round = 0; round < 6; ++round) {
    anomaly = m + e * std::sin(anomaly / degreesPerRadian) * degreesPerRadian;
  }
  return anomaly;
}

// 0 to 360.
double TrueAnomaly(double eccentricAnomaly, double e, double degreesPerRadian) {
  const double t =
      std::sqrt((1 + e) / (1 - e)) * std::tan(eccentricAnomaly / (2 * degreesPerRadian));
  double nu = std::atan(t) * degreesPerRadian * 2;
  if (nu < 0) nu += 360;
  if (nu > 360) nu -= 360;
  return nu;
}

// E, nu and the radius vector r.
void SolveOrbit(int b, ChartRecord& chart, PlanetWork& w) {
  const double degreesPerRadian = chart.degreesPerRadian;
  const double e = chart.eccentricity[b];
  const double bigE = EccentricAnomaly(w.meanAnomaly[b], e, degreesPerRadian);
  w.eccentricAnomaly[b] = bigE;
  w.trueAnomaly[b] = TrueAnomaly(bigE, e, degreesPerRadian);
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

// Geocentric longitude from the heliocentric place and the Sun.
void ViewFromEarth(int b, const SunWork& sun, ChartRecord& chart, const PlanetWork& w) {
  const double degreesPerRadian = chart.degreesPerRadian;
  const double sunLongitude = chart.sunTrueLongitude;
  const double r = chart.helioDistance[b];
  const double cosPsi = std::cos(w.helioLatitude[b]);
  const double fromSun =
      chart.helioLongitude[b] / degreesPerRadian - sunLongitude / degreesPerRadian;
  const double y = r * cosPsi * std::sin(fromSun);
  const double x = r * cosPsi * std::cos(fromSun) + sun.distance;
  // With the Sun just past 360, a planet close west of it stays above 360
  // after the one subtraction; the value goes on as it is.
  double lambda = QuadrantArcTangent(y, x, y, chart.degreesPerRadian) + sunLongitude;
  if (lambda > 360) lambda -= 360;
  if (lambda < 0) lambda += 360;  // far-future years, added since: not a speed change
  chart.geoLongitude[b] = lambda;
}

// Distance from the Earth, AU, rounded to single.
float DistanceFromEarth(int b, const SunWork& sun, const ChartRecord& chart, const PlanetWork& w) {
  const double degreesPerRadian = chart.degreesPerRadian;
  const double bigR = sun.distance;
  const double r = chart.helioDistance[b];
  const double fromEarth =
      chart.helioLongitude[b] / degreesPerRadian - chart.earthHelioLongitude / degreesPerRadian;
  return static_cast<float>(std::sqrt(
      bigR * bigR + r * r - 2 * r * std::cos(w.helioLatitude[b]) * std::cos(fromEarth) * bigR));
}

}  // namespace

void ComputePlanets(const ElementTables& elements, const SunWork& sun, ChartRecord& chart,
                    PlanetWork& work) {
  const PerturbationTerms terms = ComputePerturbationTerms(chart.centuries, chart.degreesPerRadian);
  for (int b = kMercury; b <= kPluto; ++b) {
    EvaluateElements(b, elements, terms, chart, work);
    SolveOrbit(b, chart, work);
    PlaceInOrbit(b, chart, work);
    ViewFromEarth(b, sun, chart, work);
  }
  for (int b = kMercury; b <= kPluto; ++b) {
    chart.geoDistance[b] = DistanceFromEarth(b, sun, chart, work);
  }
}

// --- ascendant --------------------------------------------------------------

namespace {
// Obliquity of the ecliptic, degrees, fixed for every date.
constexpr double kObliquity = Single(23.442f);
}  // namespace

AscendantWork ComputeAscendant(const BirthData& birth, ChartRecord& chart) {
  const double degreesPerRadian = chart.degreesPerRadian;
  const double obliquity = kObliquity / degreesPerRadian;
  AscendantWork w;
  w.ramcDegrees = static_cast<float>(static_cast<double>(chart.localSiderealTime) * 360 / 24);
  const double ramc = w.ramcDegrees / degreesPerRadian;
  w.x = static_cast<float>(std::cos(ramc));
  w.y = static_cast<float>(-(std::sin(obliquity) * std::tan(birth.latitude / degreesPerRadian) +
                             std::cos(obliquity) * std::sin(ramc)));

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

// --- houses -----------------------------------------------------------------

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

// One intermediate cusp (11, 12, 2 or 3): a fixed-point iteration on the
// right ascension R, started at the midheaven's right ascension plus `offset`.
float intermediateCusp(const Angles& angles, float ramcDegrees, float factor, float offset,
                       double divisor, Branch branch) {
  const double sign = branch == Branch::upper ? -1 : 1;
  float r = static_cast<float>(double(ramcDegrees) + offset);
  float next = r;
  for (int step = 0; step < kMaxSteps; ++step) {
    const auto x = static_cast<float>(sign * std::sin(angles.Radians(r)) * factor);
    // arc cosine of x, as half pi minus the arc sine written with atan
    const double arc =
        angles.Degrees(kHalfPi - std::atan(x / std::sqrt(1.0 - double(x) * x))) / divisor;
    next =
        static_cast<float>(branch == Branch::upper ? arc + ramcDegrees : 180.0 - arc + ramcDegrees);
    if (std::fabs(double(next) - r) <= kTolerance) break;
    r = next;
  }
  float lambda = angles.Longitude(next);
  if (branch == Branch::upper) {
    if (lambda < 0) lambda += 360.0f;
  } else {
    // A negative value stays for now; the range reduction brings it in.
    if (lambda > 0) lambda += 180.0f;
  }
  return lambda;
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

  cusp[11] = intermediateCusp(angles, ramcDegrees, factor, 30, 3, Branch::upper);
  cusp[12] = intermediateCusp(angles, ramcDegrees, factor, 60, 1.5, Branch::upper);
  cusp[2] = intermediateCusp(angles, ramcDegrees, factor, 120, 1.5, Branch::lower);
  cusp[3] = intermediateCusp(angles, ramcDegrees, factor, 150, 3, Branch::lower);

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

// --- signs ------------------------------------------------------------------

int signOfLongitude(double longitude) {
  for (int k = 1; k <= 12; ++k) {
    if (30.0 * (k - 1) <= longitude && longitude <= 30.0 * k) return k;
  }
  return 0;
}

// --- aspect codes -----------------------------------------------------------

namespace {

struct AspectBand {
  std::string_view code;
  float angle;  // nominal separation, degrees
};

// Tested in this order; each band is the nominal angle +-5 degrees, both ends
// included.
constexpr AspectBand kAspectBands[] = {
    {"Co", 0}, {"Ss", 45}, {"Sx", 60}, {"Sq", 90}, {"Tr", 120}, {"Qu", 150}, {"Op", 180},
};
constexpr float kOrb = 5;

}  // namespace

// The singles are widened before they are subtracted, which makes the
// difference exact: as singles, 5.3 and 0.3 would come out exactly 5 apart
// instead of just over.
std::string_view aspectCode(float a, float b) {
  const double apart = Separation(double{a}, double{b});
  for (const AspectBand& band : kAspectBands) {
    if (apart >= band.angle - kOrb && apart <= band.angle + kOrb) return band.code;
  }
  return "-";
}

}  // namespace reference
