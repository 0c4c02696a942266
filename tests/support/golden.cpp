/*
 * Checks a screen's 25-row text against a stored file named after the case. When SC_UPDATE_GOLDEN
 * is exactly "1", the file is rewritten instead. An empty result means a match; any other result
 * is the failure message.
 */
#include "support/golden.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Line(const std::string& text, int index) {
  std::istringstream in(text);
  std::string line;
  for (int i = 0; i <= index && std::getline(in, line); ++i) {
  }
  return line;
}

}  // namespace

std::string CompareWithGolden(const std::string& name, const ScreenModel& screen) {
  const std::filesystem::path path = std::filesystem::path(SC_GOLDEN_DIR) / (name + ".txt");
  // The trailing newline is added because the stored file ends with one.
  const std::string actual = ScreenText(screen, 25) + "\n";
  const char* update = std::getenv("SC_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << actual;
    return "";
  }
  if (!std::filesystem::exists(path)) return "no golden file " + path.string();
  const std::string expected = ReadFile(path);
  if (expected == actual) return "";
  // Only the first differing row is reported, with both versions and the whole actual screen.
  for (int row = 0; row < 25; ++row) {
    const std::string want = Line(expected, row), got = Line(actual, row);
    if (want != got) {
      return name + ": row " + std::to_string(row + 1) + " differs\n  want |" + want +
             "|\n  got  |" + got + "|\n(whole screen:\n" + actual + ")";
    }
  }
  // Reached when all 25 rows agree but the texts still differ, as when one has extra lines.
  return name + ": differs after row 25";
}
