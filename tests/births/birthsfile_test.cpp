// The births file's lines: what is a birth, what is kept as it is, and that
// a file written back loses nothing of what it held.
#include <gtest/gtest.h>

#include <string>

#include "births/births.h"

namespace {

SavedBirth Birth(std::string zone, std::string time, std::string day, std::string month,
                 std::string year, std::string lat, std::string lon, std::string name,
                 std::string place = "", std::string tz = "") {
  return SavedBirth{{zone, time, day, month, year, lat, lon, name, place, tz}};
}

TEST(BirthLine, ReadsBirthsAndRefusesWhatIsNone) {
  struct Case {
    std::string line;
    bool birth;
    std::string name;  // the name read, or a piece of why not
  };
  const Case cases[] = {
      {"3,10.30,4,7,1976,40,75,Independence Day", true, "Independence Day"},
      {"3,10.30,4,7,1976,40,75", true, ""},  // no name
      {"1, 0.05,1,1,2000,51.5,0.1,\"Smith, Ann\"", true, "Smith, Ann"},
      {"1,0.05,1,1,2000,51.5,0.1,\"He said \"\"hi\"\"\"", true, "He said \"hi\""},
      {"1,0.05,1,1,2000,51.5,0.1,José Müller,\"Paris, FR\",Europe/Paris", true, "José Müller"},
      {"1,0.05,1,1,2000,51.5,0.1,Ann,,", true, "Ann"},  // empty place and tz
      {"1,0.05,1,1,2000,51.5", false, "6 columns"},
      {"1,2,3,4,5,6,7,8,9,10,11", false, "more than 10 columns"},
      {"1,0.05,1,1,2000,51.5,0.1,\"Ann", false, "quote is not closed"},
      {"1,0.05,1,1,2000,51.5,0.1,\"Ann\"x", false, "after a closing quote"},
      {std::string("1,0.05,1,1,2000,51.5,0.1,A\0n", 27), false, "NUL"},
      {"1,0.05,1,1,2000,51.5,0.1,A\x1b[2Jn", false, "control character"},
      {"1,0.05,1,1,2000,51.5,0.1,A\xff\xfe", false, "not UTF-8"},
      {"1,0.05,1,1,2000,51.5,0.1,A\xc2\x9b"
       "2J",
       false, "control character"},  // C1 CSI
      {"1,0.05,1,1,2000,51.5,0.1," + std::string(5000, 'x'), false, "5025 characters"},
  };
  for (const Case& c : cases) {
    const ParsedLine parsed = ParseBirthLine(c.line);
    ASSERT_EQ(parsed.birth.has_value(), c.birth) << c.line << ": " << parsed.why;
    if (c.birth) {
      EXPECT_EQ(parsed.birth->Name(), c.name) << c.line;
    } else {
      EXPECT_NE(parsed.why.find(c.name), std::string::npos) << c.line << ": " << parsed.why;
    }
  }
}

TEST(BirthLine, WritesWhatItReadsBack) {
  const SavedBirth births[] = {
      Birth("3", "10.30", "4", "7", "1976", "40", "75", "Independence Day"),
      Birth("1", " 0.05", " 1", "1", "0076", "-33.9", "-151.2", "Smith, \"Ann\""),
      Birth("", "0.05", "1", "1", "2000", "48.85", "-2.35", "Zoé", "Paris, FR", "Europe/Paris"),
      Birth("2", "9.00", "1", "1", "1900", "1", "2", ""),
  };
  for (const SavedBirth& birth : births) {
    const std::string line = FormatBirthLine(birth);
    const ParsedLine parsed = ParseBirthLine(line);
    ASSERT_TRUE(parsed.birth) << line << ": " << parsed.why;
    EXPECT_EQ(*parsed.birth, birth) << line;
  }
  // Trailing empty place and tz are left off: eight columns, as the batch reads.
  EXPECT_EQ(FormatBirthLine(births[0]), "3,10.30,4,7,1976,40,75,Independence Day");
  EXPECT_EQ(FormatBirthLine(births[1]),
            "1,\" 0.05\",\" 1\",1,0076,-33.9,-151.2,\"Smith, \"\"Ann\"\"\"");
  EXPECT_EQ(BirthsHeader(), "zone,time,day,month,year,lat,lon,name,place,tz");
}

// A file a person edited, with every kind of line that is no birth: written
// back with a birth added, every line of it is still there, byte for byte.
TEST(BirthsBook, KeepsEveryLineItCannotRead) {
  using namespace std::string_literals;
  const std::string hostile =
      "zone,time,day,month,year,lat,lon,name,place,tz\r\n"
      "3,10.30,4,7,1976,40,75,Independence Day\r\n"
      "\x7f"
      "ELF\x02\x01\x01\x00\x00garbage\xff\xfe\n"s
      "\n"
      "# my notes: mother's side\n"
      "1,0.05,1,1,2000,51.5,0.1,\"Ann\n" +
      std::string(3, '\0') +
      "\n"
      "1,0.05,1,1,2000,51.5,0.1,Bell\x07"
      "Name\n"
      "2,9.00,1,1,1900,1,2,Last line without an end";
  BirthsBook book = ParseBirths(hostile);
  ASSERT_EQ(book.NewestFirst().size(), 2u);
  EXPECT_EQ(book.NewestFirst()[0]->Name(), "Last line without an end");
  const auto unreadable = book.Unreadable();
  ASSERT_EQ(unreadable.size(), 5u);
  EXPECT_EQ(unreadable[0]->number, 3);
  EXPECT_EQ(unreadable[4]->number, 8);
  EXPECT_NE(unreadable[4]->why.find("control character"), std::string::npos);

  book.Put(Birth("1", "12.00", "2", "2", "2002", "10", "20", "New"));
  const std::string written = FormatBirths(book);
  EXPECT_EQ(written, hostile + "\n1,12.00,2,2,2002,10,20,New\n");
  // Replacing a birth of the same name takes its line out, and only that.
  book.Put(Birth("1", "12.00", "2", "2", "2002", "10", "20", " Independence Day "));
  EXPECT_EQ(book.NewestFirst().size(), 3u);
  EXPECT_EQ(FormatBirths(book).find("3,10.30,4,7,1976"), std::string::npos);
  EXPECT_EQ(book.Remove("New"), 1);
  EXPECT_EQ(book.Find("New"), nullptr);
  EXPECT_NE(book.Find("Independence Day"), nullptr);
}

TEST(BirthsBook, WritesAHeaderWhenTheFileHasNone) {
  BirthsBook book = ParseBirths("3,10.30,4,7,1976,40,75,Independence Day\n");
  EXPECT_EQ(FormatBirths(book),
            "zone,time,day,month,year,lat,lon,name,place,tz\n"
            "3,10.30,4,7,1976,40,75,Independence Day\n");
  EXPECT_EQ(FormatBirths(ParseBirths("")), "zone,time,day,month,year,lat,lon,name,place,tz\n");
}

}  // namespace
