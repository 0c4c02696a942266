// The command line of the pictures: wheel and report --html to stdout or to
// a file, their options, and the usage errors they make.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/app.h"
#include "support/command_run.h"

namespace {

using Outcome = CommandRun;

// Appends the birth options after `head`, so each case's own subcommand and options come first:
// zone 3, 10.30 on 4 July 1976, latitude 40, longitude 75, named Independence Day.
std::vector<std::string> Birth(std::vector<std::string> head) {
  for (const char* a : {"--zone", "3", "--time", "10.30", "--day", "4", "--month", "7", "--year",
                        "1976", "--lat", "40", "--lon", "75", "--name", "Independence Day"})
    head.emplace_back(a);
  return head;
}

// The same birth is drawn several ways and compared: the plain wheel's stdout is the reference
// that the dark theme must differ from and the written file must equal.
TEST(PictureCommands, WriteToStdoutOrToAFile) {
  const Outcome wheel = RunStarCompass(Birth({"wheel"}));
  EXPECT_EQ(wheel.status, 0);
  EXPECT_EQ(wheel.err, "");
  EXPECT_TRUE(wheel.out.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg"));
  EXPECT_NE(wheel.out.find(">Independence Day</text>"), std::string::npos);

  const Outcome dark = RunStarCompass(Birth({"wheel", "--theme", "dark", "--houses=equal"}));
  EXPECT_EQ(dark.status, 0);
  EXPECT_NE(dark.out.find("Equal houses"), std::string::npos);
  EXPECT_NE(dark.out, wheel.out);

  const Outcome page = RunStarCompass(Birth({"report", "--html"}));
  EXPECT_EQ(page.status, 0);
  EXPECT_TRUE(page.out.starts_with("<!DOCTYPE html>\n"));
  EXPECT_NE(page.out.find("<svg"), std::string::npos);

  // The file is removed first, so the later comparison can only succeed on what this run's -o
  // wrote.
  const std::string file = ::testing::TempDir() + "picture_command_test.svg";
  std::remove(file.c_str());
  const Outcome written = RunStarCompass(Birth({"wheel", "-o", file}));
  EXPECT_EQ(written.status, 0);
  EXPECT_EQ(written.out, "");
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), wheel.out);
  std::remove(file.c_str());

  // A folder that does not exist is a write failure, status 1 with the system's error text, unlike
  // the usage errors below, which give status 2.
  const Outcome nowhere =
      RunStarCompass(Birth({"report", "--html", "--output", "/nonexistent/dir/x.html"}));
  EXPECT_EQ(nowhere.status, 1);
  EXPECT_EQ(nowhere.err,
            "starcompass: cannot write '/nonexistent/dir/x.html': No such file or directory\n");
}

// Each case must fail before anything is drawn: status 2, empty stdout, and stderr holding the
// message and the help hint.
TEST(PictureCommands, UsageErrors) {
  const struct {
    std::vector<std::string> head;
    std::string error;
  } cases[] = {
      {{"wheel", "--theme", "blue"}, "--theme: 'blue' is not 'light' or 'dark'"},
      {{"wheel", "--houses", "koch"}, "--houses: 'koch' is not 'placidus' or 'equal'"},
      {{"wheel", "-o", "a", "-o", "b"}, "option '--output' given twice"},
      {{"wheel", "--html"}, "unknown option '--html'"},
      {{"report", "--html", "--html"}, "option '--html' given twice"},
      {{"report", "--theme", "dark"},
       "'-o', '--theme' and '--houses' are for 'report --html' and 'wheel'"},
      {{"chart", "--theme", "dark"}, "unknown option '--theme'"},
      {{"wheel", "--output="}, "option '--output' needs a file name"},
  };
  for (const auto& c : cases) {
    const Outcome run = RunStarCompass(Birth(c.head));
    EXPECT_EQ(run.status, 2) << c.error;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "starcompass: " + c.error + "\nTry 'starcompass --help' for more information.\n");
  }
  // Called without Birth, only --zone is given, so the error must name '--time' as missing.
  const Outcome missing = RunStarCompass({"wheel", "--zone", "3"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("missing option '--time'"), std::string::npos);
  // Only the help words on stdout are checked, not the status.
  const Outcome help = RunStarCompass({"--help"});
  for (const char* word : {"wheel BIRTH", "report --html", "--theme", "--houses", "Alt+W"}) {
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
  }
}

}  // namespace
