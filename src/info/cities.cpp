// The city pages. A city row is a fixed text of 25 characters: the name, the
// longitude ending at character 19 and the latitude ending at character 25,
// in degrees with one decimal (longitude west positive, latitude north
// positive). Rows of a left column start with a blank; the first one names
// the columns. A left column is printed as lines from row 4; a right column
// is placed row by row at column 40.
#include <span>
#include <string_view>

#include "console/console.h"
#include "info/info.h"

namespace {

// Shows three pages of city coordinates, one per entry of kCityPages, each cleared, filled and
// then held until a key is pressed. ShowCityPage writes the title and the line after it, then
// streams the left column as ordinary text lines. It then places each right-column row with
// MoveCursor beside the left row that has the same index, and ends with the prompt near the
// bottom. The left column and kFirstRow must agree: the right column is positioned by row number,
// so if the lines before the left column changed in count, the two columns would no longer line
// up.
constexpr int kRowsPerColumn = 20;
using CityColumn = std::string_view[kRowsPerColumn];

// clang-format off
constexpr CityColumn kPage1Left = {
    " Albuquerque  106.4  35.1 = LONG. LAT.",
    " Amarillo     101.5  35.1",
    " Anchorage    149.5  60.1",
    " Atlanta       84.3  33.7",
    " Auckland,NZ -174.7 -36.9",
    " Birmingham    86.5  35.3",
    " Bismarck,ND  100.7  46.8",
    " Boston        71.1  42.2",
    " Buffalo       78.9  42.9",
    " Cheyenne     104.5  41.1",
    " Chicago       87.4  41.5",
    " Cleveland     81.7  41.5",
    " Denver       104.6  39.4",
    " Detroit       83.1  42.2",
    " Honolulu     156.0  20.0",
    " Houston       95.3  29.7",
    " Idaho Falls  112.0  43.5",
    " London, UK     0.2  51.4",
    " Los Angeles  118.0  35.1",
    " Miami         80.1  25.4",
};

// Right-column rows carry no leading blank because the cursor places them at kRightColumn. Every
// CityColumn holds exactly 20 rows; a shorter initializer would leave empty views, which
// ShowCityPage would still position and write as nothing.
constexpr CityColumn kPage1Right = {
    "Milwaukee      87.9  43.0",
    "Minneapolis    93.2  44.9",
    "New Orleans    90.0  30.0",
    "Nashville      86.7  36.1",
    "New York       73.6  40.4",
    "Omaha          95.6  41.2",
    "Paris, Fr      -2.2  48.9",
    "Phoenix       112.0  33.3",
    "Pittsburgh     80.0  40.0",
    "Reno          119.5  39.3",
    "Rio de Jan.    44.2 -22.9",
    "Rome, Italy   -12.3  41.9",
    "St. Louis      90.2  38.4",
    "Salt Lake C   111.9  40.8",
    "San Francisco 122.4  37.8",
    "Seattle       122.2  47.4",
    "Sydney, Aus  -151.2 -33.6",
    "Tokyo, Jap   -139.7  35.6",
    "Wash., D.C.    77.0  38.9",
    "Wichita        97.3  37.7",
};

constexpr CityColumn kPage2Left = {
    " Akron         81.5  41.1 = LONG. LAT.",
    " Albany        73.7  42.6",
    " Annapolis     76.5  39.0",
    " Atlantic City 74.5  39.3",
    " Austin        97.8  30.3",
    " Baltimore     76.6  39.3",
    " Baton Rouge   91.2  30.5",
    " Bridgeport    73.2  41.2",
    " Charlotte     80.8  35.2",
    " Chattanooga   85.3  35.0",
    " Cincinnati    84.5  39.1",
    " Columbia SC   81.1  34.0",
    " Columbus OH   83.0  40.0",
    " Dallas        96.8  32.8",
    " El Paso      106.5  31.8",
    " Eugene       123.1  44.1",
    " Fort Worth    97.3  32.8",
    " Hartford      72.7  41.8",
    " Indianapolis  86.1  39.8",
    " Jacksonville  81.7  30.3",
};

constexpr CityColumn kPage2Right = {
    "Kansas City    94.6  39.1",
    "Las Vegas     115.2  36.2",
    "Little Rock    92.3  34.7",
    "Louisville     85.8  38.2",
    "Memphis        90.0  35.1",
    "Newark         74.2  40.7",
    "Oklahoma City  97.5  33.5",
    "Philadelphia   75.2  40.0",
    "Portland ME    70.3  43.6",
    "Providence     71.4  41.8",
    "Rochester      77.6  43.2",
    "Sacramento    121.5  38.6",
    "Saint Paul     93.0  45.0",
    "Salem         123.0  44.9",
    "San Diego     117.1  32.7",
    "Spokane       117.5  47.7",
    "Tampa          82.5  27.9",
    "Toledo         83.5  41.7",
    "Tucson        111.0  32.2",
    "Wilmington     75.6  39.8",
};

constexpr CityColumn kPage3Left = {
    " Amsterdam     -4.9  52.3 = LONG.  LAT.",
    " Berlin       -13.4  52.5",
    " Buenos Aires  58.5 -34.6",
    " Cairo        -31.3  30.1",
    " Calcutta     -88.3  22.4",
    " Dublin         6.3  53.3",
    " Hong Kong   -114.2  22.3",
    " Jerusalem    -35.2  31.7",
    " Madrid         3.7  40.4",
    " Mecca        -39.8  21.4",
    " Mexico City   99.2  19.5",
    " Montreal      73.6  45.5",
    " Moscow       -37.6  55.8",
    " Oslo         -10.7  59.9",
    " Peking      -116.4  39.9",
    " Seoul       -127.0  37.5",
    " Stockholm    -18.1  59.3",
    " Toronto       79.4  43.7",
    " Warsaw       -21.0  52.2",
    " Zurich        -8.5  47.4",
};
// clang-format on

constexpr std::string_view kAtlasLine =
    "  [ For cities not listed use nearest city or look up data in an atlas. ]";

constexpr int kFirstRow = 4;
constexpr int kRightColumn = 40;

// left binds to one of the constexpr columns above by reference, so a CityPage can only name
// storage that lives for the whole program. right either views a 20-row column or is empty.
struct CityPage {
  std::string_view title;
  std::string_view lineAfterTitle;
  const CityColumn& left;
  std::span<const std::string_view> right;  // empty: one column only
  std::string_view prompt;
};

// Display order is array order. Page 1 passes an empty lineAfterTitle, which still writes a blank
// line, so its left rows start on the same row as on pages 2 and 3. Page 3 passes {} for right, so
// the right-column loop runs zero times.
const CityPage kCityPages[] = {
    {"   ***  Latitudes & Longitudes of Major U.S. & Foreign Cities ***", "", kPage1Left,
     kPage1Right, "         <Press any key to continue>"},
    {"   *** Additional Latitudes & Longitudes of U.S. Cities ***", kAtlasLine, kPage2Left,
     kPage2Right, "       <Press any key to continue>"},
    {"   *** Additional Latitudes & Longitudes of Foreign Cities ***",
     kAtlasLine,
     kPage3Left,
     {},
     "          <Press any key to continue>"},
};

// Each call clears the screen first and blocks in WaitKey before returning, so CityTablePages
// shows one page at a time.
void ShowCityPage(const CityPage& page) {
  ClearScreen();
  EndLine();
  WriteTextLine(page.title);
  WriteTextLine(page.lineAfterTitle);
  // The first left row runs to 38 characters with its column heading, for example " Albuquerque
  // 106.4  35.1 = LONG. LAT.", so it still ends before kRightColumn.
  for (const std::string_view row : page.left) WriteTextLine(row);
  for (int i = 0; i < static_cast<int>(page.right.size()); ++i) {
    // Right row i sits beside left row i. For example, i = 0 goes to row 4, next to the heading
    // row, and i = 19 goes to row 23.
    MoveCursor(kFirstRow + i, kRightColumn);
    WriteText(page.right[static_cast<std::size_t>(i)]);
  }
  // With 20 left rows ending on row 23, row 24 is the first free row for the prompt.
  MoveCursor(24, 1);
  WriteText(page.prompt);
  WaitKey();
}

}  // namespace

// Returns only after the key press on the last page.
void CityTablePages() {
  for (const CityPage& page : kCityPages) ShowCityPage(page);
}
