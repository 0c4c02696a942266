// Oppositions, conjunctions and aspect codes between pairs of bodies.
#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace {

struct AspectBand {
  std::string_view code;
  float angle;  // nominal separation, degrees
};

// Each band is the nominal angle +-5 degrees, both ends included. Every
// nominal angle is a multiple of 15 degrees and the orb is less than half of
// 15, so a separation can lie only in the band of its nearest multiple of
// 15: the bands by that multiple, 0 to 12 ("-" where it is no aspect).
constexpr float kOrb = 5;
// clang-format off
constexpr AspectBand kBandByMultipleOf15[] = {
    {"Co", 0},  {"-", 15},   {"-", 30},  {"Ss", 45},  {"Sx", 60},  {"-", 75},  {"Sq", 90},
    {"-", 105}, {"Tr", 120}, {"-", 135}, {"Qu", 150}, {"-", 165}, {"Op", 180},
};
// clang-format on

}  // namespace

BodyArrayF AspectLongitudes(const ChartRecord& chart) {
  BodyArrayF longitudes{};
  for (int position = 1; position <= kBodies; ++position) {
    longitudes[position] = static_cast<float>(chart.geoLongitude[aspectOrder[position]]);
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
// A separation outside 0..180 (longitudes outside 0..360) is tested against
// the band at that end; a NaN against the first, which it fails.
std::string_view aspectCode(float a, float b) {
  const double apart = Separation(double{a}, double{b});
  const double multiple = apart * (1.0 / 15) + 0.5;
  const int nearest = multiple >= 12 ? 12 : multiple >= 1 ? static_cast<int>(multiple) : 0;
  const AspectBand& band = kBandByMultipleOf15[nearest];
  return apart >= band.angle - kOrb && apart <= band.angle + kOrb ? band.code : "-";
}

void ComputeAspects(ChartRecord& chart) {
  const BodyArrayF longitude = AspectLongitudes(chart);
  for (int i = 1; i < kBodies; ++i) {
    for (int j = i + 1; j <= kBodies; ++j) {
      chart.aspectCodes[i][j] = aspectCode(longitude[i], longitude[j]);
      chart.inOpposition[i][j] = InOpposition(chart.geoLongitude[i], chart.geoLongitude[j]);
      chart.inConjunction[i][j] = InConjunction(chart.geoLongitude[i], chart.geoLongitude[j]);
    }
  }
}
