// Astronomical engine: time scales and sidereal time, ascendant, Sun, Moon,
// orbital elements, perturbations, planets. Uses no screen and no key.
// Included by starnow.h; include starnow.h, not this file.
#pragma once

struct BirthData;
struct ChartRecord;

// Working coefficient arrays of the planets' orbital elements.
struct ElementTables {
  // (filled in by the engine work)
  int placeholder = 0;
};

// Copies the constant element tables into the working arrays.
void LoadElementTables(ElementTables& elements);

// The whole computation in its fixed order. Rewrites birth.day and
// birth.minute in place (UT day, minutes / 100), as the report expects.
void computeChart(BirthData& birth, const ElementTables& elements, ChartRecord& chart);
