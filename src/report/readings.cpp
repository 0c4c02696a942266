// The three reading pages: the sign of each body and what it says of the
// subject. Page 1 the Sun and the Moon, page 2 Mercury to Jupiter, page 3
// Saturn to Pluto.
#include <cmath>
#include <string>

#include "pages.h"
#include "console/console.h"

namespace {

// clang-format off
constexpr std::string_view kFirstPrompt =
    "                   ***    Press any Key to Continue  ( Q to Quit )   *** ";
// clang-format on

// Sign 1..12 of a body as the wheel placed it (higher sign on a boundary);
// 0, whose texts are empty, for a body that never got one.
int BodySign(int body) {
  const long sign = std::lround(report.bodySignIndex[body]);
  return sign >= 1 && sign <= 12 ? static_cast<int>(sign) : 0;
}

// The two-blank indent and the text are one item, so that a long text is
// broken by the wrap at column 80 and never moved whole to the next row.
void WriteReadingText(int body) {
  WriteTextLine("  " + std::string(bodySignTexts[body][BodySign(body)]));
}

void ReadingTitle() {
  EndLine();
  WriteTextLine("         Astrological Reading for " + SubjectBirth().name);
  WriteBirthLine("         Birthdate = ");
}

PageOutcome SunMoonPage() {
  ClearScreen();
  ReadingTitle();
  EndLine();
  WriteTextLine(" Your Sun Sign is " + report.signNames[BodySign(kSun)] + " ***");
  WriteReadingText(kSun);
  EndLine();
  WriteTextLine(" Your Moon Sign is " + report.signNames[BodySign(kMoon)] + " ***");
  WriteReadingText(kMoon);
  for (int i = 0; i < 4; ++i) EndLine();
  WriteTextLine(kFirstPrompt);
  return PagePrompt();
}

// Four planets from `first` on; page 3 has an empty line under the birth line.
PageOutcome PlanetPage(int first, bool gapAfterBirthLine) {
  ClearScreen();
  ReadingTitle();
  if (gapAfterBirthLine) EndLine();
  for (int body = first; body < first + 4; ++body) {
    WriteTextLine(" The Planet " + report.bodyNames[body] + " is in " +
                  report.signNames[BodySign(body)] + " ***");
    WriteReadingText(body);
    EndLine();
  }
  WriteText(kContinuePrompt);
  return PagePrompt();
}

}  // namespace

PageOutcome ReadingPages() {
  if (SunMoonPage() == PageOutcome::quit) return PageOutcome::quit;
  if (PlanetPage(kMercury, false) == PageOutcome::quit) return PageOutcome::quit;
  return PlanetPage(kSaturn, true);
}
