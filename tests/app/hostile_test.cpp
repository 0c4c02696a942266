#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>

#include "app/app.h"
#include "console/console.h"
#include "report/report.h"

namespace {

// Field lengths of rows 13 to 20, as the form reads them.
constexpr int kFieldLengths[] = {1, 5, 2, 2, 5, 5, 6, 20};

// Random births typed into every field: the valid ones anywhere in range,
// the others any printable characters. A valid one must carry the program
// through the whole report to the closing question, which "n" answers; any
// other is either refused on the form, where Alt+X then ends the program,
// or, when it happens to be a birth after all, reported the same way.
std::vector<std::string> ValidFilling(std::mt19937& random) {
  const auto number = [&](int least, int most) {
    return std::uniform_int_distribution<int>(least, most)(random);
  };
  char text[8][24];
  std::snprintf(text[0], sizeof text[0], "%d", number(1, 9));
  std::snprintf(text[1], sizeof text[1], "%d.%02d", number(0, 23), number(0, 59));
  std::snprintf(text[2], sizeof text[2], "%d", number(1, 28));
  std::snprintf(text[3], sizeof text[3], "%d", number(1, 12));
  std::snprintf(text[4], sizeof text[4], "%04d", number(0, 9999));
  std::snprintf(text[5], sizeof text[5], "%d.%d", number(-89, 89), number(0, 9));
  std::snprintf(text[6], sizeof text[6], "%d.%02d", number(-179, 179), number(0, 99));
  std::snprintf(text[7], sizeof text[7], "Run %d", number(0, 999));
  return {std::begin(text), std::end(text)};
}

std::vector<std::string> HostileFilling(std::mt19937& random) {
  std::uniform_int_distribution<int> printable(32, 126), digitish(0, 3);
  const std::string numberish = "0123456789.-+ E";
  std::vector<std::string> fields;
  for (const int length : kFieldLengths) {
    std::string& field = fields.emplace_back();
    for (int i = 0; i < length; ++i) {
      // Mostly number-like characters, so that odd but plausible values
      // (huge, negative, fractional) are tried, not only letters.
      field += digitish(random) == 0
                   ? static_cast<char>(printable(random))
                   : numberish[static_cast<std::size_t>(printable(random)) % numberish.size()];
    }
  }
  return fields;
}

TEST(HostileInputTest, RandomFillingsAreReportedOrRefused) {
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(SC_LIBRARY_FILE).parent_path());
  std::mt19937 random(19760704);
  int reported = 0, refused = 0;
  for (int run = 0; run < 1000; ++run) {
    ResetConsole();
    shared = SharedBlock{};
    const bool valid = run % 2 == 0;
    std::vector<std::string> keys = {" ", " ", "h"};
    for (const std::string& field : valid ? ValidFilling(random) : HostileFilling(random)) {
      for (const char c : field) keys.emplace_back(1, c);
      keys.emplace_back("\r");
    }
    keys.push_back(ExtendedKey(kScanAltC));
    keys.push_back(ExtendedKey(kScanAltX));  // on the form: the end; in the report: any key
    for (int page = 0; page < 40; ++page) keys.emplace_back(" ");
    keys.emplace_back("n");
    keys.emplace_back("\r");
    ScriptedBackend script(keys);
    script.KeepSnapshots(false);
    SetConsoleBackend(&script);
    bool ended = false;
    try {
      Startup();
      ended = true;
    } catch (const InputEnded&) {
    }
    ASSERT_TRUE(ended) << "run " << run << " did not end by itself";
    ASSERT_EQ(shared.quitFlag, 1) << "run " << run;
    // Only an accepted form fills the birth data: its month is never 0.
    const bool accepted = shared.birth.month != 0;
    EXPECT_TRUE(accepted || !valid) << "run " << run << " was refused";
    (accepted ? reported : refused) += 1;
  }
  EXPECT_GE(reported, 500);
  EXPECT_GT(refused, 400);
  SetConsoleBackend(nullptr);
  std::filesystem::current_path(previous);
}

}  // namespace
