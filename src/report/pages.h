// The report's pages and their shared pieces, tables and texts.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "report/report.h"

// ---------------------------------------------------------------------------
// Report driver, shared tables and page pieces (driver.cpp, tables.cpp, ...).
// ---------------------------------------------------------------------------

// Text tables built for every report; index 0 is never used.
struct ReportTables {
  std::array<std::string, kBodies + 1> bodySymbols;  // "Me" .. "Mo"
  std::array<std::string, kBodies + 1> bodyNames;    // "Mercury" .. "Moon"
  std::array<std::string, 13> signNames;             // "Aries" .. "Pisces"
  std::array<std::string, 13> monthNames;            // "January" .. "December"
  std::array<std::string, 10> zoneNames;             // "GMT" .. "PDT"
  // wheelCells[slot][sign]: slot 1..10, sign 1..12; empty or a body symbol.
  std::array<std::array<std::string, 13>, 11> wheelCells;
  BodyArrayF bodySignIndex{};  // sign 1..12 of each body (higher sign on a boundary)
  std::string hourText;        // "9", "14"
  std::string minuteText;      // "05", "30"
  float siderealHours = 0;     // whole hours of the local sidereal time
  float siderealMinutes = 0;   // the rest, in minutes
};

// One report in progress: the horoscope it shows (both owned by the caller,
// never changed) and the text tables built for it. Every page takes it.
struct Report : ReportTables {
  Report(const BirthData& birthData, const ChartRecord& chartRecord,
         const ReportKeeper& reportKeeper = {});  // builds the tables
  const BirthData& birth;
  const ChartRecord& chart;
  ReportKeeper keeper;  // Alt+W on a page; none: any other key
};

// Three-letter sign names of the degrees columns, by SignIndex 1..12
// (index 0 empty). Shared by the data tables and the table of houses.
inline constexpr std::array<std::string_view, 13> signAbbreviations = {
    "", "Ari", "Tau", "Gem", "Can", "Leo", "Vir", "Lib", "Sco", "Sag", "Cap", "Aqu", "Psc"};

enum class PageOutcome { next, repeat, quit };

// Writes the notice the report starts with, on row 22.
void WriteReportNotice();
// Writes the prompt (when given) as a line, reads one key and handles it:
// Q or q gives quit; R or r gives repeat only when allowRepeat; any other key
// next. The screen is cleared.
PageOutcome PagePrompt(const Report& report, std::string_view prompt = {},
                       bool allowRepeat = false);
// The key that ends a page. Alt+W (or Esc, then W) is not one: when the
// report has a keeper, it keeps the report, says where on the page's prompt
// line (the last row written) and waits on; a lone Esc says so there first.
std::string PageKey(const Report& report);

// Fills wheelCells and bodySignIndex from the geocentric longitudes: sign s
// takes 30(s-1) <= longitude <= 30s, both ends included, so a body on a
// boundary is placed in both signs and keeps the higher one.
void FillWheelCells(const ChartRecord& chart, ReportTables& tables);

// Page operations of the driver's fixed sequence.
PageOutcome HeaderPage(const Report& report);  // on a cleared screen
PageOutcome DrawWheelUpperHalf(const Report& report);
PageOutcome DrawWheelLowerHalf(const Report& report);  // repeat: R on its prompt
PageOutcome GeocentricTablePage(const Report& report);
PageOutcome HeliocentricTablePage(const Report& report);
PageOutcome MoonPhasePage(const Report& report);
// Degrees of x (0..360) within the first sign whose range holds it, at
// column 65 with the sign's abbreviation, then a line end. Outside 0..360
// nothing is written, the line stays open and the result is false.
bool DegreesInSignColumn(float x);

// Page pieces shared by the report's pages.
// Each text with WriteTextLine, in order.
void WriteLines(std::span<const std::string_view> lines);
// Entry `index` of a text table, the index rounded to the nearest whole
// number (ties to even); the empty text when it falls outside 1..size-1.
const std::string& TableEntry(std::span<const std::string> table, double index);
// Whole part of the day of the month as typed (never the UT day).
float BirthDayOfMonth(const BirthData& birth);
// Plain day, " ", month name, " ", the year (a whole year 0 to 9999 with
// four digits, 0850; any other number plain).
void WriteBirthDate(const Report& report);
// hourText, ":", minuteText, " ", zone name.
void WriteBirthTime(const Report& report);
// The birth line: prefix, the date, " @ ", the time, then a line end.
void WriteBirthLine(const Report& report, std::string_view prefix);

// ---------------------------------------------------------------------------
// Readings, ascendant, oppositions and conjunctions, aspects, houses
// (readings.cpp, pairs.cpp, aspects.cpp, houses.cpp, ...).
// ---------------------------------------------------------------------------
PageOutcome ReadingPages(const Report& report);  // the three reading pages
PageOutcome AscendantPage(const Report& report);
PageOutcome OppositionsConjunctionsPage(const Report& report);
PageOutcome AspectTablePage(const Report& report);
void HouseTablePage(const Report& report);  // any key continues; no key after the latitude notice
ReportEnd ClosingQuestion();                // "Y"/"y": another; else noMore
// The prompt of the Moon phase page, of the reading pages 2 and 3 and of the
// oppositions and conjunctions page (those three write it themselves before
// PagePrompt).
inline constexpr std::string_view kContinuePrompt =
    "                   ***    Press any key to continue  ( Q to Quit )   *** ";

// ---------------------------------------------------------------------------
// Interpretation texts (texts_bodysign.cpp, texts_ascendant.cpp,
// texts_pairs.cpp). Plain ASCII; every entry with an index 0 is empty.
// ---------------------------------------------------------------------------

// bodySignTexts[body][sign]: body 1..10 by BodyIndex, sign 1..12. Each text
// starts with one blank and is 40 to 184 characters long. Printed after two
// blanks, it is broken by the wrap at column 80 alone: where it runs on,
// blanks carry the next word to index 80k + 1, under the first row's words.
extern const std::array<std::array<std::string_view, 13>, kBodies + 1> bodySignTexts;

// ascendantTexts[sign][line]: sign 1..12, line 1..3; one paragraph broken
// into three lines of 26 to 57 characters, no leading blank.
extern const std::array<std::array<std::string_view, 4>, 13> ascendantTexts;

// [r][s] by BodyIndex, r < s: one sentence of 20 to 58 characters, no leading
// blank; entries with r >= s are empty. The oppositions Mercury-Venus,
// Mercury-Sun and Venus-Sun cannot occur and are empty too.
using PairTextTable = PairTable<std::string_view>;
extern const PairTextTable oppositionTexts;
extern const PairTextTable conjunctionTexts;
