// What the terminal backend sends, measured on the program itself: the
// program runs in this process on the terminal backend over a
// pseudo-terminal of 80x25, its keys are typed at the other end, and the
// bytes that come back are counted key by key. Reported:
//   - start-up to the first key wait (opening the terminal, loading the
//     screen library, the first screen shown);
//   - bytes for each character typed into the entry form;
//   - bytes for each page of a whole report (1976 July 4, 10.30 EDT,
//     40 N 75 W) and for the steps around it.
// Options: --dump also prints each step's bytes (escapes shown as \E).
// Results go to stderr: stdout is the pseudo-terminal while the program runs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/app.h"
#include "console/console.h"
#include "support/pseudo_terminal.h"

namespace {

PseudoTerminal terminal;

enum class StepKind { other, formCharacter, reportPage };

// One key of a run: the bytes the keyboard sends, and what the key brings.
struct ScriptKey {
  std::string typed;
  std::string shows;
  StepKind kind;
};

// What the terminal received from one key wait to the next.
struct Step {
  std::string shows;
  StepKind kind;
  std::string sent;
};

// The terminal backend with its keys typed from a script: before each key
// wait the screen is presented and what was sent is recorded.
class MeteredBackend final : public ConsoleBackend {
 public:
  MeteredBackend(ConsoleBackend& inner, std::vector<ScriptKey> keys)
      : inner_(inner), keys_(std::move(keys)) {}

  std::string NextKey(const ScreenModel& screen) override {
    inner_.Pause(screen, 0);
    const ScriptKey* last = next_ == 0 ? nullptr : &keys_[next_ - 1];
    steps_.push_back({last != nullptr ? last->shows : "start-up: first screen",
                      last != nullptr ? last->kind : StepKind::other, terminal.Collect()});
    if (steps_.size() == 1) firstWait_ = std::chrono::steady_clock::now();
    if (next_ == keys_.size()) throw InputEnded();
    terminal.Type(keys_[next_++].typed);
    for (;;) {
      std::string key = inner_.NextKey(screen);
      if (!key.empty()) return key;
    }
  }
  void Pause(const ScreenModel& screen, double seconds) override {
    if (steps_.empty()) pausedBeforeFirstWait_ += seconds;
    inner_.Pause(screen, seconds);
  }
  double Now() override { return inner_.Now(); }
  int DisplayRows() override { return inner_.DisplayRows(); }

  const std::vector<Step>& steps() const { return steps_; }
  std::chrono::steady_clock::time_point firstWait() const { return firstWait_; }
  double pausedBeforeFirstWait() const { return pausedBeforeFirstWait_; }

 private:
  ConsoleBackend& inner_;
  std::vector<ScriptKey> keys_;
  std::size_t next_ = 0;
  std::vector<Step> steps_;
  std::chrono::steady_clock::time_point firstWait_;
  double pausedBeforeFirstWait_ = 0;  // seconds the first screen's effect paused
};

struct Run {
  std::vector<Step> steps;
  bool ended = false;  // the program came to its end with the last key
  double startup = 0;  // seconds from opening the terminal to the first key wait
  double paused = 0;   // of which the first screen's effect paused
};

// The program from start-up until its keys run out, or until it ends.
Run RunProgramOnTerminal(std::vector<ScriptKey> keys) {
  Run run;
  const auto start = std::chrono::steady_clock::now();
  ResetConsole();
  shared = SharedBlock{};
  ConsoleBackend* backend = OpenTerminalBackend();
  if (backend == nullptr) std::abort();
  MeteredBackend metered(*backend, std::move(keys));
  SetConsoleBackend(&metered);
  try {
    Startup();
    run.ended = true;
  } catch (const InputEnded&) {
  }
  SetConsoleBackend(nullptr);
  CloseTerminalBackend();
  terminal.Collect();  // what closing sent belongs to no step
  run.steps = metered.steps();
  run.startup = std::chrono::duration<double>(metered.firstWait() - start).count();
  run.paused = metered.pausedBeforeFirstWait();
  return run;
}

// The 1976 horoscope from the splash screen to the end of the program.
std::vector<ScriptKey> HoroscopeKeys() {
  std::vector<ScriptKey> keys = {{" ", "title screen", StepKind::other},
                                 {" ", "menu", StepKind::other},
                                 {"h", "entry form", StepKind::other}};
  const auto field = [&](std::string_view text, bool enter = true) {
    for (const char c : text)
      keys.push_back(
          {std::string(1, c), "form: typed '" + std::string(1, c) + "'", StepKind::formCharacter});
    if (enter) keys.push_back({"\r", "form: Enter, next field", StepKind::other});
  };
  field("3");      // zone: EDT
  field("10.30");  // time
  field("4");      // day
  field("7");      // month
  field("76");     // year, last two digits
  field("40");     // latitude
  field("75");     // longitude
  field("Independence Day", false);
  keys.push_back({"\033c", "report: header (Alt+C)", StepKind::reportPage});
  for (const char* page :
       {"wheel, upper half", "wheel, lower half", "geocentric data", "heliocentric data",
        "moon phase", "reading 1", "reading 2", "reading 3", "ascendant", "pairs",
        "table of aspects", "table of houses", "closing question"}) {
    keys.push_back({" ", std::string("report: ") + page, StepKind::reportPage});
  }
  keys.push_back({"n", "closing question: n", StepKind::other});
  keys.push_back({"\r", "end of the program", StepKind::other});
  return keys;
}

bool dump = false;
std::vector<Step> journey;

// The bytes with control characters shown: ESC as \E, others as \xNN.
std::string Visible(std::string_view bytes) {
  std::string shown;
  for (const char c : bytes) {
    const auto code = static_cast<unsigned char>(c);
    if (code == 0x1b) {
      shown += "\\E";
    } else if (code < 0x20 || code == 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", code);
      shown += hex;
    } else {
      shown += c;
    }
  }
  return shown;
}

// Timed by hand: the run's closing is not part of its start-up. The first
// screen appears with an effect whose own pauses are counted apart.
void BM_StartupToFirstKeyWait(benchmark::State& state) {
  double paused = 0;
  for (auto _ : state) {
    const Run run = RunProgramOnTerminal({});
    if (run.steps.size() != 1) {
      state.SkipWithError("no first key wait");
      return;
    }
    state.SetIterationTime(run.startup);
    paused += run.paused;
  }
  state.counters["effect_pauses_ms"] =
      benchmark::Counter(paused * 1000, benchmark::Counter::kAvgIterations);
}

void BM_HoroscopeReport(benchmark::State& state) {
  Run run;
  for (auto _ : state) run = RunProgramOnTerminal(HoroscopeKeys());
  journey = run.steps;
  if (!run.ended) {
    state.SkipWithError("the program did not come to its end with the script's last key");
    return;
  }
  double typedTotal = 0, typedMost = 0, typedCount = 0, pageTotal = 0, pageMost = 0, pages = 0;
  for (const Step& step : journey) {
    const auto bytes = static_cast<double>(step.sent.size());
    if (step.kind == StepKind::formCharacter) {
      typedTotal += bytes;
      typedMost = std::max(typedMost, bytes);
      ++typedCount;
    } else if (step.kind == StepKind::reportPage) {
      pageTotal += bytes;
      pageMost = std::max(pageMost, bytes);
      ++pages;
    }
  }
  state.counters["typed_mean"] = typedTotal / typedCount;
  state.counters["typed_max"] = typedMost;
  state.counters["page_mean"] = pageTotal / pages;
  state.counters["page_max"] = pageMost;
}

void PrintJourney() {
  if (journey.empty()) return;
  std::cerr << "\nBytes sent to the terminal, key by key (1976 report):\n";
  for (const Step& step : journey) {
    char line[160];
    std::snprintf(line, sizeof line, "%7zu  %s\n", step.sent.size(), step.shows.c_str());
    std::cerr << line;
    if (dump) std::cerr << "         " << Visible(step.sent) << "\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--dump") == 0) {
      dump = true;
    } else {
      std::cerr << "usage: bench_terminal [benchmark options] [--dump]\n";
      return 2;
    }
  }
  // The program finds its screen library in the working directory.
  std::filesystem::current_path(std::filesystem::path(SC_LIBRARY_FILE).parent_path());
  setenv("TERM", "xterm-256color", 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  if (!terminal.Open()) return 1;
  benchmark::RegisterBenchmark("StartupToFirstKeyWait", BM_StartupToFirstKeyWait)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("HoroscopeReport", BM_HoroscopeReport)
      ->Iterations(1)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::ConsoleReporter reporter;
  reporter.SetOutputStream(&std::cerr);
  reporter.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  terminal.Close();
  PrintJourney();
  benchmark::Shutdown();
  return 0;
}
