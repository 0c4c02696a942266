/*
 * Checks the Jupiter–Saturn perturbation terms and corrections against printed figures, once at
 * the bicentennial chart's T and once at T = 0.
 */
#include <gtest/gtest.h>

#include "engine/support.h"

namespace {

// The corrections use each planet's own evaluated eccentricity.
TEST(PerturbationsTest, BicentennialCorrections) {
  // The centuries of the bicentennial chart, the same value the time-scale test prints.
  const double t = 0.765067875879746;
  const PerturbationTerms k = ComputePerturbationTerms(t, kDegreesPerRadian);
  ElementTables elements;
  LoadElementTables(elements);
  const double jupiterE = EvaluateElement(elements.eccentricity[kJupiter], t);
  const double saturnE = EvaluateElement(elements.eccentricity[kSaturn], t);
  // Each result holds both planets' corrections, but only the fields of the planet whose
  // eccentricity went in are read, as the planet step does.
  const Perturbations jupiter = ComputePerturbations(k, jupiterE);
  const Perturbations saturn = ComputePerturbations(k, saturnE);
  // Each value is printed with as many decimals as its figure shows and must match it as text.
  ExpectAllPrinted({
      {"v", k.v, "0.25301358"},
      {"P", k.p, "44.669690"},
      {"Q", k.q, "20.959948"},
      {"Jupiter's e", jupiterE, "0.04846009"},
      {"Saturn's e", saturnE, "0.05562756"},
      {"jupiterLongitudeCorrection", jupiter.jupiterLongitudeCorrection, "0.1108196"},
      {"jupiterAnomalyCorrection", jupiter.jupiterAnomalyCorrection, "0.0100661"},
      {"saturnLongitudeCorrection", saturn.saturnLongitudeCorrection, "-0.4317775"},
      {"saturnAnomalyCorrection", saturn.saturnAnomalyCorrection, "0.3117612"},
  });
}

// At T = 0 the terms are the two planets' mean longitudes at the epoch,
// 237.47555 and 265.9165 degrees, in radians of the single 57.29578.
TEST(PerturbationsTest, AtTheEpoch) {
  const PerturbationTerms k = ComputePerturbationTerms(0, kDegreesPerRadian);
  // Multiplying back by the same single recovers the epoch longitudes to the figures' five
  // decimals.
  ExpectAllPrinted({
      {"v", k.v, "0.100000001"},
      {"P", k.p, "4.1447302"},
      {"Q", k.q, "4.6411184"},
      {"P, degrees", k.p * kDegreesPerRadian, "237.47555"},
      {"Q, degrees", k.q * kDegreesPerRadian, "265.91650"},
  });
}

}  // namespace
