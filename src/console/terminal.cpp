// The terminal backend: ncurses draws the cell screen; keys are read from
// standard input here and decoded by KeyDecoder. Signals only set flags; the
// key and pause waits act on them.
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "console/console.h"

namespace {

constexpr int kColumnsNeeded = kScreenColumns;

// --- signals ----------------------------------------------------------------

volatile std::sig_atomic_t endingSignal = 0;  // a signal that ends the program received
volatile std::sig_atomic_t resized = 0;
volatile std::sig_atomic_t suspendAsked = 0;
int wakeRead = -1, wakeWrite = -1;  // self-pipe: a signal wakes the poll()

void OnSignal(int signalNumber) {
  const int savedErrno = errno;
  if (signalNumber == SIGWINCH) {
    resized = 1;
  } else if (signalNumber == SIGTSTP) {
    suspendAsked = 1;
  } else {
    endingSignal = signalNumber;
  }
  const char byte = 0;
  if (wakeWrite >= 0 && write(wakeWrite, &byte, 1) < 0) {
    // the pipe is full: a wake-up is pending anyway
  }
  errno = savedErrno;
}

// Restores the terminal on a crash, with async-signal-safe calls only: the
// terminal modes the shell had, then the bytes that leave the full-screen
// mode, show the cursor and reset the colours.
struct termios shellModes;
char restoreBytes[256];
std::size_t restoreLength = 0;

void OnFatalSignal(int signalNumber) {
  tcsetattr(STDIN_FILENO, TCSANOW, &shellModes);
  if (write(STDOUT_FILENO, restoreBytes, restoreLength) < 0) {
    // nothing more can be done
  }
  raise(signalNumber);  // the default action, once this handler returns
}

// Appends a terminfo string without its padding marks ("$<5>").
void AppendRestoreBytes(const char* capability) {
  const char* text = tigetstr(capability);
  if (text == nullptr || text == reinterpret_cast<char*>(-1)) return;
  for (; *text != '\0' && restoreLength < sizeof restoreBytes; ++text) {
    if (text[0] == '$' && text[1] == '<') {
      const char* close = std::strchr(text, '>');
      if (close != nullptr) {
        text = close;
        continue;
      }
    }
    restoreBytes[restoreLength++] = *text;
  }
}

// Appends bytes as they are.
void AppendRestoreText(const char* text) {
  for (; *text != '\0' && restoreLength < sizeof restoreBytes; ++text) {
    restoreBytes[restoreLength++] = *text;
  }
}

struct SignalSetting {
  int number;
  void (*handler)(int);
  struct sigaction previous;
};

// Every signal whose default action would end the program ends it as
// SIGTERM does, through the key and pause waits, with the terminal
// restored; those that mean a program fault restore it in the handler.
SignalSetting signalSettings[] = {
    {SIGWINCH, OnSignal, {}},     {SIGTSTP, OnSignal, {}},      {SIGINT, OnSignal, {}},
    {SIGTERM, OnSignal, {}},      {SIGHUP, OnSignal, {}},       {SIGPIPE, OnSignal, {}},
    {SIGUSR1, OnSignal, {}},      {SIGUSR2, OnSignal, {}},      {SIGALRM, OnSignal, {}},
    {SIGXCPU, OnSignal, {}},      {SIGXFSZ, OnSignal, {}},      {SIGVTALRM, OnSignal, {}},
    {SIGPROF, OnSignal, {}},      {SIGPOLL, OnSignal, {}},      {SIGPWR, OnSignal, {}},
    {SIGSTKFLT, OnSignal, {}},    {SIGQUIT, OnFatalSignal, {}}, {SIGSEGV, OnFatalSignal, {}},
    {SIGBUS, OnFatalSignal, {}},  {SIGFPE, OnFatalSignal, {}},  {SIGILL, OnFatalSignal, {}},
    {SIGABRT, OnFatalSignal, {}}, {SIGTRAP, OnFatalSignal, {}}, {SIGSYS, OnFatalSignal, {}},
};

// Signals the parent had ignored (nohup, background jobs) stay ignored.
void InstallSignalHandlers() {
  for (SignalSetting& setting : signalSettings) {
    if (setting.previous.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = setting.handler;
    sigemptyset(&action.sa_mask);
    // Other system calls carry on after a resize; poll() returns at once all the same.
    action.sa_flags = setting.handler == OnFatalSignal ? SA_RESETHAND : SA_RESTART;
    sigaction(setting.number, &action, nullptr);
  }
}

void SaveSignalHandlers() {
  for (SignalSetting& setting : signalSettings)
    sigaction(setting.number, nullptr, &setting.previous);
}

void RestoreSignalHandlers() {
  for (SignalSetting& setting : signalSettings)
    sigaction(setting.number, &setting.previous, nullptr);
}

// --- colours ----------------------------------------------------------------

// Colour numbers of the cell screen (CGA order) to terminal (ANSI) colours.
constexpr short kAnsiColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                  COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

short AnsiColour(int colour) {
  return static_cast<short>(kAnsiColour[colour & 7] + (colour >= 8 ? 8 : 0));
}

enum class ColourMode { sixteen, eight, none };

// ncurses brings the terminal back to colour pair 0 at the end of every
// update, and reaching pair 0 from another pair costs a reset and both
// colours again. Pair 0 is therefore the colours most of the program's
// screens are written in, yellow on blue (the menu, the entry form, the
// report): a character typed into the form is sent as that character
// alone, not wrapped in colour changes.
constexpr int kHomeForeground = 14, kHomeBackground = 1;

int HomeForeground(int colours) { return colours == 16 ? kHomeForeground : kHomeForeground & 7; }

// Colour pairs are numbered by foreground + colours * background, the bits
// of the home colours' number flipped, so that the home colours are pair 0.
short PairNumber(int foreground, int background, int colours) {
  const int home = HomeForeground(colours) + colours * kHomeBackground;
  return static_cast<short>((foreground + colours * background) ^ home);
}

// NO_COLOR set and not empty asks for no colour at all: the look of a
// terminal without colours (bold for bright, reverse for a background).
bool NoColourAsked() {
  const char* noColour = std::getenv("NO_COLOR");
  return noColour != nullptr && *noColour != '\0';
}

ColourMode StartColours() {
  if (NoColourAsked() || !has_colors() || start_color() != OK) return ColourMode::none;
  const int colours = COLORS >= 16 && COLOR_PAIRS >= 128 ? 16 : COLOR_PAIRS >= 64 ? 8 : 0;
  if (colours == 0) return ColourMode::none;
  assume_default_colors(AnsiColour(HomeForeground(colours)), AnsiColour(kHomeBackground));
  for (int background = 0; background < 8; ++background) {
    for (int foreground = 0; foreground < colours; ++foreground) {
      const short pair = PairNumber(foreground, background, colours);
      if (pair != 0) init_pair(pair, AnsiColour(foreground), AnsiColour(background));
    }
  }
  return colours == 16 ? ColourMode::sixteen : ColourMode::eight;
}

// --- the terminal ----------------------------------------------------------

// The letters of the terminal's line-drawing set (terminfo's acsc, pairs
// of a letter and what the terminal sends for it), empty without one.
std::string LineDrawingLetters() {
  const char* pairs = tigetstr("acsc");
  std::string letters;
  if (pairs == nullptr || pairs == reinterpret_cast<char*>(-1)) return letters;
  for (std::size_t i = 0; pairs[i] != '\0' && pairs[i + 1] != '\0'; i += 2) letters += pairs[i];
  return letters;
}

// The letter that draws a solid block: the set's own block, else its
// checkerboard (xterm has no block), else none and a plain '#'.
char BlockLetter(const std::string& letters) {
  if (letters.find('0') != std::string::npos) return '0';
  return letters.find('a') != std::string::npos ? 'a' : '\0';
}

// A positive whole number from the environment, else 0.
int EnvironmentNumber(const char* name) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return 0;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  return *end == '\0' && value > 0 && value <= 10000 ? static_cast<int>(value) : 0;
}

// Where ncurses takes the window's size from: the tty, never terminfo's
// fixed lines and columns (the Linux console's entry has none); when the
// tty reports no size (a serial line), LINES and COLUMNS. False when
// neither gives one.
bool ChooseSizeSource() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    use_env(FALSE);
    use_tioctl(TRUE);
    return true;
  }
  use_env(TRUE);
  use_tioctl(FALSE);
  return EnvironmentNumber("LINES") > 0 && EnvironmentNumber("COLUMNS") > 0;
}

// Phrases joined into lines of at most `width` characters; a phrase too
// long for a line of its own is broken between words.
std::vector<std::string> WrapText(const std::vector<std::string>& phrases, int width) {
  std::vector<std::string> lines;
  const auto fits = [&](const std::string& line, const std::string& more) {
    return static_cast<int>(line.size() + 1 + more.size()) <= width;
  };
  for (const std::string& phrase : phrases) {
    if (!lines.empty() && fits(lines.back(), phrase)) {
      lines.back() += " " + phrase;
      continue;
    }
    bool first = true;  // the first word of the phrase starts a line
    for (std::size_t start = 0; start < phrase.size();) {
      const std::size_t end = std::min(phrase.find(' ', start), phrase.size());
      const std::string word = phrase.substr(start, end - start);
      if (first || !fits(lines.back(), word)) {
        lines.push_back(word);
      } else {
        lines.back() += " " + word;
      }
      first = false;
      start = end + 1;
    }
  }
  return lines;
}

// --- terminal modes ----------------------------------------------------------

// xterm sends Alt+letter as the letter with its eighth bit set, the same
// bytes as an accented letter ("é" is Alt+I), unless asked to send Esc
// before the letter (its modes 1036 and 1039). Asked while the program
// runs, with the user's own settings saved first and put back at the end.
constexpr char kAltSendsEscape[] = "\x1b[?1036;1039s\x1b[?1036;1039h";
constexpr char kAltAsBefore[] = "\x1b[?1036;1039r";
bool altModesAsked = false;

bool IsXterm(const char* type) { return std::strncmp(type, "xterm", 5) == 0; }

void SendBytes(const char* bytes) {
  if (write(STDOUT_FILENO, bytes, std::strlen(bytes)) < 0) {
    // the terminal is gone: there is nothing to ask of it
  }
}

void AskAltSendsEscape() {
  if (altModesAsked) SendBytes(kAltSendsEscape);
}

void PutAltModesBack() {
  if (altModesAsked) SendBytes(kAltAsBefore);
}

// Ctrl+S and Ctrl+Q are keys here, not flow control that stops the screen
// until Ctrl+Q: the program's tty modes go without it, and ncurses keeps
// them as the modes to come back to after a suspension.
void TurnFlowControlOff() {
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) != 0) return;
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
  tcsetattr(STDIN_FILENO, TCSADRAIN, &modes);
  def_prog_mode();
}

// A refusal after ncurses has set the terminal up: its screen freed and the
// modes the shell had put back (newterm changes them: no echo, no newline
// translation).
void GiveTerminalBack(SCREEN* terminal) {
  if (terminal != nullptr) delscreen(terminal);
  tcsetattr(STDIN_FILENO, TCSADRAIN, &shellModes);
  RestoreSignalHandlers();
}

// --- the backend ------------------------------------------------------------

class TerminalBackend final : public ConsoleBackend {
 public:
  TerminalBackend(SCREEN* terminal, bool utf8)
      : terminal_(terminal),
        utf8_(utf8),
        lineDrawing_(!LineDrawingLetters().empty()),
        blockLetter_(BlockLetter(LineDrawingLetters())),
        decoder_(EscapeDelay(), utf8) {
    colourMode_ = StartColours();
  }
  SCREEN* terminal() const { return terminal_; }

  // Sleeps until a key is complete: woken only by input, a signal, or the
  // end of the wait that tells a lone Esc from the start of a sequence.
  std::string NextKey(const ScreenModel& screen) override {
    for (;;) {
      HandleEvents();
      Present(screen);
      // Keys come out through TakeKey, which also drops those typed while the
      // window is too small: input is read then too, never left to act later.
      std::string key = TakeKey(screen);
      if (!key.empty()) return key;
      const double deadline = decoder_.Deadline();
      Wait(deadline < 0 ? kForever : std::max(0.0, deadline - Now()), true);
    }
  }

  void Pause(const ScreenModel& screen, double seconds) override {
    const double end = Now() + seconds;
    for (;;) {
      HandleEvents();
      Present(screen);
      const double now = Now();
      if (now >= end) return;
      // Keys typed meanwhile wait for the next key read, unless the screen
      // cannot be seen: then they are dropped, as in a key read.
      Wait(end - now, TooSmall(screen));
      if (TooSmall(screen)) TakeKey(screen);
    }
  }

  double Now() override {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
  }

  int DisplayRows() override { return LINES >= 50 ? 50 : LINES >= 43 ? 43 : 25; }

 private:
  bool TooSmall(const ScreenModel& screen) const {
    return COLS < kColumnsNeeded || LINES < std::max(25, screen.rows);
  }

  // The next decoded key for the program, or "". Ctrl+L repaints every
  // cell and is no key; keys pressed while the window is too small to show
  // the screen are dropped, never acted on blind.
  std::string TakeKey(const ScreenModel& screen) {
    for (std::string key = decoder_.Next(Now()); !key.empty(); key = decoder_.Next(Now())) {
      if (key.size() == 1 && key[0] == kCtrlL) {
        fullRedraw_ = true;
        messageShown_ = false;
        Present(screen);
      } else if (!TooSmall(screen)) {
        return key;
      }
    }
    return "";
  }

  // Acts on what the signal handlers noted and on the end of input.
  void HandleEvents() {
    if (endingSignal != 0) throw InputEnded(endingSignal);
    if (inputGone_) throw InputEnded(0);
    if (suspendAsked != 0) {
      suspendAsked = 0;
      Suspend();
    }
    if (resized != 0) {
      resized = 0;
      FitToWindow();
    }
  }

  // Ctrl+Z: the shell's screen back, stop; on resumption a full redraw.
  void Suspend() {
    endwin();
    PutAltModesBack();
    struct sigaction ours {};
    struct sigaction stop {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTSTP, &stop, &ours);
    raise(SIGTSTP);  // returns when the job is continued
    sigaction(SIGTSTP, &ours, nullptr);
    AskAltSendsEscape();
    FitToWindow();  // the window may have changed meanwhile; the next refresh resumes
  }

  // A terminal that reports no size keeps the one it started with.
  void FitToWindow() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
      resize_term(size.ws_row, size.ws_col);
    }
    fullRedraw_ = true;
  }

  // Sleeps until input (when reading), a signal or the time is up; for
  // kForever, until input or a signal alone.
  static constexpr double kForever = -1;
  void Wait(double seconds, bool reading) {
    pollfd fds[2] = {{wakeRead, POLLIN, 0},
                     {STDIN_FILENO, static_cast<short>(reading ? POLLIN : 0), 0}};
    const int milliseconds =
        seconds == kForever ? -1 : static_cast<int>(std::ceil(std::max(0.0, seconds) * 1000));
    if (poll(fds, 2, milliseconds) <= 0) return;  // time up, or EINTR
    if (fds[0].revents & POLLIN) {
      char drain[64];
      while (read(wakeRead, drain, sizeof drain) > 0) {
      }
    }
    if (fds[1].revents & POLLIN) {
      char bytes[256];
      const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
      if (count > 0) {
        decoder_.Feed(std::string_view(bytes, static_cast<std::size_t>(count)), Now());
      } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
        inputGone_ = true;  // end of file or a read error: the terminal went away
      }
    } else if (fds[1].revents & (POLLHUP | POLLERR | POLLNVAL)) {
      inputGone_ = true;
    }
  }

  // Sends the cells that changed since the last time, the cursor, or the
  // size message while the window is too small.
  void Present(const ScreenModel& screen) {
    if (TooSmall(screen)) {
      ShowSizeMessage(std::max(25, screen.rows));
      return;
    }
    messageShown_ = false;
    if (fullRedraw_ || screen.rows != shadowRows_) {
      erase();
      clearok(curscr, TRUE);
      shadowValid_ = false;
      fullRedraw_ = false;
      shadowRows_ = screen.rows;
    }
    for (int row = 1; row <= screen.rows; ++row) {
      for (int column = 1; column <= kScreenColumns; ++column) {
        const Cell cell = screen.At(row, column);
        Cell& shown = shadow_[(row - 1) * kScreenColumns + (column - 1)];
        if (shadowValid_ && shown == cell) continue;
        DrawCell(row, column, cell);
        shown = cell;
      }
    }
    shadowValid_ = true;
    // A hidden cursor stays wherever the last cell left it: no move is sent
    // for it. A shown one is switched on only once it stands where it must.
    if (!screen.cursorVisible) ShowCursor(false);
    leaveok(stdscr, screen.cursorVisible ? FALSE : TRUE);
    if (screen.cursorVisible) move(screen.cursorRow - 1, screen.cursorColumn - 1);
    refresh();
    if (screen.cursorVisible) ShowCursor(true);
  }

  // The video attributes and colour pair that show an attribute byte here.
  void Look(std::uint8_t attr, attr_t& attributes, short& pair) const {
    const int foreground = attr & 15;
    const int background = (attr >> 4) & 7;
    attributes = (attr & 0x80) != 0 ? A_BLINK : A_NORMAL;
    pair = 0;
    switch (colourMode_) {
      case ColourMode::sixteen: pair = PairNumber(foreground, background, 16); break;
      case ColourMode::eight:
        pair = PairNumber(foreground & 7, background, 8);
        if (foreground >= 8) attributes |= A_BOLD;  // bold shows as bright
        break;
      case ColourMode::none:
        if (background != 0) attributes |= A_REVERSE;
        if (foreground >= 8) attributes |= A_BOLD;
        break;
    }
  }

  // Outside UTF-8, lines and blocks come from the terminal's own
  // line-drawing set where it has one, other characters as plain ones.
  void DrawCell(int row, int column, Cell cell) {
    attr_t attributes = A_NORMAL;
    short pair = 0;
    Look(cell.attr, attributes, pair);
    char lineDrawing = !utf8_ && lineDrawing_ ? Cp437ToLineDrawing(cell.ch) : '\0';
    if (lineDrawing == '0') lineDrawing = blockLetter_;
    if (lineDrawing != '\0') {
      mvaddch(row - 1, column - 1, NCURSES_ACS(lineDrawing) | attributes | COLOR_PAIR(pair));
      return;
    }
    const wchar_t text[2] = {utf8_ ? static_cast<wchar_t>(Cp437ToUnicode(cell.ch))
                                   : static_cast<wchar_t>(Cp437ToAscii(cell.ch)),
                             L'\0'};
    cchar_t glyph;
    setcchar(&glyph, text, attributes, pair, nullptr);
    mvadd_wch(row - 1, column - 1, &glyph);  // ERR at the bottom-right corner, drawn all the same
  }

  void ShowCursor(bool visible) {
    if (cursorShown_ == visible) return;
    curs_set(visible ? 1 : 0);
    cursorShown_ = visible;
  }

  // "StarCompass I needs 80x25; this window is 79x24. Enlarge it, or press
  // Ctrl+C to quit.", centred; on a narrow window broken onto more rows,
  // between its phrases first and then between words, never inside one.
  void ShowSizeMessage(int rowsNeeded) {
    if (messageShown_ && messageLines_ == LINES && messageColumns_ == COLS) return;
    const std::vector<std::string> lines =
        WrapText({"StarCompass I needs " + std::to_string(kColumnsNeeded) + "x" +
                      std::to_string(rowsNeeded) + ";",
                  "this window is " + std::to_string(COLS) + "x" + std::to_string(LINES) + ".",
                  "Enlarge it, or press Ctrl+C to quit."},
                 COLS);
    // Grey on black, like a terminal before the program started.
    attr_t attributes = A_NORMAL;
    short pair = 0;
    Look(0x07, attributes, pair);
    cchar_t blank;
    setcchar(&blank, L" ", attributes, pair, nullptr);
    wbkgrndset(stdscr, &blank);
    erase();
    attr_set(attributes, pair, nullptr);
    const int count = static_cast<int>(lines.size());
    const int top = std::max(0, (LINES - count) / 2);
    for (int i = 0; i < count && top + i < LINES; ++i) {
      const int width = static_cast<int>(lines[static_cast<std::size_t>(i)].size());
      mvaddnstr(top + i, std::max(0, (COLS - width) / 2),
                lines[static_cast<std::size_t>(i)].c_str(), COLS);
    }
    ShowCursor(false);
    clearok(curscr, TRUE);
    refresh();
    setcchar(&blank, L" ", A_NORMAL, 0, nullptr);
    wbkgrndset(stdscr, &blank);
    attr_set(A_NORMAL, 0, nullptr);
    messageShown_ = true;
    messageLines_ = LINES;
    messageColumns_ = COLS;
    fullRedraw_ = true;  // the program's screen comes back whole
  }

  SCREEN* terminal_;
  bool utf8_;
  bool lineDrawing_;  // the terminal has a line-drawing set
  char blockLetter_;  // the set's letter for a solid block, '\0' for none
  ColourMode colourMode_ = ColourMode::none;
  KeyDecoder decoder_;
  bool inputGone_ = false;
  std::array<Cell, kMaxScreenRows * kScreenColumns> shadow_{};
  bool shadowValid_ = false;
  int shadowRows_ = 0;
  bool fullRedraw_ = true;
  bool cursorShown_ = true;
  bool messageShown_ = false;
  int messageLines_ = 0, messageColumns_ = 0;
};

std::unique_ptr<TerminalBackend> openBackend;

bool IsUtf8Locale() {
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");  // number texts never take a decimal comma
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

bool OpenWakePipe() {
  int fds[2];
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) return false;
  wakeRead = fds[0];
  wakeWrite = fds[1];
  return true;
}

void CloseWakePipe() {
  close(wakeRead);
  close(wakeWrite);
  wakeRead = wakeWrite = -1;
}

}  // namespace

ConsoleBackend* OpenTerminalBackend() {
  if (openBackend) return openBackend.get();
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fputs("starcompass: needs a terminal: standard input and output must not be redirected\n",
               stderr);
    return nullptr;
  }
  const char* type = std::getenv("TERM");
  if (type == nullptr || *type == '\0') {
    std::fputs(
        "starcompass: TERM is not set; set it to your terminal's type, e.g. TERM=xterm-256color\n",
        stderr);
    return nullptr;
  }
  if (!ChooseSizeSource()) {
    std::fputs(
        "starcompass: the terminal does not report its size; set LINES and COLUMNS to it, "
        "e.g. LINES=25 COLUMNS=80\n",
        stderr);
    return nullptr;
  }
  const bool utf8 = IsUtf8Locale();
  tcgetattr(STDIN_FILENO, &shellModes);
  SaveSignalHandlers();
  SCREEN* terminal = newterm(nullptr, stdout, stdin);
  const char* cursorAddress = terminal != nullptr ? tigetstr("cup") : nullptr;
  if (cursorAddress == nullptr || cursorAddress == reinterpret_cast<char*>(-1)) {
    GiveTerminalBack(terminal);  // nothing was sent to such a terminal yet
    std::fprintf(stderr,
                 "starcompass: terminal type \"%s\" (TERM) is unknown or cannot place the cursor; "
                 "try TERM=xterm-256color\n",
                 type);
    return nullptr;
  }
  if (!OpenWakePipe()) {
    endwin();
    GiveTerminalBack(terminal);
    std::fprintf(stderr, "starcompass: cannot set up the terminal: %s\n", std::strerror(errno));
    return nullptr;
  }
  cbreak();  // keys arrive one by one; Ctrl+C and Ctrl+Z still signal
  noecho();
  nonl();
  TurnFlowControlOff();
  typeahead(-1);  // keys are read here, not by ncurses: never hold output back for them
  altModesAsked = IsXterm(type);
  AskAltSendsEscape();
  restoreLength = 0;
  AppendRestoreBytes("rmcup");
  AppendRestoreBytes("cnorm");
  AppendRestoreBytes("sgr0");
  if (altModesAsked) AppendRestoreText(kAltAsBefore);
  endingSignal = 0;
  suspendAsked = 0;
  InstallSignalHandlers();
  resized = 1;  // a resize just before the handler was in place would be lost
  openBackend = std::make_unique<TerminalBackend>(terminal, utf8);
  return openBackend.get();
}

void CloseTerminalBackend() {
  if (!openBackend) return;
  if (&CurrentBackend() == openBackend.get()) SetConsoleBackend(nullptr);
  const char* leaveScreen = tigetstr("rmcup");
  curs_set(1);
  endwin();
  PutAltModesBack();
  altModesAsked = false;
  // Without an alternate screen the program's last screen stays: what is
  // printed next starts on a line of its own below it, not over its last row.
  if (leaveScreen == nullptr || leaveScreen == reinterpret_cast<char*>(-1)) {
    std::fputs("\n", stdout);
    std::fflush(stdout);
  }
  delscreen(openBackend->terminal());
  openBackend.reset();
  RestoreSignalHandlers();
  CloseWakePipe();
}
