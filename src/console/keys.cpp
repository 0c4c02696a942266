// Key decoding: the bytes a terminal sends for each key, turned into key
// texts through one table of byte sequences.
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "console/console.h"

namespace {

constexpr char kEsc = '\x1b';

// A key a byte sequence stands for: an ordinary key (code) or, when code is
// 0, an extended key (scan).
struct KeySequence {
  std::string_view bytes;
  char code;
  int scan;
};

// Every sequence in its plain form: modifier parameters are removed before
// the lookup (see PlainForm), so Ctrl+Up "\x1b[1;5A" is found as "\x1b[A".
// xterm and vt sequences, their application-mode (SS3) forms, the Linux
// console's F1..F5 and rxvt's own forms.
// clang-format off
constexpr KeySequence kKeySequences[] = {
    {"\x1b[A", 0, kScanUp},        {"\x1bOA", 0, kScanUp},        {"\x1bOa", 0, kScanUp},
    {"\x1b[a", 0, kScanUp},        {"\x1b[B", 0, kScanDown},      {"\x1bOB", 0, kScanDown},
    {"\x1bOb", 0, kScanDown},      {"\x1b[b", 0, kScanDown},      {"\x1b[C", 0, kScanRight},
    {"\x1bOC", 0, kScanRight},     {"\x1bOc", 0, kScanRight},     {"\x1b[c", 0, kScanRight},
    {"\x1b[D", 0, kScanLeft},      {"\x1bOD", 0, kScanLeft},      {"\x1bOd", 0, kScanLeft},
    {"\x1b[d", 0, kScanLeft},      {"\x1b[H", 0, kScanHome},      {"\x1bOH", 0, kScanHome},
    {"\x1b[1~", 0, kScanHome},     {"\x1b[7~", 0, kScanHome},     {"\x1b[F", 0, kScanEnd},
    {"\x1bOF", 0, kScanEnd},       {"\x1b[4~", 0, kScanEnd},      {"\x1b[8~", 0, kScanEnd},
    {"\x1b[5~", 0, kScanPageUp},   {"\x1b[6~", 0, kScanPageDown}, {"\x1b[2~", 0, kScanInsert},
    {"\x1b[3~", 0, kScanDelete},   {"\x1b[Z", 0, kScanShiftTab},
    // F1..F10; xterm sends F1..F4 with modifiers as CSI P..S
    {"\x1bOP", 0, kScanF1},        {"\x1bOQ", 0, kScanF1 + 1},    {"\x1bOR", 0, kScanF1 + 2},
    {"\x1bOS", 0, kScanF1 + 3},    {"\x1b[P", 0, kScanF1},        {"\x1b[Q", 0, kScanF1 + 1},
    {"\x1b[R", 0, kScanF1 + 2},    {"\x1b[S", 0, kScanF1 + 3},    {"\x1b[11~", 0, kScanF1},
    {"\x1b[12~", 0, kScanF1 + 1},  {"\x1b[13~", 0, kScanF1 + 2},  {"\x1b[14~", 0, kScanF1 + 3},
    {"\x1b[[A", 0, kScanF1},       {"\x1b[[B", 0, kScanF1 + 1},   {"\x1b[[C", 0, kScanF1 + 2},
    {"\x1b[[D", 0, kScanF1 + 3},   {"\x1b[[E", 0, kScanF1 + 4},   {"\x1b[15~", 0, kScanF1 + 4},
    {"\x1b[17~", 0, kScanF1 + 5},  {"\x1b[18~", 0, kScanF1 + 6},  {"\x1b[19~", 0, kScanF1 + 7},
    {"\x1b[20~", 0, kScanF1 + 8},  {"\x1b[21~", 0, kScanF1 + 9},
    // the keypad in application mode
    {"\x1bOM", '\r', 0},           {"\x1bOj", '*', 0},            {"\x1bOk", '+', 0},
    {"\x1bOl", ',', 0},            {"\x1bOm", '-', 0},            {"\x1bOn", '.', 0},
    {"\x1bOo", '/', 0},            {"\x1bOp", '0', 0},            {"\x1bOq", '1', 0},
    {"\x1bOr", '2', 0},            {"\x1bOs", '3', 0},            {"\x1bOt", '4', 0},
    {"\x1bOu", '5', 0},            {"\x1bOv", '6', 0},            {"\x1bOw", '7', 0},
    {"\x1bOx", '8', 0},            {"\x1bOy", '9', 0},            {"\x1bOX", '=', 0},
};
// clang-format on

// A CSI sequence longer than this without its final byte is not a key.
constexpr std::size_t kLongestSequence = 32;

// One step of decoding at the front of the held bytes: a key, bytes that
// are no key, or the start of a key that waits for more bytes, either until
// the Esc delay is over (wait) or however long that takes (hold).
struct Step {
  enum Kind { emit, skip, wait, hold } kind;
  std::size_t length = 0;  // bytes used (emit, skip)
  std::string key;
};

Step Wait() { return {Step::wait, 0, {}}; }
Step Hold() { return {Step::hold, 0, {}}; }
Step Skip(std::size_t length) { return {Step::skip, length, {}}; }
Step Key(std::size_t length, std::string key) { return {Step::emit, length, std::move(key)}; }

// Alt + the character `c`: a key for letters, nothing for anything else.
Step AltKey(std::size_t length, char c) {
  const int scan = AltScanCode(c);
  return scan != 0 ? Key(length, ExtendedKey(scan)) : Skip(length);
}

// The form the table lists: CSI with a letter drops "1;modifier" (or a lone
// "1"); CSI with "~" keeps only its first parameter, and rxvt's modified
// finals "^", "$", "@" become "~"; SS3 drops any parameters. Sequences with
// a private marker ("<", "=", ">", "?") are replies, never keys: unchanged.
std::string PlainForm(std::string_view sequence) {
  const std::string_view introducer = sequence.substr(0, 2);
  const std::string_view parameters = sequence.substr(2, sequence.size() - 3);
  const char finalByte = sequence.back();
  if (!parameters.empty() && parameters.front() >= '<') return std::string(sequence);
  if (introducer == "\x1bO") return std::string(introducer) + finalByte;
  if (finalByte == '~' || finalByte == '^' || finalByte == '$' || finalByte == '@') {
    return std::string(introducer) + std::string(parameters.substr(0, parameters.find(';'))) + '~';
  }
  if (parameters == "1" || parameters.starts_with("1;")) return std::string(introducer) + finalByte;
  return std::string(sequence);
}

std::optional<std::string> LookUp(std::string_view sequence) {
  const std::string plain = PlainForm(sequence);
  for (const KeySequence& entry : kKeySequences) {
    if (entry.bytes == plain) {
      return entry.code != 0 ? std::string(1, entry.code) : ExtendedKey(entry.scan);
    }
  }
  return std::nullopt;
}

// A character key with modifiers, as CSI-u ("CSI 99;3u", code;modifiers)
// and xterm's modifyOtherKeys ("CSI 27;3;99~", 27;modifiers;code) send it.
// The modifiers are 1 + a bit mask: 1 Shift, 2 Alt, 4 Ctrl. Alt+letter and
// the plain keys are keys; Ctrl combinations and key releases are not.
std::optional<Step> ModifiedCharacter(std::string_view sequence) {
  const char finalByte = sequence.back();
  if (finalByte != 'u' && finalByte != '~') return std::nullopt;
  // Up to three parameters, each "number[:sub...]": the number alone counts,
  // except that a second sub-parameter of the modifiers is the event kind.
  long numbers[3] = {0, 1, 0};
  long eventKind = 1;
  std::size_t count = 0;
  std::string_view rest = sequence.substr(2, sequence.size() - 3);
  while (count < 3) {
    const std::size_t end = std::min(rest.find(';'), rest.size());
    const std::string_view field = rest.substr(0, end);
    const std::size_t colon = std::min(field.find(':'), field.size());
    numbers[count] = std::strtol(std::string(field.substr(0, colon)).c_str(), nullptr, 10);
    if (count == 1 && colon < field.size()) {
      eventKind = std::strtol(std::string(field.substr(colon + 1)).c_str(), nullptr, 10);
    }
    ++count;
    if (end == rest.size()) break;
    rest.remove_prefix(end + 1);
  }
  long code = 0, modifiers = 1;
  if (finalByte == 'u' && count <= 2) {
    code = numbers[0];
    modifiers = numbers[1];
  } else if (finalByte == '~' && count == 3 && numbers[0] == 27) {
    modifiers = numbers[1];
    code = numbers[2];
  } else {
    return std::nullopt;
  }
  const std::size_t length = sequence.size();
  const long mask = modifiers - 1;
  if (eventKind == 3 || mask < 0 || (mask & 4) != 0 || code <= 0 || code > 127) {
    return Skip(length);
  }
  if ((mask & 2) != 0) return AltKey(length, static_cast<char>(code));
  if (code == 13 || code == 9 || code == 27)
    return Key(length, std::string(1, static_cast<char>(code)));
  if (code == 8 || code == 127) return Key(length, "\b");
  if (code >= 32) return Key(length, std::string(1, static_cast<char>(code)));
  return Skip(length);
}

// A complete sequence: its key, or swallowed whole when unknown.
Step Sequence(std::string_view bytes, std::size_t length) {
  const std::string_view sequence = bytes.substr(0, length);
  if (sequence[1] == '[') {
    if (const std::optional<Step> step = ModifiedCharacter(sequence)) return *step;
  }
  const std::optional<std::string> key = LookUp(sequence);
  return key ? Key(length, *key) : Skip(length);
}

// CSI (Esc "[") or SS3 (Esc "O"): parameter bytes, then one final byte.
// rxvt ends modified keys with "$", which is otherwise an intermediate byte.
Step ControlSequence(std::string_view bytes, bool timedOut) {
  const bool csi = bytes[1] == '[';
  if (csi && bytes.size() > 2 && bytes[2] == '[') {  // Linux console F1..F5
    if (bytes.size() > 3) return Sequence(bytes, 4);
    return timedOut ? Skip(bytes.size()) : Wait();
  }
  std::size_t i = 2;
  while (i < bytes.size() && bytes[i] != '$' &&
         (csi ? bytes[i] >= 0x20 && bytes[i] <= 0x3F : (bytes[i] >= '0' && bytes[i] <= ';'))) {
    ++i;
  }
  if (i == bytes.size()) {
    if (i == 2 && timedOut && !csi) return AltKey(2, 'O');  // Alt+O alone
    return timedOut || i > kLongestSequence ? Skip(i) : Wait();
  }
  const auto finalByte = static_cast<unsigned char>(bytes[i]);
  if (finalByte == '$' || (finalByte >= 0x40 && finalByte <= 0x7E)) return Sequence(bytes, i + 1);
  return Skip(i);  // cut short by a byte that cannot belong to it
}

// Bytes starting with Esc.
Step Escape(std::string_view bytes, bool timedOut) {
  if (bytes.size() == 1) return timedOut ? Key(1, "\x1b") : Wait();
  const char next = bytes[1];
  if (next == '[' || next == 'O') return ControlSequence(bytes, timedOut);
  if (next == kEsc) {
    // Esc before a whole sequence is Alt+that key (rxvt): the key itself.
    // Otherwise the first Esc was pressed alone.
    const Step rest = Escape(bytes.substr(1), timedOut);
    if (rest.kind == Step::wait) return rest;
    if (rest.length > 2 && (bytes[2] == '[' || bytes[2] == 'O')) {
      return {rest.kind, rest.length + 1, rest.key};
    }
    return Key(1, "\x1b");
  }
  if (static_cast<unsigned char>(next) >= 0x80) return Skip(1);  // Alt with a non-ASCII key
  return AltKey(2, next);
}

// Alt+letter as the letter with its eighth bit set: a byte of its own
// outside UTF-8 (8-bit meta), the character U+00C1..U+00FA inside (xterm's
// default). Anything else with the eighth bit set is no key.
Step EighthBitAlt(std::size_t length, char32_t code) {
  return code >= 0x80 && code <= 0xFF ? AltKey(length, static_cast<char>(code & 0x7F))
                                      : Skip(length);
}

// A character beyond ASCII in UTF-8 input: a letter of the screen's
// character set, which may also be xterm's eighth-bit Alt+letter.
Step Utf8Character(std::size_t length, char32_t code) {
  const int cell = UnicodeToCp437(code);
  if (cell < 0) return EighthBitAlt(length, code);
  const int scan = code <= 0xFF ? AltScanCode(static_cast<char>(code & 0x7F)) : 0;
  return Key(length, CharacterKey(scan, static_cast<std::uint8_t>(cell)));
}

// A byte of 0x80..0xFF. In UTF-8 input a lead byte waits for the rest of
// its character however long that takes (a slow or split "é" must never
// time out into a command), and a byte that cannot be UTF-8 is dropped.
// Outside UTF-8 a high byte is 8-bit meta's Alt key, unless a whole UTF-8
// character arrived at once: a UTF-8 terminal talking to a program in a
// plain locale, whose "ë" (0xC3 0xAB) must not be taken for Alt+C.
Step HighByte(std::string_view bytes, bool utf8Input) {
  const Utf8Char c = DecodeUtf8Char(bytes);
  if (!utf8Input) {
    return c.status == Utf8Char::Status::complete
               ? Utf8Character(c.length, c.code)
               : EighthBitAlt(1, static_cast<unsigned char>(bytes[0]));
  }
  switch (c.status) {
    case Utf8Char::Status::incomplete: return Hold();
    case Utf8Char::Status::invalid: return Skip(1);
    case Utf8Char::Status::complete: break;
  }
  return Utf8Character(c.length, c.code);
}

Step DecodeStep(std::string_view bytes, bool timedOut, bool utf8Input) {
  const auto b = static_cast<unsigned char>(bytes[0]);
  if (b == kEsc) return Escape(bytes, timedOut);
  if (b == kCtrlL) return Key(1, std::string(1, kCtrlL));
  if (b == '\r' || b == '\n') return Key(1, "\r");
  if (b == '\b' || b == 0x7F) return Key(1, "\b");
  if (b == '\t' || (b >= 32 && b <= 126)) return Key(1, std::string(1, static_cast<char>(b)));
  if (b >= 0x80) return HighByte(bytes, utf8Input);
  return Skip(1);  // other control bytes
}

}  // namespace

int AltScanCode(char letter) {
  // The PC keyboard numbers its letter keys row by row.
  static constexpr struct {
    std::string_view letters;
    int firstScan;
  } kRows[] = {{"qwertyuiop", 16}, {"asdfghjkl", 30}, {"zxcvbnm", 44}};
  if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  for (const auto& row : kRows) {
    const std::size_t at = row.letters.find(letter);
    if (at != std::string_view::npos) return row.firstScan + static_cast<int>(at);
  }
  return 0;
}

double EscapeDelay() {
  constexpr double kDefault = 0.025;
  const char* text = std::getenv("ESCDELAY");
  if (text == nullptr || *text == '\0') return kDefault;
  char* end = nullptr;
  const long milliseconds = std::strtol(text, &end, 10);
  if (*end != '\0' || milliseconds < 0 || milliseconds > 10000) return kDefault;
  return static_cast<double>(milliseconds) / 1000;
}

void KeyDecoder::Decode(double now) {
  const bool timedOut = now >= lastArrival_ + delay_;  // the same sum as Deadline()
  std::size_t used = 0;
  timedHold_ = false;
  while (used < held_.size()) {
    const Step step = DecodeStep(std::string_view(held_).substr(used), timedOut, utf8Input_);
    if (step.kind == Step::wait) timedHold_ = true;
    if (step.kind == Step::wait || step.kind == Step::hold) break;
    if (step.kind == Step::emit) ready_.push_back(step.key);
    used += step.length;
  }
  held_.erase(0, used);
}

void KeyDecoder::Feed(std::string_view bytes, double now) {
  Decode(now);  // what was held until now may have timed out already
  held_ += bytes;
  lastArrival_ = now;
  Decode(now);
}

std::string KeyDecoder::Next(double now) {
  Decode(now);
  if (nextReady_ == ready_.size()) {
    ready_.clear();
    nextReady_ = 0;
    return "";
  }
  return std::move(ready_[nextReady_++]);
}
