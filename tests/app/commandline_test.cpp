// The command line run in-process: the report's pages against the golden
// pages, the chart's JSON against the reference figures and against the entry
// form, the batch, and every usage error.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <variant>
#include <vector>

#include "app/app.h"
#include "app/commandline.h"
#include "console/console.h"
#include "library_folder.h"
#include "report/report.h"
#include "support/command_run.h"

namespace {

// --- running the command line ------------------------------------------------

using Outcome = CommandRun;

// Returns flag and value pairs in a fixed order, and the `without` helper in the usage test
// depends on that order by stepping through it two at a time. The latitude is a parameter so tests
// can move the birth past 66 degrees without rebuilding the rest.
std::vector<std::string> Birth1976(std::string latitude = "40") {
  return {"--zone", "3",    "--time", "10.30",  "--day", "4",  "--month", "7",
          "--year", "1976", "--lat",  latitude, "--lon", "75", "--name",  "Independence Day"};
}

// Takes the options by value, so the caller's vector is left as it was and the command word goes
// in front of a copy.
std::vector<std::string> Command(const std::string& command, std::vector<std::string> options) {
  options.insert(options.begin(), command);
  return options;
}

// Splits on '\n' with getline, so text ending in a newline gives no empty last element: one JSON
// line plus "\n" counts as one line, empty text counts as none, and a '\r' stays at the end of its
// line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Pages split at the form-feed lines.
std::vector<std::vector<std::string>> Pages(const std::string& text) {
  // Starts with one empty page so text before the first form feed belongs to page 0; a form feed
  // counts only when it stands alone on its line, and one as the very last line would leave an
  // empty trailing page.
  std::vector<std::vector<std::string>> pages(1);
  for (const std::string& line : Lines(text)) {
    if (line == "\f") {
      pages.emplace_back();
    } else {
      pages.back().push_back(line);
    }
  }
  return pages;
}

// A golden page's 25 rows, trailing blanks cut.
std::vector<std::string> GoldenRows(const std::string& name) {
  // Read in binary so the rows keep the bytes the golden file holds.
  std::ifstream in(std::filesystem::path(SC_GOLDEN_DIR) / (name + ".txt"), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<std::string> rows = Lines(text.str());
  // A golden file shorter than 25 lines is padded with empty rows and a longer one is cut, so
  // every comparison is of exactly 25 rows.
  rows.resize(25);
  // For an all-blank row find_last_not_of gives npos, npos + 1 wraps to 0, and erase(0) empties
  // the row, which matches how the report's blank rows come out of Pages.
  for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
  return rows;
}

// --- a small JSON reader, enough to check the chart's shape and numbers -----

struct Json;
using JsonObject = std::map<std::string, Json>;
using JsonArray = std::vector<Json>;
// Arrays and objects sit behind shared_ptr so the variant's alternatives are complete while Json
// itself is still incomplete; copying a Json shares the same container rather than duplicating it.
struct Json {
  std::variant<std::nullptr_t, bool, double, std::string, std::shared_ptr<JsonArray>,
               std::shared_ptr<JsonObject>>
      value;
  bool IsNull() const { return std::holds_alternative<std::nullptr_t>(value); }
  // Each accessor uses std::get, which throws std::bad_variant_access when the value holds another
  // type, so a chart with the wrong shape fails the test with an exception.
  double Number() const { return std::get<double>(value); }
  const std::string& Text() const { return std::get<std::string>(value); }
  const JsonArray& Array() const { return *std::get<std::shared_ptr<JsonArray>>(value); }
  const JsonObject& Object() const { return *std::get<std::shared_ptr<JsonObject>>(value); }
  // at() throws std::out_of_range on a missing key or index, so chart["bodies"]["Sun"] on a chart
  // without that body fails instead of inserting or reading past the end.
  const Json& operator[](const std::string& key) const { return Object().at(key); }
  const Json& operator[](std::size_t index) const { return Array().at(index); }
};

// A recursive-descent reader where every method moves the single cursor at_ through text_; the
// viewed text must outlive the reader, and Document is the only entry point.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}
  // The one value the text holds; throws on anything else.
  Json Document() {
    Json json = Value();
    Blanks();
    // Value stops right after its value, so trailing blanks are skipped and anything else, such as
    // two charts on one line, is refused.
    if (at_ != text_.size()) Fail("text after the value");
    return json;
  }

 private:
  [[noreturn]] void Fail(const std::string& why) {
    // The message carries the byte offset where reading stopped.
    throw std::runtime_error(why + " at " + std::to_string(at_));
  }
  void Blanks() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  // Skips blanks before looking, so whitespace is allowed before every punctuation mark; on a
  // mismatch nothing but blanks is consumed.
  bool Take(char c) {
    Blanks();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  void Expect(char c) {
    if (!Take(c)) Fail(std::string("expected ") + c);
  }
  // A backslash is dropped and the character after it kept as it is, which is enough for the names
  // the tests use: \"Nan\" reads back as "Nan".
  std::string String() {
    Expect('"');
    std::string s;
    while (at_ < text_.size() && text_[at_] != '"') {
      // Raw bytes below 0x20 are refused because JSON requires them escaped inside strings.
      if (static_cast<unsigned char>(text_[at_]) < 0x20) Fail("control character in a string");
      if (text_[at_] == '\\') ++at_;
      // at() throws if a backslash was the last byte, rather than reading past the text.
      s += text_.at(at_++);
    }
    Expect('"');
    return s;
  }
  Json Value() {
    Blanks();
    if (at_ >= text_.size()) Fail("no value");
    const char c = text_[at_];
    if (c == '{') {
      ++at_;
      auto object = std::make_shared<JsonObject>();
      if (!Take('}')) {
        // Once the object is not empty, each member needs a quoted key, so a trailing comma as in
        // {"a":1,} fails in String's Expect('"').
        do {
          std::string key = String();
          Expect(':');
          // emplace reports false for a key already present, so an object with a duplicated key is
          // refused rather than keeping either value.
          if (!object->emplace(key, Value()).second) Fail("key twice: " + key);
        } while (Take(','));
        Expect('}');
      }
      return {object};
    }
    if (c == '[') {
      ++at_;
      auto array = std::make_shared<JsonArray>();
      if (!Take(']')) {
        do array->push_back(Value());
        while (Take(','));
        Expect(']');
      }
      return {array};
    }
    if (c == '"') return {String()};
    // Literals are matched as prefixes, so "truex" takes true and then fails at the next Expect or
    // in Document.
    for (const auto& [word, json] : {std::pair<std::string_view, Json>{"null", {nullptr}},
                                     {"true", {true}},
                                     {"false", {false}}}) {
      if (text_.substr(at_, word.size()) == word) {
        at_ += word.size();
        return json;
      }
    }
    // JSON's number grammar; strtod then gives the value.
    const std::size_t start = at_;
    // A lone "-" leaves at_ at the end or at a non-digit, and digits() then fails with "digit
    // expected".
    if (text_[at_] == '-') ++at_;
    const auto digits = [&] {
      const std::size_t from = at_;
      while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
      if (at_ == from) Fail("digit expected");
    };
    // A leading zero is taken alone, as JSON requires, so "012" stops after the 0 and the 12 is
    // refused by the caller; substr at the end of the text returns an empty view rather than
    // throwing.
    if (text_.substr(at_, 1) == "0") {
      ++at_;
    } else {
      digits();
    }
    if (at_ < text_.size() && text_[at_] == '.') {
      ++at_;
      digits();
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
      if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
      digits();
    }
    // The matched span is copied into its own string so strtod cannot read beyond the number into
    // the text that follows.
    return {std::strtod(std::string(text_.substr(start, at_ - start)).c_str(), nullptr)};
  }
  std::string_view text_;
  std::size_t at_ = 0;
};

// The reader is a temporary, so the text only has to live for this call.
Json ReadJson(std::string_view text) { return JsonReader(text).Document(); }

// The figure as printed with as many decimals as it shows.
std::string Printed(double value, const std::string& figure) {
  // The number of decimals is the count of characters after the point: "160.2431" has its point at
  // 3 of 8 characters, giving 4 decimals and "%.4f", while "12.7" gives 1 and a figure without a
  // point gives 0.
  const std::size_t point = figure.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(figure.size() - point - 1);
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// --- report ----------------------------------------------------------------------

TEST(CommandLineReport, The1976ReportIsTheGoldenPages) {
  const Outcome run = RunStarCompass(Command("report", Birth1976()));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  const char* names[] = {
      "report_1976_header",     "report_1976_wheel_upper",  "report_1976_wheel_lower",
      "report_1976_geocentric", "report_1976_heliocentric", "report_1976_moonphase",
      "report2_1976_reading1",  "report2_1976_reading2",    "report2_1976_reading3",
      "report2_1976_ascendant", "report2_1976_pairs",       "report2_1976_aspects",
      "report2_1976_houses"};
  const auto pages = Pages(run.out);
  // Asserted so the loop below can index names by page; the report has to split into exactly
  // thirteen pages, with no empty page after a final form feed.
  ASSERT_EQ(pages.size(), std::size(names));
  for (std::size_t page = 0; page < pages.size(); ++page) {
    EXPECT_EQ(pages[page], GoldenRows(names[page])) << names[page];
  }
  EXPECT_EQ(run.out.find("Do you wish"), std::string::npos);  // no closing question
}

// Outside UTF-8 every glyph is its plain character; the text is the same
// page for page, character for character.
TEST(CommandLineReport, OutsideUtf8ThePlainCharacters) {
  const Outcome plain = RunStarCompass(Command("report", Birth1976()), "", false);
  const Outcome utf8 = RunStarCompass(Command("report", Birth1976()));
  EXPECT_EQ(plain.status, 0);
  // Every byte of the plain run has to be below 0x80.
  for (const char c : plain.out) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
  const auto plainLines = Lines(plain.out), utf8Lines = Lines(utf8.out);
  ASSERT_EQ(plainLines.size(), utf8Lines.size());
  for (std::size_t i = 0; i < plainLines.size(); ++i) {
    // Form-feed lines are the page breaks and have to match exactly in both runs.
    if (utf8Lines[i] == "\f") {
      EXPECT_EQ(plainLines[i], "\f");
      continue;
    }
    std::string expected;
    // The expected plain line is the UTF-8 line mapped to CP437 and then each CP437 byte to its
    // plain character, so the two runs differ only by that mapping.
    for (const char c : Utf8ToCp437(utf8Lines[i]))
      expected += Cp437ToAscii(static_cast<std::uint8_t>(c));
    EXPECT_EQ(plainLines[i], expected) << "line " << i + 1;
  }
  EXPECT_NE(plain.out.find("0o)  Ss="), std::string::npos);  // the degree sign
}

TEST(CommandLineReport, BeyondLatitude66TheNoticeIsTheLastPage) {
  const Outcome run = RunStarCompass(Command("report", Birth1976("-70")));
  EXPECT_EQ(run.status, 0);
  const auto pages = Pages(run.out);
  // The page count stays thirteen, as in the golden report, and the notice replaces what would
  // otherwise be the last page.
  ASSERT_EQ(pages.size(), 13u);
  // Twenty-five empty rows with the notice on the second one, in the form GoldenRows gives.
  std::vector<std::string> notice(25);
  notice[1] = " Houses not meaningful for latitudes > 66 degrees.";
  EXPECT_EQ(pages.back(), notice);
  EXPECT_EQ(run.out.find("Do you wish"), std::string::npos);
}

// --- chart -----------------------------------------------------------------------

TEST(CommandLineChart, The1976ChartHoldsTheReferenceFigures) {
  const Outcome run = RunStarCompass(Command("chart", Birth1976()));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // Exactly one line: the chart is one JSON document written on a single line.
  ASSERT_EQ(Lines(run.out).size(), 1u);
  const Json chart = ReadJson(run.out);
  EXPECT_EQ(chart["name"].Text(), "Independence Day");
  // Compared exactly, so the JSON has to carry enough digits to give back this double.
  EXPECT_EQ(chart["julianDay"].Number(), 2442964.1041665077);
  EXPECT_EQ(chart["localSiderealTime"].Number(), 4.3481974601745605);  // the stored single
  const struct {
    std::string figure;
    double value;
  } reference[] = {
      {"160.2431", chart["ascendant"].Number()},
      {"268.36545", chart["moonPhaseAngle"].Number()},
      {"102.722367", chart["bodies"]["Sun"]["longitude"].Number()},
      {"1.0167191", chart["bodies"]["Sun"]["distance"].Number()},
      {"191.08781", chart["bodies"]["Moon"]["longitude"].Number()},
      {"0.0024767283", chart["bodies"]["Moon"]["distance"].Number()},
      {"90.024523", chart["bodies"]["Mercury"]["longitude"].Number()},
      {"1.214905", chart["bodies"]["Mercury"]["distance"].Number()},
      {"44.968815", chart["bodies"]["Mercury"]["helioLongitude"].Number()},
      {"0.315755", chart["bodies"]["Mercury"]["helioDistance"].Number()},
      {"107.245218", chart["bodies"]["Venus"]["longitude"].Number()},
      {"148.570696", chart["bodies"]["Mars"]["longitude"].Number()},
      {"52.802571", chart["bodies"]["Jupiter"]["longitude"].Number()},
      {"43.815286", chart["bodies"]["Jupiter"]["helioLongitude"].Number()},
      {"4.980796", chart["bodies"]["Jupiter"]["helioDistance"].Number()},
      {"123.357722", chart["bodies"]["Saturn"]["longitude"].Number()},
      {"10.048589", chart["bodies"]["Saturn"]["distance"].Number()},
      {"212.972852", chart["bodies"]["Uranus"]["longitude"].Number()},
      {"251.774111", chart["bodies"]["Neptune"]["longitude"].Number()},
      {"188.791378", chart["bodies"]["Pluto"]["longitude"].Number()},
      {"30.605055", chart["bodies"]["Pluto"]["distance"].Number()},
      {"30.555225", chart["bodies"]["Pluto"]["helioDistance"].Number()},
  };
  // Each value is printed at the precision of its reference figure, so the Sun's longitude passes
  // only if it rounds to 102.722367 at six decimals.
  for (const auto& w : reference) EXPECT_EQ(Printed(w.value, w.figure), w.figure);

  // Each body in the sign and at the degrees the data table shows.
  const std::map<std::string, std::pair<std::string, std::string>> shown = {
      {"Sun", {"Cancer", "12.7"}},
      {"Moon", {"Libra", "11.1"}},
      {"Mercury", {"Cancer", "0.0"}},
      {"Venus", {"Cancer", "17.2"}},
      {"Mars", {"Leo", "28.6"}},
      {"Jupiter", {"Taurus", "22.8"}},
      {"Saturn", {"Leo", "3.4"}},
      {"Uranus", {"Scorpio", "3.0"}},
      {"Neptune", {"Sagittarius", "11.8"}},
      {"Pluto", {"Libra", "8.8"}}};
  // Exactly ten bodies, so there are no extra keys and the loop below checks every one of them.
  ASSERT_EQ(chart["bodies"].Object().size(), 10u);
  for (const auto& [body, sign] : shown) {
    EXPECT_EQ(chart["bodies"][body]["sign"].Text(), sign.first) << body;
    EXPECT_EQ(Printed(chart["bodies"][body]["degreesInSign"].Number(), sign.second), sign.second)
        << body;
    // count gives 0 or 1, compared against the bool: helioLongitude is present for every body
    // except the Sun and the Moon.
    EXPECT_EQ(chart["bodies"][body].Object().count("helioLongitude"),
              body != "Sun" && body != "Moon")
        << body;
  }

  // The houses of the table of houses, the aspects of the table of aspects.
  const char* placidus[] = {"160.2", "184.6", "213.8", "247.0", "281.2", "312.7",
                            "340.2", "4.6",   "33.8",  "67.0",  "101.2", "132.7"};
  // Equal houses step 30 degrees from the ascendant 160.2 and wrap at 360 (340.2 + 30 = 370.2,
  // which gives 10.2); in both lists cusps 7 to 12 are cusps 1 to 6 plus 180, as 184.6 + 180 =
  // 364.6, which gives 4.6.
  const char* equal[] = {"160.2", "190.2", "220.2", "250.2", "280.2", "310.2",
                         "340.2", "10.2",  "40.2",  "70.2",  "100.2", "130.2"};
  ASSERT_EQ(chart["houses"]["placidus"].Array().size(), 12u);
  ASSERT_EQ(chart["houses"]["equal"].Array().size(), 12u);
  for (std::size_t h = 0; h < 12; ++h) {
    EXPECT_EQ(Printed(chart["houses"]["placidus"][h].Number(), placidus[h]), placidus[h]) << h + 1;
    EXPECT_EQ(Printed(chart["houses"]["equal"][h].Number(), equal[h]), equal[h]) << h + 1;
  }
  const JsonArray& aspects = chart["aspects"].Array();
  // 45 is the number of pairs among ten bodies, 10 × 9 / 2; the first is Sun and Moon and the last
  // Neptune and Pluto.
  ASSERT_EQ(aspects.size(), 45u);
  EXPECT_EQ(aspects[0]["bodies"][0].Text(), "Sun");
  EXPECT_EQ(aspects[0]["bodies"][1].Text(), "Moon");
  EXPECT_EQ(aspects[0]["code"].Text(), "Sq");
  EXPECT_EQ(aspects[44]["bodies"][0].Text(), "Neptune");
  EXPECT_EQ(aspects[44]["bodies"][1].Text(), "Pluto");
  EXPECT_EQ(chart["oppositions"].Array().size(), 0u);
  ASSERT_EQ(chart["conjunctions"].Array().size(), 2u);
  EXPECT_EQ(chart["conjunctions"][0][0].Text(), "Venus");
  EXPECT_EQ(chart["conjunctions"][0][1].Text(), "Sun");
  EXPECT_EQ(chart["conjunctions"][1][0].Text(), "Pluto");
  EXPECT_EQ(chart["conjunctions"][1][1].Text(), "Moon");
}

TEST(CommandLineChart, BeyondLatitude66NoHouses) {
  // 66.01 is past the limit and gives null houses, while -66 still has them: the limit holds only
  // beyond 66 and applies to southern latitudes too.
  const Outcome run = RunStarCompass(Command("chart", Birth1976("66.01")));
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(ReadJson(run.out)["houses"].IsNull());
  EXPECT_FALSE(ReadJson(RunStarCompass(Command("chart", Birth1976("-66"))).out)["houses"].IsNull());
}

// The chart of the values typed into the entry form and accepted with
// Alt+C is, number for number, the chart of the same values given as options.
using FormAndCommandLine = InLibraryFolder;

// Each case is typed into the form and also given as options; the second case puts an apostrophe
// and quotes in the name to exercise JSON escaping, and the third has an empty name and a latitude
// of exactly 66.
TEST_F(FormAndCommandLine, SameChartToTheLastBit) {
  struct Case {
    // Zone, time, day, month, the year's last two digits (the screen shows
    // "19"), latitude, longitude, name.
    std::vector<std::string> typed;
  } const cases[] = {
      {{"3", "10.30", "4", "7", "76", "40", "75", "Independence Day"}},
      {{"8", "23.59", "31", "12", "99", "-33.9", "-151.2", "Ann O'Neil \"Nan\""}},
      {{"1", "0.01", "1", "1", "00", "66", "0.5", ""}},
  };
  for (const Case& c : cases) {
    // Each field's characters go in as one key each, closed by a carriage return, and the script
    // ends with Alt+C.
    std::vector<std::string> keys = {" ", " ", "h"};
    for (std::size_t field = 0; field < c.typed.size(); ++field) {
      for (const char ch : c.typed[field]) keys.emplace_back(1, ch);
      keys.emplace_back("\r");
    }
    keys.push_back(ExtendedKey(kScanAltC));
    // The console and the shared block are reset for each case so state from the previous case
    // cannot leak into this case's chart.
    ResetConsole();
    shared = SharedBlock{};
    ScriptedBackend script(keys);
    SetConsoleBackend(&script);
    EXPECT_THROW(Startup(), InputEnded);  // the script ends on the header page
    // The backend is cleared because script is destroyed at the end of this iteration, and later
    // calls must not reach it.
    SetConsoleBackend(nullptr);
    // The form's chart as the command line writes it.
    const std::string fromForm = ChartJson(shared.birth, shared.chart);

    // The year option gets "19" in front of the two typed digits, the same year the form shows.
    const Outcome run =
        RunStarCompass({"chart", "--zone", c.typed[0], "--time", c.typed[1], "--day", c.typed[2],
                        "--month", c.typed[3], "--year", "19" + c.typed[4], "--lat", c.typed[5],
                        "--lon", c.typed[6], "--name", c.typed[7]});
    EXPECT_EQ(run.status, 0);
    // The output has to match byte for byte, and a failure names the case by its name.
    EXPECT_EQ(run.out, fromForm) << c.typed[7];
  }
}

// --- batch -----------------------------------------------------------------------

TEST(CommandLineBatch, ABadLineInTheMiddleIsNamedAndSkipped) {
  // Lines, counting the header as 1: a BOM and CRLF on the header, a good birth at 2, a year too
  // long at 3, an empty line at 4, padded fields and a quoted name with doubled quotes at 5, five
  // fields at 6, an unclosed quote at 7, and seven fields with no final newline at 8.
  const std::string input =
      "\xEF\xBB\xBFzone,time,day,month,year,lat,lon,name\r\n"
      "3,10.30,4,7,1976,40,75,Independence Day\r\n"
      "3,10.30,4,7,197600,40,75,Too Long A Year\n"
      "\n"
      " 8 , 23.59 ,31,12,1999,-33.9,-151.2,\"Smith, \"\"Nan\"\"\"\n"
      "1,12,1,1,2000\n"
      "1,12,1,1,2000,0,0,\"open\n"
      "1,12,1,1,2000,0,0";
  const Outcome run = RunStarCompass({"chart", "--batch"}, input);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "starcompass: line 3: year too long: 6 characters, the field holds 5\n"
            "starcompass: line 6: 5 fields; expected zone,time,day,month,year,lat,lon,name\n"
            "starcompass: line 7: a quote is not closed\n");
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 3u);
  // In input order, each the chart its birth gives alone.
  EXPECT_EQ(lines[0] + "\n", RunStarCompass(Command("chart", Birth1976())).out);
  EXPECT_EQ(ReadJson(lines[1])["name"].Text(), "Smith, \"Nan\"");
  EXPECT_EQ(lines[1] + "\n",
            RunStarCompass({"chart", "--zone", "8", "--time", "23.59", "--day", "31", "--month",
                            "12", "--year", "1999", "--lat", "-33.9", "--lon", "-151.2", "--name",
                            "Smith, \"Nan\""})
                .out);
  EXPECT_EQ(ReadJson(lines[2])["name"].Text(), "");
}

// Several windows of lines with bad ones among them: whatever the number of
// workers, the same charts in the same order, and each bad line named at its
// place among them (stdout and stderr into one stream).
TEST(CommandLineBatch, EveryNumberOfWorkersGivesTheSameBytes) {
  std::string input = "zone,time,day,month,year,lat,lon,name\n";
  // i % 397 == 5 holds for i = 5, 402, …, 2784, giving 8 bad lines, and i % 911 == 7 for i = 7,
  // 918, 1829 and 2740, giving 4 empty lines; 3000 − 4 = 2996 output lines are the 2988 charts and
  // the 8 error lines together.
  for (int i = 0; i < 3000; ++i) {
    if (i % 397 == 5) {
      input += "not,a,birth\n";
    } else if (i % 911 == 7) {
      input += "\n";
    } else {
      // The fields stay valid (days 1 to 28, minutes 10 to 59) while latitudes run from -70 to 69,
      // so some charts have no houses; each name holds a comma inside quotes.
      input += std::to_string(1 + i % 9) + "," + std::to_string(i % 24) + "." +
               std::to_string(10 + i % 50) + "," + std::to_string(1 + i % 28) + "," +
               std::to_string(1 + i % 12) + "," + std::to_string(1800 + i % 300) + "," +
               std::to_string(i % 140 - 70) + "," + std::to_string(i % 360 - 180) + ",\"Subject " +
               std::to_string(i) + ", Jr\"\n";
    }
  }
  // stdout and stderr go to the same Capture, so where each error line falls among the charts is
  // part of the bytes compared.
  const auto run = [&input](const std::string& jobs) {
    const std::string_view arguments[] = {"chart", "--batch", "--jobs", jobs};
    Capture both;
    std::FILE* in = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), in);
    std::rewind(in);
    const int status = RunCommandLine(arguments, {in, both.file(), both.file(), true});
    std::fclose(in);
    return Outcome{status, both.Text(), ""};
  };
  const Outcome one = run("1");
  EXPECT_EQ(one.status, 1);
  EXPECT_EQ(Lines(one.out).size(), 3000u - 4);  // every line but the empty ones
  for (const char* jobs : {"2", "3", "7"}) {
    const Outcome many = run(jobs);
    EXPECT_EQ(many.status, one.status) << jobs;
    // Compared with == instead of EXPECT_EQ so a failure prints the worker count rather than two
    // outputs of thousands of lines.
    EXPECT_TRUE(many.out == one.out) << jobs << " workers differ";
  }
}

TEST(CommandLineBatch, AllGoodOrNothingAtAllIsSuccess) {
  // The single data line has no header line before it and is still accepted, and empty input
  // writes nothing and succeeds.
  EXPECT_EQ(RunStarCompass({"chart", "--batch"}, "3,10.30,4,7,1976,40,75,A\n").status, 0);
  const Outcome empty = RunStarCompass({"chart", "--batch"}, "");
  EXPECT_EQ(empty.status, 0);
  EXPECT_EQ(empty.out, "");
  EXPECT_EQ(empty.err, "");
}

// Output that cannot be written is a failure, named on stderr.
TEST(CommandLineBatch, AFullDiskIsAFailure) {
  // Every write to /dev/full fails, so the batch can read its input but cannot write any output.
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  std::FILE* in = std::tmpfile();
  const std::string line = "3,10.30,4,7,1976,40,75,A\n";
  for (int i = 0; i < 100; ++i) std::fwrite(line.data(), 1, line.size(), in);
  std::rewind(in);
  Capture err;
  const std::string_view arguments[] = {"chart", "--batch"};
  EXPECT_EQ(RunCommandLine(arguments, {in, full, err.file(), true}), 1);
  // rfind with position 0 is a prefix check; the text after the prefix is not fixed.
  EXPECT_EQ(err.Text().rfind("starcompass: cannot write the output: ", 0), 0u) << err.Text();
  std::fclose(in);
  std::fclose(full);
}

// --- help, version and usage errors ---------------------------------------------

TEST(CommandLineUsage, HelpNamesEveryCommandOptionAndKey) {
  // Help is recognised anywhere, even after a command's options, and always exits 0 with nothing
  // on stderr.
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--help"},
                                                    {"-h"},
                                                    {"chart", "--help"},
                                                    {"report", "--zone", "3", "-h"}}) {
    const Outcome run = RunStarCompass(arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    for (const char* word : {"report BIRTH", "chart BIRTH", "chart --batch", "--version", "--zone",
                             "--time", "--day", "--month", "--year", "--lat", "--lon", "--name",
                             "zone,time,day,month,year,lat,lon,name", "Alt+C", "Alt+X"}) {
      EXPECT_NE(run.out.find(word), std::string::npos) << word;
    }
  }
  const Outcome version = RunStarCompass({"--version"});
  EXPECT_EQ(version.status, 0);
  // Only the prefix of the version line is fixed.
  EXPECT_EQ(version.out.rfind("StarCompass I ", 0), 0u);
}

TEST(CommandLineUsage, EachErrorIsOneLineTheHintAndStatus2) {
  auto birth = Birth1976();
  // Rebuilds the 1976 chart options with one flag and its value left out, stepping through the
  // pairs two at a time.
  const auto without = [&](const std::string& option) {
    std::vector<std::string> arguments = {"chart"};
    for (std::size_t i = 0; i < birth.size(); i += 2) {
      if (birth[i] != option) arguments.insert(arguments.end(), {birth[i], birth[i + 1]});
    }
    return arguments;
  };
  const struct {
    std::vector<std::string> arguments;
    const char* error;
  } cases[] = {
      {{"horoscope"}, "unknown command 'horoscope'"},
      {{"--colour"}, "unknown option '--colour'"},
      {Command("chart", {"--zone", "3", "--color"}), "unknown option '--color'"},
      {Command("report", {"--zone", "3", "extra"}), "unexpected argument 'extra'"},
      {Command("report", {"--batch"}), "unknown option '--batch'"},
      {Command("chart", {"--zone"}), "option '--zone' needs a value"},
      {Command("chart", {"--zone", "10"}), "--zone: too long: 2 characters, the field holds 1"},
      {Command("chart", {"--time", "10.300"}), "--time: too long: 6 characters, the field holds 5"},
      {Command("chart", {"--day", "123"}), "--day: too long: 3 characters, the field holds 2"},
      {Command("chart", {"--month=123"}), "--month: too long: 3 characters, the field holds 2"},
      {Command("chart", {"--year", "197600"}), "--year: too long: 6 characters, the field holds 5"},
      {Command("chart", {"--lat", "40.123"}), "--lat: too long: 6 characters, the field holds 5"},
      {Command("chart", {"--lon", "-75.123"}), "--lon: too long: 7 characters, the field holds 6"},
      {Command("chart", {"--name", "Ann Elizabeth Fairfax"}),
       "--name: too long: 21 characters, the field holds 20"},
      {without("--lat"), "missing option '--lat'"},
      {without("--zone"), "missing option '--zone'"},
      {Command("chart", {"--batch", "--zone", "3"}),
       "'--batch' reads the births from stdin and takes no '--zone'"},
      {Command("chart", {"--batch=yes"}), "option '--batch' takes no value"},
      {Command("chart", {"--batch", "--jobs", "0"}),
       "--jobs: '0' is not a number of workers from 1 to 1024"},
      {Command("chart", {"--batch", "--jobs=2x"}),
       "--jobs: '2x' is not a number of workers from 1 to 1024"},
      {Command("chart", {"--batch", "--jobs"}), "option '--jobs' needs a value"},
      {Command("chart", {"--jobs", "2", "--zone", "3"}), "'--jobs' is for '--batch' alone"},
  };
  for (const auto& c : cases) {
    const Outcome run = RunStarCompass(c.arguments);
    // Every usage error gives status 2, nothing on stdout, and exactly one error line followed by
    // the hint line.
    EXPECT_EQ(run.status, 2) << c.error;
    EXPECT_EQ(run.out, "") << c.error;
    EXPECT_EQ(run.err, std::string("starcompass: ") + c.error +
                           "\nTry 'starcompass --help' for more information.\n");
  }
}

// A name is counted in characters the screen shows, not in bytes: twenty
// accented letters fit, and come back in the JSON as they were given.
TEST(CommandLineUsage, ANameCountsCharactersNotBytes) {
  auto birth = Birth1976();
  birth.back() =
      "Ren\xC3\xA9"
      "e \xC3\x85ngstr\xC3\xB6m M\xC3\xBC\xC3\xB1oz";  // 20 characters, 25 bytes
  // The limit counts characters, so 25 bytes pass where the 21 characters of the usage test are
  // refused.
  const Outcome run = RunStarCompass(Command("chart", birth));
  EXPECT_EQ(run.status, 0);
  // The name comes back in the JSON byte for byte.
  EXPECT_EQ(ReadJson(run.out)["name"].Text(), birth.back());
}

}  // namespace
