// The city tables (menu key L): longitude and latitude of 100 cities, for the
// user to copy into the birth-data form.
#pragma once

// Shows the three city pages, each waiting for a key (any key goes on);
// returns after the last one. Keeps the colours the menu set.
void CityTablePages();
