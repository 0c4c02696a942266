// Screen sources and the library built from them: the shipped screens read
// back unchanged through build and extract, source errors are reported with
// their line, and the entry screen holds what the entry form relies on.
#include <fstream>
#include <sstream>

#include "library_fixtures.h"
#include "support/screen_rows.h"

namespace {

// Binary mode keeps the bytes as stored, so the texts compared with formatted extractions below
// must match byte for byte, line endings included.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The shipped screens in the order the build stores them: source file, stored name.
const struct {
  // file is the base name under screens/ that SourceOf and Show take; name is the upper-case name
  // that FindScreen looks up in the built library.
  const char* file;
  const char* name;
} kScreens[] = {{"input2", "INPUT2"}, {"orrybdg2", "ORRYBDG2"}, {"title2", "TITLE2"}};

// For example "title2" gives SC_SOURCE_DIR/screens/title2.scr.
std::filesystem::path SourceOf(const std::string& name) {
  return std::filesystem::path(SC_SOURCE_DIR) / "screens" / (name + ".scr");
}

// Each source is parsed, all are built into one library, and that library is loaded and each entry
// is formatted back; equality with the file text shows that parsing and formatting lose nothing
// for these screens.
TEST(ScreenSourceTest, ShippedScreensSurviveBuildAndExtractUnchanged) {
  std::vector<ScreenSource> screens;
  std::vector<std::string> texts;
  for (const auto& shipped : kScreens) {
    texts.push_back(ReadText(SourceOf(shipped.file)));
    ScreenSource screen;
    std::string error;
    ASSERT_TRUE(ParseScreenSource(texts.back(), screen, error)) << shipped.file << ": " << error;
    screens.push_back(screen);
  }
  ScratchDirectory dir;
  std::string bytes, error;
  ASSERT_TRUE(BuildLibraryFile(screens, bytes, error)) << error;
  const std::string file = dir.Write("lib.slb", bytes);
  LibraryArray array(static_cast<std::size_t>(LibraryWordCount(file)) + 1, 0);
  // Starting at -1 means a LoadLibrary that never sets the status fails the check against 0.
  int status = -1;
  LoadLibrary(file, array, status);
  ASSERT_EQ(status, 0);
  for (std::size_t i = 0; i < screens.size(); ++i) {
    ScreenSource extracted;
    // Entries are numbered from 1 in the order the screens were passed to BuildLibraryFile, so
    // entry i + 1 is kScreens[i].
    ASSERT_TRUE(ExtractScreen(array, static_cast<int>(i) + 1, extracted));
    EXPECT_EQ(FormatScreenSource(extracted), texts[i]) << kScreens[i].file;
  }
}

TEST(ScreenSourceTest, EveryCellValueSurvivesTheRoundTrip) {
  // All 256 characters (0 and 7 among them) and all 256 attributes, runs of
  // character 7 of every length from 1 to 20, and a run past 256 cells.
  std::vector<Cell> cells;
  // Pairing character k with attribute 255 - k puts every character value and every attribute
  // value in the grid once each.
  for (int k = 0; k < 256; ++k)
    cells.push_back(Cell{static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(255 - k)});
  // The '|' after each run keeps runs of 7 from joining, so each length from 1 to 20 is stored on
  // its own.
  for (int length = 1; length <= 20; ++length) {
    cells.insert(cells.end(), static_cast<std::size_t>(length), Cell{7, 0x0E});
    cells.push_back(Cell{'|', 0x07});
  }
  cells.insert(cells.end(), 300, Cell{' ', 0x1E});
  // 256 + 210 + 20 + 300 = 786 cells so far; resize pads with dots up to 1280, the 16 rows by 80
  // columns of the window.
  cells.resize(16 * 80, Cell{'.', 0x07});
  const ScreenSource screen = MakeScreen(
      "ALL", {2, 1, 17, 80}, 5,
      [&](int row, int column) {
        // Window row 2, column 1 maps to index 0; row 3, column 5 maps to 80 + 4 = 84.
        return cells[static_cast<std::size_t>((row - 2) * 80 + column - 1)];
      },
      43);
  ScreenSource parsed;
  std::string error;
  ASSERT_TRUE(ParseScreenSource(FormatScreenSource(screen), parsed, error)) << error;
  EXPECT_EQ(parsed.cells, screen.cells);
  const LibraryArray array = BuildArray({screen});
  ScreenSource extracted;
  ASSERT_TRUE(ExtractScreen(array, 1, extracted));
  EXPECT_EQ(FormatScreenSource(extracted), FormatScreenSource(screen));
  // The bound of 1030 words is below the 1280 cells of the window, so it is met only if the long
  // runs of blanks and dots take less than a word per cell.
  EXPECT_LT(array.size(), 16u * 80 - 250) << "runs are stored as runs";
}

TEST(ScreenSourceTest, ErrorsNameTheirLine) {
  const std::string good =
      "screen ab\neffect 3\nrows 25\nwindow 2 3 3 4\n"
      "text\n|AB|\n|\xE2\x96\x88 |\nforeground\n|0F|\n|E1|\nbackground\n|10|\n|8F|\n";
  ScreenSource screen;
  std::string error;
  ASSERT_TRUE(ParseScreenSource(good, screen, error)) << error;
  EXPECT_EQ(screen.name, "AB");
  EXPECT_EQ(screen.cells, (std::vector<Cell>{{'A', 0x10}, {'B', 0x0F}, {0xDB, 0x8E}, {' ', 0xF1}}));

  // Each case swaps the first occurrence of from for to in the good text, so a single line is
  // broken; an empty to deletes the line, which moves the error onto the line that now stands
  // there.
  const struct {
    std::string from, to, message;
  } cases[] = {
      {"screen ab", "screen abcdefghi", "line 1: a screen name"},
      {"effect 3", "effect 12", "line 2: the effect code"},
      {"rows 25", "rows 30", "line 3: design rows"},
      {"window 2 3 3 4", "window 2 3 51 4", "line 4: window"},
      {"window 2 3 3 4", "window 3 3 2 4", "line 4: window"},
      {"|AB|", "|ABC|", "line 6: expected 2 characters"},
      {"|AB|", "|A\xE2\x82\xAC|", "line 6: a character outside code page 437"},
      {"|AB|", "|A\xFF|", "line 6: not UTF-8"},
      {"|0F|", "|0G|", "line 9: a colour that is not a hex digit"},
      {"effect 3", "colour 3", "line 2: unknown keyword"},
      {"rows 25", "rows 25 50", "line 3: unexpected"},
      {"|8F|\n", "", "line 12: the grid ends early"},
      {"window 2 3 3 4\n", "", "line 4: the window comes before the grids"},
  };
  for (const auto& c : cases) {
    std::string text = good;
    text.replace(text.find(c.from), c.from.size(), c.to);
    EXPECT_FALSE(ParseScreenSource(text, screen, error)) << c.to;
    // Only the start of the message is checked, so the parser may append detail after it.
    EXPECT_EQ(error.substr(0, c.message.size()), c.message) << error;
  }
}

TEST(ScreenSourceTest, LibraryBuildRefusesDuplicatesAndOversize) {
  const ScreenWindow full{1, 1, 25, 80};
  // Neighbouring cells alternate between 'a' and 'b', so no two neighbours match and the build can
  // form no runs.
  const auto noise = [](int row, int column) {
    return Cell{static_cast<std::uint8_t>('a' + (row + column) % 2), 7};
  };
  std::string bytes, error;
  EXPECT_FALSE(BuildLibraryFile({MakeScreen("A", full, 0, noise), MakeScreen("A", full, 0, noise)},
                                bytes, error));
  EXPECT_NE(error.find("two screens named A"), std::string::npos);
  // 17 full screens without runs need 17 * 2002 words and the index: more
  // than 65,535 bytes; 16 fit.
  std::vector<ScreenSource> many;
  for (char name = 'A'; name <= 'Q'; ++name)
    many.push_back(MakeScreen(std::string(1, name), full, 0, noise));
  EXPECT_FALSE(BuildLibraryFile(many, bytes, error));
  // Dropping 'Q' leaves the 16 screens that fit.
  many.pop_back();
  EXPECT_TRUE(BuildLibraryFile(many, bytes, error)) << error;
}

// The library the build made from screens/.
class ShippedLibraryTest : public ::testing::Test {
 protected:
  // The backend is installed before ResetConsole so the reset reaches it; an assertion failure
  // here ends the test before its body runs.
  void SetUp() override {
    SetConsoleBackend(&backend);
    ResetConsole();
    library.assign(static_cast<std::size_t>(LibraryWordCount(SC_LIBRARY_FILE)) + 1, 0);
    int status = -1;
    LoadLibrary(SC_LIBRARY_FILE, library, status);
    ASSERT_EQ(status, 0) << SC_LIBRARY_FILE;
  }
  // The backend is a member and is destroyed with the fixture, so the console is unhooked from it
  // first.
  void TearDown() override { SetConsoleBackend(nullptr); }
  int Show(const char* name) {
    std::string request = name;
    // Status starts at 99 so a call that leaves it untouched is not read as success.
    int options = 0, status = 99;
    DisplayScreen(request, library, 0, options, status);
    return status;
  }
  ScriptedBackend backend{{}, 25};
  LibraryArray library;
};

TEST_F(ShippedLibraryTest, AllThreeScreensShowAndTwoHaveTransitions) {
  int transitions = 0;
  for (const auto& shipped : kScreens) {
    EXPECT_EQ(Show(shipped.file), 0) << shipped.file;
    const int entry = FindScreen(shipped.name, library);
    // Each index entry spans 7 words; the low byte of the entry's third word is taken as the
    // effect code, and codes 2 to 11 are counted as transitions.
    const int effect = library[static_cast<std::size_t>(entry) * 7 + 2] & 0xFF;
    if (effect >= 2 && effect <= 11) ++transitions;
  }
  EXPECT_GE(transitions, 2);
}

TEST_F(ShippedLibraryTest, EntryScreenHoldsTheFormFields) {
  ASSERT_EQ(Show("input2"), 0);
  const Cell kFieldBlank{' ', 0x1E};  // yellow on blue, as typed characters appear
  const struct {
    int row, width;
  } fields[] = {{13, 1}, {14, 5}, {15, 2}, {16, 2}, {17, 5}, {18, 5}, {19, 6}, {20, 20}};
  for (const auto& f : fields) {
    for (int column = 39; column < 39 + f.width; ++column) {
      // On row 17 the first two columns of the field, 39 and 40, hold "19"; the other three are
      // blank like every other field.
      const bool century = f.row == 17 && column <= 40;
      const Cell expected =
          century ? Cell{static_cast<std::uint8_t>(column == 39 ? '1' : '9'), 0x1E} : kFieldBlank;
      EXPECT_EQ(CellAt(f.row, column), expected) << "row " << f.row << ", column " << column;
    }
  }
  // The zone list beside the zone field: code and name on one row, rows 13 to 21.
  const char* zones[] = {"GMT", "EST", "EDT", "CST", "CDT", "MST", "MDT", "PST", "PDT"};
  for (int code = 1; code <= 9; ++code) {
    // Code k sits on row 12 + k, so code 1 is on row 13 and code 9 on row 21.
    const std::string row = RowText(Screen(), 12 + code, 59, 22);
    EXPECT_NE(row.find(std::to_string(code) + "  " + zones[code - 1]), std::string::npos) << row;
  }
}

}  // namespace
