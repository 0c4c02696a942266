// Showing a named screen of the library: the row-count switch, the record
// with its effect, and the drop shadow beside a window that leaves room.
#include <algorithm>

#include "screenlib/screenlib.h"

namespace {

constexpr std::uint8_t kShadowAttribute = 8;  // dark grey on black

void TrimAndUpperCase(std::string& name) {
  const std::size_t first = name.find_first_not_of(' ');
  if (first == std::string::npos) {
    name.clear();
    return;
  }
  name = name.substr(first, name.find_last_not_of(' ') - first + 1);
  name = UpperCase(name);
}

// True when the whole record decodes: only such a record is drawn.
bool RecordUsable(const LibraryArray& array, int start, ScreenWindow& window) {
  if (!ReadScreenWindow(array, start, window)) return false;
  CellImage probe(window.r2);
  return DecodeScreenRecord(array, start, probe);
}

// The rows the screen may use: its design rows, within what the display
// can offer; a display of 25 rows only offers 25 whatever the design says.
int MaxRows(int designRows) {
  const int capability = DisplayRows();
  return capability <= 25 ? 25 : std::min(designRows, capability);
}

void ShadeCell(int row, int column) {
  Cell cell = CellAt(row, column);
  cell.attr = kShadowAttribute;
  PutCell(row, column, cell);
}

// Two columns right of the window from its second row down, and the row
// under it from its third column on, as far as the rows shown before.
void DrawShadow(const ScreenWindow& window, int rowsShown) {
  if (window.c2 < kScreenColumns - 1) {
    for (int row = window.r1 + 1; row <= std::min(window.r2 + 1, rowsShown); ++row) {
      ShadeCell(row, window.c2 + 1);
      ShadeCell(row, window.c2 + 2);
    }
  }
  if (rowsShown > window.r2) {
    for (int column = window.c1 + 2; column <= window.c2; ++column)
      ShadeCell(window.r2 + 1, column);
  }
}

}  // namespace

void DisplayScreen(std::string& name, const LibraryArray& array, int attributeMode,
                   int& displayOptions, int& status) {
  status = kStatusShown;
  TrimAndUpperCase(name);
  const int entry = FindScreen(name, array);
  const std::size_t entryWord = static_cast<std::size_t>(kIndexEntryWords) * entry;
  ScreenWindow window;
  if (entry == 0 || !RecordUsable(array, array[entryWord], window)) {
    status = kStatusNoScreen;
    return;
  }
  const int start = array[entryWord];
  const std::uint16_t screenWord = array[entryWord + 2];
  const int maxRows = MaxRows(screenWord >> 8);
  if (maxRows < window.r2) {
    status = kStatusTooManyRows;
    return;
  }
  const int rowsShown = ScreenRows();
  const bool forceRows =
      displayOptions == kOptionsForceRowsShadow || displayOptions == kOptionsForceRowsNoShadow;
  if (rowsShown < maxRows || forceRows) SetScreenRows(maxRows);
  ShowScreenRecord(array, start, attributeMode, screenWord & 0xFF);
  if (displayOptions >= kOptionsForceRowsShadow) DrawShadow(window, rowsShown);
  displayOptions = static_cast<std::int16_t>(screenWord);  // a signed 16-bit word
}

void ShowScreenRecord(const LibraryArray& array, int start, int attributeMode, int effect) {
  ScreenWindow window;
  if (!RecordUsable(array, start, window)) return;
  if (effect >= 2 && effect <= 11) {
    RunTransition(array, start, attributeMode, effect);
    return;
  }
  if (effect != 0) ClearScreen();
  DecodeScreenRecord(array, start);
}
