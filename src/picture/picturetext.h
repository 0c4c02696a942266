// Pieces of text the wheel and the page share: numbers, angles, glyphs and
// the birth's lines.
#pragma once

#include <string>
#include <string_view>

#include "picture/picture.h"

// An angle as whole degrees and whole minutes, truncated (29.9999 is 29 59).
struct DegreesMinutes {
  int degrees = 0;
  int minutes = 0;
};
DegreesMinutes ToDegreesMinutes(double degrees);

// A number with `decimals` digits after the point (0 to 4), as SVG and CSS
// read it: no exponent, "-" for negatives.
void AppendNumber(std::string& out, double value, int decimals = 1);

// The glyphs of the signs (1..12) and the bodies (BodyIndex 1..10); the
// sign glyphs carry the text-style selector, so that no viewer draws them
// as coloured emoji.
std::string_view SignGlyph(int sign);
std::string_view BodyGlyph(int body);

// The sign a body is shown in (the higher sign on a boundary, as the
// report) and its place in that sign, degrees and minutes.
struct SignPlace {
  int sign = 0;  // 1..12; 0 for a longitude outside 0..360
  DegreesMinutes inSign;
};
SignPlace BodySignPlace(double longitude);
// A longitude on the wheel's axes: the lower sign on a boundary, as the
// report shows the ascendant and the cusps.
SignPlace CuspSignPlace(double longitude);

// "4 July 1976", "10:30 EDT (UTC-4)" or "10:30 CEST (Europe/Paris, UTC+2)",
// "40°00′ N, 75°00′ W" or "Paris, FR · 48°50′ N, 2°20′ E" (UTF-8).
std::string BirthDateText(const BirthData& birth);
std::string BirthTimeText(const BirthData& birth);
std::string CoordinatesText(const BirthData& birth);
// The midheaven, degrees 0..360: Placidus cusp 10 when the chart has houses,
// else from the local sidereal time.
double Midheaven(const ChartRecord& chart);

// The report's notice where there are no houses.
inline constexpr std::string_view kNoHousesNotice =
    "Houses not meaningful for latitudes > 66 degrees.";
