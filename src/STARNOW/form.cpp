// The entry form: a free cursor editor over the entry screen. The screen
// itself is the edit buffer; nothing is stored until Alt+C.
#include <algorithm>

#include "STARNOW/starnow.h"
#include "console/console.h"

namespace {

constexpr int kFirstRow = 13, kLastRow = 20, kFirstColumn = 39;
constexpr int kYearRow = 17;

// The columns the cursor can reach on each row 13..20.
struct FieldSpec {
  int firstColumn;
  int lastColumn;
};
constexpr std::array<FieldSpec, 8> kEditable = {{
    {39, 39},  // 13 time-zone code
    {39, 43},  // 14 birth time, hours "." minutes
    {39, 40},  // 15 day of month
    {39, 40},  // 16 month
    {41, 42},  // 17 year: only the last two digits
    {39, 43},  // 18 latitude
    {39, 44},  // 19 longitude
    {39, 58},  // 20 name
}};

// Kept between uses of the form.
struct FormState {
  int formRow = kFirstRow;
  int formColumn = kFirstColumn;
  bool formAccepted = false;
} form;

void ClampCursor() {
  form.formRow = std::clamp(form.formRow, kFirstRow, kLastRow);
  form.formColumn = std::max(form.formColumn, kFirstColumn);
  const FieldSpec& field = kEditable[static_cast<std::size_t>(form.formRow - kFirstRow)];
  form.formColumn = std::clamp(form.formColumn, field.firstColumn, field.lastColumn);
}

}  // namespace

FormOutcome EntryForm() {
  form.formAccepted = false;
  form.formRow = kFirstRow;
  form.formColumn = kFirstColumn;
  MoveCursor(kFirstRow, kFirstColumn);
  SetCursorVisible(true);
  for (;;) {
    const std::string key = ReadKey();
    if (key.empty()) continue;
    const auto code = static_cast<unsigned char>(key[0]);
    if (key.size() == 1 && code >= 32 && code <= 126) {
      WriteText(key);
      ++form.formColumn;
    } else if (key.size() == 1 && code == 13) {
      if (form.formRow == kLastRow) {
        form.formRow = kFirstRow;  // the column is put right by the clamping
      } else {
        ++form.formRow;
        form.formColumn = kFirstColumn;
        if (form.formRow != kYearRow) {
          MoveCursor(form.formRow, kFirstColumn);
          continue;
        }
        MoveCursor(kYearRow, 40);
      }
    } else if (key.size() == 2) {
      switch (static_cast<unsigned char>(key[1])) {
        case kScanUp: --form.formRow; break;
        case kScanDown: ++form.formRow; break;
        case kScanRight: ++form.formColumn; break;
        case kScanLeft: --form.formColumn; break;
        case kScanAltC:
          form.formAccepted = true;
          ReadAllFields(shared.birth);
          break;
        case kScanAltX:
          shared.quitFlag = 1;
          return FormOutcome::abandoned;
        default: break;
      }
      if (form.formAccepted) {
        SetCursorVisible(false);
        return FormOutcome::accepted;
      }
    }
    ClampCursor();
    MoveCursor(form.formRow, form.formColumn);
  }
}
