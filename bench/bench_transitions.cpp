// What each screen transition sends to a terminal: the terminal backend
// draws into a pseudo-terminal of 80 x 25, a thread drains and counts the
// bytes, and a counting layer between the console and the backend adds up
// the cells each presented step changed. Reported per effect: bytes sent,
// cells changed, bytes per changed cell. Wall time includes the effect's
// own pacing.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "SCRNDISP/scrndisp.h"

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
    for (std::size_t k = 0; k < screen.cells.size(); ++k) changedCells += screen.cells[k] != last_.cells[k];
    last_ = screen;
  }
  ConsoleBackend& inner_;
  ScreenModel last_;
};

struct PseudoTerminal {
  int master = -1;
  int savedInput = -1, savedOutput = -1;
  std::atomic<long> bytes{0};
  std::atomic<bool> stop{false};
  std::thread drain;

  bool Open() {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    int slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) return false;
    savedInput = dup(STDIN_FILENO);
    savedOutput = dup(STDOUT_FILENO);
    dup2(slave, STDIN_FILENO);
    dup2(slave, STDOUT_FILENO);
    close(slave);
    drain = std::thread([this] {
      char buffer[4096];
      while (!stop) {
        pollfd fd{master, POLLIN, 0};
        if (poll(&fd, 1, 20) <= 0) continue;
        const ssize_t got = read(master, buffer, sizeof buffer);
        if (got > 0) bytes += got;
      }
    });
    return true;
  }
  // Waits until the terminal has had nothing new for a while.
  void Settle() {
    long before = -1;
    while (bytes != before) {
      before = bytes;
      std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
  }
  void Close() {
    fflush(stdout);
    dup2(savedInput, STDIN_FILENO);
    dup2(savedOutput, STDOUT_FILENO);
    stop = true;
    drain.join();
    close(master);
  }
};

PseudoTerminal terminal;
CountingBackend* counting = nullptr;
LibraryArray library;

int RecordStart(const char* name) { return library[static_cast<std::size_t>(FindScreen(name, library)) * 7]; }

void Effect(benchmark::State& state) {
  const int effect = static_cast<int>(state.range(0));
  long bytes = 0, cells = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ShowScreenRecord(library, RecordStart("TITLE2"), 0, 0);
    Pause(0);
    terminal.Settle();
    const long bytesBefore = terminal.bytes;
    const long cellsBefore = counting->changedCells;
    state.ResumeTiming();
    ShowScreenRecord(library, RecordStart("ORRYBDG2"), 0, effect);
    Pause(0);  // effects 0 and 1 present nothing themselves
    state.PauseTiming();
    terminal.Settle();
    bytes += terminal.bytes - bytesBefore;
    cells += counting->changedCells - cellsBefore;
    state.ResumeTiming();
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["bytes"] = static_cast<double>(bytes) / runs;
  state.counters["cells_changed"] = static_cast<double>(cells) / runs;
  state.counters["bytes_per_cell"] = cells > 0 ? static_cast<double>(bytes) / static_cast<double>(cells) : 0;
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
