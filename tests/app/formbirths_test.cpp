// Saved births on the entry form: Alt+S saves what is typed, asking before
// it replaces a birth of the same name; Alt+O lists them newest first,
// filters by name, deletes after asking, and fills the fields exactly as
// they were typed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/app.h"
#include "births/births.h"
#include "console/console.h"

namespace fs = std::filesystem;

namespace {

const std::string kAltS = ExtendedKey(31), kAltO = ExtendedKey(24);
const std::string kAltX = ExtendedKey(kScanAltX), kDown = ExtendedKey(kScanDown);
const std::string kDelete = ExtendedKey(kScanDelete), kEsc = "\x1b";

class FormBirths : public testing::Test {
 protected:
  void SetUp() override {
    ResetConsole();
    shared = SharedBlock{};
    char name[] = "/tmp/starcompass-form-births-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder_ = name;
    setenv("XDG_DATA_HOME", folder_.c_str(), 1);
  }
  void TearDown() override {
    SetConsoleBackend(nullptr);
    unsetenv("XDG_DATA_HOME");
    fs::remove_all(folder_);
  }
  void Run(std::vector<std::string> keys) {
    keys.push_back(kAltX);
    script_ = ScriptedBackend(std::move(keys));
    SetConsoleBackend(&script_);
    EXPECT_EQ(EntryForm(), FormOutcome::abandoned);
  }
  static void Type(const FieldTexts& texts) {
    for (std::size_t i = 0; i < entryFields.size(); ++i) {
      MoveCursor(entryFields[i].row, entryFields[i].firstColumn);
      WriteText(Utf8ToCp437(texts[i]));
    }
  }
  // A row of the screen as UTF-8, without its trailing blanks.
  static std::string Row(int row, const ScreenModel& screen = Screen()) {
    const std::string text = ScreenText(screen, row);
    std::string line = text.substr(text.rfind('\n') + 1);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
  }
  BirthsBook Saved() const {
    BirthsBook book;
    EXPECT_TRUE(ReadBirths(BirthsPath(), book).ok);
    return book;
  }
  std::string folder_;
  ScriptedBackend script_;
};

// Texts as a person may type them: blanks before the day, a year moved left.
const FieldTexts kTyped = {"3",     "10.30", " 4",    "7 ",
                           "1976 ", "40.5 ", "-75  ", "José Müller         "};

TEST_F(FormBirths, SavedAndOpenedFillsTheFieldsExactlyAsTyped) {
  Type(kTyped);
  const FieldTexts typed = ScreenFieldTexts();
  // Saved, then the fields typed over, then the birth opened again.
  Run({kAltS, "9", "\r", "0", "0", kAltO, "\r"});
  EXPECT_EQ(ScreenFieldTexts(), typed);
  const BirthsBook book = Saved();
  ASSERT_EQ(book.NewestFirst().size(), 1u);
  EXPECT_EQ(book.NewestFirst()[0]->values[kDayColumn], " 4");
  EXPECT_EQ(book.NewestFirst()[0]->Name(), "José Müller");
}

TEST_F(FormBirths, AsksBeforeReplacingABirthOfTheSameName) {
  Type(kTyped);
  Run({kAltS, kAltS, "n"});
  EXPECT_NE(
      Row(24, script_.snapshots()[2]).find("\"José Müller\" is saved already. Replace it? (Y/N)"),
      std::string::npos)
      << Row(24, script_.snapshots()[2]);
  EXPECT_EQ(Row(24, script_.snapshots().back()), "   Not saved.");
  Run({"\r", "2", kAltS, "y"});
  EXPECT_NE(Row(24, script_.snapshots().back()).find("Replaced \""), std::string::npos);
  const BirthsBook book = Saved();
  ASSERT_EQ(book.NewestFirst().size(), 1u);
  EXPECT_EQ(book.NewestFirst()[0]->values[kTimeColumn], "20.30");
}

TEST_F(FormBirths, SavesOnlyABirthWithAName) {
  FieldTexts noName = kTyped;
  noName[kNameField] = std::string(20, ' ');
  Type(noName);
  Run({kAltS});
  EXPECT_NE(
      Row(24, script_.snapshots().back()).find("Not saved: births are saved under their name"),
      std::string::npos);
  FieldTexts badMonth = kTyped;
  badMonth[kMonthField] = "13";
  Type(badMonth);
  Run({kAltS});
  EXPECT_NE(Row(24, script_.snapshots().back()).find("Not saved: Month: "), std::string::npos);
  EXPECT_TRUE(Saved().lines.empty());
}

TEST_F(FormBirths, TheListFiltersChoosesDeletesAndGoesBack) {
  BirthsBook book;
  ASSERT_TRUE(UpdateBirths(
                  BirthsPath(),
                  [](BirthsBook& b) {
                    for (const char* name : {"Ann", "Bob", "Anna", "Dan"}) {
                      b.Put(SavedBirth{{"1", "1.00", "1", "1", "2000", "1", "2", name, "", ""}});
                    }
                    return true;
                  },
                  book)
                  .ok);
  const std::string before = ScreenText(Screen());
  // Newest first: "an" keeps Dan, Anna and Ann in that order; the second is Anna.
  Run({kAltO, "A", "n", kEsc});
  const ScreenModel& list = script_.snapshots()[3];
  EXPECT_EQ(Row(7, list),
            "  │ Dan                  1.1.2000    1.00   1      2       1                 │");
  EXPECT_NE(Row(8, list).find("Anna "), std::string::npos);
  EXPECT_NE(Row(9, list).find("Ann "), std::string::npos);
  EXPECT_NE(Row(21, list).find("3 of 4 births"), std::string::npos) << Row(21, list);
  ResetConsole();
  Run({kAltO, "a", "n", kDown, "\r"});
  EXPECT_EQ(ScreenFieldTexts()[kNameField], "Anna                ");
  // Deleted after asking; Esc goes back to the form as it was.
  ResetConsole();
  Run({kAltO, kDown, kDelete, "n", kDelete, "y", kEsc});
  EXPECT_EQ(ScreenText(Screen()), before);
  EXPECT_EQ(Saved().Find("Anna"), nullptr);
  EXPECT_NE(Saved().Find("Dan"), nullptr);
  EXPECT_EQ(Saved().NewestFirst().size(), 3u);
}

}  // namespace

namespace {

TEST_F(FormBirths, ADamagedFileIsSaidAndNeverStopsTheForm) {
  const std::string path = BirthsPath();
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary)
      << std::string("\x01\x02\0\xff garbage\n", 13) << "1,1.00,1,1,2000,1,2,Good\n\"unclosed\n";
  Run({kAltO, kEsc});
  const ScreenModel& list = script_.snapshots()[1];
  EXPECT_NE(Row(21, list).find("2 lines of the file are no birth and kept as they are"),
            std::string::npos)
      << Row(21, list);
  EXPECT_NE(Row(7, list).find("Good"), std::string::npos);
  // A births file that is a folder: said, on opening and on saving.
  fs::remove(path);
  fs::create_directory(path);
  Type(kTyped);
  Run({kAltO});
  EXPECT_NE(Row(24, script_.snapshots().back()).find("is not a regular file"), std::string::npos)
      << Row(24, script_.snapshots().back());
  Run({kAltS});
  EXPECT_NE(Row(24, script_.snapshots().back()).find("not a regular file"), std::string::npos);
}

}  // namespace
