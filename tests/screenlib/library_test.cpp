// Sizing, loading and locating the library file; finding a screen by name.
#include <unistd.h>

#include <algorithm>

#include "library_fixtures.h"

namespace {

// Prefills each array so a failed load that wrote any word would show.
constexpr std::uint16_t kUntouched = 0xBEEF;

// A file of the given data words after a 7-byte header, with the trailing byte.
std::string FileOfWords(const std::vector<std::uint16_t>& words, char trailing = '\x1A') {
  std::string bytes = "HEADER!";
  for (const std::uint16_t w : words) {
    bytes += static_cast<char>(w & 0xFF);
    bytes += static_cast<char>(w >> 8);
  }
  return bytes + trailing;
}

// One file with the word count and load status expected for it.
struct LoadCase {
  const char* what;
  std::string bytes;
  int extraWords;  // array size beyond the word count the file asks for
  int wordCount;   // LibraryWordCount
  int status;      // LoadLibrary
};

TEST(LoadLibraryTest, StatusAndArrayForEachKindOfFile) {
  const LoadCase cases[] = {
      {"twelve bytes: two data words, the smallest library", FileOfWords({0, 26}), 0, 2, 0},
      {"eleven bytes: fewer than two data words", std::string("HEADER!\0\0\x1A\0", 11), 0, 1, -1},
      {"empty file", "", 0, 0, -1},
      {"wrong library mark", FileOfWords({0, 27}), 0, 2, -1},
      {"array one word too small", FileOfWords({0, 26, 5}), -1, 3, -1},
      {"a larger array is fine", FileOfWords({0, 26, 5}), 10, 3, 0},
      {"data beyond 65,535 bytes", FileOfWords(std::vector<std::uint16_t>(32768, 26)), 0, 0, -1},
      {"data of exactly 65,535 bytes", FileOfWords([] {
         std::vector<std::uint16_t> w(32767, 0);
         w[1] = 26;
         return w;
       }()),
       0, 32767, 0},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDirectory dir;
    const std::string file = dir.Write("lib.slb", c.bytes);
    EXPECT_EQ(LibraryWordCount(file), c.wordCount);
    // The array needs n+1 words, indices 0 to n. extraWords moves that up or down.
    LibraryArray array(static_cast<std::size_t>(std::max(0, c.wordCount + 1 + c.extraWords)),
                       kUntouched);
    int status = 99;
    LoadLibrary(file, array, status);
    EXPECT_EQ(status, c.status);
    // A failed load leaves every word at kUntouched; a successful one leaves the mark in word 1.
    if (c.status != 0) {
      EXPECT_TRUE(
          std::all_of(array.begin(), array.end(), [](std::uint16_t w) { return w == kUntouched; }));
    } else {
      EXPECT_EQ(array[1], 26);
    }
  }
}

// A missing file and a directory of the same name both count 0 words and load nothing.
TEST(LoadLibraryTest, MissingFileOrDirectoryLoadsNothing) {
  ScratchDirectory dir;
  std::filesystem::create_directory(dir.path() / "dir.slb");
  for (const std::string& name :
       {(dir.path() / "none.slb").string(), (dir.path() / "dir.slb").string()}) {
    EXPECT_EQ(LibraryWordCount(name), 0);
    LibraryArray array(1, 0);
    int status = 0;
    LoadLibrary(name, array, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(array, LibraryArray(1, 0));
  }
}

TEST(LoadLibraryTest, EverythingAfterTheHeaderLoadsTheTrailingByteToo) {
  ScratchDirectory dir;
  // Even data length: the trailing byte fills the low half of word n.
  const std::string file = dir.Write("lib.slb", FileOfWords({1, 26, 0x1234}, '\x5A'));
  LibraryArray array(static_cast<std::size_t>(LibraryWordCount(file)) + 1, 0xAB00);
  int status = -1;
  LoadLibrary(file, array, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(array, (LibraryArray{1, 26, 0x1234, 0xAB5A}));
}

TEST(LoadLibraryTest, NameWithoutDotGetsTheDefaultExtension) {
  ScratchDirectory dir;
  dir.Write("SCREENS.QSL", FileOfWords({0, 26}));
  const std::string name = (dir.path() / "SCREENS").string();
  EXPECT_EQ(LibraryWordCount(name), 2);
  LibraryArray array(3, 0);
  int status = -1;
  LoadLibrary(name, array, status);
  EXPECT_EQ(status, 0);
}

// Every place is tried in turn: each file written makes an earlier place
// win, from the current folder (last) to the installed share folder beside
// the program's bin folder (first).
TEST(LocateLibraryTest, InstalledShareFolderThenProgramFolderThenDataFolderThenCurrentFolder) {
  namespace fs = std::filesystem;
  ScratchDirectory cwd, data;
  // The working folder is restored at the end, before the scratch folders are removed.
  const auto previous = fs::current_path();
  fs::current_path(cwd.path());
  const std::string name = "locate_" + std::to_string(::getpid()) + ".slb";
  const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path share = programFolder.parent_path() / "share" / "starcompass";
  // The share folder lies outside any scratch folder. It is removed afterwards only if this test
  // created it.
  const bool shareExisted = fs::exists(share);

  // The last entry is the current folder, listed as an empty prefix.
  EXPECT_EQ(
      LibraryFolders(data.path().string()),
      (std::vector<std::string>{share.string(), programFolder.string(), data.path().string(), ""}));
  EXPECT_EQ(LibraryFolders(share.string()).size(), 3u) << "a folder is listed once";

  EXPECT_EQ(LocateLibrary(name, data.path().string()), name) << "found nowhere: the name itself";
  cwd.Write(name, "x");
  // Found only in the current folder, the name still comes back bare: the empty folder entry adds
  // nothing to it.
  EXPECT_EQ(LocateLibrary(name, data.path().string()), name);
  data.Write(name, "x");
  EXPECT_EQ(LocateLibrary(name, data.path().string()), (data.path() / name).string());
  std::ofstream(programFolder / name) << "x";
  EXPECT_EQ(LocateLibrary(name, data.path().string()), (programFolder / name).string());
  fs::create_directories(share);
  std::ofstream(share / name) << "x";
  EXPECT_EQ(LocateLibrary(name, data.path().string()), (share / name).string());

  fs::remove(programFolder / name);
  fs::remove(share / name);
  if (!shareExisted) {
    // Removing a folder that is not empty fails into this error_code instead of throwing.
    std::error_code notEmpty;  // another run may use them still
    fs::remove(share, notEmpty);
    fs::remove(share.parent_path(), notEmpty);
  }
  fs::current_path(previous);
}

// FindScreen gives the 1-based index entry, or 0 when none matches. Matching is case-sensitive
// ("ab" fails), and a shorter request fails unless the stored name ends where the request does.
TEST(FindScreenTest, NamesMatchAsStoredUpToEightCharacters) {
  const LibraryArray array = BuildArray({
      MakeScreen("AB", {1, 1, 1, 1}, 0, [](int, int) { return Cell{}; }),
      MakeScreen("TITLE2", {1, 1, 1, 1}, 0, [](int, int) { return Cell{}; }),
      MakeScreen("ABCDEFGH", {1, 1, 1, 1}, 0, [](int, int) { return Cell{}; }),
  });
  const struct {
    const char* request;
    int entry;
  } cases[] = {
      // A blank where the stored name ends matches; characters after the
      // eighth are not compared.
      {"AB", 1},     {"AB ", 1},   {"ab", 0},       {"ABC", 0},        {"A", 0},       {"", 0},
      {"TITLE2", 2}, {"TITLE", 0}, {"ABCDEFGH", 3}, {"ABCDEFGHIJ", 3}, {"ABCDEFG", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindScreen(c.request, array), c.entry) << '"' << c.request << '"';
}

TEST(FindScreenTest, AnIndexLongerThanTheArrayIsReadOnlyAsFarAsItGoes) {
  LibraryArray array = OneScreenArray({Word(1, 1), Word(1, 1), 0x0741}, 0, 25, "AB");
  // The entry count claims 65535 entries, but lookup stops at the array's end and still finds
  // entry 1.
  array[0] = 0xFFFF;
  EXPECT_EQ(FindScreen("AB", array), 1);
  EXPECT_EQ(FindScreen("XY", array), 0);
  EXPECT_EQ(FindScreen("AB", LibraryArray{}), 0);
  // A one-word array whose count says five entries holds no entry to match.
  EXPECT_EQ(FindScreen("AB", LibraryArray{5}), 0);
}

}  // namespace
