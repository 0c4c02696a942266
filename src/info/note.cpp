// The note pages: ten lines each, an empty line after every line but the
// last, which ends the body without a line end; the prompt sits on row 25.
#include <span>
#include <string_view>

#include "console/console.h"
#include "info/info.h"
#include "infopage.h"

namespace {

constexpr std::string_view kTitle = "   ***   Note about Latitude & Longitude    ***";

// The text runs on from page to page: the last line here ends mid-sentence with "For", and kPage2
// continues it.
constexpr std::string_view kPage1[] = {
    "    The latitude and longitude of the place of birth is most important",
    " for the ascendant and the houses, which turn with the earth each day and",
    " so depend on where on the globe the birth took place. The Sun and Moon",
    " signs and the oppositions and conjunctions depend only on the date and",
    " time of birth, so a rough location will not change them.",
    "    Latitude is measured in degrees north or south of the equator, and",
    " longitude in degrees west or east of Greenwich, England. Enter both in",
    " decimal degrees, not in degrees and minutes: 40 degrees 30 minutes is",
    " entered as 40.5. The city tables (L on the menu) list many places.",
    " Latitudes north of the equator are positive, those south negative. For",
};

constexpr std::string_view kPage2[] = {
    " latitudes that are positive just enter the number, such as 41.5, say. For",
    " southern latitudes type a minus sign before the number, for example -26.7.",
    "    Longitudes west of Greenwich are positive; this includes all places in",
    " the United States. Longitudes east of Greenwich are negative, so that Rome",
    " is entered as -12.3. For U.S. births, use the zone code of the local clock.",
    "    For a birth outside the U.S. time zones the time must be entered as GMT:",
    " convert it to the equivalent London time, Greenwich Mean Time. A birth in",
    " Rome at 17:25, for example, where clocks run one hour ahead of London, is",
    " entered as 16:25 GMT. Allow for any summer time in force at the birth, and",
    " change the date as well if the conversion carries the time past midnight.",
};

// lines must hold at least one line, since lines.back() and lines.first(size - 1) both assume a
// last line. For ten lines, nine are written each followed by an empty line. The tenth is written
// without a line end, so the cursor can jump straight to the prompt row.
void NotePage(std::span<const std::string_view> lines, std::string_view prompt) {
  BeginInfoPage(kTitle);
  WriteSpacedLines(lines.first(lines.size() - 1));
  WriteText(lines.back());
  // Row 25, column 1 places every note prompt on the same row, whatever the body leaves behind.
  MoveCursor(25, 1);
  PromptAndWait(prompt);
}

}  // namespace

// Both pages share kTitle; each waits for its own key press.
void NotePages() {
  NotePage(kPage1, "             <Press any key to Continue> ");
  NotePage(kPage2, "              <Press any key to Continue> ");
}
