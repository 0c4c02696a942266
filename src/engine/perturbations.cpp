// Periodic corrections to the mean longitudes and mean anomalies of Jupiter
// and Saturn, from the two planets' mean longitudes.
#include <cmath>

#include "engine/engine.h"

PerturbationTerms ComputePerturbationTerms(double centuries, float degreesPerRadian) {
  const double t = centuries;
  PerturbationTerms k;
  k.v = t / 5 + Single(0.1f);
  // All four constants are doubles here, 265.9165 included.
  k.p = (237.47555 + 3034.9061 * t) / degreesPerRadian;
  k.q = (265.9165 + 1222.1139 * t) / degreesPerRadian;
  // Radians, left unreduced.
  const double bigV = 5 * k.q - 2 * k.p;
  const double bigB = k.q - k.p;
  k.sinV = std::sin(bigV);
  k.cosV = std::cos(bigV);
  k.sinB = std::sin(bigB);
  k.cosB = std::cos(bigB);
  k.sin2B = std::sin(2 * bigB);
  k.sinQ = std::sin(k.q);
  k.cosQ = std::cos(k.q);
  return k;
}

Perturbations ComputePerturbations(const PerturbationTerms& k, double eccentricity) {
  const double e = eccentricity;
  Perturbations c;
  // clang-format off
  c.jupiterLongitudeCorrection = Single(0.331f) * k.sinV - Single(0.064f) * k.v * k.cosV -
                                 Single(0.034f) * k.cosB * k.sinQ -
                                 Single(0.036f) * k.sinB * k.cosQ;
  c.jupiterAnomalyCorrection =
      c.jupiterLongitudeCorrection - (-Single(0.02f) * k.cosV + Single(0.034f) * k.cosB * k.sinQ +
                                      Single(0.037f) * k.sinB * k.cosQ) /
                                         e;
  c.saturnLongitudeCorrection = -Single(0.814f) * k.sinV + Single(0.161f) * k.v * k.cosV -
                                Single(0.149f) * k.sinB - Single(0.041f) * k.sin2B +
                                Single(0.081f) * k.cosB * k.sinQ +
                                Single(0.086f) * k.sinB * k.cosQ;
  // 0.07700001, 0.04600001 and 0.07600001 are meant: one unit above the
  // nearest singles to 0.077, 0.046 and 0.076.
  c.saturnAnomalyCorrection =
      c.saturnLongitudeCorrection -
      (Single(0.07700001f) * k.sinV + Single(0.04600001f) * k.cosV -
       Single(0.07600001f) * k.sinB * k.sinQ - Single(0.073f) * k.cosQ -
       Single(0.15f) * k.cosB * k.cosQ) /
          e;
  // clang-format on
  return c;
}
