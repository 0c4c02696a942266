// Charts per second from wall time, as a user waits for them, for a few
// thousand distinct instants between 1800 and 2100:
//   - BM_FullChart: the engine, from birth data to a complete chart record:
//     positions, the Moon's orbit, the house cusps, the aspect codes of the
//     45 pairs, the oppositions and conjunctions.
// The allocs/chart counter counts heap allocations inside the timed loop;
// it must read 0.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "allocation_counter.h"
#include "app/app.h"

namespace {

// The numbers the entry form hands over for one birth.
struct Instant {
  float zone, hour, minute, day, month, year, latitude, longitude;
};

std::vector<Instant> DistinctInstants(std::size_t count) {
  std::vector<Instant> instants;
  instants.reserve(count);
  std::uint32_t seed = 19760704;
  const auto next = [&seed](std::uint32_t range) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>((seed >> 8) % range);
  };
  for (std::size_t i = 0; i < count; ++i) {
    instants.push_back({1 + next(9), next(24), next(60), 1 + next(28), 1 + next(12),
                        1800 + next(300), next(130) - 65, next(360) - 180});
  }
  return instants;
}

// Runs `chart` once per iteration over the distinct instants, the birth data
// set field by field (the name, a heap string, is not copied).
template <typename ChartStep>
void ChartsPerSecond(benchmark::State& state, ChartStep chart) {
  const std::vector<Instant> instants = DistinctInstants(4096);
  BirthData birth;
  std::size_t i = 0;
  const std::uint64_t before = allocations.load();
  for (auto _ : state) {
    const Instant& at = instants[i];
    i = (i + 1) % instants.size();
    birth.zone = at.zone;
    birth.hour = at.hour;
    birth.minute = at.minute;
    birth.day = at.day;
    birth.month = at.month;
    birth.year = at.year;
    birth.latitude = at.latitude;
    birth.longitude = at.longitude;
    chart(birth);
    benchmark::ClobberMemory();
  }
  const std::uint64_t during = allocations.load() - before;
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
  state.counters["allocs/chart"] =
      static_cast<double>(during) / static_cast<double>(state.iterations());
}

// The whole chart: positions, the Moon's orbit, houses, aspects and pairs.
void BM_FullChart(benchmark::State& state) {
  ChartRecord chart;
  ChartsPerSecond(state, [&chart](const BirthData& birth) {
    computeChart(birth, chart);
    benchmark::DoNotOptimize(chart);
  });
}
BENCHMARK(BM_FullChart)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
