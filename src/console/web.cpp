// The web backend: the screen goes to the page's terminal widget as ANSI
// escape sequences and UTF-8 text, changed cells only; the bytes the widget
// sends for keys come back through the same key decoder as a terminal's.
// Built only for WebAssembly, where it stands in for the terminal backend:
// waiting for a key suspends the program (Asyncify) until the page has
// bytes for it, so a page waiting for a key runs no code at all.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/console.h"

// The page's side (web/page.js), handed to each run as Module.starcompassPage:
// present(text, cursorShown), waitForInput(milliseconds) (a promise: bytes
// typed, or the time is up; -1 waits for bytes alone), takeInput() (the bytes
// typed since, UTF-8) and ended().
// clang-format off
EM_JS(void, PresentOnPage, (const char* text, int cursorShown), {
  Module.starcompassPage.present(UTF8ToString(text), cursorShown !== 0);
});
EM_ASYNC_JS(void, WaitOnPage, (double milliseconds), {
  await Module.starcompassPage.waitForInput(milliseconds);
});
EM_JS(char*, TakeInputFromPage, (int* length), {
  const bytes = Module.starcompassPage.takeInput();
  const text = _malloc(bytes.length + 1);
  HEAPU8.set(bytes, text);
  HEAP32[length >> 2] = bytes.length;
  return text;
});
EM_JS(void, EndOnPage, (), { Module.starcompassPage.ended(); });
// clang-format on

namespace {

// The widget's sixteen colours are set to the screen's; the screen numbers
// them blue before red, ANSI red before blue.
constexpr int kAnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

std::string Sgr(std::uint8_t attr) {
  const int foreground = attr & 15, background = (attr >> 4) & 7;
  std::string text = "\x1b[0;";
  text += std::to_string((foreground >= 8 ? 90 : 30) + kAnsiColour[foreground & 7]);
  text += ";" + std::to_string(40 + kAnsiColour[background]);
  if ((attr & 0x80) != 0) text += ";5";
  return text + "m";
}

std::string CursorTo(int row, int column) {
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

class WebBackend final : public ConsoleBackend {
 public:
  // Keys that arrive together (Alt+C as Esc and C) are one key, a lone Esc
  // waits the usual delay for what may follow.
  WebBackend() : decoder_(EscapeDelay(), true) {}

  std::string NextKey(const ScreenModel& screen) override {
    for (;;) {
      Present(screen);
      for (std::string key = decoder_.Next(Now()); !key.empty(); key = decoder_.Next(Now())) {
        if (key.size() == 1 && key[0] == kCtrlL) {
          shown_ = ScreenModel{};
          fresh_ = true;
          Present(screen);
        } else {
          return key;
        }
      }
      const double deadline = decoder_.Deadline();
      WaitOnPage(deadline < 0 ? -1 : std::max(0.0, (deadline - Now()) * 1000));
      TakeInput();
    }
  }

  void Pause(const ScreenModel& screen, double seconds) override {
    Present(screen);
    if (seconds > 0) emscripten_sleep(static_cast<unsigned>(seconds * 1000 + 0.5));
  }

  double Now() override { return emscripten_get_now() / 1000; }
  int DisplayRows() override { return 25; }

  // The widget starts blank: the first frame sends every cell.
  void Reset() {
    shown_ = ScreenModel{};
    fresh_ = true;
  }

  // The last frame: the screen as the program leaves it (the closing line),
  // without a cursor.
  void Finish(const ScreenModel& screen) {
    ScreenModel last = screen;
    last.cursorVisible = false;
    Present(last);
  }

 private:
  void TakeInput() {
    int length = 0;  // the bytes may hold a NUL (Ctrl+Space)
    char* bytes = TakeInputFromPage(&length);
    decoder_.Feed(std::string_view(bytes, static_cast<std::size_t>(length)), Now());
    std::free(bytes);
  }

  // The cells that changed since the last frame, then the cursor.
  void Present(const ScreenModel& screen) {
    std::string out;
    int attr = -1, atRow = 0, atColumn = 0;
    const int rows = std::min(screen.rows, 25);
    for (int row = 1; row <= rows; ++row) {
      for (int column = 1; column <= kScreenColumns; ++column) {
        const Cell cell = screen.At(row, column);
        if (!fresh_ && cell == shown_.At(row, column)) continue;
        if (row != atRow || column != atColumn) out += CursorTo(row, column);
        if (cell.attr != attr) out += Sgr(cell.attr);
        attr = cell.attr;
        const char ch = static_cast<char>(cell.ch);
        out += Cp437ToUtf8(std::string_view(&ch, 1));
        // The widget wraps after the last column: move explicitly next time.
        atRow = row;
        atColumn = column < kScreenColumns ? column + 1 : 0;
      }
    }
    const bool cursorMoved = screen.cursorRow != shown_.cursorRow ||
                             screen.cursorColumn != shown_.cursorColumn ||
                             screen.cursorVisible != shown_.cursorVisible;
    if (out.empty() && !cursorMoved && !fresh_) return;
    out += screen.cursorVisible ? "\x1b[?25h" : "\x1b[?25l";
    out += CursorTo(std::min(screen.cursorRow, 25), screen.cursorColumn);
    shown_ = screen;
    fresh_ = false;
    PresentOnPage(out.c_str(), screen.cursorVisible ? 1 : 0);
  }

  KeyDecoder decoder_;
  ScreenModel shown_;
  bool fresh_ = true;
};

WebBackend webBackend;

}  // namespace

// The page is the program's terminal: there is always one.
ConsoleBackend* OpenTerminalBackend() {
  webBackend.Reset();
  return &webBackend;
}

// The program has ended: the page says so and offers to start again.
void CloseTerminalBackend() {
  webBackend.Finish(Screen());
  std::fflush(stdout);
  EndOnPage();
}
