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
// columns only.
struct EntryField {
  int row;
  int firstColumn;     // where the field's text starts
  int length;          // characters read back
  int firstEditable;   // columns the cursor can reach
  int lastEditable;
};
enum EntryFieldIndex { kZoneField, kTimeField, kDayField, kMonthField, kYearField,
                       kLatitudeField, kLongitudeField, kNameField };
inline constexpr std::array<EntryField, 8> entryFields = {{
    {13, 39, 1, 39, 39},   // time-zone code
    {14, 39, 5, 39, 43},   // birth time, hours "." minutes
    {15, 39, 2, 39, 40},   // day of month
    {16, 39, 2, 39, 40},   // month
    {17, 39, 5, 41, 42},   // year: only the last two digits are editable
    {18, 39, 5, 39, 43},   // latitude
    {19, 39, 6, 39, 44},   // longitude
    {20, 39, 20, 39, 58},  // name
}};

enum class FormOutcome { accepted, abandoned };
FormOutcome EntryForm();
// The text of a field as it stands on the screen.
std::string ReadFieldText(const EntryField& field);
void ReadAllFields(BirthData& birth);
