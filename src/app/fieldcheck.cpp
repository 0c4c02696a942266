// The checks of the entry fields. A field's value is read exactly as the
// birth data reads it (TextToNumber); the checks only decide whether that
// value can be a birth, so a birth that passes computes as it always did.
#include "fieldcheck.h"

#include <array>
#include <cmath>

#include "console/console.h"

namespace {

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Decimal numbers as people type them: a sign, digits and at most one point.
// Exponents, inner blanks and letters ("2.35E", "1 9") are not numbers here.
std::optional<double> DecimalNumber(std::string_view text) {
  const std::string_view number = TrimBlanks(text);
  std::size_t i = !number.empty() && (number[0] == '-' || number[0] == '+') ? 1 : 0;
  bool digit = false, point = false;
  for (; i < number.size(); ++i) {
    const char c = number[i];
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digit) return std::nullopt;
  return TextToNumber(number);
}

// Digits only; how many there are goes to `digits`.
std::optional<double> WholeNumber(std::string_view text, std::size_t& digits) {
  const std::string_view number = TrimBlanks(text);
  digits = number.size();
  if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  return TextToNumber(number);
}

std::optional<double> WholeNumber(std::string_view text) {
  std::size_t digits = 0;
  return WholeNumber(text, digits);
}

// clang-format off
struct Range {
  double least, most;
  const char* why;  // what the field must be
};
constexpr Range kDayRange       {1,    31,   "must be a day from 1 to 31"};
constexpr Range kMonthRange     {1,    12,   "must be a month from 1 to 12"};
constexpr Range kLatitudeRange  {-90,  90,   "must be degrees from -90 to 90, north positive"};
constexpr Range kLongitudeRange {-180, 180,  "must be degrees from -180 to 180, west positive"};
// clang-format on

std::string InRange(std::optional<double> value, const Range& range) {
  if (value && *value >= range.least && *value <= range.most) return {};
  return range.why;
}

constexpr const char* kMonthNames[] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};

// Days of a month in the Gregorian calendar, which the chart uses for every year.
int DaysInMonth(int month, int year) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

std::string CheckZone(std::string_view text) {
  const std::optional<double> zone = WholeNumber(text);
  if (zone && *zone >= 1 && *zone <= 9) return {};
  return "must be a code from 1 to 9";
}

std::string CheckTime(std::string_view text) {
  constexpr const char* kForm = "must be hours.minutes, as 14.30 for 2:30 pm";
  if (text.find(':') != std::string_view::npos) {
    return "takes a point, not a colon: 14.30 for 2:30 pm";
  }
  const std::optional<double> time = DecimalNumber(text);
  if (!time || *time < 0) return kForm;
  // Hours and minutes as the birth data takes them apart.
  const auto hour = static_cast<float>(std::trunc(*time));
  const auto minute = static_cast<float>((*time - hour) * 100);
  if (hour > 23) return "has hours above 23 (hours.minutes, as 14.30)";
  if (minute > 59) return "has minutes above 59 (hours.minutes, as 14.30)";
  return {};
}

std::string CheckDay(std::string_view text) { return InRange(WholeNumber(text), kDayRange); }

std::string CheckMonth(std::string_view text) { return InRange(WholeNumber(text), kMonthRange); }

std::string CheckYear(std::string_view text) {
  std::size_t digits = 0;
  const std::optional<double> year = WholeNumber(text, digits);
  if (year && digits == 4) return {};
  if (year && digits < 4) {
    return "needs four digits: 0076 for the year 76, 0800 for 800";
  }
  return "must be four digits, 0000 to 9999";
}

std::string CheckLatitude(std::string_view text) {
  return InRange(DecimalNumber(text), kLatitudeRange);
}

std::string CheckLongitude(std::string_view text) {
  return InRange(DecimalNumber(text), kLongitudeRange);
}

std::string CheckName(std::string_view) { return {}; }

std::optional<FieldProblem> CheckFields(const FieldTexts& texts, bool zoneByName) {
  // In the order of entryFields.
  constexpr std::array<FieldCheck, entryFields.size()> kChecks = {
      CheckZone, CheckTime,     CheckDay,       CheckMonth,
      CheckYear, CheckLatitude, CheckLongitude, CheckName};
  for (std::size_t i = zoneByName ? 1 : 0; i < kChecks.size(); ++i) {
    std::string why = kChecks[i](texts[i]);
    if (!why.empty()) return FieldProblem{static_cast<EntryFieldIndex>(i), std::move(why)};
    // Once month and year are known, the day must be one of that month's.
    if (i == kYearField) {
      const int day = static_cast<int>(TextToNumber(texts[kDayField]));
      const int month = static_cast<int>(TextToNumber(texts[kMonthField]));
      const int year = static_cast<int>(TextToNumber(texts[kYearField]));
      const int days = DaysInMonth(month, year);
      if (day > days) {
        return FieldProblem{kDayField, std::string(kMonthNames[month - 1]) + " " +
                                           std::to_string(year) + " has " + std::to_string(days) +
                                           " days"};
      }
    }
  }
  return std::nullopt;
}
