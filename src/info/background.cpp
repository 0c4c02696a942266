// The background pages: what astrology claims, what this program does, how a
// horoscope is read, and a table of example birth data.
#include <string_view>

#include "console/console.h"
#include "info/info.h"
#include "infopage.h"

namespace {

// Every page opens with this same title, the examples page included, because each one starts with
// BeginInfoPage(kTitle).
constexpr std::string_view kTitle = "   ***   Astrology Background Information   ***";

// The prose runs on from page to page; pages 2 and 3 open in mid-sentence.
constexpr std::string_view kPage1[] = {
    "  Astrology is an ancient art of divination based on the movements of our",
    "  Sun, Moon and planets through the twelve signs of the zodiac. Its roots",
    "  reach back to the priests of ancient Babylon, who watched the sky for",
    "  omens, and it grew through the Greek, Roman, Indian and Arab worlds into",
    "  the art we know today. Astrology holds that the heavens and life on Earth",
    "  move in step: the pattern of the sky at the moment of birth mirrors the",
    "  character, talents and tendencies of the person born, and the later",
    "  motions of the planets mark the seasons of his or her life. The stars,",
    "  as the old saying goes, incline but do not compel; a horoscope is a map",
    "  of possibilities, not a sentence. For the beginner there is good news:",
};

constexpr std::string_view kPage2[] = {
    "  The exact details of astrological methods can be rather complex but the",
    "  principles are simple, and this program does the hard work for you. Every",
    "  horoscope rests on an accurate picture of the sky at the moment of birth.",
    "  StarCompass I computes the positions of the Sun, the Moon, the eight",
    "  planets, the ascendant and the houses, most accurately for births from",
    "  1800 to 2100, and joins them to the traditional interpretations. The",
    "  Sun sign, the sign the Sun occupied at birth, shows the basic self and",
    "  the will. The Moon sign, which speaks of feelings, moods and instincts,",
};

// The first row finishes the sentence that ends kPage2, so these three arrays must be shown in
// order and none of them dropped on its own.
constexpr std::string_view kPage3[] = {
    "  is also given, and meanings are associated with each planet being in a",
    "  particular sign: Mercury colours the mind and speech, Venus affection and",
    "  taste, Mars energy and drive, Jupiter growth and good fortune, Saturn",
    "  duty and limits, and the outer planets the forces of a whole generation.",
    "  The ascendant, the sign rising on the eastern horizon at the moment of",
    "  birth, describes the outward manner and the way one meets the world. It",
    "  changes every two hours or so, which is why the exact time and place of",
    "  birth matter so much. The aspects between the planets complete the view.",
};

// This line is written alone with WriteTextLine after the third page's prose, not through
// WriteSpacedLines, so it is not spaced like the prose rows.
constexpr std::string_view kGlossaryLine =
    "  The glossary defines important terms in astrology as further background.";

// Births outside the U.S. time zones are given in GMT; latitude north
// positive, longitude west positive (east negative).
constexpr std::string_view kExamplesTitle = "           Examples of Birth Information ";
// The column headings line up with the fixed-width rows of kExamples below, so a change to one
// column's width must be made in both.
constexpr std::string_view kExamplesHeader =
    "  Name                   Date Born    Time       Location      Lat.  Long.  ";
// Each row is one padded string. The date is month/day/year and the time is a 24-hour clock time
// followed by a zone name. Longitude follows the rule above, so 48.4 and -10.0 mean 48.4 degrees
// north and 10.0 degrees east.
constexpr std::string_view kExamples[] = {
    "  Albert Einstein        03/14/1879   10:50 GMT  Ulm, Germany  48.4   -10.0 ",
    "  Sigmund Freud          05/06/1856   17:17 GMT  Freiberg, Mor 49.6   -18.2 ",
    "  Winston Churchill      11/30/1874   01:35 GMT  Blenheim, Eng 51.8     1.4 ",
    "  Pablo Picasso          10/25/1881   23:33 GMT  Malaga, Spain 36.7     4.4 ",
    "  Queen Elizabeth II     04/21/1926   01:40 GMT  London, UK    51.5     0.1 ",
    "  Prince Charles         11/14/1948   21:14 GMT  London, UK    51.5     0.1 ",
    "  Princess Diana         07/01/1961   18:45 GMT  Sandringham   52.8    -0.5 ",
    "  Sophia Loren           09/20/1934   13:10 GMT  Rome, Italy   41.9   -12.5 ",
    "  Errol Flynn            06/19/1909   16:25 GMT  Hobart, Tas. -42.9  -147.3 ",
    "  John F. Kennedy        05/29/1917   15:00 EST  Brookline, MA 42.3    71.1 ",
    "  Grace Kelly            11/12/1929   05:31 EST  Philadelphia  40.0    75.2 ",
    "  Walt Disney            12/05/1901   00:35 CST  Chicago, IL   41.9    87.7 ",
    "  Ronald Reagan          02/06/1911   04:16 CST  Tampico, IL   41.6    89.8 ",
    "  Elvis Presley          01/08/1935   04:35 CST  Tupelo, MS    34.3    88.7 ",
    "  Richard Nixon          01/09/1913   21:35 PST  Yorba Linda   33.9   117.8 ",
    "  Marilyn Monroe         06/01/1926   09:30 PST  Los Angeles   34.1   118.2 ",
};
// This row is all spaces, as wide as the table rows, and is written before and after the examples
// to frame them with blank lines.
constexpr std::string_view kBlankRow =
    "                                                                            ";

// Shows the example table as a page of its own and waits for a key. Here it is called only as the
// last page of BackgroundPages.
void ExamplesPage() {
  BeginInfoPage(kTitle);
  WriteTextLine(kExamplesTitle);
  WriteTextLine(kExamplesHeader);
  WriteTextLine(kBlankRow);
  // The rows are written in array order, one WriteTextLine call each, with no paging, so the table
  // must fit on one screen below the headings.
  for (const std::string_view row : kExamples) WriteTextLine(row);
  WriteTextLine(kBlankRow);
  PromptAndWait("             <Press any key to continue>");
}

}  // namespace

// Shows four pages in turn. Each starts with BeginInfoPage and ends in PromptAndWait, so the
// reader moves on only by pressing a key.
void BackgroundPages() {
  BeginInfoPage(kTitle);
  WriteSpacedLines(kPage1);
  // The prompt strings differ only in their leading and trailing spaces, which set where each one
  // sits on its line.
  PromptAndWait("              <Press any key to Continue> ");

  BeginInfoPage(kTitle);
  WriteSpacedLines(kPage2);
  PromptAndWait("             <Press any key to Continue>  ");

  BeginInfoPage(kTitle);
  WriteSpacedLines(kPage3);
  // The EndLine calls before and after the glossary line set it apart from the page's prose and
  // from the prompt.
  EndLine();
  WriteTextLine(kGlossaryLine);
  EndLine();
  PromptAndWait("            <Press any key to Continue>  ");

  // The examples page comes last, after the third prose page has been dismissed.
  ExamplesPage();
}
