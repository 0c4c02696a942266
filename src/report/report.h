// The horoscope report: the paged presentation of one chart, from the header
// page to the table of houses and the closing question.
#pragma once

#include <string_view>

#include "engine/engine.h"

// How a report ended.
enum class ReportEnd {
  quit,      // Q on a page: the report was left early
  another,   // "Y" or "y" at the closing question: another horoscope
  noMore,    // any other answer at the closing question
};

// Presents the horoscope of `birth` and its computed `chart` (both owned by
// the caller, only read) and returns when the report ends.
ReportEnd ReportDriver(const BirthData& birth, const ChartRecord& chart);
// The pages alone, from the header to the table of houses, without the
// closing question. Returns false when Q ended the report early. Beyond a
// latitude of 66 degrees the last page is the notice left on the screen,
// which waits for no key.
bool ReportPages(const BirthData& birth, const ChartRecord& chart);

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
