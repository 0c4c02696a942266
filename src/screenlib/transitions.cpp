// The animated transitions that reveal a screen record (effects 2 to 11).
// Each works on screen rows 1 to R, R the record's bottom row, between an
// image of the final picture (the window decoded over what the screen
// showed) and, for some, an image of the screen as it was. Every effect
// ends with rows 1 to R equal to the final picture; rows below R are never
// touched. The screen is presented after every step.
#include <algorithm>
#include <iterator>

#include "screenlib/screenlib.h"

namespace {

struct Transition {
  const CellImage& fresh;  // the final picture of rows 1 to R
  const CellImage& old;    // rows 1 to R as they were
  ScreenWindow window;
  int rows() const { return fresh.rows; }
};

// --- pacing ------------------------------------------------------------------

void Present() { Pause(0); }
void WaitUnits(int delayUnits) { Pause(delayUnits * kDelayUnit); }
void WaitTick() { Pause(kClockTick); }

// --- copies and scrolls --------------------------------------------------------

CellImage ImageOfScreen(int rows) {
  CellImage image(rows);
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column)
      image.At(row, column) = CellAt(row, column);
  }
  return image;
}

// Copies the image's rectangle rows r1..r2, columns c1..c2 to the same-sized
// screen rectangle whose top left is (toRow, toColumn). An empty range copies nothing.
void CopyRect(const CellImage& image, int r1, int c1, int r2, int c2, int toRow, int toColumn) {
  for (int row = r1; row <= r2; ++row) {
    for (int column = c1; column <= c2; ++column) {
      PutCell(toRow + row - r1, toColumn + column - c1, image.At(row, column));
    }
  }
}

// Image columns c1..c2 of all its rows to the screen from column toColumn on.
void CopyColumns(const CellImage& image, int c1, int c2, int toColumn) {
  CopyRect(image, 1, c1, image.rows, c2, 1, toColumn);
}

// Image rows r1..r2, all columns, to the screen from row toRow on.
void CopyRows(const CellImage& image, int r1, int r2, int toRow) {
  CopyRect(image, r1, 1, r2, kScreenColumns, toRow, 1);
}

void CopyAll(const CellImage& image) { CopyRows(image, 1, image.rows, 1); }

// Vacated cells get a space and keep the attribute they had.
void BlankCell(int row, int column) {
  Cell cell = CellAt(row, column);
  cell.ch = ' ';
  PutCell(row, column, cell);
}

// Scrolls the screen rectangle rows r1..r2, columns c1..c2 by `down` rows and
// `right` columns (negative: up, left); what moves out of it is lost.
void Scroll(int r1, int c1, int r2, int c2, int down, int right) {
  const int rowStep = down > 0 ? -1 : 1;
  const int columnStep = right > 0 ? -1 : 1;
  const int firstRow = down > 0 ? r2 : r1, firstColumn = right > 0 ? c2 : c1;
  for (int row = firstRow; row >= r1 && row <= r2; row += rowStep) {
    for (int column = firstColumn; column >= c1 && column <= c2; column += columnStep) {
      const int fromRow = row - down, fromColumn = column - right;
      const bool inside = fromRow >= r1 && fromRow <= r2 && fromColumn >= c1 && fromColumn <= c2;
      if (inside) {
        PutCell(row, column, CellAt(fromRow, fromColumn));
      } else {
        BlankCell(row, column);
      }
    }
  }
}

// --- the effects ----------------------------------------------------------------

// 2: the old picture parts at the middle and slides off both sides while the
// new one opens from the centre, speeding up.
void SplitOpen(const Transition& t) {
  for (int b = 40; b >= 2; --b) {
    WaitUnits(b);
    CopyColumns(t.old, 42 - b, 40, 1);
    CopyColumns(t.old, 41, 40 + b, 81 - b);
    CopyColumns(t.fresh, b, 81 - b, b);
  }
  CopyAll(t.fresh);
}

// 3: a dissolve in four passes over blocks of four rows; each pass fills every
// fourth cell of a row, shifted from row to row.
void Dissolve(const Transition& t) {
  for (int a = 3; a >= 0; --a) {
    for (int b = 1; b <= t.rows(); b += 4) {
      for (int c = 3; c >= 0; --c) {
        const int row = b + c;
        if (row > t.rows()) continue;
        for (int d = 1; d <= 77; d += 4) {
          int column = d + a + c;
          if (column > kScreenColumns) column -= kScreenColumns;
          CopyRect(t.fresh, row, column, row, column, row, column);
        }
      }
      Present();
    }
  }
}

// 4: a rectangle grows from the window's centre, two columns at a time.
void Explode(const Transition& t) {
  const ScreenWindow& w = t.window;
  const int midRow = w.r1 + (w.r2 - w.r1) / 2;
  const int midColumn = w.c1 + (w.c2 - w.c1) / 2;
  const int unit = std::min(150 / midRow, 480 / midColumn);
  for (int column = midColumn; column >= w.c1; column -= 2) {
    const int top = std::max(column * midRow / midColumn, w.r1);
    CopyRect(t.fresh, top, column, 2 * midRow - top, 2 * midColumn - column, top, column);
    WaitUnits(unit);
  }
  CopyRect(t.fresh, w.r1, w.c1, w.r2, w.c2, w.r1, w.c1);
}

// 5: the new picture rolls down from the top, pushing the old one down.
void RollDown(const Transition& t) {
  const int rows = t.rows();
  for (int i = 1; i <= rows - 1; ++i) {
    Scroll(i, 1, rows, kScreenColumns, 1, 0);
    CopyRows(t.fresh, rows - i + 1, rows, 1);
    WaitTick();
  }
  CopyAll(t.fresh);
}

// 6: the new picture slides in from the left, pushing the old one right.
void SlideInFromLeft(const Transition& t) {
  for (int c = 1; c <= 79; c += 2) {
    Scroll(1, c, t.rows(), kScreenColumns, 0, 1);
    CopyColumns(t.fresh, 81 - c, kScreenColumns, 1);
    Present();
  }
  CopyAll(t.fresh);
}

// 7: the new picture slides in from the right, pushing the old one left.
void SlideInFromRight(const Transition& t) {
  for (int c = 77; c >= 1; c -= 2) {
    Scroll(1, 1, t.rows(), c + 2, 0, -1);
    CopyColumns(t.fresh, 1, 81 - c, c);
    Present();
  }
}

// 8: the new picture rises from the bottom, pushing the old one up.
void RiseFromBottom(const Transition& t) {
  const int rows = t.rows();
  for (int r = rows; r >= 2; --r) {
    Scroll(1, 1, r, kScreenColumns, -1, 0);
    CopyRows(t.fresh, 1, rows - r + 1, r);
    WaitTick();
  }
  CopyAll(t.fresh);
}

// 9: the new picture pushes in from the right, column by column.
void PushFromRight(const Transition& t) {
  for (int c = 79; c >= 1; --c) {
    CopyColumns(t.old, c + 1, c + 1, c);
    WaitUnits(9);
    if (c > 2) {
      const int k = std::clamp(81 - c, 1, 10);
      Scroll(1, std::max(1, c - k), t.rows(), c, 0, -2);
    }
    CopyColumns(t.fresh, c, c + 1, c);
  }
}

// 10: blinds: eight strips of ten columns open from their left edges.
void Blinds(const Transition& t) {
  for (int a = 0; a <= 9; ++a) {
    for (int b = 1; b <= 71; b += 10) CopyColumns(t.fresh, b, b + a, b);
    WaitTick();
  }
}

// 11: the new picture slides in from the left over the old one.
void SlideOver(const Transition& t) {
  for (int c = 2; c <= kScreenColumns; c += 2) {
    CopyColumns(t.fresh, 81 - c, kScreenColumns, 1);
    Present();
  }
}

using Effect = void (*)(const Transition&);
constexpr Effect kEffects[] = {SplitOpen,       Dissolve,         Explode,        RollDown,
                               SlideInFromLeft, SlideInFromRight, RiseFromBottom, PushFromRight,
                               Blinds,          SlideOver};
constexpr int kFirstEffect = 2;

}  // namespace

// The attribute mode has one value, 0: cells are shown as stored.
void RunTransition(const LibraryArray& array, int start, int /*attributeMode*/, int effect) {
  ScreenWindow window;
  const int last = kFirstEffect + static_cast<int>(std::size(kEffects)) - 1;
  if (effect < kFirstEffect || effect > last || !ReadScreenWindow(array, start, window)) return;
  const CellImage old = ImageOfScreen(window.r2);
  CellImage fresh = old;
  if (!DecodeScreenRecord(array, start, fresh)) return;
  kEffects[effect - kFirstEffect](Transition{fresh, old, window});
  Present();
}
