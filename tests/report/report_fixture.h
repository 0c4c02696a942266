// Helpers for the report tests: a fresh console and horoscope; charts filled
// by hand; pages driven by a script of keys.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "console/console.h"
#include "engine/engine.h"
#include "report/pages.h"
#include "support/golden.h"
#include "support/screen_rows.h"

// The birth data and chart the pages show, owned here as the program owns its own.
struct TestHoroscope {
  BirthData birth;
  ChartRecord chart;
};

class ReportFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetConsole();
    horoscope.chart.degreesPerRadian = 57.29578f;
  }
  void TearDown() override { SetConsoleBackend(nullptr); }

  // The report of the horoscope as it stands now, its tables built.
  Report MakeReport() const { return Report(horoscope.birth, horoscope.chart); }

  // Runs `action` with the given keys; the snapshots hold the screen at
  // every key wait. Returns true when the action returned by itself, false
  // when the script ran out first.
  bool Drive(std::vector<std::string> keys, const std::function<void()>& action) {
    script = ScriptedBackend(std::move(keys));
    SetConsoleBackend(&script);
    try {
      action();
      return true;
    } catch (const InputEnded&) {
      return false;
    }
  }
  // Completes a chart filled by hand as the engine completes its own: the
  // Moon's orbit, the houses and the pairs, from the positions set.
  void CompleteChart() {
    ChartRecord& chart = horoscope.chart;
    SetMoonOrbit(chart);
    chart.hasHouses = ComputeHouses(chart, horoscope.birth.latitude, chart.houses);
    ComputeAspects(chart);
  }
  // The whole report; reportEnd says how it ended.
  bool DriveReport(std::vector<std::string> keys) {
    CompleteChart();
    return Drive(std::move(keys),
                 [this] { reportEnd = ReportDriver(horoscope.birth, horoscope.chart); });
  }
  const ScreenModel& Page(std::size_t index) {
    EXPECT_LT(index, script.snapshots().size());
    return script.snapshots().at(index);
  }

  static std::string Padded(std::string text) {
    text.resize(80, ' ');
    return text;
  }

  // A birth of the eight typed values: zone, hour, minute, day, month,
  // year, latitude, longitude; and the name.
  static BirthData TypedBirth(const std::array<float, 8>& values, const char* name) {
    BirthData birth;
    birth.zone = values[0], birth.hour = values[1], birth.minute = values[2];
    birth.day = values[3], birth.month = values[4], birth.year = values[5];
    birth.latitude = values[6], birth.longitude = values[7], birth.name = name;
    return birth;
  }

  // The subject of the chart-wheel pictures with every cell empty.
  void SampleSubject() {
    horoscope.birth = TypedBirth({2, 9, 5, 12, 3, 1950, 40.45f, 79.95f}, "Sample Chart        ");
    horoscope.chart.ascendant = 123.4f;
    horoscope.chart.localSiderealTime = 19.5f;
    for (int body = 1; body <= kBodies; ++body) horoscope.chart.geoLongitude[body] = -1;
  }

  // 4 July 1976, 10.30 EDT, latitude 40 N, longitude 75 W, as the engine
  // computes it.
  void Chart1976() {
    horoscope.birth = TypedBirth({3, 10, 30, 4, 7, 1976, 40, 75}, "Independence Day    ");
    horoscope.chart = computeChart(horoscope.birth);
  }

  // Geocentric longitudes in BodyIndex order, Mercury first.
  void Longitudes(const std::array<double, kBodies>& degrees) {
    for (int body = 1; body <= kBodies; ++body)
      horoscope.chart.geoLongitude[body] = degrees[body - 1];
  }

  TestHoroscope horoscope;
  ScriptedBackend script;
  ReportEnd reportEnd = ReportEnd::quit;
};
