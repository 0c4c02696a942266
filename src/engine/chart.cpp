// The whole chart, in its fixed order: each step reads only what the steps
// before it have written.
#include "engine/engine.h"

void NormaliseSunAndMoon(ChartRecord& chart) {
  // The Sun only ever passes 360 by a little; it is never negative.
  chart.geoLongitude[kSun] =
      chart.sunTrueLongitude > 360 ? chart.sunTrueLongitude - 360 : chart.sunTrueLongitude;
  double moon = chart.moonLongitude;
  if (moon > 360) moon -= 360;
  if (moon < 0) moon += 360;
  chart.geoLongitude[kMoon] = moon;
}

void computeChart(BirthData& birth, const ElementTables& elements, ChartRecord& chart) {
  ComputeTimeScales(birth, chart);
  ComputeAscendant(birth, chart);
  const SunWork sun = ComputeSun(chart);
  ComputeMoon(sun, chart);
  PlanetWork planets;
  ComputePlanets(elements, sun, chart, planets);
  NormaliseSunAndMoon(chart);
}
