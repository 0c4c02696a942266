// The list of saved births with 10,000 of them: opening it (the file read,
// every line parsed, the names made ready for the filter) and each key typed
// into the filter (the list filtered afresh and its rows drawn).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/savedbirths.h"
#include "console/console.h"

namespace {

constexpr int kBirths = 10000;

// A births file of kBirths distinct births, in a folder of its own.
class BirthsFile {
 public:
  BirthsFile() {
    char name[] = "/tmp/starcompass-bench-births-XXXXXX";
    if (mkdtemp(name) == nullptr) std::abort();
    folder_ = name;
    path_ = folder_ + "/births.csv";
    std::ofstream out(path_);
    out << BirthsHeader() << "\n";
    const char* firsts[] = {"Ann", "Bob", "Carla", "Dmitri", "Eve", "François", "Gita", "Hugo"};
    const char* lasts[] = {"Smith", "Meyer", "Rossi", "Novak", "Tanaka", "Okafor", "Silva"};
    for (int i = 0; i < kBirths; ++i) {
      out << 1 + i % 9 << "," << i % 24 << "." << 10 + i % 50 << "," << 1 + i % 28 << ","
          << 1 + i % 12 << "," << 1900 + i % 120 << "," << i % 90 << "," << i % 180 << ","
          << firsts[i % 8] << " " << lasts[i % 7] << " " << i << "\n";
    }
  }
  ~BirthsFile() { std::filesystem::remove_all(folder_); }
  const std::string& path() const { return path_; }

 private:
  std::string folder_, path_;
};

void BM_OpenList(benchmark::State& state) {
  const BirthsFile file;
  for (auto _ : state) {
    BirthsBook book;
    ReadBirths(file.path(), book);
    BirthsList list;
    list.Load(book);
    benchmark::DoNotOptimize(list.matching.data());
  }
}
BENCHMARK(BM_OpenList)->Unit(benchmark::kMillisecond);

// One key typed into the filter of the open list, as the list on the screen
// does it: filtered afresh, then drawn.
void BM_FilterKey(benchmark::State& state) {
  const BirthsFile file;
  BirthsBook book;
  ReadBirths(file.path(), book);
  BirthsList list;
  list.Load(book);
  const std::string typed = "francois";
  std::size_t at = 0;
  for (auto _ : state) {
    at = at % typed.size() + 1;
    list.Filter(std::string_view(typed).substr(0, at));
    for (std::size_t i = 0; i < list.matching.size() && i < 14; ++i) {
      MoveCursor(static_cast<int>(7 + i), 4);
      WriteText(list.shownNames[list.matching[i]]);
    }
    benchmark::DoNotOptimize(list.matching.data());
  }
}
BENCHMARK(BM_FilterKey)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
