// The chart wheel read back from its SVG: no two texts overlap, however the
// bodies crowd; the places, signs, cusps, axes and aspects it shows are the
// chart's; the document is well-formed XML.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <limits>
#include <random>
#include <set>
#include <tuple>

#include "picture/picture.h"
#include "picture/svg_reading.h"
#include "report/report.h"
#include "support/birth.h"

namespace {

// The point every angle is measured about: LongitudeAt takes angles around it, the ascendant's
// axis line must end more than 300 to its left and within 0.1 of its height, and the zodiac test
// splits sign labels above and below kCentreY.
constexpr double kCentreX = 450, kCentreY = 530;
constexpr double kPi = 3.14159265358979323846;

// From the title-block test, arguments two to six are hour, minute, day, month and year, followed
// by latitude, longitude and name; a longitude of -85.32 there is written 85°19′ E, so the 75 here
// lies west.
const BirthData kIndependence = Birth(3, 10, 30, 4, 7, 1976, 40, 75, "Independence Day");

// A chart whose bodies stand where a test puts them, its aspects computed
// anew from those places.
ChartRecord WithLongitudes(const BirthData& birth, const std::array<double, kBodies>& places) {
  // The computed chart keeps its ascendant and house cusps; only the body longitudes are replaced,
  // indexed from 1, so places[0] goes to body 1.
  ChartRecord chart = computeChart(birth);
  for (int b = 1; b <= kBodies; ++b) chart.geoLongitude[b] = places[b - 1];
  // Aspects are worked out again after the overwrite, or the grid would still hold the computed
  // chart's aspects and disagree with the places drawn.
  ComputeAspects(chart);
  return chart;
}

// Longitude (degrees) of an SVG point, the ascendant on the left and the
// zodiac counter-clockwise.
double LongitudeAt(double x, double y, double ascendant) {
  // SVG y grows downward, so centre minus y makes theta the usual angle counter-clockwise from the
  // right, in -180..180. Subtracting 180 sets a point straight left of the centre at the
  // ascendant; adding 720 keeps fmod's argument positive. A point straight below the centre has
  // theta -90, giving ascendant + 90.
  const double theta = std::atan2(kCentreY - y, x - kCentreX) * 180 / kPi;
  return std::fmod(theta - 180 + ascendant + 720, 360);
}

// remainder reduces a - b to -180..180 and fabs takes the shorter way round: 359 and 1 give
// remainder(358, 360) = -2, so 2.
double AngleApart(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

// Every pair of text boxes apart, every box on the canvas.
void ExpectNoOverlap(const std::string& svg, const std::string& what) {
  // Only text elements are measured; lines and other shapes may cross labels.
  std::vector<Box> boxes;
  for (const Element& e : Elements(svg)) {
    if (e.tag == "text") boxes.push_back(TextBox(e));
  }
  // The floor of 60 texts keeps a broken or near-empty SVG from passing with nothing to compare.
  ASSERT_GT(boxes.size(), 60u) << what;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const Box& a = boxes[i];
    // The canvas is taken as 900 by 1020.
    EXPECT_TRUE(a.left >= 0 && a.right <= 900 && a.top >= 0 && a.bottom <= 1020)
        << what << ": " << a.what << " leaves the canvas";
    // Each unordered pair is checked once, starting at i + 1.
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      EXPECT_FALSE(Overlap(a, boxes[j])) << what << ": " << a.what << " meets " << boxes[j].what;
    }
  }
}

// The ten longitudes, six decimals each, added to a failure message so a random chart that fails
// can be rebuilt.
std::string Places(const ChartRecord& chart) {
  std::string text;
  for (int b = 1; b <= kBodies; ++b) text += " " + std::to_string(chart.geoLongitude[b]);
  return text;
}

TEST(Wheel, NoTwoTextsOverlapInCrowdedCharts) {
  struct Case {
    const char* what;
    std::array<double, kBodies> places;
  };
  // Places are in body order 1 to kBodies. The cases pile bodies on one point, on multiples of 30,
  // across the 0/360 join, where 0 and 360 name the same point, and next to the horizon and
  // meridian, where axis labels also stand.
  const Case cases[] = {
      {"a stellium of five within 10 degrees",
       {100, 102.5, 105, 107.5, 110, 200, 250, 300, 20, 160}},
      {"all ten within 12 degrees", {40, 41, 42, 43, 44, 46, 48, 49, 50, 52}},
      {"all ten on one point", {77, 77, 77, 77, 77, 77, 77, 77, 77, 77}},
      {"on sign boundaries", {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}},
      {"on boundaries, in pairs", {30, 30, 60, 60, 90, 90, 0, 360, 330, 330}},
      {"a stellium across 0 degrees", {355, 357, 359, 0, 1, 3, 5, 120, 240, 180}},
      {"two groups that meet", {10, 12, 14, 16, 18, 22, 24, 26, 28, 30}},
      {"evenly all round", {0, 36, 72, 108, 144, 180, 216, 252, 288, 324}},
      {"by the ascendant and the midheaven", {159, 160, 161, 70, 71, 72, 73, 250, 251, 340}},
  };
  for (const Case& c : cases) {
    const ChartRecord chart = WithLongitudes(kIndependence, c.places);
    ExpectNoOverlap(WheelSvg(kIndependence, chart), c.what);
    // The same places drawn again in the dark theme with equal houses, which draws ten cusp lines
    // where Placidus draws eight.
    ExpectNoOverlap(WheelSvg(kIndependence, chart, {Theme::dark, HouseSystem::equal}), c.what);
  }
  // Beyond 66 degrees: no houses, the notice in the title block.
  for (const float latitude : {70.0f, -78.5f, 66.1f, 66.0f, 89.9f}) {
    const BirthData birth = Birth(1, 0, 0, 21, 12, 1990, latitude, -25, "Far North");
    ExpectNoOverlap(WheelSvg(birth, computeChart(birth)), "latitude " + std::to_string(latitude));
  }
  // Near 66 degrees the Placidus houses squeeze and fold: their numbers
  // still keep apart, every hour of the sidereal day.
  const BirthData folded = Birth(5, 14, 26, 1, 10, 1821, 63.41f, 122.64f, "Folded Houses");
  // Only the overlap of the house numbers is checked, not where the folded cusps fall.
  ExpectNoOverlap(WheelSvg(folded, computeChart(folded)), "folded Placidus houses at 63.41 N");
  // Twenty-four whole hours turn the sidereal time through every house orientation at three
  // latitudes near the limit, north and south.
  for (const float latitude : {65.9f, -64.0f, 60.0f}) {
    for (int hour = 0; hour < 24; ++hour) {
      const BirthData birth =
          Birth(1, static_cast<float>(hour), 17, 21, 3, 2003, latitude, 0, "Test Chart");
      ExpectNoOverlap(WheelSvg(birth, computeChart(birth)),
                      "latitude " + std::to_string(latitude) + " hour " + std::to_string(hour));
    }
  }
}

TEST(Wheel, NoTwoTextsOverlapInRandomCharts) {
  // A fixed seed gives the same 250 charts every run, so a failure can be repeated.
  std::mt19937 random(20261213);
  // The generator is captured by reference, so every draw advances the one sequence; each call
  // draws once from [low, high).
  auto uniform = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  for (int i = 0; i < 250; ++i) {
    // Floors keep values whole: hour 0..23, minute 0..59, day 1..28 so that every month has it,
    // month 1..12, year 1800..2099. The first argument cycles 1..9, coordinates are rounded to
    // hundredths, latitudes reach 80 so the no-house case also comes up, and every third chart has
    // a name of twenty capital W's to crowd the title block.
    const BirthData birth = Birth(static_cast<float>(1 + i % 9), std::floor(uniform(0, 24)),
                                  std::floor(uniform(0, 60)), std::floor(uniform(1, 29)),
                                  std::floor(uniform(1, 13)), std::floor(uniform(1800, 2100)),
                                  static_cast<float>(std::round(uniform(-80, 80) * 100) / 100),
                                  static_cast<float>(std::round(uniform(-180, 180) * 100) / 100),
                                  i % 3 == 0 ? "WWWWWWWWWWWWWWWWWWWW" : "Random Chart");
    const ChartRecord chart = computeChart(birth);
    // i % 2 picks the theme and i % 4 < 2 the houses, so each of the four pairings comes once in
    // every four charts.
    const WheelStyle style = {i % 2 ? Theme::dark : Theme::light,
                              i % 4 < 2 ? HouseSystem::placidus : HouseSystem::equal};
    ExpectNoOverlap(WheelSvg(birth, chart, style),
                    "random chart " + std::to_string(i) + Places(chart));
    // Stops at the first chart that fails rather than reporting up to 250.
    if (HasFailure()) break;
  }
}

// The place, sign, degrees and minutes of each body, as the wheel writes
// them: the degrees and minutes within the sign the report names.
TEST(Wheel, BodiesStandWhereTheChartHasThem) {
  // Exact sign boundaries, values just short of one (29.999, 359.99) and 90.5 test that degrees
  // and minutes are cut off rather than rounded up into the next sign.
  const std::array<double, kBodies> boundary = {30,   60,  359.99, 0,   29.999,
                                                90.5, 180, 270,    300, 330};
  for (const ChartRecord& chart :
       {computeChart(kIndependence), WithLongitudes(kIndependence, boundary)}) {
    const std::string svg = WheelSvg(kIndependence, chart);
    // Keyed by the group title, which starts with the body's name and ends with its sign's name,
    // as checked below; each inner map takes a text's class, degree or minute, to its text.
    std::map<std::string, std::map<std::string, std::string>> bodies;  // name: class -> text
    for (const Element& e : Elements(svg)) {
      if (e.group == "body" && e.tag == "text")
        bodies[e.groupTitle][e.attributes.at("class")] = e.text;
    }
    // Ten titles means every body drew its group and no two shared a title.
    ASSERT_EQ(bodies.size(), 10u);
    for (int b = 1; b <= kBodies; ++b) {
      const double longitude = chart.geoLongitude[b];
      const int sign = BodySignIndex(longitude);
      const std::string prefix = std::string(BodyName(b)) + " ";
      // lower_bound finds the first title sorting at or after "Name "; the starts_with check then
      // confirms it is that body's, not just the next in order.
      const auto it = bodies.lower_bound(prefix);
      ASSERT_NE(it, bodies.end());
      ASSERT_TRUE(it->first.starts_with(prefix)) << it->first;
      ASSERT_TRUE(it->first.ends_with(" " + std::string(SignName(sign)))) << it->first;
      int degrees = 0, minutes = 0;
      ASSERT_EQ(std::sscanf(it->second["degree"].c_str(), "%d", &degrees), 1);
      ASSERT_EQ(std::sscanf(it->second["minute"].c_str(), "%d", &minutes), 1);
      // Sign indexes start at 1 for the first sign. For 90.5: sign 4, 0°30′, so 90 + 0 + 0.5 =
      // 90.5. The two checks below require the shown value at or below the place and less than one
      // minute under it, so 29.999 must read 29°59′ in sign 1, never 30°00′.
      const double shown = 30.0 * (sign - 1) + degrees + minutes / 60.0;
      EXPECT_LE(shown, longitude + 1e-9) << it->first;
      EXPECT_LT(longitude, shown + 1 / 60.0) << it->first;
      // sscanf would accept padded or zero-led digits; this comparison allows only the bare number
      // followed by the degree sign.
      EXPECT_EQ(it->second["degree"], std::to_string(degrees) + "\u00B0");
      EXPECT_LT(minutes, 60);
    }
  }
}

TEST(Wheel, CuspsAxesAndAspectsAreTheChartsOwn) {
  // A southern birth just before midnight at year's end, and a leap-day birth at 64.5, near where
  // houses stop.
  const BirthData births[] = {kIndependence,
                              Birth(1, 23, 59, 31, 12, 1999, -33.9f, -151.2f, "Test Chart"),
                              Birth(8, 6, 5, 29, 2, 2000, 64.5f, 147.7f, "Test Chart")};
  for (const BirthData& birth : births) {
    const ChartRecord chart = computeChart(birth);
    for (const HouseSystem system : {HouseSystem::placidus, HouseSystem::equal}) {
      const std::string svg = WheelSvg(birth, chart, {Theme::light, system});
      const auto& cusps =
          system == HouseSystem::placidus ? chart.houses.placidusCusp : chart.houses.equalCusp;
      std::set<std::tuple<std::string, std::string>> aspects;
      int cuspLines = 0;
      for (const Element& e : Elements(svg)) {
        if (e.tag != "line") continue;
        const double x2 = e.Number("x2"), y2 = e.Number("y2");  // the outer end
        if (e.group == "cusp") {
          const int house = std::stoi(e.groupAttributes.at("data-house"));
          // Each cusp line's outer end must lie within 0.05 of its house's cusp in the chosen
          // system; data-house indexes the cusp array directly.
          EXPECT_LT(AngleApart(LongitudeAt(x2, y2, chart.ascendant), cusps[house]), 0.05) << house;
          ++cuspLines;
        } else if (e.group == "axis") {
          const std::string axis = e.groupAttributes.at("data-axis");
          // DSC and IC are the opposite points of ASC and MC; MC comes from Placidus cusp 10 in
          // both systems, so the axes do not move with the house system. Sums above 360 are fine
          // since AngleApart wraps.
          const double expected = axis == "ASC"   ? chart.ascendant
                                  : axis == "DSC" ? chart.ascendant + 180.0
                                  : axis == "MC"  ? chart.houses.placidusCusp[10]
                                                  : chart.houses.placidusCusp[10] + 180.0;
          EXPECT_LT(AngleApart(LongitudeAt(x2, y2, chart.ascendant), expected), 0.05) << axis;
          if (axis == "ASC") {
            EXPECT_LT(x2, kCentreX - 300);  // on the left
            EXPECT_NEAR(y2, kCentreY, 0.1);
          }
        } else if (e.group == "aspect") {
          aspects.insert({e.groupAttributes.at("data-kind"), e.groupTitle});
        }
      }
      // The axes stand for Placidus 1, 4, 7, 10 and for equal 1 and 7.
      EXPECT_EQ(cuspLines, system == HouseSystem::placidus ? 8 : 10);
      // Built from the upper triangle of the aspect grid, where "-" means no aspect; aspectOrder
      // turns a grid index into a body number. Comparing whole sets catches aspects missing from
      // the picture as well as extra ones.
      std::set<std::tuple<std::string, std::string>> expected;
      // at() throws on any other code, so an unknown code fails the test.
      const std::map<std::string, std::string> names = {
          {"Co", "Conjunction"}, {"Ss", "Semi-square"}, {"Sx", "Sextile"},   {"Sq", "Square"},
          {"Tr", "Trine"},       {"Qu", "Quincunx"},    {"Op", "Opposition"}};
      for (int i = 1; i < kBodies; ++i) {
        for (int j = i + 1; j <= kBodies; ++j) {
          const std::string code(chart.aspectCodes[i][j]);
          if (code == "-") continue;
          expected.insert({code, std::string(BodyName(aspectOrder[i])) + " " + names.at(code) +
                                     " " + std::string(BodyName(aspectOrder[j]))});
        }
      }
      EXPECT_EQ(aspects, expected);
      // Without this, a chart with no aspects and a picture with none would pass vacuously.
      EXPECT_FALSE(expected.empty());
    }
  }
}

// Counter-clockwise: thirty degrees past the ascendant lies below it.
TEST(Wheel, ZodiacRunsCounterClockwiseFromTheAscendantOnTheLeft) {
  const ChartRecord chart = computeChart(kIndependence);
  for (const Element& e : Elements(WheelSvg(kIndependence, chart))) {
    if (e.tag != "text" || e.attributes.at("class") != "sign") continue;
    // y is the baseline; lifting it by 0.35 of the font size approaches the glyph's middle, which
    // is what LongitudeAt should measure.
    const double middle = e.Number("y") - 0.35 * e.Number("font-size");
    const double longitude = LongitudeAt(e.Number("x"), middle, chart.ascendant);
    // Degrees past the ascendant, 0..360.
    const double past = std::fmod(longitude - chart.ascendant + 360, 360);
    // Bands 10 degrees clear of the horizon, where a label could sit on either side of kCentreY.
    if (past > 10 && past < 80) {
      EXPECT_GT(middle, kCentreY) << e.text;  // below the horizon, left
    }
    if (past > 190 && past < 260) {
      EXPECT_LT(middle, kCentreY) << e.text;
    }
  }
}

TEST(Wheel, NoHousesBeyond66DegreesWithTheReportsNotice) {
  // Latitude 70.
  const BirthData birth = Birth(1, 12, 0, 1, 6, 1985, 70, -19, "Test Chart");
  const std::string svg = WheelSvg(birth, computeChart(birth));
  // The notice's ">" is written escaped.
  EXPECT_NE(svg.find(">Houses not meaningful for latitudes &gt; 66 degrees.</text>"),
            std::string::npos);
  // No cusp or house-number class appears, yet the MC axis is still drawn.
  EXPECT_EQ(svg.find("class=\"cusp\""), std::string::npos);
  EXPECT_EQ(svg.find("class=\"house\""), std::string::npos);
  EXPECT_NE(svg.find("data-axis=\"MC\""), std::string::npos);
}

// The title says the zone as the report does, and for a zone by name its
// name and offset, and the place with the coordinates; a long place and
// zone still leave every text apart.
TEST(Wheel, TitleBlockHoldsTheZoneAndThePlace) {
  // Zone and place are set by hand after Birth; the offset in days is negative for a zone east of
  // UTC, minus 5.75 hours over 24. Latitude 27.7 is written 27°42′ and longitude -85.32 as 85°19′
  // E, 0.32 × 60 = 19.2 cut to 19.
  BirthData birth = Birth(0, 10, 30, 4, 7, 1990, 27.7f, -85.32f, "Test Chart");
  birth.zoneName = "Asia/Kathmandu";
  birth.zoneAbbreviation = "+0545";
  birth.zoneOffsetDays = -(5.0 + 45.0 / 60) / 24;
  birth.place = "Kathmandu, Central Region, NP";
  std::string svg = WheelSvg(birth, computeChart(birth));
  EXPECT_NE(svg.find(">4 July 1990, 10:30 +0545 (Asia/Kathmandu, UTC+5:45)</text>"),
            std::string::npos);
  EXPECT_NE(
      svg.find(
          ">Kathmandu, Central Region, NP \u00B7 27\u00B042\u2032 N, 85\u00B019\u2032 E</text>"),
      std::string::npos);
  ExpectNoOverlap(svg, "a zone by name");
  // A numeric zone is written with its abbreviation and an offset using the U+2212 minus sign.
  svg = WheelSvg(kIndependence, computeChart(kIndependence));
  EXPECT_NE(svg.find(">4 July 1976, 10:30 EDT (UTC\u22124)</text>"), std::string::npos);
}

// Well-formed XML whatever the name holds, checked by xmllint; the text is
// real text, the name in it escaped.
TEST(Wheel, IsWellFormedXmlWithTheNameEscaped) {
  // The name holds markup, an ampersand, both quote marks and byte 0x01, which XML 1.0 does not
  // allow in text, so xmllint fails unless it is dropped or replaced.
  const BirthData birth = Birth(3, 10, 30, 4, 7, 1976, 40, 75, "<b>&\"Tom's\"</b>\x01");
  const std::string path = ::testing::TempDir() + "wheel_test.svg";
  for (const Theme theme : {Theme::light, Theme::dark}) {
    const std::string svg = WheelSvg(birth, computeChart(birth), {theme});
    // Each of <, >, &, " and ' must appear as its entity.
    EXPECT_NE(svg.find("&lt;b&gt;&amp;&quot;Tom&#39;s&quot;&lt;/b&gt;"), std::string::npos);
    EXPECT_EQ(svg.find("<b>"), std::string::npos);
    EXPECT_EQ(svg.find("<script"), std::string::npos);
    // Neither theme may use CSS var(); their colours are written out.
    EXPECT_EQ(svg.find("var("), std::string::npos);
    // The temporary stream closes, flushing the file, at the end of the statement, before xmllint
    // reads it.
    std::ofstream(path) << svg;
    // Zero only when xmllint ran and found the document well-formed; if xmllint is absent the
    // shell's nonzero status fails the test.
    EXPECT_EQ(std::system(("xmllint --noout " + path).c_str()), 0);
  }
  std::remove(path.c_str());
}

// Numbers no birth gives (not a number, infinities, far outside 0..360)
// still make a well-formed picture and page, and never a crash or a hang.
TEST(Wheel, OddNumbersStillMakeWellFormedPictures) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  BirthData birth = Birth(3, 10, 30, 4, 7, 1976, 40, 75, "Odd");
  birth.day = static_cast<float>(nan);
  birth.month = 1e30f;
  birth.year = static_cast<float>(-inf);
  birth.zone = 99;
  // A computed chart, then every value the drawing reads is spoiled: longitudes not a number,
  // infinite, huge, or outside 0..360, with ascendant, cusps, sidereal time and distances too.
  ChartRecord chart = computeChart(kIndependence);
  const std::array<double, kBodies> odd = {nan, inf, -inf, 1e300, -1e300, 720, -30, 360, 0, nan};
  for (int b = 1; b <= kBodies; ++b) chart.geoLongitude[b] = odd[b - 1];
  chart.ascendant = static_cast<float>(nan);
  chart.houses.placidusCusp.fill(static_cast<float>(inf));
  chart.localSiderealTime = static_cast<float>(nan);
  chart.geoDistance.fill(static_cast<float>(nan));
  const std::string path = ::testing::TempDir() + "odd_wheel_test.xml";
  // The HTML report is held to the same rules as the wheel.
  for (const std::string& text : {WheelSvg(birth, chart), ReportHtml(birth, chart)}) {
    EXPECT_EQ(text.find("nan"), std::string::npos);
    // Only inf followed by a quote is looked for, an infinity ending an attribute value; the bare
    // letters also occur inside ordinary words.
    EXPECT_EQ(text.find("inf\""), std::string::npos);
    std::ofstream(path) << text;
    EXPECT_EQ(std::system(("xmllint --noout " + path).c_str()), 0);
  }
  std::remove(path.c_str());
}

TEST(Wheel, SpreadKeepsTheGapAndMovesLoneBodiesNot) {
  std::mt19937 random(7);
  for (int i = 0; i < 2000; ++i) {
    // Index 0 is left at zero; bodies run 1 to kBodies.
    BodyAngles angles{};
    const double centre = std::uniform_real_distribution<double>(0, 360)(random);
    // Widths up to 400, past a full turn, so some draws crowd and others spread all round or wrap
    // past 0.
    const double width = std::uniform_real_distribution<double>(0, 400)(random);
    for (int b = 1; b <= kBodies; ++b)
      angles[b] = std::fmod(centre + std::uniform_real_distribution<double>(0, width)(random), 360);
    const BodyAngles shown = SpreadAngles(angles, kBodyGap);
    for (int a = 1; a <= kBodies; ++a) {
      EXPECT_TRUE(shown[a] >= 0 && shown[a] < 360);
      bool alone = true;
      for (int b = 1; b <= kBodies; ++b) {
        if (a == b) continue;
        // Every pair ends at least kBodyGap apart, the shorter way round, less 1e-6 for rounding.
        EXPECT_GE(AngleApart(shown[a], shown[b]), kBodyGap - 1e-6) << i;
        // A body counts as alone only when every other body's original place is at least 2 ×
        // kBodyGap × kBodies away; such a body must keep its place to 1e-9.
        if (AngleApart(angles[a], angles[b]) < 2 * kBodyGap * kBodies) alone = false;
      }
      if (alone) {
        EXPECT_NEAR(shown[a], angles[a], 1e-9);
      }
    }
    // Stops at the first failing draw of the 2000.
    if (HasFailure()) break;
  }
}

}  // namespace
