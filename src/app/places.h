// The app's side of places and zones: the atlas found where the screen
// library is, a place chosen by name, coordinates put into the form's
// fields, and the zone by name read into the birth data.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "place/place.h"

// The atlas, read on first use (never at start-up) from $STARCOMPASS_ATLAS
// or, as the screen library, from the program's data folders.
const Atlas& TheAtlas();
// What is wrong with the atlas, to show where a place is asked for; empty
// when it was read.
std::string AtlasProblem();

// A place named on the command line or in a batch: "Paris", "paris, tx",
// "Paris, Texas, US". The parts after commas narrow by region or country.
// Chosen when one town has that name, or one is far the largest of those
// that do (ten times the next); failing that, the same of the towns whose
// name starts so. Otherwise the best matches, to list.
struct PlaceChoice {
  std::optional<Place> chosen;
  std::vector<Place> matches;  // the best, largest first, when none was chosen
};
PlaceChoice ChoosePlace(const Atlas& atlas, std::string_view query);
// A line of a list of places: "Paris, Texas, US  33.66N  95.56W  America/Chicago".
std::string PlaceLine(const Place& place);

// A number of degrees as the form's field of `width` characters shows it:
// as many decimals as fit, at most two ("48.85", "-33.9", "-151.21").
std::string DegreesText(double degrees, int width);
// Degrees in compass form, "48N51" (degrees N minutes), "48.86N", "33.9S",
// "2E21": the signed value in the form's convention, north and west
// positive. Absent when the text is no compass form; `why` set when it is
// one that cannot be (minutes past 59).
std::optional<double> CompassDegrees(std::string_view text, bool latitude, std::string& why);

// The zone of `birth.zoneName` at the birth's date, time and longitude:
// sets zoneOffsetDays and zoneAbbreviation when the reading is ok; else the
// reading says what is wrong (the clocks jumped, the zone is unknown, the
// data missing). Nothing to do (ok) for a birth in a zone code.
ZoneReading ApplyZone(BirthData& birth, TwiceChoice choice);
// The entry form's place finder (Alt+P): a box over the form; the town
// chosen, or none when the user cancelled. The form is as it was after.
std::optional<Place> FindPlace();

// A town's name (UTF-8) as screen cells: each letter the code page lacks
// as its plain letter ("São" is "Sao"), anything else as "?".
std::string ScreenName(std::string_view utf8);

// The birth's local clock reading, as the zones read it.
LocalClock BirthClock(const BirthData& birth);
