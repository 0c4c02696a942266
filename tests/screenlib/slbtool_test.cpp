// The library tool as a user runs it: list and extract on a built library.
#include <cstdio>

#include "library_fixtures.h"

namespace {

// Runs the tool built beside the screen library; its standard output.
std::string RunTool(const std::string& arguments) {
  const std::string tool =
      (std::filesystem::path(SC_LIBRARY_FILE).parent_path() / "slbtool").string();
  std::FILE* pipe = ::popen((tool + " " + arguments + " 2>/dev/null").c_str(), "r");
  std::string out;
  if (pipe == nullptr) return out;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    out.append(buffer, got);
  ::pclose(pipe);
  return out;
}

TEST(SlbtoolTest, ListNamesEveryEntryEvenOneWhoseRecordIsUnusable) {
  ScratchDirectory dir;
  std::string bytes, error;
  ASSERT_TRUE(
      BuildLibraryFile({MakeScreen("GOOD", {2, 3, 4, 9}, 4,
                                   [](int, int) {
                                     return Cell{'g', 0x1E};
                                   }),
                        MakeScreen("BROKEN", {1, 1, 1, 1}, 0, [](int, int) { return Cell{}; })},
                       bytes, error))
      << error;
  // The second entry's start now points past the end of the library, and
  // its name begins with an escape code, which the listing must not send.
  const std::size_t startByte = kLibraryHeaderBytes + 2 * 2 * kIndexEntryWords;
  bytes[startByte] = '\xFF';
  bytes[startByte + 1] = '\x7F';
  bytes[startByte + 6] = '\x1B';
  const std::string file = dir.Write("lib.slb", bytes);
  const std::string listing = RunTool("list " + file);
  EXPECT_NE(listing.find("  1  GOOD       2-4    3-9        4           25"), std::string::npos)
      << listing;
  EXPECT_NE(listing.find("  2  ?ROKEN    unusable record at 32767"), std::string::npos) << listing;
  EXPECT_EQ(listing.find('\x1B'), std::string::npos);
}

TEST(SlbtoolTest, ExtractGivesBackTheShippedSource) {
  std::ifstream in(std::filesystem::path(SC_SOURCE_DIR) / "screens" / "title2.scr",
                   std::ios::binary);
  const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(RunTool(std::string("extract ") + SC_LIBRARY_FILE + " ' title2 '"), source);
  EXPECT_EQ(RunTool(std::string("extract ") + SC_LIBRARY_FILE + " NOSUCH"), "");
}

}  // namespace
