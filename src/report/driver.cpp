// The report driver: preparation, then the fixed sequence of pages.
#include "pages.h"
#include "console/console.h"

namespace {

// The two wheel pages; R on the second draws the first again.
PageOutcome ChartWheel() {
  for (;;) {
    if (DrawWheelUpperHalf() == PageOutcome::quit) return PageOutcome::quit;
    const PageOutcome outcome = DrawWheelLowerHalf();
    if (outcome != PageOutcome::repeat) return outcome;
  }
}

// Every page up to the table of aspects offers Q, which ends the report.
constexpr PageOutcome (*kPagesWithQuit[])() = {
    HeaderPage,   ChartWheel,    GeocentricTablePage, HeliocentricTablePage,
    MoonPhasePage, ReadingPages, AscendantPage,       OppositionsConjunctionsPage,
    AspectTablePage,
};

struct ReportSubject {
  const BirthData* birth = nullptr;
  ChartRecord* chart = nullptr;
} subject;

}  // namespace

void SetReportSubject(const BirthData& birth, ChartRecord& chart) { subject = {&birth, &chart}; }
const BirthData& SubjectBirth() { return *subject.birth; }
ChartRecord& SubjectChart() { return *subject.chart; }

bool ReportPages(const BirthData& birth, ChartRecord& chart) {
  SetReportSubject(birth, chart);
  PrepareReportTables();
  ClearScreen();
  for (const auto page : kPagesWithQuit) {
    if (page() == PageOutcome::quit) return false;
  }
  HouseTablePage();
  return true;
}

ReportEnd ReportDriver(const BirthData& birth, ChartRecord& chart) {
  if (!ReportPages(birth, chart)) return ReportEnd::quit;
  return ClosingQuestion();
}
