// Oppositions, conjunctions and aspect codes between pairs of bodies.
#include <algorithm>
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

// Every nominal angle is a multiple of 15 degrees, and the orb is less than
// half of 15: a separation can lie in the band of its nearest multiple of 15
// only. By that multiple (0 to 12), its band, or "-" about the multiples
// that are no aspect; then "-" for a separation outside every band.
constexpr AspectBand kNearestBand[] = {
    kAspectBands[0], {"-", 15},  {"-", 30},       kAspectBands[1], kAspectBands[2],
    {"-", 75},       kAspectBands[3], {"-", 105}, kAspectBands[4], {"-", 135},
    kAspectBands[5], {"-", 165}, kAspectBands[6], {"-", 0},
};
constexpr int kNoAspect = 13;  // the last entry above, for no band at all

// The first band holding the separation, tested in the order of the table.
std::string_view FirstBand(double apart) {
  for (const AspectBand& band : kAspectBands) {
    if (apart >= band.angle - kOrb && apart <= band.angle + kOrb) return band.code;
  }
  return "-";
}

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
  // The smaller of the two ways round is the short one (a NaN stays).
  return std::min(apart, 360 - apart);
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
// The bands do not overlap, so the one band about the nearest multiple of
// 15, put to the same test, is the first that holds it; separations outside
// 0..180 (longitudes outside 0..360) go through the bands in order.
std::string_view aspectCode(float a, float b) {
  const double apart = Separation(double{a}, double{b});
  if (!(apart >= 0 && apart <= 180)) return FirstBand(apart);
  const int nearest = static_cast<int>(apart * (1.0 / 15) + 0.5);
  const AspectBand& near = kNearestBand[nearest];
  const bool inBand = (apart >= near.angle - kOrb) & (apart <= near.angle + kOrb);
  // Chosen by index, not by a jump: in the band or not is as likely either way.
  return kNearestBand[inBand ? nearest : kNoAspect].code;
}
