#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "info/info.h"
#include "info/info_support.h"
#include "support/golden.h"

namespace {

struct PageSet {
  const char* name;
  PageOperation operation;
  int pages;
};

const PageSet kPageSets[] = {
    {"background", BackgroundPages, 4},
    {"glossary", GlossaryPages, 3},
    {"note", NotePages, 2},
    {"cities", CityTablePages, 3},
};

// Every page goes on with any key: Q has no meaning here, nor have Esc,
// arrows or function keys.
TEST(InfoPagesTest, AnyKeyShowsTheNextPageAndTheLastReturns) {
  const std::string keys[] = {" ",
                              "q",
                              "Q",
                              "\x1b",
                              "\r",
                              ExtendedKey(kScanUp),
                              ExtendedKey(kScanDown),
                              ExtendedKey(kScanF1),
                              ExtendedKey(kScanF1 + 9)};
  for (const PageSet& set : kPageSets) {
    for (const std::string& key : keys) {
      SCOPED_TRACE(std::string(set.name) + " with key code " +
                   std::to_string(static_cast<unsigned char>(key.back())));
      const PageRun run = RunPages(set.operation, std::vector<std::string>(set.pages, key));
      ASSERT_TRUE(run.returned);
      EXPECT_EQ(run.keysLeft, 0u);
      ASSERT_EQ(run.screens.size(), static_cast<std::size_t>(set.pages));
      for (int page = 1; page <= set.pages; ++page) {
        const ScreenModel& screen = run.screens[static_cast<std::size_t>(page - 1)];
        EXPECT_GOLDEN(std::string(set.name) + "_" + std::to_string(page), screen);
        // The pages keep the menu's colours: every cell yellow on blue.
        for (int row = 1; row <= 25; ++row) {
          for (int column = 1; column <= kScreenColumns; ++column) {
            ASSERT_EQ(screen.At(row, column).attr, 0x1E)
                << "page " << page << " at " << row << "," << column;
          }
        }
      }
    }
  }
}

// The example rows follow the column layout of their header and the input
// conventions of the note: U.S. births in U.S. zones with west (positive)
// longitudes, births elsewhere in GMT; at least one southern latitude.
TEST(InfoPagesTest, ExampleRowsKeepTheirColumnsAndConventions) {
  const PageRun run = RunPages(BackgroundPages, {" ", " ", " ", " "});
  ASSERT_EQ(run.screens.size(), 4u);
  const ScreenModel& page = run.screens[3];
  EXPECT_EQ(RowText(page, 5).substr(0, 76),
            "  Name                   Date Born    Time       Location      Lat.  Long.  ");
  const std::regex date(R"((\d\d)/(\d\d)/(\d{4}))"), time(R"((\d\d):(\d\d) (GMT|EST|CST|PST))");
  const std::regex degrees(R"( *-?\d{1,3}\.\d)");
  int southern = 0, eastern = 0;
  for (int row = 7; row <= 22; ++row) {
    const std::string text = RowText(page, row);
    SCOPED_TRACE(text);
    std::smatch d, t;
    EXPECT_EQ(text.substr(0, 2), "  ");
    EXPECT_NE(text[2], ' ');  // name from column 3
    const std::string dateText = text.substr(25, 10), timeText = text.substr(38, 9);
    ASSERT_TRUE(std::regex_match(dateText, d, date));
    ASSERT_TRUE(std::regex_match(timeText, t, time));
    EXPECT_TRUE(std::stoi(d[1]) >= 1 && std::stoi(d[1]) <= 12);
    EXPECT_TRUE(std::stoi(d[2]) >= 1 && std::stoi(d[2]) <= 31);
    EXPECT_TRUE(std::stoi(t[1]) <= 23 && std::stoi(t[2]) <= 59);
    EXPECT_EQ(text.substr(35, 3) + text.substr(47, 2), "     ");
    EXPECT_NE(text[49], ' ');  // place from column 50
    const std::string lat = text.substr(62, 5), lon = text.substr(67, 8);
    ASSERT_TRUE(std::regex_match(lat, degrees));
    ASSERT_TRUE(std::regex_match(lon, degrees));
    EXPECT_EQ(text.substr(75), std::string(5, ' '));
    const double latitude = std::stod(lat), longitude = std::stod(lon);
    EXPECT_LE(std::abs(latitude), 90.0);
    EXPECT_LE(std::abs(longitude), 180.0);
    if (latitude < 0) ++southern;
    if (longitude < 0) {
      ++eastern;
      EXPECT_EQ(t[3], "GMT");
    }
    if (t[3] != "GMT") {
      EXPECT_GT(longitude, 60.0);  // the U.S. zones lie far west of Greenwich
    }
  }
  EXPECT_GE(southern, 1);
  EXPECT_GE(eastern, 1);
}

}  // namespace
