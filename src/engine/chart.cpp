// The whole chart, in its fixed order: each step reads only what the steps
// before it have written.
#include "engine/engine.h"

namespace {

// One turn each way: enough for a longitude that strays from 0..360 by a
// few degrees at most.
double WithinOneTurn(double longitude) {
  if (longitude > 360) longitude -= 360;
  if (longitude < 0) longitude += 360;
  return longitude;
}

}  // namespace

void NormaliseSunAndMoon(ChartRecord& chart) {
  // The Sun strays by the equation of centre, under 2 degrees: past 360
  // just after the March equinox in our era, and a little below 0 there
  // instead in the far future (from about the year 6400, when the
  // perihelion has moved past the equinox).
  chart.geoLongitude[kSun] = WithinOneTurn(chart.sunTrueLongitude);
  chart.geoLongitude[kMoon] = WithinOneTurn(chart.moonLongitude);
}

void computeChart(const BirthData& birth, ChartRecord& chart) {
  // The element tables never change: loaded once, read by every chart (and
  // by every thread of a batch).
  static const ElementTables elements = [] {
    ElementTables loaded;
    LoadElementTables(loaded);
    return loaded;
  }();
  ComputeTimeScales(birth, chart);
  ComputeAscendant(birth, chart);
  const SunWork sun = ComputeSun(chart);
  ComputeMoon(sun, chart);
  PlanetWork planets;
  ComputePlanets(elements, sun, chart, planets);
  NormaliseSunAndMoon(chart);
  SetMoonOrbit(chart);
  chart.hasHouses = ComputeHouses(chart, birth.latitude, chart.houses);
  if (!chart.hasHouses) chart.houses = HouseCusps{};
  ComputeAspects(chart);
}

ChartRecord computeChart(const BirthData& birth) {
  ChartRecord chart;
  computeChart(birth, chart);
  return chart;
}
