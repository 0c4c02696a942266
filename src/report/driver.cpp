// The report driver: preparation, then the fixed sequence of pages.
#include "console/console.h"
#include "pages.h"

namespace {

// The two wheel pages; R on the second draws the first again.
PageOutcome ChartWheel(const Report& report) {
  for (;;) {
    if (DrawWheelUpperHalf(report) == PageOutcome::quit) return PageOutcome::quit;
    const PageOutcome outcome = DrawWheelLowerHalf(report);
    if (outcome != PageOutcome::repeat) return outcome;
  }
}

// Every page up to the table of aspects offers Q, which ends the report.
constexpr PageOutcome (*kPagesWithQuit[])(const Report&) = {
    HeaderPage,   ChartWheel,    GeocentricTablePage,         HeliocentricTablePage, MoonPhasePage,
    ReadingPages, AscendantPage, OppositionsConjunctionsPage, AspectTablePage,
};

}  // namespace

bool ReportPages(const BirthData& birth, const ChartRecord& chart, const ReportKeeper& keeper) {
  const Report report(birth, chart, keeper);
  WriteReportNotice();
  ClearScreen();
  for (const auto page : kPagesWithQuit) {
    if (page(report) == PageOutcome::quit) return false;
  }
  HouseTablePage(report);
  return true;
}

ReportEnd ReportDriver(const BirthData& birth, const ChartRecord& chart,
                       const ReportKeeper& keeper) {
  if (!ReportPages(birth, chart, keeper)) return ReportEnd::quit;
  return ClosingQuestion();
}
