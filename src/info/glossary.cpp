// The glossary: each entry is " term - definition", a definition that needs
// more room goes on in a line indented by five blanks, and an empty line
// follows every entry.
#include <string>
#include <string_view>

#include "console/console.h"
#include "info/info.h"
#include "infopage.h"

namespace {

// One glossary entry. term and definition always print on one line, joined by " - ".
struct GlossaryEntry {
  std::string_view term;
  std::string_view definition;
  // Entries written with two fields leave this empty, and WriteEntries then skips the indented
  // line.
  std::string_view continuation = {};  // the rest of the definition, if any
};

// Every GlossaryPage holds exactly eight entries. An initializer with fewer would leave
// value-initialized entries with empty fields, which WriteEntries would still print as " - "
// followed by an empty line.
constexpr int kEntriesPerPage = 8;
using GlossaryPage = GlossaryEntry[kEntriesPerPage];

// A page has 21 rows below its title; eight entries and their empty lines
// leave three continuation lines on page 1 (its prompt ends its line) and
// four on pages 2 and 3.
constexpr GlossaryPage kPage1 = {
    {"Ascendant", "The degree of the zodiac rising on the eastern horizon at the",
     "moment and place of birth; it marks the cusp of the first house."},
    {"Aspect", "A significant angle between planets, such as the square (90 degrees)."},
    {"Conjunction", "When two planets stand at nearly the same longitude in the sky."},
    {"Constellation", "A named group of stars. The twelve signs of the zodiac took",
     "their names from the constellations that lie along the ecliptic."},
    {"Cusp", "The point of division between signs or houses."},
    {"Ecliptic", "The Sun's apparent yearly path among the stars, the plane of the",
     "earth's orbit. Zodiac longitudes are measured along it."},
    {"Elongation", "The angular distance of a planet from the Sun, seen from earth."},
    {"Epoch", "The fixed instant to which a set of orbital elements is referred."},
};

constexpr GlossaryPage kPage2 = {
    {"Equal Houses", "Twelve houses of 30 degrees each, counted from the ascendant."},
    {"Ephemeris", "A table of the daily positions of the Sun, Moon and planets."},
    {"Horoscope", "A map of the heavens for the moment and place of birth."},
    {"Houses", "Twelve divisions of the sky, set by the horizon and meridian of the",
     "birth place, each governing one department of life."},
    {"Geocentric", "As seen from the center of the earth."},
    {"Geocentric longitude", "A body's place along the ecliptic as seen from earth,",
     "in degrees eastward from the first point of Aries."},
    {"Heliocentric", "As seen from the center of the Sun."},
    {"Julian Day", "System where each day is assigned a sequential number. Examples:",
     "July 4, 1776 is 2,369,916 and Dec. 25, 1983 is 2,445,694. "},
};

constexpr GlossaryPage kPage3 = {
    {"Node", "Either of the two points where an orbit crosses the ecliptic."},
    {"Orbital eccentricity", "How far an orbit departs from a circle: 0 for a",
     "circle, nearer 1 for a long, narrow ellipse."},
    {"Orbital inclination", "The tilt of an orbit to the plane of the ecliptic."},
    {"Opposition", "When two planets are 180 degrees apart in the sky."},
    {"Placidus Houses", "The most widely used house system; it divides by time the",
     "arc each degree travels between the horizon and the meridian."},
    {"Sidereal time", "Time kept by the stars rather than the Sun. A sidereal day",
     "is about four minutes shorter than a solar day."},
    {"Solar time", "Time reckoned by the Sun; our clocks keep its average, mean time."},
    {"Zodiac", "The band of sky along the ecliptic, divided into twelve signs of",
     "30 degrees each, starting from the spring equinox (0 degrees Aries)."},
};

// Page 1 uses kTitle1; pages 2 and 3 both use kTitle2, which has one blank fewer before its
// closing stars.
constexpr std::string_view kTitle1 = "            ***   Glossary of Basic Astrology Terms   ***";
constexpr std::string_view kTitle2 = "            ***   Glossary of Basic Astrology Terms  ***";

// Writes the entries in array order. Each takes two rows, or three with a continuation, so page
// 3's eight entries with four continuations fill 8 × 2 + 4 = 20 rows.
void WriteEntries(const GlossaryPage& entries) {
  for (const GlossaryEntry& entry : entries) {
    // string_view has no operator+, so each part is copied into a std::string before joining.
    WriteTextLine(" " + std::string(entry.term) + " - " + std::string(entry.definition));
    // Five blanks indent the continuation under the definition text rather than under the term.
    if (!entry.continuation.empty()) WriteTextLine("     " + std::string(entry.continuation));
    // This empty line is written after every entry, including the last one, so the prompt follows
    // one blank row.
    EndLine();
  }
}

}  // namespace

// Three pages, each cleared by BeginInfoPage and each held until a key is pressed.
void GlossaryPages() {
  BeginInfoPage(kTitle1);
  WriteEntries(kPage1);
  // Page 1 writes its prompt with WriteTextLine and then waits, so the cursor moves to a new line
  // before the key is read.
  WriteTextLine("         <Press any key to Continue>  ");
  WaitKey();

  BeginInfoPage(kTitle2);
  WriteEntries(kPage2);
  // Pages 2 and 3 use PromptAndWait, which leaves the cursor on the prompt's own line.
  PromptAndWait("          <Press any key to Continue>  ");

  BeginInfoPage(kTitle2);
  WriteEntries(kPage3);
  PromptAndWait("          <Press any key to Continue>  ");
}
