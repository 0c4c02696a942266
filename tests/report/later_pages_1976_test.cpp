// The report's later pages for a chart the engine computes: 4 July 1976,
// 10.30 EDT, latitude 40 N, longitude 75 W; the whole report walked through.
#include "report_fixture.h"

namespace {

using LaterPages1976 = ReportFixture;

TEST_F(LaterPages1976, LaterPagesAndTheClosingQuestion) {
  Chart1976();

  // Six pages of the first part, three readings, the ascendant, the pairs,
  // the aspects and the houses each take a key; then the answer.
  std::vector<std::string> keys(13, " ");
  keys.insert(keys.end(), {"n", "\r"});
  ASSERT_TRUE(DriveReport(keys));
  ASSERT_EQ(script.snapshots().size(), 15u);
  const char* names[] = {"report2_1976_reading1",  "report2_1976_reading2", "report2_1976_reading3",
                         "report2_1976_ascendant", "report2_1976_pairs",    "report2_1976_aspects",
                         "report2_1976_houses",    "report2_1976_question"};
  for (std::size_t page = 0; page < std::size(names); ++page)
    EXPECT_GOLDEN(names[page], Page(page + 6));
  EXPECT_EQ(reportEnd, ReportEnd::noMore);
}

}  // namespace
