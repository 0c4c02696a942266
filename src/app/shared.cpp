/*
 * Defines the one program-wide SharedBlock object that other files use as shared.
 */
#include "app/app.h"

// Carries quitFlag from the horoscope path back to the menu loop, which ends the program when it
// is 1.
SharedBlock shared;
