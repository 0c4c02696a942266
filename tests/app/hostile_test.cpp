#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "app/app.h"
#include "report/report.h"
#include "console/console.h"

namespace {

// Field lengths of rows 13 to 20, as the form reads them.
constexpr int kFieldLengths[] = {1, 5, 2, 2, 5, 5, 6, 20};

// Any printable characters in every field: each filling must carry the
// program through the whole report to the closing question, which "n"
// answers, so the program ends by itself.
TEST(HostileInputTest, RandomFillingsReachTheClosingQuestion) {
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(SC_LIBRARY_FILE).parent_path());
  std::mt19937 random(19760704);
  std::uniform_int_distribution<int> printable(32, 126), digitish(0, 3);
  const std::string numberish = "0123456789.-+ E";
  for (int run = 0; run < 1000; ++run) {
    ResetConsole();
    shared = SharedBlock{};
    std::vector<std::string> keys = {" ", " ", "h"};
    for (const int length : kFieldLengths) {
      for (int i = 0; i < length; ++i) {
        // Mostly number-like characters, so that odd but plausible values
        // (huge, negative, fractional) reach the engine, not only zeros.
        const char c = digitish(random) == 0
                           ? static_cast<char>(printable(random))
                           : numberish[static_cast<std::size_t>(printable(random)) % numberish.size()];
        keys.emplace_back(1, c);
      }
      keys.emplace_back("\r");
    }
    keys.push_back(ExtendedKey(kScanAltC));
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
    ASSERT_TRUE(ended) << "run " << run << " did not reach the closing question";
    ASSERT_EQ(shared.quitFlag, 1) << "run " << run;
  }
  SetConsoleBackend(nullptr);
  std::filesystem::current_path(previous);
}

}  // namespace
