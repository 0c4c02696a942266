// The information pages reached from the menu: background (key B), glossary
// (G), the note about latitude and longitude (N) and the city tables (L).
// Each shows its pages, waiting for a key after each one (any key goes on),
// and returns after the last. They compute nothing, change no state and keep
// the colours the menu set.
#pragma once

// Four pages: three of prose, then a table of example birth data.
void BackgroundPages();
// 24 astrology terms on three pages.
void GlossaryPages();
// How the birth place and a time outside the U.S. zones are entered on the
// birth-data form; two pages.
void NotePages();
// Longitude and latitude of 100 cities, for the user to copy into the
// birth-data form; three pages.
void CityTablePages();
