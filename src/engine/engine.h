// The astronomical engine: the birth data and chart records, the element
// tables and every computation on them (time scales and sidereal time,
// ascendant, Sun, Moon, planets with their perturbations, house cusps,
// aspects). Pure computation: no screen, no key, no global state.
//
// Angles are degrees unless a name says radians; distances are AU; T is
// Julian centuries of 36525 days from JD 2415020.0. Every sine, cosine and
// tangent takes degrees divided by degreesPerRadian (the single 57.29578,
// not 180/pi), and every arc tangent is multiplied back by it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// Body numbering of every body-indexed array (index 0 is never used).
// clang-format off
enum BodyIndex : int {
  kMercury = 1, kVenus, kMars, kJupiter, kSaturn, kUranus, kNeptune, kPluto, kSun, kMoon
};
// clang-format on
constexpr int kBodies = 10;
using BodyArrayD = std::array<double, kBodies + 1>;
using BodyArrayF = std::array<float, kBodies + 1>;

// What the user typed, read back from the entry form. All numbers are
// single precision, converted as they stand (no range checks). The engine
// only reads it.
struct BirthData {
  float zone = 0;                           // 1 GMT 2 EST 3 EDT 4 CST 5 CDT 6 MST 7 MDT 8 PST 9 PDT
  float hour = 0;                           // whole hours of the local clock time
  float minute = 0;                         // minutes of the local clock time, as typed
  float day = 0;                            // day of month, as typed
  float month = 0;                          // 1..12
  float year = 0;                           // four digits
  float latitude = 0;                       // degrees, north positive
  float longitude = 0;                      // degrees, west positive, east negative
  std::string name = std::string(20, ' ');  // exactly the 20 characters shown

  // The zone of a place or one given by name, beside the codes. Set by whoever
  // reads the zone (the engine never does): empty strings and no offset when
  // the zone is a code 1 to 9.
  std::string place;             // the place chosen, as shown ("Paris, FR"); may be empty
  std::string zoneName;          // an IANA zone ("Europe/Paris") or a UTC offset ("+05:30")
  std::string zoneAbbreviation;  // the zone's name at the birth ("CEST", "EWT", "LMT", "+0530")
  // Days added to the local clock time to give UT (west of Greenwich
  // positive: +4/24 for EDT). Absent: the constant of the zone code.
  std::optional<double> zoneOffsetDays;
};

// Days added to the local clock time to give UT for a zone code 1 to 9: the
// single-precision constants every chart of a code is computed with.
// Absent for anything but a whole number 1 to 9.
std::optional<double> ZoneCodeOffsetDays(float zone);

// House cusps in degrees, single precision, 0..360 (360.0 itself can occur).
// Index 0 is never used; cusp 13 repeats cusp 1 to close the twelfth house.
struct HouseCusps {
  std::array<float, 14> placidusCusp{};
  std::array<float, 14> equalCusp{};
  std::array<float, 13> placidusDegreeInSign{};  // cusp minus the start of its sign, 0..30
  std::array<float, 13> equalDegreeInSign{};
};

// Aspect order: positions 1..10 = Sun, Moon, Mercury, Venus, Mars, Jupiter,
// Saturn, Uranus, Neptune, Pluto, as BodyIndex (position 0 is never used).
inline constexpr std::array<int, kBodies + 1> aspectOrder = {
    0, kSun, kMoon, kMercury, kVenus, kMars, kJupiter, kSaturn, kUranus, kNeptune, kPluto};

// A table over pairs of bodies; [i][j] with i < j is used, the rest stays empty.
template <typename T>
using PairTable = std::array<std::array<T, kBodies + 1>, kBodies + 1>;

// The computed state of one horoscope. Angles in degrees, distances in AU.
// Widths are deliberate: single fields are rounded to float where stored.
// computeChart fills all of it; everyone after only reads it.
struct ChartRecord {
  // Time scales: the local clock time carried to Greenwich.
  float clockMinutes = 0;       // the minutes as a fraction, minute / 100 (0.30 for 30)
  float utDay = 0;              // day of month plus the UT fraction; may pass the month's end
  float ascendant = 0;          // ecliptic longitude of the ascendant, 0..360
  double centuries = 0;         // T = (julianDay - 2415020.0) / 36525
  BodyArrayD geoLongitude{};    // geocentric ecliptic longitude, 1..10
  float localSiderealTime = 0;  // hours, 0..24
  float degreesPerRadian = 0;   // the single 57.29578, used instead of pi
  float moonPhaseAngle = 0;     // 180 - Sun + Moon, 0..360 (new moon 180)
  double sunTrueLongitude = 0;  // before the final normalisation; may pass 360 (far
                                // in the future, fall a little below 0)
  BodyArrayF geoDistance{};     // distance from the Earth; [9] Sun, [10] Moon
  BodyArrayD nodeLongitude{};   // longitude of the ascending node; [10] the Moon's orbit
  BodyArrayD helioDistance{};   // radius vector; [10] the Moon's from the Sun
  BodyArrayD helioLongitude{};  // heliocentric ecliptic longitude, 1..8
  BodyArrayD eccentricity{};    // orbital eccentricity; [10] the Moon's orbit
  double earthEccentricity = 0;
  double moonLongitude = 0;        // before the final normalisation, about -9.1..369.1
  double julianDay = 0;            // Julian Day of the birth instant (UT)
  BodyArrayD inclination{};        // inclination to the ecliptic; [10] the Moon's orbit
  double earthHelioLongitude = 0;  // sunTrueLongitude +- 180

  // Houses, aspects, oppositions and conjunctions, from the positions above.
  bool hasHouses = false;  // false beyond 66 degrees of latitude: cusps stay zero
  HouseCusps houses;
  PairTable<std::string_view> aspectCodes{};  // by aspect position, i < j: "Co" .. "Op", "-"
  PairTable<bool> inOpposition{};             // by BodyIndex, r < s
  PairTable<bool> inConjunction{};            // by BodyIndex, r < s
};

// Constants written with up to seven significant digits are single-precision
// values, even where they enter double arithmetic: Single(0.0003025f) is
// 0.00030250000418163836, not 0.0003025. Constants with more digits are
// plain double literals.
constexpr double Single(float value) { return value; }

// The single 57.29578 (stored 57.295780181884766).
constexpr float kDegreesPerRadian = 57.29578f;

// ---------------------------------------------------------------------------
// Orbital elements
// ---------------------------------------------------------------------------

// X = c0 + c1 T + c2 T^2 + c3 T^3.
struct ElementPolynomial {
  double c0 = 0, c1 = 0, c2 = 0, c3 = 0;
};
using ElementColumn = std::array<ElementPolynomial, 11>;  // by BodyIndex, 1..8 used

// Working coefficient arrays of the planets' orbital elements, reloaded from
// the constant tables each time a horoscope is started.
struct ElementTables {
  ElementColumn meanLongitude{};           // L, degrees (Pluto: c0 only)
  ElementColumn meanAnomaly{};             // M, degrees (Mercury to Saturn only)
  ElementColumn eccentricity{};            // e
  ElementColumn inclination{};             // i, degrees
  ElementColumn nodeLongitude{};           // ascending node, degrees
  std::array<double, 11> semiMajorAxis{};  // a, AU, constant
};

// Copies the constant element tables into the working arrays.
void LoadElementTables(ElementTables& elements);

// The polynomial evaluated as c0 + c1 T + (c2 T) T + ((c3 T) T) T.
double EvaluateElement(const ElementPolynomial& x, double t);

// ---------------------------------------------------------------------------
// The steps, in the order computeChart runs them. Each fills its part of the
// chart and returns the working values later steps (and tests) need.
// ---------------------------------------------------------------------------

// Time scales: writes clockMinutes, utDay (day of month plus the UT
// fraction, may pass the month's end), julianDay, centuries,
// localSiderealTime and degreesPerRadian (the one place it is set).
struct TimeScales {
  float clockTime = 0;               // hours.minutes, 10.30 for 10 h 30 min
  float shiftedYear = 0;             // year, less one in January and February
  float shiftedMonth = 0;            // month, 13 and 14 for January and February
  double centuryA = 0;               // floor(shiftedYear / 100)
  double gregorianB = 0;             // 2 - A + floor(A / 4), applied to every date
  double julianDayAt0h = 0;          // JD at 0 h UT of the UT date
  double centuriesAt0h = 0;          // T of julianDayAt0h
  double greenwichSiderealTime = 0;  // hours, 0 to 24 (exactly 24 stays)
};
TimeScales ComputeTimeScales(const BirthData& birth, ChartRecord& chart);

// Ascendant from localSiderealTime and the latitude; writes ascendant.
struct AscendantWork {
  float ramcDegrees = 0;  // sidereal time as an angle, 0 to 360
  float x = 0;            // cos ramc
  float y = 0;            // -(sin obliquity tan latitude + cos obliquity sin ramc)
};
AscendantWork ComputeAscendant(const BirthData& birth, ChartRecord& chart);

// Sun; writes sunTrueLongitude, earthEccentricity, earthHelioLongitude.
struct SunWork {
  double meanLongitude = 0;     // L, 0 to 360
  double meanAnomaly = 0;       // M, 0 to 360
  double equationOfCentre = 0;  // C
  double trueAnomaly = 0;       // M + C, used by the Moon
  double distance = 0;          // R, AU, used by the Moon and the planets
};
SunWork ComputeSun(ChartRecord& chart);

// Moon; writes moonLongitude, moonPhaseAngle, geoDistance[10],
// helioDistance[10] and, last, geoDistance[9] (the Sun's R as a single).
struct MoonWork {
  double meanLongitude = 0;  // L', 0 to 360
  double meanAnomaly = 0;    // M', 0 to 360
  double elongation = 0;     // D, 0 to 360
  float eFactor = 0;         // E = 1 - 0.002495 T - 0.00000752 T^2
  float argumentF = 0;       // F, degrees, never reduced (single: coarse for large T)
  float parallax = 0;        // horizontal parallax, radians
};
MoonWork ComputeMoon(const SunWork& sun, ChartRecord& chart);

// Periodic terms of Jupiter and Saturn, from T alone.
struct PerturbationTerms {
  double v = 0;               // T / 5 + 0.1
  double p = 0;               // Jupiter's mean longitude, radians, unreduced
  double q = 0;               // Saturn's mean longitude, radians, unreduced
  double sinV = 0, cosV = 0;  // V = 5 Q - 2 P
  double sinB = 0, cosB = 0;  // B = Q - P
  double sin2B = 0, sinQ = 0, cosQ = 0;
};
PerturbationTerms ComputePerturbationTerms(double centuries, float degreesPerRadian);

// The four corrections, degrees; the anomaly corrections divide by the
// eccentricity of the body being computed.
struct Perturbations {
  double jupiterLongitudeCorrection = 0;
  double jupiterAnomalyCorrection = 0;
  double saturnLongitudeCorrection = 0;
  double saturnAnomalyCorrection = 0;
};
Perturbations ComputePerturbations(const PerturbationTerms& terms, double eccentricity);

// Planets 1 to 8; writes eccentricity, inclination, nodeLongitude,
// helioDistance, helioLongitude, geoLongitude and geoDistance for 1..8.
struct PlanetWork {
  std::array<double, 11> meanLongitude{};       // L, 0 to 360
  std::array<double, 11> semiMajorAxis{};       // a, AU
  std::array<double, 11> meanAnomaly{};         // M, 0 to 360 (after the +360s)
  std::array<double, 11> eccentricAnomaly{};    // E
  std::array<double, 11> trueAnomaly{};         // nu, 0 to 360
  std::array<double, 11> argumentOfLatitude{};  // u, unreduced
  std::array<double, 11> helioLatitude{};       // psi, radians
};
void ComputePlanets(const ElementTables& elements, const SunWork& sun, ChartRecord& chart,
                    PlanetWork& work);

// Last step: geoLongitude[9] and [10] from the Sun's and Moon's longitudes,
// into 0..360.
void NormaliseSunAndMoon(ChartRecord& chart);

// The whole computation in its fixed order, on the constant element tables:
// time scales, positions, the Moon's orbit, houses, aspect codes, oppositions
// and conjunctions. Allocates nothing; any input at all returns (odd input
// gives odd numbers).
ChartRecord computeChart(const BirthData& birth);
// The same into a chart the caller holds: every field the engine fills is
// written (slots no body uses, such as the Sun's heliocentric entries, are
// left as they were: zero in a new record).
void computeChart(const BirthData& birth, ChartRecord& chart);

// ---------------------------------------------------------------------------
// Angle helpers
// ---------------------------------------------------------------------------

// (x/360 - floor(x/360)) * 360: any x into 0 to 360. Mean elements only.
double reduce360(double x);

// arctan(numerator / denominator) in degrees, put in its quadrant by the
// signs of the quotient and of signNumerator (the numerator as the caller
// stores it): 0 to 360, except that a zero signNumerator leaves the arc
// tangent uncorrected. A zero denominator gives the limit, 90 for a
// non-negative signNumerator and 270 for a negative one.
double QuadrantArcTangent(double numerator, double denominator, double signNumerator,
                          float degreesPerRadian);

// ---------------------------------------------------------------------------
// Houses and aspects
// ---------------------------------------------------------------------------

// Sign 1..12 of a longitude in degrees: the first k with 30(k-1) <= x <= 30k,
// so the lower sign wins on a boundary (30.0 is Aries, 360.0 Pisces);
// 0 when x lies outside 0..360.
int signOfLongitude(double longitude);

constexpr float kHouseLatitudeLimit = 66;  // degrees north or south; 66 itself is accepted
// Placidus and equal cusps from chart.ascendant, chart.localSiderealTime and
// the birth latitude (degrees, north positive). Returns false, leaving the
// cusps untouched, when there are no houses: |latitude| > 66.
bool ComputeHouses(const ChartRecord& chart, float latitude, HouseCusps& cusps);

// The longitudes of chart.geoLongitude in aspect order, rounded to single
// precision.
BodyArrayF AspectLongitudes(const ChartRecord& chart);
// Separation of two longitudes (degrees, 0..360) measured the short way
// round, 0..180: 358 and 2 are 4 degrees apart.
double Separation(double a, double b);
// The page tests, on double-precision geocentric longitudes: an opposition
// lies strictly between 175 and 185 degrees, a conjunction at 5 or less.
bool InOpposition(double a, double b);
bool InConjunction(double a, double b);
// "Co", "Ss", "Sx", "Sq", "Tr", "Qu", "Op" for a separation inside the closed
// band of 5 degrees about 0, 45, 60, 90, 120, 150, 180; "-" for none.
// Taken between single-precision longitudes.
std::string_view aspectCode(float a, float b);

// ---------------------------------------------------------------------------
// The Moon's orbit as the data tables show it
// ---------------------------------------------------------------------------

// Longitude of the Moon's ascending node (degrees, 0..360) at T centuries.
double MoonNodeLongitude(double centuries);
// Writes the Moon's node, eccentricity (0.0549) and inclination (5.14533
// degrees) into the chart's body-indexed orbit arrays, element 10.
void SetMoonOrbit(ChartRecord& chart);

// Writes aspectCodes, inOpposition and inConjunction from geoLongitude.
void ComputeAspects(ChartRecord& chart);
