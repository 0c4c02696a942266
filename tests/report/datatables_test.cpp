// The astronomical data pages on a chart filled by hand: bodies on sign
// boundaries and outside 0..360, the Moon's orbit on the heliocentric page.
#include <cmath>
#include <limits>

#include "report_fixture.h"

namespace {

class DataTables : public ReportFixture {
 protected:
  // Mercury at 0, Venus at 360, Mars below 0, Pluto above 360, Neptune on
  // the Capricornus/Aquarius boundary, the Sun at 60 and the Moon at 30.
  void BoundaryChart() {
    SampleSubject();
    horoscope.birth.name = "Boundary Chart      ";
    Longitudes({0, 360, -0.5, 45.25, 200, 250.123, 300, 361, 60, 30});
    const float distances[] = {1.2345678f, 0.5f,  2,     5.1f,    9.5f,
                               19.2f,      30.1f, 40.2f, 1.0167f, 0.0025f};
    for (int body = 1; body <= kBodies; ++body)
      horoscope.chart.geoDistance[body] = distances[body - 1];
    horoscope.chart.julianDay = 2433352.5625;
  }
};

TEST_F(DataTables, BoundariesOnWheelAndGeocentricTable) {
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
    const char* sign;     // columns 49 to 64
    const char* degrees;  // columns 65 to 73
  };
  const Case cases[] = {
      {9, "Gemini ", " 30.0 Tau"},   // Sun at 60
      {10, "Taurus ", " 30.0 Ari"},  // Moon at 30
      {11, "Aries ", "  0.0 Ari"},   // Mercury at 0
      {12, "Pisces ", " 30.0 Psc"},  // Venus at 360
      {13, " ", ""},                 // Mars below 0: no sign, no degrees
      {18, " ", ""},                 // Pluto above 360, the last row
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RowText(table, c.row, 49, 16), (c.sign + std::string(16, ' ')).substr(0, 16))
        << c.row;
    EXPECT_EQ(RowText(table, c.row, 65, 16), (c.degrees + std::string(16, ' ')).substr(0, 16))
        << c.row;
  }
  // The notes keep their rows below a last row left open.
  EXPECT_EQ(RowText(table, 19), Padded(""));
  EXPECT_EQ(RowText(table, 20), Padded(""));
  EXPECT_EQ(RowText(table, 21),
            " Longitudes are in degrees. Distances in AU (1 AU = 149.6 million km           )");
}

TEST_F(DataTables, UnusableLongitudesKeepTheTableShape) {
  // What an absurd typed date can leave in the record: no body has a sign.
  SampleSubject();
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  Longitudes({nan, inf, -inf, 1e300, -1e300, 720, nan, nan, nan, nan});
  EXPECT_FALSE(DriveReport({" ", " ", " "}));
  ASSERT_EQ(script.snapshots().size(), 4u);
  const ScreenModel& table = Page(3);
  const char* names[] = {"Sun",     "Moon",   "Mercury", "Venus",   "Mars",
                         "Jupiter", "Saturn", "Uranus",  "Neptune", "Pluto"};
  for (int row = 9; row <= 18; ++row) {
    const std::string text = RowText(table, row);
    EXPECT_EQ(text.substr(4, 12).find(names[row - 9]), 0u) << text;
    EXPECT_EQ(text.substr(48), std::string(32, ' ')) << text;  // no sign, no degrees
  }
  EXPECT_EQ(RowText(table, 21),
            " Longitudes are in degrees. Distances in AU (1 AU = 149.6 million km           )");
  const Report report = MakeReport();
  for (int body = 1; body <= kBodies; ++body) EXPECT_EQ(report.bodySignIndex[body], 0) << body;
}

TEST_F(DataTables, DegreesInSignColumnTakesTheFirstMatch) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    float longitude;
    const char* written;  // columns 65 to 73; "" when the row is left open
  };
  const Case cases[] = {
      {0, "  0.0 Ari"},      {-0.0f, "  0.0 Ari"},   {29.96f, " 30.0 Ari"},  {30, " 30.0 Ari"},
      {30.04f, "  0.0 Tau"}, {200.25f, " 20.3 Lib"}, {359.99f, " 30.0 Psc"}, {360, " 30.0 Psc"},
      {-0.01f, ""},          {360.01f, ""},          {std::nanf(""), ""},    {kInf, ""},
      {-kInf, ""},
  };
  for (const Case& c : cases) {
    ClearScreen();
    TabTo(50);
    const bool ended = DegreesInSignColumn(c.longitude);
    const bool written = *c.written != '\0';
    EXPECT_EQ(ended, written) << c.longitude;
    EXPECT_EQ(RowText(Screen(), 1, 1, 80), Padded(std::string(64, ' ') + c.written)) << c.longitude;
    EXPECT_EQ(Screen().cursorRow, written ? 2 : 1) << c.longitude;
    EXPECT_EQ(Screen().cursorColumn, written ? 1 : 50) << c.longitude;
  }
}

TEST_F(DataTables, HeliocentricPageShowsTheMoonOrbit) {
  BoundaryChart();
  horoscope.chart.centuries = 0;
  horoscope.chart.earthEccentricity = 0.01675104;
  horoscope.chart.earthHelioLongitude = 284.5;
  horoscope.chart.helioDistance[kMoon] = 0.98;
  CompleteChart();
  const Report report = MakeReport();
  EXPECT_FALSE(Drive({" "}, [&report] {
    ClearScreen();
    HeliocentricTablePage(report);
    HeliocentricTablePage(report);
  }));
  EXPECT_NEAR(horoscope.chart.nodeLongitude[kMoon], 259.183275, 1e-12);
  EXPECT_EQ(horoscope.chart.eccentricity[kMoon], 0.05490000173449516);
  EXPECT_EQ(horoscope.chart.inclination[kMoon], 5.14532995223999);
  ASSERT_EQ(script.snapshots().size(), 2u);
  const ScreenModel& page = Page(1);
  struct Item {
    int row, column;
    const char* text;
  };
  const Item items[] = {
      {9, 1, " Sun "},         {9, 10, "  N.A. "},      {9, 23, "  N.A. "},
      {9, 38, "  0.01675  "},  {9, 51, "0.0 "},         {9, 67, "0.0 "},
      {10, 1, " Moon "},       {10, 10, "284.50000  "}, {10, 21, "  0.98000        "},
      {10, 38, "  0.05490  "}, {10, 49, "  5.14533  "}, {10, 65, "259.1833       "},
  };
  for (const Item& item : items) {
    EXPECT_EQ(RowText(page, item.row, item.column, std::string_view(item.text).size()), item.text)
        << item.row << ", " << item.column;
  }
  // Shown twice, the page is the same.
  EXPECT_EQ(ScreenText(Page(0), 25), ScreenText(page, 25));
}

TEST_F(DataTables, MoonNodeIsReducedToOneTurn) {
  for (const double centuries : {0.0, 0.765, -1.0, 3.5, -20.0, 1e3}) {
    SampleSubject();
    horoscope.chart.centuries = centuries;
    CompleteChart();
    const double raw =
        259.183275 - 1934.1419677734375 * centuries + 0.0020779999904334545 * centuries * centuries;
    const double node = horoscope.chart.nodeLongitude[kMoon];
    EXPECT_GE(node, 0) << centuries;
    EXPECT_LT(node, 360) << centuries;
    const double turns = (raw - node) / 360;
    EXPECT_NEAR(turns, std::round(turns), 1e-9) << centuries;
  }
}

}  // namespace
