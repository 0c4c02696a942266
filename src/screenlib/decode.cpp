// A screen record's window and the expansion of its run-length cell stream.
#include "screenlib/screenlib.h"

namespace {

Cell CellOfWord(std::uint16_t word) {
  return Cell{static_cast<std::uint8_t>(word & 0xFF), static_cast<std::uint8_t>(word >> 8)};
}

// The window's cells row by row; false when the stream ends before the
// window is full. Runs may go on from one row of the window into the next.
bool DecodeCells(const LibraryArray& array, int start, const ScreenWindow& window,
                 std::vector<Cell>& cells) {
  const std::size_t total = static_cast<std::size_t>(window.r2 - window.r1 + 1) *
                            static_cast<std::size_t>(window.c2 - window.c1 + 1);
  cells.clear();
  cells.reserve(total);
  std::size_t next = static_cast<std::size_t>(start) + 2;
  int repeat = 0;
  Cell previous;
  while (cells.size() < total) {
    if (repeat > 0) {
      --repeat;
    } else {
      if (next >= array.size()) return false;
      std::uint16_t word = array[next++];
      if ((word & 0xFF) == kRunMarker) {
        repeat = word >> 8;
        if (next >= array.size()) return false;
        word = array[next++];
      }
      previous = CellOfWord(word);
    }
    cells.push_back(previous);
  }
  return true;
}

// Decodes the record and hands each cell of its window to put(row, column, cell).
template <class PutFunction>
bool DecodeInto(const LibraryArray& array, int start, PutFunction put) {
  ScreenWindow window;
  std::vector<Cell> cells;
  if (!ReadScreenWindow(array, start, window) || !DecodeCells(array, start, window, cells)) {
    return false;
  }
  std::size_t k = 0;
  for (int row = window.r1; row <= window.r2; ++row) {
    for (int column = window.c1; column <= window.c2; ++column) put(row, column, cells[k++]);
  }
  return true;
}

}  // namespace

bool ReadScreenWindow(const LibraryArray& array, int start, ScreenWindow& window) {
  if (start < 0 || static_cast<std::size_t>(start) + 1 >= array.size()) return false;
  const std::uint16_t topLeft = array[start];
  const std::uint16_t bottomRight = array[start + 1];
  const ScreenWindow read{topLeft & 0xFF, topLeft >> 8, bottomRight & 0xFF, bottomRight >> 8};
  if (read.r1 < 1 || read.r1 > read.r2 || read.r2 > kMaxScreenRows) return false;
  if (read.c1 < 1 || read.c1 > read.c2 || read.c2 > kScreenColumns) return false;
  window = read;
  return true;
}

bool DecodeScreenRecord(const LibraryArray& array, int start, CellImage& target) {
  return DecodeInto(array, start, [&target](int row, int column, Cell cell) {
    if (row <= target.rows) target.At(row, column) = cell;
  });
}

bool DecodeScreenRecord(const LibraryArray& array, int start) {
  return DecodeInto(array, start, PutCell);
}
