// The two text forms of numbers (plain and template) and the reading of a
// number from text. Everything here is independent of the C locale.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "console/console.h"

namespace {

// The decimal digits of |value| (finite, non-zero) rounded half up to
// `significant` digits, trailing zeros removed, and the decimal exponent of
// the first digit.
struct Digits {
  std::string digits;
  int exponent = 0;
};

// The exact decimal expansion of a binary value has at most a few hundred
// digits; 160 places settle every half-up decision of 7 or 15 digits.
constexpr int kExpansionPlaces = 160;

// The widest numeric field a template may have.
constexpr int kMaxTemplateDigits = 24;

Digits RoundedDigits(double magnitude, int significant) {
  const std::string expansion = ExactDecimal(magnitude, DecimalForm::scientific, kExpansionPlaces);
  const std::string_view text = expansion;
  const std::size_t e = text.find('e');
  std::string all = std::string(1, text[0]) + std::string(text.substr(2, e - 2));
  int exponent = 0;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                  exponent);

  std::string digits = all.substr(0, static_cast<std::size_t>(significant));
  if (all[static_cast<std::size_t>(significant)] >= '5') {
    int i = significant - 1;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
      digits[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    } else {
      ++digits[static_cast<std::size_t>(i)];
    }
  }
  digits.erase(digits.find_last_not_of('0') + 1);
  return {digits, exponent};
}

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return " NaN";
  return value < 0 ? "-Inf" : " Inf";
}

// significant: 7 for single, 15 for double; exponentLetter "E" or "D".
std::string PlainText(double value, int significant, char exponentLetter) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0) return " 0";
  std::string text = value < 0 ? "-" : " ";
  const auto [digits, exponent] = RoundedDigits(std::fabs(value), significant);
  const int k = static_cast<int>(digits.size());
  const int p = exponent + 1;  // digits before the decimal point
  if (p <= significant && std::max(k - p, 0) <= significant) {
    if (p <= 0) {
      text += "." + std::string(static_cast<std::size_t>(-p), '0') + digits;
    } else if (p >= k) {
      text += digits + std::string(static_cast<std::size_t>(p - k), '0');
    } else {
      text += digits.substr(0, static_cast<std::size_t>(p)) + "." +
              digits.substr(static_cast<std::size_t>(p));
    }
    return text;
  }
  text += digits.substr(0, 1);
  if (k > 1) text.append(1, '.').append(digits, 1);
  text += exponentLetter;
  text += exponent < 0 ? '-' : '+';
  if (std::abs(exponent) < 10) text += '0';
  return text.append(std::to_string(std::abs(exponent)));
}

// |value| rounded half up to `places` decimals, from its exact value:
// the integer digits ("" for zero) and exactly `places` decimal digits.
std::pair<std::string, std::string> FixedDigits(double magnitude, int places) {
  const std::string text = ExactDecimal(magnitude, DecimalForm::fixed, kExpansionPlaces);
  const std::size_t point = text.find('.');
  std::string whole = text.substr(0, point);
  std::string fraction = text.substr(point + 1);
  const bool up = fraction[static_cast<std::size_t>(places)] >= '5';
  fraction.resize(static_cast<std::size_t>(places));
  std::string number = whole + fraction;
  if (up) {
    int i = static_cast<int>(number.size()) - 1;
    while (i >= 0 && number[static_cast<std::size_t>(i)] == '9')
      number[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) {
      number.insert(number.begin(), '1');
    } else {
      ++number[static_cast<std::size_t>(i)];
    }
  }
  whole = number.substr(0, number.size() - static_cast<std::size_t>(places));
  fraction = number.substr(whole.size());
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
  return {whole, fraction};
}

// The power of ten of the first significant digit of an unsigned number
// (digits, an optional point, an optional "e" exponent), -1 for zero:
// 2 for "125", -3 for ".00125", 2 for "125000e-3". Far beyond any double's
// range the exponent is held at a bound, so no digit run can overflow it.
long long DecimalMagnitude(std::string_view number) {
  constexpr long long kBound = 1'000'000'000'000LL;
  const std::size_t e = std::min(number.find('e'), number.size());
  long long exponent = 0;
  bool exponentNegative = false;
  for (std::size_t i = e + 1; i < number.size(); ++i) {
    if (number[i] == '-') exponentNegative = true;
    if (number[i] >= '0' && number[i] <= '9') {
      exponent = std::min(exponent * 10 + (number[i] - '0'), kBound);
    }
  }
  const std::string_view mantissa = number.substr(0, e);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return -1;  // zero: never too large
  const long long lead = first < point ? static_cast<long long>(point - first) - 1
                                       : -static_cast<long long>(first - point);
  return lead + (exponentNegative ? -exponent : exponent);
}

}  // namespace

std::string NumberText(float value) { return PlainText(value, 7, 'E'); }
std::string NumberText(double value) { return PlainText(value, 15, 'D'); }

std::string FormattedText(std::string_view numericTemplate, double value) {
  const std::size_t start = numericTemplate.find_first_of("#.");
  if (start == std::string_view::npos) return std::string(numericTemplate);
  std::size_t end = start;
  int before = 0, after = 0;
  bool point = false;
  for (; end < numericTemplate.size(); ++end) {
    const char c = numericTemplate[end];
    if (c == '#') {
      ++(point ? after : before);
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  const std::size_t width = end - start;
  if (before + after > kMaxTemplateDigits) {
    throw ConsoleError("WriteFormatted(\"" + std::string(numericTemplate) + "\"): more than " +
                       std::to_string(kMaxTemplateDigits) + " digit positions");
  }

  std::string text;
  if (!std::isfinite(value)) {
    text = NonFiniteText(value).substr(value < 0 ? 0 : 1);
  } else {
    auto [whole, fraction] = FixedDigits(std::fabs(value), after);
    if (whole.empty() && before >= 1) whole = "0";
    text = value < 0 ? "-" : "";
    text += whole;
    if (point) text.append(1, '.').append(fraction);
  }
  if (text.size() > width) {
    text.insert(0, "%");
  } else {
    text.insert(0, width - text.size(), ' ');
  }
  return std::string(numericTemplate.substr(0, start)) + text +
         std::string(numericTemplate.substr(end));
}

double TextToNumber(std::string_view text) {
  // Keep the characters of the leading number, blanks skipped anywhere.
  std::string number;
  enum { sign, mantissa, exponentSign, exponentDigits } state = sign;
  bool seenDigit = false, seenPoint = false;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
    const bool digit = c >= '0' && c <= '9';
    if (state == sign && (c == '+' || c == '-')) {
      if (c == '-') number += '-';
      state = mantissa;
    } else if ((state == sign || state == mantissa) && (digit || (c == '.' && !seenPoint))) {
      seenDigit = seenDigit || digit;
      seenPoint = seenPoint || c == '.';
      number += c;
      state = mantissa;
    } else if (state == mantissa && seenDigit && (c == 'E' || c == 'e' || c == 'D' || c == 'd')) {
      number += 'e';
      state = exponentSign;
    } else if (state == exponentSign && (c == '+' || c == '-' || digit)) {
      number += c;
      state = exponentDigits;
    } else if (state == exponentDigits && digit) {
      number += c;
    } else {
      break;
    }
  }
  if (!seenDigit) return 0;
  // An exponent with no digits is no exponent.
  while (!number.empty() &&
         (number.back() == 'e' || number.back() == '+' || number.back() == '-')) {
    number.pop_back();
  }
  const char* first = number.data();
  const bool negative = *first == '-';
  if (negative) ++first;
  const std::string_view digits(first,
                                static_cast<std::size_t>(number.data() + number.size() - first));
  const DecimalReading reading = ReadDecimal(digits);
  double value = reading.value;
  if (reading.outOfRange) {
    // Too large gives infinity; too small gives zero.
    value = DecimalMagnitude(digits) >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -value : value;
}
