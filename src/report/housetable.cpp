// The table of houses, the last page of the report, and the closing question.
#include <string>

#include "console/console.h"
#include "pages.h"

namespace {

// Tags of the bodies in aspect order: capitals for the Placidus houses,
// small letters for the equal houses.
// clang-format off
constexpr std::string_view placidusTags[kBodies + 1] = {
    "", "SU ", "MO ", "ME ", "VE ", "MA ", "JU ", "SA ", "UR ", "NE ", "PL "};
constexpr std::string_view equalTags[kBodies + 1] = {
    "", "su ", "mo ", "me ", "ve ", "ma ", "ju ", "sa ", "ur ", "ne ", "pl "};
// clang-format on

using HouseContents = std::array<std::string, 13>;

// clang-format off
constexpr std::string_view kTableHead[] = {
    "         Placidus Cusps    Equal House Cusps   Planets Contained in House",
    " House # longitude & sign  longitude & sign    (Caps=Placidus; small=Equal)",
};
// clang-format on

// Appends the tag of every body strictly inside each house; a house whose
// cusp is higher than the next one spans 0 degrees. A body exactly on a cusp
// is in no house.
void AddContents(const std::array<float, 14>& cusp, const BodyArrayF& aspectLongitude,
                 const std::string_view (&tags)[kBodies + 1], HouseContents& contents) {
  for (int h = 1; h <= 12; ++h) {
    const float c1 = cusp[h];
    const float c2 = cusp[h + 1];
    for (int j = 1; j <= kBodies; ++j) {
      const float lambda = aspectLongitude[j];
      const bool inside = c2 >= c1 ? c1 < lambda && lambda < c2 : lambda > c1 || lambda < c2;
      if (inside) contents[h] += tags[j];
    }
  }
}

// A cusp as "###.#", its degrees in sign as "##.#" and its sign as " Ari ".
void WriteCusp(int column, float cusp, float degreeInSign) {
  TabTo(column);
  WriteFormatted("###.#", cusp);
  TabTo(column + 7);
  WriteFormatted("##.#", degreeInSign);
  const int sign = signOfLongitude(cusp);
  if (sign != 0) WriteText(" " + std::string(signAbbreviations[sign]) + " ");
}

void WriteHouseTable(const Report& report, const HouseContents& contents) {
  const HouseCusps& cusps = report.chart.houses;
  ClearScreen();
  EndLine();
  WriteTextLine("          Table of Houses for " + report.birth.name);
  EndLine();
  WriteLines(kTableHead);
  EndLine();
  for (int h = 1; h <= 12; ++h) {
    TabTo(3);
    WriteNumber(static_cast<float>(h));
    WriteCusp(9, cusps.placidusCusp[h], cusps.placidusDegreeInSign[h]);
    WriteCusp(28, cusps.equalCusp[h], cusps.equalDegreeInSign[h]);
    TabTo(47);
    WriteTextLine(contents[h]);
  }
  EndLine();
  EndLine();
  WriteTextLine("                 ***    Press any key to continue.    ***");
}

}  // namespace

std::array<std::string, 13> HouseContentsColumn(const ChartRecord& chart) {
  HouseContents contents;
  if (!chart.hasHouses) return contents;
  const BodyArrayF aspectLongitude = AspectLongitudes(chart);
  AddContents(chart.houses.placidusCusp, aspectLongitude, placidusTags, contents);
  for (int h = 1; h <= 12; ++h) contents[h] += " - ";
  AddContents(chart.houses.equalCusp, aspectLongitude, equalTags, contents);
  return contents;
}

void HouseTablePage(const Report& report) {
  if (!report.chart.hasHouses) {
    EndLine();
    WriteTextLine(" Houses not meaningful for latitudes > 66 degrees. ");
    EndLine();
    return;
  }
  WriteHouseTable(report, HouseContentsColumn(report.chart));
  // Every key continues here, Q included.
  PageKey(report);
  ClearScreen();
}

ReportEnd ClosingQuestion() {
  for (int i = 0; i < 4; ++i) EndLine();
  const std::string answer =
      ReadLine("              Do you wish to do another Horoscope (enter Y or N) ");
  return answer == "Y" || answer == "y" ? ReportEnd::another : ReportEnd::noMore;
}
