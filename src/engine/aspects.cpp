// Oppositions, conjunctions and aspect codes between pairs of bodies.
#include <cmath>

#include "engine/engine.h"

namespace {

// Aspect order -> BodyIndex: Sun and Moon first, then Mercury to Pluto.
constexpr std::array<int, kBodies + 1> kAspectBody = {0,      kSun,    kMoon,   kMercury,
                                                      kVenus, kMars,   kJupiter, kSaturn,
                                                      kUranus, kNeptune, kPluto};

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

BodyArrayF AspectLongitudes(const ChartRecord& chart) {
  BodyArrayF longitudes{};
  for (int position = 1; position <= kBodies; ++position) {
    longitudes[position] = static_cast<float>(chart.geoLongitude[kAspectBody[position]]);
  }
  return longitudes;
}

// Bodies on the two sides of 0 degrees are as close as they look on the
// wheel: the plain difference is taken the other way round when it is more
// than half the circle.
double Separation(double a, double b) {
  const double apart = std::fabs(a - b);
  return apart > 180 ? 360 - apart : apart;
}

// Bounds strict: exactly 175 or 185 is no opposition on the page, though the
// table, with its closed bands, shows "Op" for it.
bool InOpposition(double a, double b) {
  const double apart = Separation(a, b);
  return apart > 175 && apart < 185;
}

bool InConjunction(double a, double b) { return Separation(a, b) <= kOrb; }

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
