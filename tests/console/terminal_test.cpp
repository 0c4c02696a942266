// What the terminal backend sends: it draws on a pseudo-terminal of 80x25
// (xterm-256color, UTF-8) whose other end the test reads. Assertions run
// only once standard output is back, so a failure is always reported.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "console/console.h"
#include "support/pseudo_terminal.h"

namespace {

// Runs each step on the terminal backend and returns, per step, the bytes
// sent when the screen was presented after it. Empty when no terminal opened.
std::vector<std::string> Session(const std::vector<std::function<void()>>& steps) {
  std::vector<std::string> sent;
  PseudoTerminal terminal;
  if (!terminal.Open()) return sent;
  setenv("TERM", "xterm-256color", 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  if (ConsoleBackend* backend = OpenTerminalBackend()) {
    SetConsoleBackend(backend);
    ResetConsole();
    for (const auto& step : steps) {
      step();
      Pause(0);
      sent.push_back(terminal.Collect());
    }
    SetConsoleBackend(nullptr);
    CloseTerminalBackend();
  }
  terminal.Close();
  std::setlocale(LC_ALL, "C");
  return sent;
}

// An entry form: yellow on blue, the cursor shown at the start of a field.
void DrawForm() {
  SetColor(14, 1);
  ClearScreen();
  MoveCursor(13, 20);
  WriteText("Time zone code:");
  MoveCursor(14, 39);
  SetCursorVisible(true);
}

TEST(TerminalOutput, TypedCharacterAndIdlePresentationsStaySmall) {
  const std::vector<std::string> sent = Session({
      DrawForm,
      [] { WriteText("7"); },
      [] { WriteText("6"); },
      [] {},                       // nothing changed
      [] { MoveCursor(15, 39); },  // the cursor alone moved
      [] { SetCursorVisible(false); },
  });
  ASSERT_EQ(sent.size(), 6u) << "no terminal backend on a pseudo-terminal";
  for (const std::size_t typed : {1u, 2u}) {
    EXPECT_LE(sent[typed].size(), 16u)
        << "step " << typed << ": " << ::testing::PrintToString(sent[typed]);
    EXPECT_NE(sent[typed].find(typed == 1 ? '7' : '6'), std::string::npos);
    EXPECT_EQ(sent[typed].find("\x1b[?25"), std::string::npos) << "visibility resent";
  }
  EXPECT_EQ(sent[3], "");
  EXPECT_LE(sent[4].size(), 8u) << ::testing::PrintToString(sent[4]);
  EXPECT_EQ(sent[4].find("\x1b[?25"), std::string::npos) << "visibility resent";
  EXPECT_NE(sent[5].find("\x1b[?25l"), std::string::npos) << ::testing::PrintToString(sent[5]);
}

// With the cursor hidden it is not sent back to the model's cursor after
// each change, so a run of changes needs no moves between them.
TEST(TerminalOutput, HiddenCursorIsNotMovedBack) {
  const std::vector<std::string> sent = Session({
      [] {
        DrawForm();
        SetCursorVisible(false);
      },
      [] {
        PutCell(20, 40, {'a', 0x1E});
      },
      [] {
        PutCell(20, 41, {'b', 0x1E});
      },
  });
  ASSERT_EQ(sent.size(), 3u) << "no terminal backend on a pseudo-terminal";
  EXPECT_EQ(sent[2], "b");
}

}  // namespace
