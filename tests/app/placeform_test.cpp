// The entry form's place finder (Alt+P, Esc P) and the zone of the place:
// the fields it fills, the cancelled finder, letters beyond ASCII, and the
// clock times that never were or came twice.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/app.h"
#include "console/console.h"

namespace {

// Alt+P opens the place finder and Alt+C accepts the form, the two keys every script below ends or
// starts with.
const std::string kAltC = ExtendedKey(kScanAltC), kAltP = ExtendedKey(AltScanCode('p'));

// Concatenates key groups in order, so a script reads as finder key, then typed text, then Enter
// and Alt+C.
std::vector<std::string> Keys(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// One key per byte of the text, so "paris" gives five keys; a multi-byte UTF-8 letter would give
// several keys, which is why ü is sent with CharacterKey below.
std::vector<std::string> Typed(const std::string& text) {
  std::vector<std::string> keys;
  for (const char c : text) keys.emplace_back(1, c);
  return keys;
}

class PlaceForm : public ::testing::Test {
 protected:
  // Set once for the whole suite and overwriting any value already there, so every test searches
  // the atlas file in the source tree.
  static void SetUpTestSuite() {
    setenv("STARCOMPASS_ATLAS", SC_SOURCE_DIR "/data/starcompass.atlas", 1);
  }
  // A blank screen and a fresh SharedBlock per test keep the birth data of one test out of the
  // next test's expectations.
  void SetUp() override {
    ResetConsole();
    shared = SharedBlock{};
  }
  void TearDown() override { SetConsoleBackend(nullptr); }

  // The birth typed on the form: zone code 3, the time and date given,
  // 40 N 75 W, "Ann".
  static void WriteBirth(const char* time, const char* day, const char* month, const char* year) {
    // The texts follow the order of entryFields; the zone code 3 is what a chosen town replaces
    // with its own zone.
    const char* texts[] = {"3", time, day, month, year, "40", "75", "Ann"};
    for (std::size_t i = 0; i < entryFields.size(); ++i) {
      MoveCursor(entryFields[i].row, entryFields[i].firstColumn);
      WriteText(texts[i]);
    }
  }
  // When the keys run out while the form still waits, EntryForm throws InputEnded, which lets a
  // test look at the form in mid-use.
  FormOutcome Run(std::vector<std::string> keys) {
    script = ScriptedBackend(std::move(keys));
    SetConsoleBackend(&script);
    return EntryForm();
  }
  // Columns are counted from 1 up to kScreenColumns, and each cell's character is taken as one
  // byte.
  static std::string Row(int row) {
    std::string text;
    for (int column = 1; column <= kScreenColumns; ++column) {
      text += static_cast<char>(ScreenCharAt(row, column));
    }
    return text;
  }
  // The message rows below the form, as one line of words.
  static std::string Message() {
    // A blank is kept only after a non-blank, so leading blanks and runs of blanks vanish: "  a
    // b" becomes "a b", and a message split over rows 23 and 24 compares as one sentence.
    std::string words;
    for (const char c : Row(23) + " " + Row(24)) {
      if (c != ' ' || (!words.empty() && words.back() != ' ')) words += c;
    }
    while (!words.empty() && words.back() == ' ') words.pop_back();
    return words;
  }
  ScriptedBackend script;
};

TEST_F(PlaceForm, AChosenTownFillsTheFieldsAndGivesItsZone) {
  WriteBirth("10.30", "4", "7", "1976");
  ASSERT_EQ(Run(Keys({{kAltP}, Typed("paris"), {"\r", kAltC}})), FormOutcome::accepted);
  EXPECT_EQ(ReadFieldText(entryFields[kZoneField]), "0");
  EXPECT_EQ(ReadFieldText(entryFields[kLatitudeField]), "48.85");
  EXPECT_EQ(ReadFieldText(entryFields[kLongitudeField]), "-2.35 ");
  EXPECT_EQ(shared.birth.zoneName, "Europe/Paris");
  EXPECT_EQ(shared.birth.place, "Paris, FR");
  EXPECT_EQ(shared.birth.zoneAbbreviation, "CEST");
  // The offset is held in days, so two hours is 2/24, with the sign as shown.
  EXPECT_EQ(*shared.birth.zoneOffsetDays, -2.0 / 24);
  EXPECT_NE(Row(21).find("Place Paris, FR   Zone Europe/Paris"), std::string::npos);
  EXPECT_NE(Row(12).find("0  Paris"), std::string::npos);
}

TEST_F(PlaceForm, EscPOpensTheFinderEscClosesItAndTheFormIsAsItWas) {
  WriteBirth("10.30", "4", "7", "1976");
  const ScreenModel before = Screen();
  // Esc then p opens the finder just as Alt+P does; the second Esc closes it, and the form's cells
  // must be unchanged.
  EXPECT_THROW(Run({"\x1b", "p", "z", "\x1b"}), InputEnded);
  EXPECT_EQ(Screen().cells, before.cells);
  // A code typed over the place's 0 is that code again.
  ASSERT_EQ(Run(Keys({{kAltP}, Typed("paris"), {"\r", "1", kAltC}})), FormOutcome::accepted);
  EXPECT_EQ(shared.birth.zone, 1);
  EXPECT_EQ(shared.birth.zoneName, "");
  EXPECT_FALSE(shared.birth.zoneOffsetDays);
}

TEST_F(PlaceForm, LettersBeyondAsciiFindTheirTowns) {
  WriteBirth("10.30", "4", "7", "1976");
  // ü as the keyboard sends it: code page 437 cell 0x81.
  ASSERT_EQ(Run(Keys({{kAltP, "z", CharacterKey(0, 0x81)}, Typed("rich"), {"\r", kAltC}})),
            FormOutcome::accepted);
  EXPECT_EQ(shared.birth.place, "Zürich, CH");
  EXPECT_EQ(shared.birth.zoneName, "Europe/Zurich");
}

TEST_F(PlaceForm, ATimeThatNeverWasIsSaidAndTheCursorGoesToTheTime) {
  WriteBirth("2.30", "27", "3", "1983");
  EXPECT_THROW(Run(Keys({{kAltP}, Typed("paris"), {"\r", kAltC}})), InputEnded);
  EXPECT_EQ(Message(),
            "2:30 did not exist in Europe/Paris on 27 March 1983: clocks went from 2:00 to 3:00");
  EXPECT_EQ(Screen().cursorRow, entryFields[kTimeField].row);
}

TEST_F(PlaceForm, ATimeThatCameTwiceIsTakenAsChosen) {
  const struct {
    const char* key;
    const char* abbreviation;
  } cases[] = {{"1", "CEST"}, {"2", "CET"}};
  for (const auto& c : cases) {
    ResetConsole();
    WriteBirth("2.30", "25", "9", "1983");
    // After Alt+C the form asks which of the two clock times is meant; "1" takes the first (CEST),
    // "2" the second (CET).
    ASSERT_EQ(Run(Keys({{kAltP}, Typed("paris"), {"\r", kAltC, c.key}})), FormOutcome::accepted);
    EXPECT_EQ(shared.birth.zoneAbbreviation, c.abbreviation);
  }
  ResetConsole();
  WriteBirth("2.30", "25", "9", "1983");
  EXPECT_THROW(Run(Keys({{kAltP}, Typed("paris"), {"\r", kAltC}})), InputEnded);
  EXPECT_EQ(Message(),
            "2:30 happened twice in Europe/Paris on 25 September 1983: clocks went back from 3:00 "
            "to 2:00. The first (CEST) or the second (CET)? Press 1 or 2");
  // Any other key: back to the form, nothing computed.
  ResetConsole();
  WriteBirth("2.30", "25", "9", "1983");
  // Any other key closes the question and clears the message rows, and the form waits again until
  // the keys run out.
  EXPECT_THROW(Run(Keys({{kAltP}, Typed("paris"), {"\r", kAltC, "x"}})), InputEnded);
  EXPECT_EQ(Message(), "");
}

}  // namespace
