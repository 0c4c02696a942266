// Places and zones: one look-up in the atlas (the atlas read once before),
// reading the atlas file itself, and `chart --batch` with zones by name
// against the same births in zone codes (one core each).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/app.h"
#include "place/place.h"

namespace {

const char* const kAtlasFile = SC_ATLAS_FILE;

void BM_AtlasRead(benchmark::State& state) {
  for (auto _ : state) {
    const Atlas atlas = Atlas::Read(kAtlasFile);
    benchmark::DoNotOptimize(atlas.size());
  }
}
BENCHMARK(BM_AtlasRead)->Unit(benchmark::kMillisecond);

// A look-up as the finder makes it for every key: up to 12 towns.
void BM_PlaceLookup(benchmark::State& state) {
  static const Atlas atlas = Atlas::Read(kAtlasFile);
  const std::string_view queries[] = {"paris", "zurich", "s", "new york", "sao paulo", "xqz"};
  const std::string_view query = queries[state.range(0)];
  state.SetLabel(std::string(query));
  for (auto _ : state) benchmark::DoNotOptimize(atlas.Find(query, 12));
}
BENCHMARK(BM_PlaceLookup)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

constexpr int kBirths = 8192;
// The zone codes' places by name: the same offsets in summer and winter.
constexpr const char* kZoneNames[] = {"",
                                      "Europe/London",
                                      "America/New_York",
                                      "America/New_York",
                                      "America/Chicago",
                                      "America/Chicago",
                                      "America/Denver",
                                      "America/Denver",
                                      "America/Los_Angeles",
                                      "America/Los_Angeles"};

// Births between 1900 and 2030 at 4:00 to 23:59 (the clocks change at night).
std::string BatchText(bool byName) {
  std::string text = "zone,time,day,month,year,lat,lon,name\n";
  std::uint32_t seed = 19760704;
  const auto next = [&seed](std::uint32_t range) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % range);
  };
  char line[160];
  for (int i = 0; i < kBirths; ++i) {
    const int code = 1 + next(9);
    const std::string zone = byName ? kZoneNames[code] : std::to_string(code);
    std::snprintf(line, sizeof line, "%s,%d.%02d,%d,%d,%d,%d.%d,%d.%d,Subject %d\n", zone.c_str(),
                  4 + next(20), next(60), 1 + next(28), 1 + next(12), 1900 + next(130),
                  next(130) - 65, next(10), next(359) - 179, next(10), i);
    text += line;
  }
  return text;
}

void BM_ChartBatchZones(benchmark::State& state) {
  const std::string text = BatchText(state.range(0) != 0);
  state.SetLabel(state.range(0) != 0 ? "zones by name" : "zone codes");
  std::FILE* in = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), in);
  std::FILE* out = std::fopen("/dev/null", "w");
  std::FILE* err = std::fopen("/dev/null", "w");
  const std::string_view arguments[] = {"chart", "--batch", "--jobs", "1"};
  std::int64_t charts = 0;
  for (auto _ : state) {
    std::rewind(in);
    RunCommandLine(arguments, {in, out, err, true});
    charts += kBirths;
  }
  state.SetItemsProcessed(charts);
  std::fclose(err);
  std::fclose(out);
  std::fclose(in);
}
BENCHMARK(BM_ChartBatchZones)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
