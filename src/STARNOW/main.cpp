/*
 * Process entry point: the whole run is RunProgram, whose result becomes the exit status.
 */
#include "STARNOW/starnow.h"

int main() { return RunProgram(); }
