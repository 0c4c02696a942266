// The later report pages driven with chart fixtures: readings, ascendant,
// oppositions and conjunctions, table of aspects, table of houses and the
// closing question.
#include "report_fixture.h"

namespace {

class LaterPagesTest : public ReportFixture {
 protected:
  void SetUp() override {
    ReportFixture::SetUp();
    horoscope.birth.name = "Ada Example         ";
    horoscope.birth.hour = 9;
    horoscope.birth.minute = 5;
    horoscope.birth.month = 3;
    horoscope.birth.year = 1950;
    horoscope.birth.zone = 2;
    horoscope.birth.latitude = 0;
    horoscope.birth.day = 21;
    horoscope.chart.ascendant = 90;
    horoscope.chart.localSiderealTime = 0;
    // Spread so that no two bodies form a conjunction or an opposition.
    Longitudes({0, 20, 40, 60, 80, 100, 120, 140, 160, 210});
  }

  // Completes the chart and builds its report on a cleared screen, then
  // runs `page` with the given keys; false when the script ran out first.
  bool Run(const std::function<void(const Report&)>& page, std::vector<std::string> keys) {
    CompleteChart();
    const Report report = MakeReport();
    return Drive(std::move(keys), [&] {
      ClearScreen();
      page(report);
    });
  }
  PageOutcome RunPage(PageOutcome (*page)(const Report&), std::vector<std::string> keys) {
    PageOutcome outcome = PageOutcome::repeat;
    EXPECT_TRUE(Run([&](const Report& report) { outcome = page(report); }, std::move(keys)));
    return outcome;
  }
};

bool IsBlank(const ScreenModel& screen) {
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      if (screen.At(row, column).ch != ' ') return false;
    }
  }
  return true;
}

// --- readings ----------------------------------------------------------------

TEST_F(LaterPagesTest, ReadingsNameEachBodysSign) {
  // Mercury 45 (Taurus), Saturn 280 (Capricornus), the Sun on 60: Gemini.
  Longitudes({45, 20, 40, 60, 280, 100, 120, 140, 60, 210});
  ASSERT_EQ(RunPage(ReadingPages, {" ", " ", " "}), PageOutcome::next);
  ASSERT_EQ(script.snapshots().size(), 3u);
  const ScreenModel& sunMoon = Page(0);
  EXPECT_EQ(TrimmedRow(sunMoon, 2), "         Astrological Reading for Ada Example");
  EXPECT_EQ(TrimmedRow(sunMoon, 3), "         Birthdate =  21  March  1950  @ 9:05 EST");
  EXPECT_EQ(TrimmedRow(sunMoon, 5), " Your Sun Sign is Gemini ***");
  EXPECT_EQ(TrimmedRow(Page(1), 4), " The Planet Mercury is in Taurus ***");
  EXPECT_EQ(TrimmedRow(Page(2), 5), " The Planet Saturn is in Capricornus ***");
  // Each text sits under its heading after two blanks; its first row:
  const auto firstRow = [](int body, int sign) {
    std::string text = ("  " + std::string(bodySignTexts[body][sign])).substr(0, 80);
    return text.erase(text.find_last_not_of(' ') + 1);
  };
  EXPECT_EQ(TrimmedRow(sunMoon, 6), firstRow(kSun, 3));
  EXPECT_EQ(TrimmedRow(Page(1), 5), firstRow(kMercury, 2));
  EXPECT_EQ(TrimmedRow(Page(2), 6), firstRow(kSaturn, 10));
  EXPECT_TRUE(IsBlank(Screen()));
}

TEST_F(LaterPagesTest, QOrSmallQAtAnyReadingPromptEndsTheReport) {
  const struct {
    std::vector<std::string> keys;
    PageOutcome outcome;
  } cases[] = {
      {{"q"}, PageOutcome::quit},
      {{"Q"}, PageOutcome::quit},
      {{" ", "q"}, PageOutcome::quit},
      {{"x", ExtendedKey(kScanF1), "q"}, PageOutcome::quit},
      {{"\r", ExtendedKey(kScanUp), "r"}, PageOutcome::next},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunPage(ReadingPages, c.keys), c.outcome);
    EXPECT_EQ(script.KeysLeft(), 0u);
    EXPECT_TRUE(IsBlank(Screen()));
  }
}

TEST_F(LaterPagesTest, ReadingPromptsDifferInCapitalsAndLineEnds) {
  ASSERT_EQ(RunPage(ReadingPages, {" ", " ", " "}), PageOutcome::next);
  // Page 1: capital K and C, then a line end; pages 2 and 3: no line end,
  // so the cursor waits after the prompt's last blank. The Sun (Aries) and
  // Moon (Scorpio) texts take two rows each.
  EXPECT_EQ(TrimmedRow(Page(0), 16),
            "                   ***    Press any Key to Continue  ( Q to Quit )   ***");
  EXPECT_EQ(Page(0).cursorRow, 17);
  EXPECT_EQ(Page(0).cursorColumn, 1);
  for (std::size_t page : {1u, 2u}) {
    const ScreenModel& shot = Page(page);
    EXPECT_EQ(TrimmedRow(shot, shot.cursorRow), std::string(kContinuePrompt.substr(0, 72))) << page;
    EXPECT_EQ(shot.cursorColumn, 74) << page;
  }
}

// --- ascendant, oppositions and conjunctions -----------------------------------

TEST_F(LaterPagesTest, AscendantDegreesAndSign) {
  const struct {
    float ascendant;
    const char* degrees;
    int sign;
  } cases[] = {
      {0.0f, "  0.0", 1},     {30.0f, " 30.0", 1}, {30.5f, " 30.5", 2},
      {359.96f, "360.0", 12}, {90.0f, " 90.0", 3},
  };
  for (const auto& c : cases) {
    horoscope.chart.ascendant = c.ascendant;
    ASSERT_EQ(RunPage(AscendantPage, {" "}), PageOutcome::next);
    const ScreenModel& page = Page(0);
    EXPECT_EQ(TrimmedRow(page, 6),
              std::string("           The degrees of your ascendant = ") + c.degrees);
    EXPECT_EQ(TrimmedRow(page, 8),
              " The degrees of your ascendant indicate your Ascendant Sign is " +
                  std::string(SignName(c.sign)) + ".");
    // Three interpretation lines, double-spaced, under a thirteen-blank indent.
    for (int line = 1; line <= 3; ++line) {
      EXPECT_EQ(TrimmedRow(page, 11 + 2 * line),
                std::string(13, ' ') + std::string(ascendantTexts[c.sign][line]));
      EXPECT_EQ(TrimmedRow(page, 12 + 2 * line), "");
    }
    EXPECT_EQ(TrimmedRow(page, 19), "");
    EXPECT_EQ(TrimmedRow(page, 20), "");
    EXPECT_EQ(TrimmedRow(page, 21),
              "                   ***    Press any key to continue ( Q to Quit )    ***");
  }
}

TEST_F(LaterPagesTest, NoPairsGivesTheClosingLineAtOnce) {
  ASSERT_EQ(RunPage(OppositionsConjunctionsPage, {" "}), PageOutcome::next);
  const ScreenModel& page = Page(0);
  EXPECT_EQ(TrimmedRow(page, 2), "           Ascendant, Oppositions, Conjunctions for Ada Example");
  EXPECT_EQ(TrimmedRow(page, 3), "           Birthdate =  21  March  1950  @ 9:05 EST");
  EXPECT_EQ(TrimmedRow(page, 4),
            " Given below are any oppositions or conjunctions of Sun, Moon and");
  EXPECT_EQ(TrimmedRow(page, 9), " Earth and the bodies are less than 5 degrees apart.");
  EXPECT_EQ(TrimmedRow(page, 10), "");
  EXPECT_EQ(TrimmedRow(page, 11), " For some Horoscopes there are no Oppositions or Conjunctions.");
  EXPECT_EQ(TrimmedRow(page, 25), std::string(kContinuePrompt.substr(0, 72)));
}

TEST_F(LaterPagesTest, PairsInPairOrderOppositionsFirst) {
  // Mars 10 / Saturn 190 and Jupiter 50 / Moon 230 oppose; Mercury 100 and
  // the Sun 102 are conjunct; no other pair is within reach.
  Longitudes({100, 130, 10, 50, 190, 160, 265, 300, 102, 230});
  ASSERT_EQ(RunPage(OppositionsConjunctionsPage, {" "}), PageOutcome::next);
  const ScreenModel& page = Page(0);
  EXPECT_EQ(TrimmedRow(page, 11), " Mars and Saturn are in Opposition");
  EXPECT_EQ(TrimmedRow(page, 12), "     " + std::string(oppositionTexts[kMars][kSaturn]));
  EXPECT_EQ(TrimmedRow(page, 13), " Jupiter and Moon are in Opposition");
  EXPECT_EQ(TrimmedRow(page, 14), "     " + std::string(oppositionTexts[kJupiter][kMoon]));
  EXPECT_EQ(TrimmedRow(page, 15), " Mercury and Sun are in Conjunction");
  EXPECT_EQ(TrimmedRow(page, 16), "    Creative powers are best with this conjunction.");
  EXPECT_EQ(TrimmedRow(page, 17), " For some Horoscopes there are no Oppositions or Conjunctions.");
}

TEST_F(LaterPagesTest, ManyPairsScrollAndThePromptKeepsRow25) {
  // All ten bodies together: 45 conjunctions, 90 lines.
  Longitudes({100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
  ASSERT_EQ(RunPage(OppositionsConjunctionsPage, {" "}), PageOutcome::next);
  const ScreenModel& page = Page(0);
  EXPECT_EQ(TrimmedRow(page, 21), " Sun and Moon are in Conjunction");
  EXPECT_EQ(TrimmedRow(page, 23), " For some Horoscopes there are no Oppositions or Conjunctions.");
  EXPECT_EQ(TrimmedRow(page, 24), "");
  EXPECT_EQ(TrimmedRow(page, 25), std::string(kContinuePrompt.substr(0, 72)));
  EXPECT_EQ(page.cursorRow, 25);
}

// --- table of aspects ----------------------------------------------------------

TEST_F(LaterPagesTest, AspectCodesAtTheirCells) {
  // Sun 10 / Moon 190: Op; Sun 10 / Mercury 14: Co; Venus 50 / Pluto 95: Ss;
  // Venus 50 / Mars 102: 52 degrees, no aspect.
  Longitudes({14, 50, 102, 200, 230, 250, 275, 95, 10, 190});
  ASSERT_EQ(RunPage(AspectTablePage, {" "}), PageOutcome::next);
  const ScreenModel& page = Page(0);
  const auto cell = [&](int row, int column) {
    return std::string{static_cast<char>(page.At(row, column).ch),
                       static_cast<char>(page.At(row, column + 1).ch)};
  };
  EXPECT_EQ(cell(4, 15), "Op");
  EXPECT_EQ(cell(4, 21), "Co");
  EXPECT_EQ(cell(10, 63), "Ss");
  EXPECT_EQ(cell(10, 33), "- ");
  // The degree sign of the legend is the PC character 0xF8.
  EXPECT_EQ(page.At(22, 18).ch, 0xF8);
  EXPECT_EQ(
      TrimmedRow(page, 23),
      " Tr=Trine(120\xF8)  Qu=Quincunx(150\xF8)  Op=Opposition(180\xF8) [\xF8=degrees separation]");
  EXPECT_EQ(TrimmedRow(page, 24),
            "                     ***  Press any key to continue  ( Q to Quit ) ***");
}

TEST_F(LaterPagesTest, EveryCellHoldsItsPlaceholder) {
  // All bodies together: every pair is "Co", and no placeholder hyphen of
  // the grid is left uncovered.
  Longitudes({100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
  ASSERT_EQ(RunPage(AspectTablePage, {"q"}), PageOutcome::quit);
  const ScreenModel& page = Page(0);
  int codes = 0;
  for (int row = 4; row <= 20; ++row) {
    for (int column = 1; column <= 80; ++column) {
      EXPECT_NE(page.At(row, column).ch, '-') << row << ", " << column;
      if (page.At(row, column).ch == 'C' && page.At(row, column + 1).ch == 'o') ++codes;
    }
  }
  EXPECT_EQ(codes, 45);
  EXPECT_TRUE(IsBlank(Screen()));
}

// --- table of houses and the closing question ----------------------------------

TEST_F(LaterPagesTest, HouseContentsWithStrictBoundsAndAcrossZero) {
  // Latitude 0, sidereal time 0, ascendant 90 (cusps 90.0, 117.9, ...).
  // Sun 10: house 10 both ways. Moon 359: Placidus house 9 (327.8 to 0.0),
  // equal house 9 (330 to 360). Mercury exactly on cusp 1 in both systems:
  // in no house. Venus 61: Placidus house 11 (32.2 to 62.1), equal house 12
  // (60 to 90). Pluto 330.5 joins the Moon in house 9 both ways.
  Longitudes({90, 61, 200, 250, 280, 300, 320, 330.5, 10, 359});
  ASSERT_TRUE(Run(HouseTablePage, {"Q"}));
  const ScreenModel& page = Page(0);
  EXPECT_EQ(TrimmedRow(page, 2), "          Table of Houses for Ada Example");
  EXPECT_EQ(TrimmedRow(page, 7), "   1     90.0  30.0 Gem     90.0  30.0 Gem     -");
  EXPECT_EQ(TrimmedRow(page, 15), "   9    327.8  27.8 Aqu    330.0  30.0 Aqu    MO PL  - mo pl");
  EXPECT_EQ(TrimmedRow(page, 16), "   10     0.0   0.0 Ari    360.0  30.0 Psc    SU  - su");
  EXPECT_EQ(TrimmedRow(page, 17), "   11    32.2   2.2 Tau     30.0  30.0 Ari    VE  -");
  EXPECT_EQ(TrimmedRow(page, 18), "   12    62.1   2.1 Gem     60.0  30.0 Tau     - ve");
  EXPECT_EQ(TrimmedRow(page, 21), "                 ***    Press any key to continue.    ***");
  // Q is just a key here: the page ends with a cleared screen.
  EXPECT_TRUE(IsBlank(Screen()));
}

TEST_F(LaterPagesTest, BeyondLatitude66TheNoticeAndAtOnceTheQuestion) {
  horoscope.birth.latitude = 70;
  ReportEnd end = ReportEnd::quit;
  ASSERT_TRUE(Run(
      [&](const Report& report) {
        HouseTablePage(report);
        end = ClosingQuestion();
      },
      {"n", "\r"}));
  // The first key read is the question's: the notice waits for nothing.
  const ScreenModel& page = Page(0);
  EXPECT_GOLDEN("report2_houses_latitude70", page);
  EXPECT_EQ(TrimmedRow(page, 2), " Houses not meaningful for latitudes > 66 degrees.");
  EXPECT_EQ(TrimmedRow(page, 8),
            "              Do you wish to do another Horoscope (enter Y or N)");
  EXPECT_EQ(end, ReportEnd::noMore);
}

TEST_F(LaterPagesTest, OnlyYOrSmallYBringsTheMenuBack) {
  const struct {
    const char* typed;
    ReportEnd end;
  } cases[] = {{"Y", ReportEnd::another},  {"y", ReportEnd::another}, {"  y  ", ReportEnd::another},
               {"N", ReportEnd::noMore},   {"n", ReportEnd::noMore},  {"yes", ReportEnd::noMore},
               {"YES", ReportEnd::noMore}, {"", ReportEnd::noMore},   {"q", ReportEnd::noMore}};
  for (const auto& c : cases) {
    script = ScriptedBackend();
    script.PushText(c.typed);
    script.Push("\r");
    SetConsoleBackend(&script);
    ClearScreen();
    EXPECT_EQ(ClosingQuestion(), c.end) << '"' << c.typed << '"';
    EXPECT_EQ(TrimmedRow(script.snapshots().at(0), 5),
              "              Do you wish to do another Horoscope (enter Y or N)");
  }
}

}  // namespace
