// Decimal text of doubles and doubles of decimal text, independent of the C
// locale. Where the C++ library converts floating-point numbers itself
// (std::to_chars, std::from_chars) those do the work; where it does not (the
// WebAssembly build's library), the C library's exact printf and correctly
// rounded strtod stand in, with the same results.
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/console.h"

namespace decimal_fallback {

std::string ExactDecimal(double magnitude, DecimalForm form, int places);

namespace {

// The C library writes and reads the locale's decimal point; ours is '.'.
char LocalePoint() {
  const char* point = std::localeconv()->decimal_point;
  return point != nullptr && point[0] != '\0' ? point[0] : '.';
}

// digits: the significant digits without a point; exponent: the power of
// ten of the first one. The shorter of the plain and the exponent form, the
// plain one on a tie, as std::to_chars writes a shortest number: a plain
// whole number shows all its digits, exact (123456789012345683968, not
// ...680000), as many as the padded digits would be.
std::string ShortestForm(double magnitude, const std::string& digits, int exponent) {
  const int n = static_cast<int>(digits.size());
  std::string scientific = digits.substr(0, 1);
  if (n > 1) scientific.append(1, '.').append(digits, 1);
  const int power = std::abs(exponent);
  scientific += exponent < 0 ? "e-" : "e+";
  if (power < 10) scientific += '0';
  scientific += std::to_string(power);
  std::string plain;
  if (exponent >= n - 1) {
    plain = decimal_fallback::ExactDecimal(magnitude, DecimalForm::fixed, 0);
  } else if (exponent >= 0) {
    plain = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
            digits.substr(static_cast<std::size_t>(exponent) + 1);
  } else {
    plain = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  return plain.size() <= scientific.size() ? plain : scientific;
}

}  // namespace

std::string ExactDecimal(double magnitude, DecimalForm form, int places) {
  const int size = std::snprintf(nullptr, 0, form == DecimalForm::scientific ? "%.*e" : "%.*f",
                                 places, magnitude);
  std::string text(static_cast<std::size_t>(size) + 1, '\0');
  std::snprintf(text.data(), text.size(), form == DecimalForm::scientific ? "%.*e" : "%.*f", places,
                magnitude);
  text.pop_back();
  const char point = LocalePoint();
  for (char& c : text) {
    if (c == point) c = '.';
  }
  return text;
}

DecimalReading ReadDecimal(std::string_view number) {
  std::string text(number);
  const char point = LocalePoint();
  for (char& c : text) {
    if (c == '.') c = point;
  }
  errno = 0;
  const double value = std::strtod(text.c_str(), nullptr);
  // A result too small to be normal is still a value (the subnormals); only
  // one that went to infinity or to zero is out of range.
  if (errno == ERANGE && (std::isinf(value) || value == 0)) return {0, true};
  return {value, false};
}

std::string ShortestDecimal(double value) {
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  const std::string sign = value < 0 ? "-" : "";
  const double magnitude = std::fabs(value);
  // 17 significant digits always read back; the first count that does is
  // the shortest, and printf's correctly rounded digits are the nearest.
  for (int significant = 1; significant <= 17; ++significant) {
    const std::string text =
        decimal_fallback::ExactDecimal(magnitude, DecimalForm::scientific, significant - 1);
    if (decimal_fallback::ReadDecimal(text).value != magnitude) continue;
    const std::size_t e = text.find('e');
    std::string digits = text.substr(0, 1) + (e > 1 ? text.substr(2, e - 2) : "");
    digits.erase(std::max<std::size_t>(digits.find_last_not_of('0') + 1, 1));
    return sign + ShortestForm(magnitude, digits, std::atoi(text.c_str() + e + 1));
  }
  return sign +
         decimal_fallback::ExactDecimal(magnitude, DecimalForm::scientific, 16);  // not reached
}

}  // namespace decimal_fallback

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

std::string ExactDecimal(double magnitude, DecimalForm form, int places) {
  // At most 309 integer digits, the point, the places and an exponent.
  std::string text(static_cast<std::size_t>(places) + 330, '\0');
  const auto result = std::to_chars(
      text.data(), text.data() + text.size(), magnitude,
      form == DecimalForm::scientific ? std::chars_format::scientific : std::chars_format::fixed,
      places);
  text.resize(static_cast<std::size_t>(result.ptr - text.data()));
  return text;
}

DecimalReading ReadDecimal(std::string_view number) {
  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) return {0, true};
  return {value, false};
}

std::string ShortestDecimal(double value) {
  char buffer[32];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

#else

std::string ExactDecimal(double magnitude, DecimalForm form, int places) {
  return decimal_fallback::ExactDecimal(magnitude, form, places);
}
DecimalReading ReadDecimal(std::string_view number) {
  return decimal_fallback::ReadDecimal(number);
}
std::string ShortestDecimal(double value) { return decimal_fallback::ShortestDecimal(value); }

#endif
