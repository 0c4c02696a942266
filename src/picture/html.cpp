// The whole report as one HTML page: the same pages as the screen, their
// numbers in the same forms, the tables as tables and the wheel inline.
// Self-contained (styles inline, no script, no outside file) and made to
// print: no table or picture is broken across two sheets.
#include <cmath>

#include "console/console.h"
#include "picturetext.h"
#include "report/report.h"

namespace {

// clang-format off
constexpr std::string_view kStyle = R"(
:root { color-scheme: light; }
body { font-family: "DejaVu Sans", "Segoe UI", Helvetica, Arial, sans-serif; line-height: 1.45;
       max-width: 60rem; margin: 2rem auto; padding: 0 1.5rem; background: #fff; color: #1b1b1f; }
body.dark { background: #15171c; color: #e9e7e2; }
h1 { font-size: 1.7rem; margin: 0 0 .3rem; }
h2 { font-size: 1.3rem; margin: 2rem 0 .6rem; border-bottom: 1px solid #8a8a94; }
h3 { font-size: 1.05rem; margin: 1.2rem 0 .2rem; }
p { margin: .3rem 0; }
.facts { margin: .2rem 0; }
figure { margin: 1rem 0; }
figure svg { width: 100%; height: auto; display: block; }
table { border-collapse: collapse; margin: .6rem 0 1rem; }
th, td { padding: .22rem .6rem; border-bottom: 1px solid #c9c9d1; text-align: left; }
td.n { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
th.n { text-align: right; }
caption { text-align: left; font-weight: bold; padding-bottom: .3rem; }
table.aspects td, table.aspects th { text-align: center; min-width: 2.6rem; }
table.aspects th[scope=row] { text-align: left; }
table.aspects td.none { color: #8a8a94; }
.notice { font-weight: bold; color: #c92a2a; }
.note { color: #5c5c66; font-size: .92rem; }
body.dark .note { color: #a9abb4; }
body.dark th, body.dark td { border-color: #3a3e48; }
@page { margin: 14mm; }
@media print {
  body, body.dark { max-width: none; margin: 0; padding: 0; background: #fff; color: #000;
                    font-size: 10.5pt; }
  h2 { break-after: avoid; page-break-after: avoid; }
  h3 { break-after: avoid; page-break-after: avoid; }
  figure svg { max-height: 200mm; }
  th, td { padding: .15rem .4rem; }
  table, figure, .reading, .pair { break-inside: avoid; page-break-inside: avoid; }
  section.houses, section.aspects { break-before: page; page-break-before: always; }
}
)";

// Printed as a note above the pair headings.
constexpr std::string_view kPairExplanation =
    "Given below are any oppositions or conjunctions of Sun, Moon and Planets. Oppositions "
    "are when two bodies are on opposite sides of Earth and one body is less than 5 degrees "
    "from a straight line drawn through the other body and the center of the Earth. "
    "Conjunctions are when two bodies are on the same side of the Earth and the bodies are "
    "less than 5 degrees apart.";

// The legend under the aspect table, written in this order. AspectGrid compares against element 6
// to close the list with a suffix instead of a comma.
constexpr std::string_view kAspectNames[] = {
    "Co = Conjunction (0\u00B0)", "Ss = Semi-Square (45\u00B0)", "Sx = Sextile (60\u00B0)",
    "Sq = Square (90\u00B0)", "Tr = Trine (120\u00B0)", "Qu = Quincunx (150\u00B0)",
    "Op = Opposition (180\u00B0)"};
// Column heads of the table of aspects, positions 2..10 in aspect order.
constexpr std::string_view kAspectHeads[] = {"", "", "Moon", "Merc", "Venus", "Mars", "Jupit",
                                              "Satur", "Uran", "Nept", "Pluto"};

// Printed as a note under the moon phase, after the phase scale.
constexpr std::string_view kPhaseNote =
    "Astronomical data is based on reference epoch of 0.5 ET January 1900 and then orbital "
    "elements are calculated for epoch of birthdate. Astronomical results are generally "
    "accurate to about 0.01 degree. Note that your Sun Sign (and others) is determined by "
    "the actual detailed astronomical calculations. This result may differ from the "
    "traditional assignments of signs to certain intervals of days of the year. These "
    "traditional intervals are approximations only and used for convenience. For example "
    "those born on March 21 may be Aries or Pisces depending on the exact astronomical "
    "conditions. The Sun Sign is determined by the value of the Sun's geocentric longitude "
    "for the ecliptic of the epoch of birthdate.";
// clang-format on

// Body rows of the data tables: Sun, Moon, then Mercury to Pluto.
constexpr int kTableOrder[] = {kSun,     kMoon,   kMercury, kVenus,   kMars,
                               kJupiter, kSaturn, kUranus,  kNeptune, kPluto};

// Strips leading and trailing blanks only; tabs and other spaces stay. A text of nothing but
// blanks, or an empty text, yields "". For example, "  12.5 " becomes "12.5".
std::string Trimmed(std::string text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A number as the report's template shows it, without the blanks about it.
std::string Formatted(std::string_view numericTemplate, double value) {
  // FormattedText pads numbers to the template's width for the screen layout; the cells here are
  // aligned by CSS instead, so the padding is removed.
  return Trimmed(FormattedText(numericTemplate, value));
}

// Runs of blanks that lay a text out for the screen's width become one.
std::string OneBlank(std::string_view text) {
  // A blank is dropped when out is empty or already ends in one. So leading blanks vanish and each
  // run shrinks to a single blank: "  Aries   is  bold " becomes "Aries is bold", with Trimmed
  // removing the one trailing blank left over.
  std::string out;
  for (const char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  return Trimmed(out);
}

// Collects the whole document in out. Text passes through AppendEscaped, while tags and attributes
// are appended raw, so only fixed markup reaches out unescaped.
struct Page {
  std::string out;

  void Text(std::string_view text) { AppendEscaped(out, text); }
  // Writes one escaped element on its own line. cls is added as a class attribute only when it is
  // non-empty.
  void Element(std::string_view tag, std::string_view text, std::string_view cls = {}) {
    out += '<';
    out += tag;
    if (!cls.empty()) {
      out += " class=\"";
      out += cls;
      out += '"';
    }
    out += '>';
    Text(text);
    out += "</";
    out += tag;
    out += ">\n";
  }
  // number = true gives the cell class "n", which the style right-aligns with tabular figures.
  void Cell(std::string_view text, bool number = false) {
    out += number ? "<td class=\"n\">" : "<td>";
    Text(text);
    out += "</td>";
  }
  // Columns whose zero-based index is at least numbersFrom get class "n". For example, 1 leaves
  // only the first head left-aligned, and 0 right-aligns every head. Heads also opens <tbody>,
  // which the caller must close.
  void Heads(std::initializer_list<std::string_view> heads, int numbersFrom) {
    out += "<thead><tr>";
    int column = 0;
    for (const std::string_view head : heads) {
      out += column++ >= numbersFrom ? "<th scope=\"col\" class=\"n\">" : "<th scope=\"col\">";
      Text(head);
      out += "</th>";
    }
    out += "</tr></thead>\n<tbody>\n";
  }
};

void Header(Page& page, const BirthData& birth, const ChartRecord& chart) {
  const std::string name = DisplayName(birth);
  const float lst = chart.localSiderealTime;
  const float hours = std::trunc(lst);
  // The fraction is taken in double before scaling by 60, then narrowed back to float.
  const float minutes = static_cast<float>((double{lst} - hours) * 60.0);
  page.out += "<header>\n";
  page.Element("h1", "Astrological Natal Horoscope for " + name);
  page.Element("p", "Birthdate = " + BirthDateText(birth) + " @ " + BirthTimeText(birth), "facts");
  page.Element("p",
               "Latitude = " + Trimmed(NumberText(birth.latitude)) + "  Longitude = " +
                   Trimmed(NumberText(birth.longitude)) + " (" + CoordinatesText(birth) +
                   ")  Local Sidereal Time = " + Trimmed(NumberText(hours)) + " HR " +
                   Trimmed(NumberText(std::trunc(minutes))) + " MN",
               "facts");
  page.Element(
      "p", "The ascendant is at " + Formatted("###.#", chart.ascendant) + " degrees on the chart.",
      "facts");
  page.out += "</header>\n";
}

void Wheel(Page& page, const BirthData& birth, const ChartRecord& chart, WheelStyle style) {
  page.out += "<section class=\"wheel\">\n<h2>Chart wheel</h2>\n<figure>\n";
  // Appends an SVG for the wheel directly into the figure, so the page needs no outside image.
  AppendWheelSvg(page.out, birth, chart, style, false);
  page.out += "</figure>\n</section>\n";
}

void GeocentricTable(Page& page, const ChartRecord& chart) {
  page.out += "<table class=\"geocentric\">\n<caption>Geocentric positions</caption>\n";
  page.Heads({"Planet", "Geocentric longitude", "Distance from Earth (AU)", "Zodiac sign",
              "Degrees in sign"},
             1);
  // Rows follow kTableOrder (Sun, Moon, then Mercury to Pluto), whatever the numeric order of the
  // body constants.
  for (const int b : kTableOrder) {
    const float g = static_cast<float>(chart.geoLongitude[static_cast<std::size_t>(b)]);
    page.out += "<tr>";
    page.Cell(BodyName(b));
    page.Cell(Formatted("###.####", g), true);
    page.Cell(Formatted("##.#####", chart.geoDistance[static_cast<std::size_t>(b)]), true);
    page.Cell(SignName(BodySignIndex(chart.geoLongitude[static_cast<std::size_t>(b)])));
    // When DegreesInSign returns NaN, the cell is left empty instead of printing a number with a
    // sign abbreviation.
    const float degrees = DegreesInSign(g);
    page.Cell(std::isnan(degrees) ? std::string()
                                  : Formatted("###.#", degrees) + " " +
                                        std::string(SignAbbreviation(signOfLongitude(g))),
              true);
    page.out += "</tr>\n";
  }
  page.out += "</tbody></table>\n";
}

void HeliocentricTable(Page& page, const ChartRecord& chart) {
  page.out += "<table class=\"heliocentric\">\n<caption>Heliocentric values</caption>\n";
  page.Heads({"Planet", "Heliocentric longitude", "Heliocentric distance (AU)",
              "Orbital eccentricity", "Orbital inclination", "Longitude of ascending node"},
             1);
  for (const int b : kTableOrder) {
    const auto i = static_cast<std::size_t>(b);
    page.out += "<tr>";
    page.Cell(BodyName(b));
    // The Sun row has no heliocentric longitude or distance. It shows the earth's eccentricity and
    // zero inclination and node instead.
    if (b == kSun) {
      page.Cell("N.A.", true);
      page.Cell("N.A.", true);
      page.Cell(Formatted("###.#####", chart.earthEccentricity), true);
      page.Cell("0.0", true);
      page.Cell("0.0", true);
    } else {
      // The Moon row takes the earth's heliocentric longitude; its other columns come from the
      // Moon's own entries.
      page.Cell(
          Formatted("###.#####", b == kMoon ? chart.earthHelioLongitude : chart.helioLongitude[i]),
          true);
      page.Cell(Formatted("###.#####", chart.helioDistance[i]), true);
      page.Cell(Formatted("###.#####", chart.eccentricity[i]), true);
      page.Cell(Formatted("###.#####", chart.inclination[i]), true);
      page.Cell(Formatted("###.####", chart.nodeLongitude[i]), true);
    }
    page.out += "</tr>\n";
  }
  page.out += "</tbody></table>\n";
}

// The Julian Day comes first, then both tables, then the notes on units and moon phase in that
// order.
void DataTables(Page& page, const ChartRecord& chart) {
  page.out += "<section class=\"data\">\n<h2>Astronomical Data Table</h2>\n";
  page.Element("p", "Julian Day Number " + Formatted("#######.###", chart.julianDay), "facts");
  GeocentricTable(page, chart);
  HeliocentricTable(page, chart);
  page.Element("p",
               "Longitudes are in degrees. Distances in AU (1 AU = 149.6 million km = "
               "average Earth/Sun distance).",
               "note");
  page.Element("p", "Phase of Moon = " + Formatted("###.###", chart.moonPhaseAngle), "facts");
  page.Element("p",
               "New Moon = 180, First Quarter = 270, Full Moon = 360, Last Quarter = 90. "
               "Other values from 0 to 360 are between these phases.",
               "note");
  page.Element("p", kPhaseNote, "note");
  page.out += "</section>\n";
}

// The heading is heading plus the sign's name, so callers end heading with a blank, for example
// "Your Sun Sign is ".
void Reading(Page& page, std::string_view heading, int body, const ChartRecord& chart) {
  const int sign = BodySignIndex(chart.geoLongitude[static_cast<std::size_t>(body)]);
  page.out += "<div class=\"reading\">\n";
  page.Element("h3", std::string(heading) + std::string(SignName(sign)));
  // OneBlank collapses the spacing used to lay the reading text out for the screen.
  page.Element("p", OneBlank(BodySignText(body, sign)));
  page.out += "</div>\n";
}

void Readings(Page& page, const ChartRecord& chart) {
  page.out += "<section class=\"readings\">\n<h2>Astrological Reading</h2>\n";
  Reading(page, "Your Sun Sign is ", kSun, chart);
  Reading(page, "Your Moon Sign is ", kMoon, chart);
  // Covers every index from kMercury through kPluto, after the Sun and Moon readings above.
  for (int b = kMercury; b <= kPluto; ++b) {
    Reading(page, "The Planet " + std::string(BodyName(b)) + " is in ", b, chart);
  }
  page.out += "</section>\n";
}

void Ascendant(Page& page, const ChartRecord& chart) {
  const int sign = signOfLongitude(chart.ascendant);
  page.out += "<section class=\"ascendant\">\n<h2>Ascendant</h2>\n";
  page.Element("p", "The degrees of your ascendant = " + Formatted("###.#", chart.ascendant),
               "facts");
  page.Element("p", "The degrees of your ascendant indicate your Ascendant Sign is " +
                        std::string(SignName(sign)) + ".");
  page.Element("p", "The interpretation of your Ascendant Sign is the following.");
  std::string text;
  // The three lines of the ascendant interpretation are joined with single blanks into one
  // paragraph.
  for (int line = 1; line <= 3; ++line) {
    if (line > 1) text += ' ';
    text += AscendantText(sign, line);
  }
  page.Element("p", text, "reading");
  page.out += "</section>\n";
}

// Visits each unordered pair once, with r < s and both taken from 1 to kBodies, so the tables are
// read from index 1 upward. Pairs whose entry is false are skipped. When no pair holds, only the
// section's two notes appear.
void Pairs(Page& page, const PairTable<bool>& holds, std::string_view relation,
           std::string_view (*text)(int, int)) {
  for (int r = 1; r < kBodies; ++r) {
    for (int s = r + 1; s <= kBodies; ++s) {
      if (!holds[static_cast<std::size_t>(r)][static_cast<std::size_t>(s)]) continue;
      page.out += "<div class=\"pair\">\n";
      page.Element("h3", std::string(BodyName(r)) + " and " + std::string(BodyName(s)) +
                             " are in " + std::string(relation));
      page.Element("p", text(r, s));
      page.out += "</div>\n";
    }
  }
}

void OppositionsConjunctions(Page& page, const ChartRecord& chart) {
  page.out += "<section class=\"pairs\">\n<h2>Oppositions and Conjunctions</h2>\n";
  page.Element("p", kPairExplanation, "note");
  Pairs(page, chart.inOpposition, "Opposition", OppositionText);
  Pairs(page, chart.inConjunction, "Conjunction", ConjunctionText);
  page.Element("p", "For some Horoscopes there are no Oppositions or Conjunctions.", "note");
  page.out += "</section>\n";
}

void AspectGrid(Page& page, const ChartRecord& chart) {
  page.out += "<section class=\"aspects\">\n<h2>Table of Aspects</h2>\n";
  page.out += "<table class=\"aspects\">\n<thead><tr><th></th>";
  // The heads start at index 2 because the first body has no column; kAspectHeads entries 0 and 1
  // are never read.
  for (int j = 2; j <= kBodies; ++j) {
    page.out += "<th scope=\"col\">";
    page.Text(kAspectHeads[j]);
    page.out += "</th>";
  }
  page.out += "</tr></thead>\n<tbody>\n";
  // Row i names aspectOrder[i] for i from 1 to kBodies - 1. Each row begins with a single empty
  // corner cell.
  for (int i = 1; i < kBodies; ++i) {
    page.out += "<tr><th scope=\"row\">";
    page.Text(BodyName(aspectOrder[static_cast<std::size_t>(i)]));
    page.out += "</th>";
    for (int j = 2; j <= kBodies; ++j) {
      // Cells on or below the diagonal stay empty, so only j > i shows a code. For example, row 1
      // fills columns 2 to kBodies.
      if (j <= i) {
        page.out += "<td></td>";
        continue;
      }
      const std::string_view code =
          chart.aspectCodes[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
      // An empty code is shown as "-" and greyed like a stored "-".
      page.out += code == "-" || code.empty() ? "<td class=\"none\">" : "<td>";
      page.Text(code.empty() ? "-" : code);
      page.out += "</td>";
    }
    page.out += "</tr>\n";
  }
  page.out += "</tbody></table>\n<p class=\"note\">";
  for (const std::string_view name : kAspectNames) {
    page.Text(name);
    // The last legend name gets a dash and "degrees of separation" instead of a comma.
    page.out += name == kAspectNames[6] ? " \u2014 degrees of separation" : ", ";
  }
  page.out += "</p>\n</section>\n";
}

void Houses(Page& page, const ChartRecord& chart) {
  page.out += "<section class=\"houses\">\n<h2>Table of Houses</h2>\n";
  // Without house data, the section holds only the notice, so no empty table is emitted.
  if (!chart.hasHouses) {
    page.Element("p", kNoHousesNotice, "notice");
    page.out += "</section>\n";
    return;
  }
  // Indexed 1 to 12 like the cusps; element 0 is not read.
  const std::array<std::string, 13> contents = HouseContentsColumn(chart);
  page.out += "<table class=\"houses\">\n";
  page.Heads({"House", "Placidus cusp", "Placidus sign", "Equal cusp", "Equal sign",
              "Planets contained (Caps = Placidus; small = Equal)"},
             0);
  const HouseCusps& cusps = chart.houses;
  for (int h = 1; h <= 12; ++h) {
    const auto i = static_cast<std::size_t>(h);
    page.out += "<tr>";
    page.Cell(std::to_string(h), true);
    page.Cell(Formatted("###.#", cusps.placidusCusp[i]), true);
    page.Cell(Formatted("##.#", cusps.placidusDegreeInSign[i]) + " " +
                  std::string(SignAbbreviation(signOfLongitude(cusps.placidusCusp[i]))),
              true);
    page.Cell(Formatted("###.#", cusps.equalCusp[i]), true);
    page.Cell(Formatted("##.#", cusps.equalDegreeInSign[i]) + " " +
                  std::string(SignAbbreviation(signOfLongitude(cusps.equalCusp[i]))),
              true);
    page.Cell(OneBlank(contents[i]));
    page.out += "</tr>\n";
  }
  page.out += "</tbody></table>\n</section>\n";
}

}  // namespace

// Sections are appended in a fixed order: header, wheel, data tables, readings, ascendant, pairs,
// aspects and houses. The print rules in kStyle start the houses and aspects sections on new
// sheets.
std::string ReportHtml(const BirthData& birth, const ChartRecord& chart, WheelStyle style) {
  Page page;
  // The reservation sets capacity only; out still grows if the report is longer.
  page.out.reserve(96 * 1024);
  const std::string name = DisplayName(birth);
  page.out +=
      "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\" "
      "xml:lang=\"en\">\n<head>\n<meta charset=\"utf-8\"/>\n";
  page.out += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n";
  page.out += "<meta name=\"generator\" content=\"StarCompass I\"/>\n<title>";
  // When DisplayName is empty, " of name" is left out of the title, and the birth date still
  // follows.
  page.Text("Natal horoscope" + (name.empty() ? std::string() : " of " + name) + ", " +
            BirthDateText(birth));
  page.out += "</title>\n<style>";
  page.out += kStyle;
  page.out += "</style>\n</head>\n";
  // Only the dark theme adds a class; the print rules reset both themes to black on white.
  page.out += style.theme == Theme::dark ? "<body class=\"dark\">\n" : "<body>\n";
  Header(page, birth, chart);
  Wheel(page, birth, chart, style);
  DataTables(page, chart);
  Readings(page, chart);
  Ascendant(page, chart);
  OppositionsConjunctions(page, chart);
  AspectGrid(page, chart);
  Houses(page, chart);
  page.out += "</body>\n</html>\n";
  // Moving out of page avoids copying the finished document.
  return std::move(page.out);
}
