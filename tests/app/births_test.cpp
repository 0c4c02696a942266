// The births commands run in-process against a births file in a folder of
// the test's own: saving, listing, removing, a saved birth's report and
// chart the same as the typed one's, AAF out and in, and a file a person
// damaged that is named and kept.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/app.h"
#include "support/command_run.h"

namespace fs = std::filesystem;

namespace {

using Outcome = CommandRun;

// The options of a birth typed by zone code and coordinates, which several tests save and compare
// with.
const std::vector<std::string> kBirth1976 = {
    "--zone", "3",    "--time", "10.30", "--day", "4",  "--month", "7",
    "--year", "1976", "--lat",  "40",    "--lon", "75", "--name",  "Independence Day"};

// head is taken by value, so calls can nest, as in With(With(...), {"--replace"}).
std::vector<std::string> With(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

class BirthsCommand : public testing::Test {
 protected:
  // Each test gets a new empty folder from mkdtemp as its data folder, so no test sees another's
  // births file.
  void SetUp() override {
    char name[] = "/tmp/starcompass-births-cli-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder_ = name;
    setenv("XDG_DATA_HOME", folder_.c_str(), 1);
    // Where the tests expect the births file, under that data folder.
    path_ = folder_ + "/starcompass/births.csv";
  }
  void TearDown() override {
    // Unset before removing, so later code does not point at a deleted folder.
    unsetenv("XDG_DATA_HOME");
    fs::remove_all(folder_);
  }
  std::string FileText() const {
    // Binary, so bytes and line endings compare exactly; a missing file reads as empty.
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void WriteFile(const std::string& text) const {
    fs::create_directories(fs::path(path_).parent_path());
    std::ofstream(path_, std::ios::binary) << text;
  }
  std::string folder_, path_;
};

TEST_F(BirthsCommand, SavesListsAndRemoves) {
  Outcome run = RunStarCompass({"births"});
  EXPECT_EQ(run.status, 0);
  // An empty list is no error: status 0, with the note on the error stream.
  EXPECT_NE(run.err.find("no births are saved"), std::string::npos);

  run = RunStarCompass(With({"births", "add"}, kBirth1976));
  ASSERT_EQ(run.status, 0) << run.err;
  // The header names ten columns, but a birth with no place writes only its eight fields.
  EXPECT_EQ(FileText(),
            "zone,time,day,month,year,lat,lon,name,place,tz\n"
            "3,10.30,4,7,1976,40,75,Independence Day\n");
  // The same name again: refused unless --replace.
  run = RunStarCompass(With({"births", "add"}, kBirth1976));
  // Status 1, not the 2 that usage errors give below.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("saved already"), std::string::npos);
  // The leading blank in time and the year 0800 are kept as typed, as the listing and file below
  // show.
  run = RunStarCompass({"births", "add", "--zone", "1", "--time", " 0.05", "--day", "1", "--month",
                        "1", "--year", "0800", "--lat", "-33.8", "--lon", "-151.2", "--name",
                        "Zoë \"Z\", Ann"});
  ASSERT_EQ(run.status, 0) << run.err;
  run = RunStarCompass(With(With({"births", "add"}, kBirth1976), {"--replace"}));
  ASSERT_EQ(run.status, 0) << run.err;

  run = RunStarCompass({"births"});
  EXPECT_EQ(run.status, 0);
  // Padding counts characters, not bytes: the 12-character name, whose ë takes two bytes, gets 10
  // blanks and the 16-character one 6, both reaching 22 characters.
  EXPECT_EQ(run.out,
            "name                  zone  time   day month year   lat    lon     place\n"
            "Independence Day      3     10.30  4   7     1976   40     75\n"
            "Zoë \"Z\", Ann          1      0.05  1   1     0800   -33.8  -151.2\n");

  run = RunStarCompass({"births", "remove", "Independence Day"});
  EXPECT_EQ(run.status, 0) << run.err;
  run = RunStarCompass({"births", "remove", "Independence Day"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("no birth named 'Independence Day'"), std::string::npos);
  // A field with a leading blank, a comma or a quote is quoted, and its quotes are doubled.
  EXPECT_EQ(FileText(),
            "zone,time,day,month,year,lat,lon,name,place,tz\n"
            "1,\" 0.05\",1,1,0800,-33.8,-151.2,\"Zoë \"\"Z\"\", Ann\"\n");
}

TEST_F(BirthsCommand, ASavedBirthGivesTheSameReportAndChartAsTheTypedOne) {
  ASSERT_EQ(RunStarCompass(With({"births", "add"}, kBirth1976)).status, 0);
  // The saved birth must print exactly what the same options print when typed, for both commands.
  for (const std::string command : {"report", "chart"}) {
    const Outcome typed = RunStarCompass(With({command}, kBirth1976));
    const Outcome saved = RunStarCompass({command, "--saved", "Independence Day"});
    EXPECT_EQ(saved.status, 0) << saved.err;
    EXPECT_EQ(saved.out, typed.out) << command;
  }
  // The batch reads the births file as it stands.
  const Outcome batch = RunStarCompass({"chart", "--batch"}, FileText());
  EXPECT_EQ(batch.status, 0) << batch.err;
  // The file holds one birth, so the batch prints that birth's single chart.
  EXPECT_EQ(batch.out, RunStarCompass(With({"chart"}, kBirth1976)).out);
}

// A birth given by its place keeps the place and the zone by name: its
// chart, from the file and through the batch, is the typed one's, and AAF,
// which has no zone names, gets the zone's offset at the birth.
TEST_F(BirthsCommand, ABirthByItsPlaceKeepsThePlaceAndTheZone) {
  // The place is looked up in the atlas of the source tree, named through the environment.
  setenv("STARCOMPASS_ATLAS", SC_SOURCE_DIR "/data/starcompass.atlas", 1);
  const std::vector<std::string> paris = {"--place", "Paris", "--time",  "10.30",
                                          "--day",   "4",     "--month", "7",
                                          "--year",  "1976",  "--name",  "Paris Birth"};
  Outcome run = RunStarCompass(With({"births", "add"}, paris));
  ASSERT_EQ(run.status, 0) << run.err;
  // For a place, zone stays empty and the file gets the atlas's coordinates, place and zone name;
  // 48.85 and -2.35 are 48°51' and 2°21', the 48n51 and 2e21 of the AAF below, so east is negative
  // in the file.
  EXPECT_EQ(FileText(),
            "zone,time,day,month,year,lat,lon,name,place,tz\n"
            ",10.30,4,7,1976,48.85,-2.35,Paris Birth,\"Paris, FR\",Europe/Paris\n");
  const Outcome typed = RunStarCompass(With({"chart"}, paris));
  ASSERT_EQ(typed.status, 0) << typed.err;
  EXPECT_NE(typed.out.find("\"abbreviation\":\"CEST\""), std::string::npos);
  // The saved birth, like the batch below, must resolve the zone by name as the typed options do.
  EXPECT_EQ(RunStarCompass({"chart", "--saved", "Paris Birth"}).out, typed.out);
  EXPECT_EQ(RunStarCompass({"report", "--saved", "Paris Birth"}).out,
            RunStarCompass(With({"report"}, paris)).out);

  const Outcome batch = RunStarCompass({"chart", "--batch"}, FileText());
  EXPECT_EQ(batch.status, 0) << batch.err;
  EXPECT_EQ(batch.out, typed.out);

  run = RunStarCompass({"births", "export", "--aaf"});
  EXPECT_EQ(run.status, 0) << run.err;
  // AAF has no field for a zone name, so the export writes a fixed offset and reports it on the
  // error stream.
  EXPECT_EQ(run.out,
            "#A93:Paris Birth,*,*,4.7.1976g,10:30,Paris,FR\n"
            "#B93:2442963.854167,48n51,2e21,2he00,0\n");
  EXPECT_NE(run.err.find("its zone Europe/Paris is written as its offset at the birth, "
                         "UTC+02:00 (CEST)"),
            std::string::npos)
      << run.err;
  unsetenv("STARCOMPASS_ATLAS");
}

TEST_F(BirthsCommand, SaysWhatIsWrong) {
  // The file has an eight-column header and a birth on 31 February, which is read as a birth and
  // fails only when a report is computed.
  WriteFile(
      "zone,time,day,month,year,lat,lon,name\n"
      "3,10.30,31,2,1976,40,75,No Such Day\n");
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string said;
  };
  // Usage errors end with status 2; an import file that cannot be read ends with 1.
  const Case cases[] = {
      {{"chart", "--saved", "Nobody"}, 2, "no birth named 'Nobody' is saved"},
      {{"report", "--saved", "No Such Day"}, 2, "cannot be computed: day"},
      {{"chart", "--saved", "X", "--zone", "3"}, 2, "takes no '--zone'"},
      {{"chart", "--saved"}, 2, "needs a value"},
      {{"births", "add", "--zone", "3", "--time", "10.30", "--day", "4", "--month", "7", "--year",
        "1976", "--lat", "40", "--lon", "75"},
       2,
       "--name is needed"},
      {{"births", "add", "--zone", "3"}, 2, "missing option '--time'"},
      {{"births", "frobnicate"}, 2, "unknown births command"},
      {{"births", "remove"}, 2, "takes one NAME"},
      {{"births", "export"}, 2, "takes --aaf"},
      {{"births", "import", "/nonexistent/x.aaf"}, 1, "cannot read /nonexistent/x.aaf"},
  };
  for (const Case& c : cases) {
    const Outcome run = RunStarCompass(c.arguments);
    // Printing the first two arguments names the failing case.
    EXPECT_EQ(run.status, c.status) << c.arguments[0] << " " << c.arguments[1] << ": " << run.err;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
  }
}

TEST_F(BirthsCommand, ADamagedFileIsNamedAndKept) {
  using namespace std::string_literals;
  // The s suffix applies to the whole concatenated literal, so the two NUL bytes stay in the
  // string; a plain literal would end at the first.
  const std::string damaged =
      "zone,time,day,month,year,lat,lon,name\n"
      "\x01\x02garbage\0\0\xff\n"s
      "3,10.30,4,7,1976,40,75,\"Bell\x07\"\n"
      "2,9.00,1,1,1900,1,2,Good\n";
  WriteFile(damaged);
  Outcome run = RunStarCompass({"births"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("Good"), std::string::npos);
  EXPECT_NE(run.err.find("line 2 is no birth and is kept as it is"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("line 3 is no birth and is kept as it is: name holds a control"),
            std::string::npos)
      << run.err;
  ASSERT_EQ(RunStarCompass(With({"births", "add"}, kBirth1976)).status, 0);
  // Adding a birth rewrites the file with the damaged lines byte for byte and the new birth
  // appended.
  EXPECT_EQ(FileText(), damaged + "3,10.30,4,7,1976,40,75,Independence Day\n");
}

TEST_F(BirthsCommand, ExportedAndImportedIntoAnEmptyFileGivesTheSameBirths) {
  ASSERT_EQ(RunStarCompass(With({"births", "add"}, kBirth1976)).status, 0);
  ASSERT_EQ(RunStarCompass({"births", "add", "--zone", "9", "--time", "23.59", "--day", "31",
                            "--month", "12", "--year", "1850", "--lat", "-33.8", "--lon", "-151.2",
                            "--name", "Sydney"})
                .status,
            0);
  const Outcome exported = RunStarCompass({"births", "export", "--aaf"});
  ASSERT_EQ(exported.status, 0) << exported.err;
  const std::string aaf = folder_ + "/births.aaf";
  // The export plus a hand-written record with '*' where the export wrote a number, a one-hour
  // zone and latitude 48n52.
  std::ofstream(aaf) << exported.out
                     << "#A93:Paris,*,*,1.1.2000,12:00,Paris,F\n#B93:*,48n52,2e21,1he00,0\n";
  const Outcome before = RunStarCompass({"births"});

  // The import goes to a second, empty data folder so its births can be compared with the first
  // folder's.
  setenv("XDG_DATA_HOME", (folder_ + "/other").c_str(), 1);
  const Outcome imported = RunStarCompass({"births", "import", aaf});
  EXPECT_EQ(imported.status, 0) << imported.err;
  EXPECT_NE(imported.out.find("Imported 3 births"), std::string::npos);
  // The birth the form's zones cannot hold is said so, not changed silently.
  EXPECT_NE(imported.err.find("'Paris'): latitude 48n52 is rounded to 48.87"), std::string::npos)
      << imported.err;
  EXPECT_NE(imported.err.find("UTC+01:00 is none of the form's codes"), std::string::npos);
  for (const std::string name : {"Independence Day", "Sydney"}) {
    // The lambda runs the same chart against the first folder and switches back to the second
    // before returning.
    EXPECT_EQ(RunStarCompass({"chart", "--saved", name}).out, [&] {
      setenv("XDG_DATA_HOME", folder_.c_str(), 1);
      const std::string original = RunStarCompass({"chart", "--saved", name}).out;
      setenv("XDG_DATA_HOME", (folder_ + "/other").c_str(), 1);
      return original;
    }()) << name;
  }
  // Imported again: every name is saved already, nothing is added twice.
  const Outcome again = RunStarCompass({"births", "import", aaf});
  EXPECT_NE(again.out.find("Imported 0 births"), std::string::npos);
  EXPECT_NE(again.err.find("'Sydney' is saved already"), std::string::npos);
  const std::string list = RunStarCompass({"births"}).out;
  // The listing before the import, without its heading line, must appear in the new one, so both
  // births read back with the same fields.
  EXPECT_NE(list.find(before.out.substr(before.out.find('\n') + 1)), std::string::npos) << list;
}

}  // namespace
