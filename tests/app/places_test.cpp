// Births anywhere: --place, --tz, compass coordinates, the place command,
// and the batch's place and tz columns, run in-process.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app.h"
#include "support/command_run.h"

namespace {

using Ran = CommandRun;

// Each test runs the program in-process through RunStarCompass and reads its exit status, its
// standard output and its standard error.
class Places : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Points the program at the atlas in the source tree once, before any test of the suite runs,
    // replacing any value already set, so place lookups do not depend on the machine.
    setenv("STARCOMPASS_ATLAS", SC_SOURCE_DIR "/data/starcompass.atlas", 1);
  }
  static Ran Arguments(const std::vector<std::string>& arguments, const std::string& input = "") {
    return RunStarCompass(arguments, input);
  }
  // The chart of a birth at `time` on `day` `month` `year` with more options.
  static Ran Chart(const std::string& time, const std::string& day, const std::string& month,
                   const std::string& year, std::vector<std::string> more) {
    // The birth options always come first, and the extra options are appended after them in the
    // order given.
    std::vector<std::string> arguments = {"chart",   "--time", time,     "--day", day,
                                          "--month", month,    "--year", year};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return Arguments(arguments);
  }
  // Cuts out the zone object with its leading comma, from ",\"zone\":" up to the first closing
  // brace after it. This works because the zone object holds no nested object. A chart with no
  // zone object gives "".
  static std::string Zone(const std::string& json) {
    const std::size_t start = json.find(",\"zone\":");
    return start == std::string::npos ? "" : json.substr(start, json.find('}', start) + 1 - start);
  }
};

// Each case checks the offset and abbreviation the zone database gives for that moment, and the
// universal time that follows from them. For example, 10:30 CEST at +02:00 is 08:30Z, and 11:30 at
// Berlin's local mean time of +00:53:38 is 10:36:22Z.
TEST_F(Places, TheZoneOfEachBirthIsTheDatabases) {
  const struct {
    std::vector<std::string> birth;  // time, day, month, year
    std::vector<std::string> where;
    const char* zone;
  } cases[] = {
      {{"10.30", "4", "7", "1976"},
       {"--place", "Paris"},
       R"(,"zone":{"name":"Europe/Paris","abbreviation":"CEST","utcOffset":"+02:00","universalTime":"1976-07-04T08:30:00Z"})"},
      {{"11.30", "14", "3", "1879"},
       {"--place", "Berlin"},
       R"(,"zone":{"name":"Europe/Berlin","abbreviation":"LMT","utcOffset":"+00:53:38","universalTime":"1879-03-14T10:36:22Z"})"},
      {{"11.30", "14", "3", "1879"},
       {"--tz", "Europe/Berlin", "--lat", "50N56", "--lon", "6E57"},
       R"(,"zone":{"name":"Europe/Berlin","abbreviation":"LMT","utcOffset":"+00:27:48","universalTime":"1879-03-14T11:02:12Z"})"},
      {{"12.00", "8", "5", "1945"},
       {"--place", "New York"},
       R"(,"zone":{"name":"America/New_York","abbreviation":"EWT","utcOffset":"-04:00","universalTime":"1945-05-08T16:00:00Z"})"},
      {{"12.00", "1", "6", "1970"},
       {"--place", "London"},
       R"(,"zone":{"name":"Europe/London","abbreviation":"BST","utcOffset":"+01:00","universalTime":"1970-06-01T11:00:00Z"})"},
      {{"12.00", "1", "1", "2000"},
       {"--tz", "+05:30", "--lat", "28.6", "--lon", "77.2E"},
       R"(,"zone":{"name":"+05:30","abbreviation":"+0530","utcOffset":"+05:30","universalTime":"2000-01-01T06:30:00Z"})"},
  };
  // With --tz and coordinates, local mean time follows the given longitude, not the zone's city.
  // 6E57 is 6.95 degrees, and at 4 minutes a degree that is 27 minutes 48 seconds, so 11:30
  // becomes 11:02:12Z. A bare offset such as +05:30 is its own name, and 12:00 there is 06:30Z.
  for (const auto& c : cases) {
    std::vector<std::string> where = c.where;
    const Ran run = Chart(c.birth[0], c.birth[1], c.birth[2], c.birth[3], where);
    // Stopping at a failed run shows its error text instead of a confusing zone mismatch.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Zone(run.out), c.zone);
  }
}

// The place lookup ignores case: "paris" resolves to "Paris, FR". Longitudes here count east as
// negative, so Paris at 2.35 east is given by hand as -2.35.
TEST_F(Places, APlaceGivesTheSameChartAsItsCoordinatesAndZone) {
  const Ran byPlace = Chart("10.30", "4", "7", "1976", {"--place", "paris", "--name", "P"});
  const Ran byHand =
      Chart("10.30", "4", "7", "1976",
            {"--tz", "Europe/Paris", "--lat", "48.85", "--lon", "-2.35", "--name", "P"});
  ASSERT_EQ(byPlace.status, 0) << byPlace.err;
  EXPECT_NE(byPlace.out.find(R"("place":"Paris, FR")"), std::string::npos);
  // With the place field taken out, the output must be byte for byte the same, so the place adds
  // nothing to the chart but that field.
  const auto withoutPlace = [](std::string json) {
    const std::string place = R"(,"place":"Paris, FR")";
    return json.erase(json.find(place), place.size());
  };
  EXPECT_EQ(withoutPlace(byPlace.out), byHand.out);
  // A zone code keeps its place and its chart: the code's offset wins.
  const Ran coded = Chart("10.30", "4", "7", "1976",
                          {"--zone", "3", "--lat", "40", "--lon", "75", "--name", "P"});
  // A numeric zone code with coordinates gives a chart with no zone object at all.
  EXPECT_EQ(Zone(coded.out), "");
}

// Every refusal exits with status 2 and writes nothing to standard output. A bad option value ends
// with the --help hint, while a time the zone skipped or repeated gets no hint.
TEST_F(Places, WhatCannotBeABirthIsSaid) {
  const std::string hint = "\nTry 'starcompass --help' for more information.\n";
  const struct {
    std::vector<std::string> where;
    std::string time, day, month, year;
    int status;
    std::string err;
  } cases[] = {
      {{"--place", "Paris"},
       "2.30",
       "27",
       "3",
       "1983",
       2,
       "starcompass: 2:30 did not exist in Europe/Paris on 27 March 1983: clocks went from 2:00 "
       "to 3:00\n"},
      {{"--place", "Paris"},
       "2.30",
       "25",
       "9",
       "1983",
       2,
       "starcompass: 2:30 happened twice in Europe/Paris on 25 September 1983: clocks went back "
       "from 3:00 to 2:00; add --twice first (CEST, UTC+02:00) or --twice second (CET, "
       "UTC+01:00)\n"},
      {{"--place", "Xqzzyville"},
       "12",
       "1",
       "1",
       "2000",
       2,
       "starcompass: --place 'Xqzzyville': no town of that name in the atlas" + hint},
      {{"--tz", "+99:99", "--lat", "1", "--lon", "1"},
       "12",
       "1",
       "1",
       "2000",
       2,
       "starcompass: --tz '+99:99': not a UTC offset: at most 14 hours and 59 minutes, as +05:30 "
       "or -03:00" +
           hint},
      {{"--tz", "Mars/Olympus", "--lat", "1", "--lon", "1"},
       "12",
       "1",
       "1",
       "2000",
       2,
       "starcompass: --tz 'Mars/Olympus': not a time zone: give a zone as Europe/Paris or a UTC "
       "offset as +05:30" +
           hint},
      {{"--tz", "UTC", "--zone", "1", "--lat", "1", "--lon", "1"},
       "12",
       "1",
       "1",
       "2000",
       2,
       "starcompass: '--zone' and '--tz' both give the zone; give one" + hint},
      {{"--tz", "UTC", "--lat", "48N75", "--lon", "1"},
       "12",
       "1",
       "1",
       "2000",
       2,
       "starcompass: --lat '48N75': minutes must be 0 to 59" + hint},
      {{"--place", "Paris", "--twice", "third"},
       "12",
       "1",
       "1",
       "2000",
       2,
       "starcompass: --twice 'third': must be first or second" + hint},
      {{"--place", std::string(5000, '\xff')},
       "12",
       "1",
       "1",
       "2000",
       2,
       "starcompass: --place '" + std::string(5000, '\xff') +
           "': no town of that name in the atlas" + hint},
  };
  for (const auto& c : cases) {
    const Ran run = Chart(c.time, c.day, c.month, c.year, c.where);
    // Streaming where[1] names the failing case by the place or zone it gave.
    EXPECT_EQ(run.status, c.status) << c.where[1];
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
  // For a time that happened twice, --twice second picks the later one, in CET at +01:00, after
  // the clocks went back.
  const Ran twice = Chart("2.30", "25", "9", "1983", {"--place", "Paris", "--twice", "second"});
  EXPECT_NE(Zone(twice.out).find(R"("abbreviation":"CET","utcOffset":"+01:00")"),
            std::string::npos);
  // Only the start of the message is checked, because the list of towns with that name goes on
  // past the first.
  const Ran ambiguous = Chart("12", "1", "1", "2000", {"--place", "Springfield"});
  EXPECT_EQ(ambiguous.status, 2);
  EXPECT_TRUE(ambiguous.err.starts_with(
      "starcompass: --place 'Springfield': more than one town has that name; name one more "
      "closely, as \"Springfield, Missouri\":\n  Springfield, Missouri, US  37.22N  93.30W  "
      "America/Chicago\n"));
  // A region after a comma narrows the name: "il" picks Springfield in Illinois, and case is still
  // ignored.
  const Ran narrowed = Chart("12", "1", "1", "2000", {"--place", "springfield, il"});
  EXPECT_NE(narrowed.out.find(R"("place":"Springfield, Illinois, US")"), std::string::npos);
}

// The place command matches the two words "sao paulo" to the accented "São Paulo". It exits with 1
// when no town matches and with 2 when given no name.
TEST_F(Places, ThePlaceCommandListsTheTowns) {
  const Ran run = Arguments({"place", "sao", "paulo"});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.starts_with("São Paulo, BR  23.55S  46.64W  America/Sao_Paulo\n")) << run.out;
  EXPECT_EQ(Arguments({"place", "xqzzy"}).status, 1);
  EXPECT_EQ(Arguments({"place"}).status, 2);
}

TEST_F(Places, TheBatchTakesPlacesAndZones) {
  const std::string input =
      "time,day,month,year,name,place,tz,zone,lat,lon\n"
      "10.30,4,7,1976,A,Paris\n"
      "10.30,4,7,1976,B,\"Paris, FR\",Europe/Paris,,48.85,-2.35\n"
      "10.30,4,7,1976,C,,,Europe/Paris,48N51,2E21\n"
      "2.30,27,3,1983,D,Paris\n"
      "10.30,4,7,1976,E,,,3,40,75\n"
      "10.30,4,7,1976,F,,Europe/Paris,Europe/Paris,48.85,-2.35\n"
      "10.30,4,7,1976,G,,Europe/Paris,3,48.85,-2.35\n";
  const Ran run = Arguments({"chart", "--batch", "--jobs", "2"}, input);
  // Status 1 means some rows failed while the rest were still charted. The five good rows, A, B,
  // C, E and F, come out in input order even with two jobs.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "starcompass: line 5: 2:30 did not exist in Europe/Paris on 27 March 1983: clocks "
            "went from 2:00 to 3:00\n"
            "starcompass: line 8: zone and tz both give the zone; leave one empty\n");
  std::vector<std::string> lines;
  // Each piece keeps its newline so it can be compared with the output of a whole single run,
  // which ends in one.
  for (std::size_t at = 0, end; (end = run.out.find('\n', at)) != std::string::npos; at = end + 1) {
    lines.push_back(run.out.substr(at, end - at + 1));
  }
  ASSERT_EQ(lines.size(), 5u);
  const Ran paris = Chart("10.30", "4", "7", "1976", {"--place", "Paris", "--name", "A"});
  // Row A, given by place alone, must match a single chart exactly. Rows B, C and F need only
  // match in zone, and E, with zone code 3, has no zone object.
  EXPECT_EQ(lines[0], paris.out);
  EXPECT_EQ(Zone(lines[1]), Zone(paris.out));
  EXPECT_EQ(Zone(lines[2]), Zone(paris.out));
  EXPECT_EQ(Zone(lines[3]), "");
  EXPECT_EQ(Zone(lines[4]), Zone(paris.out));
  const Ran badHeader = Arguments({"chart", "--batch"}, "zone,time,when\n");
  EXPECT_EQ(badHeader.err,
            "starcompass: line 1: the header names an unknown column 'when'; the columns are "
            "zone,time,day,month,year,lat,lon,name,place,tz\n");
}

}  // namespace
