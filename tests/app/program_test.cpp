#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "app/app.h"
#include "console/console.h"
#include "library_folder.h"
#include "report/report.h"
#include "support/golden.h"
#include "support/screen_rows.h"

namespace {

// Runs the whole program in-process on the scripted backend, from the
// directory that holds the built screen library.
class ProgramTest : public InLibraryFolder {
 protected:
  // Returns true when the program ended by itself (not by the script).
  bool Run(std::vector<std::string> keys) {
    ResetConsole();
    shared = SharedBlock{};
    script = ScriptedBackend(std::move(keys));
    SetConsoleBackend(&script);
    try {
      Startup();
      return true;
    } catch (const InputEnded&) {
      return false;
    }
  }
  ScriptedBackend script;
};

TEST_F(ProgramTest, MenuAndExit) {
  ASSERT_TRUE(Run({" ", " ", "x"}));
  ASSERT_EQ(script.snapshots().size(), 3u);
  const ScreenModel& menu = script.snapshots()[2];
  EXPECT_GOLDEN("menu", menu);
  EXPECT_EQ(menu.At(2, 20).attr, 0x1E);
  // No cursor where nothing is typed: the splash, the title, the menu.
  for (const ScreenModel& shown : script.snapshots()) EXPECT_FALSE(shown.cursorVisible);
  // The end: grey on black, the closing line at row 12, column 15.
  EXPECT_GOLDEN("closing", Screen());
  EXPECT_EQ(RowText(Screen(), 12), std::string(14, ' ') +
                                       " Thank you for using Orrery House software." +
                                       std::string(80 - 14 - 43, ' '));
  EXPECT_EQ(CellAt(1, 1).attr, 0x07);
}

TEST_F(ProgramTest, OtherKeysLeaveTheMenuAlone) {
  ASSERT_TRUE(Run({" ", " ", "z", ExtendedKey(kScanUp), ExtendedKey(kScanF1), "\r", "X"}));
  // Every wait in the menu shows the same, untouched menu.
  const auto& shots = script.snapshots();
  ASSERT_EQ(shots.size(), 7u);
  for (std::size_t i = 3; i < shots.size(); ++i)
    EXPECT_EQ(ScreenText(shots[i]), ScreenText(shots[2]));
}

TEST_F(ProgramTest, AltXInTheFormEndsTheProgramWithoutAReport) {
  ASSERT_TRUE(Run({" ", " ", "h", "5", ExtendedKey(kScanAltX)}));
  EXPECT_EQ(shared.quitFlag, 1);
  EXPECT_EQ(shared.chart.julianDay, 0);
  EXPECT_EQ(ScreenCharAt(12, 16), 'T');
}

TEST_F(ProgramTest, WithoutALibraryTheFormRunsOverABlankScreen) {
  const auto empty =
      std::filesystem::temp_directory_path() / ("sc-nolib-" + std::to_string(getpid()));
  std::filesystem::create_directories(empty);
  std::filesystem::current_path(empty);
  EXPECT_FALSE(Run({" ", " ", "h"}));
  const ScreenModel& form = script.snapshots().back();
  EXPECT_EQ(ScreenText(form), ScreenText(ScreenModel{}));  // blank, no menu text to read back
  EXPECT_EQ(form.cursorRow, 13);
  EXPECT_EQ(form.cursorColumn, 39);
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(empty);
}

TEST_F(ProgramTest, TheEntryScreenShowsTheZonesTheCenturyAndHowToChangeIt) {
  EXPECT_FALSE(Run({" ", " ", "H"}));
  const ScreenModel& form = script.snapshots().back();
  const std::string text = ScreenText(form);
  for (const char* zone : {"GMT", "EST", "EDT", "CST", "CDT", "MST", "MDT", "PST", "PDT"}) {
    EXPECT_NE(text.find(zone), std::string::npos) << zone;
  }
  EXPECT_EQ(form.At(17, 39).ch, '1');
  EXPECT_EQ(form.At(17, 40).ch, '9');
  // Its help box tells how to leave the 1900s.
  EXPECT_NE(text.find("outside 1900-1999, move left and type all four digits"), std::string::npos);
  EXPECT_EQ(form.cursorRow, 13);
  EXPECT_EQ(form.cursorColumn, 39);
  EXPECT_TRUE(form.cursorVisible);
}

// Four-digit years typed into the form as a user would, the century digits
// reached with Left, through the whole report to the closing question. The
// header of 2001 is the one for the same chart handed to the report directly.
TEST_F(ProgramTest, FourDigitYearsTypedIntoTheFormThroughTheWholeReport) {
  for (const std::string year : {"2001", "0000", "9999"}) {
    std::vector<std::string> keys = {" ", " ", "h"};
    const auto type = [&keys](const std::string& text) {
      for (const char c : text) keys.emplace_back(1, c);
    };
    type("2\r8.45\r15\r1\r");
    keys.insert(keys.end(), {ExtendedKey(kScanLeft), ExtendedKey(kScanLeft)});
    type(year + "\r40.7\r74\rBorn in 2001");
    keys.push_back(ExtendedKey(kScanAltC));
    const std::size_t formEnd = keys.size();
    keys.insert(keys.end(), 13, " ");
    type("n\r");
    ASSERT_TRUE(Run(keys)) << year;
    EXPECT_EQ(shared.quitFlag, 1) << year;
    // One snapshot at every key read: the header is the page after Alt+C.
    const ScreenModel& header = script.snapshots().at(formEnd);
    EXPECT_NE(ScreenText(header, 25).find("Birthdate =  15  January  " + year + "  @ 8:45 EST"),
              std::string::npos)
        << year;
    if (year == "2001") {
      EXPECT_GOLDEN("report_2001_header", header);
    }
  }
}

// Each library file of the fuzz corpus stands in for the screen library:
// its pictures may show or not, but the program reaches a working menu and
// ends as asked, from X and from Alt+X in the entry form.
TEST_F(ProgramTest, AnyCorpusLibraryLeavesTheMenuWorking) {
  namespace fs = std::filesystem;
  const fs::path corpus = fs::path(SC_SOURCE_DIR) / "tests/fuzz/corpus/library";
  const fs::path directory =
      fs::temp_directory_path() / ("starcompass_corpus_" + std::to_string(::getpid()));
  fs::create_directories(directory);
  fs::current_path(directory);
  int libraries = 0;
  for (const auto& entry : fs::directory_iterator(corpus)) {
    SCOPED_TRACE(entry.path().filename().string());
    fs::copy_file(entry.path(), directory / "starcmp1.slb", fs::copy_options::overwrite_existing);
    ++libraries;
    ASSERT_TRUE(Run({" ", " ", "x"}));
    ASSERT_EQ(script.snapshots().size(), 3u);
    EXPECT_GOLDEN("menu", script.snapshots()[2]);
    EXPECT_EQ(script.snapshots()[2].At(22, 22).attr, 0x1E);
    EXPECT_EQ(ScreenCharAt(12, 16), 'T');
    ASSERT_TRUE(Run({" ", " ", "h", ExtendedKey(kScanAltX)}));
    EXPECT_EQ(shared.quitFlag, 1);
    EXPECT_EQ(ScreenCharAt(12, 16), 'T');
  }
  EXPECT_GT(libraries, 0);
  fs::current_path(previous);
  fs::remove_all(directory);
}

}  // namespace
