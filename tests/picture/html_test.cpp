// The report as a web page holds the same numbers and words as the report
// on the screen: its tables are compared, row by row, with the text pages.
// The page is valid (well-formed, and clean to tidy's HTML5 checks),
// self-contained and escapes every text.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/commandline.h"
#include "picture/picture.h"
#include "support/birth.h"

namespace {

// Words separated by single blanks.
std::string Words(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::string word, out;
  while (in >> word) out += (out.empty() ? "" : " ") + word;
  return out;
}

std::string TextReport(const BirthData& birth, const ChartRecord& chart) {
  char* data = nullptr;
  std::size_t size = 0;
  std::FILE* file = open_memstream(&data, &size);
  {
    Output out(file);
    PrintReport(birth, chart, true, out);
    out.Flush();
  }
  std::fclose(file);
  std::string text(data, size);
  std::free(data);
  return text;
}

// The rows of the page's table of class `cls`, each as its cells' words.
std::vector<std::string> TableRows(const std::string& html, const std::string& cls) {
  std::vector<std::string> rows;
  const std::size_t start = html.find("<table class=\"" + cls + "\">");
  if (start == std::string::npos) return rows;
  const std::size_t end = html.find("</table>", start);
  std::size_t at = html.find("<tbody>", start);
  while ((at = html.find("<tr>", at)) < end) {
    const std::size_t rowEnd = html.find("</tr>", at);
    std::string cells;
    for (std::size_t i = at; i < rowEnd; ++i) {
      if (html[i] == '<') {
        i = html.find('>', i);
        cells += ' ';
      } else {
        cells += html[i];
      }
    }
    rows.push_back(Words(cells));
    at = rowEnd;
  }
  return rows;
}

// The lines of the text report that follow a line holding `after`, as words.
std::vector<std::string> TextRows(const std::string& text, const std::string& after, int count,
                                  bool dropDots = false) {
  std::vector<std::string> rows;
  std::istringstream in(text);
  std::string line;
  bool found = false;
  while (std::getline(in, line)) {
    if (!found) {
      found = line.find(after) != std::string::npos;
      continue;
    }
    if (Words(line).empty()) {
      if (static_cast<int>(rows.size()) >= count) break;
      continue;
    }
    std::string words = Words(line);
    // The aspect grid's dotted leaders, and a row's dot after a name.
    if (dropDots) {
      std::string kept;
      for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == '.' && (i + 1 == words.size() || words[i + 1] == ' ')) continue;
        kept += words[i];
      }
      words = Words(kept);
    }
    // A house's contents too long for the screen row go on in the next row.
    if (!rows.empty() && after.starts_with(" House") &&
        !std::isdigit(static_cast<unsigned char>(words[0]))) {
      rows.back() += " " + words;
      continue;
    }
    rows.push_back(words);
  }
  return rows;
}

const BirthData kBirths[] = {
    Birth(3, 10, 30, 4, 7, 1976, 40, 75, "Independence Day"),
    Birth(1, 0, 0, 5, 2, 1962, 28.6f, -77.2f, "Stellium 1962"),
    Birth(9, 23, 59, 29, 2, 2000, -33.9f, 118.2f, "Leap Day"),
    Birth(1, 12, 0, 21, 6, 1985, 70, -19, "Far North"),
};

TEST(ReportPage, TablesHoldTheReportsNumbers) {
  for (const BirthData& birth : kBirths) {
    const ChartRecord chart = computeChart(birth);
    const std::string html = ReportHtml(birth, chart);
    const std::string text = TextReport(birth, chart);
    const std::string pageWords = Words(html);
    const std::string name = Words(birth.name);
    EXPECT_EQ(TableRows(html, "geocentric"), TextRows(text, "Planet       Longitude", 10)) << name;
    EXPECT_EQ(TableRows(html, "heliocentric"), TextRows(text, " Planet  Longitude", 10)) << name;
    EXPECT_EQ(TableRows(html, "aspects"), TextRows(text, "Moon  Merc  Venus", 9, true)) << name;
    if (chart.hasHouses) {
      EXPECT_EQ(TableRows(html, "houses"), TextRows(text, " House # longitude", 12)) << name;
    } else {
      EXPECT_NE(text.find("Houses not meaningful for latitudes > 66 degrees."), std::string::npos);
      EXPECT_NE(html.find("Houses not meaningful for latitudes &gt; 66 degrees."),
                std::string::npos);
      EXPECT_EQ(html.find("<table class=\"houses\">"), std::string::npos);
    }
    // Single lines: the same words on the page as on the screen.
    std::string line;
    for (const char* key : {"Julian Day Number", "Phase of Moon =", "Local Sidereal Time =",
                            "The degrees of your ascendant =", "are in Opposition",
                            "are in Conjunction", "Sign is ", " is in "}) {
      std::istringstream lines(text);
      int seen = 0;
      while (std::getline(lines, line)) {
        if (line.find(key) == std::string::npos) continue;
        std::string words = Words(line);
        if (words.ends_with(" ***")) words.resize(words.size() - 4);
        const std::size_t from = words.find(key);
        const std::string tail = words.substr(from);
        EXPECT_NE(pageWords.find(tail), std::string::npos) << name << ": " << tail;
        ++seen;
      }
      if (std::string(key).starts_with("are in")) continue;  // some charts have none
      EXPECT_GT(seen, 0) << key;
    }
  }
}

// Valid and self-contained, whatever the name holds.
TEST(ReportPage, IsValidSelfContainedAndEscaped) {
  const std::string path = ::testing::TempDir() + "report_page_test.html";
  for (const Theme theme : {Theme::light, Theme::dark}) {
    const BirthData birth = Birth(3, 10, 30, 4, 7, 1976, 40, 75, "<i>&amp;\"x'</i>");
    const std::string html = ReportHtml(birth, computeChart(birth), {theme});
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n"));
    EXPECT_NE(html.find("&lt;i&gt;&amp;amp;&quot;x&#39;&lt;/i&gt;"), std::string::npos);
    EXPECT_EQ(html.find("<i>"), std::string::npos);
    for (const char* outside : {"<script", "src=", "href=", "url(", "@import", "<link"}) {
      EXPECT_EQ(html.find(outside), std::string::npos) << outside;
    }
    EXPECT_NE(html.find("@media print"), std::string::npos);
    EXPECT_NE(html.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
    std::ofstream(path) << html;
    EXPECT_EQ(std::system(("xmllint --noout " + path).c_str()), 0);
    // tidy: 0 clean, 1 warnings, 2 errors.
    EXPECT_EQ(std::system(("tidy -q -e " + path).c_str()), 0);
  }
  std::remove(path.c_str());
}

}  // namespace
