// Mean orbital elements of the eight planets, referred to 1900 January 0.5,
// as polynomials in T. Values written Single(...) are single-precision
// numbers taken as they are; the others are doubles. A few singles are one
// or two units in the last place away from the nearest single to the round
// decimal (9.099999E-08, not 9.1E-08); they are written that way on purpose.
#include <array>

#include "engine/engine.h"

namespace {

struct ElementRow {
  int body;
  ElementPolynomial x;
};
using ElementTable = std::array<ElementRow, 8>;

// Mean longitude L, degrees. Pluto's is linear in the Julian Day instead
// (see the planets).
constexpr ElementTable kMeanLongitude = {{
    {kMercury, {178.179078, 149474.07078, Single(0.0003011f), 0}},
    {kVenus, {342.767053, 58519.21191, Single(0.0003097f), 0}},
    {kMars, {293.737334, 19141.69551, Single(0.0003107f), 0}},
    {kJupiter, {238.049257, 3036.301986, Single(0.0003347f), Single(-1.65E-06f)}},
    {kSaturn, {266.564377, 1223.509884, Single(0.0003245f), Single(-5.8E-06f)}},
    {kUranus, {243.49747, 429.863546, Single(0.000316f), Single(-6E-07f)}},
    {kNeptune, {84.957994, 219.885914, Single(0.0003205f), Single(6E-07f)}},
    {kPluto, {181.64632, 0, 0, 0}},
}};

// Mean anomaly M, degrees. Uranus, Neptune and Pluto derive theirs from L.
constexpr ElementTable kMeanAnomaly = {{
    {kMercury, {102.27938, 149472.51529, Single(7E-06f), 0}},
    {kVenus, {212.60322, 58517.80387, Single(0.001286f), 0}},
    {kMars, {319.51913, 19139.85475, Single(0.000181f), 0}},
    {kJupiter, {225.32833, 3034.69202, Single(-0.0007220001f), 0}},
    {kSaturn, {175.46622, 1221.55147, Single(-0.000502f), 0}},
    {kUranus, {0, 0, 0, 0}},
    {kNeptune, {0, 0, 0, 0}},
    {kPluto, {0, 0, 0, 0}},
}};

// Eccentricity e.
constexpr ElementTable kEccentricity = {{
    {kMercury, {0.20561421, Single(2.0463E-05f), Single(-3E-08f), 0}},
    {kVenus, {Single(0.00682069f), Single(-4.774E-05f), Single(9.099999E-08f), 0}},
    {kMars, {Single(0.09331289f), Single(9.206399E-05f), Single(-7.7E-08f), 0}},
    {kJupiter, {Single(0.04833475f), Single(0.00016418f), Single(-4.676E-07f), Single(-1.7E-09f)}},
    {kSaturn, {Single(0.05589232f), Single(-0.0003455f), Single(-7.28E-07f), Single(7.4E-10f)}},
    {kUranus, {Single(0.0463444f), Single(-2.658E-05f), Single(7.7E-08f), 0}},
    {kNeptune, {Single(0.00897704f), Single(6.33E-06f), Single(-2E-09f), 0}},
    {kPluto, {Single(0.250236f), 0, 0, 0}},
}};

// Inclination i, degrees.
constexpr ElementTable kInclination = {{
    {kMercury, {Single(7.002881f), Single(0.0018608f), Single(-1.83E-05f), 0}},
    {kVenus, {Single(3.393631f), Single(0.0010058f), Single(-1E-06f), 0}},
    {kMars, {Single(1.850333f), Single(-0.000675f), Single(1.26E-05f), 0}},
    {kJupiter, {Single(1.308736f), Single(-0.0056961f), Single(3.9E-06f), 0}},
    {kSaturn, {Single(2.492519f), Single(-0.0039189f), Single(-1.549E-05f), Single(4E-08f)}},
    {kUranus, {Single(0.772464f), Single(0.0006253f), Single(3.95E-05f), 0}},
    {kNeptune, {Single(1.779242f), Single(-0.009543599f), Single(-9.1E-06f), 0}},
    {kPluto, {Single(17.1699f), 0, 0, 0}},
}};

// Longitude of the ascending node, degrees.
constexpr ElementTable kNodeLongitude = {{
    {kMercury, {47.145944, 1.1852083, Single(0.0001739f), 0}},
    {kVenus, {75.779647, Single(0.8998499f), Single(0.00041f), 0}},
    {kMars, {48.786442, Single(0.7709917f), Single(-1.4E-06f), Single(-5.33E-06f)}},
    {kJupiter, {99.443414, Single(1.01053f), Single(0.00035222f), Single(-8.51E-06f)}},
    {kSaturn, {112.790414, Single(0.8731951f), Single(-0.00015218f), Single(-5.31E-06f)}},
    {kUranus, {73.477111, Single(0.4986678f), Single(0.0013117f), 0}},
    {kNeptune, {130.681389, Single(1.098935f), Single(0.00024987f), Single(-4.718E-06f)}},
    {kPluto, {109.88562, 0, 0, 0}},
}};

// Semi-major axis a, AU.
constexpr std::array<double, 11> kSemiMajorAxis = {
    0,                   // (no body 0)
    Single(0.3870986f),  // 1 Mercury
    Single(0.7233316f),  // 2 Venus
    1.5236883,           // 3 Mars
    Single(5.202561f),   // 4 Jupiter
    Single(9.554746f),   // 5 Saturn
    Single(19.21814f),   // 6 Uranus
    Single(30.10957f),   // 7 Neptune
    Single(39.43871f),   // 8 Pluto
    0,                   // (Sun)
    0,                   // (Moon)
};

void LoadColumn(const ElementTable& table, ElementColumn& column) {
  column = ElementColumn{};
  for (const ElementRow& row : table) column[static_cast<std::size_t>(row.body)] = row.x;
}

}  // namespace

void LoadElementTables(ElementTables& elements) {
  LoadColumn(kMeanLongitude, elements.meanLongitude);
  LoadColumn(kMeanAnomaly, elements.meanAnomaly);
  LoadColumn(kEccentricity, elements.eccentricity);
  LoadColumn(kInclination, elements.inclination);
  LoadColumn(kNodeLongitude, elements.nodeLongitude);
  elements.semiMajorAxis = kSemiMajorAxis;
}

double EvaluateElement(const ElementPolynomial& x, double t) {
  return x.c0 + x.c1 * t + (x.c2 * t) * t + ((x.c3 * t) * t) * t;
}
