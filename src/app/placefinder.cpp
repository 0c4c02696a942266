// The place finder of the entry form (Alt+P): a box over the form where the
// user types the start of a town's name and chooses among the towns found.
#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "app/app.h"
#include "console/console.h"
#include "places.h"

namespace {

constexpr int kTop = 4, kBottom = 21, kLeft = 3, kRight = 78;
constexpr int kInside = kRight - kLeft - 1;  // 74 columns between the borders
constexpr int kQueryRow = kTop + 1, kFirstMatchRow = kTop + 3;
constexpr std::size_t kMostMatches = 12;
constexpr std::size_t kLongestQuery = 40;
constexpr int kNoticeRow = kFirstMatchRow + static_cast<int>(kMostMatches);
constexpr int kKeyRow = kBottom - 1;
constexpr int kBoxForeground = 15, kBoxBackground = 1;  // white on blue
constexpr int kChosenForeground = 0, kChosenBackground = 7;

constexpr std::string_view kTitle = " Find a place ";
constexpr std::string_view kPrompt = " Town: ";
constexpr std::string_view kKeys =
    " Type the start of its name   \u2191\u2193 choose   Enter take it   Esc cancel";
// Columns of a match: the town, its latitude, longitude and zone.
constexpr std::size_t kLabelWidth = 36;

// The whole screen, to put back when the box closes.
struct SavedScreen {
  std::vector<Cell> cells;
  int foreground, background;
  SavedScreen() : foreground(Screen().foreground), background(Screen().background) {
    for (int row = 1; row <= ScreenRows(); ++row) {
      for (int column = 1; column <= kScreenColumns; ++column) {
        cells.push_back(CellAt(row, column));
      }
    }
  }
  void Restore() const {
    std::size_t i = 0;
    for (int row = 1; row <= ScreenRows(); ++row) {
      for (int column = 1; column <= kScreenColumns; ++column) PutCell(row, column, cells[i++]);
    }
    SetColor(foreground, background);
  }
};

// One row of the box: borders and `text` (UTF-8), cut or padded to fit.
void BoxRow(int row, std::string_view text, int foreground = kBoxForeground,
            int background = kBoxBackground) {
  std::string cells = Utf8ToCp437(text);
  cells.resize(kInside, ' ');
  SetColor(kBoxForeground, kBoxBackground);
  MoveCursor(row, kLeft);
  WriteText(Utf8ToCp437("\u2551"));
  SetColor(foreground, background);
  WriteText(cells);
  SetColor(kBoxForeground, kBoxBackground);
  WriteText(Utf8ToCp437("\u2551"));
}

void BoxBorder(int row, std::string_view title) {
  std::string line = row == kTop ? "\u2554\u2550" : "\u255a";
  line += title;
  const std::size_t used = 1 + (row == kTop ? 1 : 0) + title.size();
  for (std::size_t i = used; i < static_cast<std::size_t>(kInside) + 1; ++i) line += "\u2550";
  line += row == kTop ? "\u2557" : "\u255d";
  SetColor(kBoxForeground, kBoxBackground);
  MoveCursor(row, kLeft);
  WriteText(Utf8ToCp437(line));
}

std::string Coordinate(double value, char positive, char negative) {
  char text[16];
  std::snprintf(text, sizeof text, "%6.2f%c", value < 0 ? -value : value,
                value < 0 ? negative : positive);
  return text;
}

// A town as a row of the list: its label cut to its column (counted in
// characters, as the screen shows them), then the numbers and the zone.
std::string MatchText(const Place& place) {
  std::string label = ScreenName(PlaceLabel(place));
  label.resize(kLabelWidth, ' ');
  return Cp437ToUtf8(" " + label) + " " + Coordinate(place.latitude, 'N', 'S') + " " +
         Coordinate(place.longitude, 'E', 'W') + "  " + place.zone;
}

struct Finder {
  std::string query;  // code page 437, as typed
  std::vector<Place> matches;
  std::size_t chosen = 0;
  std::string notice;

  void Search() {
    chosen = 0;
    notice = AtlasProblem();
    matches =
        notice.empty() ? TheAtlas().Find(Cp437ToUtf8(query), kMostMatches) : std::vector<Place>{};
    if (notice.empty() && matches.empty() && !FoldName(Cp437ToUtf8(query)).empty()) {
      notice = "No town of the atlas starts so.";
    }
  }

  void Draw() const {
    BoxBorder(kTop, kTitle);
    BoxRow(kQueryRow, std::string(kPrompt) + Cp437ToUtf8(query));
    BoxRow(kQueryRow + 1, "");
    for (std::size_t i = 0; i < kMostMatches; ++i) {
      const int row = kFirstMatchRow + static_cast<int>(i);
      if (i >= matches.size()) {
        BoxRow(row, "");
      } else if (i == chosen) {
        BoxRow(row, MatchText(matches[i]), kChosenForeground, kChosenBackground);
      } else {
        BoxRow(row, MatchText(matches[i]));
      }
    }
    // A notice longer than its row (the atlas missing, with its name) takes
    // the last row of the list too, which is empty then.
    std::string first, second = notice.empty() ? "" : " " + notice;
    constexpr std::size_t kWidth = kInside - 1;
    if (matches.empty() && second.size() > kWidth) {
      const std::size_t blank = second.rfind(' ', kWidth);
      const std::size_t cut = blank == 0 || blank == std::string::npos ? kWidth : blank;
      first = second.substr(0, cut);
      second = " " + second.substr(second[cut] == ' ' ? cut + 1 : cut);
      BoxRow(kNoticeRow - 1, first, 14, kBoxBackground);
    }
    BoxRow(kNoticeRow, second, 14, kBoxBackground);
    BoxRow(kKeyRow, kKeys);
    BoxBorder(kBottom, "");
    MoveCursor(kQueryRow, kLeft + 1 + static_cast<int>(kPrompt.size() + query.size()));
  }
};

}  // namespace

std::optional<Place> FindPlace() {
  const SavedScreen saved;
  Finder finder;
  finder.Search();
  std::optional<Place> taken;
  for (bool open = true; open;) {
    finder.Draw();
    const std::string key = ReadKey();
    if (key.empty()) continue;
    const auto code = static_cast<unsigned char>(key[0]);
    if (key.size() == 1 && code >= 32 && code <= 126) {
      if (finder.query.size() < kLongestQuery) finder.query += key;
      finder.Search();
    } else if (key.size() == 3 && key[0] == 0) {
      if (finder.query.size() < kLongestQuery) finder.query += key[2];  // a letter beyond ASCII
      finder.Search();
    } else if (key.size() == 1 && code == 8) {
      if (!finder.query.empty()) finder.query.pop_back();
      finder.Search();
    } else if (key.size() == 1 && code == 27) {
      open = false;
    } else if (key.size() == 1 && code == 13) {
      if (!finder.matches.empty()) {
        taken = finder.matches[finder.chosen];
        open = false;
      }
    } else if (key.size() == 2 && key[0] == 0) {
      const auto scan = static_cast<unsigned char>(key[1]);
      if (scan == kScanUp && finder.chosen > 0) --finder.chosen;
      if (scan == kScanDown && finder.chosen + 1 < finder.matches.size()) ++finder.chosen;
    }
  }
  saved.Restore();
  return taken;
}
