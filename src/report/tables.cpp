// The report's text tables, the chart-wheel table and the preparation that
// fills them at the start of every report.
#include <algorithm>
#include <cmath>

#include "pages.h"
#include "console/console.h"

ReportTables report;

namespace {

// clang-format off
constexpr std::array<const char*, kBodies + 1> kBodySymbols = {
    "", "Me", "Ve", "Ma", "Ju", "Sa", "Ur", "Ne", "Pl", "Su", "Mo"};
constexpr std::array<const char*, kBodies + 1> kBodyNames = {
    "", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto", "Sun",
    "Moon"};
constexpr std::array<const char*, 13> kSignNames = {
    "", "Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio",
    "Sagittarius", "Capricornus", "Aquarius", "Pisces"};
constexpr std::array<const char*, 13> kMonthNames = {
    "", "January", "February", "March", "April", "May", "June", "July", "August",
    "September", "October", "November", "December"};
constexpr std::array<const char*, 10> kZoneNames = {
    "", "GMT", "EST", "EDT", "CST", "CDT", "MST", "MDT", "PST", "PDT"};
// clang-format on

constexpr std::string_view kNoticeLine =
    "                    Output Now Printing                               ";

// Sign s spans 30(s-1) to 30s, both ends included.
bool InSign(double longitude, int sign) {
  const double low = 30.0 * (sign - 1);
  return low <= longitude && longitude <= low + 30.0;
}

template <std::size_t N>
void Fill(std::array<std::string, N>& table, const std::array<const char*, N>& texts) {
  std::copy(texts.begin(), texts.end(), table.begin());
}

// A number as digits only: its plain form without the sign blank.
std::string Digits(float value) {
  std::string text = NumberText(value);
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Local sidereal time as whole hours and the rest in minutes (single).
void SplitSiderealTime() {
  const float time = SubjectChart().localSiderealTime;
  report.siderealHours = std::trunc(time);
  report.siderealMinutes = static_cast<float>((double{time} - report.siderealHours) * 60.0);
}

void MakeTimeTexts() {
  report.hourText = Digits(SubjectBirth().hour);
  report.minuteText = Digits(SubjectBirth().minuteShown);
  if (report.minuteText.size() == 1) report.minuteText.insert(0, "0");
}

}  // namespace

void EmptyWheelCells() {
  for (int slot = 1; slot <= kBodies; ++slot) {
    for (int sign = 1; sign <= 12; ++sign) report.wheelCells[slot][sign].clear();
  }
}

void FillWheelCells() {
  // The wheel is empty whenever a report begins; emptying it here keeps
  // that true even for a report that ended some other way.
  EmptyWheelCells();
  for (int sign = 1; sign <= 12; ++sign) {
    int slot = 1;
    for (int body = 1; body <= kBodies; ++body) {
      if (InSign(SubjectChart().geoLongitude[body], sign)) {
        report.wheelCells[slot][sign] = report.bodySymbols[body];
        ++slot;
        report.bodySignIndex[body] = static_cast<float>(sign);
      }
    }
  }
}

int BodySignIndex(double longitude) {
  for (int sign = 12; sign >= 1; --sign) {
    if (InSign(longitude, sign)) return sign;
  }
  return 0;
}

std::string_view BodyName(int body) {
  return body >= 1 && body <= kBodies ? kBodyNames[static_cast<std::size_t>(body)] : "";
}

std::string_view SignName(int sign) {
  return sign >= 1 && sign <= 12 ? kSignNames[static_cast<std::size_t>(sign)] : "";
}

void PrepareReportTables() {
  Fill(report.bodySymbols, kBodySymbols);
  FillWheelCells();
  SplitSiderealTime();
  Fill(report.bodyNames, kBodyNames);
  Fill(report.signNames, kSignNames);
  Fill(report.monthNames, kMonthNames);
  Fill(report.zoneNames, kZoneNames);
  MoveCursor(22, 1);
  WriteTextLine(kNoticeLine);
  MakeTimeTexts();
}

const std::string& TableEntry(std::span<const std::string> table, double index) {
  static const std::string empty;
  const double whole = std::nearbyint(index);  // NaN and infinities fail both tests
  if (!(whole >= 1 && whole < static_cast<double>(table.size()))) return empty;
  return table[static_cast<std::size_t>(whole)];
}
