// The report's text tables and the chart-wheel table, built for every report.
#include <algorithm>
#include <cmath>

#include "console/console.h"
#include "pages.h"

namespace {

// clang-format off
constexpr std::array<const char*, kBodies + 1> kBodySymbols = {
    "", "Me", "Ve", "Ma", "Ju", "Sa", "Ur", "Ne", "Pl", "Su", "Mo"};
// Slot 0 is empty so that a BodyIndex 1..10 reads its name directly; the constructor copies these
// into the report's own string table.
constexpr std::array<const char*, kBodies + 1> kBodyNames = {
    "", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto", "Sun",
    "Moon"};
constexpr std::array<const char*, 13> kSignNames = {
    "", "Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio",
    "Sagittarius", "Capricornus", "Aquarius", "Pisces"};
constexpr std::array<const char*, 13> kMonthNames = {
    "", "January", "February", "March", "April", "May", "June", "July", "August",
    "September", "October", "November", "December"};
// Zone codes run 1..9, so this table has ten slots, not thirteen like the sign and month tables.
constexpr std::array<const char*, 10> kZoneNames = {
    "", "GMT", "EST", "EDT", "CST", "CDT", "MST", "MDT", "PST", "PDT"};
// clang-format on

constexpr std::string_view kNoticeLine =
    "                    Output Now Printing                               ";

// Sign s spans 30(s-1) to 30s, both ends included.
bool InSign(double longitude, int sign) {
  // Both ends count, so a boundary longitude lies in two signs: 60.0 is in sign 2 (30..60) and in
  // sign 3 (60..90).
  const double low = 30.0 * (sign - 1);
  return low <= longitude && longitude <= low + 30.0;
}

// Copies slot for slot, the empty slot 0 included, so the report's tables keep the same indexes as
// these texts.
template <std::size_t N>
void Fill(std::array<std::string, N>& table, const std::array<const char*, N>& texts) {
  std::copy(texts.begin(), texts.end(), table.begin());
}

// A number as digits only: its plain form without the sign blank.
std::string Digits(float value) {
  // Leading and trailing blanks are cut; a text of blanks only gives "".
  std::string text = NumberText(value);
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Local sidereal time as whole hours and the rest in minutes (single).
void SplitSiderealTime(const ChartRecord& chart, ReportTables& tables) {
  // The minutes are worked in double from the single value: 5.5 gives 5 hours and 30 minutes.
  const float time = chart.localSiderealTime;
  tables.siderealHours = std::trunc(time);
  tables.siderealMinutes = static_cast<float>((double{time} - tables.siderealHours) * 60.0);
}

void MakeTimeTexts(const BirthData& birth, ReportTables& tables) {
  tables.hourText = Digits(birth.hour);
  tables.minuteText = Digits(birth.minute);
  // One-digit minutes get a leading zero, so 7 shows as "07".
  if (tables.minuteText.size() == 1) tables.minuteText.insert(0, "0");
}

}  // namespace

// Signs are scanned in ascending order, and a body goes into the cells of every sign that holds
// it. At 60.0 it takes a slot in sign 2 and again in sign 3, and bodySignIndex ends at 3 because
// the later sign overwrites it. Slots count up from 1 within each sign. A body outside 0..360 gets
// no cell and keeps its earlier bodySignIndex.
void FillWheelCells(const ChartRecord& chart, ReportTables& tables) {
  for (int sign = 1; sign <= 12; ++sign) {
    int slot = 1;
    for (int body = 1; body <= kBodies; ++body) {
      if (InSign(chart.geoLongitude[body], sign)) {
        tables.wheelCells[slot][sign] = tables.bodySymbols[body];
        ++slot;
        tables.bodySignIndex[body] = static_cast<float>(sign);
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

namespace {

// Index 0 and any index at or past the table's size give the empty view.
template <typename Table>
std::string_view Entry(const Table& table, int index) {
  return index >= 1 && static_cast<std::size_t>(index) < table.size()
             ? std::string_view(table[static_cast<std::size_t>(index)])
             : std::string_view();
}

}  // namespace

std::string_view BodySymbol(int body) { return Entry(kBodySymbols, body); }
std::string_view MonthName(int month) { return Entry(kMonthNames, month); }
std::string_view ZoneName(int zone) { return Entry(kZoneNames, zone); }
std::string_view SignAbbreviation(int sign) { return Entry(signAbbreviations, sign); }

std::string_view BodySignText(int body, int sign) {
  return body >= 1 && body <= kBodies ? Entry(bodySignTexts[static_cast<std::size_t>(body)], sign)
                                      : std::string_view();
}

std::string_view AscendantText(int sign, int line) {
  return sign >= 1 && sign <= 12 ? Entry(ascendantTexts[static_cast<std::size_t>(sign)], line)
                                 : std::string_view();
}

// Pairs must come with the lower BodyIndex first; (s, r) gives the empty text.
std::string_view OppositionText(int r, int s) {
  return r >= 1 && r < s ? Entry(oppositionTexts[static_cast<std::size_t>(r)], s)
                         : std::string_view();
}

std::string_view ConjunctionText(int r, int s) {
  return r >= 1 && r < s ? Entry(conjunctionTexts[static_cast<std::size_t>(r)], s)
                         : std::string_view();
}

// bodySymbols is filled before FillWheelCells, because the wheel cells are copied from that table.
Report::Report(const BirthData& birthData, const ChartRecord& chartRecord,
               const ReportKeeper& reportKeeper)
    : birth(birthData), chart(chartRecord), keeper(reportKeeper) {
  Fill(bodySymbols, kBodySymbols);
  FillWheelCells(chart, *this);
  SplitSiderealTime(chart, *this);
  Fill(bodyNames, kBodyNames);
  Fill(signNames, kSignNames);
  Fill(monthNames, kMonthNames);
  Fill(zoneNames, kZoneNames);
  MakeTimeTexts(birth, *this);
}

// The notice always starts at row 22, column 1, wherever the cursor was.
void WriteReportNotice() {
  MoveCursor(22, 1);
  WriteTextLine(kNoticeLine);
}

// The index is rounded in the current rounding mode, normally to the nearest value with ties to
// even, so 2.5 gives entry 2. Out of range, the result is a reference to one static empty string.
const std::string& TableEntry(std::span<const std::string> table, double index) {
  static const std::string empty;
  const double whole = std::nearbyint(index);  // NaN and infinities fail both tests
  if (!(whole >= 1 && whole < static_cast<double>(table.size()))) return empty;
  return table[static_cast<std::size_t>(whole)];
}
