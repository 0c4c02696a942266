/*
 * Tests the console layer against its screen model: number-to-text conversion in plain and
 * template forms, reading a leading number from text, and how writes, tabs, scrolling, colours,
 * key reading and line input change the modelled screen. Range checks and code page 437
 * conversions are tested as well. The ConsoleTest fixture resets the console and installs the
 * member ScriptedBackend `keys` before each test, so keys pushed onto `keys` are what ReadKey,
 * ReadLine and WaitKey receive. Results are read back through Screen(), Row() and CellAt() rather
 * than from any real terminal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "console/console.h"
#include "support/screen_rows.h"

namespace {

// The text of one row of the console's screen, columns 1 to 80.
std::string Row(int row) { return RowText(Screen(), row); }

// Every TEST_F starts from ResetConsole's state with `keys` as its input.
class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetConsole();
    SetConsoleBackend(&keys);
  }
  // The console keeps only a pointer to the backend, and `keys` is destroyed with the fixture, so
  // the pointer is cleared before that happens.
  void TearDown() override { SetConsoleBackend(nullptr); }
  ScriptedBackend keys;
};

// `single` selects the float overload of NumberText, which prints fewer digits and an E exponent,
// while the double overload uses D.
struct PlainCase {
  double value;
  bool single;
  const char* text;
};

// A sign place holds a blank for positives, and a leading zero is dropped (.5). Single precision
// gives up to 7 significant digits, otherwise E notation: 12345678 needs 8, so it prints
// 1.234568E+07. 9999999.5 rounds to 10000000 as a float, which is 8 digits, so it prints 1E+07.
// Double precision keeps 15 significant digits.
TEST(NumberTextTest, PlainFormOfSingleAndDouble) {
  const PlainCase cases[] = {
      {40.5, true, " 40.5"},
      {1950, true, " 1950"},
      {0.001, true, " .001"},
      {-0.25, true, "-.25"},
      {1.0 / 3, true, " .3333333"},
      {1000000, true, " 1000000"},
      {1.0 / 300, true, " 3.333333E-03"},
      {12345678, true, " 1.234568E+07"},
      {1e-08, true, " 1E-08"},
      {0, true, " 0"},
      {30, true, " 30"},
      {-5, true, "-5"},
      {0.5, true, " .5"},
      {9999999.5, true, " 1E+07"},
      {1e30, true, " 1E+30"},
      {1e-30, true, " 1E-30"},
      {1e100, false, " 1D+100"},
      {2442964.1041665077, false, " 2442964.10416651"},
      {0.765067875879746, false, " .765067875879746"},
      {1.3689253935660506e-05, false, " 1.36892539356605D-05"},
      {1.0 / 3, false, " .333333333333333"},
      {123456789012345678.0, false, " 1.23456789012346D+17"},
  };
  for (const PlainCase& c : cases) {
    // The value is rounded to float before NumberText sees it, so single cases test the float's
    // own digits.
    const std::string text =
        c.single ? NumberText(static_cast<float>(c.value)) : NumberText(c.value);
    EXPECT_EQ(text, c.text) << c.value << (c.single ? " single" : " double");
  }
  // NaN keeps the blank sign place, and negative infinity shows its minus sign.
  EXPECT_EQ(NumberText(std::numeric_limits<float>::quiet_NaN()), " NaN");
  EXPECT_EQ(NumberText(-std::numeric_limits<double>::infinity()), "-Inf");
}

// Each '#' is a digit place and '.' fixes the decimals. A value too wide for the template is
// printed in full after a '%'. 5.25 is exact in binary and becomes 5.3, and 99.5 rounds up to 100,
// which still fits in three places. A small negative value keeps its sign (-0.0), and blanks after
// the template are copied through.
TEST(FormattedTextTest, TemplateForm) {
  struct Case {
    const char* numericTemplate;
    double value;
    const char* text;
  } const cases[] = {
      {"##.##", 0.78, " 0.78"},
      {"##.#", 5.25, " 5.3"},
      {"##.#", 123.4, "%123.4"},
      {"###.####  ", static_cast<float>(40.4), " 40.4000  "},
      {"#######.###", 2442964.1041665077, "2442964.104"},
      {"###.#", -0.04, " -0.0"},
      {"###.#", 360.0, "360.0"},
      {"###.#", -12.35, "-12.3"},  // the stored value is just below -12.35
      {"###", 99.5, "100"},
      {"##.#", 1e30, "%1000000000000000019884624838656.0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormattedText(c.numericTemplate, c.value), c.text) << c.numericTemplate;
  // NaN gives the same text as the plain form and ignores the template.
  EXPECT_EQ(FormattedText("##.#", std::nan("")), " NaN");
}

// Blanks and tabs are skipped even between digits ("1 9 5 0" gives 1950), and reading stops at the
// first other character. D works as an exponent letter like E. Text with no digits gives 0, and an
// exponent letter with nothing after it is ignored ("1E" gives 1).
TEST(TextToNumberTest, LeadingNumber) {
  struct Case {
    const char* text;
    double value;
  } const cases[] = {
      {"14.3 ", 14.3}, {"", 0},        {"19-5", 19},     {"1 9 5 0", 1950}, {" 40.5 ", 40.5},
      {"19 5 ", 195},  {"16:25", 16},  {"-26.7", -26.7}, {"1E3", 1000},     {"2.5d-1", 0.25},
      {"abc", 0},      {"-", 0},       {".", 0},         {"1E", 1},         {"E5", 0},
      {"+ 7", 7},      {"\t3\r\n", 3}, {".5", 0.5},      {"1e-999", 0},     {"1.2.3", 1.2},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(TextToNumber(c.text), c.value) << '"' << c.text << '"';
  // Overflow gives infinity rather than stopping.
  EXPECT_TRUE(std::isinf(TextToNumber("1E999")));
  EXPECT_DOUBLE_EQ(TextToNumber("1E99"), 1e99);
}

// Out of a double's range: the size of the whole number decides, not the
// sign of its exponent (a long run of digits can outweigh the exponent).
TEST(TextToNumberTest, OutOfRangeGoesToInfinityOrZeroByTheNumbersSize) {
  // 400 digits is well past the roughly 308 decimal exponent a double can hold. So "1" + zeros is
  // about 1E400, which stays infinite even after E-5. Likewise ".000...1E5" is about 1E-396 and
  // becomes 0.
  const std::string zeros(400, '0');
  struct Case {
    std::string text;
    double value;
  } const cases[] = {
      {"1E999", HUGE_VAL},
      {"-1E999", -HUGE_VAL},
      {"1" + zeros, HUGE_VAL},
      {"1" + zeros + "E-5", HUGE_VAL},
      {"1E-999", 0},
      {"." + zeros + "1", 0},
      {"." + zeros + "1E5", 0},
      {"-." + zeros + "1", 0},
      {"1E-99999999999999999999", 0},
      {"1E99999999999999999999", HUGE_VAL},
  };
  // Exact equality works because the expected results are HUGE_VAL and 0. The message is cut to 12
  // characters so 400-digit texts do not flood the output.
  for (const Case& c : cases) EXPECT_EQ(TextToNumber(c.text), c.value) << c.text.substr(0, 12);
}

// Each number takes a sign place and a trailing blank: " 5 " and "-5 " are 3 columns and " .5 " is
// 4. That makes 10 columns, so the cursor ends at column 11.
TEST_F(ConsoleTest, NumberItemsCarryTheirBlanks) {
  WriteNumber(5.0f);
  WriteNumber(-5.0f);
  WriteNumber(0.5f);
  EXPECT_EQ(Row(1).substr(0, 11), " 5 -5  .5  ");
  EXPECT_EQ(Screen().cursorColumn, 11);
}

TEST_F(ConsoleTest, LineFitMovesAnItemThatDoesNotFit) {
  // From column 60 the 30 characters would need columns 60 to 89, so the whole item starts on the
  // next row instead.
  MoveCursor(1, 60);
  WriteText(std::string(30, 'a'));
  EXPECT_EQ(Row(1), std::string(80, ' '));
  EXPECT_EQ(Row(2).substr(0, 31), std::string(30, 'a') + " ");
  // An item longer than a line, written at column 1, just wraps.
  MoveCursor(5, 1);
  WriteText(std::string(100, 'b'));
  EXPECT_EQ(Row(5), std::string(80, 'b'));
  EXPECT_EQ(Row(6).substr(0, 21), std::string(20, 'b') + " ");
  // A number's trailing blank counts: " 12 " needs 4 columns.
  MoveCursor(8, 78);
  // At column 78 " 12 " would need columns 78 to 81, so it moves to row 9.
  WriteNumber(12.0f);
  EXPECT_EQ(Row(9).substr(0, 4), " 12 ");
  // A formatted number is never moved, only wrapped at column 80.
  MoveCursor(12, 78);
  // 12.25 prints as " 12.3", its first three characters filling columns 78 to 80 and the rest
  // continuing on row 13.
  WriteFormatted("###.#", 12.25);
  EXPECT_EQ(Row(12).substr(77), " 12");
  EXPECT_EQ(Row(13).substr(0, 3), ".3 ");
}

TEST_F(ConsoleTest, EightyCharactersAndALineEndTakeOneRow) {
  // A full 80-column row plus the line end advances only one row, so "next" lands on row 2, not
  // row 3.
  WriteTextLine(std::string(80, 'x'));
  WriteText("next");
  EXPECT_EQ(Row(1), std::string(80, 'x'));
  EXPECT_EQ(Row(2).substr(0, 4), "next");
}

TEST_F(ConsoleTest, TabTo) {
  // Tabbing to column 20 from column 25 goes back, so it takes a new row (row 4, column 20).
  MoveCursor(3, 25);
  TabTo(20);
  EXPECT_EQ(Screen().cursorRow, 4);
  EXPECT_EQ(Screen().cursorColumn, 20);
  TabTo(20);  // already there: nothing written
  EXPECT_EQ(Screen().cursorColumn, 20);
  TabTo(81);  // reduced modulo 80 to column 1: past it, so a new line
  EXPECT_EQ(Screen().cursorRow, 5);
  EXPECT_EQ(Screen().cursorColumn, 1);
  // A negative column leaves the cursor at column 1, where it already is.
  TabTo(-4);
  EXPECT_EQ(Screen().cursorColumn, 1);
}

TEST_F(ConsoleTest, ScrollingAreaIsRowsOneTo24) {
  // Row 25 is outside the scrolling area, so the scroll caused by the line end on row 24 moves
  // only rows 1 to 24 and leaves "status" in place.
  MoveCursor(25, 1);
  WriteText("status");
  MoveCursor(1, 1);
  WriteText("first");
  MoveCursor(24, 1);
  // Foreground 14 and background 1 give attribute 0x1E, which the freshly blanked row 24 is
  // expected to carry.
  SetColor(14, 1);
  WriteTextLine("last");
  EXPECT_EQ(Row(1).substr(0, 5), std::string(5, ' '));  // "first" scrolled away
  EXPECT_EQ(Row(23).substr(0, 4), "last");
  EXPECT_EQ(Row(24), std::string(80, ' '));
  EXPECT_EQ(CellAt(24, 1).attr, 0x1E);  // blanked in the current colours
  EXPECT_EQ(Row(25).substr(0, 6), "status");
  EXPECT_EQ(Screen().cursorRow, 24);
}

TEST_F(ConsoleTest, ColoursAndBlinkMakeTheAttribute) {
  // The background goes in the high nibble and the foreground in the low one: 1 and 14 give 0x1E.
  SetColor(14, 1);
  EXPECT_EQ(CurrentAttribute(), 0x1E);
  // Foreground 16 + 12 adds blink, bit 0x80. So 0x80 + background 4 (0x40) + 12 (0x0C) gives 0xCC.
  SetColor(16 + 12, 4);
  EXPECT_EQ(CurrentAttribute(), 0xCC);
  ClearScreen();
  // ClearScreen fills every cell, down to row 25 column 80, with the current attribute.
  EXPECT_EQ(CellAt(25, 80).attr, 0xCC);
}

TEST_F(ConsoleTest, ReadKeyGivesExtendedKeysAsTwoCharacters) {
  // An extended key arrives as a NUL followed by its scan code, and kScanUp is 72 here.
  keys.Push(ExtendedKey(kScanUp));
  const std::string key = ReadKey();
  ASSERT_EQ(key.size(), 2u);
  EXPECT_EQ(key[0], '\0');
  EXPECT_EQ(key[1], 72);
}

TEST_F(ConsoleTest, ReadLineAnswers) {
  // Cases: blanks around the answer are dropped, and a bare Enter gives an empty answer. An
  // unquoted comma rejects the line with one "Redo from start" and reads again. Quotes let a comma
  // through and are removed. Backspace deletes, and tab and extended keys are ignored.
  struct Case {
    std::vector<std::string> typed;
    std::string answer;
    int redo;  // "Redo from start" lines written
  } const cases[] = {
      {{" ", " ", "y", " ", " ", "\r"}, "y", 0},
      {{"\r"}, "", 0},
      {{"y", ",", "n", "\r", "n", "\r"}, "n", 1},
      {{"\"", "a", ",", "b", "\"", "\r"}, "a,b", 0},
      {{"Y", "E", "S", "\b", "\b", "\r"}, "Y", 0},
      {{"\t", "x", ExtendedKey(kScanLeft), "\r"}, "x", 0},
  };
  for (const Case& c : cases) {
    // Each case starts from a reset screen so that the "Redo from start" count covers only its own
    // lines.
    ResetConsole();
    ScriptedBackend script(c.typed);
    SetConsoleBackend(&script);
    EXPECT_EQ(ReadLine("Again? "), c.answer);
    int redo = 0;
    // rfind with position 0 is a starts-with test on each of the 25 rows.
    for (int row = 1; row <= 25; ++row) redo += Row(row).rfind("Redo from start", 0) == 0;
    EXPECT_EQ(redo, c.redo);
  }
  // `script` was destroyed at the end of each iteration, so `keys` is reinstalled before TearDown
  // runs.
  SetConsoleBackend(&keys);
}

// The cursor shows while the answer is typed (a hidden one too), and is as
// before once the line is read.
TEST_F(ConsoleTest, ReadLineEchoesAndEndsTheLine) {
  keys.PushText("ok\r");
  MoveCursor(10, 1);
  SetCursorVisible(false);
  ReadLine("Answer ");
  EXPECT_EQ(Row(10).substr(0, 9), "Answer ok");
  EXPECT_EQ(Screen().cursorRow, 11);
  EXPECT_FALSE(Screen().cursorVisible);
  // One screen snapshot is recorded for each of the three keys of "ok\r".
  ASSERT_EQ(keys.snapshots().size(), 3u);
  for (const ScreenModel& typing : keys.snapshots()) EXPECT_TRUE(typing.cursorVisible);
}

TEST_F(ConsoleTest, ScriptEndsTheRun) {
  keys.PushText("a");
  WaitKey();
  // Once the script runs out, WaitKey throws InputEnded. The failed read still records a snapshot,
  // which makes 2 in total.
  EXPECT_THROW(WaitKey(), InputEnded);
  EXPECT_EQ(keys.snapshots().size(), 2u);
}

TEST_F(ConsoleTest, RowCountsAndOffScreenAccess) {
  // 43 rows is an accepted display mode, so row 43 becomes writable.
  SetScreenRows(43);
  EXPECT_EQ(ScreenRows(), 43);
  PutCell(43, 80, Cell{'z', 7});
  EXPECT_EQ(ScreenCharAt(43, 80), 'z');
  SetScreenRows(30);  // not a display mode: ignored
  EXPECT_EQ(ScreenRows(), 43);
  SetScreenRows(25);
  // After returning to 25 rows, row 26 is off screen. Writes there are dropped and reads give a
  // blank, as do reads at (0, 0).
  PutCell(26, 1, Cell{'q', 7});  // off the screen: ignored
  EXPECT_EQ(ScreenCharAt(26, 1), ' ');
  EXPECT_EQ(ScreenCharAt(0, 0), ' ');
}

TEST_F(ConsoleTest, ValuesOutsideTheirRangesStopTheProgram) {
  // A known cursor and attribute are set first so the checks below can show the rejected calls
  // changed neither.
  MoveCursor(3, 7);
  SetColor(14, 1);
  EXPECT_THROW(MoveCursor(26, 1), ConsoleError);
  EXPECT_THROW(MoveCursor(1, 81), ConsoleError);
  EXPECT_THROW(MoveCursor(-1), ConsoleError);
  // Foregrounds 0 to 31 and backgrounds 0 to 7 are accepted, and anything else throws
  // ConsoleError.
  EXPECT_THROW(SetColor(32, 0), ConsoleError);
  EXPECT_THROW(SetColor(7, 8), ConsoleError);
  EXPECT_THROW(SetColor(-1, 0), ConsoleError);
  // A template of 25 characters is rejected, whether all '#' or 12 + '.' + 13, while the 24 '#'
  // template below formats 5 right-aligned.
  EXPECT_THROW(WriteFormatted(std::string(25, '#'), 1.0), ConsoleError);
  EXPECT_THROW(WriteFormatted(std::string(12, '#') + "." + std::string(13, '#'), 1.0),
               ConsoleError);
  // Nothing changed, and the widest allowed template works.
  EXPECT_EQ(Screen().cursorRow, 3);
  EXPECT_EQ(Screen().cursorColumn, 7);
  EXPECT_EQ(CurrentAttribute(), 0x1E);
  EXPECT_EQ(FormattedText(std::string(24, '#'), 5.0), std::string(23, ' ') + "5");
  MoveCursor(25, 80);  // the corners are inside
  // kKeep leaves the row where it is and changes only the column.
  MoveCursor(kKeep, 1);
  EXPECT_EQ(Screen().cursorRow, 25);
}

TEST(Cp437Test, EveryCodeRoundTripsThroughUnicode) {
  for (int code = 1; code < 256; ++code) {
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(static_cast<std::uint8_t>(code))), code) << code;
    const char ascii = Cp437ToAscii(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(ascii >= 32 && ascii < 127) << code;
  }
  EXPECT_EQ(Cp437ToUtf8("40\xF8"), "40\u00B0");
  // Characters with no code page 437 form, here U+4E00, become '?'.
  EXPECT_EQ(Utf8ToCp437("\u2554\u2550\u00B0x\u4E00"), "\xC9\xCD\xF8x?");
}

// Outside UTF-8: the VT100 line-drawing letter where the terminal has that
// set, else a plain character of the right shape.
TEST(Cp437Test, GlyphsWithoutUtf8) {
  // `letter` is what Cp437ToLineDrawing must return and `plain` what Cp437ToAscii must return for
  // the same code.
  const struct {
    std::uint8_t code;
    char letter;  // '\0': drawn as a plain character
    char plain;
  } cases[] = {
      {0xC4, 'q', '-'},  {0xCD, 'q', '='}, {0xB3, 'x', '|'},  {0xBA, 'x', '|'},  {0xDA, 'l', '+'},
      {0xC9, 'l', '+'},  {0xBB, 'k', '+'}, {0xC8, 'm', '+'},  {0xBC, 'j', '+'},  {0xCC, 't', '+'},
      {0xB9, 'u', '+'},  {0xCB, 'w', '+'}, {0xCA, 'v', '+'},  {0xCE, 'n', '+'},  {0xC5, 'n', '+'},
      {0xCF, 'v', '+'},  {0xB1, 'a', '%'}, {0xDB, '0', '#'},  {0xDF, '0', '#'},  {0xDC, '0', '#'},
      {0xF8, 'f', 'o'},  {0xF1, 'g', '+'}, {0x82, '\0', 'e'}, {0xE1, '\0', 'B'}, {'A', '\0', 'A'},
      {0x10, '\0', '>'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp437ToLineDrawing(c.code), c.letter) << int{c.code};
    EXPECT_EQ(Cp437ToAscii(c.code), c.plain) << int{c.code};
  }
}

}  // namespace
