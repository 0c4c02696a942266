// Names folded for comparison, so that "zurich" finds Zürich and
// "sao paulo" São Paulo. The atlas's keys were folded the same way when it
// was made (scripts/make-atlas.js): the two must agree letter for letter.
#include <array>
#include <cstdint>

#include "place/place.h"

namespace {

// The plain letters of U+00C0 to U+024F: each accented Latin letter as its
// base letter (or two, for ß, æ, œ, þ), lower case; "" keeps the character.
constexpr char32_t kFirstFolded = 0xC0;
// clang-format off
constexpr std::array<const char*, 0x250 - 0xC0> kFoldedLetters = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",  // U+00C0
    "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "ss",  // U+00D0
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",  // U+00E0
    "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "y",  // U+00F0
    "a", "a", "a", "a", "a", "a", "c", "c", "c", "c", "c", "c", "c", "c", "d", "d",  // U+0100
    "d", "d", "e", "e", "e", "e", "e", "e", "e", "e", "e", "e", "g", "g", "g", "g",  // U+0110
    "g", "g", "g", "g", "h", "h", "h", "h", "i", "i", "i", "i", "i", "i", "i", "i",  // U+0120
    "i", "i", "", "", "j", "j", "k", "k", "k", "l", "l", "l", "l", "l", "l", "l",  // U+0130
    "l", "l", "l", "n", "n", "n", "n", "n", "n", "", "n", "n", "o", "o", "o", "o",  // U+0140
    "o", "o", "oe", "oe", "r", "r", "r", "r", "r", "r", "s", "s", "s", "s", "s", "s",  // U+0150
    "s", "s", "t", "t", "t", "t", "t", "t", "u", "u", "u", "u", "u", "u", "u", "u",  // U+0160
    "u", "u", "u", "u", "w", "w", "y", "y", "y", "z", "z", "z", "z", "z", "z", "s",  // U+0170
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "e",  // U+0180
    "", "", "f", "", "", "", "", "", "", "", "", "", "", "", "", "",  // U+0190
    "o", "o", "", "", "", "", "", "", "", "", "", "", "", "", "", "u",  // U+01A0
    "u", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",  // U+01B0
    "", "", "", "", "", "", "", "", "", "", "", "", "", "a", "a", "i",  // U+01C0
    "i", "o", "o", "u", "u", "u", "u", "u", "u", "u", "u", "u", "u", "e", "a", "a",  // U+01D0
    "a", "a", "", "", "", "", "g", "g", "k", "k", "o", "o", "o", "o", "", "",  // U+01E0
    "j", "", "", "", "g", "g", "", "", "n", "n", "a", "a", "", "", "", "",  // U+01F0
    "a", "a", "a", "a", "e", "e", "e", "e", "i", "i", "i", "i", "o", "o", "o", "o",  // U+0200
    "r", "r", "r", "r", "u", "u", "u", "u", "s", "s", "t", "t", "", "", "h", "h",  // U+0210
    "", "", "", "", "", "", "a", "a", "e", "e", "o", "o", "o", "o", "o", "o",  // U+0220
    "o", "o", "y", "y", "", "", "", "", "", "", "", "", "", "", "", "",  // U+0230
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",  // U+0240
};
// clang-format on

// Combining accents, dropped wherever they stand.
bool IsCombiningMark(char32_t c) { return c >= 0x300 && c <= 0x36F; }

// One UTF-8 character at `i`: its code point and length; a byte that
// starts no valid character stands for itself (as U+FFFD would, kept).
char32_t NextCodePoint(std::string_view text, std::size_t i, std::size_t& length) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t more = lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : 0;
  if (lead < 0x80 || more == 0 || i + more >= text.size()) {
    length = 1;
    return lead < 0x80 ? lead : 0xFFFD;
  }
  char32_t c = lead & (0x3F >> more);
  for (std::size_t k = 1; k <= more; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) {
      length = 1;
      return 0xFFFD;
    }
    c = (c << 6) | (next & 0x3F);
  }
  length = more + 1;
  return c;
}

}  // namespace

std::string FoldName(std::string_view name) {
  std::string folded;
  bool blankPending = false;
  const auto add = [&](std::string_view piece) {
    if (blankPending && !folded.empty()) folded += ' ';
    blankPending = false;
    folded += piece;
  };
  for (std::size_t i = 0, length = 1; i < name.size(); i += length) {
    const char32_t c = NextCodePoint(name, i, length);
    if (c < 0x80) {
      const char letter = static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
      const bool plain = (letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9');
      if (plain) {
        add(std::string_view(&letter, 1));
      } else {
        blankPending = true;  // blanks, hyphens, apostrophes, points: one blank
      }
    } else if (IsCombiningMark(c)) {
      continue;
    } else if (c >= kFirstFolded && c - kFirstFolded < kFoldedLetters.size() &&
               *kFoldedLetters[c - kFirstFolded] != '\0') {
      add(kFoldedLetters[c - kFirstFolded]);
    } else {
      add(c == 0xFFFD ? std::string_view("?") : name.substr(i, length));
    }
  }
  return folded;
}
