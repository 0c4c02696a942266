// Finding, sizing and loading the screen library file; finding a screen in it.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "screenlib/screenlib.h"

namespace fs = std::filesystem;

namespace {

// A file name without "." (in its last path part) gets the extension ".QSL".
std::string LibraryFileName(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  if (name.find('.', nameStart) != std::string::npos) return name;
  return name + ".QSL";
}

// The length of a regular file, or -1 when there is none by that name.
std::intmax_t FileLength(const std::string& name) {
  std::error_code error;
  if (!fs::is_regular_file(name, error)) return -1;
  const std::uintmax_t length = fs::file_size(name, error);
  if (error) return -1;
  return static_cast<std::intmax_t>(length);
}

// The upper array index a file of this length fills: (length - 8) / 2.
std::intmax_t UpperIndex(std::intmax_t fileLength) {
  return fileLength < 8 ? 0 : (fileLength - 8) / 2;
}

// A file whose data after the header exceed 65,535 bytes is no library:
// its word count would not fit the 16-bit count word.
bool TooLong(std::intmax_t fileLength) {
  return fileLength - kLibraryHeaderBytes > kLibraryMaxDataBytes;
}

bool ReadFileBytes(const std::string& name, std::vector<unsigned char>& bytes) {
  std::FILE* file = std::fopen(name.c_str(), "rb");
  if (file == nullptr) return false;
  const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  return got == bytes.size();
}

// Byte j (0 to 7) of the name of index entry `entry`; the caller has made
// sure the entry lies inside the array.
int NameByte(const LibraryArray& array, int entry, int j) {
  const std::uint16_t word = array[static_cast<std::size_t>(kIndexEntryWords) * entry + 3 + j / 2];
  return j % 2 == 0 ? word & 0xFF : word >> 8;
}

bool EntryInside(const LibraryArray& array, int entry) {
  return entry >= 1 && static_cast<std::size_t>(kIndexEntryWords) * (entry + 1) <= array.size();
}

}  // namespace

std::vector<std::string> LibraryFolders(const std::string& dataDirectory) {
  std::vector<std::string> folders;
  const auto add = [&folders](const fs::path& folder) {
    const std::string normal = folder.lexically_normal().string();
    if (std::find(folders.begin(), folders.end(), normal) == folders.end())
      folders.push_back(normal);
  };
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (!error && executable.has_parent_path()) {
    const fs::path programFolder = executable.parent_path();
    add(programFolder.parent_path() / "share" / "starcompass");
    add(programFolder);
  }
  if (!dataDirectory.empty()) add(dataDirectory);
  folders.emplace_back();  // the current folder
  return folders;
}

std::string LocateLibrary(const std::string& name, const std::string& dataDirectory) {
  for (const std::string& folder : LibraryFolders(dataDirectory)) {
    const std::string place = folder.empty() ? name : (fs::path(folder) / name).string();
    if (FileLength(LibraryFileName(place)) >= 0) return place;
  }
  return name;
}

int LibraryWordCount(const std::string& name) {
  const std::intmax_t length = FileLength(LibraryFileName(name));
  if (length < 0 || TooLong(length)) return 0;
  return static_cast<int>(UpperIndex(length));
}

void LoadLibrary(const std::string& name, LibraryArray& array, int& status) {
  status = kStatusNotLoaded;
  const std::string fileName = LibraryFileName(name);
  const std::intmax_t length = FileLength(fileName);
  if (length < 0 || TooLong(length)) return;
  const std::intmax_t n = UpperIndex(length);
  if (n < 2 || array.empty() || static_cast<std::intmax_t>(array.size()) - 1 < n) return;

  std::vector<unsigned char> bytes(static_cast<std::size_t>(length));
  if (!ReadFileBytes(fileName, bytes)) return;
  const unsigned char* data = bytes.data() + kLibraryHeaderBytes;
  const std::size_t dataBytes = bytes.size() - kLibraryHeaderBytes;
  if ((data[2] | data[3] << 8) != kLibraryMark) return;

  // Everything after the header, the trailing byte too, goes in from index
  // 0 on; an odd last byte fills only the low half of its word.
  for (std::size_t k = 0; k < dataBytes; ++k) {
    std::uint16_t& word = array[k / 2];
    word = k % 2 == 0 ? static_cast<std::uint16_t>((word & 0xFF00) | data[k])
                      : static_cast<std::uint16_t>((word & 0x00FF) | data[k] << 8);
  }
  status = kStatusLoaded;
}

std::string StoredScreenName(const LibraryArray& array, int entry) {
  std::string name;
  if (!EntryInside(array, entry)) return name;
  for (int j = 0; j < kScreenNameBytes && NameByte(array, entry, j) != 0; ++j) {
    name += static_cast<char>(NameByte(array, entry, j));
  }
  return name;
}

int FindScreen(std::string_view name, const LibraryArray& array) {
  if (array.empty()) return 0;
  const int count = array[0];
  for (int entry = 1; entry <= count; ++entry) {
    if (!EntryInside(array, entry)) return 0;  // the index runs past the array
    bool matches = true;
    for (int j = 0; j < kScreenNameBytes && matches; ++j) {
      const int stored = NameByte(array, entry, j);
      const int wanted =
          j < static_cast<int>(name.size()) ? static_cast<unsigned char>(name[j]) : 0;
      if (stored == 0 && wanted == ' ') break;
      matches = stored == wanted;
    }
    if (matches) return entry;
  }
  return 0;
}
