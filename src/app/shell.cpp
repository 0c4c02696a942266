// Program shell: start-up, the main menu loop, the horoscope path and the end.
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "app/app.h"
#include "console/console.h"
#include "info/info.h"
#include "report/report.h"
#include "screenlib/screenlib.h"

#ifndef SC_DATA_DIR
#define SC_DATA_DIR "/usr/local/share/starcompass"
#endif

namespace {

constexpr const char* kLibraryName = "starcmp1.slb";
constexpr const char* kClosingLine = " Thank you for using Orrery House software.";

// The screen library, loaded once at start-up and kept for the whole run,
// and the words handed to every screen display.
struct ShellState {
  std::vector<std::uint16_t> library;
  int displayStatus = 0;
  int displayOptions = 0;      // never set here: each display leaves its own value
  int attributeMode = 0;       // cells shown as stored
  bool ended = false;          // EndProgram has run
  std::string libraryProblem;  // why the pictures stayed blank, for stderr at the end
  std::string libraryNotice;   // the same in one line, at the foot of the first screens
} shell;

void ShowScreen(const char* name) {
  std::string screenName = name;
  DisplayScreen(screenName, shell.library, shell.attributeMode, shell.displayOptions,
                shell.displayStatus);
}

// clang-format off
constexpr const char* kMenuRows[] = {
    "",
    nullptr,  // row 2: the title at column 20
    "",
    "                          Orrery House Software, Inc.",
    "                    Copyright (c) 1987 -- All rights reserved",
    "             2140 Meridian Lane, Greenfield, Vermont 05301  U.S.A.",
    "",
    "     StarCompass I will accurately calculate the celestial conditions",
    "     for a given birthdate and then display a horoscope with the configuration",
    "     of the skies according to astrological principles. The output also",
    "     includes the astronomical data generated and an astrological reading",
    "     for the subject. ",
    "",
    "           Press:   ",
    "                     H for Natal Horoscope ",
    "",
    "                     B for Astrology Background",
    "                     G for Astrology Glossary",
    "                     L for Latitude & Longitude Table ",
    "                     N for Note about Latitude & Longitude",
    "",
    "                     X to Exit the Program ",
};
// clang-format on

void DrawMenu() {
  SetColor(14, 1);
  ClearScreen();
  for (const char* row : kMenuRows) {
    if (row == nullptr) {
      TabTo(20);
      WriteTextLine("  **   StarCompass I  ***");
    } else {
      WriteTextLine(row);
    }
  }
  SetCursorVisible(false);
}

// What the user is told, once the terminal is restored, when the screen
// library did not load: the file that is no library, or every place it was
// looked for.
std::string LibraryProblem(const std::string& libraryFile) {
  std::error_code error;
  if (std::filesystem::exists(libraryFile, error)) {
    return "starcompass: " + libraryFile + " is not a screen library;" +
           " the pictures were left blank.\n";
  }
  std::string text = std::string("starcompass: ") + kLibraryName +
                     " not found; the pictures were left blank. Looked in:\n";
  for (const std::string& folder : LibraryFolders(SC_DATA_DIR)) {
    if (folder.empty()) {
      text += "  " + std::filesystem::current_path(error).string() + " (the current folder)\n";
    } else {
      text += "  " + folder + "\n";
    }
  }
  return text;
}

// The library's problem in one line for the foot of the screen: the file
// that is no library, or the places looked in, as many as fit (all of them
// are listed on stderr at the end).
std::string LibraryNotice(const std::string& libraryFile) {
  constexpr std::size_t kWidth = kScreenColumns - 1;
  std::error_code error;
  if (std::filesystem::exists(libraryFile, error)) {
    return (libraryFile + " is not a screen library; the pictures are blank").substr(0, kWidth);
  }
  const std::vector<std::string> folders = LibraryFolders(SC_DATA_DIR);
  std::string notice = std::string(kLibraryName) + " not found in";
  for (std::size_t i = 0; i < folders.size(); ++i) {
    const std::string place = folders[i].empty() ? "the current folder" : folders[i];
    const std::string more = " and " + std::to_string(folders.size() - i - 1) + " more";
    const bool last = i + 1 == folders.size();
    const std::string next = (i == 0 ? " " : ", ") + place;
    if (notice.size() + next.size() + (last ? 0 : more.size()) > kWidth) {
      return notice + (i == 0 ? " " + std::to_string(folders.size()) +
                                    " folders, listed when the program ends"
                              : " and " + std::to_string(folders.size() - i) + " more");
    }
    notice += next;
  }
  return notice;
}

// A screen of the library, with the notice at its foot when there is none.
void ShowFirstScreen(const char* name) {
  ShowScreen(name);
  if (shell.libraryNotice.empty()) return;
  SetColor(7, 0);
  MoveCursor(ScreenRows(), 1);
  WriteText(Utf8ToCp437(shell.libraryNotice));
}

}  // namespace

void Startup() {
  ClearScreen();
  SetCursorVisible(false);  // shown only where the user types
  const std::string libraryFile = LocateLibrary(kLibraryName, SC_DATA_DIR);
  const int words = LibraryWordCount(libraryFile);
  shell.library.assign(static_cast<std::size_t>(words) + 1, 0);
  LoadLibrary(libraryFile, shell.library, shell.displayStatus);
  const bool loaded = shell.displayStatus == kStatusLoaded;
  shell.libraryProblem = loaded ? std::string() : LibraryProblem(libraryFile);
  shell.libraryNotice = loaded ? std::string() : LibraryNotice(libraryFile);
  ShowFirstScreen("orrybdg2");
  WaitKey();
  ClearScreen();
  MoveCursor(1, 1);
  SetCursorVisible(false);
  ShowFirstScreen("title2");
  WaitKey();
  MainMenu();
}

void MainMenu() {
  for (;;) {
    ClearScreen();
    if (shared.quitFlag == 1) {
      EndProgram();
      return;
    }
    DrawMenu();
    for (bool chosen = false; !chosen;) {
      const std::string key = ReadKey();
      if (key.size() != 1) continue;  // nothing yet, or an extended key
      chosen = true;
      switch (UpperCase(key[0])) {
        case 'H': HoroscopePath(); break;
        case 'B': BackgroundPages(); break;
        case 'G': GlossaryPages(); break;
        case 'L': CityTablePages(); break;
        case 'N': NotePages(); break;
        case 'X': EndProgram(); return;
        default: chosen = false; break;
      }
    }
  }
}

void HoroscopePath() {
  ShowScreen("input2");
  // Without a usable entry screen the form runs over a blank screen, not
  // over the menu, whose text would otherwise be read back as the fields.
  if (shell.displayStatus != 0) ClearScreen();
  if (EntryForm() == FormOutcome::abandoned) return;
  computeChart(shared.birth, shared.chart);
  switch (ReportDriver(shared.birth, shared.chart, KeepReportFile)) {
    case ReportEnd::another: shared.quitFlag = 0; break;
    case ReportEnd::noMore: shared.quitFlag = 1; break;
    case ReportEnd::quit: break;
  }
}

void EndProgram() {
  SetColor(7, 0);
  ClearScreen();
  MoveCursor(12, 15);
  WriteTextLine(kClosingLine);
  shell.ended = true;
}

int RunProgram() {
  shell.ended = false;
  shell.libraryProblem.clear();
  const int status = RunOnTerminal("starcompass", Startup);
  // The closing line stays in sight at the shell prompt too.
  if (shell.ended) std::printf("%s\n", kClosingLine);
  std::fflush(stdout);
  std::fputs(shell.libraryProblem.c_str(), stderr);
  return status;
}
