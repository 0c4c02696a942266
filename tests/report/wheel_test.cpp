// The chart wheel: both halves with every cell empty, every slot at its
// place, slots 8 to 10 never drawn.
#include "report_fixture.h"

namespace {

using Wheel = ReportFixture;

TEST_F(Wheel, EmptyWheelPictures) {
  SampleSubject();
  EXPECT_FALSE(DriveReport({" ", " "}));
  ASSERT_EQ(script.snapshots().size(), 3u);
  EXPECT_GOLDEN("report_wheel_upper_empty", Page(1));
  EXPECT_GOLDEN("report_wheel_lower_empty", Page(2));
}

// Where the first character of each slot's symbol stands: {row, column}
// for slots 1 to 7 of each sign, Aries first. Signs 1 to 6 are on the
// second page, 7 to 12 on the first.
struct Place {
  int row, column;
};
// clang-format off
constexpr Place kSlotPlaces[13][8] = {
    {},
    {{}, {6, 13}, {4, 11}, {8, 15}, {4, 16}, {6, 18}, {4, 22}, {3, 26}},
    {{}, {13, 20}, {14, 23}, {12, 17}, {11, 20}, {12, 23}, {10, 25}, {8, 28}},
    {{}, {17, 32}, {18, 35}, {16, 29}, {16, 35}, {15, 32}, {13, 34}, {11, 35}},
    {{}, {17, 47}, {18, 44}, {16, 50}, {16, 44}, {15, 47}, {13, 46}, {11, 44}},
    {{}, {13, 59}, {14, 56}, {12, 62}, {12, 56}, {11, 59}, {10, 54}, {8, 51}},
    {{}, {6, 66}, {4, 68}, {8, 64}, {4, 63}, {6, 61}, {4, 57}, {3, 53}},
    {{}, {18, 66}, {20, 68}, {16, 64}, {20, 63}, {18, 61}, {20, 57}, {21, 53}},
    {{}, {11, 59}, {10, 56}, {12, 62}, {12, 56}, {13, 59}, {14, 54}, {16, 51}},
    {{}, {7, 47}, {6, 44}, {8, 50}, {8, 44}, {9, 47}, {11, 46}, {13, 44}},
    {{}, {7, 32}, {6, 35}, {8, 29}, {8, 35}, {9, 32}, {11, 34}, {13, 35}},
    {{}, {11, 20}, {10, 23}, {12, 17}, {13, 20}, {12, 23}, {14, 25}, {16, 28}},
    {{}, {18, 13}, {20, 11}, {16, 15}, {20, 16}, {18, 18}, {20, 22}, {21, 26}},
};
// clang-format on

// A mark no page text contains: a sign letter a..l and the slot digit.
std::string Mark(int slot, int sign) {
  return {static_cast<char>('a' + sign - 1), static_cast<char>('0' + slot)};
}

TEST_F(Wheel, EverySlotAtItsPlace) {
  SampleSubject();
  Report report = MakeReport();
  for (int sign = 1; sign <= 12; ++sign) {
    for (int slot = 1; slot <= kBodies; ++slot) report.wheelCells[slot][sign] = Mark(slot, sign);
  }
  ASSERT_TRUE(Drive({" ", " "}, [&report] {
    ClearScreen();
    DrawWheelUpperHalf(report);
    DrawWheelLowerHalf(report);
  }));
  ScreenModel upper = Page(0), lower = Page(1);
  for (int sign = 1; sign <= 12; ++sign) {
    ScreenModel& page = sign <= 6 ? lower : upper;
    for (int slot = 1; slot <= 7; ++slot) {
      const Place place = kSlotPlaces[sign][slot];
      EXPECT_EQ(RowText(page, place.row).substr(place.column - 1, 2), Mark(slot, sign))
          << "sign " << sign << " slot " << slot;
      page.At(place.row, place.column).ch = ' ';
      page.At(place.row, place.column + 1).ch = ' ';
    }
  }
  // With the seven marks of every sign blanked the pages are the empty
  // pictures: slots 8 to 10 are not drawn and no cell moved anything else.
  EXPECT_GOLDEN("report_wheel_upper_empty", upper);
  EXPECT_GOLDEN("report_wheel_lower_empty", lower);
}

}  // namespace
