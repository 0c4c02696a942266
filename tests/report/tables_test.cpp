// The report's preparation: the wheel table and sign index with their
// boundary rules, the sidereal split, the time texts, the notice line, and
// table look-ups that never read outside a table.
#include <cmath>
#include <limits>

#include "report_fixture.h"

namespace {

using ReportTablesTest = ReportFixture;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The signs whose wheel cells hold the symbol, in sign order.
std::vector<int> SignsHolding(const ReportTables& report, const std::string& symbol) {
  std::vector<int> signs;
  for (int sign = 1; sign <= 12; ++sign) {
    for (int slot = 1; slot <= kBodies; ++slot) {
      if (report.wheelCells[slot][sign] == symbol) signs.push_back(sign);
    }
  }
  return signs;
}

TEST_F(ReportTablesTest, SignBoundaries) {
  struct Case {
    double longitude;
    std::vector<int> wheelSigns;
    float signIndex;  // 0: no sign found
  };
  const Case cases[] = {
      {0, {1}, 1},        {15.5, {1}, 1},      {30, {1, 2}, 2},   {60, {2, 3}, 3},
      {59.99999, {2}, 2}, {330, {11, 12}, 12}, {359.9, {12}, 12}, {360, {12}, 12},
      {-0.0001, {}, 0},   {360.0001, {}, 0},   {kNaN, {}, 0},
  };
  for (const Case& c : cases) {
    Longitudes({100, 100, c.longitude, 100, 100, 100, 100, 100, 100, 100});
    const Report report = MakeReport();
    EXPECT_EQ(SignsHolding(report, "Ma"), c.wheelSigns) << c.longitude;
    EXPECT_EQ(report.bodySignIndex[kMars], c.signIndex) << c.longitude;
  }
}

TEST_F(ReportTablesTest, SlotsFollowBodyOrder) {
  // Mercury, Venus and the Sun in Leo; everything else in Aries.
  Longitudes({130, 125, 1, 2, 3, 4, 5, 6, 140, 7});
  const Report first = MakeReport();
  EXPECT_EQ(first.wheelCells[1][5], "Me");
  EXPECT_EQ(first.wheelCells[2][5], "Ve");
  EXPECT_EQ(first.wheelCells[3][5], "Su");
  EXPECT_EQ(first.wheelCells[4][5], "");
  const char* aries[] = {"", "Ma", "Ju", "Sa", "Ur", "Ne", "Pl", "Mo", ""};
  for (int slot = 1; slot <= 8; ++slot) EXPECT_EQ(first.wheelCells[slot][1], aries[slot]);

  // All ten bodies in one sign fill slots 1 to 10 in BodyIndex order.
  Longitudes({200, 201, 202, 203, 204, 205, 206, 207, 208, 209});
  const Report report = MakeReport();
  for (int body = 1; body <= kBodies; ++body) {
    EXPECT_EQ(report.wheelCells[body][7], report.bodySymbols[body]);
    EXPECT_EQ(report.bodySignIndex[body], 7);
  }
  EXPECT_EQ(SignsHolding(report, "Me"), std::vector<int>{7});
}

TEST_F(ReportTablesTest, TimeTextsAndSiderealSplit) {
  struct Case {
    float hour, minute;
    const char* hourText;
    const char* minuteText;
  };
  const Case cases[] = {
      {9, 0, "9", "00"},
      {9, 7, "9", "07"},
      {14, 30, "14", "30"},
      {0, 59, "0", "59"},
  };
  for (const Case& c : cases) {
    horoscope.birth.hour = c.hour;
    horoscope.birth.minute = c.minute;
    const Report report = MakeReport();
    EXPECT_EQ(report.hourText, c.hourText);
    EXPECT_EQ(report.minuteText, c.minuteText);
  }
  // The 1976 chart's sidereal time, 4.3481975 hours: 4 h 20.891848 min, the
  // header's "4 HR 20 MN".
  horoscope.chart.localSiderealTime = 4.3481975f;
  const Report report = MakeReport();
  EXPECT_EQ(report.siderealHours, 4.0f);
  EXPECT_EQ(report.siderealMinutes, 20.891848f);
}

TEST_F(ReportTablesTest, NoticeIsWrittenOverTheScreen) {
  for (int row = 1; row <= 24; ++row) WriteTextLine(std::string(80, 'x'));
  WriteReportNotice();
  const std::string notice =
      "                    Output Now Printing                               ";
  ASSERT_EQ(notice.size(), 70u);
  EXPECT_EQ(RowText(Screen(), 22), notice + std::string(10, 'x'));
  EXPECT_EQ(RowText(Screen(), 21), std::string(80, 'x'));
  EXPECT_EQ(RowText(Screen(), 23), std::string(80, 'x'));
}

TEST_F(ReportTablesTest, LookupsRoundThenStayInsideTheTable) {
  const Report report = MakeReport();
  struct Case {
    double index;
    const char* month;
    const char* zone;
  };
  const Case cases[] = {
      {1, "January", "GMT"},
      {3, "March", "EDT"},
      {9, "September", "PDT"},
      {9.4, "September", "PDT"},
      {9.6, "October", ""},
      {12.4, "December", ""},
      {12.6, "", ""},
      {0.4, "", ""},
      {0, "", ""},
      {-3, "", ""},
      {1e30, "", ""},
      {-1e30, "", ""},
      {kNaN, "", ""},
      {std::numeric_limits<double>::infinity(), "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TableEntry(report.monthNames, c.index), c.month) << c.index;
    EXPECT_EQ(TableEntry(report.zoneNames, c.index), c.zone) << c.index;
  }
}

}  // namespace
