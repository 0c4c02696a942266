// The entry form: a free cursor editor over the entry screen. The screen
// itself is the edit buffer; nothing is stored until Alt+C.
#include <algorithm>
#include <utility>

#include "app/app.h"
#include "console/console.h"
#include "fieldcheck.h"
#include "places.h"
#include "savedbirths.h"

namespace {

constexpr int kFirstRow = entryFields.front().row;
constexpr int kScanAltP = 25;  // Alt+P: find a place
constexpr int kLastRow = entryFields.back().row;
constexpr int kFirstColumn = entryFields.front().firstColumn;

struct Cursor {
  int row = kFirstRow;
  int column = kFirstColumn;
  // The last key typed a character on the field's last column, where the
  // cursor stays: the next one typed goes on after it, as far as a field can.
  bool pastEnd = false;
  bool messageShown = false;  // a refusal stands on the message row until the next key
};

const EntryField& FieldOfRow(int row) {
  return entryFields[static_cast<std::size_t>(row - kFirstRow)];
}

// A character typed at the cursor. Typed on past the last column, the year
// moves its digits left to make room, so that four digits give that year
// wherever the cursor arrived; the other fields type over their last column.
void TypeCharacter(Cursor& cursor, char character) {
  const EntryField& field = FieldOfRow(cursor.row);
  if (cursor.pastEnd && field.row == entryFields[kYearField].row) {
    for (int column = field.firstEditable; column < field.lastEditable; ++column) {
      PutCell(field.row, column, CellAt(field.row, column + 1));
    }
  }
  MoveCursor(cursor.row, cursor.column);
  WriteText(std::string(1, character));
  cursor.pastEnd = cursor.column == field.lastEditable;
  ++cursor.column;
}

void ClearCell(int row, int column) {
  PutCell(row, column, Cell{' ', static_cast<std::uint8_t>(CurrentAttribute())});
}

// Backspace clears the character before the cursor and moves onto it; just
// after a character typed on the last column, that character.
void EraseBackwards(Cursor& cursor) {
  const EntryField& field = FieldOfRow(cursor.row);
  if (!cursor.pastEnd) {
    if (cursor.column == field.firstEditable) return;
    --cursor.column;
  }
  ClearCell(cursor.row, cursor.column);
}

// The form's message rows: one line below the fields, in white on red,
// or blank again.
constexpr int kMessageRow = 24;
constexpr int kMessageColumn = 3;
constexpr std::size_t kMessageWidth = kScreenColumns - 2 * (kMessageColumn - 1);

// A message longer than its row takes the row above too, broken at a blank.
void ShowFormMessage(const std::string& message) {
  const int foreground = Screen().foreground, background = Screen().background;
  for (const int row : {kMessageRow - 1, kMessageRow}) {
    MoveCursor(row, kMessageColumn);
    SetColor(15, 1);
    WriteText(std::string(kMessageWidth, ' '));
  }
  std::string first, second = message;
  if (message.size() > kMessageWidth - 2) {
    const std::size_t blank = message.rfind(' ', kMessageWidth - 2);
    const std::size_t cut = blank == std::string::npos || blank == 0 ? kMessageWidth - 2 : blank;
    first = message.substr(0, cut);
    second = message.substr(message[cut] == ' ' ? cut + 1 : cut);
  }
  SetColor(15, 4);
  if (!first.empty()) {
    MoveCursor(kMessageRow - 1, kMessageColumn);
    WriteText(" " + first + " ");
  }
  if (!second.empty()) {
    MoveCursor(kMessageRow, kMessageColumn);
    WriteText(" " + second.substr(0, kMessageWidth - 2) + " ");
  }
  SetColor(foreground, background);
}

// The zone of the place chosen with Alt+P; it holds while the zone field
// shows 0.
struct FormZone {
  std::string zoneName;
  std::string place;
};
FormZone formZone;

// Cells written in the colours already there.
void WriteInPlace(int row, int column, const std::string& cp437) {
  for (std::size_t i = 0; i < cp437.size(); ++i) {
    const int at = column + static_cast<int>(i);
    Cell cell = CellAt(row, at);
    cell.ch = static_cast<std::uint8_t>(cp437[i]);
    PutCell(row, at, cell);
  }
}

void PutFieldText(EntryFieldIndex index, std::string text) {
  const EntryField& field = entryFields[index];
  text.resize(static_cast<std::size_t>(field.length), ' ');
  WriteInPlace(field.row, field.firstColumn, text);
}

// Where the form shows the chosen place and its zone: the empty row below
// the name, and the empty row at the top of the Zones box (as code 0).
constexpr int kPlaceRow = 21, kPlaceColumn = 7, kPlaceWidth = 52;
constexpr int kZoneBoxRow = 12, kZoneBoxColumn = 65, kZoneBoxWidth = 11;

// The form's zone by name, shown below the name and as code 0 in the
// Zones box (the town's name, or the zone's when there is no town); none
// leaves both rows blank.
void ShowFormZone(const FormZone& zone) {
  formZone = zone;
  std::string shown, boxed;
  if (!zone.zoneName.empty()) {
    shown = zone.place.empty() ? "Zone " + zone.zoneName
                               : "Place " + zone.place + "   Zone " + zone.zoneName;
    const std::string town = zone.place.substr(0, zone.place.find(','));
    boxed = "  0  " + (town.empty() ? zone.zoneName : town);
  }
  shown = ScreenName(shown);
  shown.resize(kPlaceWidth, ' ');
  WriteInPlace(kPlaceRow, kPlaceColumn, shown);
  boxed = ScreenName(boxed);
  boxed.resize(kZoneBoxWidth, ' ');
  WriteInPlace(kZoneBoxRow, kZoneBoxColumn, boxed);
}

// Alt+P: a town chosen fills the latitude and longitude (north and west
// positive) and sets the zone field to 0, the town's zone.
void ChoosePlaceOnForm() {
  const std::optional<Place> place = FindPlace();
  if (!place) return;
  PutFieldText(kLatitudeField, DegreesText(place->latitude, entryFields[kLatitudeField].length));
  PutFieldText(kLongitudeField,
               DegreesText(-place->longitude, entryFields[kLongitudeField].length));
  PutFieldText(kZoneField, "0");
  ShowFormZone(FormZone{place->zone, PlaceLabel(*place)});
}

// A time that came twice is taken as the user says: 1 the first, 2 the second.
TwiceChoice AskWhichOfTwice(const ZoneReading& reading) {
  const auto abbreviation = [](const std::string& text) { return text.substr(0, text.find(',')); };
  ShowFormMessage(reading.message + ". The first (" + abbreviation(reading.firstReading) +
                  ") or the second (" + abbreviation(reading.secondReading) + ")? Press 1 or 2");
  std::string key;
  while (key.empty()) key = ReadKey();
  ShowFormMessage("");
  return key == "1" ? TwiceChoice::first : key == "2" ? TwiceChoice::second : TwiceChoice::none;
}

// The fields' names as the entry screen shows them, for its messages.
constexpr const char* kFieldLabels[] = {"Time zone code", "Time of birth", "Day of the month",
                                        "Month",          "Year",          "Latitude",
                                        "Longitude",      "Name"};

// Alt+C: the fields read into the birth data when they can be a birth;
// otherwise what is wrong is said on the form and the cursor goes there.
bool AcceptFields(Cursor& cursor) {
  const FieldTexts texts = ScreenFieldTexts();
  const bool zoneByName = !formZone.zoneName.empty() && texts[kZoneField] == "0";
  if (const auto problem = CheckFields(texts, zoneByName)) {
    ShowFormMessage(std::string(kFieldLabels[problem->field]) + ": " + problem->why);
    const EntryField& field = entryFields[problem->field];
    cursor = Cursor{field.row, field.firstLanding, false, true};
    return false;
  }
  ReadAllFields(texts, shared.birth);
  shared.birth.zoneName = zoneByName ? formZone.zoneName : std::string();
  shared.birth.place = zoneByName ? formZone.place : std::string();
  ZoneReading reading = ApplyZone(shared.birth, TwiceChoice::none);
  if (reading.status == ZoneStatus::happenedTwice) {
    const TwiceChoice choice = AskWhichOfTwice(reading);
    if (choice != TwiceChoice::none) reading = ApplyZone(shared.birth, choice);
    if (reading.status == ZoneStatus::ok) return true;
    reading.message.clear();
  }
  if (reading.status == ZoneStatus::ok) return true;
  // The clocks jumped over the time typed (or the zone cannot be read):
  // said on the form, the cursor on the time.
  if (!reading.message.empty()) ShowFormMessage(reading.message);
  const EntryField& field = entryFields[kTimeField];
  cursor = Cursor{field.row, field.firstLanding, false, !reading.message.empty()};
  return false;
}

// Keeps the cursor on the form's rows and inside its row's editable columns;
// a cursor that has come from another row lands no further left than the
// row's landing column.
void ClampCursor(Cursor& cursor, int previousRow) {
  cursor.row = std::clamp(cursor.row, kFirstRow, kLastRow);
  const EntryField& field = entryFields[static_cast<std::size_t>(cursor.row - kFirstRow)];
  const int first = cursor.row == previousRow ? field.firstEditable : field.firstLanding;
  cursor.column = std::clamp(cursor.column, first, field.lastEditable);
}

// A character beyond ASCII is a letter in the name; in the other fields
// the Alt key its bytes may also stand for, as any other Alt key.
std::string FieldKey(const std::string& key, int row) {
  if (key.size() != 3 || row == entryFields[kNameField].row) return key;
  return key[1] != 0 ? key.substr(0, 2) : std::string();
}

// Esc, then C, X, S or O at any pace, is that Alt key: the Meta-prefix
// convention, for keyboards that cannot send Alt. Esc alone changes
// nothing, and any other key after it acts as itself.
std::string MetaPrefixed(const std::string& key, bool& escPending) {
  const bool afterEsc = escPending;
  escPending = key == "\x1b";
  if (!afterEsc || key.size() != 1) return key;
  const int scan = AltScanCode(key[0]);
  return scan == kScanAltC || scan == kScanAltX || scan == kScanAltP || scan == kScanAltS ||
                 scan == kScanAltO
             ? ExtendedKey(scan)
             : key;
}

// A question on the message row, answered by the next key: Y is yes.
bool AskOnMessageRow(const std::string& question) {
  ShowFormMessage(question);
  for (;;) {
    const std::string key = ReadKey();
    if (!key.empty()) return key.size() == 1 && UpperCase(key[0]) == 'Y';
  }
}

// The zone by name the form holds: the place's (or a saved birth's) while
// the zone field shows 0, else none.
BirthZone FormBirthZone(const FieldTexts& texts) {
  if (formZone.zoneName.empty() || texts[kZoneField] != "0") return {};
  return BirthZone{formZone.place, formZone.zoneName};
}

// Alt+S: the birth on the form saved under its name, once it can be a birth.
void SaveBirthOnForm(Cursor& cursor) {
  const FieldTexts texts = ScreenFieldTexts();
  const BirthZone zone = FormBirthZone(texts);
  if (const auto problem = CheckFields(texts, !zone.zoneName.empty())) {
    ShowFormMessage("Not saved: " + std::string(kFieldLabels[problem->field]) + ": " +
                    problem->why);
    const EntryField& field = entryFields[problem->field];
    cursor = Cursor{field.row, field.firstLanding, false, true};
    return;
  }
  ShowFormMessage(SaveFormBirth(texts, zone, AskOnMessageRow));
  cursor.messageShown = true;
}

// Alt+O: a saved birth chosen from the list fills the fields as it was
// typed, and its zone by name shows as a chosen place's does.
void OpenSavedBirth(Cursor& cursor) {
  FieldTexts texts;
  BirthZone zone;
  std::string message;
  if (ChooseSavedBirth(texts, zone, message)) {
    for (std::size_t f = 0; f < entryFields.size(); ++f) {
      const EntryField& field = entryFields[f];
      for (int i = 0; i < field.length; ++i) {
        Cell cell = CellAt(field.row, field.firstColumn + i);
        const auto at = static_cast<std::size_t>(i);
        cell.ch = static_cast<std::uint8_t>(at < texts[f].size() ? texts[f][at] : ' ');
        PutCell(field.row, field.firstColumn + i, cell);
      }
    }
    ShowFormZone(FormZone{zone.zoneName, zone.place});
    cursor = Cursor{};
  }
  if (!message.empty()) {
    ShowFormMessage(message);
    cursor.messageShown = true;
  }
}

}  // namespace

FormOutcome EntryForm() {
  formZone = FormZone{};
  Cursor cursor;
  bool escPending = false;
  MoveCursor(cursor.row, cursor.column);
  SetCursorVisible(true);
  for (;;) {
    const std::string read = ReadKey();
    if (read.empty()) continue;
    const std::string key = FieldKey(MetaPrefixed(read, escPending), cursor.row);
    if (key.empty()) continue;
    const auto code = static_cast<unsigned char>(key[0]);
    const int previousRow = cursor.row;
    if (std::exchange(cursor.messageShown, false)) ShowFormMessage("");
    const bool pastEnd = std::exchange(cursor.pastEnd, false);
    if (key.size() == 1 && code >= 32 && code <= 126) {
      cursor.pastEnd = pastEnd;
      TypeCharacter(cursor, key[0]);
    } else if (key.size() == 3) {
      cursor.pastEnd = pastEnd;
      TypeCharacter(cursor, key[2]);
    } else if (key.size() == 1 && code == 8) {
      cursor.pastEnd = pastEnd;
      EraseBackwards(cursor);
      cursor.pastEnd = false;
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
        case kScanDelete: ClearCell(cursor.row, cursor.column); break;
        case kScanAltP: ChoosePlaceOnForm(); break;
        case kScanAltC:
          if (!AcceptFields(cursor)) break;
          SetCursorVisible(false);
          return FormOutcome::accepted;
        case kScanAltX: shared.quitFlag = 1; return FormOutcome::abandoned;
        case kScanAltS: SaveBirthOnForm(cursor); break;
        case kScanAltO: OpenSavedBirth(cursor); break;
        default: break;
      }
    }
    ClampCursor(cursor, previousRow);
    MoveCursor(cursor.row, cursor.column);
  }
}
