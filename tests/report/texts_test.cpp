// The interpretation texts: every layout rule on every text, no two texts
// alike, and the texts that must stand word for word.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "report/pages.h"

namespace {

const char* const kBodyNames[] = {"",       "Mercury", "Venus", "Mars", "Jupiter", "Saturn",
                                  "Uranus", "Neptune", "Pluto", "Sun",  "Moon"};
const char* const kSignNames[] = {
    "",      "Aries",   "Taurus",      "Gemini",      "Cancer",   "Leo",   "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricornus", "Aquarius", "Pisces"};

// What is wrong with a piece of running prose, or "" when nothing is:
// printable ASCII, words single-spaced, a capital first, a full stop last.
std::string ProseProblem(std::string_view prose) {
  for (char c : prose) {
    if (c < 0x20 || c > 0x7e) return "holds a character outside printable ASCII";
  }
  if (prose.empty() || prose.front() == ' ' || prose.back() == ' ')
    return "leading or trailing blank";
  if (prose.find("  ") != std::string_view::npos) return "two blanks inside the prose";
  if (!std::isupper(static_cast<unsigned char>(prose.front())))
    return "does not start with a capital";
  if (prose.back() != '.') return "does not end with a full stop";
  return "";
}

// A reading text as the page prints it: two blanks and the text as one item,
// broken into rows of 80 by the screen's wrap. Each row must start with three
// blanks and a word (so no word is split and continuations line up under the
// first row's words), its first word must not have fitted on the row above,
// and the rows read as single-spaced prose.
std::string ReadingProblem(std::string_view text, int minRows, int maxRows) {
  if (text.size() < 40 || text.size() > 184) return "length " + std::to_string(text.size());
  for (std::size_t end = 80; end < text.size(); end += 80) {
    if (text[end - 1] != ' ' && text[end] != ' ') {
      return "the 80-character slice ending at " + std::to_string(end) + " splits a word";
    }
  }
  const std::string screen = "  " + std::string(text);
  std::vector<std::string> rows;
  for (std::size_t at = 0; at < screen.size(); at += 80) rows.push_back(screen.substr(at, 80));
  if (static_cast<int>(rows.size()) < minRows || static_cast<int>(rows.size()) > maxRows) {
    return std::to_string(rows.size()) + " screen rows";
  }
  std::string prose;
  std::size_t previousEnd = 0;  // length of the row above without its trailing blanks
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string& row = rows[i];
    if (row.size() < 4 || row.compare(0, 3, "   ") != 0 || row[3] == ' ') {
      return "row " + std::to_string(i + 1) + " does not start with three blanks and a word";
    }
    const std::size_t end = row.find_last_not_of(' ') + 1;
    const std::size_t firstWordEnd = std::min(row.find(' ', 3), row.size());
    if (i > 0 && previousEnd + 1 + (firstWordEnd - 3) <= 80) {
      return "row " + std::to_string(i + 1) + " starts with a word that fitted on the row above";
    }
    if (i + 1 == rows.size() && end != row.size()) return "trailing blank";
    prose += (i > 0 ? " " : "") + row.substr(3, end - 3);
    previousEnd = end;
  }
  return ProseProblem(prose);
}

TEST(InterpretationTexts, EveryTextKeepsItsLayoutAndNoTwoAreAlike) {
  std::set<std::string_view> seen;
  int filled = 0;
  auto expectNew = [&](std::string_view text, const std::string& where) {
    ++filled;
    EXPECT_TRUE(seen.insert(text).second) << where << " repeats another text";
  };

  for (int body = 0; body <= kBodies; ++body) {
    for (int sign = 0; sign <= 12; ++sign) {
      const std::string_view text = bodySignTexts[body][sign];
      const std::string where = std::string(kBodyNames[body]) + " in " + kSignNames[sign];
      if (body == 0 || sign == 0) {
        EXPECT_EQ(text, "") << where;
        continue;
      }
      const bool luminary = body == kSun || body == kMoon;
      EXPECT_EQ(ReadingProblem(text, luminary ? 2 : 1, luminary ? 3 : 2), "")
          << where << ": \"" << text << '"';
      expectNew(text, where);
    }
  }

  for (int sign = 0; sign <= 12; ++sign) {
    const std::string where = std::string("ascendant in ") + kSignNames[sign];
    if (sign == 0) {
      for (std::string_view line : ascendantTexts[0]) EXPECT_EQ(line, "") << where;
      continue;
    }
    EXPECT_EQ(ascendantTexts[sign][0], "") << where;
    std::string paragraph;
    for (int line = 1; line <= 3; ++line) {
      const std::string_view text = ascendantTexts[sign][line];
      EXPECT_TRUE(text.size() >= 26 && text.size() <= 57)
          << where << " line " << line << ": \"" << text << '"';
      paragraph += (line > 1 ? " " : "") + std::string(text);
      expectNew(text, where + " line " + std::to_string(line));
    }
    EXPECT_EQ(ProseProblem(paragraph), "") << where << ": \"" << paragraph << '"';
  }

  auto impossibleOpposition = [](int r, int s) {
    return (r == kMercury && (s == kVenus || s == kSun)) || (r == kVenus && s == kSun);
  };
  for (const bool opposition : {true, false}) {
    const PairTextTable& table = opposition ? oppositionTexts : conjunctionTexts;
    for (int r = 0; r <= kBodies; ++r) {
      for (int s = 0; s <= kBodies; ++s) {
        const std::string_view text = table[r][s];
        const std::string where = std::string(opposition ? "opposition " : "conjunction ") +
                                  kBodyNames[r] + "-" + kBodyNames[s];
        if (r == 0 || s <= r || (opposition && impossibleOpposition(r, s))) {
          EXPECT_EQ(text, "") << where;
          continue;
        }
        EXPECT_TRUE(text.size() >= 20 && text.size() <= 58) << where << ": \"" << text << '"';
        EXPECT_EQ(ProseProblem(text), "") << where << ": \"" << text << '"';
        expectNew(text, where);
      }
    }
  }

  // 120 readings, 36 ascendant lines, 42 oppositions and 45 conjunctions.
  EXPECT_EQ(filled, 120 + 36 + 42 + 45);
}

// The quoted texts stay on one line each, as they are quoted.
// clang-format off
TEST(InterpretationTexts, QuotedTextsStandWordForWord) {
  constexpr int kAries = 1, kTaurus = 2, kLeo = 5, kLibra = 7;
  EXPECT_EQ(bodySignTexts[kMercury][kAries],
            " You love literature and literary people; you like to read and write and will    often change your mind.");
  EXPECT_EQ(bodySignTexts[kVenus][kLeo], " You are somewhat ostentatious, a natural showman.");
  EXPECT_EQ(bodySignTexts[kMars][kTaurus], " You drive steadily and faithfully toward your goals.");
  EXPECT_EQ(bodySignTexts[kJupiter][kLeo], " You admire power, prestige and grandeur.");
  EXPECT_EQ(bodySignTexts[kSaturn][kAries], " You are ambitious and determined to succeed.");
  EXPECT_EQ(bodySignTexts[kSun][kLibra],
            " You love peace, beauty and harmony in your life. You are modest, artistically   inclined, neat and "
            "particular. At heart you are a perfectionist.");
  EXPECT_EQ(bodySignTexts[kMoon][kTaurus],
            " You are basically rather conservative. You love all that is beautiful and       harmonious.");

  EXPECT_EQ(ascendantTexts[kAries][1], "Abundant energy and power are natural characteristics.");
  EXPECT_EQ(ascendantTexts[kAries][2], "Decides and acts quickly. Tends to excel to prove");
  EXPECT_EQ(ascendantTexts[kAries][3], "worthiness. Goal oriented.");
  EXPECT_EQ(ascendantTexts[kLibra][1], "Desires social contacts and cooperation with others.");
  EXPECT_EQ(ascendantTexts[kLibra][2], "Able to understand the feelings of others and steer");
  EXPECT_EQ(ascendantTexts[kLibra][3], "events for harmony of the group.");

  EXPECT_EQ(oppositionTexts[kMercury][kMars], "Arguments can easily flare up.");
  EXPECT_EQ(oppositionTexts[kSun][kMoon], "Love relationships may be strained.");
  EXPECT_EQ(conjunctionTexts[kMercury][kSun], "Creative powers are best with this conjunction.");
  EXPECT_EQ(conjunctionTexts[kSun][kMoon], "Emotional flare-ups may sap your strength without caution.");
}
// clang-format on

}  // namespace
