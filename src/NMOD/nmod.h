// The note about latitude and longitude (menu key N): how the birth place and
// a time outside the U.S. zones are entered on the birth-data form.
#pragma once

// Shows the two note pages, each waiting for a key (any key goes on);
// returns after the last one. Keeps the colours the menu set.
void NotePages();
