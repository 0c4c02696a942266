// What each screen transition sends to a terminal: the terminal backend
// draws into a pseudo-terminal of 80 x 25 whose other end is read and
// counted, and a counting layer between the console and the backend adds
// up the cells each presented step changed. Reported per effect: bytes
// sent, cells changed, bytes per changed cell. Wall time includes the
// effect's own pacing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

#include "screenlib/screenlib.h"
#include "support/pseudo_terminal.h"

namespace {

// Passes everything to the terminal backend and counts the cells that
// differ from the screen presented before.
class CountingBackend : public ConsoleBackend {
 public:
  explicit CountingBackend(ConsoleBackend& inner) : inner_(inner) {}
  std::string NextKey(const ScreenModel& screen) override {
    Count(screen);
    return inner_.NextKey(screen);
  }
  void Pause(const ScreenModel& screen, double seconds) override {
    Count(screen);
    inner_.Pause(screen, seconds);
  }
  double Now() override { return inner_.Now(); }
  int DisplayRows() override { return inner_.DisplayRows(); }
  long changedCells = 0;

 private:
  void Count(const ScreenModel& screen) {
    for (std::size_t k = 0; k < screen.cells.size(); ++k)
      changedCells += screen.cells[k] != last_.cells[k];
    last_ = screen;
  }
  ConsoleBackend& inner_;
  ScreenModel last_;
};

PseudoTerminal terminal;
CountingBackend* counting = nullptr;
LibraryArray library;

int RecordStart(const char* name) {
  return library[static_cast<std::size_t>(FindScreen(name, library)) * 7];
}

void Effect(benchmark::State& state) {
  const int effect = static_cast<int>(state.range(0));
  long bytes = 0, cells = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ShowScreenRecord(library, RecordStart("TITLE2"), 0, 0);
    Pause(0);
    terminal.Collect();
    const long cellsBefore = counting->changedCells;
    state.ResumeTiming();
    ShowScreenRecord(library, RecordStart("ORRYBDG2"), 0, effect);
    Pause(0);  // effects 0 and 1 present nothing themselves
    state.PauseTiming();
    bytes += static_cast<long>(terminal.Collect().size());
    cells += counting->changedCells - cellsBefore;
    state.ResumeTiming();
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["bytes"] = static_cast<double>(bytes) / runs;
  state.counters["cells_changed"] = static_cast<double>(cells) / runs;
  state.counters["bytes_per_cell"] =
      cells > 0 ? static_cast<double>(bytes) / static_cast<double>(cells) : 0;
}
BENCHMARK(Effect)->DenseRange(0, 11)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  library.assign(static_cast<std::size_t>(LibraryWordCount(SC_LIBRARY_FILE)) + 1, 0);
  int status = -1;
  LoadLibrary(SC_LIBRARY_FILE, library, status);
  if (status != 0 || !terminal.Open()) return 1;
  setenv("TERM", "xterm-256color", 1);
  setenv("LANG", "C.UTF-8", 1);
  ConsoleBackend* backend = OpenTerminalBackend();
  if (backend == nullptr) {
    terminal.Close();
    return 1;
  }
  CountingBackend countingBackend(*backend);
  counting = &countingBackend;
  SetConsoleBackend(&countingBackend);
  ResetConsole();
  // Results go to stderr: stdout is the pseudo-terminal while it runs.
  benchmark::ConsoleReporter reporter;
  reporter.SetOutputStream(&std::cerr);
  reporter.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  SetConsoleBackend(nullptr);
  CloseTerminalBackend();
  terminal.Close();
  benchmark::Shutdown();
  return 0;
}
