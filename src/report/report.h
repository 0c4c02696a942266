// The horoscope report: the paged presentation of one chart, from the header
// page to the table of houses and the closing question.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/engine.h"

// How a report ended.
enum class ReportEnd {
  quit,     // Q on a page: the report was left early
  another,  // "Y" or "y" at the closing question: another horoscope
  noMore,   // any other answer at the closing question
};

// What Alt+W (or Esc, then W) does on a report page: keeps the report
// somewhere (a file) and returns the line that says where, or why not, shown
// on the page's prompt line. None: the key is any other key.
using ReportKeeper = std::function<std::string(const BirthData&, const ChartRecord&)>;

// Presents the horoscope of `birth` and its computed `chart` (both owned by
// the caller, only read) and returns when the report ends.
ReportEnd ReportDriver(const BirthData& birth, const ChartRecord& chart,
                       const ReportKeeper& keeper = {});
// The pages alone, from the header to the table of houses, without the
// closing question. Returns false when Q ended the report early. Beyond a
// latitude of 66 degrees the last page is the notice left on the screen,
// which waits for no key.
bool ReportPages(const BirthData& birth, const ChartRecord& chart, const ReportKeeper& keeper = {});

// The names the pages show: bodies by BodyIndex 1..10 ("Mercury" .. "Moon"),
// signs by SignIndex 1..12 ("Aries" .. "Pisces"); "" for any other index.
std::string_view BodyName(int body);
std::string_view SignName(int sign);
// The sign a body is shown in (wheel, data table, readings): 1..12, the
// higher sign when the longitude (degrees) lies on a boundary; 0 outside
// 0..360.
int BodySignIndex(double longitude);
// Degrees of a longitude within its sign as the data table shows them, in
// single precision: 0..30, measured from the lower sign on a boundary
// (signOfLongitude); NaN outside 0..360, where the table shows none.
float DegreesInSign(float longitude);

// The report's fixed texts, for other forms of the same report (the web
// page); the empty text for an index outside each table.
std::string_view BodySymbol(int body);               // "Me" .. "Mo", by BodyIndex
std::string_view MonthName(int month);               // "January" .. "December"
std::string_view ZoneName(int zone);                 // "GMT" .. "PDT", by zone code 1..9
std::string_view SignAbbreviation(int sign);         // "Ari" .. "Psc"
std::string_view BodySignText(int body, int sign);   // the reading of a body in a sign
std::string_view AscendantText(int sign, int line);  // line 1..3
std::string_view OppositionText(int r, int s);       // by BodyIndex, r < s
std::string_view ConjunctionText(int r, int s);
// The contents column of the table of houses, by house 1..12: the Placidus
// tags of the bodies strictly inside the house, " - ", the equal-house tags
// ("SU ME  - su "). Empty texts when the chart has no houses.
std::array<std::string, 13> HouseContentsColumn(const ChartRecord& chart);
