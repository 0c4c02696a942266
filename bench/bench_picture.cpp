// The pictures: the chart wheel as SVG (aim: under 1 ms) and the whole
// report as one HTML page with the wheel inside (aim: under 5 ms), for the
// chart already computed.
#include <benchmark/benchmark.h>

#include "picture/picture.h"

namespace {

BirthData Independence() {
  BirthData birth;
  birth.zone = 3;
  birth.hour = 10;
  birth.minute = 30;
  birth.day = 4;
  birth.month = 7;
  birth.year = 1976;
  birth.latitude = 40;
  birth.longitude = 75;
  birth.name = "Independence Day    ";
  return birth;
}

void BM_WheelSvg(benchmark::State& state) {
  const BirthData birth = Independence();
  const ChartRecord chart = computeChart(birth);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string svg = WheelSvg(birth, chart);
    bytes = svg.size();
    benchmark::DoNotOptimize(svg.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WheelSvg)->Unit(benchmark::kMicrosecond);

void BM_ReportHtml(benchmark::State& state) {
  const BirthData birth = Independence();
  const ChartRecord chart = computeChart(birth);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string html = ReportHtml(birth, chart);
    bytes = html.size();
    benchmark::DoNotOptimize(html.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReportHtml)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
