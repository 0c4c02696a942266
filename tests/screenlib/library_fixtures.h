// Small screen libraries for the screen library tests, built in memory.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "screenlib/screenlib.h"

inline std::uint16_t Word(int low, int high) { return static_cast<std::uint16_t>(low | high << 8); }
inline std::uint16_t CellWord(Cell cell) { return Word(cell.ch, cell.attr); }
inline std::uint16_t RunWord(int n) { return Word(kRunMarker, n); }

// A library array with one index entry, named `name`, whose record (window
// words and cell stream) follows the index at word 14.
inline LibraryArray OneScreenArray(const std::vector<std::uint16_t>& record, int effect = 0,
                                   int designRows = 25, const std::string& name = "AB") {
  LibraryArray array(14, 0);
  array[0] = 1;
  array[1] = kLibraryMark;
  array[7] = 14;
  array[9] = Word(effect, designRows);
  for (std::size_t j = 0; j < name.size() && j < 8; ++j) {
    array[10 + j / 2] |=
        static_cast<std::uint16_t>(static_cast<unsigned char>(name[j]) << (j % 2 * 8));
  }
  array.insert(array.end(), record.begin(), record.end());
  return array;
}

// A screen whose cells come from a function of (row, column).
inline ScreenSource MakeScreen(const std::string& name, ScreenWindow window, int effect,
                               const std::function<Cell(int, int)>& cellAt, int designRows = 25) {
  ScreenSource screen;
  screen.name = name;
  screen.effectCode = effect;
  screen.designRows = designRows;
  screen.window = window;
  for (int row = window.r1; row <= window.r2; ++row) {
    for (int column = window.c1; column <= window.c2; ++column)
      screen.cells.push_back(cellAt(row, column));
  }
  return screen;
}

// The array a library file's bytes load into (upper index n from the length).
inline LibraryArray ArrayOfFile(const std::string& bytes) {
  const std::size_t n = bytes.size() < 8 ? 0 : (bytes.size() - 8) / 2;
  LibraryArray array(n + 1, 0);
  for (std::size_t k = kLibraryHeaderBytes; k < bytes.size(); ++k) {
    const auto byte = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[k]));
    array[(k - kLibraryHeaderBytes) / 2] |=
        static_cast<std::uint16_t>(byte << ((k - kLibraryHeaderBytes) % 2 * 8));
  }
  return array;
}

inline LibraryArray BuildArray(const std::vector<ScreenSource>& screens) {
  std::string bytes, error;
  EXPECT_TRUE(BuildLibraryFile(screens, bytes, error)) << error;
  return ArrayOfFile(bytes);
}

// A scratch directory, removed at the end of the test.
class ScratchDirectory {
 public:
  ScratchDirectory()
      : path_(std::filesystem::temp_directory_path() /
              ("screenlib_test_" + std::to_string(::getpid()) + "_" + std::to_string(++count_))) {
    std::filesystem::create_directories(path_);
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string file = (path_ / name).string();
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  static inline int count_ = 0;
  std::filesystem::path path_;
};
