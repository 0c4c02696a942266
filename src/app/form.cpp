// The entry form: a free cursor editor over the entry screen. The screen
// itself is the edit buffer; nothing is stored until Alt+C.
#include <algorithm>

#include "app/app.h"
#include "console/console.h"

namespace {

constexpr int kFirstRow = entryFields.front().row;
constexpr int kLastRow = entryFields.back().row;
constexpr int kFirstColumn = entryFields.front().firstColumn;

struct Cursor {
  int row = kFirstRow;
  int column = kFirstColumn;
};

// Keeps the cursor on the form's rows and inside its row's editable columns;
// a cursor that has come from another row lands no further left than the
// row's landing column.
void ClampCursor(Cursor& cursor, int previousRow) {
  cursor.row = std::clamp(cursor.row, kFirstRow, kLastRow);
  const EntryField& field = entryFields[static_cast<std::size_t>(cursor.row - kFirstRow)];
  const int first = cursor.row == previousRow ? field.firstEditable : field.firstLanding;
  cursor.column = std::clamp(cursor.column, first, field.lastEditable);
}

// Esc, then C or X at any pace, is Alt+C or Alt+X: the Meta-prefix
// convention, for keyboards that cannot send Alt. Esc alone changes
// nothing, and any other key after it acts as itself.
std::string MetaPrefixed(const std::string& key, bool& escPending) {
  const bool afterEsc = escPending;
  escPending = key == "\x1b";
  if (!afterEsc || key.size() != 1) return key;
  const int scan = AltScanCode(key[0]);
  return scan == kScanAltC || scan == kScanAltX ? ExtendedKey(scan) : key;
}

}  // namespace

FormOutcome EntryForm() {
  Cursor cursor;
  bool escPending = false;
  MoveCursor(cursor.row, cursor.column);
  SetCursorVisible(true);
  for (;;) {
    const std::string read = ReadKey();
    if (read.empty()) continue;
    const std::string key = MetaPrefixed(read, escPending);
    const auto code = static_cast<unsigned char>(key[0]);
    const int previousRow = cursor.row;
    if (key.size() == 1 && code >= 32 && code <= 126) {
      WriteText(key);
      ++cursor.column;
    } else if (key.size() == 1 && code == 13) {
      if (cursor.row == kLastRow) {
        cursor.row = kFirstRow;  // the column is put right by the clamping
      } else {
        ++cursor.row;
        cursor.column = kFirstColumn;
      }
    } else if (key.size() == 2) {
      switch (static_cast<unsigned char>(key[1])) {
        case kScanUp: --cursor.row; break;
        case kScanDown: ++cursor.row; break;
        case kScanRight: ++cursor.column; break;
        case kScanLeft: --cursor.column; break;
        case kScanAltC:
          ReadAllFields(shared.birth);
          SetCursorVisible(false);
          return FormOutcome::accepted;
        case kScanAltX:
          shared.quitFlag = 1;
          return FormOutcome::abandoned;
        default: break;
      }
    }
    ClampCursor(cursor, previousRow);
    MoveCursor(cursor.row, cursor.column);
  }
}
