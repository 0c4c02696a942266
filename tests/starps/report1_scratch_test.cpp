/*
 * Fills the subject and chart with NaN, infinities, huge, tiny and out-of-range values, drives the
 * report through six key presses and prints every snapshot to standard output, with no checks, so
 * the test passes whatever the pages show as long as the run completes.
 */
#include <cmath>
#include <iostream>
#include <limits>
#include "report1_fixture.h"
namespace {
using Scratch = ReportFixture;
TEST_F(Scratch, Odd) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  shared.birth.name = "Odd";
  shared.birth.year = 1e30f; shared.birth.month = nan; shared.birth.zone = -inf;
  shared.birth.hour = nan; shared.birth.minuteShown = inf; shared.birth.latitude = 1000; shared.birth.longitude = -1e20f;
  shared.chart.dayAsEntered = nan; shared.chart.localSiderealTime = nan; shared.chart.ascendant = 1e30f;
  Longitudes({nan, inf, -inf, 1e300, -1e300, 720, 30, 60, 1e-300, -1e-300});
  // Odd-numbered bodies get a geocentric distance of 1e30 and even-numbered ones NaN.
  for (int b = 1; b <= 10; ++b) { shared.chart.geoDistance[b] = b % 2 ? 1e30f : nan; shared.chart.helioDistance[b] = 1e300; shared.chart.helioLongitude[b]=nan; }
  shared.chart.centuries = nan; shared.chart.julianDay = -1e300; shared.chart.moonPhaseAngle = nan;
  DriveReport(std::vector<std::string>(6, " "));
  for (auto& s : script.snapshots()) std::cout << ScreenText(s, 25) << "\n=====\n";
}
}
