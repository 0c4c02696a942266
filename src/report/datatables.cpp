// The three astronomical data pages: geocentric values, heliocentric values,
// and the Julian Day with the phase of the Moon.
#include <cmath>
#include <limits>

#include "console/console.h"
#include "pages.h"

namespace {

// clang-format off
// Body rows from the top: Sun, Moon, then Mercury to Pluto.
constexpr int kRowOrder[] = {
    kSun, kMoon, kMercury, kVenus, kMars, kJupiter, kSaturn, kUranus, kNeptune, kPluto};

// The empty last line leaves a blank row between the heads and the first body row.
constexpr std::string_view kGeocentricHeads[] = {
    "                 Geocentric        Distance        Zodiac Sign ",
    "    Planet       Longitude         from Earth      & degrees",
    "",
};
constexpr std::string_view kHeliocentricHeads[] = {
    "        Heliocentric  Heliocentric  Orbital       Orbital      Longitude of",
    " Planet  Longitude     Distance      Eccentricity  Inclination  Ascending Node",
    "",
};
// Both lines are 80 characters: each fills one row.
constexpr std::string_view kDistanceNotes[] = {
    " Longitudes are in degrees. Distances in AU (1 AU = 149.6 million km           )",
    "                                            (     = average Earth/Sun distance )",
};
constexpr std::string_view kPhaseNotes[] = {
    "   New Moon = 180   First Quarter = 270   Full Moon = 360  Last Quarter = 90",
    "        Other values from 0 to 360 are between these phases",
    "",
    "",
    " Astronomical data is based on reference epoch of 0.5 ET January",
    " 1900 and then orbital elements are calculated for epoch of birth-",
    " date. Astronomical results are generally accurate to about 0.01",
    " degree. Note that your Sun Sign (and others) is determined by the",
    " actual detailed astronomical calculations. This result may differ",
    " from the traditional assignments of signs to certain intervals of",
    " days of the year. These traditional intervals are approximations",
    " only and used for convenience. For example those born on March 21",
    " may be Aries or Pisces depending on the exact astronomical",
    " conditions. The Sun Sign is determined by the value of the",
    " Sun's geocentric longitude for the ecliptic of the epoch of",
    " birthdate.",
};
// clang-format on

constexpr std::string_view kTablePrompt =
    "                   ***    Press any key to continue ( Q to Quit )  *** ";

// Rows 1 to 5 of every data page.
void WritePageHead(const Report& report) {
  EndLine();
  WriteText("                Astronomical Data Table for ");
  WriteText(report.birth.name);
  EndLine();
  WriteBirthLine(report, "                Birthdate = ");
  // Repeats the label of the line above, but this line gives the same birth moment as a Julian Day
  // number.
  WriteText("                Birthdate = Julian Day Number ");
  WriteFormatted("#######.###", report.chart.julianDay, true);
  EndLine();
}

// Leaves the row open when the longitude lies outside 0..360.
bool WriteGeocentricRow(const Report& report, int body, float longitude) {
  // Writes the name at column 5, the longitude at 17, the distance at 33 and the sign name at 49.
  // The name comes from bodySignIndex, while the degrees column finds its sign on its own through
  // signOfLongitude.
  const ChartRecord& chart = report.chart;
  TabTo(5);
  WriteText(report.bodyNames[body]);
  TabTo(17);
  WriteFormatted("###.####  ", longitude);
  TabTo(33);
  WriteFormatted("##.#####  ", chart.geoDistance[body]);
  TabTo(49);
  WriteText(TableEntry(report.signNames, report.bodySignIndex[body]));
  WriteText(" ");
  // The degrees column writes the line end itself; the caller ends the row only when this returns
  // false.
  return DegreesInSignColumn(longitude);
}

// The Sun has no heliocentric longitude or distance, so both show N.A.; its eccentricity column
// shows the Earth's, and its inclination and node are fixed at 0.0.
void WriteSunOrbitRow(const Report& report) {
  WriteText(" ");
  WriteText(report.bodyNames[kSun]);
  TabTo(10);
  WriteText("  N.A. ");
  TabTo(23);
  WriteText("  N.A. ");
  TabTo(38);
  WriteFormatted("###.#####  ", report.chart.earthEccentricity);
  TabTo(51);
  WriteText("0.0");
  TabTo(67);
  WriteText("0.0");
  EndLine();
}

// The Moon's row shows the Earth's heliocentric longitude.
void WriteOrbitRow(const Report& report, int body, double longitude) {
  const ChartRecord& chart = report.chart;
  WriteText(" ");
  WriteText(report.bodyNames[body]);
  TabTo(10);
  // Longitude, distance, eccentricity and inclination follow one another without tabs, so each
  // field's width sets where the next column starts.
  WriteFormatted("###.#####  ", longitude);
  WriteFormatted("###.#####        ", chart.helioDistance[body]);
  WriteFormatted("###.#####  ", chart.eccentricity[body]);
  WriteFormatted("###.#####  ", chart.inclination[body]);
  TabTo(65);
  WriteFormatted("###.####       ", chart.nodeLongitude[body], true);
}

}  // namespace

// Subtracts the start of the matched sign. For example, 45.5 is in sign 2, so 45.5 - 30 gives
// 15.5. When no sign matches, the result is NaN, which callers test for instead of a sentinel
// number.
float DegreesInSign(float longitude) {
  const int sign = signOfLongitude(longitude);  // the first match: the lower sign on a boundary
  if (sign == 0) return std::numeric_limits<float>::quiet_NaN();
  return longitude - 30.0f * static_cast<float>(sign - 1);
}

// The sign is looked up again here for its abbreviation; it is the same lookup that DegreesInSign
// made.
bool DegreesInSignColumn(float x) {
  const float degrees = DegreesInSign(x);
  if (std::isnan(degrees)) return false;
  const int sign = signOfLongitude(x);
  TabTo(65);
  WriteFormatted("###.#", degrees);
  WriteText(" ");
  WriteText(signAbbreviations[sign]);
  EndLine();
  return true;
}

PageOutcome GeocentricTablePage(const Report& report) {
  // Copied into floats because the degrees-in-sign arithmetic works in float; index 0 stays zero
  // and is never read.
  BodyArrayF longitude{};
  for (int body = 1; body <= kBodies; ++body) {
    longitude[body] = static_cast<float>(report.chart.geoLongitude[body]);
  }
  WritePageHead(report);
  WriteLines(kGeocentricHeads);
  // kRowOrder puts the Sun and the Moon first, whatever their BodyIndex numbers are.
  for (const int body : kRowOrder) {
    // A row left open is closed here, so the table keeps its shape down to
    // the last row.
    if (!WriteGeocentricRow(report, body, longitude[body])) EndLine();
  }
  EndLine();
  EndLine();
  WriteLines(kDistanceNotes);
  return PagePrompt(report, kTablePrompt);
}

PageOutcome HeliocentricTablePage(const Report& report) {
  WritePageHead(report);
  WriteLines(kHeliocentricHeads);
  // The Sun row, then the Moon row with the Earth's longitude, then the remaining bodies. The loop
  // relies on kMercury to kPluto being consecutive indices.
  WriteSunOrbitRow(report);
  WriteOrbitRow(report, kMoon, report.chart.earthHelioLongitude);
  for (int body = kMercury; body <= kPluto; ++body) {
    WriteOrbitRow(report, body, report.chart.helioLongitude[body]);
  }
  EndLine();
  WriteLines(kDistanceNotes);
  return PagePrompt(report, kTablePrompt);
}

// Unlike the other two data pages, this one ends with the shared kContinuePrompt.
PageOutcome MoonPhasePage(const Report& report) {
  WritePageHead(report);
  WriteText("        Phase of Moon = ");
  WriteFormatted("###.### ", report.chart.moonPhaseAngle, true);
  WriteLines(kPhaseNotes);
  return PagePrompt(report, kContinuePrompt);
}
