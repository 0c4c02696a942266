// The page prompt's keys and the driver's fixed page sequence: quitting,
// repeating the first half of the wheel, a new report after a quit, the
// header page's rows.
#include "report_fixture.h"

namespace {

using Driver = ReportFixture;

// Each case feeds its keys to a page that writes two rows and then prompts, so the prompt text
// lands on row 3. The case checks the outcome and that every key, blank polls included, was used
// up. It also checks that the prompt shows at the last key wait and that the screen is blank once
// the prompt returns.
TEST_F(Driver, PromptKeys) {
  struct Case {
    std::vector<std::string> keys;
    bool allowRepeat;
    PageOutcome outcome;
  };
  // "r" repeats only when repeat is allowed; without it, "r" is an ordinary key and gives next,
  // like the extended keys below.
  const Case cases[] = {
      {{"q"}, false, PageOutcome::quit},
      {{"Q"}, true, PageOutcome::quit},
      {{"r"}, true, PageOutcome::repeat},
      {{"R"}, true, PageOutcome::repeat},
      {{"r"}, false, PageOutcome::next},
      {{" "}, true, PageOutcome::next},
      {{"\r"}, false, PageOutcome::next},
      {{ExtendedKey(kScanF1)}, true, PageOutcome::next},
      {{ExtendedKey(kScanUp)}, false, PageOutcome::next},
      // PgDn and Ins: their scan codes are the codes of "Q" and "R".
      {{ExtendedKey(kScanPageDown)}, true, PageOutcome::next},
      {{ExtendedKey(kScanInsert)}, true, PageOutcome::next},
      {{"", "", "x"}, false, PageOutcome::next},  // polls until a key comes
      {{"", "q"}, true, PageOutcome::quit},
  };
  const BirthData birth;
  const ChartRecord chart;
  // The same report serves every case; PagePrompt only reads it.
  const Report report(birth, chart);
  for (const Case& c : cases) {
    PageOutcome outcome{};
    ASSERT_TRUE(Drive(c.keys, [&] {
      ClearScreen();
      WriteTextLine("");
      WriteTextLine(" last row of the page");
      outcome = PagePrompt(report, "  *** the prompt ***", c.allowRepeat);
    }));
    // The label is the key that decided the outcome, since earlier keys are empty polls.
    const std::string what = c.keys.back() + (c.allowRepeat ? " with repeat" : "");
    EXPECT_EQ(outcome, c.outcome) << what;
    EXPECT_EQ(script.KeysLeft(), 0u) << what;
    EXPECT_EQ(RowText(script.snapshots().back(), 3), Padded("  *** the prompt ***")) << what;
    // A default ScreenModel is the blank screen, so equality over 25 rows shows PagePrompt cleared
    // it on leaving.
    EXPECT_EQ(ScreenText(Screen(), 25), ScreenText(ScreenModel{}, 25)) << what;  // cleared
  }
}

// Alt+W (or Esc, then W) keeps the report through the keeper, says so on the
// prompt line and waits on; without a keeper it is any other key.
TEST_F(Driver, AltWKeepsTheReportAndSaysWhereOnThePromptLine) {
  struct Case {
    std::vector<std::string> keys;
    int kept;
    PageOutcome outcome;
  };
  // This is the extended key the cases treat as Alt+W.
  const std::string altW = ExtendedKey(17);
  // The kept count shows one keeper call per Alt+W, or per Esc followed by w or W. The prompt
  // keeps waiting after each call, so the last key decides the outcome.
  const Case cases[] = {
      {{altW, " "}, 1, PageOutcome::next},
      {{altW, altW, "q"}, 2, PageOutcome::quit},
      {{"\x1b", "w", "r"}, 1, PageOutcome::repeat},
      {{"\x1b", "W", "Q"}, 1, PageOutcome::quit},
      {{"\x1b", "q"}, 0, PageOutcome::quit},  // Esc, then any other key: that key
      {{"\x1b", "\x1b"}, 0, PageOutcome::next},
      {{std::string("\0\x11\xF6", 3), " "}, 1, PageOutcome::next},  // Alt+W as a character
  };
  const BirthData birth;
  const ChartRecord chart;
  for (const Case& c : cases) {
    int kept = 0;
    // A fresh keeper per case resets the count; its returned line is what the prompt writes over
    // row 3.
    const Report report(birth, chart, [&](const BirthData&, const ChartRecord&) {
      ++kept;
      return std::string(" The report is in /tmp/starcompass-1976-07-04.html");
    });
    PageOutcome outcome{};
    ASSERT_TRUE(Drive(c.keys, [&] {
      ClearScreen();
      WriteTextLine("");
      WriteTextLine(" last row of the page");
      WriteText("  *** the prompt ***");
      // The prompt is written beforehand with WriteText, so PagePrompt gets none here and only
      // reads keys.
      outcome = PagePrompt(report, {}, true);
    }));
    // Every case has at least two keys, so keys[1] is a valid label.
    EXPECT_EQ(kept, c.kept) << c.keys[1];
    EXPECT_EQ(outcome, c.outcome) << c.keys[1];
    const ScreenModel& last = script.snapshots().back();
    // Keeping the report rewrites only the prompt row; row 2 stays as the page left it.
    EXPECT_EQ(RowText(last, 2), Padded(" last row of the page"));
    if (c.kept > 0) {
      EXPECT_EQ(RowText(last, 3), Padded(" The report is in /tmp/starcompass-1976-07-04.html"));
    }
  }
  // Without a keeper, Alt+W and Esc are keys like any other.
  const Report plain(birth, chart);
  for (const std::string& key : {altW, std::string("\x1b")}) {
    PageOutcome outcome{};
    // With the default arguments and no keeper, a single key ends the prompt with next.
    ASSERT_TRUE(Drive({key}, [&] { outcome = PagePrompt(plain); }));
    EXPECT_EQ(outcome, PageOutcome::next);
  }
}

// The report waits once per page, so quitting at page n leaves n+1 snapshots. DriveReport returns
// true because the report ends before the keys run out.
TEST_F(Driver, QuitOnAnyPageEndsTheReport) {
  // Header, two wheel halves, three data pages: Q on the n-th ends it there.
  for (std::size_t page = 0; page < 6; ++page) {
    // The subject and positions are set again on each pass, because DriveReport completes the
    // chart in place.
    SampleSubject();
    Longitudes({10, 40, 70, 100, 130, 160, 190, 220, 250, 280});
    std::vector<std::string> keys(page, " ");
    keys.push_back("q");
    EXPECT_TRUE(DriveReport(keys)) << page;
    EXPECT_EQ(script.snapshots().size(), page + 1);
    EXPECT_EQ(reportEnd, ReportEnd::quit) << page;
  }
}

// Trace of the keys: header(0) and upper(1) take spaces; "r" on lower(2) returns to upper(3). "R"
// on lower(4) and "r" on lower(6) do the same; lower(8) takes a space. Page 9, the first data
// page, then finds no key, so the drive stops with false.
TEST_F(Driver, RepeatRedrawsTheFirstHalf) {
  SampleSubject();
  Longitudes({185, 215, 245, 275, 305, 335, 5, 35, 65, 95});
  EXPECT_FALSE(DriveReport({" ", " ", "r", " ", "R", " ", "r", " ", " "}));
  ASSERT_EQ(script.snapshots().size(), 10u);
  for (const std::size_t upper : {3u, 5u, 7u}) {
    EXPECT_TRUE(Page(upper).cells == Page(1).cells) << upper;
    EXPECT_TRUE(Page(upper + 1).cells == Page(2).cells) << upper + 1;
  }
  EXPECT_EQ(RowText(Page(1), 18, 66, 2), "Me");  // Libra's first slot
  EXPECT_EQ(RowText(Page(9), 2).substr(0, 44), "                Astronomical Data Table for ");
  EXPECT_EQ(RowText(Page(9), 6),
            Padded("                 Geocentric        Distance        Zodiac Sign "));
}

TEST_F(Driver, NewReportAfterQuitShowsNoSymbolOfTheFirst) {
  SampleSubject();
  Longitudes({280, 281, 282, 283, 284, 285, 286, 287, 288, 289});  // all in Capricornus
  EXPECT_TRUE(DriveReport({" ", "Q"}));
  EXPECT_NE(RowText(Page(1), 7).find("Me"), std::string::npos);

  Longitudes({10, 40, 70, 100, 130, 160, 10, 40, 70, 100});  // all in the lower half
  EXPECT_FALSE(DriveReport({" "}));
  EXPECT_GOLDEN("report_wheel_upper_empty", Page(1));
}

// Two runs of one chart must give identical cells, so nothing from the first report changes the
// second.
TEST_F(Driver, SameChartTwiceGivesTheSamePages) {
  SampleSubject();
  Longitudes({185, 215, 245, 275, 305, 335, 5, 35, 65, 95});
  horoscope.chart.centuries = 0.5;
  const std::vector<std::string> keys(6, " ");
  DriveReport(keys);
  // The copy is needed because the next DriveReport replaces the script and its snapshots.
  const std::vector<ScreenModel> first(script.snapshots().begin(), script.snapshots().begin() + 6);
  DriveReport(keys);
  for (std::size_t page = 0; page < 6; ++page)
    EXPECT_TRUE(Page(page).cells == first[page].cells) << page;
}

// Month 13 and zone 0 fall outside their name tables, so both names print as blanks. The columns
// around them keep their places.
TEST_F(Driver, MonthAndZoneOutsideTheirTables) {
  SampleSubject();
  horoscope.birth.month = 13;
  horoscope.birth.zone = 0;
  EXPECT_FALSE(DriveReport({" ", " ", " "}));
  EXPECT_EQ(RowText(Page(0), 3), Padded("  Birthdate =  12    1950  @ 9:05 "));
  // Each resize pads to a fixed column: the date fills columns 1–23, the sign cells start at 24
  // and the latitude at 61.
  std::string date = " 12    1950 ";
  date.resize(23, ' ');
  date += "*  CAPRICORNUS  *  SAGITTARIUS  *";
  date.resize(60, ' ');
  EXPECT_EQ(RowText(Page(1), 3), Padded(date + " Lat.= 40.45 "));
  // The row's star column walls sit at 21, 35–45 and 59, with the longitude at 61.
  std::string time = " 9:05 ";
  time.resize(20, ' ');
  time += "*";
  time.resize(34, ' ');
  time += "*    *    *";
  time.resize(58, ' ');
  time += "*";
  time.resize(60, ' ');
  time += " Lon.= 79.95 ";
  EXPECT_EQ(RowText(Page(1), 4), Padded(time));
  EXPECT_EQ(RowText(Page(3), 3), Padded("                Birthdate =  12    1950  @ 9:05 "));
}

// The header's place row reaches column 77 before the minutes, so " 59  MN" moves to row 5. At
// 23.999 hours the sidereal time shows 23 HR and 59 MN: 0.999 h is 59.94 minutes, shown as 59, and
// the hour does not round up.
TEST_F(Driver, LongPlaceRowContinuesOnTheNextRow) {
  SampleSubject();
  horoscope.birth.latitude = 40.12345f;
  horoscope.birth.longitude = -179.125f;
  horoscope.chart.localSiderealTime = 23.999f;
  // With no keys, the drive stops at the header's wait, so only Page(0) exists.
  EXPECT_FALSE(DriveReport({}));
  EXPECT_EQ(
      RowText(Page(0), 4),
      Padded("  Latitude =  40.12345   Longitude = -179.125  Local Sidereal Time =  23  HR "));
  EXPECT_EQ(RowText(Page(0), 5), Padded(" 59  MN"));
  EXPECT_EQ(RowText(Page(0), 6), Padded(""));
  EXPECT_EQ(RowText(Page(0), 7), Padded("    These symbols are used on the chart to follow."));
}

}  // namespace
