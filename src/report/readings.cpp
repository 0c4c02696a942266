// The three reading pages: the sign of each body and what it says of the
// subject. Page 1 the Sun and the Moon, page 2 Mercury to Jupiter, page 3
// Saturn to Pluto.
#include <cmath>
#include <string>

#include "console/console.h"
#include "pages.h"

namespace {

// clang-format off
constexpr std::string_view kFirstPrompt =
    "                   ***    Press any Key to Continue  ( Q to Quit )   *** ";
// clang-format on

// Sign 1..12 of a body as the wheel placed it (higher sign on a boundary);
// 0, whose texts are empty, for a body that never got one.
int BodySign(const Report& report, int body) {
  const long sign = std::lround(report.bodySignIndex[body]);
  return sign >= 1 && sign <= 12 ? static_cast<int>(sign) : 0;
}

// The two-blank indent and the text are one item, so that a long text is
// broken by the wrap at column 80 and never moved whole to the next row.
void WriteReadingText(const Report& report, int body) {
  WriteTextLine("  " + std::string(bodySignTexts[body][BodySign(report, body)]));
}

void ReadingTitle(const Report& report) {
  EndLine();
  WriteTextLine("         Astrological Reading for " + report.birth.name);
  WriteBirthLine(report, "         Birthdate = ");
}

PageOutcome SunMoonPage(const Report& report) {
  ClearScreen();
  ReadingTitle(report);
  EndLine();
  WriteTextLine(" Your Sun Sign is " + report.signNames[BodySign(report, kSun)] + " ***");
  WriteReadingText(report, kSun);
  EndLine();
  WriteTextLine(" Your Moon Sign is " + report.signNames[BodySign(report, kMoon)] + " ***");
  WriteReadingText(report, kMoon);
  for (int i = 0; i < 4; ++i) EndLine();
  WriteTextLine(kFirstPrompt);
  return PagePrompt(report);
}

// Four planets from `first` on; page 3 has an empty line under the birth line.
PageOutcome PlanetPage(const Report& report, int first, bool gapAfterBirthLine) {
  ClearScreen();
  ReadingTitle(report);
  if (gapAfterBirthLine) EndLine();
  for (int body = first; body < first + 4; ++body) {
    WriteTextLine(" The Planet " + report.bodyNames[body] + " is in " +
                  report.signNames[BodySign(report, body)] + " ***");
    WriteReadingText(report, body);
    EndLine();
  }
  WriteText(kContinuePrompt);
  return PagePrompt(report);
}

}  // namespace

PageOutcome ReadingPages(const Report& report) {
  if (SunMoonPage(report) == PageOutcome::quit) return PageOutcome::quit;
  if (PlanetPage(report, kMercury, false) == PageOutcome::quit) return PageOutcome::quit;
  return PlanetPage(report, kSaturn, true);
}
