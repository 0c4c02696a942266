// slbtool: builds a screen library from screen sources, lists a library,
// shows one of its screens in the terminal and extracts a screen back to
// its source form.
//
//   slbtool build OUT.slb SOURCE.scr...
//   slbtool list LIBRARY
//   slbtool show LIBRARY NAME
//   slbtool extract LIBRARY NAME
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "screenlib/screenlib.h"

namespace {

constexpr const char* kUsage =
    "usage: slbtool build OUT.slb SOURCE.scr...   build a library from screen sources\n"
    "       slbtool list LIBRARY                  list the screens of a library\n"
    "       slbtool show LIBRARY NAME             draw a screen in the terminal\n"
    "       slbtool extract LIBRARY NAME          write a screen's source to stdout\n";

bool ReadWholeFile(const std::string& name, std::string& text) {
  std::ifstream in(name, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

int Build(const std::string& output, int sourceCount, char** sources) {
  std::vector<ScreenSource> screens;
  for (int i = 0; i < sourceCount; ++i) {
    std::string text, error;
    ScreenSource screen;
    if (!ReadWholeFile(sources[i], text)) {
      std::cerr << "slbtool: cannot read " << sources[i] << "\n";
      return 1;
    }
    if (!ParseScreenSource(text, screen, error)) {
      std::cerr << sources[i] << ": " << error << "\n";
      return 1;
    }
    screens.push_back(screen);
  }
  std::string bytes, error;
  if (!BuildLibraryFile(screens, bytes, error)) {
    std::cerr << "slbtool: " << error << "\n";
    return 1;
  }
  std::ofstream out(output, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) {
    std::cerr << "slbtool: cannot write " << output << "\n";
    return 1;
  }
  return 0;
}

// Loads a library as the program does; false with a message when it is none.
bool Load(const std::string& name, LibraryArray& array) {
  array.assign(static_cast<std::size_t>(LibraryWordCount(name)) + 1, 0);
  int status = kStatusNotLoaded;
  LoadLibrary(name, array, status);
  if (status != kStatusLoaded) std::cerr << "slbtool: " << name << " is not a screen library\n";
  return status == kStatusLoaded;
}

// A name as stored, with every byte that is not printable ASCII shown as
// "?": a damaged index must not send control codes to the terminal.
std::string PrintableName(const LibraryArray& array, int entry) {
  std::string name = StoredScreenName(array, entry);
  for (char& c : name) {
    if (c < ' ' || c > '~') c = '?';
  }
  return name;
}

int List(const std::string& library) {
  LibraryArray array;
  if (!Load(library, array)) return 1;
  std::printf("%d screens in %s (%zu words)\n", array[0], library.c_str(), array.size() - 1);
  std::printf("  #  name      rows   cols   effect  design rows  record\n");
  for (int entry = 1; entry <= array[0]; ++entry) {
    const std::size_t first = static_cast<std::size_t>(kIndexEntryWords) * entry;
    if (first + kIndexEntryWords > array.size()) {
      std::printf("%3d  (the index runs past the end of the library)\n", entry);
      break;
    }
    ScreenSource screen;
    if (!ExtractScreen(array, entry, screen)) {
      std::printf("%3d  %-8s  unusable record at %d\n", entry, PrintableName(array, entry).c_str(),
                  array[first]);
      continue;
    }
    const ScreenWindow& w = screen.window;
    std::printf("%3d  %-8s  %2d-%-2d  %2d-%-2d  %6d  %11d  %6d\n", entry, screen.name.c_str(), w.r1,
                w.r2, w.c1, w.c2, screen.effectCode, screen.designRows, array[first]);
  }
  return 0;
}

// Index entry of a screen name as the program asks for it.
int FindEntry(const LibraryArray& array, const std::string& name) {
  const std::size_t first = name.find_first_not_of(' ');
  std::string wanted =
      first == std::string::npos ? "" : name.substr(first, name.find_last_not_of(' ') - first + 1);
  for (char& c : wanted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const int entry = FindScreen(wanted, array);
  if (entry == 0) std::cerr << "slbtool: no screen named " << name << "\n";
  return entry;
}

// One screen row as UTF-8 text with ANSI colours.
std::string AnsiRow(const ScreenModel& screen, int row) {
  static constexpr int kAnsiOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // PC colour -> ANSI
  std::string out;
  int attribute = -1;
  for (int column = 1; column <= kScreenColumns; ++column) {
    const Cell cell = screen.At(row, column);
    if (cell.attr != attribute) {
      attribute = cell.attr;
      const int foreground = attribute & 15, background = (attribute >> 4) & 7;
      out += "\x1b[0;";
      if (attribute & 0x80) out += "5;";
      out += std::to_string((foreground < 8 ? 30 : 90) + kAnsiOrder[foreground & 7]) + ";" +
             std::to_string(40 + kAnsiOrder[background]) + "m";
    }
    out += Cp437ToUtf8(std::string(1, static_cast<char>(cell.ch)));
  }
  return out + "\x1b[0m\n";
}

// Draws the screen as the program shows it (effect and shadow included) on
// a cleared screen of grey on black, then prints it.
int Show(const std::string& library, const std::string& name) {
  LibraryArray array;
  if (!Load(library, array) || FindEntry(array, name) == 0) return 1;
  ScriptedBackend backend;
  SetConsoleBackend(&backend);
  ResetConsole();
  std::string screenName = name;
  int displayOptions = 0, status = 0;
  DisplayScreen(screenName, array, 0, displayOptions, status);
  SetConsoleBackend(nullptr);
  if (status != kStatusShown) {
    std::cerr << "slbtool: " << name << " cannot be shown (status " << status << ")\n";
    return 1;
  }
  for (int row = 1; row <= ScreenRows(); ++row) std::cout << AnsiRow(Screen(), row);
  return 0;
}

int Extract(const std::string& library, const std::string& name) {
  LibraryArray array;
  if (!Load(library, array)) return 1;
  const int entry = FindEntry(array, name);
  ScreenSource screen;
  if (entry == 0) return 1;
  if (!ExtractScreen(array, entry, screen)) {
    std::cerr << "slbtool: the record of " << name << " is unusable\n";
    return 1;
  }
  std::cout << FormatScreenSource(screen);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "build" && argc >= 4) return Build(argv[2], argc - 3, argv + 3);
  if (command == "list" && argc == 3) return List(argv[2]);
  if (command == "show" && argc == 4) return Show(argv[2], argv[3]);
  if (command == "extract" && argc == 4) return Extract(argv[2], argv[3]);
  std::cerr << kUsage;
  return 2;
}
