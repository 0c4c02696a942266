// Running an information page operation on the scripted backend.
#pragma once

#include <string>
#include <vector>

#include "console/console.h"
#include "support/screen_rows.h"

using PageOperation = void (*)();

// The screens of one run: one per key read, as the operation asked for it.
struct PageRun {
  std::vector<ScreenModel> screens;
  bool returned = false;  // the operation came back by itself
  std::size_t keysLeft = 0;
};

// Runs `operation` in yellow on blue (the menu's colours) with the given keys.
inline PageRun RunPages(PageOperation operation, std::vector<std::string> keys) {
  ResetConsole();
  ScriptedBackend script(std::move(keys));
  SetConsoleBackend(&script);
  SetColor(14, 1);
  ClearScreen();
  PageRun run;
  try {
    operation();
    run.returned = true;
  } catch (const InputEnded&) {
  }
  run.screens = script.snapshots();
  run.keysLeft = script.KeysLeft();
  SetConsoleBackend(nullptr);
  return run;
}
