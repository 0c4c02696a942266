// Terminal bytes to key texts. Bytes arrive in batches at synthetic times
// (seconds); the Esc delay is 25 ms throughout.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "console/console.h"

namespace {

// 25 ms in seconds, the same unit as the batch times.
constexpr double kDelay = 0.025;

struct Batch {
  double time;
  std::string bytes;
};

struct KeyCase {
  const char* name;
  std::vector<Batch> batches;
  // After the last batch the decoder is read once more at `readAt`. Setting it past a batch's time
  // plus the delay lets held bytes such as a lone Esc time out.
  double readAt;  // keys are also read after each batch, at its time
  std::vector<std::string> keys;
  // When false, high bytes are decoded as 8-bit meta (Alt) instead of UTF-8.
  bool utf8Input = true;  // false: the locale is not UTF-8
};

std::string Ext(int scan) { return ExtendedKey(scan); }

// Each batch is fed at its own time and then drained. Next returns an empty string when no key is
// complete yet, which ends each drain.
std::vector<std::string> Decode(const KeyCase& c) {
  KeyDecoder decoder(kDelay, c.utf8Input);
  std::vector<std::string> keys;
  const auto drain = [&](double now) {
    for (std::string key = decoder.Next(now); !key.empty(); key = decoder.Next(now)) {
      keys.push_back(key);
    }
  };
  for (const Batch& batch : c.batches) {
    decoder.Feed(batch.bytes, batch.time);
    drain(batch.time);
  }
  // This last drain is where delay-based decisions such as a lone Esc show up.
  drain(c.readAt);
  return keys;
}

const std::string altC = Ext(kScanAltC), altX = Ext(kScanAltX);
// Passed as `utf8Input`, so false marks the cases decoded as 8-bit meta input.
constexpr bool kEightBit = false;

// clang-format off
const KeyCase kKeyCases[] = {
    // ordinary keys
    {"printable", {{0, "aZ~ 0"}}, 0, {"a", "Z", "~", " ", "0"}},
    {"enter as CR, LF and keypad Enter", {{0, "\r\n\x1bOM"}}, 0, {"\r", "\r", "\r"}},
    {"backspace as BS and DEL", {{0, "\b\x7f"}}, 0, {"\b", "\b"}},
    {"tab", {{0, "\t"}}, 0, {"\t"}},
    {"other control bytes ignored", {{0, std::string("\x01\x00q", 3)}}, 0, {"q"}},
    // Esc alone and Alt+letter
    {"lone Esc after the delay", {{0, "\x1b"}}, 0.030, {"\x1b"}},
    {"lone Esc held within the delay", {{0, "\x1b"}}, 0.020, {}},
    {"Esc c and Esc x", {{0, "\033c"}, {1, "\x1bx"}}, 1, {altC, altX}},
    {"Alt with shift", {{0, "\x1b" "C"}}, 0, {altC}},
    {"Esc then c inside the delay", {{0, "\x1b"}, {0.010, "c"}}, 0.010, {altC}},
    {"Esc then c after the delay", {{0, "\x1b"}, {0.040, "c"}}, 0.040, {"\x1b", "c"}},
    {"Esc Esc", {{0, "\x1b\x1b"}}, 0.030, {"\x1b", "\x1b"}},
    {"Alt with a non-letter swallowed", {{0, "\x1b" "1a"}}, 0, {"a"}},
    {"Alt+O alone", {{0, "\x1bO"}}, 0.030, {Ext(24)}},
    {"Ctrl+L", {{0, "\x0c"}}, 0, {"\x0c"}},
    // Alt+letter from other keyboards: CSI-u (kitty) and modifyOtherKeys (xterm)
    {"CSI-u Alt+c, Alt+Shift+X, Alt+Ctrl+c",
     {{0, "\x1b[99;3u\x1b[88;4u\x1b[99;7u"}}, 0, {altC, altX}},
    {"CSI-u plain keys, release events dropped",
     {{0, "\x1b[13u\x1b[27u\x1b[127;1u\x1b[65;2u\x1b[99;3:3u\x1b[?1u"}}, 0.030,
     {"\r", "\x1b", "\b", "A"}},
    {"modifyOtherKeys Alt+c and Alt+x", {{0, "\x1b[27;3;99~\x1b[27;3;120~"}}, 0,
     {altC, altX}},
    // UTF-8 input: xterm's eighth-bit Alt, characters, stray bytes
    {"eighth-bit Alt+c and Alt+x as UTF-8", {{0, "\xc3\xa3"}, {1, "\xc3\xb8"}}, 1,
     {altC, altX}},
    {"eighth-bit Alt+Shift+C as UTF-8", {{0, "\xc3\x83"}}, 0, {altC}},
    {"characters the screen has as themselves and as any Alt+letter, others ignored",
     {{0, "a\xc3\xa9" "b\xe2\x82\xac" "c\xf0\x9f\x98\x80" "d\xc2\xb0" "e\xc3\xbf"}}, 0,
     {"a", CharacterKey(23, 0x82), "b", "c", "d", CharacterKey(0, 0xF8), "e",
      CharacterKey(0, 0x98)}},
    {"a lead byte waits for its continuation however long",
     {{0, "Jos\xc3"}, {0.050, "\xa9"}}, 0.050, {"J", "o", "s", CharacterKey(23, 0x82)}},
    {"a lead byte never times out into Alt", {{0, "\xc3"}}, 10, {}},
    {"UTF-8 split across reads", {{0, "\xe2\x82"}, {0.005, "\xac" "d"}}, 0.005, {"d"}},
    {"bytes that cannot be UTF-8 ignored",
     {{0, "\x80\xbf" "e\xf8" "f\xc0\xa3" "g\xc1\xa3\xf5\xff\xc3" "h"}}, 0,
     {"e", "f", "g", "h"}},
    // 8-bit meta: outside UTF-8 a high byte is Alt+(the byte without its top bit)
    {"meta Alt+C and Alt+X", {{0, "\xe3"}, {1, "\xf8"}}, 1, {altC, altX}, kEightBit},
    {"meta byte before ASCII, meta non-letters ignored", {{0, "\xe3q\xb1\xa3"}}, 0,
     {altC, "q"}, kEightBit},
    {"meta Alt+Shift+X", {{0, "\xd8"}}, 0, {altX}, kEightBit},
    {"a whole UTF-8 letter outside UTF-8 is the letter, its lead byte alone Alt",
     {{0, "Zo\xc3\xab"}, {1, "\xc3"}, {2, "\xc3\xa3"}}, 2,
     {"Z", "o", CharacterKey(37, 0x89), altC, altC}, kEightBit},
    // cursor keys
    {"CSI arrows", {{0, "\x1b[A\x1b[B\x1b[C\x1b[D"}}, 0,
     {Ext(kScanUp), Ext(kScanDown), Ext(kScanRight), Ext(kScanLeft)}},
    {"SS3 arrows", {{0, "\x1bOA\x1bOB\x1bOC\x1bOD"}}, 0,
     {Ext(kScanUp), Ext(kScanDown), Ext(kScanRight), Ext(kScanLeft)}},
    {"arrows with modifiers", {{0, "\x1b[1;5A\x1b[1;2D\x1bO5B\x1b[a\x1bOd"}}, 0,
     {Ext(kScanUp), Ext(kScanLeft), Ext(kScanDown), Ext(kScanUp), Ext(kScanLeft)}},
    {"Alt+arrow after Esc", {{0, "\x1b\x1b[A"}}, 0, {Ext(kScanUp)}},
    {"sequence split across reads", {{0, "\x1b"}, {0.005, "["}, {0.010, "B"}}, 0.010,
     {Ext(kScanDown)}},
    {"Home and End",
     {{0, "\x1b[H\x1bOH\x1b[1~\x1b[7~\x1b[F\x1bOF\x1b[4~\x1b[8~"}}, 0,
     {Ext(kScanHome), Ext(kScanHome), Ext(kScanHome), Ext(kScanHome), Ext(kScanEnd),
      Ext(kScanEnd), Ext(kScanEnd), Ext(kScanEnd)}},
    {"PgUp PgDn Ins Del", {{0, "\x1b[5~\x1b[6~\x1b[2~\x1b[3~"}}, 0,
     {Ext(kScanPageUp), Ext(kScanPageDown), Ext(kScanInsert), Ext(kScanDelete)}},
    {"modified Del and PgUp (xterm, rxvt)", {{0, "\x1b[3;5~\x1b[3^\x1b[5$\x1b[6@"}}, 0,
     {Ext(kScanDelete), Ext(kScanDelete), Ext(kScanPageUp), Ext(kScanPageDown)}},
    {"shift+Tab", {{0, "\x1b[Z"}}, 0, {Ext(kScanShiftTab)}},
    // function keys
    {"F1..F4 xterm", {{0, "\x1bOP\x1bOQ\x1bOR\x1bOS"}}, 0,
     {Ext(59), Ext(60), Ext(61), Ext(62)}},
    {"F1..F4 vt", {{0, "\x1b[11~\x1b[12~\x1b[13~\x1b[14~"}}, 0,
     {Ext(59), Ext(60), Ext(61), Ext(62)}},
    {"F1..F5 Linux console", {{0, "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E"}}, 0,
     {Ext(59), Ext(60), Ext(61), Ext(62), Ext(63)}},
    {"F5..F10", {{0, "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~"}}, 0,
     {Ext(63), Ext(64), Ext(65), Ext(66), Ext(67), Ext(68)}},
    {"F-keys with modifiers", {{0, "\x1b[1;2P\x1bO5S\x1b[15;5~"}}, 0,
     {Ext(59), Ext(62), Ext(63)}},
    // what is not a key never leaks bytes
    {"unknown sequences swallowed whole",
     {{0, "\x1b[24~a\x1b[200~b\x1bOzc\x1b[1;2Xd\x1b[?1;2ce\x1b[12;40Rf\x1b[<0;5;5Mg"}}, 0,
     {"a", "b", "c", "d", "e", "f", "g"}},
    {"unfinished sequence swallowed after the delay", {{0, "\x1b[1;5"}, {0.050, "A"}}, 0.050,
     {"A"}},
    {"sequence cut by a control byte", {{0, "\x1b[1\r"}}, 0, {"\r"}},
    {"keys around sequences", {{0, "ab\x1b[Acd"}}, 0, {"a", "b", Ext(kScanUp), "c", "d"}},
};
// clang-format on

TEST(KeyDecoder, DecodesTerminalBytes) {
  for (const KeyCase& c : kKeyCases) EXPECT_EQ(Decode(c), c.keys) << c.name;
}

TEST(KeyDecoder, DeadlineFollowsTheLastHeldByte) {
  KeyDecoder decoder(kDelay);
  // A negative deadline means nothing is held and no wake-up is needed.
  EXPECT_LT(decoder.Deadline(), 0);
  decoder.Feed("\x1b", 2.0);
  // A lone Esc is held until its feed time plus the delay (2.025), and Next at that moment gives
  // it out as Esc.
  EXPECT_DOUBLE_EQ(decoder.Deadline(), 2.0 + kDelay);
  EXPECT_EQ(decoder.Next(2.0 + kDelay), "\x1b");
  EXPECT_LT(decoder.Deadline(), 0);
  decoder.Feed("x", 3.0);
  EXPECT_LT(decoder.Deadline(), 0);
  // The first byte of a UTF-8 character waits for no time: no deadline to
  // wake up for, however long it is held.
  decoder.Feed("\xc3", 4.0);
  // The "x" fed before the lead byte is still given out first. The lead byte then stays held.
  EXPECT_EQ(decoder.Next(4.0), "x");
  EXPECT_LT(decoder.Deadline(), 0);
  // Even 96 seconds later the lead byte is still held and gives no key.
  EXPECT_EQ(decoder.Next(100.0), "");
  EXPECT_LT(decoder.Deadline(), 0);
}

// The Alt scan codes follow the rows of a PC keyboard. For example, 'c' is index 2 in "zxcvbnm",
// so 44 + 2 = 46. The "ASDFGHJKL" row shows that capitals map like lower case.
TEST(KeyDecoder, AltLettersFollowTheKeyboardRows) {
  const struct {
    const char* letters;
    int firstScan;
  } rows[] = {{"qwertyuiop", 16}, {"ASDFGHJKL", 30}, {"zxcvbnm", 44}};
  for (const auto& row : rows) {
    for (int i = 0; row.letters[i] != '\0'; ++i) {
      EXPECT_EQ(AltScanCode(row.letters[i]), row.firstScan + i) << row.letters[i];
    }
  }
  // Characters that are not letters have no Alt scan code and give 0.
  EXPECT_EQ(AltScanCode('1'), 0);
  EXPECT_EQ(AltScanCode('['), 0);
}

// ESCDELAY is read as milliseconds ("100" gives 0.1 s), and "0" is accepted. An unset, empty,
// negative or non-numeric value gives the 25 ms default.
TEST(KeyDecoder, EscapeDelayComesFromEscdelay) {
  const struct {
    const char* value;  // nullptr: unset
    double seconds;
  } cases[] = {{nullptr, 0.025}, {"100", 0.1},  {"0", 0},
               {"abc", 0.025},   {"-5", 0.025}, {"", 0.025}};
  for (const auto& c : cases) {
    if (c.value != nullptr) {
      setenv("ESCDELAY", c.value, 1);
    } else {
      unsetenv("ESCDELAY");
    }
    EXPECT_DOUBLE_EQ(EscapeDelay(), c.seconds) << (c.value ? c.value : "unset");
  }
  // Unset again so that later tests see the default delay.
  unsetenv("ESCDELAY");
}

}  // namespace
