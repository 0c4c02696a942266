// The chart wheel: the zodiac drawn with text characters in two pages, the
// upper half (Libra to Pisces) and the lower half (Aries to Virgo), with the
// body symbols of wheelCells in seven fixed places of every sign.
#include "console/console.h"
#include "pages.h"

namespace {

// One output item of a wheel row.
enum class Kind { tab, text, cell, name, date, time, latitude, longitude, ascendant, end };
// One output step of a row. Only the fields its kind needs are read: `column` for tab, `slot` and
// `sign` for cell, and `text` for text. The name, date, time, latitude, longitude and ascendant
// items carry only their kind and take their values from the Report at draw time. One constant
// table therefore serves every report.
struct Item {
  Kind kind;
  int column = 0;  // tab
  int slot = 0;    // cell: wheelCells[slot][sign]
  // The tables use slots 1 to 7 and signs 1 to 12. Signs 7 to 12 appear only in kUpperHalf and
  // signs 1 to 6 only in kLowerHalf, so index 0 of either axis is never read through these items.
  int sign = 0;
  std::string_view text{};
};

constexpr Item T(int column) { return {Kind::tab, column}; }
// The view is stored, not copied. The tables pass only literals and kDiameter, all of static
// duration.
constexpr Item X(std::string_view text) { return {Kind::text, 0, 0, 0, text}; }
constexpr Item C(int slot, int sign) { return {Kind::cell, 0, slot, sign}; }
constexpr Item kName{Kind::name}, kDate{Kind::date}, kTime{Kind::time};
constexpr Item kLatitude{Kind::latitude}, kLongitude{Kind::longitude};
constexpr Item kAscendant{Kind::ascendant};
// The only item that breaks a line. Each table also starts with E, so screen row 1 of both pages
// stays empty.
constexpr Item E{Kind::end};

// This is the last row of kUpperHalf and the first drawn row of kLowerHalf. The two pages
// therefore meet along the same 0-to-180-degree line through EARTH.
constexpr std::string_view kDiameter =
    "* 0.0 Deg.*  *  *  *  *  *  *   *    EARTH    *   *  *  *  *  *  *  *180 Deg. *";

// One line per screen row, from row 1; each row ends with E.
// clang-format off
constexpr Item kUpperHalf[] = {
  E,
  X(" "), kName, T(27), X("*   *"), T(37), X("270*Deg.   *"), T(53), X("*"), X("  Ascendant = "), kAscendant, X(" deg."), E,
  kDate, T(24), X("*  CAPRICORNUS  *  SAGITTARIUS  *"), T(61), X(" Lat.="), kLatitude, E,
  X(" "), kTime, T(21), X("*"), T(35), X("*    *    *"), T(59), X("*"), T(61), X(" Lon.="), kLongitude, E,
  T(15), X("*  S    *   *            *            *   * S     *"), E,
  T(17), X("U      *    "), T(35), C(2, 10), T(44), C(2, 9), T(56), X("*    C"), E,
  T(12), X("*   I    * "), T(32), C(1, 10), T(40), X("*"), T(47), C(1, 9), T(59), X("*   O    *"), E,
  T(15), X("R          *  "), C(3, 10), T(35), C(4, 10), T(44), C(4, 9), T(50), C(3, 9), T(54), X("*          R"), E,
  T(9), X("*    A  *"), T(32), C(5, 10), T(40), X("*      "), C(5, 9), T(63), X("*   P   *"), E,
  T(13), X("U         "), C(2, 11), T(28), X("*"), T(52), X("*   "), C(2, 8), T(69), X("I"), E,
  T(7), X("*    Q *     "), C(1, 11), T(34), C(6, 10), T(40), X("*     "), C(6, 9), T(59), C(1, 8), T(66), X("*    O  *"), E,
  T(9), X("* A     "), C(3, 11), T(23), C(5, 11), T(30), X("*"), T(50), X("*     "), C(4, 8), T(62), C(3, 8), T(71), X("*"), E,
  T(5), X("*      *       "), C(4, 11), T(35), C(7, 10), T(40), X("*   "), C(7, 9), T(59), C(5, 8), T(68), X("*       *"), E,
  T(8), X("S      *         "), C(6, 11), T(32), X("*"), T(48), X("*     "), C(6, 8), T(65), X("*"), E,
  T(3), X("*   E  *       * "), T(40), X("*"), T(62), X("*       *  L   *"), E,
  T(6), X("C        "), C(3, 12), T(21), X("*      "), C(7, 11), T(34), X("*           *    "), C(7, 8), T(59), X("*    "), C(3, 7), T(74), X("I"), E,
  T(5), X("S"), T(24), X("*"), T(40), X("*"), T(56), X("*"), T(75), X("B"), E,
  T(2), X("* I   *    "), C(1, 12), T(18), C(5, 12), T(27), X("*        *       *        *       "), C(5, 7), T(66), C(1, 7), T(72), X("*   R *"), E,
  T(3), X("P"), T(30), X("*      *  *  *      *"), T(77), X("A"), E,
  T(1), X("*     *"), T(11), C(2, 12), T(16), C(4, 12), T(22), C(6, 12), T(32), X("*  *         *  *"), T(57), C(6, 7), T(63), C(4, 7), T(68), C(2, 7), T(73), X("*     *"), E,
  T(26), C(7, 12), T(34), X("*"), T(46), X("*      "), C(7, 7), E,
  T(1), X(kDiameter), E,
};

// The upper page's layout is mirrored top to bottom, with the name, date and time rows moved to
// the bottom in reverse order. Lat. moves from the date row to the time row and Lon. the other
// way, so Lat. still prints above Lon., as on the upper page.
constexpr Item kLowerHalf[] = {
  E,
  T(1), X(kDiameter), E,
  T(26), C(7, 1), T(34), X("*"), T(46), X("*      "), C(7, 6), E,
  T(1), X("*     *"), T(11), C(2, 1), T(16), C(4, 1), T(22), C(6, 1), T(32), X("*  *         *  *"), T(57), C(6, 6), T(63), C(4, 6), T(68), C(2, 6), T(73), X("*   O *"), E,
  T(4), X("A"), T(30), X("*      *  *  *      *"), T(76), X("G"), E,
  T(2), X("*  R  *    "), C(1, 1), T(18), C(5, 1), T(27), X("*        *       *        *       "), C(5, 6), T(66), C(1, 6), T(72), X("*  R  *"), E,
  T(6), X("I"), T(24), X("*"), T(40), X("*"), T(56), X("*"), T(74), X("I"), E,
  T(7), X("E       "), C(3, 1), T(21), X("*      "), C(7, 2), T(34), X("*           *    "), C(7, 5), T(59), X("*    "), C(3, 6), T(73), X("V"), E,
  T(3), X("*    S *       * "), T(40), X("*"), T(62), X("*       *      *"), E,
  T(8), X("       *         "), C(6, 2), T(32), X("*"), T(48), X("*     "), C(6, 5), T(65), X("*"), E,
  T(5), X("*      *       "), C(4, 2), T(35), C(7, 3), T(40), X("*   "), C(7, 4), T(59), C(5, 5), T(68), X("*       *"), E,
  T(9), X(" *      "), C(3, 2), T(23), C(5, 2), T(30), X("*"), T(50), X("*     "), C(4, 5), T(62), C(3, 5), T(71), X("*"), E,
  T(7), X("*    T *     "), C(1, 2), T(34), C(6, 3), T(40), X("*     "), C(6, 4), T(59), C(1, 5), T(66), X("*       *"), E,
  T(13), X("A         "), C(2, 2), T(28), X("*"), T(52), X("*   "), C(2, 5), T(69), X(" "), E,
  T(9), X("*    U  *"), T(32), C(5, 3), T(40), X("*      "), C(5, 4), T(63), X("*       *"), E,
  T(15), X("R          *  "), C(3, 3), T(35), C(4, 3), T(44), C(4, 4), T(50), C(3, 4), T(54), X("*          O"), E,
  T(12), X("*   U    * "), T(32), C(1, 3), T(40), X("*"), T(47), C(1, 4), T(59), X("*   E    *"), E,
  T(17), X("S      *    "), T(35), C(2, 3), T(44), C(2, 4), T(56), X("*    L"), E,
  X(" "), kTime, T(21), X("*"), T(35), X("*    *    *"), T(59), X("*"), T(61), X(" Lat.="), kLatitude, E,
  kDate, T(24), X("*   GEMINI      *    CANCER     *"), T(61), X(" Lon.="), kLongitude, E,
  X(" "), kName, T(27), X("*"), T(37), X(" 90*Deg."), T(53), X("*"), X("  Ascendant = "), kAscendant, X(" deg."), E,
};
// clang-format on

constexpr std::string_view kUpperPrompt =
    "                   ***    Press any key to continue   ( Q to Quit )  *** ";
// Only this prompt offers R. Only DrawWheelLowerHalf passes the extra `true` to PagePrompt.
constexpr std::string_view kLowerPrompt =
    "Press any key to continue or Press R to repeat first half of chart.( Q to Quit )";

// Each kind has its own case. Every item writes at the current console position, so the order of
// items within a row is the order of output.
void WriteItem(const Report& report, const Item& item) {
  switch (item.kind) {
    case Kind::tab: TabTo(item.column); break;
    case Kind::text: WriteText(item.text); break;
    // The slot and sign come straight from the tables and are not range-checked here. wheelCells
    // must therefore reach slot 7 and sign 12.
    case Kind::cell: WriteText(report.wheelCells[item.slot][item.sign]); break;
    case Kind::name: WriteText(report.birth.name); break;
    case Kind::date: WriteBirthDate(report); break;
    case Kind::time: WriteBirthTime(report); break;
    case Kind::latitude: WriteNumber(report.birth.latitude); break;
    case Kind::longitude: WriteNumber(report.birth.longitude); break;
    // The ascendant comes from the chart and goes through the "###.#" pattern. Latitude and
    // longitude come from the birth data and go through WriteNumber, so the two sorts of value may
    // print in different styles.
    case Kind::ascendant: WriteFormatted("###.#", report.chart.ascendant); break;
    case Kind::end: EndLine(); break;
  }
}

// A fixed array converts to the span implicitly. Rows are not counted here: line breaks come only
// from the E items inside the data.
void DrawRows(const Report& report, std::span<const Item> rows) {
  for (const Item& item : rows) WriteItem(report, item);
}

}  // namespace

// The whole upper page is written before the prompt. The caller acts on the PageOutcome that
// PagePrompt returns.
PageOutcome DrawWheelUpperHalf(const Report& report) {
  DrawRows(report, kUpperHalf);
  return PagePrompt(report, kUpperPrompt);
}

// Drawn separately from the upper half. Going back to the first half is left to the outcome of
// this prompt.
PageOutcome DrawWheelLowerHalf(const Report& report) {
  DrawRows(report, kLowerHalf);
  return PagePrompt(report, kLowerPrompt, true);
}
