// The engine's steps as they were computed one planet, one cusp, one aspect
// band at a time: the yardstick for the bit-for-bit identity of the faster
// forms.
#pragma once

#include <string_view>

#include "engine/engine.h"

namespace reference {

void ComputePlanets(const ElementTables& elements, const SunWork& sun, ChartRecord& chart,
                    PlanetWork& work);
AscendantWork ComputeAscendant(const BirthData& birth, ChartRecord& chart);
bool ComputeHouses(const ChartRecord& chart, float latitude, HouseCusps& cusps);
int signOfLongitude(double longitude);
std::string_view aspectCode(float a, float b);

}  // namespace reference
