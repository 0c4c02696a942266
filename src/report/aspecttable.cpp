// The table of aspects: a triangle of cells, one per pair of bodies in
// aspect order, each showing the pair's aspect code. The grid is drawn first
// with a hyphen in every cell; the codes are then written over them.
#include "console/console.h"
#include "pages.h"

namespace {

// clang-format off
// Rows 4, 6, ..., 20: the body of position i (Sun .. Neptune) with a hyphen
// in the cell of each later body, at column 6j + 3.
constexpr std::string_view kGridRows[] = {
    " Sun  . . .   -     -     -     -     -     -     -     -     -       ",
    " Moon . . . . . .   -     -     -     -     -     -     -     -       ",
    " Mercury. . . . . . . .   -     -     -     -     -     -     -      ",
    " Venus. . . . . . . . . . . .   -     -     -     -     -     -        ",
    " Mars . . . . . . . . . . . . . . .   -     -     -     -     -        ",
    " Jupiter. . . . . . . . . . . . . . . . .   -     -     -     -        ",
    " Saturn . . . . . . . . . . . . . . . . . . . .   -     -     -         ",
    " Uranus . . . . . . . . . . . . . . . . . . . . . . .   -     -        ",
    " Neptune. . . . . . . . . . . . . . . . . . . . . . . . . .   -      ",
};
// The degree sign is the PC character 0xF8.
constexpr std::string_view kLegend[] = {
    " Co=Conjunction(0\xF8)  Ss=Semi-Square(45\xF8)  Sx=Sextile(60\xF8)  Sq=Square(90\xF8)",
    " Tr=Trine(120\xF8)  Qu=Quincunx(150\xF8)  Op=Opposition(180\xF8) [\xF8=degrees separation]",
};
constexpr std::string_view kPrompt =
    "                     ***  Press any key to continue  ( Q to Quit ) ***";
// clang-format on

int CellRow(int i) { return 2 * i + 2; }
int CellColumn(int j) { return 6 * j + 3; }

}  // namespace

PageOutcome AspectTablePage(const Report& report) {
  ClearScreen();
  EndLine();
  WriteTextLine("      ***   Table of Aspects   **** for " + report.birth.name);
  WriteTextLine("            Moon  Merc  Venus  Mars Jupit  Satur Uran  Nept  Pluto");
  for (std::string_view row : kGridRows) {
    WriteTextLine(row);
    EndLine();
  }
  WriteLines(kLegend);

  for (int i = 1; i < kBodies; ++i) {
    for (int j = i + 1; j <= kBodies; ++j) {
      MoveCursor(CellRow(i), CellColumn(j));
      WriteTextLine(report.chart.aspectCodes[i][j]);
    }
  }
  MoveCursor(24, 1);
  WriteText(kPrompt);
  return PagePrompt(report);
}
