#include <gtest/gtest.h>

#include <cmath>

#include "app/app.h"
#include "console/console.h"

namespace {

const std::string kUp = ExtendedKey(kScanUp), kDown = ExtendedKey(kScanDown);
const std::string kLeft = ExtendedKey(kScanLeft), kRight = ExtendedKey(kScanRight);
const std::string kAltC = ExtendedKey(kScanAltC), kAltX = ExtendedKey(kScanAltX);

std::vector<std::string> Repeat(const std::string& key, int times) {
  return std::vector<std::string>(static_cast<std::size_t>(times), key);
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetConsole();
    shared = SharedBlock{};
  }
  void TearDown() override { SetConsoleBackend(nullptr); }

  // Runs the form over a blank screen with the keys; returns its outcome.
  FormOutcome Run(std::vector<std::string> keys) {
    script = ScriptedBackend(std::move(keys));
    SetConsoleBackend(&script);
    return EntryForm();
  }
  ScriptedBackend script;
};

// A birth that can be computed, on the screen as typed.
void WriteValidBirth() {
  constexpr const char* kTexts[] = {"3", "10.30", "4", "7", "1976", "40", "75", "Ann"};
  for (std::size_t i = 0; i < entryFields.size(); ++i) {
    MoveCursor(entryFields[i].row, entryFields[i].firstColumn);
    WriteText(kTexts[i]);
  }
}

TEST_F(FormTest, KeysLeaveTheCursorInsideTheFields) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    int row, column;
  } const cases[] = {
      {"start", {}, 13, 39},
      {"right on the one-column zone field", {kRight}, 13, 39},
      {"up on row 13 does not wrap", {kUp}, 13, 39},
      {"down on row 20 does not wrap; the year row moved the column", Repeat(kDown, 10), 20, 41},
      {"enter moves to the next field's start", {"\r"}, 14, 39},
      {"enter from 16 leads to 17, column 41", Repeat("\r", 4), 17, 41},
      {"down onto the year", Repeat(kDown, 4), 17, 41},
      {"left from 17/41 onto the century digit 40", Join({Repeat("\r", 4), {kLeft}}), 17, 40},
      {"and on to 39, no further", Join({Repeat("\r", 4), Repeat(kLeft, 3)}), 17, 39},
      {"right on the year stops at 42", Join({Repeat("\r", 4), Repeat(kRight, 5)}), 17, 42},
      {"up from further right lands on 42", Join({Repeat(kDown, 5), Repeat(kRight, 4), {kUp}}), 17,
       42},
      {"up from the century digits keeps 39", Join({Repeat("\r", 4), Repeat(kLeft, 2), {kUp}}), 16,
       39},
      {"down from the century digits keeps 39", Join({Repeat("\r", 4), Repeat(kLeft, 2), {kDown}}),
       18, 39},
      {"back onto the year from 39 lands on 41",
       Join({Repeat("\r", 4), Repeat(kLeft, 2), {kUp, kDown}}), 17, 41},
      {"enter from the century digits", Join({Repeat("\r", 4), Repeat(kLeft, 2), {"\r"}}), 18, 39},
      {"four digits typed from 39 end on 42",
       Join({Repeat("\r", 4), Repeat(kLeft, 2), {"2", "0", "0", "1"}}), 17, 42},
      {"name field runs to 58", Join({Repeat(kDown, 7), Repeat(kRight, 40)}), 20, 58},
      {"up from the name keeps the column, clamped",
       Join({Repeat(kDown, 7), Repeat(kRight, 11), {kUp}}), 19, 44},
      {"enter on row 20 wraps to 13", Join({Repeat(kDown, 7), Repeat(kRight, 5), {"\r"}}), 13, 39},
      {"typing past the time field's end",
       Join({{kDown}, {"1", "2", "3", "4", "5", "6", "7", "8"}}), 14, 43},
      {"other single keys change nothing", {"\t", "\x1b", std::string(1, '\x01')}, 13, 39},
      {"unknown extended keys change nothing",
       {ExtendedKey(kScanF1), ExtendedKey(kScanHome)},
       13,
       39},
      {"up from 18 onto the year", Join({Repeat(kDown, 5), {kUp}}), 17, 41},
  };
  for (const Case& c : cases) {
    ResetConsole();
    EXPECT_THROW(Run(c.keys), InputEnded) << c.what;
    EXPECT_EQ(Screen().cursorRow, c.row) << c.what;
    EXPECT_EQ(Screen().cursorColumn, c.column) << c.what;
  }
}

TEST_F(FormTest, TypingOverwritesTheScreenAndTheLastColumnAgain) {
  SetColor(14, 1);
  EXPECT_THROW(Run(Join({{kDown}, {"1", "2", "3", "4", "5", "6", "7", "8"}})), InputEnded);
  EXPECT_EQ(ReadFieldText(entryFields[kTimeField]), "12348");
  EXPECT_EQ(CellAt(14, 39).attr, 0x1E);  // yellow on blue, the current colours
}

// Backspace clears the character before the cursor and moves onto it, the
// last one typed when the cursor stands on a full field's end; Delete
// clears the one under the cursor. Neither leaves its field.
TEST_F(FormTest, BackspaceAndDeleteClearCharacters) {
  const std::string backspace = "\b", del = ExtendedKey(kScanDelete);
  struct Case {
    std::vector<std::string> keys;
    const char* time;
    int column;
  } const cases[] = {
      {{"1", "4", ".", "3", "9", backspace, "0"}, "14.30", 43},
      {{"1", "4", backspace, backspace, backspace, "9"}, "9    ", 40},
      {{"1", "4", ".", "3", "0", kLeft, kLeft, del}, "14 30", 41},
      {{"1", "4", ".", "3", "0", "5", backspace}, "14.3 ", 43},
      {{"1", "4", kLeft, backspace}, " 4   ", 39},
  };
  for (const Case& c : cases) {
    ResetConsole();
    EXPECT_THROW(Run(Join({{kDown}, c.keys})), InputEnded);
    EXPECT_EQ(ReadFieldText(entryFields[kTimeField]), c.time);
    EXPECT_EQ(Screen().cursorRow, 14);
    EXPECT_EQ(Screen().cursorColumn, c.column);
  }
}

// The entry screen shows "19" in the century columns: two digits typed
// where the cursor arrives keep it; four give that year wherever the
// cursor arrived, the digits moving left as the last ones are typed.
TEST_F(FormTest, TheYearIsTypedAsTwoOrFourDigits) {
  struct Case {
    std::vector<std::string> keys;
    const char* year;
  } const cases[] = {
      {{"7", "6"}, "1976 "},
      {{"0", "1"}, "1901 "},
      {{"2", "0", "0", "1"}, "2001 "},
      {{"1", "8", "5", "0"}, "1850 "},
      {{kLeft, kLeft, "2", "0", "0", "1"}, "2001 "},
      {{kLeft, "8", "5", "0"}, "1850 "},
      {{kRight, "2", "0", "0", "1"}, "2001 "},
      {{"0", "0", "0", "0"}, "0000 "},
      {{"9", "9", "9", "9", "8"}, "9998 "},  // the last four typed
      {{"2", "0", "0", "1", "\b", "2"}, "2002 "},
      {{"2", "0", "0", "1", kLeft, "9"}, "2091 "},  // typed over, as anywhere
  };
  for (const Case& c : cases) {
    ResetConsole();
    MoveCursor(entryFields[kYearField].row, entryFields[kYearField].firstColumn);
    WriteText("19");
    EXPECT_THROW(Run(Join({Repeat("\r", 4), c.keys})), InputEnded);
    EXPECT_EQ(ReadFieldText(entryFields[kYearField]), c.year) << c.year;
  }
}

// Characters beyond ASCII (xterm also sends Alt+I as "é") are letters in
// the name; in the other fields they are their Alt key, if any.
TEST_F(FormTest, AccentedLettersAreTypedIntoTheNameOnly) {
  const std::string eAcute = CharacterKey(23, 0x82), uUmlaut = CharacterKey(22, 0x81);
  const std::string yDiaeresis = CharacterKey(0, 0x98);
  EXPECT_THROW(Run(Join({{eAcute, yDiaeresis},
                         Repeat("\r", 7),
                         {"J", "o", "s", eAcute, " ", "M", uUmlaut, "l", "l", "e", "r"}})),
               InputEnded);
  EXPECT_EQ(ReadFieldText(entryFields[kZoneField]), " ");
  EXPECT_EQ(ReadFieldText(entryFields[kNameField]), "Jos\x82 M\x81ller         ");
  EXPECT_EQ(Screen().cursorColumn, 50);
  // Alt+C still accepts from the name field.
  ResetConsole();
  WriteValidBirth();
  EXPECT_EQ(Run(Join({Repeat("\r", 7), {"J", eAcute, kAltC}})), FormOutcome::accepted);
  EXPECT_EQ(shared.birth.name, "J\x82n                 ");
}

// A refused Alt+C names the field on the message row and puts the cursor
// on it; the next key takes the message away, and the mended form computes.
TEST_F(FormTest, ARefusalStandsUntilTheNextKey) {
  WriteValidBirth();
  MoveCursor(entryFields[kMonthField].row, entryFields[kMonthField].firstColumn);
  WriteText("13");
  const auto messageRow = [] { return ScreenText(Screen()).substr(23 * 81, 80); };
  EXPECT_THROW(Run({kAltC}), InputEnded);
  EXPECT_EQ(messageRow().find("   Month: must be a month from 1 to 12 "), 0u) << messageRow();
  EXPECT_EQ(Screen().cursorRow, entryFields[kMonthField].row);
  EXPECT_EQ(Screen().cursorColumn, 39);
  EXPECT_TRUE(Screen().cursorVisible);
  EXPECT_EQ(Run({kAltC, "1", "2", kAltC}), FormOutcome::accepted);
  EXPECT_EQ(messageRow(), std::string(80, ' '));
  EXPECT_EQ(shared.birth.month, 12);
}

TEST_F(FormTest, AltXAbandonsWithoutReadingAnything) {
  shared.birth.zone = 7;
  MoveCursor(13, 39);
  WriteText("3");
  EXPECT_EQ(Run({"5", kAltX}), FormOutcome::abandoned);
  EXPECT_EQ(shared.quitFlag, 1);
  EXPECT_EQ(shared.birth.zone, 7);
}

// Esc, then C or X at any pace, stands for Alt+C or Alt+X; Esc alone or
// before any other key changes nothing.
TEST_F(FormTest, EscThenCOrXIsAltCOrAltX) {
  const std::string esc = "\x1b";
  WriteValidBirth();
  EXPECT_EQ(Run({"4", esc, "c"}), FormOutcome::accepted);
  EXPECT_FLOAT_EQ(shared.birth.zone, 4);
  EXPECT_EQ(Run({esc, "C"}), FormOutcome::accepted);
  EXPECT_EQ(Run({esc, "", "", "x"}), FormOutcome::abandoned);  // "": no key for a while
  EXPECT_EQ(shared.quitFlag, 1);
  EXPECT_EQ(Run({esc, "X"}), FormOutcome::abandoned);
  shared.quitFlag = 0;

  // Esc before another key: that key as itself; c typed later is typed.
  ResetConsole();
  EXPECT_THROW(Run({esc, "7", "c", esc, esc, kDown, esc, kRight, "x"}), InputEnded);
  EXPECT_EQ(CellAt(13, 39).ch, 'c');
  EXPECT_EQ(CellAt(14, 40).ch, 'x');
  EXPECT_EQ(shared.quitFlag, 0);
}

TEST_F(FormTest, EachUseStartsAfreshAndNeedsAltCAgain) {
  WriteValidBirth();
  EXPECT_EQ(Run({kDown, kAltC}), FormOutcome::accepted);
  // A second use: the arrow moves the cursor and does not end the form.
  EXPECT_THROW(Run({kDown, kDown}), InputEnded);
  EXPECT_EQ(Screen().cursorRow, 15);
  EXPECT_EQ(Screen().cursorColumn, 39);
}

TEST_F(FormTest, FieldsAreReadAsTheScreenShowsThem) {
  struct Case {
    EntryFieldIndex index;
    const char* text;
    float BirthData::*field;
    float value;
  } const cases[] = {
      {kTimeField, "14.30", &BirthData::hour, 14},
      {kTimeField, "14.30", &BirthData::minute, 30},
      {kTimeField, "9.05 ", &BirthData::hour, 9},
      {kTimeField, "9.05 ", &BirthData::minute, 5},
      {kTimeField, "9.5  ", &BirthData::minute, 50},
      {kTimeField, "7    ", &BirthData::hour, 7},
      {kTimeField, "7    ", &BirthData::minute, 0},
      {kTimeField, "16:25", &BirthData::hour, 16},
      {kTimeField, "16:25", &BirthData::minute, 0},
      {kTimeField, "23.59", &BirthData::hour, 23},
      {kTimeField, "23.59", &BirthData::minute, 59},
      {kYearField, "19 5 ", &BirthData::year, 195},
      {kYearField, "1976 ", &BirthData::year, 1976},
      {kLatitudeField, "-26.7", &BirthData::latitude, -26.7f},
      {kLongitudeField, "-12.3 ", &BirthData::longitude, -12.3f},
      {kZoneField, " ", &BirthData::zone, 0},
      {kDayField, "  ", &BirthData::day, 0},
      {kMonthField, "1E", &BirthData::month, 1},
      {kLatitudeField, "abc  ", &BirthData::latitude, 0},
      {kLatitudeField, "-    ", &BirthData::latitude, 0},
      {kLatitudeField, ".    ", &BirthData::latitude, 0},
  };
  for (const Case& c : cases) {
    ResetConsole();
    const EntryField& field = entryFields[c.index];
    MoveCursor(field.row, field.firstColumn);
    WriteText(c.text);
    BirthData birth;
    ReadAllFields(birth);
    EXPECT_EQ(birth.*c.field, c.value) << field.row << " \"" << c.text << '"';
  }
}

TEST_F(FormTest, HostileFieldTextsAreReadWithoutHarm) {
  ResetConsole();
  MoveCursor(14, 39);
  WriteText("1E99");
  MoveCursor(17, 39);
  WriteText("1E999");
  BirthData birth;
  ReadAllFields(birth);
  EXPECT_TRUE(std::isinf(birth.hour));
  EXPECT_TRUE(std::isinf(birth.year));
  EXPECT_EQ(birth.name, std::string(20, ' '));  // a blank name keeps its 20 blanks
  MoveCursor(20, 39);
  WriteText("Ann Smith");
  ReadAllFields(birth);
  EXPECT_EQ(birth.name, "Ann Smith           ");
}

}  // namespace
