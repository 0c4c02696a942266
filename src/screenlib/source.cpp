// The readable source form of a screen, and the library file built from
// such screens. Only the library tool (and the tests) use this: the
// program itself never writes a library.
//
// A source holds the name, effect code, design rows and window, then three
// grids of the window's size, one line a row, each between two bars:
// the characters (code page 437 shown as Unicode), the foreground colour and
// the background colour (one hex digit a cell).
#include <algorithm>
#include <sstream>

#include "screenlib/screenlib.h"

namespace {

// Code 0 looks like a blank on the screen; in a source it is written as the
// symbol for null, so that every code reads back as itself.
constexpr char32_t kNullSymbol = 0x2400;

// Written at the top of every formatted source; its lines start with '#', so reading skips them.
constexpr const char* kHeading =
    "# A screen of the StarCompass screen library (slbtool build / extract).\n"
    "# text: the window's characters, one row a line between bars.\n"
    "# foreground, background: one hex digit a cell. Colours: 0 black, 1 blue,\n"
    "#   2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey, 8 dark grey,\n"
    "#   9 light blue, A light green, B light cyan, C light red, D light magenta,\n"
    "#   E yellow, F white. A background of 8 to F is 0 to 7 with a blinking\n"
    "#   foreground.\n";

constexpr char kBar = '|';
// Indexed by a four-bit colour, so sources are always written in upper case, though HexValue also
// reads lower case.
constexpr const char* kHexDigits = "0123456789ABCDEF";

// --- UTF-8 -------------------------------------------------------------------------

// The code points of a UTF-8 line; false when it is not valid UTF-8.
bool DecodeUtf8(std::string_view text, std::u32string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Char c = DecodeUtf8Char(text.substr(i));
    if (c.status != Utf8Char::Status::complete) return false;
    out += c.code;
    i += c.length;
  }
  return true;
}

std::string SourceCharacter(std::uint8_t code) {
  return code == 0 ? "\u2400" : Cp437ToUtf8(std::string(1, static_cast<char>(code)));
}

// Any negative result marks a character outside the code page, which ReadGrid reports.
int CodeOfSourceCharacter(char32_t c) { return c == kNullSymbol ? 0 : UnicodeToCp437(c); }

int HexValue(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  return -1;
}

// --- reading ----------------------------------------------------------------------

struct SourceReader {
  std::vector<std::string> lines;
  // Index of the next unread line; once a line has been taken it equals that line's 1-based
  // number, which Fail puts in the message.
  std::size_t next = 0;
  std::string error;

  bool Fail(const std::string& message) {
    error = "line " + std::to_string(next) + ": " + message;
    return false;
  }
  // The next line that is neither empty nor a comment; false at the end.
  bool NextStatement(std::string& line) {
    while (next < lines.size()) {
      line = lines[next++];
      // Only a '#' in the first column makes a comment; an indented one is read as an unknown
      // keyword.
      if (!line.empty() && line[0] != '#') return true;
    }
    return false;
  }
};

enum class Grid { text, foreground, background };

// Reads one grid of the window's size into the cells.
bool ReadGrid(SourceReader& reader, Grid grid, ScreenSource& screen) {
  const ScreenWindow& w = screen.window;
  // Cells are stored row by row, so window cell (r, k) is at r * width + k.
  const std::size_t width = static_cast<std::size_t>(w.c2 - w.c1 + 1);
  std::u32string row;
  for (int r = 0; r <= w.r2 - w.r1; ++r) {
    if (reader.next >= reader.lines.size()) return reader.Fail("the grid ends early");
    // Grid rows are taken directly, not through NextStatement, so a blank or comment line inside a
    // grid counts as a row and fails.
    const std::string& line = reader.lines[reader.next++];
    if (!DecodeUtf8(line, row)) return reader.Fail("not UTF-8 text");
    // Counted in code points, not bytes: a window 3 wide needs exactly 5 code points, whatever
    // their UTF-8 length.
    if (row.size() != width + 2 || row.front() != kBar || row.back() != kBar) {
      return reader.Fail("expected " + std::to_string(width) + " characters between bars");
    }
    for (std::size_t k = 0; k < width; ++k) {
      Cell& cell = screen.cells[r * width + k];
      const char32_t c = row[k + 1];
      const int value = grid == Grid::text ? CodeOfSourceCharacter(c) : HexValue(c);
      if (value < 0) {
        return reader.Fail(grid == Grid::text ? "a character outside code page 437"
                                              : "a colour that is not a hex digit");
      }
      if (grid == Grid::text) cell.ch = static_cast<std::uint8_t>(value);
      // Each colour grid replaces only its own half of the attribute, so the grids may come in any
      // order: foreground E and background 1 give 0x1E either way.
      if (grid == Grid::foreground)
        cell.attr = static_cast<std::uint8_t>((cell.attr & 0xF0) | value);
      if (grid == Grid::background)
        cell.attr = static_cast<std::uint8_t>((cell.attr & 0x0F) | value << 4);
    }
  }
  return true;
}

// Used when reading a source, building a library and extracting from one: 1 to kScreenNameBytes
// printable ASCII characters, none a blank.
bool ValidName(const std::string& name) {
  if (name.empty() || name.size() > kScreenNameBytes) return false;
  return std::all_of(name.begin(), name.end(), [](char c) { return c > ' ' && c < 127; });
}

bool ValidWindow(const ScreenWindow& w) {
  return w.r1 >= 1 && w.r1 <= w.r2 && w.r2 <= kMaxScreenRows && w.c1 >= 1 && w.c1 <= w.c2 &&
         w.c2 <= kScreenColumns;
}

// Reads "keyword value..." statements and the three grids.
bool ReadStatement(SourceReader& reader, const std::string& line, ScreenSource& screen,
                   bool& haveWindow, int& gridsRead) {
  std::istringstream in(line);
  std::string keyword;
  in >> keyword;
  if (keyword == "screen") {
    in >> screen.name;
    // Upper-casing first means sources naming title and TITLE give the same name.
    screen.name = UpperCase(screen.name);
    if (!ValidName(screen.name))
      return reader.Fail("a screen name has 1 to 8 characters, no blanks");
  } else if (keyword == "effect") {
    if (!(in >> screen.effectCode) || screen.effectCode < 0 || screen.effectCode > 11) {
      return reader.Fail("the effect code is 0 to 11");
    }
  } else if (keyword == "rows") {
    const int rows = (in >> screen.designRows) ? screen.designRows : 0;
    if (rows != 25 && rows != 43 && rows != 50) return reader.Fail("design rows are 25, 43 or 50");
  } else if (keyword == "window") {
    ScreenWindow& w = screen.window;
    if (!(in >> w.r1 >> w.c1 >> w.r2 >> w.c2) || !ValidWindow(w)) {
      return reader.Fail("window: top row, left column, bottom row, right column within 50 x 80");
    }
    haveWindow = true;
    // Every cell starts as a blank with attribute 0, and each grid then overwrites its own part.
    screen.cells.assign(static_cast<std::size_t>(w.r2 - w.r1 + 1) * (w.c2 - w.c1 + 1),
                        Cell{' ', 0});
  } else if (keyword == "text" || keyword == "foreground" || keyword == "background") {
    if (!haveWindow) return reader.Fail("the window comes before the grids");
    const Grid grid = keyword == "text"         ? Grid::text
                      : keyword == "foreground" ? Grid::foreground
                                                : Grid::background;
    // ReadGrid has already consumed the grid's rows, so the statement ends here.
    if (!ReadGrid(reader, grid, screen)) return false;
    ++gridsRead;
    return true;
  } else {
    return reader.Fail("unknown keyword \"" + keyword + "\"");
  }
  std::string extra;
  if (in >> extra) return reader.Fail("unexpected \"" + extra + "\"");
  return true;
}

// --- building --------------------------------------------------------------------------

std::uint16_t WordOfCell(Cell cell) { return static_cast<std::uint16_t>(cell.ch | cell.attr << 8); }

// The run-length cell stream: three or more equal cells (up to 256) make a
// run; a cell with character 7 can only be stored as a run.
void AppendCellStream(const std::vector<Cell>& cells, LibraryArray& words) {
  for (std::size_t i = 0; i < cells.size();) {
    std::size_t length = 1;
    while (i + length < cells.size() && length < 256 && cells[i + length] == cells[i]) ++length;
    // A run is a header word, the marker in the low byte and the length minus 1 in the high byte,
    // then the cell's word: five equal cells give 4 in the header's high byte and take two words.
    if (length >= 3 || cells[i].ch == kRunMarker) {
      words.push_back(static_cast<std::uint16_t>(kRunMarker | (length - 1) << 8));
    } else {
      // One or two equal cells are written singly; the next one is then met as a new start.
      length = 1;
    }
    words.push_back(WordOfCell(cells[i]));
    i += length;
  }
}

// Effect and rows need only fit one byte each, as the index packs them into one word; the parse
// ranges are narrower. The caller must clear error first, since success means it stays empty.
bool UsableScreen(const ScreenSource& screen, std::string& error) {
  const ScreenWindow& w = screen.window;
  const std::size_t size = static_cast<std::size_t>(w.r2 - w.r1 + 1) * (w.c2 - w.c1 + 1);
  if (!ValidName(screen.name))
    error = "bad screen name \"" + screen.name + "\"";
  else if (!ValidWindow(w) || screen.cells.size() != size)
    error = screen.name + ": bad window";
  else if (screen.effectCode < 0 || screen.effectCode > 255)
    error = screen.name + ": bad effect";
  else if (screen.designRows < 0 || screen.designRows > 255)
    error = screen.name + ": bad rows";
  return error.empty();
}

}  // namespace

// Lines are split first so errors can name them; a trailing carriage return is dropped, so CRLF
// sources read like LF ones.
bool ParseScreenSource(std::string_view text, ScreenSource& screen, std::string& error) {
  SourceReader reader;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    reader.lines.push_back(line);
  }
  // The caller's screen is replaced only once the whole source has been read without error.
  ScreenSource read;
  bool haveWindow = false;
  int gridsRead = 0;
  for (std::string line; reader.NextStatement(line);) {
    if (!ReadStatement(reader, line, read, haveWindow, gridsRead)) {
      error = reader.error;
      return false;
    }
  }
  // Grids need a window first, so three grids imply one; missing effect or rows statements keep
  // ScreenSource's defaults.
  if (read.name.empty() || gridsRead != 3) {
    error = "a screen needs a name, a window and the text, foreground and background grids";
    return false;
  }
  screen = read;
  return true;
}

// The statements come in an order ReadStatement accepts, then the three grids, each over every
// cell in row order.
std::string FormatScreenSource(const ScreenSource& screen) {
  const ScreenWindow& w = screen.window;
  std::string out = kHeading;
  out += "screen " + screen.name + "\n";
  out += "effect " + std::to_string(screen.effectCode) + "\n";
  out += "rows " + std::to_string(screen.designRows) + "\n";
  out += "window " + std::to_string(w.r1) + " " + std::to_string(w.c1) + " " +
         std::to_string(w.r2) + " " + std::to_string(w.c2) + "\n";
  const std::size_t width = static_cast<std::size_t>(w.c2 - w.c1 + 1);
  const char* titles[] = {"text", "foreground", "background"};
  for (int grid = 0; grid < 3; ++grid) {
    out += titles[grid];
    out += "\n";
    // A bar opens a row at each multiple of width and closes it at the row's last cell, so a
    // window 80 wide gives lines of 82 characters.
    for (std::size_t k = 0; k < screen.cells.size(); ++k) {
      const Cell cell = screen.cells[k];
      if (k % width == 0) out += kBar;
      if (grid == 0) out += SourceCharacter(cell.ch);
      // Foreground is the attribute's low four bits, background its high four.
      if (grid == 1) out += kHexDigits[cell.attr & 0x0F];
      if (grid == 2) out += kHexDigits[cell.attr >> 4];
      if (k % width == width - 1) out += std::string(1, kBar) + "\n";
    }
  }
  return out;
}

// Every screen is checked before any word is written, so a bad or duplicate name leaves bytes
// untouched.
bool BuildLibraryFile(const std::vector<ScreenSource>& screens, std::string& bytes,
                      std::string& error) {
  error.clear();
  for (std::size_t i = 0; i < screens.size(); ++i) {
    if (!UsableScreen(screens[i], error)) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (screens[j].name == screens[i].name)
        return error = "two screens named " + screens[i].name, false;
    }
  }
  const std::size_t count = screens.size();
  // The index comes first, count + 1 entries of kIndexEntryWords words: entry 0 holds the count
  // and library mark, entry i the i-th screen; the records follow in order.
  LibraryArray words(kIndexEntryWords * (count + 1), 0);
  words[0] = static_cast<std::uint16_t>(count);
  words[1] = kLibraryMark;
  for (std::size_t i = 0; i < count; ++i) {
    const ScreenSource& screen = screens[i];
    const std::size_t entry = kIndexEntryWords * (i + 1);
    if (words.size() > 0xFFFF) break;  // reported as too large below
    // A record's start is its word offset in the whole array, the array's size before its window
    // words are appended.
    words[entry] = static_cast<std::uint16_t>(words.size());
    // For example effect 4 with 25 design rows gives 4 | 25 << 8 = 6404.
    words[entry + 2] = static_cast<std::uint16_t>(screen.effectCode | screen.designRows << 8);
    for (std::size_t j = 0; j < screen.name.size(); ++j) {
      // Name bytes go two a word, the first in the low byte, so "AB" gives 'A' | 'B' << 8; unused
      // bytes stay 0 from the initial fill.
      words[entry + 3 + j / 2] |=
          static_cast<std::uint16_t>(static_cast<unsigned char>(screen.name[j]) << (j % 2 * 8));
    }
    const ScreenWindow& w = screen.window;
    // Each record starts with top row and left column, then bottom row and right column, each word
    // with the row in its low byte.
    words.push_back(static_cast<std::uint16_t>(w.r1 | w.c1 << 8));
    words.push_back(static_cast<std::uint16_t>(w.r2 | w.c2 << 8));
    AppendCellStream(screen.cells, words);
  }
  // The data and the trailing byte must fit the 65,535 bytes after the header.
  if (words.size() * 2 + 1 > static_cast<std::size_t>(kLibraryMaxDataBytes)) {
    // For example 32,768 words would need 65,537 bytes and are refused.
    error = "the screens need " + std::to_string(words.size() * 2 + 1) +
            " bytes; a library holds at most 65535";
    return false;
  }
  // bytes is only replaced after the size check passes; each word is then written low byte first.
  bytes.assign({'S', 'C', 'S', 'L', 'B', 1, 0});  // header: mark and format version
  for (const std::uint16_t word : words) {
    bytes += static_cast<char>(word & 0xFF);
    bytes += static_cast<char>(word >> 8);
  }
  bytes += '\x1A';  // the trailing byte
  return true;
}

bool ExtractScreen(const LibraryArray& array, int entry, ScreenSource& screen) {
  const std::size_t first = static_cast<std::size_t>(kIndexEntryWords) * entry;
  // Entries count from 1, entry 0 being the header, and the whole index entry must lie inside the
  // array.
  if (array.empty() || entry < 1 || entry > array[0] || first + kIndexEntryWords > array.size()) {
    return false;
  }
  ScreenWindow window;
  const int start = array[first];
  if (!ReadScreenWindow(array, start, window)) return false;
  // The record is decoded over an image of rows 1 to the window's bottom row, and only the
  // window's cells are copied out.
  CellImage image(window.r2);
  if (!DecodeScreenRecord(array, start, image)) return false;
  ScreenSource read;
  read.name = StoredScreenName(array, entry);
  if (!ValidName(read.name)) return false;  // no source can name it
  read.effectCode = array[first + 2] & 0xFF;
  read.designRows = array[first + 2] >> 8;
  read.window = window;
  // Row by row, the same order ReadGrid fills and FormatScreenSource writes.
  for (int row = window.r1; row <= window.r2; ++row) {
    for (int column = window.c1; column <= window.c2; ++column)
      read.cells.push_back(image.At(row, column));
  }
  screen = read;
  return true;
}
