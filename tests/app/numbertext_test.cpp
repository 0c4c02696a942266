// The shortest number text against std::to_chars, character for character:
// random doubles and singles over the range a chart's numbers take and far
// beyond it, and the values where rounding has the least room.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <random>
#include <string>

#include "app/commandline.h"

namespace {

std::string Expected(double value) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string Shortest(double value) {
  char text[64];
  return std::string(text, ShortestText(text, value));
}

// Counts the differences and keeps the first few for the report.
struct Comparison {
  int differences = 0;
  std::string examples;
  void Check(double value) {
    const std::string want = Expected(value), got = Shortest(value);
    if (want == got) return;
    if (++differences <= 5) examples += want + " written as " + got + "\n";
  }
};

TEST(ShortestText, RandomDoublesAndSinglesReadAsToChars) {
  std::mt19937_64 random(19760704);
  Comparison c;
  // Every bit pattern from 0.0005 to 2 10^7, either sign.
  const auto low = std::bit_cast<std::uint64_t>(0.0005), high = std::bit_cast<std::uint64_t>(2e7);
  std::uniform_int_distribution<std::uint64_t> pattern(low, high);
  for (int i = 0; i < 1'000'000; ++i) {
    const double value = std::bit_cast<double>(pattern(random));
    c.Check(value);
    c.Check(-value);
    c.Check(static_cast<float>(value));  // a single widened, as the chart holds many
  }
  // Singles and doubles of every size.
  std::uniform_int_distribution<std::uint64_t> anyDouble(0, 0x7FEFFFFFFFFFFFFFULL);
  std::uniform_int_distribution<std::uint32_t> anySingle(0, 0x7F7FFFFFU);
  for (int i = 0; i < 200'000; ++i) {
    c.Check(std::bit_cast<double>(anyDouble(random)));
    c.Check(std::bit_cast<float>(anySingle(random)));
  }
  EXPECT_EQ(c.differences, 0) << c.examples;
}

TEST(ShortestText, ValuesWithTheLeastRoomReadAsToChars) {
  Comparison c;
  // Powers of two (a narrower gap below), their neighbours, and short
  // decimals: a millionth to ten million in steps of a thousandth.
  for (int e = -12; e <= 24; ++e) {
    const double power = std::ldexp(1.0, e);
    for (const double value :
         {power, std::nextafter(power, 0.0), std::nextafter(power, 1e300),
          static_cast<double>(static_cast<float>(power)),
          static_cast<double>(std::nextafter(static_cast<float>(power), 0.0f))}) {
      c.Check(value);
    }
  }
  for (int i = 1; i <= 2'000'000; ++i) {
    const double value = i / 1000.0;
    c.Check(value);
    c.Check(std::nextafter(value, 0.0));
    c.Check(static_cast<float>(value));
    c.Check(i * 5.0);  // integers and their halves
    c.Check(i * 0.5);
  }
  for (const double value : {0.001, 0.0009999999999999998, 1e7, 9999999.999999998, 0.0, -0.0, 0.1,
                             0.2, 0.3, 2442964.1041665077, 4.3481974601745605}) {
    c.Check(value);
  }
  EXPECT_EQ(c.differences, 0) << c.examples;
}

}  // namespace
