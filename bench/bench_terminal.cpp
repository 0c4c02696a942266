// Bytes the terminal backend sends: for one character typed into a form
// field, and for a change to a whole new page. The backend runs on a
// pseudo-terminal of 80x25 whose other end this program reads and counts.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/console.h"

namespace {

// Standard input and output moved to a pseudo-terminal for the lifetime of
// the object; `Sent()` reads and counts what reached the other end.
class PseudoTerminal {
 public:
  PseudoTerminal() {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) std::abort();
    fcntl(master_, F_SETFL, O_NONBLOCK);
    std::fflush(stdout);
    savedIn_ = dup(STDIN_FILENO);
    savedOut_ = dup(STDOUT_FILENO);
    dup2(slave_, STDIN_FILENO);
    dup2(slave_, STDOUT_FILENO);
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
  }
  ~PseudoTerminal() {
    std::fflush(stdout);
    Sent();
    dup2(savedIn_, STDIN_FILENO);
    dup2(savedOut_, STDOUT_FILENO);
    for (const int fd : {savedIn_, savedOut_, slave_, master_}) close(fd);
  }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  // Bytes sent since the last call.
  long Sent() {
    long total = 0;
    char buffer[4096];
    for (ssize_t n; (n = read(master_, buffer, sizeof buffer)) > 0;) total += n;
    return total;
  }

 private:
  int master_ = -1, slave_ = -1, savedIn_ = -1, savedOut_ = -1;
};

// A page of text in two colours, different for each `variant`.
void DrawPage(int variant) {
  SetColor(14, 1);
  ClearScreen();
  for (int row = 1; row <= kScrollRows; ++row) {
    std::string line;
    for (int i = 0; i < 78; ++i) line += static_cast<char>('a' + (row * 7 + i + variant * 5) % 26);
    SetColor(row % 2 == 0 ? 15 : 11, 1);
    MoveCursor(row, 2);
    WriteText(line);
  }
}

template <typename Step>
void RunOnTerminal(benchmark::State& state, Step step) {
  PseudoTerminal terminal;
  ConsoleBackend* backend = OpenTerminalBackend();
  if (backend == nullptr) {
    state.SkipWithError("no terminal backend");
    return;
  }
  SetConsoleBackend(backend);
  ResetConsole();
  DrawPage(0);
  Pause(0);
  terminal.Sent();
  long bytes = 0;
  int iteration = 0;
  for (auto _ : state) {
    step(++iteration);
    Pause(0);  // presents the screen
    bytes += terminal.Sent();
  }
  CloseTerminalBackend();
  state.counters["bytes"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}

// One character typed into a 20-character field: the cell and the cursor.
void BM_TypedCharacter(benchmark::State& state) {
  RunOnTerminal(state, [](int iteration) {
    SetColor(0, 7);
    MoveCursor(5, 30 + iteration % 20);
    WriteText(std::string(1, static_cast<char>('A' + iteration % 26)));
  });
}
BENCHMARK(BM_TypedCharacter);

// A new page of text over the whole screen.
void BM_PageChange(benchmark::State& state) {
  RunOnTerminal(state, [](int iteration) { DrawPage(iteration % 2 + 1); });
}
BENCHMARK(BM_PageChange);

}  // namespace

BENCHMARK_MAIN();
