// Start-up CPU: the program is started on a fresh pseudo-terminal of 80x25
// and stopped at the first byte it sends; the CPU time it has used by then
// (user and system, from /proc/<pid>/schedstat) is the figure, reported as
// the benchmark's time. Beside it the same for the smallest full-screen
// ncurses program (bench/minimal_curses), the yardstick: the aim is within
// 1.5 times its figure.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct FirstByte {
  bool arrived = false;
  double cpuSeconds = 0;
  double wallSeconds = 0;
};

// Starts `program` in `directory` on its own pseudo-terminal, as its
// controlling terminal, and waits for its first byte. posix_spawn, not fork:
// a forked copy of this process would charge the child for unmapping it.
FirstByte StartToFirstByte(const std::string& program, const std::string& directory) {
  FirstByte result;
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1, slave = -1;
  char slaveName[256];
  if (openpty(&master, &slave, slaveName, nullptr, &size) != 0) return result;
  close(slave);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, master);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, slaveName, O_RDWR, 0);
  posix_spawn_file_actions_adddup2(&actions, STDIN_FILENO, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, STDIN_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};

  const auto start = std::chrono::steady_clock::now();
  pid_t child = -1;
  const int failed = posix_spawn(&child, program.c_str(), &actions, &attributes, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (failed != 0) {
    close(master);
    return result;
  }
  pollfd output{master, POLLIN, 0};
  result.arrived = poll(&output, 1, 5000) == 1 && (output.revents & POLLIN) != 0;
  result.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The first field: nanoseconds on a CPU.
  std::ifstream schedstat("/proc/" + std::to_string(child) + "/schedstat");
  double nanoseconds = 0;
  schedstat >> nanoseconds;
  result.cpuSeconds = nanoseconds * 1e-9;
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(master);
  return result;
}

void CpuToFirstByte(benchmark::State& state, const std::string& program) {
  const std::string directory = std::filesystem::path(SC_LIBRARY_FILE).parent_path();
  setenv("TERM", "xterm-256color", 1);
  setenv("LANG", "C.UTF-8", 1);
  unsetenv("LC_ALL");
  double wall = 0;
  for (auto _ : state) {
    const FirstByte run = StartToFirstByte(program, directory);
    if (!run.arrived) {
      state.SkipWithError("no byte from the program within 5 s");
      return;
    }
    state.SetIterationTime(run.cpuSeconds);
    wall += run.wallSeconds;
  }
  state.counters["wall_ms"] = benchmark::Counter(wall * 1000, benchmark::Counter::kAvgIterations);
}

void BM_StarCompass(benchmark::State& state) { CpuToFirstByte(state, SC_PROGRAM); }
BENCHMARK(BM_StarCompass)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_MinimalCurses(benchmark::State& state) { CpuToFirstByte(state, SC_MINIMAL_PROGRAM); }
BENCHMARK(BM_MinimalCurses)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
