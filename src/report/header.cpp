// The header page of the report, and the pieces the other pages repeat:
// fixed lines, the birth date and time.
#include <cmath>
#include <string>

#include "console/console.h"
#include "pages.h"

namespace {

// clang-format off
constexpr std::string_view kSymbolKey[] = {
    "",
    "    These symbols are used on the chart to follow.",
    "",
    "            Me = Mercury         Sa = Saturn            Su = Sun",
    "            Ve = Venus           Ur = Uranus            Mo = Moon",
    "            Ma = Mars            Ne = Neptune",
    "            Ju = Jupiter         Pl = Pluto",
    "",
};
constexpr std::string_view kChartNote[] = {
    "     The chart accurately shows which sign each planet is in, but",
    "     not exact position within the sign. This information is given",
    "     in the Astronomical Data Table which comes after the chart.",
    "",
};
// clang-format on

constexpr std::string_view kHeaderPrompt =
    "  ***    Press any key to get first half of chart ( Q to Quit )  ***";

void WritePlace(const Report& report) {
  WriteText("  Latitude = ");
  WriteNumber(report.birth.latitude);
  WriteText("  Longitude = ");
  WriteNumber(report.birth.longitude);
  WriteText(" Local Sidereal Time = ");
  WriteNumber(report.siderealHours);
  WriteText(" HR ");
  WriteNumber(std::trunc(report.siderealMinutes));
  WriteText(" MN");
  EndLine();
}

// The year with the four digits the form holds it in (0850, not 850);
// anything but a whole year 0 to 9999 as the plain number form gives it.
void WriteYear(float year) {
  std::string text = NumberText(year);
  if (year >= 0 && year < 1000 && year == std::floor(year)) text.insert(1, 5 - text.size(), '0');
  WriteText(text + " ");
}

}  // namespace

void WriteLines(std::span<const std::string_view> lines) {
  for (const std::string_view line : lines) WriteTextLine(line);
}

float BirthDayOfMonth(const BirthData& birth) { return std::floor(birth.day); }

void WriteBirthDate(const Report& report) {
  WriteNumber(BirthDayOfMonth(report.birth));
  WriteText(" ");
  WriteText(TableEntry(report.monthNames, report.birth.month));
  WriteText(" ");
  WriteYear(report.birth.year);
}

void WriteBirthTime(const Report& report) {
  WriteText(report.hourText);
  WriteText(":");
  WriteText(report.minuteText);
  WriteText(" ");
  // A zone by name goes by its name at the birth ("CEST", "LMT", "+0530").
  if (!report.birth.zoneAbbreviation.empty()) {
    WriteText(report.birth.zoneAbbreviation);
  } else {
    WriteText(TableEntry(report.zoneNames, report.birth.zone));
  }
}

void WriteBirthLine(const Report& report, std::string_view prefix) {
  WriteText(prefix);
  WriteBirthDate(report);
  WriteText(" @ ");
  WriteBirthTime(report);
  EndLine();
}

PageOutcome HeaderPage(const Report& report) {
  EndLine();
  WriteText("  Astrological Natal Horoscope for ");
  WriteText(report.birth.name);
  EndLine();
  WriteBirthLine(report, "  Birthdate = ");
  WritePlace(report);
  WriteLines(kSymbolKey);
  WriteText("     The ascendant is at ");
  WriteFormatted("###.#", report.chart.ascendant);
  WriteText(" degrees on the chart.");
  EndLine();
  WriteLines(kChartNote);
  return PagePrompt(report, kHeaderPrompt);
}
