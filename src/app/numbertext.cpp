// The shortest text that reads back to the same double, character for
// character as std::to_chars writes it, with a quick road for the values a
// chart is made of: non-integers from 2^-9 (about 0.002) to 10^7 in size,
// which to_chars writes in the fixed form. Each is found from the exact
// interval of reals that round to the double, in 128-bit integers;
// everything else goes to std::to_chars itself.
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "commandline.h"

namespace {

__extension__ typedef unsigned __int128 u128;  // a GNU type, in g++ and clang

constexpr std::uint64_t kPowersOfTen[] = {
    1ULL,
    10ULL,
    100ULL,
    1000ULL,
    10000ULL,
    100000ULL,
    1000000ULL,
    10000000ULL,
    100000000ULL,
    1000000000ULL,
    10000000000ULL,
    100000000000ULL,
    1000000000000ULL,
    10000000000000ULL,
    100000000000000ULL,
    1000000000000000ULL,
    10000000000000000ULL,
    100000000000000000ULL,
    1000000000000000000ULL,
    10000000000000000000ULL,
};

// The reals that round to the double M 2^E, in units of 2^-shift: from low
// to high, both included when M is even (ties go to the even mantissa).
struct RoundingInterval {
  std::uint64_t value, low, high;
  int shift;
  bool inclusive;
};

// The double's interval, for positive finite values.
RoundingInterval IntervalOf(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const auto biased = static_cast<int>(bits >> 52);
  const std::uint64_t mantissa = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
  const int exponent = biased - 1075;  // value = mantissa 2^exponent
  // In quarters of the last place: the gap below a power of two is half
  // the gap above it.
  const bool powerOfTwo = mantissa == (1ULL << 52);
  return {4 * mantissa, 4 * mantissa - (powerOfTwo ? 1 : 2), 4 * mantissa + 2, 2 - exponent,
          mantissa % 2 == 0};
}

// The shortest decimal text of a double: digits 10^-places.
struct Decimal {
  std::uint64_t digits;
  int places;
};

// The decimal in the interval with the fewest places, nearest the value
// (ties to even); places 0 when it is a whole number. At `places` the
// interval holds one decimal at least: 17 significant digits always do.
Decimal ShortestDecimal(const RoundingInterval& r, int places) {
  const std::uint64_t scale = kPowersOfTen[places];
  const u128 unit = u128{1} << r.shift;
  const u128 low = u128{r.low} * scale, high = u128{r.high} * scale;
  const u128 value = u128{r.value} * scale;
  // The first and last decimals inside, at `places`.
  auto first =
      static_cast<std::uint64_t>(r.inclusive ? (low + unit - 1) >> r.shift : (low >> r.shift) + 1);
  auto last = static_cast<std::uint64_t>(r.inclusive ? high >> r.shift : (high - 1) >> r.shift);
  // The value: its whole part at `places`, and how its rest compares with a half.
  auto whole = static_cast<std::uint64_t>(value >> r.shift);
  const u128 rest = value & (unit - 1);
  const u128 half = unit >> 1;
  // Dropping one place at a time while a decimal stays inside: the first
  // rounds up, the last down. `dropped` keeps the digits dropped from the
  // value, worth `droppedUnit` places of the last digit kept.
  std::uint64_t dropped = 0, droppedUnit = 1;
  while (places > 0 && (first + 9) / 10 <= last / 10) {
    first = (first + 9) / 10;
    last /= 10;
    dropped += whole % 10 * droppedUnit;
    droppedUnit *= 10;
    whole /= 10;
    --places;
  }
  // Rounded to the nearest: compare what was dropped (and the rest) with a
  // half of the last place kept.
  bool up;
  if (droppedUnit == 1) {
    up = rest > half || (rest == half && whole % 2 == 1);
  } else {
    const std::uint64_t halfUnit = droppedUnit / 2;
    up = dropped > halfUnit || (dropped == halfUnit && (rest != 0 || whole % 2 == 1));
  }
  return {std::clamp(whole + (up ? 1 : 0), first, last), places};
}

// "00" to "99".
constexpr auto kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Exactly four digits of v (below 10^4), and eight of v (below 10^8),
// leading zeros included.
void WriteFourDigits(char* at, std::uint32_t v) {
  std::memcpy(at, &kDigitPairs[2 * (v / 100)], 2);
  std::memcpy(at + 2, &kDigitPairs[2 * (v % 100)], 2);
}
void WriteEightDigits(char* at, std::uint32_t v) {
  WriteFourDigits(at, v / 10000);
  WriteFourDigits(at + 4, v % 10000);
}

// digits 10^-places in the fixed form: "2442964.1041665077", "0.00247".
char* WriteFixed(char* at, std::uint64_t digits, int places) {
  // Twenty digits, leading zeros included, in three parts.
  char text[20];
  const std::uint64_t high = digits / 100000000;
  const std::uint64_t top = high / 100000000;  // below 10^4
  WriteFourDigits(text, static_cast<std::uint32_t>(top));
  WriteEightDigits(text + 4, static_cast<std::uint32_t>(high - top * 100000000));
  WriteEightDigits(text + 12, static_cast<std::uint32_t>(digits - high * 100000000));
  // Digits in all: floor(log10 digits) + 1, from the bit width.
  const int estimate = (std::bit_width(digits) * 1233) >> 12;
  const int count = estimate + (digits >= kPowersOfTen[estimate] ? 1 : 0);
  const int first = 20 - count;
  if (count <= places) {
    *at++ = '0';
    *at++ = '.';
    for (int i = count; i < places; ++i) *at++ = '0';
    std::memcpy(at, text + first, static_cast<std::size_t>(count));
    return at + count;
  }
  const int whole = count - places;
  std::memcpy(at, text + first, static_cast<std::size_t>(whole));
  at += whole;
  *at++ = '.';
  std::memcpy(at, text + first + whole, static_cast<std::size_t>(places));
  return at + places;
}

}  // namespace

char* ShortestText(char* at, double value) {
  const double magnitude = value < 0 ? -value : value;
  // 2^-9 to 10^7: 17 significant digits stay within 19 places.
  if (!(magnitude >= 0x1p-9 && magnitude < 1e7)) return std::to_chars(at, at + 32, value).ptr;
  const int powerOfTwo = static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> 52) - 1023;
  // floor(log10 2^powerOfTwo): the value's decimal exponent or one less.
  const int decimalExponent = (powerOfTwo * 78913) >> 18;
  const Decimal shortest = ShortestDecimal(IntervalOf(magnitude), 16 - decimalExponent);
  if (shortest.places == 0) return std::to_chars(at, at + 32, value).ptr;
  if (value < 0) *at++ = '-';
  return WriteFixed(at, shortest.digits, shortest.places);
}
