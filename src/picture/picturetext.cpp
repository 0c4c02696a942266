// Numbers, angles, glyphs and the birth's lines for the wheel and the page.
#include "picturetext.h"

#include <array>
#include <cmath>

#include "console/console.h"
#include "report/report.h"

namespace {

// clang-format off
constexpr std::array<std::string_view, 13> kSignGlyphs = {
    "", "\u2648\uFE0E", "\u2649\uFE0E", "\u264A\uFE0E", "\u264B\uFE0E", "\u264C\uFE0E",
    "\u264D\uFE0E", "\u264E\uFE0E", "\u264F\uFE0E", "\u2650\uFE0E", "\u2651\uFE0E",
    "\u2652\uFE0E", "\u2653\uFE0E"};
// By BodyIndex: Mercury .. Pluto, Sun, Moon.
constexpr std::array<std::string_view, kBodies + 1> kBodyGlyphs = {
    "", "\u263F", "\u2640", "\u2642", "\u2643", "\u2644", "\u2645", "\u2646", "\u2647",
    "\u2609", "\u263D"};
// Hours east of Greenwich of the zone codes 1..9.
constexpr std::array<int, 10> kZoneOffsets = {0, 0, -5, -4, -6, -5, -7, -6, -8, -7};
// clang-format on

constexpr double kObliquity = 23.442;  // degrees, as the engine's ascendant

// Rounds to the nearest whole number and gives 0 for NaN or anything beyond a million either way,
// so the int cast never overflows on a bad birth field.
int WholeIndex(float value) {
  const double whole = std::nearbyint(value);
  return whole >= -1e6 && whole <= 1e6 ? static_cast<int>(whole) : 0;
}

SignPlace PlaceIn(double longitude, int sign) {
  SignPlace place;
  place.sign = sign;
  // The place counts from the start of the given sign: longitude 45.5 in sign 2 gives 15.5, so
  // 15°30′; sign 0 leaves the place at 0°00′.
  if (sign != 0) place.inSign = ToDegreesMinutes(longitude - 30.0 * (sign - 1));
  return place;
}

// Degrees and minutes with the degree sign, the prime and a hemisphere.
std::string Coordinate(float value, std::string_view positive, std::string_view negative) {
  // The sign goes into the hemisphere letter, not the digits: -2.333 gives 2°19′ with the negative
  // letter, since 139.98 minutes truncate to 139.
  const DegreesMinutes dm = ToDegreesMinutes(std::fabs(value));
  // Minutes are 0..59 here, so two digits always suffice; 7 becomes "07".
  char minutes[3] = {static_cast<char>('0' + dm.minutes / 10),
                     static_cast<char>('0' + dm.minutes % 10), 0};
  return std::to_string(dm.degrees) + "\u00B0" + minutes + "\u2032 " +
         std::string(value < 0 ? negative : positive);
}

}  // namespace

DegreesMinutes ToDegreesMinutes(double degrees) {
  // NaN fails the first test, and negatives and values past a million give 0°00′, which keeps the
  // cast to long in range.
  if (!(degrees >= 0) || degrees > 1e6) return {};
  // Flooring the total minutes is what truncates: 29.9999 is 1799.994 minutes, so 1799, giving 29
  // and 59.
  const long minutes = static_cast<long>(std::floor(degrees * 60.0));
  return {static_cast<int>(minutes / 60), static_cast<int>(minutes % 60)};
}

void AppendNumber(std::string& out, double value, int decimals) {
  // A non-finite value prints as 0 rather than as text SVG cannot read.
  if (!std::isfinite(value)) value = 0;
  const std::string digits = (std::signbit(value) ? "-" : "") +
                             ExactDecimal(std::fabs(value), DecimalForm::fixed, decimals);
  std::string_view text(digits);
  // A tiny negative such as -0.01 at one decimal would read "-0.0"; when only zeros and the point
  // follow the sign, the sign is dropped.
  if (text.starts_with("-") && text.find_first_not_of("-0.") == std::string_view::npos)
    text.remove_prefix(1);  // no "-0.0"
  out += text;
}

std::string_view SignGlyph(int sign) {
  // Anything outside 1..12 gives an empty glyph, as does the table's unused entry 0.
  return sign >= 1 && sign <= 12 ? kSignGlyphs[static_cast<std::size_t>(sign)] : "";
}

std::string_view BodyGlyph(int body) {
  return body >= 1 && body <= kBodies ? kBodyGlyphs[static_cast<std::size_t>(body)] : "";
}

SignPlace BodySignPlace(double longitude) { return PlaceIn(longitude, BodySignIndex(longitude)); }
// Both feed PlaceIn, so only the sign choice differs: at exactly 60.0 a lower sign 2 shows 30°00′,
// where a higher sign 3 would show 0°00′.
SignPlace CuspSignPlace(double longitude) { return PlaceIn(longitude, signOfLongitude(longitude)); }

std::string BirthDateText(const BirthData& birth) {
  // The day is floored first, so a fractional day 4.75 prints as 4.
  std::string text = std::to_string(WholeIndex(std::floor(birth.day))) + " ";
  text += MonthName(WholeIndex(birth.month));
  const int year = WholeIndex(birth.year);
  std::string digits = std::to_string(year < 0 ? -year : year);
  // Years pad to four digits, with the sign in front: 476 gives "0476", -44 gives "-0044".
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return text + " " + (year < 0 ? "-" : "") + digits;
}

std::string BirthTimeText(const BirthData& birth) {
  const int minute = WholeIndex(birth.minute);
  std::string text = std::to_string(WholeIndex(birth.hour)) + ":" +
                     (minute >= 0 && minute < 10 ? "0" : "") + std::to_string(minute);
  const int zone = WholeIndex(birth.zone);
  // A named zone needs both its abbreviation and its offset; otherwise the numeric zone code is
  // used.
  if (!birth.zoneAbbreviation.empty() && birth.zoneOffsetDays) {
    // A zone by name: its name at the birth, the zone and the offset used
    // (the offset counts days west of Greenwich).
    const long east = std::lround(-*birth.zoneOffsetDays * 1440);
    const long hours = std::labs(east) / 60, minutes = std::labs(east) % 60;
    text += " " + birth.zoneAbbreviation + " (";
    // The full zone name appears only where it differs from the abbreviation.
    if (birth.zoneName != birth.zoneAbbreviation) text += birth.zoneName + ", ";
    text += "UTC";
    if (east != 0) {
      // Negative offsets use the typographic minus; a zero offset leaves plain "UTC".
      text += (east < 0 ? "\u2212" : "+") + std::to_string(hours);
      // 330 minutes east gives "+5:30"; 5 minutes would give ":05".
      if (minutes != 0) text += (minutes < 10 ? ":0" : ":") + std::to_string(minutes);
    }
    text += ")";
  } else if (zone >= 1 && zone <= 9) {
    // Zone codes outside 1..9 add nothing after the time.
    const int offset = kZoneOffsets[static_cast<std::size_t>(zone)];
    text += " " + std::string(ZoneName(zone)) + " (UTC";
    if (offset != 0) text += (offset < 0 ? "\u2212" : "+") + std::to_string(std::abs(offset));
    text += ")";
  }
  return text;
}

std::string CoordinatesText(const BirthData& birth) {
  // West is positive in the birth data.
  const std::string coordinates =
      Coordinate(birth.latitude, "N", "S") + ", " + Coordinate(birth.longitude, "W", "E");
  return birth.place.empty() ? coordinates : birth.place + " \u00B7 " + coordinates;
}

double Midheaven(const ChartRecord& chart) {
  // With houses this is the Placidus cusp even when the wheel draws equal houses.
  if (chart.hasHouses) return chart.houses.placidusCusp[10];
  const double radians = 3.14159265358979323846 / 180.0;
  const double ramc = chart.localSiderealTime * 15.0 * radians;
  // Sidereal hours times 15 give the right ascension of the midheaven; atan2 returns -180..180,
  // shifted below into 0..360. LST 6h gives 90°, so the midheaven is 90.
  double mc = std::atan2(std::sin(ramc), std::cos(ramc) * std::cos(kObliquity * radians)) / radians;
  if (mc < 0) mc += 360.0;
  return mc;
}

std::string DisplayName(const BirthData& birth) {
  const std::string utf8 = Cp437ToUtf8(birth.name);
  // Blanks are trimmed at both ends; an all-blank or empty name gives an empty string, since first
  // is then npos too.
  const auto last = utf8.find_last_not_of(' ');
  const auto first = utf8.find_first_not_of(' ');
  return last == std::string::npos ? std::string() : utf8.substr(first, last - first + 1);
}

void AppendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default:
        // Control characters are not allowed in XML text.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') {
          out += ' ';
        } else {
          out += c;
        }
    }
  }
}

bool ThemeFromName(std::string_view name, Theme& theme) {
  // On an unknown name `theme` is left unchanged.
  if (name == "light" || name == "dark") {
    theme = name == "light" ? Theme::light : Theme::dark;
    return true;
  }
  return false;
}

bool HouseSystemFromName(std::string_view name, HouseSystem& houses) {
  if (name == "placidus" || name == "equal") {
    houses = name == "placidus" ? HouseSystem::placidus : HouseSystem::equal;
    return true;
  }
  return false;
}
