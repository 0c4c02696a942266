// AAF, the text format astrology programs exchange births in: a record is a
// "#A93:" line (name, first name, sex, date, time, place, country) followed
// by a "#B93:" line (Julian Day in UT, latitude "48n24", longitude "11e45",
// standard zone "1he00" or "5hw00", daylight saving 0 or 1). An asterisk
// means unknown; other chunks (#COM, #SRC...) are passed over.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "births/births.h"

namespace {

// The zone codes of the form: the standard zone's offset in hours east of
// Greenwich and whether daylight saving adds an hour.
struct ZoneCode {
  char code;
  int standardHours;
  bool daylight;
};
// clang-format off
constexpr ZoneCode kZoneCodes[] = {
    {'1',  0, false},  // GMT
    {'2', -5, false},  // EST
    {'3', -5, true},   // EDT
    {'4', -6, false},  // CST
    {'5', -6, true},   // CDT
    {'6', -7, false},  // MST
    {'7', -7, true},   // MDT
    {'8', -8, false},  // PST
    {'9', -8, true},   // PDT
};
// clang-format on

// The widest text the form's fields hold, for coordinates.
constexpr std::size_t kLatitudeWidth = 5, kLongitudeWidth = 6;

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  return text;
}

std::vector<std::string_view> SplitCommas(std::string_view text) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t comma = text.find(',');
    fields.push_back(Trim(text.substr(0, comma)));
    if (comma == std::string_view::npos) return fields;
    text.remove_prefix(comma + 1);
  }
}

// A whole number at the start of `text`, taken off it; false when none.
bool TakeNumber(std::string_view& text, long& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end == text.data()) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

bool TakeChar(std::string_view& text, std::string_view choices, char& taken) {
  if (text.empty() || choices.find(std::tolower(static_cast<unsigned char>(text.front()))) ==
                          std::string_view::npos) {
    return false;
  }
  taken = static_cast<char>(std::tolower(static_cast<unsigned char>(text.front())));
  text.remove_prefix(1);
  return true;
}

// Days since the start of the Julian Day count, of a date in either calendar.
long DayNumber(long year, long month, long day, bool gregorian) {
  const long a = (14 - month) / 12, y = year + 4800 - a, m = month + 12 * a - 3;
  const long common = day + (153 * m + 2) / 5 + 365 * y + y / 4;
  return gregorian ? common - y / 100 + y / 400 - 32045 : common - 32083;
}

void GregorianDate(long dayNumber, long& year, long& month, long& day) {
  const long a = dayNumber + 32044, b = (4 * a + 3) / 146097, c = a - 146097 * b / 4;
  const long d = (4 * c + 3) / 1461, e = c - 1461 * d / 4, m = (5 * e + 2) / 153;
  day = e - (153 * m + 2) / 5 + 1;
  month = m + 3 - 12 * (m / 10);
  year = 100 * b + d - 4800 + m / 10;
}

// --- writing -----------------------------------------------------------------

// A decimal text ("-33.9") as a whole number of 10^-decimals units; false
// when it is no plain decimal number.
bool DecimalUnits(std::string_view text, long& units, int& decimals) {
  text = Trim(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  units = 0;
  decimals = 0;
  bool digits = false, point = false;
  for (const char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9' && units < 100000000) {
      units = units * 10 + (c - '0');
      decimals += point ? 1 : 0;
      digits = true;
    } else {
      return false;
    }
  }
  if (negative) units = -units;
  return digits;
}

// Degrees as "40n42" or "40n42:36": letters for the positive and negative
// side. A value finer than a second is rounded to the second and noted.
bool WriteAngle(std::string_view text, char positive, char negative, const char* what,
                std::string& out, std::vector<std::string>& notes) {
  long units = 0;
  int decimals = 0;
  if (!DecimalUnits(text, units, decimals)) return false;
  long scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const long magnitude = std::labs(units);
  long seconds = (magnitude * 3600 + scale / 2) / scale;
  if (magnitude * 3600 % scale != 0) {
    notes.push_back(std::string(what) + " " + std::string(Trim(text)) +
                    " is written to the nearest second of arc");
  }
  char buffer[96];
  const char side = units < 0 ? negative : positive;
  const long degrees = seconds / 3600, minutes = seconds / 60 % 60;
  seconds %= 60;
  if (seconds == 0) {
    std::snprintf(buffer, sizeof buffer, "%ld%c%02ld", degrees, side, minutes);
  } else {
    std::snprintf(buffer, sizeof buffer, "%ld%c%02ld:%02ld", degrees, side, minutes, seconds);
  }
  out = buffer;
  return true;
}

// The zone of a birth as AAF's standard zone, daylight flag and offset in
// minutes east; false when it is neither a code nor an offset "+05:30".
bool WriteZone(const SavedBirth& birth, std::string& zone, long& minutesEast) {
  const std::string_view code = Trim(birth.values[kZoneColumn]);
  const std::string_view tz = Trim(birth.values[kTzColumn]);
  char buffer[96];
  for (const ZoneCode& known : kZoneCodes) {
    if (tz.empty() && code.size() == 1 && code[0] == known.code) {
      std::snprintf(buffer, sizeof buffer, "%dh%c00,%d", std::abs(known.standardHours),
                    known.standardHours < 0 ? 'w' : 'e', known.daylight ? 1 : 0);
      zone = buffer;
      minutesEast = 60 * (known.standardHours + (known.daylight ? 1 : 0));
      return true;
    }
  }
  std::string_view rest = tz;
  char sign = 0;
  long hours = 0, minutes = 0;
  if (!TakeChar(rest, "+-", sign) || !TakeNumber(rest, hours) || !rest.starts_with(':')) {
    return false;
  }
  rest.remove_prefix(1);
  if (!TakeNumber(rest, minutes) || !rest.empty() || hours > 14 || minutes > 59) return false;
  std::snprintf(buffer, sizeof buffer, "%ldh%c%02ld,0", hours, sign == '-' ? 'w' : 'e', minutes);
  zone = buffer;
  minutesEast = (sign == '-' ? -1 : 1) * (hours * 60 + minutes);
  return true;
}

}  // namespace

std::string FormatAaf(const SavedBirth& birth, std::string& why, std::vector<std::string>& notes) {
  const auto& v = birth.values;
  long day = 0, month = 0, year = 0, hours = 0, minutes = 0;
  std::string_view date[3] = {Trim(v[kDayColumn]), Trim(v[kMonthColumn]), Trim(v[kYearColumn])};
  long* dateParts[3] = {&day, &month, &year};
  for (int i = 0; i < 3; ++i) {
    if (!TakeNumber(date[i], *dateParts[i]) || !date[i].empty()) {
      why = "the date is not a date";
      return {};
    }
  }
  std::string_view time = Trim(v[kTimeColumn]);
  if (!TakeNumber(time, hours) || (!time.empty() && !time.starts_with('.'))) {
    why = "the time is not hours.minutes";
    return {};
  }
  if (!time.empty()) {
    time.remove_prefix(1);
    if (!time.empty() && (!TakeNumber(time, minutes) || !time.empty())) {
      why = "the time is not hours.minutes";
      return {};
    }
  }
  std::string zone, latitude, longitude;
  long minutesEast = 0;
  if (!WriteZone(birth, zone, minutesEast)) {
    why = "its zone '" + std::string(Trim(v[kTzColumn].empty() ? v[kZoneColumn] : v[kTzColumn])) +
          "' is neither a code 1 to 9 nor an offset such as +05:30";
    return {};
  }
  if (!WriteAngle(v[kLatColumn], 'n', 's', "latitude", latitude, notes) ||
      !WriteAngle(v[kLonColumn], 'w', 'e', "longitude", longitude, notes)) {
    why = "its latitude or longitude is not a number";
    return {};
  }
  std::string name(TrimmedName(birth.Name()));
  if (name.find(',') != std::string::npos) {
    std::replace(name.begin(), name.end(), ',', ';');
    notes.push_back("AAF names hold no comma: written as \"" + name + "\"");
  }
  if (name.empty()) name = "*";
  std::string place = "*", country = "*";
  if (const std::string_view chosen = Trim(v[kPlaceColumn]); !chosen.empty()) {
    const std::size_t comma = chosen.rfind(',');
    place = Trim(chosen.substr(0, comma));
    if (comma != std::string_view::npos) country = Trim(chosen.substr(comma + 1));
    std::replace(place.begin(), place.end(), ',', ';');
  }
  // The Julian Day of the instant, in UT.
  const double julianDay = static_cast<double>(DayNumber(year, month, day, true)) - 0.5 +
                           static_cast<double>(hours * 60 + minutes - minutesEast) / 1440.0;
  char when[160], b93[200];
  std::snprintf(when, sizeof when, ",*,*,%ld.%ld.%ldg,%ld:%02ld,", day, month, year, hours,
                minutes);
  std::snprintf(b93, sizeof b93, "#B93:%.6f,%s,%s,%s\n", julianDay, latitude.c_str(),
                longitude.c_str(), zone.c_str());
  return "#A93:" + name + when + place + "," + country + "\n" + b93;
}

// --- reading -------------------------------------------------------------------

namespace {

// "48n24", "48n24:30", "48n24'30": degrees, a side letter, minutes and
// maybe seconds; as whole seconds of arc, positive on the `positive` side.
bool ReadAngle(std::string_view text, char positive, char negative, long limit, long& seconds) {
  long degrees = 0, minutes = 0, secs = 0;
  char side = 0;
  const char sides[] = {positive, negative, 0};
  if (!TakeNumber(text, degrees) || !TakeChar(text, sides, side)) return false;
  if (!text.empty() && !TakeNumber(text, minutes)) return false;
  if (!text.empty() && (text.front() == ':' || text.front() == '\'')) {
    text.remove_prefix(1);
    if (!TakeNumber(text, secs)) return false;
    if (text.starts_with('"')) text.remove_prefix(1);
  }
  if (!text.empty() || degrees < 0 || degrees > limit || minutes < 0 || minutes > 59 || secs < 0 ||
      secs > 59) {
    return false;
  }
  seconds = degrees * 3600 + minutes * 60 + secs;
  if (seconds > limit * 3600) return false;
  if (side == negative) seconds = -seconds;
  return true;
}

// Seconds of arc as the shortest decimal text of degrees that fits `width`
// characters; `exact` false when it had to be rounded.
std::string DegreesText(long seconds, std::size_t width, bool& exact) {
  exact = false;
  std::string best;
  for (int decimals = 0; decimals <= 6; ++decimals) {
    long scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const long magnitude = std::labs(seconds);
    const long units = (magnitude * scale + 1800) / 3600;
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%s%ld", seconds < 0 && units != 0 ? "-" : "",
                  units / scale);
    std::string text = buffer;
    if (decimals > 0) {
      std::snprintf(buffer, sizeof buffer, ".%0*ld", decimals, units % scale);
      text += buffer;
    }
    if (text.size() > width) break;
    best = text;
    if (magnitude * scale % 3600 == 0) {
      exact = true;
      break;
    }
  }
  return best;
}

// "5hw00", "1he", "1he00", "h5w", "5h30e": the standard zone in minutes east.
bool ReadZone(std::string_view text, long& minutesEast) {
  long hours = 0, minutes = 0;
  char side = 0;
  if (text.starts_with('h') || text.starts_with('H')) {
    text.remove_prefix(1);
    if (!TakeNumber(text, hours) || !TakeChar(text, "ew", side)) return false;
  } else {
    if (!TakeNumber(text, hours) || !TakeChar(text, "h", side)) return false;
    if (!TakeChar(text, "ew", side)) {
      if (!TakeNumber(text, minutes) || !TakeChar(text, "ew", side)) return false;
    }
  }
  if (text.starts_with(':')) text.remove_prefix(1);
  if (!text.empty() && (!TakeNumber(text, minutes) || !text.empty())) return false;
  if (hours < 0 || hours > 14 || minutes < 0 || minutes > 59) return false;
  minutesEast = (side == 'w' ? -1 : 1) * (hours * 60 + minutes);
  return true;
}

std::string OffsetText(long minutesEast) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%c%02ld:%02ld", minutesEast < 0 ? '-' : '+',
                std::labs(minutesEast) / 60, std::labs(minutesEast) % 60);
  return buffer;
}

// One record: the #A93 fields and the #B93 fields; an error text or "".
std::string ReadRecord(std::string_view a93, std::string_view b93, AafBirth& read) {
  const std::vector<std::string_view> a = SplitCommas(a93);
  const std::vector<std::string_view> b = SplitCommas(b93);
  if (a.size() < 5) return "#A93 needs name, first name, sex, date and time";
  if (b.size() < 5) return "#B93 needs Julian Day, latitude, longitude, zone and daylight saving";
  auto& v = read.birth.values;
  // The name: first name, then name, as people write them.
  std::string name(a[0] == "*" ? "" : a[0]);
  if (!a[1].empty() && a[1] != "*") name = std::string(a[1]) + (name.empty() ? "" : " ") + name;
  v[kNameColumn] = name;
  // The date, day.month.year, maybe with g (Gregorian) or j (Julian).
  std::string_view date = a[3];
  long day = 0, month = 0, year = 0;
  char calendar = 'g';
  if (!TakeNumber(date, day) || !date.starts_with('.'))
    return "the date '" + std::string(a[3]) + "'";
  date.remove_prefix(1);
  if (!TakeNumber(date, month) || !date.starts_with('.'))
    return "the date '" + std::string(a[3]) + "'";
  date.remove_prefix(1);
  if (!TakeNumber(date, year) || (!date.empty() && !TakeChar(date, "gj", calendar)) ||
      !date.empty() || month < 1 || month > 12 || day < 1 || day > 31) {
    return "the date '" + std::string(a[3]) + "'";
  }
  if (calendar == 'j') {
    long gYear = 0, gMonth = 0, gDay = 0;
    GregorianDate(DayNumber(year, month, day, false), gYear, gMonth, gDay);
    char buffer[200];
    std::snprintf(buffer, sizeof buffer,
                  "the Julian calendar's %ld.%ld.%ld is %ld.%ld.%ld in the Gregorian", day, month,
                  year, gDay, gMonth, gYear);
    read.notes.push_back(buffer);
    year = gYear, month = gMonth, day = gDay;
  }
  if (year < 0 || year > 9999)
    return "the year " + std::to_string(year) + " (the form has 0000 to 9999)";
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%04ld", year);
  v[kYearColumn] = buffer;
  v[kMonthColumn] = std::to_string(month);
  v[kDayColumn] = std::to_string(day);
  // The time, hours:minutes, maybe :seconds.
  std::string_view time = a[4];
  long hours = 0, minutes = 0, seconds = 0;
  if (!TakeNumber(time, hours) || !time.starts_with(':'))
    return "the time '" + std::string(a[4]) + "'";
  time.remove_prefix(1);
  if (!TakeNumber(time, minutes)) return "the time '" + std::string(a[4]) + "'";
  if (time.starts_with(':')) {
    time.remove_prefix(1);
    if (!TakeNumber(time, seconds)) return "the time '" + std::string(a[4]) + "'";
  }
  if (!time.empty() || hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 ||
      seconds > 59) {
    return "the time '" + std::string(a[4]) + "'";
  }
  if (seconds != 0) {
    read.notes.push_back("the time " + std::string(a[4]) +
                         " is kept to the minute, without its seconds");
  }
  std::snprintf(buffer, sizeof buffer, "%ld.%02ld", hours, minutes);
  v[kTimeColumn] = buffer;
  // The place: "place, country" as the form's place column shows one.
  if (a.size() > 5 && !a[5].empty() && a[5] != "*") {
    v[kPlaceColumn] = std::string(a[5]);
    if (a.size() > 6 && !a[6].empty() && a[6] != "*") v[kPlaceColumn] += ", " + std::string(a[6]);
  }
  // Coordinates, as the shortest decimal that fits the field.
  long latitude = 0, longitude = 0;
  if (!ReadAngle(b[1], 'n', 's', 90, latitude)) return "the latitude '" + std::string(b[1]) + "'";
  if (!ReadAngle(b[2], 'w', 'e', 180, longitude))
    return "the longitude '" + std::string(b[2]) + "'";
  bool exact = true;
  v[kLatColumn] = DegreesText(latitude, kLatitudeWidth, exact);
  if (!exact)
    read.notes.push_back("latitude " + std::string(b[1]) + " is rounded to " + v[kLatColumn]);
  v[kLonColumn] = DegreesText(longitude, kLongitudeWidth, exact);
  if (!exact)
    read.notes.push_back("longitude " + std::string(b[2]) + " is rounded to " + v[kLonColumn]);
  // The zone: standard zone and daylight saving, as a code when one fits.
  if (b[4] != "0" && b[4] != "1") {
    return "daylight saving '" + std::string(b[4]) +
           "' (0 or 1 can be read; local mean time cannot)";
  }
  long standard = 0;
  if (!ReadZone(b[3], standard)) return "the zone '" + std::string(b[3]) + "'";
  const bool daylight = b[4] == "1";
  const long offset = standard + (daylight ? 60 : 0);
  for (const ZoneCode& known : kZoneCodes) {
    if (known.standardHours * 60 == standard && known.daylight == daylight) {
      v[kZoneColumn] = std::string(1, known.code);
      return {};
    }
  }
  v[kTzColumn] = OffsetText(offset);
  read.notes.push_back("the zone UTC" + v[kTzColumn] +
                       " is none of the form's codes 1 to 9: kept as " + v[kTzColumn] +
                       " in the tz column, with no code");
  return {};
}

}  // namespace

std::vector<AafBirth> ParseAaf(std::string_view text, std::vector<AafProblem>& problems) {
  std::vector<AafBirth> births;
  std::string_view a93, b93;
  long a93Line = 0, number = 0;
  const auto finish = [&] {
    if (a93Line == 0) return;
    AafBirth read;
    read.line = a93Line;
    const std::string why = b93.data() == nullptr
                                ? "no #B93 line: no coordinates or zone for this birth"
                                : ReadRecord(a93, b93, read);
    if (why.empty()) {
      births.push_back(std::move(read));
    } else {
      problems.push_back({a93Line, why});
    }
    a93Line = 0;
    b93 = {};
  };
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.starts_with("#A93:")) {
      finish();
      a93 = line.substr(5);
      a93Line = number;
    } else if (line.starts_with("#B93:") && a93Line != 0 && b93.data() == nullptr) {
      b93 = line.substr(5);
    }
  }
  finish();
  return births;
}
