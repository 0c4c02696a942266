// The program itself: start-up, the main menu and the end; the entry form and
// the reading of its fields into the birth data; the one shared block.
#pragma once

#include <array>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "engine/engine.h"

// The one shared block of the form and the menu loop, static lifetime for
// the whole run. Nothing outside the app reaches it: the report is handed
// the birth and the chart.
struct SharedBlock {
  BirthData birth;
  ChartRecord chart;
  float quitFlag = 0;  // 1: the menu ends the program on its next pass
};
extern SharedBlock shared;

int RunProgram();  // start-up, menu loop, end; returns the process exit status
void Startup();
void MainMenu();
void EndProgram();
void HoroscopePath();

// The fields of the entry form, rows 13 to 20 of the entry screen. Each
// field's text starts at column 39; the cursor can reach the editable
// columns only. Arriving on a row from another row, the cursor lands no
// further left than firstLanding: on the year it lands on the decade digit,
// so that two typed digits keep the century the screen shows.
struct EntryField {
  int row;
  int firstColumn;    // where the field's text starts
  int length;         // characters read back
  int firstEditable;  // columns the cursor can reach
  int lastEditable;
  int firstLanding;  // leftmost column on arrival from another row
};
enum EntryFieldIndex {
  kZoneField,
  kTimeField,
  kDayField,
  kMonthField,
  kYearField,
  kLatitudeField,
  kLongitudeField,
  kNameField
};
inline constexpr std::array<EntryField, 8> entryFields = {{
    {13, 39, 1, 39, 39, 39},   // time-zone code
    {14, 39, 5, 39, 43, 39},   // birth time, hours "." minutes
    {15, 39, 2, 39, 40, 39},   // day of month
    {16, 39, 2, 39, 40, 39},   // month
    {17, 39, 5, 39, 42, 41},   // year: four digits; the cursor arrives on the decade
    {18, 39, 5, 39, 43, 39},   // latitude
    {19, 39, 6, 39, 44, 39},   // longitude
    {20, 39, 20, 39, 58, 39},  // name
}};

enum class FormOutcome { accepted, abandoned };
FormOutcome EntryForm();
// The text of a field as it stands on the screen.
std::string ReadFieldText(const EntryField& field);
// The texts of all eight fields, in the order of entryFields, each as long
// as its field (code page 437 characters).
using FieldTexts = std::array<std::string, entryFields.size()>;
// Converts the fields' texts into the birth data: the one reader behind the
// entry form and the command line, so both give the same chart to the bit.
void ReadAllFields(const FieldTexts& texts, BirthData& birth);
// Every field's text as it stands on the screen.
FieldTexts ScreenFieldTexts();
// The entry form's: every field as it stands on the screen.
void ReadAllFields(BirthData& birth);

// The command line, read before any screen is taken over: help, version,
// `report` and `chart` of one birth, `chart --batch`. The streams are given so
// that tests run it in-process.
struct CommandStreams {
  std::FILE* in = stdin;
  std::FILE* out = stdout;
  std::FILE* err = stderr;
  bool utf8 = true;  // report pages in UTF-8, else in plain characters
};
// The arguments after the program's name (at least one); returns the exit
// status: 0 done, 1 a bad batch line or output that could not be written,
// 2 a usage error.
int RunCommandLine(std::span<const std::string_view> arguments, const CommandStreams& streams);
// The same for main(): the locale decides UTF-8 or plain characters.
int RunCommandLine(int argc, char** argv);

// Alt+W on a report page: writes the whole report as a web page (HTML, the
// wheel inside) into a new file of the current folder, never over one that
// exists, and returns the line that says where, or why it could not.
std::string KeepReportFile(const BirthData& birth, const ChartRecord& chart);
// The name of that file: "starcompass-" + the name's letters and digits
// (others become "-") + "-" + the birth date as yyyy-mm-dd, then "-2",
// "-3" ... for `attempt` 2, 3 ..., and ".html".
std::string ReportFileName(const BirthData& birth, int attempt);
