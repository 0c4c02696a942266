// The report's first pages for a chart the engine computes: 4 July 1976,
// 10.30 EDT, latitude 40 N, longitude 75 W.
#include "report_fixture.h"

namespace {

using FirstPages1976 = ReportFixture;

TEST_F(FirstPages1976, FirstPages) {
  Chart1976();

  EXPECT_FALSE(DriveReport(std::vector<std::string>(5, " ")));
  ASSERT_GE(script.snapshots().size(), 6u);
  const char* names[] = {"report_1976_header",       "report_1976_wheel_upper",
                         "report_1976_wheel_lower",  "report_1976_geocentric",
                         "report_1976_heliocentric", "report_1976_moonphase"};
  for (std::size_t page = 0; page < 6; ++page) EXPECT_GOLDEN(names[page], Page(page));
}

}  // namespace
