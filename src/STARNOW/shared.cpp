/*
 * Defines the one shared block (birth data, chart, element tables and quit flag), which lives for
 * the whole run.
 */
#include "STARNOW/starnow.h"

SharedBlock shared;
