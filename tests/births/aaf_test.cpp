// AAF records: hand-written ones read right (north and south, east and
// west, zones, dates before 1900, the Julian calendar), what the form cannot
// hold exactly is said, and births written out read back the same.
#include <gtest/gtest.h>

#include <algorithm>

#include "births/births.h"

namespace {

TEST(Aaf, ReadsHandWrittenRecords) {
  // A case whose values are all empty expects the record to be refused, with one problem and no
  // birth.
  struct Case {
    std::string record;
    // zone, time, day, month, year, lat, lon, name, place, tz
    std::array<std::string, kBirthColumns> values;
    std::string note;  // a piece of the one note expected, or "" for none
  };
  // Minutes become decimal degrees, and the signs follow the chart's convention of south and east
  // negative: 48n24 is 48.4, 10e00 is -10 and 33s54 is -33.9. A zone that none of the form's codes
  // can hold goes to the tz column as an offset, with a note: 10he00 gives +10:00 and 5h30e gives
  // +05:30. The seconds of a time are dropped with a note. A Julian date is turned Gregorian, so 1
  // January 1600 becomes 11 January.
  const Case cases[] = {
      {"#A93:Einstein,Albert,m,14.3.1879g,11:30,Ulm,D\n#B93:2407422.94236,48n24,10e00,0hE00,0",
       {"1", "11.30", "14", "3", "1879", "48.4", "-10", "Albert Einstein", "Ulm, D", ""},
       ""},
      {"#A93:Day,*,e,4.7.1976,10:30,*,*\n#B93:*,40n00,75w00,5hw00,1",
       {"3", "10.30", "4", "7", "1976", "40", "75", "Day", "", ""},
       ""},
      {"#A93:Sydney,,e,1.1.1900,0:05,Sydney,AUS\n#B93:*,33s54,151e12,10he00,0",
       {"", "0.05", "1", "1", "1900", "-33.9", "-151.2", "Sydney", "Sydney, AUS", "+10:00"},
       "none of the form's codes"},
      {"#A93:West,*,*,31.12.1850,23:59,*,*\n#B93:*,0n30,179w30,8hw00,1",
       {"9", "23.59", "31", "12", "1850", "0.5", "179.5", "West", "", ""},
       ""},
      {"#A93:Rio,*,*,2.2.1822,12:00:20,*,*\n#B93:*,22s54,43w12,3hw00,0",
       {"", "12.00", "2", "2", "1822", "-22.9", "43.2", "Rio", "", "-03:00"},
       "without its seconds"},
      {"#A93:Old,*,*,1.1.1600j,6:00,*,*\n#B93:*,51n28,0w00,0hw,0",
       {"1", "6.00", "11", "1", "1600", "51.47", "0", "Old", "", ""},
       "Julian calendar"},
      {"#A93:Fine,*,*,5.5.1955,5:05,*,*\n#B93:*,12n34:56,1e02:03,6h w00,0",
       {},
       ""},  // a blank inside the zone: no birth
      {"#A93:India,*,*,15.8.1947,0:00,*,*\n#B93:*,28n36,77e12,5h30e,0",
       {"", "0.00", "15", "8", "1947", "28.6", "-77.2", "India", "", "+05:30"},
       "codes 1 to 9"},
  };
  for (const Case& c : cases) {
    std::vector<AafProblem> problems;
    const std::vector<AafBirth> births = ParseAaf(c.record, problems);
    // An empty year column marks the cases that are expected to be refused.
    if (c.values[kYearColumn].empty()) {
      EXPECT_TRUE(births.empty()) << c.record;
      EXPECT_EQ(problems.size(), 1u) << c.record;
      continue;
    }
    ASSERT_EQ(births.size(), 1u) << c.record << ": " << (problems.empty() ? "" : problems[0].why);
    EXPECT_EQ(births[0].birth.values, c.values) << c.record;
    if (c.note.empty()) {
      // When no note is expected, any note fails the case, and the first one is printed.
      EXPECT_TRUE(births[0].notes.empty()) << c.record << ": " << births[0].notes[0];
    } else {
      const auto& notes = births[0].notes;
      EXPECT_TRUE(std::any_of(notes.begin(), notes.end(), [&](const std::string& note) {
        return note.find(c.note) != std::string::npos;
      })) << c.record;
    }
  }
}

// Minutes that give no exact decimal are rounded, with a note. 23/60 is 0.38333, so 48n23 reads as
// 48.38, while 2e21 is exactly 2.35 and needs no note.
TEST(Aaf, SaysWhatTheFormCannotHoldExactly) {
  std::vector<AafProblem> problems;
  const auto births =
      ParseAaf("#A93:X,*,*,1.1.2000,12:00,*,*\n#B93:*,48n23,2e21,1he00,0\n", problems);
  ASSERT_EQ(births.size(), 1u);
  EXPECT_EQ(births[0].birth.values[kLatColumn], "48.38");  // 48.38333...
  EXPECT_EQ(births[0].birth.values[kLonColumn], "-2.35");
  ASSERT_EQ(births[0].notes.size(), 2u);  // and the zone UTC+1
  EXPECT_NE(births[0].notes[0].find("rounded to 48.38"), std::string::npos) << births[0].notes[0];
}

TEST(Aaf, NamesRecordsItCannotRead) {
  std::vector<AafProblem> problems;
  const auto births = ParseAaf(
      "#COM:a comment\n"
      "#A93:NoB,*,*,1.1.2000,12:00,*,*\n"
      "#A93:Bad date,*,*,31.2,12:00,*,*\n#B93:*,1n00,1e00,0he00,0\n"
      "#A93:Unknown time,*,*,1.1.2000,*,*,*\n#B93:*,1n00,1e00,0he00,0\n"
      "#A93:Lat,*,*,1.1.2000,1:00,*,*\n#B93:*,91n00,1e00,0he00,0\n"
      "#A93:Mean time,*,*,1.1.2000,1:00,*,*\n#B93:*,1n00,1e00,0e21:48,m\n"
      "#A93:Good,*,*,1.1.2000,1:00,*,*\n#B93:*,1n00,1e00,0he00,0\n",
      problems);
  ASSERT_EQ(births.size(), 1u);
  EXPECT_EQ(births[0].birth.Name(), "Good");
  EXPECT_EQ(births[0].line, 11);
  ASSERT_EQ(problems.size(), 5u);
  EXPECT_EQ(problems[0].line, 2);
  EXPECT_NE(problems[0].why.find("no #B93"), std::string::npos);
  EXPECT_NE(problems[1].why.find("date"), std::string::npos);
  EXPECT_NE(problems[2].why.find("time"), std::string::npos);
  EXPECT_NE(problems[3].why.find("latitude"), std::string::npos);
  EXPECT_NE(problems[4].why.find("local mean time"), std::string::npos);
}

// Writing a birth and reading it back gives the same birth, except that a birth with a tz reads
// back without a zone code.
TEST(Aaf, WrittenAndReadBackGivesTheSameBirths) {
  const SavedBirth births[] = {
      {{"3", "10.30", "4", "7", "1976", "40", "75", "Independence Day", "", ""}},
      {{"1", "0.05", "1", "1", "0800", "-33.8", "-151.2", "Ann Smith", "Sydney, AUS", ""}},
      {{"9", "23.59", "31", "12", "1850", "51.47", "122.42", "West", "", ""}},
      {{"", "12.00", "15", "8", "1947", "28.6", "-77.2", "India", "", "+05:30"}},
  };
  for (const SavedBirth& birth : births) {
    std::string why;
    std::vector<std::string> notes;
    const std::string aaf = FormatAaf(birth, why, notes);
    ASSERT_TRUE(why.empty()) << why;
    EXPECT_TRUE(notes.empty()) << notes[0];
    std::vector<AafProblem> problems;
    const auto read = ParseAaf(aaf, problems);
    ASSERT_EQ(read.size(), 1u) << aaf;
    SavedBirth expected = birth;
    if (!birth.values[kTzColumn].empty()) expected.values[kZoneColumn] = "";
    EXPECT_EQ(read[0].birth, expected) << aaf;
  }
  std::string why;
  std::vector<std::string> notes;
  // The #B93 Julian day 2442964.104167 is noon UT on 4 July 1976 plus 2.5 hours. So 10:30 with the
  // zone 5hw00 and a last field of 1 is written as 14:30 UT.
  EXPECT_EQ(FormatAaf(births[0], why, notes),
            "#A93:Independence Day,*,*,4.7.1976g,10:30,*,*\n"
            "#B93:2442964.104167,40n00,75w00,5hw00,1\n");
}

// A zone given by name cannot be written: the result is empty and why names the zone. A birth that
// can be written may still bring notes: 1.234 degrees is not a whole number of seconds of arc, and
// a name holding a comma draws a note too.
TEST(Aaf, SaysWhatItCannotWrite) {
  std::string why;
  std::vector<std::string> notes;
  const SavedBirth iana{{"", "1.00", "1", "1", "2000", "1", "1", "Paris", "", "Europe/Paris"}};
  EXPECT_EQ(FormatAaf(iana, why, notes), "");
  EXPECT_NE(why.find("Europe/Paris"), std::string::npos) << why;
  why.clear();
  const SavedBirth fine{{"1", "1.00", "1", "1", "2000", "1.234", "1", "A, B", "", ""}};
  EXPECT_NE(FormatAaf(fine, why, notes), "");
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_NE(notes[0].find("nearest second"), std::string::npos);
  EXPECT_NE(notes[1].find("no comma"), std::string::npos);
}

}  // namespace
