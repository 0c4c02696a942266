// Whole-program figures on the scripted backend: one horoscope report from
// the menu to the closing question, and start-up to the first key wait.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/app.h"
#include "console/console.h"
#include "report/report.h"

namespace {

void EnterLibraryDirectory() {
  static const bool done = [] {
    std::filesystem::current_path(std::filesystem::path(SC_LIBRARY_FILE).parent_path());
    return true;
  }();
  (void)done;
}

std::vector<std::string> HoroscopeKeys() {
  std::vector<std::string> keys = {" ", " ", "h", "3", "\r"};
  for (const char* field : {"10.30", "4", "7", "76", "40", "75", "Sample Chart"}) {
    for (const char* c = field; *c != 0; ++c) keys.emplace_back(1, *c);
    keys.emplace_back("\r");
  }
  keys.push_back(ExtendedKey(kScanAltC));
  for (int page = 0; page < 40; ++page) keys.emplace_back(" ");
  keys.emplace_back("n");
  keys.emplace_back("\r");
  return keys;
}

void BM_WholeReport(benchmark::State& state) {
  EnterLibraryDirectory();
  const std::vector<std::string> keys = HoroscopeKeys();
  for (auto _ : state) {
    ResetConsole();
    shared = SharedBlock{};
    ScriptedBackend script(keys);
    script.KeepSnapshots(false);
    SetConsoleBackend(&script);
    Startup();
    benchmark::DoNotOptimize(shared.chart.julianDay);
  }
  SetConsoleBackend(nullptr);
}
BENCHMARK(BM_WholeReport)->Unit(benchmark::kMicrosecond);

void BM_StartupToFirstKeyWait(benchmark::State& state) {
  EnterLibraryDirectory();
  for (auto _ : state) {
    ResetConsole();
    ScriptedBackend script;  // no keys: the run stops at the first key wait
    script.KeepSnapshots(false);
    SetConsoleBackend(&script);
    try {
      Startup();
    } catch (const InputEnded&) {
    }
  }
  SetConsoleBackend(nullptr);
}
BENCHMARK(BM_StartupToFirstKeyWait)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
