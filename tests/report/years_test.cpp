// Births outside the 1900s through the whole report: 2001 and 1850 as
// pages, and the ends of what the year field holds, 0000 and 9999, kept
// finite and inside the layout every page has for a chart of 1976.
#include <algorithm>

#include "report_fixture.h"

namespace {

struct YearChart {
  const char* golden;  // prefix of the golden pages
  BirthData birth;
  bool everyDataPage;  // else the header and the geocentric table only
};

BirthData Birth(float zone, float hour, float minute, float day, float month, float year,
                float latitude, float longitude, const char* name) {
  std::string text = name;
  text.resize(20, ' ');
  BirthData birth;
  birth.zone = zone, birth.hour = hour, birth.minute = minute, birth.day = day;
  birth.month = month, birth.year = year, birth.latitude = latitude, birth.longitude = longitude;
  birth.name = text;
  return birth;
}

const YearChart kCharts[] = {
    {"report_2001", Birth(2, 8, 45, 15, 1, 2001, 40.7f, 74.0f, "Born in 2001"), true},
    {"report_1850", Birth(1, 14, 0, 1, 6, 1850, 51.5f, 0.1f, "Born in 1850"), true},
    {"report_0000", Birth(1, 12, 0, 1, 1, 0, 31.8f, -35.2f, "Year Zero"), false},
    // The Sun a little below 0 before the final normalisation: 359.2 Pisces.
    {"report_9999", Birth(1, 0, 0, 19, 3, 9999, 40, 75, "Year 9999"), false},
};

// Header, the two wheel halves, three data pages, three readings, the
// ascendant, the pairs, the aspects and the houses each take a key; then
// the closing question.
std::vector<std::string> WholeReportKeys() {
  std::vector<std::string> keys(13, " ");
  keys.insert(keys.end(), {"n", "\r"});
  return keys;
}

// Pages whose rows do not depend on the chart: the header, the wheel, the
// data pages, the aspects and the houses.
constexpr std::size_t kFixedPages[] = {0, 1, 2, 3, 4, 5, 11, 12};

class Years : public ReportFixture {
 protected:
  // The pages of a whole report for the birth data.
  std::vector<ScreenModel> WholeReport(const BirthData& birth) {
    horoscope.birth = birth;
    horoscope.chart = computeChart(birth);
    EXPECT_TRUE(DriveReport(WholeReportKeys()));
    EXPECT_EQ(reportEnd, ReportEnd::noMore);
    return script.snapshots();
  }
  // The last row with any text on it: a row that ran past its width would
  // push it down.
  static int LastTextRow(const ScreenModel& page) {
    for (int row = 25; row >= 1; --row) {
      for (int column = 1; column <= kScreenColumns; ++column) {
        if (page.At(row, column).ch != ' ') return row;
      }
    }
    return 0;
  }
};

TEST_F(Years, WholeReportStaysFiniteAndInItsLayout) {
  const std::vector<ScreenModel> reference =
      WholeReport(Birth(3, 10, 30, 4, 7, 1976, 40, 75, "Independence Day"));
  EXPECT_GOLDEN("report_1976_geocentric", reference.at(3));
  ASSERT_EQ(reference.size(), 15u);
  for (const YearChart& c : kCharts) {
    SCOPED_TRACE(c.golden);
    const std::vector<ScreenModel> pages = WholeReport(c.birth);
    ASSERT_EQ(pages.size(), reference.size());
    for (std::size_t page = 0; page < pages.size(); ++page) {
      const std::string text = ScreenText(pages[page], 25);
      EXPECT_EQ(text.find("NaN"), std::string::npos) << "page " << page;
      EXPECT_EQ(text.find("Inf"), std::string::npos) << "page " << page;
    }
    for (const std::size_t page : kFixedPages) {
      EXPECT_EQ(LastTextRow(pages[page]), LastTextRow(reference[page])) << "page " << page;
    }
    // Every body has its sign: on the wheel, and in the geocentric table's
    // last column (rows 9 to 18).
    const Report report = MakeReport();
    for (int body = 1; body <= kBodies; ++body) {
      EXPECT_GE(report.bodySignIndex[body], 1) << body;
      EXPECT_LE(report.bodySignIndex[body], 12) << body;
    }
    for (int row = 9; row <= 18; ++row) {
      std::string sign;
      for (int column = 71; column <= 73; ++column) {
        sign += static_cast<char>(pages[3].At(row, column).ch);
      }
      EXPECT_NE(std::find(signAbbreviations.begin() + 1, signAbbreviations.end(), sign),
                signAbbreviations.end())
          << "row " << row << ": " << sign;
    }
  }
}

// The birth line shows a whole year 0 to 9999 with the four digits the form
// holds it in; any other number as its plain form.
TEST_F(Years, BirthLineYear) {
  struct Case {
    float year;
    const char* shown;
  } const cases[] = {{1976, " 1976 "}, {2001, " 2001 "},  {850, " 0850 "}, {5, " 0005 "},
                     {0, " 0000 "},    {9999, " 9999 "},  {195, " 0195 "}, {19.5f, " 19.5 "},
                     {-5, "-5 "},      {12345, " 12345 "}};
  for (const Case& c : cases) {
    SampleSubject();
    horoscope.birth.year = c.year;
    EXPECT_FALSE(DriveReport({}));
    const std::string line = std::string("Birthdate =  12  March ") + c.shown + " @ 9:05 EST";
    EXPECT_NE(ScreenText(Page(0), 25).find(line), std::string::npos) << c.year;
  }
}

// The pages that show the date and the sky's figures, as goldens.
TEST_F(Years, DateAndDataPages) {
  const char* pageNames[] = {"header",     "wheel_upper",  "wheel_lower",
                             "geocentric", "heliocentric", "moonphase"};
  for (const YearChart& c : kCharts) {
    const std::vector<ScreenModel> pages = WholeReport(c.birth);
    ASSERT_GE(pages.size(), std::size(pageNames));
    for (std::size_t page = 0; page < std::size(pageNames); ++page) {
      if (!c.everyDataPage && page != 0 && page != 3) continue;
      EXPECT_GOLDEN(std::string(c.golden) + "_" + pageNames[page], pages[page]);
    }
  }
}

}  // namespace
