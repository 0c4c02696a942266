// One run of a program on the terminal, with the terminal restored on
// every way out.
#include <cstdio>

#include "console/console.h"

int RunOnTerminal(const char* program, void (*body)()) {
  ConsoleBackend* terminal = OpenTerminalBackend();
  if (terminal == nullptr) return 1;
  SetConsoleBackend(terminal);
  int status = 0;
  std::string error;  // what a ConsoleError said
  try {
    body();
  } catch (const InputEnded& ended) {
    status = ended.signal != 0 ? 128 + ended.signal : 1;
  } catch (const ConsoleError& failure) {
    error = failure.what();
    status = 1;  // 2 is kept for the command line's usage errors
  }
  CloseTerminalBackend();
  SetConsoleBackend(nullptr);
  if (!error.empty()) std::fprintf(stderr, "%s: %s\n", program, error.c_str());
  return status;
}
