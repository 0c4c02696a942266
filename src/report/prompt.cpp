// The prompt that ends every report page and its key handling.
#include "console/console.h"
#include "pages.h"

namespace {

constexpr int kScanAltW = 17;
constexpr std::string_view kEscapeHint =
    " Esc: W keeps the whole report in a file, as a web page; other keys as before";

bool RowIsBlank(int row) {
  for (int column = 1; column <= kScreenColumns; ++column) {
    if (CellAt(row, column).ch != ' ') return false;
  }
  return true;
}

// Writes `text` (UTF-8) over the last row written, at most 79 characters so
// that the screen never scrolls; the rest of the row is blanked.
void ShowOnPromptLine(std::string_view text) {
  int row = Screen().cursorRow;
  while (row > 1 && RowIsBlank(row)) --row;
  std::string line = Utf8ToCp437(text);
  line.resize(kScreenColumns - 1, ' ');
  MoveCursor(row, 1);
  WriteText(line);
}

// Alt+W, as an extended key or as the character whose bytes also stand for it.
bool IsAltW(const std::string& key) {
  return key == ExtendedKey(kScanAltW) ||
         (key.size() == 3 && key[0] == '\0' && key[1] == static_cast<char>(kScanAltW));
}

}  // namespace

std::string PageKey(const Report& report) {
  bool afterEscape = false;
  for (;;) {
    std::string key;
    while (key.empty()) key = ReadKey();
    if (!report.keeper) return key;
    if (IsAltW(key) || (afterEscape && UpperCase(key) == "W")) {
      ShowOnPromptLine(report.keeper(report.birth, report.chart));
      afterEscape = false;
    } else if (key == "\x1b" && !afterEscape) {
      ShowOnPromptLine(kEscapeHint);
      afterEscape = true;
    } else {
      return key;
    }
  }
}

PageOutcome PagePrompt(const Report& report, std::string_view prompt, bool allowRepeat) {
  if (!prompt.empty()) WriteTextLine(prompt);
  // Upper-casing changes only the letters a to z; an extended key (code 0
  // and its scan code) stays as it is and counts as any other key.
  const std::string key = UpperCase(PageKey(report));
  ClearScreen();
  if (key == "Q") return PageOutcome::quit;
  return allowRepeat && key == "R" ? PageOutcome::repeat : PageOutcome::next;
}
