#include "app/app.h"

// Alone, the interactive program; with arguments, the command line.
int main(int argc, char** argv) { return argc > 1 ? RunCommandLine(argc, argv) : RunProgram(); }
