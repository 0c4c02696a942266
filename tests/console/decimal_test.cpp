// The decimal conversions built on the C library alone (the WebAssembly
// build's) against the C++ library's, on the values where they could part:
// halfway cases, powers of ten, the ends of the double range, subnormals,
// and 200,000 random bit patterns.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "console/console.h"

namespace {

std::vector<double> SpecialValues() {
  return {0.0,
          -0.0,
          0.1,
          0.5,
          1.0,
          2.5,
          1e22,
          1e21,
          1e23,
          123456789012345680000.0,
          9007199254740993.0,
          5e-324,
          2.2250738585072014e-308,
          1.7976931348623157e308,
          0.3,
          1.0 / 3,
          100.0,
          1234.5,
          1e-5,
          1e-4,
          0.001,
          6.02214076e23,
          299792458.0,
          0.000123,
          4.35,
          2.675,
          1e15,
          1e16,
          1e17};
}

// The fixed seed gives the same values on every run. Reinterpreting random 64-bit patterns as
// doubles covers every exponent, subnormals included.
std::vector<double> RandomValues(int count) {
  std::mt19937_64 bits(27);
  std::vector<double> values;
  while (static_cast<int>(values.size()) < count) {
    const double value = std::bit_cast<double>(bits());
    // NaNs and infinities are skipped because only finite values are compared.
    if (std::isfinite(value)) values.push_back(value);
  }
  return values;
}

}  // namespace

TEST(DecimalFallbackTest, ShortestTextIsTheCxxLibrarys) {
  std::vector<double> values = SpecialValues();
  const std::vector<double> random = RandomValues(200'000);
  values.insert(values.end(), random.begin(), random.end());
  // Every difference is counted, but only the first ten are reported so a broken fallback does not
  // flood the output.
  int differing = 0;
  for (const double value : values) {
    const std::string fallback = decimal_fallback::ShortestDecimal(value);
    if (fallback != ShortestDecimal(value) && ++differing <= 10) {
      ADD_FAILURE() << fallback << " != " << ShortestDecimal(value);
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST(DecimalFallbackTest, ExactDigitsAreTheCxxLibrarys) {
  std::vector<double> values = SpecialValues();
  const std::vector<double> random = RandomValues(20'000);
  values.insert(values.end(), random.begin(), random.end());
  for (const double value : values) {
    // Both ExactDecimal versions are compared on magnitudes only, so the sign never reaches them.
    const double magnitude = std::fabs(value);
    for (const DecimalForm form : {DecimalForm::scientific, DecimalForm::fixed}) {
      // 0, 1, 7 and 160 places are each tried in both the scientific and fixed forms.
      for (const int places : {0, 1, 7, 160}) {
        ASSERT_EQ(decimal_fallback::ExactDecimal(magnitude, form, places),
                  ExactDecimal(magnitude, form, places))
            << magnitude << " places " << places;
      }
    }
  }
}

TEST(DecimalFallbackTest, ReadingIsTheCxxLibrarys) {
  // The texts cover a bare point on either side, just past the largest double, below the smallest
  // subnormal, a zero with a huge exponent, and more digits than a double holds.
  std::vector<std::string> texts = {"0",
                                    "1",
                                    ".5",
                                    "5.",
                                    "1e308",
                                    "1.8e308",
                                    "1e999",
                                    "1e-320",
                                    "4.9e-324",
                                    "2e-324",
                                    "1e-999",
                                    "0e999",
                                    "12345678901234567890",
                                    "2.2250738585072011e-308",
                                    "0.1000000000000000055511151231257827"};
  // Random magnitudes are added as their shortest decimal text.
  for (const double value : RandomValues(100'000))
    texts.push_back(ShortestDecimal(std::fabs(value)));
  for (const std::string& text : texts) {
    const DecimalReading fallback = decimal_fallback::ReadDecimal(text);
    const DecimalReading native = ReadDecimal(text);
    ASSERT_EQ(fallback.outOfRange, native.outOfRange) << text;
    // The values are compared as bit patterns, so 0 against -0 would count as a difference even
    // though the two compare equal as doubles.
    ASSERT_EQ(std::bit_cast<std::uint64_t>(fallback.value),
              std::bit_cast<std::uint64_t>(native.value))
        << text;
  }
}
