// Saved births on the entry form: Alt+S saves the birth typed, Alt+O opens
// the list of saved births over the form.
#include <algorithm>
#include <utility>

#include "console/console.h"
#include "savedbirths.h"

namespace {

// The list's box over the form: rows 3 to 23, columns 3 to 78.
constexpr int kTop = 3, kBottom = 23, kLeft = 3, kRight = 78;
// The filter sits one row below the top border and the heading two rows below that, so the entries
// start on row 7.
constexpr int kFilterRow = kTop + 1, kHeadingRow = kTop + 3, kFirstEntryRow = kTop + 4;
// The entries fill rows 7 to 20, which is 14 rows, leaving the three rows above the bottom border
// for a blank, the status line and the keys line.
constexpr int kEntryRows = kBottom - 3 - kFirstEntryRow + 1;
constexpr int kStatusRow = kBottom - 2, kKeysRow = kBottom - 1;
// 74 columns lie between the two borders (columns 4 to 77), and every line inside the box is
// fitted to that width.
constexpr int kInside = kRight - kLeft - 1;

constexpr int kBoxForeground = 15, kBoxBackground = 1;       // white on blue
constexpr int kChosenForeground = 0, kChosenBackground = 7;  // black on grey

// Only ASCII letters are lowered, so the name filter ignores case for A to Z only; code page 437
// letters beyond ASCII must match exactly.
char LowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// A text cut or padded to `width` cells.
std::string Fit(std::string text, std::size_t width) {
  // The text is code page 437, one byte per cell, so cutting at a byte never splits a character.
  text.resize(width, ' ');
  return text;
}

void WriteAt(int row, int column, std::string_view text) {
  MoveCursor(row, column);
  WriteText(text);
}

// One line of the list: name, date, time, latitude, longitude, and last,
// where a zone by name has room, the zone.
std::string EntryText(const SavedBirth& birth, const std::string& shownName) {
  const auto& v = birth.values;
  const std::string zone = v[kTzColumn].empty() ? v[kZoneColumn] : v[kTzColumn];
  const std::string date = v[kDayColumn] + "." + v[kMonthColumn] + "." + v[kYearColumn];
  // The columns take 1 + 21 + 12 + 7 + 7 + 8 = 56 cells, so the zone starts at cell 57 and is cut
  // by the Fit in Draw. A zone name from the tz column is preferred over the zone code.
  return " " + Fit(shownName, 21) + Fit(Utf8ToCp437(date), 12) +
         Fit(Utf8ToCp437(v[kTimeColumn]), 7) + Fit(Utf8ToCp437(v[kLatColumn]), 7) +
         Fit(Utf8ToCp437(v[kLonColumn]), 8) + Utf8ToCp437(zone);
}

// A message of the births file for the form's one line: the file and its
// folder by short names, so that the reason fits.
std::string FormText(std::string message) {
  const std::string path = BirthsPath();
  const std::string folder = path.substr(0, path.rfind('/'));
  // The whole path is replaced before its folder; the other way round, the folder's replacement
  // would break every match of the path.
  for (const auto& [whole, shortName] : {std::pair{path, std::string("births.csv")},
                                         std::pair{folder, std::string("the births folder")}}) {
    // Searching again past the short name means an inserted name is never searched again. The
    // empty check stops an endless loop, since find of an empty string always succeeds.
    for (std::size_t at = message.find(whole); !whole.empty() && at != std::string::npos;
         at = message.find(whole, at + shortName.size())) {
      message.replace(at, whole.size(), shortName);
    }
  }
  return Utf8ToCp437(message);
}

// The screen as it was, put back when the list closes.
struct SavedScreen {
  std::vector<Cell> cells;
  int row, column, foreground, background;
  bool cursorVisible;
  SavedScreen()
      : row(Screen().cursorRow),
        column(Screen().cursorColumn),
        foreground(Screen().foreground),
        background(Screen().background),
        cursorVisible(Screen().cursorVisible) {
    // Cells are saved row by row, all of each row's columns in turn.
    for (int r = 1; r <= ScreenRows(); ++r) {
      for (int c = 1; c <= kScreenColumns; ++c) cells.push_back(CellAt(r, c));
    }
  }
  void Restore() const {
    std::size_t i = 0;
    // At most the saved cells are put back, so a screen that has grown since then keeps its extra
    // rows as they are.
    for (int r = 1; r <= ScreenRows() && i < cells.size(); ++r) {
      for (int c = 1; c <= kScreenColumns && i < cells.size(); ++c) PutCell(r, c, cells[i++]);
    }
    SetColor(foreground, background);
    MoveCursor(row, column);
    SetCursorVisible(cursorVisible);
  }
};

// The list on the screen and its state.
class ListView {
 public:
  explicit ListView(BirthsList& list) : list_(list) {}
  void Draw(const std::string& status) {
    SetColor(kBoxForeground, kBoxBackground);
    const std::string line(static_cast<std::size_t>(kInside), '\xC4');
    WriteAt(kTop, kLeft, "\xDA" + line + "\xBF");
    WriteAt(kTop, kLeft + 2, " Saved births ");
    for (int row = kTop + 1; row < kBottom; ++row) {
      WriteAt(row, kLeft, "\xB3" + std::string(static_cast<std::size_t>(kInside), ' ') + "\xB3");
    }
    WriteAt(kBottom, kLeft, "\xC0" + line + "\xD9");
    WriteAt(kFilterRow, kLeft + 2, "Name holds: " + filter_);
    WriteAt(kHeadingRow, kLeft + 1,
            Fit(" Name                 Date        Time   Lat    Lon     Zone", kInside));
    const int count = static_cast<int>(list_.matching.size());
    // Move can leave the choice outside the list (Up on the first entry, PageDown past the end,
    // End on an empty list gives -1), so it is brought back here before anything reads it. An
    // empty list gives 0.
    chosen_ = std::clamp(chosen_, 0, std::max(count - 1, 0));
    // The top is moved just far enough to keep the choice on the 14 rows: a choice of 20 with a
    // top of 0 gives a top of 7.
    top_ = std::clamp(top_, std::max(chosen_ - kEntryRows + 1, 0), chosen_);
    for (int i = 0; i < kEntryRows; ++i) {
      const int entry = top_ + i;
      if (entry >= count) break;
      const std::size_t index = list_.matching[static_cast<std::size_t>(entry)];
      if (entry == chosen_) SetColor(kChosenForeground, kChosenBackground);
      WriteAt(kFirstEntryRow + i, kLeft + 1,
              Fit(EntryText(list_.births[index], list_.shownNames[index]), kInside));
      SetColor(kBoxForeground, kBoxBackground);
    }
    std::string counts = std::to_string(count) + " of " + std::to_string(list_.births.size()) +
                         (list_.births.size() == 1 ? " birth" : " births");
    // With no births at all, a hint takes the place of the counts; a filter that matches nothing
    // still shows "0 of n".
    if (list_.births.empty()) counts = "No births are saved yet: Alt+S on the form saves one.";
    WriteAt(kStatusRow, kLeft + 2, Fit(status.empty() ? counts : status, kInside - 2));
    WriteAt(kKeysRow, kLeft + 2,
            Fit("Type to find  \x18\x19 PgUp PgDn Choose  Enter Open  Del Delete  Esc Back",
                kInside - 2));
    // The cursor goes right after the filter text: "Name holds: " is 12 cells starting at kLeft +
    // 2.
    MoveCursor(kFilterRow, kLeft + 14 + static_cast<int>(filter_.size()));
  }
  // A key; false when it is not one of the list's own.
  bool Move(int scan) {
    switch (scan) {
      case kScanUp: --chosen_; return true;
      case kScanDown: ++chosen_; return true;
      case kScanPageUp: chosen_ -= kEntryRows; return true;
      case kScanPageDown: chosen_ += kEntryRows; return true;
      case kScanHome: chosen_ = 0; return true;
      case kScanEnd: chosen_ = static_cast<int>(list_.matching.size()) - 1; return true;
      default: return false;
    }
  }
  void Type(char cell) {
    // The filter is kept to 59 cells so that it and the cursor after it stay inside the right
    // border.
    if (filter_.size() + 1 >= static_cast<std::size_t>(kInside - 14)) return;
    filter_ += cell;
    Refilter();
  }
  void Erase() {
    if (filter_.empty()) return;
    filter_.pop_back();
    Refilter();
  }
  void Refilter() {
    list_.Filter(filter_);
    // The indices in matching change with the filter, so the choice and the scroll go back to the
    // first entry.
    chosen_ = top_ = 0;
  }
  const SavedBirth* Chosen() const {
    // The choice is valid here only because Draw clamped it after the last Move. The pointer
    // points into list_.births and is left dangling by the next Load.
    if (list_.matching.empty()) return nullptr;
    return &list_.births[list_.matching[static_cast<std::size_t>(chosen_)]];
  }

 private:
  BirthsList& list_;
  std::string filter_;
  int chosen_ = 0, top_ = 0;
};

// Asks on the list's status row; true for Y.
bool AskInList(ListView& view, const std::string& question) {
  view.Draw(question + " (Y/N)");
  for (;;) {
    const std::string key = ReadKey();
    if (key.empty()) continue;
    // Any key but Y, Esc and extended keys included, is a no.
    return key.size() == 1 && UpperCase(key[0]) == 'Y';
  }
}

// Deletes the birth chosen, after asking; what to say.
std::string DeleteChosen(ListView& view, BirthsList& list) {
  const SavedBirth* chosen = view.Chosen();
  if (chosen == nullptr) return {};
  // The name is copied because list.Load below replaces the births that `chosen` points into. The
  // callback's result says whether anything was removed.
  const std::string name(TrimmedName(chosen->Name()));
  if (!AskInList(view, "Delete \"" + Utf8ToCp437(name) + "\" for good?")) return "Not deleted.";
  BirthsBook book;
  const BirthsStatus saved = UpdateBirths(
      BirthsPath(), [&](BirthsBook& b) { return b.Remove(name) > 0; }, book);
  if (!saved.ok) return FormText(saved.message);
  // The list is rebuilt from the book as the update left it, then filtered again with the same
  // filter text.
  list.Load(book);
  view.Refilter();
  return "Deleted \"" + Utf8ToCp437(name) + "\".";
}

}  // namespace

void BirthsList::Load(const BirthsBook& book) {
  births.clear();
  shownNames.clear();
  filterNames.clear();
  // births, shownNames and filterNames are filled in step, newest first, so one index serves all
  // three.
  for (const SavedBirth* birth : book.NewestFirst()) {
    births.push_back(*birth);
    shownNames.push_back(Utf8ToCp437(TrimmedName(birth->Name())));
    std::string lower = shownNames.back();
    std::transform(lower.begin(), lower.end(), lower.begin(), LowerCase);
    filterNames.push_back(std::move(lower));
  }
  // An empty filter is found in every name, so every birth matches.
  Filter("");
}

void BirthsList::Filter(std::string_view filter) {
  std::string lower(filter);
  std::transform(lower.begin(), lower.end(), lower.begin(), LowerCase);
  matching.clear();
  for (std::size_t i = 0; i < births.size(); ++i) {
    // matching holds indices into births, in births' newest-first order.
    if (filterNames[i].find(lower) != std::string::npos) matching.push_back(i);
  }
}

std::string SaveFormBirth(const FieldTexts& texts, const BirthZone& zone, AskOnForm ask) {
  const SavedBirth birth = SavedBirthOf(texts, zone);
  const std::string name(TrimmedName(birth.Name()));
  // A name that trims to nothing is refused before the file is read.
  if (name.empty()) return "Not saved: births are saved under their name; type one first.";
  BirthsBook book;
  const std::string path = BirthsPath();
  if (const BirthsStatus read = ReadBirths(path, book); !read.ok) return FormText(read.message);
  // Whether the name is taken is asked before the update, so the question is not asked while the
  // update runs.
  const bool replace = book.Find(name) != nullptr;
  if (replace && !ask("\"" + Utf8ToCp437(name) + "\" is saved already. Replace it? (Y/N)")) {
    return "Not saved.";
  }
  bool savedMeanwhile = false;
  const BirthsStatus saved = UpdateBirths(
      path,
      [&](BirthsBook& b) {
        // The file is read again inside the update. A new name that has appeared there since the
        // first read is not overwritten, and returning false leaves the book as it is. A
        // replacement that was already agreed to overwrites it regardless.
        savedMeanwhile = !replace && b.Find(name) != nullptr;
        if (savedMeanwhile) return false;
        b.Put(birth);
        return true;
      },
      book);
  if (!saved.ok) return "Not saved: " + FormText(saved.message);
  if (savedMeanwhile) return "Not saved: \"" + Utf8ToCp437(name) + "\" was saved meanwhile.";
  return (replace ? "Replaced \"" : "Saved \"") + Utf8ToCp437(name) + "\".";
}

bool ChooseSavedBirth(FieldTexts& texts, BirthZone& zone, std::string& message) {
  BirthsBook book;
  const BirthsStatus read = ReadBirths(BirthsPath(), book);
  // When the file cannot be read, the screen is left untouched and the reason goes back to the
  // form.
  if (!read.ok) {
    message = FormText(read.message);
    return false;
  }
  BirthsList list;
  list.Load(book);
  // Lines that are not births are counted for the first status only.
  const std::size_t unreadable = book.Unreadable().size();
  std::string status;
  if (unreadable > 0) {
    status = std::to_string(unreadable) + (unreadable == 1 ? " line" : " lines") +
             " of the file are no birth and kept as they are (starcompass births names them)";
  }
  // The screen is saved before the box is drawn over it and restored at 775 however the loop ends.
  const SavedScreen screen;
  SetCursorVisible(true);
  ListView view(list);
  bool chosen = false;
  for (bool done = false; !done;) {
    // The exchange shows a status for one drawing only; the next key brings the counts back.
    view.Draw(std::exchange(status, {}));
    const std::string key = ReadKey();
    if (key.empty()) continue;
    const auto code = static_cast<unsigned char>(key[0]);
    if (key == "\x1b") {
      done = true;
    } else if (key.size() == 1 && code == 13) {
      // Enter on an empty list does nothing. A chosen birth fills the texts and zone, and
      // PutSavedBirth's message is converted for the form.
      if (const SavedBirth* birth = view.Chosen()) {
        message = Utf8ToCp437(PutSavedBirth(*birth, texts, &zone));
        chosen = done = true;
      }
    } else if (key.size() == 1 && code == 8) {
      view.Erase();
    } else if (key.size() == 1 && code >= 32 && code <= 126) {
      view.Type(key[0]);
    } else if (key.size() == 3) {
      // A three-byte key carries the cell to type in its last byte, as on the form.
      view.Type(key[2]);  // a letter beyond ASCII
    } else if (key.size() == 2 && static_cast<unsigned char>(key[1]) == kScanDelete) {
      status = DeleteChosen(view, list);
    } else if (key.size() == 2) {
      // Two-byte keys that are not the list's own are ignored.
      view.Move(static_cast<unsigned char>(key[1]));
    }
  }
  screen.Restore();
  return chosen;
}
