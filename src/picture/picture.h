// The chart as a picture and the report as a page: the chart wheel as an
// SVG document and the whole report as one HTML page, to print or to send.
// Both read the birth and the computed chart and show the report's numbers;
// nothing here draws on the terminal.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/engine.h"

// The two looks: dark ink on white paper, or light ink on a dark ground.
enum class Theme { light, dark };
// "light" or "dark"; false for any other name.
bool ThemeFromName(std::string_view name, Theme& theme);

// Which house cusps the wheel draws. Beyond 66 degrees of latitude there are
// none either way, and the title block gives the report's notice instead.
enum class HouseSystem { placidus, equal };
bool HouseSystemFromName(std::string_view name, HouseSystem& houses);

struct WheelStyle {
  Theme theme = Theme::light;
  HouseSystem houses = HouseSystem::placidus;
};

// The chart wheel as a standalone SVG document (UTF-8, ends with a line end).
std::string WheelSvg(const BirthData& birth, const ChartRecord& chart, WheelStyle style = {});
// The same appended to `out`; `standalone` false leaves out the XML
// declaration, for a wheel inside an HTML page.
void AppendWheelSvg(std::string& out, const BirthData& birth, const ChartRecord& chart,
                    WheelStyle style, bool standalone);

// The whole report as one HTML5 page (UTF-8): the header, the wheel, the
// data tables, the readings, the ascendant, the oppositions and
// conjunctions, the aspects as a grid and the houses, with print styles.
std::string ReportHtml(const BirthData& birth, const ChartRecord& chart, WheelStyle style = {});

// Where the wheel shows the bodies: each longitude (degrees, 0..360, by
// index 1..n of `angles`; index 0 unused) moved as little as may be so
// that any two stand at least `gap` degrees apart around the circle (gap at
// most 360 / n). Returns the shown angles, 0..360.
using BodyAngles = std::array<double, kBodies + 1>;
BodyAngles SpreadAngles(const BodyAngles& angles, double gap);
// The least distance the wheel keeps between two bodies, degrees.
inline constexpr double kBodyGap = 7.5;

// A name as the screen shows it (code page 437, trailing blanks) as UTF-8
// text without the trailing blanks.
std::string DisplayName(const BirthData& birth);
// Text made safe to stand in XML or HTML text and attribute values.
void AppendEscaped(std::string& out, std::string_view text);
