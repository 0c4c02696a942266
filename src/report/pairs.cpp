// The ascendant page and the oppositions and conjunctions page.
#include <string>

#include "console/console.h"
#include "pages.h"

namespace {

// clang-format off
constexpr std::string_view kAscendantPrompt =
    "                   ***    Press any key to continue ( Q to Quit )    *** ";

// Written as six separate lines under the birth line, before any pair is listed.
constexpr std::string_view kPairExplanation[] = {
    " Given below are any oppositions or conjunctions of Sun, Moon and ",
    " Planets. Oppositions are when two bodies are on opposite sides ",
    " of Earth and one body is less than 5 degrees from a straight",
    " line drawn through the other body and the center of the Earth.",
    " Conjunctions are when two bodies are on the same side of the ",
    " Earth and the bodies are less than 5 degrees apart.",
};
// clang-format on

constexpr std::string_view kBirthPrefix = "           Birthdate = ";  // eleven blanks

// Starts with a blank row, so the title lands on the second row of a cleared screen.
void PairsTitle(const Report& report) {
  EndLine();
  WriteTextLine("           Ascendant, Oppositions, Conjunctions for " + report.birth.name);
}

// One relation: every pair (r, s), r < s, in BodyIndex order, that `holds`,
// listed with its sentence under an indent of `indent` blanks.
void ListPairs(const Report& report, const PairTable<bool>& holds, std::string_view relation,
               const PairTextTable& texts, int indent) {
  // Taking s > r visits each unordered pair exactly once, n(n-1)/2 pairs for n bodies, in
  // BodyIndex order.
  for (int r = 1; r < kBodies; ++r) {
    for (int s = r + 1; s <= kBodies; ++s) {
      if (!holds[r][s]) continue;
      TabTo(2);
      WriteTextLine(report.bodyNames[r] + " and " + report.bodyNames[s] + " are in " +
                    std::string(relation));
      // The sentence goes on its own line under the pair's heading, indented by the number of
      // blanks the caller passes in.
      WriteTextLine(std::string(indent, ' ') + std::string(texts[r][s]));
    }
  }
}

}  // namespace

// When signOfLongitude returns 0, both the sign name and the three interpretation lines come from
// the empty index 0 entries.
PageOutcome AscendantPage(const Report& report) {
  const float ascendant = report.chart.ascendant;
  const int sign = signOfLongitude(ascendant);
  ClearScreen();
  PairsTitle(report);
  EndLine();
  WriteBirthLine(report, kBirthPrefix);
  EndLine();
  WriteText("           The degrees of your ascendant = ");
  WriteFormatted("###.#", ascendant, true);
  EndLine();
  WriteTextLine(" The degrees of your ascendant indicate your Ascendant Sign is " +
                report.signNames[sign] + ".");
  EndLine();
  WriteTextLine(" The interpretation of your Ascendant Sign is the following.");
  EndLine();
  EndLine();
  // Each of the three lines gets a 13-blank indent and is followed by a blank row.
  for (int line = 1; line <= 3; ++line) {
    WriteTextLine("             " + std::string(ascendantTexts[sign][line]));
    EndLine();
  }
  EndLine();
  EndLine();
  WriteTextLine(kAscendantPrompt);
  return PagePrompt(report);
}

PageOutcome OppositionsConjunctionsPage(const Report& report) {
  ClearScreen();
  PairsTitle(report);
  WriteBirthLine(report, kBirthPrefix);
  WriteLines(kPairExplanation);
  EndLine();
  ListPairs(report, report.chart.inOpposition, "Opposition", oppositionTexts, 5);
  // Oppositions are always listed before conjunctions, and the closing sentence below is written
  // even when pairs were found.
  ListPairs(report, report.chart.inConjunction, "Conjunction", conjunctionTexts, 4);
  WriteTextLine(" For some Horoscopes there are no Oppositions or Conjunctions.");
  // The pairs may have scrolled the screen; the prompt keeps the last row.
  MoveCursor(25, 1);
  // Written without a line end, so the cursor stays on the prompt row, where PageKey writes its
  // messages.
  WriteText(kContinuePrompt);
  // The prompt text is already on screen, so PagePrompt only reads the key; R is not allowed here,
  // so only Q or q ends the report.
  return PagePrompt(report);
}
