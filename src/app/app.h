// The program itself: start-up, the main menu and the end; the entry form and
// the reading of its fields into the birth data; the one shared block.
#pragma once

#include <array>
#include <string>

#include "engine/engine.h"

// The one shared block, static lifetime for the whole run.
struct SharedBlock {
  BirthData birth;
  ChartRecord chart;
  ElementTables elements;  // working coefficient arrays of the planets
  float quitFlag = 0;      // 1: the menu ends the program on its next pass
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
  int firstColumn;     // where the field's text starts
  int length;          // characters read back
  int firstEditable;   // columns the cursor can reach
  int lastEditable;
  int firstLanding;    // leftmost column on arrival from another row
};
enum EntryFieldIndex { kZoneField, kTimeField, kDayField, kMonthField, kYearField,
                       kLatitudeField, kLongitudeField, kNameField };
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
void ReadAllFields(BirthData& birth);
