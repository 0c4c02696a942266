// A look at what the terminal backend can show: the 16 text colours on the
// 8 backgrounds, blinking text, and every code page 437 glyph from 0x01 to
// 0xFF. Any key ends it; the glyph grid is then printed on the normal
// screen as well, so a test can compare what the terminal showed.
#include <cstdio>
#include <string>

#include "console/console.h"

namespace {

constexpr int kGlyphRow = 10;  // first row of the 16 x 16 glyph grid, rows 10 to 25

std::string GlyphRowText(int high) {
  std::string text;
  for (int low = 0; low < 16; ++low) {
    const int code = high * 16 + low;
    text += static_cast<char>(code == 0 ? ' ' : code);
    text += ' ';
  }
  return text;
}

void DrawColours() {
  MoveCursor(1, 1);
  SetColor(15, 0);
  WriteText("Colours 0-15 on backgrounds 0-7, then blinking");
  for (int background = 0; background < 8; ++background) {
    MoveCursor(2 + background, 1);
    for (int foreground = 0; foreground < 16; ++foreground) {
      SetColor(foreground, background);
      WriteText(foreground < 10 ? " " + std::to_string(foreground) + " "
                                : std::to_string(foreground) + " ");
    }
  }
  MoveCursor(1, 50);
  SetColor(16 + 14, 1);
  WriteText(" blinking yellow on blue ");
}

void DrawGlyphs() {
  SetColor(7, 0);
  MoveCursor(kGlyphRow, 40);
  WriteText("Code page 437, 0x01 to 0xFF");
  for (int high = 0; high < 16; ++high) {
    MoveCursor(kGlyphRow + high, 1);
    WriteText(GlyphRowText(high));
  }
}

void ShowDemo() {
  SetCursorVisible(false);
  ClearScreen();
  DrawColours();
  DrawGlyphs();
  WaitKey();
}

}  // namespace

int main() {
  const int status = RunOnTerminal("consoledemo", ShowDemo);
  for (int high = 0; high < 16; ++high)
    std::printf("%s\n", Cp437ToUtf8(GlyphRowText(high)).c_str());
  return status;
}
