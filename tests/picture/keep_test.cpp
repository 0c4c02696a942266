// Alt+W's file: a safe name made of the birth, a new file each time (never
// over one that exists), the place said in one prompt line, a failure said
// as plainly.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "app/app.h"
#include "support/birth.h"

namespace {

BirthData Named(std::string name) { return Birth(3, 10, 30, 4, 7, 1976, 40, 75, std::move(name)); }

// Runs in a folder of its own, made the current folder.
class KeepReport : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    // A folder of each test's own: ctest runs the tests of this file at once.
    std::string name =
        (std::filesystem::path(::testing::TempDir()) / "keep_report_XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    folder_ = name;
    std::filesystem::current_path(folder_);
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path previous_, folder_;
};

TEST_F(KeepReport, FileNamesAreSafe) {
  const struct {
    std::string name;
    int attempt;
    std::string file;
  } cases[] = {
      {"Independence Day", 1, "starcompass-Independence-Day-1976-07-04.html"},
      {"Independence Day", 3, "starcompass-Independence-Day-1976-07-04-3.html"},
      {"", 1, "starcompass-1976-07-04.html"},
      {"../../etc/passwd", 1, "starcompass-etc-passwd-1976-07-04.html"},
      {"-rf /*", 1, "starcompass-rf-1976-07-04.html"},
      {"Jos\x82 M\x81ller", 1, "starcompass-Jos-M-ller-1976-07-04.html"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReportFileName(Named(c.name), c.attempt), c.file);
}

TEST_F(KeepReport, WritesANewFileEachTimeAndSaysWhere) {
  const BirthData birth = Named("Independence Day");
  const ChartRecord chart = computeChart(birth);
  std::ofstream("starcompass-Independence-Day-1976-07-04.html") << "someone else's";
  const std::string said = KeepReportFile(birth, chart);
  EXPECT_LE(said.size(), 79u);
  EXPECT_NE(said.find("starcompass-Independence-Day-1976-07-04-2.html"), std::string::npos) << said;
  EXPECT_NE(said.find("The report is in "), std::string::npos) << said;
  std::ifstream kept("starcompass-Independence-Day-1976-07-04-2.html");
  std::stringstream text;
  text << kept.rdbuf();
  EXPECT_TRUE(text.str().starts_with("<!DOCTYPE html>")) << text.str().substr(0, 40);
  EXPECT_NE(text.str().find("<svg"), std::string::npos);
  std::ifstream other("starcompass-Independence-Day-1976-07-04.html");
  std::string first;
  std::getline(other, first);
  EXPECT_EQ(first, "someone else's");
  EXPECT_NE(KeepReportFile(birth, chart).find("-3.html"), std::string::npos);
}

TEST_F(KeepReport, SaysWhyWhenItCannotWrite) {
  std::filesystem::create_directories("gone");
  std::filesystem::current_path("gone");
  std::filesystem::remove(folder_ / "gone");  // the current folder no longer exists
  const BirthData birth = Named("X");
  const std::string said = KeepReportFile(birth, computeChart(birth));
  EXPECT_TRUE(said.starts_with(" Cannot write starcompass-X-1976-07-04.html: ")) << said;
  EXPECT_LE(said.size(), 79u);
}

}  // namespace
