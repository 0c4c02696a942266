// The report module: report driver and pages; house cusps; aspects.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "STARNOW/starnow.h"

// ---------------------------------------------------------------------------
// Report driver, shared tables and page pieces (driver.cpp, tables.cpp, ...).
// ---------------------------------------------------------------------------

// Text tables rebuilt at the start of every report; index 0 is never used.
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
extern ReportTables report;

enum class PageOutcome { next, repeat, quit };

// Presents the whole horoscope of shared.birth and shared.chart; returns when
// the report ends (Q, or the closing question answered).
void ReportDriver();
void PrepareReportTables();
// Writes the prompt (when given) as a line, reads one key and handles it:
// Q or q clears the screen, empties the wheel and gives quit; R or r gives
// repeat only when allowRepeat; any other key next. The screen is cleared.
PageOutcome PagePrompt(std::string_view prompt = {}, bool allowRepeat = false);
void EmptyWheelCells();

// Page operations of the driver's fixed sequence.
PageOutcome HeaderPage();
PageOutcome DrawWheelUpperHalf();
PageOutcome DrawWheelLowerHalf();  // repeat: R on its prompt
PageOutcome GeocentricTablePage();
PageOutcome HeliocentricTablePage();
PageOutcome MoonPhasePage();

// ---------------------------------------------------------------------------
// Readings, ascendant, oppositions and conjunctions, aspects, houses
// (readings.cpp, pairs.cpp, aspects.cpp, houses.cpp, ...).
// ---------------------------------------------------------------------------
PageOutcome ReadingPages();  // the three reading pages
PageOutcome AscendantPage();
PageOutcome OppositionsConjunctionsPage();
PageOutcome AspectTablePage();
void HouseTablePage();   // any key continues; no key after the latitude notice
void ClosingQuestion();  // "Y"/"y": wheel emptied, quitFlag 0; else quitFlag 1
