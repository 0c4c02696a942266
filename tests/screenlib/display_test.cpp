// Showing a screen: status codes, the row-count switch, the drop shadow,
// displayOptions, the plain effects, decoding the cell stream, and records
// that fail the checks.
#include <set>
#include <utility>

#include "library_fixtures.h"

namespace {

// A cell left as kOld after a call shows that nothing was drawn there; every test screen starts
// filled with it.
const Cell kOld{'x', 0x1E};
// Every cell of a SolidScreen window is kWindowCell, so finding it marks a drawn cell and finding
// kOld marks an untouched one.
const Cell kWindowCell{'W', 0x4F};
// Two distinct cells for the decode streams, so the point where one run ends and the next begins
// is visible in the image.
const Cell kA{'A', 0x1F}, kB{'B', 0x2E};

// Each test starts on a scripted display that offers 50 rows. TearDown detaches the backend so the
// console keeps no pointer to this fixture's member once the fixture is gone.
class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override { UseDisplay(50); }
  void TearDown() override { SetConsoleBackend(nullptr); }
  // A display that offers `rows`, showing 25 rows of kOld in grey on black.
  void UseDisplay(int rows) {
    // The backend is replaced and the console reset on every call, so a case that follows another
    // starts from the same rows and cells.
    backend = ScriptedBackend({}, rows);
    SetConsoleBackend(&backend);
    ResetConsole();
    for (int row = 1; row <= ScreenRows(); ++row) {
      for (int column = 1; column <= kScreenColumns; ++column) PutCell(row, column, kOld);
    }
  }
  // The screen goes through BuildLibraryFile and ArrayOfFile, so each test reads the same word
  // layout a loaded library file has. The screen is named "AB" and its whole window is
  // kWindowCell.
  static LibraryArray SolidScreen(ScreenWindow window, int effect = 0, int designRows = 25) {
    return BuildArray({MakeScreen(
        "AB", window, effect, [](int, int) { return kWindowCell; }, designRows)});
  }
  static bool Inside(const ScreenWindow& w, int row, int column) {
    return row >= w.r1 && row <= w.r2 && column >= w.c1 && column <= w.c2;
  }
  ScriptedBackend backend;
};

TEST_F(DisplayTest, StatusAndRowCountFollowDesignRowsAndTheDisplay) {
  const struct {
    int designRows, bottomRow, displayRows, rowsBefore, status, rowsAfter;
  } cases[] = {
      {25, 25, 50, 25, 0, 25}, {50, 40, 50, 25, 0, 50}, {43, 40, 50, 25, 0, 43},
      {50, 40, 43, 25, 0, 43},  // the display offers fewer rows than the design
      {25, 20, 50, 50, 0, 50},  // enough rows already: no switch
      {25, 30, 50, 25, 2, 25},  // the design is below the record's bottom row
      {10, 20, 50, 25, 2, 25},  //
      {50, 30, 25, 25, 2, 25},  // a 25-row display: 25 rows whatever the design says
      {10, 25, 25, 25, 0, 25},  //
  };
  // Worked case {50, 40, 43}: the design wants 50 rows but the display offers 43. Row 40 still
  // fits, so status is 0 and the screen switches to 43 rows. With bottom row 30 on a 25-row
  // display, the same 50-row design gives status 2 and no switch.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "design " << c.designRows << ", bottom " << c.bottomRow
                                    << ", display " << c.displayRows);
    UseDisplay(c.displayRows);
    SetScreenRows(c.rowsBefore);
    const LibraryArray array = SolidScreen({1, 1, c.bottomRow, 40}, 0, c.designRows);
    std::string name = "AB";
    int options = 0, status = 99;
    DisplayScreen(name, array, 0, options, status);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(ScreenRows(), c.rowsAfter);
    if (c.status == 0) {
      EXPECT_EQ(CellAt(c.bottomRow, 40), kWindowCell);
      // On success options comes back as the index entry's effect and design-rows word: effect 0
      // in the low byte, design rows in the high byte.
      EXPECT_EQ(options, Word(0, c.designRows));
    } else {
      EXPECT_EQ(CellAt(1, 1), kOld) << "nothing drawn";
      EXPECT_EQ(options, 0);
    }
  }
}

TEST_F(DisplayTest, RequestIsTrimmedAndUpperCasedInPlace) {
  const LibraryArray array = SolidScreen({2, 2, 3, 3});
  // Each spelling must reach the same entry, and the caller's string is rewritten to the stored
  // form.
  for (const char* request : {"ab", " AB ", "AB", " aB"}) {
    std::string name = request;
    int options = 0, status = 99;
    DisplayScreen(name, array, 0, options, status);
    EXPECT_EQ(status, 0) << request;
    EXPECT_EQ(name, "AB");
  }
  std::string name = " zz ";
  int options = 7, status = 99;
  // The loop drew at (2,2), so the display is reset; otherwise the check on CellAt(2, 2) could not
  // show that the miss drew nothing.
  UseDisplay(50);
  DisplayScreen(name, array, 0, options, status);
  // An unknown name gives status 1, leaves options at the 7 passed in and draws nothing, but the
  // name is still trimmed and upper-cased.
  EXPECT_EQ(status, 1);
  EXPECT_EQ(name, "ZZ");
  EXPECT_EQ(options, 7);
  EXPECT_EQ(CellAt(2, 2), kOld);
}

TEST_F(DisplayTest, DisplayOptionsForceTheSwitchOrDropTheShadow) {
  const struct {
    int options, rowsAfter;
    bool shadow;
  } cases[] = {{0, 50, true},   {5, 50, true},   {-1, 25, true},
               {-3, 25, false}, {-2, 50, false}, {-4, 50, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    UseDisplay(50);
    SetScreenRows(50);
    const LibraryArray array = SolidScreen({2, 2, 10, 30}, 3, 25);
    std::string name = "AB";
    int options = c.options, status = 99;
    DisplayScreen(name, array, 0, options, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ScreenRows(), c.rowsAfter);
    // Column 31 is the first column right of the window and row 3 the first shaded row, one below
    // the window's top row 2.
    EXPECT_EQ(CellAt(3, 31).attr == 8, c.shadow);
    EXPECT_EQ(options, Word(3, 25));
  }
}

// Inclusive corners of one shaded block.
struct Rect {
  int r1, c1, r2, c2;
};

TEST_F(DisplayTest, ShadowRightOfAndBelowTheWindowWithinTheRowsShownBefore) {
  const struct {
    const char* what;
    int displayRows, designRows;
    ScreenWindow window;
    std::vector<Rect> shadow;
  } cases[] = {
      {"both sides", 25, 25, {5, 20, 10, 40}, {{6, 41, 11, 42}, {11, 22, 11, 40}}},
      {"full screen: none", 25, 25, {1, 1, 25, 80}, {}},
      {"ending at column 79: the bottom row only", 25, 25, {3, 10, 8, 79}, {{9, 12, 9, 79}}},
      {"ending at column 78", 25, 25, {4, 5, 9, 78}, {{5, 79, 10, 80}, {10, 7, 10, 78}}},
      {"ending on row 25: the right side only", 25, 25, {3, 10, 25, 60}, {{4, 61, 25, 62}}},
      {"one cell", 25, 25, {1, 1, 1, 1}, {{2, 2, 2, 3}}},
      {"rows switched from 25 to 50: shadow as far as row 25",
       50,
       50,
       {1, 1, 30, 60},
       {{2, 61, 25, 62}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    UseDisplay(c.displayRows);
    const LibraryArray array = SolidScreen(c.window, 0, c.designRows);
    std::string name = "AB";
    int options = 0, status = 99;
    DisplayScreen(name, array, 0, options, status);
    ASSERT_EQ(status, 0);
    std::set<std::pair<int, int>> shaded;
    for (const Rect& r : c.shadow) {
      for (int row = r.r1; row <= r.r2; ++row) {
        for (int column = r.c1; column <= r.c2; ++column) shaded.insert({row, column});
      }
    }
    // Only rows 1 to 25 are compared. In the switched case this is the area where the shadow must
    // stop.
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= kScreenColumns; ++column) {
        const Cell expected = Inside(c.window, row, column) ? kWindowCell
                              : shaded.count({row, column}) ? Cell{kOld.ch, 8}
                                                            : kOld;
        ASSERT_EQ(CellAt(row, column), expected) << "row " << row << ", column " << column;
      }
    }
  }
}

TEST_F(DisplayTest, EffectZeroKeepsTheRestOfTheScreenOneAndAboveTwelveClearIt) {
  for (const int effect : {0, 1, 12, 200}) {
    SCOPED_TRACE(effect);
    UseDisplay(50);
    // The cleared cells take the colour set here; the expected Cell{' ', 0x07} carries it.
    SetColor(7, 0);
    const LibraryArray array = SolidScreen({3, 3, 5, 10}, effect);
    // The record is shown directly from the first index entry's start word, bypassing the name
    // lookup, with the effect passed explicitly.
    ShowScreenRecord(array, array[7], 0, effect);
    EXPECT_EQ(CellAt(4, 4), kWindowCell);
    EXPECT_EQ(CellAt(1, 1), (effect == 0 ? kOld : Cell{' ', 0x07}));
    EXPECT_EQ(CellAt(25, 80), (effect == 0 ? kOld : Cell{' ', 0x07}));
  }
}

TEST(DecodeTest, RunLengthStreams) {
  const Cell bell{7, 0x0E};
  const auto repeat = [](Cell cell, int n) {
    return std::vector<Cell>(static_cast<std::size_t>(n), cell);
  };
  const auto join = [](std::vector<Cell> a, const std::vector<Cell>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const struct {
    const char* what;
    ScreenWindow window;
    std::vector<std::uint16_t> stream;
    bool decodes;
    std::vector<Cell> cells;  // the window row by row
  } cases[] = {
      {"one cell", {7, 9, 7, 9}, {CellWord(kA)}, true, {kA}},
      {"one cell as a run", {7, 9, 7, 9}, {RunWord(0), CellWord(kA)}, true, {kA}},
      {"N = 255 gives 256 cells, across rows",
       {1, 1, 4, 80},
       {RunWord(255), CellWord(kA), RunWord(63), CellWord(kB)},
       true,
       join(repeat(kA, 256), repeat(kB, 64))},
      {"character 7 only as a run",
       {2, 2, 2, 3},
       {RunWord(0), CellWord(bell), CellWord(kB)},
       true,
       {bell, kB}},
      {"a run continues into the next row",
       {2, 5, 3, 7},
       {CellWord(kA), RunWord(3), CellWord(kB), CellWord(kA)},
       true,
       {kA, kB, kB, kB, kB, kA}},
      {"a run past the window's end stops with it",
       {1, 1, 1, 3},
       {RunWord(9), CellWord(kA)},
       true,
       repeat(kA, 3)},
      {"stream ends early", {1, 1, 1, 3}, {CellWord(kA), CellWord(kB)}, false, {}},
      {"stream ends after a run marker", {1, 1, 1, 2}, {CellWord(kA), RunWord(0)}, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The window's top-left and bottom-right words, each row in the low byte and column in the
    // high byte, followed by the stream. OneScreenArray places this at word 14, the start passed
    // to the decoder.
    std::vector<std::uint16_t> record = {Word(c.window.r1, c.window.c1),
                                         Word(c.window.r2, c.window.c2)};
    record.insert(record.end(), c.stream.begin(), c.stream.end());
    const LibraryArray array = OneScreenArray(record);
    CellImage image(25);
    std::fill(image.cells.begin(), image.cells.end(), kOld);
    ASSERT_EQ(DecodeScreenRecord(array, 14, image), c.decodes);
    // k walks the expected cells in the same row-by-row window order the decoder fills.
    std::size_t k = 0;
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= kScreenColumns; ++column) {
        const bool inside = c.decodes && row >= c.window.r1 && row <= c.window.r2 &&
                            column >= c.window.c1 && column <= c.window.c2;
        ASSERT_EQ(image.At(row, column), inside ? c.cells[k++] : kOld) << row << "," << column;
      }
    }
  }
}

// Records that fail the checks draw nothing, whatever asks for them.
TEST_F(DisplayTest, HostileRecordsDrawNothing) {
  // The start cases rely on OneScreenArray's size: 14 index words plus this 3-word record make 17
  // words. Word 16 is the last word, too short for two window words, and words 1 to 13 are the
  // header.
  const std::uint16_t a = CellWord(kA);
  const struct {
    const char* what;
    std::vector<std::uint16_t> record;
    int start;  // 0: the record's own start
  } cases[] = {
      {"start beyond the array", {Word(1, 1), Word(1, 1), a}, 5000},
      {"start at the last word", {Word(1, 1), Word(1, 1), a}, 16},
      {"start in the header", {Word(1, 1), Word(1, 1), a}, 1},
      {"r1 above r2", {Word(5, 1), Word(4, 1), a}, 0},
      {"r2 above 50", {Word(50, 1), Word(51, 1), a, a}, 0},
      {"c2 above 80", {Word(1, 80), Word(1, 81), a, a}, 0},
      {"c1 above c2", {Word(1, 9), Word(1, 8), a}, 0},
      {"row zero", {Word(0, 1), Word(1, 1), a, a}, 0},
      {"column zero", {Word(1, 0), Word(1, 1), a, a}, 0},
      {"all zero", {0, 0}, 0},
      {"stream ends before the window is full", {Word(1, 1), Word(2, 80), RunWord(100), a}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    UseDisplay(50);
    LibraryArray array = OneScreenArray(c.record, 2);
    // Word 7 is the single index entry's start word; overriding it points the entry at the chosen
    // place.
    if (c.start != 0) array[7] = static_cast<std::uint16_t>(c.start);
    const ScreenModel before = Screen();
    std::string name = "AB";
    int options = 0, status = 99;
    // Every entry point must refuse the record: DisplayScreen, both decode forms, each effect of
    // ShowScreenRecord and each transition. Afterwards the screen must match the earlier snapshot
    // and still show 25 rows.
    DisplayScreen(name, array, 0, options, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(options, 0);
    CellImage image(50);
    EXPECT_FALSE(DecodeScreenRecord(array, array[7], image));
    EXPECT_FALSE(DecodeScreenRecord(array, array[7]));
    for (int effect = 0; effect <= 12; ++effect) ShowScreenRecord(array, array[7], 0, effect);
    for (int effect = 2; effect <= 11; ++effect) RunTransition(array, array[7], 0, effect);
    EXPECT_EQ(Screen().cells, before.cells);
    EXPECT_EQ(ScreenRows(), 25);
  }
}

}  // namespace
