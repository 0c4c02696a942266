// Fuzz target: a screen library file from outside. Loads it as the program
// does, finds and shows every screen its index names (with the effect and
// shadow the entry asks for), decodes records from arbitrary starts, and
// extracts screens back to source form. Nothing may read or write outside
// an array, crash or hang, and an extracted screen must read back as itself.
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "screenlib/screenlib.h"

namespace {

const std::string& ScratchFile() {
  static const std::string name = "/tmp/fuzz_library_" + std::to_string(::getpid()) + ".slb";
  return name;
}

bool WriteFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(name.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(data, 1, size, file) == size;
  return std::fclose(file) == 0 && written;
}

// The words after the header as they are, whether or not the file would load.
LibraryArray RawArray(const std::uint8_t* data, std::size_t size) {
  LibraryArray array(size < 8 ? 1 : (size - 8) / 2 + 1, 0);
  for (std::size_t k = kLibraryHeaderBytes;
       k < size && (k - kLibraryHeaderBytes) / 2 < array.size(); ++k) {
    array[(k - kLibraryHeaderBytes) / 2] |=
        static_cast<std::uint16_t>(data[k] << ((k - kLibraryHeaderBytes) % 2 * 8));
  }
  return array;
}

void Exercise(const LibraryArray& array, std::uint8_t control) {
  static const int kOptions[] = {0, -1, -2, -3};
  ScriptedBackend backend({}, control & 1 ? 50 : (control & 2 ? 43 : 25));
  SetConsoleBackend(&backend);
  ResetConsole();
  int displayOptions = kOptions[(control >> 2) & 3];

  const int count = array.empty() ? 0 : array[0];
  for (int entry = 1; entry <= count && entry <= 4; ++entry) {
    if (static_cast<std::size_t>(entry + 1) * kIndexEntryWords > array.size()) break;
    std::string name = StoredScreenName(array, entry);
    int status = 0;
    DisplayScreen(name, array, 0, displayOptions, status);
    if (status < 0 || status > 2) std::abort();

    ScreenSource screen;
    if (ExtractScreen(array, entry, screen)) {
      ScreenSource readBack;
      std::string error;
      std::string storedName = screen.name;  // the source form stores names in upper case
      for (char& c : storedName) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      const bool readable =
          screen.effectCode <= 11 &&
          (screen.designRows == 25 || screen.designRows == 43 || screen.designRows == 50);
      const bool parsed = ParseScreenSource(FormatScreenSource(screen), readBack, error);
      if (parsed != readable) std::abort();
      if (parsed && (readBack.cells != screen.cells || readBack.name != storedName)) {
        std::abort();  // a screen must read back as itself
      }
    }
  }
  // Records from starts the index does not name; two of them shown with
  // an effect chosen by the input.
  for (std::size_t k = 0; k < array.size() && k < 8; ++k) {
    CellImage image(kMaxScreenRows);
    DecodeScreenRecord(array, array[k], image);
    if (k < 2) ShowScreenRecord(array, array[k], 0, static_cast<int>((control >> 4) + k) % 13);
  }
  FindScreen("INPUT2", array);
  SetConsoleBackend(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!WriteFile(ScratchFile(), data, size)) return 0;
  LibraryArray array(static_cast<std::size_t>(LibraryWordCount(ScratchFile())) + 1, 0);
  int status = 0;
  LoadLibrary(ScratchFile(), array, status);
  if (status != kStatusLoaded && status != kStatusNotLoaded) std::abort();
  const std::uint8_t control = size > 0 ? data[0] : 0;  // a header byte: the program skips it
  Exercise(status == kStatusLoaded ? array : RawArray(data, size), control);
  return 0;
}
