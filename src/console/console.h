// Console and keyboard primitives: an in-memory text screen of 80 columns by
// 25 (43, 50) rows of code page 437 cells, the cursor, the colours, text and
// number output, keys and line input. A backend presents the screen and
// supplies keys: the terminal (ncursesw) or a script (tests).
//
// Texts handed to the console are byte strings in code page 437: "\xF8" is
// the degree sign. Rows and columns are 1-based.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

constexpr int kScreenColumns = 80;
constexpr int kMaxScreenRows = 50;
constexpr int kScrollRows = 24;  // the scrolling area is rows 1 to 24

// One screen cell: a code page 437 character and an attribute byte
// (foreground bits 0-3, background bits 4-6, blink bit 7).
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

struct ScreenModel {
  int rows = 25;
  std::array<Cell, kMaxScreenRows * kScreenColumns> cells{};
  int cursorRow = 1;     // 1..rows
  int cursorColumn = 1;  // 1..80
  bool cursorVisible = true;
  int foreground = 7;  // 0..15, +16 for blinking
  int background = 0;  // 0..7
  Cell& At(int row, int column) { return cells[(row - 1) * kScreenColumns + (column - 1)]; }
  const Cell& At(int row, int column) const {
    return cells[(row - 1) * kScreenColumns + (column - 1)];
  }
};

// Thrown by a key read when no key can ever come again: the script of the
// scripted backend ran out, the terminal went away, or the user asked the
// program to end by a signal (Ctrl+C, SIGTERM, SIGHUP). main() catches it,
// restores the terminal and returns; tests catch it to end a run.
struct InputEnded : std::runtime_error {
  explicit InputEnded(int signalNumber = 0)
      : std::runtime_error("input ended"), signal(signalNumber) {}
  int signal;  // the signal that ended the run, 0 if none
};

// Thrown by a primitive called with values outside its range (a colour, a
// screen position, a template of more than 24 digit positions): a program
// error. main() restores the terminal, names it on stderr and exits non-zero.
struct ConsoleError : std::logic_error {
  using std::logic_error::logic_error;
};

// A backend presents the model and supplies keys.
class ConsoleBackend {
 public:
  virtual ~ConsoleBackend() = default;
  // Presents the screen, then returns the next key in the ReadKey encoding.
  // The terminal backend sleeps until there is one; a backend may also
  // return "" without a key (callers loop). Throws InputEnded.
  virtual std::string NextKey(const ScreenModel& screen) = 0;
  // Presents the screen, then lets `seconds` pass (screen transitions).
  virtual void Pause(const ScreenModel& screen, double seconds) = 0;
  // Monotonic clock, seconds.
  virtual double Now() = 0;
  // The largest of 25, 43 and 50 rows that the display can show now.
  virtual int DisplayRows() = 0;
};

// The backend in use; a default scripted backend with no keys until set.
void SetConsoleBackend(ConsoleBackend* backend);
ConsoleBackend& CurrentBackend();

// Resets the model to its start state: 25 rows of blanks in grey on black,
// cursor at (1, 1), visible, colours 7 on 0.
void ResetConsole();
const ScreenModel& Screen();

// --- the primitives ---------------------------------------------------------

void ClearScreen();
void SetColor(int foreground, int background);
constexpr int kKeep = 0;  // MoveCursor: keep the current row or column
void MoveCursor(int row, int column = kKeep);
void SetCursorVisible(bool on);
void WriteText(std::string_view text);
void WriteTextLine(std::string_view text);
void EndLine();
void TabTo(int column);
void WriteNumber(float value, bool lineEnd = false);
void WriteNumber(double value, bool lineEnd = false);
// The plain number form: 7 significant digits for a single ("E" exponent),
// 15 for a double ("D"). Non-finite values give " Inf", "-Inf" and " NaN";
// in a template they stand right-aligned like any other text.
std::string NumberText(float value);
std::string NumberText(double value);
// Template of "#", at most one "." and trailing blanks. A single value is
// written from its exact stored value, so passing it widened is the same.
void WriteFormatted(std::string_view numericTemplate, double value, bool lineEnd = false);
std::string FormattedText(std::string_view numericTemplate, double value);
std::string ReadKey();
void WaitKey();
std::string ReadLine(std::string_view prompt);
int ScreenCharAt(int row, int column);
double TextToNumber(std::string_view text);
void SetScreenRows(int rows);

// --- decimal conversions ------------------------------------------------------

// The few conversions between doubles and decimal text that the numbers
// above and the chart's JSON rest on, all independent of the C locale.
enum class DecimalForm { scientific, fixed };  // as printf's %e and %f
// The exact decimal digits of a finite, non-negative value to `places`
// decimals, rounded to nearest as printf rounds: "1.5e+00", "0.125".
std::string ExactDecimal(double magnitude, DecimalForm form, int places);
// The shortest text that reads back to the same finite double, plain or with
// an exponent, whichever is shorter (plain on a tie): "0.1", "1e+22", "-0".
std::string ShortestDecimal(double value);
// Reads an unsigned number: digits, an optional point, an optional "e" and
// exponent. Too large or too small to be a double: outOfRange, value 0.
struct DecimalReading {
  double value;
  bool outOfRange;
};
DecimalReading ReadDecimal(std::string_view number);
// The same three built on the C library alone, as the build whose C++
// library cannot convert floating-point numbers uses them: tests hold them
// to the C++ library's results.
namespace decimal_fallback {
std::string ExactDecimal(double magnitude, DecimalForm form, int places);
std::string ShortestDecimal(double value);
DecimalReading ReadDecimal(std::string_view number);
}  // namespace decimal_fallback

// --- cell access for the screen library and transitions ---------------------

int ScreenRows();
int CurrentAttribute();  // attribute byte of the current colours
Cell CellAt(int row, int column);
// Writes one cell directly; the cursor does not move. Off-screen cells are ignored.
void PutCell(int row, int column, Cell cell);
// Presents the screen and lets the given time pass (screen transitions).
void Pause(double seconds);
int DisplayRows();

// --- keys -------------------------------------------------------------------

constexpr int kScanUp = 72, kScanDown = 80, kScanLeft = 75, kScanRight = 77;
constexpr int kScanHome = 71, kScanEnd = 79, kScanPageUp = 73, kScanPageDown = 81;
constexpr int kScanInsert = 82, kScanDelete = 83, kScanF1 = 59;  // F1..F10: 59..68
constexpr int kScanShiftTab = 15;
constexpr int kScanAltC = 46, kScanAltX = 45;
// The two-character text of an extended key: code 0 and the scan code.
std::string ExtendedKey(int scanCode);
// A character beyond ASCII that the screen can show (é, ü, ñ), three
// characters: code 0, the scan code of the Alt+letter the same bytes also
// stand for (0 for none: xterm sends Alt+I as "é" by default) and its code
// page 437 cell. Where a name is typed it is that character; elsewhere the
// Alt key, or no key.
std::string CharacterKey(int altScanCode, std::uint8_t cell);
// PC scan code of Alt+letter (either case), or 0 for a non-letter.
int AltScanCode(char letter);

// --- key decoding -----------------------------------------------------------

// The time a lone Esc (or a byte that may be an 8-bit meta Alt+letter) waits
// for what follows, in seconds: ESCDELAY (milliseconds) if set, else 0.025.
double EscapeDelay();

// Ctrl+L, handed out as this one-byte key: the terminal backend repaints
// the whole screen on it, and no program screen ever sees it.
constexpr char kCtrlL = '\x0c';

// Turns the bytes a terminal sends into key texts of the ReadKey encoding.
// Each batch of bytes is fed with the time it arrived (seconds, any
// monotonic clock), so the Esc-versus-Alt timing depends only on the times
// given: a synthetic clock makes it exact in tests. Unknown escape sequences
// are swallowed whole; other control bytes are ignored.
//
// Bytes with the eighth bit set depend on the locale. UTF-8 input
// (`utf8Input`): a character waits for all its bytes, however slow; one the
// screen can show is a CharacterKey, which for U+00C1 to U+00DA and U+00E1
// to U+00FA also names Alt+letter (the letter with its eighth bit set, as
// xterm sends it); the rest of that range is Alt+letter alone; other
// characters and bytes that cannot be UTF-8 are ignored. Otherwise each such byte is the 8-bit meta
// form of Alt+(the byte without that bit). Alt+letter also arrives as Esc + letter within the Esc
// delay, as CSI-u ("Esc [ 99;3u") and as xterm's modifyOtherKeys ("Esc [ 27;3;99~").
class KeyDecoder {
 public:
  explicit KeyDecoder(double escapeDelay = EscapeDelay(), bool utf8Input = true)
      : delay_(escapeDelay), utf8Input_(utf8Input) {}
  void Feed(std::string_view bytes, double now);
  // The next key at time `now`, or "" when none is ready.
  std::string Next(double now);
  // When the bytes held back resolve by themselves (seconds, same clock),
  // or a negative value when nothing held waits for a time (nothing held,
  // or only the first bytes of a UTF-8 character, which wait for the rest).
  double Deadline() const { return timedHold_ ? lastArrival_ + delay_ : -1; }

 private:
  void Decode(double now);
  double delay_;
  bool utf8Input_;
  std::string held_;        // bytes not decoded yet: the start of a key
  bool timedHold_ = false;  // held_ waits for the Esc delay to end
  double lastArrival_ = 0;
  std::vector<std::string> ready_;  // decoded keys, oldest first
  std::size_t nextReady_ = 0;
};

// --- code page 437 ----------------------------------------------------------

// The Unicode character shown for each code page 437 code.
char32_t Cp437ToUnicode(std::uint8_t code);
// The code page 437 code of a Unicode character, or -1 when it has none.
int UnicodeToCp437(char32_t ch);
// A plain-ASCII stand-in for each code, for terminals without UTF-8.
char Cp437ToAscii(std::uint8_t code);
// The letter of the VT100 line-drawing set (terminfo's acsc) that shows a
// line, corner, shade or block code, the degree sign and a few more; '\0'
// for the others.
char Cp437ToLineDrawing(std::uint8_t code);
std::string Cp437ToUtf8(std::string_view cp437);
// Decodes UTF-8 to code page 437; characters outside it become '?'.
std::string Utf8ToCp437(std::string_view utf8);

// --- text helpers -------------------------------------------------------------

// One UTF-8 character at the start of `text`.
struct Utf8Char {
  enum class Status { complete, incomplete, invalid };
  Status status;
  std::size_t length;  // bytes: the character's (complete), those present
                       // so far (incomplete), 1 (invalid: a stray byte)
  char32_t code;       // the code point when complete
};
// A lead byte followed by fewer continuation bytes than it announces is
// incomplete while the text ends there, invalid when another byte follows.
// Stray continuation bytes, C0, C1, F5..FF and overlong or surrogate forms
// are invalid.
Utf8Char DecodeUtf8Char(std::string_view text);
// The letters a to z as A to Z; every other byte as it is.
char UpperCase(char c);
std::string UpperCase(std::string text);

// The screen as UTF-8 text: one line per row, each of 80 characters,
// joined with '\n' (rows 1 to `rows`, all rows when 0).
std::string ScreenText(const ScreenModel& screen, int rows = 0);

// --- scripted backend (tests, benchmarks) -----------------------------------

class ScriptedBackend : public ConsoleBackend {
 public:
  explicit ScriptedBackend(std::vector<std::string> keys = {}, int displayRows = 50);
  std::string NextKey(const ScreenModel& screen) override;
  void Pause(const ScreenModel& screen, double seconds) override;
  double Now() override { return clock_; }
  int DisplayRows() override { return displayRows_; }

  // Adds keys to the end of the script.
  void Push(std::string key);
  void PushText(std::string_view text);  // one key per character
  // The screen as each key was asked for (one entry per key handed out, and
  // one for the read that found the script empty).
  const std::vector<ScreenModel>& snapshots() const { return snapshots_; }
  void KeepSnapshots(bool keep) { keepSnapshots_ = keep; }
  std::size_t KeysLeft() const { return keys_.size() - next_; }
  int pauses() const { return pauses_; }
  void SetPauseObserver(void (*observer)(const ScreenModel&, void*), void* context) {
    pauseObserver_ = observer;
    pauseContext_ = context;
  }

 private:
  std::vector<std::string> keys_;
  std::size_t next_ = 0;
  std::vector<ScreenModel> snapshots_;
  bool keepSnapshots_ = true;
  double clock_ = 0;
  int pauses_ = 0;
  int displayRows_;
  void (*pauseObserver_)(const ScreenModel&, void*) = nullptr;
  void* pauseContext_ = nullptr;
};

// --- terminal backend -------------------------------------------------------

// Opens the terminal (ncursesw). Returns nullptr, with one line written to
// stderr, when stdin/stdout is not a terminal or TERM is unusable.
ConsoleBackend* OpenTerminalBackend();
// Restores the terminal (cursor shown, colours reset, screen mode left).
void CloseTerminalBackend();
// Runs `body` on the terminal and restores the terminal however it ends.
// Returns the exit status: 0 when the body returns; 1 when there is no
// usable terminal, input ended by itself, or after a ConsoleError, which is
// then named on stderr after `program`; 128 + the signal that ended it.
int RunOnTerminal(const char* program, void (*body)());
