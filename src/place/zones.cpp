// Time zones with their history, through the date library over the
// system's zoneinfo files: the offset in force at a local clock time, and
// what happened when the clocks jumped.
#include <date/tz.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>

#include "place/place.h"

namespace {

using Seconds = std::chrono::seconds;

constexpr std::array<const char*, 13> kMonthNames = {
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};

// The longest zone name the data has is about 32 characters.
constexpr std::size_t kLongestZoneName = 64;
// UTC offsets in use run from -12:00 to +14:00.
constexpr int kMostOffsetHours = 14;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A fixed offset "+05:30", "+0530", "+5", "-03": its seconds east of
// Greenwich; absent when the text is not written as an offset at all, and
// `inRange` false when it is but cannot be one.
std::optional<int> FixedOffset(std::string_view text, bool& inRange) {
  inRange = true;
  if (text.size() < 2 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
  const int sign = text[0] == '-' ? -1 : 1;
  std::string_view rest = text.substr(1);
  std::string digits;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (IsDigit(rest[i])) {
      digits += rest[i];
    } else if (!(rest[i] == ':' && (i == 1 || i == 2) && digits.size() == i)) {
      return std::nullopt;
    }
  }
  if (digits.empty() || digits.size() > 4) return std::nullopt;
  // One or two digits are hours; three or four, hours and two of minutes.
  const std::size_t hourDigits = rest.find(':') != std::string_view::npos ? rest.find(':')
                                 : digits.size() <= 2                     ? digits.size()
                                                                          : digits.size() - 2;
  if (hourDigits == 0 || hourDigits > 2 || digits.size() - hourDigits == 1) return std::nullopt;
  const int hours = std::stoi(digits.substr(0, hourDigits));
  const int minutes = digits.size() > hourDigits ? std::stoi(digits.substr(hourDigits)) : 0;
  if (hours > kMostOffsetHours || minutes > 59 || (hours == kMostOffsetHours && minutes > 0)) {
    inRange = false;
    return std::nullopt;
  }
  return sign * (hours * 3600 + minutes * 60);
}

// Only letters, digits and "/_+-" make a zone name, never a path of its own.
bool MayBeZoneName(std::string_view name) {
  if (name.empty() || name.size() > kLongestZoneName || name.front() == '/' ||
      name.find("..") != std::string_view::npos) {
    return false;
  }
  for (const char c : name) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!letter && !IsDigit(c) && c != '/' && c != '_' && c != '+' && c != '-') return false;
  }
  return true;
}

// The zone of that name, or null with the status that says why not.
const date::time_zone* FindZone(std::string_view name, ZoneStatus& status) {
  if (!MayBeZoneName(name)) {
    status = ZoneStatus::unknownZone;
    return nullptr;
  }
  try {
    // Without the zoneinfo files the database is read empty.
    const date::tzdb& database = date::get_tzdb();
    try {
      return date::locate_zone(name);
    } catch (const std::exception&) {
      status = database.zones.empty() ? ZoneStatus::noZoneData : ZoneStatus::unknownZone;
    }
  } catch (const std::exception&) {
    status = ZoneStatus::noZoneData;
  }
  return nullptr;
}

std::string ClockText(date::local_seconds time) {
  const auto day = date::floor<date::days>(time);
  const date::hh_mm_ss<Seconds> clock(time - day);
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d", static_cast<int>(clock.hours().count()),
                static_cast<int>(clock.minutes().count()));
  return text;
}

std::string DateText(date::local_days day) {
  const date::year_month_day ymd(day);
  return std::to_string(static_cast<unsigned>(ymd.day())) + " " +
         kMonthNames[static_cast<unsigned>(ymd.month())] + " " +
         std::to_string(static_cast<int>(ymd.year()));
}

// A clock time at the moment of a change, with its date when that is not
// the day of birth.
std::string ChangeText(date::local_seconds time, date::local_days birthDay) {
  const auto day = date::floor<date::days>(time);
  return day == birthDay ? ClockText(time) : ClockText(time) + " on " + DateText(day);
}

std::string ReadingText(const date::sys_info& info) {
  return info.abbrev + ", UTC" + OffsetText(static_cast<double>(info.offset.count()));
}

ZoneReading Problem(ZoneStatus status, std::string message) {
  ZoneReading reading;
  reading.status = status;
  reading.message = std::move(message);
  return reading;
}

ZoneReading ReadingOf(const date::sys_info& info, double longitudeEast) {
  ZoneReading reading;
  reading.abbreviation = info.abbrev;
  reading.offsetSeconds = static_cast<double>(info.offset.count());
  // Local mean time: the sun's own time at the birthplace, 4 minutes a degree.
  if (info.abbrev == "LMT") reading.offsetSeconds = longitudeEast * 240;
  return reading;
}

// The zoneinfo files list each change up to this year; the rules that hold
// after it are not read.
constexpr int kLastDataYear = 2037;
constexpr int kFirstRulesYear = kLastDataYear - 28;  // 28 years hold every calendar

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// The weekday of 1 January, 0 Sunday to 6 Saturday.
unsigned NewYearWeekday(int year) {
  return date::weekday{date::sys_days{date::year{year} / 1 / 1}}.c_encoding();
}

// `year` itself up to the data's last year; after it, the latest year of
// the data whose calendar is the same (leap or not, 1 January on the same
// weekday), so that rules such as "the last Sunday of March" fall alike.
int DataYearLike(int year) {
  if (year <= kLastDataYear) return year;
  for (int like = kLastDataYear; like > kFirstRulesYear; --like) {
    if (IsLeapYear(like) == IsLeapYear(year) && NewYearWeekday(like) == NewYearWeekday(year)) {
      return like;
    }
  }
  return year;
}

date::local_days DayOf(const LocalClock& clock) {
  return date::local_days{date::year{clock.year} / static_cast<unsigned>(clock.month) /
                          static_cast<unsigned>(clock.day)};
}

}  // namespace

std::string CheckZoneName(std::string_view zone) {
  bool inRange = true;
  if (FixedOffset(zone, inRange)) return {};
  if (!inRange) return "not a UTC offset: at most 14 hours and 59 minutes, as +05:30 or -03:00";
  ZoneStatus status = ZoneStatus::ok;
  if (FindZone(zone, status) != nullptr) return {};
  if (status == ZoneStatus::noZoneData) {
    return "the time-zone data cannot be read (is the package tzdata installed?)";
  }
  return "not a time zone: give a zone as Europe/Paris or a UTC offset as +05:30";
}

ZoneReading ReadZone(std::string_view zone, const LocalClock& clock, double longitudeEast,
                     TwiceChoice choice) {
  bool inRange = true;
  if (const auto fixed = FixedOffset(zone, inRange)) {
    ZoneReading reading;
    reading.offsetSeconds = *fixed;
    reading.abbreviation = OffsetText(*fixed, true);
    return reading;
  }
  ZoneStatus status = inRange ? ZoneStatus::ok : ZoneStatus::badOffset;
  const date::time_zone* timeZone = status == ZoneStatus::ok ? FindZone(zone, status) : nullptr;
  if (timeZone == nullptr) return Problem(status, CheckZoneName(zone));

  const date::local_days birthDay = DayOf(clock);
  // Past the data's last year the zone's present rules go on: the same date
  // is read in a year of the data with the same calendar, and any change
  // found is carried back to the birth's own year.
  const date::local_days readDay =
      DayOf(LocalClock{DataYearLike(clock.year), clock.month, clock.day, clock.hour, clock.minute});
  const date::days shift = birthDay - readDay;
  const date::local_seconds local =
      birthDay + std::chrono::hours{clock.hour} + std::chrono::minutes{clock.minute};
  date::local_info info;
  try {
    info = timeZone->get_info(local - shift);
  } catch (const std::exception&) {
    return Problem(ZoneStatus::noZoneData,
                   "the time-zone data of " + std::string(zone) +
                       " cannot be read (is the package tzdata installed?)");
  }
  if (info.result == date::local_info::unique) return ReadingOf(info.first, longitudeEast);

  // The change happened at the end of the first reading; the clocks showed
  // one time just before it and another just after.
  const date::sys_seconds change = info.first.end;
  const date::local_seconds before{change.time_since_epoch() + info.first.offset + shift};
  const date::local_seconds after{change.time_since_epoch() + info.second.offset + shift};
  const std::string when = ClockText(local) +
                           (info.result == date::local_info::nonexistent ? " did not exist in "
                                                                         : " happened twice in ") +
                           std::string(zone) + " on " + DateText(birthDay);
  if (info.result == date::local_info::nonexistent) {
    return Problem(ZoneStatus::didNotExist, when + ": clocks went from " +
                                                ChangeText(before, birthDay) + " to " +
                                                ChangeText(after, birthDay));
  }
  if (choice == TwiceChoice::first) return ReadingOf(info.first, longitudeEast);
  if (choice == TwiceChoice::second) return ReadingOf(info.second, longitudeEast);
  ZoneReading reading = Problem(ZoneStatus::happenedTwice,
                                when + ": clocks went back from " + ChangeText(before, birthDay) +
                                    " to " + ChangeText(after, birthDay));
  reading.firstReading = ReadingText(info.first);
  reading.secondReading = ReadingText(info.second);
  return reading;
}
