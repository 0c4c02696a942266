// The astronomical data pages on a chart filled by hand: bodies on sign
// boundaries and outside 0..360, the Moon's orbit written by the
// heliocentric page.
#include "report1_fixture.h"

namespace {

class Report1DataTables : public ReportFixture {
 protected:
  // Mercury at 0, Venus at 360, Mars below 0, Pluto above 360, Neptune on
  // the Capricornus/Aquarius boundary, the Sun at 60 and the Moon at 30.
  static void BoundaryChart() {
    SampleSubject();
    shared.birth.name = "Boundary Chart      ";
    Longitudes({0, 360, -0.5, 45.25, 200, 250.123, 300, 361, 60, 30});
    const float distances[] = {1.2345678f, 0.5f, 2, 5.1f, 9.5f, 19.2f, 30.1f, 40.2f, 1.0167f, 0.0025f};
    for (int body = 1; body <= kBodies; ++body) shared.chart.geoDistance[body] = distances[body - 1];
    shared.chart.julianDay = 2433352.5625;
  }
};

TEST_F(Report1DataTables, BoundariesOnWheelAndGeocentricTable) {
  BoundaryChart();
  EXPECT_FALSE(DriveReport({" ", " ", " "}));
  ASSERT_EQ(script.snapshots().size(), 4u);
  EXPECT_GOLDEN("report_wheel_upper_boundaries", Page(1));
  EXPECT_GOLDEN("report_wheel_lower_boundaries", Page(2));
  const ScreenModel& table = Page(3);
  EXPECT_GOLDEN("report_geocentric_boundaries", table);

  // Sign column from the higher sign, degrees column from the lower one.
  struct Case {
    int row;
    const char* sign;     // at column 49
    const char* degrees;  // from column 65
  };
  const Case cases[] = {
      {9, "Gemini ", " 30.0 Tau"},  // Sun at 60
      {10, "Taurus ", " 30.0 Ari"},  // Moon at 30
      {11, "Aries ", "   0.0 Ari"},  // Mercury at 0
      {12, "Pisces ", " 30.0 Psc"},  // Venus at 360
      {13, " ", ""},                 // Mars below 0: no sign, no degrees
      {18, " ", ""},                 // Pluto above 360, the last row
  };
  for (const Case& c : cases) {
    const std::string row = Row(table, c.row);
    EXPECT_EQ(row.substr(48, 16), Padded(c.sign).substr(0, 16)) << c.row;
    const std::string degrees = std::string(c.degrees);
    EXPECT_EQ(row.substr(80 - 16), Padded(std::string(64 - 64, ' ') + degrees).substr(0, 16))
        << c.row;
  }
  // The notes keep their rows below a last row left open.
  EXPECT_EQ(Row(table, 19), Padded(""));
  EXPECT_EQ(Row(table, 20), Padded(""));
  EXPECT_EQ(Row(table, 21),
            " Longitudes are in degrees. Distances in AU (1 AU = 149.6 million km           )");
}

TEST_F(Report1DataTables, HeliocentricPageWritesTheMoonOrbit) {
  BoundaryChart();
  shared.chart.centuries = 0;
  shared.chart.earthEccentricity = 0.01675104;
  shared.chart.earthHelioLongitude = 284.5;
  shared.chart.helioDistance[kMoon] = 0.98;
  EXPECT_FALSE(Drive({" "}, [] {
    PrepareReportTables();
    ClearScreen();
    HeliocentricTablePage();
    HeliocentricTablePage();
  }));
  EXPECT_EQ(shared.chart.nodeLongitude[kMoon], 259.183275);
  EXPECT_EQ(shared.chart.eccentricity[kMoon], 0.05490000173449516);
  EXPECT_EQ(shared.chart.inclination[kMoon], 5.14532995223999);
  ASSERT_EQ(script.snapshots().size(), 2u);
  const ScreenModel& page = Page(1);
  EXPECT_GOLDEN("report_heliocentric_fixture", page);
  EXPECT_EQ(Row(page, 9), Padded(" Sun         N.A.         N.A.         0.01675    0.0             0.0"));
  EXPECT_EQ(Row(page, 10), Padded(" Moon    284.50000    0.98000          0.05490    5.14533       259.1833"));
  // Shown twice, the page is the same.
  EXPECT_EQ(ScreenText(Page(0), 25), ScreenText(page, 25));
}

TEST_F(Report1DataTables, MoonNodeIsReducedToOneTurn) {
  struct Case {
    double centuries;
    double node;  // degrees, 0..360
  };
  const Case cases[] = {{0.765, 259.183275 - 1934.1419677734375 * 0.765 +
                                    0.0020779999904334545 * 0.765 * 0.765 + 5 * 360},
                        {-1, 259.183275 + 1934.1419677734375 + 0.0020779999904334545 - 6 * 360}};
  for (const Case& c : cases) {
    SampleSubject();
    shared.chart.centuries = c.centuries;
    Drive({" "}, [] { HeliocentricTablePage(); });
    EXPECT_NEAR(shared.chart.nodeLongitude[kMoon], c.node, 1e-9) << c.centuries;
  }
}

}  // namespace
