// The glossary pages (menu key G): 24 astrology terms on three pages.
#pragma once

// Shows the three glossary pages, each waiting for a key (any key goes on);
// returns after the last one. Keeps the colours the menu set.
void GlossaryPages();
