// Reading rows of a screen model back in tests: code page 437 bytes, one per
// cell, so that a row compares with a plain string of the same columns.
#pragma once

#include <string>

#include "console/console.h"

// `length` cells of row `row` (1-based) from `column` on; the whole row by
// default.
inline std::string RowText(const ScreenModel& screen, int row, int column = 1,
                           int length = kScreenColumns) {
  std::string text;
  for (int c = column; c < column + length && c <= kScreenColumns; ++c) {
    text += static_cast<char>(screen.At(row, c).ch);
  }
  return text;
}

// The whole row with its trailing blanks cut.
inline std::string TrimmedRow(const ScreenModel& screen, int row) {
  std::string text = RowText(screen, row);
  return text.erase(text.find_last_not_of(' ') + 1);
}
