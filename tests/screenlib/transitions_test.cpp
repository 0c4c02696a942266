// The transitions on the scripted backend, whose fake clock makes them
// instant: the final picture, the rows below the window, the paced time, and
// frames of effects 2, 4, 5 and 9 checked against cells worked out by hand.
#include "library_fixtures.h"

namespace {

// Every cell of the old screen and of the new window is different, so a
// frame shows where each cell came from.
Cell OldCell(int row, int column) {
  return Cell{static_cast<std::uint8_t>('a' + (row * 3 + column) % 26),
              static_cast<std::uint8_t>(row)};
}
Cell NewCell(int row, int column) {
  return Cell{static_cast<std::uint8_t>('A' + (row + column * 5) % 26),
              static_cast<std::uint8_t>(0x40 | (column % 16))};
}

class TransitionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetConsoleBackend(&backend);
    ResetConsole();
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= kScreenColumns; ++column)
        PutCell(row, column, OldCell(row, column));
    }
    backend.SetPauseObserver(
        [](const ScreenModel& screen, void* frames) {
          static_cast<std::vector<ScreenModel>*>(frames)->push_back(screen);
        },
        &frames);
  }
  void TearDown() override { SetConsoleBackend(nullptr); }

  void Reveal(int effect, ScreenWindow window) {
    array = BuildArray({MakeScreen("AB", window, effect, NewCell)});
    RunTransition(array, array[7], 0, effect);
  }
  // Cell of frame k (1-based: the screen at the k-th pause).
  Cell Frame(std::size_t k, int row, int column) const { return frames.at(k - 1).At(row, column); }

  ScriptedBackend backend{{"k"}, 25};
  std::vector<ScreenModel> frames;
  LibraryArray array;
};

constexpr double kTick = 1 / 18.2;
constexpr double kUnit = kTick / 44;

TEST_F(TransitionTest, EveryEffectEndsOnTheNewPictureWithinRowsOneToR) {
  const ScreenWindow window{3, 10, 12, 60};  // R = 12
  const struct {
    int effect;
    double pacedSeconds;
  } cases[] = {
      {2, 819 * kUnit},  // 40 + 39 + ... + 2 units
      {3, 0},
      {4, 13 * 13 * kUnit},  // columns 35, 33, ..., 11, each 13 units (min of 150/7, 480/35)
      {5, 11 * kTick},       // R - 1 ticks
      {6, 0},
      {7, 0},
      {8, 11 * kTick},
      {9, 79 * 9 * kUnit},
      {10, 10 * kTick},
      {11, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.effect);
    backend = ScriptedBackend({"k"}, 25);
    SetUp();
    Reveal(c.effect, window);
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= kScreenColumns; ++column) {
        const bool inside =
            row >= window.r1 && row <= window.r2 && column >= window.c1 && column <= window.c2;
        ASSERT_EQ(CellAt(row, column), inside ? NewCell(row, column) : OldCell(row, column))
            << "row " << row << ", column " << column;
      }
    }
    EXPECT_NEAR(backend.Now(), c.pacedSeconds, 1e-9);
    EXPECT_GT(backend.pauses(), 1) << "the screen is presented step by step";
    EXPECT_EQ(backend.KeysLeft(), 1u) << "no key is read during an effect";
  }
}

// Effect 2 on a full screen: the old picture parts at column 40 and slides
// out to both sides while the new one opens from the middle.
TEST_F(TransitionTest, SplitOpenFrames) {
  Reveal(2, {1, 1, 25, 80});
  ASSERT_EQ(frames.size(), 40u);  // 39 waits and the final presentation
  for (int column = 1; column <= 80; ++column) EXPECT_EQ(Frame(1, 7, column), OldCell(7, column));
  // After b = 40: old 2..40 at 1..39, new 40..41, old 41..80 in place.
  EXPECT_EQ(Frame(2, 7, 1), OldCell(7, 2));
  EXPECT_EQ(Frame(2, 7, 39), OldCell(7, 40));
  EXPECT_EQ(Frame(2, 7, 40), NewCell(7, 40));
  EXPECT_EQ(Frame(2, 7, 41), NewCell(7, 41));
  EXPECT_EQ(Frame(2, 7, 42), OldCell(7, 42));
  // After b = 39: old 3..40 at 1..38, new 39..42, old 42..79 at 43..80.
  EXPECT_EQ(Frame(3, 25, 1), OldCell(25, 3));
  EXPECT_EQ(Frame(3, 25, 38), OldCell(25, 40));
  EXPECT_EQ(Frame(3, 25, 39), NewCell(25, 39));
  EXPECT_EQ(Frame(3, 25, 42), NewCell(25, 42));
  EXPECT_EQ(Frame(3, 25, 43), OldCell(25, 42));
  EXPECT_EQ(Frame(3, 25, 80), OldCell(25, 79));
  // After b = 3: one old column left at the left edge, two at the right.
  EXPECT_EQ(Frame(39, 1, 1), OldCell(1, 39));
  EXPECT_EQ(Frame(39, 1, 2), OldCell(1, 40));
  EXPECT_EQ(Frame(39, 1, 3), NewCell(1, 3));
  EXPECT_EQ(Frame(39, 1, 78), NewCell(1, 78));
  EXPECT_EQ(Frame(39, 1, 79), OldCell(1, 42));
  EXPECT_EQ(Frame(39, 1, 80), OldCell(1, 43));
}

// Effect 4 on a full screen: midRow 13, midColumn 40, a unit of 11.
TEST_F(TransitionTest, ExplodeFrames) {
  Reveal(4, {1, 1, 25, 80});
  ASSERT_EQ(frames.size(), 21u);
  // Column 40: top 13, only the centre cell.
  EXPECT_EQ(Frame(1, 13, 40), NewCell(13, 40));
  for (const auto& [row, column] : {std::pair{12, 40}, {14, 40}, {13, 39}, {13, 41}}) {
    EXPECT_EQ(Frame(1, row, column), OldCell(row, column));
  }
  // Column 38: top 38 * 13 / 40 = 12, rows 12..14, columns 38..42.
  EXPECT_EQ(Frame(2, 12, 38), NewCell(12, 38));
  EXPECT_EQ(Frame(2, 14, 42), NewCell(14, 42));
  EXPECT_EQ(Frame(2, 11, 40), OldCell(11, 40));
  EXPECT_EQ(Frame(2, 15, 40), OldCell(15, 40));
  EXPECT_EQ(Frame(2, 13, 37), OldCell(13, 37));
  EXPECT_EQ(Frame(2, 13, 43), OldCell(13, 43));
  // Column 20 (the 11th step): top 20 * 13 / 40 = 6, rows 6..20, columns 20..60.
  EXPECT_EQ(Frame(11, 6, 20), NewCell(6, 20));
  EXPECT_EQ(Frame(11, 20, 60), NewCell(20, 60));
  EXPECT_EQ(Frame(11, 5, 20), OldCell(5, 20));
  EXPECT_EQ(Frame(11, 21, 60), OldCell(21, 60));
  EXPECT_EQ(Frame(11, 6, 19), OldCell(6, 19));
  // Column 2 (the 20th step): top 2 * 13 / 40 = 0, held at row 1: rows 1..25, columns 2..78.
  EXPECT_EQ(Frame(20, 1, 2), NewCell(1, 2));
  EXPECT_EQ(Frame(20, 25, 78), NewCell(25, 78));
  EXPECT_EQ(Frame(20, 1, 1), OldCell(1, 1));
  EXPECT_EQ(Frame(20, 25, 79), OldCell(25, 79));
  EXPECT_NEAR(backend.Now(), 20 * 11 * kUnit, 1e-9);
}

// Effect 5 over rows 1 to 25: the new picture rolls down, one row a tick.
TEST_F(TransitionTest, RollDownFrames) {
  Reveal(5, {1, 1, 25, 80});
  ASSERT_EQ(frames.size(), 25u);
  for (const int column : {1, 40, 80}) {
    EXPECT_EQ(Frame(1, 1, column), NewCell(25, column));
    EXPECT_EQ(Frame(1, 2, column), OldCell(1, column));
    EXPECT_EQ(Frame(1, 25, column), OldCell(24, column));
    EXPECT_EQ(Frame(2, 1, column), NewCell(24, column));
    EXPECT_EQ(Frame(2, 2, column), NewCell(25, column));
    EXPECT_EQ(Frame(2, 3, column), OldCell(1, column));
    EXPECT_EQ(Frame(2, 25, column), OldCell(23, column));
    EXPECT_EQ(Frame(24, 1, column), NewCell(2, column));
    EXPECT_EQ(Frame(24, 24, column), NewCell(25, column));
    EXPECT_EQ(Frame(24, 25, column), OldCell(1, column));
  }
}

// Effect 9 on a full screen, the first steps worked by hand.
TEST_F(TransitionTest, PushFromRightFrames) {
  Reveal(9, {1, 1, 25, 80});
  ASSERT_EQ(frames.size(), 80u);
  const int row = 9;
  // c = 79: old column 80 to column 79.
  EXPECT_EQ(Frame(1, row, 78), OldCell(row, 78));
  EXPECT_EQ(Frame(1, row, 79), OldCell(row, 80));
  EXPECT_EQ(Frame(1, row, 80), OldCell(row, 80));
  // Then columns 77..79 scroll left by two (k = 2), new 79..80 go in;
  // c = 78: old column 79 to column 78.
  EXPECT_EQ(Frame(2, row, 76), OldCell(row, 76));
  EXPECT_EQ(Frame(2, row, 77), OldCell(row, 80));
  EXPECT_EQ(Frame(2, row, 78), OldCell(row, 79));
  EXPECT_EQ(Frame(2, row, 79), NewCell(row, 79));
  EXPECT_EQ(Frame(2, row, 80), NewCell(row, 80));
  // Then columns 75..78 scroll left by two (k = 3), new 78..79 go in;
  // c = 77: old column 78 to column 77.
  EXPECT_EQ(Frame(3, row, 74), OldCell(row, 74));
  EXPECT_EQ(Frame(3, row, 75), OldCell(row, 80));
  EXPECT_EQ(Frame(3, row, 76), OldCell(row, 79));
  EXPECT_EQ(Frame(3, row, 77), OldCell(row, 78));
  EXPECT_EQ(Frame(3, row, 78), NewCell(row, 78));
  EXPECT_EQ(Frame(3, row, 80), NewCell(row, 80));
}

}  // namespace
