// The pictures: the chart wheel as SVG (aim: under 1 ms) and the whole
// report as one HTML page with the wheel inside (aim: under 5 ms), for the
// chart already computed.
#include <benchmark/benchmark.h>

#include "picture/picture.h"
#include "support/birth.h"

namespace {

// One picture of the 1976 chart made over and over; its size as a counter.
template <typename Picture>
void MeasurePicture(benchmark::State& state, Picture picture) {
  const BirthData birth = Birth(3, 10, 30, 4, 7, 1976, 40, 75, "Independence Day");
  const ChartRecord chart = computeChart(birth);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = picture(birth, chart);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_WheelSvg(benchmark::State& state) {
  MeasurePicture(state, [](const BirthData& b, const ChartRecord& c) { return WheelSvg(b, c); });
}
BENCHMARK(BM_WheelSvg)->Unit(benchmark::kMicrosecond);

void BM_ReportHtml(benchmark::State& state) {
  MeasurePicture(state, [](const BirthData& b, const ChartRecord& c) { return ReportHtml(b, c); });
}
BENCHMARK(BM_ReportHtml)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
