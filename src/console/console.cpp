// The cell screen and the output, cursor and key primitives on it.
#include <algorithm>

#include "console/console.h"

namespace {

ScreenModel screen;
ScriptedBackend idleBackend;
ConsoleBackend* backend = &idleBackend;

std::uint8_t AttributeOf(int foreground, int background) {
  const int blink = foreground >= 16 ? 0x80 : 0;
  return static_cast<std::uint8_t>(blink | ((background & 7) << 4) | (foreground & 15));
}

void BlankRow(int row) {
  const Cell blank{' ', static_cast<std::uint8_t>(CurrentAttribute())};
  for (int column = 1; column <= kScreenColumns; ++column) screen.At(row, column) = blank;
}

// The scrolling area is rows 1 to 24 (the model's own rows when it is
// smaller); row 25 and below are reached only by MoveCursor.
int ScrollBottom() { return std::min(kScrollRows, screen.rows); }

// Cursor to column 1 of the next row; on the area's last row (or below it)
// the area scrolls up one row instead.
void NewRow() {
  screen.cursorColumn = 1;
  const int bottom = ScrollBottom();
  if (screen.cursorRow < bottom) {
    ++screen.cursorRow;
    return;
  }
  if (screen.cursorRow == bottom) {
    std::copy(screen.cells.begin() + kScreenColumns, screen.cells.begin() + bottom * kScreenColumns,
              screen.cells.begin());
    BlankRow(bottom);
  }
  // Below the area (row 25): the cursor stays on its row.
}

// Set after a character went into column 80: the next character wraps to
// the next row, while a line end only closes that row.
bool pendingWrap = false;

void PutChar(std::uint8_t ch) {
  if (pendingWrap) {
    pendingWrap = false;
    NewRow();
  }
  screen.At(screen.cursorRow, screen.cursorColumn) =
      Cell{ch, static_cast<std::uint8_t>(CurrentAttribute())};
  if (screen.cursorColumn == kScreenColumns) {
    pendingWrap = true;
  } else {
    ++screen.cursorColumn;
  }
}

// Output column as the line-fit rule sees it: 81 after column 80 was filled.
int OutputColumn() { return pendingWrap ? kScreenColumns + 1 : screen.cursorColumn; }

// An item that does not fit in the rest of the line starts on the next one.
void FitItem(std::size_t length) {
  const int column = OutputColumn();
  if (column != 1 && static_cast<int>(length) > kScreenColumns - column + 1) EndLine();
}

void WriteRaw(std::string_view text) {
  for (const char c : text) PutChar(static_cast<std::uint8_t>(c));
}

}  // namespace

void SetConsoleBackend(ConsoleBackend* newBackend) {
  backend = newBackend != nullptr ? newBackend : &idleBackend;
}
ConsoleBackend& CurrentBackend() { return *backend; }

void ResetConsole() {
  screen = ScreenModel{};
  pendingWrap = false;
  for (Cell& cell : screen.cells) cell = Cell{};
}

const ScreenModel& Screen() { return screen; }

void ClearScreen() {
  for (int row = 1; row <= screen.rows; ++row) BlankRow(row);
  screen.cursorRow = 1;
  screen.cursorColumn = 1;
  pendingWrap = false;
}

// Colours and positions outside the screen are program errors: they stop
// the program (cleanly, through ConsoleError) before anything is written.
void SetColor(int foreground, int background) {
  if (foreground < 0 || foreground > 31 || background < 0 || background > 7) {
    throw ConsoleError("SetColor(" + std::to_string(foreground) + ", " +
                       std::to_string(background) + "): colour out of range");
  }
  screen.foreground = foreground;
  screen.background = background;
}

void MoveCursor(int row, int column) {
  if ((row != kKeep && (row < 1 || row > screen.rows)) ||
      (column != kKeep && (column < 1 || column > kScreenColumns))) {
    throw ConsoleError("MoveCursor(" + std::to_string(row) + ", " + std::to_string(column) +
                       "): position outside the screen");
  }
  if (row != kKeep) screen.cursorRow = row;
  if (column != kKeep) screen.cursorColumn = column;
  pendingWrap = false;
}

void SetCursorVisible(bool on) { screen.cursorVisible = on; }

void WriteText(std::string_view text) {
  FitItem(text.size());
  WriteRaw(text);
}

void WriteTextLine(std::string_view text) {
  WriteText(text);
  EndLine();
}

void EndLine() {
  pendingWrap = false;
  NewRow();
}

void TabTo(int column) {
  if (column < 1) column = 1;
  if (column > kScreenColumns) column %= kScreenColumns;
  if (column < 1) column = 1;  // a multiple of 80 reduces to 0
  if (OutputColumn() > column) EndLine();
  while (screen.cursorColumn < column) PutChar(' ');
}

void WriteNumber(float value, bool lineEnd) {
  const std::string text = NumberText(value) + " ";
  WriteText(text);
  if (lineEnd) EndLine();
}

void WriteNumber(double value, bool lineEnd) {
  const std::string text = NumberText(value) + " ";
  WriteText(text);
  if (lineEnd) EndLine();
}

// No line-fit rule here: only the wrap at column 80.
void WriteFormatted(std::string_view numericTemplate, double value, bool lineEnd) {
  WriteRaw(FormattedText(numericTemplate, value));
  if (lineEnd) EndLine();
}

std::string ReadKey() { return backend->NextKey(screen); }

void WaitKey() {
  while (ReadKey().empty()) {
  }
}

namespace {

// The answer of a typed line: skip leading blanks and tabs; a quoted answer
// runs to the next quote; else up to the first comma, trailing blanks cut.
// `refused` is set when a comma follows the answer.
std::string AnswerOf(const std::string& line, bool& refused) {
  std::size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos) i = line.size();
  std::string answer;
  std::size_t end;
  if (i < line.size() && line[i] == '"') {
    end = line.find('"', i + 1);
    answer = line.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
    end = end == std::string::npos ? line.size() : end + 1;
    end = std::min(line.find_first_not_of(" \t", end), line.size());
  } else {
    end = std::min(line.find(',', i), line.size());
    answer = line.substr(i, end - i);
    answer.erase(answer.find_last_not_of(' ') + 1);
  }
  refused = end < line.size() && line[end] == ',';
  return answer;
}

}  // namespace

// The cursor shows while the line is typed, whatever it was before.
std::string ReadLine(std::string_view prompt) {
  const bool cursorWasVisible = screen.cursorVisible;
  screen.cursorVisible = true;
  for (;;) {
    WriteText(prompt);
    std::string line;
    for (;;) {
      const std::string key = ReadKey();
      if (key.size() != 1) continue;  // no key, or an extended key
      const auto code = static_cast<unsigned char>(key[0]);
      if (code == 13) break;
      if (code == 8) {
        if (line.empty()) continue;
        line.pop_back();
        // Step the cursor back over the echoed character and blank it.
        if (pendingWrap) {
          pendingWrap = false;
        } else if (screen.cursorColumn > 1) {
          --screen.cursorColumn;
        } else if (screen.cursorRow > 1) {
          --screen.cursorRow;
          screen.cursorColumn = kScreenColumns;
        }
        screen.At(screen.cursorRow, screen.cursorColumn) =
            Cell{' ', static_cast<std::uint8_t>(CurrentAttribute())};
        continue;
      }
      if (code < 32 || code > 126) continue;
      line += key;
      PutChar(code);
    }
    EndLine();
    bool refused = false;
    std::string answer = AnswerOf(line, refused);
    if (!refused) {
      screen.cursorVisible = cursorWasVisible;
      return answer;
    }
    WriteTextLine("Redo from start");
  }
}

int ScreenCharAt(int row, int column) {
  if (row < 1 || row > screen.rows || column < 1 || column > kScreenColumns) return ' ';
  return screen.At(row, column).ch;
}

void SetScreenRows(int rows) {
  if (rows != 25 && rows != 43 && rows != 50) return;
  if (rows > screen.rows) {
    for (int row = screen.rows + 1; row <= rows; ++row) {
      for (int column = 1; column <= kScreenColumns; ++column) screen.At(row, column) = Cell{};
    }
  }
  screen.rows = rows;
  screen.cursorRow = std::min(screen.cursorRow, rows);
}

int ScreenRows() { return screen.rows; }

int CurrentAttribute() { return AttributeOf(screen.foreground, screen.background); }

Cell CellAt(int row, int column) {
  if (row < 1 || row > screen.rows || column < 1 || column > kScreenColumns) return Cell{};
  return screen.At(row, column);
}

void PutCell(int row, int column, Cell cell) {
  if (row < 1 || row > screen.rows || column < 1 || column > kScreenColumns) return;
  screen.At(row, column) = cell;
}

void Pause(double seconds) { backend->Pause(screen, seconds); }
int DisplayRows() { return backend->DisplayRows(); }

std::string ExtendedKey(int scanCode) { return std::string(1, '\0') + static_cast<char>(scanCode); }

std::string CharacterKey(int altScanCode, std::uint8_t cell) {
  return ExtendedKey(altScanCode) + static_cast<char>(cell);
}
