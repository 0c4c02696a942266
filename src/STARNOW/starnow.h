// The main module: start-up, menu and end; the entry form and the birth data;
// the shared block with the chart record; the astronomical engine.
#pragma once

#include <array>
#include <string>

// Body numbering of every body-indexed array (index 0 is never used).
enum BodyIndex : int {
  kMercury = 1, kVenus, kMars, kJupiter, kSaturn, kUranus, kNeptune, kPluto, kSun, kMoon
};
constexpr int kBodies = 10;
using BodyArrayD = std::array<double, kBodies + 1>;
using BodyArrayF = std::array<float, kBodies + 1>;

// What the user typed, read back from the entry form. All numbers are
// single precision, converted as they stand (no range checks).
struct BirthData {
  float zone = 0;         // 1 GMT 2 EST 3 EDT 4 CST 5 CDT 6 MST 7 MDT 8 PST 9 PDT
  float hour = 0;         // whole hours of the local clock time
  float minute = 0;       // minutes as typed; the engine divides it by 100 in place
  float minuteShown = 0;  // minutes as typed, kept for the report
  float day = 0;          // day of month; the engine rewrites it as the UT day
  float month = 0;        // 1..12
  float year = 0;         // four digits
  float latitude = 0;     // degrees, north positive
  float longitude = 0;    // degrees, west positive, east negative
  std::string name = std::string(20, ' ');  // exactly the 20 characters shown
};

// The computed state of one horoscope. Angles in degrees, distances in AU.
// Widths are deliberate: single fields are rounded to float where stored.
struct ChartRecord {
  float ascendant = 0;          // ecliptic longitude of the ascendant, 0..360
  double centuries = 0;         // T = (julianDay - 2415020.0) / 36525
  BodyArrayD geoLongitude{};    // geocentric ecliptic longitude, 1..10
  float localSiderealTime = 0;  // hours, 0..24
  float degreesPerRadian = 0;   // the single 57.29578, used instead of pi
  float moonPhaseAngle = 0;     // 180 - Sun + Moon, 0..360 (new moon 180)
  double sunTrueLongitude = 0;  // before the final normalisation; may pass 360
  float dayAsEntered = 0;       // day of month as typed
  BodyArrayF geoDistance{};     // distance from the Earth; [9] Sun, [10] Moon
  BodyArrayD nodeLongitude{};   // longitude of the ascending node; [10] by the report
  BodyArrayD helioDistance{};   // radius vector; [10] the Moon's from the Sun
  BodyArrayD helioLongitude{};  // heliocentric ecliptic longitude, 1..8
  BodyArrayD eccentricity{};    // orbital eccentricity; [10] by the report
  double earthEccentricity = 0;
  double moonLongitude = 0;     // before the final normalisation, about -9.1..369.1
  double julianDay = 0;         // Julian Day of the birth instant (UT)
  BodyArrayD inclination{};     // inclination to the ecliptic; [10] by the report
  double earthHelioLongitude = 0;  // sunTrueLongitude +- 180
};

// ---------------------------------------------------------------------------
// Engine (src/STARNOW/engine). The element tables and the engine's
// operations are declared in the section below.
// ---------------------------------------------------------------------------
#include "STARNOW/engine.h"

// The one shared block, static lifetime for the whole run.
struct SharedBlock {
  BirthData birth;
  ChartRecord chart;
  ElementTables elements;  // working coefficient arrays of the planets
  float quitFlag = 0;      // 1: the menu ends the program on its next pass
};
extern SharedBlock shared;

// ---------------------------------------------------------------------------
// Program shell, entry form, birth data.
// ---------------------------------------------------------------------------
int RunProgram();  // start-up, menu loop, end; returns the process exit status
void Startup();
void MainMenu();
void EndProgram();
void HoroscopePath();

enum class FormOutcome { accepted, abandoned };
FormOutcome EntryForm();
std::string ReadFieldText(int row, int length);
void ReadAllFields(BirthData& birth);
