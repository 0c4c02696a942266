// The screen library: the library file "starcmp1.slb" loaded into a word
// array, its named screens found and drawn (with their drop shadow), and the
// animated transitions that can reveal a screen.
//
// The file is the memory image of an array of 16-bit little-endian words
// after a 7-byte header, with one trailing byte:
//   word 0       number of screens in the index (count)
//   word 1       the library mark, 26
//   words 2..6   not used
//   words 7i..7i+6, i = 1..count: index entry of screen i
//     7i         start: array index of the screen's record
//     7i + 1     not used
//     7i + 2     low byte effect code (0..11), high byte design rows (25, 43, 50)
//     7i + 3..6  name: up to 8 bytes, upper case, padded with zero bytes
//   a record:    start: r1 (low), c1 (high); start + 1: r2 (low), c2 (high);
//                then the cells of the window row by row. A word whose low byte
//                is 7 is a run marker: the word after it stands for N + 1 cells,
//                N its high byte. Any other word is one cell: character (low),
//                attribute (high).
//
// A library file is outside input. Every index start, window and run is
// checked against the array before it is used; a record that fails the
// checks is not drawn.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

using LibraryArray = std::vector<std::uint16_t>;  // indexes 0 to n

constexpr int kLibraryMark = 26;
constexpr int kIndexEntryWords = 7;
constexpr int kScreenNameBytes = 8;
constexpr int kRunMarker = 7;
constexpr int kLibraryHeaderBytes = 7;
constexpr int kLibraryMaxDataBytes = 65535;  // the bytes after the header

// Status word of LoadLibrary.
constexpr int kStatusLoaded = 0;
// Status words of DisplayScreen (kStatusNotLoaded: before any display).
constexpr int kStatusShown = 0;
constexpr int kStatusNoScreen = 1;     // no such screen, or its record is unusable
constexpr int kStatusTooManyRows = 2;  // the display cannot offer the rows needed
constexpr int kStatusNotLoaded = -1;

// displayOptions values with a meaning of their own (any other value: switch
// rows only when needed, draw the shadow).
constexpr int kOptionsForceRowsShadow = -1;
constexpr int kOptionsForceRowsNoShadow = -3;

// The screen rectangle of a record, 1-based and inclusive.
struct ScreenWindow {
  int r1 = 1, c1 = 1, r2 = 1, c2 = 1;
};

// An off-screen picture of screen rows 1 to `rows`, 80 cells a row.
struct CellImage {
  explicit CellImage(int imageRows)
      : rows(imageRows), cells(static_cast<std::size_t>(imageRows) * kScreenColumns) {}
  int rows;
  std::vector<Cell> cells;  // row r, column c is cell (r - 1) * 80 + (c - 1)
  Cell& At(int row, int column) { return cells[(row - 1) * kScreenColumns + (column - 1)]; }
  const Cell& At(int row, int column) const {
    return cells[(row - 1) * kScreenColumns + (column - 1)];
  }
};

// --- loading and finding ------------------------------------------------------

// The folders the library file is looked for in, in this order:
//   1. share/starcompass beside the folder of this program's executable
//      (bin/../share/starcompass), so an installed prefix works wherever
//      it is moved;
//   2. the executable's own folder (a build tree);
//   3. `dataDirectory`, the data folder the program was configured for;
//   4. the current folder, as an empty path.
// The executable's path comes from /proc/self/exe; without it places 1 and 2
// are left out, and so is an empty `dataDirectory`.
std::vector<std::string> LibraryFolders(const std::string& dataDirectory);

// The library file to open: `name` in the first of LibraryFolders that holds
// it. Found nowhere: `name` itself (which then loads nothing).
std::string LocateLibrary(const std::string& name, const std::string& dataDirectory);

// The upper index n of the array the file needs (n + 1 words), 0 when the file
// is missing or too short. A name without "." gets ".QSL" appended first.
int LibraryWordCount(const std::string& name);

// Reads the file into `array` from index 0 on; status 0, or -1 with the array
// untouched when the file is missing, too short, too long, larger than the
// array or without the library mark.
void LoadLibrary(const std::string& name, LibraryArray& array, int& status);

// The index entry (1 to count) whose stored name matches `name`, else 0.
// `name` is compared as given: callers trim and upper-case it.
int FindScreen(std::string_view name, const LibraryArray& array);

// The name stored in index entry `entry` (1 to count), up to its first zero
// byte; empty when the entry lies outside the array.
std::string StoredScreenName(const LibraryArray& array, int entry);

// --- drawing --------------------------------------------------------------------

// Shows the named screen: trims and upper-cases `name` in place, finds it,
// switches the display's row count when needed, draws the record with its
// effect and the drop shadow. status: 0 shown, 1 not found (or unusable),
// 2 needs more rows than the display offers. On success `displayOptions`
// takes the screen's third index word (effect low, design rows high).
// attributeMode 0 shows the cells as stored; it is the only mode.
void DisplayScreen(std::string& name, const LibraryArray& array, int attributeMode,
                   int& displayOptions, int& status);

// Draws the record at `start` with an effect: 0 as it is, 1 on a cleared
// screen, 2 to 11 the transitions, 12 and above as 1. Nothing is drawn when
// the record fails the checks.
void ShowScreenRecord(const LibraryArray& array, int start, int attributeMode, int effect);

// The window of the record at `start`; false when the start or the window
// lies outside the array or the screen (1 <= r1 <= r2 <= 50, 1 <= c1 <= c2 <= 80).
bool ReadScreenWindow(const LibraryArray& array, int start, ScreenWindow& window);

// Expands the record's cell stream into its window on the target: an image
// (cells beyond its rows are left out) or, without a target, the screen.
// Returns false, drawing nothing, when the window or the stream fails the
// checks (a stream that ends before the window is full).
bool DecodeScreenRecord(const LibraryArray& array, int start, CellImage& target);
bool DecodeScreenRecord(const LibraryArray& array, int start);

// --- transitions ----------------------------------------------------------------

// Pacing of the transitions: the clock tick and the delay unit, in seconds.
constexpr double kClockTick = 1 / 18.2;
constexpr double kDelayUnit = kClockTick / 44;

// Reveals the record's window with transition 2 to 11 over rows 1 to r2.
// The screen is presented after every step; no key is read meanwhile.
void RunTransition(const LibraryArray& array, int start, int attributeMode, int effect);

// --- library sources (the library tool and its tests) ----------------------------

// One screen in the form the library tool reads and writes.
struct ScreenSource {
  std::string name;     // 1 to 8 characters, stored in upper case
  int effectCode = 0;   // 0 to 11
  int designRows = 25;  // 25, 43 or 50
  ScreenWindow window;
  std::vector<Cell> cells;  // the window's cells, row by row
};

// Reads the text form of a screen; on failure returns false with a message
// ("line N: ...") in `error`.
bool ParseScreenSource(std::string_view text, ScreenSource& screen, std::string& error);
// The text form of a screen; ParseScreenSource reads it back unchanged.
std::string FormatScreenSource(const ScreenSource& screen);

// The library file's bytes for these screens, in this order; false with a
// message when a screen is unusable or the library would be too large.
bool BuildLibraryFile(const std::vector<ScreenSource>& screens, std::string& bytes,
                      std::string& error);
// Index entry `entry` (1 to count) of a loaded library as a source; false
// when the entry or its record fails the checks, or its name has blanks or
// control characters.
bool ExtractScreen(const LibraryArray& array, int entry, ScreenSource& screen);
