// Charts per second of `starcompass chart --batch`, end to end: CSV lines
// read from a file, each turned into a chart and written out as a JSON line
// (to /dev/null); with --jobs 1 (one core) and with every core (jobs:0). The
// rate is per second of wall time. allocs/chart counts heap allocations per chart
// over whole runs, the run's own set-up included.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "allocation_counter.h"
#include "app/app.h"

namespace {

constexpr int kBirths = 16384;

// Distinct births between 1800 and 2100 as the fields would be typed, with a
// header line and a quoted name now and then; every one a birth that can be.
std::string BatchText() {
  std::string text = "zone,time,day,month,year,lat,lon,name\n";
  std::uint32_t seed = 19760704;
  const auto next = [&seed](std::uint32_t range) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % range);
  };
  char line[128];
  for (int i = 0; i < kBirths; ++i) {
    std::snprintf(line, sizeof line, "%d,%d.%02d,%d,%d,%d,%d.%d,%d.%d,%sSubject %d%s\n",
                  1 + next(9), next(24), next(60), 1 + next(28), 1 + next(12), 1800 + next(300),
                  next(130) - 65, next(10), next(359) - 179, next(10), i % 8 == 0 ? "\"" : "", i,
                  i % 8 == 0 ? ", Jr.\"" : "");
    text += line;
  }
  return text;
}

void BM_ChartBatch(benchmark::State& state) {
  const std::string text = BatchText();
  std::FILE* in = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), in);
  std::FILE* out = std::fopen("/dev/null", "w");
  const auto cores = static_cast<std::int64_t>(std::thread::hardware_concurrency());
  const std::string jobs = std::to_string(state.range(0) == 0 ? cores : state.range(0));
  const std::string_view arguments[] = {"chart", "--batch", "--jobs", jobs};
  state.counters["jobs"] = std::stod(jobs);
  const CommandStreams streams{in, out, stderr, true};
  std::int64_t charts = 0;
  const std::uint64_t before = allocations.load();
  for (auto _ : state) {
    std::rewind(in);
    if (RunCommandLine(arguments, streams) != 0) state.SkipWithError("a batch line was refused");
    charts += kBirths;
  }
  const std::uint64_t during = allocations.load() - before;
  state.SetItemsProcessed(charts);
  state.counters["allocs/chart"] = static_cast<double>(during) / static_cast<double>(charts);
  std::fclose(out);
  std::fclose(in);
}
BENCHMARK(BM_ChartBatch)
    ->ArgName("jobs")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
